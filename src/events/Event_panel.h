#pragma once
// The event notice on the colony canvas. When an event starts its card slides in
// with the event's name, description, a bar of the time left and a clock; after a
// few seconds it folds to a tab at the screen's edge and unfolds while the pointer
// comes over it. At the end a closing card (or the reward card of a won event)
// takes its place for a while, then slides away.
#include <string>
#include <vector>

#include "core/Event_type.h"
#include "core/Material_Data.h"
#include "platform/animator.h"
#include "platform/widgets/widgets.h"

struct event_Data;

class Event_panel : public platform::Behaviour {
public:
    Event_type cur_event = Event_type::Null;
    platform::Game_Object* part_root = nullptr;
    platform::Animator* tasking_part = nullptr;
    platform::Game_Object* complite_part = nullptr;
    platform::Game_Object* defend_part = nullptr;
    platform::Label* tasking_name = nullptr;
    platform::Label* complite_name = nullptr;
    platform::Label* defend_name = nullptr;
    platform::Label* End_title = nullptr;
    platform::Label* Tasking_description = nullptr;
    platform::Label* Tasking_clock = nullptr;
    platform::Image* Time_slider = nullptr;
    bool on_end_state = false;
    float show_time = 0;
    // Each slot's child holds the count label as its own child.
    std::vector<platform::Image*> Reward_list;
    bool tasking_open = false;
    float tasking_hide_time = 0;
    int secend = 0;
    int min = 0;
    // For the pointer test; the canvas the notice lies on.
    platform::Canvas* canvas = nullptr;

    static constexpr float slide_distance = 500;
    static constexpr float slide_in_seconds = 2;
    static constexpr float slide_seconds = 1;
    static constexpr float fold_after = 6;
    static constexpr float unfold_for = 5;
    static constexpr float end_card_seconds = 8;
    // How far the folded card moves out: what stays shows the clock.
    float fold_distance = 0;

    void Open_event_panel(const event_Data& data);
    // value: the fraction of time left; time: the seconds left.
    void Update_event_slider(float value, float time);
    void Open_Complite_panel(const std::vector<Material_Count>& reward);
    void Open_defend_panel(const std::string& title);
    void Close_Panel();
    void Rest_Panle();
    void On_mouse_enter();
    // Once the builder has set the nodes: the notice can open from then on, even
    // before its first frame (a saved event opens it during the colony's start).
    void Bind_Layout();
    void update() override;

    // The running card's clock text for t seconds: "mm:ss", never below "00:00".
    static void Clock_Text(float seconds, char (&out)[16]);

private:
    enum class Fold { open, unfolding, folding };

    // Every slide starts from rest: running ones finished, the root at its origin.
    void Settle();
    void Drop_Slides();
    void Slide(float from, float to, float seconds, bool then_show_end);
    void Show_End_Card();
    void Play_Fold(const char* state, Fold fold);
    void Pose_Card();
    void Watch_Pointer();

    platform::Rect_Transform* root_rect_ = nullptr;
    platform::Rect_Transform* card_rect_ = nullptr;
    float origin_x_ = 0;
    Fold fold_ = Fold::open;
    // What the end card shows once the card has slid out: the reward card or the closing one.
    bool end_is_reward_ = false;
    std::string end_title_;
    std::vector<Material_Count> reward_;
    int shown_seconds_ = -1;
    platform::Vec2 last_pointer_{-1, -1};
};
