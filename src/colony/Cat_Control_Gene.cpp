// What genes do to a cat's stats: applied once when the cat adopts them, reversed
// when a bad gene is removed.
#include <algorithm>
#include <array>

#include "colony/Cat_Control.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The stats 主打陪伴 shifts; its removal shifts the same ones back.
std::array<game_value*, 7> companion_stats(Cat_Data& d) {
    // The pointers reach into d, so they hold only while that Cat_Data lives. The lifespan is
    // absent because the same gene scales it by Value_1 instead of shifting it by Value_2.
    return {&d.zhihui_value_Base, &d.lingqiao_value_Base, &d.Attack_value_Base, &d.Body_value_Base,
            &d.Skill_Value_Base,  &d.speed_Base,          &d.Power_Recover_value_Base};
}

// Signed: +1 applies a gene, -1 reverses it.
void apply(Cat_Data& d, const Gene_Data& g, float sign) {
    // Additive effects need no branch for removal: a Value_1 of 5 goes in as 5 and comes back as
    // -5. The effects that a change of sign cannot undo test sign themselves.
    const float v1 = g.Value_1 * sign;
    const float v2 = g.Value_2 * sign;
    // A scale is undone by its inverse; a zero scale cannot be, and is left alone.
    auto scale = [&](game_value& v) {
        // Uses the unsigned Value_1, since a factor is undone by division: 0.5 on the way in
        // becomes Set_Mult(2) on the way out.
        if (sign > 0) v.Set_Mult(g.Value_1);
        else if (g.Value_1 != 0) v.Set_Mult(1 / g.Value_1);
    };
    // A gene without a case here still sits in the cat's list but changes no stat.
    switch (g.gene_name) {
        case Gene_Name::Null: platform::log_error("基因为null"); break;
        case Gene_Name::聪慧:
        case Gene_Name::聪明绝顶: d.zhihui_value_Base.Set_base_add(v1); break;
        case Gene_Name::敏捷:
        case Gene_Name::身手超群: d.lingqiao_value_Base.Set_base_add(v1); break;
        case Gene_Name::好战:
        case Gene_Name::所向披靡: d.Attack_value_Base.Set_base_add(v1); break;
        case Gene_Name::强健:
        case Gene_Name::魁梧奇伟: d.Body_value_Base.Set_base_add(v1); break;
        case Gene_Name::贵血:
        case Gene_Name::奇髓珍脉: d.Skill_Value_Base.Set_base_add(v1); break;
        case Gene_Name::长寿:
        case Gene_Name::长生不老: d.life_length_Base.Set_base_add(v1); break;
        case Gene_Name::神工锤: d.Creat_effective_Base.Change_mult(v1); break;
        case Gene_Name::工作狂热: d.All_Work_effective_Base.Set_base_add(v1); break;
        case Gene_Name::满足感: d.Power_Recover_value_Base.Change_mult(v1); break;
        case Gene_Name::宽背: d.Take_Weight_Base.Change_mult(v1); break;
        // On the base value, so that 绝育's zero multiplier silences a stud cat too.
        case Gene_Name::种猫: d.Breed_Weight.Base_value += sign; break;
        case Gene_Name::笨猫:
        case Gene_Name::胆小: d.Attack_value_Base.Set_base_add(v1); break;
        case Gene_Name::肢体不协调: d.lingqiao_value_Base.Set_base_add(v1); break;
        case Gene_Name::瘦猫: d.Body_value_Base.Set_base_add(v1); break;
        case Gene_Name::血质差: d.Skill_Value_Base.Set_base_add(v1); break;
        case Gene_Name::短寿: d.life_length_Base.Set_base_add(v1); break;
        case Gene_Name::虚弱:
            d.Attack_value_Base.Set_base_add(v1);
            d.Body_value_Base.Set_base_add(v1);
            break;
        case Gene_Name::呆傻:
        case Gene_Name::疯癫:
            d.zhihui_value_Base.Set_base_add(v1);
            d.lingqiao_value_Base.Set_base_add(v1);
            break;
        case Gene_Name::关节炎:
            d.Attack_value_Base.Set_base_add(v1);
            d.lingqiao_value_Base.Set_base_add(v1);
            break;
        case Gene_Name::应激:
            d.Skill_Value_Base.Set_base_add(v1);
            d.Body_value_Base.Set_base_add(v1);
            break;
        case Gene_Name::聋:
            d.Skill_Value_Base.Set_base_add(v1);
            d.life_length_Base.Set_base_add(v1);
            break;
        case Gene_Name::懒猫: d.All_Work_effective_Base.Set_base_add(v1); break;
        case Gene_Name::绝育:
            // Multiplying by zero has no inverse, so this gene bypasses scale and its removal goes
            // through Change_mult.
            if (sign > 0) d.Breed_Weight.Set_Mult(0);
            else d.Breed_Weight.Change_mult(1);
            break;
        case Gene_Name::矮脚: scale(d.speed_Base); break;
        case Gene_Name::急躁: scale(d.Consume_power_value_Base); break;
        case Gene_Name::主打陪伴:
            for (game_value* v : companion_stats(d)) v->Change_mult(v2);
            scale(d.life_length_Base);
            break;
        default: break;
    }
}

}  // namespace

