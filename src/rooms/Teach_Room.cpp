/*
 * Runs the training room from frame to frame and keeps its records of the chosen cats in step with
 * where those cats are. Choosing a cat stores a handle and sends it off with a task; Join_Action
 * later puts it in its place and marks it as arrived, which the lesson waits for. Level_Work_Cat
 * handles the way out: a student gives up its seat, while a teacher still willing to teach is
 * called back through a flag that Work_State checks. In each frame the state is worked out first
 * and the lesson step follows. Dismissals forget the cat before cancelling its work, since the
 * cancellation can report back here as a leave.
 */
#include "rooms/Teach_Room.h"

#include <algorithm>

#include "colony/Cat_Control.h"
#include "colony/Task_Manager.h"
#include "core/AchiveData.h"
#include "platform/log.h"
#include "rooms/Room_Manager.h"

void Teach_Room::Inite_Room_Data(const AchiveData& archive) {
    auto* rooms = Room_Manager::Instance();
    const int level = archive.teach_room.Cur_level;
    // Without a room manager a default record is used, while the level still comes from the save.
    const Room_Data record = rooms ? rooms->room_data_table.Get_Room_Data(level, rom_name) : Room_Data{};
    Init_Base(record, level, 0, start_function_time);
    Open_Seats();
}

void Teach_Room::Set_AciData(const AchiveData& archive) { Read_Save(archive.teach_room); }

void Teach_Room::Save_Room(AchiveData& archive) const { Write_Save(archive.teach_room); }

void Teach_Room::Up_Room_Level(const Room_Data& record) {
    Room_Base::Up_Room_Level(record);
    Open_Seats();
}

// Level 0 opens seat 0, level 2 opens seats 0 to 2. Seats are opened here and not closed, so
// repeated calls do no harm. The index is written to locked seats too.
void Teach_Room::Open_Seats() {
    for (int i = 0; i < Teach_Lesson::seat_count; ++i) {
        Teach_Seat& seat = lesson.seats[static_cast<size_t>(i)];
        seat.index = i;
        if (i <= Room_Level) seat.is_inite = true;
    }
}

void Teach_Room::update() {
    // Judges the room by the not_materia left from an earlier lesson step, so a can running out
    // shows in the state one frame later.
    State_Logic();
    Lesson_Step(time().delta_time);
}

// Whatever the state: the room never asks for workers, so only its own step runs.
void Teach_Room::State_Logic() {
    // While the room is stopped, a teacher waiting to be called back waits too.
    if (is_stop) return;
    Forget_Gone_Workers();
    Work_State();
}

void Teach_Room::Work_State() {
    // Lesson_Step leaves not_materia untouched while the teacher is away, so the last value holds
    // until class resumes.
    On_Error = !Teach_Cat || not_materia;
    // Nothing reads the state here but the room's lamp: green in class, red while a chosen class lacks cans.
    if (Lesson_Running()) Cur_Room_state = Room_state_type::work_state;
    else if (Teach_Cat && not_materia) Cur_Room_state = Room_state_type::error_state;
    else Cur_Room_state = Room_state_type::stop_state;
    if (!call_teacher_back_) return;
    Cat_Control* teacher = Teach_Cat.get();
    if (!teacher) {
        call_teacher_back_ = false;
        return;
    }
    // Still inside the cancellation that sent it away: wait for it to finish.
    if (teacher->Cur_State == Cat_State_type::Learn || teacher->cancle) return;
    // Cleared before sending, so the teacher gets one task and not a new one each frame.
    call_teacher_back_ = false;
    Send(teacher);
}

bool Teach_Room::Is_Student(const Cat_Control* cat) const {
    // Without the null test a null cat would match a handle whose cat is gone.
    return cat && std::any_of(Studio_Cat.begin(), Studio_Cat.end(),
                              [cat](const platform::Handle<Cat_Control>& h) { return h.get() == cat; });
}

platform::Vec3 Teach_Room::Board_Position() const {
    return {object().position().x + board_offset, Work_Position().y, 0};
}

platform::Vec3 Teach_Room::Teacher_Position() const {
    return {object().position().x + teacher_offset, Work_Position().y, 0};
}

