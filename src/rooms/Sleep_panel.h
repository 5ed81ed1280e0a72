#pragma once
// The rest room's window: the resting cats with their power bars, the mark of an
// egg waiting on the shelf and the gauge of the boost cycle. Rows are made once and
// reused, so a room full of sleepers costs no allocation per frame.
#include <array>
#include <vector>

#include "platform/handle.h"
#include "ui/Panel_Base.h"

class Cat_Control;
class Sleep_Room;

// One resting cat's row.
struct Sleep_Selecton_item {
    platform::Game_Object* row = nullptr;
    platform::Label* name = nullptr;
    platform::Image* power = nullptr;
    platform::Handle<Cat_Control> cat;
};

class Sleep_panel : public Panel_Base {
public:
    static constexpr int shown_rows = 8;
    std::array<Sleep_Selecton_item, shown_rows> items{};
    platform::Game_Object* egg_mark = nullptr;
    platform::Label* more_text = nullptr;

    void Build(platform::Game_Object& canvas_root, Sleep_Room& room);
    void Add_new_Cat(Cat_Control* cat);
    void Remove_Cat(Cat_Control* cat);
    void Set_Egg(bool shown);
    // Refreshes the rows and their power bars from the room's cats.
    void UPdate_Selecton_state();
    void update() override;

private:
    Sleep_Room* room_ = nullptr;
};
