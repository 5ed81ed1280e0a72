#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/outline.h"

namespace platform::sdl {
namespace {

// A sprite shown at more sizes than this is animated, not placed.
constexpr size_t max_scaled_sizes = 3;
// Copies of one sprite over its sizes, mirrorings and tints: a field's enemies of
// one kind each wear their own colour.
constexpr size_t max_scaled_copies = 64;
// Looks of one sprite waiting for a second ask; more, and they are forgotten.
constexpr size_t max_asked_once = 256;

// White with alpha falling from the centre to nothing at the rim. Squaring softens the edge:
// halfway out, a is 0.5 and alpha is 63. The 0.5 offsets measure from pixel centres, which keeps
// the dot symmetrical.
Bitmap soft_dot(int side) {
    Bitmap img(side, side);
    const float r = side * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const float a = std::clamp(1 - d, 0.0f, 1.0f);
            img.at(x, y) = {255, 255, 255, static_cast<uint8_t>(a * a * 255)};
        }
    return img;
}

}  // namespace

Texture_Cache::Texture_Cache(SDL_Renderer* renderer, Sprite_Registry& sprites, bool smooth)
    : renderer_(renderer), sprites_(sprites), smooth_(smooth) {
    const Bitmap dot = soft_dot(64);
    // Blend mode belongs to the texture, so the same dot is uploaded twice: once to cover, once to
    // add light.
    dot_ = make(dot, SDL_BLENDMODE_BLEND);
    glow_ = make(dot, SDL_BLENDMODE_ADD);
}

Texture_Cache::~Texture_Cache() {
    for (auto& e : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, texture] : outlines_)
        if (texture) SDL_DestroyTexture(texture);
    forget_scaled();
    if (dot_) SDL_DestroyTexture(dot_);
    if (glow_) SDL_DestroyTexture(glow_);
}

