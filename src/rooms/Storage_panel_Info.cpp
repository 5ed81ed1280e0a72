// The storage window's information box: what the selected slot holds, an
// ordinary item's name, weight and texts, or the genes of an egg, body or gene egg.
#include <string>

#include "audio/Audio_Manager.h"
#include "core/Enemy_Type.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Storage_panel.h"
#include "ui/Notice_Board.h"
#include "ui/Ui_Build.h"

namespace {

// Writes a weight without needless zeros. std::to_string gives six decimals, so 2.5 goes from
// "2.500000" to "2.5", and 3 from "3.000000" to "3." and then, with the point dropped, to "3".
std::string Weight_Text(float weight) {
    std::string text = std::to_string(weight);
    // The decimal point stops the search, so zeros before it survive: 10 becomes "10." and not
    // "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// Handles a slot's click: a second click on the selected slot clears the selection, another slot
// takes it over. The type then decides the box, and bodies, eggs and gene eggs are looked up in
// the stock by their code.
void Storage_panel::Selecton_Slot(Slot_Base* slot) {
    if (!slot) return;
    // While picking for the hatchery, an egg on its way elsewhere cannot be chosen.
    if (Open_egg && slot->on_lock) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell(egg_on_way_text);
        return;
    }
    if (Cur_Slot == slot) {
        Cancle_Selecton();
        close_Info_Panle();
        return;
    }
    // The old slot is unmarked through Cur_Slot, so this must come before Cur_Slot changes.
    Cancle_Selecton();
    Cur_Slot = slot;
    slot->selection_mark->set_active(true);
    auto* stock = Storage_Manager::Instance();
    const Material_Data& item = slot->Slot_data;
    switch (item.material_Type) {
        case Material_type::Null: break;
        case Material_type::尸体:
            if (stock)
                for (const DeadBody_Base& body : stock->Game_All_DeadBody)
                    if (body.hasCode == item.Item_Code) {
                        Open_Gene_panel(body.gene_Datas, enum_name(static_cast<Enemy_Type>(body.enemy_name)));
                        // Leaves the search loop; the break after it ends the case.
                        break;
                    }
            break;
        case Material_type::卵:
            if (const auto egg = stock ? stock->Egg_Of(item.Item_Code) : nullptr)
                Open_Gene_panel(egg->Gene_List, egg->Front_name + egg->Cat_name);
            break;
        case Material_type::基因卵:
            if (stock)
                for (const Gene_Egg_Base& gene_egg : stock->Game_All_Gene_Egg)
                    if (gene_egg.HashCode == item.Item_Code) {
                        Open_Gene_panel(gene_egg.Gene_List, gene_egg.Cat_name);
                        break;
                    }
            break;
        default: Open_Item_panel(item); break;
    }
}

void Storage_panel::Open_Item_panel(const Material_Data& item) {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    gene_box->set_active(false);
    item_name->text = enum_name(item.material_Type);
    item_weight->text = "重量:" + Weight_Text(item.Weight);
    // Cleared first, because a type without an entry in the table would otherwise keep the last
    // item's texts.
    item_descrip->text.clear();
    item_use->text.clear();
    for (const materal_text& entry : game_tables().material.Material_text_list)
            if (entry.type == item.material_Type) {
                item_descrip->text = "描述:" + entry.Material_desctip;
                item_use->text = "作用:" + entry.Materal_woker_txt;
                break;
            }
    item_box->set_active(true);
}

void Storage_panel::Open_Gene_panel(const std::vector<Gene_Data>& genes, const std::string& name) {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    item_box->set_active(false);
    platform::log_info(name);
    gene_title->text = name;
    // Rows are added only when a list is longer than those shown before. Row n sits at 70 + 40n,
    // so the third one is at 150.
    while (had_gene_item.size() < genes.size()) {
        const float y = 70 + 40.0f * static_cast<float>(had_gene_item.size());
        had_gene_item.push_back({&ui_label(*gene_box, "gene", ui_at({0, 0}, {270, 36}, {15, y}), "", 24, ui_color::text,
                                           platform::Text_Align::left)});
    }
    // Runs over the rows and not the genes, to hide those left over: after a list of 5, a list of
    // 3 hides rows 3 and 4.
    for (size_t i = 0; i < had_gene_item.size(); ++i) {
        platform::Label& row = *had_gene_item[i].text;
        row.object().set_active(i < genes.size());
        if (i >= genes.size()) continue;
        row.text = enum_name(genes[i].gene_name);
        // The unsigned cast turns a negative value into a huge one, so the single bound check
        // below also sends that to the default colour.
        const auto rare = static_cast<size_t>(genes[i].gene_rare);
        row.color = rare < rare_color.size() ? rare_color[rare] : ui_color::text;
    }
    gene_box->set_active(true);
}
