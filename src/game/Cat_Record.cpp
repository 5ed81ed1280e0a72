/*
 * Copies a cat into a save record and back, and repairs record values that are out of range.
 * Check_Cat_Record() is meant to run before a cat is spawned from the record, and
 * Apply_Cat_Record() after. Looks, genes, names and deck are written here but not applied here, so
 * the caller has to hand them over when it spawns the cat. Priorities are stored by position
 * alone, so both directions depend on work_priority keeping its order.
 */
#include "game/Cat_Record.h"

#include <cmath>

#include "colony/Cat_Control.h"
#include "data/Cat_Color_Table.h"
#include "genetics/Cat_Modle.h"

Cat_Save_Data Cat_Record(const Cat_Control& cat, const Cat_Color_Table* looks) {
    Cat_Save_Data record;
    if (looks && cat.Skin_Modle) record.Cat_Darw = looks->pacage_to_SaveData(cat.Skin_Modle->Cur_Cat_package);
    record.gene_Datas = cat.gene_Datas;
    record.Point = cat.object().position();
    record.Cur_level = cat.Data.Cur_lv;
    record.Level = cat.Cur_level_number;
    record.Cur_pwoer_value = cat.power;
    record.Cur_Exp_value = cat.Data.Cur_Exp;
    for (const auto& [work, priority] : cat.work_priority) record.Work_priority.push_back(priority);
    record.on_Battale = cat.On_Battle_Cat;
    // Whole clips, rounded up: a living cat never reads back as 0, which means a full life.
    record.Cur_life = std::max(1, static_cast<int32_t>(std::ceil(cat.Data.Get_Add_life())));
    record.Front_name = cat.Data.Cat_front_name;
    record.Cat_name = cat.Data.Cat_name;
    return record;
}

void Apply_Cat_Record(Cat_Control& cat, const Cat_Save_Data& record) {
    cat.Data.Cur_lv = record.Cur_level;
    cat.Data.Cur_Exp = record.Cur_Exp_value;
    // The level's maximum power and carrying weight, as a level-up would set them: a
    // reloaded cat must not fall back to the strength of level 0.
    cat.Update_Cat_Data();
    // Follows Update_Cat_Data(), so that the saved power has the last word.
    cat.power = record.Cur_pwoer_value;
    cat.object().set_position(record.Point);
    // Zero keeps the full life the cat was spawned with. Otherwise the difference is added: a
    // record of 5 on a cat with 30 left adds -25.001 and leaves 4.999, which rounds up to 5 again
    // at the next save.
    if (record.Cur_life > 0)
        cat.Data.life_length_Base.Value_add +=
            static_cast<float>(record.Cur_life) - life_margin - cat.Data.Get_Add_life();
    const size_t keys = cat.work_priority.size();
    // Stops at the shorter list; priorities the record lacks stay as the cat has them.
    for (size_t i = 0; i < keys && i < record.Work_priority.size(); ++i)
        cat.Set_Work_Priority(cat.work_priority[i].first, record.Work_priority[i]);
    cat.On_Battle_Cat = record.on_Battale;
}

bool Is_Deck(int deck) { return deck == 1 || deck == 2 || deck == -1; }

void Check_Cat_Record(Cat_Save_Data& record, const std::string& where, std::vector<std::string>& problems) {
    if (!Is_Deck(record.Level)) {
        problems.push_back(where + ".Level: " + std::to_string(record.Level) + " is no deck, read as " +
                           std::to_string(default_deck));
        record.Level = default_deck;
    }
    if (record.Work_priority.size() > priority_count) {
        problems.push_back(where + ".Work_priority: " + std::to_string(record.Work_priority.size()) +
                           " entries, the first " + std::to_string(priority_count) + " are read");
        record.Work_priority.resize(priority_count);
    }
    // Runs after the cut, so dropped entries raise no messages. A priority of 4 or -1 becomes 3,
    // while 0 is valid and kept.
    for (size_t i = 0; i < record.Work_priority.size(); ++i) {
        int& priority = record.Work_priority[i];
        if (priority >= 0 && priority <= top_priority) continue;
        problems.push_back(where + ".Work_priority[" + std::to_string(i) + "]: " + std::to_string(priority) +
                           " is no priority, read as " + std::to_string(default_priority));
        priority = default_priority;
    }
}
