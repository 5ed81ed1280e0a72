#pragma once
// One icon per item kind, drawn for shelves, carried items and panels alike:
// bold outlined shapes that read at 30 pixels, each kind in its own colour.
#include "core/Material_type.h"
#include "platform/render/sprite_registry.h"

namespace art {

inline constexpr int item_icon_pixels = 128;
// Half a world unit across: an item on a shelf is about half a cat.
inline constexpr float item_icon_pixels_per_unit = 256;

// Empty for Null and for values outside the enumeration.
platform::Bitmap paint_item_icon(Material_type kind);
// Registers the icon under "item/<value>"; no_sprite for Null.
platform::Sprite_Id item_icon(platform::Sprite_Registry& sprites, Material_type kind);

}  // namespace art
