// The design page: the inventory to load genes from, the loaded genes, the look
// controls with the colour wheel, the name, and creating the egg.
#include <algorithm>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "platform/random.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/reserch_Room.h"
#include "ui/Cat_Portrait.h"
#include "ui/Color_Wheel.h"
#include "ui/Gene_List_panel.h"

namespace {

constexpr platform::Vec2 chip{250, 40};
constexpr platform::Color locked_grey{0.5f, 0.5f, 0.5f, 1};

// What the player reads in the look lists: shapes by number, "无" for none.
constexpr const char* none_option = "无";
const char* const part_caption[] = {"头部", "耳朵", "身体", "尾巴", "眼睛", "花纹", "颜色", "饰品"};

void Play(std::string_view name) { Audio_Manager::Play(Audio_Type::UI, name); }

// Only parts 0 to 4 have a shape list. Any other number falls through to the eyes, so callers
// check that part is below 5 first. Part_Of uses the same numbering and must stay in step with it.
const std::vector<Mode_sprte>& Shapes(const Cat_Color_Table& looks, int part) {
    switch (part) {
        case 0: return looks.Head_Modle_list;
        case 1: return looks.Bear_modle_list;
        case 2: return looks.Body_modle_list;
        case 3: return looks.Tail_modle_list;
        default: return looks.Eye_modle_list;
    }
}

Mode_sprte& Part_Of(Cat_Darw_Package& p, int part) {
    switch (part) {
        case 0: return p.head_modle;
        case 1: return p.bear_modle;
        case 2: return p.body_modle;
        case 3: return p.tail_modle;
        default: return p.eye_modle;
    }
}

// A button showing a gene on its rarity colour, or grey when locked.
void Show_Chip(platform::Button& button, const Gene_Item* entry, const Gene_List_panel* colours, bool with_count) {
    // A null entry hides the whole button, which is how unused places in a grid disappear. The
    // later lines can therefore rely on a real entry.
    button.object().set_active(entry != nullptr);
    if (!entry) return;
    auto* face = button.object().get<platform::Image>();
    if (face) face->color = entry->On_Lock ? locked_grey : colours->Rare_Color(entry->Data.gene_rare);
    auto* text = button.object().get_in_children<platform::Label>();
    std::string caption = enum_name(entry->Data.gene_name);
    if (with_count && entry->Contain_Count > 0) caption.append(" ").append(std::to_string(entry->Contain_Count));
    if (text) text->text = caption;
    // A locked gene stays visible but grey, and its button takes no click.
    button.interactable = !entry->On_Lock;
}

// The first entry shown for a scroll value (1 is the top) over rows of `columns`.
size_t First_Entry(float scroll, size_t count, int columns, int rows) {
    // Rounds up to whole rows: 20 entries in 3 columns give (20 + 2) / 3 = 7 rows. With 5 rows
    // visible, 2 are hidden.
    const int total_rows = static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    const int hidden = std::max(total_rows - rows, 0);
    // Adding 0.5 before the cut rounds to the nearest row, so the list moves by whole rows. With 2
    // hidden rows, scroll 1 gives entry 0, scroll 0.5 gives row 1 and entry 3, and scroll 0 gives
    // row 2 and entry 6.
    return static_cast<size_t>(static_cast<int>((1 - scroll) * static_cast<float>(hidden) + 0.5f) * columns);
}

}  // namespace

