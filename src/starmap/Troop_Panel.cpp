/*
 * Shows a roster of cats through a small fixed set of reused rows. Inite_troop subscribes to the
 * cat events, builds the rows and gathers the colony's cats; afterwards Add_Cat and Remove_Cat
 * change roster_ and pass through Rows_Changed. Scrolling arrives in Updata_selecton_active, which
 * sets first_row_, and Show_Rows then binds each row to the cat at first_row_ plus its slot.
 * Roster, rows and selection hold handles, so a cat that is gone reads as null and is dropped at
 * the next Show_Rows.
 */
#include "starmap/Troop_Panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "core/EventManager.h"
#include "genetics/Cat_Modle.h"
#include "starmap/Bridge_Driver.h"
#include "platform/engine.h"
#include "rooms/Room_Panel_Build.h"
#include "ui/Cat_Portrait.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"
#include "ui/Ui_Build.h"

namespace {

Event_Listener<Cat_Control*> Dead_Listener(Troop_Panel* list) {
    return Event_Listener<Cat_Control*>::of(list, &Troop_Panel::Remove_Cat);
}
Event_Listener<Cat_Control*> Spawn_Listener(Troop_Panel* list) {
    return Event_Listener<Cat_Control*>::of(list, &Troop_Panel::Add_Cat);
}

// The fraction is cut off, not rounded: 7.9 reads "7".
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

constexpr platform::Color row_color{0.16f, 0.19f, 0.28f, 0.9f};
constexpr platform::Color selected_color{0.25f, 0.33f, 0.5f, 0.95f};
// Read with the same index as row_buttons, so both lists must keep one order; the first title
// belongs to the Null entry, the battle button.
constexpr const char* button_titles[] = {"出战", "搬运", "生产", "研究", "教学"};

}  // namespace

// A null cat empties the handle, and Update_info then returns at once, leaving the old texts in
// place.
void Troop_Selecton_item::inite_selecton(Cat_Control* cat) {
    Cur_Cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>{};
    Update_info();
}

// The buttons follow the cat too: a priority or the troop may change elsewhere (a reload).
void Troop_Selecton_item::Update_info() {
    const Cat_Control* cat = Cur_Cat.get();
    if (!cat) return;
    // Work kind Null has no priority to look up; its level is 1 for a cat in the battle troop and
    // 0 for one at home.
    for (Work_priority_btn& button : work_Priority_Btns)
        button.Set_Level(button.work_type == Work_Type::Null ? (cat->On_Battle_Cat ? 1 : 0)
                                                             : cat->Get_Work_Priority(button.work_type));
    // Looking the pictures up again only when the look changed.
    if (const Cat_Modle* model = cat->Skin_Modle; model && portrait->Look() != model->Cur_Cat_package)
        portrait->Show(model->Cur_Cat_package);
    const Cat_Data& data = cat->Data;
    Cat_Name->text = data.Get_Cat_Name();
    Cat_Level->text = "Lv." + std::to_string(data.Cur_lv);
    cat_stats->text = "智慧 " + Whole(data.Get_Add_zhihui()) + "  灵巧 " + Whole(data.Get_Add_lingqiao()) + "  攻击 " +
                      Whole(data.Get_Add_Attack()) + "  体力 " + Whole(data.Get_Add_Body()) + "  技巧 " +
                      Whole(data.Get_Add_Skill());
    Cat_life->text = "寿命 " + Whole(data.Get_Add_life());
    // A maximum of 0 would divide by zero, so the bar is shown empty; 30 of 120 fills a quarter.
    Cat_exp_slider->set_fill_amount(data.Cur_Max_Exp > 0 ? data.Cur_Exp / data.Cur_Max_Exp : 0);
    cat_genes->text = "基因 " + std::to_string(cat->gene_Datas.size());
}

void Troop_Panel::on_destroy() {
    // Only a panel that ran Inite_troop has listeners to take off.
    if (!listening_) return;
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Dead_Cat_Action", Dead_Listener(this));
    bus.RemoveEvent("Cat_Spawn_Event", Spawn_Listener(this));
}

