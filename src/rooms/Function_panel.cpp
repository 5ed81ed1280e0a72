/*
 * Passes the workshop's state to the window's widgets and the player's recipe pick back to a row.
 * Set_Rooms ties each row to its room and must come before anything useful can be shown. The
 * battery gauge is refreshed every frame, the rows only while the window is open or when the panel
 * is set up or levelled.
 */
#include "rooms/Function_panel.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "data/Formula_Data_Table.h"
#include "data/Game_Tables.h"
#include "rooms/Function_Room.h"

void Function_panel::Set_Rooms(const std::array<Function_Room*, line_count>& rooms) {
    funct_rooms = rooms;
    for (int i = 0; i < line_count; ++i) {
        Creat_Line& row = creat_Lines[static_cast<size_t>(i)];
        row.Slot_number = i;
        row.Owner = this;
        row.room = funct_rooms[static_cast<size_t>(i)];
    }
}

void Function_panel::update() {
    Show_Energy();
    if (Is_Open()) Show_Rows();
}

void Function_panel::Inite_panel(const AchiveData& archive) {
    Panel_Base::Inite_panel(archive);
    room_level = std::clamp(room_level, 0, line_count - 1);
    if (!recipes) recipes = &game_tables().formula;
    // The chooser's buttons are made from the list built here, so this order matters, and the
    // recipe table must be set before both.
    product_Selecton_Panel.Build_List(*recipes);
    Build_Chooser_Entries();
    Show_Rows();
    Show_Energy();
}

void Function_panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    room_level = std::clamp(level, 0, line_count - 1);
    Show_Rows();
}

void Function_panel::Choose_Recipe(int Slot_number, const Formula_Data& recipe) {
    // The range is tested first, so a bad slot number never reaches the array.
    if (Slot_number < 0 || Slot_number >= line_count || !creat_Lines[static_cast<size_t>(Slot_number)].unLock())
        return;
    Audio_Manager::Play(Audio_Type::UI, "UI_物品置入");
    product_Selecton_Panel.Close();
    creat_Lines[static_cast<size_t>(Slot_number)].Complite_selecton(recipe);
}

void Function_panel::Show_Rows() {
    for (Creat_Line& row : creat_Lines) row.Show();
    Show_Line_States();
}

void Function_panel::Show_Energy() {
    const Function_Room* first = funct_rooms[0];
    if (!battery_ui || !first || first->energy.Room_Function_Max_time <= 0) return;
    battery_ui->Update_Value(first->energy.Room_Function_time / first->energy.Room_Function_Max_time);
}
