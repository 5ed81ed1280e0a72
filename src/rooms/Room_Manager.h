#pragma once
// The registry of the ship's rooms by kind and the holder of the room level
// table. At start-up it brings the rooms up from the archive, storage first,
// because every other room reads the stock while it initialises.
#include <map>
#include <vector>

#include "colony/Room_Finder.h"
#include "core/SigleManger.h"
#include "data/Room_Data.h"
#include "rooms/Room_Base.h"
#include "ui/Room_Status.h"

class Room_Manager : public SigleManger_Mono<Room_Manager>, public Room_Status, public Room_Finder {
public:
    Room_Data_Table room_data_table;
    std::vector<Room_Base*> all_room;
    Room_Base* stone_room = nullptr;
    std::map<Room_name, Room_Base*> room_dict;

    void inite_room(const AchiveData& archive);
    void Set_Achidata(const AchiveData& archive);
    void Update_all_room_info();
    // Every room's record, storage's level among them.
    void Write_Save(AchiveData& archive) const;

    template <class T>
    T* Get_Room(Room_name name) const {
        auto found = room_dict.find(name);
        return found == room_dict.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    // A room that gained a level: its panel hides the upgrade button.
    void Room_Level_Changed(const Room_Base& room);
    std::optional<float> Work_Time_Fraction(Room_name room) const override;
    Task_Room* Rest_Room() const override;
    void Leave_Rest_Room(Cat_Control* cat) override;
    void on_destroy() override {
        Room_Status::Unlink();
        Room_Finder::Unlink();
    }

protected:
    void Init_Instance() override;

private:
    void Register(Room_Base* room);
};