// Creates the page's controls once and ties each to its handler. The inventory and loaded buttons
// are fixed places rather than genes: Show_Inventory decides what they display, and their click
// handlers look up the gene again by position.
void Reserch_Panel::Build_Design_Page(platform::Game_Object& page) {
    ui_label(page, "inventory", ui_at({0, 0}, {600, 34}), "基因库存 (点击装载)", 24, ui_color::dim_text,
             platform::Text_Align::left);
    // Places chip i by column and row, with gaps of 8 and 6. For i = 4 and top 40 this is column
    // 1, row 1, so x = 258 and y = 40 + 46 = 86.
    const auto grid_at = [](int i, float top) {
        return platform::Vec2{static_cast<float>(i % inventory_columns) * (chip.x + 8),
                              top + static_cast<float>(i / inventory_columns) * (chip.y + 6)};
    };
    for (int i = 0; i < inventory_columns * inventory_rows; ++i) {
        auto& b = ui_button(page, "gene", ui_at({0, 0}, chip, grid_at(i, 40)), "", [this, i] {
            const auto& free = room->genes.Gene_dict;
            // The index is worked out at the click from the current scroll, in the same way as
            // Show_Inventory does it, so the gene loaded is the one on the button. Both must keep
            // using First_Entry with the same arguments.
            const size_t index = First_Entry(inventory_scroll, free.size(), inventory_columns, inventory_rows) + static_cast<size_t>(i);
            if (index < free.size()) Load_Gene(free[index].Data);
        });
        b.object().get_in_children<platform::Label>()->font_size = 22;
        inventory_buttons.push_back(&b);
    }
    // The far corner of the last chip, here (766, 264). The scrollbar takes its height and its x
    // from it and so follows a change of chip size or row count.
    const platform::Vec2 grid_end = grid_at(inventory_columns * inventory_rows - 1, 40) + chip;
    inventory_bar = &ui_node(page, "inventory_bar", ui_at({0, 0}, {16, grid_end.y - 40}, {grid_end.x + 6, 40}))
                         .add<platform::Scrollbar>();
    inventory_bar->on_value_changed.add([this](float value) {
        inventory_scroll = value;
        Show_Inventory();
    });
    slot_text = &ui_label(page, "slots", ui_at({0, 0}, {400, 34}, {0, 276}), "0/4", 24, ui_color::text,
                          platform::Text_Align::left);
    for (int i = 0; i < loaded_slots_shown; ++i) {
        auto& b = ui_button(page, "loaded", ui_at({0, 0}, chip, grid_at(i, 312)), "", [this, i] {
            const auto& loaded = room->genes.Load_gene_list;
            if (static_cast<size_t>(i) < loaded.size()) Unload_Gene(loaded[static_cast<size_t>(i)]);
        });
        b.object().get_in_children<platform::Label>()->font_size = 22;
        loaded_buttons.push_back(&b);
    }
    // The look controls, three to a row: the eight parts, then the skin.
    const auto look_control = [&](int slot, const char* caption) -> platform::Dropdown& {
        // Nine controls fill three rows from y = 456, below the three rows of loaded chips that
        // end at 444. The skin in slot 8 lands at x = 516 and y = 560.
        const platform::Vec2 at{static_cast<float>(slot % 3) * (chip.x + 8), 456 + static_cast<float>(slot / 3) * 52};
        ui_label(page, "caption", ui_at({0, 0}, {70, 44}, at), caption, 22, ui_color::dim_text, platform::Text_Align::left);
        return ui_node(page, "dropdown", ui_at({0, 0}, {180, 44}, at + platform::Vec2{72, 0})).add<platform::Dropdown>();
    };
    for (int part = 0; part < 8; ++part) {
        auto& d = look_control(part, part_caption[part]);
        d.on_value_changed.add([this, part](int index) { Set_Part_DropDown(part, index); });
        part_dropdowns[static_cast<size_t>(part)] = &d;
    }
    skin_dropdown = &look_control(8, "皮肤");
    skin_dropdown->on_value_changed.add([this](int index) { Set_Skin_DropDown(index); });
    name_field = &ui_node(page, "name", ui_at({0, 0}, {260, 48}, {0, 616})).add<platform::Input_Field>();
    // The length limit on names is kept by the field itself; Egg_Name does not cut the text.
    name_field->set_character_limit(name_limit);
    name_field->font_size = 24;
    name_field->text_color = ui_color::text;  // the field sits on the dark panel
    ui_button(page, "random_name", ui_at({0, 0}, {150, 48}, {270, 616}), "随机名字", [this] { Random_cat_name(); });
    ui_button(page, "random_look", ui_at({0, 0}, {150, 48}, {430, 616}), "随机外观", [this] { Random_Selecton(); });

    // The right column: the designed cat, the wheel with its two sliders, creating the egg.
    auto& stage = ui_frame(page, "preview", ui_at({0, 0}, {260, 250}, {design_column_x, 0}), art::Ui_Frame::slot);
    cat_preview = &Cat_Portrait::Build(stage.object(), ui_fill);
    color_wheel = &Color_Wheel::Build(page, ui_at({0, 0}, {wheel_size, wheel_size}, {design_column_x + 35, 262}), color_patter);
    const auto colour_slider = [&](const char* name, const char* caption, float y) -> platform::Slider& {
        ui_label(page, "caption", ui_at({0, 0}, {60, 30}, {design_column_x, y}), caption, 22, ui_color::dim_text,
                 platform::Text_Align::left);
        return ui_node(page, name, ui_at({0, 0}, {190, 30}, {design_column_x + 66, y})).add<platform::Slider>();
    };
    auto& saturation = colour_slider("baohedu", "饱和", 466);
    auto& brightness = colour_slider("mingandu", "明度", 504);
    // The handler ignores the colour passed with the event, because Set_Color_part reads
    // color_patter.Cur_color.
    color_patter.color_change.add([this](platform::Color) { Set_Color_part(); });
    color_patter.Bind(&saturation, &brightness);
    ui_button(page, "creat", ui_at({0, 0}, {260, 48}, {design_column_x, 616}), "创造基因蛋", [this] { Creat_Egg(); });
}

