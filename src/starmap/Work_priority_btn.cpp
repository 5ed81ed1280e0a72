/*
 * Both kinds of tap reach the cat through the owning row's handle and keep the button's level in
 * step with it. Set_Level only stores and draws; the click methods change the cat as well.
 */
#include "starmap/Work_priority_btn.h"

#include <algorithm>
#include <string>

#include "colony/Cat_Control.h"
#include "starmap/Bridge_Driver.h"
#include "starmap/Troop_Panel.h"

namespace {

// A level outside 0..3 (a bad save) still picks a colour.
platform::Color Level_Color(const std::array<platform::Color, 4>& colors, int level) {
    return colors[static_cast<size_t>(std::clamp(level, 0, Work_priority_btn::max_priority))];
}

}  // namespace

void Work_priority_btn::Set_Level(int value) {
    Cur_Level = value;
    if (!Priority_text) return;
    if (work_type == Work_Type::Null) {
        Priority_text->text = value <= 0 ? "否" : "是";
        Priority_text->color = value <= 0 ? false_color : True_color;
        return;
    }
    Priority_text->text = std::to_string(value);
    Priority_text->color = Level_Color(nuber_color, value);
}

void Work_priority_btn::Click_Btn() {
    // Out-of-range levels also restart at 0, so one tap repairs them: 2 gives 3, 3 gives 0, 7
    // gives 0.
    Set_Level(Cur_Level >= max_priority || Cur_Level < 0 ? 0 : Cur_Level + 1);
    if (Cat_Control* cat = owenr ? owenr->Cur_Cat.get() : nullptr) cat->Set_Work_Priority(work_type, Cur_Level);
}

void Work_priority_btn::Click_Battale_btn() {
    Cat_Control* cat = owenr ? owenr->Cur_Cat.get() : nullptr;
    if (!cat) return;
    if (Cur_Level != 0) {
        cat->On_Battle_Cat = false;
        Set_Level(0);
        return;
    }
    const auto* driver = Bridge_Driver::Current();
    if (!driver) return;
    const auto& cats = driver->Colony_Cats();
    // Counted before this cat's flag changes, so the cat about to leave is still among those at
    // home: with 2, one stays behind; with 1, the tap does nothing.
    const auto home = std::count_if(cats.begin(), cats.end(),
                                    [](const Cat_Control* c) { return !c->On_Battle_Cat; });
    if (home < 2) return;
    cat->On_Battle_Cat = true;
    Set_Level(1);
}
