// Enemy figures must read apart: every pair differs in a good part of its silhouette.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/enemy_art.h"

namespace {

// Share of the pixels covered by either figure that only one of them covers.
float difference(const platform::Bitmap& a, const platform::Bitmap& b) {
    int either = 0, one = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t i = static_cast<size_t>(y * a.width + x);
            const bool in_a = a.pixels[i].a > 128;
            const bool in_b = b.pixels[i].a > 128;
            either += in_a || in_b;
            one += in_a != in_b;
        }
    return either ? static_cast<float>(one) / static_cast<float>(either) : 0;
}

TEST(EnemyArtTest, SixteenFiguresThatDifferFromOneAnother) {
    std::vector<platform::Bitmap> bodies;
    for (int n = 0; n < art::enemy_figure_count; ++n) {
        bodies.push_back(art::paint_enemy_body(n));
        ASSERT_EQ(bodies.back().width, art::enemy_pixels);
        EXPECT_GT(std::count_if(bodies.back().pixels.begin(), bodies.back().pixels.end(),
                                [](platform::Rgba8 p) { return p.a > 128; }),
                  art::enemy_pixels * art::enemy_pixels / 8)
            << n << " is too small to read";
    }
    for (int a = 0; a < art::enemy_figure_count; ++a)
        for (int b = a + 1; b < art::enemy_figure_count; ++b)
            EXPECT_GT(difference(bodies[static_cast<size_t>(a)], bodies[static_cast<size_t>(b)]), 0.25f) << a << " and " << b;
    EXPECT_EQ(art::paint_enemy_body(art::enemy_figure_count).width, 0);
}

}  // namespace
