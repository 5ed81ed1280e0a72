/*
 * Turns an error in the log into an open panel. With IsHandler set, awake subscribes handler_2,
 * which fills the panel and stores the time scale; Skip_Error closes the panel and restores that
 * scale.
 */
#include "core/Exception_handle.h"

#include "platform/engine.h"

void Exception_handle::awake() {
    if (!IsHandler) return;
    listener_ = platform::add_log_listener([this](const std::string& message, const std::string& stack_trace,
                                                  platform::Log_Type type) { handler_2(message, stack_trace, type); });
}

void Exception_handle::on_destroy() {
    if (listener_) platform::remove_log_listener(listener_);
    listener_ = 0;
}

void Exception_handle::handler_2(const std::string& message, const std::string& stack_trace, platform::Log_Type type) {
    if (type != platform::Log_Type::error && type != platform::Log_Type::assert_failed &&
        type != platform::Log_Type::exception)
        return;
    if (exepat_txt_part) exepat_txt_part->set_active(true);
    if (exepat_txt)
        exepat_txt->text = std::string("LogType:") + platform::log_type_name(type) +
                           "\n[exception message]:" + message + "\n[stack trace]：" + stack_trace;
    platform::Engine& engine = scene().engine();
    // Only the first error stores the scale. If a game at 2 logs two errors, the second finds 1
    // already set, and storing that would lose the 2.
    if (!open_) {
        open_ = true;
        found_scale_ = engine.time_scale();
    }
    // Back to normal speed so the player notices; a game held still (the settings
    // window, a stopped field) stays still.
    if (found_scale_ != 0) engine.set_time_scale(1);
}

void Exception_handle::Skip_Error() {
    if (exepat_txt) exepat_txt->text.clear();
    if (exepat_txt_part) exepat_txt_part->set_active(false);
    // With no panel open, found_scale_ may be left from an earlier error, so 1 is used.
    scene().engine().set_time_scale(open_ ? found_scale_ : 1);
    open_ = false;
}
