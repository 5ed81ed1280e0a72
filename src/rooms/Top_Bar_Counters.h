#pragma once
// The five stock counters of the top bar (fuel, batteries, food, metal, essence),
// kept current from "Check_Storage_Size". The interface draws the labels and binds
// them here, so the counting rules live beside the stock and not in a widget.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "colony/Material_type.h"
#include "platform/scene.h"

class Top_Bar_Counters : public platform::Behaviour {
public:
    enum class Counter : int { Oil, battary, Food, matel, diadamage };
    static constexpr int counter_count = 5;

    std::array<int, counter_count> values{};
    // Called with a counter whose value was refreshed; the interface sets its label.
    std::function<void(Counter, const std::string&)> on_change;

    void awake() override;
    // After the colony's start-up has filled the stock.
    void start() override { Refresh_All(); }
    void on_destroy() override;
    void Check_Storage_Size(Material_type kind);
    // Every counter at once, as the interface does when it starts.
    void Refresh_All();
    int Value(Counter counter) const { return values[static_cast<size_t>(counter)]; }
    std::string Text(Counter counter) const { return std::to_string(Value(counter)); }

    // The counter an item kind shows in; none for kinds the bar does not count.
    static std::optional<Counter> Counter_Of(Material_type kind);

private:
    void Refresh(Counter counter);
};
