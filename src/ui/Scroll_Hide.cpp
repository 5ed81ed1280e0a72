/*
 * Turns wheel steps and bar changes into one scroll value, where 1 is the top of the list and 0
 * the end. Bar_Changed only records a new value and sets on_update; update() then calls
 * update_selecton_list, so several changes in a frame give one call. Inite_scroll must come first,
 * since until then the wheel and new row counts are ignored.
 */
#include "ui/Scroll_Hide.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

void Scroll_Hide::start() {
    if (bar) bar->on_value_changed.add([this](float value) { Bar_Changed(value); });
}

void Scroll_Hide::Bar_Changed(float value) {
    if (value == last_value) return;
    last_value = value;
    on_update = true;
}

void Scroll_Hide::Inite_scroll(int count) {
    is_inite = true;
    last_value = 1;
    UPdate_Scorll_bar(count);
}

// With four rows or fewer there is nothing to scroll: one step spans the bar, so
// the wheel just moves it between its ends, instead of a step of 1/0 or below 0.
void Scroll_Hide::UPdate_Scorll_bar(int selecton_count) {
    if (!is_inite) return;
    const int hidden = selecton_count - shown_rows;
    // Ten rows hide 6: the step is 1/6, the bar gets 7 positions and a size of 0.4.
    Step_value = hidden > 0 ? 1.0f / static_cast<float>(hidden) : 1.0f;
    if (bar) {
        bar->set_number_of_steps(hidden > 0 ? hidden + 1 : 0);
        bar->set_size(hidden > 0 ? static_cast<float>(shown_rows) / static_cast<float>(selecton_count) : 1.0f);
        // Set silently because the owner is called directly below.
        bar->set_value_without_notify(last_value);
    }
    if (update_selecton_list) update_selecton_list(last_value, Step_value);
}

void Scroll_Hide::update() {
    if (!is_inite) return;
    const float wheel = scene().engine().input().scroll_wheel();
    if (wheel != 0) {
        const float target = std::clamp(last_value + (wheel > 0 ? Step_value : -Step_value), 0.0f, 1.0f);
        if (bar) bar->set_value(target);
        else Bar_Changed(target);
    }
    if (!on_update) return;
    on_update = false;
    if (update_selecton_list) update_selecton_list(last_value, Step_value);
}

int Scroll_Hide::First_Shown_Row(float value, float step, int count) {
    const int last_first = std::max(count - shown_rows, 0);
    if (last_first == 0 || step <= 0) return 0;
    // With 10 rows, value 0.5 gives 0.5 / (1/6) = 3, so rows 3 to 6 are drawn. A float result such
    // as 2.9999 is rounded to 3 instead of cut to 2.
    const float rows = (1 - value) / step;
    int first = static_cast<int>(rows);
    if (rows - std::floor(rows) > 0.5f) first = static_cast<int>(std::floor(rows)) + 1;
    return std::clamp(first, 0, last_first);
}
