/*
 * Runs the lab's window: three pages on the left, and beside them a column showing the room's
 * specimens, workers and waiting gene egg. Build creates the widgets and must run before the other
 * methods, which use many of them unchecked. update first handles what must go on while the window
 * is closed, namely the incubation bar and changes among the cats, and only then redraws the
 * visible parts. The room owns the state shown in the column; the panel itself keeps the current
 * page, the scroll positions and the selection.
 */
#include "rooms/Reserch_Panel.h"

#include <algorithm>
#include <string>

#include "audio/Audio_Manager.h"
#include "core/Enemy_Type.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "platform/engine.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/reserch_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

namespace {

constexpr platform::Vec2 window_size{1560, 940};
constexpr platform::Vec2 content_size{1500, 740};
// The pages end at 1060, and this column of 420 runs from 1080 to 1500, the full content width;
// the three numbers have to change together.
constexpr float lab_side_x = 1080;  // the lab's own column, right of the pages
constexpr platform::Color grey_text{0.5f, 0.5f, 0.5f, 1};
constexpr platform::Color body_bar_color{0.85f, 0.45f, 0.45f, 1};
constexpr platform::Color gene_bar_color{0.55f, 0.5f, 0.95f, 1};

const char* const page_titles[] = {"设计基因蛋", "基因图鉴", "猫列表"};

// Bodies and gene eggs are one record each, so records are specimens.
int Distinct_Left(Material_type kind, const Storage_Manager& stock) {
    int n = 0;
    // Counts entries and not amounts: two records with counts 3 and 0 give 1.
    for (const auto& [item, count] : stock.Had_Material_Count)
        if (item.material_Type == kind && count > 0) ++n;
    return n;
}

}  // namespace

void Reserch_Panel::Build(platform::Game_Object& canvas_root, reserch_Room& lab) {
    panel_Name = Panel_name::Reserch;
    room_name = Room_name::实验室;
    room = &lab;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "实验室", true);
    // The lab needs more room than the common frame gives.
    panel_modle->get<platform::Rect_Transform>()->size = window_size;
    content.get<platform::Rect_Transform>()->size = content_size;
    for (int i = 0; i < 3; ++i)
        ui_button(content, "page_btn", ui_at({0, 0}, {220, 56}, {230.0f * static_cast<float>(i), 0}), page_titles[i],
                  [this, i] { Open_Son_panel(i); });
    for (int i = 0; i < 3; ++i) {
        // The pages lie on top of each other, so only one may be active at a time; Open_Son_panel
        // keeps to this later.
        pages[static_cast<size_t>(i)] = &ui_node(content, "page", ui_at({0, 0}, {1060, 670}, {0, 70}));
        pages[static_cast<size_t>(i)]->set_active(i == 0);
    }
    Build_Design_Page(*pages[0]);
    Build_Gene_Page(*pages[1]);
    Build_Cat_Page(*pages[2]);
    Build_Lab_Side(content);
    // Over the lab's column, which a selected cat's genes matter more than.
    gene_list_panel = &Gene_List_panel::Build(*panel_modle, {540, 60});
}

