/*
 * Gives a new cat its identity code and starting stats, and handles the two changes that come with
 * time: experience and the loss of life. Both methods report by their result whether a limit was
 * crossed, a new level or the end of the life, and leave the consequences to the caller and to
 * up_level_action.
 */
#include "colony/Cat_Data.h"

#include <algorithm>
#include <cmath>

#include "core/Identity_Code.h"

Cat_Data::Cat_Data() : Cat_code(next_identity_code()) {
    zhihui_value_Base.inite_value(100);
    lingqiao_value_Base.inite_value(100);
    Attack_value_Base.inite_value(100);
    Body_value_Base.inite_value(100);
    Skill_Value_Base.inite_value(100);
    life_length_Base.inite_value(100);
    speed_Base.inite_value(1);
    All_Work_effective_Base.inite_value(0);
    Creat_effective_Base.inite_value(0);
    Reserch_effective_Base.inite_value(0);
    Teach_effective_Base.inite_value(0);
    Consume_power_value_Base.inite_value(1);
    Power_Recover_value_Base.inite_value(2);
    Power_Value.inite_value(0);
    Take_Weight_Base.inite_value(2);
    Breed_Weight.inite_value(1);
}

// Passing 0 means the current level. Level 10 with Base_precent 0.2 gives 0.2 + 10 × 0.02 = 0.4.
float Cat_Data::Get_Cur_level_percent(int lv) const {
    const int level = lv != 0 ? lv : Cur_lv;
    return Base_precent + static_cast<float>(level) * 0.02f;
}

bool Cat_Data::Update_Cur_exp(float exp) {
    if (Cur_lv >= Max_Level) return false;
    const float total = Cur_Exp + exp;
    if (total < Cur_Max_Exp) {
        Cur_Exp = total;
        return false;
    }
    // One grant can raise several levels: 500 + 800 = 1300 against 600 leaves 100 experience and
    // adds 2 levels.
    Cur_Exp = std::fmod(total, Cur_Max_Exp);
    // Clamped as a float first: a huge grant must not overflow the level.
    const float level = static_cast<float>(Cur_lv) + std::trunc(total / Cur_Max_Exp);
    Cur_lv = static_cast<int>(std::clamp(level, 0.0f, static_cast<float>(top_level)));
    // At the top, the remainder is replaced by a full bar.
    if (Cur_lv == top_level) {
        lv_Max = true;
        Cur_Max_Exp = top_level_exp;
        Cur_Exp = top_level_exp;
    }
    // Runs once per grant, after level and experience are both up to date.
    if (up_level_action) up_level_action();
    return true;
}

bool Cat_Data::Reduce_Cat_life() {
    // The loss goes into Value_add, apart from the base that genes change.
    life_length_Base.Value_add -= 1;
    return Get_Add_life() <= 0;
}
