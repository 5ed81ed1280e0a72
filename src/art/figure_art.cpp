/*
 * Composes several sprites into one picture, and makes mirrored copies of single sprites. Each
 * layer is first placed as a parallelogram in world units, and the box around them all fixes the
 * picture's size. Then each layer is painted in turn by walking the output pixels and looking up
 * the texel under each, blending in premultiplied colour, which is divided out again at the end.
 * World y runs up and picture rows run down, so the sign of y turns wherever the two meet. The
 * sprite functions register this work under keys that describe the result.
 */
#include "art/figure_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

using platform::Bitmap;
using platform::Vec2;

// A part's picture placed on the figure: the corner at the picture's bottom-left
// and the steps along its width and height, in world units.
struct Placed {
    // Borrowed from the registry and from the caller's layers, so a Placed must not be kept beyond
    // compose_figure.
    const Bitmap* image = nullptr;
    const Figure_Layer* layer = nullptr;
    Vec2 origin, across, up;
};

// Turns counter-clockwise with y up: {1, 0} by 90 degrees becomes {0, 1}.
Vec2 turned(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// As the renderer lays a sprite on its object: a flip mirrors it about its pivot.
Placed place(const Bitmap& image, const Figure_Layer& l) {
    const Vec2 size = image.world_size();
    // A picture 2 units wide with its pivot at 0.25 spans -0.5 to 1.5, and flipped -1.5 to 0.5.
    // Only the box moves here; lay_over mirrors the texels.
    const float px = l.flip_x ? 1 - image.pivot.x : image.pivot.x, py = l.flip_y ? 1 - image.pivot.y : image.pivot.y;
    // Scale, then turn, then move: scaling after the turn would skew the part.
    const auto on_figure = [&](float x, float y) { return l.at + turned({x * l.scale.x, y * l.scale.y}, l.rotation); };
    const Vec2 lo{-px * size.x, -py * size.y};
    Placed p{&image, &l, on_figure(lo.x, lo.y), {}, {}};
    p.across = on_figure(lo.x + size.x, lo.y) - p.origin;
    p.up = on_figure(lo.x, lo.y + size.y) - p.origin;
    return p;
}

struct Frame {
    // Starts inside out, so the first point added sets all four sides.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void add(Vec2 v) { x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y); }
};

// Premultiplied, so that parts blend over one another as they would on screen.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

void lay_over(std::vector<Premultiplied>& out, int width, int height, Vec2 top_left, float pixels_per_unit, const Placed& p) {
    const Bitmap& image = *p.image;
    Frame f;
    for (const Vec2 c : {p.origin, p.origin + p.across, p.origin + p.up, p.origin + p.across + p.up}) f.add(c);
    // The pixels the part may touch, rounded outwards and cut to the picture, which keeps the
    // writes to out within bounds.
    const int cx0 = std::max(0, static_cast<int>(std::floor((f.x0 - top_left.x) * pixels_per_unit)));
    const int cx1 = std::min(width, static_cast<int>(std::ceil((f.x1 - top_left.x) * pixels_per_unit)));
    const int cy0 = std::max(0, static_cast<int>(std::floor((top_left.y - f.y1) * pixels_per_unit)));
    const int cy1 = std::min(height, static_cast<int>(std::ceil((top_left.y - f.y0) * pixels_per_unit)));
    // World to picture: solve point = origin + s * across + t * up. Both are steps
    // along the frame's pixels, in texels of the picture.
    const float det = p.across.x * p.up.y - p.across.y * p.up.x;
    // A part scaled to nothing along one axis has no area, and dividing by det would fail.
    if (std::abs(det) < 1e-12f) return;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Texels per world unit. For an upright picture of 140 pixels over 2 units, det is 4 and s_of
    // is {2 / 4 * 140, 0} = {70, 0}.
    const Vec2 s_of{p.up.y / det * w, -p.up.x / det * w}, t_of{-p.across.y / det * h, p.across.x / det * h};
    const Vec2 corner = top_left - p.origin;
    const float u0 = corner.x * s_of.x + corner.y * s_of.y, v0 = corner.x * t_of.x + corner.y * t_of.y;
    // Texels per output pixel. With 70 pixels a unit on both sides the step is 1, so texels are
    // copied one for one; the y steps are negated because rows go down.
    const float u_dx = s_of.x / pixels_per_unit, u_dy = -s_of.y / pixels_per_unit;
    const float v_dx = t_of.x / pixels_per_unit, v_dy = -t_of.y / pixels_per_unit;
    const bool flip_x = p.layer->flip_x, flip_y = p.layer->flip_y;
    const platform::Color& tint = p.layer->tint;
    const float alpha_scale = tint.a / 255.0f, colour_scale = alpha_scale / 255.0f;
    // The texel under a sample, -1 off the picture.
    const auto column = [&](float u) {
        if (u < 0 || u >= w) return -1;
        // A flip turns u = 0 into w, one past the last column, hence the limit.
        return std::min(static_cast<int>(flip_x ? w - u : u), image.width - 1);
    };
    const auto row = [&](float v) {
        if (v < 0 || v >= h) return -1;
        // v counts up from the bottom: in a picture 10 high, v = 3.2 is row 6, or row 3 when
        // flipped. The limit catches a flipped v of 0, which would give -1.
        return std::max(image.height - 1 - static_cast<int>(flip_y ? h - v : v), 0);
    };
    // The nearest texel at the pixel's centre, as the renderer samples, tinted and laid over.
    const auto lay = [&](int x, int y, platform::Rgba8 t) {
        if (t.a == 0) return;
        Premultiplied& o = out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        // The new part covers what lies below by its own alpha times the tint's: a texel alpha of
        // 128 under a full tint covers 0.502 and keeps 0.498.
        const float cover = t.a * alpha_scale, keep = 1 - cover;
        const float c = t.a * colour_scale;
        o = {t.r * c * tint.r + o.r * keep, t.g * c * tint.g + o.g * keep, t.b * c * tint.b + o.b * keep, cover + o.a * keep};
    };
    // Here u depends on x alone and v on y alone. The test is exact, as a part with the least turn
    // left in it must take the general loop below.
    if (u_dy == 0 && v_dx == 0) {
        // Upright, as nearly every part stands: the texel columns and rows are found once.
        std::vector<int> columns(static_cast<size_t>(std::max(cx1 - cx0, 0))), rows(static_cast<size_t>(std::max(cy1 - cy0, 0)));
        for (int x = cx0; x < cx1; ++x) columns[static_cast<size_t>(x - cx0)] = column(u0 + (static_cast<float>(x) + 0.5f) * u_dx);
        for (int y = cy0; y < cy1; ++y) rows[static_cast<size_t>(y - cy0)] = row(v0 + (static_cast<float>(y) + 0.5f) * v_dy);
        for (int y = cy0; y < cy1; ++y) {
            const int ty = rows[static_cast<size_t>(y - cy0)];
            if (ty < 0) continue;
            const platform::Rgba8* line = &image.pixels[static_cast<size_t>(ty) * static_cast<size_t>(image.width)];
            for (int x = cx0; x < cx1; ++x)
                if (const int tx = columns[static_cast<size_t>(x - cx0)]; tx >= 0) lay(x, y, line[tx]);
        }
        return;
    }
    for (int y = cy0; y < cy1; ++y)
        for (int x = cx0; x < cx1; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const int tx = column(u0 + fx * u_dx + fy * u_dy), ty = row(v0 + fx * v_dx + fy * v_dy);
            if (tx >= 0 && ty >= 0) lay(x, y, image.at(tx, ty));
        }
}

// Clamped before the cast, since a tint above 1 can push a colour past the byte's range; the half
// rounds to nearest.
uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Everything that changes the picture must be in the key: a field added to Figure_Layer but not
// here would let different figures share one picture. Numbers are written to six decimals, so
// smaller differences count as equal.
std::string key_of(const std::vector<Figure_Layer>& layers, float pixels_per_unit) {
    std::string key = "figure/" + std::to_string(pixels_per_unit);
    for (const Figure_Layer& l : layers) {
        key += '/' + std::to_string(l.sprite);
        for (float v : {l.at.x, l.at.y, l.rotation, l.scale.x, l.scale.y, l.tint.r, l.tint.g, l.tint.b, l.tint.a})
            key += ',' + std::to_string(v);
        key += l.flip_x ? ",x" : "";
        key += l.flip_y ? ",y" : "";
    }
    return key;
}

}  // namespace

