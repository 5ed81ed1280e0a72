/*
 * Moves a ship through its states by countdown timers. Sleep leads to Fly, the far end to rotate,
 * then Fly again back home, where a regular ship sleeps and an event ship leaves the map.
 * Enter_Rspawn_State breaks into this cycle from outside. Cur_Direct and On_Back must change
 * together, because the resets rely on the heading being homeward exactly while On_Back is set.
 */
#include "starmap/Ship_Control.h"

#include "platform/random.h"
#include "starmap/Map_Manager.h"

platform::Vec2 Direction_Between(platform::Vec2 a, platform::Vec2 b) {
    const platform::Vec2 d = b - a;
    const float length = d.length();
    if (length <= 0.00001f) return {};
    return d * (1 / length);
}

// Keeps a pointer to the row, so the row must outlive the ship, and its Speed must not be zero.
void Ship_Control::Inite_Ship(const ship_Troop& data) {
    Data = &data;
    On_Back = false;
    Cur_state = Ship_State::Sleep;
    if (data.Ship_type == ship_Type::事件) {
        auto& random = platform::random();
        // For event ships each vector is a range, not a point: a Start_Point_1 of (10, 50) puts
        // the start's x between 10 and 50, and Start_Point gives the range for y.
        start_point.x = random.range(data.Start_Point_1.x, data.Start_Point_1.y);
        start_point.y = random.range(data.Start_Point.x, data.Start_Point.y);
        end_point.x = random.range(data.End_Point_1.x, data.End_Point_1.y);
        end_point.y = random.range(data.End_Point.x, data.End_Point.y);
    } else {
        start_point = data.Start_Point;
        end_point = data.End_Point;
    }
    Cur_point = start_point;
    Cur_Direct = Direction_Between(start_point, end_point);
    Cur_Rotate_time = Rotate_time;
    // 60 units at speed 5 give 12 seconds for one leg.
    Fly_time = Cur_Fly_time = (end_point - start_point).length() / data.Speed;
    Cur_Sleep_time = first_rest;
    Cur_Respawn_time = data.Respawn_Time;
}

// The id stays the row's: restoring never writes into the shared table.
void Ship_Control::Set_AchiData(const Ship_Data& data) {
    // Needs Inite_Ship first, which sets the row and the turn timer. That timer isn't saved, so a
    // ship saved while turning begins its turn anew.
    Fly_time = data.Fly_time;
    Cur_Fly_time = data.Cur_Fly_time;
    Cur_state = data.ship_state;
    Cur_Sleep_time = data.Cur_sleep_time;
    Cur_Respawn_time = data.Cur_respawn_time;
    Had_Attack = data.Had_attack;
    Cur_point = data.Cur_point;
    end_point = data.end_point;
    start_point = data.start_point;
    On_Back = data.onback;
    Cur_Direct = data.Fly_direct.xy();
}

Ship_Data Ship_Control::Get_AchiData() const {
    Ship_Data record;
    record.ship_id = Data ? Data->Ship_Id : 0;
    record.Fly_time = Fly_time;
    record.Cur_Fly_time = Cur_Fly_time;
    record.Fly_direct = {Cur_Direct.x, Cur_Direct.y, 0};
    record.Cur_point = Cur_point;
    record.end_point = end_point;
    record.start_point = start_point;
    record.ship_state = Cur_state;
    record.Ship_Type = Data ? Data->Ship_type : ship_Type::Null;
    record.Cur_sleep_time = Cur_Sleep_time;
    record.Cur_respawn_time = Cur_Respawn_time;
    record.Had_attack = Had_Attack;
    record.onback = On_Back;
    return record;
}

void Ship_Control::Update_ship_state(float dt) {
    switch (Cur_state) {
        case Ship_State::Sleep: Sleep_State(dt); break;
        case Ship_State::Fly: Move_Ship(dt); break;
        case Ship_State::Respawn: Respawn_State(dt); break;
        case Ship_State::rotate: Rotate_State(dt); break;
    }
}

void Ship_Control::Move_Ship(float dt) {
    Cur_point = Cur_point + Cur_Direct * (Data->Speed * dt);
    Cur_Fly_time -= dt;
    // The leg ends by time, not by reaching the point, so the position can be off by part of a
    // frame's travel.
    if (Cur_Fly_time <= 0) Change_Fly_Line();
}

void Ship_Control::Change_Fly_Line() {
    Cur_Fly_time = Fly_time;
    // Reversed at both ends: homeward at the far end, and outward again at home, ready for the
    // next trip.
    Cur_Direct = Cur_Direct * -1;
    if (!On_Back) {
        On_Back = true;
        Cur_state = Ship_State::rotate;
        Cur_Rotate_time = Rotate_time;
        return;
    }
    On_Back = false;
    Cur_state = Ship_State::Sleep;
    if (Is_Event_Ship())
        if (auto* map = Map_Manager::Instance()) map->Remove_Ship(this);
}

void Ship_Control::Rotate_State(float dt) {
    Cur_Rotate_time -= dt;
    if (Cur_Rotate_time > 0) return;
    Cur_state = Ship_State::Fly;
    Cur_Rotate_time = Rotate_time;
}

void Ship_Control::Sleep_State(float dt) {
    Cur_Sleep_time -= dt;
    if (Cur_Sleep_time > 0) return;
    Cur_state = Ship_State::Fly;
    // Refilled for the next rest. The first one lasts first_rest, the later ones the row's
    // Sleep_Time.
    Cur_Sleep_time = Data->Sleep_Time;
}

void Ship_Control::Respawn_State(float dt) {
    Cur_Respawn_time -= dt;
    if (Cur_Respawn_time > 0) return;
    Cur_state = Ship_State::Fly;
    Cur_Respawn_time = Data->Respawn_Time;
}

void Ship_Control::Enter_Rspawn_State() {
    Cur_state = Ship_State::Respawn;
    if (Is_Event_Ship()) {
        if (auto* map = Map_Manager::Instance()) map->Remove_Ship(this);
        return;
    }
    // A ship beaten on its way back, or while turning, already has the homeward heading, so it is
    // reversed before the ship restarts from home.
    if (On_Back) {
        Cur_Direct = Cur_Direct * -1;
        On_Back = false;
    }
    Cur_Fly_time = Fly_time;
    Cur_point = Data->Start_Point;
}

float Ship_Control::Get_Fly_All_time() const {
    // With a leg of 60 units, speed 5 and a turn of 1 second this gives 25.
    return Rotate_time + 2 * (end_point - start_point).length() / Data->Speed;
}
