#pragma once
// The random-event director: every so often on the colony clock it draws one of the
// ship's events, starts it with its notice, counts its time down on the frame time
// (so an event runs on while the colony is stopped) and, at the end, undoes what it
// did. One event at a time. The meteor breach, the one event the colony can win or
// lose, keeps out of the draw while the hull has a hole and on a ship without its bay.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Event_save_data.h"
#include "core/Material_Data.h"
#include "core/SigleManger.h"
#include "data/Event_Data_Table.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/widgets/listener_list.h"

struct AchiveData;
class Event_panel;
class Stone_Room;
class Virus_Event;

// How an event stands when the director tells its watchers.
enum class Event_Phase { started, ended, won, lost };

class event_manager : public SigleManger_Mono<event_manager> {
public:
    Event_type Cur_event = Event_type::Null;
    float Cur_event_slider = 0;
    float Max_event_slider = 0;
    const Event_Data_Table* event_tabel = nullptr;
    bool On_Event_task = false;
    // On the colony clock, which is a double.
    double Last_Event_time = 0;
    float Event_Gap_Time = 0;
    platform::Vec2 Event_Gap_Range;
    int Max_stone_gap_count = 0;
    int stone_gap_count = 0;
    platform::Handle<Virus_Event> Cur_Virus_orignal;
    bool is_stop = false;
    bool Holl_event = false;
    bool is_inite = false;

    Event_panel* panel = nullptr;
    // Off while one chosen event plays alone: no other is drawn.
    bool random_draws = true;
    // Each start and end of an event, for whoever watches the run.
    platform::Listener_List<Event_type, Event_Phase> on_event_change;

    // The drive's mark in a cat's buff list.
    static constexpr const char* drive_buff = "干劲来了";
    static constexpr const char* ended_title = "结束:";
    static constexpr const char* lost_title = "失败:";
    // The star map's speed multiplier while a meteor is lodged or its hole is open.
    static constexpr float meteor_slowdown = 0.5f;
    // Draws that pass after a meteor breach started by the test hook.
    static constexpr int test_stone_gap_count = 5;

    void awake() override;
    void on_destroy() override;
    void update() override;

    void inite_Event_manager(const AchiveData& achive);
    // time > 0 resumes the event with that much left; 0 starts it in full.
    void Set_Event(Event_type type, float time);
    void Random_Event();
    void Update_Cur_slider(float value, float time);
    // is_Defend: the meteor breach was lost.
    void End_Event(bool is_Defend = false, const std::vector<Material_Count>& reward = {});
    // The breach of that kind was won with the reward; ends it.
    void Complite_Event(Event_type type, const std::vector<Material_Count>& reward);
    // Starts the event named by its enumerator; a running one is ended and undone first.
    void Test_Event(std::string_view event_txt);
    // The developer's and --event's way in: the named event, and no drawn one after it.
    void Play_Alone(Event_type type);
    // Whether this ship can run the kind at all: the meteor needs its breach room.
    bool Can_Run(Event_type type) const;
    Stone_Room* Stone() const;
    Event_save_data Write_Save() const;
    // "Stop_room": the plague spreads only while the colony runs.
    void Colony_Stopped(bool stopped) { colony_stopped_ = stopped; }
    // Seconds of the gap still to pass; none while an event runs or none will be drawn.
    std::optional<double> Gap_Left() const;

private:
    // What the event does to the colony, and its undoing.
    void Start_Effect(Event_type type, float time);
    void Undo_Effect(Event_type type);
    // The express ship sent off; its trip time, 0 without a template.
    float Spawn_Express();
    void Resume_Express(float time);
    void Drive(bool on);
    void Meteor_Strikes();
    // The hook's end of a running meteor: the room closed, the ship's speed back, no hole.
    void Close_Meteor();
    void Restore_Meteor(const Event_save_data& saved);
    double Clock() const;
    float Draw_Gap() const;
    const event_Data* Row(Event_type type) const;

    std::array<Event_type, 8> draw_list_{};
    bool colony_stopped_ = false;
};
