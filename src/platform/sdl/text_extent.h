#pragma once
// Where a shown label's text lands in window pixels, laid out as it is drawn.
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace platform::sdl {

struct Text_Extent {
    const Label* label = nullptr;
    Rect text;  // the drawn lines' bounds
    Rect box;   // the label's own rect
    int missing_glyphs = 0;  // characters its face lacks, drawn as the placeholder
};

}  // namespace platform::sdl
