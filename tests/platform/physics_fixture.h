/*
 * Creates objects in the scene of a live engine and steps that engine, so tests work with the real
 * physics world. GoogleTest builds a new fixture for each test, which gives each one a fresh
 * engine, while the trigger log and the platform globals are shared and have to be reset around
 * it.
 */
#pragma once
// Shared by the physics tests: an engine with helpers that place shapes, and a
// behaviour that writes every trigger call to one log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "support/Platform_Globals.h"

namespace physics_test {

using namespace platform;

// A static inside an inline function, so all the files that include this header share one log.
inline std::vector<std::string>& trigger_log() {
    static std::vector<std::string> log;
    return log;
}

struct Trigger_Recorder : Behaviour {
    // Updates are logged too, so a test can check their order relative to trigger calls.
    void update() override { trigger_log().push_back(object().name + ".update"); }
    void on_trigger_enter(Game_Object& other) override {
        trigger_log().push_back(object().name + " enter " + other.name);
    }
    void on_trigger_exit(Game_Object& other) override { trigger_log().push_back(object().name + " exit " + other.name); }
};

inline int layer(const char* name) { return physics_layers().index_of(name); }

class Physics_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine member already exists here, since members are built before SetUp runs;
        // likewise TearDown resets the globals while it is still alive.
        reset_platform_globals(1);
        trigger_log().clear();
    }
    void TearDown() override { reset_platform_globals(1); }

    Game_Object& object_at(const std::string& name, Vec2 at, int on_layer = 0) {
        Game_Object& o = engine.scene().create(name);
        // Without a parent the local position is also the world position.
        o.local_position = {at.x, at.y, 0};
        // Set before box and circle add their collider, so the collider starts out on the right
        // layer.
        o.layer = on_layer;
        return o;
    }
    Game_Object& box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false, int on_layer = 0) {
        Game_Object& o = object_at(name, at, on_layer);
        o.add<Box_Collider>(size).set_trigger(trigger);
        return o;
    }
    Game_Object& circle(const std::string& name, Vec2 at, float radius, bool trigger = false, int on_layer = 0) {
        Game_Object& o = object_at(name, at, on_layer);
        o.add<Circle_Collider>(radius).set_trigger(trigger);
        return o;
    }
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    // Asks the engine on each call and keeps no reference, so it follows the current scene.
    Physics_World& world() { return engine.scene().physics(); }

    Engine engine;
};

}  // namespace physics_test
