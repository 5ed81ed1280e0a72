#pragma once
// Counts heap allocations made through operator new in this test binary, so tests
// can check that a per-frame path allocates nothing once warmed up, and how big
// the biggest block was.
#include <cstddef>

namespace test_support {

long long allocation_count();
// Of the blocks asked for since the last reset.
std::size_t largest_allocation();
void reset_largest_allocation();

}  // namespace test_support