// May run again: listening_ keeps the events from being subscribed twice, the row loop stops once
// the set is full, and Listed skips cats already in the roster, so earlier cats keep their places.
void Troop_Panel::Inite_troop() {
    if (!listening_) {
        auto& bus = EventManager::instatnce();
        bus.AddEvent("Dead_Cat_Action", Dead_Listener(this));
        bus.AddEvent("Cat_Spawn_Event", Spawn_Listener(this));
        listening_ = true;
        if (scroll_control)
            scroll_control->update_selecton_list = [this](float value, float step) { Updata_selecton_active(value, step); };
    }
    if (cat_list_root)
        while (troop_Selecton_Items.size() < static_cast<size_t>(Scroll_Hide::shown_rows)) Build_Row();
    if (const auto* driver = Bridge_Driver::Current())
        for (Cat_Control* cat : driver->Colony_Cats())
            if (cat && !Listed(cat)) roster_.push_back(cat->handle_as<Cat_Control>());
    // Expired handles go before the size is handed on, so that the scroll range counts living cats
    // only.
    std::erase_if(roster_, [](const auto& cat) { return !cat; });
    if (scroll_control) scroll_control->Inite_scroll(static_cast<int>(roster_.size()));
    else Show_Rows();
}

void Troop_Panel::update() {
    if (!gene_list_panel) return;
    hover_rows_.clear();  // kept between frames, so steady frames don't allocate
    // A row without a cat has an empty handle and is skipped, so hidden rows never take part in
    // the hover test.
    for (const auto& item : troop_Selecton_Items)
        if (Cat_Control* cat = item->Cur_Cat.get()) hover_rows_.push_back({item->row, cat});
    gene_list_panel->Follow_Pointer(hover_rows_);
}

void Troop_Panel::Close_Genes() {
    if (gene_list_panel) gene_list_panel->close_Gene_panel(true);
}

void Troop_Panel::Build_Row() {
    auto item = std::make_unique<Troop_Selecton_item>();
    // The click handlers below keep this pointer and references into the item. They stay good
    // because the item lives on the heap: moving the unique_ptr into the vector does not move the
    // item itself.
    Troop_Selecton_item* row = item.get();
    row->ower = this;
    // The number of rows built so far gives the place: 0, 105, 210, 315.
    const float top_y = row_height * static_cast<float>(troop_Selecton_Items.size());
    auto& back =
        ui_box(*cat_list_root, "Troop_Selecton_item", ui_at({0, 0}, {row_width, row_height - 8}, {0, top_y}), row_color);
    row->row = &back.object();
    row->Selecton_image = &back;
    back.object().add<platform::Button>().on_click.add([this, row] { Select(row); });
    auto& top = *row->row;
    row->portrait = &Cat_Portrait::Build(top, ui_at({0, 0}, {86, 86}, {8, 5}));
    row->Cat_Name = &ui_label(top, "Cat_Name", ui_at({0, 0}, {160, 34}, {100, 4}), "", 24, ui_color::text,
                              platform::Text_Align::left);
    row->Cat_Level = &ui_label(top, "Cat_Level", ui_at({0, 0}, {70, 34}, {262, 4}), "", 22, ui_color::text,
                               platform::Text_Align::left);
    row->Cat_exp_slider = &Build_Bar(top, "Cat_exp_slider", ui_at({0, 0}, {90, 12}, {334, 16}), {0.5f, 0.8f, 1, 1});
    row->Cat_life = &ui_label(top, "Cat_life", ui_at({0, 0}, {90, 34}, {430, 4}), "", 20, ui_color::dim_text,
                              platform::Text_Align::left);
    row->cat_stats = &ui_label(top, "Cat_stats", ui_at({0, 0}, {420, 28}, {100, 40}), "", 18, ui_color::text,
                               platform::Text_Align::left);
    row->cat_genes = &ui_label(top, "Cat_genes", ui_at({0, 0}, {420, 26}, {100, 68}), "", 18, ui_color::dim_text,
                               platform::Text_Align::left);
    for (size_t i = 0; i < row_buttons.size(); ++i) {
        Work_priority_btn& button = row->work_Priority_Btns[i];
        button.work_type = row_buttons[i];
        button.owenr = row;
        // Columns start at 525, 578, 631, 684 and 737; the last button ends at 788, inside the
        // row's 796.
        const float x = 525 + 53.0f * static_cast<float>(i);
        ui_label(top, "title", ui_at({0, 0}, {52, 24}, {x, 4}), button_titles[i], 18, ui_color::dim_text);
        auto& press = ui_button(top, "Work_priority_btn", ui_at({0, 0}, {50, 56}, {x + 1, 32}), "",
                                [&button] {
                                    if (button.work_type == Work_Type::Null) button.Click_Battale_btn();
                                    else button.Click_Btn();
                                });
        press.object().get<platform::Image>()->sprite =
            art::ui_frame_sprite(scene().engine().sprites(), art::Ui_Frame::slot);
        button.button = &press;
        button.Priority_text = press.object().get_in_children<platform::Label>();
        button.Priority_text->font_size = 26;
    }
    // Stays hidden until Show_Rows finds a cat for it.
    row->row->set_active(false);
    troop_Selecton_Items.push_back(std::move(item));
}

