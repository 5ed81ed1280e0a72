#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "core/Egg_Base.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "support/Game_Scene_Fixture.h"
#include "game/Cat_Name_Tags.h"

namespace {

using platform::Vec2;

class CatNameTagsTest : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        tags = engine->scene().find<Cat_Name_Tags>();
        ASSERT_NE(tags, nullptr) << "the colony builds its name tags";
        camera = engine->scene().find<platform::Camera>();
        canvas = engine->scene().find<platform::Canvas>();
        cats = Game_Manager::Instance()->All_Cat;
    }
    void frame() { engine->step(platform::headless::frame_time); }
    // Where the cat's feet are on the canvas, in reference pixels.
    Vec2 feet_on_canvas(const Cat_Control& cat) const {
        const Vec2 screen = camera->world_to_screen(cat.trans_Modle->position().xy());
        const Vec2 window = canvas->window_size();
        return canvas->to_reference({screen.x * window.x / static_cast<float>(camera->viewport_width()),
                                     screen.y * window.y / static_cast<float>(camera->viewport_height())});
    }
    // Each frame the cat strolls on its own; this one stays where it is put.
    Cat_Control& still_cat() {
        Cat_Control& cat = *cats.front();
        cat.Set_Stop(true);
        return cat;
    }

    Cat_Name_Tags* tags = nullptr;
    platform::Camera* camera = nullptr;
    platform::Canvas* canvas = nullptr;
    std::vector<Cat_Control*> cats;
};

TEST_F(CatNameTagsTest, EveryStarterCatHasOneTagWithItsName) {
    ASSERT_EQ(cats.size(), 5u);
    EXPECT_EQ(tags->Tag_Count(), 5u);
    std::set<const platform::Label*> distinct;
    for (const Cat_Control* cat : cats) {
        const platform::Label* tag = tags->Tag_Of(cat);
        ASSERT_NE(tag, nullptr);
        distinct.insert(tag);
        EXPECT_EQ(tag->text, cat->Data.Get_Cat_Name());
        EXPECT_FALSE(tag->text.empty());
        EXPECT_FALSE(tag->raycast_target) << "a name never takes a tap meant for the cat or a room";
        EXPECT_TRUE(tag->visible());
        EXPECT_EQ(tag->font_size, Cat_Name_Tags::font_size);
    }
    EXPECT_EQ(distinct.size(), 5u);
}

