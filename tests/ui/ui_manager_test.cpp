#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Audio_Manager.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "support/Recording_Output.h"
#include "support/Test_Folder.h"
#include "ui/UI_Manager.h"

namespace {

using Names = std::vector<std::string>;

struct Test_Panel : Panel_Base {
    int cat_updates = 0;
    void Update_Cat_info() override { ++cat_updates; }
};
// A second class, so a typed lookup can find the right name on the wrong type.
struct Other_Panel : Panel_Base {};

// Stands in for the upgrade dialog: it records the rooms it was asked for, and a test can set its
// open flag by hand.
struct Upgrade : Up_level_dialog {
    bool open = false;
    std::vector<Room_name> asked;
    void Open_up_level(Room_name room) override {
        asked.push_back(room);
        open = true;
    }
    bool Is_Open() const override { return open; }
    void Close() override { open = false; }
};

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Audio_Manager exists, because Recording_Output::play looks up names that
        // add_clip must have stored first.
        engine.audio().set_output(&output);
        auto& scene = engine.scene();
        scene.create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
        ui = &scene.create("UI_Manager").add<UI_Manager>();
        storage = &add_panel<Test_Panel>(Panel_name::Storage, Room_name::仓库);
        sleep = &add_panel<Test_Panel>(Panel_name::Sleep, Room_name::休息室);
        AchiveData archive;
        archive.Storage_level = 2;
        archive.sleep_room.Cur_level = 1;
        // Runs after both panels are in panel_Bases, the list it registers from.
        ui->Inite_Ui_manager(archive);
        engine.step(0);
        // Drops anything played during set-up, so a test's first take() holds just its own sounds.
        output.plays.clear();
    }
    // Builds a closed panel, its root being inactive. The panel joins panel_Bases only, so a test
    // that adds another must run Inite_Ui_manager again to have it considered.
    template <class T>
    T& add_panel(Panel_name name, Room_name room) {
        auto& object = engine.scene().create(enum_name(name));
        auto& panel = object.add<T>();
        panel.panel_Name = name;
        panel.room_name = room;
        panel.panel_modle = &engine.scene().create("Root", &object);
        panel.panel_modle->set_active(false);
        panel.Up_level_btn = &engine.scene().create("Up", &object);
        ui->panel_Bases.push_back(&panel);
        return panel;
    }

    Log_Capture log;
    // Declared before the engine, which holds a pointer to it, so it outlives the engine.
    Recording_Output output;
    platform::Engine engine;
    UI_Manager* ui = nullptr;
    Test_Panel* storage = nullptr;
    Test_Panel* sleep = nullptr;
};

TEST_F(UIManagerTest, OneOpenPanelAtATimeWithItsSounds) {
    ui->Btn_Open_panel("Storage");
    EXPECT_TRUE(storage->Is_Open());
    EXPECT_EQ(ui->Cur_panel, Panel_name::Storage);
    EXPECT_EQ(output.take(), (Names{"UI_进入设施按钮"}));

    ui->Btn_Open_panel("Storage");
    EXPECT_TRUE(storage->Is_Open());
    EXPECT_TRUE(output.plays.empty()) << "the open panel is neither closed nor reopened";

    ui->Btn_Open_panel("Sleep");
    EXPECT_FALSE(storage->Is_Open());
    EXPECT_TRUE(sleep->Is_Open());
    EXPECT_EQ(ui->Cur_panel, Panel_name::Sleep);
    // The old panel's closing sound comes before the new one's opening sound; take() had already
    // removed the earlier plays.
    EXPECT_EQ(output.take(), (Names{"UI_返回关闭按钮", "UI_进入设施按钮"}));

    // Names are matched by case: this differs from the panel's name in its first letter alone.
    ui->Btn_Open_panel("sleep");
    ui->Btn_Open_panel("");
    EXPECT_TRUE(sleep->Is_Open()) << "text that names no panel does nothing";

    // Unlike the two texts above, this is a valid panel name, but the fixture added no such panel.
    // The open one closes and nothing replaces it.
    ui->Btn_Open_panel("Reserch");
    EXPECT_FALSE(sleep->Is_Open()) << "a panel the scene lacks still closes the open one";
    EXPECT_EQ(ui->Cur_panel, Panel_name::Null);
    EXPECT_EQ(output.take(), (Names{"UI_返回关闭按钮"}));
}

