// A model facing left shows its pictures mirrored and laid the other way round,
// and whatever picture is put on it next.
#include <gtest/gtest.h>

#include "art/figure_art.h"
#include "battle/Facing_Look.h"
#include "platform/engine.h"

namespace {

TEST(FacingLook, AModelFacingLeftShowsMirroredPicturesFlippedBack) {
    platform::Engine engine;
    engine.register_scene("s", [](platform::Scene&) {});
    engine.load_scene_now("s");
    auto& sprites = engine.sprites();
    const auto one = sprites.add("one", [] { return platform::Bitmap(2, 2); });
    const auto two = sprites.add("two", [] { return platform::Bitmap(3, 2); });
    auto& model = engine.scene().create("Modle");
    auto& r = model.add<platform::Sprite_Renderer>(one);
    model.add<Facing_Look>().renderers = {&r};

    engine.step(0.02f);
    EXPECT_EQ(r.sprite, one);
    EXPECT_FALSE(r.flip_x);
    model.local_scale.x = -1;
    engine.step(0.02f);
    EXPECT_EQ(r.sprite, art::mirrored_sprite(sprites, one));
    EXPECT_TRUE(r.flip_x);
    r.sprite = two;  // a new picture while facing left
    engine.step(0.02f);
    EXPECT_EQ(r.sprite, art::mirrored_sprite(sprites, two));
    model.local_scale.x = 1;
    engine.step(0.02f);
    EXPECT_EQ(r.sprite, two);
    EXPECT_FALSE(r.flip_x);
}

}  // namespace
