#include "platform/sdl/font_atlas.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8, the decoder the drawing uses

#include <algorithm>
#include <iterator>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/log.h"

namespace platform::sdl {
namespace {

constexpr ImWchar source_glyphs[] = {
#include "source_glyphs.inc"
    0};

// Latin letters and signs, general and CJK punctuation. Kana and full-width forms
// join only as drawn texts show them (the game's own texts bring theirs): up front
// they were a quarter of every face, and of every build of the atlas.
constexpr ImWchar base_ranges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x3000, 0x303F, 0};
constexpr ImWchar display_ranges[] = {0x0020, 0x007E, 0};

}  // namespace

std::vector<unsigned short> font_glyph_ranges(const std::vector<std::string>& text_folders) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(base_ranges);
    for (ImWchar c : source_glyphs)
        if (c) builder.AddChar(c);
    for (const auto& folder : text_folders) {
        // The error-code form throws from neither the open nor a step.
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->path().extension() == ".json")
                if (auto text = read_file(it->path().string())) builder.AddText(text->data(), text->data() + text->size());
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    return std::vector<unsigned short>(ranges.begin(), ranges.end());
}

int Font_Atlas::face_pixels(float pixels) {
    // A text a little larger than a face still uses it: a 5 % shrink stays sharp.
    const float wanted = std::max(pixels * 0.95f, smallest_face);
    // Picks the first rung at or above the wanted size, capped at the top one. For 20 pixels, 19
    // is wanted and log(19/12)/log(1.2) is about 2.5, so step 3 gives 12 * 1.728, rounded to 21.
    // The 1e-4 keeps a size exactly on a rung from being pushed up by rounding error.
    const int step = std::clamp(static_cast<int>(std::ceil(std::log(wanted / smallest_face) / std::log(face_step) - 1e-4f)),
                                0, face_count - 1);
    return static_cast<int>(std::lround(smallest_face * std::pow(face_step, static_cast<float>(step))));
}

Font_Atlas::Glyph_Set::Glyph_Set(std::vector<unsigned short> from) : ranges(std::move(from)) {
    for (unsigned c = 0; c < 0x80; ++c) known.set(c);  // control bytes are never drawn as glyphs
    // The pairs end before the closing 0. The counter is wider than the 16-bit entries, or a range
    // ending in 0xFFFF would wrap and never finish.
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        for (unsigned c = ranges[i]; c <= ranges[i + 1]; ++c) known.set(c);
}

Font_Atlas::Font_Atlas(std::string path, std::vector<std::string> text_folders)
    : path_(std::move(path)),
      text_(font_glyph_ranges(text_folders)),
      display_(std::vector<unsigned short>(std::begin(display_ranges), std::end(display_ranges))) {}

void Font_Atlas::build_first(float pixels) {
    first_face_ = face_pixels(pixels);
    build({first_face_});
}

void Font_Atlas::build(std::vector<int> sizes) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    built_.clear();
    faces_.clear();
    const std::optional<std::string> file = fallback_ ? std::nullopt : read_file(path_);
    if (!file) {
        if (!fallback_) log_error("font not found: " + path_);
        fallback_ = true;
        faces_.push_back(atlas.AddFontDefault());
        built_.push_back(13);
        atlas.Build();
        return;
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = 0;  // FreeType's hinting at the face's own size
    for (int size : sizes) {
        ImFontConfig config;
        config.FontNo = 0;
        // ImGui copies a file it doesn't own for every face (5 MB each); said to own
        // it, it takes the pointer, and is told otherwise at once so it never frees it.
        config.FontDataOwnedByAtlas = true;
        config.PixelSnapH = true;
        ImFont* face = atlas.AddFontFromMemoryTTF(const_cast<char*>(file->data()), static_cast<int>(file->size()),
                                                  static_cast<float>(size), &config,
                                                  (size >= display_face ? display_ : text_).ranges.data());
        if (!atlas.ConfigData.empty() && atlas.ConfigData.back().FontData == file->data())
            atlas.ConfigData.back().FontDataOwnedByAtlas = false;
        if (!face) continue;
        built_.push_back(size);
        faces_.push_back(face);
    }
    if (faces_.empty() || !atlas.Build()) {
        log_error("font could not be read: " + path_);
        fallback_ = true;
        build({});
        return;
    }
    // The faces keep their glyphs; the file and the build's records can go.
    atlas.ClearInputData();
}

