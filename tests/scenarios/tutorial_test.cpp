// The tour of a first game on the real colony: it stops the colony, types its
// steps, lights the rooms and opens the panels each step names, and ends, skipped
// or finished, with nothing left lit or open, the colony running and the flag kept.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "game/Outcome_Presser.h"
#include "game/Setting_panel.h"
#include "game/Teach_play_panel.h"
#include "platform/allocation_counter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/widgets.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "starmap/Map_Manager.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

// Plays a new player's tour in a booted headless colony and checks what it stops, lights, opens
// and leaves behind. Setup boots the scene and then caches the tour and the game; each restart
// replaces the engine and must cache both again, since the old pointers die with the old scene.
// Tests move the tour with pointer presses sent through the input layer, or end it by calling its
// skip directly. Results are read from room outlines, the current panel, the game clock and the
// archive on disk, which is also what carries state from one start to the next.
class Tutorial : public Game_Scene_Fixture {
protected:
    // The player's window: the tour on, and the flag written as it ends.
    Tutorial() { scene_options = {.autosave = true, .tutorial = true}; }

    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        Find();
    }
    // A null tour is expected exactly when scene_options.tutorial is off, so tests with the switch
    // off may use game but not tour.
    void Find() {
        tour = engine->scene().find<Teach_play_panel>();
        game = Game_Manager::Instance();
        ASSERT_TRUE(game);
        ASSERT_EQ(tour != nullptr, scene_options.tutorial);
    }
    // A new colony in a new folder, as a new player's first start.
    void New_Colony() {
        // The old engine goes first, before the globals are reset under it. The data folder must
        // be replaced and set before Start_Again() boots, or the new colony would read the
        // previous one's archive.
        engine.reset();
        Reset_Globals(seed);
        save_dir.emplace();
        platform::set_data_dir(save_dir->path.string());
        Start_Again();
    }
    // Another start on the same folder.
    void Start_Again() {
        // Called on its own, this constructs the new engine before the assignment destroys the old
        // one. From then until Find() runs, tour and game still point into the old scene.
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, scene_options);
        boot();
        Find();
    }
    // Counts engine steps, not colony time, so the typewriter and input still move while game_stop
    // holds the game clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(platform::headless::frame_time);
    }
    // A primary press and release at a window point, through the input layer.
    void press_at(platform::Vec2 window) {
        // Press and release get a frame each, so the input layer sees the button go down and come
        // up; one call therefore costs two frames.
        auto& input = engine->input();
        input.move_pointer(window);
        input.press_pointer();
        frames(1);
        input.release_pointer();
        frames(1);
    }
    void press_middle() { press_at(engine->input().window_size() * 0.5f); }
    void press_skip() {
        // The button's rectangle is in canvas units while the pointer takes window points, hence
        // the conversion of its centre.
        const platform::Canvas& canvas = *tour->canvas;
        press_at(canvas.to_window(platform::rect_of(tour->Skip_btn->object()).center()));
    }
    // Completes the typing, then moves on.
    void advance() {
        // Gains one step whether or not the text is still typing. From a typing step it lands on
        // the next step still typing; from a completed one the first press moves on and the second
        // completes the new text, so a test that needs live typing must call this before the text
        // runs out.
        press_middle();
        press_middle();
    }
    // Reads the rooms' own outline values; Outlines_Of() reads what the renderers were given,
    // which follows only once a frame has run.
    std::set<Room_name> Lit() const {
        std::set<Room_name> lit;
        for (const auto& [kind, room] : Room_Manager::Instance()->room_dict)
            if (room->room_outline > 0) lit.insert(kind);
        return lit;
    }
    // The outline every drawn part of that name shows, after a frame has drawn it:
    // the workshop's stations and the training room's board carry their room's.
    std::vector<float> Outlines_Of(std::string_view part) const {
        // Holds one entry for each drawn part, equal values included, so the size also tells how
        // many parts are drawn.
        std::vector<float> out;
        for (const platform::Game_Object* o : engine->scene().objects())
            if (o->name == part && !o->is_destroyed())
                if (const auto* drawn = o->get<platform::Sprite_Renderer>()) out.push_back(drawn->inner_outline_thickness);
        return out;
    }
    Panel_name Open_Panel() const { return UI_Manager::Instance()->Cur_panel; }
    static bool Flag_On_Disk() {
        // Archive writes may still be under way, so they are waited for before the file is read. A
        // file that can't be loaded counts as the flag not being kept.
        ArchiveData_manager::Instance()->Wait_For_Writes();
        const auto archive = Archidata_system::Load("AchiveData");
        return archive && archive->Complite_teach;
    }
    // The flag on disk is checked before this helper runs any frame, so after a direct
    // Skip_teach() it must have been written by the skip itself.
    void Expect_Ended_Clean() {
        EXPECT_FALSE(tour->Is_Shown());
        EXPECT_TRUE(Lit().empty());
        EXPECT_EQ(Open_Panel(), Panel_name::Null);
        EXPECT_FALSE(game->game_stop);
        EXPECT_TRUE(game->complite_teacher);
        EXPECT_TRUE(Flag_On_Disk()) << "kept at once, not by the next save";
        const double clock = game->Cur_Game_time;
        frames(60);
        EXPECT_GT(game->Cur_Game_time, clock) << "the colony runs again";
        press_middle();
        EXPECT_FALSE(tour->Is_Shown()) << "a press after the end shows nothing again";
    }
    const std::string& Text_Of(int step) const { return game_tables().teach_steps.Steps[static_cast<size_t>(step)]; }
    int Step_Count() const { return static_cast<int>(tour->Part_list.size()); }

    Teach_play_panel* tour = nullptr;
    Game_Manager* game = nullptr;
};

