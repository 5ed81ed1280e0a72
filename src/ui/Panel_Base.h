#pragma once
// The base of every room panel: one visible root that is open while shown, the
// room it belongs to and that room's level, an upgrade button and maybe a work-time
// gauge. The base keeps the shell's bookkeeping (sounds, the open panel's name);
// each room's panel adds its own content on top.
#include <cstdint>

#include "platform/scene.h"
#include "core/Room_types.h"
#include "ui/Battery.h"
#include "ui/Panel_name.h"

struct AchiveData;

class Panel_Base : public platform::Behaviour {
public:
    platform::Game_Object* panel_modle = nullptr;
    Panel_name panel_Name = Panel_name::Null;
    Room_name room_name = Room_name::资源转换;
    platform::Game_Object* Up_level_btn = nullptr;
    int32_t room_level = 0;
    Battery* battery_ui = nullptr;

    virtual void Inite_panel(const AchiveData& Achive);
    virtual void Open_panel();
    virtual void Close_panel();
    virtual void Open_up_level_panel();
    virtual void Up_level_action(int32_t level);
    virtual void Update_Cat_info() {}

    bool Is_Open() const { return panel_modle && panel_modle->active_self(); }
};

// The saved level of a room kind; 0 for a kind the archive keeps no level of.
int32_t Saved_room_level(const AchiveData& archive, Room_name room);