TEST_F(CatNameTagsTest, ATagSitsAboveItsCatAndFollowsIt) {
    Cat_Control& cat = still_cat();
    frame();
    const platform::Label* tag = tags->Tag_Of(&cat);
    ASSERT_NE(tag, nullptr);
    const Vec2 feet = feet_on_canvas(cat);
    platform::Rect before = tag->rect();
    EXPECT_NEAR(before.center().x, feet.x, 0.5f) << "centred over the cat";
    EXPECT_LT(before.bottom(), feet.y - 20) << "over its head, not on its feet";

    cat.object().set_position(cat.object().position() + platform::Vec3{2, 0, 0});
    frame();
    const platform::Rect after = tag->rect();
    const float expected = (feet_on_canvas(cat) - feet).x;
    ASSERT_GT(expected, 10) << "two world units are a visible step";
    EXPECT_NEAR(after.x - before.x, expected, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
}

TEST_F(CatNameTagsTest, TheTagHidesWithTheCatsLook) {
    Cat_Control& cat = still_cat();
    const platform::Label* tag = tags->Tag_Of(&cat);
    cat.trans_Modle->set_active(false);  // as when it sleeps inside the rest room
    frame();
    EXPECT_FALSE(tag->visible());
    cat.trans_Modle->set_active(true);
    frame();
    EXPECT_TRUE(tag->visible());
}

TEST_F(CatNameTagsTest, ADeadCatsTagGoesAndTheOthersStay) {
    Cat_Control* dead = cats[2];
    dead->Dead_Action();
    EXPECT_EQ(tags->Tag_Of(dead), nullptr);
    frame();
    EXPECT_EQ(tags->Tag_Count(), 4u);
    for (const Cat_Control* cat : Game_Manager::Instance()->All_Cat) {
        ASSERT_NE(tags->Tag_Of(cat), nullptr);
        EXPECT_EQ(tags->Tag_Of(cat)->text, cat->Data.Get_Cat_Name());
    }
    size_t on_canvas = 0;
    canvas->walk([&](platform::Widget& w, const platform::Rect&, const platform::Rect&, const platform::Vec2&) {
        if (w.object().name == "Cat_Name_Tag") ++on_canvas;
    });
    EXPECT_EQ(on_canvas, 4u) << "the dead cat's label is gone from the canvas, not just forgotten";
}

TEST_F(CatNameTagsTest, ANewCatGetsATag) {
    Game_Manager& game = *Game_Manager::Instance();
    game.Create_Starter_Cats();
    frame();
    ASSERT_GT(game.All_Cat.size(), 5u);
    EXPECT_EQ(tags->Tag_Count(), game.All_Cat.size());
    for (const Cat_Control* cat : game.All_Cat) EXPECT_NE(tags->Tag_Of(cat), nullptr);
}

// The starter cats come out of one door: their names must not print over each other.
TEST_F(CatNameTagsTest, TagsOfCatsAtTheDoorAreKeptApart) {
    for (Cat_Control* cat : cats) cat->Set_Stop(true);
    // One of them a step aside, still close enough for the names to meet, under the pointer.
    cats[3]->object().set_position(cats[3]->object().position() + platform::Vec3{0.3f, 0, 0});
    frame();
    engine->input().move_pointer(canvas->to_window(feet_on_canvas(*cats[3])));
    frame();
    std::vector<const platform::Label*> shown;
    for (const Cat_Control* cat : cats)
        if (tags->Tag_Of(cat)->visible()) shown.push_back(tags->Tag_Of(cat));
    ASSERT_EQ(shown.size(), cats.size()) << "five cats at one spot all keep a readable name";
    size_t close_pairs = 0;
    for (size_t i = 0; i < cats.size(); ++i)
        for (size_t j = i + 1; j < cats.size(); ++j) {
            const float apart = std::abs(feet_on_canvas(*cats[i]).x - feet_on_canvas(*cats[j]).x);
            if (apart > 60) continue;  // far enough that short names cannot meet
            ++close_pairs;
            const float dy = std::abs(tags->Tag_Of(cats[i])->rect().bottom() - tags->Tag_Of(cats[j])->rect().bottom());
            EXPECT_GE(dy, Cat_Name_Tags::line_height - 0.01f) << i << " and " << j << " print over each other";
        }
    EXPECT_GT(close_pairs, 0u) << "the cats start crowded together";

    // The cat under the pointer reads in full, right over its head.
    const platform::Label* near = tags->Tag_Of(cats[3]);
    EXPECT_FLOAT_EQ(near->color.a, 1);
    Cat_Control& alone = *cats[3];
    const float natural_bottom = near->rect().bottom();
    for (Cat_Control* cat : cats)
        if (cat != &alone) cat->object().set_position(cat->object().position() + platform::Vec3{-6, 0, 0});
    frame();
    EXPECT_NEAR(tags->Tag_Of(&alone)->rect().bottom(), natural_bottom, 0.01f) << "not pushed up the stack";
}

// A crowd at the door: every name shown reads apart from its neighbours, those with
// no step left are hidden, and a hidden one comes back once the crowd leaves it room.
TEST_F(CatNameTagsTest, ACrowdShowsOnlyNamesThatReadApart) {
    auto& roster = Game_Manager::Instance()->All_Cat;
    const platform::Vec3 door = cats.front()->object().position();
    while (roster.size() < 60) Game_Manager::Instance()->Spawn_New_Cat(door, Egg_Base{}, 1);
    // Names of two characters, 44 reference pixels wide: two closer than that must stack.
    for (Cat_Control* cat : roster) tags->Tag_Of(cat)->text = "小花";
    for (size_t i = 0; i < roster.size(); ++i) {
        roster[i]->Set_Stop(true);
        roster[i]->object().set_position(door + platform::Vec3{0.04f * static_cast<float>(i % 30), 0, 0});
    }
    frame();
    frame();
    std::vector<Cat_Control*> shown, hidden;
    for (Cat_Control* cat : roster) (tags->Tag_Of(cat)->visible() ? shown : hidden).push_back(cat);
    ASSERT_FALSE(hidden.empty()) << "sixty names cannot all stack over one spot";
    ASSERT_GT(shown.size(), 5u);
    // Two names on one line keep a gap of half a character between them, or they read as one.
    const float name_width = 2 * Cat_Name_Tags::font_size;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const platform::Rect a = tags->Tag_Of(shown[i])->rect(), b = tags->Tag_Of(shown[j])->rect();
            if (std::abs(a.bottom() - b.bottom()) >= Cat_Name_Tags::line_height - 0.01f) continue;
            const float gap = std::abs(a.center().x - b.center().x) - name_width;
            EXPECT_GE(gap, Cat_Name_Tags::font_size / 2) << "names on one line run together";
        }

    Cat_Control& left_behind = *hidden.front();
    for (Cat_Control* cat : roster)
        if (cat != &left_behind) cat->object().set_position(cat->object().position() + platform::Vec3{-6, 0, 0});
    frame();
    EXPECT_TRUE(tags->Tag_Of(&left_behind)->visible());
    EXPECT_FLOAT_EQ(tags->Tag_Of(&left_behind)->color.a, 1);
}