// Fills the option lists from the look tables. An option's position is the index that Apply_Part
// and Set_Skin_DropDown later receive, so the order here must match the order they read. Each list
// is cleared first, so filling it again adds no duplicates.
void Reserch_Panel::Fill_Look_Controls() {
    const Cat_Color_Table& looks = game_tables().looks;
    for (int part = 0; part < 5; ++part) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < Shapes(looks, part).size(); ++i) texts.push_back("款式" + std::to_string(i + 1));
        part_dropdowns[static_cast<size_t>(part)]->clear_options();
        part_dropdowns[static_cast<size_t>(part)]->add_options(texts);
    }
    std::vector<std::string> patterns;
    for (const Cat_Textrue& t : looks.cat_Color_Tables) patterns.push_back(enum_name(t.cat_name));
    part_dropdowns[5]->clear_options();
    part_dropdowns[5]->add_options(patterns);
    // Pattern and colour offer the same table entries. Apply_Part takes the whole entry for part 5
    // but only its Head_Color for part 6.
    part_dropdowns[6]->clear_options();
    part_dropdowns[6]->add_options(patterns);
    std::vector<std::string> accessories;
    // Runs to size() inclusive because option 0 is "none" and option i stands for the ACC_Name
    // with value i.
    for (size_t i = 0; i <= looks.asscesy_modle_list.size(); ++i)
        accessories.push_back(i == 0 ? none_option : enum_name(static_cast<ACC_Name>(i)));
    part_dropdowns[7]->clear_options();
    part_dropdowns[7]->add_options(accessories);
    // Option 0 is "none", so skin number n of the table sits at option n + 1.
    std::vector<std::string> skins{none_option};
    for (const Cat_Darw_Package& skin : looks.Other_Cat_Skin) skins.push_back(enum_name(skin.Skin_name));
    skin_dropdown->clear_options();
    skin_dropdown->add_options(skins);
}

// Redraws the chips, the scrollbar and the slot count from the room's gene inventory. Loading,
// unloading and scrolling all end here, and it does nothing until a room is set.
void Reserch_Panel::Show_Inventory() {
    if (!room) return;
    const auto& free = room->genes.Gene_dict;
    const size_t first = First_Entry(inventory_scroll, free.size(), inventory_columns, inventory_rows);
    if (inventory_bar) {
        const size_t rows = (free.size() + inventory_columns - 1) / inventory_columns;
        inventory_bar->object().set_active(rows > static_cast<size_t>(inventory_rows));
        // The handle's size is the visible share of the rows, such as 5 / 7 for 20 genes. An empty
        // inventory has 0 rows and must skip this division.
        if (rows > 0) inventory_bar->set_size(static_cast<float>(inventory_rows) / static_cast<float>(rows));
        // Setting the value without notice matters here: the bar's change handler calls this
        // method, so a normal set could call back into it.
        inventory_bar->set_value_without_notify(inventory_scroll);
    }
    for (size_t i = 0; i < inventory_buttons.size(); ++i)
        Show_Chip(*inventory_buttons[i], first + i < free.size() ? &free[first + i] : nullptr, gene_list_panel, true);
    const auto& loaded = room->genes.Load_gene_list;
    for (size_t i = 0; i < loaded_buttons.size(); ++i) {
        // Loaded genes are bare Gene_Data, while Show_Chip wants a Gene_Item, so each is wrapped
        // in a temporary, unlocked one. Places past the end of the list pass null and are hidden.
        const Gene_Item entry{i < loaded.size() ? loaded[i] : Gene_Data{}, 0, false};
        Show_Chip(*loaded_buttons[i], i < loaded.size() ? &entry : nullptr, gene_list_panel, false);
    }
    slot_text->text = "已装载 " + std::to_string(room->genes.Loaded_Count()) + "/" +
                      std::to_string(room->genes.Cur_load_Gene_Base_Count);
}

