// The training room's class and lesson: choosing and dismissing the cats, the
// cans in the food slots, and one frame of teaching.
#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Unit_Ledger.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Storage_Room.h"
#include "rooms/Teach_Room.h"

namespace {

// Chance in a hundred, per level a student gains, that a hypnotist teacher takes one bad gene away.
constexpr int hypnosis_chance = 2;

Material_Data Item_Of(Material_type kind) { return game_tables().material.Get_Material_data(kind); }

// Null when there is no storage manager, so callers test the result.
Storage_Room* Store() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

// Clears the can alone: the student stays seated, and the seat's full can time is kept for the
// next one.
void Empty(Teach_Seat& seat) {
    seat.Cur_type = Material_type::Null;
    seat.Cur_exp = 0;
    seat.on_Fire = false;
    seat.Cur_time = 0;
}

}  // namespace

// Experience per unit of lesson time, before the teacher's bonus. Zero also serves as the mark of
// something that is no can, which Has_Can and Set_Material rely on, so a new kind of can needs an
// entry here.
float Can_Exp(Material_type kind) {
    switch (kind) {
        case Material_type::素罐头: return 10;
        case Material_type::肉罐头: return 20;
        case Material_type::铁罐头: return 25;
        case Material_type::超级罐头: return 30;
        default: return 0;
    }
}

void Teach_Room::Tell_Class_Changed() const {
    if (panel.Class_Changed) panel.Class_Changed();
}

// Asks the seats rather than Studio_Cat, so a cat counts as free once its seat has let it go.
bool Teach_Room::May_Take(const Cat_Control& cat, bool as_teacher) const {
    if (Teach_Cat.get() == &cat) return false;
    for (const Teach_Seat& seat : lesson.seats)
        if (seat.Cur_Cat.get() == &cat) return false;
    return !as_teacher || cat.Get_Work_Priority(Work_Type::教学) > 0;
}

// The teacher.

void Teach_Room::Set_Teacher(Cat_Control* cat) {
    if (!cat) return;
    // The old teacher has to go before the gene is looked up, because Cancel_Teacher resets
    // had_promote_gene and would wipe the new teacher's result.
    if (Teach_Cat) Cancel_Teacher(true);
    lesson.had_promote_gene =
        std::any_of(cat->gene_Datas.begin(), cat->gene_Datas.end(),
                    [](const Gene_Data& gene) { return gene.gene_name == Gene_Name::催眠术; });
    Selecton_Teacher_Cat(cat);
    lesson.Teacher_Come = false;
}

// Withdraws the bonus, then forgets the cat. is_back decides just whether the panel is told, and
// had_cat is read beforehand because the handle is empty afterwards.
void Teach_Room::Cancel_Teacher(bool is_back) {
    Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
    Teacher_Left();
    const bool had_cat = static_cast<bool>(Teach_Cat);
    Cancle_Teaher_Cat();
    lesson.had_promote_gene = false;
    lesson.Teacher_Come = false;
    if (is_back && had_cat) Tell_Class_Changed();
}

void Teach_Room::Teacher_Arrived(Cat_Control& cat) {
    if (lesson.Teacher_Come) return;
    // The amount is remembered so that Teacher_Left subtracts exactly what was added, even if the
    // cat's teaching value changes during class. The Teacher_Come test above keeps a repeated
    // arrival from adding it twice.
    lesson.teacher_bonus = cat.Data.Get_Add_Teach();
    lesson.Teacher_effecty += lesson.teacher_bonus;
    lesson.Teacher_Come = true;
}

void Teach_Room::Teacher_Left() {
    if (!lesson.Teacher_Come) return;
    lesson.Teacher_effecty -= lesson.teacher_bonus;
    lesson.teacher_bonus = 0;
    lesson.Teacher_Come = false;
}

// The students.

void Teach_Room::Set_Student(int seat, Cat_Control* cat) {
    if (seat < 0 || seat >= Teach_Lesson::seat_count || !cat) return;
    Teach_Seat& place = lesson.seats[static_cast<size_t>(seat)];
    if (!place.is_inite) return;
    if (place.Cur_Cat) Cancel_Student(seat, true);
    // The seat must know its cat before the cat is sent, since Join_Action finds the seat through
    // this handle.
    place.Cur_Cat = cat->handle_as<Cat_Control>();
    place.Cat_Come = false;
    Selecton_Studio_Cat(cat);
}

// The can is left as it is: its time stands still without a student, and the next one carries on
// with the remainder. The handle is emptied before the work is cancelled, so a leave reported from
// there no longer finds this seat.
void Teach_Room::Cancel_Student(int seat, bool is_back) {
    if (seat < 0 || seat >= Teach_Lesson::seat_count) return;
    platform::log_info("Cancle_Cat");
    Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
    Teach_Seat& place = lesson.seats[static_cast<size_t>(seat)];
    place.Cat_Come = false;
    Cat_Control* cat = place.Cur_Cat.get();
    place.Cur_Cat = {};
    if (!cat) return;
    Cancle_Studio_Cat(cat);
    if (is_back) Tell_Class_Changed();
}

void Teach_Room::Dead_Cat_Action(Cat_Control* cat) {
    Room_Base::Dead_Cat_Action(cat);
    if (!cat) return;
    // A dead cat cannot be offered again, so false is passed and the panel's list is not refreshed
    // from here.
    if (Is_Teacher(cat)) Cancel_Teacher(false);
    else if (const Teach_Seat* seat = Seat_Of(cat)) Cancel_Student(seat->index, false);
}

