#include "platform/render/opaque_area.h"

#include <vector>

namespace platform {

Pixel_Rect largest_opaque_rect(const Bitmap& image) {
    // Row by row, each column's run of opaque pixels ending at the row is a bar; the
    // largest rectangle under the bars, found with a stack, is the best ending there.
    Pixel_Rect best;
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return best;
    const int w = image.width;
    std::vector<int> run(static_cast<size_t>(w) + 1, 0);  // a zero bar closes every row
    std::vector<int> stack;
    stack.reserve(static_cast<size_t>(w) + 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < w; ++x) run[static_cast<size_t>(x)] = image.at(x, y).a == 255 ? run[static_cast<size_t>(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && run[static_cast<size_t>(stack.back())] >= run[static_cast<size_t>(x)]) {
                const int height = run[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const Pixel_Rect r{left, y + 1 - height, x, y + 1};
                if (r.area() > best.area()) best = r;
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace platform
