/*
 * Draws a child's genes and an egg's bad genes by weighted random rolls. Inite_Gene_Manager has to
 * fill the pools first. Get_Inherit_Gene then works in stages on copies: it merges the parents'
 * genes, rolls a rarity for each gene to inherit, picks genes of those rarities, tops up from the
 * pools and ends with the conflict pass; early returns leave the later stages out. Randomness goes
 * through draw, so a scripted source must follow the order and number of draws; index_but_last
 * draws nothing for a list of one.
 */
#include "genetics/Gene_Manager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/Game_Tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

void report(const std::string& line) { platform::log_info(line); }

std::string number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}

std::string names(const std::vector<Gene_Data>& genes) {
    std::string out;
    for (const auto& g : genes) out += std::string(enum_name(g.gene_name)) + ",";
    return out;
}

// Compares whole records with Gene_Data's ==, while has_name looks at the name alone.
bool contains(const std::vector<Gene_Data>& list, const Gene_Data& g) {
    return std::find(list.begin(), list.end(), g) != list.end();
}

bool has_name(const std::vector<Gene_Data>& list, Gene_Name name) {
    return std::any_of(list.begin(), list.end(), [&](const Gene_Data& g) { return g.gene_name == name; });
}

void remove_value(std::vector<Gene_Data>& list, const Gene_Data& g) {
    auto found = std::find(list.begin(), list.end(), g);
    if (found != list.end()) list.erase(found);
}

void remove_skills(std::vector<Gene_Data>& list) {
    std::erase_if(list, [](const Gene_Data& g) { return g.gene_type == Gene_Type::Skill; });
}

// Cumulative thresholds on a roll of 1 to 100, in the order Normal, Bad, Uncommon.
struct Thresholds {
    float normal = 0, bad = 0, uncommon = 0;
};

}  // namespace

Gene_Manager::Gene_Manager() : draw([](int min, int max) { return platform::random().range(min, max); }) {}

void Gene_Manager::Inite_Gene_Manager() { Inite_Gene_Manager(game_tables().genes); }

void Gene_Manager::Inite_Gene_Manager(Gene_Data_Table table) {
    gene_table = std::move(table);
    Normal_Gene_Pool = gene_table.Gene_normal_Data_List;
    Bad_Gene_Pool = gene_table.Gene_bad_Data_List;
    Uncommon_Gene_Pool = gene_table.Gene_uncommon_Data_List;
}

