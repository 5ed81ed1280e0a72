/*
 * Draws a Render_World through an SDL_Renderer as one camera sees it. Each draw() fetches the
 * drawing order, looks for the largest opaque rectangle of a sprite (the cover), puts the leading
 * run of sprites on screen from a kept backdrop where it can, and then draws the rest one by one.
 * Sprites behind the cover are clipped to what it leaves open. Upright pictures go out as texture
 * copies; turned ones, lines, trails, particles and lights are gathered as triangles in vertices_
 * and indices_ and sent by flush(). The helpers read camera_, order_ and cover_, so they work only
 * inside a draw().
 */
#include "platform/sdl/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/render/light_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace platform::sdl {
namespace {

// Clamps first and then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives
// 255.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color to_sdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// Outline widths are about 0.06 world units at full thickness.
int outline_pixels(const Bitmap& image, float thickness) {
    // At 100 pixels per unit, full thickness gives 6 pixels and half thickness 3. Coarse pictures
    // count as 2 pixels at full thickness, and the result is at least 1.
    return std::max(1, static_cast<int>(std::lround(thickness * std::max(2.0f, image.pixels_per_unit * 0.06f))));
}

// Takes screen points. A mirrored picture passes too, since only the directions of the edges are
// tested and not their signs.
bool upright(Vec2 bl, Vec2 br, Vec2 tl) { return std::abs(bl.y - br.y) <= 0.01f && std::abs(bl.x - tl.x) <= 0.01f; }

// The parts of the view around a hole: up to four rectangles that do not overlap.
int around(const SDL_Rect& hole, int w, int h, SDL_Rect out[4]) {
    // The bands above and below take the full width and the side ones just the hole's rows, which
    // is why they don't overlap. A hole {100, 50, 200, 100} in a 640 x 480 view leaves {0, 0, 640,
    // 50}, {0, 150, 640, 330}, {0, 50, 100, 100} and {300, 50, 340, 100}. Parts without area are
    // left out, so a hole that fills the view returns 0.
    const int x0 = hole.x, y0 = hole.y, x1 = hole.x + hole.w, y1 = hole.y + hole.h;
    int n = 0;
    const auto add = [&](int x, int y, int cw, int ch) {
        if (cw > 0 && ch > 0) out[n++] = {x, y, cw, ch};
    };
    add(0, 0, w, y0);
    add(0, y1, w, h - y1);
    add(0, y0, x0, y1 - y0);
    add(x1, y0, w - x1, y1 - y0);
    return n;
}

// Alpha doesn't count as a tint: it is applied when the texture is copied.
bool untinted(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Points that coincide give a zero direction, and so a piece without width, instead of a division
// by zero.
Vec2 normalized(Vec2 v) {
    const float len = v.length();
    return len > 1e-6f ? v * (1 / len) : Vec2{0, 0};
}

}  // namespace

Scene_Drawer::Scene_Drawer(SDL_Renderer* renderer, Render_World& world, bool smooth)
    : renderer_(renderer), world_(world), textures_(renderer, world.sprites, smooth), compose_(!smooth) {
    // Room for 1024 quads at four vertices and six indices each.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Scene_Drawer::~Scene_Drawer() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    drop_strips();
}

void Scene_Drawer::add_vertex(Vec2 world, SDL_Color color, Vec2 uv) {
    const Vec2 s = camera_->world_to_screen(world);
    vertices_.push_back({{s.x, s.y}, color, {uv.x, uv.y}});
}

void Scene_Drawer::add_piece(const Quad& quad, const Texture_Piece& p, SDL_Color color) {
    // Indices count from the start of the batch, so a quad added after others must be offset by
    // the vertices already there.
    const int base = static_cast<int>(vertices_.size());
    add_vertex(quad.at(p.st0.x, p.st0.y), color, {p.uv0.x, p.uv0.y});
    add_vertex(quad.at(p.st1.x, p.st0.y), color, {p.uv1.x, p.uv0.y});
    add_vertex(quad.at(p.st1.x, p.st1.y), color, {p.uv1.x, p.uv1.y});
    add_vertex(quad.at(p.st0.x, p.st1.y), color, {p.uv0.x, p.uv1.y});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// One call draws the whole batch with one texture, so whatever is gathered between two flushes
// must share it. A null texture leaves the plain vertex colours.
void Scene_Drawer::flush(SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Scene_Drawer::forget_backdrop() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    backdrop_ = nullptr;
    backdrop_w_ = backdrop_h_ = 0;
    // An empty record makes the next draw fill its backdrop anew, whatever the camera did in
    // between.
    backdrop_drawn_.clear();
    backdrop_veil_ = {};
    drop_strips();
    composed_ = {};
    textures_.let_go_pixels();
    textures_.forget_scaled();
}

// Returns true when the veil was laid into the backdrop itself. On false the veil has not been
// drawn, and that is left to the caller.
bool Scene_Drawer::draw(const Camera& camera, bool settled, const SDL_Color* veil) {
    camera_ = &camera;
    textures_.settled = settled;
    veil_ = veil;
    // Scaled copies are made for exact pixel sizes, which a new view size can change, so the old
    // ones are let go.
    if (camera.viewport_width() != drawn_w_ || camera.viewport_height() != drawn_h_) {
        textures_.forget_scaled();
        drawn_w_ = camera.viewport_width(), drawn_h_ = camera.viewport_height();
    }
    // The order of these steps matters: the cover and the backdrop are indices into order_,
    // pictures are queued for painting before find_cover() asks for them, and draw_backdrop() must
    // know the cover to stop short of it.
    world_.draw_order(order_);
    paint_new_pictures_ahead();
    find_cover();
    const size_t behind = draw_backdrop();
    const bool veiled = behind > 0 && behind == order_.size() && backdrop_veil_.a > 0;
    for (size_t i = behind; i < order_.size(); ++i) {
        Renderer* r = order_[i];
        switch (r->kind()) {
            case Renderer::Kind::sprite:
                // Sprites before the cover are clipped around it; those after it lie on top and
                // are drawn whole. The flag lets copy_covering() act for the cover sprite alone.
                drawing_cover_ = cover_.any && i == cover_.index;
                draw_sprite(static_cast<const Sprite_Renderer&>(*r), cover_.any && i < cover_.index);
                drawing_cover_ = false;
                break;
            case Renderer::Kind::line: draw_line(static_cast<const Line_Renderer&>(*r)); break;
            case Renderer::Kind::trail: draw_trail(static_cast<const Trail_Renderer&>(*r)); break;
            case Renderer::Kind::particles: draw_particles(static_cast<const Particle_Burst&>(*r)); break;
            case Renderer::Kind::light: draw_light(static_cast<const Light_2D&>(*r)); break;
        }
    }
    textures_.free_unwanted_pixels();
    // Both point at the caller's objects, which may be gone after this call.
    camera_ = nullptr;
    veil_ = nullptr;
    return veiled;
}

// Returns the number of rectangles to draw through, 0 for a sprite that needs no clipping, or -1
// for one that is hidden. Callers must keep 0 and -1 apart.
int Scene_Drawer::clip_rects(const Sprite_Renderer& r, SDL_Rect out[4]) {
    if (r.mask_interaction == Mask_Interaction::none) return 0;
    const Sprite_Mask* mask = r.find_mask();
    // Without a mask, a sprite shown only inside one is hidden and one shown outside is whole.
    if (!mask) return r.mask_interaction == Mask_Interaction::visible_inside_mask ? -1 : 0;
    const Bitmap* shape = mask->sprite != no_sprite ? textures_.sprite(mask->sprite).image : nullptr;
    const World_Rect world = mask_rect(*mask, shape);
    // World y grows upwards and screen y downwards, so the mask's upper world edge gives the top
    // of the rectangle.
    const Vec2 a = camera_->world_to_screen({world.x0, world.y1}), b = camera_->world_to_screen({world.x1, world.y0});
    const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    const int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    if (r.mask_interaction == Mask_Interaction::visible_inside_mask) {
        if (x1 <= x0 || y1 <= y0) return -1;
        out[0] = {x0, y0, x1 - x0, y1 - y0};
        return 1;
    }
    const int n = around({x0, y0, x1 - x0, y1 - y0}, camera_->viewport_width(), camera_->viewport_height(), out);
    // No part left means that the mask covers the whole view. Returning 0 here would show the
    // sprite unclipped instead of hiding it.
    return n > 0 ? n : -1;
}

void Scene_Drawer::paint_new_pictures_ahead() {
    unpainted_.clear();
    // Only what draw_sprite asks for: a picture painted ahead and never taken would
    // hold the painters' room.
    for (const Renderer* r : order_)
        if (r->kind() == Renderer::Kind::sprite)
            if (const auto& sprite = static_cast<const Sprite_Renderer&>(*r);
                sprite.sprite != no_sprite && sprite.color.a > 0 && !world_.sprites.generated(sprite.sprite))
                unpainted_.push_back(sprite.sprite);
    // One is painted here as soon as it is asked for.
    if (unpainted_.size() > 1) world_.sprites.paint_ahead(unpainted_);
}

// Looks through the order for the sprite whose opaque part, as placed on screen, has the largest
// area. On a tie the earlier sprite stays. The area is not cropped to the view.
void Scene_Drawer::find_cover() {
    cover_ = {};
    long long best = 0;
    const size_t back = back_run();
    for (size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->kind() != Renderer::Kind::sprite) continue;
        const auto& r = static_cast<const Sprite_Renderer&>(*order_[i]);
        // Before any cover, the back is drawn whatever cover is found: its pictures
        // are tiled now, not held whole while the rest (the hull) is painted.
        if (i < back && !cover_.any) keep_if_composable(r);
        // Opacity is judged after rounding to a byte: an alpha of 0.999 becomes 255 and passes,
        // 0.99 becomes 252 and doesn't. A wrapped offset would shift the picture's opaque part
        // away from where it is looked for below.
        if (r.sprite == no_sprite || to_sdl(r.color).a != 255 || r.mask_interaction != Mask_Interaction::none ||
            r.main_tex_offset != Vec2{})
            continue;
        // Turned ones are passed over before their texture is made: the back layer
        // may yet want to keep its pixels.
        const Bitmap* image = textures_.image(r.sprite);
        if (!image) continue;
        const Quad quad = sprite_quad(*image, r.object(), r.flip_x, r.flip_y);
        if (!upright(camera_->world_to_screen(quad.corners[0]), camera_->world_to_screen(quad.corners[1]),
                     camera_->world_to_screen(quad.corners[3])))
            continue;
        // The composed back layer lies behind everything already, and asking for its
        // texture would paint again the pixels it keeps in tiles.
        if (textures_.keeps_pixels(r.sprite)) continue;
        const Texture_Cache::Entry& e = textures_.placed(r.sprite);
        const Pixel_Rect& part = e.opaque;
        if ((!e.texture && !e.stood_in) || part.empty()) continue;
        const float w = static_cast<float>(e.image->width), h = static_cast<float>(e.image->height);
        // The opaque part is counted in image rows from the top, the quad from its bottom, hence
        // the 1 - y / h: rows 10 to 90 of a picture 100 high lie between 0.9 and 0.1 of its
        // height. A mirrored sprite swaps the two points, which the min and max below put right.
        const Vec2 a = camera_->world_to_screen(quad.at(part.x0 / w, 1 - part.y0 / h));
        const Vec2 b = camera_->world_to_screen(quad.at(part.x1 / w, 1 - part.y1 / h));
        // A pixel in from each edge, where scaling may blend with what lies outside.
        const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))) + 1;
        // Edges at 10.3 and 200.7 become 12 and 199.
        const int y0 = static_cast<int>(std::ceil(std::min(a.y, b.y))) + 1;
        const int x1 = static_cast<int>(std::floor(std::max(a.x, b.x))) - 1;
        const int y1 = static_cast<int>(std::floor(std::max(a.y, b.y))) - 1;
        // Each side is cut off at zero before multiplying, as two negative sides would give a
        // positive area.
        const long long area = static_cast<long long>(std::max(0, x1 - x0)) * std::max(0, y1 - y0);
        if (area > best) {
            best = area;
            cover_ = {true, i, {x0, y0, x1 - x0, y1 - y0}};
        }
    }
}

