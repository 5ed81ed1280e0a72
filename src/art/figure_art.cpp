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
    const Bitmap* image = nullptr;
    const Figure_Layer* layer = nullptr;
    Vec2 origin, across, up;
};

Vec2 turned(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// As the renderer lays a sprite on its object: a flip mirrors it about its pivot.
Placed place(const Bitmap& image, const Figure_Layer& l) {
    const Vec2 size = image.world_size();
    const float px = l.flip_x ? 1 - image.pivot.x : image.pivot.x, py = l.flip_y ? 1 - image.pivot.y : image.pivot.y;
    const auto on_figure = [&](float x, float y) { return l.at + turned({x * l.scale.x, y * l.scale.y}, l.rotation); };
    const Vec2 lo{-px * size.x, -py * size.y};
    Placed p{&image, &l, on_figure(lo.x, lo.y), {}, {}};
    p.across = on_figure(lo.x + size.x, lo.y) - p.origin;
    p.up = on_figure(lo.x, lo.y + size.y) - p.origin;
    return p;
}

struct Frame {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void add(Vec2 v) { x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y); }
};

// Premultiplied, so that parts blend over one another as they would on screen.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Samples per pixel along each axis: enough that every texel under the pixel counts.
int samples_for(const Placed& p, float pixels_per_unit) {
    const float texels_per_pixel = std::max(p.image->width / (p.across.length() * pixels_per_unit),
                                            p.image->height / (p.up.length() * pixels_per_unit));
    return std::clamp(static_cast<int>(std::ceil(texels_per_pixel - 0.01f)), 1, 4);
}

