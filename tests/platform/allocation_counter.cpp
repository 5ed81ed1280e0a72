#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

long long allocations = 0;
std::size_t largest = 0;

void* counted(std::size_t size) noexcept {
    ++allocations;
    if (size > largest) largest = size;
    return std::malloc(size ? size : 1);
}

void* counted_or_throw(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace test_support {
long long allocation_count() { return allocations; }
std::size_t largest_allocation() { return largest; }
void reset_largest_allocation() { largest = 0; }
}  // namespace test_support

// Every plain form is replaced, so that no allocation escapes the count and every
// block is freed by the same allocator that made it. The aligned forms stay the library's.
void* operator new(std::size_t size) { return counted_or_throw(size); }
void* operator new[](std::size_t size) { return counted_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
