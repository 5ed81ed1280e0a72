/*
 * Drives an Engine one frame at a time and checks which behaviour callbacks ran and in what order.
 * The recording behaviours append strings such as "one.start" to a single global list, and the
 * tests compare that list with an exact sequence, so a missing, extra or misplaced call fails.
 * Many tests clear the list halfway, which leaves only the frames after that point to be compared.
 * Requests made between steps, such as destroying an object or loading a scene, are followed
 * through the next step, where they take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

// Shared by every recording behaviour and test in this file. It outlives each fixture, so entries
// from one test would leak into the next without the clear in SetUp.
std::vector<std::string> calls;

struct Recorder : Behaviour {
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    // Runs inside add, so the entry is in the list before add returns, with no step needed.
    void awake() override { calls.push_back(name + ".awake"); }
    void start() override { calls.push_back(name + ".start"); }
    void update() override { calls.push_back(name + ".update"); }
    void on_destroy() override { calls.push_back(name + ".destroy"); }
};

struct Spawner : Behaviour {
    bool spawned = false;
    void update() override {
        // Without this guard each frame would create another "late" object and the expected lists
        // would grow.
        if (spawned) return;
        spawned = true;
        // Adds to the scene from inside an update, while the frame is still under way.
        scene().create("late").add<Recorder>("late");
    }
};

// Starts but has nothing to do each frame, as most renderers.
struct Starter : Behaviour {
    explicit Starter(std::string n) : name(std::move(n)) {}
    std::string name;
    // There is no awake override to log, so an object with a Starter first shows up in the list at
    // its start.
    void start() override { calls.push_back(name + ".start"); }
    void on_destroy() override { calls.push_back(name + ".destroy"); }
};

// Takes another object with it when it goes.
struct Taker : Behaviour {
    Game_Object* other = nullptr;
    // The pointer is followed unchecked, so a test must set it before the Taker's object goes. The
    // request comes while the scene is already removing objects.
    void on_destroy() override { scene().destroy(*other); }
};

class SceneTest : public ::testing::Test {
protected:
    // Registering only stores the builders: "a" and "b" exist once their scene is loaded, and
    // tests that load neither begin with an empty scene.
    void SetUp() override {
        calls.clear();
        engine.register_scene("A", [](Scene& s) { s.create("a").add<Recorder>("a"); });
        engine.register_scene("B", [](Scene& s) { s.create("b").add<Recorder>("b"); });
    }
    // GoogleTest builds a new fixture for each test, so scenes, time and time scale start afresh.
    Engine engine;
};

TEST_F(SceneTest, AwakeAtOnceStartBeforeFirstUpdateInCreationOrder) {
    Scene& s = engine.scene();
    s.create("one").add<Recorder>("one");
    s.create("two").add<Recorder>("two");
    EXPECT_EQ(calls, (std::vector<std::string>{"one.awake", "two.awake"}));
    calls.clear();
    engine.step(0.1f);
    engine.step(0.1f);
    // The first step gives four entries, both starts and then both updates; the second adds only
    // the two updates. Starts are not interleaved with updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"one.start", "two.start", "one.update", "two.update", "one.update",
                                               "two.update"}));
}

TEST_F(SceneTest, BehaviourAddedDuringFrameStartsNextFrame) {
    engine.scene().create("spawner").add<Spawner>();
    engine.step(0.1f);
    // The awake came at once from within the update, but start and update are held back to the
    // next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake"}));
    calls.clear();
    engine.step(0.1f);
    // The Spawner logs nothing itself, and no second "late.awake" shows that its guard held.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.start", "late.update"}));
}

TEST_F(SceneTest, DestroyIsDeferredAndHandlesExpire) {
    Scene& s = engine.scene();
    Game_Object& parent = s.create("parent");
    Game_Object& child = s.create("child", &parent);
    child.add<Recorder>("child");
    auto handle = child.handle();
    // One handle refers to the object and one to its behaviour, since both must expire.
    auto behaviour = child.get<Recorder>()->handle_as<Recorder>();
    engine.step(0.1f);
    calls.clear();
    // Only the parent is named, yet everything checked below concerns the child: destruction takes
    // the whole subtree.
    s.destroy(parent);
    EXPECT_TRUE(handle) << "object lives until the end of the frame";
    EXPECT_EQ(s.find<Recorder>(), nullptr) << "a dying object is no longer found";
    engine.step(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviour);
    // No "child.update" comes before this, so an object marked for destruction is left out of its
    // last frame's updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.destroy"}));
    EXPECT_EQ(s.object_count(), 0u);
}

TEST_F(SceneTest, InactiveObjectsDoNotUpdate) {
    Game_Object& parent = engine.scene().create("parent");
    engine.scene().create("child", &parent).add<Recorder>("child");
    // Hidden before the first step, so the child has had its awake but not its start. Both start
    // and update are withheld, though only the parent was switched off.
    parent.set_active(false);
    calls.clear();
    engine.step(0.1f);
    EXPECT_TRUE(calls.empty());
    parent.set_active(true);
    engine.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.start", "child.update"}));
}

// A behaviour whose object was hidden starts when shown and then updates in its
// creation place, before those made after it; one left disabled starts once enabled,
// with no toggle anywhere.
TEST_F(SceneTest, LateStartersKeepTheirCreationPlace) {
    Scene& s = engine.scene();
    Game_Object& hidden = s.create("hidden");
    hidden.add<Recorder>("hidden");
    // The awake has already run inside add; hiding the object now holds back only start and
    // update.
    hidden.set_active(false);
    s.create("shown").add<Recorder>("shown");
    auto& off = s.create("off").add<Recorder>("off");
    off.enabled = false;
    engine.step(0.1f);
    engine.step(0.1f);
    calls.clear();
    hidden.set_active(true);
    engine.step(0.1f);
    // "shown" has been running for two frames, yet "hidden" still updates ahead of it because it
    // was added first.
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.start", "hidden.update", "shown.update"}));
    calls.clear();
    off.enabled = true;
    engine.step(0.1f);
    // All starts come before all updates, so "off.start" leads the frame although "off" is last in
    // the update order.
    EXPECT_EQ(calls, (std::vector<std::string>{"off.start", "hidden.update", "shown.update", "off.update"}));
}

// Behaviours of hidden objects wait until they come into sight, then start on that
// frame in creation order, whatever the order of the toggles; one still hidden by an
// ancestor, or destroyed while waiting, never starts.
TEST_F(SceneTest, HiddenBehavioursStartWhenShownInCreationOrder) {
    Scene& s = engine.scene();
    Game_Object& panel = s.create("panel");
    s.create("first", &panel).add<Recorder>("first");
    Game_Object& inner = s.create("inner", &panel);
    s.create("second", &inner).add<Recorder>("second");
    // Order follows when the behaviour was added, not when its object was created: panel is the
    // oldest object here, but its Recorder comes after those of "first" and "second".
    panel.add<Recorder>("panel");
    Game_Object& loose = s.create("loose");
    loose.add<Recorder>("loose");
    Game_Object& box = s.create("box");
    Game_Object& mover = s.create("mover", &box);
    mover.add<Recorder>("mover");
    Game_Object& doomed = s.create("doomed", &box);
    doomed.add<Recorder>("doomed");
    // mover and doomed are not switched off themselves; they are hidden only through box.
    for (Game_Object* o : {&panel, &inner, &loose, &box}) o->set_active(false);
    engine.step(0.1f);
    engine.step(0.1f);
    EXPECT_EQ(calls.size(), 6u) << "only the awakes";
    calls.clear();

    panel.set_active(true);
    engine.step(0.1f);
    // "second" is missing because its own parent, inner, is still off even though panel is now on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.start", "panel.start", "first.update", "panel.update"}));
    calls.clear();
    loose.set_active(true);
    // Toggled after loose, yet "second" must start before "loose", as its behaviour is the older
    // one.
    inner.set_active(true);
    engine.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second.start", "loose.start", "first.update", "second.update",
                                               "panel.update", "loose.update"}));
    calls.clear();
    s.destroy(doomed);
    // Leaving the hidden box is enough to bring mover into sight, without any set_active call.
    mover.set_parent(nullptr);
    engine.step(0.1f);
    // doomed hears its destroy without ever having started, and only after the frame's updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"mover.start", "first.update", "second.update", "panel.update",
                                               "loose.update", "mover.update", "doomed.destroy"}));
    calls.clear();
    box.set_active(true);
    engine.step(0.1f);
    // Showing the box starts nothing: doomed is gone, and mover, which started earlier, must not
    // start twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.update", "second.update", "panel.update", "loose.update",
                                               "mover.update"}));
}

TEST_F(SceneTest, ActivityFollowsTogglesAndNewParents) {
    Scene& s = engine.scene();
    Game_Object& grand = s.create("grand");
    Game_Object& off = s.create("off", &grand);
    Game_Object& mover = s.create("mover");
    mover.add<Recorder>("mover");
    engine.step(0.1f);
    calls.clear();
    mover.set_parent(&off);
    // Switched off two levels above mover, so activity has to reach through the unchanged object
    // between them.
    grand.set_active(false);
    engine.step(0.1f);
    EXPECT_TRUE(calls.empty());
    grand.set_active(true);
    engine.step(0.1f);
    // Coming back into sight brings an update but no second start.
    EXPECT_EQ(calls, (std::vector<std::string>{"mover.update"}));
    calls.clear();
    off.set_active(false);
    engine.step(0.1f);
    mover.set_parent(nullptr);
    engine.step(0.1f);
    // The one entry covers two frames: none while "off" was inactive, and one after mover left it.
    EXPECT_EQ(calls, (std::vector<std::string>{"mover.update"}));
}

TEST_F(SceneTest, BehavioursWithoutUpdateStartAndGoWithoutDisturbingTheOrder) {
    Scene& s = engine.scene();
    s.create("one").add<Recorder>("one");
    Game_Object& idle = s.create("idle");
    idle.add<Starter>("idle");
    s.create("two").add<Recorder>("two");
    engine.step(0.1f);
    s.create("three").add<Recorder>("three");
    // The removal falls in the same frame in which "three" starts, so the order is tested while
    // entries both come and go.
    s.destroy(idle);
    engine.step(0.1f);
    engine.step(0.1f);
    // The list is never cleared, so it covers the whole test: "three.awake" marks the creation
    // between the first two frames, and "idle.destroy" closes the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"one.awake", "two.awake", "one.start", "idle.start", "two.start",
                                               "one.update", "two.update", "three.awake", "three.start", "one.update",
                                               "two.update", "three.update", "idle.destroy", "one.update",
                                               "two.update", "three.update"}));
}

// Many objects destroyed a few at a time, then the rest with the scene: each hears
// on_destroy once, its handles expire at the end of its frame though its memory
// goes back later in bulk, and nothing is left behind (the sanitizer build checks).
TEST_F(SceneTest, ManyObjectsGoInBatchesAndEachHearsItsEndOnce) {
    struct Counted : Behaviour {
        int* ends = nullptr;
        void update() override {}
        void on_destroy() override { ++*ends; }
    };
    int ends = 0;
    engine.load_scene_now("A");
    Scene& s = engine.scene();
    std::vector<Handle<Game_Object>> handles;
    for (int i = 0; i < 3000; ++i) {
        Game_Object& parent = s.create("parent");
        // Parent and child each carry a counter, so destroying one parent must add two to ends.
        s.create("child", &parent).add<Counted>().ends = &ends;
        parent.add<Counted>().ends = &ends;
        handles.push_back(parent.handle());
    }
    engine.step(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        // Frame 0 destroys parents 0 to 49 and frame 29 destroys 1450 to 1499, which makes 1500 of
        // the 3000.
        for (int i = frame * 50; i < frame * 50 + 50; ++i) s.destroy(*handles[static_cast<size_t>(i)]);
        engine.step(0.1f);
        EXPECT_FALSE(handles[static_cast<size_t>(frame * 50)]) << "frame " << frame;
        // The first parent of the next batch must still live. In the last frame this is index
        // 1500, within the 3000 handles.
        EXPECT_TRUE(handles[static_cast<size_t>(frame * 50 + 50)]);
    }
    EXPECT_EQ(ends, 2 * 1500);
    EXPECT_EQ(s.object_count(), 2u * 1500 + 1);  // and the scene's own "a"
    EXPECT_EQ(s.find_all<Counted>().size(), 2u * 1500);
    // Loading at once, with no step, ends the remaining 1500 pairs and brings the count to 6000.
    engine.load_scene_now("B");
    EXPECT_EQ(ends, 2 * 3000);
}

TEST_F(SceneTest, ObjectDestroyedByAnotherOnDestroyHearsItsOwnFirst) {
    Scene& s = engine.scene();
    Game_Object& first = s.create("first");
    Game_Object& second = s.create("second");
    second.add<Recorder>("second");
    first.add<Taker>().other = &second;
    auto second_handle = second.handle();
    engine.step(0.1f);
    calls.clear();
    s.destroy(first);
    engine.step(0.1f);
    // second still updates, as nothing has asked for its end by then. The request comes when first
    // is removed, and is carried out within the same step.
    EXPECT_EQ(calls, (std::vector<std::string>{"second.update", "second.destroy"}));
    EXPECT_FALSE(second_handle);
    EXPECT_EQ(s.object_count(), 0u);
}

TEST_F(SceneTest, SceneLoadsAtEndOfFrameAndKeptObjectsSurvive) {
    engine.load_scene_now("A");
    Game_Object& kept = engine.scene().create("kept");
    kept.add<Recorder>("kept");
    engine.keep_across_scenes(kept);
    engine.step(0.1f);
    calls.clear();
    engine.load_scene("B");
    // load_scene only notes the request; the current scene stays in place until the step ends.
    EXPECT_EQ(engine.scene().name(), "A");
    engine.step(0.1f);
    EXPECT_EQ(engine.scene().name(), "B");
    // A's last frame runs in full, and its objects are destroyed before B's are built. "kept"
    // hears neither a destroy nor a second awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "kept.update", "a.destroy", "b.awake"}));
    EXPECT_NE(engine.scene().find_object("kept"), nullptr);
    EXPECT_EQ(engine.scene().find_object("a"), nullptr);
    calls.clear();
    engine.step(0.1f);
    // "kept" does not start again, and it updates before "b" because it is older.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.start", "kept.update", "b.update"}));
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    Game_Object& parent = engine.scene().create("parent");
    parent.local_position = {1, 2, 0};
    parent.local_rotation = 90;
    parent.local_scale = {2, 2};
    Game_Object& child = engine.scene().create("child", &parent);
    child.local_position = {1, 0, 3};
    // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (1, 2), giving (1, 4). The z value 3 is only added.
    const Vec3 p = child.position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // Goes back through the parent: (5, 5) less (1, 2) is (4, 3), turned back (3, -4), and halved
    // (1.5, -2) as the local position.
    child.set_position({5, 5, 0});
    EXPECT_NEAR(child.position().x, 5, 1e-5);
    EXPECT_NEAR(child.position().y, 5, 1e-5);
    child.set_parent(nullptr);
    // Detaching keeps the world position; had the local one been kept, x would now be 1.5.
    EXPECT_NEAR(child.position().x, 5, 1e-5);
}

TEST_F(SceneTest, TimeScaleScalesDeltaOnly) {
    engine.set_time_scale(2);
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(engine.time().delta_time, 1.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaled_delta_time, 0.5f);
    // A scale of 0 stops scaled time: half a real second gives a delta of 0.
    engine.set_time_scale(0);
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(engine.time().delta_time, 0.0f);
    EXPECT_DOUBLE_EQ(engine.time().time, 1.0);
}

}  // namespace
