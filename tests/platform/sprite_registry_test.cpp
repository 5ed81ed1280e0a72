/*
 * Checks that a sprite registry paints pictures lazily. Adding a key stores a generator, and
 * nothing is painted until the image or its pixels are asked for. Counters captured by the
 * generators show how often painting took place, which the returned pointers alone cannot tell.
 * The remaining tests cover released pixels, unknown ids, a malformed picture and an engine that
 * steps without a backend.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

Bitmap square(int side) {
    Bitmap img(side, side);
    for (auto& p : img.pixels) p = {255, 0, 0, 255};
    return img;
}

TEST(SpriteRegistry, PaintsOnFirstUseOnlyAndOnce) {
    Sprite_Registry reg;
    int painted = 0;
    const Sprite_Id id = reg.add("box", [&] { ++painted; return square(4); });
    EXPECT_NE(id, no_sprite);
    EXPECT_EQ(reg.add("box", [&] { ++painted; return square(8); }), id);  // first generator wins
    EXPECT_EQ(reg.find("box"), id);
    EXPECT_FALSE(reg.generated(id));
    EXPECT_EQ(painted, 0);

    // The first image() call paints and the second must hand back the same bitmap. A width of 4
    // instead of 8 shows which generator ran.
    const Bitmap* img = reg.image(id);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(reg.image(id), img);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(reg.key(id), "box");
}

// A backend that has uploaded a picture frees its pixels; its size stays at the same
// address, and asking for the pixels again paints it anew.
TEST(SpriteRegistry, ReleasedPixelsArePaintedAgainWhenAskedFor) {
    Sprite_Registry reg;
    int painted = 0;
    const Sprite_Id id = reg.add("box", [&] { ++painted; return square(4); });
    // This first request paints, so the count is already 1 before the release.
    const Bitmap* img = reg.pixels(id);
    reg.release_pixels(id);
    EXPECT_TRUE(img->pixels.empty());
    EXPECT_EQ(reg.image(id), img);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(painted, 1) << "metadata alone paints nothing";
    EXPECT_EQ(reg.pixels(id), img);
    ASSERT_EQ(img->pixels.size(), 16u);
    EXPECT_EQ(img->pixels[0], (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(painted, 2);
    reg.release_pixels(no_sprite);  // harmless
}

TEST(SpriteRegistry, UnknownIdsAndKeys) {
    Sprite_Registry reg;
    reg.add("a", [] { return square(1); });
    EXPECT_EQ(reg.find("b"), no_sprite);
    EXPECT_EQ(reg.image(no_sprite), nullptr);
    EXPECT_EQ(reg.image(2), nullptr);
    EXPECT_EQ(reg.image(-1), nullptr);
    EXPECT_EQ(reg.key(7), "");
}

TEST(SpriteRegistry, MalformedImageBecomesEmptyAndIsLogged) {
    set_log_to_stderr(false);
    int errors = 0;
    const int listener = add_log_listener([&](const std::string&, const std::string&, Log_Type t) { errors += t == Log_Type::error; });
    Sprite_Registry reg;
    const Sprite_Id id = reg.add("torn", [] {
        Bitmap img(4, 4);
        // The bitmap still claims 4 x 4 = 16 pixels but holds 3, and that mismatch must be caught.
        img.pixels.resize(3);
        return img;
    });
    const Bitmap* img = reg.image(id);
    // Undone before the ASSERT, because a failed ASSERT leaves the test at once and the listener
    // refers to a local counter.
    remove_log_listener(listener);
    set_log_to_stderr(true);
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->empty());
    EXPECT_EQ(errors, 1);
}

// Frames without a backend never paint a picture.
TEST(SpriteRegistry, HeadlessFramesNeverPaint) {
    Engine engine;
    bool painted = false;
    const Sprite_Id id = engine.sprites().add("cat", [&] { painted = true; return square(2); });
    engine.scene().create("cat").add<Sprite_Renderer>(id);
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
    EXPECT_FALSE(painted);
    EXPECT_FALSE(engine.sprites().generated(id));
}

}  // namespace
