// The workshop window's widgets: three line rows, the battery gauge and the recipe
// chooser over them. Every button calls the same entry points the player's rules use.
#include <string>

#include "platform/engine.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"
#include "rooms/Room_Panel_Build.h"

namespace {

// The step from one row to the next. A frame is 8 shorter, so row 0 ends at 130 and row 1 starts
// at 138.
constexpr float row_height = 138;
constexpr platform::Color bar_color{0.55f, 0.8f, 1.0f, 1};
constexpr platform::Vec2 chooser_size{760, 640};
constexpr platform::Color locked_cover{0.6f, 0.62f, 0.72f, 1};
constexpr float chooser_entry_height = 62;
// The order buttons: what each adds to the count; `Creat_Line::endless` makes it endless.
constexpr std::pair<const char*, int> count_buttons[] = {{"-1", -1}, {"+1", 1}, {"+10", 10}, {"无限", Creat_Line::endless}};

// Fills one row of the window and leaves pointers to its changing widgets in the panel's
// Creat_Line, through which they are updated later. The buttons hold references to the panel and
// to that element of its array, so the panel must stay at the same address as long as the buttons
// can be pressed.
void Build_Row(platform::Game_Object& content, Function_panel& panel, int index) {
    Creat_Line& row = panel.creat_Lines[static_cast<size_t>(index)];
    const float y = row_height * static_cast<float>(index);
    auto& frame = ui_frame(content, "Creat_Line", ui_at({0, 0}, {840, row_height - 8}, {0, y}), art::Ui_Frame::slot);
    auto& box = frame.object();
    row.view.product = &ui_label(box, "product", ui_at({0, 0}, {160, 56}, {12, 6}), "", 28, ui_color::text,
                                 platform::Text_Align::left);
    // The labels are 180 wide and follow each other without a gap: the first starts at 172, the
    // second at 352, ending at 532, just short of the work slot at 534.
    for (size_t i = 0; i < row.fill_views.size(); ++i)
        row.fill_views[i] = &ui_label(box, "material_Fill_info",
                                      ui_at({0, 0}, {180, 56}, {172 + 180.0f * static_cast<float>(i), 6}), "", 22,
                                      ui_color::text, platform::Text_Align::left);
    row.Cur_work_slot = &ui_label(box, "Work_slot_item", ui_at({0, 0}, {108, 56}, {534, 6}), "", 20,
                                  ui_color::dim_text, platform::Text_Align::left);
    // The index is captured by copy because the parameter is gone by the time the button is
    // pressed.
    ui_button(box, "choose", ui_at({1, 0}, {90, 52}, {-100, 8}), "配方", [&panel, index] {
        panel.product_Selecton_Panel.Open(index);
    });
    ui_button(box, "clear", ui_at({1, 0}, {82, 52}, {-12, 8}), "清除", [&row] { row.Clear_slot(); });

    row.view.slider = &Build_Bar(box, "Creat_slider", ui_at({0, 1}, {220, 24}, {14, -22}), bar_color);
    row.view.count = &ui_label(box, "count", ui_at({0, 1}, {80, 52}, {244, -8}), "0", 28, ui_color::text);
    // Buttons are 70 wide and 76 apart, so the four order buttons start at 330, 406, 482 and 558,
    // and x is left at 634 for the zero button.
    float x = 330;
    for (const auto& [caption, step] : count_buttons) {
        const int number = step;  // Clang 14 captures no structured binding
        ui_button(box, caption, ui_at({0, 1}, {70, 48}, {x, -10}), caption,
                  [&row, number] { row.Updata_Creat_Count(number); });
        x += 76;
    }
    ui_button(box, "zero", ui_at({0, 1}, {70, 48}, {x, -10}), "清零", [&row] { row.Clear_Creat_Count(); });
    row.view.state = &ui_label(box, "state", ui_at({1, 1}, {116, 48}, {-12, -10}), "", 22, ui_color::dim_text,
                               platform::Text_Align::right);
    // A locked line is covered whole: its controls do nothing, so none shows through the caption.
    auto& locked = ui_frame(box, "locked", ui_fill, art::Ui_Frame::slot);
    locked.color = locked_cover;
    ui_label(locked.object(), "text", ui_fill, "升级车间解锁这条生产线", 28, ui_color::dim_text);
    row.view.locked = &locked.object();
}

// The window is a child of the veil, so switching the veil's object, kept as the chooser's root,
// shows or hides both. The list node starts empty and is filled by Build_Chooser_Entries once the
// recipes are known.
void Build_Chooser(platform::Game_Object& canvas_root, Function_panel& panel) {
    Product_selecton_panel& chooser = panel.product_Selecton_Panel;
    auto& veil = ui_box(canvas_root, "Product_selecton_panel", ui_fill, ui_color::veil);
    auto& window = ui_frame(veil.object(), "window", ui_at({0.5f, 0.5f}, chooser_size), art::Ui_Frame::panel);
    ui_label(window.object(), "Title", ui_at({0.5f, 0}, {500, 60}, {0, 14}), "选择配方", 34, ui_color::text);
    ui_button(window.object(), "cancel", ui_at({0.5f, 1}, {200, 56}, {0, -18}), "取消",
              [&chooser] { chooser.Close(); });
    chooser.root = &veil.object();
    chooser.root->set_active(false);
    chooser.entries_root = &ui_node(window.object(), "list", ui_at({0.5f, 0}, {680, 480}, {0, 84}));
}

}  // namespace

