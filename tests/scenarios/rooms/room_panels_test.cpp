// The room panels on the real colony scene: opened by a tap on the room, showing
// what the room does, the upgrade window with its costs and sounds, and the top bar.
#include <algorithm>
#include <stdexcept>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "rooms/Creat_Room.h"
#include "rooms/Creat_panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Sleep_panel.h"
#include "rooms/Storage_Room.h"
#include "rooms/Up_level_panel.h"
#include "support/Game_Scene_Fixture.h"
#include "support/Recording_Output.h"
#include "ui/UI_Manager.h"

namespace {

using Names = std::vector<std::string>;

// The pointers are looked up once after the boot and own nothing. The rooms, the panels and the
// UI_Manager belong to the booted scene, so a test that loaded the scene again would have to look
// them up afresh.
class RoomPanels : public Game_Scene_Fixture {
protected:
    // The recorder is plugged in before boot() so that the scene starts up with it already in
    // place. Sounds played on the way up are then cleared, which lets a test compare the record
    // with just what its own taps and clicks caused.
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        engine->audio().set_output(&output);
        boot();
        ui = UI_Manager::Instance();
        creat = Room_Manager::Instance()->Get_Room<Creat_Room>(Room_name::自动生产);
        rest = Room_Manager::Instance()->Get_Room<Sleep_Room>(Room_name::休息室);
        creat_panel = ui->Get_panel<Creat_panel>(Panel_name::Creat);
        sleep_panel = ui->Get_panel<Sleep_panel>(Panel_name::Sleep);
        upgrade = dynamic_cast<Up_level_panel*>(ui->up_level_panel);
        // A failed lookup or a window of another type leaves a null pointer here. A fatal failure
        // in SetUp keeps the test body from running, so the tests can use these pointers without
        // checking them again.
        ASSERT_TRUE(creat && rest && creat_panel && sleep_panel && upgrade);
        output.plays.clear();
    }
    // The world point goes through the camera to a screen point, so the tap takes the same way as
    // a player's pointer. Press and release each get a frame of their own; without the step
    // between them the scene would not see the button held down. One tap therefore moves the
    // colony on by two frames.
    void Tap_World(platform::Vec2 world) {
        auto* camera = engine->scene().find<platform::Camera>();
        engine->input().move_pointer(camera->world_to_screen(world));
        engine->input().press_pointer();
        engine->step(platform::headless::frame_time);
        engine->input().release_pointer();
        engine->step(platform::headless::frame_time);
    }
    Recording_Output output;
    UI_Manager* ui = nullptr;
    Creat_Room* creat = nullptr;
    Sleep_Room* rest = nullptr;
    Creat_panel* creat_panel = nullptr;
    Sleep_panel* sleep_panel = nullptr;
    Up_level_panel* upgrade = nullptr;
};

// Three taps are needed for two panels. The first opens the production panel, the second lands on
// the rest room but is spent on closing that panel, and the third, at the same point, reaches the
// rest room.
TEST_F(RoomPanels, TappingARoomOpensItsPanel) {
    Tap_World(creat->object().position().xy());
    EXPECT_TRUE(creat_panel->Is_Open());
    EXPECT_EQ(ui->Cur_panel, Panel_name::Creat);
    EXPECT_EQ(output.take().front(), "UI_进入设施按钮");
    Tap_World(rest->object().position().xy());
    EXPECT_FALSE(sleep_panel->Is_Open()) << "a tap behind an open panel opens nothing";
    Tap_World(rest->object().position().xy());
    EXPECT_TRUE(sleep_panel->Is_Open());
}

// The panel is not opened here, so its sliders and its worker list are expected to keep up with
// the room while it is closed.
TEST_F(RoomPanels, ProductionPanelFollowsTheRoom) {
    run_game_seconds(90);
    // The room counts its progress up to 100 while a slider's fill runs up to 1, so 45 in the room
    // must show as 0.45. The order of this array has to match the order of creat_sliders.
    const float expected[] = {creat->verage_Porcess / 100, creat->battary_Porcess / 100, creat->Oil_Porcess / 100};
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(creat_panel->creat_sliders[i]->fill_amount(), expected[i]);
    for (Cat_Control* cat : Game_Manager::Instance()->All_Cat) {
        if (!creat->Has_Worker(cat)) continue;
        // The name is searched for within the text instead of compared with it, since the same
        // text names each of the workers.
        EXPECT_NE(creat_panel->worker_text->text.find(cat->Data.Get_Cat_Name()), std::string::npos);
    }
}