// Tells whether the kept backdrop still serves for this frame. Each corner of the view is written
// in the old picture's own axes (s along its bottom edge, t up its left one) and then placed with
// the new picture's axes; the distance between the two is the movement there. The mapping is
// affine, so no point inside the view moves further than the corner that moves most. backdrop_w_
// and backdrop_h_ must already hold the current view size.
bool Scene_Drawer::backdrop_unmoved() const {
    // How far a picture's pixel at each corner of the view has moved since it was drawn.
    constexpr float still = 0.5f;
    if (backdrop_now_.size() != backdrop_drawn_.size()) return false;
    const float w = static_cast<float>(backdrop_w_), h = static_cast<float>(backdrop_h_);
    for (size_t i = 0; i < backdrop_now_.size(); ++i) {
        // The comparison is with the frame last painted, not with the previous one, so a slow pan
        // adds up: at 0.2 pixels a frame, the third frame is 0.6 away and causes a repaint.
        const Backdrop_Piece& a = backdrop_drawn_[i];
        const Backdrop_Piece& b = backdrop_now_[i];
        if (a.sprite != b.sprite || a.offset != b.offset || std::memcmp(&a.color, &b.color, sizeof a.color) != 0)
            return false;
        const Vec2 u = a.br - a.bl, v = a.tl - a.bl;
        const float det = u.x * v.y - u.y * v.x;
        // A piece without area, such as one whose picture is missing, has no axes to measure by
        // and makes the backdrop count as moved.
        if (std::abs(det) < 1e-6f) return false;
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
            const Vec2 d = corner - a.bl;
            const float s = (d.x * v.y - d.y * v.x) / det, t = (u.x * d.y - u.y * d.x) / det;
            const Vec2 now = b.bl + (b.br - b.bl) * s + (b.tl - b.bl) * t;
            if ((now - corner).length() > still) return false;
        }
    }
    return true;
}

