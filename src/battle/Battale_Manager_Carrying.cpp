// After a victory the loot lying on the field is carried to the troop's spot: home
// cats come out for one item each, the surviving troop carries the excess, and the
// rewards come once every porter is back, or at once when nobody has to walk.
#include <algorithm>

#include "battle/Battale_Manager.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "genetics/Cat_Modle.h"

namespace {

// The next waiting item for this porter; false when none is left.
bool send_for_next(Character_Control& porter, Spawn_Manager& spawner) {
    platform::Vec3 point;
    Abanden_Item* item = spawner.Get_lock_item(point);
    if (!item) return false;
    porter.Set_Proter_Task(point, item);
    return true;
}

std::vector<Cat_Control*> home_cats() {
    std::vector<Cat_Control*> home;
    if (const Colony_Driver* driver = Colony_Driver::Current())
        for (Cat_Control* cat : driver->Roster())
            if (!cat->On_Battle_Cat) home.push_back(cat);
    return home;
}

}  // namespace

platform::Vec3 Battale_Manager::Porter_Home() const {
    return (Filed_root ? Filed_root->position() : platform::Vec3{}) + Cat_spawn_point;
}

void Battale_Manager::ReCollect_Action() {
    auto* spawner = Spawn_Manager::Instance();
    if (!spawner) return;
    // An enemy still in its death clip leaves its body and drops now, so they are queued.
    Finish_Dying_Enemies();
    phase = Battle_Phase::carrying;
    if (skip_proter_btn) skip_proter_btn->set_active(true);
    for (Character_Control* cat : Cat_list) {
        cat->Dizzy_Time = 0;
        cat->Lock_Time = 0;
    }
    std::erase_if(spawner->abanden_item_list, [](const auto& item) { return !item.get(); });
    const int n = static_cast<int>(spawner->abanden_item_list.size());
    spawner->Task_proter_count = n;
    spawner->Lock_item_list = spawner->abanden_item_list;
    const std::vector<Cat_Control*> home = home_cats();
    Battale_count = static_cast<int>(Cat_list.size());
    Work_count = static_cast<int>(home.size());

    // The troop carries only what the home cats cannot, first items first.
    const int troop_items = std::max(0, n - Work_count);
    const std::vector<Character_Control*> troop = Cat_list;
    for (size_t i = 0; i < troop.size(); ++i) {
        troop[i]->Cur_AI = Battale_AI::Proter;
        if (static_cast<int>(i) >= troop_items || !send_for_next(*troop[i], *spawner)) troop[i]->Come_Back_Task();
    }
    const int queued = static_cast<int>(spawner->Lock_item_list.size());
    for (int i = 0; i < queued && i < Work_count; ++i) {
        const Cat_Control& cat = *home[static_cast<size_t>(i)];
        Cat_Character_Control& porter = Spawn_Cat_Character(
            nullptr, cat.Skin_Modle ? cat.Skin_Modle->Cur_Cat_package : Cat_Darw_Package{}, cat.Data);
        porter.Cur_AI = Battale_AI::Proter;
        porter.Start_battale();
        send_for_next(porter, *spawner);
    }
    Complite_proter();
}

void Battale_Manager::Complite_proter() {
    // Porters back after a skip grant nothing again.
    if (phase != Battle_Phase::carrying) return;
    if (std::any_of(Cat_list.begin(), Cat_list.end(), [](const Character_Control* c) { return !c->Back_ship; }))
        return;
    Grant_Rewards();
}

void Battale_Manager::Skil_proter() {
    if (!won_) return;
    for (Character_Control* cat : Cat_list) cat->Stop_Porter();
    Grant_Rewards();
    if (auto* spawner = Spawn_Manager::Instance()) spawner->Destroy_Loose_Items();
}
