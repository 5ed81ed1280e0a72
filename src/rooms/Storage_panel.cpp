/*
 * Keeps the slots of the storage window in step with the stock: Storage_Manager calls the hooks
 * set in Build, and these take, update, lock or free slots. slot_dict finds a slot by its record,
 * page_slots_ keeps the order on each page, and Temp_slot holds freed slots; Take_Slot and
 * Free_Slot change the three together. Build must run before Inite_panel, which fills the pages
 * from the stock and the archive. While Open_egg is set, tabs do not switch, the upgrade button
 * confirms a pick, and closing leads back to the page kept in Page.
 */
#include "rooms/Storage_panel.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/Storage_Room.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

using platform::Vec2;

constexpr float cell = 104;
constexpr int columns = 5;
// Five cells of 104 make the width 520; the height of 330 shows three full rows (312) and a little
// of the fourth.
constexpr Vec2 grid_size{columns * cell, 330};
// The order must match the numbers Page_Of returns.
constexpr const char* tab_names[Storage_panel::page_count] = {"物品", "卵", "尸体/基因卵"};
constexpr platform::Color tab_text{0.65f, 0.7f, 0.82f, 1};
constexpr platform::Color tab_face{0.55f, 0.6f, 0.75f, 1};
constexpr platform::Color tab_face_selected{1, 1, 1, 1};
// Normal, bad, uncommon and unique genes read apart at a glance.
const std::vector<platform::Color> gene_rare_colors = {
    {0.93f, 0.95f, 1.0f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.95f, 0.35f, 0.35f, 1}, {0.4f, 0.7f, 1.0f, 1}, {1.0f, 0.75f, 0.2f, 1}};
constexpr const char* upgrade_caption = "设施升级";
constexpr const char* confirm_caption = "确  定";

bool Is_Egg(const Material_Data& item) { return item.material_Type == Material_type::卵; }

// Makes the record an egg is listed under: the table's egg entry with the egg's own code, by which
// the stock's egg is found again later.
Material_Data Egg_Record(int64_t code) {
    Material_Data record = game_tables().material.Get_Material_data(Material_type::卵);
    record.material_Type = Material_type::卵;
    record.Item_Code = code;
    return record;
}


// Searches direct children only and gives null when none has the name; Build then leaves the
// closing as the frame made it.
platform::Button* Close_Button(platform::Game_Object& window) {
    for (platform::Game_Object* child : window.children())
        if (child->name == "Close_btn") return child->get<platform::Button>();
    return nullptr;
}

}  // namespace

// Take_Slot and Free_Slot both work out the page here, so a record must give the same page for as
// long as it has a slot. Types not named go to the items page.
int Storage_panel::Page_Of(const Material_Data& item) {
    switch (item.material_Type) {
        case Material_type::卵: return 1;
        case Material_type::尸体:
        case Material_type::基因卵: return 2;
        default: return 0;
    }
}

