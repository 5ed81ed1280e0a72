/*
 * Shows one room's upgrade offer and turns a press of the confirm button into an upgrade attempt.
 * Build creates the window hidden and keeps pointers to the labels that Show rewrites.
 * Open_up_level stores the room, its level and the offer, and Confirm hands that same room and
 * level to Confirm_Upgrade. Close hides the window and drops the offer, so Show may run only while
 * an offer is held.
 */
#include "rooms/Up_level_panel.h"

#include <string>

#include "audio/Audio_Manager.h"
#include "rooms/Room_Manager.h"
#include "ui/Ui_Build.h"

void Up_level_panel::Build(platform::Game_Object& canvas_root) {
    auto& window = ui_frame(canvas_root, "Up_level_panel", ui_at({0.5f, 0.5f}, {700, 460}), art::Ui_Frame::panel);
    panel_modle = &window.object();
    ui_label(window.object(), "Title", ui_at({0.5f, 0}, {600, 70}, {0, 16}), "房间升级", 38, ui_color::text);
    descrip_text = &ui_label(window.object(), "descrip", ui_at({0.5f, 0}, {620, 140}, {0, 96}), "", 26,
                             ui_color::text, platform::Text_Align::top_left);
    // Rows are 48 apart from 250 down: the first cost sits at 250, the second at 298.
    for (size_t i = 0; i < cost_texts.size(); ++i)
        cost_texts[i] = &ui_label(window.object(), "cost", ui_at({0.5f, 0}, {620, 44}, {0, 250 + 48.0f * i}), "", 28,
                                  ui_color::text, platform::Text_Align::left);
    missing_text = &ui_label(window.object(), "missing", ui_at({0.5f, 1}, {620, 40}, {0, -104}), "", 26,
                             ui_color::warning, platform::Text_Align::center);
    confirm_btn = &ui_button(window.object(), "Confirm_btn", ui_at({0.5f, 1}, {240, 70}, {-140, -24}), "升级",
                             [this] { Confirm(); });
    ui_button(window.object(), "Cancel_btn", ui_at({0.5f, 1}, {240, 70}, {140, -24}), "返回", [this] { Close(); });
    window.object().set_active(false);
}

void Up_level_panel::Open_up_level(Room_name kind) {
    auto* rooms = Room_Manager::Instance();
    Room_Base* target = rooms ? rooms->Get_Room<Room_Base>(kind) : nullptr;
    if (!target) return;
    room = kind;
    level = target->Data.Level;
    offer = Upgrade_Offer_For(kind, level);
    if (!offer) return;
    Show();
    if (panel_modle) panel_modle->set_active(true);
}

void Up_level_panel::Show() {
    if (descrip_text) descrip_text->text = offer->next.descrip;
    for (size_t i = 0; i < cost_texts.size(); ++i) {
        if (!cost_texts[i]) continue;
        // Rows beyond the offer's costs are blanked, or a cost from the room opened before would
        // stay visible.
        if (i >= offer->costs.size()) {
            cost_texts[i]->text.clear();
            continue;
        }
        const Upgrade_Cost& cost = offer->costs[i];
        // Stock comes first: 3 held of 5 needed reads "3/5" and the kind, in the warning colour.
        cost_texts[i]->text = std::to_string(cost.have) + "/" + std::to_string(cost.need) + " " +
                              enum_name(cost.item.material_Type);
        cost_texts[i]->color = cost.covered() ? ui_color::text : ui_color::warning;
    }
    // A press the stock cannot cover still answers: with the refusal and what is missing.
    if (missing_text) missing_text->text.clear();
}

bool Up_level_panel::Confirm() {
    if (!Confirm_Upgrade(room, level)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        // The stock may have moved since the window opened.
        if (auto fresh = Upgrade_Offer_For(room, level)) {
            offer = std::move(fresh);
            // Show clears missing_text, so it has to run before the refusal is written below.
            Show();
        }
        if (missing_text && offer) {
            std::string missing;
            // Lists shortfalls only: with 3 of 5 held the entry starts with "2". If every cost is
            // covered, the list stays empty and the general refusal is shown.
            for (const Upgrade_Cost& cost : offer->costs)
                if (!cost.covered())
                    missing += (missing.empty() ? "" : "、") + std::to_string(cost.need - cost.have) + " " +
                               enum_name(cost.item.material_Type);
            missing_text->text = missing.empty() ? "无法升级" : "还缺 " + missing;
        }
        return false;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Close();
    return true;
}

void Up_level_panel::Close() {
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    if (panel_modle) panel_modle->set_active(false);
    offer.reset();
}
