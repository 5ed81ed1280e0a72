/*
 * Collects error, assertion and exception messages from the log, from awake() until on_destroy().
 */
#include "core/Run_Recorder.h"

#include "platform/log.h"

void Run_Recorder::awake() {
    log_listener_ = platform::add_log_listener([this](const std::string& message, const std::string&, platform::Log_Type type) {
        if (type == platform::Log_Type::error || type == platform::Log_Type::assert_failed ||
            type == platform::Log_Type::exception)
            errors.push_back(message);
    });
}

// The listener captures this, so it must not outlive the recorder.
void Run_Recorder::on_destroy() { platform::remove_log_listener(log_listener_); }
