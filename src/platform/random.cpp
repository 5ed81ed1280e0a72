#include "platform/random.h"

namespace platform {

// Distributions are written out by hand: the standard ones may differ between
// library versions, and a seed must replay the same colony everywhere.
int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max_exclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

float Random::range(float min, float max_inclusive) {
    if (max_inclusive <= min) return min;
    const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(min + (static_cast<double>(max_inclusive) - min) * unit);
}

Vec2 Random::inside_unit_circle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Random& random() {
    static Random source;
    return source;
}

}  // namespace platform
