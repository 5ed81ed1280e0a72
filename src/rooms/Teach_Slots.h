#pragma once
// The training panel's slots: the teacher's, one per student seat, and each
// student's food slot. They are a view of the room's lesson: each shows what the
// room keeps, and a tap on one calls the room.
#include "platform/widgets/widgets.h"

class Cat_Control;
class Teach_Panel;
struct Teach_Seat;

class Teach_Slot {
public:
    platform::Label* Cat_Name = nullptr;
    platform::Label* Come_state = nullptr;
    platform::Label* Cat_Value = nullptr;
    platform::Label* Cat_Level = nullptr;
    platform::Image* Cat_power = nullptr;
    platform::Image* selecton_back = nullptr;
    platform::Game_Object* Info_part = nullptr;
    platform::Game_Object* Cancle_btn = nullptr;
    bool On_Selecton = false;
    Teach_Panel* Owenr = nullptr;

    void Set_Cat(Cat_Control* cat);
    void Cancle_Cat(bool is_Back);
    // Shows the room's teacher: its name, wisdom, level and power, and whether it has arrived.
    void Show();
    void Show_Highlight();
};

class Material_Slot {
public:
    platform::Image* Slot_fill = nullptr;
    platform::Image* Materail_image = nullptr;
    bool on_selecton = false;
    Teach_Panel* Ower = nullptr;
    int seat = 0;

    void Click_Slot();
    // The can and the time it has left.
    void Show(const Teach_Seat& state);
};

class Studio_Slot {
public:
    platform::Label* Cat_Name = nullptr;
    platform::Label* come_state = nullptr;
    platform::Label* Cat_Level = nullptr;
    platform::Image* Cat_Exp = nullptr;
    platform::Image* selecton_back = nullptr;
    platform::Game_Object* Info_part = nullptr;
    platform::Game_Object* Cancle_btn = nullptr;
    platform::Game_Object* Lock_Mask = nullptr;
    platform::Game_Object* food_part = nullptr;
    bool On_Selecton = false;
    Teach_Panel* Owenr = nullptr;
    Material_Slot mater_slot;
    int index = 0;  // seat number

    void Set_Cat(Cat_Control* cat);
    void Cancle_Cat(bool is_back);
    // Shows the room's seat: locked or open, its student's name, level and progress, and its can.
    void Show(const Teach_Seat& state);
    void Show_Highlight();
};