Uint32 Scene_Drawer::backdrop_format() const {
    // In the window's own layout when it has one of ours, so the copy is a plain one:
    // converting every pixel cost a software frame more than composing them.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    // Both layouts take four bytes a pixel, which the w * 4 row length of the uploads relies on.
    return window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                : SDL_PIXELFORMAT_ARGB8888;
}

bool Scene_Drawer::make_backdrop(int w, int h, bool composed) {
    if (backdrop_ && w == backdrop_w_ && h == backdrop_h_ && composed == backdrop_composed_) return true;
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    // Composed pixels are uploaded from memory, which suits a streaming texture; sprites drawn by
    // the renderer need one that can be a render target. A change of kind therefore makes a new
    // texture, just as a change of size does.
    backdrop_ = SDL_CreateTexture(renderer_, backdrop_format(), composed ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                  w, h);
    backdrop_w_ = w, backdrop_h_ = h;
    backdrop_composed_ = composed;
    // A new texture holds no picture yet, so the record of what was drawn must not match.
    backdrop_drawn_.clear();
    if (!backdrop_) return false;
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    return true;
}

// Pictures without a wrapped offset or an outline, whose pixels can be had.
bool Scene_Drawer::compose_backdrop(size_t n) {
    // Fills layers_ from the first n sprites and their places in backdrop_now_, which must be
    // parallel to order_. One sprite that can't be composed fails the whole run, and layers_ is
    // then incomplete and not to be used.
    layers_.clear();
    if (!compose_) return false;
    for (size_t i = 0; i < n; ++i) {
        const auto& r = static_cast<const Sprite_Renderer&>(*order_[i]);
        if (r.main_tex_offset != Vec2{} || r.inner_outline_thickness > 0) return false;
        if (r.sprite == no_sprite || r.color.a <= 0) continue;
        const Tiled_Pixels* image = textures_.kept_pixels(r.sprite);
        if (!image) return false;
        layers_.push_back({image, backdrop_now_[i].bl, backdrop_now_[i].br, backdrop_now_[i].tl, {}});
        const SDL_Color c = backdrop_now_[i].color;
        layers_.back().tint = {c.r, c.g, c.b, c.a};
    }
    return true;
}

