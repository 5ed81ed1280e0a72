#pragma once
// Rects placed on the canvas, kept by the cells of a grid they cover, so testing a
// new rect against those placed costs its neighbourhood rather than the whole
// crowd. Rects past the grid's edge share its border cells. A few rects are only
// listed: scanning them costs less than filling cells.
#include <vector>

#include "platform/widgets/rect_transform.h"

class Rect_Grid {
public:
    Rect_Grid(float cell_width, float cell_height, int columns, int rows);
    void clear();
    // Open rects: two that only touch do not overlap.
    bool overlaps_any(const platform::Rect& r) const { return first_clear_step(r, 0, 0) < 0; }
    // The lowest step s in 0..max_steps at which r raised by s * rise overlaps no
    // rect placed, or -1. The steps share r's columns, found once.
    int first_clear_step(const platform::Rect& r, float rise, int max_steps) const;
    void add(const platform::Rect& r);

private:
    struct Span {
        int first_column, last_column, first_row, last_row;
    };
    Span span_of(const platform::Rect& r) const;
    void add_to_cells(const platform::Rect& r);
    static constexpr size_t few = 16;

    float per_column_, per_row_;  // cells per reference pixel
    int columns_, rows_;
    std::vector<std::vector<platform::Rect>> cells_;
    std::vector<int> used_;  // cells holding rects, to clear only those
    std::vector<platform::Rect> listed_;  // every rect added; in cells too once past `few`
};
