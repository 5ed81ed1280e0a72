/*
 * Adds battle events to the director's current record. Each call asks fought() for that record
 * first and does nothing on null, so callers need no check of their own.
 */
#include "battle/Battle_Tally.h"

#include "battle/Battale_Manager.h"

namespace {

Battle_Record* fought() {
    auto* director = Battale_Manager::Instance();
    if (!director || director->phase == Battle_Phase::colony) return nullptr;
    return director->Current_Record();
}

}  // namespace

void Tally_Skill(Gene_Name gene) {
    if (auto* record = fought()) ++record->skills[enum_name(gene)];
}

void Tally_Damage(Damage_Type type, float amount) {
    // A hit resisted down to 0 adds nothing to the damage table.
    if (auto* record = fought(); record && amount > 0) record->damage[enum_name(type)] += amount;
}

void Tally_Buff(const char* buff_class, bool applied) {
    // The flag picks the table, then that table's count for the class name goes up by one.
    if (auto* record = fought()) ++(applied ? record->buffs_applied : record->buffs_refused)[buff_class];
}

void Tally_Launch(Projectile_Kind kind) {
    if (auto* record = fought()) ++record->projectiles[static_cast<size_t>(kind)].launched;
}

void Tally_Projectile_End(Projectile_Kind kind, bool landed) {
    if (auto* record = fought()) {
        Projectile_Count& count = record->projectiles[static_cast<size_t>(kind)];
        ++(landed ? count.landed : count.expired);
    }
}
