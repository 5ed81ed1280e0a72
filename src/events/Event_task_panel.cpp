/*
 * Shows what the meteor hole needs beside what has been delivered. Build makes two columns of
 * hidden rows once, and inite_task_panel assigns a row index to each kind and fills both columns
 * from it. Load_materal then counts each delivery and closes the panel when the last one arrives.
 * The same index serves both columns, so a kind's need and delivered count stand level.
 */
#include "events/Event_task_panel.h"

#include <string>

#include "colony/Storage_Manager.h"
#include "rooms/Room_Panel_Build.h"
#include "ui/UI_Manager.h"

using platform::Vec2;

namespace {

constexpr Vec2 column_size{380, 360};
constexpr float row_height = 84;
constexpr float icon_size = 72;

// Relies on the order in which Build_Row adds children: icon, name, count.
platform::Label& Count_Label(platform::Game_Object& row) {
    return *row.children()[2]->get<platform::Label>();
}

platform::Image& Picture(platform::Game_Object& row) { return *row.children()[0]->get<platform::Image>(); }

// A row: the item's picture, its name, its count.
platform::Game_Object& Build_Row(platform::Game_Object& column, int i) {
    // Rows start at 56, below the caption, and follow every 84: 56, 140, 224, 308. Each is 76
    // high, which leaves a gap of 8.
    auto& row = ui_node(column, "row_" + std::to_string(i), ui_at({0, 0}, {column_size.x, row_height - 8},
                                                                 {0, 56 + row_height * static_cast<float>(i)}));
    auto& icon = ui_box(row, "icon", ui_at({0, 0.5f}, {icon_size, icon_size}), {1, 1, 1, 1});
    icon.preserve_aspect = true;
    icon.raycast_target = false;
    ui_label(row, "name", ui_at({0, 0.5f}, {200, 40}, {icon_size + 12, 0}), "", 24, ui_color::text,
             platform::Text_Align::left);
    ui_label(row, "count", ui_at({1, 0.5f}, {90, 40}), "0", 30, ui_color::text, platform::Text_Align::right);
    row.set_active(false);
    return row;
}

void Build_Column(platform::Game_Object& content, const char* name, const char* caption, float x,
                  std::vector<platform::Game_Object*>& rows) {
    auto& column = ui_node(content, name, ui_at({0, 0}, column_size, {x, 0}));
    ui_label(column, "caption", ui_at({0, 0}, {column_size.x, 44}), caption, 28, ui_color::dim_text,
             platform::Text_Align::left);
    for (int i = 0; i < Event_task_panel::row_count; ++i) rows.push_back(&Build_Row(column, i));
}

void Show_Row(platform::Game_Object& row, const Material_Data& item, int count) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    // Sets the picture even without storage, so a reused row does not keep the sprite of an
    // earlier kind.
    Picture(row).sprite = stock ? stock->Get_Material_sprite(item) : platform::no_sprite;
    row.children()[1]->get<platform::Label>()->text = enum_name(item.material_Type);
    Count_Label(row).text = std::to_string(count);
    row.set_active(true);
}

}  // namespace

void Event_task_panel::Build(platform::Game_Object& canvas_root) {
    panel_Name = Panel_name::stone;
    room_name = Room_name::陨石;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "修补船体", false);
    // The hole is mended, never upgraded.
    if (Up_level_btn) Up_level_btn->set_active(false);
    Build_Column(content, "need", "需要", 20, need_materal_list);
    Build_Column(content, "load", "已送达", 440, load_materal_list);
}

// Starts a fresh list: earlier counts and row assignments are dropped. For example, 3 and then 2
// of one kind share a row that shows 5 needed and 0 delivered, and need_count becomes 5.
void Event_task_panel::inite_task_panel(const std::vector<Material_Count>& need_matera) {
    need_count = 0;
    matera_text_dict.clear();
    matera_Count__dict.clear();
    row_of_.clear();
    for (platform::Game_Object* row : need_materal_list) row->set_active(false);
    for (platform::Game_Object* row : load_materal_list) row->set_active(false);
    for (const Material_Count& entry : need_matera) {
        const Material_type kind = entry.Material.material_Type;
        auto found = row_of_.find(kind);
        if (found == row_of_.end()) {
            const int row = static_cast<int>(row_of_.size());
            // A kind without a row is left out of need_count too. Load_materal ignores its
            // deliveries, so counting it would keep the total from reaching zero.
            if (row >= row_count) continue;  // no row left to show it in
            found = row_of_.emplace(kind, row).first;
            // row_need_ still holds the sum from the previous list, and the code below adds to it.
            row_need_[static_cast<size_t>(row)] = 0;
            Show_Row(*load_materal_list[static_cast<size_t>(row)], entry.Material, 0);
            // Keeps the delivered label at hand, so Load_materal changes only its text.
            matera_text_dict[kind] = &Count_Label(*load_materal_list[static_cast<size_t>(row)]);
            matera_Count__dict[kind] = 0;
        }
        const auto row = static_cast<size_t>(found->second);
        row_need_[row] += entry.Count;
        need_count += entry.Count;
        Show_Row(*need_materal_list[row], entry.Material, row_need_[row]);
    }
}

void Event_task_panel::Load_materal(const Material_Data& materal) {
    const auto found = matera_Count__dict.find(materal.material_Type);
    // Kinds that were not registered change neither the counts nor the total.
    if (found == matera_Count__dict.end()) return;
    ++found->second;
    matera_text_dict[materal.material_Type]->text = std::to_string(found->second);
    // Taken before the decrement, so the panel closes on the step from 1 to 0 and not on a
    // delivery after that.
    const bool last = need_count == 1;
    --need_count;
    const UI_Manager* ui = UI_Manager::Instance();
    // Closes only if this panel is the one in front; another open panel is left alone.
    if (last && ui && ui->Cur_panel == panel_Name) Close_panel();
}
