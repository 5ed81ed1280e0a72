/*
 * Carries out the skills that act on an area or on the whole opposing side. Skill_Trigger decides
 * whether a skill may start, and Skill_Action later plays the sound, spawns the effect, tallies
 * the use and deals the results. Fire, acid and ice fill one shared hit list by a physics query
 * and then walk the opponents in it; the other two work from the opponents' list instead. Each
 * query overwrites the shared list, so it must be walked before the next one.
 */
#include "battle/Skill_Area.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/Audio_Manager.h"
#include "battle/Battle_Sides.h"
#include "battle/Character_Control.h"
#include "battle/Skill_Buffs.h"
#include "battle/Spawn_Manager.h"
#include "platform/log.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"
#include "platform/random.h"

using platform::Vec3;

namespace {

const platform::Layer_Mask& characters() {
    static const platform::Layer_Mask mask = platform::layer_mask({"Character"});
    return mask;
}

// Reused by every area: no allocation per strike once it has grown.
std::vector<platform::Game_Object*>& area_hits() {
    static std::vector<platform::Game_Object*> hits;
    return hits;
}

// The opponents among the colliders just found, in the order found.
template <class Each>
void for_each_opponent(const Character_Control& owner, Each&& each) {
    // The opponents are gathered before the first is touched, because a hit may lead to another
    // area query that refills the shared list.
    std::vector<Character_Control*> found;
    for (platform::Game_Object* hit : area_hits()) {
        if (hit->tag != owner.Eenemy_Tag) continue;
        if (auto* other = hit->get<Character_Control>()) found.push_back(other);
    }
    for (Character_Control* other : found) each(*other);
}

void find_in_box(const Character_Control& owner, float range, float half_length) {
    const Vec3 here = owner.object().position();
    // The box lies ahead of the owner. At (0, 0) facing (1, 0) with range 4 and half_length 2, the
    // centre is (2, 0) and the box is given as {4, 2}, so its near edge starts at the owner.
    const platform::Vec2 centre{here.x + owner.direct.x * half_length, here.y + owner.direct.y * half_length};
    owner.scene().physics().overlap_box(centre, {range, range / 2}, 0, characters(), area_hits());
}

// A target that is unset or gone gives false, so the skill does not start.
bool target_within(const Character_Control& owner, float range) {
    const Character_Control* target = owner.Target.get();
    return target && platform::flat_distance(owner.object().position(), target->object().position()) <= range;
}

// An attached effect is parented to the fighter and moves with it. Without a spawner the effect is
// skipped and the skill still works.
void spawn_on(VXF_Type type, Character_Control& at, bool attached) {
    if (auto* spawner = Spawn_Manager::Instance())
        spawner->spawn_Skill_Vxf(type, at.object().position(), {}, attached ? &at.object() : nullptr, 0, nullptr);
}

template <class Buff>
void give(Character_Control& target, float time, float value) {
    // The buff is set up while it is still owned here, then ownership passes to the target.
    auto buff = std::make_unique<Buff>();
    buff->Inite_Buff(time, value, &target);
    target.Get_new_Buff(std::move(buff));
}

}  // namespace

bool Skill_Fire::Skill_Trigger() {
    // The range is tested first, so the base trigger does not run at all for a target out of
    // reach.
    if (!target_within(*Ower, Skill_range) || !Skill_Base::Skill_Trigger()) return false;
    Play_Own_Clip();
    return true;
}

void Skill_Fire::Skill_Action() {
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_火焰");
    spawn_on(VXF_Type::Fire_attack, *Ower, true);
    Tally();
    find_in_box(*Ower, Skill_range, Skill_range / 2);
    // Read once before the hits, so every opponent is struck with the same attack. With attack 10
    // and Value_1 at 1.5 each takes a hurt of 15, before whatever On_Hurt does with it.
    const float attack = Ower->Data.Get_Add_Attack();
    for_each_opponent(*Ower, [&](Character_Control& other) {
        platform::log_info(std::to_string(attack));
        float hurt = 0;
        other.On_Hurt(attack * Data.Value_1, hurt, Damage_Type::Fire);
        give<Buff_Dot>(other, 5, Data.Value_2);
    });
}

