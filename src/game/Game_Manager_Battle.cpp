// The driver's half of a battle: the trip from the colony to the field and back,
// with the colony stopped throughout.
#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Transition.h"
#include "battle/Spawn_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Room_Finder.h"
#include "game/Game_Manager.h"
#include "game/Quit_Prompt.h"
#include "game/Setting_panel.h"
#include "game/Teach_play_panel.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

// No battle director counts as not being in the colony phase. Both entry methods test this first,
// which lets them use the director's pointer straight after.
bool colony_phase() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase == Battle_Phase::colony;
}

void play(platform::Animator* animator, const char* clip) {
    if (animator) animator->play(clip, battle_clip::cross_fade);
}

// Turning music on resumes playback first and then switches to the named track, if one is given;
// turning it off only pauses.
void music(bool on, const char* bgm = nullptr) {
    auto* audio = Audio_Manager::Instance();
    if (!audio) return;
    if (!on) {
        audio->Pasue_Bgm();
        return;
    }
    audio->UnPasue_Bgm();
    if (bgm) audio->Play_Other_bgm(bgm);
}

}  // namespace

bool Game_Manager::Enter_Battle_State(int32_t Ship_id) {
    if (!colony_phase() || !Battale_Manager::Instance()->Begin_Entry(Ship_id)) return false;
    // The ship card shows "已交战" from now on, and the save keeps it.
    if (auto* map = Map_Manager::Instance())
        if (Ship_Control* ship = map->Find_Ship(Ship_id)) ship->Had_Attack = true;
    // The id is kept so that Exit_Battle_State can stop the trip halfway.
    battle_trip_ = scene().sequences().start(*this, Battle_anim(Ship_id));
    return true;
}

bool Game_Manager::Test_Enter_battle(const std::vector<Enemy_Type>& enemy_list,
                                     const std::vector<cat_data_pacage>& cat_list) {
    // A test battle has no ship, so -1 stands in its place and the enemy list is passed along
    // instead.
    if (!colony_phase() || !Battale_Manager::Instance()->Begin_Entry(-1, &enemy_list)) return false;
    battle_trip_ = scene().sequences().start(*this, Test_Battle_anim(enemy_list, cat_list));
    return true;
}

platform::Sequence Game_Manager::Battle_anim(int ship_id) {
    co_await Entry_Transition();
    // The fight is set up only after the whole transition has played, so a trip stopped earlier
    // never reaches this call.
    Battale_Manager::Instance()->Inite_Battale_Filed(ship_id);
}

// Both lists are taken by value: the sequence goes on in later frames, when the caller's vectors
// may be gone.
platform::Sequence Game_Manager::Test_Battle_anim(std::vector<Enemy_Type> enem_lsit,
                                                  std::vector<cat_data_pacage> cat_list) {
    co_await Entry_Transition();
    Battale_Manager::Instance()->Inite_Test_Battle(enem_lsit, cat_list);
}

// Shared by real and test battles. The colony is stopped first, so nothing in it moves on while
// its cats are called away and its interface is hidden.
platform::Sequence Game_Manager::Entry_Transition() {
    Stop_Game();
    music(false);
    Audio_Manager::Play(Audio_Type::转场, "转场_飞船启动");
    Leave_Colony_For_Battle();
    for (platform::Game_Object* part : ship_Canvas) part->set_active(false);
    play(Ship_An, battle_clip::ship_attack);
    co_await platform::wait_seconds(battle_clip::ship_attack_length);
    auto* director = Battale_Manager::Instance();
    // The ship is hidden only after its departure clip has had its full length, and the field
    // takes its place in the same step.
    if (Ship_An) Ship_An->object().set_active(false);
    director->Show_Field(true);
    play(director->Battle_Filed_An, battle_clip::field_open);
    co_await platform::wait_seconds(battle_clip::field_open_length);
    Audio_Manager::Play(Audio_Type::转场, "转场_飞船开门");
    music(true, "BGM_战斗");
    director->Show_Interface(true);
}

void Game_Manager::Leave_Colony_For_Battle() {
    if (auto* ui = UI_Manager::Instance()) ui->Close_all_panel();
    // The quit question and the settings window pause the clock the trip and the fight run
    // on: a battle begun under them (the test bench's key) would wait in its entry for ever.
    if (auto* quit = scene().find<Quit_Prompt>(); quit && quit->Is_Open()) quit->Cancel();
    if (auto* settings = scene().find<Setting_panel>(); settings && settings->Is_Open()) settings->Close_panel();
    for (Cat_Control* cat : All_Cat) {
        if (!cat->On_Battle_Cat) continue;
        // Work is dropped before the sleep check, so a troop cat goes into battle with neither a
        // task nor a bed. Cats outside the troop keep theirs and just stand stopped.
        cat->Cancle_Cur_Work(false);
        if (cat->Cur_State == Cat_State_type::Sleep) cat->Change_State(Cat_State_type::Idle);
        // Every troop cat leaves the rest room, asleep or only lying there rested.
        if (cat->On_Sleep_Room) {
            cat->On_Sleep_Room = false;
            if (cat->trans_Modle) cat->trans_Modle->set_active(true);
            // The room is told as well as the cat's own flag cleared, so that both sides agree the
            // cat has left.
            if (auto* rooms = Room_Finder::Current()) rooms->Leave_Rest_Room(cat);
        }
    }
    // Paired with Step_Aside(false) in Back_In_Colony.
    if (auto* tour = scene().find<Teach_play_panel>()) tour->Step_Aside(true);
}

