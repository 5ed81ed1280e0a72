/*
 * Maps layer names to small indexes and keeps, for each layer, a bit mask of the layers it
 * collides with. An index is a position in names_, so names are added but never removed.
 * Out-of-range indexes give an empty mask or name, or change nothing.
 */
#include "platform/physics_layers.h"

#include "platform/log.h"

namespace platform {

Physics_Layers::Physics_Layers() : names_{"Default", "Obstacle", "Character", "Trigger"} {
    collides_with_.fill(all_layers);
}

int Physics_Layers::add(std::string_view name) {
    if (const int found = index_of(name); found >= 0) return found;
    if (count() >= max_layers) {
        log_error("physics layers are full, cannot add " + std::string(name));
        return -1;
    }
    names_.emplace_back(name);
    return count() - 1;
}

int Physics_Layers::index_of(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Physics_Layers::name_of(int index) const {
    // Outlives the call, so the out-of-range case can return a reference too.
    static const std::string none;
    return (index >= 0 && index < count()) ? names_[index] : none;
}

Layer_Mask Physics_Layers::mask(std::initializer_list<std::string_view> names) const {
    Layer_Mask out = 0;
    for (auto name : names) {
        const int index = index_of(name);
        if (index < 0)
            log_error("unknown physics layer " + std::string(name));
        else
            out |= layer_bit(index);
    }
    return out;
}

void Physics_Layers::set_collides(int a, int b, bool collides) {
    // A zero bit means an index outside 0 to 31, which must not reach the array.
    if (!layer_bit(a) || !layer_bit(b)) return;
    // Both rows change together because collides reads only row a: parting 1 and 2 clears bit 2 in
    // row 1 and bit 1 in row 2.
    if (collides) {
        collides_with_[a] |= layer_bit(b);
        collides_with_[b] |= layer_bit(a);
    } else {
        collides_with_[a] &= ~layer_bit(b);
        collides_with_[b] &= ~layer_bit(a);
    }
}

bool Physics_Layers::collides(int a, int b) const { return layer_bit(a) && (collision_mask(a) & layer_bit(b)) != 0; }

Layer_Mask Physics_Layers::collision_mask(int layer) const { return layer_bit(layer) ? collides_with_[layer] : 0; }

Physics_Layers& physics_layers() {
    static Physics_Layers registry;
    return registry;
}

}  // namespace platform