SDL_Texture* Texture_Cache::make(const Bitmap& image, SDL_BlendMode blend) {
    if (image.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        log_error(std::string("could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

const Texture_Cache::Entry& Texture_Cache::sprite(Sprite_Id id) {
    const Entry& placed_one = placed(id);
    if (!placed_one.stood_in) return placed_one;
    Entry& e = entries_[static_cast<size_t>(id)];
    e.stood_in = false;
    e.texture = make(*sprites_.pixels(id), SDL_BLENDMODE_BLEND);
    if (e.texture) sprites_.release_pixels(id);
    return e;
}

const Texture_Cache::Entry& Texture_Cache::placed(Sprite_Id id) {
    static const Entry none;
    if (id <= 0) return none;
    const auto index = static_cast<size_t>(id);
    if (index >= entries_.size()) entries_.resize(index + 1);
    Entry& e = entries_[index];
    if (!e.tried) {
        e.tried = true;
        e.image = sprites_.pixels(id);
        if (e.image) {
            e.texture = make(*e.image, SDL_BLENDMODE_BLEND);
            e.opaque = sprites_.opaque_part(id);
        }
        // The texture holds them now; keeping a second copy cost tens of megabytes.
        if (e.texture) sprites_.release_pixels(id);
    }
    return e;
}

const Tiled_Pixels* Texture_Cache::kept_pixels(Sprite_Id id) {
    if (id <= 0) return nullptr;
    const auto index = static_cast<size_t>(id);
    if (index >= entries_.size()) entries_.resize(index + 1);
    Entry& e = entries_[index];
    e.unwanted = false;
    if (!e.kept) {
        const Bitmap* image = sprites_.pixels(id);
        if (!image || image->empty()) return nullptr;
        e.kept = std::make_unique<Tiled_Pixels>(*image);
        // A texture, should one be wanted after all, is made from a fresh painting.
        sprites_.release_pixels(id);
    }
    return e.kept.get();
}

void Texture_Cache::let_go_pixels() {
    for (Entry& e : entries_)
        if (e.kept) e.unwanted = any_unwanted_ = true;
}

void Texture_Cache::free_unwanted_pixels() {
    if (!any_unwanted_) return;
    any_unwanted_ = false;
    for (size_t id = 0; id < entries_.size(); ++id) {
        Entry& e = entries_[id];
        if (!e.unwanted) continue;
        e.unwanted = false;
        e.kept.reset();
    }
}

SDL_Texture* Texture_Cache::scaled(Sprite_Id id, const Look& look) {
    if (smooth_ || look.w <= 0 || look.h <= 0) return nullptr;
    Sizing& sizing = scaled_[id];
    const Look_Key key{look.w, look.h, look.flip, look.tint.r, look.tint.g, look.tint.b};
    if (auto found = sizing.copies.find(key); found != sizing.copies.end()) return found->second;
    if (sizing.copies.size() >= max_scaled_copies) return nullptr;
    const bool new_size = !sizing.sizes.contains({look.w, look.h});
    if (new_size && sizing.sizes.size() >= max_scaled_sizes) return nullptr;
    // Kept from its second ask on: a scene's first frame may be drawn before its
    // camera settles, and a fading colour is never asked for twice. A big picture in
    // its own colours is kept at once once its scene has settled, so that its full
    // size goes on the first frame (the hull's 9.6 MB were held through it), one
    // size at a time.
    const bool big_plain = settled && big(id) && look.tint.r == 255 && look.tint.g == 255 && look.tint.b == 255;
    if (!big_plain) {
        if (sizing.asked_once.size() >= max_asked_once) sizing.asked_once.clear();
        if (sizing.asked_once.insert(key).second) return nullptr;
        sizing.asked_once.erase(key);
    } else if (new_size) {
        drop_copies(sizing);
    }
    SDL_Texture* t = make_scaled(id, look);  // null is kept too: not tried again
    sizing.sizes.insert({look.w, look.h});
    sizing.copies.emplace(key, t);
    return t;
}

SDL_Texture* Texture_Cache::make_scaled(Sprite_Id id, const Look& look) {
    const Entry& e = sprite(id);
    if (!e.texture) return nullptr;
    Uint32 format = 0;
    SDL_QueryTexture(e.texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, look.w, look.h);
    if (!t) {
        log_error(std::string("could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Drawn into without blending: the very scaling, mirroring and tint a copy does.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(e.texture, look.tint.r, look.tint.g, look.tint.b);
    SDL_SetTextureAlphaMod(e.texture, 255);
    const SDL_Rect all{0, 0, look.w, look.h};
    SDL_RenderCopyEx(renderer_, e.texture, nullptr, &all, 0, nullptr, look.flip);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);  // which gives back the window's view and clip
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A big picture is let go at full size once a copy stands in: the hull's
    // was 9.6 MB, drawn at under two thirds of it.
    Entry& full = entries_[static_cast<size_t>(id)];
    if (big(id)) {
        SDL_DestroyTexture(full.texture);
        full.texture = nullptr;
        full.stood_in = true;
    }
    return t;
}

void Texture_Cache::drop_copies(Sizing& sizing) {
    for (auto& [key, texture] : sizing.copies)
        if (texture) SDL_DestroyTexture(texture);
    sizing.copies.clear();
}

void Texture_Cache::forget_scaled() {
    for (auto& [id, sizing] : scaled_) drop_copies(sizing);
    scaled_.clear();
}

bool Texture_Cache::big(Sprite_Id id) {
    const Bitmap* image = sprites_.image(id);
    return image && static_cast<long long>(image->width) * image->height >= Sprite_Registry::big_picture_pixels;
}

SDL_Texture* Texture_Cache::outline(Sprite_Id id, int width_px) {
    const auto key = std::pair{id, width_px};
    if (auto found = outlines_.find(key); found != outlines_.end()) return found->second;
    const Entry& e = sprite(id);
    // sprite() has normally released the pixels by now, so they are requested again; without an
    // image there is nothing to outline and null is cached.
    const Bitmap* full = e.image ? sprites_.pixels(id) : nullptr;
    SDL_Texture* t = full ? make(inner_outline(*full, width_px), SDL_BLENDMODE_BLEND) : nullptr;
    if (e.texture) sprites_.release_pixels(id);
    outlines_.emplace(key, t);
    return t;
}

}  // namespace platform::sdl