ImFont* Font_Atlas::face_for(float pixels) {
    if (faces_.empty()) return nullptr;
    if (fallback_) return faces_.front();
    const int size = face_pixels(pixels);
    // Finds the first built size not below the wanted one: with 12 and 21 built, a wanted 14 is
    // drawn with 21. Above the largest, the largest serves.
    const auto at = std::lower_bound(built_.begin(), built_.end(), size);
    if (at != built_.end() && *at == size) return faces_[static_cast<size_t>(at - built_.begin())];
    if (std::find(wanted_.begin(), wanted_.end(), size) == wanted_.end()) wanted_.push_back(size);
    const size_t nearest = at == built_.end() ? built_.size() - 1 : static_cast<size_t>(at - built_.begin());
    return faces_[nearest];
}

void Font_Atlas::learn(const char* begin, const char* end, float pixels) {
    if (fallback_) return;  // ImGui's own font has no characters to add
    (face_pixels(pixels) >= display_face ? display_ : text_).learn(begin, end);
}

void Font_Atlas::Glyph_Set::learn(const char* begin, const char* end) {
    for (const char* s = begin; s < end;) {
        if (static_cast<unsigned char>(*s) < 0x80) {
            ++s;
            continue;
        }
        unsigned c = 0;
        // Advances by at least one byte, so malformed text cannot stall the loop.
        s += std::max(ImTextCharFromUtf8(&c, s, end), 1);
        if (c > 0xFFFF || known.test(c)) continue;
        // Marked even when the limit is reached, so a refused character is not tried again. A
        // rebuild does not reset learned.
        known.set(c);
        if (learned < most_learned_characters) {
            ++learned;
            learning.push_back(static_cast<unsigned short>(c));
        } else if (!told_full) {
            told_full = true;
            log_error("font atlas full: " + std::to_string(most_learned_characters) +
                      " characters were added to it, more show as a placeholder");
        }
    }
}

void Font_Atlas::Glyph_Set::add_learned_to_ranges() {
    if (learning.empty()) return;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(ranges.data());
    for (unsigned short c : learning) builder.AddChar(c);
    learning.clear();
    ImVector<ImWchar> grown;
    builder.BuildRanges(&grown);
    ranges.assign(grown.begin(), grown.end());
}

bool Font_Atlas::wants_rebuild() const {
    return !fallback_ && !(wanted_.empty() && text_.learning.empty() && display_.learning.empty());
}

bool Font_Atlas::rebuild_if_wanted() {
    if (!wants_rebuild()) return false;
    text_.add_learned_to_ranges();
    display_.add_learned_to_ranges();
    std::vector<int> sizes = built_;
    sizes.insert(sizes.end(), wanted_.begin(), wanted_.end());
    wanted_.clear();
    // A first screen with nothing smaller than body text (the title) also gets the
    // face a step below it in its rebuild: the denser screen after it reaches for
    // that face, and a rebuild of its own would cost its first frames tens of
    // milliseconds. A screen already that dense needs nothing more.
    const int smallest = sizes.empty() ? 0 : *std::min_element(sizes.begin(), sizes.end());
    if (!rebuilt_ && smallest >= first_face_) sizes.push_back(face_pixels(static_cast<float>(smallest) / face_step));
    rebuilt_ = true;
    build(std::move(sizes));
    return true;
}

// ClearInputData() empties ConfigData at the end of a successful build; the default-font branch
// returns before that, so this is true there.
bool Font_Atlas::holds_font_file() const { return !ImGui::GetIO().Fonts->ConfigData.empty(); }

}  // namespace platform::sdl
