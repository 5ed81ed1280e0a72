/*
 * Turns radar taps and ship choices into flight orders, and keeps the blips, mini map, oil gauge
 * and ship card in step with the map. An order writes the flight state held by the room and the
 * heading held by the map; nothing here moves the player's position itself. While not stopped,
 * update burns oil, advances a chase or a flight to a point, then refreshes the displays. A chase
 * that comes within reach stops the colony and opens the attack confirmation, which leads to
 * battle or a cancelled flight.
 */
#include "starmap/Command_Panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "core/AchiveData.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "starmap/Bridge_Driver.h"
#include "platform/log.h"
#include "platform/widgets/rect_transform.h"
#include "starmap/Command_Room.h"
#include "starmap/Map_Manager.h"
#include "starmap/Troop_Panel.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"
#include "ui/Ui_Build.h"
#include "platform/engine.h"

namespace {

constexpr float degrees = 3.14159265f / 180;

// Adding and removing both build their listener here, so RemoveEvent is given the same panel and
// method that AddEvent was.
Event_Listener<bool> Stop_Listener(Command_Panel* panel) {
    return Event_Listener<bool>::of(panel, &Command_Panel::Stop_room);
}

float Dot(platform::Vec2 a, platform::Vec2 b) { return a.x * b.x + a.y * b.y; }

// With y pointing up, a positive angle turns counterclockwise: (0, 1) by 90 degrees becomes (-1,
// 0).
platform::Vec2 Rotated(platform::Vec2 v, float angle_degrees) {
    const float c = std::cos(angle_degrees * degrees), s = std::sin(angle_degrees * degrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A vector too short to give a direction comes back unchanged, which avoids dividing by zero.
platform::Vec2 normalised(platform::Vec2 v) {
    const float length = v.length();
    return length > 0.00001f ? v * (1 / length) : v;
}

}  // namespace

void Command_Panel::awake() { EventManager::instatnce().AddEvent("Stop_room", Stop_Listener(this)); }
void Command_Panel::on_destroy() { EventManager::instatnce().RemoveEvent("Stop_room", Stop_Listener(this)); }

void Command_Panel::Inite_panel(const AchiveData& Achive) {
    Panel_Base::Inite_panel(Achive);
    if (!map || !room) return;
    // Radar pixels per map unit. Move_Map_Bound, Set_Point and Update_Blips all scale by it, so it
    // is set before the first of them runs.
    Leda_Range_precent = Leda_image_size / Leda_Range;
    // The scale comes from the widths alone and serves both axes. A mini map 200 wide for a map
    // 1000 wide gives 0.2, so a ship at (500, 250) is drawn at (100, 50).
    map_size_precent = map->Map_size.x > 0 ? min_map_size.x / map->Map_size.x : 0;
    Move_Map_Bound();
    Update_Player_speed();
    swich_panel(1);
    if (troop_panle) troop_panle->Inite_troop();
    // Each call picks the first ship still without an icon, so walking the list in order pairs
    // each start point with its own ship.
    for (const auto& ship : map->Ship_list) Add_new_ship(ship->start_point);
    Update_Oil();
    Update_Ship_point();
    // Set last, so that the swich_panel call above opens the first page without a button sound.
    is_inite = true;
}

// Only the marker and the gene view are put away; a flight under way goes on, because update does
// not depend on the panel being open.
void Command_Panel::Close_panel() {
    Panel_Base::Close_panel();
    if (Confirm_root) Confirm_root->set_active(false);
    if (troop_panle) troop_panle->Close_Genes();
}

void Command_Panel::Update_Cat_info() {
    if (troop_panle) troop_panle->Update_Cat_info();
}

void Command_Panel::update() {
    if (onstop || !map || !room) return;
    const float dt = time().delta_time;
    sweep_angle = std::fmod(sweep_angle + sweep_speed * dt, 360.0f);
    if (Leda_sweep) Leda_sweep->set_fill_amount(sweep_angle / 360);
    if (room->flight.on_Fly_state) {
        // Oil is paid before the flight advances, so a failed payment cancels the flight in the
        // same frame. A Direct flight needs no step of its own: its heading stays as set until it
        // is cancelled.
        if (!Consume_oil()) {
            Cancle_Cur_Fly();
        } else if (room->flight.Cur_Fly_Type == Fly_Type::Trace) {
            Track_Step();
        } else if (room->flight.Cur_Fly_Type == Fly_Type::Point) {
            Point_Step(dt);
        }
        if (onstop) return;  // the chase opened the confirmation
        Update_Ship_point();
        // The turn runs only during a flight, for the time Prepare_Turn worked out, and pauses
        // with the rest of update while the panel is stopped.
        if (Cur_Rotate_time > 0) {
            Cur_Rotate_time -= dt;
            player_up = Rotated(player_up, rotate_speed * static_cast<float>(Rotate_direct) * dt);
        }
    }
    Move_Map_Bound();
    Update_Blips();
    Update_Mini_Map();
    if (Is_Open()) {
        const auto* driver = Bridge_Driver::Current();
        ship_part.Update_Card(map->Cur_point, driver ? driver->Game_Clock() : 0);
    }
}

void Command_Panel::Track_Step() {
    Ship_Control* ship = room->flight.Cur_Track_Ship;
    // Contains is asked before On_show is read, so the ship is looked into only while the map
    // still holds it. Losing its radar blip ends the chase as well.
    if (!ship || !map->Contains(ship) || !ship->On_show) {
        Cancle_Cur_Fly();
        Notice_Board::Tell("目标飞船离开了雷达范围，追击取消");
        return;
    }
    const platform::Vec2 heading = Direction_Between(map->Cur_point, ship->Cur_point);
    map->Cur_Direct = heading;
    // The nose moves a tenth of the way towards the target each frame: from (0, 1) towards (1, 0)
    // the sum is (0.1, 0.9), then brought back to length 1.
    player_up = normalised(player_up + (heading - player_up) * 0.1f);
    const float distance = (ship->Cur_point - map->Cur_point).length();
    // A chase begun within reach has no way to go: it reads full at once.
    const float progress = room->flight.Start_distance > 0 ? 1 - (distance - attack_distance) / room->flight.Start_distance : 1;
    // Start_distance already has the attack distance taken off. With an attack distance of 10 and
    // a chase begun 50 away it is 40, so at 30 away the bar shows 1 - 20 / 40 = 0.5.
    if (trace_slider) trace_slider->set_fill_amount(progress);
    if (distance <= attack_distance) Open_Confirm_attack_panel();
}

void Command_Panel::Point_Step(float dt) {
    const float speed = map->Get_Player_ship_speed();
    // Arrival is judged by distance flown, not by comparing positions: the length set at the start
    // is used up at the current speed, and at zero or less the flight is cancelled.
    room->flight.point_distance_left -= speed * dt;
    // At a standstill the time left is unknown; it is worked out again when the speed changes.
    if (speed > 0) room->flight.Cur_To_Point_time = std::max(room->flight.point_distance_left, 0.0f) / speed;
    if (room->flight.point_distance_left > 0) return;
    map->Cur_Direct = {};
    Cancle_Cur_Fly();
}

void Command_Panel::Click_Leda_Action(platform::Vec2 offset) {
    Audio_Manager::Play(Audio_Type::UI, "UI_雷达图点击");
    marker_offset = offset;
    if (!Confirm_root) return;
    Confirm_root->set_active(true);
    Place_At(Confirm_root, offset);
}

// The common gate of the three orders. It refuses without oil and changes nothing then, so callers
// return at once and write their own flight data only after it succeeds.
bool Command_Panel::Start_Order(Fly_Type type) {
    if (!room || !map || room->Cur_Oil_Value <= 0) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell("燃料耗尽，无法起航：等猫把燃料送到指挥室");
        return false;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Change_Fly_Type(type);
    // This must follow Change_Fly_Type, which cancels a flight of another type and so clears the
    // flag.
    room->flight.on_Fly_state = true;
    return true;
}

void Command_Panel::Set_Direct() {
    if (!Start_Order(Fly_Type::Direct)) return;
    room->flight.Cur_direct = Direction_Between({}, marker_offset);
    map->Cur_Direct = room->flight.Cur_direct;
    Prepare_Turn(room->flight.Cur_direct);
    if (Confirm_root) Confirm_root->set_active(false);
}

void Command_Panel::Set_Point() {
    // The scale is tested first, since the next line divides by it and a refused order must not
    // disturb the current flight.
    if (Leda_Range_precent <= 0 || !Start_Order(Fly_Type::Point)) return;
    // The marker is in radar pixels from the centre, where the player is. At 2 pixels per map
    // unit, (60, -20) means a point (30, -10) away.
    const platform::Vec2 offset = marker_offset * (1 / Leda_Range_precent);
    platform::log_info("Confirm_root+(" + std::to_string(offset.x) + "," + std::to_string(offset.y) + ")");
    platform::log_info(std::to_string(offset.length()));
    Start_Point_Flight(map->Cur_point + offset);
    if (Confirm_root) Confirm_root->set_active(false);
}

void Command_Panel::Start_Point_Flight(platform::Vec2 target) {
    room->flight.Set_point = target;
    const platform::Vec2 offset = target - map->Cur_point;
    room->flight.Cur_direct = Direction_Between({}, offset);
    map->Cur_Direct = room->flight.Cur_direct;
    room->flight.point_distance_left = offset.length();
    // Comes after point_distance_left is set, because the flight time is worked out from it.
    Update_Player_speed();
    Prepare_Turn(room->flight.Cur_direct);
}

bool Command_Panel::ConFirm_Track_Ship(Ship_Control* ship) {
    if (!ship || !Start_Order(Fly_Type::Trace)) return false;
    if (trace_slider) {
        trace_slider->object().parent()->set_active(true);
        trace_slider->set_fill_amount(0);
    }
    // May be zero or negative when the ship is already within reach; Track_Step then shows a full
    // bar instead of dividing.
    room->flight.Start_distance = (ship->Cur_point - map->Cur_point).length() - attack_distance;
    room->flight.Cur_Track_Ship = ship;
    room->flight.On_Track_state = true;
    ship_part.Set_Eneny_ship(ship, true);
    return true;
}

// Splits the turn from player_up to the heading into a direction and a duration, which update
// plays out. From (0, 1) to (1, 0) the angle is 90 degrees and the direction -1, clockwise; at 45
// degrees a second it takes 2 seconds.
void Command_Panel::Prepare_Turn(platform::Vec2 heading) {
    const float lengths = player_up.length() * heading.length();
    float f = 0;
    // Rounding can push the cosine slightly past 1, where acos gives no number, hence the clamp. A
    // zero-length vector leaves the angle at 0 and needs no turn.
    if (lengths >= 1e-15f) f = std::acos(std::clamp(Dot(player_up, heading) / lengths, -1.0f, 1.0f)) / degrees;
    const platform::Vec2 right{player_up.y, -player_up.x};
    Rotate_direct = Dot(heading, right) > 0 ? -1 : 1;
    Rotate_angle = f * static_cast<float>(Rotate_direct);
    Cur_Rotate_time = rotate_speed > 0 ? f / rotate_speed : 0;
}

// Every end of a flight comes through here: arrival, empty tank, lost target, a new type of order
// or the player's choice. It clears what belongs to the current type, so the type itself is reset
// only after the switch.
void Command_Panel::Cancle_Cur_Fly() {
    Audio_Manager::Play(Audio_Type::UI, "UI_小选择通用");
    if (!room) return;
    switch (room->flight.Cur_Fly_Type) {
        case Fly_Type::Trace:
            room->flight.Cur_Track_Ship = nullptr;
            room->flight.On_Track_state = false;
            if (trace_slider) trace_slider->object().parent()->set_active(false);
            ship_part.Clear_Ship();
            break;
        case Fly_Type::Point:
            room->flight.Cur_To_Point_time = 0;
            room->flight.point_distance_left = 0;
            break;
        case Fly_Type::Direct: room->flight.Cur_direct = {}; break;
        case Fly_Type::Stop: break;
    }
    if (map) map->Cur_Direct = {};
    room->flight.on_Fly_state = false;
    room->flight.Cur_Fly_Type = Fly_Type::Stop;
}

void Command_Panel::Stop_Flight() {
    if (!room || room->flight.Cur_Fly_Type == Fly_Type::Stop) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell("飞船没有在航行");
        return;
    }
    Cancle_Cur_Fly();
}

void Command_Panel::Fly_To_Marker(bool to_point) {
    // marker_offset keeps its last value after the marker is hidden, so the visible marker is what
    // shows that a place is chosen.
    if (!Confirm_root || !Confirm_root->active_self()) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell("先在雷达上点一下要去的地方");
        return;
    }
    if (to_point) Set_Point();
    else Set_Direct();
}

