/*
 * Plays the battles in two rhythms. Step runs in the colony phase only: it first corrects at most
 * one cat's place in the troop, then looks for a ship to chase. Frame works on real time and
 * covers the rest: the attack confirmation, the healing cans and the long carrying. Both read the
 * managers and panels afresh on each call and do nothing when one they need is absent. A pointer
 * press made by a throw is held until the next Frame, so Frame has to keep being called.
 */
#include "game/Autoplay_Battle.h"

#include <algorithm>
#include <cmath>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Food_Selecton_btn.h"
#include "battle/Food_control.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scrollbar.h"
#include "rooms/Room_Manager.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"
#include "starmap/Troop_Panel.h"
#include "starmap/Work_priority_btn.h"
#include "ui/Scroll_Hide.h"
#include "ui/UI_Manager.h"

namespace {

// Best first: the iron can heals past the maximum, the vegetable can least.
constexpr Material_type healing_cans[] = {Material_type::铁罐头, Material_type::肉罐头, Material_type::素罐头};

Command_Panel* command_panel() {
    const auto* ui = UI_Manager::Instance();
    return ui ? ui->Get_panel<Command_Panel>(Panel_name::Command) : nullptr;
}

int troop_size(const std::vector<Cat_Control*>& cats) {
    return static_cast<int>(std::count_if(cats.begin(), cats.end(), [](const Cat_Control* c) { return c->On_Battle_Cat; }));
}

// Without a Storage_Manager the count is 0, so winnable then asks for two cats per enemy.
int healing_cans_in_stock() {
    const auto* stock = Storage_Manager::Instance();
    int n = 0;
    for (Material_type kind : healing_cans) n += stock ? stock->Get_Material_Count(kind) : 0;
    return n;
}

// A ship the troop can beat: twice as many cats as enemies, or as many with a
// healing can in stock for each enemy; a bigger ship only for a troop whose
// strongest cat has grown.
bool winnable(const ship_Troop& row, const std::vector<Cat_Control*>& cats) {
    int best_level = 0;
    for (const Cat_Control* c : cats)
        if (c->On_Battle_Cat) best_level = std::max(best_level, c->Data.Cur_lv);
    const int enemies = static_cast<int>(row.enemy_Types.size());
    const int troop = troop_size(cats);
    // Against 3 enemies, 6 cats pass without cans, 3 to 5 cats pass only with 3 or more cans in
    // stock, and 2 cats fail however many cans there are.
    const bool outnumbered = troop >= 2 * enemies || (troop >= enemies && healing_cans_in_stock() >= enemies);
    // The division drops the remainder: a best level of 4 gives 0 and 5 gives 1, so a ship of size
    // 1 needs a troop cat of level 5.
    return outnumbered && row.Ship_Size <= best_level / 5;
}

}  // namespace

void Autoplay_Battle::Step() {
    const auto* director = Battale_Manager::Instance();
    if (!director || director->phase != Battle_Phase::colony) return;
    // The troop comes first, so Chase weighs ships against the marks left by this round's press.
    Keep_Troop();
    Chase();
}

// Compares the troop marks with the wanted half and presses for one cat per round; a colony far
// from the wanted troop gets there over several rounds.
void Autoplay_Battle::Keep_Troop() {
    const Game_Manager* game = Game_Manager::Instance();
    Command_Panel* panel = command_panel();
    if (!game || !panel || !panel->troop_panle) return;
    // A copy, so sorting leaves the game's roster order alone. The stable sort keeps equal
    // attackers in roster order, so ties don't swap places from round to round.
    std::vector<Cat_Control*> by_attack = game->All_Cat;
    std::stable_sort(by_attack.begin(), by_attack.end(), [](const Cat_Control* a, const Cat_Control* b) {
        return a->Data.Get_Add_Attack() > b->Data.Get_Add_Attack();
    });
    // Rounds up: 5 cats want 3 in the troop, 1 cat wants 1, and no cats want 0.
    const size_t wanted = (by_attack.size() + 1) / 2;
    Cat_Control* change = nullptr;
    // Going from strongest to weakest, a missing strong cat is found before a surplus weak one, so
    // additions come before removals.
    for (size_t i = 0; i < by_attack.size() && !change; ++i)
        if (by_attack[i]->On_Battle_Cat != (i < wanted)) change = by_attack[i];
    // Not null here, since command_panel() finds a panel only through this manager.
    auto* ui = UI_Manager::Instance();
    if (!change) {
        // Closes the window only if this class opened it; one opened by something else stays.
        if (opened_panel_ && panel->Is_Open()) ui->Close_Cur_panel();
        opened_panel_ = false;
        return;
    }
    // Another decision's window stays until that decision closes it.
    if (!panel->Is_Open() && ui->Cur_panel != Panel_name::Null) return;
    // An open window on another page also has to be switched, because the rows pressed below
    // belong to the troop page.
    if (!panel->Is_Open() || !panel->troop_page->active_self()) {
        ui->Btn_Open_panel("Command");
        panel->swich_panel(0);
        opened_panel_ = true;
    }
    Troop_Panel& troop = *panel->troop_panle;
    if (Troop_Selecton_item* row = troop.Row_Of(change)) {
        row->work_Priority_Btns.front().Click_Battale_btn();
        return;
    }
    // Scroll the row into sight for the next round.
    const auto& roster = troop.Roster();
    const auto place = std::find_if(roster.begin(), roster.end(), [&](const auto& h) { return h.get() == change; });
    // Rows that don't fit in the list. At 0 or below there is nothing to scroll, and the check
    // also keeps the division below from dividing by zero.
    const int hidden = static_cast<int>(roster.size()) - Scroll_Hide::shown_rows;
    if (hidden > 0 && place != roster.end() && troop.scroll_control && troop.scroll_control->bar) {
        // The bar runs from 1 at the first row to 0 at the last. With 4 hidden rows, index 1 gives
        // 0.75, while index 4 and beyond are capped to give 0.
        const int index = std::min(static_cast<int>(place - roster.begin()), hidden);
        troop.scroll_control->bar->set_value(1 - static_cast<float>(index) / static_cast<float>(hidden));
    }
}