// The layout is kept in order of nearness as the pointer sweeps over a crowd and
// jumps across it: the name nearest the pointer always reads in full on its line.
TEST_F(CatNameTagsTest, TheNameNearestThePointerReadsInFullWhereverItGoes) {
    auto& roster = Game_Manager::Instance()->All_Cat;
    const platform::Vec3 door = cats.front()->object().position();
    while (roster.size() < 60) Game_Manager::Instance()->Spawn_New_Cat(door, Egg_Base{}, 1);
    for (size_t i = 0; i < roster.size(); ++i) {
        roster[i]->Set_Stop(true);
        roster[i]->object().set_position(door + platform::Vec3{0.1f * static_cast<float>(i % 30), 0, 0});
    }
    frame();
    const float left = feet_on_canvas(*roster.front()).x, right = feet_on_canvas(*roster[29]).x;
    std::vector<float> sweep;
    for (float x = left; x <= right; x += 7) sweep.push_back(x);
    sweep.push_back(left);  // a jump back across the whole crowd
    for (const float x : sweep) {
        const Vec2 at{x, feet_on_canvas(*roster.front()).y};
        engine->input().move_pointer(canvas->to_window(at));
        frame();
        // Nearest first, and of two at one spot the earlier in the roster.
        Cat_Control* nearest = roster.front();
        for (Cat_Control* cat : roster)
            if (std::abs(feet_on_canvas(*cat).x - x) < std::abs(feet_on_canvas(*nearest).x - x) - 0.01f) nearest = cat;
        float lowest = 0;
        for (Cat_Control* cat : roster)
            if (tags->Tag_Of(cat)->visible()) lowest = std::max(lowest, tags->Tag_Of(cat)->rect().bottom());
        const platform::Label* tag = tags->Tag_Of(nearest);
        ASSERT_TRUE(tag->visible()) << "pointer at " << x;
        EXPECT_FLOAT_EQ(tag->color.a, 1) << "pointer at " << x;
        EXPECT_NEAR(tag->rect().bottom(), lowest, 0.01f) << "pointer at " << x << ": pushed up the stack";
    }
}

}  // namespace