void Command_Panel::Change_Fly_Type(Fly_Type type) {
    // A repeated order of the same type does not cancel the flight; the caller simply overwrites
    // its target.
    if (!room || type == room->flight.Cur_Fly_Type) return;
    if (room->flight.Cur_Fly_Type != Fly_Type::Stop) Cancle_Cur_Fly();
    room->flight.Cur_Fly_Type = type;
}

bool Command_Panel::Consume_oil() { return room && room->Update_Oil(); }

void Command_Panel::Update_Oil() {
    if (!room) return;
    if (oil_Fill_image) oil_Fill_image->set_fill_amount(room->Oil_Fraction());
    // The fraction is cut off, not rounded: 0.6 reads 0% although Start_Order still accepts it.
    const std::string text = std::to_string(static_cast<int>(room->Cur_Oil_Value)) + "%";
    if (Cur_Oil_Value) Cur_Oil_Value->text = text;
    if (ship_part.Oil_Value) ship_part.Update_Oil_Value(room->Cur_Oil_Value);
}

void Command_Panel::Add_Oil() {
    if (!room) return;
    room->Inter_Action(game_tables().material.Get_Material_data(Material_type::初级燃料));
    Update_Oil();
}

void Command_Panel::Update_Player_speed() {
    if (!map) return;
    const float speed = map->Get_Player_ship_speed();
    if (ship_part.Speed) ship_part.Update_Ship_speed(speed);
    // Only a Point flight has an arrival time: 60 units left at speed 3 give 20. At zero speed the
    // old value stays, avoiding a division by zero.
    if (room && room->flight.Cur_Fly_Type == Fly_Type::Point && speed > 0) room->flight.Cur_To_Point_time = room->flight.point_distance_left / speed;
}