// The gene inventory decides whether the gene may be loaded. The sound plays only on success, but
// the list is redrawn either way.
bool Reserch_Panel::Load_Gene(const Gene_Data& gene) {
    const bool loaded = room && room->genes.Load_Gene(gene);
    if (loaded) Play("UI_小选择通用");
    Show_Inventory();
    return loaded;
}

bool Reserch_Panel::Unload_Gene(const Gene_Data& gene) {
    const bool unloaded = room && room->genes.Unload_Gene(gene);
    Show_Inventory();
    return unloaded;
}

// A name the player typed keeps only what the egg can hold: no "_" (it splits
// the front name from the name), at most name_limit code points, never empty.
std::string Reserch_Panel::Egg_Name() const {
    const std::string typed = name_field ? name_field->text() : Cat_front + Cat_name;
    // The field shows the two name parts joined without "_". If the text is still exactly that,
    // the separator is put back: parts "A" and "B" show as "AB" and give "A_B". An edited text, or
    // a name without a front part, goes on to the filter below.
    if (typed == Cat_front + Cat_name && !Cat_front.empty()) return Cat_front + "_" + Cat_name;
    std::string name;
    // Going byte by byte does not break UTF-8 text, since the byte of "_" never occurs inside a
    // longer character.
    for (char c : typed)
        if (c != '_') name += c;
    // all_of is true for an empty string, so no text, spaces only and underscores only all get a
    // random name.
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
    if (blank) return game_tables().names.Random_Name();
    return name;
}

void Reserch_Panel::Creat_Egg() {
    if (!room || !room->Can_Creat_Egg()) {
        Play("UI_阻止按钮");
        return;
    }
    Play("UI_大按钮通用");
    // Name, genes and look are all collected and handed to the room before Random_cat_name and
    // Random_Selecton overwrite them for the next design. Moving either call up would give this
    // egg the next one's name or look.
    const std::string name = Egg_Name();
    const std::vector<Gene_Data> design = room->genes.Take_Design();
    room->Set_New_Egg(design, cat_package, name);
    Random_cat_name();
    Close_panel();
    Random_Selecton();
    // From here on Update_incubate_state moves the bar and Cancle_Incubate_Egg may act; both
    // return at once while the flag is false.
    On_Creating = true;
}

void Reserch_Panel::Cancle_Incubate_Egg() {
    if (!On_Creating || !room) return;
    // If the room refuses, On_Creating stays set, so the bar goes on. The tip says the egg has
    // left storage and cannot be taken back, and it is shown only while the room still has an egg.
    if (!room->Cancel_Egg()) {
        if (tip_text && room->Get_Cur_Egg()) tip_text->text = "蛋已离开仓库,无法取回";
        return;
    }
    On_Creating = false;
    if (tip_text) tip_text->text.clear();
    if (incubate_bar) incubate_bar->set_fill_amount(0);
    Open_Son_panel(0);
    Show_Inventory();
}

void Reserch_Panel::Update_incubate_state(float process) {
    if (!On_Creating) return;
    // process is a percentage and the bar takes a fraction, so 45 fills 0.45. Reaching 100 ends
    // the creating state and empties the bar.
    incubate_bar->set_fill_amount(process / 100);
    if (process < 100) return;
    On_Creating = false;
    incubate_bar->set_fill_amount(0);
}

