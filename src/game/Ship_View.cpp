#include "game/Ship_View.h"

#include "art/backdrop_art.h"
#include "art/ship_art.h"
#include "battle/Battle_Transition.h"
#include "core/BackGround_Control.h"
#include "core/Draw_Layers.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/canvas.h"

namespace {

// The camera looks at the middle of the ship from in front of everything.
constexpr platform::Vec3 camera_position{0, 0, -10};
// The right edge of its view, at the canvas's shape.
constexpr float view_right =
    camera_position.x + Game_Manager::camera_size * platform::Canvas::reference_size.x / platform::Canvas::reference_size.y;

// The hull painted to the layout: floors at the top of each deck's floor slab,
// the staircase shaft where the stair waypoints are, a bay per room.
art::Ship_Art_Layout art_layout(const Ship_Layout& layout) {
    // Starts from the default measures, so a box the layout lacks leaves its default in place.
    art::Ship_Art_Layout art = art::default_ship_layout();
    const Layout_Box* floor = nullptr;
    const Layout_Box* deck = nullptr;
    const Layout_Box* left = nullptr;
    const Layout_Box* right = nullptr;
    // Boxes are found by name, and if a name occurs twice the last one counts.
    for (const auto& box : layout.Obstacle) {
        if (box.name == "hull_floor") floor = &box;
        if (box.name == "deck_floor") deck = &box;
        if (box.name == "hull_left") left = &box;
        if (box.name == "hull_right") right = &box;
    }
    // Boxes are given by centre and full size, so half the size leads to the face that looks into
    // the ship. A left wall centred at -9 and 2 wide puts the interior's edge at -8.
    if (left) art.interior_left = left->center.x + left->size.x / 2;
    if (right) art.interior_right = right->center.x - right->size.x / 2;
    if (floor) art.deck_1_floor = floor->center.y + floor->size.y / 2;
    if (deck) {
        art.deck_2_floor = deck->center.y + deck->size.y / 2;
        // The clear height runs from the lower floor to the underside of the deck slab, so
        // deck_1_floor must be set before this.
        art.deck_height = (deck->center.y - deck->size.y / 2) - art.deck_1_floor;
        // The shaft is the gap the deck floor leaves open.
        const float deck_left = deck->center.x - deck->size.x / 2, deck_right = deck->center.x + deck->size.x / 2;
        // The wider gap is the shaft. With an interior from -8 to 8 and a deck from -8 to 5, the
        // right gap of 3 beats the left gap of 0, and the shaft runs from 5 to 8. Equal gaps
        // choose the left.
        if (art.interior_right - deck_right > deck_left - art.interior_left) {
            art.stair_left = deck_right;
            art.stair_right = art.interior_right;
        } else {
            art.stair_left = art.interior_left;
            art.stair_right = deck_left;
        }
    }
    art.view_right = view_right;
    // The default bays must go first, or the rooms would be added to them.
    art.bays.clear();
    for (const auto& room : layout.Rooms)
        art.bays.push_back({room.center.x - room.size.x / 2, room.center.x + room.size.x / 2, room.Level});
    return art;
}

void add_backdrop(platform::Scene& scene, platform::Sprite_Registry& sprites) {
    auto& root = scene.create("BackGround");
    root.local_position = {0, 0, 20};
    auto& control = root.add<BackGround_Control>();
    // Pairs each layer with the control's field for it, which the loop fills with the object it
    // makes.
    const std::pair<art::Backdrop_Layer, platform::Game_Object**> layers[] = {
        {art::Backdrop_Layer::Sky_1, &control.Sky_1},     {art::Backdrop_Layer::Sky_2, &control.Sky_2},
        {art::Backdrop_Layer::Sky_3, &control.Sky_3},     {art::Backdrop_Layer::start_1, &control.start_1},
        {art::Backdrop_Layer::start_2, &control.start_2},
    };
    int order = 0;
    for (const auto& [layer, slot] : layers) {
        auto& object = scene.create("backdrop", &root);
        auto& renderer = object.add<platform::Sprite_Renderer>(art::backdrop_sprite(sprites, layer));
        renderer.sorting_layer = draw_layer::Background;
        // The array's order is the drawing order: Sky_1 gets 0 and lies at the back, start_2 gets
        // 4.
        renderer.order_in_layer = order++;
        *slot = &object;
    }
}

platform::Sprite_Id hull_sprite(platform::Scene& scene, const Ship_Layout& layout) {
    return art::ship_sprite(scene.engine().sprites(), art_layout(layout));
}

// Hands the hull to the painters from the title's second frame: the first, which
// paints the sky, keeps them and every core it can get.
struct Hull_Painted_Ahead : platform::Behaviour {
    platform::Sprite_Id hull = platform::no_sprite;
    int frames = 0;
    void update() override {
        if (++frames < 2) return;
        scene().engine().sprites().paint_ahead({&hull, 1});
        enabled = false;
    }
};

}  // namespace

void build_sky_view(platform::Scene& scene) {
    auto& camera = scene.create("Main Camera");
    camera.local_position = camera_position;
    camera.add<platform::Camera>();
    add_backdrop(scene, scene.engine().sprites());
}

void paint_ship_ahead(platform::Scene& scene, const Ship_Layout& layout) {
    scene.create("Hull_Painted_Ahead").add<Hull_Painted_Ahead>().hull = hull_sprite(scene, layout);
}

void build_ship_view(platform::Scene& scene, const Ship_Layout& layout) {
    build_sky_view(scene);
    auto& hull = scene.create("Ship");
    hull.add<platform::Sprite_Renderer>(hull_sprite(scene, layout)).sorting_layer = draw_layer::Ship;
    hull.add<platform::Animator>(battle_clip::ship_clips());
}