int Teach_Room::Unlocked_Seats() const {
    return static_cast<int>(std::count_if(lesson.seats.begin(), lesson.seats.end(),
                                          [](const Teach_Seat& seat) { return seat.is_inite; }));
}

Teach_Seat* Teach_Room::Seat_Of(const Cat_Control* cat) {
    // A null cat would otherwise match the first empty seat.
    if (!cat) return nullptr;
    for (Teach_Seat& seat : lesson.seats)
        if (seat.Cur_Cat.get() == cat) return &seat;
    return nullptr;
}

bool Teach_Room::Lesson_Running() const {
    if (!Teach_Cat || !lesson.Teacher_Come || is_stop) return false;
    return std::any_of(lesson.seats.begin(), lesson.seats.end(), [](const Teach_Seat& seat) {
        return seat.Cur_Cat && seat.Cat_Come && seat.on_Fire;
    });
}

// Cans.

bool Teach_Room::Has_Can(Material_type kind) const {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock && Can_Exp(kind) > 0 && stock->Check_Had_Material_type(Item_Of(kind));
}

bool Teach_Room::Take_Can(Material_type kind) {
    Storage_Room* store = Store();
    if (!store || !Has_Can(kind)) return false;
    store->Take_Out(Item_Of(kind));
    return true;
}

void Teach_Room::Return_Can(Material_type kind) {
    if (Storage_Room* store = Store()) store->Inter_Action(Item_Of(kind));
}

// Swaps the can in a seat's slot. An untouched can of the same kind needs no stock, as it is put
// back and taken out again; any other choice needs one in storage, and without it the old can
// stays. Putting back comes before taking for that reason.
bool Teach_Room::Set_Material(int seat, Material_type kind) {
    if (seat < 0 || seat >= Teach_Lesson::seat_count || Can_Exp(kind) <= 0) return false;
    Teach_Seat& place = lesson.seats[static_cast<size_t>(seat)];
    // A can nobody has eaten from yet goes back; a started one is spent.
    const bool give_back = place.Untouched();
    if (!(give_back && place.Cur_type == kind) && !Has_Can(kind)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        return false;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_物品置入");
    if (give_back) Return_Can(place.Cur_type);
    else if (place.on_Fire) Unit_Ledger::Note(Unit_Change::consumption);
    Take_Can(kind);
    place.Cur_type = kind;
    place.Cur_time = place.Cur_mater_max_time;
    place.on_Fire = true;
    place.Cur_exp = Can_Exp(kind);
    // Listed once however often it is refilled, so it advances once a frame.
    auto& fed = lesson.Fire_Material_slot;
    if (std::find(fed.begin(), fed.end(), seat) == fed.end()) fed.push_back(seat);
    return true;
}

// The lesson.

bool Teach_Room::Update_Cur_Cat_Exp(Teach_Seat& seat, float value) {
    Cat_Control* cat = seat.Cur_Cat.get();
    if (!cat) return false;
    // The roll is made just when a level was gained and the teacher has the gene, as the tests run
    // from left to right. The result of the function is separate from this: false means no cat, or
    // a cat at the top level.
    if (cat->Data.Update_Cur_exp(value) && lesson.had_promote_gene && platform::random().roll() <= hypnosis_chance)
        cat->Remove_random_Gene();
    return !cat->Data.lv_Max;
}

// With a can worth 10, Teacher_effecty at 1.5 and a frame of 0.02, the student gains 0.3. One that
// reaches the top level is sent away before the can's time is charged, and the frame still counts
// as taught.
bool Teach_Room::Update_Slider(Teach_Seat& seat, float delta) {
    if (!seat.Cur_Cat || !seat.Cat_Come) return false;
    if (!Update_Cur_Cat_Exp(seat, delta * seat.Cur_exp * lesson.Teacher_effecty)) {
        Cancel_Student(seat.index, true);
        return true;
    }
    seat.Cur_time -= delta;
    if (seat.Cur_time <= 0) {
        // Time overrun is dropped, not carried over: with 0.01 left and a frame of 0.02, the next
        // can of the same kind starts at its full time.
        seat.Cur_time = 0;
        Unit_Ledger::Note(Unit_Change::consumption);
        if (Take_Can(seat.Cur_type)) seat.Cur_time = seat.Cur_mater_max_time;
        else Empty(seat);
    }
    return true;
}

// Advances the seats listed as having a can. The teacher pays once per frame in which at least one
// student learned, however many there were.
void Teach_Room::Lesson_Step(float delta) {
    if (is_stop || !Teach_Cat || !lesson.Teacher_Come) return;
    bool learned = false;
    for (const int index : lesson.Fire_Material_slot) {
        Teach_Seat& seat = lesson.seats[static_cast<size_t>(index)];
        learned |= Update_Slider(seat, delta);
        // Collected first and erased after the loop, because removing entries from the list while
        // walking through it would break the iteration.
        if (!seat.on_Fire) emptied_.push_back(index);
    }
    for (const int index : emptied_) std::erase(lesson.Fire_Material_slot, index);
    emptied_.clear();
    if (learned)
        if (Cat_Control* teacher = Teach_Cat.get()) teacher->Consume_work_Power();
    // Checked after the cans have advanced, so one that ran out in this frame counts. A seat whose
    // student has not arrived does not.
    not_materia = std::any_of(lesson.seats.begin(), lesson.seats.end(),
                              [](const Teach_Seat& seat) { return seat.Cat_Come && !seat.on_Fire; });
}
