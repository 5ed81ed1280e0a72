// The training panel's widgets: the teacher's slot and the cat list on top, the
// student seats below, each with its food slot, and the can picker over them.
#include <string>

#include "art/item_art.h"
#include "colony/Cat_Control.h"
#include "platform/engine.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

namespace {

using platform::Vec2;

constexpr Vec2 teacher_size{260, 200};
constexpr Vec2 list_row{526, 46};
constexpr float scroll_width = 26;
// The teacher slot is 260 wide, so starting the list at 280 leaves a gap of 20 between them.
constexpr float list_x = 280;
// Measured from the top of one row to the top of the next: with rows 46 high, 4 units stay free
// between neighbours.
constexpr float row_spacing = 50;
constexpr Vec2 seat_size{270, 196};
constexpr float seat_y = 222;
constexpr float seat_spacing = 285;
constexpr Vec2 picker_button{64, 64};
constexpr const char* cancel_caption = "取消";

// The cast cuts the fraction off rather than rounding, so 7.9 is shown as 7.
std::string Stat(float value) { return std::to_string(static_cast<int>(value)); }

// Keeps the picture's proportions inside the given place and takes it out of pointer hits, so a
// click on the picture reaches the button behind it.
platform::Image& Icon(platform::Game_Object& parent, const char* name, const Ui_Place& place) {
    auto& icon = ui_box(parent, name, place, {1, 1, 1, 1});
    icon.preserve_aspect = true;
    icon.raycast_target = false;
    return icon;
}

}  // namespace

// Room is stored before any widget exists because the click handlers reach it through this panel.
// The handlers and the hook below capture the panel itself, so it has to stay at the same address
// for as long as they can be called.
void Teach_Panel::Build(platform::Game_Object& canvas_root, Teach_Room& room) {
    Room = &room;
    // Cancel_Teacher and Cancel_Student call this hook when a dismissed cat may be offered again.
    // The is_inite test keeps a change in the class from refreshing the list before the panel is
    // ready.
    room.panel.Class_Changed = [this] {
        if (is_inite) Update_Cat_List();
    };
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "训练室", false);
    Build_Teacher_Slot(content);
    Build_List(content);
    for (int i = 0; i < studio_slot_count; ++i) Build_Seat(content, i);
    Build_Picker(content);
    // Beside the window, clear of the list it explains.
    gene_list_panel = &Gene_List_panel::Build(*panel_modle, {room_panel_size.x / 2 + 210, 40});
}

void Teach_Panel::Build_Teacher_Slot(platform::Game_Object& content) {
    Teach_Slot& slot = teach_slot;
    auto& back = ui_frame(content, "Teach_Slot", ui_at({0, 0}, teacher_size), art::Ui_Frame::slot);
    // The teacher has no seat number; Selecton_slot_item takes any negative value as the teacher's
    // slot, and -1 is what is passed here.
    back.object().add<platform::Button>().on_click.add([this] { Selecton_slot_item(-1); });
    slot.selecton_back = &back;
    ui_label(back.object(), "caption", ui_at({0, 0}, {140, 36}, {12, 8}), "老师", 26, ui_color::text,
             platform::Text_Align::left);
    slot.Come_state = &ui_label(back.object(), "Come_state", ui_at({1, 0}, {110, 36}, {-12, 8}), "未就绪", 22,
                                ui_color::dim_text);
    // The cat's name, values, power bar and cancel button hang under this one node, so a single
    // switch shows or hides them together. The caption and the arrival text belong to the frame
    // and stay visible.
    slot.Info_part = &ui_node(back.object(), "Info_part", ui_fill);
    slot.Cat_Name = &ui_label(*slot.Info_part, "Cat_Name", ui_at({0, 0}, {236, 34}, {12, 50}), "", 24,
                              ui_color::text, platform::Text_Align::left);
    slot.Cat_Value = &ui_label(*slot.Info_part, "Cat_Value", ui_at({0, 0}, {140, 30}, {12, 88}), "", 22,
                               ui_color::dim_text, platform::Text_Align::left);
    slot.Cat_Level = &ui_label(*slot.Info_part, "Cat_Level", ui_at({1, 0}, {90, 30}, {-12, 88}), "", 22,
                               ui_color::dim_text);
    slot.Cat_power = &Build_Bar(*slot.Info_part, "Cat_power", ui_at({0, 0}, {236, 18}, {12, 128}),
                                {0.45f, 0.9f, 0.45f, 1});
    slot.Cancle_btn = &ui_button(*slot.Info_part, "Cancle_btn", ui_at({0.5f, 1}, {120, 40}, {0, -8}), cancel_caption,
                                 [this] { teach_slot.Cancle_Cat(true); })
                           .object();
    slot.Info_part->set_active(false);
}

