/*
 * Finds whether a rect, or a raised copy of it, is free of the rects placed so far. Up to `few`
 * rects are scanned as a plain list; beyond that each rect is also stored in the cells it covers,
 * and a query looks just at its own cells. Both ways use the same overlap test, so they give the
 * same answer.
 */
#include "game/Rect_Grid.h"

Rect_Grid::Rect_Grid(float cell_width, float cell_height, int columns, int rows)
    : per_column_(1 / cell_width),
      per_row_(1 / cell_height),
      columns_(columns),
      rows_(rows),
      cells_(static_cast<size_t>(columns * rows)) {}

void Rect_Grid::clear() {
    // Touches just the cells in use; the rest are already empty.
    for (int cell : used_) cells_[static_cast<size_t>(cell)].clear();
    used_.clear();
    listed_.clear();
}

namespace {

bool Overlap(const platform::Rect& p, const platform::Rect& r) {
    return p.right() > r.x && p.x < r.right() && p.y < r.bottom() && p.bottom() > r.y;
}

// A point outside the grid, or not a number, falls in the nearest border cell.
int Cell_Along(float at, float per_cell, int count) {
    const float place = at * per_cell;
    // The negated test is also true for NaN, which a cast to int could not handle. With 10 cells
    // of 50 units, -20 gives cell 0, 120 gives 2 and 700 gives 9.
    if (!(place >= 1)) return 0;
    return place >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(place);
}

}  // namespace

Rect_Grid::Span Rect_Grid::span_of(const platform::Rect& r) const {
    return {Cell_Along(r.x, per_column_, columns_), Cell_Along(r.right(), per_column_, columns_),
            Cell_Along(r.y, per_row_, rows_), Cell_Along(r.bottom(), per_row_, rows_)};
}

int Rect_Grid::first_clear_step(const platform::Rect& r, float rise, int max_steps) const {
    const int first_column = Cell_Along(r.x, per_column_, columns_);
    const int last_column = Cell_Along(r.right(), per_column_, columns_);
    const auto overlaps = [&](const platform::Rect& raised) {
        if (listed_.size() <= few) {
            for (const platform::Rect& p : listed_)
                if (Overlap(p, raised)) return true;
            return false;
        }
        const int last_row = Cell_Along(raised.bottom(), per_row_, rows_);
        for (int row = Cell_Along(raised.y, per_row_, rows_); row <= last_row; ++row)
            for (int column = first_column; column <= last_column; ++column)
                for (const platform::Rect& p : cells_[static_cast<size_t>(row * columns_ + column)])
                    if (Overlap(p, raised)) return true;
        return false;
    };
    // Raising lowers y: with y 100 and rise 20, step 2 tests at 60. Step 0 is the rect where it
    // stands.
    for (int step = 0; step <= max_steps; ++step) {
        platform::Rect raised = r;
        raised.y -= static_cast<float>(step) * rise;
        if (!overlaps(raised)) return step;
    }
    return -1;
}

void Rect_Grid::add(const platform::Rect& r) {
    listed_.push_back(r);
    // The 17th rect moves all those listed, itself included, into the cells; later ones are added
    // singly.
    if (listed_.size() == few + 1)
        for (const platform::Rect& p : listed_) add_to_cells(p);
    else if (listed_.size() > few + 1)
        add_to_cells(r);
}

void Rect_Grid::add_to_cells(const platform::Rect& r) {
    const Span s = span_of(r);
    for (int row = s.first_row; row <= s.last_row; ++row)
        for (int column = s.first_column; column <= s.last_column; ++column) {
            const int cell = row * columns_ + column;
            auto& rects = cells_[static_cast<size_t>(cell)];
            // Noted while still empty, so a cell enters used_ once.
            if (rects.empty()) used_.push_back(cell);
            rects.push_back(r);
        }
}
