/*
 * Counts down frame time and, each time the wait runs out, infects one cat picked from the
 * colony's roster. Spawn_Virus_Event fills in the table's values and the stop flag; the Stop_room
 * listener added in awake then keeps that flag current until on_destroy removes it.
 */
#include "events/Virus_Event.h"

#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "core/EventManager.h"
#include "data/Event_Data_Table.h"
#include "platform/random.h"

namespace {

Event_Listener<bool> Stop_Listener(Virus_Event* virus) { return Event_Listener<bool>::of(virus, &Virus_Event::Stop); }

}  // namespace

platform::Handle<Virus_Event> Spawn_Virus_Event(platform::Game_Object& parent, const Event_Data_Table& table,
                                               bool stopped) {
    auto& virus = parent.scene().create("Virus_Event", &parent).add<Virus_Event>();
    virus.Gap = table.Virus_Gap;
    virus.Cur_time = table.Virus_Cur_time;
    virus.Stop(stopped);
    return virus.handle_as<Virus_Event>();
}

void Virus_Event::awake() { EventManager::instatnce().AddEvent("Stop_room", Stop_Listener(this)); }

void Virus_Event::on_destroy() { EventManager::instatnce().RemoveEvent("Stop_room", Stop_Listener(this)); }

void Virus_Event::update() {
    if (colony_stopped_) return;
    Cur_time -= time().delta_time;
    if (Cur_time > 0) return;
    Infect_One();
    // The wait starts over even if Infect_One found nobody, so a colony with no candidates is
    // looked at again only after a full Gap.
    Cur_time = Gap;
}

void Virus_Event::Infect_One() {
    const Colony_Driver* driver = Colony_Driver::Current();
    if (!driver) return;
    candidates_.clear();
    for (Cat_Control* cat : driver->Roster())
        if (!cat->object().is_destroyed() && !cat->Had_Virus && cat->Cur_State != Cat_State_type::Sleep)
            candidates_.push_back(cat);
    if (candidates_.empty()) return;
    // Three candidates give an index from 0 to 2; the empty list has to return before this draw.
    candidates_[static_cast<size_t>(platform::random().index(static_cast<int>(candidates_.size())))]->Get_Virus();
}
