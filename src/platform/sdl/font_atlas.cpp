#include "platform/sdl/font_atlas.h"

#include <imgui.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace platform::sdl {
namespace {

constexpr ImWchar source_glyphs[] = {
#include "source_glyphs.inc"
    0};

}  // namespace

std::vector<unsigned short> font_glyph_ranges(const std::vector<std::string>& text_folders) {
    ImFontGlyphRangesBuilder builder;
    // The common range is static data of every atlas; no ImGui context is needed.
    ImFontAtlas any_atlas;
    builder.AddRanges(any_atlas.GetGlyphRangesChineseSimplifiedCommon());
    for (ImWchar c : source_glyphs)
        if (c) builder.AddChar(c);
    for (const auto& folder : text_folders) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json")
                if (auto text = read_file(entry.path().string())) builder.AddText(text->data(), text->data() + text->size());
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    return std::vector<unsigned short>(ranges.begin(), ranges.end());
}

ImFont* load_font(const std::string& path, float pixel_size, const std::vector<std::string>& text_folders,
                  std::vector<unsigned short>& ranges_storage) {
    ImGuiIO& io = ImGui::GetIO();
    if (!file_exists(path)) {
        log_error("font not found: " + path);
        return io.Fonts->AddFontDefault();
    }
    ranges_storage = font_glyph_ranges(text_folders);
    ImFontConfig config;
    config.FontNo = 0;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFont* font = io.Fonts->AddFontFromFileTTF(path.c_str(), pixel_size, &config, ranges_storage.data());
    if (!font) {
        log_error("font could not be read: " + path);
        return io.Fonts->AddFontDefault();
    }
    return font;
}

}  // namespace platform::sdl
