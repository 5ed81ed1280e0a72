#pragma once
// The interface shell of the colony: the registry of room panels (at most one open
// at a time), the top bar's stock counters, the camera shake, and the notice that
// cat data changed. Panels are reached by name through Get_panel<T>, so the shell
// needs no header of any room's panel.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Material_Data.h"
#include "core/SigleManger.h"
#include "platform/widgets/label.h"
#include "ui/Panel_Base.h"
#include "ui/Up_level_dialog.h"

struct AchiveData;

class UI_Manager : public SigleManger_Mono<UI_Manager> {
public:
    Panel_name Cur_panel = Panel_name::Null;
    std::vector<Panel_Base*> panel_Bases;  // set in the scene
    std::map<Panel_name, Panel_Base*> panel_dict;
    Up_level_dialog* up_level_panel = nullptr;
    // Under the panels and over the colony: dims it while a panel is open and takes
    // a tap outside the panel, which closes the top-most one.
    platform::Game_Object* panel_veil = nullptr;

    platform::Label* Oil_material = nullptr;
    platform::Label* battary_material = nullptr;
    platform::Label* Food_material = nullptr;
    platform::Label* matel_material = nullptr;
    platform::Label* diadamage_material = nullptr;

    Material_Data battary_data, Oil_data, Best_oil_data, Matel_data, verage_data, meet_data, iron_data, super_data,
        diadamage_data;

    void Inite_Ui_manager(const AchiveData& data);
    void update() override;
    void on_destroy() override;

    // The panel registered under the name (before registration, the first of
    // panel_Bases with it) if it is a T; nullptr otherwise.
    template <class T>
    T* Get_panel(Panel_name name) const {
        if (auto found = panel_dict.find(name); found != panel_dict.end()) return dynamic_cast<T*>(found->second);
        for (Panel_Base* panel : panel_Bases)
            if (panel->panel_Name == name) return dynamic_cast<T*>(panel);
        return nullptr;
    }
    // The first registered panel of the room, in the order panels were registered.
    Panel_Base* Get_Panel(Room_name room) const;

    // By the enumerator's name, as the room buttons pass it.
    void Btn_Open_panel(std::string_view pane_name);
    void Close_Cur_panel();
    // True in the frame Escape closed a room panel, so that the same press opens nothing else.
    bool Escape_Closed_Panel() const { return escape_frame_ == time().frame_count; }
    // The veil's tap: the upgrade window if it is open, else the open panel.
    void Close_Top_Panel();
    void Close_all_panel();
    void Update_Cat_info();
    // Listener of "Check_Storage_Size": refreshes the counter the kind belongs to.
    void Check_Storage_Size(Material_type type);
    // Seconds first, then strength, as the callers pass them.
    void Shack_Camera(float power_value, float duration);

private:
    void Show_Count(platform::Label* label, int count);
    bool subscribed_ = false;
    long long escape_frame_ = -1;
};

// The panel an enumerator name stands for, letter for letter.
std::optional<Panel_name> Panel_Name_From_Text(std::string_view text);
