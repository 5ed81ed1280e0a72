#include "platform/render/opaque_area.h"

#include <vector>

namespace platform {

Pixel_Rect largest_opaque_rect(const Bitmap& image) {
    // Row by row, each column's run of opaque pixels ending at the row is a bar; the
    // largest rectangle under the bars, found with a stack, is the best ending there.
    // Neighbouring bars of one height go on the stack as one: a big picture's rows
    // are long stretches of equal bars, and walking them bar by bar cost a frame.
    Pixel_Rect best;
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return best;
    const int w = image.width;
    std::vector<int> run(static_cast<size_t>(w), 0);
    struct Bar {
        int left, height;
    };
    std::vector<Bar> stack;
    stack.reserve(static_cast<size_t>(w) + 1);
    for (int y = 0; y < image.height; ++y) {
        const Rgba8* row = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(w)];
        for (int x = 0; x < w; ++x) run[static_cast<size_t>(x)] = row[x].a == 255 ? run[static_cast<size_t>(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w;) {
            const int height = x < w ? run[static_cast<size_t>(x)] : 0;  // a zero bar closes every row
            int end = x + 1;
            while (end < w && run[static_cast<size_t>(end)] == height) ++end;
            int left = x;
            while (!stack.empty() && stack.back().height >= height) {
                const Bar bar = stack.back();
                stack.pop_back();
                const Pixel_Rect r{bar.left, y + 1 - bar.height, x, y + 1};
                if (r.area() > best.area()) best = r;
                left = bar.left;
            }
            stack.push_back({left, height});
            x = end;
        }
    }
    return best;
}

}  // namespace platform
