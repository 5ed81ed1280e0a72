/*
 * Moves the owner across the field in two ways: a dash that steers by velocity towards a live
 * target, and a jump that slides the position between two fixed points. Each trigger changes the
 * owner's collider and trail, and the dash its animation speed too, so both the normal end and the
 * cancel pass through one clean-up, Stop or Land. The trail is cleared a little later by a
 * countdown that goes on after the skill has ended.
 */
#include "battle/Skill_Move.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Template.h"
#include "battle/Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "platform/animator.h"
#include "platform/physics_collider.h"
#include "platform/render/trail_renderer.h"

using platform::Vec3;

void Trail_Skill::Show_Trail(platform::Color color) {
    if (!Ower->taril) return;
    Ower->taril->color = color;
    Ower->taril->clear();
    Ower->taril->emitting = true;
    // Drops the countdown of an earlier fade, which would otherwise clear the new trail in
    // mid-move.
    trail_hide_in_ = 0;
}

void Trail_Skill::Fade_Trail() {
    if (Ower->taril) Ower->taril->emitting = false;
    trail_hide_in_ = trail_linger;
}

void Trail_Skill::Count_Trail(float dt) {
    if (trail_hide_in_ <= 0) return;
    trail_hide_in_ -= dt;
    if (trail_hide_in_ <= 0 && Ower->taril) Ower->taril->clear();
}

bool Skill_Run_Fire::Skill_Trigger() {
    auto* director = Battale_Manager::Instance();
    Character_Control* far = director ? director->Get_Far_Target(Ower->Eenemy_Tag, Ower->object().position()) : nullptr;
    // The base trigger also wants a valid current target on the owner, though the dash goes to the
    // farthest one. The farthest is checked first because the base trigger already changes the
    // owner's state.
    if (!far || !Skill_Base::Skill_Trigger()) return false;
    Target = far->handle_as<Character_Control>();
    Ower->Set_Body_Static(false);
    if (Ower->colde) Ower->colde->set_trigger(true);
    if (Ower->AN) {
        Ower->AN->play(Ower->walk_anim, 0);
        Ower->AN->speed = 3;
    }
    Show_Trail(trail);
    Audio_Manager::Play(Audio_Type::角色, "角色_火箭冲刺");
    Tally();
    return true;
}

void Skill_Run_Fire::update() {
    // The trigger may start a dash in this call, and the code below then takes its first step in
    // the same frame.
    load_skill();
    Count_Trail(time().delta_time);
    if (!On_skill) return;
    const Character_Control* target = Target.get();
    if (!target || !target->Is_Targetable() || Ower->is_lock) {
        Skill_Action();
        return;
    }
    const Vec3 here = Ower->object().position();
    const Vec3 to = target->object().position() - here;
    const float distance = platform::flat_distance(here, target->object().position());
    // With tuning_frame_time at 1/60 this is about 13.3 units a second, or 0.22 in a frame of 1/60
    // second. From a distance of 1.2 that step leads to 0.98, which counts as arrived for a range
    // of 1.
    const float speed = Run_speed * tuning_frame_time;
    // Arrives once this frame's step would carry it within reach.
    if (distance - speed * time().delta_time <= Ower->Attack_Range) {
        Skill_Action();
        return;
    }
    // With a range of zero or more, a distance of 0 has already returned above, so this never
    // divides by zero.
    run_dircte = Vec3{to.x, to.y, 0} * (1.0f / distance);
    Ower->Set_Cur_Direct(target->object().position());
    Ower->Set_rb_velocty(run_dircte * speed);
}

void Skill_Run_Fire::Stop(bool keep_trigger) {
    Ower->Set_rb_velocty({});
    if (Ower->AN) Ower->AN->speed = 1;
    if (Ower->colde && !keep_trigger) Ower->colde->set_trigger(false);
    Fade_Trail();
    Target = {};
}

void Skill_Run_Fire::Skill_Action() {
    Skill_Base::Skill_Action();
    Stop(false);
}

void Skill_Run_Fire::Cancle_Skill() {
    Skill_Base::Cancle_Skill();
    // A knock-back keeps the collider a trigger until it ends.
    Stop(Ower->Impact_Time > 0);
}

bool Skill_Jump_Attack::Skill_Trigger() {
    // The base trigger is not used: the jump needs no current target on the owner and plays the
    // gene's own clip.
    if (!Owner_Free()) return false;
    auto* director = Battale_Manager::Instance();
    Character_Control* near =
        director ? director->Get_Near_Target(Ower->Eenemy_Tag, Ower->object().position()) : nullptr;
    // Checked before anything changes: with nobody to jump at the owner fights on.
    if (!near) return false;
    Ower->Change_State(Character_State::Skill);
    if (Ower->colde) Ower->colde->set_trigger(true);
    Show_Trail(trail);
    On_skill = true;
    Play_Own_Clip();
    Start_pos = Ower->object().position();
    // Fixed at the start, so the jump goes to where the opponent stood and does not follow it.
    targer_pos = near->object().position();
    beizer = 0;
    is_jump = false;
    lift_in_ = lift_delay;
    return true;
}

void Skill_Jump_Attack::update() {
    load_skill();
    const float dt = time().delta_time;
    Count_Trail(dt);
    // Counts only for the running use: a cancel ends it before it lifts.
    if (!On_skill) return;
    if (!is_jump) {
        lift_in_ -= dt;
        if (lift_in_ > 0) return;
        Ower->Unattack = true;
        is_jump = true;
        Ower->Set_Body_Static(false);
    }
    // Capped at jump_time, so the owner waits at the landing point until the clip's event. At 0.25
    // of 1 second it is a quarter of the way.
    beizer = std::min(beizer + dt, jump_time);
    Ower->Set_rb_velocty({});
    Ower->object().set_position(platform::lerp(Start_pos, targer_pos, beizer / jump_time));
}

void Skill_Jump_Attack::Land() {
    is_jump = false;
    if (Ower->colde) Ower->colde->set_trigger(false);
    Fade_Trail();
    // Returns to the gene's lasting state instead of plain false, so an owner with that gene stays
    // untouchable.
    Ower->Unattack = Ower->UnAttack_Gene;
}

void Skill_Jump_Attack::Skill_Action() {
    // An event that comes before the slide is done snaps the owner to the end point. This has to
    // precede Land, which clears is_jump.
    if (is_jump) Ower->object().set_position(targer_pos);
    Land();
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_裂地");
    if (auto* spawner = Spawn_Manager::Instance())
        spawner->spawn_Skill_Vxf(VXF_Type::Jump_attack, Ower->object().position(), {}, Ower->object().parent(), 0,
                                 nullptr);
    Tally();
}

void Skill_Jump_Attack::Cancle_Skill() {
    // Land alone leaves the owner where the cancel caught it, with no snap, effect or tally.
    Land();
    Skill_Base::Cancle_Skill();
}
