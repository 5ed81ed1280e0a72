#pragma once
// The auto-production room's window: a progress bar and a shelf count for each of
// the three goods, and the list of the cats tending the room. The room pushes its
// progress, shelf and workers through the hooks the panel sets on it.
#include <array>
#include <vector>

#include "platform/handle.h"
#include "ui/Panel_Base.h"

class Cat_Control;
class Creat_Room;
struct Material_Data;

class Creat_panel : public Panel_Base {
public:
    std::array<platform::Image*, 3> creat_sliders{};  // vegetables, batteries, fuel
    std::array<platform::Label*, 3> creat_counts{};
    platform::Label* worker_text = nullptr;
    std::vector<platform::Handle<Cat_Control>> worker_cats;

    // Builds the window under the canvas root and binds it to the room.
    void Build(platform::Game_Object& canvas_root, Creat_Room& room);
    void Update_Creat_Slider(float vegetable, float battery, float fuel);
    void update_creat_count(const std::vector<Material_Data>& shelf);
    void Enter_new_Cat(Cat_Control* cat);
    void Exit_new_Cat(Cat_Control* cat);
    void Update_Cat_info() override { Show_Workers(); }

private:
    void Show_Workers();
};
