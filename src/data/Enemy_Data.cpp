/*
 * Turns an enemy's table row into what it carries and leaves behind: random genes, reward items
 * and a dead body. A body made without given genes draws them through Get_Random_Gene and hands
 * them to the overload that fills the record. Walk_Animation stands apart and maps a kind to an
 * animation name.
 */
#include "data/Enemy_Data.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Identity_Code.h"
#include "platform/log.h"
#include "platform/random.h"

const char* Walk_Animation(Enemy_Type type) {
    switch (type) {
        case Enemy_Type::无机:
        case Enemy_Type::星云:
        case Enemy_Type::机械:
        case Enemy_Type::蜂巢: return "walk";
        case Enemy_Type::深鸣:
        case Enemy_Type::远古:
        case Enemy_Type::鳞片: return "walk_2";
        default: return "walk_3";
    }
}

std::vector<Gene_Data> Enemy_Data::Get_Random_Gene() const {
    // Copies, since drawn genes are erased from them below; their order must match that of the
    // weights.
    std::array<std::vector<Gene_Data>, 3> pools{unique_gene_pool, Uncommon_Data_pool, normal_Data_pool};
    constexpr std::array<float, 3> weights{2, 3, 5};
    std::vector<Gene_Data> result;
    for (int pick = 0; pick < genes_per_enemy; ++pick) {
        float total = 0;
        // Weights of filled pools are scaled to 100: with all three filled the bounds are 20, 50
        // and 100, without the unique pool 37.5 and 100.
        for (size_t i = 0; i < pools.size(); ++i) total += pools[i].empty() ? 0 : weights[i];
        if (total <= 0) break;
        const float r = platform::random().range(0.0f, 100.0f);
        // An empty pool has no share; r = 0 must not land on it, so the walk skips it.
        size_t chosen = pools.size();
        float bound = 0;
        for (size_t i = 0; i < pools.size(); ++i) {
            if (pools[i].empty()) continue;
            bound += weights[i] * 100 / total;
            // Set before the test, so a last bound rounded to just under r still leaves the last
            // filled pool chosen.
            chosen = i;
            if (r <= bound) break;
        }
        if (chosen == 1) platform::log_info(std::to_string(bound));
        auto& pool = pools[chosen];
        const int index = platform::random().range(0, static_cast<int>(pool.size()));
        // Copied before the erase, which would invalidate a reference into the pool.
        const Gene_Data gene = pool[static_cast<size_t>(index)];
        pool.erase(pool.begin() + index);
        result.push_back(gene);
        // This may empty a pool, which is why the total is worked out anew for the next pick.
        if (gene.gene_type == Gene_Type::Skill)
            for (auto& p : pools) std::erase_if(p, [](const Gene_Data& g) { return g.gene_type == Gene_Type::Skill; });
    }
    return result;
}

std::vector<Material_Data> Enemy_Data::Get_Reward_Count(const Material_Data& item) const {
    const int n = platform::random().range(exter_count.x, exter_count.y);
    // Without the floor at 0 a negative draw would become a huge size_t.
    return std::vector<Material_Data>(static_cast<size_t>(std::max(n, 0)), item);
}

DeadBody_Base Enemy_Data::Make_Dead_Body(const Material_Data& item) const { return Make_Dead_Body(item, Get_Random_Gene()); }

DeadBody_Base Enemy_Data::Make_Dead_Body(const Material_Data& item, const std::vector<Gene_Data>& genes) const {
    DeadBody_Base body;
    body.enemy_name = static_cast<int32_t>(type);
    body.material = item;
    // The integer range leaves out its upper bound, so y + 1 lets y come up: 2 and 4 give 2, 3 or
    // 4.
    body.mater_Count = platform::random().range(exter_count.x, exter_count.y + 1);
    body.gene_Datas = genes;
    body.hasCode = next_identity_code();
    return body;
}
