/*
 * Turns the owner's attack into a ranged shot. Set-up puts Shoot_action in place of the owner's
 * attack handlers, update records where the target stands while the attack winds up, and the
 * clip's event then fires. Each shot passes Begin_Shot first, and the damage is worked out at that
 * moment and given to what is spawned. Three of the skills use the recorded aim, while the star
 * call picks its own opponent.
 */
#include "battle/Skill_Ranged.h"

#include "audio/Audio_Manager.h"
#include "battle/Battle_Sides.h"
#include "battle/Character_Control.h"
#include "battle/Drop_Item.h"
#include "battle/Slow_Item.h"
#include "battle/Spawn_Manager.h"
#include "battle/Star_Item.h"
#include "data/Game_Tables.h"
#include "platform/random.h"

using platform::Vec3;

void Skill_Ranged::Inite_Skill() {
    Skill_Base::Inite_Skill();
    Ower->attack_anim = "Shoot";
    // Handlers already registered are removed, otherwise the shot would come on top of the attack
    // they carry out.
    Ower->anim_trigger.Attack_Event.clear();
    Ower->anim_trigger.Attack_Event.add([this] { Shoot_action(); });
    Ower->Check_Enemy_Range = Ower->Attack_Range = skill_range;
    Ower->Attack_speed = Skill_Load_Speed;
    if (Paced_By_CD()) Ower->Attack_CD = Skill_CD;
}

void Skill_Ranged::update() {
    if (!Ower || !Remembers_Aim() || !Ower->on_attack || Ower->Cur_State != Character_State::Attack) return;
    // When the target is gone the last recorded position stays, so a shot can still have a place
    // to go.
    if (const Character_Control* target = Ower->Target.get()) target_pos = target->object().position();
}

bool Skill_Ranged::Begin_Shot() {
    if (Ower->is_dead || Ower->Is_Dragged()) return false;
    Ower->Shoot_Attack_Trigger();
    // Checked after the owner's own shoot trigger, so that still runs when the battle is over, but
    // nothing is fired.
    return !Battle_Over();
}

Character_Control* Skill_Ranged::Living_Target() {
    Character_Control* target = Ower->Target.get();
    if (target && !target->is_dead) return target;
    // The owner is already sent to Idle when null is returned, so callers need only stop.
    Ower->Change_State(Character_State::Idle);
    return nullptr;
}

bool Skill_Ranged::Aim_Beyond_Reach() {
    // Measures to the recorded aim, not to the target itself. A true result has also put the owner
    // in Idle, and the caller decides what becomes of the aim.
    if (platform::flat_distance(Ower->object().position(), target_pos) <= Ower->Check_Enemy_Range) return false;
    Ower->Change_State(Character_State::Idle);
    return true;
}

// An attack of 40 with V1 at 1.5 gives 60.
float Skill_Ranged::Shot_Damage() const { return Data.Value_1 * Ower->Data.Get_Add_Attack(); }

void Skill_Shoot::Inite_Skill() {
    // Replaces the row copied by Bind_Owner, and must do so before the base set-up reads the
    // cooldown from Data. Both variants thus use the same numbers.
    if (const Gene_Data* arm = game_tables().genes.Find(Gene_Name::麒麟臂)) Data = *arm;
    Skill_Ranged::Inite_Skill();
}

void Skill_Shoot::Shoot_action() {
    if (!Begin_Shot()) return;
    Audio_Manager::Play(Audio_Type::角色, is_magic ? "角色_法师麒麟臂" : "角色_麒麟臂");
    Character_Control* target = Living_Target();
    auto* spawner = Spawn_Manager::Instance();
    if (!target || !spawner) return;
    const Vec3 here = Ower->object().position();
    // From (0, 0) with a reach of 5, an aim at (8, 0) is drawn back to (5, 0).
    Vec3 aim = target_pos;
    // Beyond reach the aim comes back onto the circle of reach.
    if (Aim_Beyond_Reach()) aim = here + Unit_Toward(here, aim) * Ower->Check_Enemy_Range;
    Drop_Item& lob = spawner->Spawn_Drop_Item(Ower->object().parent(), here, is_magic);
    lob.Inite_item(target, aim, Shot_Damage());
    Tally();
}

void Skill_Line::Shoot_action() {
    if (!Begin_Shot()) return;
    Character_Control* target = Living_Target();
    auto* spawner = Spawn_Manager::Instance();
    if (!target || !spawner) return;
    // The result is ignored: the bolt strikes the recorded position even beyond reach, and only
    // the change to Idle matters.
    Aim_Beyond_Reach();
    spawner->spawn_Skill_Vxf(VXF_Type::Lighting, target_pos, {1, 0, 0}, Ower->object().parent(), Shot_Damage(),
                             target);
    Tally();
}

void Skill_Slow_Bullet::Shoot_action() {
    if (!Begin_Shot()) return;
    // Null does not stop this shot: the wave still sets off for the recorded position.
    Character_Control* target = Living_Target();
    Aim_Beyond_Reach();
    auto* spawner = Spawn_Manager::Instance();
    if (!spawner) return;
    Slow_Item& wave = spawner->Spawn_Slow_Item(Ower->object().parent(), Ower->object().position());
    wave.enemy_tag = Ower->Eenemy_Tag;
    wave.Inite_item(target, target_pos, Shot_Damage());
    Tally();
}

void Skill_Star_Call::Shoot_action() {
    if (!Begin_Shot()) return;
    Audio_Manager::Play(Audio_Type::角色, "角色_流星呼唤");
    // With nobody left to call a star on (the last cat fell as the clip ran), no star.
    const auto* opponents = Opponents_Of(*Ower);
    auto* spawner = Spawn_Manager::Instance();
    if (!opponents || opponents->empty() || !spawner) return;
    // Drawn from the whole list, whatever the owner's current target or reach. The empty list is
    // ruled out above, so there is an entry to draw.
    Character_Control* aim = (*opponents)[static_cast<size_t>(platform::random().index(static_cast<int>(opponents->size())))];
    Star_Item& star = spawner->Spawn_Star_Item(Ower->object().parent());
    star.Inite_item(aim, aim->object().position(), Shot_Damage());
    Tally();
}
