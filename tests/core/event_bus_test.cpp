/*
 * Checks how the event bus delivers calls by name. AddEvent puts a listener, which is an object
 * together with one of its methods, at the end of the chain for a name, and InvokEvent calls the
 * chain in order. The first listener added fixes the argument types of that name until ClearEvent.
 * The listeners write to a shared list of strings, so a test reads both the order and the
 * arguments from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/log.h"

namespace {

// Records each call as the name, a colon and the arguments: "a" called with 7 gives "a:7", and the
// pair 4, true gives "a:4t". The separate method other exists to tell two listeners on one object
// apart.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void on_int(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void on_pair(int a, bool b) { calls->push_back(name + ":" + std::to_string(a) + (b ? "t" : "f")); }
    void other(int v) { calls->push_back(name + "-other:" + std::to_string(v)); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is a single shared instance, and listeners from an earlier test point at objects
        // that have left the stack, so each test starts with a new one.
        EventManager::reset_instance();
        platform::set_log_to_stderr(false);
        // The callback captures the fixture, so TearDown must remove it before the fixture is
        // destroyed. It keeps errors and drops the other log types.
        listener_id = platform::add_log_listener([this](const std::string& m, const std::string&, platform::Log_Type t) {
            if (t == platform::Log_Type::error) errors.push_back(m);
        });
    }
    void TearDown() override {
        platform::remove_log_listener(listener_id);
        platform::set_log_to_stderr(true);
    }
    EventManager& bus() { return EventManager::instatnce(); }
    std::vector<std::string> calls, errors;
    int listener_id = 0;
};

TEST_F(EventBusTest, UnregisteredNamesAndUnknownListenersAreIgnored) {
    Listener a{&calls, "a"};
    bus().InvokEvent<int>("nobody", 1);
    bus().RemoveEvent("nobody", Event_Listener<int>::of(&a, &Listener::on_int));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(EventBusTest, ListenersRunInOrderAndDuplicatesRunTwice) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    bus().AddEvent("e", Event_Listener<int>::of(&a, &Listener::on_int));
    bus().AddEvent("e", Event_Listener<int>::of(&b, &Listener::on_int));
    bus().AddEvent("e", Event_Listener<int>::of(&a, &Listener::on_int));
    bus().InvokEvent<int>("e", 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7", "a:7"}));
    calls.clear();
    // One removal takes one occurrence; another method of the same object is a different listener.
    bus().RemoveEvent("e", Event_Listener<int>::of(&a, &Listener::other));
    // The chain is a, b, a and the last match goes, leaving a, b. Taking the first match instead
    // would leave b, a and fail the check below.
    bus().RemoveEvent("e", Event_Listener<int>::of(&a, &Listener::on_int));
    bus().InvokEvent<int>("e", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(EventBusTest, EmptiedChainStaysBoundAndClearForgetsForms) {
    Listener a{&calls, "a"};
    const auto l = Event_Listener<int>::of(&a, &Listener::on_int);
    bus().AddEvent("e", l);
    bus().RemoveEvent("e", l);
    bus().InvokEvent<int>("e", 1);
    EXPECT_TRUE(calls.empty());
    bus().AddEvent("e", l);
    bus().InvokEvent<int>("e", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
    bus().ClearEvent();
    calls.clear();
    bus().InvokEvent<int>("e", 3);
    EXPECT_TRUE(calls.empty());
    // Under the same name a listener with other argument types is now accepted without an error,
    // which shows that ClearEvent drops the types as well as the listeners.
    bus().AddEvent("e", Event_Listener<int, bool>::of(&a, &Listener::on_pair));
    bus().InvokEvent<int, bool>("e", 4, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:4t"}));
    EXPECT_TRUE(errors.empty());
}

// Both the mismatched AddEvent and the mismatched InvokEvent log an error, which makes two. The
// final raise must reach the first listener exactly once.
TEST_F(EventBusTest, WrongFormIsAnErrorAndTouchesNothing) {
    Listener a{&calls, "a"};
    bus().AddEvent("e", Event_Listener<int>::of(&a, &Listener::on_int));
    bus().AddEvent("e", Event_Listener<int, bool>::of(&a, &Listener::on_pair));
    bus().InvokEvent<int, bool>("e", 1, false);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(calls.empty());
    bus().InvokEvent<int>("e", 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5"}));
}

// Takes itself off the chain while the bus is still walking through it.
struct Self_Remover {
    EventManager* bus;
    std::vector<std::string>* calls;
    void on(int v) {
        calls->push_back("remover:" + std::to_string(v));
        bus->RemoveEvent("e", Event_Listener<int>::of(this, &Self_Remover::on));
    }
};

// The remover leaves during the first raise, yet b after it must still be called and not skipped.
// The second raise then finds b alone.
TEST_F(EventBusTest, ChangesDuringARaiseAffectOnlyLaterRaises) {
    Self_Remover r{&bus(), &calls};
    Listener b{&calls, "b"};
    bus().AddEvent("e", Event_Listener<int>::of(&r, &Self_Remover::on));
    bus().AddEvent("e", Event_Listener<int>::of(&b, &Listener::on_int));
    bus().InvokEvent<int>("e", 1);
    bus().InvokEvent<int>("e", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover:1", "b:1", "b:2"}));
}

}  // namespace
