// The gene list page and the cat list page of the research panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "core/EventManager.h"
#include "platform/engine.h"
#include "genetics/Gene_Manager.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/reserch_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

namespace {

// The page has 4 x 10 = 40 fixed buttons, and scrolling only changes which genes they show. The
// row rounding in Build_Gene_Page and Show_Gene_List, (size + 3) / 4, is written for four columns
// and has to change together with this value.
constexpr int gene_list_columns = 4;
constexpr int gene_list_rows = 10;
constexpr platform::Vec2 gene_chip{250, 40};
// Distance from one cat row to the next. The frames are 8 shorter, which leaves the gap: the
// fourth row starts at 360 and ends at 472, the same height as the scroll bar.
constexpr float row_height = 120;

// Sterility has no flag of its own here; a cat counts as sterile when its gene list holds the 绝育
// gene.
bool Is_Sterile(const Cat_Control& cat) {
    return std::any_of(cat.gene_Datas.begin(), cat.gene_Datas.end(),
                       [](const Gene_Data& g) { return g.gene_name == Gene_Name::绝育; });
}

// Rounds to the nearest whole number, with halves going away from zero: 2.5 gives "3".
std::string Number(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

namespace {
// awake and on_destroy both get their listener here, so the one removed names the same panel and
// method as the one added.
Event_Listener<Cat_Control*> Cat_Listener(Reserch_Panel* panel) {
    return Event_Listener<Cat_Control*>::of(panel, &Reserch_Panel::Cat_List_Changed);
}
}  // namespace

void Reserch_Panel::awake() {
    auto& bus = EventManager::instatnce();
    bus.AddEvent("Cat_Spawn_Event", Cat_Listener(this));
    bus.AddEvent("Dead_Cat_Action", Cat_Listener(this));
}

// Mirrors awake: an event added there has to be removed here under the same name.
void Reserch_Panel::on_destroy() {
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Cat_Spawn_Event", Cat_Listener(this));
    bus.RemoveEvent("Dead_Cat_Action", Cat_Listener(this));
}

void Reserch_Panel::Cat_List_Changed(Cat_Control* cat) {
    cats_changed_ = true;
    // Only the address is compared and nothing is read from the cat, so this also works for one
    // that is just dying.
    if (selected_.address() == cat && gene_list_panel) gene_list_panel->close_Gene_panel(true);
}

// Each button keeps only its place i. The gene behind it is worked out at the click from the
// current scroll, with the same formula as in Show_Gene_List; if the two differ, a click describes
// another gene than the one shown.
void Reserch_Panel::Build_Gene_Page(platform::Game_Object& page) {
    for (int i = 0; i < gene_list_columns * gene_list_rows; ++i) {
        const platform::Vec2 at{static_cast<float>(i % gene_list_columns) * (gene_chip.x + 8),
                                static_cast<float>(i / gene_list_columns) * (gene_chip.y + 6)};
        auto& b = ui_button(page, "gene", ui_at({0, 0}, gene_chip, at), "", [this, i] {
            const auto& owned = room->genes.All_Gene_dict;
            const int hidden = std::max(static_cast<int>((owned.size() + 3) / 4) - gene_list_rows, 0);
            // Turns the scroll into whole hidden rows, rounded to the nearest. With 50 genes there
            // are 13 rows, 3 of them hidden; at scroll 0.5 this gives 0.5 * 3 + 0.5 = 2 rows, so
            // button 0 stands for entry 8.
            const size_t index = static_cast<size_t>(static_cast<int>((1 - gene_list_scroll) * static_cast<float>(hidden) + 0.5f) * gene_list_columns + i);
            if (index >= owned.size()) return;
            Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
            const Gene_Name name = owned[index].Data.gene_name;
            std::string text;
            // The loop runs to the end, so the last matching description wins; without a match
            // only the gene's name and a colon are shown.
            for (const Gene_Desction& d : Gene_Manager::instatnce().gene_table.Gene_Desction_list)
                if (d.name == name) text = d.gene_dection;
            description_text->text = std::string(enum_name(name)) + ":\n" + text;
        });
        b.object().get_in_children<platform::Label>()->font_size = 22;
        gene_list_buttons.push_back(&b);
    }
    description_text = &ui_label(page, "description", ui_at({0, 1}, {1040, 180}), "", 24, ui_color::text);
}

void Reserch_Panel::Show_Gene_List() {
    if (!room) return;
    const auto& owned = room->genes.All_Gene_dict;
    const int hidden = std::max(static_cast<int>((owned.size() + 3) / 4) - gene_list_rows, 0);
    const size_t first = static_cast<size_t>(static_cast<int>((1 - gene_list_scroll) * static_cast<float>(hidden) + 0.5f) * gene_list_columns);
    for (size_t i = 0; i < gene_list_buttons.size(); ++i) {
        platform::Button& b = *gene_list_buttons[i];
        const bool shown = first + i < owned.size();
        // Buttons past the end of the list are hidden, which also keeps the access below in range.
        b.object().set_active(shown);
        if (!shown) continue;
        const Gene_Item& entry = owned[first + i];
        b.object().get<platform::Image>()->color = gene_list_panel->Rare_Color(entry.Data.gene_rare);
        b.object().get_in_children<platform::Label>()->text =
            std::string(enum_name(entry.Data.gene_name)) + " " + std::to_string(entry.Contain_Count);
    }
}

// Builds four rows that are reused for the whole colony. A row's click passes its row number, and
// Selecton_Item looks up the cat that Show_Cats last put there.
void Reserch_Panel::Build_Cat_Page(platform::Game_Object& page) {
    for (size_t i = 0; i < cat_rows.size(); ++i) {
        auto& back = ui_frame(page, "cat_row", ui_at({0, 0}, {980, row_height - 8}, {0, row_height * static_cast<float>(i)}),
                              art::Ui_Frame::slot);
        Reserch_Cat_Row& row = cat_rows[i];
        row.row = &back.object();
        back.object().add<platform::Button>().on_click.add([this, i] { Selecton_Item(static_cast<int>(i)); });
        row.text = &ui_label(back.object(), "info", ui_at({0, 0}, {820, 70}, {16, 6}), "", 22, ui_color::text,
                             platform::Text_Align::left);
        row.exp_bar = &Build_Bar(back.object(), "exp", ui_at({0, 0}, {400, 18}, {16, 82}), {0.4f, 0.8f, 1, 1});
        row.sterile_tag = &ui_label(back.object(), "sterile", ui_at({1, 0}, {120, 40}, {-16, 8}), "已绝育", 22,
                                    ui_color::warning);
    }
    auto& bar_node = ui_frame(page, "scroll", ui_at({0, 0}, {36, row_height * 4 - 8}, {996, 0}), art::Ui_Frame::bar_back);
    auto& bar = bar_node.object().add<platform::Scrollbar>();
    cat_scroll = &bar_node.object().add<Scroll_Hide>();
    cat_scroll->bar = &bar;
    // Scrolling only moves the first row shown; Show_Cats then fills the four rows again from the
    // current roster.
    cat_scroll->update_selecton_list = [this](float value, float step) {
        first_cat_row_ = Scroll_Hide::First_Shown_Row(value, step, static_cast<int>(Colony_Cats().size()));
        Show_Cats();
    };
    sterilise_btn = &ui_button(page, "sterilise", ui_at({0, 1}, {200, 56}, {0, -70}), "绝育", [this] { Remove_Cat_Egg(); });
    dissolve_btn = &ui_button(page, "dissolve", ui_at({0, 1}, {200, 56}, {220, -70}), "溶解", [this] { Low_Level_Action(); });
    // Nothing is selected yet; Selecton_Item enables the buttons once a cat is chosen.
    sterilise_btn->interactable = false;
    dissolve_btn->interactable = false;
}

// Without a current colony driver the list is empty, so callers need no check of their own.
std::vector<Cat_Control*> Reserch_Panel::Colony_Cats() const {
    const Colony_Driver* driver = Colony_Driver::Current();
    return driver ? driver->Roster() : std::vector<Cat_Control*>{};
}

void Reserch_Panel::Show_Cats() {
    const std::vector<Cat_Control*> cats = Colony_Cats();
    // A scroll that is not set up yet is given the cat count and the call ends; rows are written
    // only by a call that finds is_inite set.
    if (cat_scroll && !cat_scroll->is_inite) {
        cat_scroll->Inite_scroll(static_cast<int>(cats.size()));
        return;
    }
    // The roster may have shrunk since the last scroll. With 6 cats the first row can be at most
    // 2; with 3 cats the limit of -1 is raised to 0.
    first_cat_row_ = std::clamp(first_cat_row_, 0, std::max(static_cast<int>(cats.size()) - 4, 0));
    for (size_t i = 0; i < cat_rows.size(); ++i) {
        Reserch_Cat_Row& row = cat_rows[i];
        const size_t index = static_cast<size_t>(first_cat_row_) + i;
        Cat_Control* cat = index < cats.size() ? cats[index] : nullptr;
        row.row->set_active(cat != nullptr);
        // Clicks and hovering reach the cat through this handle. An unused row gets an empty one,
        // so nothing stays behind from the cat shown before.
        row.cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
        if (!cat) continue;
        const Cat_Data& d = cat->Data;
        row.text->text = d.Get_Cat_Name() + "  等级" + std::to_string(d.Cur_lv) + "  智慧" + Number(d.Get_Add_zhihui()) +
                         " 灵巧" + Number(d.Get_Add_lingqiao()) + " 战斗" + Number(d.Get_Add_Attack()) + " 体力" +
                         Number(d.Get_Add_Body()) + " 血质" + Number(d.Get_Add_Skill()) + "  寿命" + Number(d.Get_Add_life());
        // A maximum of zero or less shows an empty bar instead of dividing by it.
        row.exp_bar->set_fill_amount(d.Cur_Max_Exp > 0 ? d.Cur_Exp / d.Cur_Max_Exp : 0);
        row.sterile_tag->object().set_active(Is_Sterile(*cat));
        row.row->get<platform::Image>()->color = selected_.address() == cat ? platform::Color{0.6f, 0.8f, 1, 1}
                                                                             : platform::Color{1, 1, 1, 1};
    }
}

void Reserch_Panel::Follow_Pointer() {
    if (!canvas_) canvas_ = scene().find<platform::Canvas>();
    if (!canvas_ || !gene_list_panel) return;
    // Converted to the canvas's reference units, the ones the row rectangles are tested in.
    const platform::Vec2 point = canvas_->to_reference(scene().engine().input().pointer_position());
    Cat_Control* over = nullptr;
    for (const Reserch_Cat_Row& row : cat_rows)
        if (row.row->active_self() && row.row->get<platform::Rect_Transform>()->rect().contains(point)) over = row.cat.get();
    // Also called with null when the pointer is over no active row, so the gene panel learns that
    // the pointer has left.
    gene_list_panel->Follow_Pointer(over);
}

void Reserch_Panel::Selecton_Item(int row) {
    if (row < 0 || static_cast<size_t>(row) >= cat_rows.size()) return;
    Cat_Control* cat = cat_rows[static_cast<size_t>(row)].cat.get();
    if (!cat) return;
    if (gene_list_panel) gene_list_panel->Lock_Panel(cat);
    // A second click on the selected cat clears the selection. Lock_Panel has already been called
    // in both cases.
    if (selected_.address() == cat) {
        selected_ = {};
    } else {
        selected_ = cat->handle_as<Cat_Control>();
    }
    Cat_Control* chosen = selected_.get();
    dissolve_btn->interactable = chosen != nullptr;
    // A sterile cat can still be dissolved, but not sterilised again.
    sterilise_btn->interactable = chosen && !Is_Sterile(*chosen);
    Show_Cats();
}

// Sterilises the selected cat. If the lab refuses, nothing changes; on success the cat stays
// selected, so it can still be dissolved.
void Reserch_Panel::Remove_Cat_Egg() {
    Cat_Control* cat = selected_.get();
    if (!cat || !room || !room->Sterilise(*cat)) return;
    sterilise_btn->interactable = false;
    Show_Cats();
}

void Reserch_Panel::Low_Level_Action() {
    Cat_Control* cat = selected_.get();
    if (!cat || !room) return;
    // On a refusal the selection and both buttons stay as they were, and only the tip is set.
    if (!room->Dissolve(*cat)) {
        if (tip_text) tip_text->text = "不能溶解最后一只猫";
        return;
    }
    // The selection is dropped and the scroll bar given the new count before the rows are drawn
    // again.
    selected_ = {};
    sterilise_btn->interactable = false;
    dissolve_btn->interactable = false;
    if (gene_list_panel) gene_list_panel->close_Gene_panel(true);
    if (cat_scroll) cat_scroll->UPdate_Scorll_bar(static_cast<int>(Colony_Cats().size()));
    Show_Cats();
}
