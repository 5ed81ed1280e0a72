// The food bar: each kind may be thrown as often as the stock holds it, the stock
// never shrinks, an empty button shakes, and a landed can waits for a cat.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/Buff_Item.h"
#include "battle/Food_Item.h"
#include "battle/Food_Selecton_btn.h"
#include "battle/Food_control.h"
#include "colony/Storage_Manager.h"
#include "game/Chaos_Player.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "scenarios/battle/Battle_Fixture.h"

namespace {

class Cans : public Battle_Fixture {
protected:
    Storage_Manager& Stock() { return *Storage_Manager::Instance(); }
    void Stock_Up(Material_type kind, int count) {
        Stock().Set_New_Material(game_tables().material.Get_Material_data(kind), count);
    }
    // Throws when the bar has no button of the kind, so a caller gets a valid reference or a
    // failed test.
    Food_Selecton_btn& Button_Of(Material_type kind) {
        for (Food_Selecton_btn* b : director->food_control->food_selecton)
            if (b->Food_type == kind) return *b;
        throw std::runtime_error("no button");
    }
    // A press on the field at a world point, through the pointer as a player makes it.
    void Press_At(platform::Vec3 world) {
        const auto* camera = engine->scene().find<platform::Camera>();
        engine->input().move_pointer(camera->world_to_screen(world.xy()));
        // Press and release each get a frame of their own, so the game sees the button go down and
        // then up.
        engine->input().press_pointer();
        Step();
        engine->input().release_pointer();
        Step();
    }
    std::vector<Food_Item*> Cans_On_Field() {
        std::vector<Food_Item*> cans;
        // An eaten can may still hang under the root while marked destroyed, so such objects are
        // left out, as are children that are not cans.
        for (platform::Game_Object* o : director->Food_root->children())
            if (auto* can = o->get<Food_Item>(); can && !o->is_destroyed()) cans.push_back(can);
        return cans;
    }
    // A point on the field away from every fighter.
    platform::Vec3 Empty_Spot() const { return director->Filed_root->position() + platform::Vec3{0, 0.2f, 0}; }
    // Unattack keeps blows from changing health, and clearing is_Inite stops the fighters from
    // acting. Only fighters already on the field are reached, so call it after Enter.
    void Freeze_All() {
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* c : *list) {
                c->Unattack = true;
                c->is_Inite = false;
                c->Set_rb_velocty({});  // a body keeps the speed it was given
            }
    }
};

TEST_F(Cans, TheStockAllowsThatManyThrowsAndStaysWhole) {
    Stock_Up(Material_type::肉罐头, 3);
    Stock_Up(Material_type::素罐头, 0);
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Food_Selecton_btn& meat = Button_Of(Material_type::肉罐头);
    EXPECT_EQ(meat.Food_Count->text, "3");
    for (int i = 0; i < 3; ++i) {
        meat.button->click();
        ASSERT_TRUE(director->food_control->on_selecton) << i;
        EXPECT_TRUE(meat.Mask->active_self());
        Press_At(Empty_Spot());
    }
    EXPECT_EQ(Cans_On_Field().size(), 3u);
    EXPECT_EQ(meat.Food_Count->text, "0");
    EXPECT_FALSE(director->food_control->on_selecton) << "the last can puts the button back";
    // The bar keeps its own count: the label falls from 3 to 0 while the storage still holds 3 and
    // the record lists 3 throws.
    EXPECT_EQ(Stock().Get_Material_Count(Material_type::肉罐头), 3);
    EXPECT_EQ(director->Current_Record()->cans_thrown.at("肉罐头"), 3);

    // Empty buttons shake and choose nothing; a press then throws nothing.
    for (Material_type kind : {Material_type::肉罐头, Material_type::素罐头}) {
        Food_Selecton_btn& empty = Button_Of(kind);
        // Saved before the click, since the shake moves this very offset.
        const platform::Vec2 home = empty.button->rect_transform().offset;
        empty.button->click();
        EXPECT_TRUE(empty.Shaking());
        EXPECT_FALSE(director->food_control->on_selecton);
        Step();
        Step();
        EXPECT_NE(empty.button->rect_transform().offset, home);
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(empty.button->rect_transform().offset, home) << "the shake ends where it began";
    }
    Press_At(Empty_Spot());
    EXPECT_EQ(Cans_On_Field().size(), 3u);
    // Three lines in all, so neither the two clicks on empty buttons nor the press after them
    // added one.
    EXPECT_EQ(Log_Count("Click_trigger"), 3);
}

