#pragma once
// The scroller of a long list of which only four rows are drawn (cat lists of the
// research, training and troop panels): it drives a scroll bar with the mouse
// wheel one row at a time and tells the list's owner which part to draw.
#include <functional>

#include "platform/scene.h"
#include "platform/widgets/scrollbar.h"

class Scroll_Hide : public platform::Behaviour {
public:
    platform::Scrollbar* bar = nullptr;
    float Step_value = 1;
    float last_value = 1;
    bool is_inite = false;
    bool on_update = false;
    // Called with (bar value, step) whenever the shown part may have changed.
    std::function<void(float, float)> update_selecton_list;

    static constexpr int shown_rows = 4;

    void start() override;
    void update() override;
    void Inite_scroll(int count);
    void UPdate_Scorll_bar(int selecton_count);

    // The first of the four rows to draw for a bar value and step, within the list
    // of `count` rows. A list that fits in four rows always starts at 0.
    static int First_Shown_Row(float value, float step, int count);

private:
    void Bar_Changed(float value);
};
