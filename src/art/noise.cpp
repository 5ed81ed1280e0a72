/*
 * Hashes the corners of a grid to fixed values and blends between them; octaves then add finer,
 * weaker layers. No state is kept, so equal arguments give equal results.
 */
#include "art/noise.h"

#include <cmath>

namespace art {
namespace {

uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float hash01(uint32_t a, uint32_t b, uint32_t seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the quotient stays below 1.
    return static_cast<float>(mix(a * 0x9e3779b9u ^ mix(b + 0x632be5abu) ^ mix(seed)) >> 8) / 16777216.0f;
}

float value_noise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Going through int32_t keeps negative cells defined: -1 becomes 0xffffffff, and ix + 1 wraps
    // to 0.
    const auto ix = static_cast<uint32_t>(static_cast<int32_t>(fx)), iy = static_cast<uint32_t>(static_cast<int32_t>(fy));
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractal_noise(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amplitude = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += value_noise(x, y, seed + static_cast<uint32_t>(i) * 1013u) * amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
    }
    // Five octaves weigh 0.96875 together, which the division evens out; zero octaves give 0.
    return norm > 0 ? sum / norm : 0;
}

}  // namespace art
