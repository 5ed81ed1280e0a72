/*
 * Opens a details card for the cat under a tap and keeps its text current while it is up. Each
 * frame, update first lets go of a destroyed cat, then refreshes an open card on a timer, and
 * looks for a new tap when the card is closed. Show and Hide change the cat handle and the root's
 * visibility together, and Refresh rewrites the labels from the cat. Refresh uses those labels
 * unchecked, so the card has to come from build_cat_card, which creates and wires them.
 */
#include "game/Cat_Card.h"

#include <cmath>
#include <string>

#include "colony/Cat_Control.h"
#include "colony/Cat_Pick.h"
#include "core/Enum.h"
#include "game/Cat_Activity.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "ui/UI_Manager.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr Vec2 card_size{620, 700};
constexpr float row_height = 44;
constexpr float refresh_seconds = 0.25f;
constexpr platform::Color veil_color{0, 0, 0, 0.35f};

platform::Color rarity_color(Gene_Rare rare) {
    switch (rare) {
        case Gene_Rare::Bad: return {0.95f, 0.42f, 0.42f, 1};
        case Gene_Rare::Uncommon: return {0.45f, 0.72f, 1.0f, 1};
        case Gene_Rare::Unique: return {1.0f, 0.78f, 0.30f, 1};
        case Gene_Rare::Normal:
        case Gene_Rare::Null: break;
    }
    return ui_color::text;
}

const char* state_caption(Cat_State_type state) {
    switch (state) {
        case Cat_State_type::Idle: return "空闲";
        case Cat_State_type::Proter: return "搬运";
        case Cat_State_type::Work: return "工作";
        case Cat_State_type::Sleep: return "睡觉";
        case Cat_State_type::Learn: return "学习";
    }
    return "";
}

// Rounds down, so a power of 99.9 reads 99 and a bar is not called full early.
std::string whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

bool Cat_Card::Can_Be_Tapped(const Cat_Control& cat) { return Cat_Tappable(cat); }

// True tells update that the tap is spent; a plagued cat whose trigger is not tappable gives false
// and gets its card instead.
bool Cat_Card::Tap_Virus(Cat_Control& cat) {
    if (!cat.Had_Virus || !cat.Trigger_tappable) return false;
    cat.Click_Vxf_Virus();
    return true;
}

void Cat_Card::update() {
    if (cat_ && cat_->object().is_destroyed()) Hide();
    // The countdown runs while the card is shown, on unscaled time, so the text stays current
    // whatever the game speed.
    if (Is_Shown() && (refresh_left_ -= time().unscaled_delta_time) <= 0) Refresh();
    const platform::Input& input = scene().engine().input();
    if (!input.pointer_down() || Is_Shown()) return;
    auto* ui = UI_Manager::Instance();
    if (ui && ui->Cur_panel != Panel_name::Null) return;
    if (!camera_)
        if (auto* camera = scene().find<platform::Camera>()) camera_ = camera->handle_as<platform::Camera>();
    const platform::Canvas* canvas = canvas_.get();
    // A widget under the pointer keeps the tap, so a cat behind a button is not picked.
    if (!camera_ || !canvas || canvas->hit_at(canvas->to_reference(input.pointer_position()))) return;
    Cat_Control* cat = Cat_Under(camera_->screen_to_world(input.pointer_position()));
    if (!cat) return;
    if (!Tap_Virus(*cat)) Show(*cat);
}

// Refreshes at once, or the card would open with the previous cat's text until the timer ran out.
void Cat_Card::Show(Cat_Control& cat) {
    cat_ = cat.handle_as<Cat_Control>();
    if (card_root) card_root->set_active(true);
    Refresh();
}

void Cat_Card::Hide() {
    cat_ = {};
    if (card_root) card_root->set_active(false);
}

bool Cat_Card::Is_Shown() const { return card_root && card_root->active_self(); }

