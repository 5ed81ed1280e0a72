// An enemy on screen: its kind's figure in a random colour, and its colour effects.
#include <gtest/gtest.h>

#include "battle/Enemy_Modle.h"
#include "platform/engine.h"

namespace {

// The engine member owns the scene, so the component pointer below holds only while that scene
// stays loaded.
class EnemyModleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.register_scene("s", [](platform::Scene&) {});
        engine.load_scene_now("s");
        modle = &engine.scene().create("enemy").add<Enemy_Modle>();
    }
    platform::Engine engine;
    Enemy_Modle* modle = nullptr;
};

TEST_F(EnemyModleTest, EachKindGetsItsOwnFigureInAnOpaqueColour) {
    modle->Set_Sprite_type(Enemy_Type::触手);
    // The id is copied out here because the next Set_Sprite_type call puts another sprite on the
    // same renderer.
    const platform::Sprite_Id tentacle = modle->Color_sprite->sprite;
    EXPECT_NE(tentacle, platform::no_sprite);
    EXPECT_EQ(modle->Draw_Sprite->sprite, platform::no_sprite) << "the outline is in the figure's one picture";
    EXPECT_EQ(modle->normal_color.a, 1);
    EXPECT_EQ(modle->Color_sprite->color, modle->normal_color);
    modle->Set_Sprite_type(Enemy_Type::机械);
    EXPECT_NE(modle->Color_sprite->sprite, tentacle);
}

TEST_F(EnemyModleTest, AFlashReturnsToTheRestingColourAndDeathGreys) {
    modle->Set_Sprite_type(Enemy_Type::人形);
    const platform::Color rest = modle->normal_color;
    modle->Flash_Red();
    modle->Flash_Green();  // a second flash finishes the first at once
    // 20 steps of 0.02 s make 0.4 s, by which time the flash must be over. Had the second flash
    // taken the first one's tint as its resting colour, the end colour would differ from the one
    // stored before both.
    for (int i = 0; i < 20; ++i) engine.step(0.02f);
    EXPECT_EQ(modle->Color_sprite->color, rest);
    modle->dead_color_Change();
    // 0.8 s is long enough for both renderers to reach the grey exactly.
    for (int i = 0; i < 40; ++i) engine.step(0.02f);
    EXPECT_EQ(modle->Color_sprite->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(modle->Draw_Sprite->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
