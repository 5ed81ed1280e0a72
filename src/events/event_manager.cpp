/*
 * Runs the life of an event from draw to end, with On_Event_task and Cur_event as the shared
 * state. While idle, update measures the gap on the colony clock and lets Random_Event pick a
 * kind; while busy it counts the slider down until End_Event settles the outcome. Draws, saves and
 * the test hook all start events through Set_Event, so its checks hold for each of them.
 * inite_Event_manager must run first, since update does nothing until is_inite is set.
 */
#include "events/event_manager.h"

#include <algorithm>
#include <string>

#include "core/AchiveData.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "events/Event_panel.h"
#include "events/Stone_Room.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_Manager.h"
#include "starmap/Bridge_Driver.h"
#include "starmap/Map_Manager.h"

namespace {

Event_Listener<bool> Stop_Listener(event_manager* director) {
    return Event_Listener<bool>::of(director, &event_manager::Colony_Stopped);
}

}  // namespace

void event_manager::awake() {
    SigleManger_Mono<event_manager>::awake();
    // The base awake can leave this object destroyed; it must then return before subscribing a
    // listener that would outlive it.
    if (object().is_destroyed()) return;
    EventManager::instatnce().AddEvent("Stop_room", Stop_Listener(this));
}

void event_manager::on_destroy() { EventManager::instatnce().RemoveEvent("Stop_room", Stop_Listener(this)); }

// Reads 0 while there is no bridge driver, so the gap makes no progress.
double event_manager::Clock() const {
    const Bridge_Driver* driver = Bridge_Driver::Current();
    return driver ? driver->Game_Clock() : 0.0;
}

float event_manager::Draw_Gap() const { return platform::random().range(Event_Gap_Range.x, Event_Gap_Range.y); }

const event_Data* event_manager::Row(Event_type type) const { return event_tabel ? event_tabel->Find(type) : nullptr; }

void event_manager::update() {
    if (is_stop || !is_inite) return;
    if (On_Event_task) {
        Update_Cur_slider(Cur_event_slider - time().delta_time, 0);
        return;
    }
    if (!random_draws) return;
    const double now = Clock();
    if (Event_Gap_Time < now - Last_Event_time) {
        // The new gap is set before the draw, so a start that Set_Event refuses waits out a full
        // gap instead of being retried on the next frame. When an event does run, End_Event moves
        // this mark again, and the gap counts from the event's end.
        Last_Event_time = now;
        Event_Gap_Time = Draw_Gap();
        Random_Event();
    }
}

void event_manager::inite_Event_manager(const AchiveData& achive) {
    if (!event_tabel) event_tabel = &game_tables().events;
    Event_Gap_Range = event_tabel->Event_Gap_Range;
    Max_stone_gap_count = event_tabel->Max_stone_gap_count;
    const Event_save_data& saved = achive.event_save;
    // Set first, so that a save with both a hole and a running meteor keeps the hole.
    Holl_event = saved.Stone_event_Holl && Stone();
    if (saved.type != Event_type::Null) Set_Event(saved.type, saved.cur_event_time);
    // A positive gap marks a save that holds event data. The meteor count is clamped because the
    // table's maximum may be lower than the saved count. Otherwise the count starts at the
    // maximum, which keeps the meteor out of the first draws.
    if (saved.event_gap > 0) {
        Event_Gap_Time = saved.event_gap;
        stone_gap_count = std::clamp(saved.Stone_event_gap, 0, Max_stone_gap_count);
    } else {
        Event_Gap_Time = Draw_Gap();
        stone_gap_count = Max_stone_gap_count;
    }
    // Has to follow Set_Event: it reads Cur_event to tell whether a breach is running, and writes
    // the saved progress into a room that the strike has already enabled.
    Restore_Meteor(saved);
    is_inite = true;
}

