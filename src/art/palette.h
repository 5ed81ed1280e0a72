#pragma once
// The one palette of the game's pictures: a deep blue-violet night outside, cool
// steel hulls, warm lit rooms, and a few saturated accents for items and buttons.
// Every painter takes its colours from here so that the pictures belong together.
#include <cstdint>

#include "platform/math.h"

namespace art {

using platform::Color;

constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}
constexpr Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

namespace palette {
// Outlines and the darkest shade.
inline constexpr Color ink = hex(0x1a1730);
inline constexpr Color ink_soft = hex(0x2e2a4f);
inline constexpr Color white = hex(0xffffff);

// Space.
inline constexpr Color space_deep = hex(0x070a1c);
inline constexpr Color space = hex(0x111a3f);
inline constexpr Color nebula_violet = hex(0x6a3f9e);
inline constexpr Color nebula_blue = hex(0x2f58b8);
inline constexpr Color nebula_teal = hex(0x2a8fa0);
inline constexpr Color nebula_rose = hex(0xc4528a);
inline constexpr Color star = hex(0xfff6e0);
inline constexpr Color star_blue = hex(0xbfe4ff);

// Hull.
inline constexpr Color hull_light = hex(0xdfe6f0);
inline constexpr Color hull = hex(0xa9b6c9);
inline constexpr Color hull_mid = hex(0x7d8aa6);
inline constexpr Color hull_dark = hex(0x56607f);
inline constexpr Color hull_shadow = hex(0x3a4163);

// Inside the ship.
inline constexpr Color wall_light = hex(0x5d6b93);
inline constexpr Color wall = hex(0x48557c);
inline constexpr Color wall_dark = hex(0x343f63);
inline constexpr Color floor_top = hex(0xc7cfdf);
inline constexpr Color floor = hex(0x6b7596);
inline constexpr Color floor_dark = hex(0x3d4466);
inline constexpr Color lamp = hex(0xfff0c2);
inline constexpr Color lamp_glow = hex(0xffd88a);

// Accents.
inline constexpr Color orange = hex(0xf2994a);
inline constexpr Color orange_dark = hex(0xb85e24);
inline constexpr Color yellow = hex(0xffd25e);
inline constexpr Color yellow_dark = hex(0xc98f1c);
inline constexpr Color red = hex(0xe2574c);
inline constexpr Color red_dark = hex(0x9c2f3a);
inline constexpr Color green = hex(0x7dd87a);
inline constexpr Color green_dark = hex(0x3a8c4f);
inline constexpr Color leaf = hex(0x54b45a);
inline constexpr Color blue = hex(0x58b6ec);
inline constexpr Color blue_dark = hex(0x2d6fb0);
inline constexpr Color cyan = hex(0x8ff3ff);
inline constexpr Color pink = hex(0xff8fb8);
inline constexpr Color purple = hex(0xa77ce8);
inline constexpr Color purple_dark = hex(0x6a46a8);
inline constexpr Color brown = hex(0x9a6a45);
inline constexpr Color brown_dark = hex(0x5e3d2b);
inline constexpr Color cream = hex(0xfff1d6);
inline constexpr Color metal = hex(0xc3cad6);
inline constexpr Color metal_dark = hex(0x7f889b);

// Interface.
inline constexpr Color panel = hex(0x1f2747);
inline constexpr Color panel_light = hex(0x2d3a66);
inline constexpr Color button = hex(0x3b7fd1);
inline constexpr Color button_light = hex(0x63a6f0);
inline constexpr Color button_dark = hex(0x234f8f);
inline constexpr Color disabled = hex(0x6b7088);
}  // namespace palette

}  // namespace art
