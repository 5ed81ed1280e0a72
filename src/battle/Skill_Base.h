#pragma once
// A gene's battle behaviour on its combatant's object. The cooldown skills share
// one cycle: cool down, trigger (the owner enters Skill and plays the skill's clip),
// act at that clip's skill event, back to Idle. Only the running skill answers the
// event, so one skill's clip never fires another skill's effect.
#include "core/Gene_Data.h"
#include "platform/scene.h"

class Character_Control;

class Skill_Base : public platform::Behaviour {
public:
    float Skill_Load_Speed = 1;
    float Cur_skill_CD = 0;
    float Skill_CD = 0;
    Gene_Data Data;
    Character_Control* Ower = nullptr;
    bool On_skill = false;
    Gene_Name gene = Gene_Name::Null;  // set by the skill manager before Start

    void start() override { Start(); }
    void update() override { load_skill(); }

    // Finds the owner, becomes its running skill slot and sets up.
    virtual void Start();
    virtual void Inite_Skill();
    virtual void load_skill();
    virtual void Skill_Action();
    virtual bool Skill_Trigger();
    virtual void Cancle_Skill();

protected:
    // Finds the owner and copies the gene's row; false when either is missing.
    bool Bind_Owner();
    // Whether the owner's skill event is this skill's moment.
    virtual bool Acts_On_Event() const { return On_skill; }
    // Plays the clip named like the gene in place of "Skill".
    void Play_Own_Clip();
    // The owner can begin a skill now: not stunned, dragged, attacking or in another skill.
    bool Owner_Free() const;
    bool Battle_Over() const;
    // One act of this gene for the battle report.
    void Tally() const;
};