Bitmap compose_figure(platform::Sprite_Registry& sprites, std::span<const Figure_Layer> layers, float pixels_per_unit) {
    std::vector<Placed> placed;
    Frame f;
    for (const Figure_Layer& l : layers) {
        const Bitmap* image = sprites.pixels(l.sprite);
        // Parts that paint nothing are dropped before measuring, so they do not widen the picture
        // either.
        if (!image || image->empty() || l.tint.a <= 0) continue;
        placed.push_back(place(*image, l));
        const Placed& p = placed.back();
        for (const Vec2 c : {p.origin, p.origin + p.across, p.origin + p.up, p.origin + p.across + p.up}) f.add(c);
    }
    // Must come before the sizes are worked out: with no parts the frame is still inside out, and
    // the next line divides by pixels_per_unit.
    if (placed.empty() || pixels_per_unit <= 0) return {};
    // A pixel of room on every side for the parts' soft edges.
    const float pad = 1 / pixels_per_unit;
    const Vec2 top_left{f.x0 - pad, f.y1 + pad};
    const int width = static_cast<int>(std::ceil((f.x1 - f.x0 + 2 * pad) * pixels_per_unit));
    const int height = static_cast<int>(std::ceil((f.y1 - f.y0 + 2 * pad) * pixels_per_unit));
    std::vector<Premultiplied> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (const Placed& p : placed) lay_over(out, width, height, top_left, pixels_per_unit, p);

    Bitmap image(width, height);
    image.pixels_per_unit = pixels_per_unit;
    // The figure's origin as a fraction of the picture, y from the bottom. Two units square at 70
    // pixels, standing on the origin, pads to 142 pixels: 71 / 142 = 0.5 across and 1 - 141 / 142,
    // about 0.007, up.
    image.pivot = {-top_left.x * pixels_per_unit / width, 1 - top_left.y * pixels_per_unit / height};
    for (size_t i = 0; i < out.size(); ++i) {
        const Premultiplied& c = out[i];
        // Avoids dividing by zero where no part has painted.
        if (c.a <= 0) continue;
        image.pixels[i] = {to_byte(c.r / c.a), to_byte(c.g / c.a), to_byte(c.b / c.a), to_byte(c.a)};
    }
    return image;
}

