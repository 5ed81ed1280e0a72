#pragma once
// A soft glow around its object. Only the intensity is animated by the game (the
// command room's pulsing light); radius and colour are set once.
#include "platform/render/renderer.h"

namespace platform {

class Light_2D : public Renderer {
public:
    Light_2D() : Renderer(Kind::light) {}

    float intensity = 1;
    float radius = 1;  // world units
    Color color;
};

}  // namespace platform
