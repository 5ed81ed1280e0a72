#pragma once
// Every picture the game draws is registered here under a key with the function that
// paints it. Pictures are painted on first use and kept, so a headless run that never
// draws never pays for them, and a key asked for twice yields the same id.
//
// Pictures a coming frame will want can be painted ahead on painter threads (the
// colony's hull while the title shows, a new scene's pictures while its first frame
// is drawn), once a backend that draws allows it. Only the drawing thread calls the
// registry; the painters touch nothing but the pictures handed to them, each of
// which is painted once, by whichever thread claims it first.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/opaque_area.h"
#include "platform/sprite.h"

namespace platform {

using Bitmap_Generator = std::function<Bitmap()>;

class Sprite_Registry {
public:
    Sprite_Registry();
    ~Sprite_Registry();  // waits for the pictures under way
    Sprite_Registry(const Sprite_Registry&) = delete;
    Sprite_Registry& operator=(const Sprite_Registry&) = delete;

    // A key already known keeps its first generator and id. The generator must not
    // call the registry, and what it reads must stay unchanged: it may run on a painter.
    Sprite_Id add(std::string_view key, Bitmap_Generator generator);
    // A picture painted from others of this registry (a composed figure, a mirrored
    // copy): their pixels may be let go at any time, so it is painted only where asked.
    Sprite_Id add_derived(std::string_view key, Bitmap_Generator generator);
    // no_sprite for a key never added.
    Sprite_Id find(std::string_view key) const;
    // Painted on the first call (or waited for, when a painter has it); nullptr for
    // no_sprite or an id never handed out. Its pixels may have been released (see
    // below): size, pivot and border stay.
    const Bitmap* image(Sprite_Id id);
    // The same picture with its pixels, painted again if they were released.
    const Bitmap* pixels(Sprite_Id id);
    // For a backend that has copied the pixels where it draws from: frees them.
    void release_pixels(Sprite_Id id);
    bool generated(Sprite_Id id) const;
    // Pictures at least this large have their largest fully opaque rectangle found
    // as they are painted, on the painter for one painted ahead: for the hull it
    // took milliseconds of the first frame that draws it.
    static constexpr long long big_picture_pixels = 256 * 256;
    // Painted as image() is; empty for a smaller picture or one with no opaque pixel.
    Pixel_Rect opaque_part(Sprite_Id id);
    const std::string& key(Sprite_Id id) const;

    // Asks for these pictures to be painted on the painters; ones painted, derived or
    // unknown are passed over. Kept until painting ahead is allowed.
    void paint_ahead(std::span<const Sprite_Id> ids);
    // Off by default. Switched off, it waits for the pictures under way; the others
    // are painted on first use as before.
    void allow_painting_ahead(bool allowed);
    // Pictures painted ahead wait for the drawing thread to take (upload and let go)
    // them, and no more are begun while they hold this much: painting far ahead of it
    // held all of a new scene's pictures at once, megabytes more at the peak. Each
    // painter may go over by the picture it has begun.
    static constexpr size_t most_untaken_bytes = 2 << 20;

private:
    struct Entry;
    struct Painters;
    Sprite_Id add_entry(std::string_view key, Bitmap_Generator generator, bool derived);
    Entry* entry(Sprite_Id id) const;
    // Painted, by this thread or a painter, and its complaint logged.
    void settle(Entry& e);
    std::vector<std::unique_ptr<Entry>> entries_;  // id n is entry n - 1
    std::map<std::string, Sprite_Id, std::less<>> ids_;
    std::unique_ptr<Painters> painters_;
};

}  // namespace platform
