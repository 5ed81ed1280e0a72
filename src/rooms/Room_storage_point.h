#pragma once
// The small output shelf beside a producing room: finished items wait on it, in
// order of arrival, until a hauler carries them to storage. One picture per place
// shows what lies there.
#include <vector>

#include "core/Material_Data.h"
#include "platform/scene.h"
#include "platform/sprite.h"

// The sound of a product landing on a shelf, one of three at random.
void Play_Drop_Sound();

class Room_storage_point : public platform::Behaviour {
public:
    std::vector<Material_Data> Material_list;
    std::vector<platform::Sprite_Id> Material_modle;  // the picture of each place
    int Max_Storage_Count = 0;
    bool shadow = false;  // shown while anything lies on the shelf
    bool is_max = false;

    void Set_Max_Storage_Count(int count);
    // True when the shelf was full and the item was not stored.
    bool Add_Matiral(const Material_Data& item);
    // False when no equal unit lies on the shelf.
    bool Remove_Out_Material(const Material_Data& item);
    int Free_Places() const { return Max_Storage_Count - static_cast<int>(Material_list.size()); }
};
