#pragma once
// Smooth value noise from an integer hash: the clouds of the backdrop. Pure
// arithmetic on the seed, so a seed always gives the same sky.
#include <cstdint>

namespace art {

// 0 to 1, smooth, one feature per unit.
float value_noise(float x, float y, uint32_t seed);
// Octaves of value noise, 0 to 1.
float fractal_noise(float x, float y, uint32_t seed, int octaves = 5);
// A hash of integers, 0 to 1: for scattering stars.
float hash01(uint32_t a, uint32_t b, uint32_t seed);

}  // namespace art
