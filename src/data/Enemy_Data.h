#pragma once
// One row of the enemy table: how a kind looks, the gene pools its enemies draw
// from, what it drops, what researching its body yields and what it is worth.
// Rows are descriptions; the draws work on copies and never change the row.
#include <cstdint>
#include <vector>

#include "core/Enemy_Type.h"
#include "core/Material_Data.h"
#include "core/Cat_Darw_Package.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Data.h"

// Two bounds of a count, as the table gives them.
struct Count_Range {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Count_Range&, const Count_Range&) = default;
};

struct Enemy_Data {
    Enemy_Type type = Enemy_Type::人形;
    // Mode_Id picks the painted figure; a negative id means the kind has none and
    // is drawn with its icon (pre_modle) alone.
    Mode_sprte modle;
    platform::Sprite_Id pre_modle = platform::no_sprite;
    float zhihui_Value = 0;
    float linqiao_value = 0;
    float Attack_Value = 0;
    float Power_Value = 0;
    float Skill_Valuel = 0;
    std::vector<Gene_Data> unique_gene_pool;
    std::vector<Gene_Data> Uncommon_Data_pool;
    std::vector<Gene_Data> normal_Data_pool;
    Material_type reserch_material = Material_type::Null;
    Material_type Dead_Material = Material_type::Null;
    int32_t Dead_Count = 0;
    Count_Range exter_count;  // the research yield count
    float Exp_value = 0;

    static constexpr int genes_per_enemy = 2;

    // At most two genes, never two skill genes.
    std::vector<Gene_Data> Get_Random_Gene() const;
    // exter_count.x to exter_count.y - 1 copies of `item`, the record of reserch_material.
    std::vector<Material_Data> Get_Reward_Count(const Material_Data& item) const;
    // A body of this kind, with a new code, `item` as its material (the record of
    // reserch_material) and a count drawn from x to y: with genes drawn for it (a
    // battle's reward) or with the dying enemy's own.
    DeadBody_Base Make_Dead_Body(const Material_Data& item) const;
    DeadBody_Base Make_Dead_Body(const Material_Data& item, const std::vector<Gene_Data>& genes) const;
};

struct Enemy_Data_Table {
    static constexpr const char* file_name = "Enemy_Data_Table.json";
    std::vector<Enemy_Data> enemy_modle_list;

    // The first row of that kind, or none.
    const Enemy_Data* Find(Enemy_Type type) const {
        for (const auto& row : enemy_modle_list)
            if (row.type == type) return &row;
        return nullptr;
    }
};
