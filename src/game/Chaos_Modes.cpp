// The random player's second half: the attack from the bridge, the battle field,
// its food bar and its panels, and the first game's tour.
#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Food_Selecton_btn.h"
#include "battle/Food_control.h"
#include "battle/Settig_panel.h"
#include "game/Chaos_Player.h"
#include "game/Teach_play_panel.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "platform/widgets/button.h"
#include "starmap/Command_Panel.h"
#include "starmap/Map_Manager.h"

// The chase button of a ship picked on the radar, as its card's button calls it.
void Chaos_Player::Chase() {
    Command_Panel* bridge = parts_.bridge.get();
    const Map_Manager* map = Map_Manager::Instance();
    if (!bridge || !map || map->Ship_list.empty()) return Tap_Widget();
    Count("chase");
    Ship_Control* ship = map->Ship_list[static_cast<size_t>(platform::random().index(static_cast<int>(map->Ship_list.size())))].get();
    bridge->Set_Selecton_Ship(ship);
    bridge->ConFirm_Track_Ship(ship);
}

// The attack confirmation that a chase ends in: either of its answers.
void Chaos_Player::Confirm_Attack() {
    const Command_Panel* bridge = parts_.bridge.get();
    if (!bridge || !bridge->confirm_open || !Tap_Widget_Under(bridge->Confirm_Attack_panel, "confirm_attack")) Tap_Widget();
}

// A press on one of our fighters, dragged anywhere over a few frames.
void Chaos_Player::Drag_Fighter() {
    const Battale_Manager* battle = Battale_Manager::Instance();
    const auto* camera = parts_.camera.get();
    if (!battle || !camera || battle->Cat_list.empty()) return Drag();
    Count("drag_fighter");
    const Character_Control* fighter =
        battle->Cat_list[static_cast<size_t>(platform::random().index(static_cast<int>(battle->Cat_list.size())))];
    const platform::Vec2 from = camera->world_to_screen(fighter->object().position().xy());
    Drag_Gesture(from, Random_Screen_Point(), 5);
}

// A tap on any button of the food bar, an empty one too (it shakes), then a press
// on the field as a player throws: beside one of our fighters, or anywhere.
void Chaos_Player::Throw_Can(const Battale_Manager& battle) {
    const Food_control* bar = battle.food_control;
    auto& random = platform::random();
    if (!bar || bar->food_selecton.empty()) return Tap_Widget();
    const Food_Selecton_btn* can = bar->food_selecton[static_cast<size_t>(random.index(static_cast<int>(bar->food_selecton.size())))];
    const std::optional<platform::Vec2> button = can->button ? Point_On_Widget_Under(&can->button->object()) : std::nullopt;
    if (!button) return Tap_Widget();
    platform::Vec2 field = Random_Screen_Point();
    const auto* camera = parts_.camera.get();
    if (camera && !battle.Cat_list.empty() && random.roll() <= 50) {
        const Character_Control* fighter =
            battle.Cat_list[static_cast<size_t>(random.index(static_cast<int>(battle.Cat_list.size())))];
        const platform::Vec2 beside{random.range(-1.0f, 1.0f), random.range(-0.5f, 0.5f)};
        field = camera->world_to_screen(fighter->object().position().xy() + beside);
    }
    if (Lands_On_Exit(*button) || Lands_On_Exit(field)) return;
    Count("throw_can");
    Gesture({Press_Step(*button), Release_Step(), Press_Step(field), Release_Step()});
}

void Chaos_Player::Act_In_Battle(const Battale_Manager& battle) {
    const int roll = platform::random().roll();
    if (battle.phase == Battle_Phase::victory_panel || battle.phase == Battle_Phase::defeat_panel) {
        const platform::Game_Object* panel =
            battle.phase == Battle_Phase::victory_panel ? battle.winer_panel.root : battle.Defeat_panel;
        if (roll <= 40) Count("watch");
        else if (roll <= 80 && Tap_Widget_Under(panel, "outcome_panel")) return;
        else Tap_Widget();
        return;
    }
    // The battle's settings are open: go on fighting, or leave the fight.
    if (const Settig_panel* settings = Settig_panel::Instance(); settings && settings->Is_Open()) {
        if (roll <= 60 && Tap_Widget_Under(settings->panel_modle, "battle_settings")) return;
        if (roll <= 80) return Key("escape", platform::Key::escape);
        return Tap_Widget();
    }
    if (roll <= 25) Count("watch");
    else if (roll <= 40) Throw_Can(battle);
    else if (roll <= 65) Drag_Fighter();
    else if (roll <= 70) Key("leave_fight", platform::Key::escape);
    else if (roll <= 90) Tap_Widget();
    else Tap_Anywhere();
}

// The tour stops the colony: a player reads it through with clicks, or skips it.
void Chaos_Player::Act_In_Tour() {
    const int roll = platform::random().roll();
    const Teach_play_panel* tour = parts_.tour.get();
    if (roll <= 60) Tap_World(Random_Screen_Point(), "tour_click");
    else if (roll <= 70 && tour && tour->Skip_btn) Tap_Widget_Under(&tour->Skip_btn->object(), "tour_skip");
    else Act_In_Colony();
}
