#pragma once
// The cooldown skills that strike an area at their clip's event: fire breath, acid
// spit, freeze, war cry, and the gravity well.
#include "battle/Skill_Base.h"

// Fire breath: a box ahead, fire damage and a burn; its own clip "喷火".
class Skill_Fire : public Skill_Base {
public:
    float Skill_range = 3;

    bool Skill_Trigger() override;
    void Skill_Action() override;
};

// Acid spit: a longer box, acid damage and a Normal hit of 100 to 299 three seconds later.
class Skill_Acid : public Skill_Base {
public:
    float Skill_range = 5;
    static constexpr int delay_low = 100, delay_high = 299;
    static constexpr float delay_time = 3;

    bool Skill_Trigger() override;
    void Skill_Action() override;
};

// Freeze: ice damage and a slow to everyone within the circle.
class Skill_Ice : public Skill_Base {
public:
    float Skill_range = 2;

    bool Skill_Trigger() override;
    void Skill_Action() override;
};

// War cry: stuns every undragged opponent within reach for V1 seconds.
class Skill_Lager : public Skill_Base {
public:
    float Skill_Range = 2;
    float Skill_time = 0;

    void Inite_Skill() override;
    void Skill_Action() override;
};

// Gravity: a well at the opponents' average position; it pulls both sides.
class Skill_Impact : public Skill_Base {
public:
    bool Skill_Trigger() override;
    void Skill_Action() override;
};