void Reserch_Panel::Build_Lab_Side(platform::Game_Object& content) {
    auto& side = ui_frame(content, "lab_side", ui_at({0, 0}, {420, 740}, {lab_side_x, 0}), art::Ui_Frame::slot);
    auto& s = side.object();
    // Lays out one specimen block downwards from y. For the body at 10 the name sits at 10, the
    // gene lines start at 48 and step by 28, and the bar is at 166; the gene egg's block repeats
    // this from 200.
    const auto specimen = [&](Specimen_Display& d, float y, platform::Color bar) {
        d.name = &ui_label(s, "specimen", ui_at({0, 0}, {380, 36}, {20, y}), "", 26, ui_color::text,
                           platform::Text_Align::left);
        for (size_t i = 0; i < d.gene_lines.size(); ++i)
            d.gene_lines[i] = &ui_label(s, "gene", ui_at({0, 0}, {380, 28}, {30, y + 38 + 28.0f * static_cast<float>(i)}),
                                        "", 22, ui_color::text, platform::Text_Align::left);
        d.bar = &Build_Bar(s, "process", ui_at({0, 0}, {380, 22}, {20, y + 156}), bar);
    };
    specimen(body_display, 10, body_bar_color);
    specimen(gene_display, 200, gene_bar_color);
    body_left_text = &ui_label(s, "body_left", ui_at({0, 0}, {190, 34}, {20, 392}), "剩余:0", 24, ui_color::dim_text,
                               platform::Text_Align::left);
    gene_egg_left_text = &ui_label(s, "gene_egg_left", ui_at({0, 0}, {190, 34}, {210, 392}), "剩余:0", 24,
                                   ui_color::dim_text, platform::Text_Align::left);
    ui_label(s, "workers", ui_at({0, 0}, {380, 30}, {20, 436}), "研究员", 24, ui_color::dim_text,
             platform::Text_Align::left);
    for (size_t i = 0; i < portraits.size(); ++i) {
        auto& slot = ui_frame(s, "portrait", ui_at({0, 0}, {120, 70}, {20 + 128.0f * static_cast<float>(i), 470}),
                              art::Ui_Frame::bar_back);
        portraits[i] = &ui_label(slot.object(), "name", ui_fill, "", 20, ui_color::text);
    }
    ui_label(s, "incubate", ui_at({0, 0}, {380, 30}, {20, 560}), "等待中的基因蛋", 24, ui_color::dim_text,
             platform::Text_Align::left);
    incubate_bar = &Build_Bar(s, "incubate_bar", ui_at({0, 0}, {250, 24}, {20, 600}), {0.95f, 0.8f, 0.35f, 1});
    ui_button(s, "cancel_egg", ui_at({0, 0}, {120, 48}, {284, 588}), "取回", [this] { Cancle_Incubate_Egg(); });
    tip_text = &ui_label(s, "tip", ui_at({0, 0}, {380, 60}, {20, 660}), "", 22, ui_color::warning,
                         platform::Text_Align::left);
}

// Page controls are filled before a random selection is made among them, and is_inite turns true
// only after everything has been filled.
void Reserch_Panel::Inite_panel(const AchiveData& Achive) {
    Panel_Base::Inite_panel(Achive);
    Random_cat_name();
    Fill_Look_Controls();
    Random_Selecton();
    Show_Inventory();
    is_inite = true;
}

void Reserch_Panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    Show_Lab();
}

void Reserch_Panel::Close_panel() {
    Panel_Base::Close_panel();
    // Closing drops an unfinished design: the loaded genes are released and the cat selection is
    // emptied. The two buttons that act on a selected cat are switched off with it, and the
    // inventory is redrawn last so that it shows the state after unloading.
    if (room) room->genes.Unload_All();
    selected_ = {};
    if (sterilise_btn) sterilise_btn->interactable = false;
    if (dissolve_btn) dissolve_btn->interactable = false;
    if (gene_list_panel) gene_list_panel->close_Gene_panel(true);
    Show_Inventory();
}

void Reserch_Panel::Open_Son_panel(int page) {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    if (page < 0 || page > 2) return;
    // Hiding the old page before showing the new one also makes a click on the current page work:
    // it is switched off and on again.
    pages[static_cast<size_t>(Cur_page)]->set_active(false);
    Cur_page = page;
    pages[static_cast<size_t>(page)]->set_active(true);
    // These two pages are filled on opening, as their content may have changed while they were
    // hidden.
    if (page == 1) Show_Gene_List();
    if (page == 2) Show_Cats();
}

