#pragma once
// The developer's list of events (F9 with --dev): one button per event this ship
// can run, each starting its event through the test hook.
#include <vector>

#include "platform/scene.h"
#include "platform/widgets/button.h"

class Event_Dev_List : public platform::Behaviour {
public:
    platform::Game_Object* list_root = nullptr;
    std::vector<platform::Button*> buttons;

    void update() override;
    bool Is_Open() const { return list_root && list_root->active_self(); }
    void Open();
    void Close();

private:
    // Filled on first opening, once the rooms say whether the meteor can come.
    void Fill();
};

Event_Dev_List& Build_Event_Dev_List(platform::Game_Object& canvas_root);
