#pragma once
// One slot of the storage window: the record it shows with its icon, its count
// badge (shown above one), its selection mark and the mask of a locked egg.
#include "core/Material_Data.h"
#include "platform/widgets/widgets.h"

class Storage_panel;

class Slot_Base {
public:
    Material_Data Slot_data;
    bool on_lock = false;  // the count is the stock's (Storage_Manager); the slot only shows it
    Storage_panel* owner = nullptr;

    platform::Game_Object* root = nullptr;
    platform::Image* icon = nullptr;
    platform::Label* count_text = nullptr;
    platform::Game_Object* count_badge = nullptr;
    platform::Game_Object* selection_mark = nullptr;
    platform::Game_Object* lock_mask = nullptr;

    // Its widgets: a button with the icon, the count badge, the selection mark and the lock mask.
    void Build(platform::Game_Object& parent, platform::Vec2 size);
    void inite_slot(const Material_Data& item, int Count);
    void Update_Item_Count(int Count);
    void Lock_Slot(bool locked);
    // The slot's click handler.
    void Set_Selecton_Item();
    void Cancle_Selecton_Item();
};