// Builds a fixed set of shown_rows widgets, not one for each cat. Scrolling moves none of them:
// Show_List refills the same rows starting from first_row. The rows stay hidden until it finds a
// cat for them.
void Teach_Panel::Build_List(platform::Game_Object& content) {
    for (int i = 0; i < shown_rows; ++i) {
        Teach_Selecton_item& item = rows[static_cast<size_t>(i)];
        auto& back = ui_frame(content, "Teach_Selecton_item", ui_at({0, 0}, list_row, {list_x, row_spacing * static_cast<float>(i)}),
                              art::Ui_Frame::slot);
        // The handler holds the row number, not a cat, since the cat in a row changes with
        // scrolling. Selecton_Item looks up the row's cat at the moment of the click, and
        // Confirm_Item does the same.
        back.object().add<platform::Button>().on_click.add([this, i] { Selecton_Item(i); });
        item.row = &back.object();
        item.back = &back;
        item.text = &ui_label(back.object(), "info", ui_at({0, 0}, {440, 26}, {10, 2}), "", 20, ui_color::text,
                              platform::Text_Align::left);
        item.exp_bar = &Build_Bar(back.object(), "exp", ui_at({0, 0}, {200, 10}, {10, 31}), {0.4f, 0.8f, 1, 1});
        item.power_bar = &Build_Bar(back.object(), "power", ui_at({0, 0}, {200, 10}, {220, 31}), {0.45f, 0.9f, 0.45f, 1});
        item.confirm_btn = &ui_button(back.object(), "confirm", ui_at({1, 0.5f}, {100, 38}, {-4, 0}), "确定",
                                      [this, i] { Confirm_Item(i); })
                                .object();
        item.confirm_btn->set_active(false);
        item.row->set_active(false);
    }
    // The height ends level with the last row: with n rows that one starts at 50(n - 1) and is 46
    // high, which makes 50n - 4. The bar's left edge is 280 + 526 + 8 = 814.
    auto& bar_node = ui_frame(content, "Selecton_view", ui_at({0, 0}, {scroll_width, row_spacing * shown_rows - 4},
                                                             {list_x + list_row.x + 8, 0}),
                              art::Ui_Frame::bar_back);
    auto& bar = bar_node.object().add<platform::Scrollbar>();
    scroll_control = &bar_node.object().add<Scroll_Hide>();
    scroll_control->bar = &bar;
}

// Lays out one seat at 285 times its number, so seat 2 starts at x = 570. The handlers capture the
// number and look the slot up again when clicked. The seat's index in studio_slot_list must
// therefore match its index in the room's lesson.seats, which Selecton_slot_item reads with the
// same number.
void Teach_Panel::Build_Seat(platform::Game_Object& content, int seat) {
    Studio_Slot& slot = studio_slot_list[static_cast<size_t>(seat)];
    const float x = seat_spacing * static_cast<float>(seat);
    auto& back = ui_frame(content, "Studio_Slot", ui_at({0, 0}, seat_size, {x, seat_y}), art::Ui_Frame::slot);
    back.object().add<platform::Button>().on_click.add([this, seat] { Selecton_slot_item(seat); });
    slot.selecton_back = &back;
    ui_label(back.object(), "caption", ui_at({0, 0}, {140, 32}, {12, 6}), "学生" + std::to_string(seat + 1), 24,
             ui_color::text, platform::Text_Align::left);
    slot.come_state = &ui_label(back.object(), "come_state", ui_at({1, 0}, {110, 32}, {-12, 6}), "未就绪", 22,
                                ui_color::dim_text);
    slot.Info_part = &ui_node(back.object(), "Info_part", ui_fill);
    slot.Cat_Name = &ui_label(*slot.Info_part, "Cat_Name", ui_at({0, 0}, {246, 30}, {12, 42}), "", 22,
                              ui_color::text, platform::Text_Align::left);
    slot.Cat_Level = &ui_label(*slot.Info_part, "Cat_Level", ui_at({0, 0}, {100, 28}, {12, 76}), "", 20,
                               ui_color::dim_text, platform::Text_Align::left);
    slot.Cat_Exp = &Build_Bar(*slot.Info_part, "Cat_Exp", ui_at({0, 0}, {150, 14}, {12, 108}), {0.4f, 0.8f, 1, 1});
    slot.Cancle_btn = &ui_button(*slot.Info_part, "Cancle_btn", ui_at({0, 1}, {100, 40}, {12, -10}), cancel_caption,
                                 [this, seat] { studio_slot_list[static_cast<size_t>(seat)].Cancle_Cat(true); })
                           .object();
    slot.Info_part->set_active(false);

    // The food slot: the can's picture over a gauge of the time it has left.
    auto& food = ui_frame(back.object(), "Material_Slot", ui_at({1, 1}, {72, 72}, {-12, -12}), art::Ui_Frame::button);
    // The food slot has a button of its own, apart from the one that selects the seat, so that a
    // can may be chosen without going through the cat list.
    food.object().add<platform::Button>().on_click.add(
        [this, seat] { studio_slot_list[static_cast<size_t>(seat)].mater_slot.Click_Slot(); });
    // Points at the whole frame, so hiding it takes the picture, the gauge and the button away at
    // once.
    slot.food_part = &food.object();
    Material_Slot& can = slot.mater_slot;
    can.Materail_image = &Icon(food.object(), "Materail_image", ui_at({0.5f, 0.5f}, {52, 52}, {0, -4}));
    // No sprite has been given to the picture yet, so it stays hidden until a can is put in.
    can.Materail_image->object().set_active(false);
    can.Slot_fill = &Build_Bar(food.object(), "Slot_fill", ui_at({0.5f, 1}, {60, 8}, {0, -4}), {1.0f, 0.8f, 0.3f, 1});
    slot.food_part->set_active(false);

    // Fills the whole seat and is added after its other parts, so that it covers them. It is not
    // switched off here, unlike Info_part and the food slot: a seat starts out looking locked.
    auto& mask = ui_box(back.object(), "Lock_Mask", ui_fill, {0.05f, 0.06f, 0.1f, 0.85f});
    ui_label(mask.object(), "text", ui_fill, "升级后开放", 24, ui_color::dim_text);
    slot.Lock_Mask = &mask.object();
}

