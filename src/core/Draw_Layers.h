#pragma once
// The colony's draw layers, back to front. The game names them in the platform's
// registry at start-up in this order, so each constant is its layer's place there.
#include <array>
#include <string_view>

#include "platform/render/sorting_layer.h"

namespace draw_layer {

enum : platform::Sorting_Layer { Background, Default, Ship, Room, Item, Cat, Out_ship, Effect, UI };

inline constexpr std::array<std::string_view, 9> names{"Background", "Default", "Ship",   "Room", "Item",
                                                       "Cat",        "Out_ship", "Effect", "UI"};

}  // namespace draw_layer

// Names the layers above in the platform's registry.
void Register_Draw_Layers();