void lay_over(std::vector<Premultiplied>& out, int width, int height, Vec2 top_left, float pixels_per_unit, const Placed& p) {
    const Bitmap& image = *p.image;
    Frame f;
    for (const Vec2 c : {p.origin, p.origin + p.across, p.origin + p.up, p.origin + p.across + p.up}) f.add(c);
    const int cx0 = std::max(0, static_cast<int>(std::floor((f.x0 - top_left.x) * pixels_per_unit)));
    const int cx1 = std::min(width, static_cast<int>(std::ceil((f.x1 - top_left.x) * pixels_per_unit)));
    const int cy0 = std::max(0, static_cast<int>(std::floor((top_left.y - f.y1) * pixels_per_unit)));
    const int cy1 = std::min(height, static_cast<int>(std::ceil((top_left.y - f.y0) * pixels_per_unit)));
    // World to picture: solve point = origin + s * across + t * up. Both are steps
    // along the frame's pixels, in texels of the picture.
    const float det = p.across.x * p.up.y - p.across.y * p.up.x;
    if (std::abs(det) < 1e-12f) return;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Vec2 s_of{p.up.y / det * w, -p.up.x / det * w}, t_of{-p.across.y / det * h, p.across.x / det * h};
    const Vec2 corner = top_left - p.origin;
    const float u0 = corner.x * s_of.x + corner.y * s_of.y, v0 = corner.x * t_of.x + corner.y * t_of.y;
    const float u_dx = s_of.x / pixels_per_unit, u_dy = -s_of.y / pixels_per_unit;
    const float v_dx = t_of.x / pixels_per_unit, v_dy = -t_of.y / pixels_per_unit;
    const bool flip_x = p.layer->flip_x, flip_y = p.layer->flip_y;
    const int n = samples_for(p, pixels_per_unit);
    // The tint is the layer's throughout: sums of texels are taken in integers and
    // tinted once a pixel.
    const platform::Color& tint = p.layer->tint;
    const float alpha_scale = tint.a / (255.0f * static_cast<float>(n * n));
    const float colour_scale = alpha_scale / 255.0f;
    float offsets[4];
    for (int i = 0; i < n; ++i) offsets[i] = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // The texel under a sample, -1 off the picture.
    const auto column = [&](float u) {
        if (u < 0 || u >= w) return -1;
        return std::min(static_cast<int>(flip_x ? w - u : u), image.width - 1);
    };
    const auto row = [&](float v) {
        if (v < 0 || v >= h) return -1;
        return std::max(image.height - 1 - static_cast<int>(flip_y ? h - v : v), 0);
    };
    const auto lay = [&](int x, int y, const uint32_t (&sum)[4]) {
        if (sum[3] == 0) return;
        Premultiplied& o = out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        const float cover = static_cast<float>(sum[3]) * alpha_scale, keep = 1 - cover;
        o = {static_cast<float>(sum[0]) * colour_scale * tint.r + o.r * keep,
             static_cast<float>(sum[1]) * colour_scale * tint.g + o.g * keep,
             static_cast<float>(sum[2]) * colour_scale * tint.b + o.b * keep, cover + o.a * keep};
    };
    const auto take = [](uint32_t (&sum)[4], platform::Rgba8 t) {
        sum[0] += t.r * t.a, sum[1] += t.g * t.a, sum[2] += t.b * t.a, sum[3] += t.a;
    };
    if (u_dy == 0 && v_dx == 0) {
        // Upright, as nearly every part stands: the texel columns and rows are found once.
        std::vector<int> columns(static_cast<size_t>(std::max(cx1 - cx0, 0) * n)), rows(static_cast<size_t>(std::max(cy1 - cy0, 0) * n));
        for (int x = cx0; x < cx1; ++x)
            for (int i = 0; i < n; ++i) columns[static_cast<size_t>((x - cx0) * n + i)] = column(u0 + (static_cast<float>(x) + offsets[i]) * u_dx);
        for (int y = cy0; y < cy1; ++y)
            for (int i = 0; i < n; ++i) rows[static_cast<size_t>((y - cy0) * n + i)] = row(v0 + (static_cast<float>(y) + offsets[i]) * v_dy);
        for (int y = cy0; y < cy1; ++y)
            for (int x = cx0; x < cx1; ++x) {
                uint32_t sum[4] = {0, 0, 0, 0};
                for (int sy = 0; sy < n; ++sy) {
                    const int ty = rows[static_cast<size_t>((y - cy0) * n + sy)];
                    if (ty < 0) continue;
                    const platform::Rgba8* line = &image.pixels[static_cast<size_t>(ty) * static_cast<size_t>(image.width)];
                    for (int sx = 0; sx < n; ++sx)
                        if (const int tx = columns[static_cast<size_t>((x - cx0) * n + sx)]; tx >= 0 && line[tx].a) take(sum, line[tx]);
                }
                lay(x, y, sum);
            }
        return;
    }
    for (int y = cy0; y < cy1; ++y)
        for (int x = cx0; x < cx1; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const float fx = static_cast<float>(x) + offsets[sx], fy = static_cast<float>(y) + offsets[sy];
                    const int tx = column(u0 + fx * u_dx + fy * u_dy), ty = row(v0 + fx * v_dx + fy * v_dy);
                    if (tx >= 0 && ty >= 0) take(sum, image.at(tx, ty));
                }
            lay(x, y, sum);
        }
}

uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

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
        if (!image || image->empty() || l.tint.a <= 0) continue;
        placed.push_back(place(*image, l));
        const Placed& p = placed.back();
        for (const Vec2 c : {p.origin, p.origin + p.across, p.origin + p.up, p.origin + p.across + p.up}) f.add(c);
    }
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
    image.pivot = {-top_left.x * pixels_per_unit / width, 1 - top_left.y * pixels_per_unit / height};
    for (size_t i = 0; i < out.size(); ++i) {
        const Premultiplied& c = out[i];
        if (c.a <= 0) continue;
        image.pixels[i] = {to_byte(c.r / c.a), to_byte(c.g / c.a), to_byte(c.b / c.a), to_byte(c.a)};
    }
    return image;
}

platform::Sprite_Id figure_sprite(platform::Sprite_Registry& sprites, std::vector<Figure_Layer> layers, float pixels_per_unit) {
    const std::string key = key_of(layers, pixels_per_unit);
    return sprites.add(key, [&sprites, layers = std::move(layers), pixels_per_unit] {
        return compose_figure(sprites, layers, pixels_per_unit);
    });
}

}  // namespace art
