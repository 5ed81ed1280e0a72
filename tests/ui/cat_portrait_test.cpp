// A look drawn in the interface wears the same pictures, in the same places, as
// the colony's cat drawn from it.
#include <gtest/gtest.h>

#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "ui/Cat_Portrait.h"

namespace {

// Holds one engine with both drawings of a cat in it: the portrait on a canvas and the model in
// the scene. The two pointers refer to objects the scene owns, so they are good only while the
// engine lives.
class CatPortraitTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& canvas = engine.scene().create("canvas").add<platform::Canvas>();
        portrait = &Cat_Portrait::Build(canvas.object(), ui_at({0, 0}, {260, 250}));
        model = &engine.scene().create("cat").add<Cat_Modle>();
    }
    // The part of the model behind each slot of the portrait.
    std::array<Cat_Modle_Part*, Cat_Portrait::slot_count> model_parts() {
        // The order has to match the slot numbers of the portrait, because entry i here is
        // compared with portrait->parts[i].
        return {&model->Tail_part, &model->Hand_L_part, &model->Body_part, &model->Hand_R_part,
                &model->Bear_part, &model->Head_part,   &model->Eye_part};
    }
    platform::Vec2 portrait_at(int slot) const {
        return portrait->parts[static_cast<size_t>(slot)].fill->object().get<platform::Rect_Transform>()->offset;
    }
    platform::Engine engine;
    Cat_Portrait* portrait = nullptr;
    Cat_Modle* model = nullptr;
};

TEST_F(CatPortraitTest, ShowsTheColonysPicturesWhereTheCatWearsThem) {
    const auto& looks = game_tables().looks;
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // Seeding right before the draw makes each look repeatable, so a failure can be traced
        // from its seed alone.
        platform::random().seed(seed);
        Cat_Darw_Package look = looks.Get_Random_Modle();
        // The third look is given a skin from the other list whatever the draw chose, so that list
        // is covered too; it must not be empty.
        if (seed == 3) look.Skin_name = looks.Other_Cat_Skin.front().Skin_name;
        model->Change_Color(&look);
        portrait->Show(look);
        const auto parts = model_parts();
        for (int i = 0; i < Cat_Portrait::slot_count; ++i) {
            const Cat_Portrait::Part_Images& shown = portrait->parts[static_cast<size_t>(i)];
            EXPECT_EQ(shown.fill->sprite, parts[static_cast<size_t>(i)]->Color_sprite->sprite) << i;
            EXPECT_EQ(shown.outline->sprite, parts[static_cast<size_t>(i)]->Outline_sprite->sprite) << i;
            EXPECT_EQ(shown.marking->sprite, parts[static_cast<size_t>(i)]->Draw_sprite->sprite) << i;
            EXPECT_EQ(shown.marking->enabled, shown.marking->sprite != platform::no_sprite) << "no plain box for no picture";
            EXPECT_EQ(shown.fill->color, parts[static_cast<size_t>(i)]->Color_sprite->color) << i;
            // Relative to the body, y flipped: the canvas counts downwards.
            const platform::Vec3 world = parts[static_cast<size_t>(i)]->Color_sprite->object().local_position -
                                         model->Body_part.Color_sprite->object().local_position;
            // Taking the body's place from both sides leaves only the layout of the cat. With a
            // scale of 100, a part at (0.5, 1) from the body would have to be drawn at (50, -100).
            const platform::Vec2 drawn = portrait_at(i) - portrait_at(Cat_Portrait::body);
            EXPECT_NEAR(drawn.x, world.x * portrait->scale, 0.01f) << i;
            EXPECT_NEAR(drawn.y, -world.y * portrait->scale, 0.01f) << i;
        }
        EXPECT_EQ(portrait->head_acc->sprite, model->Head_Acc->sprite);
        EXPECT_EQ(portrait->back_acc->sprite, model->Back_Acc->sprite);
    }
}

TEST_F(CatPortraitTest, RecolouringTouchesOnlyTheFillsAndNeverTheEyes) {
    platform::random().seed(4);
    const Cat_Darw_Package look = game_tables().looks.Get_Random_Modle();
    portrait->Show(look);
    const platform::Sprite_Id head = portrait->parts[Cat_Portrait::head].fill->sprite;
    const platform::Color blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    portrait->Set_Color(blue);
    // The eyes are expected to stay white, since their fill must not take the coat colour.
    for (int i = 0; i < Cat_Portrait::slot_count; ++i)
        EXPECT_EQ(portrait->parts[static_cast<size_t>(i)].fill->color, i == Cat_Portrait::eyes ? white : blue) << i;
    EXPECT_EQ(portrait->parts[Cat_Portrait::head].fill->sprite, head);
    // The new colour has to reach the stored look as well as the images, or a cat made from Look()
    // would differ from the one shown.
    EXPECT_EQ(portrait->Look().Cat_color, blue);
}

}  // namespace
