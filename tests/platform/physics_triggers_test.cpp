/*
 * Checks which trigger calls objects receive, in what order and how often. Recorders write
 * updates, enters and exits into one shared log, and a test usually runs a frame to settle the
 * scene, clears the log, changes something, runs another frame and compares the whole log. Since
 * the log outlives a single case, it has to be emptied between cases together with the scene. The
 * last test keeps no log: it compares the contacts each object has heard of with distances worked
 * out by hand, over hundreds of random frames.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <utility>

#include "physics_fixture.h"

using namespace physics_test;

namespace {

using Log = std::vector<std::string>;

class Physics_Trigger_Test : public Physics_Test {
protected:
    // The trigger calls of the log, without the updates.
    static Log triggers() {
        Log out;
        for (const auto& line : trigger_log())
            if (line.find(".update") == std::string::npos) out.push_back(line);
        return out;
    }
    Game_Object& zone(const std::string& name, Vec2 at) {
        Game_Object& z = box(name, at, {2, 2}, true);
        z.add<Trigger_Recorder>();
        return z;
    }
    Game_Object& mover(const std::string& name, Vec2 at) {
        Game_Object& m = circle(name, at, 0.25f);
        m.add<Trigger_Recorder>();
        return m;
    }
    void clear_scene() {
        // Destroyed objects go at the end of a frame, so the list can be walked here while its
        // members are being doomed.
        for (auto* o : engine.scene().objects()) engine.scene().destroy(*o);
        // The frame that removes the objects can still report exits, so the log is cleared after
        // it and not before.
        frames(1, 0);
        trigger_log().clear();
    }
};

TEST_F(Physics_Trigger_Test, EnterAndExitComeAfterTheUpdatesForEveryKindOfMover) {
    for (const char* kind : {"moved by code", "kinematic", "dynamic", "meeting triggers only"}) {
        zone("zone", {0, 0});
        Game_Object& m = mover("mover", {5, 0});
        // `kind` is a plain character pointer; wrapping one side in a string compares the text and
        // not the addresses.
        if (kind == std::string("meeting triggers only")) m.get<Collider>()->set_meets_triggers_only(true);
        if (kind == std::string("kinematic")) m.add<Rigid_Body>(Body_Kind::kinematic_body);
        if (kind == std::string("dynamic")) m.add<Rigid_Body>();
        frames(1);
        EXPECT_EQ(trigger_log(), (Log{"zone.update", "mover.update"})) << kind;

        trigger_log().clear();
        m.set_position({0.5f, 0, 0});
        // The second frame shows that a lasting contact is not told again: it adds the two updates
        // and no further enter.
        frames(2);
        EXPECT_EQ(trigger_log(), (Log{"zone.update", "mover.update", "zone enter mover", "mover enter zone",
                                      "zone.update", "mover.update"}))
            << kind;

        trigger_log().clear();
        m.set_position({5, 0, 0});
        frames(1);
        EXPECT_EQ(trigger_log(), (Log{"zone.update", "mover.update", "zone exit mover", "mover exit zone"})) << kind;
        clear_scene();
    }
}

TEST_F(Physics_Trigger_Test, ExitsComeBeforeEnters) {
    zone("A", {0, 0});
    zone("B", {5, 0});
    Game_Object& m = mover("mover", {0, 0});
    frames(1);
    trigger_log().clear();
    // A covers x from -1 to 1 and B from 4 to 6, so this one jump ends a contact and starts
    // another within the same frame.
    m.set_position({5, 0, 0});
    frames(1);
    EXPECT_EQ(triggers(), (Log{"A exit mover", "mover exit A", "B enter mover", "mover enter B"}));
}

// Pairs are told in creation order of their earlier member, then of the later,
// whichever side is the trigger, also after a collider left a gap in the list.
TEST_F(Physics_Trigger_Test, ACrowdEntersInCreationOrder) {
    Game_Object& m0 = mover("m0", {20, 0});
    Game_Object& z1 = zone("Z1", {30, 0});
    Game_Object& m2 = mover("m2", {40, 0});
    Game_Object& gone = mover("gone", {50, 0});
    Game_Object& m3 = mover("m3", {60, 0});
    Game_Object& z4 = zone("Z4", {70, 0});
    Game_Object& m5 = mover("m5", {80, 0});
    frames(1);
    engine.scene().destroy(gone);
    frames(1);
    trigger_log().clear();
    // The objects are moved in reverse order of creation, so a report that followed the order of
    // movement would fail.
    for (Game_Object* o : {&m5, &z4, &m3, &m2, &z1, &m0}) o->set_position({0, 0, 0});
    frames(1);
    Log expected;
    // Two solids do not report, so pairs such as m0 and m2 are absent. Each of the two zones meets
    // the four movers, and the zones meet each other: 4 + 4 + 1 = 9 pairs, with two calls each.
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
             {"m0", "Z1"}, {"m0", "Z4"}, {"Z1", "m2"}, {"Z1", "m3"}, {"Z1", "Z4"}, {"Z1", "m5"}, {"m2", "Z4"},
             {"m3", "Z4"}, {"Z4", "m5"}}) {
        expected.push_back(a + " enter " + b);
        expected.push_back(b + " enter " + a);
    }
    EXPECT_EQ(triggers(), expected);
}

TEST_F(Physics_Trigger_Test, WhichPairsReport) {
    const int ghost = physics_layers().add("Ghost");
    physics_layers().set_collides(ghost, layer("Trigger"), false);
    struct Case {
        const char* what;
        bool a_trigger, b_trigger;
        int b_layer;
        bool reports;
    };
    for (const Case& c : {Case{"trigger and solid", true, false, 0, true}, Case{"two triggers", true, true, 0, true},
                          Case{"two solids", false, false, 0, false},
                          Case{"layers that do not collide", true, false, ghost, false}}) {
        box("a", {0, 0}, {2, 2}, c.a_trigger, layer("Trigger")).add<Trigger_Recorder>();
        circle("b", {0.5f, 0}, 0.5f, c.b_trigger, c.b_layer).add<Trigger_Recorder>();
        frames(1);
        // The shapes overlap in every case, so silence can come only from the trigger flags or the
        // layers. `a` is told first because it was made first.
        EXPECT_EQ(triggers(), c.reports ? (Log{"a enter b", "b enter a"}) : Log{}) << c.what;
        clear_scene();
    }
}

struct Killer : Trigger_Recorder {
    void on_trigger_enter(Game_Object& other) override {
        Trigger_Recorder::on_trigger_enter(other);
        scene().destroy(other);
    }
};

TEST_F(Physics_Trigger_Test, HandlerDestroyingTheOtherObject) {
    box("killer", {0, 0}, {2, 2}, true).add<Killer>();
    zone("bystander", {2.2f, 0});
    // The victim spans x from 0.85 to 1.35 and so touches both the killer, which ends at 1, and
    // the bystander, which starts at 1.2. Those two do not touch each other, so a line naming the
    // bystander could only come from the doomed victim.
    Game_Object& victim = mover("victim", {1.1f, 0});
    // The object is gone after the frame, so its reference can no longer be used; the handle can
    // still be asked and then reads as false.
    auto victim_handle = victim.handle();
    frames(1);
    // The victim hears nothing once doomed and no one else meets it; the killer's
    // enter is closed by an exit when the victim goes at the end of the frame.
    EXPECT_EQ(triggers(), (Log{"killer enter victim", "killer exit victim"}));
    EXPECT_FALSE(victim_handle);
    frames(1);
    EXPECT_EQ(triggers(), (Log{"killer enter victim", "killer exit victim"}));
}

struct Busy_Handler : Trigger_Recorder {
    std::function<void(Busy_Handler&, Game_Object&)> on_enter;
    void on_trigger_enter(Game_Object& other) override {
        // The enter is logged before the hook runs, so whatever the hook sets off appears after it
        // in the log.
        Trigger_Recorder::on_trigger_enter(other);
        if (on_enter) on_enter(*this, other);
    }
};

TEST_F(Physics_Trigger_Test, HandlersMayCreateBodiesDisableCollidersAndDestroyThemselves) {
    Game_Object& z = box("zone", {0, 0}, {2, 2}, true);
    auto& handler = z.add<Busy_Handler>();
    Game_Object& old = mover("old", {-0.5f, 0});
    frames(1);
    trigger_log().clear();

    Game_Object& m = circle("mover", {0.5f, 0}, 0.25f);
    auto& self_destroyer = m.add<Busy_Handler>();
    // The zone was made first and hears of the contact first; the mover then destroys itself
    // inside its own enter. Being doomed, it gets no exit, and only the zone's side is closed.
    self_destroyer.on_enter = [](Busy_Handler& me, Game_Object&) { me.scene().destroy(me.object()); };
    handler.on_enter = [&old](Busy_Handler& me, Game_Object&) {
        Game_Object& late = me.scene().create("late");
        late.add<Circle_Collider>(0.25f);
        late.add<Rigid_Body>();
        late.add<Trigger_Recorder>();
        old.get<Circle_Collider>()->enabled = false;
        std::vector<Game_Object*> found;
        me.scene().physics().overlap_point({0, 0}, all_layers, found);  // builds `late`, takes `old` out
        // Clearing the hook keeps it to one run; otherwise the enter of `late` in the next frame
        // would make another object. It stands last because the assignment drops the lambda that
        // is running, along with its captured `old`.
        me.on_enter = nullptr;
    };
    frames(1);
    // The exit queued by the handler's query is delivered in the same pass, after the
    // enter in progress; the self-destroyed mover is closed at the end of the frame.
    EXPECT_EQ(triggers(), (Log{"zone enter mover", "mover enter zone", "zone exit old", "old exit zone",
                               "zone exit mover"}));

    trigger_log().clear();
    frames(1);
    // `late` was made at the origin, inside the zone, while contacts were already being told, so
    // its enter waits for the next frame.
    EXPECT_EQ(triggers(), (Log{"zone enter late", "late enter zone"}));
}

TEST_F(Physics_Trigger_Test, EndingAContactWhileTouching) {
    struct Case {
        const char* what;
        std::function<void(Game_Object& zone, Game_Object& mover)> act;
        // An object about to be destroyed hears nothing, while a survivor still hears its exit.
        // Hence two lines when both remain, one when either goes, and none when both go.
        Log expected;
    };
    auto& scene = engine.scene();
    const std::vector<Case> cases = {
        {"collider disabled", [](auto&, auto& m) { m.template get<Circle_Collider>()->enabled = false; },
         {"zone exit mover", "mover exit zone"}},
        {"object deactivated", [](auto&, auto& m) { m.set_active(false); }, {"zone exit mover", "mover exit zone"}},
        {"body no longer simulated", [](auto&, auto& m) { m.template get<Rigid_Body>()->set_simulated(false); },
         {"zone exit mover", "mover exit zone"}},
        {"zone made solid", [](auto& z, auto&) { z.template get<Box_Collider>()->set_trigger(false); },
         {"zone exit mover", "mover exit zone"}},
        {"mover destroyed", [&](auto&, auto& m) { scene.destroy(m); }, {"zone exit mover"}},
        {"zone destroyed", [&](auto& z, auto&) { scene.destroy(z); }, {"mover exit zone"}},
        {"both destroyed",
         [&](auto& z, auto& m) {
             scene.destroy(z);
             scene.destroy(m);
         },
         {}},
    };
    for (const auto& c : cases) {
        Game_Object& z = zone("zone", {0, 0});
        Game_Object& m = mover("mover", {0.5f, 0});
        // Every case gets the body, though only the one that stops simulating it needs it, so the
        // cases differ in nothing but the act.
        m.add<Rigid_Body>(Body_Kind::kinematic_body);
        frames(1);
        trigger_log().clear();
        c.act(z, m);
        frames(1);
        EXPECT_EQ(triggers(), c.expected) << c.what;
        // A second frame must add nothing: an exit is told once, even though the cause, such as a
        // disabled collider, is still there.
        frames(1);
        EXPECT_EQ(triggers(), c.expected) << c.what << ": nothing more";
        clear_scene();
    }
}

// Contacts are searched for only where something moved: whatever stands, moves,
// jumps or turns trigger-ness on, the contacts heard must be the shapes touching.
struct Touch_Set : Behaviour {
    // Names act as keys, so they must be unique within a scene. A second enter without an exit
    // fails on the insert, and an exit without an enter fails on the erase.
    std::set<std::string> touching;
    void on_trigger_enter(Game_Object& other) override { EXPECT_TRUE(touching.insert(other.name).second); }
    void on_trigger_exit(Game_Object& other) override { EXPECT_EQ(touching.erase(other.name), 1u); }
};

TEST_F(Physics_Trigger_Test, ContactsFollowEveryMoverWhileTheRestStands) {
    // 4 zones are tested one by one against a mover, 12 through the broad phase.
    for (int zones : {4, 12}) {
        // The seed is the number of zones, so each of the two layouts is the same in every run and
        // a failing frame can be found again.
        std::mt19937 draw(static_cast<unsigned>(zones));
        std::uniform_real_distribution<float> across(-4, 4);
        std::vector<Game_Object*> boxes, circles;
        for (int i = 0; i < zones; ++i) {
            boxes.push_back(&box("zone" + std::to_string(i), {across(draw), across(draw)}, {2, 1.5f}, true));
            boxes.back()->add<Touch_Set>();
        }
        // Movers meeting triggers only, solid ones, and triggers that meet zones and each other.
        for (int i = 0; i < 30; ++i) {
            // The index picks the kind: remainder 0 meets triggers only, 1 is plain solid and 2 is
            // a trigger. The pair check further down relies on the same rule.
            Game_Object& c = circle("mover" + std::to_string(i), {across(draw), across(draw)}, 0.3f, i % 3 == 2);
            if (i % 3 == 0) c.get<Collider>()->set_meets_triggers_only(true);
            c.add<Touch_Set>();
            circles.push_back(&c);
        }
        // Distance from a point to the box, whose half sizes are 1 and 0.75. An offset within the
        // half size counts as 0, so a point inside gives 0. Offsets of 1.5 and 0.5 give 0.5 and 0,
        // a distance of 0.5; less the radius of 0.3 that leaves a gap of 0.2, so no contact is
        // expected.
        const auto distance_to_box = [](Vec2 p, const Game_Object& b) {
            const Vec3 c = b.position();
            const float dx = std::max(std::abs(p.x - c.x) - 1.0f, 0.0f), dy = std::max(std::abs(p.y - c.y) - 0.75f, 0.0f);
            return std::sqrt(dx * dx + dy * dy);
        };
        for (int frame = 0; frame < 300; ++frame) {
            // Most stand still each frame; a zone moves now and then.
            for (auto* c : circles)
                if (draw() % 4 == 0) c->set_position(c->position() + Vec3{across(draw) / 10, across(draw) / 10, 0});
            // A zone jumps in frames 0, 25 and so on up to 275, which makes circles that stand
            // still gain and lose contacts too.
            if (frame % 25 == 0) boxes[draw() % boxes.size()]->set_position({across(draw), across(draw), 0});
            frames(1);
            for (auto* b : boxes)
                for (auto* c : circles) {
                    const float gap = distance_to_box(c->position().xy(), *b) - 0.3f;
                    if (std::abs(gap) < 0.05f) continue;  // too close to call by hand
                    const bool heard = b->get<Touch_Set>()->touching.count(c->name) > 0;
                    ASSERT_EQ(heard, gap < 0) << b->name << " " << c->name << " frame " << frame;
                    // Both sides must agree: a contact the zone has heard of and the circle has
                    // not would be a lost call.
                    ASSERT_EQ(c->get<Touch_Set>()->touching.count(b->name) > 0, heard);
                }
            for (size_t i = 0; i < circles.size(); ++i)
                for (size_t j = i + 1; j < circles.size(); ++j) {
                    const bool triggered = i % 3 == 2 || j % 3 == 2;
                    // Two circles of radius 0.3 touch once their centres are less than 0.6 apart.
                    // Pairs without a trigger are skipped below, since no calls are due for them.
                    const float gap = (circles[i]->position() - circles[j]->position()).xy().length() - 0.6f;
                    if (!triggered || std::abs(gap) < 0.05f) continue;
                    ASSERT_EQ(circles[i]->get<Touch_Set>()->touching.count(circles[j]->name) > 0, gap < 0)
                        << circles[i]->name << " " << circles[j]->name << " frame " << frame;
                }
        }
        clear_scene();
    }
}

}  // namespace