platform::Sprite_Id figure_sprite(platform::Sprite_Registry& sprites, std::vector<Figure_Layer> layers, float pixels_per_unit) {
    // Made before the layers are moved into the painter, which would leave the list empty.
    const std::string key = key_of(layers, pixels_per_unit);
    // The painter owns its layers but only refers to the registry, so it must not run once the
    // registry is gone.
    return sprites.add_derived(key, [&sprites, layers = std::move(layers), pixels_per_unit] {
        return compose_figure(sprites, layers, pixels_per_unit);
    });
}

platform::Sprite_Id mirrored_sprite(platform::Sprite_Registry& sprites, platform::Sprite_Id sprite) {
    if (sprite == platform::no_sprite) return platform::no_sprite;
    return sprites.add_derived(sprites.key(sprite) + "/mirrored", [&sprites, sprite] {
        const Bitmap* source = sprites.pixels(sprite);
        if (!source || source->empty()) return Bitmap{};
        Bitmap image = *source;
        // Reads from the source, not the copy, whose left half is already overwritten when the
        // right half is reached.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.at(x, y) = source->at(image.width - 1 - x, y);
        // Pivot and side borders follow the pixels: a pivot at 0.25 moves to 0.75 and stays on the
        // same spot of the drawing.
        image.pivot.x = 1 - image.pivot.x;
        std::swap(image.border.left, image.border.right);
        return image;
    });
}

}  // namespace art