bool Skill_Acid::Skill_Trigger() { return target_within(*Ower, Skill_range) && Skill_Base::Skill_Trigger(); }

void Skill_Acid::Skill_Action() {
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_吐酸");
    spawn_on(VXF_Type::Acid_attack, *Ower, true);
    Tally();
    find_in_box(*Ower, Skill_range, Skill_range / 2);
    const float attack = Ower->Data.Get_Add_Attack();
    // The delayed damage is drawn inside the loop, so each opponent gets its own random amount.
    for_each_opponent(*Ower, [&](Character_Control& other) {
        float hurt = 0;
        other.On_Hurt(attack * Data.Value_1, hurt, Damage_Type::Acid);
        give<Buff_Delay_Damage>(other, delay_time,
                                static_cast<float>(platform::random().range(delay_low, delay_high + 1)));
    });
}

bool Skill_Ice::Skill_Trigger() { return target_within(*Ower, Skill_range) && Skill_Base::Skill_Trigger(); }

void Skill_Ice::Skill_Action() {
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_冰冻");
    spawn_on(VXF_Type::Ice_attack, *Ower, true);
    Tally();
    // A circle round the owner, so unlike fire and acid the direction it faces does not matter.
    Ower->scene().physics().overlap_circle(Ower->object().position().xy(), Skill_range, characters(), area_hits());
    const float attack = Ower->Data.Get_Add_Attack();
    for_each_opponent(*Ower, [&](Character_Control& other) {
        float hurt = 0;
        other.On_Hurt(attack * Data.Value_1, hurt, Damage_Type::Ice);
        give<Buff_Ice>(other, 5, Data.Value_2);
    });
}

void Skill_Lager::Inite_Skill() {
    Skill_Base::Inite_Skill();
    // Value_1 is the length of the stun here, not a damage factor as in the skills above.
    Skill_time = Data.Value_1;
}

void Skill_Lager::Skill_Action() {
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_战吼");
    spawn_on(VXF_Type::attack_largh, *Ower, true);
    Tally();
    const auto* opponents = Opponents_Of(*Ower);
    if (!opponents) return;
    const Vec3 here = Ower->object().position();
    // A copy: a stun may end a battle and change the list.
    const std::vector<Character_Control*> near = *opponents;
    // Opponents being dragged are passed over. The rest within range are stunned, and this skill
    // deals no damage of its own.
    for (Character_Control* other : near)
        if (!other->Is_Dragged() && platform::flat_distance(here, other->object().position()) <= Skill_Range)
            other->Dizzy_Trigger(Skill_time);
}

bool Skill_Impact::Skill_Trigger() {
    platform::log_info("Skill_Trigger_1");
    const auto* opponents = Opponents_Of(*Ower);
    // An empty opposing side stops the skill before the base trigger runs.
    if (!opponents || opponents->empty() || !Skill_Base::Skill_Trigger()) return false;
    platform::log_info("Skill_Trigger");
    return true;
}

void Skill_Impact::Skill_Action() {
    platform::log_info("Skill_Action");
    Skill_Base::Skill_Action();
    Audio_Manager::Play(Audio_Type::角色, "角色_重力");
    const auto* opponents = Opponents_Of(*Ower);
    // Checked again because the side may have emptied since the trigger; the mean below would
    // divide by zero.
    if (!opponents || opponents->empty()) return;
    Vec3 sum;
    for (const Character_Control* other : *opponents) sum = sum + other->object().position();
    // The effect appears at the opponents' average position: x values 2, 4 and 9 sum to 15 and
    // give 5.
    const Vec3 centre = sum * (1.0f / static_cast<float>(opponents->size()));
    Tally();
    // Parented to the owner's parent, so the effect stays where it was placed when the owner
    // moves.
    if (auto* spawner = Spawn_Manager::Instance())
        spawner->spawn_Skill_Vxf(VXF_Type::Dead_Star, centre, {}, Ower->object().parent(), 0, nullptr);
}
