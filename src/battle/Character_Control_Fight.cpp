// The per-frame half of a combatant: the fighter's state machine, the opponent
// scan, the melee blow and the drag.
#include <algorithm>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Sounds.h"
#include "battle/Battle_Tally.h"
#include "battle/Battle_Template.h"
#include "battle/Character_Control.h"
#include "core/Input_Manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"
#include "platform/render/renderer.h"

using platform::Vec3;

namespace {

// Reused by every scan: the scan runs ten times a second per walking fighter.
std::vector<platform::Game_Object*>& scan_hits() {
    // One list serves all fighters, so its contents are good only until the next scan. Don't keep
    // a reference to it across frames or start a second scan while walking through it.
    static std::vector<platform::Game_Object*> hits;
    return hits;
}

float distance3(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void Character_Control::update() {
    // The negated y gives a fighter lower on the field a higher order, so it is drawn in front of
    // those behind it. This stands before the is_Inite test, so a fighter not yet set up is sorted
    // too.
    if (depth_group) depth_group->order_in_layer = static_cast<int>(-object().position().y * depth_orders_per_unit);
    if (!is_Inite) return;
    const float dt = time().delta_time;
    if (Cur_AI == Battale_AI::fight || Cur_AI == Battale_AI::shoot) Fighter_Logic();
    else if (Cur_AI == Battale_AI::Health) Healer_Logic();
    else Porter_Logic();
    // Buffs stop running once the battle is over, while the state clock below goes on.
    if (!Battle_Over()) Update_Buffs(dt);
    State_Clock(dt);
}

void Character_Control::Swing_When_Ready(bool announce) {
    if (Cur_Attack_CD < Attack_CD) {
        Cur_Attack_CD += time().delta_time * Attack_speed;
        return;
    }
    Cur_Attack_CD = 0;
    if (announce) enter_attack_event.invoke();
    if (AN) AN->play(attack_anim, 0.1f);
    on_attack = true;
    Set_Cur_Direct(Target->object().position());
}

bool Character_Control::Target_Lost() const {
    const Character_Control* target = Target.get();
    return !target || !target->Is_Targetable();
}

void Character_Control::Fighter_Logic() {
    switch (Cur_State) {
        case Character_State::Idle: {
            if (is_Dizzy) return;
            Character_Control* found = find_Event ? find_Event(Eenemy_Tag, object().position()) : nullptr;
            // A find that returns nothing empties the handle, so no earlier target lingers while
            // the fighter idles.
            Target = found ? found->handle_as<Character_Control>() : platform::Handle<Character_Control>{};
            if (found && !found->is_dead) {
                Set_Cur_Direct(found->object().position());
                Change_State(Character_State::Walk);
            }
            return;
        }
        case Character_State::Walk: {
            if (is_Dizzy) return;
            if (Target_Lost()) {
                Change_State(Character_State::Idle);
                return;
            }
            const Vec3 at = Target->object().position();
            Set_Cur_Direct(at);
            Move_Action();
            // Arrives when the rest of the way is within reach or within this frame's step.
            const float step = tuning_frame_time * Data.Get_Add_speed() * speed_mult * time().delta_time;
            // With a reach of 1 and a step of 1.5, a fighter 1.2 away counts as arrived; testing
            // the reach alone could let a fast one run past its target and turn back.
            if (platform::flat_distance(object().position(), at) <= std::max(Attack_Range, step)) {
                Change_State(Character_State::Attack);
                Set_Body_Static(true);
            }
            // This also runs on the frame of arrival, so the target may still change to a nearer
            // one after the state has become Attack.
            Check_Range_enemy();
            return;
        }
        case Character_State::Attack:
        case Character_State::Drag:
        case Character_State::Dead:
        case Character_State::Skill:
            Act_In_Place(true, Target_Lost());
            return;
    }
}

void Character_Control::Act_In_Place(bool announce, bool target_lost) {
    switch (Cur_State) {
        case Character_State::Attack:
            // A swing under way is not broken off when its target is lost; the attack trigger
            // clears on_attack and settles the state itself.
            if (is_Dizzy || on_attack) return;
            if (target_lost) Change_State(Character_State::Idle);
            else Swing_When_Ready(announce);
            return;
        case Character_State::Drag:
            Drag_Action();
            return;
        case Character_State::Idle:
        case Character_State::Walk:
        case Character_State::Dead:
        case Character_State::Skill:
            return;
    }
}

// Turns the fighter to the nearest opponent around it while it walks. When none is in range the
// present Target stays, so a far one given by find_Event is still pursued.
void Character_Control::Check_Range_enemy() {
    Check_Eenemy_Cd -= time().delta_time;
    if (Check_Eenemy_Cd > 0) return;
    Check_Eenemy_Cd = scan_gap;
    static const platform::Layer_Mask characters = platform::layer_mask({"Character"});
    const Vec3 here = object().position();
    auto& hits = scan_hits();
    scene().physics().overlap_circle(here.xy(), Check_Enemy_Range, characters, hits);
    Character_Control* best = nullptr;
    float best_distance = 0;
    for (platform::Game_Object* hit : hits) {
        if (hit->tag != Eenemy_Tag) continue;
        auto* other = hit->get<Character_Control>();
        if (!other || !other->Is_Targetable()) continue;
        const float d = distance3(here, hit->position());
        // The strict comparison keeps the first of two equally near opponents.
        if (!best || d < best_distance) {
            best = other;
            best_distance = d;
        }
    }
    if (best) Target = best->handle_as<Character_Control>();
}

void Character_Control::Fight_Attack_Trigger() {
    platform::log_info("Fight_Attack_Trigger");
    // Cleared ahead of the early returns: left set, it would make Act_In_Place return at once and
    // the fighter would not swing again.
    on_attack = false;
    Release_Body();
    Change_attack_anim();
    Character_Control* target = Target.get();
    // The blow is tested against the scan range, not Attack_Range, so a target that moved off a
    // little during the wind-up can still be hit.
    if (!target || !target->Is_Targetable() ||
        platform::flat_distance(object().position(), target->object().position()) > Check_Enemy_Range) {
        Change_State(Character_State::Idle);
        return;
    }
    Audio_Manager::Play(Audio_Type::角色, Melee_Sound());
    float damage = Data.Get_Add_Attack();
    if (damage == 0) damage = 1;
    float hurt = 0;
    // On false the fighter keeps its target and stays in Attack, so the next swing follows after
    // the cooldown. On true the target is dropped and Idle looks for another.
    if (!target->On_Hurt(damage, hurt, Damage_Type::Normal)) return;
    Target = {};
    if (attack_recover > 0 && hurt > 0) {
        Recover_Action(attack_recover * hurt, false);
        Tally_Skill(Gene_Name::吸血);
    }
    Change_State(Character_State::Idle);
}

// Ends the swing without dealing damage here; while the target holds, the state stays Attack and
// the cooldown starts filling again.
void Character_Control::Shoot_Attack_Trigger() {
    on_attack = false;
    Release_Body();
    if (Target_Lost()) Change_State(Character_State::Idle);
}

void Character_Control::Drag_Begin() {
    if (is_dead) return;
    Cancel_Skills();
    Target = {};
    if (colde) colde->enabled = false;
    // The drag cuts the swing short, so its trigger may not come; a flag left set would block
    // attacks after the drop.
    on_attack = false;
    Set_Body_Static(false);
    Change_State(Character_State::Drag);
}

void Character_Control::Drag_Action() {
    auto* input = Input_Manager::Instance();
    if (!input) return;
    const Vec3 pointer = input->Get_Mouse_World_Pos();
    const platform::Game_Object* field = object().parent();
    // The box limits are in the field's own space, so the pointer is converted first and then
    // lowered by one unit. With a y range of -3 to 2, a pointer at local y 4 becomes 3 and is
    // clamped to 2.
    const Vec3 local = (field ? field->world_to_local(pointer) : pointer) + Vec3{0, -1, 0};
    const auto& box = battle_template;
    drag_pos = {std::clamp(local.x, box.box_x.x, box.box_x.y), std::clamp(local.y, box.box_y.x, box.box_y.y), local.z};
    object().set_position(field ? field->local_to_world(drag_pos) : drag_pos);
    // Tested after the move, so the frame of release also puts the fighter inside the box before
    // its collider, switched off by Drag_Begin, comes back on.
    if (input->On_Drag) return;
    if (colde) colde->enabled = true;
    if (Modle) Modle->local_position = {};
    Change_State(Character_State::Idle);
}
