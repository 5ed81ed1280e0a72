/*
 * Carries the health, timers and state changes that fighters share. A hit goes through On_Hurt,
 * which lowers health, redraws the bar and ends in either Hurt_Event or Dead_Trigger. Stuns,
 * knock-backs and pins add time to their own counters, which State_Clock runs down. They share one
 * body that is either static or dynamic, so ending one of them has to take the others into
 * account.
 */
#include "battle/Character_Control.h"

#include <algorithm>
#include <cmath>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Tally.h"
#include "battle/Skill_Base.h"
#include "battle/Skill_Manager.h"
#include "battle/Spawn_Manager.h"
#include "battle/Vxf_Item.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/random.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

using platform::Vec3;

namespace {

bool is_static(const platform::Rigid_Body* body) {
    return body && body->kind() == platform::Body_Kind::static_body;
}

}  // namespace

// Data must be filled beforehand. The attack listener and the genes are appended, not replaced, so
// this is meant to run once for a fighter.
void Character_Control::Inite_Character(const std::vector<Gene_Data>* genes) {
    Max_Health = std::clamp(Data.Get_Add_Power_Value(), min_health, max_health);
    Change_attack_anim();
    // Cleared ahead of Set_Skill below, so that whatever a skill puts into the table stays.
    std::fill(std::begin(defend_table), std::end(defend_table), 0.0f);
    Attack_speed = 1;
    Cur_Health = Max_Health;
    find_Event = [this](const std::string& tag, Vec3 pos) { return Find_near_targer(tag, pos); };
    anim_trigger.Attack_Event.add([this] { Fight_Attack_Trigger(); });
    if (!genes) {
        Redraw_Health_Bar();
        return;
    }
    // Locked genes are kept in this list too, though only unlocked ones are passed to Set_Skill.
    had_gene.insert(had_gene.end(), genes->begin(), genes->end());
    if (auto* skills = Skill_Manager::Instance())
        for (const Gene_Data& gene : *genes)
            if (!gene.is_Lock) skills->Set_Skill(gene.gene_name, *this);
    Redraw_Health_Bar();
}

bool Character_Control::Battle_Over() const {
    const auto* director = Battale_Manager::Instance();
    return director && director->Battel_complite;
}

float Character_Control::Health_Ratio() const {
    // Guards the division before a maximum has been set; the clamp keeps the bar full when healing
    // went over the maximum.
    if (Max_Health <= 0) return 0;
    return std::clamp(Cur_Health / Max_Health, 0.0f, 1.0f);
}

void Character_Control::Redraw_Health_Bar() {
    const float ratio = Health_Ratio();
    const float alpha = Health_color.a;
    // Blends each channel from zero_color to max_color and keeps the alpha. With the template's
    // colours, red at half health is 0.95 + (0.25 - 0.95) * 0.5 = 0.6.
    Health_color = {zero_color.r + (max_color.r - zero_color.r) * ratio,
                    zero_color.g + (max_color.g - zero_color.g) * ratio,
                    zero_color.b + (max_color.b - zero_color.b) * ratio, alpha};
    if (!Health_fill) return;
    Health_fill->color = Health_color;
    Health_fill->object().local_scale.x = ratio;
}

// hurt_health receives the health really taken: a 25-point hit on a fighter with 10 left reports
// 10. It stays 0 when the hit is refused or missed.
bool Character_Control::On_Hurt(float Damange, float& hurt_health, Damage_Type type) {
    hurt_health = 0;
    // Once the outcome is decided nobody is hurt any more.
    if (is_dead || Battle_Over()) return true;
    if (Unattack) {
        if (UnAttack_Gene) Tally_Skill(Gene_Name::超维度);
        return true;
    }
    // With Miss_Percent at 30, a draw below 30 is a miss. It returns false because the fighter is
    // still alive.
    if (Miss_Percent > 0 && platform::random().range(0.0f, 100.0f) < Miss_Percent) {
        Tally_Skill(Gene_Name::神经反射);
        return false;
    }
    float damage = Damange;
    if (type != Damage_Type::Normal) {
        const float resistance = defend_table[static_cast<int>(type)];
        // A resistance of 0.25 turns 40 points into 30. Normal damage skips the table altogether.
        damage *= 1 - resistance;
        if (resistance > 0 && Damange > 0) Tally_Resisted(type);
    }
    // A resistance above 1 or a negative hit must not heal.
    damage = std::clamp(damage, 0.0f, Cur_Health);
    // Single-precision stats leave crumbs: five 40-point blows of a level-10 cat take
    // 199.99999 of 200. A crumb left standing is not a life.
    if (damage > 0 && Cur_Health - damage < health_crumb) damage = Cur_Health;
    hurt_health = damage;
    Cur_Health -= damage;
    Tally_Damage(type, damage);
    Redraw_Health_Bar();
    // The exact comparison works because a killing hit was set equal to Cur_Health above, so the
    // difference is exactly 0. A hit resisted down to nothing still raises Hurt_Event.
    if (Cur_Health != 0) {
        Hurt_Event.invoke();
        return false;
    }
    Dead_Trigger();
    return true;
}