void Cat_Card::Refresh() {
    refresh_left_ = refresh_seconds;
    const Cat_Control* cat = cat_.get();
    if (!cat) return;
    const Cat_Data& data = cat->Data;
    name_text->text = data.Get_Cat_Name();
    Level_text->text = "等级 " + std::to_string(data.Cur_lv) + "    经验 " + whole(data.Cur_Exp) + " / " +
                       whole(data.Cur_Max_Exp);
    Power_text->text = "体力 " + whole(cat->Capped_power()) + " / " + whole(cat->Max_power);
    // The next life clip takes the last unit: say so before the cat is gone.
    const bool last_clip = data.Get_Add_life() <= 1;
    // A life of 1 already gets the warning, while 2 reads as a plain 2.
    life_text->text = "剩余寿命 " + whole(data.Get_Add_life()) + (last_clip ? "（寿命将尽）" : "");
    life_text->color = last_clip ? ui_color::warning : ui_color::text;
    state_text->text = std::string("状态 ") + state_caption(cat->Cur_State);
    const Cat_Activity activity = Describe_Cat(*cat);
    doing_text->text = activity.doing;
    reason_text->text = activity.reason_text.empty() ? "" : "原因 " + activity.reason_text;
    std::string priorities = "优先级";
    for (const auto& [work, value] : cat->work_priority)
        priorities += std::string("  ") + enum_name(work) + " " + std::to_string(value);
    Priority_text->text = priorities;
    battle_text->text = cat->On_Battle_Cat ? "出战 是" : "出战 否";
    // The card is reused from cat to cat, so labels past this cat's genes are hidden; genes past
    // the eighth have no label and are left out.
    for (size_t i = 0; i < gene_texts.size(); ++i) {
        platform::Label* label = gene_texts[i];
        const bool shown = i < cat->gene_Datas.size();
        label->object().set_active(shown);
        if (!shown) continue;
        const Gene_Data& gene = cat->gene_Datas[i];
        label->text = enum_name(gene.gene_name);
        label->color = rarity_color(gene.gene_rare);
    }
}

Cat_Card& build_cat_card(platform::Canvas& canvas) {
    auto& card = canvas.scene().create("Cat_Card", &canvas.object()).add<Cat_Card>();
    card.Bind(canvas);
    // The root is a child so that hiding it leaves the card's own object active, and update goes
    // on watching for the next tap.
    platform::Game_Object& root = ui_node(card.object(), "Cat_Card_Root", ui_fill);
    card.card_root = &root;
    // The veil takes every tap outside the card, so nothing behind it reacts.
    auto& veil = ui_box(root, "Cat_Card_Veil", ui_fill, veil_color);
    veil.object().add<platform::Button>().on_click.add([&card] { card.Hide(); });
    platform::Game_Object& panel =
        ui_frame(root, "Cat_Card_Panel", ui_at({0, 0.5f}, card_size, {60, 30}), art::Ui_Frame::panel).object();
    float y = 28;
    // Places a label at y and moves y down by its height, so the order of calls is the order on
    // the card: the name at 28, the level at 84, the power at 128.
    const auto row = [&](const char* name, float size, float height = row_height) -> platform::Label& {
        auto& label = ui_label(panel, name, ui_at({0, 0}, {card_size.x - 60, height}, {30, y}), "", size,
                               ui_color::text, platform::Text_Align::left);
        y += height;
        return label;
    };
    card.name_text = &row("Name_text", 38, 56);
    card.Level_text = &row("Level_text", 26);
    card.Power_text = &row("Power_text", 26);
    card.life_text = &row("Life_text", 26);
    card.state_text = &row("State_text", 26);
    card.doing_text = &row("Doing_text", 26, row_height * 1.6f);
    card.reason_text = &row("Reason_text", 26, row_height * 1.6f);
    card.reason_text->color = {1.0f, 0.85f, 0.45f, 1};
    card.Priority_text = &row("Priority_text", 24);
    card.battle_text = &row("Battle_text", 24);
    ui_label(panel, "Gene_caption", ui_at({0, 0}, {200, row_height}, {30, y}), "基因", 24, ui_color::dim_text,
             platform::Text_Align::left);
    y += row_height;
    // Two columns of four: index 3 lands in the right column at x 310, 38 below the first row. The
    // rows above end at 532.8, so the last gene row ends at 684.8, inside the card's 700; a fifth
    // row would overrun it.
    for (int i = 0; i < Cat_Card::max_genes; ++i) {
        const Vec2 at{30 + static_cast<float>(i % 2) * 280, y + static_cast<float>(i / 2) * 38};
        card.gene_texts[static_cast<size_t>(i)] =
            &ui_label(panel, "Gene_text", ui_at({0, 0}, {270, 38}, at), "", 24, ui_color::text, platform::Text_Align::left);
    }
    ui_button(panel, "Cat_Card_Close", ui_at({1, 0}, {64, 64}, {-16, 16}), "×", [&card] { card.Hide(); });
    // Starts hidden, since update ignores taps on cats while the card is shown.
    root.set_active(false);
    return card;
}
