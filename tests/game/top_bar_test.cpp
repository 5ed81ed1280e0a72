/*
 * Checks that the resource counters and room panels of UI_Manager follow the state of the colony.
 * SetUp boots the whole scene and takes the UI and storage managers from it. Items added to the
 * storage reach the bar through its listener on the event bus, and the tests read the labels back
 * as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "colony/Storage_Manager.h"
#include "core/AchiveData.h"
#include "game/Game_Manager.h"
#include "rooms/Room_Manager.h"
#include "support/Game_Scene_Fixture.h"
#include "platform/widgets/label.h"
#include "ui/UI_Manager.h"

namespace {

// The real colony: the starting stock is laid in by the storage room before the
// interface starts, and every later change reaches the bar through the event bus.
class TopBarTest : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        ui = UI_Manager::Instance();
        stock = Storage_Manager::Instance();
    }
    std::string shown(platform::Label* label) const { return label->text; }
    void add(Material_type kind, int count) {
        const Material_Data item = Game_Manager::Instance()->Get_Material_data(kind);
        for (int i = 0; i < count; ++i) stock->Add_New_Material(item);
    }

    UI_Manager* ui = nullptr;
    Storage_Manager* stock = nullptr;
};

TEST_F(TopBarTest, CountersStartFromTheStockAndFollowIt) {
    EXPECT_EQ(shown(ui->battary_material), std::to_string(stock->Get_Material_Count(Material_type::电池)));
    EXPECT_EQ(shown(ui->diadamage_material), "0");
    // The starting amounts are read from the stock itself, so the sums below hold for whatever a
    // new colony is given, as long as it has fuel.
    const int crude = stock->Get_Material_Count(Material_type::初级燃料);
    const int cans = stock->Get_Material_Count(Material_type::素罐头);
    ASSERT_GT(crude, 0) << "a new colony starts with fuel";

    add(Material_type::精炼燃料, 2);
    EXPECT_EQ(shown(ui->Oil_material), std::to_string(crude + 2)) << "crude and refined fuel count together";
    add(Material_type::肉罐头, 1);
    add(Material_type::铁罐头, 1);
    add(Material_type::超级罐头, 1);
    EXPECT_EQ(shown(ui->Food_material), std::to_string(cans + 3)) << "all four cans are food";
    add(Material_type::珍质, 4);
    add(Material_type::类金属, 7);
    EXPECT_EQ(shown(ui->diadamage_material), "4");
    EXPECT_EQ(shown(ui->matel_material), "7");

    const std::string before = shown(ui->Oil_material);
    add(Material_type::像菜的东西, 3);
    EXPECT_EQ(shown(ui->Oil_material), before) << "other kinds change no counter";
}

TEST_F(TopBarTest, TheBarListensOnceAndStopsWithItsManager) {
    // Counts the listeners on the event that belong to this UI manager; other owners are left out.
    // No entry for the event counts as 0. The reference cast throws std::bad_cast if the event
    // carries another type than Material_type.
    const auto listeners = [this] {
        auto& bus = EventManager::instatnce().EventDic;
        auto found = bus.find("Check_Storage_Size");
        if (found == bus.end()) return 0;
        int mine = 0;
        for (const auto& l : dynamic_cast<EventAction<Material_type>&>(*found->second).action) mine += l.owner == ui;
        return mine;
    };
    EXPECT_EQ(listeners(), 1);
    ui->Inite_Ui_manager(AchiveData{});
    EXPECT_EQ(listeners(), 1) << "initialising again adds no second listener";
    // After this, ui serves only as an address to compare owners with and is not read through.
    engine->scene().destroy(ui->object());
    engine->step(0);
    EXPECT_EQ(listeners(), 0);
}

TEST_F(TopBarTest, RoomPanelsReadTheirRoomsGaugeAndLevel) {
    auto* room = Room_Manager::Instance()->Get_Room<Room_Base>(Room_name::自动生产);
    ASSERT_TRUE(room);
    // 15 of 60 is a quarter, hence the 25% below.
    room->Function_Time = 15;
    room->Max_Function_Time = 60;
    auto& object = engine->scene().create("Gauge_panel");
    // A panel put together by hand and tied to the room by its name, to test Inite_panel apart
    // from the panels the scene registers.
    auto& own = object.add<Panel_Base>();
    own.room_name = Room_name::自动生产;
    own.battery_ui = &engine->scene().create("Battery", &object).add<Battery>();
    own.battery_ui->Power_text = &engine->scene().create("Text", &own.battery_ui->object()).add<platform::Label>();
    own.Inite_panel(AchiveData{});
    EXPECT_EQ(own.battery_ui->Power_text->text, "25%");

    Panel_Base* registered = ui->Get_Panel(Room_name::自动生产);
    ASSERT_TRUE(registered && registered->Up_level_btn);
    room->Room_Level = 2;
    // The level is written straight to the field; this call is what announces the change, so that
    // the panel can hide its button.
    Room_Manager::Instance()->Room_Level_Changed(*room);
    EXPECT_FALSE(registered->Up_level_btn->active_self()) << "a room at its top level offers no upgrade";
}

}  // namespace
