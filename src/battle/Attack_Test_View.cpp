#include "battle/Attack_Test_View.h"

#include <algorithm>
#include <string>

#include "battle/Battale_Manager.h"
#include "platform/engine.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/label.h"
#include "ui/Ui_Build.h"

namespace {

constexpr platform::Vec2 panel_size{900, 620};
constexpr platform::Vec2 row_size{420, 84};
constexpr const char* choose_gene = "选择基因";

bool colony_running() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase == Battle_Phase::colony;
}

}  // namespace

Attack_Test_View& Build_Attack_Test_View(platform::Game_Object& canvas_root) {
    platform::Game_Object& holder = canvas_root.scene().create("Attack_Test_Panel", &canvas_root);
    auto& view = holder.add<Attack_Test_View>();
    auto& frame = ui_frame(holder, "panel", ui_at({0.5f, 0.5f}, panel_size), art::Ui_Frame::panel);
    platform::Game_Object& panel = frame.object();
    view.panel_root = &panel;
    ui_label(panel, "title", ui_at({0.5f, 0}, {panel_size.x, 50}, {0, 10}), "战斗测试", 30, ui_color::text);
    ui_button(panel, "add_enemy", ui_at({0, 0}, {200, 48}, {20, 66}), "添加敌人", [&view] { view.Add_Enemy_Row(); });
    ui_button(panel, "add_cat", ui_at({0, 0}, {200, 48}, {460, 66}), "添加猫", [&view] { view.Add_Cat_Row(); });
    view.enemy_count = &ui_label(panel, "Eenmy_Count", ui_at({0, 0}, {200, 48}, {230, 66}), "0", 26, ui_color::text);
    view.cat_count = &ui_label(panel, "cat_Count", ui_at({0, 0}, {200, 48}, {670, 66}), "0", 26, ui_color::text);
    auto& enemies = ui_node(panel, "Enemy_selecton_root", ui_at({0, 0}, {row_size.x, 420}, {20, 126}));
    enemies.add<Ui_Column>().spacing = 6;
    auto& cats = ui_node(panel, "Cat_selecton_root", ui_at({0, 0}, {row_size.x, 420}, {460, 126}));
    cats.add<Ui_Column>().spacing = 6;
    view.enemy_root = &enemies;
    view.cat_root = &cats;
    ui_button(panel, "start", ui_at({0.5f, 1}, {240, 54}, {0, -14}), "开始战斗", [&view] { view.Start(); });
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

Attack_Test_View::Row_View& Attack_Test_View::Add_Row(Battale_Selecton_item& item, platform::Game_Object& root) {
    Row_View& row = rows_.emplace_back();
    row.item = &item;
    row.object = &ui_box(root, "row", ui_at({0, 0}, row_size), {0.12f, 0.13f, 0.22f, 0.9f}).object();
    Battale_Selecton_item* key = &item;
    ui_button(*row.object, "Remove_selecton", ui_at({1, 0}, {44, 40}, {-4, 4}), "×", [this, key] { Remove(key); });
    return row;
}

void Attack_Test_View::Add_Enemy_Row() {
    Battale_Selecton_item& item = bench.Add_New_Eenemy();
    Row_View& row = Add_Row(item, *enemy_root);
    auto& kinds = ui_node(*row.object, "Head_Selecton", ui_at({0, 0}, {300, 44}, {8, 4})).add<platform::Dropdown>();
    kinds.add_options(Battale_Selecton_item::Enemy_Options());
    kinds.on_value_changed.add([&item](int value) { item.Update_Head_icon(value); });
    Show_Counts();
}

void Attack_Test_View::Add_Cat_Row() {
    Battale_Selecton_item& item = bench.Add_New_Cat();
    Row_View& row = Add_Row(item, *cat_root);
    row.genes = &ui_node(*row.object, "Gene_Selecton", ui_at({0, 0}, {240, 40}, {8, 4})).add<platform::Dropdown>();
    row.gene_text = &ui_label(*row.object, "Gene_item_root", ui_at({0, 1}, {row_size.x - 70, 36}, {8, -4}), "", 20,
                              ui_color::dim_text, platform::Text_Align::left);
    Battale_Selecton_item* key = &item;
    ui_button(*row.object, "Remove_Gene", ui_at({0, 0}, {60, 40}, {256, 4}), "−", [this, key] {
        if (!key->gene_Datas.empty()) key->Remove_Gene(key->gene_Datas.back());
        for (Row_View& r : rows_)
            if (r.item == key) Show_Genes(r);
    });
    row.genes->on_value_changed.add([this, key](int) {
        for (Row_View& r : rows_)
            if (r.item == key && key->Add_New_Gene(r.genes->caption())) Show_Genes(r);
    });
    Show_Genes(row);
    Show_Counts();
}

void Attack_Test_View::Show_Genes(Row_View& row) {
    row.genes->clear_options();
    row.genes->add_option({choose_gene});
    for (Gene_Name g : row.item->Gene_Options()) row.genes->add_option({enum_name(g)});
    row.genes->set_value_without_notify(0);
    std::string text;
    for (Gene_Name g : row.item->gene_Datas) text += std::string(text.empty() ? "" : " ") + enum_name(g);
    row.gene_text->text = text;
}

void Attack_Test_View::Remove(Battale_Selecton_item* item) {
    const auto at = std::find_if(rows_.begin(), rows_.end(), [item](const Row_View& r) { return r.item == item; });
    if (at == rows_.end()) return;
    scene().destroy(*at->object);
    rows_.erase(at);
    item->Remove_selecton();
    Show_Counts();
}

void Attack_Test_View::Show_Counts() {
    enemy_count->text = bench.Eenmy_Count;
    cat_count->text = bench.cat_Count;
}

void Attack_Test_View::Start() {
    if (bench.Start_Battle()) Close();
}
