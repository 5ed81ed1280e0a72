#pragma once
// The rooms of the ship by kind.
#include <map>
#include <vector>

#include "core/SigleManger.h"
#include "rooms/Room_Base.h"

class Room_Manager : public SigleManger_Mono<Room_Manager> {
public:
    std::vector<Room_Base*> all_room;
    std::map<Room_name, Room_Base*> room_dict;

    // The registered room of that kind if it is a T.
    template <class T>
    T* Get_Room(Room_name name) const {
        auto found = room_dict.find(name);
        return found == room_dict.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
};