// Effects of an earlier list are not reversed, so Data must not carry any gene effects yet. The
// cached power and carrying weight are not refreshed here either.
void Cat_Control::Set_Cat_Gene(std::vector<Gene_Data> genes) {
    gene_Datas = std::move(genes);
    for (const auto& g : gene_Datas) Active_Gene(g);
}

void Cat_Control::Active_Gene(const Gene_Data& gene) {
    // Reverse_Gene makes the same test, so the flag of a held gene must stay as it was on
    // adoption; otherwise removal would take back an effect that was not applied, or leave one
    // behind.
    if (gene.is_Lock) return;
    apply(Data, gene, 1);
}

void Cat_Control::Add_new_Gene(const Gene_Data& gene) {
    // A gene equal to one already held is dropped before it acts, so its effect does not stack.
    if (std::find(gene_Datas.begin(), gene_Datas.end(), gene) != gene_Datas.end()) return;
    gene_Datas.push_back(gene);
    Active_Gene(gene);
}

void Cat_Control::Reverse_Gene(const Gene_Data& gene) {
    // Only the harmful genes have a reversal; a locked gene never acted.
    if (gene.is_Lock) return;
    if (gene.gene_name == Gene_Name::Null) {
        platform::log_error("基因为null");
        return;
    }
    // This relies on the order of Gene_Name: 笨猫 must stay the first harmful gene, with the others
    // after it. A harmful gene placed earlier would leave the list while its effect stayed in the
    // stats.
    if (static_cast<int>(gene.gene_name) >= static_cast<int>(Gene_Name::笨猫)) apply(Data, gene, -1);
}

void Cat_Control::Remove_Bad_Gene(const Gene_Data& gene) {
    auto found = std::find(gene_Datas.begin(), gene_Datas.end(), gene);
    if (found == gene_Datas.end()) return;
    // The copy must come before the erase, which invalidates found and would also spoil the gene
    // parameter if it refers to an element of this list.
    const Gene_Data removed = *found;
    gene_Datas.erase(found);
    Reverse_Gene(removed);
    // A lesson that takes a gene away is no rest: the power the cat had stays,
    // within the maximum the removal leaves it.
    const float kept = power;
    // The caches are computed from Data, so this has to follow the reversal.
    Update_Cat_Data();
    Update_Value();
    // With 90 power and a new maximum of 80 the cat ends at 80; with 60 it stays at 60.
    power = std::min(kept, Max_power);
}

void Cat_Control::Remove_random_Gene() {
    std::vector<Gene_Data> bad;
    // Candidates are chosen by rarity, while the reversal goes by enum position, so the two must
    // agree on which genes are bad. Locked ones can be drawn too; they leave without a stat
    // change.
    for (const auto& g : gene_Datas)
        if (g.gene_rare == Gene_Rare::Bad) bad.push_back(g);
    // There must be at least one candidate before an index is drawn.
    if (bad.empty()) return;
    Remove_Bad_Gene(bad[static_cast<size_t>(platform::random().index(static_cast<int>(bad.size())))]);
}

void Cat_Control::Update_Cat_Data() {
    // The body value at the current level: with Base_precent 0.2, level 10 and a base of 50, x is
    // (0.2 + 0.2) * 50 = 20.
    const float x = (Data.Base_precent + static_cast<float>(Data.Cur_lv) * 0.02f) * Data.Body_value_Base.base();
    const game_value& t = Data.Take_Weight_Base;
    const game_value& p = Data.Power_Value;
    // The factors 2 here and 10 below match those in Get_Add_Take_Weight and Get_Add_Power_Value
    // and must change with them. An x of 20 brings 40 weight and 200 power before the multiplier
    // and the flat bonuses.
    Take_Weight = t.Value_add + t.Base_add + t.Base_mult * (2 * x + t.Base_value);
    Max_power = p.Value_add + p.Base_add + p.Base_mult * (10 * x + p.Base_value);
}
