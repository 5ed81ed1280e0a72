#pragma once
// What the battle director asks of the colony scene's driver above it: the return
// from the field to the ship, and the test bench's way out to a battle. The
// driver registers itself while it lives.
#include <vector>

#include "battle/cat_data_pacage.h"
#include "core/Enemy_Type.h"
#include "core/Upward_Link.h"

class Battle_Driver : public Upward_Link<Battle_Driver> {
public:
    virtual void Exit_Battle_State(bool is_wine) = 0;
    // The test bench's battle: false when the colony cannot leave for one now.
    virtual bool Test_Enter_battle(const std::vector<Enemy_Type>& enemy_list,
                                   const std::vector<cat_data_pacage>& cat_list) = 0;

protected:
    ~Battle_Driver() = default;
};