void Storage_panel::Build(platform::Game_Object& canvas_root) {
    panel_Name = Panel_name::Storage;
    room_name = Room_name::仓库;
    rare_color = gene_rare_colors;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "仓库", false);
    // In egg-picking mode the cross only ends the picking, not the hatchery's window below.
    if (platform::Button* close = Close_Button(*panel_modle)) {
        // Handlers already on the button are cleared first, or one click would run them as well.
        close->on_click.clear();
        close->on_click.add([this] {
            if (Open_egg) Close_panel();
            else if (auto* ui = UI_Manager::Instance()) ui->Close_Cur_panel();
        });
    }
    if (Up_level_btn) up_level_text = Up_level_btn->get_in_children<platform::Label>();
    if (up_level_text) up_level_text->text = upgrade_caption;
    for (int p = 0; p < page_count; ++p) {
        // Tabs are 170 wide and start 180 apart, so page 2's tab begins at 360 with a gap of 10
        // before it.
        tabs[static_cast<size_t>(p)] = &ui_button(content, "tab", ui_at({0, 0}, {170, 56}, {180.0f * static_cast<float>(p), 0}),
                                                  tab_names[p], [this, p] { Swich_Btn(p); });
        auto& view = ui_node(content, "page", ui_at({0, 0}, grid_size, {0, 70})).add<platform::Scroll_View>();
        auto& inner = ui_node(view.object(), "slots", ui_at({0, 0}, {grid_size.x, grid_size.y}));
        // The scroll view moves inner, whose height Layout_Page sets from the number of slots.
        view.content = inner.get<platform::Rect_Transform>()->handle_as<platform::Rect_Transform>();
        pages[static_cast<size_t>(p)] = &view.object();
        page_content_[static_cast<size_t>(p)] = &inner;
        view.object().set_active(false);
    }
    egg_count_text = &ui_label(content, "egg_count", ui_at({1, 0}, {140, 56}), "0/0", 28, ui_color::text,
                               platform::Text_Align::right);
    egg_full_tip = &ui_label(content, "egg_full", ui_at({1, 0}, {150, 56}, {-150, 0}), "卵已满", 26, ui_color::warning)
                        .object();
    egg_full_tip->set_active(false);

    // Both information boxes use this one place, so whoever shows one has to hide the other.
    const Ui_Place box_place = ui_at({1, 0}, {300, 330}, {0, 70});
    item_box = &ui_frame(content, "item_box", box_place, art::Ui_Frame::slot).object();
    item_name = &ui_label(*item_box, "name", ui_at({0.5f, 0}, {280, 50}, {0, 10}), "", 30, ui_color::text);
    item_weight = &ui_label(*item_box, "weight", ui_at({0, 0}, {270, 40}, {15, 70}), "", 24, ui_color::text,
                            platform::Text_Align::left);
    item_descrip = &ui_label(*item_box, "descrip", ui_at({0, 0}, {270, 110}, {15, 115}), "", 22, ui_color::text);
    item_use = &ui_label(*item_box, "use", ui_at({0, 0}, {270, 90}, {15, 230}), "", 22, ui_color::dim_text);
    gene_box = &ui_frame(content, "gene_box", box_place, art::Ui_Frame::slot).object();
    gene_title = &ui_label(*gene_box, "name", ui_at({0.5f, 0}, {280, 50}, {0, 10}), "", 30, ui_color::text);
    item_box->set_active(false);
    gene_box->set_active(false);

    if (auto* stock = Storage_Manager::Instance()) {
        stock->panel.Update_Slot_Count = [this](const Material_Data& item, int count) { Update_Slot_Count(item, count); };
        // The egg comes as an Egg_Base and is turned into the same record form that Inite_panel
        // uses for its eggs.
        stock->panel.Add_New_Egg = [this](const Egg_Base& egg) { Add_New_Egg(Egg_Record(egg.HashCode)); };
        stock->panel.Remove_egg = [this](const Material_Data& item) { Remove_egg(item); };
    }
}

void Storage_panel::on_destroy() {
    // The hooks capture this panel, so they are emptied here; a later stock change would otherwise
    // call into a destroyed object.
    if (auto* stock = Storage_Manager::Instance()) stock->panel = {};
}

Slot_Base* Storage_panel::Slot_Of(const Material_Data& item) const {
    auto found = slot_dict.find(item);
    return found == slot_dict.end() ? nullptr : found->second;
}

// Reuses a freed slot or builds a new one, then files it under the record. Callers check Slot_Of
// first: a second slot for the same record would replace the first in slot_dict while the first
// stayed on its page.
Slot_Base& Storage_panel::Take_Slot(const Material_Data& item, int count) {
    Slot_Base* slot = nullptr;
    if (!Temp_slot.empty()) {
        slot = Temp_slot.back();
        Temp_slot.pop_back();
    } else {
        auto made = std::make_unique<Slot_Base>();
        slot = made.get();
        slot->owner = this;
        // The first page is just a starting parent; set_parent below moves the slot to its own
        // page.
        slot->Build(*page_content_[0], {cell - 8, cell - 8});
        // slots_ owns the slot through a unique_ptr, so the raw pointers kept elsewhere stay valid
        // when the vector grows.
        slots_.push_back(std::move(made));
    }
    const int page = Page_Of(item);
    slot->root->set_parent(page_content_[static_cast<size_t>(page)], false);
    // This also activates root, which Layout_Page checks; laying out first could leave a recycled
    // slot without a place.
    slot->inite_slot(item, count);
    slot_dict[item] = slot;
    page_slots_[static_cast<size_t>(page)].push_back(slot);
    Layout_Page(page);
    return *slot;
}

void Storage_panel::Free_Slot(Slot_Base& slot) {
    // The selection goes first, or Cur_Slot and the box would still point to a record the slot no
    // longer stands for.
    if (Cur_Slot == &slot) {
        Cancle_Selecton();
        close_Info_Panle();
    }
    // Slot_data still holds the old record, and both the page and the key to erase are taken from
    // it.
    const int page = Page_Of(slot.Slot_data);
    std::erase(page_slots_[static_cast<size_t>(page)], &slot);
    slot_dict.erase(slot.Slot_data);
    slot.root->set_active(false);
    Temp_slot.push_back(&slot);
    Layout_Page(page);
}

