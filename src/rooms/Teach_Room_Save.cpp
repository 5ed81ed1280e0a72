// The training room's part of the save: its level, the cans in its food slots with
// the time each has left, and its class by place in the roster.
#include <algorithm>
#include <string>

#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "platform/log.h"
#include "rooms/Teach_Room.h"

void Teach_Room::Write_Save(Teach_Save_Data& record) const {
    Room_Base::Write_Save(record);
    Write_Food(record);
    Write_Class(record);
}

void Teach_Room::Read_Save(const Teach_Save_Data& record) {
    Restore_Food(record);
    Restore_Class(record);
}

void Teach_Room::Write_Food(Teach_Save_Data& record) const {
    record.Food_Types.clear();
    record.Food_Had_time.clear();
    for (const Teach_Seat& seat : lesson.seats) {
        if (!seat.is_inite) continue;
        record.Food_Types.push_back(seat.on_Fire ? seat.Cur_type : Material_type::Null);
        record.Food_Had_time.push_back(seat.on_Fire ? seat.Cur_time : 0);
    }
}

void Teach_Room::Restore_Food(const Teach_Save_Data& record) {
    const int seats = Unlocked_Seats();
    for (size_t k = 0; k < record.Food_Types.size(); ++k) {
        const Material_type kind = record.Food_Types[k];
        if (Can_Exp(kind) <= 0) continue;
        if (k >= static_cast<size_t>(seats) || k >= record.Food_Had_time.size()) {
            // The can was out of storage when the game was saved: it goes back rather than vanish.
            platform::log_error("AchiveData: teach_room.Food_Types[" + std::to_string(k) +
                                "]: no open seat or time left for this can; it goes back to storage");
            Return_Can(kind);
            continue;
        }
        not_materia = false;
        // Brought back with the time it had left; nothing is taken from storage.
        Teach_Seat& seat = lesson.seats[k];
        seat.Cur_type = kind;
        seat.Cur_exp = Can_Exp(kind);
        seat.on_Fire = true;
        seat.Cur_time = std::clamp(record.Food_Had_time[k], 0.0f, seat.Cur_mater_max_time);
        const int index = static_cast<int>(k);
        auto& fed = lesson.Fire_Material_slot;
        if (std::find(fed.begin(), fed.end(), index) == fed.end()) fed.push_back(index);
    }
}

namespace {

int32_t Roster_Place(const Cat_Control* cat) {
    const Colony_Driver* driver = Colony_Driver::Current();
    if (!cat || !driver) return -1;
    const auto& roster = driver->Roster();
    const auto found = std::find(roster.begin(), roster.end(), cat);
    return found == roster.end() ? -1 : static_cast<int32_t>(found - roster.begin());
}

// The cat at a saved place, or none; a place that names no cat is reported with its field.
Cat_Control* Saved_Cat(int32_t place, const std::string& field) {
    const Colony_Driver* driver = Colony_Driver::Current();
    if (place < 0 || !driver) return nullptr;
    const auto& roster = driver->Roster();
    if (static_cast<size_t>(place) < roster.size()) return roster[static_cast<size_t>(place)];
    platform::log_error("AchiveData: " + field + ": " + std::to_string(place) + " is no cat of the colony");
    return nullptr;
}

}  // namespace

void Teach_Room::Write_Class(Teach_Save_Data& record) const {
    record.Teacher_Cat = Roster_Place(Teach_Cat.get());
    record.Student_Cats.clear();
    for (const Teach_Seat& seat : lesson.seats)
        if (seat.is_inite) record.Student_Cats.push_back(Roster_Place(seat.Cur_Cat.get()));
}

void Teach_Room::Restore_Class(const Teach_Save_Data& record) {
    if (Cat_Control* teacher = Saved_Cat(record.Teacher_Cat, "teach_room.Teacher_Cat")) Set_Teacher(teacher);
    for (size_t k = 0; k < record.Student_Cats.size(); ++k) {
        const std::string field = "teach_room.Student_Cats[" + std::to_string(k) + "]";
        Cat_Control* cat = Saved_Cat(record.Student_Cats[k], field);
        if (!cat) continue;
        // A cat has one place in the class; a file that names it twice keeps the first.
        if (k >= lesson.seats.size() || !lesson.seats[k].is_inite || Is_Teacher(cat) || Seat_Of(cat)) {
            platform::log_error("AchiveData: " + field + ": no open seat for this cat, or it has one already");
            continue;
        }
        Set_Student(static_cast<int>(k), cat);
    }
    Tell_Class_Changed();
}
