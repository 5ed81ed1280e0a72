/*
 * Copies a battle spec onto the bench, enemies first and then each cat with its genes, and starts
 * the battle; a refused gene or a failed start is only logged.
 */
#include "game/Test_Battle_Launch.h"

#include "platform/log.h"

void Test_Battle_Launch::update() {
    // Switched off first, so the bench is filled on one frame only.
    enabled = false;
    for (Enemy_Type kind : spec_.enemies) bench_.Add_New_Eenemy().Update_Head_icon(static_cast<int>(kind));
    for (const auto& genes : spec_.cats) {
        Battale_Selecton_item& row = bench_.Add_New_Cat();
        for (Gene_Name g : genes)
            if (!row.Add_New_Gene(enum_name(g)))
                platform::log_error(std::string("--test-battle: the bench refuses ") + enum_name(g) +
                                    " on this cat (one skill gene at most, battle genes only)");
    }
    if (!bench_.Start_Battle()) platform::log_error("--test-battle: the test battle could not start");
}
