/*
 * Runs the event notice as a small state machine on one sliding root. Opening an event shows the
 * running card, which folds and unfolds on a timer and the pointer. Ending it slides the root out,
 * and the slide's completion swaps in the end card, which counts down and slides away. Offsets are
 * measured from the resting x taken by Bind_Layout, so that must run before anything opens or
 * updates.
 */
#include "events/Event_panel.h"

#include <algorithm>
#include <cstdio>

#include "audio/Audio_Manager.h"
#include "colony/Storage_Manager.h"
#include "data/Event_Data_Table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace {

// Climbs from the object through its parents; the root itself counts as inside, and a null object
// gives false.
bool Inside(const platform::Game_Object* object, const platform::Game_Object& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

}  // namespace

// part_root and tasking_part must be set, and the root must be at rest: its x here becomes the
// origin of every slide.
void Event_panel::Bind_Layout() {
    root_rect_ = part_root->get<platform::Rect_Transform>();
    card_rect_ = tasking_part->object().get<platform::Rect_Transform>();
    origin_x_ = root_rect_->offset.x;
}

// Drops the fraction and stops at zero: 125.9 gives "02:05", -3 gives "00:00".
void Event_panel::Clock_Text(float seconds, char (&out)[16]) {
    const int t = std::max(0, static_cast<int>(seconds));
    std::snprintf(out, sizeof out, "%02d:%02d", t / 60, t % 60);
}

void Event_panel::Open_event_panel(const event_Data& data) {
    Audio_Manager::Play(Audio_Type::UI, "UI_事件UI弹出");
    cur_event = data.type;
    tasking_open = true;
    tasking_hide_time = fold_after;
    tasking_name->text = enum_name(data.type);
    Tasking_description->text = data.description;
    Time_slider->set_fill_amount(1);
    // No clock value is negative, so the first slider update after opening rewrites the clock
    // text.
    shown_seconds_ = -1;
    tasking_part->object().set_active(true);
    Play_Fold("normal_taking", Fold::open);
    complite_part->set_active(false);
    defend_part->set_active(false);
    // An end card still counting down, or about to be shown by a pending slide, would
    // fold the new card away or cover it.
    on_end_state = false;
    show_time = 0;
    // Has to come before Slide, or it would kill the new slide as well.
    Drop_Slides();
    Slide(-slide_distance, 0, slide_in_seconds, false);
}

void Event_panel::Update_event_slider(float value, float time) {
    Time_slider->set_fill_amount(value);
    const int t = std::max(0, static_cast<int>(time));
    // The bar moves on each call, but the text is rebuilt only when the whole second changes: 9.8
    // and 9.1 both show 9.
    if (t == shown_seconds_) return;
    shown_seconds_ = t;
    secend = t % 60;
    min = t / 60;
    char text[16];
    Clock_Text(static_cast<float>(t), text);
    Tasking_clock->text = text;
}

void Event_panel::Open_Complite_panel(const std::vector<Material_Count>& reward) {
    platform::log_info("Open_Complite_panel");
    reward_ = reward;
    end_is_reward_ = true;
    Settle();
    Slide(0, -slide_distance, slide_seconds, true);
}

void Event_panel::Open_defend_panel(const std::string& title) {
    platform::log_info(title);
    end_title_ = title;
    end_is_reward_ = false;
    Settle();
    Slide(0, -slide_distance, slide_seconds, true);
}

// Runs when the slide-out completes. The root then stands at 20 - 500 = -480 and the 460 wide card
// ends at -20, past the left edge, so the cards are swapped out of view.
void Event_panel::Show_End_Card() {
    Slide(-slide_distance, 0, slide_seconds, false);
    tasking_part->object().set_active(false);
    if (end_is_reward_) {
        // Hides slots that an earlier, longer reward may have left on.
        for (platform::Image* slot : Reward_list) slot->object().set_active(false);
        // Extra kinds are not shown: six rewards with four slots show the first four.
        const size_t shown = std::min(reward_.size(), Reward_list.size());
        const Storage_Manager* stock = Storage_Manager::Instance();
        for (size_t i = 0; i < shown; ++i) {
            platform::Image& slot = *Reward_list[i];
            slot.object().set_active(true);
            if (stock) slot.sprite = stock->Get_Material_sprite(reward_[i].Material);
            if (auto* count = slot.object().children().front()->children().front()->get<platform::Label>())
                count->text = std::to_string(reward_[i].Count);
        }
        complite_part->set_active(true);
        complite_name->text = enum_name(cur_event);
    } else {
        End_title->text = end_title_;
        defend_part->set_active(true);
        defend_name->text = enum_name(cur_event);
    }
    // From here update counts the end card down and no longer runs the fold timer.
    on_end_state = true;
    show_time = end_card_seconds;
}

