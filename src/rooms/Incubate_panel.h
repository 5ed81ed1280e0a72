#pragma once
// The hatchery's window: one slot per unlocked incubator. A free slot opens the
// storage window to pick an egg; a chosen egg shows greyed until it arrives; an
// egg lying in its incubator shows its time left and its progress. The slots are
// a view of the room: the room keeps every choice and every egg, the window keeps
// none of its own and only passes the player's choices in.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/widgets/widgets.h"
#include "ui/Panel_Base.h"

class Egg_Base;
class Incubate_Room;
class Incubate_panel;

struct Egg_slot {
    Incubate_panel* Ower = nullptr;
    int index = 0;

    platform::Game_Object* root = nullptr;
    platform::Button* button = nullptr;
    platform::Image* icon = nullptr;
    platform::Label* time_text = nullptr;
    platform::Label* hint = nullptr;
    platform::Image* fill = nullptr;
    int shown_seconds = -1;

    // What the slot shows, read from its room each time: the egg incubating in it,
    // and the egg chosen for it and not yet delivered (0 when none).
    std::shared_ptr<Egg_Base> Cur_Egg() const;
    int64_t Selecton_code() const;
    bool Is_Selecton() const { return Selecton_code() != 0; }
    // Shows the slot as the room has it.
    void Update_Slider();
};

class Incubate_panel : public Panel_Base {
public:
    std::array<Egg_slot, 3> slots{};
    int cur_slot_index = -1;  // the slot the storage window is picking for

    static constexpr platform::Color pending_color{0.5f, 0.5f, 0.5f, 1};

    void Build(platform::Game_Object& canvas_root, Incubate_Room& room);
    void Inite_panel(const AchiveData& Achive) override;
    void Up_level_action(int32_t level) override;
    void Close_panel() override;

    // A tap on slot i: a free slot, or one still waiting for its egg, opens the egg choice.
    void Click_Slot(int i);
    // The storage window's confirmed egg for the slot being picked for.
    void Selecton_egg(int64_t code);
    // The room's quick choice list of every stored egg, for the first free slot.
    void Open_Egg_List();
    void Update_Egg_State();
    void Update_Battery(float fraction);
    Incubate_Room* Room() const { return room_; }

    // "mm:ss", each part with a leading 0 below 10.
    static std::string Time_Text(float seconds_left);

private:
    void Show_Slots(int count);
    Incubate_Room* room_ = nullptr;
};
