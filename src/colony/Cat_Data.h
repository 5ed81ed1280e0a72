#pragma once
// A cat's name, level, experience and sixteen stats. Every value the game uses is
// computed on demand from the stat records and the level percent, so a gene or an
// event changes one record and every reader sees it; only the cat agent caches a
// few of them (power, carrying weight, power use, speed).
#include <cstdint>
#include <functional>
#include <string>

#include "colony/game_value.h"

class Cat_Data {
public:
    Cat_Data();

    std::string Cat_name;
    std::string Cat_front_name;
    int64_t Cat_code = 0;
    float Cur_Max_Exp = exp_per_level;
    float Cur_Exp = 0;
    int Cur_lv = 0;
    int Max_Level = top_level;
    bool lv_Max = false;
    float Base_precent = 0.2f;

    game_value zhihui_value_Base;
    game_value lingqiao_value_Base;
    game_value Attack_value_Base;
    game_value Body_value_Base;
    game_value Skill_Value_Base;
    game_value life_length_Base;
    game_value speed_Base;
    game_value All_Work_effective_Base;
    game_value Creat_effective_Base;
    game_value Reserch_effective_Base;
    game_value Teach_effective_Base;
    game_value Consume_power_value_Base;
    game_value Power_Recover_value_Base;
    game_value Power_Value;
    game_value Take_Weight_Base;
    game_value Breed_Weight;

    // Called after a grant of experience changed the level.
    std::function<void()> up_level_action;

    static constexpr float exp_per_level = 600;
    static constexpr int top_level = 40;
    static constexpr float top_level_exp = 999;
    // Base_precent + 40 x 0.02 in single precision: the lifespan ignores the level.
    static constexpr float life_level_span = 0.79999995f;

    std::string Get_Cat_Name() const { return Cat_front_name + Cat_name; }
    float Get_Cur_level_percent(int lv = 0) const;

    float Get_Base_zhihui() const { return zhihui_value_Base.Get_base_value(level_percent()); }
    float Get_Base_lingqiao() const { return lingqiao_value_Base.Get_base_value(level_percent()); }
    float Get_Base_Attack() const { return Attack_value_Base.Get_base_value(level_percent()); }
    float Get_Base_Body() const { return Body_value_Base.Get_base_value(level_percent()); }
    float Get_Base_Skill() const { return Skill_Value_Base.Get_base_value(level_percent()); }
    float Get_Base_life() const { return life_length_Base.Get_base_value(40); }
    float Get_Base_speed() const { return speed_Base.base(); }
    float Get_Base_All_Work_effective() const { return All_Work_effective_Base.base(); }
    float Get_Base_Creat() const { return Creat_effective_Base.base(); }
    float Get_Base_Reserch() const { return Reserch_effective_Base.base(); }
    float Get_Base_Teach() const { return Teach_effective_Base.base(); }
    float Get_Base_Consume_power() const { return Consume_power_value_Base.base(); }
    float Get_Base_Power_Recover() const { return Power_Recover_value_Base.base(); }
    float Get_Base_Power_Value() const { return Power_Value.base(); }
    float Get_Base_Take_Weight() const { return Take_Weight_Base.base(); }
    float Get_Base_breed_weight() const { return Breed_Weight.base(); }

    float Get_Add_zhihui() const { return zhihui_value_Base.Get_Add_value(level_percent()); }
    float Get_Add_lingqiao() const { return lingqiao_value_Base.Get_Add_value(level_percent()); }
    float Get_Add_Attack() const { return Attack_value_Base.Get_Add_value(level_percent()); }
    float Get_Add_Body() const { return Body_value_Base.Get_Add_value(level_percent()); }
    float Get_Add_Skill() const { return Skill_Value_Base.Get_Add_value(level_percent()); }
    float Get_Add_life() const { return life_length_Base.Get_Add_value(Base_precent + life_level_span); }
    float Get_Add_speed() const { return speed_Base.Get_Add_value(1); }
    float Get_Add_All_Work_effective() const { return All_Work_effective_Base.Get_Add_value(1); }
    // The efficiencies read the abilities' level-scaled base, without their flat bonus.
    float Get_Add_Creat() const { return Creat_effective_Base.Get_Add_Value_2(Get_Base_lingqiao(), 0.01f); }
    float Get_Add_Reserch() const { return Reserch_effective_Base.Get_Add_Value_2(Get_Base_zhihui(), 0.01f); }
    float Get_Add_Teach() const { return Teach_effective_Base.Get_Add_Value_2(Get_Base_zhihui(), 0.01f); }
    float Get_Add_Consume_power() const { return Consume_power_value_Base.Get_Add_value(1); }
    float Get_Add_Power_Recover() const { return Power_Recover_value_Base.Get_Add_value(1); }
    float Get_Add_Power_Value() const { return Power_Value.Get_Add_Value_2(Get_Base_Body(), 10); }
    float Get_Add_Take_Weight() const { return Take_Weight_Base.Get_Add_Value_2(Get_Base_Body(), 2); }

    // True when the level changed.
    bool Update_Cur_exp(float exp);
    // True when the life is used up.
    bool Reduce_Cat_life();

private:
    float level_percent() const { return Get_Cur_level_percent(0); }
};
