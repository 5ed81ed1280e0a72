/*
 * Runs the tour as a small state machine on top of the colony. Enbale_teach stops the colony and
 * enters the first step; from then on update reads presses and time, and a press on the layer
 * either finishes the typing or calls Enbale_part for the next index. Running past the last part
 * and skipping both meet in End_teach, which sets finished_ so that no step can be entered again.
 * Stepping and typing share Cur_index and show_text.
 */
#include "game/Teach_play_panel.h"

#include <cmath>

#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"

namespace {

// In UTF-8 a byte of the form 10xxxxxx continues a character, so the other bytes mark the start of
// one.
bool Is_Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Code_Points(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += Is_Continuation(c) ? 0 : 1;
    return count;
}

}  // namespace

void Teach_play_panel::update() {
    if (!Is_Shown()) return;
    const platform::Input& input = scene().engine().input();
    if (input.pointer_down() && Hits_Layer(input.pointer_position())) {
        if (show_text) {
            Type_Up_To(total_points_);
        } else {
            Enbale_part(Cur_index + 1);
            return;
        }
    }
    if (!show_text) return;
    // Real time: the colony clock stands still under the tour.
    typed_time_ += time().unscaled_delta_time;
    // With 40 code points, 0.25 s of the one second gives a share of 0.25 and shows 10; the cap at
    // 1 holds a long frame to the full text.
    const double share = std::min(1.0, static_cast<double>(typed_time_) / type_seconds);
    Type_Up_To(static_cast<size_t>(std::floor(share * static_cast<double>(total_points_))));
}

// A press on the layer or its text; one on the skip button is that button's alone,
// and windows above the layer (settings, the close prompt) keep theirs.
bool Teach_play_panel::Hits_Layer(platform::Vec2 window_point) const {
    if (!canvas || !panel_modle) return false;
    const platform::Vec2 point = canvas->to_reference(window_point);
    const platform::Widget* hit = canvas->hit_at(point);
    if (!hit || (Skip_btn && canvas->widget_at(point) == Skip_btn)) return false;
    // Climbs from the widget hit through its ancestors, so a text box inside the layer counts and
    // a window outside it does not.
    for (const platform::Game_Object* o = &hit->object(); o; o = o->parent())
        if (o == panel_modle) return true;
    return false;
}

void Teach_play_panel::Enbale_teach() {
    if (started_ || Part_list.empty()) return;
    started_ = true;
    if (auto* game = Game_Manager::Instance()) game->Stop_Game();
    if (panel_modle) panel_modle->set_active(true);
    Enbale_part(Cur_index);
}

void Teach_play_panel::Enbale_part(int index) {
    if (index < 0 || finished_) return;
    if (static_cast<size_t>(index) >= Part_list.size()) {
        End_teach();
        return;
    }
    // Hides only the part just before, so steps have to be entered in order, one at a time.
    if (index > 0) Part_list[static_cast<size_t>(index) - 1]->set_active(false);
    Apply_Teach_Step(index, marks_);
    Cur_index = index;
    steps_shown_ = std::max(steps_shown_, index + 1);
    platform::Game_Object& part = *Part_list[static_cast<size_t>(index)];
    part.set_active(true);
    Cur_text = part.children().size() > 1 ? part.children()[1]->get<platform::Label>() : nullptr;
    Start_Typing();
}

void Teach_play_panel::Skip_teach() {
    if (Is_Shown()) End_teach();
}

void Teach_play_panel::Step_Aside(bool battle_on) {
    // aside_ is set only when a shown tour was hidden, so a battle's end brings back nothing that
    // was not on screen when it began.
    if (battle_on == aside_ || (battle_on && !Is_Shown()) || !panel_modle) return;
    aside_ = battle_on;
    panel_modle->set_active(!battle_on);
    if (auto* game = Game_Manager::Instance(); game && !battle_on) game->Stop_Game();
}

void Teach_play_panel::End_teach() {
    finished_ = true;
    show_text = false;
    Clear_Teach_Marks(marks_);
    // Cur_index is still the last step when the tour ran off its end, since Enbale_part returns
    // before moving it.
    if (static_cast<size_t>(Cur_index) < Part_list.size()) Part_list[static_cast<size_t>(Cur_index)]->set_active(false);
    if (panel_modle) panel_modle->set_active(false);
    if (auto* game = Game_Manager::Instance()) {
        game->UnStop_Game();
        game->complite_teacher = true;
        end_clock_ = game->Cur_Game_time;
    }
    if (auto* archive = ArchiveData_manager::Instance(); archive && write_completion) archive->Set_Complite_teach(true);
}

void Teach_play_panel::Start_Typing() {
    typed_time_ = 0;
    typed_points_ = typed_bytes_ = 0;
    const size_t index = static_cast<size_t>(Cur_index);
    total_points_ = index < texts.size() ? Code_Points(texts[index]) : 0;
    if (!Cur_text) return;
    Cur_text->text.clear();
    // Room for the whole text now, so typing it allocates nothing frame by frame.
    if (index < texts.size()) Cur_text->text.reserve(texts[index].size());
    // An empty or absent text counts as typed already, so the next press moves on.
    show_text = total_points_ > 0;
}

// Whole code points only: a character is never shown half-typed.
void Teach_play_panel::Type_Up_To(size_t code_points) {
    const std::string& full = texts[static_cast<size_t>(Cur_index)];
    if (code_points <= typed_points_) return;
    // Goes on from where the last call stopped, so the text is walked once per step however many
    // frames the typing takes.
    while (typed_points_ < code_points && typed_bytes_ < full.size()) {
        ++typed_bytes_;
        while (typed_bytes_ < full.size() && Is_Continuation(full[typed_bytes_])) ++typed_bytes_;
        ++typed_points_;
    }
    if (Cur_text) Cur_text->text.assign(full, 0, typed_bytes_);
    if (typed_points_ >= total_points_) show_text = false;
}
