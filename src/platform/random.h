#pragma once
// The game's one random source. Every draw of the game goes through it so that a
// seed replays a colony exactly.
#include <cstdint>
#include <random>

#include "platform/math.h"

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    // Integers exclude the upper bound; a range with max <= min yields min.
    int range(int min, int max_exclusive);
    // Floats include both bounds.
    float range(float min, float max_inclusive);
    // 1 to 100.
    int roll() { return range(1, 101); }
    Vec2 inside_unit_circle();
    // The index pick that never yields the last entry of a list of two or more.
    int index_but_last(int count) { return count <= 1 ? 0 : range(0, count - 1); }
    int index(int count) { return count <= 0 ? 0 : range(0, count); }

private:
    std::mt19937_64 engine_;
};

// The shared source; the engine seeds it.
Random& random();

}  // namespace platform