// Bound_pos is how far the radar's rim lies past the map's edge; each axis near an
// edge draws its line there, and an axis far from both edges draws none.
void Command_Panel::Move_Map_Bound() {
    if (!map) return;
    const platform::Vec2 size = map->Map_size, at = map->Cur_point;
    const auto axis = [&](float extent, float position, float& bound) {
        // The far edge gives a negative bound, the near edge a positive one, and zero means no
        // line. With a range of 100 and 2 pixels per unit, position 950 of 1000 gives (50 - 100) *
        // 2 = -100.
        if (extent - position < Leda_Range) bound = (extent - position - Leda_Range) * Leda_Range_precent;
        else if (position < Leda_Range) bound = (Leda_Range - position) * Leda_Range_precent;
        else bound = 0;
    };
    axis(size.x, at.x, Bound_pos.x);
    axis(size.y, at.y, Bound_pos.y);
    const auto line = [&](platform::Game_Object* edge, float bound, bool on_x) {
        if (!edge) return;
        edge->set_active(bound != 0);
        // The sign tells which side the line is on. For a radar radius of 200, -100 becomes 100,
        // which is the 50 units to the far edge at 2 pixels each.
        const float from_centre = bound < 0 ? bound + Leda_image_size : bound - Leda_image_size;
        Place_At(edge, on_x ? platform::Vec2{from_centre, 0} : platform::Vec2{0, from_centre});
    };
    line(Map_Bound_x, Bound_pos.x, true);
    line(Map_Bound_y, Bound_pos.y, false);
}

