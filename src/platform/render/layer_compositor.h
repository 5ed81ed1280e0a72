#pragma once
// Composes turned, tinted pictures back to front into one frame, as a renderer
// would draw them one by one: nearest texel at each pixel's centre, blended by
// its alpha. A software renderer spends most of a title frame drawing the turning
// sky as triangles; composed here in bands on a few threads it costs a few
// milliseconds, and the frame is then one opaque copy.
#include <cstdint>
#include <span>

#include "platform/math.h"
#include "platform/render/tiled_pixels.h"

namespace platform {

struct Composed_Layer {
    const Tiled_Pixels* image = nullptr;
    // Where the picture's bottom-left, bottom-right and top-left corners fall on the frame.
    Vec2 bl, br, tl;
    Rgba8 tint{255, 255, 255, 255};
};

// `out` holds width * height pixels as 0xAARRGGBB, rows from the top, every one opaque.
// A veil (alpha above 0) is laid over the whole frame last, rounded as a software
// renderer blends a plain box: its colour premultiplied, then the frame's share,
// each truncated.
void compose_layers(std::span<const Composed_Layer> layers, Rgba8 clear, int width, int height, uint32_t* out,
                    int threads, Rgba8 veil = {});

}  // namespace platform
