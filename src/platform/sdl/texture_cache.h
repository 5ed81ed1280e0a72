#pragma once
// Sprites as SDL textures, made the first time a sprite is drawn and kept for the
// life of the window, plus the derived textures drawing needs: copies at the size
// they are drawn (software renderer), inner outlines per
// width, and the soft dot of particles and lights.
#include <SDL.h>

#include <compare>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/opaque_area.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/tiled_pixels.h"

namespace platform::sdl {

class Texture_Cache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Size, pivot and border; its pixels are freed once uploaded.
        const Bitmap* image = nullptr;
        // Of a big picture, for the drawer to skip what it hides; empty otherwise.
        Pixel_Rect opaque;
        // For drawing on our side; the registry's copy is let go.
        std::unique_ptr<Tiled_Pixels> kept;
        bool tried = false;
        // The full-size texture is let go while a scaled copy stands in for it.
        bool stood_in = false;
        bool unwanted = false;  // kept, but let go unless asked for again
    };

    // Smooth scaling costs a temporary surface per copy in the software renderer,
    // so it is asked for only where the renderer is accelerated.
    Texture_Cache(SDL_Renderer* renderer, Sprite_Registry& sprites, bool smooth);
    ~Texture_Cache();
    Texture_Cache(const Texture_Cache&) = delete;
    Texture_Cache& operator=(const Texture_Cache&) = delete;

    // An empty entry for a sprite that paints nothing. The full-size texture is
    // made again if it was let go.
    const Entry& sprite(Sprite_Id id);
    // The same, but a texture let go for its scaled copies stays so.
    const Entry& placed(Sprite_Id id);
    // Size, pivot and border, without making the texture.
    const Bitmap* image(Sprite_Id id) { return sprites_.image(id); }
    SDL_Texture* outline(Sprite_Id id, int width_px);
    // The sprite's texture at w x h pixels, mirrored and tinted as asked, made once
    // as the software renderer makes it on every copy (nearest texel, into a picture
    // of the same layout), so that the copy each frame is a plain one: a tinted copy
    // was twice as slow. Null when smooth, for a look asked for only once so far (a
    // flash's fading colour, a scene's first frame) and for a sprite past its caps
    // (a cat's squash): it is scaled on each copy instead.
    struct Look {
        int w = 0, h = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color tint{255, 255, 255, 255};  // alpha unused: it is applied on each copy
    };
    SDL_Texture* scaled(Sprite_Id id, const Look& look);
    // A new scene or window size draws at new sizes: the copies made so far go.
    void forget_scaled();
    // The picture's pixels, kept from now on for drawing done on our side (painted
    // again if they were let go). let_go_pixels marks every kept one unwanted, and
    // free_unwanted_pixels frees those not asked for since: a new scene's first
    // frame takes over the pictures it shares with the last one (the sky) unpainted.
    const Tiled_Pixels* kept_pixels(Sprite_Id id);
    // Kept for drawing on our side (the back layer's pictures): never a texture.
    bool keeps_pixels(Sprite_Id id) const {
        return id > 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].kept;
    }
    void let_go_pixels();
    void free_unwanted_pixels();
    // False while a scene is drawn before its behaviours started: nothing is kept
    // at the sizes it is drawn then.
    bool settled = true;
    SDL_Texture* dot() { return dot_; }
    SDL_Texture* glow() { return glow_; }

private:
    SDL_Texture* make(const Bitmap& image, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    Sprite_Registry& sprites_;
    bool smooth_;
    std::vector<Entry> entries_;  // by sprite id
    bool any_unwanted_ = false;
    std::map<std::pair<Sprite_Id, int>, SDL_Texture*> outlines_;
    using Look_Key = std::tuple<int, int, int, Uint8, Uint8, Uint8>;  // w, h, flip, tint
    struct Sizing {
        std::map<Look_Key, SDL_Texture*> copies;
        std::set<Look_Key> asked_once;
        std::set<std::pair<int, int>> sizes;  // of the copies
    };
    SDL_Texture* make_scaled(Sprite_Id id, const Look& look);
    static void drop_copies(Sizing& sizing);
    bool big(Sprite_Id id);
    std::map<Sprite_Id, Sizing> scaled_;
    SDL_Texture* dot_ = nullptr;
    SDL_Texture* glow_ = nullptr;
};

}  // namespace platform::sdl
