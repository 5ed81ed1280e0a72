#include "game/Rect_Grid.h"

#include <cmath>

Rect_Grid::Rect_Grid(float cell_width, float cell_height, int columns, int rows)
    : cell_width_(cell_width),
      cell_height_(cell_height),
      columns_(columns),
      rows_(rows),
      cells_(static_cast<size_t>(columns * rows)) {}

void Rect_Grid::clear() {
    for (int cell : used_) cells_[static_cast<size_t>(cell)].clear();
    used_.clear();
}

// A point outside the grid, or not a number, falls in the nearest border cell.
int Rect_Grid::cell_along(float at, float cell, int count) const {
    const float place = std::floor(at / cell);
    if (!(place > 0)) return 0;
    return place >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(place);
}

Rect_Grid::Span Rect_Grid::span_of(const platform::Rect& r) const {
    return {cell_along(r.x, cell_width_, columns_), cell_along(r.right(), cell_width_, columns_),
            cell_along(r.y, cell_height_, rows_), cell_along(r.bottom(), cell_height_, rows_)};
}

bool Rect_Grid::overlaps_any(const platform::Rect& r) const {
    const Span s = span_of(r);
    for (int row = s.first_row; row <= s.last_row; ++row)
        for (int column = s.first_column; column <= s.last_column; ++column)
            for (const platform::Rect& p : cells_[static_cast<size_t>(row * columns_ + column)])
                if (p.right() > r.x && p.x < r.right() && p.y < r.bottom() && p.bottom() > r.y) return true;
    return false;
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
