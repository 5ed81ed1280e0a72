#pragma once
// The colour wheel as the player sees it: a hue ring to press and drag, a marker
// at the pointer's direction and the chosen colour in the middle. The ring passes
// presses and drags to its Color_Patter and shows whatever that reports.
#include "platform/widgets/widgets.h"
#include "ui/Color_Patter.h"
#include "ui/Ui_Build.h"

class Color_Wheel : public platform::Button {
public:
    Color_Patter* patter = nullptr;
    platform::Rect_Transform* marker = nullptr;
    platform::Image* swatch = nullptr;

    // The ring, its marker and its swatch under `parent`, showing `patter`.
    static Color_Wheel& Build(platform::Game_Object& parent, const Ui_Place& place, Color_Patter& patter);

    void pointer_press(platform::Vec2 point, const platform::Rect& rect) override;
    void pointer_drag(platform::Vec2 point, const platform::Rect& rect) override;
    void pointer_release(platform::Vec2 point, const platform::Rect& rect) override;
    // Marker and swatch follow the patter's marker and colour.
    void Show();

    // Where the marker runs: the middle of the ring, as a fraction of the wheel's half size.
    static constexpr float marker_radius = 0.81f;

private:
    void Follow(platform::Vec2 point, const platform::Rect& rect);
};
