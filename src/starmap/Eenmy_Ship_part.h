#pragma once
// The ship card of the command panel: our ship's speed, place, fuel and the game
// clock, and the ship picked on the radar with its threat, speed, distance and the
// button that chases it or calls the chase off.
#include <string>

#include "platform/widgets/widgets.h"
#include "starmap/Ship_Control.h"

class Command_Panel;

class Eenmy_Ship_part {
public:
    Command_Panel* owenr = nullptr;
    platform::Label* Fly_Time = nullptr;  // the game clock
    platform::Label* Speed = nullptr;
    platform::Label* Oil_Value = nullptr;
    platform::Label* Ship_Point = nullptr;
    platform::Game_Object* Enemy_Ship_info = nullptr;
    platform::Button* Ship_Btn = nullptr;
    platform::Label* ship_btn_text = nullptr;
    platform::Game_Object* Had_attack = nullptr;
    platform::Label* Level_text = nullptr;
    platform::Label* kind_text = nullptr;
    platform::Label* distance = nullptr;
    platform::Label* enemy_speed = nullptr;
    bool on_Track = false;
    Ship_Control* Cur_ship = nullptr;
    Ship_State Cur_state = Ship_State::Sleep;

    void Set_Eneny_ship(Ship_Control* ship, bool is_tracking);
    void Clear_Ship();
    void Confirm_Track_ship();
    // Once a frame while the card is shown.
    void Update_Card(platform::Vec2 player_point, double game_time);
    void Update_Ship_Point(platform::Vec2 point);
    void Update_Oil_Value(float value);
    void Update_Ship_speed(float value);

private:
    // The place the label reads: it is formatted again only when a whole unit changed.
    bool point_shown_ = false;
    int shown_x_ = 0, shown_y_ = 0;
};

// "hh:mm:ss" of whole seconds, each part with two digits.
std::string Clock_Text(double seconds);
// "I级威胁" to "III级威胁" by threat level.
const char* Threat_Text(int size);
