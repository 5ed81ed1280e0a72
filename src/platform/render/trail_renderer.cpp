/*
 * Each update drops expired points from the front, then, while emitting, appends the current
 * position once it is far enough from the last point, dropping the oldest at capacity.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

namespace platform {

void Trail_Renderer::update() {
    const double now = Behaviour::time().time;
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    const Vec2 here = object().position().xy();
    if (!points_.empty() && (here - points_.back().position).length() < min_vertex_distance) return;
    if (points_.size() == capacity) points_.erase(points_.begin());
    points_.push_back({here, now});
}

}  // namespace platform
