#pragma once
// One ship of the star map: an out-and-back route between two points of its own,
// resting at the start, turning about at the far end, and, once beaten, waiting to
// fly again. It points at the table row it was built from and never writes to it.
#include "platform/math.h"
#include "core/Ship_Data.h"
#include "data/Ship_Troop_Table.h"

class Ship_Control {
public:
    const ship_Troop* Data = nullptr;
    Ship_State Cur_state = Ship_State::Sleep;
    bool On_Back = false;
    bool On_show = false;
    bool Had_Attack = false;
    platform::Vec2 Cur_Direct;
    platform::Vec2 Cur_point;
    platform::Vec2 end_point;
    platform::Vec2 start_point;
    float Fly_time = 0;
    float Rotate_time = 1;
    float Cur_Rotate_time = 0;
    float Cur_Fly_time = 0;
    float Cur_Sleep_time = 0;
    float Cur_Respawn_time = 0;

    static constexpr float first_rest = 1;

    void Inite_Ship(const ship_Troop& data);
    void Set_AchiData(const Ship_Data& data);
    Ship_Data Get_AchiData() const;
    // One frame of the state machine; dt is the scaled frame time.
    void Update_ship_state(float dt);
    void Enter_Rspawn_State();
    float Get_Fly_All_time() const;
    bool Is_Event_Ship() const { return Data && Data->Ship_type == ship_Type::事件; }

private:
    void Move_Ship(float dt);
    void Change_Fly_Line();
    void Rotate_State(float dt);
    void Sleep_State(float dt);
    void Respawn_State(float dt);
};

// The unit vector from a to b; zero when the two are no more than 0.00001 apart.
platform::Vec2 Direction_Between(platform::Vec2 a, platform::Vec2 b);