TEST_F(Tutorial, ANewColonyStartsStoppedOnTheFirstStepAndStaysSoUntilAPress) {
    ASSERT_TRUE(tour->Is_Shown());
    EXPECT_EQ(tour->Cur_index, 0);
    EXPECT_EQ(Step_Count(), static_cast<int>(game_tables().teach_steps.Steps.size()));
    EXPECT_TRUE(game->game_stop);
    // Positions are copied before the minute runs and compared exactly afterwards: a stopped
    // colony may not drift even slightly.
    std::vector<platform::Vec3> cats;
    for (const Cat_Control* cat : game->All_Cat) cats.push_back(cat->object().position());
    std::vector<platform::Vec2> ships;
    for (const auto& ship : Map_Manager::Instance()->Ship_list) ships.push_back(ship->Cur_point);
    const double clock = game->Cur_Game_time;

    run_game_seconds(60);

    EXPECT_EQ(game->Cur_Game_time, clock);
    for (size_t i = 0; i < cats.size(); ++i) EXPECT_EQ(game->All_Cat[i]->object().position(), cats[i]) << "cat " << i;
    for (size_t i = 0; i < ships.size(); ++i) EXPECT_EQ(Map_Manager::Instance()->Ship_list[i]->Cur_point, ships[i]);
    EXPECT_EQ(tour->Cur_index, 0);
    EXPECT_EQ(tour->Cur_text->text, Text_Of(0)) << "typed out in a second";
}

TEST_F(Tutorial, TypingShowsWholeCharactersAndAPressFinishesItBeforeMovingOn) {
    advance();
    ASSERT_EQ(tour->Cur_index, 1);
    EXPECT_TRUE(tour->show_text) << "a step's text is typed anew";
    frames(30);
    // This is a reference to the live text, not a copy, so the checks on the half-typed state must
    // all come before the next press completes it.
    const std::string& half = tour->Cur_text->text;
    EXPECT_FALSE(half.empty());
    EXPECT_LT(half.size(), Text_Of(1).size());
    EXPECT_TRUE(Text_Of(1).starts_with(half));
    // In UTF-8 a continuation byte has the top bits 10. If 开 (E5 BC 80) were cut after its first
    // byte, the next byte would be BC, and BC & C0 is 80, so the check would fail; at a whole
    // character the next byte starts a new one.
    EXPECT_NE(static_cast<unsigned char>(Text_Of(1)[half.size()]) & 0xC0, 0x80) << "never half a character";

    press_middle();
    EXPECT_EQ(tour->Cur_index, 1) << "a press while typing only completes it";
    EXPECT_EQ(tour->Cur_text->text, Text_Of(1));
    EXPECT_FALSE(tour->show_text);
    press_middle();
    EXPECT_EQ(tour->Cur_index, 2);
}

TEST_F(Tutorial, APressOnTheSkipButtonOnlySkips) {
    advance();
    // Lets the text finish typing. A skip press that also reached the tour as an ordinary press
    // would then move it on, and Steps_Shown() would be 3 instead of 2.
    frames(90);
    press_skip();
    EXPECT_EQ(tour->Steps_Shown(), 2) << "the skip press is no advance press";
    Expect_Ended_Clean();
}

