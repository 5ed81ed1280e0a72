/*
 * Draws the stock as one picture per item kind. A kind takes the first free place with its first
 * unit, grows it with further units, and hands it back when its last unit is removed.
 */
#include "rooms/Storage_Point.h"

#include <algorithm>

#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"

storage_image::storage_image(int count_, Display_Place* place_) : place(place_) { Set_Count(count_); }

void storage_image::Set_Count(int value) {
    count = value;
    // A count of 10 adds 0.1 to both axes; growth stops at 0.5 from 50 units on, and a negative
    // count adds nothing.
    const float grow = growth_per_unit * static_cast<float>(std::clamp(count, 0, growth_units));
    place->scale = {place->base_scale.x + grow, place->base_scale.y + grow};
}

bool storage_image::remove_Count() {
    Set_Count(count - 1);
    return count <= 0;
}

void Storage_Point::Create_Places(int count) {
    // The free list and mater_dict point into places_, so both are rebuilt here and the vector
    // must not be resized elsewhere.
    places_.assign(static_cast<size_t>(count), Display_Place{});
    Material_modle.clear();
    mater_dict.clear();
    for (Display_Place& place : places_) Material_modle.push_back(&place);
}

storage_image* Storage_Point::Take_Place(Material_type kind, int count) {
    if (Material_modle.empty()) return nullptr;
    Display_Place* place = Material_modle.front();
    Material_modle.erase(Material_modle.begin());
    auto* storage = Storage_Manager::Instance();
    if (storage) place->sprite = storage->Get_Material_sprite(game_tables().material.Get_Material_data(kind));
    return &mater_dict.insert_or_assign(kind, storage_image(count, place)).first->second;
}

bool Storage_Point::Add_Matiral(Material_type kind) {
    if (Never_Shown(kind)) return true;
    if (auto found = mater_dict.find(kind); found != mater_dict.end()) {
        found->second.Add_Count();
        return true;
    }
    if (storage_image* image = Take_Place(kind, 1)) image->place->shown = true;
    return true;
}

bool Storage_Point::Remove_Out_Material(Material_type kind) {
    auto found = mater_dict.find(kind);
    // Kinds that are never shown report success; any other kind without a picture reports false.
    if (found == mater_dict.end()) return Never_Shown(kind);
    if (found->second.remove_Count()) {
        Display_Place* place = found->second.place;
        place->shown = false;
        place->sprite = platform::no_sprite;
        // The freed place goes to the front, so the next new kind fills this gap first.
        Material_modle.insert(Material_modle.begin(), place);
        mater_dict.erase(found);
    }
    return true;
}

void Storage_Point::Set_Material_Count(Material_type kind, int count) {
    if (Never_Shown(kind)) return;
    if (auto found = mater_dict.find(kind); found != mater_dict.end()) {
        found->second.Set_Count(count);
        return;
    }
    Take_Place(kind, count);
}