// Adds its draws to what the two output lists already hold, and genes already in Inherit_Gene use
// up slots when the fill is counted.
void Gene_Manager::Get_Inherit_Gene(const std::vector<Gene_Data>& Father_gene, const std::vector<Gene_Data>& Mather_gene,
                                    std::vector<Gene_Data>& Inherit_Bad_Gene, std::vector<Gene_Data>& Inherit_Gene) {
    // 1. The fill copies.
    std::vector<Gene_Data> normal_fill = Normal_Gene_Pool;
    std::vector<Gene_Data> bad_fill = Bad_Gene_Pool;
    // Genes inherited below are taken out of these copies, so the fill cannot draw them a second
    // time while the shared pools stay whole.
    std::vector<Gene_Data> uncommon_fill = Uncommon_Gene_Pool;
    report("-------------------基因报告--------------------");

    // 2. The parents' pool: the father's genes, then the mother's not already in it.
    std::vector<Gene_Data> pool = Father_gene;
    for (const auto& g : Mather_gene)
        if (!contains(pool, g)) pool.push_back(g);
    // Parents without genes give the child none, not even from the fill.
    if (pool.empty()) return;

    // 3. 基因优化 in the pool keeps every bad gene out of it.
    const bool optimised = has_name(pool, Gene_Name::基因优化);
    if (optimised) {
        report("含有基因优化");
        std::erase_if(pool, [](const Gene_Data& g) { return g.gene_rare == Gene_Rare::Bad; });
    }
    // 4. Report the pool.
    report("亲代组合的基因池:" + names(pool));

    // 5. Candidates of each class, in pool order.
    std::vector<Gene_Data> bad_c, normal_c, uncommon_c;
    for (const auto& g : pool) {
        if (g.gene_rare == Gene_Rare::Bad && !optimised) bad_c.push_back(g);
        if (g.gene_rare == Gene_Rare::Normal) normal_c.push_back(g);
        if (g.gene_rare == Gene_Rare::Uncommon) uncommon_c.push_back(g);
    }
    float normal_w = normal_c.empty() ? 0 : Normal_Inherit_weight;
    float bad_w = bad_c.empty() ? 0 : Bad_Inherit_weight;
    float uncommon_w = uncommon_c.empty() ? 0 : UnCommon_Inherit_weight;

    // 6. The class weights as cumulative thresholds on a roll; no class, no genes.
    if (normal_w + bad_w + uncommon_w == 0) return;
    Thresholds t;
    {
        // With all three classes present the weights 10, 5 and 2 sum to 17 and k is about 5.88, so
        // the thresholds are about 58.8, 88.2 and 100: rolls 1 to 58 are Normal, 59 to 88 Bad, the
        // rest Uncommon.
        const float k = 100 / (normal_w + bad_w + uncommon_w);
        t.normal = normal_w * k;
        t.bad = bad_w * k + t.normal;
        t.uncommon = uncommon_w * k + t.bad;
    }
    report("亲代基因类型继承权重= 普通基因:" + number(t.normal) + "劣质基因:" + number(t.bad) + "稀有基因:" + number(t.uncommon));

    // 7. How many genes to inherit: 1 up to the pool or the slots, whichever is fewer.
    const int most = std::min(static_cast<int>(pool.size()), Base_Slot_Count);
    const int count = draw(1, most + 1);
    report("继承基因数量:" + std::to_string(count));

    // 8. The rarities of the inherited genes.
    std::vector<Gene_Rare> drawn;
    std::string rolls;
    int drawn_normal = 0, drawn_bad = 0, drawn_uncommon = 0;
    for (int i = 0; i < count; ++i) {
        const int r = roll();
        rolls += std::to_string(r) + ",";
        const float rf = static_cast<float>(r);
        Gene_Rare d;
        if (rf <= t.normal) d = Gene_Rare::Normal;
        else if (t.normal < rf && rf <= t.bad) d = Gene_Rare::Bad;
        else d = Gene_Rare::Uncommon;
        drawn.push_back(d);
        const bool exhausted = d == Gene_Rare::Normal ? ++drawn_normal >= static_cast<int>(normal_c.size())
                               : d == Gene_Rare::Bad  ? ++drawn_bad >= static_cast<int>(bad_c.size())
                                                      : ++drawn_uncommon >= static_cast<int>(uncommon_c.size());
        if (!exhausted) continue;
        // The drawn class drops out; the other two come back at their configured weight.
        const float n = d == Gene_Rare::Normal || normal_c.empty() ? 0 : Normal_Inherit_weight;
        const float b = d == Gene_Rare::Bad || bad_c.empty() ? 0 : Bad_Inherit_weight;
        const float u = d == Gene_Rare::Uncommon || uncommon_c.empty() ? 0 : UnCommon_Inherit_weight;
        const float total = n + b + u;
        if (total == 0) {
            if (i != count - 1) platform::log_error("总权重为零");
            // No numbers: every comparison fails and later draws fall through to Uncommon.
            const float nan = std::numeric_limits<float>::quiet_NaN();
            t = {nan, nan, nan};
            continue;
        }
        const float k = 100 / total;
        // After Normal runs out, Bad at 5 and Uncommon at 2 give a k of about 14.3 and thresholds
        // of 0, 71.4 and 100. Rolls start at 1, so a Normal or Bad threshold of 0 can never be met
        // and shuts that class out.
        if (d == Gene_Rare::Normal) t = {0, b * k, u * k + b * k};
        else if (d == Gene_Rare::Bad) t = {n * k, 0, u * k + n * k};
        else t = {n * k, b * k + n * k, 0};
    }
    report("随机数:" + rolls);
    {
        std::string kinds;
        for (auto d : drawn) kinds += std::string(enum_name(d)) + ",";
        report("继承的基因类型:" + kinds);
    }

    // 9. Take the genes.
    for (auto d : drawn) {
        auto& candidates = d == Gene_Rare::Normal ? normal_c : d == Gene_Rare::Bad ? bad_c : uncommon_c;
        // A class may be drawn more often than it has genes, or lose several at once to the skill
        // rule; such a draw yields nothing, so the child can inherit fewer than count.
        if (candidates.empty()) continue;
        // Of three candidates this picks index 0 or 1; the last can be taken only once it is
        // alone.
        const auto at = candidates.begin() + index_but_last(candidates.size());
        const Gene_Data g = *at;
        if (d == Gene_Rare::Uncommon) {
            Inherit_Gene.push_back(g);
            remove_value(uncommon_fill, g);
            candidates.erase(at);
        } else if (d == Gene_Rare::Bad) {
            Inherit_Bad_Gene.push_back(g);
            remove_value(bad_fill, g);
            candidates.erase(at);
        } else {
            Inherit_Gene.push_back(g);
            // The first Normal skill gene removes the others, and itself, from the candidates and
            // the fill copy, so at most one is taken from these lists.
            if (g.gene_type == Gene_Type::Skill) {
                remove_skills(normal_fill);
                remove_skills(candidates);
            } else {
                remove_value(normal_fill, g);
                candidates.erase(at);
            }
        }
    }
    report("继承的基因:" + names(Inherit_Gene));
    report("继承的劣质基因:" + names(Inherit_Bad_Gene));

    // 10. Bad genes take no slot.
    int fill = Base_Slot_Count - static_cast<int>(Inherit_Gene.size());
    if (optimised) fill += 1;
    // Both bonuses look at the parents' pool, not at what the child got: with two good genes
    // inherited, 5 - 2 gives 3, 基因优化 makes it 4 and 基因扩容 6.
    if (has_name(pool, Gene_Name::基因扩容)) fill += 2;
    report("填充基因数量:" + std::to_string(fill));
    if (fill <= 0) return;

    // 11. The fill thresholds, a class without genes left counting as none.
    const float k = 100 / (Normal_Fill_weight + Bad_Fill_weight + UnCommon_Fill_weight);
    // The weights 10, 10 and 3 give thresholds of about 43.5 and 87. An empty class loses its band
    // without the others being rescaled, and what lies above fill_bad goes to Uncommon: with no
    // Normal genes that is every roll from 44 up.
    const float fill_normal = (normal_fill.empty() ? 0 : Normal_Fill_weight) * k;
    const float fill_bad = (bad_fill.empty() ? 0 : Bad_Fill_weight) * k + fill_normal;

    // 12. Each step goes on with a chance of 30 %; the first miss ends the whole rule.
    std::string filled;
    for (int step = 0; step < fill; ++step) {
        // The genes filled so far stay, but the steps after the loop run only if each fill step
        // passes its roll; for three steps that is 0.3 cubed, or 2.7 %.
        if (roll() > 30) return;
        const float r = static_cast<float>(roll());
        std::vector<Gene_Data>* from;
        std::vector<Gene_Data>* into;
        if (r <= fill_normal) {
            from = &normal_fill;
            into = &Inherit_Gene;
        } else if (fill_normal < r && r <= fill_bad) {
            from = &bad_fill;
            into = &Inherit_Bad_Gene;
        } else {
            from = &uncommon_fill;
            into = &Inherit_Gene;
        }
        // The thresholds are not recomputed in the loop, so a pool can run dry; that step is then
        // spent without a gene.
        if (from->empty()) continue;
        const auto at = from->begin() + index_but_last(from->size());
        const Gene_Data g = *at;
        from->erase(at);
        into->push_back(g);
        // Filling keeps to one normal skill gene too.
        if (from == &normal_fill && g.gene_type == Gene_Type::Skill) remove_skills(normal_fill);
        filled += std::string(enum_name(g.gene_name)) + ",";
    }

    // 13. Report the fill; 基因优化 drops the bad genes it may have drawn.
    report("填充的基因:" + filled);
    if (optimised) Inherit_Bad_Gene.clear();

    // 14. The conflict pass visits the good genes as they were when it began.
    const std::vector<Gene_Data> visit = Inherit_Gene;
    bool cleared = optimised;
    // Gathers the genes of one type from both lists, picks one and puts it back at the end of its
    // list with is_Lock set; with none found nothing changes.
    auto lock_one = [&](Gene_Type type) {
        std::vector<Gene_Data> found;
        for (const auto* list : {&Inherit_Gene, &Inherit_Bad_Gene})
            for (const auto& g : *list)
                if (g.gene_type == type) found.push_back(g);
        if (found.empty()) return;
        Gene_Data chosen = found[static_cast<size_t>(index_but_last(found.size()))];
        // The chosen gene is a copy, so its list is found again by name, the good list winning;
        // the erase takes all entries of that name and one locked entry replaces them.
        auto& list = has_name(Inherit_Gene, chosen.gene_name) ? Inherit_Gene : Inherit_Bad_Gene;
        std::erase_if(list, [&](const Gene_Data& g) { return g.gene_name == chosen.gene_name; });
        chosen.is_Lock = true;
        list.push_back(chosen);
    };
    for (const auto& g : visit) {
        if (g.gene_name == Gene_Name::豪猫 || g.gene_name == Gene_Name::基因优化) {
            if (!cleared) {
                Inherit_Bad_Gene.clear();
                cleared = true;
            }
        } else if (g.gene_name == Gene_Name::基因冲突_α) {
            lock_one(Gene_Type::Value);
        } else if (g.gene_name == Gene_Name::基因冲突_β) {
            lock_one(Gene_Type::Skill);
        }
    }
    report("-------------------end--------------------");
}

// Adds nothing in 40 % of calls; the second roll is reached in the other 60 % and passes at 30 %,
// so two genes come in 18 % of calls when the pool has enough.
void Gene_Manager::Get_Creat_Bad_Gene(std::vector<Gene_Data>& gen_list) {
    if (roll() > 60) return;
    std::vector<Gene_Data> copy = Bad_Gene_Pool;
    if (!copy.empty()) {
        const auto at = copy.begin() + index_but_last(copy.size());
        gen_list.push_back(*at);
        // Erased so that the second draw cannot pick the same entry; a pool of one leaves nothing
        // for it.
        copy.erase(at);
    }
    if (roll() > 30) return;
    if (!copy.empty()) gen_list.push_back(copy[static_cast<size_t>(index_but_last(copy.size()))]);
}
