#pragma once
// The star map: our ship flying along the heading the command panel gives it, and
// the other ships on their routes. It owns the ships; the panel only reads them
// and is told when one comes or goes. A ship leaves the list at most one per frame
// and never while the list is walked.
#include <memory>
#include <vector>

#include "core/SigleManger.h"
#include "platform/math.h"
#include "starmap/Ship_Control.h"
#include "data/Ship_Troop_Table.h"

struct AchiveData;
class Command_Panel;

class Map_Manager : public SigleManger_Mono<Map_Manager> {
public:
    platform::Vec2 Map_size{1000, 1000};
    platform::Vec2 Cur_point;
    float player_speed = 5;
    float add_Value = 0;
    float Mult_value = 1;
    platform::Vec2 Cur_Direct;
    Command_Panel* panel = nullptr;
    const Ship_Troop_Table* ship_table = nullptr;
    std::vector<std::unique_ptr<Ship_Control>> Ship_list;
    std::vector<Ship_Control*> remove_lsit;
    bool On_stop = false;

    static constexpr float max_mult = 999;

    void awake() override;
    void on_destroy() override;
    void update() override;

    void inite_Map(const AchiveData& data);
    // The map's part of the save: our position and every ship, in list order.
    void Write_Save(AchiveData& data) const;

    platform::Vec2 Get_Offest_pos(platform::Vec2 pos) const { return pos - Cur_point; }
    void Set_Player_direct(platform::Vec2 direct) { Cur_Direct = direct; }
    void Change_Speed_Mult(float mult);
    float Get_Player_ship_speed() const { return (player_speed + add_Value) * Mult_value; }
    float Spawn_Event_Ship();
    void Remove_Ship(Ship_Control* ship);
    void Stop_Map(bool stop) { On_stop = stop; }

    // The ship's place in Ship_list; the list's length when it is not there.
    int Index_Of(const Ship_Control* ship) const;
    bool Contains(const Ship_Control* ship) const { return Index_Of(ship) < static_cast<int>(Ship_list.size()); }
    // The first ship built from the row with this id, or none.
    Ship_Control* Find_Ship(int32_t id) const;

private:
    Ship_Control& Add_Ship(const ship_Troop& row);
    void Move_Player(float dt);
};

// A coordinate past one edge of the map comes back exactly at the other.
platform::Vec2 Wrap_Map_Point(platform::Vec2 point, platform::Vec2 map_size);
