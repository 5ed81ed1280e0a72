#pragma once
// The one font of every text: WenQuanYi Micro Hei with ImGui's common simplified
// Chinese range plus every character the game's sources and table assets use, so
// no shown string misses a glyph while the atlas stays quick to build.
#include <string>
#include <vector>

struct ImFont;

namespace platform::sdl {

// ImGui glyph ranges (pairs of first and last, 0-terminated): the common range,
// the sources' characters and those of the *.json files in the folders.
std::vector<unsigned short> font_glyph_ranges(const std::vector<std::string>& text_folders);

// Adds the font to the current ImGui context's atlas; ImGui's own font when the
// file cannot be read (logged once).
ImFont* load_font(const std::string& path, float pixel_size, const std::vector<std::string>& text_folders,
                  std::vector<unsigned short>& ranges_storage);

}  // namespace platform::sdl
