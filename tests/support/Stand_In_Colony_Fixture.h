/*
 * Runs a colony on a live engine scene while the rooms only record or do the minimum they are
 * asked. SetUp resets the globals, builds the managers, steps the engine once so their starts run,
 * then places one room per Room_name and enters it in the room manager's list and dictionary.
 * Tests add cats and tasks through the helpers, advance the game by stepping the engine, and read
 * the results from the rooms' public fields, the managers and the captured log.
 */
#pragma once
// The colony's managers as the scene builder makes them (the driver's start brings
// the colony up), with stand-in rooms at the ship's bays instead of the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Node_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Egg_Base.h"
#include "core/EventManager.h"
#include "data/Cat_Color_Table.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "genetics/Gene_Manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "support/Game_Globals.h"
#include "support/Test_Folder.h"

namespace colony_test {

using platform::Vec3;

// A room that takes and hands out what it is told to, and keeps a record.
class Stand_In_Room : public Room_Base {
public:
    bool accepts = true;
    std::vector<Material_Data> received;
    int taken_out = 0;
    int cancelled_counts = 0;

    // A closed room or an empty batch is refused with nothing recorded. The single-item overload
    // below does not look at accepts, so clearing the flag turns away batches alone.
    bool Inter_Action(const std::vector<Material_Data>& items) override {
        if (!accepts || items.empty()) return false;
        received.insert(received.end(), items.begin(), items.end());
        return true;
    }
    bool Inter_Action(const Material_Data& item) override {
        received.push_back(item);
        return true;
    }
    // Appends the whole storage to the caller's list and empties it, whatever the float says. An
    // empty storage still counts as success; false means the room has no storage point.
    bool Exter_Action(std::vector<Material_Data>& items, float) override {
        if (!storage) return false;
        items.insert(items.end(), storage->Material_list.begin(), storage->Material_list.end());
        storage->Material_list.clear();
        return true;
    }
    // Counts the request and leaves the storage as it is, so a test that checks stock must change
    // it itself.
    bool Exter_Action(const Material_Data&) override {
        ++taken_out;
        return true;
    }
    // A cat that comes when the list is full is dropped without a word: with the limit of 2 set by
    // place_room, a third is not added.
    void Join_Action(Cat_Control* cat) override {
        if (static_cast<int>(Cur_work_list.size()) < Max_Worker_Count) Cur_work_list.push_back(cat->handle_as<Cat_Control>());
    }
    // The cat's work is cancelled while it is still on the list, and it leaves the list
    // afterwards. A cat that does not work here keeps its work.
    void Level_Work_Cat(Cat_Control* cat) override {
        if (!Has_Worker(cat)) return;
        cat->Cancle_Cur_Work(false);
        Leave_List(cat);
    }
    void Cancel_Number_Count(const Material_Data&) override { ++cancelled_counts; }
    void Update_Function_promote() override {}
};

// Restores the power of the cats lying in it, as the rest room does.
class Stand_In_Sleep_Room : public Sleep_Room {
public:
    // Borrowed pointers that update follows each frame, so a cat must be taken out before its
    // object is destroyed.
    std::vector<Cat_Control*> Contain_Cats;
    // Scaled by the frame time, so recovery does not depend on frame length: a 0.1 second frame
    // passes 10 to each cat.
    float recover_per_second = 100;

    void update() override {
        for (Cat_Control* cat : Contain_Cats) cat->Update_Recover(time().delta_time * recover_per_second);
    }
    bool Inter_Action(const std::vector<Material_Data>&) override { return false; }
    bool Inter_Action(const Material_Data&) override { return true; }
    bool Exter_Action(std::vector<Material_Data>&, float) override { return true; }
    bool Exter_Action(const Material_Data&) override { return true; }
    void Join_Action(Cat_Control* cat) override {
        // A cat listed twice would recover twice per frame, so joining again changes nothing.
        if (std::find(Contain_Cats.begin(), Contain_Cats.end(), cat) == Contain_Cats.end()) Contain_Cats.push_back(cat);
    }
    void Level_Work_Cat(Cat_Control*) override {}
    void Cancel_Number_Count(const Material_Data&) override {}
    void Update_Function_promote() override {}
    void Remove_Cat_on_Room(Cat_Control* cat) override { std::erase(Contain_Cats, cat); }
};

// Compares the whole message, not a part of it, and counts repeats.
inline int count_of(const Log_Capture& log, const std::string& message) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                          [&](const Log_Capture::Line& l) { return l.message == message; }));
}

class Colony : public Game_Globals_Test {
protected:
    void SetUp() override {
        Reset_Globals(seed);
        // Must follow Reset_Globals, which sets the data folder back to empty.
        platform::set_data_dir(save_dir.path.string());
        auto& scene = engine.scene();
        auto& archive = scene.create("ArchiveData_manager").add<ArchiveData_manager>();
        // The hook runs once the archive exists but before the managers are built and started, so
        // a derived fixture can put saved data in place for them to find.
        Before_Start(archive);
        const Colony_Managers managers = build_colony_managers(scene);
        nodes = managers.nodes;
        game = managers.game;
        tasks = managers.tasks;
        stock = managers.stock;
        rooms = managers.rooms;
        engine.step(0);  // the driver's start: graph, genes, starter cats
        // Relies on the Room_name values running from 0 without gaps up to Room_name_count.
        for (int kind = 0; kind < Room_name_count; ++kind) place_room(static_cast<Room_name>(kind));
    }
    void TearDown() override { Game_Globals_Test::TearDown(); }