void Character_Control::Recover_Action(float health, bool over_max) {
    // At 190 of 200, healing 20 gives 210 with over_max and 200 without it.
    if (over_max) Cur_Health += health;
    else if (Cur_Health < Max_Health) Cur_Health = std::clamp(Cur_Health + health, 0.0f, Max_Health);
    Recover_Event.invoke();
}

void Character_Control::Set_Body_Static(bool make_static) {
    if (rb) rb->set_kind(make_static ? platform::Body_Kind::static_body : platform::Body_Kind::dynamic_body);
}

void Character_Control::Hide_Stun() {
    is_Dizzy = false;
    if (dizzy_vxf) dizzy_vxf->object().set_active(false);
}

void Character_Control::Dizzy_Trigger(float dizzy_time) {
    if (is_dead || Battle_Over()) return;
    Audio_Manager::Play(Audio_Type::角色, "角色_获得负面BUFF");
    // Stuns add up: 0.5 s on top of 1 s left makes 1.5 s. The block below runs only when the stun
    // begins.
    Dizzy_Time += dizzy_time;
    if (!is_Dizzy) {
        // Has to come before the body turns static, since Set_rb_velocty ignores a static body.
        Set_rb_velocty({});
        if (AN) AN->play("idle", 0);
        Cancel_Skills();
        on_attack = false;
        Set_Body_Static(true);
    }
    if (dizzy_vxf) {
        dizzy_vxf->object().set_active(true);
        dizzy_vxf->play();
    }
    is_Dizzy = true;
}

void Character_Control::Imapct_Trigger(float impact_time, float imapct_speed, Vec3 impacte_direct, bool is_dizzy) {
    (void)is_dizzy;  // a knock-back always stuns
    Dizzy_Trigger(impact_time);
    // The stun has just made the body static, and the impulse below needs a dynamic one to move
    // it.
    Set_Body_Static(false);
    Impact_Time += impact_time;
    // As a trigger, the collider lets the thrown fighter pass through others until State_Clock
    // makes it solid again.
    if (colde) colde->set_trigger(true);
    if (rb) rb->add_impulse(platform::Vec2{impacte_direct.x, impacte_direct.y} * imapct_speed);
}

void Character_Control::Lock_Move_trigger(float _lock_time) {
    if (is_dead || Is_Dragged() || Battle_Over()) return;
    if (!lock_vxf)
        if (auto* spawner = Spawn_Manager::Instance())
            if (Vxf_Item* pin = spawner->spawn_Skill_Vxf(VXF_Type::heart_Lock, object().position(), {}, &object(), 0,
                                                         nullptr))
                lock_vxf = pin->handle_as<Vxf_Item>();
    is_lock = true;
    Lock_Time += _lock_time;
    Set_Body_Static(true);
}

void Character_Control::Release_Pin() {
    // Remembered because is_lock is cleared before the body is dealt with. A fighter in mid-swing
    // stays static, and one that was not pinned keeps the body kind it had.
    const bool was_pinned = is_lock;
    Lock_Time = 0;
    is_lock = false;
    if (was_pinned && !on_attack) Set_Body_Static(false);
    if (Vxf_Item* pin = lock_vxf.get()) scene().destroy(pin->object());
    lock_vxf = {};
}

bool Character_Control::Get_new_Buff(std::unique_ptr<Buff_Item> buff) {
    if (!buff) return false;
    // Only a resistance of exactly 1 refuses a buff; at 0.9 the buff is taken in full.
    if (defend_table[static_cast<int>(buff->damagetype)] == 1) {
        Tally_Buff(buff->Name(), false);
        Tally_Resisted(buff->damagetype);
        return false;
    }
    Tally_Buff(buff->Name(), true);
    platform::log_info("Get_new_Buff");
    // The owner is set first because Recover_Buff works on it.
    buff->ower = this;
    buff->Recover_Buff();
    Cur_Buff_list.push_back(std::move(buff));
    return true;
}

void Character_Control::Update_Buffs(float dt) {
    // Finished buffs are removed after the loop. A buff's update must not add to this list, as
    // that could invalidate the iteration.
    for (auto& buff : Cur_Buff_list) buff->Buff_Update(dt);
    std::erase_if(Cur_Buff_list, [](const std::unique_ptr<Buff_Item>& buff) { return buff->is_complite; });
}

void Character_Control::State_Clock(float dt) {
    if (Dizzy_Time > 0) {
        Dizzy_Time -= dt;
        if (Dizzy_Time <= 0) {
            Hide_Stun();
            // A pin that is still running keeps the body static here; otherwise the fighter can
            // move again.
            Release_Body();
        }
    }
    if (Impact_Time > 0) {
        Impact_Time -= dt;
        if (Impact_Time <= 0) {
            if (colde) colde->set_trigger(false);
            // Stops the slide left over from the impulse.
            Set_rb_velocty({});
            if (!is_lock) Set_Body_Static(false);
        }
    }
    if (is_lock) {
        Lock_Time -= dt;
        if (Lock_Time <= 0) Release_Pin();
    }
}

