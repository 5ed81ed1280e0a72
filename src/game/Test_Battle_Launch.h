#pragma once
// Fills the test bench from a --test-battle line and starts its battle on the
// first frame, as a player would through the bench's own controls.
#include "battle/Attack_Test_Panel.h"
#include "core/Test_Battle_Spec.h"
#include "platform/scene.h"

class Test_Battle_Launch : public platform::Behaviour {
public:
    explicit Test_Battle_Launch(Test_Battle_Spec spec) : spec_(std::move(spec)) {}
    void update() override;

private:
    Test_Battle_Spec spec_;
    Attack_Test_Panel bench_;
};
