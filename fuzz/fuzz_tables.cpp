// libFuzzer entry: `make fuzz` runs it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/Fuzz_Feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Feed("tables", std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
