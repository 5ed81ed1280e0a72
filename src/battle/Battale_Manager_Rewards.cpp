// What a battle brings home: the victory's experience, precious matter and drops
// granted once, and at the return the bodies and gene eggs left at the ship door.
#include <cmath>

#include "battle/Battale_Manager.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "colony/Storage_Manager.h"
#include "colony/Unit_Ledger.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Storage_Room.h"

namespace {

Material_Data item_of(Material_type type) { return game_tables().material.Get_Material_data(type); }

// Test cats carry codes that match no colony cat, so none is a valid answer.
Cat_Control* colony_cat(int64_t code) {
    const Colony_Driver* driver = Colony_Driver::Current();
    // A zero code counts as no cat, so the roster is not searched for it. The null result is
    // normal, and callers must test it before use.
    if (!driver || code == 0) return nullptr;
    for (Cat_Control* cat : driver->Roster())
        if (cat->Data.Cat_code == code) return cat;
    return nullptr;
}

// Only an item the room accepts is noted in the ledger. With no room, or on a refusal, the item is
// logged and dropped, and the caller is not told.
void store(Storage_Room* room, const Material_Data& item) {
    if (room && room->Inter_Action(item)) Unit_Ledger::Note(Unit_Change::reward);
    else
        platform::log_warning("Storage_Room: no room for a battle reward of kind " +
                              std::string(enum_name(item.material_Type)));
}

}  // namespace

// Adds up the dead enemies only, and a kind without a table row adds nothing, so the result is 0
// when no enemy died.
int Battale_Manager::Battle_Experience() const {
    int sum = 0;
    for (const Dead_Record& dead : Dead_list) {
        if (dead.side != Battle_Side::enemy) continue;
        // Each enemy's share is truncated before summing: two of 300.6 give 600.
        if (const Enemy_Data* row = game_tables().enemies.Find(dead.enemy_kind))
            sum += static_cast<int>(std::trunc(row->Exp_value));
    }
    return sum;
}

// Walks a copy of Enem_list, so the loop stays valid even if complite_dead changes the list.
// Enemies not marked is_dead are left alone.
void Battale_Manager::Finish_Dying_Enemies() {
    const std::vector<Character_Control*> enemies = Enem_list;
    for (Character_Control* enemy : enemies)
        if (auto* dying = dynamic_cast<Enemy_Character_Control*>(enemy); dying && dying->is_dead)
            dying->complite_dead();
}

// Complite_proter calls this once every porter is back, and Skil_proter calls it on a skip. The
// first call wins: the flag is set before any work, so a second call, even one made while this
// runs, returns at once.
void Battale_Manager::Grant_Rewards() {
    if (rewards_granted_) return;
    rewards_granted_ = true;
    // Must come before the experience is summed and the drops are read, because an enemy still
    // dying leaves its drops only here.
    Finish_Dying_Enemies();
    Battle_Record* record = Current_Record();
    const int experience = Battle_Experience();
    for (Character_Control* fighter : Cat_list) {
        auto* cat = dynamic_cast<Cat_Character_Control*>(fighter);
        Cat_Control* home = cat ? colony_cat(cat->Cat_code) : nullptr;
        // Test cats and cats no longer marked On_Battle_Cat get neither experience nor a line in
        // the record.
        if (!home || !home->On_Battle_Cat) continue;
        // The sum is not shared out: with 600 earned, three cats gain 600 each.
        if (experience > 0) home->Add_Exp(static_cast<float>(experience));
        if (record) record->experience.push_back({home->Data.Get_Cat_Name(), experience});
    }
    int precious = 0;
    // With no ship (-1) or no row for it, precious stays 0 and the loop below stores nothing.
    if (Cur_Battale_Ship != -1)
        if (const ship_Troop* row = game_tables().ships.Find_Ship(Cur_Battale_Ship)) precious = row->Diadamag_count;
    auto* stock = Storage_Manager::Instance();
    Storage_Room* room = stock ? stock->Get_storage_Room() : nullptr;
    // Stored one unit at a time, so a nearly full room still takes what fits: of 5 units with
    // space for 3, three are noted and two are logged.
    for (int i = 0; i < precious; ++i) store(room, item_of(Material_type::珍质));
    const Spawn_Manager* spawner = Spawn_Manager::Instance();
    if (spawner)
        for (const Material_Data& drop : spawner->material_datas) store(room, drop);
    phase = Battle_Phase::victory_panel;
    if (skip_proter_btn) skip_proter_btn->set_active(false);
    if (spawner)
        winer_panel.Open_wine_pane(static_cast<int>(spawner->Dead_Body_temp.size()),
                                   static_cast<int>(spawner->Gene_Egg_temp.size()), precious, experience,
                                   spawner->material_datas);
    if (!record) return;
    record->precious_matter = precious;
    if (spawner)
        for (const Material_Data& drop : spawner->material_datas) ++record->items[enum_name(drop.material_Type)];
}