void Troop_Panel::Add_Cat(Cat_Control* cat) {
    // A cat may already have been gathered by Inite_troop; a second entry would give it two rows.
    if (!cat || Listed(cat)) return;
    roster_.push_back(cat->handle_as<Cat_Control>());
    Rows_Changed();
}

void Troop_Panel::Remove_Cat(Cat_Control* cat) {
    const auto listed = std::find_if(roster_.begin(), roster_.end(), [cat](const auto& c) { return c.address() == cat; });
    if (listed == roster_.end()) return;
    // The selection and the pop-up let go of the cat before its entry is erased and the rows are
    // bound anew.
    if (selected_.address() == cat) selected_ = {};
    if (gene_list_panel && gene_list_panel->cur_cat.address() == cat) Close_Genes();
    roster_.erase(listed);
    Rows_Changed();
}

void Troop_Panel::Rows_Changed() {
    // Before the scroll control is set up, or when there is none, the rows are refreshed directly.
    if (scroll_control && scroll_control->is_inite)
        scroll_control->UPdate_Scorll_bar(static_cast<int>(roster_.size()));
    else Show_Rows();
}

void Troop_Panel::Update_Cat_info() {
    // Rows in sight are enough: a cat scrolled in later is filled by inite_selecton when its row
    // takes it.
    for (const auto& item : troop_Selecton_Items) item->Update_info();
}

void Troop_Panel::Select(Troop_Selecton_item* item) {
    Cat_Control* cat = item->Cur_Cat.get();
    if (!cat) return;
    // A second tap on the selected cat clears the selection. Lock_Panel below gets the tapped cat
    // in both cases.
    selected_ = selected_.address() == cat ? platform::Handle<Cat_Control>{} : cat->handle_as<Cat_Control>();
    for (const auto& row : troop_Selecton_Items) {
        // The first test matters when nothing is selected: an empty row would otherwise compare
        // equal to the empty selection and be marked.
        row->On_Selecton = row->Cur_Cat && row->Cur_Cat.address() == selected_.address();
        row->Selecton_image->color = row->On_Selecton ? selected_color : row_color;
    }
    if (gene_list_panel) gene_list_panel->Lock_Panel(cat);
}

bool Troop_Panel::Listed(const Cat_Control* cat) const {
    return std::any_of(roster_.begin(), roster_.end(), [cat](const auto& c) { return c.address() == cat; });
}

Troop_Selecton_item* Troop_Panel::Row_Of(const Cat_Control* cat) const {
    // Without this, null would match the first row that has no cat.
    if (!cat) return nullptr;
    for (const auto& item : troop_Selecton_Items)
        if (item->Cur_Cat.address() == cat) return item.get();
    return nullptr;
}

// Each row in sight takes the cat at its place; a row keeps its cat's pictures
// while the cat stays, so scrolling repaints only the rows that changed.
void Troop_Panel::Show_Rows() {
    std::erase_if(roster_, [](const auto& cat) { return !cat; });
    const int count = static_cast<int>(roster_.size());
    // Keeps the last page full after cats leave: with four rows, 6 cats allow a first row up to 2,
    // 5 cats up to 1, and four or fewer only 0.
    first_row_ = std::clamp(first_row_, 0, std::max(count - Scroll_Hide::shown_rows, 0));
    for (size_t slot = 0; slot < troop_Selecton_Items.size(); ++slot) {
        Troop_Selecton_item& row = *troop_Selecton_Items[slot];
        const size_t index = static_cast<size_t>(first_row_) + slot;
        Cat_Control* cat = index < roster_.size() ? roster_[index].get() : nullptr;
        row.row->set_active(cat != nullptr);
        if (!cat) {
            // Emptied so that the row is filled afresh when a cat returns to it, and so that
            // Row_Of and the hover list pass it over.
            row.Cur_Cat = {};
            row.On_Selecton = false;
            continue;
        }
        // A row that keeps its cat is not refilled here; changed stats reach it through
        // Update_Cat_info.
        if (row.Cur_Cat.address() != cat) row.inite_selecton(cat);
        row.On_Selecton = selected_.address() == cat;
        row.Selecton_image->color = row.On_Selecton ? selected_color : row_color;
    }
}

void Troop_Panel::Updata_selecton_active(float last_value, float Step_value) {
    // Only the scroll position is worked out here; Show_Rows clamps it again, since it may drop
    // expired cats first.
    first_row_ = Scroll_Hide::First_Shown_Row(last_value, Step_value, static_cast<int>(roster_.size()));
    Show_Rows();
}
