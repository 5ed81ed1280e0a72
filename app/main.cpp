#include <cstdio>

int main() {
    std::puts("starcats");
    return 0;
}
