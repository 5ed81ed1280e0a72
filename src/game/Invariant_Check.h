#pragma once
// The colony's own bookkeeping, checked every frame in the checking build (the
// scene adds this only there; see platform/checks.h): stock never negative nor
// below what is promised; every unit in one place, its number changed only
// through a noted production, consumption, reward or loss (colony/Unit_Ledger.h);
// no task held twice, held while queued or held after it was recycled; every egg in
// exactly one place; nothing gone still listed or pointed at by a task, a cat, storage
// or the bridge;
// the clock moving while the colony runs, and the time scale what the speed
// button says. A broken rule logs one line naming it and the frame, and ends the run.
#include <cstdint>
#include <map>
#include <string>

#include "platform/scene.h"

class Game_Manager;

// Where the colony's units are, place by place.
struct Unit_Places {
    int64_t storage = 0, carried = 0, loose = 0;
    std::map<std::string, int64_t> rooms;  // by room name
    int64_t Total() const;
    // Each place whose count moved since `before`, as "storage +1, 自动生产 -2".
    std::string Changes_Since(const Unit_Places& before) const;
};

class Invariant_Check : public platform::Behaviour {
public:
    void update() override;

    // Any rule broken in this run; main turns it into the exit status.
    static bool Broken() { return broken_; }
    static constexpr int exit_status = 4;
    // The game counts every unit; a test that arranges its colony by hand, units or
    // eggs put in place with no production behind them, turns the count off.
    static inline bool count_units = true;

private:
    void Check_Stock();
    void Check_Units(bool fresh_colony);
    void Check_Tasks();
    void Check_Eggs();
    void Check_Listed();
    void Check_Task_Holders();
    void Check_Clock();
    void Fail(const char* rule, const std::string& detail);

    long long frame_ = 0;
    Unit_Places last_places_;
    const Game_Manager* last_game_ = nullptr;
    double last_clock_ = 0;
    bool last_stopped_ = false;
    static inline bool broken_ = false;
};
