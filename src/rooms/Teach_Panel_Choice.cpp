// The training panel's cat list: which cats it offers for the tapped slot, the
// highlighted row, placing the chosen cat, scrolling and the gene pop-up.
#include <algorithm>
#include <array>
#include <cmath>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

// Pairs each row's widget with the cat it shows at this moment, built afresh on every call because
// Show_List reassigns the cats. An unused row passes a null cat. Nothing happens before Build has
// made the pop-up.
void Teach_Panel::Follow_Pointer() {
    if (!gene_list_panel) return;
    std::array<Gene_Hover_Row, shown_rows> hover{};
    for (size_t i = 0; i < rows.size(); ++i) hover[i] = {rows[i].row, rows[i].cat.get()};
    gene_list_panel->Follow_Pointer(hover);
}

// Choosing.

void Teach_Panel::Selecton_Slot(bool open_teacher) {
    // The teacher and the students draw on different lists, so a switch between them returns to
    // the top. Going from one seat to another keeps the scroll position.
    if (on_open_teacher != open_teacher) {
        on_open_teacher = open_teacher;
        first_row = 0;
    }
    teach_slot.On_Selecton = false;
    teach_slot.Show_Highlight();
    for (Studio_Slot& seat : studio_slot_list) {
        seat.On_Selecton = false;
        seat.Show_Highlight();
    }
    Update_Cat_List();
}

// A negative number means the teacher, a number past the last seat is ignored, and a locked seat
// answers with the refusal sound and leaves the selection alone.
void Teach_Panel::Selecton_slot_item(int seat) {
    if (seat >= studio_slot_count) return;
    if (seat >= 0 && (!Room || !Room->lesson.seats[static_cast<size_t>(seat)].is_inite)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        return;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    if (seat < 0) {
        platform::log_info("Selecton_item");
        // Has to come before the flag is set, because Selecton_Slot clears On_Selecton on the
        // teacher and all seats.
        Selecton_Slot(true);
        teach_slot.On_Selecton = true;
        teach_slot.Show_Highlight();
        return;
    }
    Selecton_Slot(false);
    Studio_Slot& chosen = studio_slot_list[static_cast<size_t>(seat)];
    chosen.On_Selecton = true;
    chosen.Show_Highlight();
}

bool Teach_Panel::Offered(const Cat_Control& cat) const { return Room && Room->May_Take(cat, on_open_teacher); }

// Rebuilds the list from the roster, then drops a highlight whose cat is no longer offered, then
// pulls first_row back into range, and draws last. With 12 cats and 5 rows first_row may be at
// most 7; with fewer cats than rows it is 0.
void Teach_Panel::Update_Cat_List() {
    Selecton_Item_list.clear();
    if (const Colony_Driver* driver = Colony_Driver::Current())
        for (Cat_Control* cat : driver->Roster())
            if (Offered(*cat)) Selecton_Item_list.push_back(cat->handle_as<Cat_Control>());
    const bool highlighted_offered = std::any_of(Selecton_Item_list.begin(), Selecton_Item_list.end(),
                                                 [this](const auto& h) { return h.get() == Cur_item.get(); });
    if (!highlighted_offered) Cur_item = {};
    first_row = std::clamp(first_row, 0, std::max(static_cast<int>(Selecton_Item_list.size()) - shown_rows, 0));
    Show_List();
    if (scroll_control) scroll_control->UPdate_Scorll_bar(static_cast<int>(Selecton_Item_list.size()));
}

// A second click on the highlighted row clears the highlight.
void Teach_Panel::Selecton_Item(int row) {
    if (row < 0 || row >= shown_rows) return;
    Cat_Control* cat = rows[static_cast<size_t>(row)].cat.get();
    if (!cat) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Cur_item = Cur_item.get() == cat ? platform::Handle<Cat_Control>() : cat->handle_as<Cat_Control>();
    Show_List();
}

void Teach_Panel::Confirm_Item(int row) {
    if (row < 0 || row >= shown_rows) return;
    Cat_Control* cat = rows[static_cast<size_t>(row)].cat.get();
    // An empty row gives a null cat, which is refused here before any sound or change.
    if (!Complite_Selecton(cat)) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Cur_item = {};
    Update_Cat_List();
}

// Places the cat in whichever slot is selected, the teacher's being tried first. Returns false,
// with the class unchanged, when there is no cat, no room or no unlocked selected slot.
bool Teach_Panel::Complite_Selecton(Cat_Control* cat) {
    if (!cat || !Room) return false;
    // A cat has one place in the room: taking a new one gives up the old.
    if (teach_slot.On_Selecton) {
        if (const Teach_Seat* seat = Room->Seat_Of(cat)) studio_slot_list[static_cast<size_t>(seat->index)].Cancle_Cat(false);
        teach_slot.Set_Cat(cat);
        return true;
    }
    for (Studio_Slot& seat : studio_slot_list) {
        if (!seat.On_Selecton || !Room->lesson.seats[static_cast<size_t>(seat.index)].is_inite) continue;
        if (Room->Is_Teacher(cat)) teach_slot.Cancle_Cat(false);
        // A cat already in the selected seat is not dismissed from it first.
        if (const Teach_Seat* old = Room->Seat_Of(cat); old && old->index != seat.index)
            studio_slot_list[static_cast<size_t>(old->index)].Cancle_Cat(false);
        seat.Set_Cat(cat);
        return true;
    }
    return false;
}

// Turns the bar's value, where 1 is the top, into the nearest first row. A value of 0.45 with a
// step of 0.2 gives k = 2.75 and so row 3. A step of zero or less would make the division
// meaningless and is ignored.
void Teach_Panel::Updata_selecton_active(float last_value, float Step_value) {
    if (Step_value <= 0) return;
    const float k = (1 - last_value) / Step_value;
    const float whole = std::floor(k);
    first_row = static_cast<int>(k - whole > 0.5f ? whole + 1 : whole);
    first_row = std::clamp(first_row, 0, std::max(static_cast<int>(Selecton_Item_list.size()) - shown_rows, 0));
    Show_List();
}
