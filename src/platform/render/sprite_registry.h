#pragma once
// Every picture the game draws is registered here under a key with the function that
// paints it. Pictures are painted on first use and kept, so a headless run that never
// draws never pays for them, and a key asked for twice yields the same id.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/sprite.h"

namespace platform {

using Bitmap_Generator = std::function<Bitmap()>;

class Sprite_Registry {
public:
    // A key already known keeps its first generator and id.
    Sprite_Id add(std::string_view key, Bitmap_Generator generator);
    // no_sprite for a key never added.
    Sprite_Id find(std::string_view key) const;
    // Painted on the first call; nullptr for no_sprite or an id never handed out.
    // Its pixels may have been released (see below): size, pivot and border stay.
    const Bitmap* image(Sprite_Id id);
    // The same picture with its pixels, painted again if they were released.
    const Bitmap* pixels(Sprite_Id id);
    // For a backend that has copied the pixels where it draws from: frees them.
    void release_pixels(Sprite_Id id);
    bool generated(Sprite_Id id) const;
    const std::string& key(Sprite_Id id) const;

private:
    struct Entry {
        std::string key;
        Bitmap_Generator generator;
        std::unique_ptr<Bitmap> image;
        bool released = false;
    };
    bool known(Sprite_Id id) const;
    void paint(Entry& e);
    std::vector<Entry> entries_;  // id n is entry n - 1
    std::map<std::string, Sprite_Id, std::less<>> ids_;
};

}  // namespace platform
