#include "game/Rect_Grid.h"

#include <cstdint>

Rect_Grid::Rect_Grid(float cell_width, float cell_height, int columns, int rows)
    : per_column_(1 / cell_width),
      per_row_(1 / cell_height),
      columns_(columns),
      rows_(rows),
      cells_(static_cast<size_t>(columns * rows)) {}

void Rect_Grid::clear() {
    for (int cell : used_) cells_[static_cast<size_t>(cell)].clear();
    used_.clear();
}

namespace {

// A point outside the grid, or not a number, falls in the nearest border cell.
int Cell_Along(float at, float per_cell, int count) {
    const float place = at * per_cell;
    if (!(place >= 1)) return 0;
    return place >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(place);
}

}  // namespace

Rect_Grid::Span Rect_Grid::span_of(const platform::Rect& r) const {
    return {Cell_Along(r.x, per_column_, columns_), Cell_Along(r.right(), per_column_, columns_),
            Cell_Along(r.y, per_row_, rows_), Cell_Along(r.bottom(), per_row_, rows_)};
}

int Rect_Grid::first_clear_step(const platform::Rect& r, float rise, int max_steps) const {
    // The steps' rects, raised exactly as a test of each step alone would raise them.
    constexpr int most = 31;
    if (max_steps > most) max_steps = most;
    float tops[most + 1], bottoms[most + 1];
    for (int step = 0; step <= max_steps; ++step) {
        platform::Rect raised = r;
        raised.y -= static_cast<float>(step) * rise;
        tops[step] = raised.y;
        bottoms[step] = raised.bottom();
    }
    const uint32_t all = static_cast<uint32_t>((uint64_t{2} << max_steps) - 1);
    uint32_t blocked = 0;
    const Span s = span_of({r.x, tops[max_steps], r.w, r.bottom() - tops[max_steps]});
    for (int row = s.first_row; row <= s.last_row; ++row)
        for (int column = s.first_column; column <= s.last_column; ++column)
            for (const platform::Rect& p : cells_[static_cast<size_t>(row * columns_ + column)]) {
                if (!(p.right() > r.x && p.x < r.right())) continue;
                for (int step = 0; step <= max_steps; ++step)
                    if (p.y < bottoms[step] && p.bottom() > tops[step]) blocked |= 1u << step;
                if (blocked == all) return -1;
            }
    for (int step = 0; step <= max_steps; ++step)
        if (!(blocked & (1u << step))) return step;
    return -1;
}

void Rect_Grid::add(const platform::Rect& r) {
    const Span s = span_of(r);
    for (int row = s.first_row; row <= s.last_row; ++row)
        for (int column = s.first_column; column <= s.last_column; ++column) {
            const int cell = row * columns_ + column;
            auto& rects = cells_[static_cast<size_t>(cell)];
            if (rects.empty()) used_.push_back(cell);
            rects.push_back(r);
        }
}
