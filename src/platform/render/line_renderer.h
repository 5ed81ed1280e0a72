#pragma once
// A polyline of constant width, in world space or in its object's space, with a
// colour that runs from the first point to the last.
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Line_Renderer : public Renderer {
public:
    Line_Renderer() : Renderer(Kind::line) {}

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    Color end_color;
    bool world_space = true;

    Vec2 world_point(size_t i) const {
        return world_space ? points[i].xy() : object().local_to_world(points[i]).xy();
    }
};

}  // namespace platform
