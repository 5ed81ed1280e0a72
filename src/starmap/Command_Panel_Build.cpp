// The layout of the command panel: the ship page (radar, card, mini-map, fuel) and
// the cat page, the tabs between them, and the attack confirmation over the colony.
#include "art/radar_art.h"
#include "platform/engine.h"
#include "rooms/Room_Panel_Build.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "starmap/Map_Manager.h"
#include "starmap/Troop_Panel.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

using platform::Vec2;

namespace {

constexpr platform::Color radar_back{0.05f, 0.16f, 0.14f, 1};
constexpr platform::Color radar_sweep{0.3f, 1.0f, 0.6f, 0.12f};
constexpr platform::Color map_back{0.08f, 0.1f, 0.2f, 1};
constexpr platform::Color edge_color{1.0f, 0.35f, 0.3f, 0.9f};
constexpr platform::Color player_color{0.4f, 0.9f, 1.0f, 1};
constexpr platform::Color marker_color{1.0f, 0.9f, 0.4f, 0.9f};
// The page tabs sit at the window's bottom left, clear of the room's first line.
constexpr float tab_row = 446;

// A radar that remembers where on it the player clicked.
class Radar_Button : public platform::Button {
public:
    Command_Panel* panel = nullptr;
    // Radar offsets have y up while widget points have y growing downwards, so y is negated. A
    // click 30 right of the centre and 40 above it gives from_centre {30, -40} and reaches
    // Click_Leda_Action as {30, 40}.
    void pointer_click(Vec2 point, const platform::Rect& rect) override {
        if (!can_react() || !panel) return;
        const Vec2 from_centre = point - rect.center();
        panel->Click_Leda_Action({from_centre.x, -from_centre.y});
    }
};

// The upper rows tell of our own flight and stay in view. The rest hangs under Enemy_Ship_info, so
// one set_active shows or hides everything about the chosen ship. The card keeps plain pointers to
// these labels and writes through them later.
void Build_Card(Command_Panel& panel, platform::Game_Object& page) {
    Eenmy_Ship_part& card = panel.ship_part;
    card.owenr = &panel;
    auto& box = ui_box(page, "Eenmy_Ship_part", ui_at({1, 0}, {400, 150}), {0.1f, 0.12f, 0.2f, 0.9f});
    const auto line = [&](platform::Game_Object& parent, const char* name, Vec2 at, float width) -> platform::Label& {
        return ui_label(parent, name, ui_at({0, 0}, {width, 30}, at), "", 22, ui_color::text, platform::Text_Align::left);
    };
    card.Fly_Time = &line(box.object(), "Fly_Time", {12, 6}, 180);
    card.Ship_Point = &line(box.object(), "Ship_Point", {200, 6}, 190);
    card.Speed = &line(box.object(), "Speed", {12, 36}, 180);
    card.Oil_Value = &line(box.object(), "Oil_Value", {200, 36}, 190);
    card.Enemy_Ship_info = &ui_node(box.object(), "Enemy_Ship_info", ui_at({0, 0}, {400, 80}, {0, 68}));
    // The first line stops short of the chase button: "已交战" sat under it.
    card.kind_text = &line(*card.Enemy_Ship_info, "Kind", {12, 0}, 100);
    // The first line is packed by fixed widths: the kind takes 12 to 112, the level 116 to 216,
    // Had_attack 218 to 276, and the button starts at 400 - 10 - 110 = 280. Widening one makes it
    // run into the next.
    card.Level_text = &line(*card.Enemy_Ship_info, "Level_text", {116, 0}, 100);
    card.enemy_speed = &line(*card.Enemy_Ship_info, "enemy_speed", {12, 40}, 100);
    card.distance = &line(*card.Enemy_Ship_info, "distance", {110, 40}, 150);
    card.Had_attack = &ui_label(*card.Enemy_Ship_info, "Had_attack", ui_at({0, 0}, {58, 30}, {218, 0}), "已交战", 18,
                                {1, 0.6f, 0.4f, 1})
                           .object();
    // One button both starts and cancels a chase: Confirm_Track_ship chooses by on_Track. The
    // callback refers to the card inside the panel, so the panel has to outlive the button.
    card.Ship_Btn = &ui_button(*card.Enemy_Ship_info, "Ship_Btn", ui_at({1, 0.5f}, {110, 56}, {-10, 0}), "追击",
                               [&card] { card.Confirm_Track_ship(); });
    card.ship_btn_text = card.Ship_Btn->object().get_in_children<platform::Label>();
    card.ship_btn_text->font_size = 26;
    card.Enemy_Ship_info->set_active(false);
}

// Leda_image_size is half the radar's side: 180 gives a square of 360. Our own ship stays at the
// centre and offsets are measured from there.
void Build_Radar(Command_Panel& panel, platform::Game_Object& page) {
    const float side = panel.Leda_image_size * 2;
    auto& radar = ui_box(page, "Leda_root", ui_at({0, 0}, {side, side}), radar_back);
    panel.Leda_panel = &page;
    panel.Leda_root = &radar.object();
    radar.object().add<Radar_Button>().panel = &panel;
    auto& sprites = page.scene().engine().sprites();
    auto& bound = ui_node(radar.object(), "Map_Bound", ui_fill);
    // The x line is 4 wide and as tall as the radar, the y line lies across it. As separate
    // objects they can be moved or hidden one by one.
    panel.Map_Bound_x = &ui_box(bound, "edge_x", ui_at({0.5f, 0.5f}, {4, side}), edge_color).object();
    panel.Map_Bound_y = &ui_box(bound, "edge_y", ui_at({0.5f, 0.5f}, {side, 4}), edge_color).object();
    panel.Map_Bound = &bound;
    auto& sweep = ui_box(radar.object(), "sweep", ui_fill, radar_sweep);
    sweep.fill_method = platform::Fill_Method::radial_360;
    // The sweep covers the whole radar, so it is kept out of pointer hits and the clicks are left
    // to Radar_Button.
    sweep.raycast_target = false;
    panel.Leda_sweep = &sweep;
    auto& bezel = ui_box(radar.object(), "bezel", ui_fill, {1, 1, 1, 1});
    bezel.sprite = art::radar_bezel(sprites);
    bezel.raycast_target = false;
    auto& player = ui_box(radar.object(), "Player_ship_modle", ui_at({0.5f, 0.5f}, {20, 20}), player_color);
    player.raycast_target = false;
    // Only a cross marks the chosen spot, so no blip hides under the buttons.
    auto& marker = ui_box(radar.object(), "Confirm_root", ui_at({0.5f, 0.5f}, {18, 18}), marker_color);
    marker.raycast_target = false;
    marker.object().set_active(false);
    panel.Confirm_root = &marker.object();
    // The orders sit in a row under the radar, inside the panel.
    auto& orders = ui_node(page, "Fly_orders", ui_at({0, 0}, {side, 52}, {0, side + 8}));
    // Three buttons of 112 in a row of 360 leave two gaps of 12. The row runs from 368 to 420,
    // which keeps it above the tabs at 446.
    ui_button(orders, "Set_Direct_Btn", ui_at({0, 0.5f}, {112, 52}), "航向", [&panel] { panel.Fly_To_Marker(false); });
    ui_button(orders, "Set_point_Btn", ui_at({0.5f, 0.5f}, {112, 52}), "前往", [&panel] { panel.Fly_To_Marker(true); });
    ui_button(orders, "Stop_Btn", ui_at({1, 0.5f}, {112, 52}), "停船", [&panel] { panel.Stop_Flight(); });
}

void Build_Mini_Map(Command_Panel& panel, platform::Game_Object& page) {
    auto& mini = ui_box(page, "min_map_root", ui_at({1, 1}, panel.min_map_size, {-160, 0}), map_back);
    mini.raycast_target = false;
    panel.enemy_ship_contain = &mini.object();
    auto& player = ui_box(mini.object(), "Player_ship", ui_at({0, 1}, {12, 12}), player_color);
    player.raycast_target = false;
    // With the pivot in its middle the icon is centred on the map point it is given; pivoted on a
    // corner, the 12 by 12 box would sit 6 off on both axes.
    if (auto* rt = player.object().get<platform::Rect_Transform>()) rt->pivot = {0.5f, 0.5f};
    panel.player_icon = &player.object();

    // Measured from the page's right edge, the gauge covers 40 to 100 and its label 20 to 120, so
    // both are centred on 70, and the mini-map begins at 160. The label is lifted by Oil_Height +
    // 4 to clear the gauge's top.
    auto& gauge = ui_frame(page, "oil_gauge", ui_at({1, 1}, {60, panel.Oil_Height}, {-40, 0}), art::Ui_Frame::bar_back);
    auto& fill = ui_frame(gauge.object(), "oil_Fill_image", ui_fill, art::Ui_Frame::bar_fill);
    fill.color = {1.0f, 0.7f, 0.25f, 1};
    fill.fill_method = platform::Fill_Method::vertical;
    panel.oil_Fill_image = &fill;
    panel.Cur_Oil_Value = &ui_label(page, "Cur_Oil_Value", ui_at({1, 1}, {100, 30}, {-20, -panel.Oil_Height - 4}),
                                    "100%", 22, ui_color::text);
    // The card above is 150 tall, so an offset of 160 leaves a gap of 10. The bar starts hidden
    // because no chase runs while the panel is being built.
    auto& chase = ui_node(page, "trace_slider", ui_at({1, 0}, {400, 40}, {0, 160}));
    ui_label(chase, "title", ui_at({0, 0.5f}, {80, 30}), "追击", 22, ui_color::text);
    panel.trace_slider = &Build_Bar(chase, "progress", ui_at({1, 0.5f}, {310, 20}), {1, 0.45f, 0.35f, 1});
    chase.set_active(false);
}

// The window hangs on the canvas and not on the command window, because a chase can reach its ship
// while the command window is closed. Both halves fill the same space and are left active here, so
// opening it has to switch one of them off.
void Build_Confirmation(Command_Panel& panel, platform::Game_Object& canvas_root) {
    auto& window = ui_frame(canvas_root, "Confirm_Attack_panel", ui_at({0.5f, 0.5f}, {640, 320}), art::Ui_Frame::panel);
    panel.Confirm_Attack_panel = &window.object();
    auto& ready = ui_node(window.object(), "had_attacker_part", ui_fill);
    panel.had_attacker_part = &ready;
    ui_label(ready, "text", ui_at({0.5f, 0}, {560, 120}, {0, 40}), "已追上目标飞船，是否发起攻击？", 30, ui_color::text);
    ui_button(ready, "attack", ui_at({0.5f, 1}, {200, 70}, {-120, -30}), "攻击", [&panel] { panel.Confirm_Attack_Ship(); });
    ui_button(ready, "back", ui_at({0.5f, 1}, {200, 70}, {120, -30}), "返回", [&panel] { panel.Close_Attack_ship_panel(); });
    auto& nobody = ui_node(window.object(), "not_attacker_part", ui_fill);
    panel.not_attacker_part = &nobody;
    ui_label(nobody, "text", ui_at({0.5f, 0}, {560, 120}, {0, 40}), "没有被选为出战的猫，无法攻击。\n请在船员页选择出战的猫。", 28,
             ui_color::text);
    ui_button(nobody, "back", ui_at({0.5f, 1}, {200, 70}, {0, -30}), "返回", [&panel] { panel.Close_Attack_ship_panel(); });
    window.object().set_active(false);
}

// The list shows four rows at a time, and the scroll bar stands 6 to their right. The gene list is
// built under panel_modle, which is dereferenced here, so that pointer has to be set before this
// runs.
void Build_Troop_Page(Command_Panel& panel, platform::Game_Object& content) {
    auto& page = ui_node(content, "troop_panle", ui_fill);
    auto& list = ui_node(page, "cat_list_root", ui_at({0, 0}, {Troop_Panel::row_width, Troop_Panel::row_height * 4}));
    auto& troop = page.add<Troop_Panel>();
    troop.cat_list_root = &list;
    troop.scroll_control =
        &Scroll_Hide::Build(page, ui_at({0, 0}, {36, Troop_Panel::row_height * 4 - 8}, {Troop_Panel::row_width + 6, 0}));
    // Beside the window, so the rows stay in sight.
    troop.gene_list_panel = &Gene_List_panel::Build(*panel.panel_modle, {660, 0});
    panel.troop_panle = &troop;
    panel.troop_page = &page;
}

}  // namespace

