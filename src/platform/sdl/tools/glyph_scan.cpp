// Build step: lists every non-ASCII character of the given source files, one
// code point per line as an initialiser, so the font atlas can hold exactly the
// characters the game's own strings show. Writes only when the list changed, so
// an edit that adds no character rebuilds nothing.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

void collect(const std::string& text, std::set<unsigned>& out) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        unsigned cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0fu : extra == 1 ? c & 0x1fu : c;
        if (c >= 0x80 && c < 0xc0) extra = -1;  // a stray continuation byte
        size_t j = i + 1;
        for (int k = 0; k < extra && j < text.size(); ++k, ++j) {
            const auto d = static_cast<unsigned char>(text[j]);
            if ((d & 0xc0) != 0x80) {
                extra = -1;
                break;
            }
            cp = (cp << 6) | (d & 0x3fu);
        }
        // The atlas holds 16-bit characters only.
        if (extra > 0 && cp >= 0x80 && cp <= 0xffff) out.insert(cp);
        i = extra < 0 ? i + 1 : j;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: glyph_scan OUTPUT [SOURCE...]\n");
        return 2;
    }
    std::set<unsigned> glyphs;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        collect(std::string(std::istreambuf_iterator<char>(in), {}), glyphs);
    }
    std::ostringstream list;
    for (unsigned g : glyphs) list << "0x" << std::hex << g << ",\n";
    std::ifstream old(argv[1], std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == list.str()) return 0;
    std::ofstream(argv[1], std::ios::binary) << list.str();
    return 0;
}
