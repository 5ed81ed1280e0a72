#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/sprite_registry.h"
#include "platform/sdl/texture_cache.h"

namespace {

using platform::Bitmap;
using platform::Rgba8;
using platform::sdl::Texture_Cache;

platform::Sprite_Id square(platform::Sprite_Registry& sprites, const char* key, int side) {
    return sprites.add(key, [side] {
        Bitmap b(side, side);
        for (Rgba8& p : b.pixels) p = {200, 120, 40, 255};
        return b;
    });
}

// A picture is kept at the size it is drawn from its second ask, while a scene may
// still settle; a big one in its own colours at once in a settled scene, so that
// its full size (the hull's 9.6 MB) is let go on its first frame.
TEST(TextureCache, WhenACopyAtTheDrawnSizeStandsIn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    const struct {
        const char* name;
        int side;
        bool settled;
        SDL_Color tint;
        bool kept_at_once, full_let_go;
    } cases[] = {
        {"big, settled", 300, true, {255, 255, 255, 255}, true, true},
        {"big, scene not settled", 300, false, {255, 255, 255, 255}, false, true},
        {"big, tinted", 300, true, {255, 100, 100, 255}, false, true},
        {"small", 100, true, {255, 255, 255, 255}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Sprite_Registry sprites;
        Texture_Cache cache(renderer, sprites, false);
        const platform::Sprite_Id id = square(sprites, "square", c.side);
        ASSERT_NE(cache.placed(id).texture, nullptr);
        cache.settled = c.settled;
        const Texture_Cache::Look look{c.side * 2 / 3, c.side * 2 / 3, SDL_FLIP_NONE, c.tint};
        SDL_Texture* first = cache.scaled(id, look);
        EXPECT_EQ(first != nullptr, c.kept_at_once);
        SDL_Texture* second = cache.scaled(id, look);
        ASSERT_NE(second, nullptr) << "kept from the second ask in any case";
        if (first) {
            EXPECT_EQ(first, second);
        }
        EXPECT_EQ(cache.placed(id).stood_in, c.full_let_go);
        EXPECT_EQ(cache.sprite(id).texture != nullptr, true) << "made again when it is asked for";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