// Places the active slots in rows of five and skips hidden ones, so they leave no gap. Counting
// from 0, slot 7 lands in column 2 of row 1, at offset 208 by 104.
void Storage_panel::Layout_Page(int page) {
    int shown = 0;
    for (Slot_Base* slot : page_slots_[static_cast<size_t>(page)]) {
        if (!slot->root->active_self()) continue;
        auto* rt = slot->root->get<platform::Rect_Transform>();
        rt->offset = {static_cast<float>(shown % columns) * cell, static_cast<float>(shown / columns) * cell};
        ++shown;
    }
    // The division rounds up: 16 slots need 4 rows, which makes the content 416 high. With 11
    // slots the 3 rows need 312, so the height stays at the view's 330.
    const int rows = (shown + columns - 1) / columns;
    if (auto* rt = page_content_[static_cast<size_t>(page)]->get<platform::Rect_Transform>())
        rt->size.y = std::max(grid_size.y, static_cast<float>(rows) * cell);
}

void Storage_panel::Inite_panel(const AchiveData& archive) {
    Panel_Base::Inite_panel(archive);
    if (auto* stock = Storage_Manager::Instance()) {
        // The stock comes first: an egg in it gets an unlocked slot, and the loops below pass over
        // records that already have one. A record with count 0 gets no slot here.
        for (const auto& [item, count] : stock->Had_Material_Count) Update_Slot_Count(item, count);
        // Eggs away from storage (on the floor, in the hatchery) keep a locked slot until they hatch.
        for (const Abanden_point& loose : archive.All_Abanden_list)
            if (Is_Egg(loose.Material) && !Slot_Of(loose.Material)) Take_Slot(loose.Material, 0).Lock_Slot(true);
        for (const auto& egg : stock->Game_All_Egg)
            if (const Material_Data record = Egg_Record(egg->HashCode); !Slot_Of(record))
                Take_Slot(record, 0).Lock_Slot(true);
    }
    // Swich_Btn ignores the page that is already shown, so Page is set to -1 to make sure page 0
    // is really drawn.
    Page = -1;
    Swich_Btn(0);
    Update_Egg_Count();
    is_inite = true;
}

// A nonzero count takes a slot if there is none yet. After that an egg's slot is just locked at 0
// and unlocked otherwise, and it stays until Remove_egg, while other records show the new count
// and lose their slot at 0. A count of 0 without a slot changes nothing.
void Storage_panel::Update_Slot_Count(const Material_Data& item, int count) {
    Slot_Base* slot = Slot_Of(item);
    if (count != 0 && !slot) {
        Take_Slot(item, count);
    } else if (count != 0) {
        if (Is_Egg(item)) slot->Lock_Slot(false);
        else slot->Update_Item_Count(count);
    } else if (slot) {
        if (Is_Egg(item)) slot->Lock_Slot(true);
        else Free_Slot(*slot);
    }
}

// A new egg starts locked, and Update_Slot_Count unlocks it when the stock reports a nonzero
// count. A record that already has a slot keeps its lock as it is.
void Storage_panel::Add_New_Egg(const Material_Data& item) {
    if (!Slot_Of(item)) Take_Slot(item, 1).Lock_Slot(true);
    Update_Egg_Count();
}

void Storage_panel::Remove_egg(const Material_Data& item) {
    if (Slot_Base* slot = Slot_Of(item)) Free_Slot(*slot);
    Update_Egg_Count();
}

// Counts Game_All_Egg, which includes eggs away from storage. When the stock reports full, the
// limit is shown in place of the real number: 23 eggs with a limit of 20 then read 20/20. Without
// a storage room the limit is 0.
void Storage_panel::Update_Egg_Count() {
    auto* stock = Storage_Manager::Instance();
    const Storage_Room* room = stock ? stock->Get_storage_Room() : nullptr;
    const int max = room ? room->Max_Egg_Count : 0;
    const bool full = stock && stock->Get_Egg_IS_MAX();
    const int eggs = stock ? static_cast<int>(stock->Game_All_Egg.size()) : 0;
    if (egg_count_text) egg_count_text->text = std::to_string(full ? max : eggs) + "/" + std::to_string(max);
    if (egg_full_tip) egg_full_tip->set_active(full);
}

// Switches without the checks of Swich_Btn, so that picking can begin and end whatever Page and
// the tabs say. Selection and box are cleared because they belong to a slot on the page being
// left.
void Storage_panel::Show_Page(int page) {
    close_Info_Panle();
    Cancle_Selecton();
    for (int p = 0; p < page_count; ++p) {
        const size_t i = static_cast<size_t>(p);
        pages[i]->set_active(p == page);
        if (auto* face = tabs[i]->object().get<platform::Image>()) face->color = p == page ? tab_face_selected : tab_face;
        if (auto* text = tabs[i]->object().get_in_children<platform::Label>())
            text->color = p == page ? platform::Color{1, 1, 1, 1} : tab_text;
    }
    // The egg capacity belongs to the egg page only.
    if (egg_count_text) egg_count_text->object().set_active(page == 1);
    Page = page;
}