void Command_Panel::Update_Ship_point() {
    if (!map) return;
    Place_At(player_icon, map->Cur_point * map_size_precent);
    if (ship_part.Ship_Point) ship_part.Update_Ship_Point(map->Cur_point);
}

void Command_Panel::Place_At(platform::Game_Object* object, platform::Vec2 offset_up) const {
    if (!object) return;
    // Map and radar offsets count y upwards while the rectangle's offset counts it downwards, so y
    // is flipped here and callers pass map-style values.
    if (auto* rt = object->get<platform::Rect_Transform>()) rt->offset = {offset_up.x, -offset_up.y};
}

Ship_Modle* Command_Panel::Spawn_ship_mode(Ship_Control* control) {
    Ship_Modle* modle;
    if (!hide_ship.empty()) {
        modle = hide_ship.front();
        hide_ship.erase(hide_ship.begin());
    } else {
        // The list owns each blip through a unique_ptr, so the raw pointers in ship_Modles,
        // hide_ship and the click handler stay good when it grows.
        modle = all_modles.emplace_back(std::make_unique<Ship_Modle>()).get();
        if (Leda_root) {
            auto& blip = ui_box(*Leda_root, "Ship_Modle", ui_at({0.5f, 0.5f}, {22, 22}), {1.0f, 0.45f, 0.35f, 1});
            blip.object().add<platform::Button>().on_click.add([this, modle] {
                Audio_Manager::Play(Audio_Type::UI, "UI_雷达图点击");
                if (Confirm_root) Confirm_root->set_active(false);
                // The ship is read from the blip at the moment of the click, because a reused blip
                // stands for a different ship than the one it was made for.
                Set_Selecton_Ship(modle->control);
            });
            modle->rect = &blip.object();
        }
    }
    modle->control = control;
    modle->up = control->Cur_Direct * -1;
    control->On_show = true;
    if (modle->rect) modle->rect->set_active(true);
    ship_Modles.push_back(modle);
    return modle;
}

