// The settings window and the close prompt on the real colony scene: pausing and
// resuming, the volumes, saving with its notice, Escape, the way back to the
// title, the three answers to closing the window, and the save made by itself.
#include "audio/Audio_Manager.h"
#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "game/Auto_Save.h"
#include "game/Game_Manager.h"
#include "game/Quit_Prompt.h"
#include "game/Setting_panel.h"
#include "platform/widgets/widgets.h"
#include "support/Game_Scene_Fixture.h"
#include "support/Recording_Output.h"
#include "ui/Main_Panel.h"
#include "ui/UI_Manager.h"

namespace {

// Plays the colony scene headless as a player would, pressing buttons by name and tapping Escape,
// then reads the outcome from the time scale, the scene name, the recorded sounds and the archive
// on disk. SetUp boots the scene and Find_Widgets keeps raw pointers into it, so a test that
// reloads the scene or swaps the engine has to call Find_Widgets again before using them. frames()
// steps real frames even while the colony is held, whereas Cur_Game_time counts colony time. After
// a button save or a slider move the write may still be under way, so those tests call
// Wait_For_Writes before On_Disk.
class SettingsPanel : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        // Set before boot, so sounds from the scene's start land in the recorder too; tests that
        // check sounds clear its list first.
        engine->audio().set_output(&output);
        boot();
        Find_Widgets();
    }
    void Find_Widgets() {
        canvas = engine->scene().find<platform::Canvas>();
        // Presses reach the canvas through press() below, so it must not also act on the engine's
        // own pointer.
        canvas->reads_engine_input = false;
        settings = engine->scene().find<Setting_panel>();
        prompt = engine->scene().find<Quit_Prompt>();
        ASSERT_TRUE(settings && prompt);
    }
    // Sends a point to the canvas, as a pointer would, instead of calling the button's handler. A
    // button hidden by itself or by a parent fails here.
    void press(const char* name) {
        platform::Game_Object* button = canvas->find(name);
        ASSERT_TRUE(button && button->active_in_hierarchy()) << name;
        canvas->press(platform::rect_of(*button).center());
    }
    // Holds the key for one frame and then lets go, so a second call counts as a new press.
    void escape() {
        engine->input().press_key(platform::Key::escape);
        frames(1);
        engine->input().release_key(platform::Key::escape);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(platform::headless::frame_time);
    }
    static void Wait_For_Writes() { ArchiveData_manager::Instance()->Wait_For_Writes(); }
    // When nothing can be loaded this gives a default archive, whose Had_Shop_AchiData is false;
    // that flag therefore tells whether a colony was saved.
    static AchiveData On_Disk() { return Archidata_system::Load("AchiveData").value_or(AchiveData{}); }
    bool Music_Paused() const { return Audio_Manager::Instance()->Bgm_Audio_source->is_paused(); }

    Recording_Output output;
    platform::Canvas* canvas = nullptr;
    Setting_panel* settings = nullptr;
    Quit_Prompt* prompt = nullptr;
};

TEST_F(SettingsPanel, OpenHoldsTheColonyAndCloseResumesAtSpeedOne) {
    Game_Manager& game = *Game_Manager::Instance();
    // Speed 2 first, so that the 1 after closing shows a reset and not the old speed coming back.
    game.Click_Game_speed_btn();
    ASSERT_EQ(engine->time_scale(), 2);
    press("Setting_btn");
    EXPECT_TRUE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 0);
    EXPECT_TRUE(Music_Paused());
    const double clock = game.Cur_Game_time;
    frames(120);
    EXPECT_EQ(game.Cur_Game_time, clock) << "no colony time passes while it is open";
    platform::log_error("open_list==0");  // the error panel opens over the paused game
    ASSERT_TRUE(canvas->find("Skip_Error")->active_in_hierarchy());
    frames(120);
    press("Skip_Error");
    // Dismissing the error panel must not restart time, because the settings window underneath
    // still holds it.
    frames(120);
    EXPECT_EQ(engine->time_scale(), 0);
    EXPECT_EQ(game.Cur_Game_time, clock) << "an error does not unpause it";

    press("Setting_Close_btn");
    EXPECT_FALSE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 1);
    EXPECT_EQ(game.Cur_Game_Speed, 1);
    EXPECT_FALSE(Music_Paused());
    frames(60);
    EXPECT_GT(game.Cur_Game_time, clock);
}

