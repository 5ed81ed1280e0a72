#pragma once
// A colony on the real managers and the real tables, from a fixed seed, in a save
// folder of its own. The managers come from the scene builder's own function, and
// every global is reset before and after each test. It starts one of two ways:
// - bare (`Colony_Fixture`): the driver's start-up is switched off and only a storage
//   room stands; a test adds the rooms and cats it needs. The driver is there for its
//   roster and its cat choice.
// - as the game starts it (`Ship_Colony_Fixture`): graph, genes and starter cats, with
//   a stand-in room at each bay of the ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Node_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/AchiveData.h"
#include "core/ArchiveData_manager.h"
#include "core/Egg_Base.h"
#include "core/EventManager.h"
#include "data/Cat_Color_Table.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "genetics/Gene_Manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "support/Game_Globals.h"
#include "support/Test_Folder.h"

// A room whose answers a test chooses, on the base room's rules.
class Accepting_Room : public Room_Base {
public:
    bool accepts = true;
    std::vector<Material_Data> received;
    bool Inter_Action(const Material_Data& item) override {
        if (!accepts) return false;
        received.push_back(item);
        return Room_Base::Inter_Action(item);
    }
    bool Inter_Action(const std::vector<Material_Data>& items) override {
        if (!accepts) return false;
        received.insert(received.end(), items.begin(), items.end());
        return Room_Base::Inter_Action(items);
    }
};

// A room that takes and hands out what it is told to, and keeps a record.
class Stand_In_Room : public Room_Base {
public:
    bool accepts = true;
    std::vector<Material_Data> received;
    int taken_out = 0;
    int cancelled_counts = 0;

    bool Inter_Action(const std::vector<Material_Data>& items) override {
        if (!accepts || items.empty()) return false;
        received.insert(received.end(), items.begin(), items.end());
        return true;
    }
    bool Inter_Action(const Material_Data& item) override {
        received.push_back(item);
        return true;
    }
    bool Exter_Action(std::vector<Material_Data>& items, float) override {
        if (!storage) return false;
        items.insert(items.end(), storage->Material_list.begin(), storage->Material_list.end());
        storage->Material_list.clear();
        return true;
    }
    bool Exter_Action(const Material_Data&) override {
        ++taken_out;
        return true;
    }
    void Join_Action(Cat_Control* cat) override {
        if (static_cast<int>(Cur_work_list.size()) < Max_Worker_Count) Cur_work_list.push_back(cat->handle_as<Cat_Control>());
    }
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
    std::vector<Cat_Control*> Contain_Cats;
    float recover_per_second = 100;

    void update() override {
        for (Cat_Control* cat : Contain_Cats) cat->Update_Recover(time().delta_time * recover_per_second);
    }
    bool Inter_Action(const std::vector<Material_Data>&) override { return false; }
    bool Inter_Action(const Material_Data&) override { return true; }
    bool Exter_Action(std::vector<Material_Data>&, float) override { return true; }
    bool Exter_Action(const Material_Data&) override { return true; }
    void Join_Action(Cat_Control* cat) override {
        if (std::find(Contain_Cats.begin(), Contain_Cats.end(), cat) == Contain_Cats.end()) Contain_Cats.push_back(cat);
    }
    void Level_Work_Cat(Cat_Control*) override {}
    void Cancel_Number_Count(const Material_Data&) override {}
    void Update_Function_promote() override {}
    void Remove_Cat_on_Room(Cat_Control* cat) override { std::erase(Contain_Cats, cat); }
};

inline int count_of(const Log_Capture& log, const std::string& message) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                          [&](const Log_Capture::Line& l) { return l.message == message; }));
}

class Colony_Fixture : public Game_Globals_Test {
protected:
    using Vec3 = platform::Vec3;
    enum class Start { bare, as_the_game };

    explicit Colony_Fixture(Start how = Start::bare) : start(how) {}

    void SetUp() override {
        Reset_Globals(seed);
        platform::set_data_dir(save_dir.path.string());
        engine = std::make_unique<platform::Engine>();
        engine->register_scene("Colony_Test", [this](platform::Scene& s) { Build(s); });
        engine->load_scene_now("Colony_Test");
        if (start == Start::as_the_game) {
            engine->step(0);  // the driver's start: graph, genes, starter cats
            for (int kind = 0; kind < Room_name_count; ++kind) Place_Bay_Room(static_cast<Room_name>(kind));
        }
    }
    void TearDown() override {
        engine.reset();
        Game_Globals_Test::TearDown();
    }

    // A saved colony to start from, written before the managers exist.
    virtual void Before_Start(ArchiveData_manager&) {}

    void Build(platform::Scene& s) {
        Before_Start(s.create("ArchiveData_manager").add<ArchiveData_manager>());
        const Colony_Managers managers = build_colony_managers(s);
        nodes = managers.nodes;
        game = managers.game;
        tasks = managers.tasks;
        stock = managers.stock;
        rooms = managers.rooms;
        if (start == Start::as_the_game) return;
        game->enabled = false;  // no start-up: the test builds the colony
        game->material_Data_Table = &game_tables().material;
        store = &Place<Storage_Room>(s, {-6, -4.6f, 0});
        stock->all_storage = {store};
        rooms->all_room = {store};
    }