Stone_Room* event_manager::Stone() const {
    const Room_Manager* rooms = Room_Manager::Instance();
    return rooms ? dynamic_cast<Stone_Room*>(rooms->stone_room) : nullptr;
}

bool event_manager::Can_Run(Event_type type) const {
    if (type == Event_type::Null) return false;
    if (type != Event_type::陨石穿洞) return true;
    return Stone() != nullptr;
}

void event_manager::Random_Event() {
    size_t n = 0;
    const auto keep = [&](Event_type type) { draw_list_[n++] = type; };
    // The meteor is left out while draws must pass, while the hull has a hole, and on a
    // ship without its breach room.
    bool meteor = true;
    // With a count of 3 the meteor sits out three draws and may come up in the fourth. The count
    // also falls while a hole keeps the meteor out.
    if (stone_gap_count > 0) {
        meteor = false;
        --stone_gap_count;
    }
    if (Holl_event || !Can_Run(Event_type::陨石穿洞)) meteor = false;
    if (meteor) keep(Event_type::陨石穿洞);
    for (Event_type type : {Event_type::外星瘟疫, Event_type::星际急送, Event_type::菜物大丰收, Event_type::干劲来了,
                            Event_type::万物复苏的时节, Event_type::电磁干扰, Event_type::Null})
        keep(type);
    // The last entry, Null, is never drawn: every elapsed gap starts an event.
    const Event_type pick = draw_list_[static_cast<size_t>(platform::random().index_but_last(static_cast<int>(n)))];
    if (pick == Event_type::陨石穿洞) stone_gap_count = Max_stone_gap_count;
    Set_Event(pick, 0);
}

void event_manager::Set_Event(Event_type type, float time) {
    platform::log_info(enum_name(type));
    if (On_Event_task) return;
    const event_Data* row = Row(type);
    // Without a row, or with a row of no length, the event would end at once and its
    // notice divide by zero.
    if (!row || !(row->Event_time > 0)) {
        platform::log_error(std::string("事件没有可用的数据:") + enum_name(type));
        return;
    }
    if (!Can_Run(type)) {
        platform::log_error(std::string("这艘船无法进行事件:") + enum_name(type));
        return;
    }
    if (type == Event_type::陨石穿洞 && Holl_event) {
        platform::log_error("船体的破洞还没有修补，不会再有陨石");
        return;
    }
    float length = row->Event_time;
    // A fresh express lasts as long as its ship's trip, not the row's time. The ship is sent
    // before any state changes, so a failed launch leaves the director idle. A resumed express
    // gets its length later, in Resume_Express.
    if (type == Event_type::星际急送 && !(time > 0)) {
        length = Spawn_Express();
        if (!(length > 0)) {
            platform::log_error("星际急送没有可派出的飞船");
            return;
        }
    }
    Cur_event = type;
    On_Event_task = true;
    if (panel) panel->Open_event_panel(*row);
    Max_event_slider = length;
    Cur_event_slider = time > 0 ? time : length;
    // Watchers hear of the start before the effect runs, because Resume_Express may end the event
    // inside Start_Effect; this way started still comes before ended. The same case is why
    // On_Event_task is tested again before the clock is shown.
    on_event_change.invoke(type, Event_Phase::started);
    Start_Effect(type, time);
    // The clock shows from the first frame, not from the first countdown.
    if (On_Event_task && panel) panel->Update_event_slider(Cur_event_slider / Max_event_slider, Cur_event_slider);
}

void event_manager::Update_Cur_slider(float value, float /*time*/) {
    if (Cur_event == Event_type::Null) return;
    Cur_event_slider = value;
    if (panel) panel->Update_event_slider(value / Max_event_slider, value);
    // A meteor breach that runs out of time is lost; every other event just ends.
    if (value <= 0) End_Event(Cur_event == Event_type::陨石穿洞);
}

