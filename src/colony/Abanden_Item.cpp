#include "colony/Abanden_Item.h"

#include "colony/Storage_Manager.h"

void Abanden_Item::inite_Item(const Material_Data& item, int level) {
    Data = item;
    Cur_level = level;
    if (auto* storage = Storage_Manager::Instance()) sprite = storage->Get_Material_sprite(item);
}