// The settings window lies over the tour: its buttons stay usable, and a press on
// them is theirs, not the tour's.
TEST_F(Tutorial, TheSettingsWindowAboveTheTourKeepsItsPresses) {
    // With the text complete, a press leaking through the settings window would raise Cur_index
    // rather than just finish the typing.
    frames(90);
    auto* settings = engine->scene().find<Setting_panel>();
    settings->Open_panel();
    frames(1);
    const platform::Canvas& canvas = *tour->canvas;
    press_at(canvas.to_window(platform::rect_of(*canvas.find("Setting_Close_btn")).center()));
    EXPECT_FALSE(settings->Is_Open()) << "its button took the press";
    EXPECT_EQ(tour->Cur_index, 0);
    EXPECT_TRUE(tour->Is_Shown());
    EXPECT_TRUE(game->game_stop) << "closing the window leaves the colony stopped under the tour";
}

TEST_F(Tutorial, EachStepLightsTheRoomsItNamesAndOpensItsPanel) {
    using enum Room_name;
    struct Expected {
        std::set<Room_name> lit;
        Panel_name panel;
    };
    // Keyed by step index. Entries give the whole state expected at a step, not the change: 指挥室
    // stays lit over steps 7 to 9 while Command opens at 8, and step 10 must have undone both.
    const std::map<int, Expected> table = {
        {0, {{}, Panel_name::Null}},        {1, {{}, Panel_name::Null}},        {2, {{}, Panel_name::Null}},
        {3, {{实验室}, Panel_name::Null}},   {4, {{孵化室}, Panel_name::Null}},   {5, {{自动生产}, Panel_name::Null}},
        {6, {{资源转换}, Panel_name::Null}}, {7, {{指挥室}, Panel_name::Null}},   {8, {{指挥室}, Panel_name::Command}},
        {9, {{指挥室}, Panel_name::Command}}, {10, {{训练室}, Panel_name::Null}}, {11, {{}, Panel_name::Teach}},
        {12, {{}, Panel_name::Teach}},      {13, {{}, Panel_name::Teach}},      {14, {{}, Panel_name::Null}},
        {15, {{仓库}, Panel_name::Null}},    {16, {{仓库}, Panel_name::Null}},    {17, {{}, Panel_name::Null}},
    };
    // All three workshop lines stand at the top level, so every station is drawn.
    auto* workshop = Room_Manager::Instance()->Get_Room<Room_Base>(资源转换);
    workshop->Up_Room_Level(Room_Manager::Instance()->room_data_table.Get_Room_Data(2, 资源转换));
    frames(1);
    // Pins the number of parts first, so the comparisons in the loop can't pass on missing
    // stations or a missing board.
    ASSERT_EQ(Outlines_Of("station").size(), 3u);
    ASSERT_EQ(Outlines_Of("board").size(), 1u);
    for (int step = 0; step < Step_Count(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(tour->Cur_index, step);
        const auto found = table.find(step);
        // A step beyond the table is expected to light nothing and open nothing, so an added step
        // that does either needs its own row.
        const Expected expected = found != table.end() ? found->second : Expected{{}, Panel_name::Null};
        EXPECT_EQ(Lit(), expected.lit);
        EXPECT_EQ(Open_Panel(), expected.panel);
        // At step 6 the stations must read 1, 1, 1 and the board 0; at step 10 the stations read
        // 0, 0, 0 and the board 1.
        const auto shown = [&](Room_name room) { return expected.lit.contains(room) ? 1.0f : 0.0f; };
        EXPECT_EQ(Outlines_Of("station"), std::vector<float>(3, shown(资源转换))) << "all three workshop stations";
        EXPECT_EQ(Outlines_Of("board"), std::vector<float>{shown(训练室)});
        // The frames run by the two presses also draw the next step's outlines before they are
        // read. On the last step the second press ends the tour.
        advance();
    }
    Expect_Ended_Clean();
}

TEST_F(Tutorial, SkippingAtAnyStepTakesBackEverythingItDid) {
    const int steps = Step_Count();
    for (int at = 0; at < steps; ++at) {
        SCOPED_TRACE("skipped at step " + std::to_string(at));
        // Each skip keeps the flag on disk, so the tour would not start again in the same folder;
        // step 0 uses the colony from SetUp().
        if (at > 0) New_Colony();
        for (int i = 0; i < at; ++i) advance();
        ASSERT_EQ(tour->Cur_index, at);
        tour->Skip_teach();
        Expect_Ended_Clean();
    }
}

TEST_F(Tutorial, StepsThatFindNoRoomOrPanelDoNothing) {
    // Step 3 would light this room and steps 8 and 9 would use the Command panel. Nine advances
    // pass the first gap and stop inside the second, where 指挥室 must still be lit.
    Room_Manager::Instance()->room_dict.erase(Room_name::实验室);
    UI_Manager::Instance()->panel_dict.erase(Panel_name::Command);
    for (int i = 0; i < 9; ++i) advance();
    ASSERT_EQ(tour->Cur_index, 9);
    EXPECT_EQ(Lit(), std::set<Room_name>{Room_name::指挥室});
    EXPECT_EQ(Open_Panel(), Panel_name::Null);
    tour->Skip_teach();
    EXPECT_TRUE(Lit().empty());
}

TEST_F(Tutorial, AFinishedTourIsNotShownAgainButOneSavedHalfwayIs) {
    for (int i = 0; i < 3; ++i) advance();
    ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance())) << "the settings window's save, mid-tour";
    Start_Again();
    EXPECT_TRUE(tour->Is_Shown()) << "a colony saved during the tour shows it again";
    // The place in the tour is not restored: three steps were passed before the save, yet it
    // starts from the first.
    EXPECT_EQ(tour->Cur_index, 0);
    EXPECT_TRUE(game->game_stop);

    tour->Skip_teach();
    Start_Again();
    EXPECT_FALSE(tour->Is_Shown());
    // A tour that had begun and ended would be hidden as well, so this also checks that it never
    // began.
    EXPECT_FALSE(tour->Was_Started());
    EXPECT_FALSE(game->game_stop);
}

