/*
 * Writes the ship card's texts and passes its chase button on to the command panel. Set_Eneny_ship
 * fills in what stays fixed for a chosen ship, and Update_Card then follows its distance and state
 * and drops it once it can no longer be shown. The label pointers have to be set before these
 * calls.
 */
#include "starmap/Eenmy_Ship_part.h"

#include <cstdio>

#include "starmap/Command_Panel.h"

namespace {

std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

std::string Speed_Text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g/s", static_cast<double>(value));
    return text;
}

}  // namespace

std::string Clock_Text(double seconds) {
    // Negative times count as 0 and fractions are cut: 3725.9 gives 01:02:05. Hours do not wrap at
    // 24.
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

const char* Threat_Text(int size) {
    if (size >= 2) return "III级威胁";
    if (size == 1) return "II级威胁";
    return "I级威胁";
}

void Eenmy_Ship_part::Set_Eneny_ship(Ship_Control* ship, bool is_tracking) {
    Cur_ship = ship;
    on_Track = is_tracking;
    if (!ship) return Clear_Ship();
    Cur_state = ship->Cur_state;
    Enemy_Ship_info->set_active(true);
    kind_text->text = ship->Data->Ship_type == ship_Type::普通 ? "普通飞船" : "特殊飞船";
    ship_btn_text->text = is_tracking ? "取消" : "追击";
    Had_attack->set_active(ship->Had_Attack);
    Level_text->text = Threat_Text(ship->Data->Ship_Size);
    enemy_speed->text = ship->Cur_state == Ship_State::rotate ? "0/s" : Speed_Text(ship->Data->Speed);
}

void Eenmy_Ship_part::Clear_Ship() {
    Cur_ship = nullptr;
    on_Track = false;
    if (Enemy_Ship_info) Enemy_Ship_info->set_active(false);
}

void Eenmy_Ship_part::Confirm_Track_ship() {
    if (!Cur_ship || !owenr) return;
    if (on_Track) {
        owenr->Cancle_Cur_Fly();
        return;
    }
    // The button changes only once the panel has accepted the order, so a refused chase still
    // offers to start one.
    if (!owenr->ConFirm_Track_Ship(Cur_ship)) return;
    on_Track = true;
    ship_btn_text->text = "取消";
}

void Eenmy_Ship_part::Update_Card(platform::Vec2 player_point, double game_time) {
    Fly_Time->text = Clock_Text(game_time);
    if (!Cur_ship) return;
    // This clears the card alone; it does not end a chase.
    if (!Cur_ship->On_show || Cur_ship->Cur_state == Ship_State::Sleep || Cur_ship->Cur_state == Ship_State::Respawn) {
        Clear_Ship();
        return;
    }
    if (Cur_ship->Cur_state != Cur_state) {
        Cur_state = Cur_ship->Cur_state;
        enemy_speed->text = Cur_state == Ship_State::rotate ? "0/s" : Speed_Text(Cur_ship->Data->Speed);
    }
    distance->text = "距离 " + Whole((Cur_ship->Cur_point - player_point).length());
}

void Eenmy_Ship_part::Update_Ship_Point(platform::Vec2 point) {
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    // The text is rebuilt only when a whole coordinate changes: moving from 12.1 to 12.9 keeps 12.
    // point_shown_ lets the first call through, even at [0,0].
    if (point_shown_ && x == shown_x_ && y == shown_y_) return;
    point_shown_ = true;
    shown_x_ = x;
    shown_y_ = y;
    char text[48];
    std::snprintf(text, sizeof text, "[%d,%d]", x, y);
    Ship_Point->text = text;
}

void Eenmy_Ship_part::Update_Oil_Value(float value) { Oil_Value->text = Whole(value) + "%"; }

void Eenmy_Ship_part::Update_Ship_speed(float value) { Speed->text = Speed_Text(value); }