// The width is one gap plus a button and a gap for each can, so four cans would need 8 + 4 * 72 =
// 296. The seat offsets at the end line the picker's right edge up with the seat's: at that width
// seat 1 gets x = 285 + 270 - 296 = 259, and y is 222 + 196 - 8 = 410.
void Teach_Panel::Build_Picker(platform::Game_Object& content) {
    constexpr float gap = 8;
    const Vec2 size{(picker_button.x + gap) * Material_Selecton::can_count + gap, picker_button.y + 2 * gap + 24};
    auto& back = ui_frame(content, "material_selecton", ui_at({0, 0}, size), art::Ui_Frame::panel);
    _material_selecton.root = &back.object();
    auto& sprites = content.scene().engine().sprites();
    for (int i = 0; i < Material_Selecton::can_count; ++i) {
        const size_t at = static_cast<size_t>(i);
        const Vec2 offset{gap + (picker_button.x + gap) * static_cast<float>(i), gap};
        // Button i stands for the material whose enum value is 9 + i, so button 2 picks value 11.
        // The can kinds must stay consecutive in the enum, and the icon below has to use the same
        // sum or the picture and the choice would differ.
        auto& button = ui_button(back.object(), "can", ui_at({0, 0}, picker_button, offset), "",
                                 [this, i] { Complite_selecton_material(static_cast<Material_type>(9 + i)); });
        _material_selecton.buttons[at] = &button;
        auto& icon = Icon(button.object(), "icon", ui_at({0.5f, 0.5f}, {48, 48}));
        icon.sprite = art::item_icon(sprites, static_cast<Material_type>(9 + i));
        _material_selecton.icons[at] = &icon;
        _material_selecton.counts[at] = &ui_label(back.object(), "count", ui_at({0, 0}, {picker_button.x, 24},
                                                                               {offset.x, offset.y + picker_button.y}),
                                                  "", 18, ui_color::text);
    }
    // Just under the seat's food slot, leaving the seat readable.
    for (int seat = 0; seat < studio_slot_count; ++seat)
        _material_selecton.seat_offsets[static_cast<size_t>(seat)] = {
            seat_spacing * static_cast<float>(seat) + seat_size.x - size.x, seat_y + seat_size.y - gap};
    back.object().set_active(false);
}

// Row i shows entry first_row + i of Selecton_Item_list: with first_row at 3, the top row shows
// entry 3. A row past the end of the list, or whose cat no longer exists, is hidden. It changes
// neither the list nor the scroll position, so callers set those first.
void Teach_Panel::Show_List() {
    for (size_t i = 0; i < rows.size(); ++i) {
        Teach_Selecton_item& item = rows[i];
        // The row pointers are empty until Build_List has run, so an early call passes over them.
        if (!item.row) continue;
        const size_t index = static_cast<size_t>(first_row) + i;
        Cat_Control* cat = index < Selecton_Item_list.size() ? Selecton_Item_list[index].get() : nullptr;
        item.row->set_active(cat != nullptr);
        // Clicks and the gene pop-up read this handle. Emptying it on an unused row keeps the cat
        // shown there before from being picked.
        item.cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
        if (!cat) continue;
        const Cat_Data& d = cat->Data;
        item.text->text = d.Get_Cat_Name() + " Lv." + std::to_string(d.Cur_lv) + " 智" + Stat(d.Get_Add_zhihui()) +
                          " 巧" + Stat(d.Get_Add_lingqiao()) + " 攻" + Stat(d.Get_Add_Attack()) + " 体" +
                          Stat(d.Get_Add_Body()) + " 技" + Stat(d.Get_Add_Skill()) + " 寿" + Stat(d.Get_Add_life());
        // A maximum of zero gives an empty bar instead of a division by zero; 30 out of 120 fills
        // a quarter.
        item.exp_bar->set_fill_amount(d.Cur_Max_Exp > 0 ? d.Cur_Exp / d.Cur_Max_Exp : 0);
        item.power_bar->set_fill_amount(cat->Max_power > 0 ? cat->power / cat->Max_power : 0);
        // The cat is known to exist at this point, so an empty Cur_item cannot match and highlight
        // a row.
        const bool highlighted = Cur_item.get() == cat;
        item.back->color = highlighted ? platform::Color{0.6f, 0.8f, 1, 1} : platform::Color{1, 1, 1, 1};
        item.confirm_btn->set_active(highlighted);
    }
}