void Command_Panel::Return_Ship_modle(Ship_Modle* modle) {
    if (std::find(ship_Modles.begin(), ship_Modles.end(), modle) == ship_Modles.end()) {
        platform::log_error("该船不存在队列中");
        return;
    }
    if (modle->control) modle->control->On_show = false;
    if (modle->rect) modle->rect->set_active(false);
    // The blip stays in ship_Modles for now, since callers are looping over that list. They must
    // erase everything in Remove_list after the loop and before another spawn, or a reused blip
    // would be listed twice.
    Remove_list.push_back(modle);
    hide_ship.push_back(modle);
}

void Command_Panel::Update_Blips() {
    const platform::Vec2 player = map->Cur_point;
    for (const auto& ship : map->Ship_list) {
        const bool flying = ship->Cur_state == Ship_State::Fly || ship->Cur_state == Ship_State::rotate;
        // On_show keeps a ship from getting a second blip. Appearing and disappearing are measured
        // against separate ranges.
        if (!ship->On_show && flying && (ship->Cur_point - player).length() <= Ship_enter_Range)
            Spawn_ship_mode(ship.get());
    }
    const float dt = time().delta_time;
    for (Ship_Modle* modle : ship_Modles) {
        Ship_Control* ship = modle->control;
        const bool gone = (ship->Cur_point - player).length() > Ship_Exit_Range ||
                          ship->Cur_state == Ship_State::Sleep || ship->Cur_state == Ship_State::Respawn;
        if (gone) {
            Return_Ship_modle(modle);
            continue;
        }
        const platform::Vec2 at = (ship->Cur_point - player) * Leda_Range_precent;
        // A blip that would cross the rim is only hidden: the ship keeps On_show, so a chase after
        // it is not cancelled.
        if (modle->rect) modle->rect->set_active(at.length() <= Leda_image_size - blip_half);
        if (ship->Cur_state == Ship_State::rotate) modle->up = Rotated(modle->up, -sweep_speed * dt);
        else Place_At(modle->rect, at);
    }
    for (Ship_Modle* modle : Remove_list) std::erase(ship_Modles, modle);
    Remove_list.clear();
}

