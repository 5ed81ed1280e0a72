#pragma once
// One fighter on the battle field, cat or enemy: a small state machine (idle, walk,
// attack, dead, dragged, skill) under a behaviour, one damage formula, one healing
// formula, stuns, knock-backs and pins, and its timed effects. It fights with its
// own copy of a stats record, so nothing it does in battle reaches a colony cat.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Animator_trigger.h"
#include "battle/Battle_Types.h"
#include "battle/Buff_Item.h"
#include "colony/Cat_Data.h"
#include "core/Cat_Darw_Package.h"
#include "core/Enemy_Type.h"
#include "core/Gene_Data.h"
#include "core/Material_Data.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/widgets/listener_list.h"

namespace platform {
class Animator;
class Rigid_Body;
class Collider;
class Sprite_Renderer;
class Trail_Renderer;
class Particle_Burst;
class Sorting_Group;
}  // namespace platform

class Abanden_Item;
class Skill_Base;
class Vxf_Item;

class Character_Control : public platform::Behaviour {
public:
    Character_State Cur_State = Character_State::Idle;
    Battale_AI Cur_AI = Battale_AI::fight;
    Cat_Data Data;
    std::vector<Gene_Data> had_gene;
    platform::Animator* AN = nullptr;
    platform::Rigid_Body* rb = nullptr;
    platform::Collider* colde = nullptr;
    platform::Handle<Character_Control> Target;
    platform::Game_Object* Modle = nullptr;
    // The model's draw unit: fighters lower on the field are drawn in front.
    platform::Sorting_Group* depth_group = nullptr;
    float Cur_Health = 0;
    float Max_Health = 0;
    std::string Eenemy_Tag;
    platform::Vec3 direct;
    int Cur_Face = 1;
    float Check_Enemy_Range = 0;
    float Attack_Range = 0;
    float Check_Eenemy_Cd = scan_gap;
    float Attack_CD = 1;
    float Cur_Attack_CD = 0;
    float Attack_speed = 1;
    float Dizzy_Time = 0;
    float Lock_Time = 0;
    float Impact_Time = 0;
    bool is_dead = false;
    bool on_attack = false;
    bool is_Inite = false;
    bool Unattack = false;
    bool is_Dizzy = false;
    bool is_lock = false;
    Animator_trigger anim_trigger;
    platform::Listener_List<> Hurt_Event;
    platform::Listener_List<> Recover_Event;
    std::function<Character_Control*(const std::string&, platform::Vec3)> find_Event;
    float Miss_Percent = 0;
    float attack_recover = 0;
    float speed_mult = 100;
    platform::Trail_Renderer* taril = nullptr;
    platform::Particle_Burst* dizzy_vxf = nullptr;
    platform::Handle<Vxf_Item> lock_vxf;
    float defend_table[Damage_Type_count] = {};
    bool UnAttack_Gene = false;
    std::vector<std::unique_ptr<Buff_Item>> Cur_Buff_list;
    // The cooldown and healing skills on this object; Skill is the last one created.
    std::vector<Skill_Base*> Skill_list;
    Skill_Base* Skill = nullptr;
    platform::Sprite_Renderer* Health_fill = nullptr;
    platform::Game_Object* healt_root = nullptr;
    platform::Color Health_color{1, 1, 1, 1};
    platform::Color max_color{1, 1, 1, 1};
    platform::Color zero_color{1, 1, 1, 1};
    std::string attack_anim;
    std::string walk_anim = "walk";
    platform::Listener_List<> enter_attack_event;
    platform::Vec3 drag_pos;
    // Porter fields: where the loot lies, where it goes, and what is carried.
    platform::Vec3 Target_point;
    platform::Vec3 orignal_point;
    Material_Data proter_mater;
    platform::Game_Object* proter_point = nullptr;
    platform::Handle<Abanden_Item> Cur_abande;
    bool Back_ship = false;
    bool on_Start = false;
    bool on_Back = false;
    bool carrying = false;  // holds the item it was sent for

    static constexpr float porter_anim_speed = 2;
    static constexpr float arrive_radius = 0.1f;

