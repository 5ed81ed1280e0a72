#pragma once
// Watches the log: an error, a failed assertion or an exception opens the error
// panel with the message and where it came from, and puts a running game back to
// normal speed so the player notices; dismissing it gives back the speed it found.
// Warnings and plain messages pass by.
#include <string>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/widgets/label.h"

class Exception_handle : public platform::Behaviour {
public:
    explicit Exception_handle(bool is_handler = true) : IsHandler(is_handler) {}

    bool IsHandler;
    platform::Label* exepat_txt = nullptr;
    platform::Game_Object* exepat_txt_part = nullptr;

    void awake() override;
    void on_destroy() override;

    void handler_2(const std::string& message, const std::string& stack_trace, platform::Log_Type type);
    void Skip_Error();

private:
    int listener_ = 0;
    bool open_ = false;
    float found_scale_ = 1;  // the time scale when the panel opened
};
