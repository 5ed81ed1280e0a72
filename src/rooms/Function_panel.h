#pragma once
// The workshop's window: a row per production line, the recipe chooser, and the
// battery gauge, which shows the energy its first line's room keeps. The lines'
// rooms keep everything it shows.
#include <array>

#include "rooms/Creat_Line.h"
#include "rooms/Function_Room.h"
#include "rooms/Product_selecton_panel.h"
#include "ui/Panel_Base.h"

struct Formula_Data_Table;

class Function_panel : public Panel_Base {
public:
    static constexpr int line_count = workshop_line_count;

    std::array<Creat_Line, line_count> creat_Lines{};
    std::array<Function_Room*, line_count> funct_rooms{};
    Product_selecton_panel product_Selecton_Panel;
    const Formula_Data_Table* recipes = nullptr;  // what the chooser offers

    Function_panel() {
        panel_Name = Panel_name::Function;
        room_name = Room_name::资源转换;
    }
    // The lines' rooms, first the registered one; the panel gives each its row.
    void Set_Rooms(const std::array<Function_Room*, line_count>& rooms);
    // Builds the window and the chooser under the canvas root, hidden.
    void Build(platform::Game_Object& canvas_root);
    void update() override;

    void Inite_panel(const AchiveData& archive) override;
    void Up_level_action(int32_t level) override;
    // The chooser's pick for a line: plays the pick sound and hands the recipe to the row.
    void Choose_Recipe(int Slot_number, const Formula_Data& recipe);

private:
    void Show_Rows();
    void Show_Energy();
    void Build_Chooser_Entries();
    void Show_Line_States();
};
