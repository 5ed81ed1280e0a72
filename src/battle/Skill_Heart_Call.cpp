/*
 * Runs a channel on top of the owner's attack cycle. Set-up hooks the start of an attack to
 * lock_Move, which pins the target and sets the time, and replaces the owner's target search with
 * Find_Attack_Target. From then on update drains the target until the time runs out, the target
 * dies or the owner is interrupted.
 */
#include "battle/Skill_Heart_Call.h"

#include <string>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "platform/animator.h"
#include "platform/log.h"

void Skill_Heart_Call::Inite_Skill() {
    Skill_Base::Inite_Skill();
    ower_attack = Ower->Data.Get_Add_Attack();
    Ower->Attack_speed = Skill_Load_Speed;
    Ower->attack_anim = "Skill";
    Ower->Check_Enemy_Range = Ower->Attack_Range = skill_range;
    Ower->anim_trigger.Skill_Event.add([this] { Heart_Call(); });
    Ower->enter_attack_event.add([this] { lock_Move(); });
    Ower->find_Event = [this](const std::string& tag, platform::Vec3 pos) { return Find_Attack_Target(tag, pos); };
}

bool Skill_Heart_Call::Channelling() const { return On_skill && Ower->on_attack; }

void Skill_Heart_Call::Heart_Call() {
    if (Channelling() && Ower->AN) Ower->AN->play("Skill", 0.2f);
}

void Skill_Heart_Call::lock_Move() {
    Character_Control* target = Ower->Target.get();
    if (!target) return;
    // With V2 at 2 and an added skill of 20 the pin lasts 2 + 20 / 20 = 3 seconds.
    lock_time = Data.Value_2 + Ower->Data.Get_Add_Skill() / 20;
    Audio_Manager::Play(Audio_Type::角色, "角色_获得负面BUFF");
    platform::log_info(std::to_string(lock_time));
    target->Lock_Move_trigger(lock_time);
    // Remembered apart from the owner's Target, so a cancel releases the one that was pinned even
    // if that handle has changed since.
    pinned_ = target->handle_as<Character_Control>();
    On_skill = true;
    Tally();
}

Character_Control* Skill_Heart_Call::Find_Attack_Target(const std::string& enemy_tag, platform::Vec3 pos) {
    (void)pos;
    const auto* director = Battale_Manager::Instance();
    if (!director) return nullptr;
    const auto& list = enemy_tag == "Enemy" ? director->Enem_list : director->Cat_list;
    Character_Control* best = nullptr;
    // Starting below zero lets an opponent with 0 attack be chosen. On a tie the earlier one in
    // the list stays, and an empty list gives null.
    float best_attack = -1;
    for (Character_Control* c : list) {
        const float attack = c->Data.Get_Add_Attack();
        if (attack > best_attack) {
            best = c;
            best_attack = attack;
        }
    }
    return best;
}

void Skill_Heart_Call::update() {
    if (!Ower || !Channelling()) return;
    Character_Control* target = Ower->Target.get();
    if (!target || Ower->is_dead || Ower->Is_Dragged()) {
        End_Channel();
        return;
    }
    if (lock_time > 0) {
        const float dt = time().delta_time;
        lock_time -= dt;
        float hurt = 0;
        // Scaled by the frame time: an attack of 50 and V1 of 0.5 pass 25 a second to On_Hurt, or
        // 0.5 in a frame of 0.02 seconds.
        target->On_Hurt(ower_attack * Data.Value_1 * dt, hurt, Damage_Type::Shoot);
        // A dead target uses up the remaining time, so the channel closes below in this same
        // frame.
        if (target->is_dead) lock_time = 0;
    }
    if (lock_time <= 0) {
        End_Channel();
        Ower->Target = {};
    }
}

void Skill_Heart_Call::End_Channel() {
    On_skill = false;
    Ower->on_attack = false;
    Ower->Release_Body();
    Ower->Change_State(Character_State::Idle);
}

void Skill_Heart_Call::Cancle_Skill() {
    // Read first, because the base cancel clears On_skill and Channelling would then answer false,
    // leaving the target pinned.
    const bool channelling = Channelling();
    Skill_Base::Cancle_Skill();
    if (!channelling) return;
    Ower->on_attack = false;
    Ower->Release_Body();
    // Let go as the pin's own end does, so its effect goes too.
    if (Character_Control* target = pinned_.get()) target->Release_Pin();
}