    // A saved colony to start from.
    virtual void Before_Start(ArchiveData_manager&) {}

    // The layout must have a bay for this kind, as the pointer is used unchecked. Placing a kind
    // again replaces its dictionary entry but adds a second one to all_room.
    void place_room(Room_name kind) {
        const Layout_Room* bay = nodes->layout->room(kind);
        auto& object = engine.scene().create(enum_name(kind));
        object.set_position({bay->center.x, bay->center.y, 0});
        Room_Base* room;
        // The rest room gets a class of its own, so it has to be fetched as
        // room<Stand_In_Sleep_Room>; the default type does not fit it.
        if (kind == Room_name::休息室) room = &object.add<Stand_In_Sleep_Room>();
        else room = &object.add<Stand_In_Room>();
        room->rom_name = kind;
        room->Cur_level_number = bay->Level;
        room->Max_Worker_Count = 2;
        room->inter_Point = &engine.scene().create("inter_Point", &object);
        room->inter_Point->set_position(bay->inter_Point);
        room->Work_Point = &engine.scene().create("Work_Point", &object);
        room->Work_Point->set_position(bay->Work_Point);
        room->storage = &engine.scene().create("storage", &object).add<Room_storage_point>();
        rooms->all_room.push_back(room);
        rooms->room_dict[kind] = room;
    }
    // T must match what place_room built for the kind, since a failed cast yields null. A kind
    // that was never placed makes at() throw.
    template <class T = Stand_In_Room>
    T& room(Room_name kind) {
        return *dynamic_cast<T*>(rooms->room_dict.at(kind));
    }
    // Removes the starter cats, for tests that set up their own.
    void clear_cats() {
        for (Cat_Control* cat : game->All_Cat) engine.scene().destroy(cat->object());
        // The manager's list holds plain pointers, so it is emptied before the next step can
        // follow one to a destroyed cat.
        game->All_Cat.clear();
        engine.step(0);
    }
    // Each cat gets the same name, so tests tell them apart by the returned reference.
    Cat_Control& spawn(Vec3 at, int deck, std::vector<Gene_Data> genes = {}) {
        Egg_Base egg;
        egg.Inite_Egg_Data(genes, game->Cat_Color_Table->Get_Random_Modle(), "小_花");
        return *game->Spawn_New_Cat(at, egg, deck);
    }
    // Puts the task straight into the running pool with on_Run set, so no manager has to pick it
    // first. The returned reference lets a test change the record, such as its material, before
    // the next step.
    Task_data& task(Task_Type type, Work_Type work, Room_Base* start, Room_Base* target) {
        Task_data* t = tasks->New_Task_Record();
        t->type = type;
        t->need_work_type = work;
        t->Start_Room = start;
        t->Target_Room = target;
        // The position is copied now, so moving the room later does not move the task. A null
        // room, or one without an inter_Point, gives the zero vector.
        t->Start_point = start && start->inter_Point ? start->inter_Point->position() : Vec3{};
        t->Target_point = target && target->inter_Point ? target->inter_Point->position() : Vec3{};
        t->material_data.material_Type = Material_type::电池;
        tasks->RunTask_pool.push_back(t);
        t->on_Run = true;
        return *t;
    }
    // Rounds to the nearest whole number of frames: 2 seconds at 0.3 per frame is 6.67, plus 0.5
    // is 7.17, cut to 7 steps.
    void seconds(float game_seconds, float frame = platform::headless::frame_time) {
        const int frames = static_cast<int>(game_seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    // Runs until the condition holds or the game time runs out; true when it held.
    template <class F>
    bool until(F condition, float max_seconds, float frame = platform::headless::frame_time) {
        // Checks before each step, so a condition that already holds costs no time. With a limit
        // of 1 and frames of 0.4 it steps at 0, 0.4 and 0.8, and the check after the loop sees the
        // last step's result.
        for (float t = 0; t < max_seconds; t += frame) {
            if (condition()) return true;
            engine.step(frame);
        }
        return condition();
    }

    // Read in SetUp, so a derived fixture has to change it before then, for example in its
    // constructor.
    uint64_t seed = 11;
    // Members are destroyed from the last to the first: the engine goes while the log still
    // listens, and the folder is removed after both.
    Temp_Folder save_dir;
    Log_Capture log;
    platform::Engine engine;
    Node_Manager* nodes = nullptr;
    Task_Manager* tasks = nullptr;
    Storage_Manager* stock = nullptr;
    Room_Manager* rooms = nullptr;
    Game_Manager* game = nullptr;
};

}  // namespace colony_test
