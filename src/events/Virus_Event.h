#pragma once
// The plague's spreading object: while the colony runs, every Gap seconds it infects
// one living cat that is neither infected nor asleep, drawn uniformly. It lives as
// long as the plague does; the cats it infected stay so until tapped well.
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"

class Cat_Control;
struct Event_Data_Table;

class Virus_Event : public platform::Behaviour {
public:
    float Gap = 0;
    float Cur_time = 0;

    void awake() override;
    void on_destroy() override;
    void update() override;
    // "Stop_room".
    void Stop(bool stopped) { colony_stopped_ = stopped; }

private:
    void Infect_One();

    bool colony_stopped_ = false;
    std::vector<Cat_Control*> candidates_;  // kept, so a draw allocates nothing
};

// The template: a spreading object under the parent with the table's gap and first
// wait; stopped tells it whether the colony stands still now.
platform::Handle<Virus_Event> Spawn_Virus_Event(platform::Game_Object& parent, const Event_Data_Table& table,
                                               bool stopped);
