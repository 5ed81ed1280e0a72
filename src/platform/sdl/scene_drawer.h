#pragma once
// Draws the render world through a camera with SDL_Renderer. Upright sprites are
// rectangle copies (the fast path of every renderer, software included); turned
// ones, lines, trails and particles are triangles. Masks clip to their rectangle (SDL_Renderer has no stencil): inside a
// mask is one clip rectangle, outside it up to four. The biggest opaque upright
// sprite covers what is drawn before it: sprites wholly behind it are skipped, the
// others drawn only around it (the turning sky behind the hull costs most of a
// software frame). Buffers are reused per frame.
#include <SDL.h>

#include <vector>

#include "platform/camera.h"
#include "platform/render/layer_compositor.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_geometry.h"
#include "platform/sdl/texture_cache.h"

namespace platform {
class Sprite_Renderer;
class Line_Renderer;
class Trail_Renderer;
class Particle_Burst;
class Light_2D;
}  // namespace platform

namespace platform::sdl {

class Scene_Drawer {
public:
    Scene_Drawer(SDL_Renderer* renderer, Render_World& world, bool smooth);
    ~Scene_Drawer();
    Scene_Drawer(const Scene_Drawer&) = delete;
    Scene_Drawer& operator=(const Scene_Drawer&) = delete;

    // Settled once the scene's behaviours have had a frame: its pictures are drawn
    // at the sizes they keep. A veil given (a plain box the widgets would lay over
    // the whole window next) is laid over the scene here when the scene is all
    // composed backdrop; true when it was, and the widgets leave it out.
    bool draw(const Camera& camera, bool settled = true, const SDL_Color* veil = nullptr);
    // A new scene: the kept picture of the last one's back layer is let go, so that
    // a covered scene does not carry a window-sized texture it never shows.
    void forget_backdrop();
    Texture_Cache& textures() { return textures_; }

private:
    void draw_sprite(const Sprite_Renderer& r, bool behind_cover);
    void draw_line(const Line_Renderer& r);
    void draw_trail(const Trail_Renderer& r);
    void draw_particles(const Particle_Burst& r);
    void draw_light(const Light_2D& r);

    // The clip rectangles a sprite is drawn through: none, inside or around its mask.
    int clip_rects(const Sprite_Renderer& r, SDL_Rect out[4]);
    // Narrows the clips (none meaning the whole view) of a picture drawn behind the
    // cover to the parts the cover leaves open; -1 when nothing shows.
    int around_cover(const Quad& quad, SDL_Rect clips[16], int n_clips);
    // A new scene's pictures are painted on the painters while this thread draws
    // the first of them.
    void paint_new_pictures_ahead();
    void find_cover();
    // The back of a scene (the turning sky): the leading sprites of the bottom
    // layer, drawn into a texture that is drawn again only once one of them has
    // moved about half a pixel on screen. With the software renderer, plain
    // pictures are composed on our side; others are drawn by the renderer. Behind
    // a cover only the strips it leaves open are composed and copied, and only
    // with the software renderer. Returns how many it drew.
    size_t draw_backdrop();
    // How many leading sprites of the bottom layer the back could take.
    size_t back_run() const;
    // A picture of the back that may be composed keeps its pixels from the start,
    // and gets no texture unless the renderer has to draw it after all.
    bool keep_if_composable(const Sprite_Renderer& r);
    bool compose_backdrop(size_t n);
    bool make_backdrop(int w, int h, bool composed);
    Uint32 backdrop_format() const;
    static int compose_threads(int w, int h);
    // Behind a cover: each strip it leaves open composed into a texture of its size.
    bool draw_open_strips(SDL_Color bg);
    void drop_strips();
    struct Backdrop_Piece {
        Sprite_Id sprite = no_sprite;
        SDL_Color color{};
        Vec2 offset;
        Vec2 bl, br, tl;  // on screen
    };
    bool backdrop_unmoved() const;
    // The texture of sprite `id`, or null while its scaled copies stand in for it;
    // `may_scale` when one of those may be drawn instead.
    void draw_picture(Sprite_Id id, bool may_scale, SDL_Texture* texture, const Bitmap& image, const Quad& quad,
                      const Texture_Piece* pieces, int n_pieces, SDL_Color color);
    // Upright pictures are copied as rectangles; false for turned ones.
    bool copy_upright(Sprite_Id id, bool may_scale, SDL_Texture* texture, const Bitmap& image, const Quad& quad,
                      const Texture_Piece* pieces, int n_pieces, SDL_Color color);
    // The cover, copied at its own size: its opaque middle without blending and
    // the rest around it blended. False when it is not the cover or not opaque.
    bool copy_covering(SDL_Texture* texture, const SDL_FRect& at, SDL_Color color);
    void add_turned(const Quad& quad, const Texture_Piece& piece, SDL_Color color);
    void add_piece(const Quad& quad, const Texture_Piece& piece, SDL_Color color);
    void add_vertex(Vec2 world, SDL_Color color, Vec2 uv = {});
    void flush(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    Render_World& world_;
    Texture_Cache textures_;
    const Camera* camera_ = nullptr;
    int drawn_w_ = 0, drawn_h_ = 0;  // the view the scaled copies were made for
    std::vector<Renderer*> order_;
    std::vector<Sprite_Id> unpainted_;
    struct Cover {
        bool any = false;
        size_t index = 0;  // in the draw order
        SDL_Rect rect{};
    };
    Cover cover_;
    bool drawing_cover_ = false;
    SDL_Texture* backdrop_ = nullptr;
    int backdrop_w_ = 0, backdrop_h_ = 0;
    bool backdrop_composed_ = false;  // a streaming texture we fill, or a render target
    // Only a software renderer is helped by composing: a graphics card draws the
    // turning layers faster than we could fill and upload their picture.
    bool compose_;
    std::vector<Composed_Layer> layers_;
    std::vector<uint32_t> composed_;
    std::vector<Backdrop_Piece> backdrop_drawn_, backdrop_now_;
    const SDL_Color* veil_ = nullptr;  // of this frame's draw
    SDL_Color backdrop_veil_{};        // laid over the kept backdrop; alpha 0 for none
    struct Strip {
        SDL_Rect rect;  // on screen
        SDL_Texture* texture = nullptr;
    };
    std::vector<Strip> strips_;
    std::vector<Composed_Layer> shifted_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform::sdl
