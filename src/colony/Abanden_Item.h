#pragma once
// An item lying on the floor until a hauler picks it up.
#include "colony/Material_Data.h"
#include "platform/scene.h"

class Abanden_Item : public platform::Behaviour {
public:
    Material_Data Data;
    int Cur_level = 1;
};
