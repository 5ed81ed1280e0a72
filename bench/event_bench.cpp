#include <benchmark/benchmark.h>

#include "colony_setup.h"
#include "events/Event_panel.h"
#include "events/Virus_Event.h"
#include "events/event_manager.h"

namespace {

// The events' own work in one frame of the working colony: the director counting a
// running plague down, the plague's spreading object and the open notice's timer.
void BM_Event_Frame(benchmark::State& state) {
    auto engine = bench::Working_Colony();
    event_manager& director = *event_manager::Instance();
    director.Play_Alone(Event_type::外星瘟疫);
    Virus_Event& virus = *director.Cur_Virus_orignal.get();
    Event_panel& notice = *director.panel;
    for (auto _ : state) {
        director.update();
        virus.update();
        notice.update();
        // The plague never runs out here.
        if (director.Cur_event_slider < 1) director.Cur_event_slider = director.Max_event_slider;
    }
}
BENCHMARK(BM_Event_Frame)->Unit(benchmark::kNanosecond);

}  // namespace