    // Test rooms by hand, at a point of a test's choosing.
    template <class R>
    R& Place(platform::Scene& s, Vec3 at, bool shelf = false) {
        auto& object = s.create("room");
        auto& room = object.add<R>();
        room.inter_Point = &s.create("inter_Point", &object);
        room.inter_Point->set_position(at);
        room.Work_Point = &s.create("Work_Point", &object);
        room.Work_Point->set_position(at + Vec3{1, 0, 0});
        if (shelf) room.storage = &s.create("storage", &object).add<Room_storage_point>();
        return room;
    }
    template <class R>
    R& Add_Room(Vec3 at, bool shelf = false) {
        R& room = Place<R>(engine->scene(), at, shelf);
        rooms->all_room.push_back(&room);
        return room;
    }

    // A stand-in room at the bay the ship's layout gives its kind.
    void Place_Bay_Room(Room_name kind) {
        const Layout_Room* bay = nodes->layout->room(kind);
        auto& object = engine->scene().create(enum_name(kind));
        object.set_position({bay->center.x, bay->center.y, 0});
        Room_Base* room;
        if (kind == Room_name::休息室) room = &object.add<Stand_In_Sleep_Room>();
        else room = &object.add<Stand_In_Room>();
        room->rom_name = kind;
        room->Cur_level_number = bay->Level;
        room->Max_Worker_Count = 2;
        room->inter_Point = &engine->scene().create("inter_Point", &object);
        room->inter_Point->set_position(bay->inter_Point);
        room->Work_Point = &engine->scene().create("Work_Point", &object);
        room->Work_Point->set_position(bay->Work_Point);
        room->storage = &engine->scene().create("storage", &object).add<Room_storage_point>();
        rooms->all_room.push_back(room);
        rooms->room_dict[kind] = room;
    }
    template <class T = Stand_In_Room>
    T& Bay_Room(Room_name kind) {
        return *dynamic_cast<T*>(rooms->room_dict.at(kind));
    }

    // A cat placed by hand, outside the roster's spawning.
    Cat_Control& Add_Cat(Vec3 at) {
        auto& object = engine->scene().create("cat");
        auto& cat = object.add<Cat_Control>();
        cat.Inite_Action(Egg_Base{});
        object.set_position(at);
        game->All_Cat.push_back(&cat);
        return cat;
    }
    // A cat hatched as the driver hatches one: a look, a name and the given genes.
    Cat_Control& Spawn_Cat(Vec3 at, int deck, std::vector<Gene_Data> genes = {}) {
        Egg_Base egg;
        egg.Inite_Egg_Data(genes, game->Cat_Color_Table->Get_Random_Modle(), "小_花");
        return *game->Spawn_New_Cat(at, egg, deck);
    }
    // Removes the starter cats, for tests that set up their own.
    void Clear_Cats() {
        for (Cat_Control* cat : game->All_Cat) engine->scene().destroy(cat->object());
        game->All_Cat.clear();
        engine->step(0);
    }

    // A task already handed out, carrying a battery between two rooms' intakes.
    Task_data& Running_Task(Task_Type type, Work_Type work, Room_Base* start_room, Room_Base* target) {
        Task_data* t = tasks->New_Task_Record();
        t->type = type;
        t->need_work_type = work;
        t->Start_Room = start_room;
        t->Target_Room = target;
        t->Start_point = start_room && start_room->inter_Point ? start_room->inter_Point->position() : Vec3{};
        t->Target_point = target && target->inter_Point ? target->inter_Point->position() : Vec3{};
        t->material_data.material_Type = Material_type::电池;
        tasks->RunTask_pool.push_back(t);
        t->on_Run = true;
        return *t;
    }

    Material_Data Item(Material_type kind) const { return game->Get_Material_data(kind); }
    // Brings the colony up from an empty archive: the stock and the rooms, storage first.
    void Start_Rooms() { rooms->inite_room(AchiveData{}); }

    void Step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step(dt);
    }
    void Run_Seconds(float game_seconds, float frame = platform::headless::frame_time) {
        const int frames = static_cast<int>(game_seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) engine->step(frame);
    }
    // Runs until the condition holds or the game time runs out; true when it held.
    template <class F>
    bool Run_Until(F condition, float max_seconds, float frame = platform::headless::frame_time) {
        for (float t = 0; t < max_seconds; t += frame) {
            if (condition()) return true;
            engine->step(frame);
        }
        return condition();
    }

    const Start start;
    uint64_t seed = 7;
    Temp_Folder save_dir;
    Log_Capture log;
    std::unique_ptr<platform::Engine> engine;
    Node_Manager* nodes = nullptr;
    Game_Manager* game = nullptr;
    Task_Manager* tasks = nullptr;
    Storage_Manager* stock = nullptr;
    Room_Manager* rooms = nullptr;
    Storage_Room* store = nullptr;  // the bare start's storage room
};

class Ship_Colony_Fixture : public Colony_Fixture {
protected:
    Ship_Colony_Fixture() : Colony_Fixture(Start::as_the_game) {}
};
