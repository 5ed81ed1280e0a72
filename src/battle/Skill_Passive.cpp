/*
 * Drives three abilities by their own clocks, with no trigger or clip. Each Start binds the owner
 * and sets up but skips the base's Add_Skill call, and each update does nothing until the owner is
 * ready, or once it is dead or the battle is over. Regeneration restarts its wait on a hurt event,
 * the spikes keep one clock per opponent struck, and inspire hands out buffs in waves.
 */
#include "battle/Skill_Passive.h"

#include <algorithm>
#include <memory>

#include "audio/Audio_Manager.h"
#include "battle/Battle_Sides.h"
#include "battle/Buff_Item.h"
#include "battle/Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"

void Skill_auto_Recover::Start() {
    if (Bind_Owner()) Inite_Skill();
}

void Skill_auto_Recover::Inite_Skill() {
    Skill_CD = Data.Value_1;
    Cur_skill_CD = Skill_CD;
    // With V1 at 5, a hurt event 3 seconds into the wait moves the first healing to 8 seconds.
    Ower->Hurt_Event.add([this] { Cur_skill_CD = Skill_CD; });
}

void Skill_auto_Recover::update() {
    if (!Ower || Ower->is_dead || !Ower->is_Inite || Battle_Over()) return;
    const float dt = time().delta_time;
    // Dragging only pauses the wait; once it has run out, healing goes on while the owner is
    // dragged.
    if (!Ower->Is_Dragged()) Cur_skill_CD -= dt;
    if (Cur_skill_CD > 0 || Ower->Cur_Health >= Ower->Max_Health) return;
    // A maximum of 200 with V2 at 0.05 asks for 10 health a second, or 0.2 in a frame of 0.02
    // seconds.
    Ower->Recover_Action(Ower->Max_Health * Data.Value_2 * dt, false);
    Tally();
}

void Skill_Bone_attack::Start() {
    if (Bind_Owner()) Inite_Skill();
}

void Skill_Bone_attack::Inite_Skill() {
    Skill_CD = Data.CD;
    enemy_tag = Ower->Eenemy_Tag;
    // Room for a crowd up front: the clocks then never allocate during the battle.
    contain_character.reserve(expected_near);
    Remove_list.reserve(expected_near);
    if (auto* spawner = Spawn_Manager::Instance()) {
        platform::Game_Object* at = Ower->Modle ? Ower->Modle : &Ower->object();
        spawner->spawn_Skill_Vxf(VXF_Type::Bonde_attack, at->position(), {}, at, 0, nullptr);
    }
}

bool Skill_Bone_attack::Has_Clock(const Character_Control& c) const {
    return std::any_of(contain_character.begin(), contain_character.end(),
                       [&c](const Character_clock& clock) { return clock.character.get() == &c; });
}

void Skill_Bone_attack::update() {
    if (!Ower || Ower->is_dead || Ower->Is_Dragged() || !Ower->is_Inite || Battle_Over()) return;
    const float dt = time().delta_time;
    for (Character_clock& clock : contain_character) clock.time -= dt;
    // Spent clocks go before the search, so an opponent still within reach can be struck again in
    // this same frame.
    std::erase_if(contain_character, [](const Character_clock& clock) { return clock.time <= 0; });
    static const platform::Layer_Mask characters = platform::layer_mask({"Character"});
    static std::vector<platform::Game_Object*> hits;
    scene().physics().overlap_circle(Ower->object().position().xy(), reach, characters, hits);
    for (platform::Game_Object* hit : hits) {
        if (hit->tag != enemy_tag) continue;
        auto* other = hit->get<Character_Control>();
        if (!other || other->is_dead || Has_Clock(*other)) continue;
        // The clock runs on when the opponent leaves: with a CD of 2, one that steps out and
        // returns after 1 second is not struck until the 2 are over.
        contain_character.emplace_back(other->handle_as<Character_Control>(), Skill_CD);
        float hurt = 0;
        other->On_Hurt(Data.Value_1, hurt, Damage_Type::Normal);
        Tally();
        // The hit may have decided the battle, and the remaining opponents are then left alone.
        if (Battle_Over()) return;
    }
}

void Skill_Attack_promote::Start() {
    if (Bind_Owner()) Inite_Skill();
}

void Skill_Attack_promote::Inite_Skill() {
    Skill_CD = Data.CD;
    Cur_skill_CD = Skill_CD;
    // Speeds up the waves but not the buff's length: with a CD of 10 and an added skill of 100 a
    // wave comes every 5 seconds, while each buff is still given 10.
    Skill_Load_Speed = Ower->Data.Get_Add_Skill() / 100 + 1;
}

void Skill_Attack_promote::update() {
    if (!Ower || Ower->is_dead || !Ower->is_Inite || Battle_Over()) return;
    Cur_skill_CD -= time().delta_time * Skill_Load_Speed;
    if (Cur_skill_CD > 0) return;
    Cur_skill_CD = Skill_CD;
    Inspire();
}

void Skill_Attack_promote::Inspire() {
    const auto* allies = Allies_Of(*Ower);
    if (!allies) return;
    Audio_Manager::Play(Audio_Type::角色, "角色_释放BUFF");
    const platform::Vec3 here = Ower->object().position();
    auto* spawner = Spawn_Manager::Instance();
    for (Character_Control* ally : *allies) {
        // Its owner is one of its side, at no distance: it inspires itself too.
        if (ally->is_dead || platform::flat_distance(here, ally->object().position()) > Promote_range) continue;
        auto buff = std::make_unique<Promote_Attack_buff>();
        buff->Inite_Buff(Skill_CD, Data.Value_1, ally);
        // The ally takes over the buff here. When it refuses, the sound, the effect and the tally
        // are skipped for it.
        if (!ally->Get_new_Buff(std::move(buff))) continue;
        Audio_Manager::Play(Audio_Type::角色, "角色_获得正面BUFF");
        if (spawner)
            spawner->spawn_Skill_Vxf(VXF_Type::attack_buff, ally->object().position(), {}, &ally->object(), 0, nullptr);
        Tally();
    }
}
