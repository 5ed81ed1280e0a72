/*
 * Keeps a scrolling list with one row per colony cat, where the player sets work priorities and
 * who goes to battle. Inite_troop subscribes to the birth and death events and adds the cats
 * already there; after that Add_Cat and Remove_Cat keep the rows in step. Both end in Place_Rows,
 * which stacks the rows again and decides whose details are shown. Update_Cat_info rereads the
 * cats into the existing rows.
 */
#include "starmap/Troop_Panel.h"

#include <cmath>
#include <string>

#include "colony/Cat_Control.h"
#include "core/EventManager.h"
#include "starmap/Bridge_Driver.h"
#include "platform/engine.h"
#include "rooms/Room_Panel_Build.h"
#include "ui/Ui_Build.h"

namespace {

// Built anew for both adding and removing, from the same object and method, so that the two calls
// name the same listener.
Event_Listener<Cat_Control*> Dead_Listener(Troop_Panel* list) {
    return Event_Listener<Cat_Control*>::of(list, &Troop_Panel::Remove_Cat);
}
Event_Listener<Cat_Control*> Spawn_Listener(Troop_Panel* list) {
    return Event_Listener<Cat_Control*>::of(list, &Troop_Panel::Add_Cat);
}

std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

// Each name gets a space in front, so the text needs no separator handling at the end.
std::string Gene_Text(const Cat_Control& cat) {
    if (cat.gene_Datas.empty()) return "基因: 无";
    std::string text = "基因:";
    for (const Gene_Data& gene : cat.gene_Datas) text += std::string(" ") + enum_name(gene.gene_name);
    return text;
}

constexpr platform::Color row_color{0.16f, 0.19f, 0.28f, 0.9f};
constexpr platform::Color selected_color{0.25f, 0.33f, 0.5f, 0.95f};
// Read with the same index as row_buttons, so the order must match and there must be a title for
// each button.
constexpr const char* button_titles[] = {"出战", "搬运", "生产", "研究", "教学"};

}  // namespace

// Call it once the row's widgets exist, since Update_info writes to them. The cat is held by
// handle because it can disappear before its row does.
void Troop_Selecton_item::inite_selecton(Cat_Control* cat) {
    Cur_Cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>{};
    for (Work_priority_btn& button : work_Priority_Btns) button.owenr = this;
    Update_info();
}

// The buttons follow the cat too: a priority or the troop may change elsewhere (a reload).
void Troop_Selecton_item::Update_info() {
    const Cat_Control* cat = Cur_Cat.get();
    // With the cat gone the row keeps its last texts until it is removed.
    if (!cat) return;
    // Work_Type::Null marks the battle button, which shows 1 for a cat in the troop and 0
    // otherwise; the others show the priority of their work.
    for (Work_priority_btn& button : work_Priority_Btns)
        button.Set_Level(button.work_type == Work_Type::Null ? (cat->On_Battle_Cat ? 1 : 0)
                                                             : cat->Get_Work_Priority(button.work_type));
    const Cat_Data& data = cat->Data;
    Cat_Name->text = data.Get_Cat_Name();
    Cat_Level->text = "Lv." + std::to_string(data.Cur_lv);
    cat_stats->text = "智慧 " + Whole(data.Get_Add_zhihui()) + "  灵巧 " + Whole(data.Get_Add_lingqiao()) + "  攻击 " +
                      Whole(data.Get_Add_Attack()) + "  体力 " + Whole(data.Get_Add_Body()) + "  技巧 " +
                      Whole(data.Get_Add_Skill());
    Cat_life->text = "寿命 " + Whole(data.Get_Add_life());
    // A maximum of zero gives an empty bar instead of a division by zero.
    Cat_exp_slider->set_fill_amount(data.Cur_Max_Exp > 0 ? data.Cur_Exp / data.Cur_Max_Exp : 0);
    cat_genes->text = Gene_Text(*cat);
}

void Troop_Panel::on_destroy() {
    // A panel whose Inite_troop never ran has nothing to take off the bus.
    if (!listening_) return;
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Dead_Cat_Action", Dead_Listener(this));
    bus.RemoveEvent("Cat_Spawn_Event", Spawn_Listener(this));
}

