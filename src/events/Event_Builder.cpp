/*
 * Sets up the colony's events in the scene. The meteor bay and its need list are placed first,
 * then the director with its notice on the canvas and, on request, the developer's list. The bay
 * gets no pointer to the need list or the director: Stone_Room looks both up through their
 * managers when it needs them.
 */
#include "events/Event_Builder.h"

#include "art/stone_art.h"
#include "core/Draw_Layers.h"
#include "data/Game_Tables.h"
#include "events/Event_Dev_List.h"
#include "events/Event_panel_Build.h"
#include "events/Event_task_panel.h"
#include "events/Stone_Room.h"
#include "platform/engine.h"
#include "rooms/Room_Builder.h"
#include "rooms/Room_Tap.h"
#include "rooms/View_Part.h"
#include "ui/UI_Manager.h"

namespace {

// The meteor sits on the bay's floor, in front of the room's own picture.
constexpr int meteor_order = 2;

void Place_Stone_Room(platform::Scene& scene, platform::Game_Object& rooms_root, const Ship_Layout& layout) {
    auto* room = Place_Room<Stone_Room>(scene, &rooms_root, layout, Room_name::陨石, false);
    if (!room) return;
    // The meteor draws itself: the bay has no furniture, lamp or idle animation to show.
    if (auto* view = room->object().get<Room_View>()) view->enabled = false;
    auto& sprites = scene.engine().sprites();
    room->all_stone = art::stone_sprite(sprites, art::Stone_Picture::whole);
    room->half_stone = art::stone_sprite(sprites, art::Stone_Picture::half);
    room->samll_stone = art::stone_sprite(sprites, art::Stone_Picture::small);
    room->Holl = art::stone_sprite(sprites, art::Stone_Picture::hole);
    // The x comes from the room and the height from its work position, lowered by furniture_drop.
    const platform::Vec3 floor{room->object().position().x, room->Work_Position().y - Room_View::furniture_drop, 0};
    room->Stone_icon = &Add_View_Part(room->object(), "Room_modle", floor, draw_layer::Room, meteor_order);
    // Set_Modle_outline draws the outline on other_sprte, so it has to be the meteor's own
    // picture.
    room->other_sprte = room->Stone_icon;
    room->Room_modle = &room->Stone_icon->object();
    // Stays hidden until Stone_Room::Show turns it on with the picture of the current stage.
    room->Room_modle->set_active(false);
    auto& tap = room->object().add<Room_Tap>();
    tap.panel = Panel_name::stone;
    // The tap area reaches half the bay's size to each side: a 400 by 200 bay gives 200 by 100.
    // Without a bay in the layout the default stays.
    if (const Layout_Room* bay = layout.room(Room_name::陨石)) tap.half_size = bay->size * 0.5f;
    tap.on_tap = [room] { room->Open_panel(); };
}

// Without a UI_Manager no need list is made; Stone_Room tests its lookup for null and carries on.
void Build_Need_List(platform::Canvas& canvas) {
    auto* ui = UI_Manager::Instance();
    if (!ui) return;
    auto& panel = canvas.object().add<Event_task_panel>();
    panel.Build(canvas.object());
    ui->panel_Bases.push_back(&panel);
}

}  // namespace

event_manager& Build_Events(platform::Scene& scene, platform::Canvas& canvas, platform::Game_Object& rooms_root,
                            const Events_Options& options) {
    Place_Stone_Room(scene, rooms_root, game_tables().layout);
    Build_Need_List(canvas);
    auto& director = scene.create("event_manager").add<event_manager>();
    director.is_stop = !options.running;
    director.panel = &Build_Event_panel(canvas);
    if (options.dev) Build_Event_Dev_List(canvas.object());
    return director;
}
