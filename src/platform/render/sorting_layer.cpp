#include "platform/render/sorting_layer.h"

namespace platform {

std::optional<Sorting_Layer> sorting_layer_named(std::string_view name) {
    for (size_t i = 0; i < sorting_layer_names.size(); ++i)
        if (sorting_layer_names[i] == name) return static_cast<Sorting_Layer>(i);
    return std::nullopt;
}

}  // namespace platform