    static constexpr float scan_gap = 0.1f;
    static constexpr float min_health = 5;
    static constexpr float max_health = 999;
    static constexpr float health_crumb = 0.001f;
    static constexpr float depth_orders_per_unit = 100;

    // The two builders; each does nothing on the other kind of combatant.
    virtual void Inite_Cat_Character(const std::vector<Gene_Data>* genes, const Cat_Darw_Package& package,
                                     const Cat_Data& data) {
        (void)genes;
        (void)package;
        (void)data;
    }
    virtual void Inite_Enemy_Character(const std::vector<Gene_Data>& genes, Enemy_Type type) {
        (void)genes;
        (void)type;
    }
    virtual void Inite_Character(const std::vector<Gene_Data>* genes);
    virtual void Dead_Trigger();
    virtual void Change_attack_anim() = 0;
    virtual void Flash_Color(platform::Color color) { (void)color; }

    void Start_battale() { is_Inite = true; }
    void update() override;

    // True when the combatant is dead after the hit (or was, or cannot be hurt).
    bool On_Hurt(float Damange, float& hurt_health, Damage_Type type);
    void Recover_Action(float health, bool over_max);
    void Dizzy_Trigger(float dizzy_time);
    void Imapct_Trigger(float impact_time, float imapct_speed, platform::Vec3 impacte_direct, bool is_dizzy);
    // Pins add up; the pin's effect is shown once and goes when the pin ends.
    void Lock_Move_trigger(float _lock_time);
    // The pin's end, whether its time ran out or its caster let go.
    void Release_Pin();
    // False when the combatant refuses the buff (immune to its kind).
    bool Get_new_Buff(std::unique_ptr<Buff_Item> buff);
    void Set_Cur_Direct(platform::Vec3 target);
    void Flip(platform::Vec3 toward);
    void Set_rb_velocty(platform::Vec3 value);
    Character_Control* Find_near_targer(const std::string& tag, platform::Vec3 pos);
    void Check_Range_enemy();
    void Fight_Attack_Trigger();
    // Ends a ranged attack clip: the shot is the skill's, the state is the fighter's.
    void Shoot_Attack_Trigger();
    // Back to a dynamic body after a swing, unless a pin holds it.
    void Release_Body() { Set_Body_Static(is_lock); }
    void Change_State(Character_State state);
    void Move_Action();
    // The outcome is decided: stuns end at once, effects stop.
    void Battle_Decided();
    void Set_Body_Static(bool is_static);
    void Add_Skill(Skill_Base& skill);
    // Stuns and drags stop every running skill, not only the last one created.
    void Cancel_Skills();
    bool Has_Gene(Gene_Name name) const;
    // Porters, after a victory: fetch exactly this item, or walk back empty-handed.
    void Set_Proter_Task(platform::Vec3 targt, Abanden_Item* item);
    void Come_Back_Task();
    // The carrying was skipped: the porter stops where it is and leaves the field.
    void Stop_Porter();

    bool Is_Dragged() const { return Cur_State == Character_State::Drag; }
    // Alive, undragged: what every target choice asks.
    bool Is_Targetable() const { return !is_dead && !Is_Dragged(); }
    // Body's fill ratio, 0..1.
    float Health_Ratio() const;

protected:
    void Fighter_Logic();
    void Healer_Logic();
    void Porter_Logic();
    // One step towards the point at the current speed; true once there.
    bool Walk_To(platform::Vec3 point);
    void Start_Walk();
    void Show_Porter(bool shown);
    Character_Control* Most_Wounded_Ally() const;
    void Drag_Action();
    void Drag_Begin();
    void State_Clock(float dt);
    void Update_Buffs(float dt);
    void Redraw_Health_Bar();
    bool Target_Lost() const;
    // Counts down to the next blow (or heal) at the target, then starts its clip; only a
    // fighter's blow tells the skills.
    void Swing_When_Ready(bool announce);
    // The states a fighter and a healer share: the swing at a target not lost, the drag;
    // death and a skill's channel wait.
    void Act_In_Place(bool announce, bool target_lost);
    void Hide_Stun();
    bool Battle_Over() const;
    // A gene's resistance softened or refused something: the report counts it.
    void Tally_Resisted(Damage_Type type) const;

private:
    bool trip_logged_ = false;
};
