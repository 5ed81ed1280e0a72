#pragma once
// The small gauge of work time left that room panels show: a fill, a percentage
// tinted from green (full) to red (empty), and a warning mark when it is empty.
// Rooms feed it every frame, so the text is only rebuilt when the number changes.
#include <optional>

#include "platform/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

class Battery : public platform::Behaviour {
public:
    platform::Image* power_fill = nullptr;
    platform::Game_Object* error_tip = nullptr;
    platform::Label* Power_text = nullptr;
    platform::Color text_color{0, 1, 0, 1};

    // The fraction of work time left, 0-1; a little below 0 when time just ran out.
    void Update_Value(float value);

private:
    std::optional<long long> shown_percent_;
};
