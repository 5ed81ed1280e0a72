/*
 * Carries out what a tour step does to the colony: lighting room outlines and opening or closing
 * panels, as listed in one table. The caller's Teach_Marks records what is currently lit and
 * opened, so that cleanup touches just those. Rows only make changes and do not set a whole state,
 * so steps are to be applied in order: going from 3 straight to 5 would leave 实验室 lit, as its
 * unlight row belongs to step 4.
 */
#include "game/Teach_Step_Actions.h"

#include <algorithm>

#include "core/Enum.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "ui/UI_Manager.h"

namespace {

enum class Teach_Act { light, unlight, open, close };

// The act decides which field counts: room for light and unlight, panel for open and close.
struct Teach_Step_Action {
    int step;
    Teach_Act act;
    Room_name room = Room_name::资源转换;
    Panel_name panel = Panel_name::Null;
};

// Rows of one step run from top to bottom; step 10 closes Command, darkens 指挥室, then lights 训练室. A
// step with no row, such as 9, changes nothing.
constexpr Teach_Step_Action step_actions[] = {
    {3, Teach_Act::light, Room_name::实验室},
    {4, Teach_Act::unlight, Room_name::实验室},
    {4, Teach_Act::light, Room_name::孵化室},
    {5, Teach_Act::unlight, Room_name::孵化室},
    {5, Teach_Act::light, Room_name::自动生产},
    {6, Teach_Act::unlight, Room_name::自动生产},
    {6, Teach_Act::light, Room_name::资源转换},
    {7, Teach_Act::unlight, Room_name::资源转换},
    {7, Teach_Act::light, Room_name::指挥室},
    {8, Teach_Act::open, {}, Panel_name::Command},
    {10, Teach_Act::close, {}, Panel_name::Command},
    {10, Teach_Act::unlight, Room_name::指挥室},
    {10, Teach_Act::light, Room_name::训练室},
    {11, Teach_Act::unlight, Room_name::训练室},
    {11, Teach_Act::open, {}, Panel_name::Teach},
    {14, Teach_Act::close, {}, Panel_name::Teach},
    {15, Teach_Act::light, Room_name::仓库},
    {17, Teach_Act::unlight, Room_name::仓库},
};

Room_Base* Find_Room(Room_name kind) {
    const Room_Manager* rooms = Room_Manager::Instance();
    if (!rooms) return nullptr;
    const auto found = rooms->room_dict.find(kind);
    return found == rooms->room_dict.end() ? nullptr : found->second;
}

void Light(Room_name kind, bool on, Teach_Marks& marks) {
    Room_Base* room = Find_Room(kind);
    if (!room) return;
    room->Set_Modle_outline(on ? 1.0f : 0.0f);
    // Erasing before adding keeps a room listed once even if it is lit twice.
    std::erase(marks.lit, kind);
    if (on) marks.lit.push_back(kind);
}

// Only a panel the tour opened is closed, and only while it is the open one.
void Close(Panel_name panel, Teach_Marks& marks) {
    UI_Manager* ui = UI_Manager::Instance();
    if (ui && ui->Cur_panel == panel && std::ranges::find(marks.opened, panel) != marks.opened.end())
        ui->Close_Cur_panel();
    std::erase(marks.opened, panel);
}

void Open(Panel_name panel, Teach_Marks& marks) {
    UI_Manager* ui = UI_Manager::Instance();
    if (!ui) return;
    ui->Btn_Open_panel(enum_name(panel));
    // Checked after the request, so a panel that did not become the current one is not marked as
    // opened by the tour.
    if (ui->Cur_panel == panel && std::ranges::find(marks.opened, panel) == marks.opened.end())
        marks.opened.push_back(panel);
}

}  // namespace

void Apply_Teach_Step(int step, Teach_Marks& marks) {
    for (const Teach_Step_Action& action : step_actions) {
        if (action.step != step) continue;
        switch (action.act) {
            case Teach_Act::light: Light(action.room, true, marks); break;
            case Teach_Act::unlight: Light(action.room, false, marks); break;
            case Teach_Act::open: Open(action.panel, marks); break;
            case Teach_Act::close: Close(action.panel, marks); break;
        }
    }
}

void Clear_Teach_Marks(Teach_Marks& marks) {
    while (!marks.lit.empty()) Light(marks.lit.back(), false, marks);
    while (!marks.opened.empty()) Close(marks.opened.back(), marks);
}
