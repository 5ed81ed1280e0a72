/*
 * Paints one fixed picture, a starred sky above a plated deck, working out each pixel from its
 * column and row alone, and registers it with a painter that the sprite registry can call.
 */
#include "art/battle_art.h"

#include <algorithm>
#include <cstdint>

namespace art {

namespace {

uint8_t mix(float a, float b, float t) { return static_cast<uint8_t>(std::clamp(a + (b - a) * t, 0.0f, 255.0f)); }

}  // namespace

platform::Bitmap paint_battle_field() {
    platform::Bitmap image(battle_field_width, battle_field_height);
    image.pixels_per_unit = battle_field_pixels_per_unit;
    // Rows count down from the top while the deck's height is measured up from the bottom: 320 -
    // 6.2 * 25 puts the deck's first row at 165.
    const int deck_row = battle_field_height - static_cast<int>(battle_deck_top * battle_field_pixels_per_unit);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            platform::Rgba8& p = image.at(x, y);
            if (y < deck_row) {
                // Sky: deep blue fading to violet at the horizon, with sparse stars.
                const float t = static_cast<float>(y) / static_cast<float>(deck_row);
                p = {mix(10, 46, t), mix(14, 28, t), mix(38, 70, t), 255};
                // 73 and 499 share no factor, so the stars of a row stand 499 columns apart and a
                // row of 560 gets one or two.
                if (((x * 73 + y * 151) % 499) == 0) p = {220, 225, 255, 255};
            } else {
                // Deck: plates with seams, darker towards the front.
                const float t = static_cast<float>(y - deck_row) / static_cast<float>(image.height - deck_row);
                const bool seam = (x % 40) == 0 || ((y - deck_row) % 25) == 0;
                const float shade = seam ? 0.6f : 1.0f;
                p = {mix(70 * shade, 40 * shade, t), mix(76 * shade, 44 * shade, t), mix(92 * shade, 56 * shade, t), 255};
                // Comes last, to cover the seam that the deck's first row would otherwise show.
                if (y - deck_row < 2) p = {140, 150, 175, 255};
            }
        }
    }
    return image;
}

platform::Sprite_Id battle_field_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("battle/field", [] { return paint_battle_field(); });
}

}  // namespace art
