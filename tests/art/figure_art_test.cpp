#include <gtest/gtest.h>

#include "art/figure_art.h"

using platform::Bitmap;
using platform::Rgba8;

namespace {

// A square of one colour, `side` pixels at 10 a unit, pivot at its centre.
platform::Sprite_Id square(platform::Sprite_Registry& sprites, const char* key, int side, Rgba8 colour) {
    return sprites.add(key, [=] {
        Bitmap b(side, side);
        b.pixels_per_unit = 10;
        for (auto& p : b.pixels) p = colour;
        return b;
    });
}

// Where the figure's point (x, y) in world units lands in its picture.
Rgba8 at(const Bitmap& b, float x, float y) {
    const int px = static_cast<int>(b.pivot.x * b.width + x * b.pixels_per_unit);
    const int py = static_cast<int>((1 - b.pivot.y) * b.height - y * b.pixels_per_unit);
    return b.at(px, py);
}

// Parts keep their places about the figure's origin, their tints and their order,
// and a half-covering part blends over what lies under it.
TEST(Figure, PartsLieWhereTheyStandTintedAndInOrder) {
    platform::Sprite_Registry sprites;
    const auto red = square(sprites, "red", 10, {255, 0, 0, 255});
    const auto white = square(sprites, "white", 4, {255, 255, 255, 128});
    const art::Figure_Layer layers[] = {
        {red, {0, 0}},
        {white, {0.3f, 0}, 0, {1, 1}, {0, 0, 1, 1}},    // a blue half-clear square on the right half
        {white, {-1.0f, 0.5f}, 0, {1, 1}, {0, 1, 0, 1}},  // a green one off to the upper left
    };
    const Bitmap b = art::compose_figure(sprites, layers, 10);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(at(b, -0.3f, 0), (Rgba8{255, 0, 0, 255}));
    const Rgba8 mixed = at(b, 0.3f, 0);
    EXPECT_NEAR(mixed.r, 127, 1);
    EXPECT_NEAR(mixed.b, 128, 1);
    EXPECT_EQ(mixed.a, 255);
    const Rgba8 green = at(b, -1.0f, 0.5f);
    EXPECT_EQ(green.g, 255);
    EXPECT_NEAR(green.a, 128, 1);
    EXPECT_EQ(at(b, -1.0f, -0.4f).a, 0) << "nothing below the green square";
}

// A turned, scaled or flipped part is laid as the renderer lays it.
TEST(Figure, TurnsScalesAndFlipsLikeTheRenderer) {
    platform::Sprite_Registry sprites;
    // Left half red, right half blue.
    const auto halves = sprites.add("halves", [] {
        Bitmap b(10, 2);
        b.pixels_per_unit = 10;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 10; ++x) b.at(x, y) = x < 5 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
        return b;
    });
    struct Case {
        const char* name;
        art::Figure_Layer layer;
        float x, y;  // a point of the figure
        uint8_t red;
    };
    const Case cases[] = {
        {"as painted", {halves, {0, 0}}, -0.3f, 0, 255},
        {"flipped", {halves, {0, 0}, 0, {1, 1}, {1, 1, 1, 1}, true}, -0.3f, 0, 0},
        {"turned a quarter", {halves, {0, 0}, 90}, 0, -0.3f, 255},
        {"stretched", {halves, {0, 0}, 0, {2, 1}}, -0.8f, 0, 255},
        {"mirrored by its scale", {halves, {0, 0}, 0, {-1, 1}}, -0.3f, 0, 0},
    };
    for (const Case& c : cases) {
        const Bitmap b = art::compose_figure(sprites, {&c.layer, 1}, 10);
        EXPECT_EQ(at(b, c.x, c.y).r, c.red) << c.name;
    }
}

TEST(Figure, LooksAlikeShareOnePicture) {
    platform::Sprite_Registry sprites;
    const auto red = square(sprites, "red", 4, {255, 0, 0, 255});
    const std::vector<art::Figure_Layer> look{{red, {0.1f, 0}}};
    EXPECT_EQ(art::figure_sprite(sprites, look, 10), art::figure_sprite(sprites, look, 10));
    EXPECT_NE(art::figure_sprite(sprites, look, 10), art::figure_sprite(sprites, {{red, {0.2f, 0}}}, 10));
    EXPECT_TRUE(art::compose_figure(sprites, {}, 10).empty());
}

}  // namespace
