#pragma once
// The training room: one teacher cat and a few students chosen on its panel. The
// room sends the chosen cats here, notes who has arrived and who left, and runs
// the lesson: once a frame, while the teacher is in the room, every seated student
// with a can gains experience at the can's rate times the teacher's bonus, the
// teacher spends power, and a can that runs out is replaced from storage or leaves
// its slot empty. It publishes no tasks of its own: nobody comes who was not chosen.
#include <functional>
#include <vector>

#include "core/Material_type.h"
#include "platform/handle.h"
#include "rooms/Room_Base.h"
#include "rooms/Teach_Lesson.h"

struct AchiveData;
struct Teach_Save_Data;

class Teach_Room : public Room_Base {
public:
    platform::Handle<Cat_Control> Teach_Cat;
    std::vector<platform::Handle<Cat_Control>> Studio_Cat;  // in order of choice
    bool not_materia = false;  // some arrived student has no can
    bool On_Error = false;     // no teacher, or a student without a can
    Teach_Lesson lesson;

    // What its panel shows; the panel fills these in.
    struct Panel_Hooks {
        // The class changed: a cat left it and may be offered again.
        std::function<void()> Class_Changed;
    } panel;

    // From the bay's middle: the board at the left wall, the teacher in front of it, the desks in a row.
    static constexpr float board_offset = -1.2f;
    static constexpr float teacher_offset = -0.7f;
    static constexpr float first_desk_offset = 0.05f;
    static constexpr float desk_spacing = 0.6f;

    Teach_Room() { rom_name = Room_name::训练室; }
    void update() override;

    using Room_Base::Inite_Room_Data;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Set_AciData(const AchiveData& archive) override;
    void State_Logic() override;
    void Work_State() override;
    void Join_Action(Cat_Control* cat) override;
    void Level_Work_Cat(Cat_Control* cat) override;
    void Dead_Cat_Action(Cat_Control* cat) override;
    void Up_Room_Level(const Room_Data& record) override;
    void Save_Room(AchiveData& archive) const override;
    // The cans in the students' food slots count with the input.
    int64_t Units_Inside() const override;

    // Sending the chosen cats and calling them off.
    void Selecton_Teacher_Cat(Cat_Control* cat);
    void Selecton_Studio_Cat(Cat_Control* cat);
    void Cancle_Teaher_Cat();
    void Cancle_Studio_Cat(Cat_Control* cat);

    // The class as the panel's slots change it. A cat sent back is offered again.
    void Set_Teacher(Cat_Control* cat);
    void Cancel_Teacher(bool is_back);
    void Set_Student(int seat, Cat_Control* cat);
    void Cancel_Student(int seat, bool is_back);
    // Puts a can from storage in a seat's food slot; false when it is no can or none is in stock.
    bool Set_Material(int seat, Material_type kind);
    // May the cat take the teacher's place (or a seat): it is not in the class already,
    // and a teacher must teach.
    bool May_Take(const Cat_Control& cat, bool as_teacher) const;

    // The student's experience; true while it is below the top level.
    bool Update_Cur_Cat_Exp(Teach_Seat& seat, float value);
    bool Has_Can(Material_type kind) const;
    int Unlocked_Seats() const;
    Teach_Seat* Seat_Of(const Cat_Control* cat);
    bool Lesson_Running() const;

    bool Is_Teacher(const Cat_Control* cat) const { return cat && Teach_Cat.get() == cat; }
    bool Is_Student(const Cat_Control* cat) const;
    platform::Vec3 Board_Position() const;
    platform::Vec3 Teacher_Position() const;
    platform::Vec3 Desk_Position(int slot) const;

    // The room's level, the seats' cans and the class, for the save, and back from it.
    void Write_Save(Teach_Save_Data& record) const;
    void Read_Save(const Teach_Save_Data& record);

private:
    // Stands an arrived cat at its place, facing the board.
    void Seat(Cat_Control& cat);
    void Send(Cat_Control* cat);
    void Open_Seats();
    void Teacher_Arrived(Cat_Control& cat);
    // The teacher is no longer in the room; its bonus goes with it.
    void Teacher_Left();
    void Lesson_Step(float delta);
    // One frame of a seat's can; true when its student is here and learned.
    bool Update_Slider(Teach_Seat& seat, float delta);
    // One unit of the can, locked and taken out of storage; false when none is there.
    bool Take_Can(Material_type kind);
    void Return_Can(Material_type kind);
    void Tell_Class_Changed() const;
    // One entry per unlocked seat, an empty one for a seat without a can, so entry k is seat k.
    void Write_Food(Teach_Save_Data& record) const;
    void Restore_Food(const Teach_Save_Data& record);
    // The teacher and the students by their place in the roster, which the save keeps in order.
    void Write_Class(Teach_Save_Data& record) const;
    void Restore_Class(const Teach_Save_Data& record);

    // A teacher that went to rest is sent back once its cancellation is over.
    bool call_teacher_back_ = false;
    std::vector<int> emptied_;  // seats whose can ran out this frame
};
