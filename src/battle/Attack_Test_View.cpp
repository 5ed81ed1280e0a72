/*
 * Draws the test bench and keeps one Row_View beside each bench row. Buttons and dropdowns change
 * the bench first, then the matching row is redrawn from it, so the bench item holds the truth and
 * the widgets only mirror it. Handlers keep the item's address and look the row up again when they
 * fire, since rows_ moves its elements as it grows or shrinks. The whole panel is built once,
 * hidden, and then switched on and off.
 */
#include "battle/Attack_Test_View.h"

#include <algorithm>
#include <string>

#include "art/enemy_art.h"
#include "battle/Battale_Manager.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/Cat_Portrait.h"
#include "ui/Gene_List_panel.h"
#include "ui/Ui_Build.h"

namespace {

constexpr platform::Vec2 panel_size{1200, 800};
// The columns start at 20 and 560, so they end at 520 and 1180 inside the 1200-wide panel. An
// enemy column wider than 540 would run into the cats.
constexpr float enemy_column = 500, cat_column = 620;
// With 6 between rows, a column 580 high has room for six enemy rows (6 * 90 + 5 * 6 = 570) or
// three cat rows (3 * 170 + 2 * 6 = 522).
constexpr float enemy_row_height = 90, cat_row_height = 170;
constexpr float picture_side = 80, portrait_side = 120;
// Gene chips, smaller than the cat list's, three to a line under the choice: room
// for a skill and every passive.
constexpr platform::Vec2 chip_size{150, 34};
constexpr int chips_per_line = 3;
constexpr float chip_font = 20;
// The enemy figures take their body colour from the battle; the bench shows them pale.
constexpr platform::Color icon_tint{0.78f, 0.8f, 0.9f, 1};
constexpr const char* choose_gene = "选择基因";

platform::Image& Picture(platform::Game_Object& parent, const char* name, const Ui_Place& place) {
    auto& image = ui_node(parent, name, place).add<platform::Image>();
    image.preserve_aspect = true;
    image.raycast_target = false;
    return image;
}

// False as well when there is no director, so the bench then stays shut.
bool colony_running() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase == Battle_Phase::colony;
}

}  // namespace

// The button handlers outlive this call. Capturing view by reference still works because it names
// the component on the holder, not a local object.
Attack_Test_View& Build_Attack_Test_View(platform::Game_Object& canvas_root) {
    platform::Game_Object& holder = canvas_root.scene().create("Attack_Test_Panel", &canvas_root);
    auto& view = holder.add<Attack_Test_View>();
    auto& frame = ui_frame(holder, "panel", ui_at({0.5f, 0.5f}, panel_size), art::Ui_Frame::panel);
    platform::Game_Object& panel = frame.object();
    view.panel_root = &panel;
    ui_label(panel, "title", ui_at({0.5f, 0}, {panel_size.x, 50}, {0, 10}), "战斗测试", 30, ui_color::text);
    ui_button(panel, "add_enemy", ui_at({0, 0}, {200, 48}, {20, 66}), "添加敌人", [&view] { view.Add_Enemy_Row(); });
    ui_button(panel, "add_cat", ui_at({0, 0}, {200, 48}, {560, 66}), "添加猫", [&view] { view.Add_Cat_Row(); });
    view.enemy_count = &ui_label(panel, "Eenmy_Count", ui_at({0, 0}, {200, 48}, {230, 66}), "0", 26, ui_color::text);
    view.cat_count = &ui_label(panel, "cat_Count", ui_at({0, 0}, {200, 48}, {770, 66}), "0", 26, ui_color::text);
    auto& enemies = ui_node(panel, "Enemy_selecton_root", ui_at({0, 0}, {enemy_column, 580}, {20, 126}));
    enemies.add<Ui_Column>().spacing = 6;
    auto& cats = ui_node(panel, "Cat_selecton_root", ui_at({0, 0}, {cat_column, 580}, {560, 126}));
    cats.add<Ui_Column>().spacing = 6;
    view.enemy_root = &enemies;
    view.cat_root = &cats;
    ui_button(panel, "start", ui_at({0.5f, 1}, {240, 54}, {0, -14}), "开始战斗", [&view] { view.Start(); });
    // Only the child panel is hidden. The holder carrying the view stays active, so update can
    // hear the key that opens it.
    panel.set_active(false);
    return view;
}

void Attack_Test_View::update() {
    if (!scene().engine().input().key_down(platform::Key::f8)) return;
    Is_Open() ? Close() : Open();
}

bool Attack_Test_View::Is_Open() const { return panel_root && panel_root->active_self(); }

void Attack_Test_View::Open() {
    if (colony_running()) panel_root->set_active(true);
}

void Attack_Test_View::Close() { panel_root->set_active(false); }

Attack_Test_View::Row_View& Attack_Test_View::Add_Row(Battale_Selecton_item& item, platform::Game_Object& root,
                                                    float height) {
    // This reference lasts only until rows_ next changes, as another row may move the elements.
    // The item pointer is stable, which is why the handlers capture that instead.
    Row_View& row = rows_.emplace_back();
    row.item = &item;
    const float width = root.get<platform::Rect_Transform>()->size.x;
    row.object = &ui_box(root, "row", ui_at({0, 0}, {width, height}), {0.12f, 0.13f, 0.22f, 0.9f}).object();
    Battale_Selecton_item* key = &item;
    ui_button(*row.object, "Remove_selecton", ui_at({1, 0}, {44, 40}, {-4, 4}), "×", [this, key] { Remove(key); });
    return row;
}

