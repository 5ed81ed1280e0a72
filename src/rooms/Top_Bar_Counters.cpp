/*
 * Keeps one stock total per counter of the top bar and reports each recount through on_change. A
 * storage event names a material, Counter_Of finds its counter, and Refresh adds up the kinds that
 * Kinds_Of lists for it. The two mappings must agree: a kind missing from the first triggers no
 * recount, and one missing from the second is never added.
 */
#include "rooms/Top_Bar_Counters.h"

#include <span>

#include "colony/Storage_Manager.h"
#include "core/EventManager.h"
#include "core/Game_Manager.h"

namespace {

Event_Listener<Material_type> Listener(Top_Bar_Counters* counters) {
    return Event_Listener<Material_type>::of(counters, &Top_Bar_Counters::Check_Storage_Size);
}

// The kinds a counter adds up: fuel counts both fuels, food every can.
std::span<const Material_type> Kinds_Of(Top_Bar_Counters::Counter counter) {
    using C = Top_Bar_Counters::Counter;
    // Static, because the returned span points into these arrays after the function has ended.
    static constexpr Material_type oil[] = {Material_type::初级燃料, Material_type::精炼燃料};
    static constexpr Material_type battery[] = {Material_type::电池};
    static constexpr Material_type food[] = {Material_type::素罐头, Material_type::肉罐头, Material_type::铁罐头,
                                             Material_type::超级罐头};
    static constexpr Material_type metal[] = {Material_type::类金属};
    static constexpr Material_type essence[] = {Material_type::珍质};
    switch (counter) {
        case C::Oil: return oil;
        case C::battary: return battery;
        case C::Food: return food;
        case C::matel: return metal;
        case C::diadamage: return essence;
    }
    return {};
}

}  // namespace

// The listener holds a pointer to this object, so on_destroy has to remove it, using an equal
// listener built the same way.
void Top_Bar_Counters::awake() { EventManager::instatnce().AddEvent("Check_Storage_Size", Listener(this)); }
void Top_Bar_Counters::on_destroy() { EventManager::instatnce().RemoveEvent("Check_Storage_Size", Listener(this)); }

std::optional<Top_Bar_Counters::Counter> Top_Bar_Counters::Counter_Of(Material_type kind) {
    switch (kind) {
        case Material_type::电池: return Counter::battary;
        case Material_type::初级燃料:
        case Material_type::精炼燃料: return Counter::Oil;
        case Material_type::类金属: return Counter::matel;
        case Material_type::素罐头:
        case Material_type::肉罐头:
        case Material_type::铁罐头:
        case Material_type::超级罐头: return Counter::Food;
        case Material_type::珍质: return Counter::diadamage;
        default: return std::nullopt;
    }
}

void Top_Bar_Counters::Check_Storage_Size(Material_type kind) {
    if (const auto counter = Counter_Of(kind)) Refresh(*counter);
}

void Top_Bar_Counters::Refresh_All() {
    // Relies on the counters being numbered from 0 without gaps.
    for (int i = 0; i < counter_count; ++i) Refresh(static_cast<Counter>(i));
}

void Top_Bar_Counters::Refresh(Counter counter) {
    auto* stock = Storage_Manager::Instance();
    auto* game = Game_Manager::Instance();
    int total = 0;
    // Without storage or game manager the total is 0 and is still published. Stocks of 3, 2, 0 and
    // 1 cans give a food total of 6.
    if (stock && game)
        for (Material_type kind : Kinds_Of(counter)) total += stock->Count_Of(game->Get_Material_data(kind));
    values[static_cast<size_t>(counter)] = total;
    if (on_change) on_change(counter, Text(counter));
}
