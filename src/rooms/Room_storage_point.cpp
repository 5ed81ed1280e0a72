/*
 * Keeps the items on a shelf, the picture of each place and the full flag in step. Items are
 * appended at the end and pictures are stored per place, so both lists are changed together, and
 * is_max is worked out again after each change because Add_Matiral relies on it alone to refuse an
 * item.
 */
#include "rooms/Room_storage_point.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Storage_Manager.h"
#include "platform/random.h"

namespace {

platform::Sprite_Id Picture_Of(const Material_Data& item) {
    auto* storage = Storage_Manager::Instance();
    return storage ? storage->Get_Material_sprite(item) : platform::no_sprite;
}

}  // namespace

void Play_Drop_Sound() {
    static constexpr std::string_view names[] = {"UI_生产物品落出1", "UI_生产物品落出2", "UI_生产物品落出3"};
    // The pick runs from 1 to 3, with 4 left out, and gives index 0 to 2.
    const int pick = platform::random().range(1, 4);
    Audio_Manager::Play(Audio_Type::UI, names[pick - 1]);
}

void Room_storage_point::Set_Max_Storage_Count(int count) {
    Max_Storage_Count = count;
    // The picture list grows but is not cut, so items above a lowered maximum keep their pictures.
    if (static_cast<int>(Material_modle.size()) < count) Material_modle.resize(static_cast<size_t>(count));
    is_max = static_cast<int>(Material_list.size()) >= Max_Storage_Count;
}

bool Room_storage_point::Add_Matiral(const Material_Data& item) {
    if (is_max) return true;
    Play_Drop_Sound();
    Material_list.push_back(item);
    const size_t place = Material_list.size() - 1;
    if (place >= Material_modle.size()) Material_modle.resize(place + 1);
    Material_modle[place] = Picture_Of(item);
    is_max = static_cast<int>(Material_list.size()) >= Max_Storage_Count;
    shadow = true;
    return false;
}

bool Room_storage_point::Remove_Out_Material(const Material_Data& item) {
    auto unit = std::find(Material_list.begin(), Material_list.end(), item);
    if (unit == Material_list.end()) return false;
    // The pictures close up over the last place holding this kind.
    size_t last = Material_list.size() - 1;
    while (Material_list[last].material_Type != item.material_Type) --last;
    for (size_t i = last; i + 1 < Material_list.size(); ++i) Material_modle[i] = Material_modle[i + 1];
    // Uses the size from before the erase: with 3 items it is place 2 that falls free.
    Material_modle[Material_list.size() - 1] = platform::no_sprite;
    Material_list.erase(unit);
    if (Material_list.empty()) shadow = false;
    // Compared again instead of cleared, since a shelf whose maximum was lowered can still be full
    // after losing one item.
    is_max = static_cast<int>(Material_list.size()) >= Max_Storage_Count;
    return true;
}
