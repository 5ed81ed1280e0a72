/*
 * Plays the title screen through its buttons and checks which panels show, which sounds play,
 * which scene follows and what is left on disk. Each test calls open_title, which can store a
 * colony, then builds an engine on the Main scene and looks up the panel and canvas. press clicks
 * a button at its place on screen, and a scene change asked for by a click takes place on the next
 * engine->step. Saves go to a temporary folder, so the checks read back just what the test and the
 * game wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/widgets/widgets.h"
#include "support/Recording_Output.h"
#include "support/Test_Folder.h"
#include "ui/Main_Panel.h"

namespace {

using Names = std::vector<std::string>;

class MainPanelTest : public ::testing::Test {
protected:
    void SetUp() override { platform::set_data_dir(folder.path.string()); }
    void TearDown() override {
        // The engine goes while the data directory still points at the test folder, so nothing it
        // might write on the way out lands elsewhere.
        engine.reset();
        platform::set_data_dir("");
    }

    // The archive has to be on disk before the scene loads, because the panel settles at its start
    // whether there is a colony to continue. With false nothing is written or removed, so a test
    // can lay out its own files first.
    void open_title(bool saved_game) {
        if (saved_game) {
            AchiveData archive;
            archive.Had_Shop_AchiData = true;
            archive.Game_time = 77;
            Archidata_system::Save("AchiveData", archive);
        }
        engine = std::make_unique<platform::Engine>();
        engine->audio().set_output(&output);
        register_game_scenes(*engine);
        engine->load_scene_now("Main");
        engine->step(0);
        panel = engine->scene().find<Main_Panel>();
        canvas = engine->scene().find<platform::Canvas>();
        // Only press() may act on the canvas, not the engine's own input.
        canvas->reads_engine_input = false;
        // Sounds from opening the scene are dropped, so a test sees only those its clicks cause.
        output.plays.clear();
    }
    platform::Game_Object* find(const char* name) const { return canvas->find(name); }
    bool shown(const char* name) const { return find(name)->active_in_hierarchy(); }
    // A click where the player would make it: the middle of the button on screen.
    void press(const char* name) {
        ASSERT_TRUE(find(name)) << name;
        canvas->press(platform::rect_of(*find(name)).center());
    }
    AchiveData stored() const { return *Archidata_system::Load("AchiveData"); }

    Temp_Folder folder;
    Log_Capture log;
    Recording_Output output;
    std::unique_ptr<platform::Engine> engine;
    Main_Panel* panel = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(MainPanelTest, WithoutASavePlayGoesStraightIntoTheColony) {
    open_title(false);
    EXPECT_EQ(panel->Version_Txt->text, std::string("版本号:") + STARCATS_VERSION);
    EXPECT_FALSE(panel->Had_Achidata);
    EXPECT_FALSE(shown("Continue_btn"));
    press("Play_btn");
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用", "UI_开始游戏"}));
    EXPECT_FALSE(shown("play_Panel"));
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Game");
}

TEST_F(MainPanelTest, WithASavePlayOffersContinueOrANewColony) {
    open_title(true);
    EXPECT_TRUE(panel->Had_Achidata);
    EXPECT_TRUE(shown("Continue_btn"));
    press("Play_btn");
    EXPECT_TRUE(shown("play_Panel"));
    press("Back_btn");
    EXPECT_FALSE(shown("play_Panel"));

    // A new colony asks first, as clearing does; cancelling keeps the save.
    press("Play_btn");
    press("New_Game_btn");
    EXPECT_TRUE(shown("clear_Panel"));
    EXPECT_EQ(panel->clear_Title->text, "开始新游戏吗？");
    EXPECT_TRUE(stored().Had_Shop_AchiData);
    press("Cancel_Clear_btn");
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Main");
    EXPECT_TRUE(stored().Had_Shop_AchiData);

    // Cancelling closed just the question; the play panel is still open, so New_Game_btn can be
    // clicked without Play_btn.
    press("New_Game_btn");
    output.plays.clear();
    press("Confirm_Clear_btn");
    EXPECT_EQ(output.take(), (Names{"UI_开始游戏"}));
    EXPECT_FALSE(stored().Had_Shop_AchiData) << "a new game starts from an empty archive";
    EXPECT_FLOAT_EQ(stored().Game_time, 0);
    const auto kept = Archidata_system::Load("AchiveData.cleared.1");
    ASSERT_TRUE(kept) << "the old colony is kept aside";
    EXPECT_FLOAT_EQ(kept->Game_time, 77);
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Game");
}

TEST_F(MainPanelTest, ContinueKeepsTheSaveAndClearingHidesIt) {
    open_title(true);
    press("Continue_btn");
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Game");
    EXPECT_FLOAT_EQ(stored().Game_time, 77);

    // Loading Main again builds a new panel and canvas, so both pointers must be fetched anew
    // before the next press.
    engine->load_scene_now("Main");
    engine->step(0);
    panel = engine->scene().find<Main_Panel>();
    canvas = engine->scene().find<platform::Canvas>();
    canvas->reads_engine_input = false;
    // One click only asks; cancelling keeps everything.
    press("Clear_btn");
    EXPECT_TRUE(shown("clear_Panel"));
    EXPECT_EQ(panel->clear_Title->text, "确定清除存档吗？");
    press("Cancel_Clear_btn");
    EXPECT_FALSE(shown("clear_Panel"));
    EXPECT_TRUE(stored().Had_Shop_AchiData);
    EXPECT_TRUE(shown("Continue_btn"));

    press("Clear_btn");
    press("Confirm_Clear_btn");
    EXPECT_FALSE(stored().Had_Shop_AchiData);
    EXPECT_FALSE(shown("Continue_btn"));
    EXPECT_FALSE(shown("clear_Panel"));
    const auto kept = Archidata_system::Load("AchiveData.cleared.1");
    ASSERT_TRUE(kept) << "the cleared colony is kept aside";
    EXPECT_TRUE(kept->Had_Shop_AchiData);
    EXPECT_FLOAT_EQ(kept->Game_time, 77);
    EXPECT_EQ(panel->save_notice_txt->text, "存档已清除，原存档另存为 AchiveData.cleared.1");

    // Clearing the empty archive again leaves the kept colony alone.
    press("Clear_btn");
    press("Confirm_Clear_btn");
    EXPECT_FLOAT_EQ(Archidata_system::Load("AchiveData.cleared.1")->Game_time, 77);
    // No second copy appears, because the archive no longer held a colony when it was cleared
    // again.
    EXPECT_FALSE(Archidata_system::SaveFileExists("AchiveData.cleared.2"));
    press("Play_btn");
    EXPECT_FALSE(shown("play_Panel")) << "nothing left to continue";
}

TEST_F(MainPanelTest, ExitLogsAndQuits) {
    open_title(false);
    press("Exit_btn");
    EXPECT_TRUE(engine->quit_requested());
    EXPECT_EQ(log.infos().back(), "Exit_Game");
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用"}));
}

TEST_F(MainPanelTest, LikeButtonPunchesAndSettlesEvenWhenPressedAgain) {
    open_title(false);
    platform::Game_Object& like = *find("Dianzhang_btn");
    press("Dianzhang_btn");
    EXPECT_EQ(output.take(), (Names{"UI_一键三连长按"}));
    engine->set_time_scale(0);  // interface tweens run on real time
    // Half a second in, the punch is still under way, so rotation or scale must be off its rest
    // value.
    for (int i = 0; i < 30; ++i) engine->step(1.0f / 60);
    EXPECT_TRUE(like.local_rotation != 0 || like.local_scale.x != 1) << "it moves";
    press("Dianzhang_btn");  // the first punch ends at once, the second starts from rest
    // 70 frames are about 1.17 s, enough for the second punch to end. Had it started from the
    // first one's half-way pose, it would settle there instead of at 0 and 1.
    for (int i = 0; i < 70; ++i) engine->step(1.0f / 60);
    EXPECT_NEAR(like.local_rotation, 0, 1e-4f);
    EXPECT_NEAR(like.local_scale.x, 1, 1e-4f);
    EXPECT_NEAR(like.local_scale.y, 1, 1e-4f);
}

TEST_F(MainPanelTest, VideoOpensOnlyAPlainWebAddress) {
    open_title(false);
    std::vector<std::string> opened;
    engine->open_url_handler = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused are an empty setting, a scheme other than the web's and an address holding a
    // semicolon; the plain address must be the only one to reach the handler.
    for (const Case& c : {Case{"", false}, Case{"file:///etc/passwd", false}, Case{"https://a.example/x;reboot", false},
                          Case{"https://video.example.com/watch?v=1", true}}) {
        panel->video_url = c.url;
        panel->start();  // the button follows the setting
        EXPECT_EQ(shown("Video_btn"), c.opens) << c.url;
        EXPECT_EQ(panel->open_url(), c.opens) << c.url;
    }
    EXPECT_EQ(opened, (Names{"https://video.example.com/watch?v=1"}));
    engine->open_url_handler = nullptr;
    EXPECT_FALSE(panel->open_url()) << "a headless run has no browser";
}

}  // namespace

namespace {

// The player hears of a damaged save on the title screen, and of which copy was loaded.
TEST_F(MainPanelTest, DamagedSaveIsToldOnTheTitleUntilCleared) {
    AchiveData archive;
    archive.Had_Shop_AchiData = true;
    Archidata_system::Save("AchiveData", archive);
    // The second save turns the first into AchiveData.bak. With the main file then replaced by a
    // lone brace, loading has to fall back on that copy.
    Archidata_system::Save("AchiveData", archive);
    write_text(folder.file("AchiveData"), "{");
    // Passing false keeps open_title from writing a sound archive over the damaged one.
    open_title(false);
    ASSERT_TRUE(panel->save_notice_txt);
    EXPECT_TRUE(shown("Save_Notice_Txt"));
    EXPECT_EQ(panel->save_notice_txt->text, "存档已损坏，已读取备份 AchiveData.bak");
    EXPECT_TRUE(shown("Continue_btn")) << "the backup's colony can be continued";
    panel->Clear_Achidata();
    panel->Confirm_Clear();
    EXPECT_NE(panel->save_notice_txt->text, "存档已损坏，已读取备份 AchiveData.bak");
}

TEST_F(MainPanelTest, SoundSaveShowsNoNotice) {
    open_title(true);
    EXPECT_FALSE(shown("Save_Notice_Txt"));
}

}  // namespace
