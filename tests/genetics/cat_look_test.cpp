/*
 * Checks how cat looks are drawn, inherited, stored and shown. The CatLooks tests work on the
 * looks table alone: random looks, children mixed from two parents, and the round trip through the
 * saved form. Those that draw at random seed the shared generator first, which makes their counts
 * repeatable. The CatModel tests put a Cat_Modle into a bare engine, give it the same table and
 * read its sprites after colouring, tinting, flashing, fading or changing accessories.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Draw_Layers.h"
#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace {

const Cat_Color_Table& looks() { return game_tables().looks; }

// A parent whose every part is its own, so a child's parts can be traced.
Cat_Darw_Package parent(int32_t base) {
    Cat_Darw_Package p;
    Mode_sprte* parts[] = {&p.head_modle, &p.bear_modle, &p.body_modle, &p.tail_modle, &p.eye_modle, &p.hand_modle};
    // Shapes get ids base to base + 5, so 9000 and 9100 give 9000 to 9005 and 9100 to 9105, and
    // the parents share none. Tracing works as long as the table holds no such ids.
    for (int i = 0; i < 6; ++i) parts[i]->Mode_Id = base + i;
    p.Cat_draw = looks().cat_Color_Tables.back();
    // The pattern is a real one with its head colour changed to mark the parent: 9000 % 97 is 76
    // and gives red 0.76, 9100 % 97 is 79 and gives 0.79.
    p.Cat_draw.Head_Color = {0.01f * static_cast<float>(base % 97), 0, 0, 1};
    p.Cat_color = {0.123f, 0.456f, 0.789f, 1};
    // Set so that a child without an accessory proves that it is not inherited.
    p.acc_name = ACC_Name::帽子;
    return p;
}

// How many of the child's eight parts came from this parent.
int parts_from(const Cat_Darw_Package& child, const Cat_Darw_Package& p) {
    // Each comparison adds 1 when it holds. Pattern and colour count as parts beside the six
    // shapes.
    return (child.head_modle == p.head_modle) + (child.bear_modle == p.bear_modle) + (child.body_modle == p.body_modle) +
           (child.tail_modle == p.tail_modle) + (child.eye_modle == p.eye_modle) + (child.hand_modle == p.hand_modle) +
           (child.Cat_draw == p.Cat_draw) + (child.Cat_color == p.Cat_color);
}

bool in_table(const std::vector<Mode_sprte>& list, const Mode_sprte& m) {
    return std::find(list.begin(), list.end(), m) != list.end();
}

TEST(CatLooks, TableHasEnoughOfEverything) {
    for (const auto* list : {&looks().Head_Modle_list, &looks().Bear_modle_list, &looks().Body_modle_list,
                             &looks().Tail_modle_list, &looks().Eye_modle_list})
        EXPECT_GE(list->size(), 6u);
    EXPECT_EQ(looks().cat_Color_Tables.size(), 28u);
    EXPECT_EQ(looks().asscesy_modle_list.size(), 10u);
    EXPECT_EQ(looks().Other_Cat_Skin.size(), 6u);
}

// Every entry of each list turns up, the last one too.
TEST(CatLooks, RandomLookDrawsEveryEntryAndMostlyWearsSomething) {
    platform::random().seed(3);
    int with_accessory = 0;
    std::set<int32_t> shapes[5];
    std::set<Cat_name> patterns;
    const std::vector<Mode_sprte>* lists[5] = {&looks().Head_Modle_list, &looks().Bear_modle_list,
                                               &looks().Body_modle_list, &looks().Tail_modle_list,
                                               &looks().Eye_modle_list};
    // Ten accessories and none make eleven outcomes, about 1000 draws each if equally likely, so
    // 10/11 or about 0.909 wear one. Over 11000 draws the share typically strays by about 0.003,
    // well inside the 0.01 allowed.
    const int draws = 11000;
    for (int i = 0; i < draws; ++i) {
        const Cat_Darw_Package p = looks().Get_Random_Modle();
        const Mode_sprte* drawn[5] = {&p.head_modle, &p.bear_modle, &p.body_modle, &p.tail_modle, &p.eye_modle};
        for (int k = 0; k < 5; ++k) shapes[k].insert(drawn[k]->Mode_Id);
        patterns.insert(p.Cat_draw.cat_name);
        EXPECT_EQ(p.hand_modle, looks().Normal_hand);
        EXPECT_EQ(p.Skin_name, other_Cat::Null);
        with_accessory += p.acc_name != ACC_Name::Null;
    }
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // A set drops repeats, so equal sizes mean that each entry came up; this needs the ids
        // within a list to differ.
        EXPECT_EQ(shapes[k].size(), lists[k]->size());
        EXPECT_TRUE(shapes[k].contains(lists[k]->back().Mode_Id)) << "the last shape too";
    }
    EXPECT_EQ(patterns.size(), looks().cat_Color_Tables.size());
    EXPECT_TRUE(patterns.contains(looks().cat_Color_Tables.back().cat_name)) << "the last pattern too";
    EXPECT_NEAR(with_accessory / static_cast<double>(draws), 10.0 / 11, 0.01);
}

TEST(CatLooks, ChildTakesOneOrTwoPartsFromEachParentAndTheRestFromTheTable) {
    platform::random().seed(5);
    const Cat_Darw_Package father = parent(9000), mother = parent(9100);
    std::set<int> counts;
    for (int i = 0; i < 2000; ++i) {
        const Cat_Darw_Package child = looks().Get_Random_Modle(father, mother);
        const int from_father = parts_from(child, father), from_mother = parts_from(child, mother);
        ASSERT_GE(from_father, 1);
        ASSERT_LE(from_father, 2);
        ASSERT_GE(from_mother, 1);
        ASSERT_LE(from_mother, 2);
        // Two digits, the father's count and then the mother's: 11, 12, 21 and 22 are the four
        // values the last check expects.
        counts.insert(from_father * 10 + from_mother);
        EXPECT_NE(child.Cat_color, father.Cat_color) << "the colour always comes from the table";
        EXPECT_TRUE(child.head_modle == father.head_modle || child.head_modle == mother.head_modle ||
                    in_table(looks().Head_Modle_list, child.head_modle));
        EXPECT_EQ(child.acc_name, ACC_Name::Null);
        EXPECT_EQ(child.Skin_name, other_Cat::Null);
    }
    EXPECT_EQ(counts.size(), 4u) << "one or two from each, every combination";
}

TEST(CatLooks, SkinnedParentsPassNothing) {
    platform::random().seed(9);
    Cat_Darw_Package skinned = parent(9200);
    skinned.Skin_name = other_Cat::哐当;
    const Cat_Darw_Package plain = parent(9300);
    for (int i = 0; i < 200; ++i) {
        // With both parents skinned, no part of the child matches them; with one, the plain parent
        // still gives one or two parts.
        EXPECT_EQ(parts_from(looks().Get_Random_Modle(skinned, skinned), skinned), 0);
        const Cat_Darw_Package child = looks().Get_Random_Modle(skinned, plain);
        EXPECT_EQ(parts_from(child, skinned), 0);
        EXPECT_GE(parts_from(child, plain), 1);
        EXPECT_LE(parts_from(child, plain), 2);
    }
}

TEST(CatLooks, StoredFormRestoresTheLookWithTheTablesPaws) {
    platform::random().seed(2);
    Cat_Darw_Package look = looks().Get_Random_Modle();
    // Changed to show that the stored form does not bring back the look's own paws.
    look.hand_modle.Mode_Id = 4242;
    const Cat_Draw_Save_Data stored = looks().pacage_to_SaveData(look);
    const Cat_Darw_Package back = looks().SaveData_To_Package(stored);
    EXPECT_EQ(back.hand_modle, looks().Normal_hand);
    // The paws are swapped for the table's before comparing, as they are the one part that does
    // not survive the round trip.
    look.hand_modle = looks().Normal_hand;
    EXPECT_EQ(back, look);

    Cat_Draw_Save_Data unknown = stored;
    unknown.Head_Index = 12345;
    EXPECT_EQ(looks().SaveData_To_Package(unknown).head_modle, Mode_sprte{}) << "no entry: an empty shape";
}

class CatModel : public ::testing::Test {
protected:
    void SetUp() override {
        model = &engine.scene().create("Modle").add<Cat_Modle>();
        // The bare engine loads no game scene, so the table is set by hand before a look is
        // applied.
        model->table = &looks();
    }
    platform::Engine engine;
    Cat_Modle* model = nullptr;
};

TEST_F(CatModel, SkinDrawsItsShapesInTheCatsOwnColour) {
    Cat_Darw_Package look = looks().Get_Random_Modle();
    look.Skin_name = other_Cat::流泪猫;
    look.Cat_color = {0.3f, 0.2f, 0.1f, 1};
    model->Change_Color(&look);
    const Cat_Darw_Package& skin = *looks().Find_Skin(other_Cat::流泪猫);
    EXPECT_EQ(model->Head_part.shape_id, skin.head_modle.Mode_Id);
    EXPECT_EQ(model->Tail_part.shape_id, skin.tail_modle.Mode_Id);
    EXPECT_EQ(model->Body_part.Color_sprite->color, look.Cat_color);
    // The package keeps the cat's own shapes; the skin replaces them only in what is drawn.
    EXPECT_EQ(model->Cur_Cat_package, look);
}

TEST_F(CatModel, TintAndItsRemoval) {
    model->Change_Color(nullptr);
    const platform::Color own = model->Cur_Cat_package.Cat_color;
    model->Set_all_color({0, 0.8f, 0, 1});
    for (auto* part : model->coloured_parts()) EXPECT_EQ(part->Color_sprite->color, (platform::Color{0, 0.8f, 0, 1}));
    model->Rest_Cat_Color();
    for (auto* part : model->coloured_parts()) {
        EXPECT_EQ(part->Color_sprite->color, own);
        EXPECT_EQ(part->Draw_sprite->color, platform::Color{});
    }
    model->Set_Cat__color({1, 0, 1, 1});
    EXPECT_EQ(model->Cur_Cat_package.Cat_color, (platform::Color{1, 0, 1, 1}));
}

TEST_F(CatModel, SilhouetteBehindWalls) {
    model->Change_Color(nullptr);
    model->On_shadow(true);
    EXPECT_EQ(model->group->sorting_layer, draw_layer::Out_ship);
    for (auto* part : model->coloured_parts()) {
        ASSERT_NE(part->white_shadow, nullptr);
        EXPECT_TRUE(part->white_shadow->enabled);
        EXPECT_NE(part->white_shadow->sprite, platform::no_sprite);
        EXPECT_FALSE(part->Color_sprite->enabled);
        EXPECT_FALSE(part->Outline_sprite->enabled);
    }
    // The eyes are checked apart from the coloured parts: they have to vanish, or they would show
    // on the silhouette.
    EXPECT_FALSE(model->Eye_part.Color_sprite->enabled);
    EXPECT_FALSE(model->Proter_icon->enabled);
    model->On_shadow(false);
    EXPECT_EQ(model->group->sorting_layer, draw_layer::Cat);
    for (auto* part : model->coloured_parts()) {
        EXPECT_FALSE(part->white_shadow->enabled);
        EXPECT_TRUE(part->Color_sprite->enabled);
    }
    EXPECT_TRUE(model->Eye_part.Color_sprite->enabled);
}

TEST_F(CatModel, FlashGoesToTheColourAndBack) {
    model->Change_Color(nullptr);
    const platform::Color own = model->Body_part.normal_color;
    model->Flash_Red();
    // Starts at the highest value and keeps the lowest green seen, since the peak falls somewhere
    // among the eight frames. They last about 0.133 s, so the 0.1 s to the peak, six frames, is
    // passed.
    float least_green = 1;
    for (int i = 0; i < 8; ++i) {  // the 0.1 s there
        engine.step(1.0f / 60);
        least_green = std::min(least_green, model->Body_part.Color_sprite->color.g);
    }
    EXPECT_NEAR(least_green, 0, 0.05f) << "red at the peak";
    model->Flash_Green();  // a new flash finishes the running one first
    // 20 frames are about 0.33 s, enough for the green flash to end. Had it taken the half-red
    // colour of the first flash as its resting colour, own would not come back.
    for (int i = 0; i < 20; ++i) engine.step(1.0f / 60);
    EXPECT_EQ(model->Body_part.Color_sprite->color, own);
    EXPECT_EQ(model->Body_part.Draw_sprite->color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(CatModel, FadeLeavesTheCatTransparent) {
    model->Change_Color(nullptr);
    model->Alph_Change();
    for (int i = 0; i < 40; ++i) engine.step(1.0f / 60);
    for (auto* part : model->all_parts()) {
        EXPECT_FLOAT_EQ(part->Color_sprite->color.a, 0);
        EXPECT_FLOAT_EQ(part->Outline_sprite->color.a, 0);
    }
}

TEST_F(CatModel, WingsGoOnTheBackEverythingElseOnTheHead) {
    // Wings first, then a hat, so the second call also has to empty the back.
    model->Set_Acc_Item(ACC_Name::翅膀);
    EXPECT_EQ(model->Head_Acc->sprite, platform::no_sprite);
    EXPECT_NE(model->Back_Acc->sprite, platform::no_sprite);
    model->Set_Acc_Item(ACC_Name::帽子);
    EXPECT_EQ(model->Back_Acc->sprite, platform::no_sprite);
    EXPECT_NE(model->Head_Acc->sprite, platform::no_sprite);
}

}  // namespace
