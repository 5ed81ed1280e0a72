/*
 * Shows a list of texts as buttons and reports the chosen index to the room on the same object.
 * Build must run first, then Show_Selecton fills the list, and a click goes from the option to
 * Complite_Selecton and on to the room. On_show marks a choice in progress, and Complite tells how
 * it ended: it is cleared on showing, set by choosing and left alone by cancelling.
 */
#include "rooms/Selecton_Trigger.h"

#include "rooms/Room_Base.h"
#include "ui/Ui_Build.h"

namespace {

constexpr platform::Vec2 option_size{360, 56};
constexpr float option_gap = 8;

}  // namespace

void Selecton_control::Complite_set() {
    if (owner) owner->Complite_Selecton(Index);
}

void Selecton_Trigger::awake() { Ower_Room = object().get<Room_Base>(); }

void Selecton_Trigger::Build(platform::Game_Object& canvas_root) {
    selecton_Root = &ui_node(canvas_root, "selecton_Root", ui_at({0.5f, 0.5f}, {option_size.x, 600}, {0, 60}));
    selecton_Root->add<Ui_Column>().spacing = option_gap;
    selecton_Root->set_active(false);
    // Placed on the canvas and not inside the list, so the button can be shown while the list is
    // hidden.
    Cancle_Btn = &ui_button(canvas_root, "Cancle_Btn", ui_at({0.5f, 1}, {240, 70}, {0, -60}), "取消",
                            [this] { Cancle_Selecton(); })
                      .object();
    Cancle_Btn->set_active(false);
}

Selecton_control& Selecton_Trigger::Make_Option() {
    auto made = std::make_unique<Selecton_control>();
    Selecton_control* option = made.get();
    option->owner = this;
    // The click handler keeps a raw pointer to the option. It stays valid because options_ owns
    // each option on the heap, and growing that vector moves the owners, not the options.
    auto& button = ui_button(*selecton_Root, "Selecton_control", ui_at({0, 0}, option_size), "",
                             [option] { option->Complite_set(); });
    option->root = &button.object();
    option->text = button.object().get_in_children<platform::Label>();
    options_.push_back(std::move(made));
    selecton_lsit.push_back(option);
    return *option;
}

void Selecton_Trigger::Show_Selecton(const std::vector<std::string>& select_value) {
    // A list already on show is not replaced.
    if (On_show || !selecton_Root) return;
    On_show = true;
    Complite = false;
    while (selecton_lsit.size() < select_value.size()) Make_Option();
    // Buttons are reused between lists. If five exist and three texts come in, 0 to 2 get new
    // texts and indexes, while 3 and 4 are hidden.
    for (size_t i = 0; i < selecton_lsit.size(); ++i) {
        Selecton_control& option = *selecton_lsit[i];
        option.root->set_active(i < select_value.size());
        if (i >= select_value.size()) continue;
        option.text->text = select_value[i];
        option.Index = static_cast<int32_t>(i);
    }
    selecton_Root->set_active(true);
}

void Selecton_Trigger::Complite_Selecton(int number) {
    // A click that arrives after the choice has ended is ignored, so the room is not told twice.
    if (!On_show) return;
    On_show = false;
    // The room maps the index to what it listed: the option's own code, not the index.
    if (Ower_Room) Ower_Room->Choose_Option(number);
    for (Selecton_control* option : selecton_lsit) option->root->set_active(false);
    if (selecton_Root) selecton_Root->set_active(false);
    if (Cancle_Btn) Cancle_Btn->set_active(false);
    Complite = true;
}

void Selecton_Trigger::show_Cancle_Selecton_Panle() {
    // Also set when the button appears without a list, which keeps Show_Selecton from opening one
    // until the choice is finished or cancelled.
    On_show = true;
    if (Cancle_Btn) Cancle_Btn->set_active(true);
}

void Selecton_Trigger::Cancle_Selecton() {
    if (Ower_Room) Ower_Room->Cancle_Action();
    On_show = false;
    if (Cancle_Btn) Cancle_Btn->set_active(false);
    if (selecton_Root) selecton_Root->set_active(false);
}
