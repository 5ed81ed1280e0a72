/*
 * Holds the skill back until there is an opponent, then at the cast deals a random number of
 * homing stars out over the opponent list in turn.
 */
#include "battle/Skill_Star_King.h"

#include "audio/Audio_Manager.h"
#include "battle/Battle_Sides.h"
#include "battle/Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "battle/Star_Item.h"
#include "platform/random.h"

bool Skill_Star_King::Skill_Trigger() {
    const auto* opponents = Opponents_Of(*Ower);
    return opponents && !opponents->empty() && Skill_Base::Skill_Trigger();
}

void Skill_Star_King::Skill_Action() {
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_流星呼唤");
    const auto* opponents = Opponents_Of(*Ower);
    auto* spawner = Spawn_Manager::Instance();
    // The list is checked again because it may have emptied since the trigger, and an empty one
    // would make the modulo below divide by zero.
    if (!opponents || opponents->empty() || !spawner || Battle_Over()) return;
    const int stars = platform::random().range(stars_low, stars_high + 1);
    const float damage = Ower->Data.Get_Add_Attack() * Data.Value_1;
    for (int i = 0; i < stars; ++i) {
        // With 3 opponents, 5 stars go to members 0, 1, 2, 0 and 1.
        Character_Control* aim = (*opponents)[static_cast<size_t>(i) % opponents->size()];
        spawner->Spawn_Star_Item(Ower->object().parent()).Inite_item(aim, aim->object().position(), damage);
    }
    Tally();
}