void Command_Panel::Update_Mini_Map() {
    for (const Mini_Map_Icon& entry : enemy_ship_list) {
        const Ship_State state = entry.ship->Cur_state;
        // Sleeping and respawning ships are not moved; their dots stay at the last place.
        if (entry.place && state != Ship_State::Sleep && state != Ship_State::Respawn) {
            const platform::Vec2 up = entry.ship->Cur_point * map_size_precent;
            entry.place->offset = {up.x, -up.y};
        }
    }
}

void Command_Panel::Add_new_ship(platform::Vec2 pos) {
    if (!map) return;
    // The ship is the first of the map without an icon: the one just added.
    Ship_Control* ship = nullptr;
    for (const auto& candidate : map->Ship_list)
        if (std::find(map->remove_lsit.begin(), map->remove_lsit.end(), candidate.get()) == map->remove_lsit.end() &&
            std::none_of(enemy_ship_list.begin(), enemy_ship_list.end(),
                         [&](const Mini_Map_Icon& entry) { return entry.ship == candidate.get(); })) {
            ship = candidate.get();
            break;
        }
    if (!ship) return;
    platform::Game_Object* icon = nullptr;
    platform::Rect_Transform* place = nullptr;
    if (enemy_ship_contain) {
        auto& dot = ui_box(*enemy_ship_contain, "enemy_ship", ui_at({0, 1}, {10, 10}),
                           ship->Data->Ship_type == ship_Type::普通 ? platform::Color{1, 0.55f, 0.4f, 1}
                                                                  : platform::Color{0.9f, 0.5f, 1, 1});
        dot.raycast_target = false;
        icon = &dot.object();
        place = &dot.rect_transform();
        place->pivot = {0.5f, 0.5f};
    }
    // The entry is added even without an icon; otherwise the next call would pick this same ship
    // again.
    enemy_ship_list.push_back({ship, icon, place});
    Place_At(icon, pos * map_size_precent);
}

// Drops every reference the panel holds to the ship: blip, chase, card and mini map dot. The dot
// is found by the ship pointer; index serves only the error message.
void Command_Panel::Remove_ship(Ship_Control* control, int index) {
    for (Ship_Modle* modle : ship_Modles)
        if (modle->control == control && control->On_show) Return_Ship_modle(modle);
    for (Ship_Modle* modle : Remove_list) std::erase(ship_Modles, modle);
    Remove_list.clear();
    if (room && room->flight.Cur_Track_Ship == control) Cancle_Cur_Fly();
    // Covers a ship that is merely selected; for a chased one, the cancelled flight has already
    // cleared the card.
    if (ship_part.Cur_ship == control) ship_part.Clear_Ship();
    const auto found = std::find_if(enemy_ship_list.begin(), enemy_ship_list.end(),
                                    [control](const Mini_Map_Icon& entry) { return entry.ship == control; });
    if (found == enemy_ship_list.end()) {
        platform::log_error("索引超出范围,index=" + std::to_string(index) +
                            ",enemy_list_count=" + std::to_string(static_cast<int>(enemy_ship_list.size()) - 1));
        return;
    }
    if (found->icon) scene().destroy(*found->icon);
    enemy_ship_list.erase(found);
}

