#pragma once
// The renderer's texture of the font atlas, made from the atlas's alpha bytes a
// band of rows at a time: the whole atlas is never held as RGBA in memory, and
// the atlas's own pixels are let go as soon as the texture has them.
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class Font_Texture {
public:
    explicit Font_Texture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Font_Texture();
    Font_Texture(const Font_Texture&) = delete;
    Font_Texture& operator=(const Font_Texture&) = delete;

    // Replaces the texture with one of the current ImGui atlas and hands it to
    // ImGui; false (logged) when the renderer could not make it.
    bool make();
    bool made() const { return texture_ != nullptr; }
    void destroy();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform::sdl
