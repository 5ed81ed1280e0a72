// What each event does to the colony when it starts, and how its end undoes it.
#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "events/Stone_Room.h"
#include "events/Virus_Event.h"
#include "events/event_manager.h"
#include "platform/log.h"
#include "rooms/Creat_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "starmap/Map_Manager.h"
#include "ui/UI_Manager.h"

namespace {

// Harvest and revival multiply a room's value and are undone by the reciprocal: 2 at the start,
// 0.5 at the end. The interference instead hands each room a cycle in seconds, 30 at the start and
// 40 at the end, whatever the room had before.
constexpr float harvest_factor = 2;
constexpr float interference_cycle = 30;
constexpr float cycle_after_interference = 40;
constexpr float revival_factor = 3;
constexpr float meteor_shake_power = 1;
constexpr float meteor_shake_seconds = 1;

// Changes come in pairs: each -0.5 needs exactly one +0.5, or the ship's speed drifts for the rest
// of the run. Without a star map nothing changes.
void Slow_Ship(float delta) {
    if (Map_Manager* map = Map_Manager::Instance()) map->Change_Speed_Mult(delta);
}

template <class Room>
Room* Find_Room(Room_name name) {
    const Room_Manager* rooms = Room_Manager::Instance();
    return rooms ? rooms->Get_Room<Room>(name) : nullptr;
}

void Harvest(float factor) {
    if (auto* room = Find_Room<Creat_Room>(Room_name::自动生产)) room->verage_creat_effecty *= factor;
}

void Revival(float factor) {
    if (auto* room = Find_Room<Sleep_Room>(Room_name::休息室)) room->spawn_egg_mult *= factor;
}

void Every_Room_Cycle(float seconds) {
    if (const Room_Manager* rooms = Room_Manager::Instance())
        for (const auto& [name, room] : rooms->room_dict) room->Update_Max_Function_Time(seconds);
}

bool Living(const Cat_Control* cat) { return cat && !cat->object().is_destroyed(); }

}  // namespace

// The result becomes the event's length in Set_Event, which refuses to start on 0.
float event_manager::Spawn_Express() {
    Map_Manager* map = Map_Manager::Instance();
    if (!map) return 0;
    Audio_Manager::Play(Audio_Type::事件, "事件_星际急送");
    return map->Spawn_Event_Ship();
}

void event_manager::Resume_Express(float time) {
    const Map_Manager* map = Map_Manager::Instance();
    const Ship_Control* ship = nullptr;
    if (map)
        for (const auto& candidate : map->Ship_list)
            if (candidate->Is_Event_Ship()) {
                ship = candidate.get();
                break;
            }
    // A ship beaten before the save is gone: its event has nothing left to run on.
    if (!ship) {
        platform::log_info("星际急送的飞船已不在星图上");
        // Set_Event has already marked the event as running, so this ends it in full, notice and
        // watchers included.
        End_Event();
        return;
    }
    Cur_event_slider = time;
    // Replaces the row's length that Set_Event put here, so the notice shows the right share: a
    // Fly_time of 20 gives 41, and 10 seconds left fill 10/41 of the bar.
    Max_event_slider = ship->Fly_time * 2 + 1;
}

void event_manager::Drive(bool on) {
    const Colony_Driver* driver = Colony_Driver::Current();
    if (!driver) return;
    for (Cat_Control* cat : driver->Roster()) {
        if (!Living(cat)) continue;
        if (on) {
            cat->Data.speed_Base.Change_mult(1);
            cat->buff_name.push_back(drive_buff);
        } else if (std::find(cat->buff_name.begin(), cat->buff_name.end(), drive_buff) != cat->buff_name.end()) {
            // Only cats carrying the mark lose the bonus; one that joined during the drive never
            // got it and would end up slower than before.
            cat->Data.speed_Base.Change_mult(-1);
        }
        cat->Update_speed();
    }
}

// Also runs when a breach is resumed from a save, so the room is enabled and the ship slowed
// before Restore_Progress sets the stage.
void event_manager::Meteor_Strikes() {
    if (auto* ui = UI_Manager::Instance()) ui->Shack_Camera(meteor_shake_power, meteor_shake_seconds);
    Audio_Manager::Play(Audio_Type::事件, "事件_陨石落地");
    if (Stone_Room* stone = Stone()) stone->Enbale_Room();
    Slow_Ship(-meteor_slowdown);
}

void event_manager::Close_Meteor() {
    On_Event_task = false;
    Last_Event_time = Clock();
    if (Stone_Room* stone = Stone()) stone->Close_Room();
    Slow_Ship(meteor_slowdown);
    Cur_event = Event_type::Null;
    // Reported as ended, neither won nor lost, since no reward is given and no hole opens.
    on_event_change.invoke(Event_type::陨石穿洞, Event_Phase::ended);
}

void event_manager::Restore_Meteor(const Event_save_data& saved) {
    Stone_Room* stone = Stone();
    if (!stone) return;
    if (!Holl_event) {
        // The ship is already slow here, because Set_Event went through Meteor_Strikes.
        if (Cur_event == Event_type::陨石穿洞) stone->Restore_Progress(saved.Stone_event_fix);
        return;
    }
    // A hole that needs nothing could never be filled: the ship would stay slow for good.
    if (saved.Stone_event_Fill_Count <= 0) {
        platform::log_error("存档的船体破洞不需要材料，忽略: event_save.Stone_event_Fill_Count");
        Holl_event = false;
        return;
    }
    // With a hole open Set_Event turns the meteor away, so no strike has slowed the ship and it
    // must be done here, once.
    Slow_Ship(-meteor_slowdown);
    stone->Restore_Hole(saved.Stone_event_Fill_Count);
}

void event_manager::Start_Effect(Event_type type, float time) {
    switch (type) {
        case Event_type::陨石穿洞: Meteor_Strikes(); break;
        case Event_type::外星瘟疫:
            Audio_Manager::Play(Audio_Type::事件, "事件_瘟疫传染");
            // The new object hears only later Stop_room events, so it is told the present state;
            // otherwise a plague starting in a stopped colony would spread.
            Cur_Virus_orignal = Spawn_Virus_Event(object(), *event_tabel, colony_stopped_);
            break;
        case Event_type::星际急送:
            // A fresh express needs nothing more: Set_Event has already sent its ship.
            if (time > 0) Resume_Express(time);
            break;
        case Event_type::菜物大丰收: Harvest(harvest_factor); break;
        case Event_type::电磁干扰: Every_Room_Cycle(interference_cycle); break;
        case Event_type::万物复苏的时节: Revival(revival_factor); break;
        case Event_type::干劲来了: Drive(true); break;
        case Event_type::Null: break;
    }
}

void event_manager::Undo_Effect(Event_type type) {
    switch (type) {
        case Event_type::外星瘟疫:
            // The handle yields null if the object is already gone, and then there is nothing to
            // destroy.
            if (Virus_Event* virus = Cur_Virus_orignal.get()) scene().destroy(virus->object());
            Cur_Virus_orignal = {};
            break;
        case Event_type::菜物大丰收: Harvest(1 / harvest_factor); break;
        case Event_type::电磁干扰: Every_Room_Cycle(cycle_after_interference); break;
        case Event_type::万物复苏的时节: Revival(1 / revival_factor); break;
        case Event_type::干劲来了: Drive(false); break;
        case Event_type::Null:
        // End_Event and Close_Meteor settle the meteor's speed and room themselves.
        case Event_type::陨石穿洞:
        case Event_type::星际急送: break;
    }
}
