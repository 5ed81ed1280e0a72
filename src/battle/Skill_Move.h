#pragma once
// The cooldown skills that move their owner: the rocket dash to the farthest
// opponent and the ground splitter's jump onto the nearest one. Neither hurts.
#include "battle/Skill_Base.h"
#include "platform/handle.h"
#include "platform/math.h"

// Shows the owner's trail in a colour and hides it a little after the move ends.
class Trail_Skill : public Skill_Base {
protected:
    static constexpr float trail_linger = 0.5f;
    void Show_Trail(platform::Color color);
    void Fade_Trail();
    void Count_Trail(float dt);

private:
    float trail_hide_in_ = 0;
};

class Skill_Run_Fire : public Trail_Skill {
public:
    platform::Handle<Character_Control> Target;
    platform::Color trail{1, 0.2f, 0.1f, 1};
    platform::Vec3 run_dircte;
    // Tuned per frame at 60 frames a second, as every field speed.
    float Run_speed = 800;

    bool Skill_Trigger() override;
    void Skill_Action() override;
    void Cancle_Skill() override;
    void update() override;

private:
    void Stop(bool keep_trigger);
};

class Skill_Jump_Attack : public Trail_Skill {
public:
    platform::Vec3 targer_pos;
    platform::Vec3 Start_pos;
    bool is_jump = false;
    platform::Color trail{1, 1, 1, 1};
    float beizer = 0;

    static constexpr float lift_delay = 0.3f;  // then untouchable, and the jump starts
    static constexpr float jump_time = 1;

    bool Skill_Trigger() override;
    void Skill_Action() override;
    void Cancle_Skill() override;
    void update() override;

private:
    void Land();
    float lift_in_ = 0;
};