// Links the room, the map and the panel both ways before any widget exists. It has to run before a
// saved flight is read: without a panel, Command_Room::Read_Save takes the radar's reach as 0 and
// drops a chase. The frame comes before the pages, since they hang on its content node. Both pages
// fill that node, and swich_panel takes 1 for the ship page and 0 for the cats.
void Command_Panel::Build(platform::Game_Object& canvas_root, Command_Room& command, Map_Manager& star_map) {
    panel_Name = Panel_name::Command;
    room_name = Room_name::指挥室;
    room = &command;
    map = &star_map;
    command.panel = this;
    star_map.panel = this;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "指挥室", false);
    ship_btn = ui_button(content, "ship_btn", ui_at({0, 0}, {140, 50}, {0, tab_row}), "飞船", [this] { swich_panel(1); })
                   .object()
                   .get<platform::Image>();
    troop_btn = ui_button(content, "troop_btn", ui_at({0, 0}, {140, 50}, {150, tab_row}), "船员", [this] { swich_panel(0); })
                    .object()
                    .get<platform::Image>();
    auto& page = ui_node(content, "ship_panle", ui_fill);
    ship_panle = &page;
    Build_Radar(*this, page);
    Build_Card(*this, page);
    Build_Mini_Map(*this, page);
    Build_Troop_Page(*this, content);
    Build_Confirmation(*this, canvas_root);
}
