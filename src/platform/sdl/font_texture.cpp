/*
 * Copies ImGui's one-channel font atlas into a white RGBA texture, then registers that texture as
 * the atlas's id. make drops the old texture first and sets the id last, after the pixels are in.
 * A live ImGui context is needed while a texture is held, because destroy reaches the atlas
 * through GetIO.
 */
#include "platform/sdl/font_texture.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {
namespace {

// Rows converted per upload: a quarter of a megabyte for the widest atlas.
constexpr int band_rows = 32;

}  // namespace

Font_Texture::~Font_Texture() { destroy(); }

void Font_Texture::destroy() {
    if (!texture_) return;
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

bool Font_Texture::make() {
    destroy();
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    texture_ = alpha ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)
                     : nullptr;
    if (!texture_) {
        log_error(std::string("font texture could not be made: ") + SDL_GetError());
        atlas.ClearTexData();
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // White glyphs whose coverage is the alpha, as ImGui's text colouring expects.
    std::vector<std::uint32_t> band(static_cast<size_t>(width) * std::min(band_rows, height));
    for (int top = 0; top < height; top += band_rows) {
        // The last band may be short: 100 rows go up as 32, 32, 32 and 4.
        const int rows = std::min(band_rows, height - top);
        const unsigned char* from = alpha + static_cast<size_t>(top) * width;
        for (size_t i = 0; i < static_cast<size_t>(width) * rows; ++i) {
            const std::uint8_t a[4] = {255, 255, 255, from[i]};
            // Copying bytes keeps the order R, G, B, A in memory on either endianness, which is
            // what RGBA32 means.
            std::memcpy(&band[i], a, 4);
        }
        const SDL_Rect rect{0, top, width, rows};
        SDL_UpdateTexture(texture_, &rect, band.data(), width * 4);
    }
    // This frees the bytes alpha points into, so it has to follow the last band.
    atlas.ClearTexData();
    atlas.SetTexID(texture_);
    return true;
}

}  // namespace platform::sdl
