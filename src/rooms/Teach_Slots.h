#pragma once
// The training panel's slots: the teacher's, one per student seat, and each
// student's food slot holding the can it eats. A slot keeps its cat by handle, so
// a cat that died leaves nothing dangling; its widgets are only written to.
#include "core/Material_type.h"
#include "platform/handle.h"
#include "platform/widgets/widgets.h"

class Cat_Control;
class Teach_Panel;
class Studio_Slot;

// Experience per second a can gives, before the teacher's multiplier; 0 for what is no can.
float Can_Exp(Material_type kind);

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
    platform::Handle<Cat_Control> Cur_Cat;
    bool On_Selecton = false;
    bool Cat_Come = false;
    Teach_Panel* Owenr = nullptr;

    void Set_Cat(Cat_Control* cat);
    void Cancle_Cat(bool is_Back);
    void Set_Cat_Come_state(bool come);
    // The teacher spends power for the lesson of this frame.
    void Update_Cat_State();
    void Show_Highlight();
};

class Material_Slot {
public:
    // Seconds one can lasts; the save keeps what is left of it.
    static constexpr float can_seconds = 50;

    platform::Image* Slot_fill = nullptr;
    platform::Image* Materail_image = nullptr;
    Material_type Cur_type = Material_type::Null;
    bool on_selecton = false;
    bool on_Fire = false;
    Teach_Panel* Ower = nullptr;
    Studio_Slot* Connect_Slot = nullptr;
    float Cur_exp = 0;
    float Cur_mater_max_time = can_seconds;
    float Cur_time = 0;

    // One frame of the lesson; true when its student is here and learned.
    bool Update_Slider(float delta);
    // Puts a can from storage in; false when it is no can or none is in stock.
    bool Set_Material(Material_type kind);
    // A can brought back by the save, with the time it had left; nothing is taken from storage.
    void Set_Material_achidata(Material_type kind, float time_left);
    void Click_Slot();
    bool Untouched() const { return on_Fire && Cur_time == Cur_mater_max_time; }

private:
    void Empty();
    void Show();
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
    platform::Handle<Cat_Control> Cur_Cat;
    bool On_Selecton = false;
    bool Cat_Come = false;
    Teach_Panel* Owenr = nullptr;
    Material_Slot mater_slot;
    bool is_inite = false;  // unlocked
    int index = 0;          // seat number

    void Inite_Studio_Slot();
    void Set_Cat(Cat_Control* cat);
    void Cancle_Cat(bool is_back);
    void Set_Cat_Come_state(bool come);
    void Show_Progress();
    void Show_Highlight();
};