void Command_Panel::Set_Selecton_Ship(Ship_Control* ship) {
    ship_part.Set_Eneny_ship(ship, ship && room && ship == room->flight.Cur_Track_Ship);
}

bool Command_Panel::Has_Battle_Cat() const {
    const auto* driver = Bridge_Driver::Current();
    if (!driver) return false;
    const auto& cats = driver->Colony_Cats();
    return std::any_of(cats.begin(), cats.end(), [](const Cat_Control* cat) { return cat->On_Battle_Cat; });
}

void Command_Panel::Open_Confirm_attack_panel() {
    if (auto* driver = Bridge_Driver::Current()) driver->Stop_Colony(true);
    // Set here directly, so update halts even when there is no driver; Track_Step's caller checks
    // it right after the step.
    onstop = true;
    if (auto* ui = UI_Manager::Instance()) ui->Close_Cur_panel();
    confirm_open = true;
    if (!Confirm_Attack_panel) return;
    Confirm_Attack_panel->set_active(true);
    const bool troop = Has_Battle_Cat();
    had_attacker_part->set_active(troop);
    not_attacker_part->set_active(!troop);
}

void Command_Panel::Close_Attack_ship_panel() {
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    confirm_open = false;
    if (Confirm_Attack_panel) Confirm_Attack_panel->set_active(false);
    if (auto* driver = Bridge_Driver::Current()) driver->Stop_Colony(false);
    // The chase has to end here, or the next running update would find the ship still within reach
    // and open the confirmation again.
    Cancle_Cur_Fly();
}

// Without a troop there is nobody to send, so there is no attack to confirm.
void Command_Panel::Confirm_Attack_Ship() {
    if (!confirm_open || !room || !room->flight.Cur_Track_Ship || !Has_Battle_Cat()) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_战斗开始");
    // Read before Cancle_Cur_Fly, which clears Cur_Track_Ship.
    const int32_t ship_id = room->flight.Cur_Track_Ship->Data->Ship_Id;
    confirm_open = false;
    if (Confirm_Attack_panel) Confirm_Attack_panel->set_active(false);
    Cancle_Cur_Fly();
    if (Confirm_root) Confirm_root->set_active(false);
    // The colony stays stopped: the return from the battle resumes it. A battle that
    // cannot start leaves it stopped behind no panel, so resume it then.
    auto* driver = Bridge_Driver::Current();
    if (driver && !driver->Enter_Battle_State(ship_id)) driver->Stop_Colony(false);
}

void Command_Panel::swich_panel(int page) {
    if (is_inite) Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    const bool ships = page == 1;
    if (ship_panle) ship_panle->set_active(ships);
    if (troop_page) troop_page->set_active(!ships);
    constexpr platform::Color selected{0.35f, 0.5f, 0.85f, 1}, unselected{0.2f, 0.22f, 0.3f, 1};
    if (ship_btn) ship_btn->color = ships ? selected : unselected;
    if (troop_btn) troop_btn->color = ships ? unselected : selected;
    if (!ships) Update_Cat_info();
    else if (troop_panle) troop_panle->Close_Genes();
}

// Brings the display in line with a flight already present in the room's state, without the oil
// check and sound of a new order.
void Command_Panel::Show_Restored_Flight() {
    if (!room || !room->flight.on_Fly_state) return;
    if (Ship_Control* ship = room->flight.Cur_Track_Ship) {
        // Track_Step cancels a chase whose ship is not on show, and it runs before Update_Blips,
        // so the blip must exist before the next update.
        if (!ship->On_show) Spawn_ship_mode(ship);
        if (trace_slider) trace_slider->object().parent()->set_active(true);
        ship_part.Set_Eneny_ship(ship, true);
    }
    const platform::Vec2 heading = room->flight.Cur_direct;
    // The nose snaps to the heading without a timed turn; a zero heading leaves it as it was.
    player_up = heading.length() > 0 ? heading : player_up;
    Update_Player_speed();
}
