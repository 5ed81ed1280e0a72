/*
 * Builds the window for the three goods and fills it when the room calls the hooks set in Build.
 * Progress arrives as three fractions, the shelf as a whole list that is counted here by kind, and
 * the workers one at a time as they come and go. The panel keeps handles to those cats and
 * rewrites the whole name line on a change.
 */
#include "rooms/Creat_panel.h"

#include <algorithm>
#include <string>

#include "colony/Cat_Control.h"
#include "rooms/Creat_Room.h"
#include "rooms/Room_Panel_Build.h"

namespace {

// The index ties everything together: name, bar, color and count of a good share it, and the three
// progress values must arrive in this order.
constexpr Material_type goods[] = {Material_type::像菜的东西, Material_type::电池, Material_type::初级燃料};
constexpr platform::Color bar_colors[] = {{0.49f, 0.85f, 0.48f, 1}, {1.0f, 0.82f, 0.37f, 1}, {0.95f, 0.6f, 0.29f, 1}};

}  // namespace

void Creat_panel::Build(platform::Game_Object& canvas_root, Creat_Room& room) {
    panel_Name = Panel_name::Creat;
    room_name = Room_name::自动生产;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "自动生产", false);
    for (size_t i = 0; i < 3; ++i) {
        // Rows are 90 apart, at 20, 110 and 200. The bar's extra 14 centers its 32 height on the
        // 60 of the name: (60 - 32) / 2.
        const float y = 20 + 90.0f * static_cast<float>(i);
        ui_label(content, "name", ui_at({0, 0}, {220, 60}, {0, y}), enum_name(goods[i]), 28, ui_color::text,
                 platform::Text_Align::left);
        creat_sliders[i] = &Build_Bar(content, "slider", ui_at({0, 0}, {440, 32}, {230, y + 14}), bar_colors[i]);
        creat_counts[i] = &ui_label(content, "count", ui_at({1, 0}, {140, 60}, {-16, y}), "货架:0", 28, ui_color::text,
                                    platform::Text_Align::right);
    }
    worker_text = &ui_label(content, "workers", ui_at({0, 1}, {840, 80}), "看管员:", 26, ui_color::dim_text,
                            platform::Text_Align::left);
    // The hooks hold a plain pointer to this panel, so it must stay at its address and alive for
    // as long as the room may call them.
    room.panel.Update_Creat_Slider = [this](float v, float b, float f) { Update_Creat_Slider(v, b, f); };
    room.panel.update_creat_count = [this](const std::vector<Material_Data>& shelf) { update_creat_count(shelf); };
    room.panel.Enter_new_Cat = [this](Cat_Control* cat) { Enter_new_Cat(cat); };
    room.panel.Exit_new_Cat = [this](Cat_Control* cat) { Exit_new_Cat(cat); };
}

void Creat_panel::Update_Creat_Slider(float vegetable, float battery, float fuel) {
    const float values[] = {vegetable, battery, fuel};
    for (size_t i = 0; i < 3; ++i)
        if (creat_sliders[i]) creat_sliders[i]->set_fill_amount(values[i]);
}

void Creat_panel::update_creat_count(const std::vector<Material_Data>& shelf) {
    for (size_t i = 0; i < 3; ++i) {
        // Items of other kinds on the shelf are left out of all three counts.
        const auto n = std::count_if(shelf.begin(), shelf.end(),
                                     [i](const Material_Data& item) { return item.material_Type == goods[i]; });
        if (creat_counts[i]) creat_counts[i]->text = "货架:" + std::to_string(n);
    }
}

void Creat_panel::Enter_new_Cat(Cat_Control* cat) {
    if (!cat) return;
    worker_cats.push_back(cat->handle_as<Cat_Control>());
    Show_Workers();
}

void Creat_panel::Exit_new_Cat(Cat_Control* cat) {
    std::erase_if(worker_cats, [cat](const platform::Handle<Cat_Control>& h) { return h.address() == cat; });
    Show_Workers();
}

void Creat_panel::Show_Workers() {
    // Empty handles go first, because the loop below dereferences what remains.
    std::erase_if(worker_cats, [](const platform::Handle<Cat_Control>& h) { return !h; });
    std::string text = "看管员:";
    for (const auto& cat : worker_cats) {
        text += ' ';
        text += cat->Data.Get_Cat_Name();
    }
    if (worker_text) worker_text->text = text;
}
