#include <benchmark/benchmark.h>

#include "colony_setup.h"
#include "events/Event_panel.h"
#include "events/Stone_Room.h"
#include "events/Virus_Event.h"
#include "events/event_manager.h"
#include "game/Game_Manager.h"
#include "platform/headless/headless_runner.h"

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

// The same with a meteor lodged and three cats breaking it up: the director and the
// meteor room's frame.
void BM_Event_Frame_Meteor(benchmark::State& state) {
    auto engine = bench::Working_Colony();
    event_manager& director = *event_manager::Instance();
    if (auto* game = Game_Manager::Instance()) game->dont_sleep = true;
    director.Play_Alone(Event_type::陨石穿洞);
    Stone_Room& stone = *director.Stone();
    for (int second = 0; second < 600 && stone.Worker_Count() < 3; ++second)
        platform::headless::run_frames(*engine, 60);
    if (stone.Worker_Count() < 3) state.SkipWithError("three workers never came");
    for (auto _ : state) {
        // Neither the breach nor its time runs out here.
        if (director.Cur_event_slider < 1) director.Cur_event_slider = director.Max_event_slider;
        if (stone.Cur_fix_slider > stone.Max_fix_slider - 1) stone.Cur_fix_slider = 0;
        director.update();
        stone.update();
    }
}
BENCHMARK(BM_Event_Frame_Meteor)->Unit(benchmark::kNanosecond);

}  // namespace