void Storage_panel::Swich_Btn(int page) {
    if (page == Page || Open_egg || page < 0 || page >= page_count) return;
    Show_Page(page);
}

void Storage_panel::Open_panel() {
    Open_egg = false;
    for (int p : {0, 2}) tabs[static_cast<size_t>(p)]->object().set_active(true);
    if (up_level_text) up_level_text->text = upgrade_caption;
    // Page is still -1 until Inite_panel has run, and there is no page to activate then.
    if (Page >= 0) pages[static_cast<size_t>(Page)]->set_active(true);
    Panel_Base::Open_panel();
}

void Storage_panel::Open_Egg_panel(const std::vector<Material_Data>& chosen) {
    platform::log_info("Open_Egg_panel");
    // Show_Page overwrites Page, so the page to return to is saved before the call.
    const int shown_before = Page;
    Open_egg = false;
    Show_Page(1);
    Page = shown_before;  // the normal view comes back to the page it showed
    Open_egg = true;
    on_selecont_egg = chosen;
    for (int p : {0, 2}) {
        tabs[static_cast<size_t>(p)]->object().set_active(false);
        pages[static_cast<size_t>(p)]->set_active(false);
    }
    if (up_level_text) up_level_text->text = confirm_caption;
    // Eggs in the chosen list are hidden, so the same egg cannot be picked twice.
    Show_Chosen_Eggs(false);
    // The window is shown directly and not through Panel_Base::Open_panel, which matches the plain
    // hiding in Close_panel when picking ends.
    if (panel_modle) panel_modle->set_active(true);
}

// Compares the item codes alone; differences in other fields of the record do not count.
bool Storage_panel::Is_Chosen(const Slot_Base& slot) const {
    return std::any_of(on_selecont_egg.begin(), on_selecont_egg.end(),
                       [&slot](const Material_Data& egg) { return egg.Item_Code == slot.Slot_data.Item_Code; });
}

void Storage_panel::Show_Chosen_Eggs(bool shown) {
    for (Slot_Base* slot : page_slots_[1])
        if (Is_Chosen(*slot)) slot->root->set_active(shown);
    // Must follow the change of visibility, since just the active slots are given a place.
    Layout_Page(1);
}

void Storage_panel::Close_panel() {
    Cancle_Selecton();
    close_Info_Panle();
    if (Open_egg) {
        // Picking ends; the hatchery's window below stays the open panel.
        Open_egg = false;
        // Has to run before on_selecont_egg is cleared, because Is_Chosen reads that list to find
        // the hidden slots.
        Show_Chosen_Eggs(true);
        on_selecont_egg.clear();
        for (int p : {0, 2}) tabs[static_cast<size_t>(p)]->object().set_active(true);
        if (up_level_text) up_level_text->text = upgrade_caption;
        pages[1]->set_active(false);
        // Picking may have begun with no page shown yet; the items page is used then.
        if (Page < 0) Page = 0;
        Show_Page(Page);
        Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
        if (panel_modle) panel_modle->set_active(false);
        return;
    }
    Panel_Base::Close_panel();
}

void Storage_panel::Open_up_level_panel() {
    if (!Open_egg) {
        Panel_Base::Open_up_level_panel();
        return;
    }
    // A locked egg is not in storage: no hauler could fetch it.
    if (!Cur_Slot || Cur_Slot->on_lock) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell(Cur_Slot ? egg_on_way_text : "先选一颗要孵化的卵");
        return;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_物品置入");
    // Close_panel sets Cur_Slot to null, so the code is copied before it.
    const int64_t code = Cur_Slot->Slot_data.Item_Code;
    auto* ui = UI_Manager::Instance();
    Incubate_panel* hatchery = ui ? ui->Get_panel<Incubate_panel>(Panel_name::Incubate) : nullptr;
    Close_panel();
    if (hatchery) hatchery->Selecton_egg(code);
}

// The counter is redrawn after the base call, so that a limit changed by the upgrade is read anew.
void Storage_panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    Update_Egg_Count();
}

void Storage_panel::Cancle_Selecton() {
    if (Cur_Slot) Cur_Slot->Cancle_Selecton_Item();
    Cur_Slot = nullptr;
}

void Storage_panel::close_Info_Panle() {
    if (item_box) item_box->set_active(false);
    if (gene_box) gene_box->set_active(false);
    // Rows are hidden and kept, so Open_Gene_panel can fill them again.
    for (Gene_Item_show& row : had_gene_item) row.text->object().set_active(false);
}