void event_manager::End_Event(bool is_Defend, const std::vector<Material_Count>& reward) {
    // Makes a second call harmless: once an event has ended, its effect cannot be undone twice,
    // nor the ship's speed raised twice.
    if (Cur_event == Event_type::Null || !On_Event_task) return;
    On_Event_task = false;
    Last_Event_time = Clock();
    const Event_type ended = Cur_event;
    Event_Phase phase = Event_Phase::ended;
    if (ended != Event_type::陨石穿洞) {
        Undo_Effect(ended);
        if (panel) panel->Open_defend_panel(ended_title);
        else platform::log_info(ended_title);
    } else if (is_Defend) {
        phase = Event_Phase::lost;
        if (panel) panel->Open_defend_panel(lost_title);
        else platform::log_info(lost_title);
        Holl_event = true;
        // The ship stays slow until the hole is filled.
        if (Stone_Room* stone = Stone()) stone->End_Work();
    } else {
        phase = Event_Phase::won;
        // Gives back what Meteor_Strikes took: -0.5 at the strike, +0.5 here.
        if (Map_Manager* map = Map_Manager::Instance()) map->Change_Speed_Mult(meteor_slowdown);
        if (panel) panel->Open_Complite_panel(reward);
        else platform::log_info("Open_Complite_panel");
    }
    // Cleared before the watchers are told, so they find the director idle and get the finished
    // kind from the saved copy.
    Cur_event = Event_type::Null;
    on_event_change.invoke(ended, phase);
}

void event_manager::Complite_Event(Event_type type, const std::vector<Material_Count>& reward) {
    // A win reported for a kind that is no longer running is ignored, so a late report cannot end
    // another event.
    if (On_Event_task && type == Cur_event) End_Event(false, reward);
}

void event_manager::Test_Event(std::string_view event_txt) {
    const std::optional<Event_type> parsed = Event_Type_From_Name(event_txt);
    // Null would leave the director running an event that never ends.
    // A meteor cannot strike while its hole is open.
    if (!parsed || !Can_Run(*parsed) || (*parsed == Event_type::陨石穿洞 && Holl_event)) {
        platform::log_info(std::string("Test_Event 忽略:") + std::string(event_txt));
        return;
    }
    if (On_Event_task) {
        // End_Event would book a running meteor as won and show the reward panel, so the meteor
        // has its own way out.
        if (Cur_event == Event_type::陨石穿洞) Close_Meteor();
        else End_Event();
        if (panel) panel->Rest_Panle();
    }
    Set_Event(*parsed, 0);
    // Set_Event leaves the count alone, so the hook keeps it: a meteor sets it to 5, another kind
    // uses up one draw, as Random_Event would.
    stone_gap_count = *parsed == Event_type::陨石穿洞 ? test_stone_gap_count : std::max(0, stone_gap_count - 1);
}

void event_manager::Play_Alone(Event_type type) {
    random_draws = false;
    Test_Event(enum_name(type));
}

Event_save_data event_manager::Write_Save() const {
    Event_save_data saved;
    saved.type = Cur_event;
    saved.cur_event_time = std::max(0.0f, Cur_event_slider);  // the last frame may overshoot zero
    saved.event_gap = Event_Gap_Time;
    saved.Stone_event_gap = stone_gap_count;
    saved.Stone_event_Holl = Holl_event;
    const Stone_Room* stone = Stone();
    if (stone && Cur_event == Event_type::陨石穿洞) saved.Stone_event_fix = stone->Cur_fix_slider;
    // Restore_Meteor drops a hole whose need is zero or less, so this count has to go with the
    // hole's flag.
    if (stone && Holl_event) saved.Stone_event_Fill_Count = stone->Need_Materail_Count;
    return saved;
}

std::optional<double> event_manager::Gap_Left() const {
    if (On_Event_task || is_stop || !random_draws) return std::nullopt;
    // A gap of 60 begun at 100 has 30 left when the clock reads 130.
    return Event_Gap_Time - (Clock() - Last_Event_time);
}
