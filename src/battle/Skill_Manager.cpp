/*
 * Maps a gene to its effect in battle. Set_Skill first drops genes that have none, then requires a
 * table row, and last either attaches a behaviour to the character's object or writes a value on
 * the character itself. An attached behaviour looks up its own row when it starts, while the
 * direct values are read from the row found here.
 */
#include "battle/Skill_Manager.h"

#include <algorithm>
#include <string>

#include "battle/Character_Control.h"
#include "battle/Skill_Area.h"
#include "battle/Skill_Health.h"
#include "battle/Skill_Heart_Call.h"
#include "battle/Skill_Move.h"
#include "battle/Skill_Passive.h"
#include "battle/Skill_Ranged.h"
#include "battle/Skill_Star_King.h"
#include "data/Game_Tables.h"
#include "platform/log.h"

namespace {

template <class Skill>
Skill& attach(Gene_Name name, Character_Control& character) {
    Skill& skill = character.object().add<Skill>();
    // Bind_Owner looks up the row by this value, so it must be in place before Start runs. The
    // skill is returned so that the caller can set more on it, as is done with is_magic.
    skill.gene = name;
    return skill;
}

// The genes this manager acts on; the others do nothing.
bool acts_in_battle(Gene_Name name) {
    // Keep this list in step with the switch in Set_Skill: a gene added only there is dropped
    // before it gets that far, and one added only here falls through to the default and does
    // nothing.
    switch (name) {
        case Gene_Name::喷火: case Gene_Name::吐酸: case Gene_Name::冰冻: case Gene_Name::火箭冲刺:
        case Gene_Name::裂地: case Gene_Name::重力: case Gene_Name::战吼: case Gene_Name::生物恢复:
        case Gene_Name::吸血: case Gene_Name::精防: case Gene_Name::强力凝血: case Gene_Name::超抗性:
        case Gene_Name::骨刺: case Gene_Name::鼓舞: case Gene_Name::神经反射: case Gene_Name::超维度:
        case Gene_Name::流星之王: case Gene_Name::麒麟臂: case Gene_Name::雷电: case Gene_Name::波动气功:
        case Gene_Name::流星呼唤: case Gene_Name::心灵穿透: case Gene_Name::法师麒麟臂:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Skill_Manager::Set_Skill(Gene_Name skill_name, Character_Control& character) {
    // Tested before the lookup, so a gene without a battle effect never logs a missing row.
    if (!acts_in_battle(skill_name)) return;
    const Gene_Data* row = game_tables().genes.Find(skill_name);
    // The row is required even for genes that read no value from it, such as 超抗性 and 超维度.
    if (!row) {
        platform::log_error(std::string(Gene_Data_Table::file_name) + ": no row for gene " + enum_name(skill_name) +
                            ", so it gives no skill in battle");
        return;
    }
    switch (skill_name) {
        case Gene_Name::喷火: attach<Skill_Fire>(skill_name, character); break;
        case Gene_Name::吐酸: attach<Skill_Acid>(skill_name, character); break;
        case Gene_Name::冰冻: attach<Skill_Ice>(skill_name, character); break;
        case Gene_Name::火箭冲刺: attach<Skill_Run_Fire>(skill_name, character); break;
        case Gene_Name::裂地: attach<Skill_Jump_Attack>(skill_name, character); break;
        case Gene_Name::重力: attach<Skill_Impact>(skill_name, character); break;
        case Gene_Name::战吼: attach<Skill_Lager>(skill_name, character); break;
        case Gene_Name::生物恢复: attach<Skill_Health>(skill_name, character); break;
        case Gene_Name::流星之王: attach<Skill_Star_King>(skill_name, character); break;
        case Gene_Name::麒麟臂: attach<Skill_Shoot>(skill_name, character); break;
        // Shares Skill_Shoot with 麒麟臂, whose row also supplies its numbers; this gene's own row
        // still has to exist for the behaviour to bind.
        case Gene_Name::法师麒麟臂: attach<Skill_Shoot>(skill_name, character).is_magic = true; break;
        case Gene_Name::雷电: attach<Skill_Line>(skill_name, character); break;
        case Gene_Name::波动气功: attach<Skill_Slow_Bullet>(skill_name, character); break;
        case Gene_Name::流星呼唤: attach<Skill_Star_Call>(skill_name, character); break;
        case Gene_Name::心灵穿透: attach<Skill_Heart_Call>(skill_name, character); break;
        case Gene_Name::强力凝血: attach<Skill_auto_Recover>(skill_name, character); break;
        case Gene_Name::骨刺: attach<Skill_Bone_attack>(skill_name, character); break;
        case Gene_Name::鼓舞: attach<Skill_Attack_promote>(skill_name, character); break;
        case Gene_Name::吸血: character.attack_recover = row->Value_1; break;
        case Gene_Name::精防: character.defend_table[static_cast<int>(Damage_Type::Shoot)] = row->Value_1; break;
        case Gene_Name::超抗性:
            for (Damage_Type type : {Damage_Type::lightning, Damage_Type::Fire, Damage_Type::Ice, Damage_Type::Acid})
                character.defend_table[static_cast<int>(type)] = 1;
            break;
        case Gene_Name::神经反射:
            // With V2 at 0.01, a lingqiao of 30 and V1 at 0.25, the product 0.3 is cut to 0.25. V1
            // is the ceiling and must not be negative, since clamp needs its bounds in order.
            character.Miss_Percent = std::clamp(row->Value_2 * character.Data.Get_Add_lingqiao(), 0.0f, row->Value_1);
            break;
        case Gene_Name::超维度:
            // Kept apart from Unattack because Skill_Jump_Attack sets that flag during a jump and
            // restores it from this one on landing. Without it the first landing would end the
            // gene's effect.
            character.UnAttack_Gene = true;
            character.Unattack = true;
            break;
        default: break;
    }
}
