/*
 * Holds the layer names in draw order and resolves a name to its index by linear search. Indices
 * stored before set_order() are not remapped by it.
 */
#include "platform/render/sorting_layer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::string_view default_name = "Default";
}

Sorting_Layers::Sorting_Layers() : names_{std::string(default_name)} {}

void Sorting_Layers::set_order(std::initializer_list<std::string_view> names) {
    names_.assign(names.begin(), names.end());
    if (std::find(names_.begin(), names_.end(), default_name) == names_.end()) names_.emplace_back(default_name);
    // The line above ensures the name is present, so the optional holds a value.
    default_ = *index_of(default_name);
}

std::optional<Sorting_Layer> Sorting_Layers::index_of(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) return std::nullopt;
    return static_cast<Sorting_Layer>(found - names_.begin());
}

// Built on first call, so it is ready even during static initialisation.
Sorting_Layers& sorting_layers() {
    static Sorting_Layers registry;
    return registry;
}

}  // namespace platform
