/*
 * Maps keys to ids and paints pictures on demand. An entry goes from unpainted to painted, and a
 * backend may then release its pixels; image() accepts that state, while pixels() runs the
 * generator again.
 */
#include "platform/render/sprite_registry.h"

#include "platform/log.h"

namespace platform {

Sprite_Id Sprite_Registry::add(std::string_view key, Bitmap_Generator generator) {
    if (Sprite_Id known = find(key); known != no_sprite) return known;
    entries_.push_back({std::string(key), std::move(generator), nullptr});
    // Taken after the push, so ids start at 1 and id n is entry n - 1.
    const auto id = static_cast<Sprite_Id>(entries_.size());
    ids_.emplace(std::string(key), id);
    return id;
}

Sprite_Id Sprite_Registry::find(std::string_view key) const {
    auto found = ids_.find(key);
    return found == ids_.end() ? no_sprite : found->second;
}

bool Sprite_Registry::known(Sprite_Id id) const { return id > 0 && static_cast<size_t>(id) <= entries_.size(); }

// A malformed result is logged and replaced by an empty picture. That still counts as painted, so
// the generator is not run again on later requests.
void Sprite_Registry::paint(Entry& e) {
    // In place, so that pointers handed out before a release stay good.
    if (!e.image) e.image = std::make_unique<Bitmap>();
    *e.image = e.generator ? e.generator() : Bitmap{};
    e.released = false;
    const Bitmap& made = *e.image;
    if (made.pixels.size() != static_cast<size_t>(made.width) * static_cast<size_t>(made.height) || made.width < 0 ||
        made.pixels_per_unit <= 0) {
        log_error("sprite " + e.key + " painted a malformed image");
        *e.image = Bitmap{};
    }
}

const Bitmap* Sprite_Registry::image(Sprite_Id id) {
    if (!known(id)) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id) - 1];
    if (!e.image) paint(e);
    return e.image.get();
}

const Bitmap* Sprite_Registry::pixels(Sprite_Id id) {
    if (!known(id)) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id) - 1];
    if (!e.image || e.released) paint(e);
    return e.image.get();
}

void Sprite_Registry::release_pixels(Sprite_Id id) {
    if (!known(id)) return;
    Entry& e = entries_[static_cast<size_t>(id) - 1];
    // Size stays after a release, so empty() here means a picture without area; it is never marked
    // released and so never repainted.
    if (!e.image || e.released || e.image->empty()) return;
    // Swapping with a temporary gives the memory back, whereas clear() would keep the capacity.
    std::vector<Rgba8>().swap(e.image->pixels);
    e.released = true;
}

bool Sprite_Registry::generated(Sprite_Id id) const { return known(id) && entries_[static_cast<size_t>(id) - 1].image; }

const std::string& Sprite_Registry::key(Sprite_Id id) const {
    // Static so that the returned reference outlives the call.
    static const std::string none;
    return known(id) ? entries_[static_cast<size_t>(id) - 1].key : none;
}

}  // namespace platform