Attack_Test_View::Row_View* Attack_Test_View::Find_Row(const Battale_Selecton_item* item) {
    const auto at = std::find_if(rows_.begin(), rows_.end(), [item](const Row_View& r) { return r.item == item; });
    return at == rows_.end() ? nullptr : &*at;
}

void Attack_Test_View::Add_Enemy_Row() {
    Battale_Selecton_item& item = bench.Add_New_Eenemy();
    Row_View& row = Add_Row(item, *enemy_root, enemy_row_height);
    const Ui_Place icon = ui_at({0, 0.5f}, {picture_side, picture_side}, {6, 0});
    row.Head_Image = &Picture(*row.object, "Head_Image", icon);
    row.Head_Image->color = icon_tint;
    row.head_outline = &Picture(*row.object, "Head_outline", icon);
    auto& kinds = ui_node(*row.object, "Head_Selecton", ui_at({0, 0.5f}, {300, 44}, {picture_side + 16, 0}))
                      .add<platform::Dropdown>();
    kinds.add_options(Battale_Selecton_item::Enemy_Options());
    Battale_Selecton_item* key = &item;
    // The kind is stored in the item before the row is redrawn, because Show_Head reads
    // Cur_enemy_type from there and not from the dropdown.
    kinds.on_value_changed.add([this, key](int value) {
        key->Update_Head_icon(value);
        if (Row_View* r = Find_Row(key)) Show_Head(*r);
    });
    Show_Head(row);
    Show_Counts();
}

// A kind without a table row is looked up as figure -1 and has no icon to fall back on.
void Attack_Test_View::Show_Head(Row_View& row) {
    const Enemy_Data* kind = game_tables().enemies.Find(row.item->Cur_enemy_type);
    auto& sprites = scene().engine().sprites();
    const int figure = kind ? kind->modle.Mode_Id : -1;
    const platform::Sprite_Id body = art::enemy_body(sprites, figure);
    // A kind without a figure shows its own icon, as on the field.
    row.Head_Image->sprite = body != platform::no_sprite ? body : kind ? kind->pre_modle : platform::no_sprite;
    row.head_outline->sprite = art::enemy_outline(sprites, figure);
    // Each image is enabled only while it has a sprite. This must switch both ways, since the same
    // row is redrawn whenever its kind changes.
    row.Head_Image->enabled = row.Head_Image->sprite != platform::no_sprite;
    row.head_outline->enabled = row.head_outline->sprite != platform::no_sprite;
}

void Attack_Test_View::Add_Cat_Row() {
    Battale_Selecton_item& item = bench.Add_New_Cat();
    Row_View& row = Add_Row(item, *cat_root, cat_row_height);
    row.Cat_modle = &Cat_Portrait::Build(*row.object, ui_at({0, 0.5f}, {portrait_side, portrait_side}, {6, 0}));
    row.Cat_modle->Show(item.Cat_modle);
    const float left = portrait_side + 16;
    row.genes = &ui_node(*row.object, "Gene_Selecton", ui_at({0, 0}, {240, 40}, {left, 6})).add<platform::Dropdown>();
    row.Gene_item_root = &ui_node(*row.object, "Gene_item_root", ui_at({0, 0}, {cat_column - left, 114}, {left, 52}));
    Battale_Selecton_item* key = &item;
    row.genes->on_value_changed.add([this, key](int) {
        if (Row_View* r = Find_Row(key); r && key->Add_New_Gene(r->genes->caption())) Show_Genes(*r);
    });
    Show_Genes(row);
    Show_Counts();
}

// Rebuilds both the choice and the chips from the item, because adding or removing a gene can
// change what may still be chosen.
void Attack_Test_View::Show_Genes(Row_View& row) {
    row.genes->clear_options();
    row.genes->add_option({choose_gene});
    for (Gene_Name g : row.item->Gene_Options()) row.genes->add_option({enum_name(g)});
    // Returns to the prompt at index 0. Setting it with a notification would call the handler that
    // led here and try to add the prompt as a gene.
    row.genes->set_value_without_notify(0);
    for (platform::Game_Object* chip : row.Gene_item_root->children()) scene().destroy(*chip);
    Battale_Selecton_item* key = row.item;
    for (size_t i = 0; i < row.item->gene_Datas.size(); ++i) {
        const Gene_Name gene = row.item->gene_Datas[i];
        Gene_Item_show& chip = Gene_Item_show::Build(*row.Gene_item_root);
        auto* place = chip.object().get<platform::Rect_Transform>();
        place->size = chip_size;
        place->offset = {static_cast<float>(i % chips_per_line) * (chip_size.x + 4),
                         static_cast<float>(i / chips_per_line) * (chip_size.y + 4)};
        chip.gene_name->font_size = chip_font;
        chip.Inite_Remove_gene(enum_name(gene), [this, key, gene](const std::string&) {
            key->Remove_Gene(gene);
            if (Row_View* r = Find_Row(key)) Show_Genes(*r);
        });
    }
}

void Attack_Test_View::Remove(Battale_Selecton_item* item) {
    const auto at = std::find_if(rows_.begin(), rows_.end(), [item](const Row_View& r) { return r.item == item; });
    if (at == rows_.end()) return;
    // The object goes before the entry, as erase invalidates the iterator that leads to it. From
    // then on the item is reached through the parameter.
    scene().destroy(*at->object);
    rows_.erase(at);
    item->Remove_selecton();
    Show_Counts();
}

void Attack_Test_View::Show_Counts() {
    // These are copies of the bench's strings, so this must run after each change to its lists.
    enemy_count->text = bench.Eenmy_Count;
    cat_count->text = bench.cat_Count;
}

void Attack_Test_View::Start() {
    if (bench.Start_Battle()) Close();
}
