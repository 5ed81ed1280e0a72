#pragma once
// --battle: on the colony's first frame, sends a troop (the marked cats, or every
// cat but the last when none is marked) against a ship; its outcome panel's button
// is pressed for it.
#include "platform/scene.h"

class Battle_Launch : public platform::Behaviour {
public:
    explicit Battle_Launch(int ship_id) : ship_id_(ship_id) {}
    void update() override;

private:
    int ship_id_;
};
