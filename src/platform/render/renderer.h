#pragma once
// What every drawn component shares: a place in the draw order. A renderer is drawn
// while it is enabled and its object is active. Renderers enter the engine's render
// world when added and leave it when destroyed, so drawing walks a list instead of
// searching the scene. Sorting_Group makes an object's subtree sort as one unit, so
// a cat's parts stay together whatever the other cats do.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/render/sorting_layer.h"
#include "platform/scene.h"

namespace platform {

class Render_World;

// Sorting by layer, then order in layer, then creation.
struct Draw_Order {
    Sorting_Layer sorting_layer = sorting_layers().default_layer();
    int order_in_layer = 0;
    // Unknown names are logged and leave the layer as it was.
    bool set_sorting_layer(std::string_view name);
};

class Renderer : public Behaviour, public Draw_Order {
public:
    enum class Kind { sprite, line, trail, particles, light };
    explicit Renderer(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    uint64_t sequence() const { return sequence_; }

    void awake() final;
    void on_destroy() final;

private:
    friend class Render_World;
    Kind kind_;
    uint64_t sequence_ = 0;
    size_t slot_ = 0;  // place in the render world's list
};

class Sorting_Group : public Behaviour, public Draw_Order {
public:
    uint64_t sequence() const { return sequence_; }
    void awake() final;
    void on_destroy() final;

private:
    friend class Render_World;
    uint64_t sequence_ = 0;
    size_t slot_ = 0;
};

}  // namespace platform
