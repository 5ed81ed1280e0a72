/*
 * Keeps one shared count of the units that should exist, from a starting figure and the changes
 * noted since.
 */
#include "colony/Unit_Ledger.h"

Unit_Ledger& Unit_Ledger::Ledger() {
    static Unit_Ledger ledger;
    return ledger;
}

void Unit_Ledger::Start(int64_t units) {
    start_ = units;
    by_change_ = {};
}

int64_t Unit_Ledger::Expected() const {
    using enum Unit_Change;
    const auto of = [this](Unit_Change why) { return by_change_[static_cast<size_t>(why)]; };
    // Starting at 10 with 3 produced and 1 consumed gives 12.
    return start_ + of(production) - of(consumption) + of(reward) - of(loss);
}

std::string Unit_Ledger::Describe() const {
    // The order must match Unit_Change, whose values index by_change_.
    static constexpr const char* names[] = {"produced", "consumed", "rewarded", "lost"};
    std::string text = "started " + std::to_string(start_);
    for (size_t i = 0; i < by_change_.size(); ++i) text += std::string(", ") + names[i] + " " + std::to_string(by_change_[i]);
    return text;
}