TEST_F(UIManagerTest, EscapeAndCloseAllCloseWhatIsOpen) {
    Upgrade upgrade;
    ui->up_level_panel = &upgrade;
    ui->Btn_Open_panel("Storage");
    storage->Open_up_level_panel();
    EXPECT_EQ(upgrade.asked, std::vector<Room_name>{Room_name::仓库}) << "for the panel's own room";
    // The key takes effect in the frame stepped next.
    engine.input().press_key(platform::Key::escape);
    engine.step(0);
    EXPECT_FALSE(storage->Is_Open());
    EXPECT_EQ(ui->Cur_panel, Panel_name::Null);
    EXPECT_FALSE(upgrade.open) << "the upgrade panel goes with it";

    upgrade.open = true;
    // Opening through the panels skips Btn_Open_panel, which would close the first before opening
    // the second. The two closing sounds below show that both were closed.
    storage->Open_panel();
    sleep->Open_panel();  // two open at once, as a battle may find them
    output.plays.clear();
    ui->Close_all_panel();
    EXPECT_FALSE(storage->Is_Open());
    EXPECT_FALSE(sleep->Is_Open());
    EXPECT_FALSE(upgrade.open);
    EXPECT_EQ(output.take(), (Names{"UI_返回关闭按钮", "UI_返回关闭按钮"}));
}

TEST_F(UIManagerTest, RegistryTakesLevelsFromTheArchiveAndKeepsTheFirstOfAName) {
    EXPECT_EQ(storage->room_level, 2);
    EXPECT_FALSE(storage->Up_level_btn->active_self()) << "at the top level";
    EXPECT_EQ(sleep->room_level, 1);
    EXPECT_TRUE(sleep->Up_level_btn->active_self());
    // Reaching level 2 hides the button, just as loading at level 2 did for storage.
    sleep->Up_level_action(2);
    EXPECT_FALSE(sleep->Up_level_btn->active_self());

    add_panel<Other_Panel>(Panel_name::Storage, Room_name::实验室);
    // Emptied so that the second pass starts afresh. Names left from set-up would clash too, and
    // the single error expected below is for the added twin alone.
    ui->panel_dict.clear();
    ui->Inite_Ui_manager(AchiveData{});
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(ui->Get_panel<Test_Panel>(Panel_name::Storage), storage);
    EXPECT_EQ(ui->Get_panel<Other_Panel>(Panel_name::Storage), nullptr) << "registered panel is of another class";
    EXPECT_EQ(ui->Get_panel<Test_Panel>(Panel_name::Command), nullptr);
    EXPECT_EQ(ui->Get_Panel(Room_name::休息室), sleep);
    EXPECT_EQ(ui->Get_Panel(Room_name::实验室), nullptr) << "the unregistered twin is not found";

    ui->Update_Cat_info();
    EXPECT_EQ(storage->cat_updates + sleep->cat_updates, 2);
}

TEST_F(UIManagerTest, CameraShakesForItsSecondsAndSettlesWhereItWas) {
    auto& camera = engine.scene().create("Main Camera").add<platform::Camera>();
    // Away from the origin, so a camera that settled at zero would fail the last check.
    const platform::Vec3 home{0.5f, -1, -10};
    camera.object().set_position(home);
    ui->Shack_Camera(0.5f, 1);
    float farthest = 0;
    // Twelve steps of 0.02 make 0.24 seconds, so the 0.5 second shake is still running afterwards.
    for (int i = 0; i < 12; ++i) {
        engine.step(0.02f);
        farthest = std::max(farthest, platform::flat_distance(camera.object().position(), home));
    }
    EXPECT_GT(farthest, 0.1f);
    // A full swing of 1 along two axes gives a distance of about 1.41, just under this bound.
    EXPECT_LE(farthest, 1.5f) << "strength 1 in each direction";
    ui->Shack_Camera(1, 1);    // a new shake while the first still runs
    engine.set_time_scale(0);  // and the game paused meanwhile
    // Sixty steps make 1.2 seconds, longer than the 1 second shake, which must therefore run down
    // in unscaled time. It must also end at home, not at the displaced spot where the second shake
    // began.
    for (int i = 0; i < 60; ++i) engine.step(0.02f);
    EXPECT_EQ(camera.object().position(), home);
}

}  // namespace