// Works only while an end card is up. Settle first brings a card still sliding in to its place, so
// the slide-out starts from rest.
void Event_panel::Close_Panel() {
    if (!on_end_state) return;
    Settle();
    Slide(0, -slide_distance, slide_seconds, false);
    on_end_state = false;
    show_time = 0;
}

// Hides the three cards at once without a slide; dropping the pending slides keeps an end card
// from appearing afterwards.
void Event_panel::Rest_Panle() {
    on_end_state = false;
    show_time = 0;
    Drop_Slides();
    tasking_part->object().set_active(false);
    complite_part->set_active(false);
    defend_part->set_active(false);
}

void Event_panel::On_mouse_enter() {
    // An open card keeps its remaining time; the pointer does not extend it.
    if (tasking_open) return;
    tasking_open = true;
    tasking_hide_time = unfold_for;
    Play_Fold("open_tasking", Fold::unfolding);
}

// Killed, not finished: a finished slide would run its callback and show the old end card.
void Event_panel::Drop_Slides() {
    scene().tweens().kill_all(part_root);
    root_rect_->offset.x = origin_x_;
}

void Event_panel::Settle() {
    scene().tweens().complete_all(part_root);
    root_rect_->offset.x = origin_x_;
}

// from and to are distances from the resting x. The start is set at once because the tween reads
// its beginning from the rect, and the tween is tied to part_root so that Settle and Drop_Slides
// can find it.
void Event_panel::Slide(float from, float to, float seconds, bool then_show_end) {
    root_rect_->offset.x = origin_x_ + from;
    platform::Rect_Transform* rect = root_rect_;
    platform::Tween slide = scene().tweens().value(
        *part_root, [rect] { return rect->offset.x; }, [rect](float x) { rect->offset.x = x; }, origin_x_ + to,
        seconds);
    slide.set_unscaled();
    if (then_show_end) slide.on_complete([this] { Show_End_Card(); });
}

void Event_panel::Play_Fold(const char* state, Fold fold) {
    fold_ = fold;
    tasking_part->play(state);
}

void Event_panel::update() {
    const float dt = time().delta_time;
    if (on_end_state) {
        show_time -= dt;
        if (show_time <= 0) Close_Panel();
    } else if (tasking_open) {
        tasking_hide_time -= dt;
        if (tasking_hide_time <= 0) {
            Play_Fold("close_tasking", Fold::folding);
            tasking_open = false;
        }
    }
    Pose_Card();
    Watch_Pointer();
}

// The three clips are data; the card's place follows the one playing.
void Event_panel::Pose_Card() {
    const float t = std::clamp(tasking_part->normalized_time(), 0.0f, 1.0f);
    // 0 is fully open, 1 fully folded. With a fold distance of 370, a quarter through folding
    // gives -92.5, and a quarter through unfolding gives -277.5.
    const float folded = fold_ == Fold::open ? 0 : fold_ == Fold::folding ? t : 1 - t;
    card_rect_->offset.x = -fold_distance * folded;
}

// Widgets have no enter event: the pointer is tested whenever it moves over a folded card.
void Event_panel::Watch_Pointer() {
    if (!canvas || tasking_open || !tasking_part->object().active_in_hierarchy()) return;
    const platform::Vec2 pointer = scene().engine().input().pointer_position();
    // last_pointer_ is not updated while the card is open. A pointer left still since it opened
    // the card does not reopen it, but one moved meanwhile is tested as soon as the card folds.
    if (pointer == last_pointer_) return;
    last_pointer_ = pointer;
    const platform::Widget* hit = canvas->hit_at(canvas->to_reference(pointer));
    if (hit && Inside(&hit->object(), tasking_part->object())) On_mouse_enter();
}
