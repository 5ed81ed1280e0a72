#include "art/room_idle_art.h"

#include <cmath>
#include <string>

#include "art/motifs.h"
#include "art/raster.h"
#include "art/room_art.h"

namespace art {
namespace {

using namespace palette;

// Dust glints off one crate after another.
void storage(Raster& c, int f) {
    const float x = 64 + 56.0f * static_cast<float>(f % 3);
    c.outlined(star_shape({x, 96 - 4.0f * static_cast<float>(f)}, 7 + 2.0f * static_cast<float>(f % 2), 3, 4), star, 2);
}

// The outlets light up in turn.
void production(Raster& c, int f) {
    const Color outlets[] = {green, yellow, orange};
    const int i = f % 3;
    glow(c, {64 + 56.0f * static_cast<float>(i), 118}, 24, with_alpha(outlets[i], 0.75f));
}

// The star over the cushions twinkles and a small one drifts up.
void rest(Raster& c, int f) {
    glow(c, {200, 40}, 12 + 6.0f * static_cast<float>(f), with_alpha(cream, 0.55f));
    c.outlined(star_shape({120 + 8.0f * static_cast<float>(f), 74 - 12.0f * static_cast<float>(f)}, 6, 3, 5), yellow, 2);
}

// The console's lights chase each other.
void bridge(Raster& c, int f) {
    glow(c, {62 + 36.0f * static_cast<float>(f), 116}, 15, with_alpha(f % 2 ? yellow : cyan, 0.8f));
}

// Bubbles rise through the specimen tank.
void lab(Raster& c, int f) {
    for (int b = 0; b < 3; ++b) {
        const float y = 100 - 14.0f * static_cast<float>((f + b) % room_idle_frames);
        c.outlined(Shape::circle({48 + 22.0f * static_cast<float>(b), y}, 3 + static_cast<float>(b)),
                   with_alpha(star_blue, 0.8f), 1.5f);
    }
}

// Steam puffs out of the pipes and thins as it rises.
void workshop(Raster& c, int f) {
    const float grow = static_cast<float>(f);
    for (float x : {40.0f, 120.0f, 200.0f})
        c.fill(Shape::ellipse({x + 2 * grow, 14 - 2 * grow}, {6 + 3 * grow, 4 + 2 * grow}),
               with_alpha(white, 0.7f - 0.15f * grow));
}

// The incubators breathe a warm glow.
void hatchery(Raster& c, int f) {
    const float pulse = std::sin(3.14159265f * static_cast<float>(f) / (room_idle_frames - 1));
    glow(c, {120, 70}, 40 + 20 * pulse, with_alpha(lamp_glow, 0.25f + 0.3f * pulse));
}

// A bit of chalk dust sparkles by the board.
void training(Raster& c, int f) {
    c.outlined(star_shape({60 + 10.0f * static_cast<float>(f), 50 + 6.0f * static_cast<float>(f % 2)}, 6, 2.5f, 4), star, 2);
}

}  // namespace

platform::Bitmap paint_room_idle(Room_name kind, int frame) {
    Raster c(room_furniture_width, room_furniture_height);
    const int f = ((frame % room_idle_frames) + room_idle_frames) % room_idle_frames;
    switch (kind) {
        case Room_name::仓库: storage(c, f); break;
        case Room_name::自动生产: production(c, f); break;
        case Room_name::休息室: rest(c, f); break;
        case Room_name::指挥室: bridge(c, f); break;
        case Room_name::实验室: lab(c, f); break;
        case Room_name::资源转换: workshop(c, f); break;
        case Room_name::孵化室: hatchery(c, f); break;
        case Room_name::训练室: training(c, f); break;
        default: break;
    }
    return c.image({0.5f, 0.0f});
}

platform::Sprite_Id room_idle(platform::Sprite_Registry& sprites, Room_name kind, int frame) {
    return sprites.add("room_idle/" + std::to_string(static_cast<int>(kind)) + "/" + std::to_string(frame),
                       [kind, frame] { return paint_room_idle(kind, frame); });
}

}  // namespace art
