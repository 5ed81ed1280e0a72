#pragma once
// The colony with a meteor breach started through the test hook, and what its tests
// read: the bay, the star map's speed, the stock of the breach's two items.
#include "audio/Audio_Manager.h"
#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "events/Stone_Room.h"
#include "rooms/Storage_Room.h"
#include "scenarios/events/Event_Scene.h"
#include "starmap/Map_Manager.h"
#include "ui/UI_Manager.h"

class Meteor_Scene : public Event_Scene {
protected:
    Stone_Room& stone() const { return *director().Stone(); }
    float speed() const { return Map_Manager::Instance()->Mult_value; }
    Task_Manager& tasks() const { return *Task_Manager::Instance(); }
    const UI_Manager& ui() const { return *UI_Manager::Instance(); }
    int stock_of(Material_type kind) const { return Storage_Manager::Instance()->Get_Material_Count(kind); }
    Material_Data item(Material_type kind) const { return game().Get_Material_data(kind); }

    // Only the first n cats of the roster do production work.
    void only_producers(size_t n) {
        for (size_t i = 0; i < game().All_Cat.size(); ++i)
            if (i >= n) game().All_Cat[i]->Set_Work_Priority(Work_Type::生产, 0);
    }
    // The hook's meteor, with time enough that it is not lost while a test watches.
    void strike(float seconds = 5000) {
        director().Test_Event("陨石穿洞");
        ASSERT_EQ(director().Cur_event, Event_type::陨石穿洞);
        director().Cur_event_slider = seconds;
    }
    // Lost on the next frame: no cat does production, the time runs out.
    void lose() {
        only_producers(0);
        strike(0.001f);
        engine->step(platform::headless::frame_time);
        ASSERT_TRUE(director().Holl_event);
    }
    void stock_metal(int count) {
        Storage_Room* store = Storage_Manager::Instance()->Get_storage_Room();
        for (int i = 0; i < count; ++i) store->Inter_Action(item(Material_type::类金属));
    }
    int loose_metal() const {
        int n = 0;
        for (const Abanden_Item* loose : tasks().All_Abanden_Item)
            if (loose->Data.material_Type == Material_type::类金属) ++n;
        return n;
    }
    bool filled() const { return !stone().On_Holl_state && !director().Holl_event; }
};