TEST_F(SettingsPanel, VolumesApplyAtOnceAndAreThereNextTime) {
    press("Setting_btn");
    auto& bgm = *canvas->find("Bgm_slider")->get<platform::Slider>();
    auto& sxf = *canvas->find("Sxf_slider")->get<platform::Slider>();
    // Two different values, so sliders wired to each other's source would show up.
    bgm.set_value(0.25f);
    sxf.set_value(0.5f);
    EXPECT_FLOAT_EQ(Audio_Manager::Instance()->Bgm_Audio_source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(Audio_Manager::Instance()->Sxf_Audio_source->volume(), 0.5f);
    // No save button is pressed here: moving the sliders is enough to write the volumes.
    Wait_For_Writes();
    EXPECT_FLOAT_EQ(On_Disk().Bgm_Volume, 0.25f);
    EXPECT_FLOAT_EQ(On_Disk().Sxf_Volume, 0.5f);

    // The reload replaces the scene's widgets, so they are looked up afresh before the stored
    // values are read.
    engine->load_scene_now("Game");
    engine->step(0);
    Find_Widgets();
    EXPECT_FLOAT_EQ(canvas->find("Bgm_slider")->get<platform::Slider>()->value(), 0.25f);
    EXPECT_FLOAT_EQ(canvas->find("Sxf_slider")->get<platform::Slider>()->value(), 0.5f);
}

TEST_F(SettingsPanel, SaveWritesTheColonyAndShowsANoticeForAMoment) {
    ASSERT_FALSE(On_Disk().Had_Shop_AchiData);
    press("Setting_btn");
    // Drops the sound list gathered so far, leaving just what the save itself plays.
    output.plays.clear();
    press("Setting_Save_btn");
    EXPECT_TRUE(settings->Save_Tip_shown());
    Wait_For_Writes();
    EXPECT_TRUE(On_Disk().Had_Shop_AchiData);
    EXPECT_EQ(output.names(), std::vector<std::string>{"UI_保存成功"}) << "once the file is written";
    EXPECT_EQ(settings->Save_Tip_text->text, "已保存");
    frames(60);  // 1 s of real time
    EXPECT_TRUE(settings->Save_Tip_shown());
    // 60 + 30 = 90 frames, 1.5 s, so the notice ends somewhere between 1 and 1.5 s. The time scale
    // is 0 meanwhile, so it has to run on real time.
    frames(30);
    EXPECT_FALSE(settings->Save_Tip_shown());
}

TEST_F(SettingsPanel, EscapeClosesARoomPanelFirstThenOpensAndClosesTheSettings) {
    UI_Manager& ui = *UI_Manager::Instance();
    ui.Btn_Open_panel("Sleep");
    ASSERT_NE(ui.Cur_panel, Panel_name::Null);
    escape();
    EXPECT_EQ(ui.Cur_panel, Panel_name::Null);
    EXPECT_FALSE(settings->Is_Open()) << "one press, one window";
    escape();
    EXPECT_TRUE(settings->Is_Open());
    escape();
    EXPECT_FALSE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 1);
}

TEST_F(SettingsPanel, BackToTitleSavesAndOffersContinue) {
    // Ten seconds of play give the clock a value that a fresh colony would not have.
    frames(600);
    const double clock = Game_Manager::Instance()->Cur_Game_time;
    press("Setting_btn");
    press("Setting_Home_btn");
    // A step of zero length lets the scene change happen without adding time.
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Main");
    EXPECT_EQ(engine->time_scale(), 1);
    EXPECT_TRUE(On_Disk().Had_Shop_AchiData);
    // An exact match is possible because the open settings window stopped the clock right after it
    // was read.
    EXPECT_DOUBLE_EQ(On_Disk().Game_time, clock);
    engine->step(0);
    EXPECT_TRUE(engine->scene().find<Main_Panel>()->Continue_btn->active_self());
}

// The way home saves first; a save that fails keeps the colony open, says why, and
// lets the player stay or leave without saving.
TEST_F(SettingsPanel, BackToTitleWithAnUnwritableFolderStaysAndSaysWhy) {
    // A plain file stands where a folder is needed, so the data folder below it cannot be made and
    // saving fails.
    write_text(save_dir->file("not-a-folder"), "");
    platform::set_data_dir(save_dir->file("not-a-folder/data"));
    press("Setting_btn");
    press("Setting_Home_btn");
    press("Skip_Error");  // the failure's log line
    // Gives a scene change the chance to happen; still being in "Game" afterwards shows that none
    // was asked for.
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Game");
    EXPECT_TRUE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 0) << "still held";
    ASSERT_TRUE(settings->Home_Failed->active_self());
    EXPECT_EQ(settings->Home_Failed_text->text, std::string(Setting_panel::home_failed_text) + "\n存档文件夹不存在");

    press("Home_Stay_btn");
    EXPECT_FALSE(settings->Home_Failed->active_self());
    EXPECT_TRUE(settings->Is_Open());
    // Staying leaves the window usable, so the same failure can be reached again and answered the
    // other way.
    press("Setting_Home_btn");
    press("Skip_Error");
    press("Home_Nosave_btn");
    engine->step(0);
    EXPECT_EQ(engine->scene().name(), "Main");
    EXPECT_EQ(engine->time_scale(), 1);
    EXPECT_FALSE(platform::file_exists(save_dir->file("not-a-folder/data/AchiveData")));
}

