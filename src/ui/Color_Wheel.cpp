/*
 * Pointer events go into the Color_Patter as offsets from the ring's centre, and its color_change
 * brings the result back through Show. A drag counts only while the patter's pressed flag is set,
 * between press and release. Sliders and random picks change the same patter, so they move the
 * marker and swatch too.
 */
#include "ui/Color_Wheel.h"

#include "art/ui_art.h"
#include "platform/engine.h"

namespace {

constexpr platform::Vec2 marker_size{30, 30};
constexpr float swatch_fraction = 0.5f;  // of the wheel's size, inside the ring

}  // namespace

Color_Wheel& Color_Wheel::Build(platform::Game_Object& parent, const Ui_Place& place, Color_Patter& patter) {
    auto& sprites = parent.scene().engine().sprites();
    platform::Game_Object& node = ui_node(parent, "color_wheel", place);
    auto& ring = node.add<platform::Image>();
    // The ring shows each hue at full saturation and brightness, where pointing picks it.
    ring.sprite = art::colour_wheel_sprite(sprites, [](float angle) { return Color_Patter::Wheel_Color(angle, 0, 1); });
    auto& wheel = node.add<Color_Wheel>();
    wheel.patter = &patter;
    wheel.swatch = &ui_box(node, "swatch", ui_at({0.5f, 0.5f}, place.size * swatch_fraction), patter.Cur_color);
    wheel.swatch->sprite = art::ui_dot_sprite(sprites);
    wheel.swatch->raycast_target = false;
    platform::Image& dot = ui_box(node, "marker", ui_at({0.5f, 0.5f}, marker_size), {1, 1, 1, 1});
    dot.sprite = wheel.swatch->sprite;
    dot.raycast_target = false;
    wheel.marker = dot.object().get<platform::Rect_Transform>();
    // The listener refers to this wheel and is not removed here, so the wheel must live as long as
    // the patter can announce changes.
    patter.color_change.add([&wheel](platform::Color) { wheel.Show(); });
    wheel.Show();
    return wheel;
}

void Color_Wheel::pointer_press(platform::Vec2 point, const platform::Rect& rect) {
    if (!patter) return;
    patter->mouse_down();
    Follow(point, rect);
}

void Color_Wheel::pointer_drag(platform::Vec2 point, const platform::Rect& rect) { Follow(point, rect); }

void Color_Wheel::pointer_release(platform::Vec2, const platform::Rect&) {
    if (patter) patter->mouse_up();
}

// Canvas points count y downwards; the wheel's plane counts it upwards.
void Color_Wheel::Follow(platform::Vec2 point, const platform::Rect& rect) {
    if (!patter || !patter->pressed) return;
    const platform::Vec2 centre = rect.center();
    // With the centre at (100, 100), a point at (100, 60) becomes (0, 40): straight up, a hue of
    // 90 degrees.
    patter->Point_At({point.x - centre.x, centre.y - point.y});
}

void Color_Wheel::Show() {
    if (!patter) return;
    const platform::Vec2 half = rect_transform().size * 0.5f * marker_radius;
    // The patter's marker is a direction of length 1, with y up. On a wheel of size 300 the reach
    // is 150 * 0.81 = 121.5, so (0, 1) becomes the offset (0, -121.5).
    if (marker) marker->offset = {patter->marker.x * half.x, -patter->marker.y * half.y};
    if (swatch) swatch->color = patter->Cur_color;
}
