/*
 * Compares Rect_Grid with a plain scan over the same rectangles, for crowds from 1 to 300. Before
 * each random rectangle is added, overlaps_any and first_clear_step are asked about it and must
 * agree with the scan; then it goes into both the grid and the placed list. The fixed seed makes a
 * failure repeatable.
 */
#include "game/Rect_Grid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Strict comparisons: rectangles that share an edge do not overlap. With p ending at x 10 and r
// starting there, 10 > 10 fails.
bool Overlap(const platform::Rect& p, const platform::Rect& r) {
    return p.right() > r.x && p.x < r.right() && p.y < r.bottom() && p.bottom() > r.y;
}

// Whether listed or in cells, and past the grid's edge too, the grid answers as a
// scan over every rect placed would.
TEST(RectGrid, AnswersAsAScanOfEveryRectAtAnyCrowd) {
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> at(-200, 2200), size(5, 300);
    Rect_Grid grid(128, 50, 16, 24);
    for (int crowd : {1, 5, 16, 17, 40, 300}) {
        grid.clear();
        std::vector<platform::Rect> placed;
        for (int i = 0; i < crowd; ++i) {
            const platform::Rect r{at(draw), at(draw) / 2, size(draw), size(draw) / 4};
            bool any = false;
            for (const auto& p : placed) any |= Overlap(p, r);
            ASSERT_EQ(grid.overlaps_any(r), any) << "crowd " << crowd << " rect " << i;
            // Fewest lifts of 25 units, 0 to 4, that free the rectangle from every placed one; -1
            // if all five heights are blocked.
            int clear = -1;
            for (int step = 0; step <= 4 && clear < 0; ++step) {
                platform::Rect raised = r;
                raised.y -= static_cast<float>(step) * 25;
                bool blocked = false;
                for (const auto& p : placed) blocked |= Overlap(p, raised);
                if (!blocked) clear = step;
            }
            ASSERT_EQ(grid.first_clear_step(r, 25, 4), clear) << "crowd " << crowd << " rect " << i;
            grid.add(r);
            placed.push_back(r);
        }
        // Rects that only touch a placed one do not overlap it.
        const platform::Rect& last = placed.back();
        EXPECT_TRUE(grid.overlaps_any(last)) << crowd;
        bool beside_any = false;
        // Touches last along its right edge but may still hit another rectangle, so the scan gives
        // the expected answer.
        const platform::Rect beside{last.right(), last.y, 1, last.h};
        for (const auto& p : placed) beside_any |= Overlap(p, beside);
        EXPECT_EQ(grid.overlaps_any(beside), beside_any) << crowd;
    }
}

}  // namespace
