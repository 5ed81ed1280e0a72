/*
 * Keeps the list of registered rooms and a lookup by kind, and passes saving, loading and bonus
 * updates on to each listed room. The list is gathered from the scene on the first inite_room, so
 * the rooms must be built before it; until then lookups by kind find nothing.
 */
#include "rooms/Room_Manager.h"

#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Sleep_Room.h"
#include "ui/UI_Manager.h"

void Room_Manager::Init_Instance() {
    room_data_table = game_tables().room;
    Room_Status::Link();
    Room_Finder::Link();
}

// The first room of a kind keeps its place; a second one is logged and can't be looked up, though
// it stays in all_room.
void Room_Manager::Register(Room_Base* room) {
    if (!room_dict.emplace(room->rom_name, room).second)
        platform::log_error(std::string("房间重复注册:") + enum_name(room->rom_name));
}

void Room_Manager::inite_room(const AchiveData& archive) {
    if (all_room.empty())
        for (Room_Base* room : scene().find_all<Room_Base>())
            if (room->registered) all_room.push_back(room);
    for (Room_Base* room : all_room) {
        if (room->rom_name == Room_name::仓库) room->Inite_Room_Data(archive);
        Register(room);
    }
    // The second pass starts when every room is registered, so a room may look up another while it
    // initialises.
    for (Room_Base* room : all_room)
        if (room->rom_name != Room_name::仓库) room->Inite_Room_Data(archive);
    stone_room = Get_Room<Room_Base>(Room_name::陨石);
}

void Room_Manager::Set_Achidata(const AchiveData& archive) {
    for (Room_Base* room : all_room) room->Set_AciData(archive);
}

void Room_Manager::Write_Save(AchiveData& archive) const {
    for (const Room_Base* room : all_room) room->Save_Room(archive);
}

void Room_Manager::Update_all_room_info() {
    for (Room_Base* room : all_room) room->Update_Function_promote();
}

void Room_Manager::Room_Level_Changed(const Room_Base& room) {
    if (auto* ui = UI_Manager::Instance())
        if (Panel_Base* panel = ui->Get_Panel(room.rom_name)) panel->Up_level_action(room.Room_Level);
}

Task_Room* Room_Manager::Rest_Room() const { return Get_Room<Sleep_Room>(Room_name::休息室); }

void Room_Manager::Leave_Rest_Room(Cat_Control* cat) {
    if (auto* rest = Get_Room<Sleep_Room>(Room_name::休息室)) rest->Remove_Cat_on_Room(cat);
}

// With 30 left of a maximum of 60 this gives 0.5; a kind that has no room gives no value, which
// differs from 0.
std::optional<float> Room_Manager::Work_Time_Fraction(Room_name name) const {
    const Room_Base* room = Get_Room<Room_Base>(name);
    if (!room) return std::nullopt;
    return room->Function_Time / room->Max_Function_Time;
}
