/*
 * Runs one battle at a time, with phase as its state. Begin_Entry checks the request and resets
 * the flags, one of the two Inite methods sets up the field, and delay_spawn brings the enemies
 * and starts the fight. Decide settles the outcome when update runs out of time or Dead_character
 * finds a side beaten; won_ carries it to the later steps. Exit_Battale also closes an undecided
 * fight, then hands the return to the driver or does it here. Timed steps are sequences started on
 * this object, so stop_all cancels them together.
 */
#include "battle/Battale_Manager.h"

#include <algorithm>
#include <cmath>

#include "audio/Audio_Manager.h"
#include "battle/Battle_Driver.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Combatant_Template.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Food_control.h"
#include "battle/Settig_panel.h"
#include "battle/Spawn_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sequence_runner.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "starmap/Bridge_Driver.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"

using platform::Vec3;

namespace {

float distance3(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// False for an empty list, so a side whose dead have already been taken out counts as beaten.
bool any_alive(const std::vector<Character_Control*>& list) {
    return std::any_of(list.begin(), list.end(), [](const Character_Control* c) { return !c->is_dead; });
}

}  // namespace

const char* Battle_Phase_Name(Battle_Phase phase) {
    switch (phase) {
        case Battle_Phase::colony: return "colony";
        case Battle_Phase::entry: return "entry";
        case Battle_Phase::spawning: return "spawning";
        case Battle_Phase::fighting: return "fighting";
        case Battle_Phase::defeat_panel: return "defeat_panel";
        case Battle_Phase::carrying: return "carrying";
        case Battle_Phase::victory_panel: return "victory_panel";
        case Battle_Phase::returning: return "return";
    }
    return "";
}

// For a real ship the enemies come from its table row, even if test_enemies is given. With -1,
// test_enemies must not be null, since it is read below.
bool Battale_Manager::Begin_Entry(int ship_id, const std::vector<Enemy_Type>* test_enemies) {
    if (phase != Battle_Phase::colony) return false;
    const std::vector<Enemy_Type>* enemies = test_enemies;
    if (ship_id != -1) {
        const ship_Troop* row = game_tables().ships.Find_Ship(ship_id);
        if (!row) {
            platform::log_error(std::string(Ship_Troop_Table::file_name) + ": no ship_Troops row has Ship_Id " +
                                std::to_string(ship_id) + ", so there is no battle against it");
            return false;
        }
        enemies = &row->enemy_Types;
    }
    for (Enemy_Type kind : *enemies)
        if (!game_tables().enemies.Find(kind)) {
            platform::log_error(std::string(Enemy_Data_Table::file_name) + ": no enemy_modle_list row for the kind " +
                                std::to_string(static_cast<int>(kind)) + ", so the battle cannot start");
            return false;
        }
    // Nothing is written before the lookups have passed, so a refused entry leaves the previous
    // state and History alone. The first three flags are once-per-battle guards: with
    // exit_started_ left true, for example, Exit_Battale would return at once and this battle
    // could not be left.
    exit_started_ = false;
    rewards_granted_ = false;
    ship_sent_ = false;
    won_ = false;
    Battel_start = false;
    Battel_complite = false;
    Cur_Battale_Ship = ship_id;
    phase = Battle_Phase::entry;

    Battle_Record record;
    record.ship_id = ship_id;
    record.enemies = *enemies;
    if (const Bridge_Driver* bridge = Bridge_Driver::Current()) record.entered_at = bridge->Game_Clock();
    // Roster cats are named here for a ship battle only. The cats of a test battle do not exist
    // yet and are added to the record as Inite_Test_Battle spawns them.
    if (const Colony_Driver* driver = Colony_Driver::Current())
        for (const Cat_Control* cat : driver->Roster())
            if (cat->On_Battle_Cat && ship_id != -1) record.troop.push_back(cat->Data.Get_Cat_Name());
    History.push_back(std::move(record));
    return true;
}

bool Battale_Manager::Inite_Battale_Filed(int ship_id) {
    const ship_Troop* row = game_tables().ships.Find_Ship(ship_id);
    if (phase != Battle_Phase::entry || !row) return false;
    // Moves the phase on to spawning, so a second set-up call fails the check above and cannot put
    // the troop on the field twice.
    Begin_Field(row->Battale_Time, row->enemy_Types);
    if (const Colony_Driver* driver = Colony_Driver::Current())
        for (Cat_Control* cat : driver->Roster())
            if (cat->On_Battle_Cat)
                Spawn_Cat_Character(&cat->gene_Datas, cat->Skin_Modle ? cat->Skin_Modle->Cur_Cat_package
                                                                      : Cat_Darw_Package{},
                                    cat->Data);
    scene().sequences().start(*this, delay_spawn());
    return true;
}

bool Battale_Manager::Inite_Test_Battle(const std::vector<Enemy_Type>& enemlist,
                                        const std::vector<cat_data_pacage>& cat_list) {
    if (phase != Battle_Phase::entry) return false;
    Begin_Field(test_battle_time, enemlist);
    for (const cat_data_pacage& package : cat_list) {
        const Cat_Character_Control& cat = Spawn_Cat_Character(&package.genlist, package.draw, package.data);
        if (Battle_Record* record = Current_Record()) record->troop.push_back(cat.Data.Get_Cat_Name());
    }
    scene().sequences().start(*this, delay_spawn());
    return true;
}

void Battale_Manager::Begin_Field(float seconds, const std::vector<Enemy_Type>& enemies) {
    if (auto* spawner = Spawn_Manager::Instance()) spawner->Reset_Battle_Lists();
    Dead_list.clear();
    Cur_battale_time = Max_battale_time = seconds;
    if (Battale_slider) Battale_slider->set_value_without_notify(1);
    if (Defeat_panel) Defeat_panel->set_active(false);
    winer_panel.Close();
    // Test battles too: the bar counts the stock afresh for every battle.
    if (food_control) food_control->Inite_food_control();
    phase = Battle_Phase::spawning;
    // Copied into a member because delay_spawn reads it from a sequence, which may outlast the
    // caller's list.
    pending_enemies_ = enemies;
}

platform::Sequence Battale_Manager::delay_spawn() {
    for (Enemy_Type kind : pending_enemies_) Spawn_Enemy_Character(kind);
    pending_enemies_.clear();
    // The countdown in update waits for Battel_start, so this pause costs no battle time. Leaving
    // during it stops the sequence, and the fight never starts.
    co_await platform::wait_seconds(spawn_delay);
    Battel_start = true;
    phase = Battle_Phase::fighting;
    platform::log_info("Battel_start");
    Start_battale();
}

// The jitter is a half-width: at 0.5, x and y each move by -0.5 to 0.5 around the point, and z is
// kept. Drawing y before x would give a seeded run other positions.
Vec3 Battale_Manager::Spawn_Spot(Vec3 point) const {
    auto& random = platform::random();
    const float jitter = battle_template.spawn_jitter;
    const float x = random.range(-jitter, jitter);
    const float y = random.range(-jitter, jitter);
    return point + Vec3{x, y, 0};
}

Cat_Character_Control& Battale_Manager::Spawn_Cat_Character(const std::vector<Gene_Data>* genes,
                                                            const Cat_Darw_Package& look, const Cat_Data& data) {
    Cat_Character_Control& cat = Make_Cat_Combatant(*Filed_root, Spawn_Spot(Cat_spawn_point));
    cat.Inite_Cat_Character(genes, look, data);
    Cat_list.push_back(&cat);
    return cat;
}

Enemy_Character_Control* Battale_Manager::Spawn_Enemy_Character(Enemy_Type enemy) {
    const Enemy_Data* row = game_tables().enemies.Find(enemy);
    if (!row) return nullptr;
    Enemy_Character_Control& control = Make_Enemy_Combatant(*Filed_root, Spawn_Spot(Enemy_spawn_point));
    control.Inite_Enemy_Character(row->Get_Random_Gene(), enemy);
    Enem_list.push_back(&control);
    return &control;
}

void Battale_Manager::Start_battale() {
    for (Character_Control* cat : Cat_list) cat->Start_battale();
    for (Character_Control* enemy : Enem_list) enemy->Start_battale();
}

void Battale_Manager::update() {
    if (phase == Battle_Phase::colony) return;
    if (Battel_start && !Battel_complite) {
        // The clock is not clamped: 0.01 less a frame of 0.016 leaves -0.006. Decide reads zero or
        // less as a time-out and then starts no Battel_End, so the subtraction has to come first.
        Cur_battale_time -= time().delta_time;
        if (Cur_battale_time <= 0) {
            Show_Defeat("已超出战斗时间");
            // Everything on game time freezes until the return.
            scene().engine().set_time_scale(0);
            Decide(false, "已超出战斗时间");
        }
    }
    // Max_battale_time is still 0 during the first entry, before Begin_Field sets it, hence the
    // guard on the division.
    if (Battale_slider && Max_battale_time > 0) Battale_slider->set_value_without_notify(Cur_battale_time / Max_battale_time);
}

const std::vector<Character_Control*>* Battale_Manager::List_Of(const std::string& tag) const {
    if (tag == "Enemy") return &Enem_list;
    if (tag == "Cat") return &Cat_list;
    return nullptr;
}

Character_Control* Battale_Manager::Pick_Target(const std::string& target_tag, Vec3 pos, bool farthest) const {
    const auto* list = List_Of(target_tag);
    if (!list) return nullptr;
    Character_Control* best = nullptr;
    float best_distance = 0;
    for (Character_Control* c : *list) {
        if (!c->Is_Targetable()) continue;
        const float d = distance3(c->object().position(), pos);
        // The first targetable character is taken whatever its distance. The comparisons are
        // strict, so a tie keeps the earlier one: with distances 3, 5, 3 the nearest is the first
        // and the farthest the second. Null means nobody can be targeted.
        if (!best || (farthest ? d > best_distance : d < best_distance)) {
            best = c;
            best_distance = d;
        }
    }
    return best;
}

Character_Control* Battale_Manager::Get_Near_Target(const std::string& target_tag, Vec3 pos) const {
    return Pick_Target(target_tag, pos, false);
}

Character_Control* Battale_Manager::Get_Far_Target(const std::string& target_tag, Vec3 pos) const {
    return Pick_Target(target_tag, pos, true);
}

// Counts everyone in the list, including those Pick_Target skips, so a count above zero does not
// promise a target.
int Battale_Manager::Get_Target_Count(const std::string& target_tag) const {
    const auto* list = List_Of(target_tag);
    return list ? static_cast<int>(list->size()) : 0;
}

// Points into the History vector, so it must not be kept past the next Begin_Entry, which may move
// the records.
Battle_Record* Battale_Manager::Current_Record() { return History.empty() ? nullptr : &History.back(); }

// The caller must have set is_dead already, or the last death would still find someone alive and
// decide nothing. The side is read from the tag of the character's foe, so "Enemy" marks a cat.
// Deaths after the decision still join Dead_list but change neither the record's counts nor the
// outcome: once the last enemy has fallen, losing the last cat leaves a victory.
void Battale_Manager::Dead_character(Character_Control& character) {
    Dead_Record dead;
    const bool cat = character.Eenemy_Tag == "Enemy";
    dead.side = cat ? Battle_Side::cat : Battle_Side::enemy;
    dead.genes = character.had_gene;
    dead.name = character.Data.Get_Cat_Name();
    if (auto* as_cat = dynamic_cast<Cat_Character_Control*>(&character)) dead.Cat_code = as_cat->Cat_code;
    if (auto* as_enemy = dynamic_cast<Enemy_Character_Control*>(&character)) dead.enemy_kind = as_enemy->Type;
    Dead_list.push_back(std::move(dead));
    if (Battle_Record* record = Current_Record(); record && !Battel_complite) ++(cat ? record->cats_lost : record->enemies_killed);
    if (Battel_complite) return;
    if (cat && !any_alive(Cat_list)) Decide(false, "出战猫已全部阵亡");
    else if (!cat && !any_alive(Enem_list)) Decide(true, "");
}

void Battale_Manager::Decide(bool iswiner, const char* reason) {
    // Set before the combatants are told, so that a death reported during Battle_Decided cannot
    // decide the battle a second time.
    Battel_complite = true;
    won_ = iswiner;
    Audio_Manager::Play(Audio_Type::转场, iswiner ? "转场_战斗胜利" : "转场_战斗失败");
    for (auto* list : {&Cat_list, &Enem_list, &Fallen_list})
        for (Character_Control* c : *list) c->Battle_Decided();
    if (Battle_Record* record = Current_Record()) {
        record->outcome = iswiner ? "victory" : "defeat";
        record->reason = reason;
        record->seconds = Max_battale_time - std::max(Cur_battale_time, 0.0f);
    }
    // A time-out shows at once and leaves by itself; a death shows a second later.
    if (Cur_battale_time > 0) scene().sequences().start(*this, Battel_End(iswiner));
}

platform::Sequence Battale_Manager::Battel_End(bool iswiner) {
    co_await platform::wait_seconds(outcome_delay);
    platform::log_info("Battel_End");
    if (iswiner) {
        Send_Ship_Away();
        ReCollect_Action();
    } else {
        Show_Defeat(Cur_battale_time <= 0 ? "超出战斗时间" : "出战猫已全部阵亡");
    }
}

// Battel_End and Exit_Battale both come here after a victory, and the flag lets only the first
// through. It is set even when no ship is found, as in a test battle with id -1.
void Battale_Manager::Send_Ship_Away() {
    if (ship_sent_) return;
    ship_sent_ = true;
    auto* map = Map_Manager::Instance();
    if (Ship_Control* ship = map && Cur_Battale_Ship != -1 ? map->Find_Ship(Cur_Battale_Ship) : nullptr)
        ship->Enter_Rspawn_State();
}

void Battale_Manager::Show_Defeat(const std::string& text) {
    if (Defeat_Text) Defeat_Text->text = text;
    if (Defeat_panel) Defeat_panel->set_active(true);
    phase = Battle_Phase::defeat_panel;
}

// The body only changes lists here; Clear_Battle_Filed destroys it.
void Battale_Manager::Remove_Cat(Character_Control& cat) {
    std::erase(Cat_list, &cat);
    Fallen_list.push_back(&cat);
    // A porter that dies cannot come back: the others may be all there is.
    if (phase == Battle_Phase::carrying) Complite_proter();
}

void Battale_Manager::Remove_Enemy(Character_Control& enemy) {
    // Taken out before its object is destroyed, so Enem_list holds no dangling pointer. The caller
    // must not use the enemy afterwards.
    std::erase(Enem_list, &enemy);
    scene().destroy(enemy.object());
}

void Battale_Manager::Exit_Battale(bool iswine) {
    if (exit_started_ || phase == Battle_Phase::colony) return;
    exit_started_ = true;
    if (!Battel_complite) {
        // Leaving mid-fight ends the battle as lost, so no countdown runs on at home.
        Battel_complite = true;
        if (Battle_Record* record = Current_Record()) {
            record->outcome = "defeat";
            record->reason = "离开战斗";
            record->seconds = Max_battale_time - std::max(Cur_battale_time, 0.0f);
        }
    }
    // A waiting Battel_End would otherwise still send out porters or open the defeat panel in the
    // middle of the return.
    scene().sequences().stop_all(*this);
    // The argument is replaced by the decided outcome. For an undecided fight won_ is still false
    // from Begin_Entry, so leaving early returns as a defeat.
    iswine = won_;
    // Left in the second before its panel or during the carrying, a victory still
    // sends the ship away and brings its rewards, once.
    if (won_) {
        Send_Ship_Away();
        Skil_proter();
    }
    Audio_Manager::Play(Audio_Type::转场, iswine ? "转场_战斗胜利" : "转场_战斗失败");
    if (Battle_Driver* driver = Battle_Driver::Current()) {
        driver->Exit_Battle_State(iswine);
        return;
    }
    // Clearing sets the phase to returning, so End_Return has to come last. In the other order the
    // phase would stay there and Begin_Entry would refuse the next battle.
    Clear_Battle_Filed();
    if (auto* spawner = Spawn_Manager::Instance()) spawner->Clear_Abanden_mater();
    End_Return();
}

void Battale_Manager::Clear_Battle_Filed() {
    platform::log_info(std::to_string(Enem_list.size()));
    for (Character_Control* enemy : Enem_list) {
        platform::log_info("clear_enemy");
        scene().destroy(enemy->object());
    }
    for (auto* list : {&Cat_list, &Fallen_list})
        for (Character_Control* c : *list) scene().destroy(c->object());
    // Begin_Field does not empty these three lists, so pointers left here would reach the next
    // battle after their objects are gone.
    Enem_list.clear();
    Cat_list.clear();
    Fallen_list.clear();
    // Uneaten cans are not kept for the next battle.
    if (food_control) food_control->Clear_Foods();
    Dead_list.clear();
    if (auto* spawner = Spawn_Manager::Instance()) {
        spawner->Clear_Field_Objects();
        spawner->Clear_Battle_Records();
    }
    if (Defeat_panel) Defeat_panel->set_active(false);
    if (skip_proter_btn) skip_proter_btn->set_active(false);
    winer_panel.Close();
    if (auto* settings = Settig_panel::Instance(); settings && settings->panel_modle)
        settings->panel_modle->set_active(false);
    // Stops the countdown condition in update. Battel_complite is left as it is until End_Return,
    // so Battle_Over does not change during the return.
    Battel_start = false;
    phase = Battle_Phase::returning;
    Show_Interface(false);
    scene().sequences().stop_all(*this);
}

void Battale_Manager::End_Return() {
    // Back in the colony a press picks as it did before any battle.
    Battel_complite = false;
    phase = Battle_Phase::colony;
    Show_Field(false);
}

void Battale_Manager::Show_Interface(bool shown) {
    if (Battale_Canvas) Battale_Canvas->set_active(shown);
}

void Battale_Manager::Show_Field(bool shown) {
    if (Filed_root) {
        Filed_root->set_active(shown);
        Filed_root->local_position = field_origin;
    }
    auto* camera = scene().find<platform::Camera>();
    if (!camera) return;
    if (shown) {
        // Saved before the move, so the return restores the exact spot: a camera at y = 2 goes to
        // -98 and later back to 2. Showing the field twice in a row would save -98 as the ship's
        // position.
        ship_camera_ = camera->object().position();
        camera->object().set_position(ship_camera_ + field_origin);
    } else if (Filed_root && camera->object().position().y < field_origin.y / 2) {
        // Reached only with the camera below y = -50, half way down to the field. Hiding a field
        // that was not shown therefore leaves a camera at the ship where it is.
        camera->object().set_position(ship_camera_);
    }
}