// Closing the window asks; each answer does what it says and nothing else.
TEST_F(SettingsPanel, ClosingTheWindowOffersThreeChoices) {
    struct Case {
        const char* button;
        bool quits;
        bool saved;
    };
    for (const Case& c : {Case{"Quit_Cancel_btn", false, false}, Case{"Quit_Nosave_btn", true, false},
                          Case{"Quit_Save_btn", true, true}}) {
        SCOPED_TRACE(c.button);
        // A new engine per case, so a quit requested in one case cannot count in the next.
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine);
        // Removed before boot, so the colony starts without a save and a file found later comes
        // from this case's answer.
        Archidata_system::DeleteSaveFile("AchiveData");
        boot();
        Find_Widgets();
        // Cancelling has to return to speed 2; with speed 1 it could not be told from the reset
        // that closing the settings does.
        Game_Manager::Instance()->Click_Game_speed_btn();
        engine->request_close();
        EXPECT_TRUE(prompt->Is_Open());
        EXPECT_FALSE(engine->quit_requested()) << "the close button only asks";
        EXPECT_EQ(engine->time_scale(), 0);
        press(c.button);
        EXPECT_FALSE(prompt->Is_Open());
        EXPECT_EQ(engine->quit_requested(), c.quits);
        // Read with no wait in between: when the answer is to save and quit, the file must be
        // complete by the time the press returns.
        EXPECT_EQ(On_Disk().Had_Shop_AchiData, c.saved);
        if (!c.quits) {
            EXPECT_EQ(engine->time_scale(), 2) << "the speed from before";
        }
    }
}

// A save that cannot be written is never reported as done, and never quits.
TEST_F(SettingsPanel, AFailedSaveSaysSoAndDoesNotQuit) {
    write_text(save_dir->file("not-a-folder"), "");
    platform::set_data_dir(save_dir->file("not-a-folder/data"));
    press("Setting_btn");
    output.plays.clear();
    press("Setting_Save_btn");
    Wait_For_Writes();
    EXPECT_EQ(settings->Save_Tip_text->text, "保存失败");
    EXPECT_TRUE(output.names().empty()) << "no success sound";
    press("Skip_Error");  // the error panel shows the failure's line too

    engine->request_close();
    // The failed write must leave the prompt open with its reason, so that leaving without saving
    // can still be chosen below.
    press("Quit_Save_btn");
    press("Skip_Error");
    EXPECT_FALSE(engine->quit_requested());
    EXPECT_TRUE(prompt->Is_Open());
    EXPECT_EQ(prompt->Message_text->text, std::string(Quit_Prompt::save_failed) + "\n存档文件夹不存在") << "and why";
    press("Quit_Nosave_btn");
    EXPECT_TRUE(engine->quit_requested()) << "the player may still leave without saving";
}

// A logout or shutdown has nobody to answer the prompt: the colony is saved and the game ends.
TEST_F(SettingsPanel, TheSystemEndingTheProgramSavesTheColony) {
    run_game_seconds(5);
    // The prompt is already open when the shutdown comes, so the end of the program must not wait
    // for its answer.
    engine->request_close();
    ASSERT_TRUE(prompt->Is_Open());
    engine->request_terminate();
    EXPECT_TRUE(engine->quit_requested());
    EXPECT_TRUE(On_Disk().Had_Shop_AchiData);
    // Five seconds were played; a bound of 4 leaves room for frame rounding while ruling out a
    // save of an untouched colony.
    EXPECT_GT(On_Disk().Game_time, 4);
}

TEST_F(SettingsPanel, OnTheTitleClosingQuitsAtOnce) {
    // The title has no colony to lose, so closing there must not ask first.
    engine->load_scene_now("Main");
    engine->step(0);
    engine->request_close();
    EXPECT_TRUE(engine->quit_requested());
}

// A player's run saves every few colony minutes; a headless run never writes unasked.
TEST_F(SettingsPanel, AutosaveOnlyInAPlayersRun) {
    const float gap = AchiveData::default_autosave_gap;
    // Runs 5 s past the gap with autosave left off. Waiting before the check matters for a
    // negative result too, or a late write would go unseen.
    run_game_seconds(gap + 5);
    Wait_For_Writes();
    EXPECT_FALSE(On_Disk().Had_Shop_AchiData);

    engine = std::make_unique<platform::Engine>();
    register_game_scenes(*engine, {.autosave = true});
    boot();
    // Stops 5 s short of the gap; the 10 s further on end 5 s past it, so exactly one save falls
    // in between.
    run_game_seconds(gap - 5);
    Wait_For_Writes();
    EXPECT_FALSE(On_Disk().Had_Shop_AchiData);
    run_game_seconds(10);
    Wait_For_Writes();
    EXPECT_TRUE(On_Disk().Had_Shop_AchiData);
    EXPECT_EQ(engine->scene().find<Auto_Save>()->saves_written, 1);
}

}  // namespace
