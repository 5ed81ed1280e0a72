#pragma once
// A ribbon behind a moving object: the object's recent positions, each kept for
// `time` seconds of game time, narrowing and fading towards the oldest.
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Trail_Renderer : public Renderer {
public:
    struct Point {
        Vec2 position;
        double born;
    };

    Trail_Renderer() : Renderer(Kind::trail) { points_.reserve(capacity); }

    float time = 0.4f;
    float width = 0.2f;
    Color color;
    Color end_color{1, 1, 1, 0};
    float min_vertex_distance = 0.05f;
    bool emitting = true;

    void clear() { points_.clear(); }
    // Oldest first; the object's current position is the head and is not stored.
    const std::vector<Point>& points() const { return points_; }

    void update() override;

    static constexpr size_t capacity = 96;

private:
    std::vector<Point> points_;
};

}  // namespace platform
