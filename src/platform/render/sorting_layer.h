#pragma once
// The named draw-order layers, back to front. The game names its layers once at
// start-up; a renderer holds a layer's place in that order, so drawing compares
// numbers. "Default" is always there, where a renderer starts.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A place in the back-to-front order of the registry.
using Sorting_Layer = int;

class Sorting_Layers {
public:
    Sorting_Layers();

    // Replaces the order, back to front. A list without "Default" gets it at the back.
    void set_order(std::initializer_list<std::string_view> names);
    std::optional<Sorting_Layer> index_of(std::string_view name) const;
    Sorting_Layer default_layer() const { return default_; }
    int count() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
    Sorting_Layer default_ = 0;
};

// The program's registry.
Sorting_Layers& sorting_layers();

inline std::optional<Sorting_Layer> sorting_layer_named(std::string_view name) {
    return sorting_layers().index_of(name);
}

}  // namespace platform