TEST_F(Cans, EachKindsEffectOnTheCatThatEatsIt) {
    struct Case {
        Material_type kind;
        float health_before;  // of the maximum
        float health_after;
    };
    // A vegetable can gives a quarter of the maximum and a meat can half, cut off at full: 0.8 +
    // 0.5 ends at 1.0, not 1.3. The iron can may go over, from 1.0 to 1.5.
    const Case cases[] = {{Material_type::素罐头, 0.5f, 0.75f},
                          {Material_type::肉罐头, 0.2f, 0.7f},
                          {Material_type::肉罐头, 0.8f, 1.0f},
                          {Material_type::铁罐头, 1.0f, 1.5f},
                          {Material_type::超级罐头, 0.2f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(enum_name(c.kind));
        Stock_Up(c.kind, 1);
        Enter({Enemy_Type::人形}, {0});
        Freeze_All();
        Cat_Character_Control& cat = Cat(0);
        // Each case enters a new battle, so the health is set anew on that battle's cat.
        cat.Cur_Health = cat.Max_Health * c.health_before;
        Button_Of(c.kind).button->click();
        Press_At(cat.object().position() + platform::Vec3{0.3f, 0.3f, 0});
        // A throw that never landed would also leave the field empty; the health check on the next
        // line tells the two apart.
        ASSERT_TRUE(Run_Until([&] { return Cans_On_Field().empty(); }, 60));
        EXPECT_NEAR(cat.Cur_Health, cat.Max_Health * c.health_after, 0.01f);
        if (c.kind == Material_type::超级罐头) {
            // A level-0 cat's base attack doubles for 8 s; the colony cat is untouched.
            EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 40);
            // Freeze_All switched this off; the fighter has to update again for the buff to count
            // down. The checks fall at 7.8 and 8.2 seconds, on either side of the 8.
            cat.is_Inite = true;
            cat.Cur_AI = Battale_AI::Proter;  // stands still, its buffs running
            run_game_seconds(7.8);
            EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 40);
            run_game_seconds(0.4);
            EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 20);
        }
        director->Exit_Battale(false);
        // Leaving takes some frames, and the next case must enter from the colony.
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }));
    }
}

TEST_F(Cans, ACanWithNoCatNearWaitsAndGoesWithTheField) {
    Stock_Up(Material_type::素罐头, 2);
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    cat.Cur_Health = cat.Max_Health / 2;
    const platform::Vec3 spot = cat.object().position() + platform::Vec3{4, 0, 0};
    Button_Of(Material_type::素罐头).button->click();
    Press_At(spot);
    run_game_seconds(2);
    ASSERT_EQ(Cans_On_Field().size(), 1u);
    EXPECT_TRUE(Cans_On_Field().front()->can_take);
    EXPECT_FLOAT_EQ(cat.Cur_Health, cat.Max_Health / 2);
    // Half a unit away is near enough. The cat is still frozen, so it is eaten without the cat
    // walking up to it.
    cat.object().set_position(spot + platform::Vec3{0.5f, 0, 0});
    run_game_seconds(0.1);
    EXPECT_TRUE(Cans_On_Field().empty());
    EXPECT_GT(cat.Cur_Health, cat.Max_Health / 2);

    // A can left lying is not eaten in the next battle.
    Button_Of(Material_type::素罐头).button->click();
    Press_At(spot);
    director->Exit_Battale(false);
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }));
    Enter({Enemy_Type::人形}, {0});
    EXPECT_TRUE(Cans_On_Field().empty());
    // Both cans were thrown in the first battle, yet the button shows 2 again because the storage
    // never went down.
    EXPECT_EQ(Button_Of(Material_type::素罐头).Food_Count->text, "2") << "counted afresh";
}

// The random player throws as a player does: a tap on a button of the bar, then a
// press on the field. Empty buttons are pressed too; they shake and throw nothing.
TEST_F(Cans, TheRandomPlayerThrowsThroughTheBarAndTheField) {
    Stock_Up(Material_type::肉罐头, 2);
    for (Material_type kind : {Material_type::素罐头, Material_type::铁罐头, Material_type::超级罐头}) Stock_Up(kind, 0);
    Chaos_Player chaos(*engine);
    bool empty_shook = false;
    std::map<std::string, int> thrown;
    // What the random player does is chance, so up to eight battles are fought until both a throw
    // and a shaking empty button have been seen.
    for (int battle = 0; battle < 8 && (thrown.empty() || !empty_shook); ++battle) {
        Enter({Enemy_Type::人形}, {0, 0});
        Freeze_All();
        for (int frame = 0; frame < 60 * 120 && director->phase == Battle_Phase::fighting; ++frame) {
            // Fed before the step, so its input is handled in the same frame.
            chaos.Feed(platform::headless::frame_time);
            Step();
            for (Food_Selecton_btn* button : director->food_control->food_selecton)
                empty_shook |= button->Food_type != Material_type::肉罐头 && button->Shaking();
        }
        for (const auto& [kind, count] : director->Current_Record()->cans_thrown) thrown[kind] += count;
        if (director->phase != Battle_Phase::colony) director->Exit_Battale(false);
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }));
    }
    EXPECT_GT(chaos.counts["throw_can"], 0);
    // Looking up with [] adds a missing kind with 0, so this line proves the throw, and the size
    // below only rules out other kinds.
    EXPECT_GT(thrown["肉罐头"], 0) << "no throw reached the field";
    EXPECT_EQ(thrown.size(), 1u) << "only the kind in stock is thrown";
    EXPECT_TRUE(empty_shook);
    EXPECT_EQ(Stock().Get_Material_Count(Material_type::肉罐头), 2);
}

}  // namespace
