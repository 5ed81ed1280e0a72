#include "platform/render/layer_compositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A layer's picture coordinates as steps along the frame: texel (u, v) of pixel
// (x, y) is u0 + x * du_dx + y * du_dy, and the same for v.
struct Mapping {
    double u0, du_dx, du_dy, v0, dv_dx, dv_dy;
    bool usable = false;
};

Mapping map_layer(const Composed_Layer& layer) {
    const Vec2 across = layer.br - layer.bl, up = layer.tl - layer.bl;
    const double det = static_cast<double>(across.x) * up.y - static_cast<double>(across.y) * up.x;
    if (std::abs(det) < 1e-9) return {};
    const double w = layer.image->width(), h = layer.image->height();
    // s = ((p - bl) x up) / det rightwards, t = (across x (p - bl)) / det upwards; v runs down.
    const double s_dx = up.y / det, s_dy = -up.x / det;
    const double t_dx = -across.y / det, t_dy = across.x / det;
    const double px = 0.5 - layer.bl.x, py = 0.5 - layer.bl.y;  // pixel centres
    const double s0 = px * s_dx + py * s_dy, t0 = px * t_dx + py * t_dy;
    return {s0 * w, s_dx * w, s_dy * w, (1 - t0) * h, -t_dx * h, -t_dy * h, true};
}

uint8_t mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// What each channel's value becomes under the veil.
struct Veil {
    std::array<uint8_t, 256> r, g, b;
    explicit Veil(Rgba8 c) {
        for (int d = 0; d < 256; ++d) {
            const auto under = [&](int channel) { return static_cast<uint8_t>(channel * c.a / 255 + (255 - c.a) * d / 255); };
            r[static_cast<size_t>(d)] = under(c.r), g[static_cast<size_t>(d)] = under(c.g), b[static_cast<size_t>(d)] = under(c.b);
        }
    }
};

// One layer over a row. The picture's size and steps are read into locals first:
// the byte stores would otherwise make the compiler read them again at every
// pixel. An untinted layer skips the tint's products, which change nothing at 255.
template <bool tinted>
void lay_row(Rgba8* line, const Composed_Layer& layer, const Mapping& m, int y, int width) {
    const Tiled_Pixels& image = *layer.image;
    const int w = image.width(), h = image.height();
    const Rgba8 tint = layer.tint;
    double u = m.u0 + y * m.du_dy, v = m.v0 + y * m.dv_dy;
    const double du = m.du_dx, dv = m.dv_dx;
    for (int x = 0; x < width; ++x, u += du, v += dv) {
        if (u < 0 || v < 0) continue;
        const int ix = static_cast<int>(u), iy = static_cast<int>(v);
        if (ix >= w || iy >= h) continue;
        const Rgba8 texel = image.at(ix, iy);
        const int a = tinted ? mul255(texel.a, tint.a) : texel.a;
        if (a == 0) continue;
        Rgba8& d = line[x];
        const int r = tinted ? mul255(texel.r, tint.r) : texel.r;
        const int g = tinted ? mul255(texel.g, tint.g) : texel.g;
        const int b = tinted ? mul255(texel.b, tint.b) : texel.b;
        d.r = static_cast<uint8_t>(d.r + (r - d.r) * a / 255);
        d.g = static_cast<uint8_t>(d.g + (g - d.g) * a / 255);
        d.b = static_cast<uint8_t>(d.b + (b - d.b) * a / 255);
    }
}

void compose_rows(std::span<const Composed_Layer> layers, std::span<const Mapping> maps, Rgba8 clear, int width,
                  int row0, int row1, uint32_t* out, const Veil* veil) {
    std::vector<Rgba8> line(static_cast<size_t>(width));
    for (int y = row0; y < row1; ++y) {
        std::fill(line.begin(), line.end(), Rgba8{clear.r, clear.g, clear.b, 255});
        for (size_t l = 0; l < layers.size(); ++l) {
            if (!maps[l].usable) continue;
            if (layers[l].tint == Rgba8{255, 255, 255, 255})
                lay_row<false>(line.data(), layers[l], maps[l], y, width);
            else
                lay_row<true>(line.data(), layers[l], maps[l], y, width);
        }
        uint32_t* row = out + static_cast<size_t>(y) * static_cast<size_t>(width);
        if (veil)
            for (Rgba8& p : line) p = {veil->r[p.r], veil->g[p.g], veil->b[p.b], 255};
        for (int x = 0; x < width; ++x) {
            const Rgba8 p = line[static_cast<size_t>(x)];
            row[x] = 0xff000000u | (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b;
        }
    }
}

}  // namespace

void compose_layers(std::span<const Composed_Layer> layers, Rgba8 clear, int width, int height, uint32_t* out,
                    int threads, Rgba8 veil) {
    if (width <= 0 || height <= 0) return;
    const std::optional<Veil> over = veil.a > 0 ? std::optional<Veil>(veil) : std::nullopt;
    const Veil* veil_table = over ? &*over : nullptr;
    std::vector<Mapping> maps;
    for (const Composed_Layer& layer : layers)
        maps.push_back(layer.image && !layer.image->empty() ? map_layer(layer) : Mapping{});
    const int bands = std::clamp(threads, 1, height);
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(compose_rows, layers, std::span<const Mapping>(maps), clear, width, height * band / bands,
                             height * (band + 1) / bands, out, veil_table);
    compose_rows(layers, maps, clear, width, 0, height / bands, out, veil_table);
    for (auto& helper : helpers) helper.join();
}

}  // namespace platform
