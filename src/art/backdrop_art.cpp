/*
 * Paints the five square layers of the sky and registers each as a sprite. A layer value picks the
 * settings for one of two painters: one colours every pixel from layered noise, the other scatters
 * glowing dots. Both take their variation from the seed, and both keep their content inside the
 * circle that fits the square, so the corners stay clear.
 */
#include "art/backdrop_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/motifs.h"
#include "art/noise.h"

namespace art {
namespace {

using namespace palette;

// Eases from 0 at a to 1 at b, flat at both ends. With a greater than b the ramp runs backwards,
// which clouds uses for its rim; a and b must differ because their difference is the divisor.
float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct Cloud {
    Color near, far;      // colour where the cloud is thick and where it thins out
    float scale;          // features across the layer
    float threshold;      // noise below this is clear sky
    float density;
    uint32_t seed;
};

platform::Bitmap clouds(const Cloud& k, int pixels) {
    Raster c(pixels, pixels);
    const float half = pixels * 0.5f;
    const auto at = [&](Vec2 p) {
        const float u = p.x / pixels * k.scale, v = p.y / pixels * k.scale;
        // Warping the lookup by a second noise makes wisps instead of blobs.
        const float wx = fractal_noise(u + 3.1f, v - 1.7f, k.seed + 11, 2) - 0.5f;
        const float wy = fractal_noise(u - 5.3f, v + 2.9f, k.seed + 23, 2) - 0.5f;
        const float n = fractal_noise(u + wx * 1.6f, v + wy * 1.6f, k.seed, 4);
        const float r = (p - Vec2{half, half}).length() / half;
        // Noise of 0.69 over a threshold of 0.38 is halfway up, so the first factor gives 0.5. The
        // last one fades the rim from full at r = 0.82 to nothing at r = 1.
        const float a = smoothstep(k.threshold, 1.0f, n) * k.density * smoothstep(1.0f, 0.82f, r);
        const float tone = std::clamp(fractal_noise(u * 0.5f, v * 0.5f, k.seed + 5, 2) * 1.6f - 0.3f, 0.0f, 1.0f);
        return with_alpha(platform::lerp(k.near, k.far, tone), a);
    };
    c.fill(Shape::box({0, 0}, {float(pixels), float(pixels)}), Paint::custom(at));
    return c.image({0.5f, 0.5f}, pixels / backdrop_side);
}

platform::Bitmap stars(int pixels, int count, float min_r, float max_r, int sparkles, uint32_t seed) {
    Raster c(pixels, pixels);
    const float half = pixels * 0.5f;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<uint32_t>(i);
        Vec2 p{hash01(n, 1, seed) * pixels, hash01(n, 2, seed) * pixels};
        // Draws outside the circle are dropped, not repeated, so count and sparkles are upper
        // limits.
        if ((p - Vec2{half, half}).length() > half * 0.98f) continue;
        // Most stars are small: the size falls off as a power of the draw.
        const float size = min_r + (max_r - min_r) * std::pow(hash01(n, 3, seed), 3.0f);
        const float warmth = hash01(n, 4, seed);
        const Color tint = warmth < 0.6f ? star : (warmth < 0.85f ? star_blue : hex(0xffc9a8));
        const float brightness = 0.55f + 0.45f * hash01(n, 5, seed);
        glow(c, p, size * 3.5f, with_alpha(tint, 0.25f * brightness));
        c.fill(Shape::circle(p, size), with_alpha(tint, brightness));
        if (i < sparkles) {
            c.fill(star_shape(p, size * 5, size * 0.6f, 4), with_alpha(tint, 0.8f), Blend::add);
            glow(c, p, size * 7, with_alpha(tint, 0.3f));
        }
    }
    return c.image({0.5f, 0.5f}, pixels / backdrop_side);
}

}  // namespace

platform::Bitmap paint_backdrop_layer(Backdrop_Layer layer, uint32_t seed) {
    switch (layer) {
        case Backdrop_Layer::Sky_1:
            // Each layer adds its own offset to seed * 7, so seed 1 gives the layers seeds 8 to 12
            // and no two start alike.
            return clouds({nebula_blue, nebula_violet, 2.2f, 0.38f, 0.85f, seed * 7 + 1}, 512);
        case Backdrop_Layer::Sky_2:
            return clouds({nebula_teal, nebula_blue, 3.0f, 0.45f, 0.75f, seed * 7 + 2}, 512);
        case Backdrop_Layer::Sky_3:
            return clouds({nebula_rose, nebula_violet, 3.6f, 0.52f, 0.65f, seed * 7 + 3}, 512);
        case Backdrop_Layer::start_1:
            return stars(1024, 900, 0.7f, 1.8f, 0, seed * 7 + 4);
        case Backdrop_Layer::start_2:
            return stars(1024, 160, 1.2f, 3.2f, 14, seed * 7 + 5);
    }
    return {};
}

platform::Sprite_Id backdrop_sprite(platform::Sprite_Registry& sprites, Backdrop_Layer layer) {
    // The key holds the layer but no seed, so the registered picture is painted with the default
    // seed.
    return sprites.add("backdrop/" + std::to_string(static_cast<int>(layer)), [layer] { return paint_backdrop_layer(layer); });
}

}  // namespace art
