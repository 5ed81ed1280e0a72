/*
 * Checks an RGBA buffer against its stated size, encodes it as PNG in memory and writes the result
 * in one call, so a failed encoding leaves the output path untouched.
 */
#include "platform/sdl/png.h"

#include <stb_image_write.h>

#include "platform/files.h"
#include "platform/log.h"

namespace platform::sdl {

bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The product is taken in size_t to avoid int overflow; 2 by 2 pixels need exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log_error("screenshot has no pixels to write");
        return false;
    }
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        log_error("could not encode the screenshot");
        return false;
    }
    const bool ok = write_output_file(path, png);
    if (!ok) log_error("could not write " + path);
    return ok;
}

}  // namespace platform::sdl
