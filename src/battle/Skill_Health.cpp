/*
 * Makes the owner's attack cycle deliver heals: set-up hands the owner its cooldown, speed and
 * clip, and the clip's event then reaches Skill_Action.
 */
#include "battle/Skill_Health.h"

#include "audio/Audio_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Spawn_Manager.h"

void Skill_Health::Inite_Skill() {
    Skill_Base::Inite_Skill();
    Ower->Cur_AI = Battale_AI::Health;
    Ower->Attack_CD = Skill_CD;
    Ower->Attack_speed = Skill_Load_Speed;
    Ower->attack_anim = "Skill";
}

bool Skill_Health::Acts_On_Event() const {
    // The attack state is tested because update is empty here and never runs the trigger that
    // would set On_skill.
    return Ower->Cur_AI == Battale_AI::Health && Ower->on_attack && Ower->Cur_State == Character_State::Attack;
}

void Skill_Health::Skill_Action() {
    // The attack is closed before the target is checked, so the owner returns to Idle even when
    // the ally is already at full health.
    Ower->on_attack = false;
    Ower->Set_Body_Static(false);
    Character_Control* target = Ower->Target.get();
    if (target && target->Is_Targetable() && target->Cur_Health < target->Max_Health) {
        Audio_Manager::Play(Audio_Type::角色, "角色_治疗");
        target->Recover_Action(Data.Value_1 * Ower->Data.Get_Add_Attack(), false);
        if (auto* spawner = Spawn_Manager::Instance())
            spawner->spawn_Skill_Vxf(VXF_Type::Health, target->object().position(), {}, &target->object(), 0, nullptr);
        Tally();
    }
    Ower->Change_State(Character_State::Idle);
}
