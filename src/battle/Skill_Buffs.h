#pragma once
// The buffs skills give: a burn that ticks, an acid hit that lands later, and a slow.
#include "battle/Buff_Item.h"

// Five fire ticks of its value, spread over its time.
class Buff_Dot : public Buff_Item {
public:
    static constexpr int ticks = 5;

    void Inite_Buff(float time, float value, Character_Control* target) override;
    void Buff_Update(float time) override;
    const char* Name() const override { return "Buff_Dot"; }
};

// One Normal hit of its value when its time ends: acid resistance does not stop it.
class Buff_Delay_Damage : public Buff_Item {
public:
    void Inite_Buff(float time, float value, Character_Control* target) override;
    void End_Buff_Trigger() override;
    void Buff_Update(float time) override;
    const char* Name() const override { return "Buff_Delay_Damage"; }
};

// Takes its value off the speed multiplier while it lasts; an Ice buff, so
// immunity to ice refuses it.
class Buff_Ice : public Buff_Item {
public:
    void Inite_Buff(float time, float value, Character_Control* target) override;
    void Recover_Buff() override;
    void End_Buff_Trigger() override;
    void Buff_Update(float time) override;
    const char* Name() const override { return "Buff_Ice"; }

private:
    bool applied_ = false;
};
