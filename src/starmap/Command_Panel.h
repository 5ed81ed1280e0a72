#pragma once
// The command room's window: a radar of the ships near us, a mini-map of the whole
// map, the ship card, and the orders that fly the ship (along a heading, to a
// point, after a ship). It is a behaviour of the canvas, so a flight goes on
// burning fuel, and a flight to a point ends, while the window is closed. A chase
// that comes within 10 units stops the colony and asks whether to attack.
#include <memory>
#include <vector>

#include "platform/widgets/widgets.h"
#include "starmap/Eenmy_Ship_part.h"
#include "starmap/Ship_Control.h"
#include "ui/Panel_Base.h"

class Command_Room;
class Map_Manager;
class Troop_Panel;

// A radar blip of one ship.
struct Ship_Modle {
    platform::Game_Object* rect = nullptr;
    Ship_Control* control = nullptr;
    platform::Vec2 up{0, 1};
};

// A mini-map icon; kept with its ship so a removal never shifts the others.
struct Mini_Map_Icon {
    Ship_Control* ship = nullptr;
    platform::Game_Object* icon = nullptr;
    platform::Rect_Transform* place = nullptr;  // the icon's, found once: icons move every frame
};

class Command_Panel : public Panel_Base {
public:
    Command_Room* room = nullptr;
    Map_Manager* map = nullptr;
    float Ship_enter_Range = 130;
    float Ship_Exit_Range = 150;
    float Leda_Range = 150;
    float Leda_image_size = 180;
    float rotate_speed = 90;
    float Cur_Rotate_time = 0;
    float Rotate_angle = 0;
    int Rotate_direct = 1;
    platform::Vec2 min_map_size{240, 240};
    float map_size_precent = 0;
    float Leda_Range_precent = 0;
    platform::Vec2 Bound_pos;
    platform::Vec2 marker_offset;  // the marker on the radar, in radar pixels, y up
    platform::Vec2 player_up{0, 1};
    float sweep_angle = 0;
    bool onstop = false;
    float Oil_Height = 210;
    bool is_inite = false;
    bool confirm_open = false;

    std::vector<std::unique_ptr<Ship_Modle>> all_modles;
    std::vector<Ship_Modle*> ship_Modles;
    std::vector<Ship_Modle*> hide_ship;
    std::vector<Ship_Modle*> Remove_list;
    std::vector<Mini_Map_Icon> enemy_ship_list;
    Eenmy_Ship_part ship_part;
    Troop_Panel* troop_panle = nullptr;

    // Widgets, set by the builder.
    platform::Game_Object* Leda_panel = nullptr;
    platform::Game_Object* Leda_root = nullptr;
    platform::Image* Leda_sweep = nullptr;
    platform::Game_Object* Confirm_root = nullptr;
    platform::Game_Object* Map_Bound = nullptr;
    platform::Game_Object* Map_Bound_x = nullptr;  // the edge line of each axis
    platform::Game_Object* Map_Bound_y = nullptr;
    platform::Game_Object* enemy_ship_contain = nullptr;
    platform::Game_Object* player_icon = nullptr;
    platform::Image* oil_Fill_image = nullptr;
    platform::Label* Cur_Oil_Value = nullptr;
    platform::Image* trace_slider = nullptr;
    platform::Game_Object* Confirm_Attack_panel = nullptr;
    platform::Game_Object* had_attacker_part = nullptr;
    platform::Game_Object* not_attacker_part = nullptr;
    platform::Game_Object* ship_panle = nullptr;
    platform::Game_Object* troop_page = nullptr;
    platform::Image* ship_btn = nullptr;
    platform::Image* troop_btn = nullptr;

    static constexpr float attack_distance = 10;
    static constexpr float sweep_speed = 180;
    static constexpr float blip_half = 11;  // a blip is drawn only where it lies wholly inside the radar

    void Build(platform::Game_Object& canvas_root, Command_Room& command, Map_Manager& star_map);

    void awake() override;
    void on_destroy() override;
    void update() override;
    void Inite_panel(const AchiveData& Achive) override;
    void Close_panel() override;
    void Update_Cat_info() override;

    // Flight orders.
    void Click_Leda_Action(platform::Vec2 offset);
    void Set_Direct();
    void Set_Point();
    bool ConFirm_Track_Ship(Ship_Control* ship);
    void Cancle_Cur_Fly();
    // The stop button: ends whatever flight is under way, and says so when there is none.
    void Stop_Flight();
    // The heading and point buttons: they need a spot chosen on the radar first.
    void Fly_To_Marker(bool to_point);
    void Change_Fly_Type(Fly_Type type);
    bool Consume_oil();
    void Update_Oil();
    void Add_Oil();
    void Update_Player_speed();
    void Move_Map_Bound();
    void Update_Ship_point();

    // Ships.
    void Add_new_ship(platform::Vec2 pos);
    void Remove_ship(Ship_Control* control, int index);
    Ship_Modle* Spawn_ship_mode(Ship_Control* control);
    void Return_Ship_modle(Ship_Modle* modle);
    void Set_Selecton_Ship(Ship_Control* ship);

    // The attack confirmation.
    void Open_Confirm_attack_panel();
    void Close_Attack_ship_panel();
    void Confirm_Attack_Ship();

    void swich_panel(int page);
    void Stop_room(bool stop) { onstop = stop; }
    // A spot on the map this far from the ship, as an offset on the radar.
    platform::Vec2 Radar_Offset(platform::Vec2 map_offset) const { return map_offset * Leda_Range_precent; }

    // The flight the bridge brought back from the save: the chased ship on the radar
    // and its card, the ship turned along its heading.
    void Show_Restored_Flight();

private:
    // Starts a flight in a mode; false (and the refusal sound) with an empty tank.
    bool Start_Order(Fly_Type type);
    void Prepare_Turn(platform::Vec2 heading);
    void Start_Point_Flight(platform::Vec2 target);
    void Track_Step();
    void Point_Step(float dt);
    void Update_Blips();
    void Update_Mini_Map();
    void Place_At(platform::Game_Object* object, platform::Vec2 offset_up) const;
    bool Has_Battle_Cat() const;
};
