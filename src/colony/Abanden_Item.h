#pragma once
// An item lying on the floor until a cat carries it to storage: a product that
// found no place on a shelf, a dropped load, battle loot. It only knows what it is
// and where it lies; its take-item task lives in Task_Manager.
#include "core/Material_Data.h"
#include "platform/scene.h"
#include "platform/sprite.h"

class Abanden_Item : public platform::Behaviour {
public:
    Material_Data Data;
    int Cur_level = 0;
    platform::Sprite_Id sprite = platform::no_sprite;

    void inite_Item(const Material_Data& item, int level);
};
