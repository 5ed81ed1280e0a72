/*
 * Fills an egg from a cat's genes, replacing whatever list it held before.
 */
#include "core/Gene_Egg_Base.h"

#include <algorithm>

#include "core/Identity_Code.h"
#include "platform/random.h"

void Gene_Egg_Base::inite_Gene_Egg(const std::vector<Gene_Data>& genes, const std::string& _Cat_name) {
    HashCode = next_identity_code();
    Cat_name = _Cat_name;
    Gene_List.clear();
    // Scanned before the loop, so the higher bar also covers genes listed ahead of 基因劣化: a Normal
    // gene that rolls 60 passes 50 but not 70.
    const bool degraded = std::any_of(genes.begin(), genes.end(),
                                      [](const Gene_Data& g) { return g.gene_name == Gene_Name::基因劣化; });
    const int bar = degraded ? 70 : 50;
    for (const Gene_Data& gene : genes) {
        const bool kept = gene.gene_rare == Gene_Rare::Uncommon || gene.gene_rare == Gene_Rare::Unique ||
                          platform::random().roll() > bar;
        if (kept) Gene_List.push_back(gene);
    }
}
