/*
 * Implements three timed effects on a combatant, all storing target, value and time through one
 * helper. The burn deals its hits during its time, the delayed hit waits for the end, and the slow
 * changes the speed multiplier and later gives the same amount back. The is_complite flag keeps
 * the last two from ending twice.
 */
#include "battle/Skill_Buffs.h"

#include "battle/Character_Control.h"

namespace {

// Counts the buff's time down; true on the frame it runs out.
bool count_down(Buff_Item& buff, float dt) {
    if (buff.is_complite) return false;
    buff.Buff_Cur_Duration -= dt;
    return buff.Buff_Cur_Duration <= 0;
}

void store(Buff_Item& buff, float time, float value, Character_Control* target) {
    buff.ower = target;
    buff.Buff_Value = value;
    buff.Buff_Duration = time;
    buff.Buff_Cur_Duration = time;
}

}  // namespace

void Buff_Dot::Inite_Buff(float time, float value, Character_Control* target) {
    store(*this, time, value, target);
    damagetype = Damage_Type::Fire;
    Buff_trigger_Gap = time / ticks;
    // The first tick waits one whole gap: a time of 5 ticks at 1, 2, 3, 4 and 5 seconds, not at 0.
    Buff_trigger_Cur_Gap = Buff_trigger_Gap;
}

void Buff_Dot::Buff_Update(float time) {
    if (is_complite) return;
    Buff_trigger_Cur_Gap -= time;
    if (Buff_trigger_Cur_Gap > 0) return;
    // Adding the gap keeps the overshoot: with a gap of 1 and the counter at -0.1, the next tick
    // is due in 0.9.
    Buff_trigger_Cur_Gap += Buff_trigger_Gap;
    Buff_Cur_Duration -= Buff_trigger_Gap;
    float hurt = 0;
    if (ower) ower->On_Hurt(Buff_Value, hurt, Damage_Type::Fire);
    // Float steps leave a crumb of time after the fifth tick.
    if (Buff_Cur_Duration <= Buff_trigger_Gap * 0.01f) End_Buff_Trigger();
}

void Buff_Delay_Damage::Inite_Buff(float time, float value, Character_Control* target) {
    store(*this, time, value, target);
}

void Buff_Delay_Damage::End_Buff_Trigger() {
    if (is_complite) return;
    // Marked complete before the hit, so a further call returns at once and the damage lands once.
    is_complite = true;
    float hurt = 0;
    if (ower) ower->On_Hurt(Buff_Value, hurt, Damage_Type::Normal);
}

void Buff_Delay_Damage::Buff_Update(float time) {
    if (count_down(*this, time)) End_Buff_Trigger();
}

void Buff_Ice::Inite_Buff(float time, float value, Character_Control* target) {
    store(*this, time, value, target);
    damagetype = Damage_Type::Ice;
}

void Buff_Ice::Recover_Buff() {
    if (!ower || ower->is_dead || applied_) return;
    ower->Flash_Color({0, 0, 1, 1});
    ower->Data.speed_Base.Change_mult(-Buff_Value);
    applied_ = true;
}

void Buff_Ice::End_Buff_Trigger() {
    if (is_complite) return;
    is_complite = true;
    // Gives back only what Recover_Buff took; without the applied_ test a slow that never took
    // hold would raise the speed.
    if (ower && applied_) ower->Data.speed_Base.Change_mult(Buff_Value);
    applied_ = false;
}

void Buff_Ice::Buff_Update(float time) {
    if (count_down(*this, time)) End_Buff_Trigger();
}
