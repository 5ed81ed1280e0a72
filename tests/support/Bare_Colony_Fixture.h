#pragma once
// A bare colony for the task system and the rooms: the real managers and the real
// tables, a storage room and test rooms at fixed points, and cats placed by hand.
// The game driver is there for its roster and its cat choice, but its start-up is
// switched off so that nothing but what a test puts in exists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/AchiveData.h"
#include "core/Egg_Base.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"
#include "support/Game_Globals.h"

// A room whose answers a test chooses.
class Accepting_Room : public Room_Base {
public:
    bool accepts = true;
    std::vector<Material_Data> received;
    bool Inter_Action(const Material_Data& item) override {
        if (!accepts) return false;
        received.push_back(item);
        return Room_Base::Inter_Action(item);
    }
    using Room_Base::Inter_Action;
};

class Colony_Fixture : public Game_Globals_Test {
protected:
    void SetUp() override {
        Reset_Globals(7);
        engine = std::make_unique<platform::Engine>();
        engine->register_scene("Colony_Test", [this](platform::Scene& s) { Build(s); });
        engine->load_scene_now("Colony_Test");
    }
    void TearDown() override {
        engine.reset();
        Game_Globals_Test::TearDown();
    }

    virtual void Build(platform::Scene& s) {
        const Colony_Managers managers = build_colony_managers(s);
        game = managers.game;
        game->enabled = false;  // no start-up: the test builds the colony
        game->material_Data_Table = &game_tables().material;
        tasks = managers.tasks;
        stock = managers.stock;
        rooms = managers.rooms;
        store = &Place<Storage_Room>(s, {-6, -4.6f, 0});
        stock->all_storage = {store};
        rooms->all_room = {store};
    }

    template <class R>
    R& Place(platform::Scene& s, platform::Vec3 at, bool shelf = false) {
        auto& object = s.create("room");
        auto& room = object.add<R>();
        room.inter_Point = &s.create("inter_Point", &object);
        room.inter_Point->set_position(at);
        room.Work_Point = &s.create("Work_Point", &object);
        room.Work_Point->set_position(at + platform::Vec3{1, 0, 0});
        if (shelf) room.storage = &s.create("storage", &object).add<Room_storage_point>();
        return room;
    }
    template <class R>
    R& Add_Room(platform::Vec3 at, bool shelf = false) {
        R& room = Place<R>(engine->scene(), at, shelf);
        rooms->all_room.push_back(&room);
        return room;
    }

    Cat_Control& Add_Cat(platform::Vec3 at) {
        auto& object = engine->scene().create("cat");
        auto& cat = object.add<Cat_Control>();
        cat.Inite_Action(Egg_Base{});
        object.set_position(at);
        game->All_Cat.push_back(&cat);
        return cat;
    }
    void Set_All_Priorities(Cat_Control& cat, int value) {
        for (Work_Type work : {Work_Type::搬运, Work_Type::生产, Work_Type::研究, Work_Type::教学})
            cat.Set_Work_Priority(work, value);
    }

    Material_Data Item(Material_type kind) const { return game->Get_Material_data(kind); }
    // Brings the colony up from an empty archive: the stock and the rooms, storage first.
    void Start_Rooms() { rooms->inite_room(AchiveData{}); }
    void Step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step(dt);
    }

    std::unique_ptr<platform::Engine> engine;
    Game_Manager* game = nullptr;
    Task_Manager* tasks = nullptr;
    Storage_Manager* stock = nullptr;
    Room_Manager* rooms = nullptr;
    Storage_Room* store = nullptr;
};