TEST_F(RoomPanels, RestPanelListsTheSleepersWithTheirPower) {
    EXPECT_EQ(sleep_panel->more_text->text, "现在没有猫在休息") << "an empty room says so";
    // Each cat gets the negative of its own power, so one with 80 is handed -80. That leaves the
    // cats tired enough to look for the rest room during the minute that follows.
    for (Cat_Control* cat : Game_Manager::Instance()->All_Cat) cat->Update_Recover(-cat->power);
    run_game_seconds(60);
    // This has to hold before items[0] is compared with Contain_Cats[0]. The panel's rows follow
    // the order of the room's list.
    ASSERT_FALSE(rest->Contain_Cats.empty());
    const Sleep_Selecton_item& first = sleep_panel->items[0];
    EXPECT_TRUE(first.row->active_self());
    Cat_Control* cat = rest->Contain_Cats[0].get();
    EXPECT_EQ(first.name->text, cat->Data.Get_Cat_Name());
    EXPECT_FLOAT_EQ(first.power->fill_amount(), cat->power / cat->Max_power);
    EXPECT_NE(sleep_panel->more_text->text, "现在没有猫在休息");
    // The sleepers lie in the beds: the room draws them while their own looks hide.
    engine->step(platform::headless::frame_time);
    // A bed's "sleeper" child exists whether or not a cat lies in it, so the count goes by the
    // sprite: each child adds 1 if it shows one and 0 if it shows no_sprite.
    size_t in_bed = 0;
    for (platform::Game_Object* child : rest->object().children())
        if (child->name == "sleeper") in_bed += child->get<platform::Sprite_Renderer>()->sprite != platform::no_sprite;
    // The room draws at most three sleepers. With five cats inside the count stays 3, with two it
    // is 2.
    EXPECT_EQ(in_bed, std::min<size_t>(rest->Contain_Cats.size(), 3));
    // Whether an egg came about in that minute is left open; the mark must agree with the room
    // either way.
    EXPECT_EQ(sleep_panel->egg_mark->active_self(), rest->Cur_Creat_Egg != nullptr);
}

// A tap beside the open panel closes it instead of reaching the colony behind.
TEST_F(RoomPanels, ATapOutsideAnOpenPanelClosesIt) {
    Tap_World(creat->object().position().xy());
    ASSERT_TRUE(creat_panel->Is_Open());
    ASSERT_TRUE(ui->panel_veil->active_self()) << "the colony is dimmed behind the panel";
    // The sound of the panel opening is dropped here because the list below is compared whole, and
    // one more name in it would fail the test.
    output.plays.clear();
    Tap_World(rest->object().position().xy());
    EXPECT_FALSE(creat_panel->Is_Open());
    EXPECT_FALSE(sleep_panel->Is_Open()) << "the room under the tap stays shut";
    EXPECT_EQ(output.take(), (Names{"UI_返回关闭按钮"}));
    // The panel counts as closed right after the tap, but the veil is checked one frame later,
    // once the UI has had an update to take it away.
    engine->step(platform::headless::frame_time);
    EXPECT_FALSE(ui->panel_veil->active_self());
}

// What the room shows of itself: the outline while its panel is open or the tutorial
// asks for it, and a shelf place for every unit a level-up makes room for.
TEST_F(RoomPanels, TheRoomDrawsItsOutlineAndItsWholeShelf) {
    // The child is looked up anew on each call and handed back as a reference. There is no null to
    // return when it is absent, so that case throws and fails the test with a readable reason.
    const auto furniture = [&]() -> platform::Sprite_Renderer& {
        for (platform::Game_Object* child : creat->object().children())
            if (child->name == "furniture") return *child->get<platform::Sprite_Renderer>();
        throw std::runtime_error("no furniture");
    };
    const auto shelf_places = [&] {
        size_t n = 0;
        for (platform::Game_Object* child : creat->object().children()) n += child->name == "shelf_item";
        return n;
    };
    EXPECT_FLOAT_EQ(furniture().inner_outline_thickness, 0);
    Tap_World(creat->object().position().xy());
    EXPECT_FLOAT_EQ(furniture().inner_outline_thickness, 1) << "the tapped room stands out";
    // The open panel sets the outline to 1 by itself. It is closed first so that the 0.5 read
    // below can come from nothing but Set_Modle_outline.
    ui->Close_Cur_panel();
    creat->Set_Modle_outline(0.5f);
    engine->step(platform::headless::frame_time);
    EXPECT_FLOAT_EQ(furniture().inner_outline_thickness, 0.5f) << "the tutorial's highlight is drawn";

    const size_t before = shelf_places();
    EXPECT_EQ(before, static_cast<size_t>(creat->Temp_storage_Max_Count));
    // The limit is changed directly, with no upgrade run. The room has to notice the difference in
    // its next frame and add the places: a shelf of 4 must then have 6 children named shelf_item.
    creat->Temp_storage_Max_Count += 2;  // as a level-up with a bigger shelf leaves it
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(shelf_places(), before + 2);
}

