#pragma once
// Codes that tell cats, eggs and bodies apart within a run. They come from one
// 64-bit counter instead of address hashes, and the save raises its floor above
// every code it loads, so a new code never collides with a restored one.
#include <cstdint>

int64_t next_identity_code();
// Every later code is above `code`.
void raise_identity_floor(int64_t code);
