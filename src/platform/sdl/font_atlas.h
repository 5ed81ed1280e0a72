#pragma once
// The one font of every text, WenQuanYi Micro Hei, rasterised by FreeType with
// hinting at the pixel size each text is drawn at, so small Chinese names keep
// their strokes. Faces sit on a ladder of sizes (each about 1.2 times the last);
// a text uses the face at or just above its size. Faces are built when first
// asked for, between frames; the font file is read for a build and let go after
// it, and the atlas's own pixel copy is dropped once the renderer holds it
// (see Font_Texture).
// A drawn text with characters the atlas lacks (a name the player typed) adds
// them at the next rebuild, so the atlas needs no whole script up front.
// Display faces (titles, big numbers) hold ASCII and only the characters
// drawn that large: a whole script at such a size would take most of the atlas.
#include <bitset>
#include <string>
#include <vector>

struct ImFont;

namespace platform::sdl {

// ImGui glyph ranges (pairs of first and last, 0-terminated): ASCII and Latin-1,
// CJK punctuation, every character the game's sources use and those of the
// *.json files in the folders. Others join as drawn texts show them.
std::vector<unsigned short> font_glyph_ranges(const std::vector<std::string>& text_folders);

class Font_Atlas {
public:
    static constexpr float smallest_face = 12;
    static constexpr float face_step = 1.2f;
    static constexpr int face_count = 12;
    // Faces from this size up are display faces.
    static constexpr int display_face = 48;
    // Characters learned from drawn texts, at most, by the text faces and again
    // by the display faces: each face holds its kind's, so a text of thousands
    // of rare characters (a doctored save) must not grow the texture without
    // end. Beyond it they show as the placeholder.
    static constexpr int most_learned_characters = 1024;
    // The pixel size of the ladder face that serves text of this size.
    static int face_pixels(float pixels);

    Font_Atlas(std::string path, std::vector<std::string> text_folders);
    // Builds the atlas of the current ImGui context with one face of this size;
    // ImGui's own font when the file cannot be read (logged).
    void build_first(float pixels);
    // The face for text of this size. A face not built yet is noted and the
    // nearest built one serves until the next rebuild.
    ImFont* face_for(float pixels);
    // Notes the characters of a UTF-8 text drawn at this size that its faces
    // lack, for the next rebuild. Cheap for texts they hold already: no
    // allocation, no lookup beyond one bit per character.
    void learn(const char* begin, const char* end, float pixels = smallest_face);
    // Whether faces or characters were noted since the last build.
    bool wants_rebuild() const;
    // Rebuilds with the noted faces and characters; true when it did, and the
    // renderer's font texture must then be made again.
    bool rebuild_if_wanted();

    const std::vector<int>& built_sizes() const { return built_; }
    bool holds_font_file() const;

private:
    // The characters one kind of face holds.
    struct Glyph_Set {
        explicit Glyph_Set(std::vector<unsigned short> ranges);
        void learn(const char* begin, const char* end);
        void add_learned_to_ranges();

        std::vector<unsigned short> ranges;
        // Every character the ranges ask for or that was learned (also the ones
        // the font lacks, so they are asked for once, not at every frame).
        std::bitset<0x10000> known;
        std::vector<unsigned short> learning;  // since the last rebuild
        int learned = 0;
        bool told_full = false;
    };

    void build(std::vector<int> sizes);

    std::string path_;
    Glyph_Set text_;
    Glyph_Set display_;
    std::vector<int> built_;  // ascending, parallel to faces_
    std::vector<ImFont*> faces_;
    std::vector<int> wanted_;
    bool fallback_ = false;
    bool rebuilt_ = false;
    int first_face_ = 0;  // of build_first: body text
};

}  // namespace platform::sdl
