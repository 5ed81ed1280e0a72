#pragma once
// Screenshots as PNG files, written atomically like every other file of the game.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

// rgba holds width * height pixels, rows from the top.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace platform::sdl