// Writes one choice into cat_package without drawing or sound, so that Random_Selecton can apply
// several and redraw once. Shape, pattern and colour indexes outside their list leave the package
// as it was, while an accessory index is clamped into range.
void Reserch_Panel::Apply_Part(int part, int index) {
    const Cat_Color_Table& looks = game_tables().looks;
    if (part < 5) {
        const auto& list = Shapes(looks, part);
        if (index >= 0 && static_cast<size_t>(index) < list.size()) Part_Of(cat_package, part) = list[static_cast<size_t>(index)];
    } else if (part == 5 || part == 6) {
        const auto& list = looks.cat_Color_Tables;
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
        if (part == 5) cat_package.Cat_draw = list[static_cast<size_t>(index)];
        else cat_package.Cat_color = list[static_cast<size_t>(index)].Head_Color;
    } else {
        cat_package.acc_name = static_cast<ACC_Name>(std::clamp(index, 0, Cat_Color_Table::accessory_count));
    }
}

void Reserch_Panel::Set_Part_DropDown(int part, int index) {
    if (part < 0 || part > 7) return;
    // A skin replaces the shapes and the pattern; only colour and accessory still count.
    if (cat_package.Skin_name != other_Cat::Null && part < 6) return;
    // Remembers the choice before applying it. A change that the skin check above turns away is
    // neither remembered nor applied.
    Drop_down_selecton[static_cast<size_t>(part)] = index;
    Apply_Part(part, index);
    Show_Preview();
    // Changes made before is_inite is set stay silent.
    if (is_inite) Play("UI_大按钮通用");
}

void Reserch_Panel::Set_Skin_DropDown(int index) {
    const auto& skins = game_tables().looks.Other_Cat_Skin;
    skin_selection = index;
    // Option 0 and anything past the list mean no skin; option 3 picks skins[2]. The shapes in the
    // package are left alone, so they count again once the skin is cleared.
    cat_package.Skin_name =
        index > 0 && static_cast<size_t>(index) <= skins.size() ? skins[static_cast<size_t>(index - 1)].Skin_name : other_Cat::Null;
    Show_Preview();
    if (is_inite) Play("UI_大按钮通用");
}

void Reserch_Panel::Set_Color_part() {
    cat_package.Cat_color = color_patter.Cur_color;
    // Only the colour changes here, so the preview is recoloured without showing the whole package
    // again.
    if (cat_preview) cat_preview->Set_Color(cat_package.Cat_color);
}

void Reserch_Panel::Show_Preview() {
    if (cat_preview) cat_preview->Show(cat_package);
}

// Draws a new look without skin or accessory. The controls are set without notice, because their
// handlers would redraw the preview and could play a sound for each part; one Show_Preview at the
// end covers them all.
void Reserch_Panel::Random_Selecton() {
    const Cat_Color_Table& looks = game_tables().looks;
    cat_package.Skin_name = other_Cat::Null;
    if (skin_dropdown) skin_dropdown->set_value_without_notify(0);
    cat_package.acc_name = ACC_Name::Null;
    if (part_dropdowns[7]) part_dropdowns[7]->set_value_without_notify(0);
    auto& random = platform::random();
    for (int part = 0; part < 6; ++part) {
        // Parts 0 to 4 draw from their shape lists and part 5 from the pattern table. Colour is
        // not drawn in this loop but left to color_patter below.
        const size_t n = part < 5 ? Shapes(looks, part).size() : looks.cat_Color_Tables.size();
        const int index = random.index(static_cast<int>(n));
        Drop_down_selecton[static_cast<size_t>(part)] = index;
        if (part_dropdowns[static_cast<size_t>(part)]) part_dropdowns[static_cast<size_t>(part)]->set_value_without_notify(index);
        Apply_Part(part, index);
    }
    // No control on the page covers the hands, so they are set to the normal ones here.
    cat_package.hand_modle = looks.Normal_hand;
    color_patter.Random_Color();
    Show_Preview();
}

void Reserch_Panel::Random_cat_name() {
    const std::string name = game_tables().names.Random_Name();
    // Splits at the first "_": "A_B" gives front "A" and name "B", and the field shows "AB".
    // Without a separator the front stays empty, and Egg_Name then treats the text like a typed
    // name.
    const auto split = name.find('_');
    Cat_front = split == std::string::npos ? std::string() : name.substr(0, split);
    Cat_name = split == std::string::npos ? name : name.substr(split + 1);
    if (name_field) name_field->set_text(Cat_front + Cat_name);
}
