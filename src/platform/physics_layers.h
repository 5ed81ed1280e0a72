#pragma once
// Named collision layers. A scene object's `layer` is an index into this registry;
// colliders take it as their collision category, and queries filter by a mask of
// layers. Names are looked up once (when the game builds a mask), never per frame.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Layer_Mask = uint32_t;
inline constexpr Layer_Mask all_layers = 0xFFFFFFFFu;

class Physics_Layers {
public:
    static constexpr int max_layers = 32;

    // Starts with "Default" (0), "Obstacle" (1), "Character" (2) and "Trigger" (3).
    Physics_Layers();

    // The index of the name, adding it when it is new; -1 (and an error) when all are taken.
    int add(std::string_view name);
    // -1 when there is no such layer.
    int index_of(std::string_view name) const;
    const std::string& name_of(int index) const;
    int count() const { return static_cast<int>(names_.size()); }

    // Unknown names are logged and left out of the mask.
    Layer_Mask mask(std::initializer_list<std::string_view> names) const;

    // Every pair of layers collides unless told otherwise. Colliders read this when
    // they are built, so set it up before creating them.
    void set_collides(int a, int b, bool collides);
    bool collides(int a, int b) const;
    Layer_Mask collision_mask(int layer) const;

private:
    std::vector<std::string> names_;
    std::array<Layer_Mask, max_layers> collides_with_;
};

// The program's registry.
Physics_Layers& physics_layers();

// The mask of the named layers in the program's registry, e.g. layer_mask({"Obstacle"}).
inline Layer_Mask layer_mask(std::initializer_list<std::string_view> names) { return physics_layers().mask(names); }

// The category bit of a layer index; 0 for an index outside the registry's range.
inline Layer_Mask layer_bit(int layer) {
    return (layer >= 0 && layer < Physics_Layers::max_layers) ? (Layer_Mask{1} << layer) : 0;
}

}  // namespace platform