// May be called repeatedly: listening_ keeps the subscriptions to one set, and later calls only
// add cats that still lack a row.
void Troop_Panel::Inite_troop() {
    if (!listening_) {
        auto& bus = EventManager::instatnce();
        bus.AddEvent("Dead_Cat_Action", Dead_Listener(this));
        bus.AddEvent("Cat_Spawn_Event", Spawn_Listener(this));
        listening_ = true;
        if (scroll_control)
            scroll_control->on_value_changed.add([this](platform::Vec2 position) {
                Updata_selecton_active(position.y, Step_Value());
            });
    }
    // Cats that were there before the subscription were not announced to this panel, so they are
    // fetched from the driver.
    if (const auto* driver = Bridge_Driver::Current())
        for (Cat_Control* cat : driver->Colony_Cats())
            if (!Row_Of(cat)) Add_Cat(cat);
}

void Troop_Panel::Add_Cat(Cat_Control* cat) {
    // A cat can come both from the spawn event and from Inite_troop; the check keeps it to one
    // row.
    if (!cat_list_root || Row_Of(cat)) return;
    auto item = std::make_unique<Troop_Selecton_item>();
    // The row has its own allocation, so this pointer and the references caught by the click
    // handlers stay valid when the item moves into the list.
    Troop_Selecton_item* row = item.get();
    row->ower = this;
    // The box is 10 lower than row_height, which leaves the gap between rows.
    auto& back = ui_box(*cat_list_root, "Troop_Selecton_item", ui_at({0.5f, 0}, {800, row_height - 10}), row_color);
    row->row = &back.object();
    row->Selecton_image = &back;
    back.object().add<platform::Button>().on_click.add([this, row] { Select(row); });
    auto& top = row->row;
    row->Cat_Name = &ui_label(*top, "Cat_Name", ui_at({0, 0}, {260, 40}, {16, 6}), "", 26, ui_color::text,
                              platform::Text_Align::left);
    row->Cat_Level = &ui_label(*top, "Cat_Level", ui_at({0, 0}, {90, 40}, {280, 6}), "", 24, ui_color::text,
                               platform::Text_Align::left);
    row->Cat_exp_slider = &Build_Bar(*top, "Cat_exp_slider", ui_at({0, 0}, {120, 14}, {370, 20}), {0.5f, 0.8f, 1, 1});
    row->Cat_life = &ui_label(*top, "Cat_life", ui_at({0, 0}, {140, 40}, {500, 6}), "", 22, ui_color::dim_text,
                              platform::Text_Align::left);
    // Stats, genes and buttons share this node, so one call hides them all while name, level,
    // experience and life stay in view.
    row->info_part = &ui_node(*top, "info_part", ui_at({0, 0}, {780, 90}, {0, 46}));
    row->cat_stats = &ui_label(*row->info_part, "Cat_stats", ui_at({0, 0}, {470, 32}, {16, 0}), "", 20,
                               ui_color::text, platform::Text_Align::left);
    row->cat_genes = &ui_label(*row->info_part, "Cat_genes", ui_at({0, 0}, {470, 50}, {16, 34}), "", 18,
                               ui_color::dim_text, platform::Text_Align::top_left);
    for (size_t i = 0; i < row_buttons.size(); ++i) {
        Work_priority_btn& button = row->work_Priority_Btns[i];
        button.work_type = row_buttons[i];
        // Columns are 58 apart: the first starts at 490 and the fifth at 722, where its title of
        // width 56 ends at 778, inside the 780 of info_part. The button is 52 wide and moved by 2,
        // which centres it under the title.
        const float x = 490 + 58.0f * static_cast<float>(i);
        ui_label(*row->info_part, "title", ui_at({0, 0}, {56, 28}, {x, 0}), button_titles[i], 18, ui_color::dim_text);
        auto& press = ui_button(*row->info_part, "Work_priority_btn", ui_at({0, 0}, {52, 48}, {x + 2, 30}), "",
                                [&button] {
                                    // The type is read at the click, and Null takes the troop path
                                    // instead of the priority one.
                                    if (button.work_type == Work_Type::Null) button.Click_Battale_btn();
                                    else button.Click_Btn();
                                });
        press.object().get<platform::Image>()->sprite =
            art::ui_frame_sprite(scene().engine().sprites(), art::Ui_Frame::slot);
        button.button = &press;
        // The button was made with an empty caption; its label now carries the priority number.
        button.Priority_text = press.object().get_in_children<platform::Label>();
        button.Priority_text->font_size = 26;
    }
    row->inite_selecton(cat);
    // The row joins the list before Place_Rows, which counts the rows to set positions and the
    // content height.
    troop_Selecton_Items.push_back(std::move(item));
    Place_Rows();
}

