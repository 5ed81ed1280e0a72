/*
 * Runs the shared cooldown cycle. Start binds the owner and the gene's row, and stops there if
 * either is missing; then load_skill counts down each frame and calls Skill_Trigger, which sets
 * On_skill. The owner's skill event leads back to Skill_Action, which clears that flag and lets
 * the clock run again.
 */
#include "battle/Skill_Base.h"

#include "battle/Battale_Manager.h"
#include "battle/Battle_Tally.h"
#include "battle/Character_Control.h"
#include "data/Game_Tables.h"
#include "platform/animator.h"

bool Skill_Base::Bind_Owner() {
    Ower = object().get<Character_Control>();
    const Gene_Data* row = game_tables().genes.Find(gene);
    if (row) Data = *row;
    return Ower && row;
}

void Skill_Base::Start() {
    if (!Bind_Owner()) return;
    Ower->Add_Skill(*this);
    Inite_Skill();
}

void Skill_Base::Inite_Skill() {
    Skill_CD = Data.CD;
    Ower->anim_trigger.Skill_Event.add([this] {
        if (Acts_On_Event()) Skill_Action();
    });
    Cur_skill_CD = 0;
    // An added skill value of 100 gives a rate of 2, so a 10 second cooldown passes in 5.
    Skill_Load_Speed = Ower->Data.Get_Add_Skill() / 100 + 1;
}

bool Skill_Base::Battle_Over() const {
    const auto* director = Battale_Manager::Instance();
    return director && director->Battel_complite;
}

void Skill_Base::load_skill() {
    if (On_skill || !Ower || Ower->is_dead || !Ower->is_Inite || Battle_Over()) return;
    Cur_skill_CD -= time().delta_time * Skill_Load_Speed;
    // A refused trigger leaves the clock at or below zero, so it is tried again on the next frame.
    if (Cur_skill_CD <= 0 && Skill_Trigger()) Cur_skill_CD = Skill_CD;
}

bool Skill_Base::Owner_Free() const {
    return !Ower->is_Dizzy && !Ower->on_attack && !Ower->Is_Dragged() && Ower->Cur_State != Character_State::Skill &&
           Ower->Cur_State != Character_State::Dead;
}

bool Skill_Base::Skill_Trigger() {
    const Character_Control* target = Ower->Target.get();
    if (!target || !target->Is_Targetable() || !Owner_Free()) return false;
    On_skill = true;
    Ower->Change_State(Character_State::Skill);
    if (Ower->AN) Ower->AN->play("Skill", 0);
    return true;
}

void Skill_Base::Play_Own_Clip() {
    if (Ower->AN) Ower->AN->play(enum_name(gene), 0);
}

void Skill_Base::Skill_Action() {
    On_skill = false;
    Ower->Change_State(Character_State::Idle);
}

// The qualified call skips overrides, so cancelling ends the use without the derived skill's
// effect.
void Skill_Base::Cancle_Skill() { Skill_Base::Skill_Action(); }

void Skill_Base::Tally() const { Tally_Skill(gene); }
