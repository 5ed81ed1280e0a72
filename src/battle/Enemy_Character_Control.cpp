/*
 * Gives an enemy its kind's look and walk before the common set-up, and handles its death in two
 * stages. Dead_Trigger plays the sound and greys the model at once; complite_dead follows from the
 * clip's end.
 */
#include "battle/Enemy_Character_Control.h"

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Sounds.h"
#include "battle/Enemy_Modle.h"
#include "battle/Spawn_Manager.h"

void Enemy_Character_Control::Inite_Enemy_Character(const std::vector<Gene_Data>& genes, Enemy_Type type) {
    if (modle) modle->Set_Sprite_type(type);
    Type = type;
    walk_anim = Walk_Animation(type);
    Data = Cat_Data();
    Inite_Character(&genes);
}

void Enemy_Character_Control::Flash_Color(platform::Color color) {
    if (modle) modle->Flash_Color(color);
}

void Enemy_Character_Control::Dead_Trigger() {
    Character_Control::Dead_Trigger();
    Audio_Manager::Play(Audio_Type::角色, Enemy_Death_Sound(Type));
    if (modle) modle->dead_color_Change();
}

void Enemy_Character_Control::complite_dead() {
    if (!is_dead) return;
    auto* director = Battale_Manager::Instance();
    // The body is made from the enemy itself, so removal has to come last.
    if (auto* spawner = Spawn_Manager::Instance()) spawner->Spawn_Dead_Body(*this);
    if (director) director->Remove_Enemy(*this);
}