void Reserch_Panel::update() {
    if (!room) return;
    // Stands before the Is_Open test so that progress is followed with the window closed too.
    if (On_Creating) {
        const Egg_Base* egg = room->Get_Cur_Egg();
        auto* stock = Storage_Manager::Instance();
        // The egg is looked up by address among all eggs of the stock. While it is there the state
        // is a percentage, so 30 of 120 gives 25; once it is gone the state is 100. The small
        // floor under the maximum prevents a division by zero.
        const bool alive = egg && stock &&
                           std::any_of(stock->Game_All_Egg.begin(), stock->Game_All_Egg.end(),
                                       [egg](const auto& e) { return e.get() == egg; });
        // Gone from the stock means hatched.
        Update_incubate_state(!alive ? 100 : 100 * egg->Cur_Incubate_Value / std::max(egg->Max_Incubate_Value, 1e-3f));
    }
    if (cats_changed_) {
        // Lowered before the refresh, so a change reported during the redraw is kept for the next
        // frame. The scroll bar is updated on any page, the list only when its page is showing.
        cats_changed_ = false;
        if (cat_scroll) cat_scroll->UPdate_Scorll_bar(static_cast<int>(Colony_Cats().size()));
        if (Cur_page == 2) Show_Cats();
    }
    if (!Is_Open()) return;
    Show_Lab();
    if (Cur_page == 2) Follow_Pointer();
    const float wheel = scene().engine().input().scroll_wheel();
    if (wheel != 0) {
        // The gene page has a scroll position of its own; the other two pages share the
        // inventory's. Only the wheel's direction counts, with a step of 0.1 per frame, so 0.95
        // moves up to 1 and stops there.
        float& scroll = Cur_page == 1 ? gene_list_scroll : inventory_scroll;
        scroll = std::clamp(scroll + (wheel > 0 ? 0.1f : -0.1f), 0.0f, 1.0f);
        if (Cur_page == 1) Show_Gene_List();
        else Show_Inventory();
    }
}

void Reserch_Panel::Show_Specimen(Specimen_Display& d, const std::string& name, const std::vector<Gene_Data>* genes,
                                  float fraction) {
    d.name->text = name;
    // A missing gene list counts as empty, which blanks every line.
    const size_t count = genes ? genes->size() : 0;
    for (size_t i = 0; i < d.gene_lines.size(); ++i) {
        platform::Label& line = *d.gene_lines[i];
        // At most three genes are named and the fourth line marks that there are more: five genes
        // give three names and the dots, three genes give three names and a blank line. Lines are
        // cleared because the labels still hold the previous specimen's text.
        if (i < 3 && i < count) {
            line.text = enum_name((*genes)[i].gene_name);
            line.color = gene_list_panel ? gene_list_panel->Rare_Color((*genes)[i].gene_rare) : ui_color::text;
        } else if (i == 3 && count > 3) {
            line.text = "......";
            line.color = grey_text;
        } else {
            line.text.clear();
        }
    }
    d.bar->set_fill_amount(fraction);
}

void Reserch_Panel::Show_Lab() {
    // The flag decides whether a body is there, and the getter is asked only when it is set; the
    // gene egg is treated the same way.
    const DeadBody_Base* body = room->Had_Body ? room->Get_deadbody() : nullptr;
    Show_Specimen(body_display, body ? std::string("尸体:") + enum_name(static_cast<Enemy_Type>(body->enemy_name)) : "尸体:无",
                  body ? &body->gene_Datas : nullptr, body ? room->Body_Fraction() : 0);
    const Gene_Egg_Base* egg = room->Had_gene ? room->Get_gene_egg() : nullptr;
    Show_Specimen(gene_display, egg ? "基因卵:" + egg->Cat_name : "基因卵:无", egg ? &egg->Gene_List : nullptr,
                  egg ? room->Gene_Fraction() : 0);
    if (auto* stock = Storage_Manager::Instance()) {
        body_left_text->text = "剩余:" + std::to_string(Distinct_Left(Material_type::尸体, *stock));
        gene_egg_left_text->text = "剩余:" + std::to_string(Distinct_Left(Material_type::基因卵, *stock));
    }
    for (size_t i = 0; i < portraits.size(); ++i) {
        // Level 0 unlocks the first portrait, level 2 the first three.
        const bool unlocked = static_cast<int>(i) <= room->Room_Level;
        // The work list can be shorter than the row of portraits, so the index is checked first;
        // an unlocked place without a cat reads as empty.
        Cat_Control* cat = i < room->Cur_work_list.size() ? room->Cur_work_list[i].get() : nullptr;
        portraits[i]->text = !unlocked ? "未解锁" : cat ? cat->Data.Get_Cat_Name() : "空";
        portraits[i]->color = unlocked ? ui_color::text : grey_text;
    }
    // A room with no maximum time shows an empty battery instead of dividing by zero.
    if (battery_ui) battery_ui->Update_Value(room->Max_Function_Time > 0 ? room->Function_Time / room->Max_Function_Time : 0);
}
