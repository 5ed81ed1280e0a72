#pragma once
// Counts heap allocations made through operator new in this test binary, so tests
// can check that a per-frame path allocates nothing once warmed up.

namespace test_support {

long long allocation_count();

}  // namespace test_support