TEST_F(Tutorial, WithTheSwitchOffNothingShowsAndTheFlagIsLeftForALaterStart) {
    // The option is read when the scenes are registered, so it must change before the restart.
    // tour is null until the switch is on again.
    scene_options.tutorial = false;
    New_Colony();
    EXPECT_FALSE(game->game_stop);
    ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
    scene_options.tutorial = true;
    Start_Again();
    EXPECT_TRUE(tour->Is_Shown());
}

TEST_F(Tutorial, TypingAllocatesNothingFrameByFrame) {
    advance();
    frames(1);  // the step's first frame
    ASSERT_TRUE(tour->show_text);
    const long long before = test_support::allocation_count();
    // Calls update() directly rather than stepping the engine, so allocations by the rest of the
    // scene don't enter the count.
    for (int i = 0; i < 30; ++i) tour->update();
    EXPECT_EQ(test_support::allocation_count(), before);
    EXPECT_TRUE(tour->show_text) << "still typing: the loop measured the typewriter";
}

// A battle covers the colony: the tour's text is not shown over the field, and
// it is back at the same step at the return, the colony stopped under it again.
TEST_F(Tutorial, ABattleHidesTheTourUntilItsReturn) {
    advance();
    ASSERT_EQ(tour->Cur_index, 1);
    engine->scene().create("Outcome_Presser").add<Outcome_Presser>();
    for (Cat_Control* cat : game->All_Cat) cat->On_Battle_Cat = true;
    ASSERT_TRUE(game->Enter_Battle_State(1));
    auto* director = Battale_Manager::Instance();
    bool hidden_throughout = true;
    // The frame limit keeps a battle that never ends from hanging the test; the phase check after
    // the loop tells that case from a real return. Visibility is sampled before each step, so the
    // frame that brings the colony back is not counted as hidden.
    for (int frame = 0; director->phase != Battle_Phase::colony && frame < 60 * 200; ++frame) {
        hidden_throughout = hidden_throughout && !tour->Is_Shown();
        frames(1);
    }
    ASSERT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_TRUE(hidden_throughout);
    EXPECT_TRUE(tour->Is_Shown());
    EXPECT_EQ(tour->Cur_index, 1);
    EXPECT_TRUE(game->game_stop) << "stopped under the tour, as before the battle";
    press_middle();
    press_middle();
    EXPECT_EQ(tour->Cur_index, 2) << "presses move it on again";
}

}  // namespace