// Dead cats leave an egg whatever the outcome, dead enemies a body only after a win. With two cats
// and three known enemies dead, a win puts five items at the door and a defeat two.
void Battale_Manager::Spawn_Battel_reward(bool is_wine, platform::Vec3 door) {
    platform::log_info(std::string("Spawn_Battel_reward+") + (is_wine ? "True" : "False"));
    auto* stock = Storage_Manager::Instance();
    Colony_Driver* driver = Colony_Driver::Current();
    if (!stock || !driver) return;
    Battle_Record* record = Current_Record();
    for (const Dead_Record& dead : Dead_list) {
        if (dead.side == Battle_Side::cat) {
            Gene_Egg_Base egg;
            egg.inite_Gene_Egg(dead.genes, dead.name);
            Material_Data item = item_of(Material_type::基因卵);
            // The code links the item at the door to the egg kept in Game_All_Gene_Egg. It is read
            // before the egg is moved from.
            item.Item_Code = egg.HashCode;
            stock->Game_All_Gene_Egg.push_back(std::move(egg));
            driver->Spawn_abanden_Item(item, door, 1);
            Unit_Ledger::Note(Unit_Change::reward);
            if (record) ++record->gene_eggs;
            continue;
        }
        if (!is_wine) continue;
        const Enemy_Data* row = game_tables().enemies.Find(dead.enemy_kind);
        if (!row) continue;
        // A body brought home draws fresh genes; the field's body is discarded.
        DeadBody_Base body = row->Make_Dead_Body(item_of(row->reserch_material));
        platform::log_info(std::string(enum_name(dead.enemy_kind)));
        // The item carries only the body's code and kind; the body itself goes to
        // Game_All_DeadBody, so both are copied before the move.
        Material_Data item = item_of(Material_type::尸体);
        item.Item_Code = body.hasCode;
        item.enemy_type = body.enemy_name;
        stock->Game_All_DeadBody.push_back(std::move(body));
        driver->Spawn_abanden_Item(item, door, 1);
        Unit_Ledger::Note(Unit_Change::reward);
        if (!record) continue;
        ++record->bodies;
        record->bodies_waiting.push_back(item.Item_Code);
        stock->Stored_Hook = [this](const Material_Data& stored) { Note_Stored(stored); };
    }
}

// Searches every battle in History, since a body may be stored after a later battle has begun.
// Erasing the code as it is counted keeps a body stored twice from counting twice.
void Battale_Manager::Note_Stored(const Material_Data& item) {
    if (item.material_Type != Material_type::尸体) return;
    for (Battle_Record& record : History)
        if (std::erase(record.bodies_waiting, item.Item_Code) > 0) {
            ++record.bodies_stored;
            return;
        }
}

// The hook holds a pointer to this director, so it must be cleared before the director goes, or
// the next stored item would call into a dead object.
void Battale_Manager::on_destroy() {
    if (auto* stock = Storage_Manager::Instance()) stock->Stored_Hook = nullptr;
}
