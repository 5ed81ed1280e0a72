#pragma once
// The training room: one teacher cat and a few students chosen on its panel. The
// room only sends the chosen cats here and notes who has arrived and who left; the
// lesson itself (cans, experience, the teacher's power) runs in the panel's slots.
// It publishes no tasks of its own: nobody comes who was not chosen.
#include <vector>

#include "platform/handle.h"
#include "rooms/Room_Base.h"

struct AchiveData;
class Teach_Panel;

class Teach_Room : public Room_Base {
public:
    Teach_Panel* panel = nullptr;
    platform::Handle<Cat_Control> Teach_Cat;
    std::vector<platform::Handle<Cat_Control>> Studio_Cat;  // in order of choice
    bool not_materia = false;  // some arrived student has no can
    bool On_Error = false;     // no teacher, or a student without a can

    // From the bay's middle: the board at the left wall, the teacher in front of it, the desks in a row.
    static constexpr float board_offset = -1.2f;
    static constexpr float teacher_offset = -0.7f;
    static constexpr float first_desk_offset = 0.05f;
    static constexpr float desk_spacing = 0.6f;

    Teach_Room() { rom_name = Room_name::训练室; }
    void update() override { State_Logic(); }

    using Room_Base::Inite_Room_Data;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Set_AciData(const AchiveData& archive) override;
    void State_Logic() override;
    void Work_State() override;
    void Join_Action(Cat_Control* cat) override;
    void Level_Work_Cat(Cat_Control* cat) override;
    void Save_Room(AchiveData& archive) const override;
    // The cans in the students' food slots count with the input.
    int64_t Units_Inside() const override;

    void Selecton_Teacher_Cat(Cat_Control* cat);
    void Selecton_Studio_Cat(Cat_Control* cat);
    void Cancle_Teaher_Cat();
    void Cancle_Studio_Cat(Cat_Control* cat);

    bool Is_Teacher(const Cat_Control* cat) const { return cat && Teach_Cat.get() == cat; }
    bool Is_Student(const Cat_Control* cat) const;
    platform::Vec3 Board_Position() const;
    platform::Vec3 Teacher_Position() const;
    platform::Vec3 Desk_Position(int slot) const;

private:
    // Stands an arrived cat at its place, facing the board.
    void Seat(Cat_Control& cat);
    void Send(Cat_Control* cat);
    // A teacher that went to rest is sent back once its cancellation is over.
    bool call_teacher_back_ = false;
};