// Must run before Inite_panel, which fills the chooser only if its list node exists. The chooser
// hangs under the canvas root, beside the rows' content and not inside it.
void Function_panel::Build(platform::Game_Object& canvas_root) {
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "资源转换", true);
    for (int i = 0; i < line_count; ++i) Build_Row(content, *this, i);
    Build_Chooser(canvas_root, *this);
}

void Function_panel::Build_Chooser_Entries() {
    platform::Game_Object* list = product_Selecton_Panel.entries_root;
    // A list that already has entries is left alone, so setting the panel up again adds no
    // duplicate buttons.
    if (!list || !list->children().empty()) return;
    const auto& items = product_Selecton_Panel.items;
    for (size_t i = 0; i < items.size(); ++i) {
        const Formula_Data& recipe = items[i].recipe;
        // The time is cut to whole seconds: a recipe of 7.9 seconds reads 7.
        const std::string caption = std::string(enum_name(recipe.Spawn_Material)) + "  ←  " + Recipe_Text(recipe) +
                                    "  (" + std::to_string(static_cast<int>(recipe.Spawn_Time)) + "秒)";
        ui_button(*list, "Creat_Selecton_item",
                  ui_at({0.5f, 0}, {680, chooser_entry_height - 8}, {0, chooser_entry_height * static_cast<float>(i)}),
                  caption, [this, i] {
                      // One set of entries serves every row, so the line is read when the button
                      // is pressed, not when it is made. The entry is likewise looked up by its
                      // index at that moment, and a negative line or an index past the list's end
                      // does nothing.
                      const int line = product_Selecton_Panel.for_line;
                      if (line >= 0 && i < product_Selecton_Panel.items.size())
                          Choose_Recipe(line, product_Selecton_Panel.items[i].recipe);
                  });
    }
}

// Picks one caption for each line; the first condition that holds wins, so the order of the tests
// is the order of importance. A line without energy that also waits for inputs reads 缺少能源, and one
// whose order is 0 while a fetch is still open reads 等待原料, not 已完成. The last caption is what
// remains: a recipe, energy and an order, but no work under way and no fetch open.
void Function_panel::Show_Line_States() {
    for (size_t i = 0; i < static_cast<size_t>(line_count); ++i) {
        Creat_Line& row = creat_Lines[i];
        const Function_Room* room = funct_rooms[i];
        if (!row.view.state || !room) continue;
        const char* text = !row.unLock() || !room->formula_data             ? ""
                           : room->Not_Enegy                                ? "缺少能源"
                           : room->Cur_Room_state == Room_state_type::work_state ? "加工中"
                           : room->need_Material_task > 0                   ? "等待原料"
                           : row.Cur_creat_Number() == 0                      ? "已完成"
                                                                            : "等待工人";
        // This runs every frame while the window is open, so the label is written only when its
        // caption changes.
        if (row.view.state->text != text) row.view.state->text = text;
    }
}
