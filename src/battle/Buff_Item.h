#pragma once
// A timed effect on a combatant, advanced by it every frame. A buff's effect starts
// only once the combatant has accepted it (Get_new_Buff may refuse one it is immune
// to), so Inite_Buff only stores the numbers and Recover_Buff starts the effect.
#include "battle/Battle_Types.h"

class Character_Control;

class Buff_Item {
public:
    virtual ~Buff_Item() = default;

    Damage_Type damagetype = Damage_Type::Normal;
    float Buff_Duration = 0;
    float Buff_Cur_Duration = 0;
    float Buff_trigger_Gap = 0;
    float Buff_trigger_Cur_Gap = 0;
    float Buff_Value = 0;
    Character_Control* ower = nullptr;
    bool is_complite = false;

    // Called by the combatant when it accepts the buff: the effect begins.
    virtual void Recover_Buff() {}
    virtual void Inite_Buff(float time, float value, Character_Control* target) {
        (void)time;
        (void)value;
        ower = target;
    }
    virtual void get_Buff_Trigger() {}
    virtual void End_Buff_Trigger() { is_complite = true; }
    virtual void Buff_Trigger_action() {}
    virtual void Buff_Update(float time) { (void)time; }
    // The class name the battle report counts it by.
    virtual const char* Name() const = 0;
};

// Super food: a flat attack bonus for a while.
class Promote_Attack_buff : public Buff_Item {
public:
    void Inite_Buff(float time, float value, Character_Control* target) override;
    void Recover_Buff() override;
    void End_Buff_Trigger() override;
    void Buff_Update(float time) override;
    const char* Name() const override { return "Promote_Attack_buff"; }

private:
    bool applied_ = false;
};
