/*
 * Keeps track of the room panels and the stock counters on screen. Inite_Ui_manager fills
 * panel_dict, caches the material rows and subscribes to storage events, so it must run before
 * panels are opened by name or counts are shown. Btn_Open_panel and the closing methods work
 * through the panels, which set Cur_panel themselves. Each frame, update handles Escape and
 * matches the veil to what is open.
 */
#include "ui/UI_Manager.h"

#include <string>

#include "colony/Storage_Manager.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

std::optional<Panel_name> Panel_Name_From_Text(std::string_view text) {
    // Walks up from 0 to the first invalid value, so the enum has to stay without gaps for every
    // name to be found.
    for (int32_t raw = 0; enum_valid(Panel_name{}, raw); ++raw)
        if (text == enum_name(static_cast<Panel_name>(raw))) return static_cast<Panel_name>(raw);
    return std::nullopt;
}

namespace {

// Used for both adding and removing, so the two calls name the same object and method.
Event_Listener<Material_type> storage_listener(UI_Manager* ui) {
    return Event_Listener<Material_type>::of(ui, &UI_Manager::Check_Storage_Size);
}

int Stock_Of(const Material_Data& item) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock ? stock->Count_Of(item) : 0;
}

}  // namespace

void UI_Manager::Inite_Ui_manager(const AchiveData& data) {
    // The flag keeps a second initialisation from subscribing twice, which would run the handler
    // twice per event.
    if (!subscribed_) EventManager::instatnce().AddEvent("Check_Storage_Size", storage_listener(this));
    subscribed_ = true;
    for (Panel_Base* panel : panel_Bases) {
        panel->Inite_panel(data);
        // A second panel under one name could never be opened; the first one keeps it.
        if (const auto [entry, added] = panel_dict.emplace(panel->panel_Name, panel); !added && entry->second != panel)
            platform::log_error(std::string("两个面板同名: ") + enum_name(panel->panel_Name));
    }
    const Material_Data_Table& items = game_tables().material;
    battary_data = items.Get_Material_data(Material_type::电池);
    Oil_data = items.Get_Material_data(Material_type::初级燃料);
    Best_oil_data = items.Get_Material_data(Material_type::精炼燃料);
    Matel_data = items.Get_Material_data(Material_type::类金属);
    verage_data = items.Get_Material_data(Material_type::素罐头);
    meet_data = items.Get_Material_data(Material_type::肉罐头);
    iron_data = items.Get_Material_data(Material_type::铁罐头);
    super_data = items.Get_Material_data(Material_type::超级罐头);
    diadamage_data = items.Get_Material_data(Material_type::珍质);
    // One type per label is enough for the first fill: either fuel refreshes the fuel total, any
    // can the food total. The rows above must be loaded first, as the counts look them up.
    for (Material_type type : {Material_type::电池, Material_type::初级燃料, Material_type::类金属, Material_type::素罐头,
                               Material_type::珍质})
        Check_Storage_Size(type);
}

void UI_Manager::on_destroy() {
    if (subscribed_) EventManager::instatnce().RemoveEvent("Check_Storage_Size", storage_listener(this));
    subscribed_ = false;
}

void UI_Manager::Show_Count(platform::Label* label, int count) {
    if (label) label->text = std::to_string(count);
}

// Several types share a label: 3 of the first fuel and 2 of the refined one show as 5, whichever
// of them changed.
void UI_Manager::Check_Storage_Size(Material_type type) {
    switch (type) {
        case Material_type::电池: Show_Count(battary_material, Stock_Of(battary_data)); break;
        case Material_type::初级燃料:
        case Material_type::精炼燃料: Show_Count(Oil_material, Stock_Of(Oil_data) + Stock_Of(Best_oil_data)); break;
        case Material_type::类金属: Show_Count(matel_material, Stock_Of(Matel_data)); break;
        case Material_type::素罐头:
        case Material_type::肉罐头:
        case Material_type::铁罐头:
        case Material_type::超级罐头:
            Show_Count(Food_material, Stock_Of(verage_data) + Stock_Of(meet_data) + Stock_Of(iron_data) +
                                          Stock_Of(super_data));
            break;
        case Material_type::珍质: Show_Count(diadamage_material, Stock_Of(diadamage_data)); break;
        default: break;
    }
}

void UI_Manager::update() {
    if (Cur_panel != Panel_name::Null && scene().engine().input().key_down(platform::Key::escape)) {
        Close_Cur_panel();
        escape_frame_ = time().frame_count;
    }
    // Worked out after Escape is handled, so the veil goes in the same frame as the panel.
    if (panel_veil)
        panel_veil->set_active(Cur_panel != Panel_name::Null || (up_level_panel && up_level_panel->Is_Open()));
}

// Takes away one layer per call: the upgrade window if open, otherwise the room panel.
// Close_Cur_panel takes both.
void UI_Manager::Close_Top_Panel() {
    if (up_level_panel && up_level_panel->Is_Open()) up_level_panel->Close();
    else Close_Cur_panel();
}

Panel_Base* UI_Manager::Get_Panel(Room_name room) const {
    for (Panel_Base* panel : panel_Bases) {
        if (panel->room_name != room) continue;
        // Skips a panel that lost its name to an earlier one, since opening by that name would
        // show the other.
        if (auto found = panel_dict.find(panel->panel_Name); found != panel_dict.end() && found->second == panel)
            return panel;
    }
    return nullptr;
}

void UI_Manager::Btn_Open_panel(std::string_view pane_name) {
    const std::optional<Panel_name> name = Panel_Name_From_Text(pane_name);
    if (!name || *name == Cur_panel) return;
    // Closing comes first because Close_panel resets Cur_panel, which would wipe the new panel's
    // name. A valid name with no registered panel still closes the current one.
    Close_Cur_panel();
    if (auto found = panel_dict.find(*name); found != panel_dict.end()) found->second->Open_panel();
}

void UI_Manager::Close_Cur_panel() {
    platform::log_info("Close_Cur_panel");
    if (up_level_panel && up_level_panel->Is_Open()) up_level_panel->Close();
    if (auto found = panel_dict.find(Cur_panel); found != panel_dict.end()) found->second->Close_panel();
}

void UI_Manager::Close_all_panel() {
    if (up_level_panel && up_level_panel->Is_Open()) up_level_panel->Close();
    // Goes through the list and not Cur_panel, so an open panel that is not the current one closes
    // too.
    for (Panel_Base* panel : panel_Bases)
        if (panel->Is_Open()) panel->Close_panel();
}

void UI_Manager::Update_Cat_info() {
    for (Panel_Base* panel : panel_Bases) panel->Update_Cat_info();
}

void UI_Manager::Shack_Camera(float power_value, float duration) {
    platform::Camera* camera = scene().find<platform::Camera>();
    if (!camera) return;
    auto& tweens = scene().tweens();
    // A shake starts from where the camera is; one begun mid-shake would end off centre.
    tweens.complete_all(&camera->object());
    // Unscaled, so the shake runs in real time even when game time is slowed or stopped.
    tweens.shake_position(camera->object(), power_value, duration, 10, 90, true).set_unscaled();
}