void Autoplay_Battle::Chase() {
    const Game_Manager* game = Game_Manager::Instance();
    Command_Panel* panel = command_panel();
    const Map_Manager* map = Map_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    const Command_Room* bridge = rooms ? rooms->Get_Room<Command_Room>(Room_name::指挥室) : nullptr;
    if (!game || !panel || !map || !bridge || map->On_stop || bridge->flight.On_Track_state) return;
    // The troop check matters because winnable would accept an empty troop against a size 0 ship
    // without enemies: 0 >= 0 holds.
    if (bridge->Cur_Oil_Value < min_fuel || troop_size(game->All_Cat) == 0) return;
    // The radar's ships are the map's ships it shows.
    Ship_Control* nearest = nullptr;
    float best = 0;
    for (const auto& ship : map->Ship_list) {
        if (!ship->On_show || ship->Cur_state != Ship_State::Fly || !ship->Data || !winnable(*ship->Data, game->All_Cat))
            continue;
        const float d = (ship->Cur_point - map->Cur_point).length();
        // The strict comparison keeps the earlier ship in the list when two are equally far.
        if (!nearest || d < best) {
            nearest = ship.get();
            best = d;
        }
    }
    if (nearest) panel->ConFirm_Track_Ship(nearest);
}

void Autoplay_Battle::Frame(platform::Scene& scene, float real_dt) {
    // Released before any of the returns below, so a press lasts from one Frame to the next
    // whatever the phase has become.
    if (pressed_) {
        scene.engine().input().release_pointer();
        pressed_ = false;
    }
    Command_Panel* panel = command_panel();
    // While the confirmation is open nothing else in Frame runs, neither throws nor the carrying
    // timer.
    if (panel && panel->confirm_open) {
        confirm_wait_ += real_dt;
        if (confirm_wait_ >= confirm_after) {
            confirm_wait_ = 0;
            panel->Confirm_Attack_Ship();
            // No troop to send: the flight is called off instead.
            if (panel->confirm_open) panel->Close_Attack_ship_panel();
        }
        return;
    }
    auto* director = Battale_Manager::Instance();
    if (!director) return;
    if (director->phase == Battle_Phase::fighting && !director->Battel_complite) Throw_Can(scene);
    if (director->phase != Battle_Phase::carrying) {
        // Any other phase clears the timer, so each carrying gets its full wait before the skip
        // button is clicked.
        carrying_for_ = 0;
        return;
    }
    carrying_for_ += real_dt;
    if (carrying_for_ >= skip_carrying_after && director->skip_proter_btn)
        if (auto* skip = director->skip_proter_btn->get<platform::Button>()) skip->click();
}

// Expects Frame to have checked that the director exists. It picks the cat, then the can, and
// returns before touching the gap timer if either is lacking.
void Autoplay_Battle::Throw_Can(platform::Scene& scene) {
    auto* director = Battale_Manager::Instance();
    Food_control* bar = director->food_control;
    // Battle time passed, as the maximum less the current value: 90 of 120 left means 30 fought.
    const float fought = director->Max_battale_time - director->Cur_battale_time;
    if (!bar || fought < last_throw_ + can_gap) return;
    Character_Control* wounded = nullptr;
    // Living cats that aren't being dragged compete, and the lowest ratio under 0.4 wins: of 0.5,
    // 0.3 and 0.2 it takes 0.2. Equal ratios leave the first in the list.
    for (Character_Control* cat : director->Cat_list)
        if (!cat->is_dead && !cat->Is_Dragged() && cat->Health_Ratio() < wounded_below &&
            (!wounded || cat->Health_Ratio() < wounded->Health_Ratio()))
            wounded = cat;
    if (!wounded) return;
    Food_Selecton_btn* can = nullptr;
    // The kinds form the outer loop, so a better can wins wherever its button sits in the bar;
    // once a can is found, the later passes change nothing.
    for (Material_type kind : healing_cans)
        for (Food_Selecton_btn* button : bar->food_selecton)
            if (!can && button->Food_type == kind && button->Cur_food_count > 0) can = button;
    if (!can || !can->button) return;
    last_throw_ = fought;
    // No click when the bar already has this can selected; the press in the field follows
    // directly.
    if (!bar->on_selecton || bar->Cur_selecton != can) can->button->click();
    Press(scene, wounded->object().position() + platform::Vec3{beside, 0, 0});
    ++cans_;
}

void Autoplay_Battle::Press(platform::Scene& scene, platform::Vec3 world) {
    const auto* camera = scene.find<platform::Camera>();
    // Without a camera there is no screen point to press, and pressed_ stays false so that the
    // next Frame releases nothing.
    if (!camera) return;
    auto& input = scene.engine().input();
    input.move_pointer(camera->world_to_screen(world.xy()));
    input.press_pointer();
    pressed_ = true;
}
