/*
 * Pops up one cat's genes as coloured chips, opened by pointing at a row and pinned by selecting
 * it. Follow_Pointer finds the row under the pointer and opens or closes the window when that
 * changes, while Lock_Panel pins or unpins it. Both go through Open_Gene_panel and
 * close_Gene_panel, which On_lock holds back while a cat is pinned. Chips are kept in
 * gene_Item_Shows and reused from cat to cat.
 */
#include "ui/Gene_List_panel.h"

#include "colony/Cat_Control.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/Ui_Build.h"

Gene_Item_show& Gene_Item_show::Build(platform::Game_Object& parent) {
    auto& node = ui_node(parent, "Gene_Item_show", ui_at({0, 0}, chip_size));
    auto& chip = node.add<Gene_Item_show>();
    chip.back = &ui_frame(node, "back", ui_fill, art::Ui_Frame::button);
    chip.back->raycast_target = false;
    chip.gene_name = &ui_label(node, "gene_name", ui_fill, "", 22, ui_color::text);
    return chip;
}

void Gene_Item_show::Inite_Gene(const std::string& gene, platform::Color color) {
    if (back) back->color = color;
    if (gene_name) gene_name->text = gene;
}

// The button is added once; a later call swaps the text and the action, so clicks do not pile up
// listeners.
void Gene_Item_show::Inite_Remove_gene(const std::string& gene, std::function<void(const std::string&)> action) {
    if (gene_name) gene_name->text = gene;
    remove_action = std::move(action);
    if (!object().get<platform::Button>())
        object().add<platform::Button>().on_click.add([this] { Remove_action(); });
}

// Destroys the chip's own object. Gene_List_panel keeps raw pointers to its chips, so a chip from
// that list must not be removed this way.
void Gene_Item_show::Remove_action() {
    if (remove_action) remove_action(gene_name ? gene_name->text : std::string());
    scene().destroy(object());
}

Gene_List_panel& Gene_List_panel::Build(platform::Game_Object& parent, const platform::Vec2& offset) {
    auto& window = ui_frame(parent, "Gene_List_panel", ui_at({0.5f, 0.5f}, {400, 520}, offset), art::Ui_Frame::panel);
    auto& panel = window.object().add<Gene_List_panel>();
    panel.Cat_name = &ui_label(window.object(), "Cat_name", ui_at({0.5f, 0}, {360, 50}, {0, 12}), "", 28, ui_color::text);
    panel.Gene_list_root = &ui_node(window.object(), "Gene_list_root", ui_at({0.5f, 0}, {360, 440}, {0, 70}));
    window.object().set_active(false);
    return panel;
}

// A value outside the table falls back to entry 0, so 5 gives the same grey as 0.
platform::Color Gene_List_panel::Rare_Color(Gene_Rare rare) const {
    const auto index = static_cast<size_t>(rare);
    return index < rare_color.size() ? rare_color[index] : rare_color[0];
}

void Gene_List_panel::Open_Gene_panel(Cat_Control* cat) {
    if (!cat || On_lock) return;
    object().set_active(true);
    if (Cat_name) Cat_name->text = cat->Data.Get_Cat_Name();
    // Builds just the missing chips: a cat with 7 genes after one with 3 adds 4.
    while (gene_Item_Shows.size() < cat->gene_Datas.size() && Gene_list_root)
        gene_Item_Shows.push_back(&Gene_Item_show::Build(*Gene_list_root));
    for (size_t i = 0; i < cat->gene_Datas.size() && i < gene_Item_Shows.size(); ++i) {
        const Gene_Data& gene = cat->gene_Datas[i];
        Gene_Item_show& chip = *gene_Item_Shows[i];
        chip.object().set_active(true);
        // Two columns of chips.
        chip.object().get<platform::Rect_Transform>()->offset = {
            // Chip 5 lands in column 1, row 2, at offset (184, 92).
            static_cast<float>(i % 2) * (Gene_Item_show::chip_size.x + 4), static_cast<float>(i / 2) * 46.0f};
        chip.Inite_Gene(enum_name(gene.gene_name), Rare_Color(gene.gene_rare));
    }
    // The pointer can pass straight from a cat with more genes: its extra chips go.
    for (size_t i = cat->gene_Datas.size(); i < gene_Item_Shows.size(); ++i)
        gene_Item_Shows[i]->object().set_active(false);
}

// is_close forces the closing of a pinned window; a plain pointer leave passes false and is
// ignored then.
void Gene_List_panel::close_Gene_panel(bool is_close) {
    platform::log_info("close_Gene_panel");
    if (On_lock && !is_close) return;
    cur_cat = {};
    On_lock = false;
    for (Gene_Item_show* chip : gene_Item_Shows) chip->object().set_active(false);
    object().set_active(false);
}

void Gene_List_panel::Lock_Panel(Cat_Control* cat) {
    if (On_lock && cur_cat.address() == cat) {
        close_Gene_panel(true);
        return;
    }
    cur_cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
    // Unpinned first, because Open_Gene_panel refuses while On_lock is set; the pin goes back on
    // after the window is filled.
    On_lock = false;
    for (Gene_Item_show* chip : gene_Item_Shows) chip->object().set_active(false);
    Open_Gene_panel(cat);
    On_lock = cat != nullptr;
}

void Gene_List_panel::Follow_Pointer(std::span<const Gene_Hover_Row> rows) {
    if (!canvas_) canvas_ = scene().find<platform::Canvas>();
    if (!canvas_) return;
    const platform::Vec2 point = canvas_->to_reference(scene().engine().input().pointer_position());
    Cat_Control* over = nullptr;
    for (const Gene_Hover_Row& row : rows)
        if (row.row && row.row->active_in_hierarchy() && row.row->get<platform::Rect_Transform>()->rect().contains(point))
            over = row.cat;
    // Acts on a change of cat, not on each call. After unpinning, the window therefore stays
    // closed while the pointer rests on the same row.
    if (over == hovered_.get()) return;
    hovered_ = over ? over->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
    if (over) Open_Gene_panel(over);
    else close_Gene_panel(false);
}
