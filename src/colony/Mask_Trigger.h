#pragma once
// A zone of the ship where a cat is hidden behind a wall: a cat walking into it is
// drawn as a silhouette until it walks out again.
#include "platform/scene.h"

class Mask_Trigger : public platform::Behaviour {
public:
    void on_trigger_enter(platform::Game_Object& other) override { Set_Shadow(other, true); }
    void on_trigger_exit(platform::Game_Object& other) override { Set_Shadow(other, false); }

private:
    static void Set_Shadow(platform::Game_Object& other, bool shadow);
};