// The test climbs through both upgrades in one go: refused at level 0 with an empty stock, paid to
// level 1, paid to level 2, and then no window at all. Each stage starts from the stock and the
// level that the one before it left.
TEST_F(RoomPanels, UpgradeWindowShowsCostsAndRefusesUntilTheyAreCovered) {
    creat_panel->Open_panel();
    output.plays.clear();
    creat_panel->Open_up_level_panel();
    ASSERT_TRUE(upgrade->Is_Open());
    const Room_Data& next = *Room_Manager::Instance()->room_data_table.Find_Room_Data(1, Room_name::自动生产);
    EXPECT_EQ(upgrade->descrip_text->text, next.descrip);
    EXPECT_EQ(upgrade->cost_texts[0]->text, "0/" + std::to_string(next.Iron_count) + " 类金属");
    // The shortfall is told by the press and not by the opening. The text is therefore checked as
    // empty before the click and as filled after it.
    EXPECT_TRUE(upgrade->missing_text->text.empty());
    upgrade->confirm_btn->click();
    EXPECT_TRUE(upgrade->Is_Open());
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用", "UI_阻止按钮"})) << "a press it cannot afford is refused aloud";
    // With nothing in stock the shortfall is the full cost. For a cost of 10 the cost line reads
    // "0/10 类金属" and this one "还缺 10 类金属".
    EXPECT_EQ(upgrade->missing_text->text, "还缺 " + std::to_string(next.Iron_count) + " 类金属");

    auto* store = Storage_Manager::Instance()->Get_storage_Room();
    // Exactly the cost is delivered, one unit per call, so this also checks that having just
    // enough counts as covered.
    for (int i = 0; i < next.Iron_count; ++i)
        store->Inter_Action(Game_Manager::Instance()->Get_Material_data(Material_type::类金属));
    // The refused press left the window open. Opening it again makes it show the new stock, and
    // accounts for the first of the three sounds compared below; the confirm and the closing give
    // the other two.
    creat_panel->Open_up_level_panel();
    EXPECT_TRUE(upgrade->confirm_btn->interactable);
    upgrade->confirm_btn->click();
    EXPECT_FALSE(upgrade->Is_Open());
    EXPECT_EQ(creat->Room_Level, 1);
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用", "UI_大按钮通用", "UI_返回关闭按钮"}));
    EXPECT_TRUE(creat_panel->Up_level_btn->active_self());

    const Room_Data& top = *Room_Manager::Instance()->room_data_table.Find_Room_Data(2, Room_name::自动生产);
    // The second upgrade costs two kinds of material, and both have to be covered before Confirm()
    // accepts.
    for (const auto& [kind, count] : {std::pair{Material_type::类金属, top.Iron_count},
                                      std::pair{Material_type::珍质, top.diadamage_count}})
        for (int i = 0; i < count; ++i) store->Inter_Action(Game_Manager::Instance()->Get_Material_data(kind));
    creat_panel->Open_up_level_panel();
    EXPECT_TRUE(upgrade->Confirm());
    EXPECT_EQ(creat->Room_Level, 2);
    EXPECT_FALSE(creat_panel->Up_level_btn->active_self()) << "nothing above the top level";
    // At the top level the call must do nothing, even though it is made without the hidden button.
    creat_panel->Open_up_level_panel();
    EXPECT_FALSE(upgrade->Is_Open());
}

TEST_F(RoomPanels, TopBarShowsTheStock) {
    auto* stock = Storage_Manager::Instance();
    EXPECT_EQ(ui->battary_material->text, std::to_string(stock->Get_Material_Count(Material_type::电池)));
    // One counter stands for both kinds of fuel: 2 units of 初级燃料 and 3 of 精炼燃料 show as "5".
    EXPECT_EQ(ui->Oil_material->text, std::to_string(stock->Get_Material_Count(Material_type::初级燃料) +
                                                     stock->Get_Material_Count(Material_type::精炼燃料)));
    // Three minutes of work give the stock time to change, so the texts must be kept current and
    // not just filled in at the start.
    run_game_seconds(3 * 60);
    EXPECT_EQ(ui->battary_material->text, std::to_string(stock->Get_Material_Count(Material_type::电池)));
    EXPECT_EQ(ui->Food_material->text, std::to_string(stock->Get_Material_Count(Material_type::素罐头)));
}

}  // namespace