// Counts the sprites at the front of the order that share the first one's sorting layer and have
// no mask. Another kind of renderer ends the run, since the backdrop is made of sprites alone.
size_t Scene_Drawer::back_run() const {
    size_t n = 0;
    while (n < order_.size() && order_[n]->kind() == Renderer::Kind::sprite) {
        const auto& r = static_cast<const Sprite_Renderer&>(*order_[n]);
        if (r.sorting_layer != order_[0]->sorting_layer || r.mask_interaction != Mask_Interaction::none) break;
        ++n;
    }
    return n;
}

bool Scene_Drawer::keep_if_composable(const Sprite_Renderer& r) {
    const bool composable = compose_ && r.main_tex_offset == Vec2{} && r.inner_outline_thickness <= 0;
    // Called for its effect on the cache; the pixels themselves are fetched again in
    // compose_backdrop().
    if (composable) textures_.kept_pixels(r.sprite);
    return composable;
}

// Returns how many sprites from the front of the order are now on screen; draw() goes on from
// there. A return of 0 means that the backdrop was not used and the sprites are drawn one by one.
size_t Scene_Drawer::draw_backdrop() {
    size_t n = back_run();
    if (cover_.any) n = std::min(n, cover_.index);
    // Behind a cover only composing pays: the renderer draws the open strips well enough.
    if (n == 0 || (cover_.any && !compose_)) return 0;
    backdrop_now_.clear();
    for (size_t i = 0; i < n; ++i) {
        const auto& r = static_cast<const Sprite_Renderer&>(*order_[i]);
        Backdrop_Piece p{r.sprite, to_sdl(r.color), r.main_tex_offset, {}, {}, {}};
        const bool composable = keep_if_composable(r);
        // A composable picture is asked for its image alone, since composing works from its pixels
        // and not from a texture.
        const Bitmap* image = composable ? textures_.image(r.sprite) : textures_.sprite(r.sprite).image;
        if (image) {
            const Quad q = sprite_quad(*image, r.object(), r.flip_x, r.flip_y);
            p.bl = camera_->world_to_screen(q.corners[0]);
            p.br = camera_->world_to_screen(q.corners[1]);
            p.tl = camera_->world_to_screen(q.corners[3]);
        }
        backdrop_now_.push_back(p);
    }
    const int w = camera_->viewport_width(), h = camera_->viewport_height();
    const bool composed = compose_backdrop(n);
    if (cover_.any && !composed) return 0;
    // Over the same clear colour the window was given, so the copy replaces it exactly.
    const SDL_Color bg = to_sdl(camera_->background);
    // One kind of backdrop at a time: the other's textures go.
    if (cover_.any) {
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
        // draw_open_strips() and backdrop_unmoved() read the view size from here, even though no
        // full backdrop exists now.
        backdrop_w_ = w, backdrop_h_ = h;
        return draw_open_strips(bg) ? n : 0;
    }
    drop_strips();
    if (!make_backdrop(w, h, composed)) return 0;  // drawn straight to the window instead
    // Only over a scene that is all backdrop can the veil be laid in its picture.
    const SDL_Color veil = composed && veil_ && n == order_.size() ? *veil_ : SDL_Color{};
    const auto same = [](SDL_Color a, SDL_Color b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (backdrop_drawn_.empty() || !backdrop_unmoved() || !same(veil, backdrop_veil_)) {
        backdrop_veil_ = veil;
        if (composed) {
            composed_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
            compose_layers(layers_, {bg.r, bg.g, bg.b, 255}, w, h, composed_.data(), compose_threads(w, h),
                           {veil.r, veil.g, veil.b, veil.a});
            SDL_UpdateTexture(backdrop_, nullptr, composed_.data(), w * 4);
        } else {
            SDL_SetRenderTarget(renderer_, backdrop_);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(renderer_);
            // No sprite is behind a cover here: with a cover, the function has returned above.
            for (size_t i = 0; i < n; ++i) draw_sprite(static_cast<const Sprite_Renderer&>(*order_[i]), false);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        // backdrop_drawn_ now describes the texture's content; the old record is left in
        // backdrop_now_ and cleared at the next use.
        backdrop_drawn_.swap(backdrop_now_);
    }
    SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
    return n;
}

int Scene_Drawer::compose_threads(int w, int h) {
    // A helper thread pays for itself over about a fifth of a 1280 x 720 frame; the
    // strips around the hull are composed faster alone.
    const long long most = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    // A 1280 x 720 frame has 921,600 pixels and asks for 4 + 1 = 5 threads, cut to the limit
    // above; a strip of 200 x 720 stays at one.
    return static_cast<int>(std::clamp(static_cast<long long>(w) * h / 200'000 + 1, 1LL, most));
}

void Scene_Drawer::drop_strips() {
    for (const Strip& s : strips_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    strips_.clear();
}

// Composes the back layer just in the parts the cover leaves open, one texture for each. The
// textures stay as long as the rectangles are the same, so a cover that moves by a pixel has them
// made again. Returns false when one can't be made, and the caller then draws the sprites
// themselves. layers_ must have been filled by compose_backdrop().
bool Scene_Drawer::draw_open_strips(SDL_Color bg) {
    SDL_Rect open[4];
    const int n_open = around(cover_.rect, backdrop_w_, backdrop_h_, open);
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    bool kept = strips_.size() == static_cast<size_t>(n_open);
    for (int i = 0; kept && i < n_open; ++i) kept = same(strips_[static_cast<size_t>(i)].rect, open[i]);
    if (!kept) {
        drop_strips();
        // The new textures are empty, so they must be filled even if nothing has moved.
        backdrop_drawn_.clear();
        for (int i = 0; i < n_open; ++i) {
            SDL_Texture* t = SDL_CreateTexture(renderer_, backdrop_format(), SDL_TEXTUREACCESS_STREAMING, open[i].w, open[i].h);
            if (!t) {
                drop_strips();
                return false;
            }
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            strips_.push_back({open[i], t});
        }
    }
    if (backdrop_drawn_.empty() || !backdrop_unmoved()) {
        // Each strip is a small frame of its own, the layers moved by its corner.
        for (const Strip& s : strips_) {
            // Works on a copy, because the next strip needs the layers in view coordinates again.
            // In a strip that starts at y = 600, a corner at 650 moves to 50.
            shifted_ = layers_;
            const Vec2 corner{static_cast<float>(s.rect.x), static_cast<float>(s.rect.y)};
            for (Composed_Layer& l : shifted_) l.bl = l.bl - corner, l.br = l.br - corner, l.tl = l.tl - corner;
            composed_.resize(static_cast<size_t>(s.rect.w) * static_cast<size_t>(s.rect.h));
            compose_layers(shifted_, {bg.r, bg.g, bg.b, 255}, s.rect.w, s.rect.h, composed_.data(),
                           compose_threads(s.rect.w, s.rect.h));
            SDL_UpdateTexture(s.texture, nullptr, composed_.data(), s.rect.w * 4);
        }
        backdrop_drawn_.swap(backdrop_now_);
    }
    for (const Strip& s : strips_) SDL_RenderCopy(renderer_, s.texture, nullptr, &s.rect);
    return true;
}

// Cuts a sprite's clip rectangles down to what the cover leaves open. Returns their new number,
// the old one when the sprite doesn't touch the cover, or -1 when nothing of it can be seen. Up to
// four rectangles of its own meet up to four open parts, hence the room for 16.
int Scene_Drawer::around_cover(const Quad& quad, SDL_Rect clips[16], int n_clips) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 c : quad.corners) {
        const Vec2 s = camera_->world_to_screen(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    const SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                       static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    // A turned sprite is judged by the box around it, so it can count as partly visible while it
    // is in fact covered.
    if (contains(cover_.rect, box)) return -1;
    if (!SDL_HasIntersection(&box, &cover_.rect)) return n_clips;
    SDL_Rect open[4];
    const int n_open = around(cover_.rect, camera_->viewport_width(), camera_->viewport_height(), open);
    SDL_Rect own[4];
    const int n_own = n_clips > 0 ? n_clips : 1;
    // clips is both input and output: without this copy, the first results would overwrite
    // rectangles still to be cut.
    if (n_clips > 0)
        std::copy(clips, clips + n_clips, own);
    else
        own[0] = box;
    int n = 0;
    for (int i = 0; i < n_own; ++i)
        for (int j = 0; j < n_open; ++j)
            if (SDL_Rect both; SDL_IntersectRect(&own[i], &open[j], &both)) clips[n++] = both;
    return n > 0 ? n : -1;
}

// Draws the pieces as renderer copies and returns true, or returns false without drawing when the
// picture is turned. may_scale allows a copy kept at the drawn size in place of the texture;
// texture may be null, and the cache is then asked for the picture's own.
bool Scene_Drawer::copy_upright(Sprite_Id id, bool may_scale, SDL_Texture* texture, const Bitmap& image, const Quad& quad,
                                const Texture_Piece* pieces, int n_pieces, SDL_Color color) {
    const Vec2 bl = camera_->world_to_screen(quad.corners[0]), br = camera_->world_to_screen(quad.corners[1]);
    const Vec2 tl = camera_->world_to_screen(quad.corners[3]);
    // Only pictures that are not turned: the renderer's copies are fastest there.
    if (!upright(bl, br, tl)) return false;
    // Screen y grows downwards, so the top corner normally has the smaller y.
    const bool mirror_x = br.x < bl.x, mirror_y = tl.y > bl.y;
    const auto flip = static_cast<SDL_RendererFlip>((mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (mirror_y ? SDL_FLIP_VERTICAL : 0));
    for (int i = 0; i < n_pieces; ++i) {
        const Texture_Piece& p = pieces[i];
        const float xa = lerp(bl.x, br.x, p.st0.x), xb = lerp(bl.x, br.x, p.st1.x);
        const float ya = lerp(bl.y, tl.y, p.st0.y), yb = lerp(bl.y, tl.y, p.st1.y);
        const SDL_FRect dst{std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya)};
        const int sx0 = static_cast<int>(std::lround(p.uv0.x * image.width)), sx1 = static_cast<int>(std::lround(p.uv1.x * image.width));
        // v runs against the piece's height, so the smaller of the two is the top row of the
        // source.
        const int sy0 = static_cast<int>(std::lround(std::min(p.uv0.y, p.uv1.y) * image.height));
        const int sy1 = static_cast<int>(std::lround(std::max(p.uv0.y, p.uv1.y) * image.height));
        if (sx1 <= sx0 || sy1 <= sy0) continue;
        const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        // The renderer copies to whole pixels, so a picture kept at that size copies
        // plainly: scaling the hull alone was a quarter of a software frame.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        // A kept copy holds the whole picture, so it can't stand in for a wrapped piece.
        const bool whole = may_scale && n_pieces == 1 && src.w == image.width && src.h == image.height;
        const bool plain = w == src.w && h == src.h && flip == SDL_FLIP_NONE && untinted(color);
        SDL_Texture* sized = whole && !plain ? textures_.scaled(id, {w, h, flip, color}) : nullptr;
        // The full texture is fetched last, when neither a sized copy nor a given texture serves.
        SDL_Texture* drawn = sized ? sized : texture ? texture : textures_.sprite(id).texture;
        if (sized)
            SDL_SetTextureColorMod(drawn, 255, 255, 255);  // the copy wears its tint already
        else
            SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
        // Colour and alpha mods stay with a texture after the copy, so both are set before each
        // use.
        SDL_SetTextureAlphaMod(drawn, color.a);
        if (sized) {
            const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
            if (!copy_covering(sized, at, color)) SDL_RenderCopyF(renderer_, sized, nullptr, &at);
        } else {
            SDL_RenderCopyExF(renderer_, drawn, &src, &dst, 0, nullptr, flip);
        }
    }
    return true;
}

// Draws the cover sprite in two steps: its opaque rectangle by plain copying, and the surroundings
// by blending through clips. Returns false without drawing when this doesn't apply, and the caller
// then blends the whole picture.
bool Scene_Drawer::copy_covering(SDL_Texture* texture, const SDL_FRect& at, SDL_Color color) {
    if (!drawing_cover_ || color.a != 255) return false;
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const SDL_Rect placed{x, y, static_cast<int>(at.w), static_cast<int>(at.h)};
    if (!contains(placed, cover_.rect)) return false;
    // Every pixel under the cover is opaque: copied, not blended, it comes out the same.
    const SDL_Rect inside{cover_.rect.x - x, cover_.rect.y - y, cover_.rect.w, cover_.rect.h};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, &inside, &cover_.rect);
    // The texture stays in the cache, and its edges need blending both just below and at later
    // uses.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_Rect open[4];
    const int n_open = around(cover_.rect, camera_->viewport_width(), camera_->viewport_height(), open);
    for (int i = 0; i < n_open; ++i) {
        SDL_RenderSetClipRect(renderer_, &open[i]);
        SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    }
    // No clip of the sprite's own is lost here: sized copies are used only when it has none.
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

// Splits a piece into a grid and adds each cell as a quad, cutting picture and texture at the same
// fractions so that neighbours meet. A side of 500 pixels gives 500 / 192 + 1 = 3 cells of about
// 167. The limit of 16 cells holds up to 3072 pixels; beyond that the cells grow.
void Scene_Drawer::add_turned(const Quad& quad, const Texture_Piece& p, SDL_Color color) {
    // Software triangles lose precision on large ones: keep each under a cell size.
    constexpr float cell = 192;
    const Vec2 a = camera_->world_to_screen(quad.at(p.st0.x, p.st0.y));
    const float across = (camera_->world_to_screen(quad.at(p.st1.x, p.st0.y)) - a).length();
    const float up = (camera_->world_to_screen(quad.at(p.st0.x, p.st1.y)) - a).length();
    const int nx = std::clamp(static_cast<int>(across / cell) + 1, 1, 16), ny = std::clamp(static_cast<int>(up / cell) + 1, 1, 16);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float f0 = static_cast<float>(i) / nx, f1 = static_cast<float>(i + 1) / nx;
            const float g0 = static_cast<float>(j) / ny, g1 = static_cast<float>(j + 1) / ny;
            add_piece(quad,
                      {{lerp(p.st0.x, p.st1.x, f0), lerp(p.st0.y, p.st1.y, g0)},
                       {lerp(p.st0.x, p.st1.x, f1), lerp(p.st0.y, p.st1.y, g1)},
                       {lerp(p.uv0.x, p.uv1.x, f0), lerp(p.uv0.y, p.uv1.y, g0)},
                       {lerp(p.uv0.x, p.uv1.x, f1), lerp(p.uv0.y, p.uv1.y, g1)}},
                      color);
        }
}

void Scene_Drawer::draw_picture(Sprite_Id id, bool may_scale, SDL_Texture* texture, const Bitmap& image, const Quad& quad,
                                const Texture_Piece* pieces, int n_pieces, SDL_Color color) {
    if (copy_upright(id, may_scale, texture, image, quad, pieces, n_pieces, color)) return;
    if (!texture) texture = textures_.sprite(id).texture;
    for (int i = 0; i < n_pieces; ++i) add_turned(quad, pieces[i], color);
    flush(texture);
}

// Draws one sprite with its mask, its wrapped offset and its outline. Clips from the mask come
// first and are then cut by the cover when the sprite lies behind it; a count of -1 from either
// ends the work.
void Scene_Drawer::draw_sprite(const Sprite_Renderer& r, bool behind_cover) {
    if (r.sprite == no_sprite || r.color.a <= 0) return;
    const Texture_Cache::Entry& e = textures_.placed(r.sprite);
    if (!e.texture && !e.stood_in) return;
    SDL_Rect clips[16];
    int n_clips = clip_rects(r, clips);
    if (n_clips < 0) return;

    const Quad quad = sprite_quad(*e.image, r.object(), r.flip_x, r.flip_y);
    if (behind_cover) n_clips = around_cover(quad, clips, n_clips);
    if (n_clips < 0) return;
    std::array<Texture_Piece, 4> pieces{};
    const int n_pieces = wrapped_pieces(r.main_tex_offset, pieces);
    SDL_Texture* outline =
        r.inner_outline_thickness > 0 ? textures_.outline(r.sprite, outline_pixels(*e.image, r.inner_outline_thickness)) : nullptr;
    // Thickness below 1 also fades the outline: thickness 0.5 on a sprite of alpha 0.8 gives an
    // opaque outline colour an alpha of 0.4. Above 1 it just gets wider.
    const Color lit{r.outline_color.r, r.outline_color.g, r.outline_color.b,
                    r.outline_color.a * std::min(r.inner_outline_thickness, 1.0f) * r.color.a};

    // The picture is drawn once through each clip, or once without any. The clips don't overlap,
    // so translucent pixels are not blended twice.
    for (int c = 0; c < std::max(n_clips, 1); ++c) {
        if (n_clips > 0) SDL_RenderSetClipRect(renderer_, &clips[c]);
        // Scaled copies only where no clip cuts into the scaling.
        draw_picture(r.sprite, n_clips == 0, e.texture, *e.image, quad, pieces.data(), n_pieces, to_sdl(r.color));
        // Sized copies are looked up by the sprite's id, which would bring the picture and not its
        // outline, so scaling is not allowed here.
        if (outline) draw_picture(r.sprite, false, outline, *e.image, quad, pieces.data(), n_pieces, to_sdl(lit));
    }
    if (n_clips > 0) SDL_RenderSetClipRect(renderer_, nullptr);
}

void Scene_Drawer::draw_line(const Line_Renderer& r) {
    const size_t n = r.points.size();
    if (n < 2) return;
    // The full length is needed before drawing, because the colour follows the distance run and
    // not the point count: with segments of 3 and 1, the first one ends at 0.75 of the way to
    // end_color.
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += (r.world_point(i) - r.world_point(i - 1)).length();
    const float half = r.width * 0.5f;
    float run = 0;
    for (size_t i = 1; i < n; ++i) {
        const Vec2 a = r.world_point(i - 1), b = r.world_point(i);
        const Vec2 dir = normalized(b - a);
        const Vec2 side{-dir.y * half, dir.x * half};
        const float t0 = total > 0 ? run / total : 0;
        run += (b - a).length();
        const float t1 = total > 0 ? run / total : 1;
        const SDL_Color c0 = to_sdl(lerp(r.color, r.end_color, t0)), c1 = to_sdl(lerp(r.color, r.end_color, t1));
        // Each segment overlaps the next by half the width so corners stay closed.
        const Vec2 ext = dir * half;
        const int base = static_cast<int>(vertices_.size());
        add_vertex(a - ext + side, c0);
        add_vertex(a - ext - side, c0);
        add_vertex(b + ext - side, c1);
        add_vertex(b + ext + side, c1);
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    flush(nullptr);
}

// Draws a band through the stored points and on to the object's present position. Width grows from
// nothing at the first point to r.width at the object, while the colour goes from end_color to
// color. One stored point is enough, as the object's position makes the second.
void Scene_Drawer::draw_trail(const Trail_Renderer& r) {
    const auto& pts = r.points();
    if (pts.empty()) return;
    const Vec2 head = r.object().position().xy();
    const size_t n = pts.size() + 1;
    const auto point = [&](size_t i) { return i < pts.size() ? pts[i].position : head; };
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point is taken from its two neighbours, so the band bends evenly; at
        // the ends the point itself replaces the one that is absent.
        const Vec2 prev = point(i == 0 ? 0 : i - 1), next = point(i + 1 < n ? i + 1 : i);
        const Vec2 dir = normalized(next - prev);
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = r.width * 0.5f * t;
        const Vec2 side{-dir.y * half, dir.x * half};
        const SDL_Color c = to_sdl(lerp(r.end_color, r.color, t));
        add_vertex(point(i) + side, c);
        add_vertex(point(i) - side, c);
        if (i > 0) {
            // Neighbouring segments share their two vertices: the second point adds the triangles
            // 0, 1, 2 and 1, 3, 2. The indices count from zero, so the batch must be empty when
            // the trail begins.
            const int b = static_cast<int>(2 * i);
            for (int k : {b - 2, b - 1, b, b - 1, b + 1, b}) indices_.push_back(k);
        }
    }
    flush(nullptr);
}

void Scene_Drawer::draw_particles(const Particle_Burst& r) {
    for (const auto& p : r.particles()) {
        // A particle without a lifetime counts as at its end. With size 0.2, half the side goes
        // from 0.2 at birth to 0.15 at mid-life and 0.1 at the end.
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
        const float half = r.size * (1 - 0.5f * t);
        const Quad q{{p.position + Vec2{-half, -half}, p.position + Vec2{half, -half}, p.position + Vec2{half, half},
                      p.position + Vec2{-half, half}}};
        add_piece(q, {{0, 0}, {1, 1}, {0, 1}, {1, 0}}, to_sdl(lerp(r.color, r.end_color, t)));
    }
    // The particles share the dot texture, so the whole burst goes out in one call.
    flush(textures_.dot());
}

void Scene_Drawer::draw_light(const Light_2D& r) {
    if (r.intensity <= 0 || r.radius <= 0) return;
    const Vec2 c = r.object().position().xy();
    const Quad q{{c + Vec2{-r.radius, -r.radius}, c + Vec2{r.radius, -r.radius}, c + Vec2{r.radius, r.radius},
                  c + Vec2{-r.radius, r.radius}}};
    // Intensity scales the alpha, and to_sdl() clamps the product, so a light gets no stronger
    // once that reaches 1.
    add_piece(q, {{0, 0}, {1, 1}, {0, 1}, {1, 0}}, to_sdl({r.color.r, r.color.g, r.color.b, r.color.a * r.intensity}));
    flush(textures_.glow());
}

}  // namespace platform::sdl