// A fallen combatant's colony cat dies at the return, even after a victory. Test
// cats match no colony cat.
void Game_Manager::Bury_Fallen_Cats(const std::vector<Dead_Record>& dead) {
    // Matches are collected first because Dead_Action takes cats off the roster, which would upset
    // a loop over All_Cat.
    std::vector<Cat_Control*> fallen;
    for (const Dead_Record& record : dead) {
        // Enemy records and records with code 0 are passed over, so an unset code cannot match a
        // colony cat.
        if (record.side != Battle_Side::cat || record.Cat_code == 0) continue;
        for (Cat_Control* cat : All_Cat)
            if (cat->Data.Cat_code == record.Cat_code) fallen.push_back(cat);
    }
    for (Cat_Control* cat : fallen) {
        fallen_names_ += (fallen_names_.empty() ? "" : "、") + cat->Data.Get_Cat_Name();
        cat->Dead_Action();
    }
}

void Game_Manager::Exit_Battle_State(bool is_wine) {
    // Leaving during the entry cancels it: no field is set up behind the return.
    scene().sequences().stop(battle_trip_);
    // Back at the speed the button shows, not at 1 beside a "2x".
    scene().engine().set_time_scale(Cur_Game_Speed);
    battle_trip_ = scene().sequences().start(*this, Battle_Back_anim(is_wine));
}

// The lasting changes, deaths, reward and cat positions, are all made before the first wait. What
// follows is only the two closing calls, which is why Finish_Return_Now can cut the sequence short
// and make them itself.
platform::Sequence Game_Manager::Battle_Back_anim(bool is_wine) {
    auto* director = Battale_Manager::Instance();
    // The dead list is read before Clear_Battle_Filed clears the field. It also comes before the
    // walk below, so only survivors are moved.
    Bury_Fallen_Cats(director->Dead_list);
    director->Spawn_Battel_reward(is_wine, Ship_door ? Ship_door->position() : platform::Vec3{});
    director->Clear_Battle_Filed();
    play(director->Battle_Filed_An, battle_clip::field_close);
    music(false);
    if (auto* spawner = Spawn_Manager::Instance()) spawner->Clear_Abanden_mater();
    for (Cat_Control* cat : All_Cat) {
        if (!cat->On_Battle_Cat) continue;
        // The deck number goes together with the move to the door, which is on deck 1.
        cat->Cur_level_number = 1;
        if (Ship_door) cat->object().set_position(Ship_door->position());
    }
    co_await platform::wait_seconds(battle_clip::field_close_length);
    Ship_Comes_Back();
    co_await platform::wait_seconds(battle_clip::ship_back_length);
    Back_In_Colony();
}

void Game_Manager::Ship_Comes_Back() {
    if (auto* director = Battale_Manager::Instance()) director->Show_Field(false);
    // The ship object is made active before its return clip is started.
    if (Ship_An) Ship_An->object().set_active(true);
    play(Ship_An, battle_clip::ship_back);
}

// Undoes the entry: music, interface, director phase, then the colony's clock, rooms, tasks and
// cats. The tutorial and the notice of the fallen come last, when the colony is visible and
// running again.
void Game_Manager::Back_In_Colony() {
    music(true, "BGM_基建");
    for (platform::Game_Object* part : ship_Canvas) part->set_active(true);
    if (auto* director = Battale_Manager::Instance()) {
        director->End_Return();
        play(director->Battle_Filed_An, battle_clip::field_idle);
    }
    play(Ship_An, battle_clip::ship_idle);
    UnStop_Game();
    if (auto* tour = scene().find<Teach_play_panel>()) tour->Step_Aside(false);
    if (!fallen_names_.empty()) Notice_Board::Tell(fallen_names_ + " 阵亡");
    // Emptied so that the next battle's notice does not name these cats again.
    fallen_names_.clear();
}

void Game_Manager::Finish_Return_Now() {
    const auto* director = Battale_Manager::Instance();
    // Does nothing outside the return, so it may be called at any phase.
    if (!director || director->phase != Battle_Phase::returning) return;
    // Stopped first, or the waiting sequence would later run the closing steps a second time. If
    // the ship was already back, Ship_Comes_Back merely sets the same states again.
    scene().sequences().stop(battle_trip_);
    Ship_Comes_Back();
    Back_In_Colony();
}