void Troop_Panel::Remove_Cat(Cat_Control* cat) {
    Troop_Selecton_item* row = Row_Of(cat);
    if (!row) return;
    // The selection is dropped first, or Select would later write to a freed row.
    if (Cur_selecton == row) Cur_selecton = nullptr;
    // The widgets go before the item, because the pointer to them is stored in it. Their click
    // handlers point at the item, so neither may be kept without the other.
    scene().destroy(*row->row);
    std::erase_if(troop_Selecton_Items, [row](const auto& item) { return item.get() == row; });
    Place_Rows();
}

void Troop_Panel::Update_Cat_info() {
    for (const auto& item : troop_Selecton_Items) item->Update_info();
}

// At most one row is selected. Clicking another row moves the selection, and clicking the selected
// one clears it.
void Troop_Panel::Select(Troop_Selecton_item* item) {
    if (Cur_selecton && Cur_selecton != item) {
        Cur_selecton->On_Selecton = false;
        Cur_selecton->Selecton_image->color = row_color;
    }
    item->On_Selecton = !item->On_Selecton;
    item->Selecton_image->color = item->On_Selecton ? selected_color : row_color;
    Cur_selecton = item->On_Selecton ? item : nullptr;
}

Troop_Selecton_item* Troop_Panel::Row_Of(const Cat_Control* cat) const {
    // Compares the address kept in the handle instead of asking for the cat with get(), which
    // Update_info expects can give none.
    for (const auto& item : troop_Selecton_Items)
        if (item->Cur_Cat.address() == cat) return item.get();
    return nullptr;
}

// Row i sits row_height * i down, so removing a row closes its gap. The content height follows the
// count, which sets how far the list can scroll.
void Troop_Panel::Place_Rows() {
    for (size_t i = 0; i < troop_Selecton_Items.size(); ++i)
        if (auto* rt = troop_Selecton_Items[i]->row->get<platform::Rect_Transform>())
            rt->offset = {0, row_height * static_cast<float>(i)};
    if (auto* rt = cat_list_root ? cat_list_root->get<platform::Rect_Transform>() : nullptr)
        rt->size.y = row_height * static_cast<float>(troop_Selecton_Items.size());
    // A new count changes the step, so the shown details are worked out again. Without a scroll
    // control the list counts as being at the top, which is 1.
    Updata_selecton_active(scroll_control ? scroll_control->vertical_position() : 1, Step_Value());
}

// One step of the scroll position moves the shown details by one row.
float Troop_Panel::Step_Value() const {
    // With four rows beyond shown_details a step is 0.25. When all rows fit, 1 is returned, which
    // avoids dividing by zero or a negative count.
    const int beyond = static_cast<int>(troop_Selecton_Items.size()) - shown_details;
    return beyond > 0 ? 1.0f / static_cast<float>(beyond) : 1;
}

void Troop_Panel::Updata_selecton_active(float last_value, float Step_value) {
    // The position runs from 1 at the top to 0 at the bottom. With a step of 0.25, position 0.6
    // gives 0.4 / 0.25 = 1.6, rounded to row 2; position 0 gives row 4, so the window ends on the
    // last row.
    const int first = Step_value > 0 ? static_cast<int>(std::lround((1 - last_value) / Step_value)) : 0;
    for (size_t i = 0; i < troop_Selecton_Items.size(); ++i) {
        const int index = static_cast<int>(i);
        // Rows outside the window lose only their details, and they keep their full height, so the
        // scroll positions don't shift.
        troop_Selecton_Items[i]->info_part->set_active(index >= first && index < first + shown_details);
    }
}
