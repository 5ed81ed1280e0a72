/*
 * Runs a timed attack bonus: Inite_Buff stores the numbers, Recover_Buff adds the bonus, and
 * End_Buff_Trigger takes the same amount off when time runs out. applied_ pairs the two, so a
 * bonus is neither added twice nor removed without having been added.
 */
#include "battle/Buff_Item.h"

#include "battle/Character_Control.h"

void Promote_Attack_buff::Inite_Buff(float time, float value, Character_Control* target) {
    ower = target;
    Buff_Value = value;
    Buff_Duration = time;
    Buff_Cur_Duration = time;
}

void Promote_Attack_buff::Recover_Buff() {
    if (!ower || applied_) return;
    ower->Data.Attack_value_Base.Set_add_value(Buff_Value);
    applied_ = true;
}

void Promote_Attack_buff::End_Buff_Trigger() {
    if (is_complite) return;
    is_complite = true;
    if (ower && applied_) ower->Data.Attack_value_Base.Set_add_value(-Buff_Value);
    applied_ = false;
}

void Promote_Attack_buff::Buff_Update(float time) {
    if (is_complite) return;
    Buff_Cur_Duration -= time;
    if (Buff_Cur_Duration <= 0) End_Buff_Trigger();
}