// Desk 2 stands 0.05 + 2 * 0.6 = 1.25 to the right of the room's own position.
platform::Vec3 Teach_Room::Desk_Position(int slot) const {
    return {object().position().x + first_desk_offset + desk_spacing * static_cast<float>(slot), Work_Position().y, 0};
}

// A cat without a seat is placed as the teacher, so callers must first make sure it belongs to the
// class.
void Teach_Room::Seat(Cat_Control& cat) {
    const Teach_Seat* seat = Seat_Of(&cat);
    cat.object().set_position(seat ? Desk_Position(seat->index) : Teacher_Position());
    cat.Filp_modle({seat ? -1.0f : 1.0f, 0});
}

void Teach_Room::Send(Cat_Control* cat) {
    if (auto* tasks = Task_Manager::Instance())
        tasks->single_Task_Public(cat, Task_Type::To_Learn, Work_Type::Null, nullptr, nullptr, this, 1);
}

void Teach_Room::Join_Action(Cat_Control* cat) {
    if (!cat) return;
    Room_Base::Join_Action(cat);
    if (Is_Student(cat)) {
        Seat(*cat);
        if (Teach_Seat* seat = Seat_Of(cat)) seat->Cat_Come = true;
        return;
    }
    if (!Is_Teacher(cat)) {
        platform::log_error("该猫不是选中对象");
        // Nobody is waiting for it here: it goes back to the colony rather than stand idle in class.
        cat->Cancle_Cur_Work(false);
        return;
    }
    Seat(*cat);
    Teacher_Arrived(*cat);
}

// A leaving teacher takes its bonus along at once. With a teaching priority above zero it keeps
// its post and is called back; otherwise it is dismissed.
void Teach_Room::Level_Work_Cat(Cat_Control* cat) {
    if (!cat) return;
    Leave_List(cat);
    if (Is_Student(cat)) {
        for (const Teach_Seat& seat : lesson.seats)
            if (seat.Cur_Cat.get() == cat) Cancel_Student(seat.index, true);
        return;
    }
    if (!Is_Teacher(cat)) return;
    Teacher_Left();
    if (cat->Get_Work_Priority(Work_Type::教学) <= 0) {
        platform::log_info("Level_Work_Cat_2");
        Cancel_Teacher(true);
        return;
    }
    platform::log_info("Level_Work_Cat_1");
    call_teacher_back_ = true;
}

void Teach_Room::Selecton_Teacher_Cat(Cat_Control* cat) {
    if (!cat) return;
    Teach_Cat = cat->handle_as<Cat_Control>();
    call_teacher_back_ = false;
    Send(cat);
}

void Teach_Room::Selecton_Studio_Cat(Cat_Control* cat) {
    if (!cat) return;
    // A cat already listed is not added twice, but it is sent again.
    if (Is_Student(cat)) platform::log_error("已存在该猫");
    else Studio_Cat.push_back(cat->handle_as<Cat_Control>());
    Send(cat);
}

void Teach_Room::Cancle_Teaher_Cat() {
    Cat_Control* cat = Teach_Cat.get();
    // Forgotten first, so the leave its cancellation reports is not taken for a rest.
    Teach_Cat = {};
    call_teacher_back_ = false;
    if (!cat) return;
    cat->Cancle_Cur_Work(false);
    cat->Clear_Wait_Task();
}

void Teach_Room::Cancle_Studio_Cat(Cat_Control* cat) {
    if (!Is_Student(cat)) {
        platform::log_error("该猫不存在队列中");
        return;
    }
    // Also sweeps out handles whose cats no longer exist.
    std::erase_if(Studio_Cat, [cat](const platform::Handle<Cat_Control>& h) { return h.get() == cat || !h; });
    cat->Cancle_Cur_Work(false);
    cat->Clear_Wait_Task();
}

int64_t Teach_Room::Units_Inside() const {
    int64_t cans = 0;
    // A lit slot holds one can that has already left storage, so it adds 1 here to keep the total
    // whole.
    for (const Teach_Seat& seat : lesson.seats) cans += seat.on_Fire;
    return Room_Base::Units_Inside() + cans;
}
