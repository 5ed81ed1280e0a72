#pragma once
// The storage room's display: one place per item kind in stock, each growing a
// little with its count, so the player sees the stock at a glance. Bodies, eggs and
// gene eggs are never shown here; they have lists of their own in the stock.
#include <map>
#include <vector>

#include "core/Material_type.h"
#include "platform/math.h"
#include "platform/sprite.h"

// One place of the display as laid out in the room.
struct Display_Place {
    platform::Vec2 base_scale{1, 1};
    platform::Vec2 scale{1, 1};
    platform::Sprite_Id sprite = platform::no_sprite;
    bool shown = false;  // its first child, the picture's frame
};

struct storage_image {
    int count = 0;
    Display_Place* place = nullptr;

    storage_image() = default;
    storage_image(int count, Display_Place* place);
    void Set_Count(int value);
    void Add_Count() { Set_Count(count + 1); }
    // True when the count reached 0.
    bool remove_Count();

    static constexpr float growth_per_unit = 0.01f;
    static constexpr int growth_units = 50;
};

class Storage_Point {
public:
    std::map<Material_type, storage_image> mater_dict;
    std::vector<Display_Place*> Material_modle;  // free places, first free first

    // Lays out `count` places; the display owns them.
    void Create_Places(int count);
    bool Add_Matiral(Material_type kind);
    bool Remove_Out_Material(Material_type kind);
    void Set_Material_Count(Material_type kind, int count);
    const std::vector<Display_Place>& places() const { return places_; }

    static bool Never_Shown(Material_type kind) {
        return kind == Material_type::尸体 || kind == Material_type::卵 || kind == Material_type::基因卵;
    }

private:
    storage_image* Take_Place(Material_type kind, int count);
    std::vector<Display_Place> places_;
};
