#pragma once
// The named draw-order layers, back to front. The list is fixed so that a layer is
// named once where a renderer is set up and compared as a number afterwards.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

enum class Sorting_Layer : int { Background, Default, Ship, Room, Item, Cat, Out_ship, Effect, UI };

inline constexpr std::array<std::string_view, 9> sorting_layer_names{
    "Background", "Default", "Ship", "Room", "Item", "Cat", "Out_ship", "Effect", "UI"};

std::optional<Sorting_Layer> sorting_layer_named(std::string_view name);

}  // namespace platform
