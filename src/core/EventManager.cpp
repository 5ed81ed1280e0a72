/*
 * Logs the name of an event that was raised, added to or removed from with the wrong form.
 */
#include "core/EventManager.h"

#include "platform/log.h"

void EventManager::report_wrong_form(const std::string& name) {
    platform::log_error("event " + name + " used with the wrong argument types");
}
