#include "platform/render/sorting_layer.h"

namespace platform {

std::optional<Sorting_Layer> sorting_layer_named(std::string_view name) {
    for (size_t i = 0; i < sorting_layer_names.size(); ++i)
        if (sorting_layer_names[i] == name) return static_cast<Sorting_Layer>(i);
    return std::nullopt;
}

std::string_view sorting_layer_name(Sorting_Layer layer) {
    const auto i = static_cast<size_t>(layer);
    return i < sorting_layer_names.size() ? sorting_layer_names[i] : std::string_view{};
}

}  // namespace platform
