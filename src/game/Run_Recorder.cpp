/*
 * Collects what happens during a run into plain lists for the report, stamping entries other than
 * errors with the colony clock. awake subscribes to the log, the notice board and the event bus,
 * and on_destroy undoes each subscription, since the callbacks point at this object. The event
 * director is held by a handle, because it can be replaced while the recorder lives on.
 */
#include "game/Run_Recorder.h"

#include "colony/Cat_Control.h"
#include "core/EventManager.h"
#include "events/event_manager.h"
#include "game/Game_Manager.h"
#include "platform/log.h"
#include "ui/Notice_Board.h"

namespace {

// Without a game the stamp is 0.
double clock_now() {
    const Game_Manager* game = Game_Manager::Instance();
    return game ? game->Cur_Game_time : 0.0;
}

}  // namespace

void Run_Recorder::awake() {
    log_listener_ = platform::add_log_listener([this](const std::string& message, const std::string&, platform::Log_Type type) {
        if (type == platform::Log_Type::error || type == platform::Log_Type::assert_failed ||
            type == platform::Log_Type::exception)
            errors.push_back(message);
    });
    // If there is no board yet, the id stays -1 and on_destroy knows there is nothing to remove.
    if (Notice_Board* board = Notice_Board::Instance())
        notice_listener_ = board->on_shown.add([this](const std::string& text) { notices.push_back({text, clock_now()}); });
    auto& bus = EventManager::instatnce();
    bus.AddEvent("Dead_Cat_Action", Event_Listener<Cat_Control*>::of(this, &Run_Recorder::On_Dead));
    bus.AddEvent("Cat_Spawn_Event", Event_Listener<Cat_Control*>::of(this, &Run_Recorder::On_Spawn));
    Listen_To_Events();
}

// A run that reloads the colony gets a new director; the recorder follows it.
void Run_Recorder::update() {
    if (event_manager::Instance() != director_.get()) Listen_To_Events();
}

void Run_Recorder::Listen_To_Events() {
    // The handle gives null once the old director is gone, and its listener went with it. The id
    // belongs to that director alone, so it must be used before a new one overwrites it.
    if (event_manager* old = director_.get()) old->on_event_change.remove(event_listener_);
    director_ = {};
    if (event_manager* director = event_manager::Instance()) {
        director_ = director->handle_as<event_manager>();
        event_listener_ = director->on_event_change.add([this](Event_type kind, Event_Phase phase) { On_Event(kind, phase); });
    }
}

void Run_Recorder::on_destroy() {
    platform::remove_log_listener(log_listener_);
    if (Notice_Board* board = Notice_Board::Instance(); board && notice_listener_ >= 0) board->on_shown.remove(notice_listener_);
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Dead_Cat_Action", Event_Listener<Cat_Control*>::of(this, &Run_Recorder::On_Dead));
    bus.RemoveEvent("Cat_Spawn_Event", Event_Listener<Cat_Control*>::of(this, &Run_Recorder::On_Spawn));
    if (event_manager* director = director_.get()) director->on_event_change.remove(event_listener_);
}

void Run_Recorder::On_Dead(Cat_Control* cat) { deaths.push_back({cat->Data.Get_Cat_Name(), clock_now()}); }
void Run_Recorder::On_Spawn(Cat_Control* cat) { births.push_back({cat->Data.Get_Cat_Name(), clock_now()}); }

void Run_Recorder::On_Event(Event_type kind, Event_Phase phase) {
    // Only the last entry can be open. Started at 10 and won at 35, an event keeps start 10, end
    // 35 and "won"; a further closing phase finds nothing open and is ignored.
    const bool open = !events.empty() && !events.back().end;
    if (phase != Event_Phase::started) {
        if (!open) return;
        events.back().end = clock_now();
        events.back().outcome = phase == Event_Phase::won ? "won" : phase == Event_Phase::lost ? "lost" : "ended";
        return;
    }
    // An event restored by a reload goes on under its first entry.
    if (!open || events.back().kind != kind) events.push_back({kind, clock_now(), std::nullopt});
}