// Zeroes the timers as well as the effects, so State_Clock has nothing left to end later. The dead
// keep the trigger collider that Dead_Trigger gave them.
void Character_Control::Battle_Decided() {
    Cancel_Skills();
    Dizzy_Time = 0;
    Impact_Time = 0;
    Release_Pin();
    Hide_Stun();
    if (colde && !is_dead) colde->set_trigger(false);
    if (!is_dead) Set_Body_Static(false);
}

void Character_Control::Add_Skill(Skill_Base& skill) {
    // Plain pointers that are not freed here: a skill must outlive its place in the list.
    Skill_list.push_back(&skill);
    Skill = &skill;
}

void Character_Control::Cancel_Skills() {
    for (Skill_Base* skill : Skill_list)
        if (skill->On_skill) skill->Cancle_Skill();
}

bool Character_Control::Has_Gene(Gene_Name name) const {
    return std::any_of(had_gene.begin(), had_gene.end(), [name](const Gene_Data& g) { return g.gene_name == name; });
}

void Character_Control::Tally_Resisted(Damage_Type type) const {
    // Resisted shots are credited to one gene and the other special kinds to another, and only if
    // the fighter has that gene.
    if (type == Damage_Type::Shoot && Has_Gene(Gene_Name::精防)) Tally_Skill(Gene_Name::精防);
    else if (type != Damage_Type::Normal && type != Damage_Type::Shoot && Has_Gene(Gene_Name::超抗性))
        Tally_Skill(Gene_Name::超抗性);
}

void Character_Control::Set_Cur_Direct(Vec3 target) {
    const Vec3 to = target - object().position();
    const float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // A target at the fighter's own position gives a zero direction instead of a division by zero,
    // and Flip then leaves the facing alone.
    direct = length < 0.00001f ? Vec3{} : to * (1.0f / length);
    Flip(direct);
}

void Character_Control::Flip(Vec3 toward) {
    if (toward.x * static_cast<float>(Cur_Face) >= 0) return;
    // The scale takes the old facing's sign, so it is the opposite of Cur_Face. Turning from 1 to
    // -1 leaves a positive scale.
    const int previous = Cur_Face;
    Cur_Face = -Cur_Face;
    // The sign is the facing; the size is the template's.
    if (Modle) Modle->local_scale.x = static_cast<float>(previous) * std::abs(Modle->local_scale.x);
}

void Character_Control::Set_rb_velocty(Vec3 value) {
    // Callers that want movement must make the body dynamic first; for a static or dead one the
    // request is dropped.
    if (!rb || is_static(rb) || is_dead) return;
    rb->set_velocity({value.x, value.y});
}

void Character_Control::Move_Action() {
    if (is_lock) return;
    // A speed of 0.6 with the multiplier 100 gives 0.6 * 100 / 60 = 1 unit per second.
    Set_rb_velocty(direct * (tuning_frame_time * Data.Get_Add_speed() * speed_mult));
}

Character_Control* Character_Control::Find_near_targer(const std::string& tag, Vec3 pos) {
    auto* director = Battale_Manager::Instance();
    return director ? director->Get_Near_Target(tag, pos) : nullptr;
}

void Character_Control::Change_State(Character_State state) {
    if (state == Cur_State) return;
    // A dead fighter can enter no other state. The check is repeated since the request may now
    // equal the current state.
    if (is_dead) state = Character_State::Dead;
    if (state == Cur_State) return;
    auto& random = platform::random();
    switch (state) {
        case Character_State::Idle:
            if (AN) AN->play("idle", 0.2f, random.range(0.0f, 1.0f));
            break;
        case Character_State::Walk:
            if (AN) AN->play(walk_anim, 0.2f, random.range(0.0f, 1.0f));
            // Walking needs a dynamic body, which a swing may have left static; a pin still holds
            // it.
            Release_Body();
            break;
        case Character_State::Attack:
            if (AN) AN->play("idle", 0.1f, random.range(0.0f, 1.0f));
            break;
        case Character_State::Dead:
            if (AN) AN->play("Dead", 0.1f, 0);
            break;
        case Character_State::Drag:
            if (AN) AN->play("Drag", 0.2f, 0);
            break;
        case Character_State::Skill:
            // A skill may break off a swing, whose hold on the body has to be undone here.
            if (on_attack) {
                on_attack = false;
                Set_Body_Static(false);
            }
            break;
    }
    Set_rb_velocty({});
    Cur_State = state;
}

void Character_Control::Dead_Trigger() {
    if (taril) taril->emitting = false;
    Hide_Stun();
    // The pin's effect is only hidden; Release_Pin destroys it later.
    if (Vxf_Item* pin = lock_vxf.get()) pin->object().set_active(false);
    is_dead = true;
    if (colde) colde->set_trigger(true);
    Change_State(Character_State::Dead);
    // Told last, so the director meets a fighter already marked dead and in its Dead state.
    if (auto* director = Battale_Manager::Instance()) director->Dead_character(*this);
}
