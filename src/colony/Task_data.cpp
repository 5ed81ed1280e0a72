#include "colony/Task_data.h"

#include "colony/Abanden_Item.h"
#include "colony/Task_Manager.h"
#include "rooms/Room_Base.h"

namespace {
constexpr float same_point_sq = 9.9999994e-11f;
}

void Task_data::Start_Room_Inter() {
    if (type == Task_Type::Take_Item) {
        auto* tasks = Task_Manager::Instance();
        if (!tasks) return;
        auto& items = tasks->All_Abanden_Item;
        for (auto it = items.begin(); it != items.end(); ++it) {
            Abanden_Item* item = *it;
            const platform::Vec3 d = item->object().position() - Start_point;
            if (item->Data.material_Type == material_data.material_Type && d.x * d.x + d.y * d.y + d.z * d.z < same_point_sq) {
                items.erase(it);
                item->scene().destroy(item->object());
                return;
            }
        }
    } else if (type == Task_Type::Load_Item && Start_Room) {
        Start_Room->Exter_Action(material_data);
    }
}

bool Task_data::Target_Room_Exter(Cat_Control* cat) {
    if (!Target_Room) return true;
    switch (type) {
        case Task_Type::To_Work:
        case Task_Type::To_Learn: Target_Room->Join_Action(cat); break;
        case Task_Type::Load_Item:
        case Task_Type::Take_Item: Target_Room->Inter_Action(material_data); break;
        default: break;
    }
    return true;
}
