#include "game/Chaos_Player.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "events/Event_panel.h"
#include "game/Game_Manager.h"
#include "game/Teach_play_panel.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/random.h"
#include "platform/widgets/canvas.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "starmap/Command_Panel.h"

namespace {

// Buttons that end the program: a headless run would stop with them.
constexpr std::string_view leaves_the_program[] = {"Exit_btn", "Quit_Save_btn", "Quit_Nosave_btn"};

bool Leaves_The_Program(const platform::Game_Object& object) {
    return std::find(std::begin(leaves_the_program), std::end(leaves_the_program), object.name) !=
           std::end(leaves_the_program);
}

std::vector<Shown_Widget> Shown_Selectables(const platform::Canvas& canvas, bool fields_only) {
    std::vector<Shown_Widget> shown;
    canvas.walk([&](platform::Widget& widget, const platform::Rect& rect, const platform::Rect& clip, platform::Vec2) {
        // Most widgets are pictures and texts: telling them by kind spares a cast each.
        const platform::Widget_Kind kind = widget.kind();
        if (kind == platform::Widget_Kind::image || kind == platform::Widget_Kind::label) return;
        auto* selectable = dynamic_cast<platform::Selectable*>(&widget);
        if (!selectable || Leaves_The_Program(widget.object())) return;
        if (fields_only && kind != platform::Widget_Kind::input_field) return;
        const platform::Rect visible = rect.intersect(clip);
        if (visible.w >= 1 && visible.h >= 1) shown.push_back({selectable, visible});
    });
    return shown;
}

platform::Vec2 Point_In(const platform::Rect& rect) {
    auto& random = platform::random();
    return {rect.x + random.range(0.1f, 0.9f) * rect.w, rect.y + random.range(0.1f, 0.9f) * rect.h};
}

// Any text at all: nothing, words, Chinese, emoji, control bytes, bytes that are no
// UTF-8, and far more than any field holds.
std::string Random_Text() {
    static const char* const pieces[] = {"a", "Tom", "猫", "小橘", "🐈", "\xF0\x9F\x90", "\xE7", "\xFF", "\t", "\n",
                                         "\x7F", " ", "\u202E", "é", "ß", "名字"};
    auto& random = platform::random();
    const int length = random.roll() <= 10 ? 0 : random.roll() <= 10 ? random.range(200, 2000) : random.range(1, 12);
    std::string text;
    for (int i = 0; i < length; ++i) text += pieces[random.index(static_cast<int>(std::size(pieces)))];
    return text;
}

template <class T>
platform::Handle<T> Find_Handle(const platform::Scene& scene) {
    T* found = scene.find<T>();
    return found ? found->template handle_as<T>() : platform::Handle<T>{};
}

}  // namespace

void Chaos_Player::Feed(float frame_time) {
    if (!pending_.empty()) {
        auto step = std::move(pending_.front());
        pending_.erase(pending_.begin());
        step();
        return;
    }
    // Real time: a panel or the settings window stops the colony, and the player goes on.
    wait_ -= frame_time;
    if (wait_ > 0) return;
    wait_ = step_seconds;
    Act();
}

void Chaos_Player::Play(double game_seconds, long long max_frames) {
    for (long long i = 0; i < max_frames && played_ < game_seconds && !engine_.quit_requested(); ++i) {
        Feed(platform::headless::frame_time);
        engine_.step(platform::headless::frame_time);
        ++frames_;
        Count_Played();
    }
}

// Only what a colony runs counts: a frame moves its clock by at most the frame time at
// the fastest speed, and a bigger step is its save's clock read on its first frame.
void Chaos_Player::Count_Played() {
    // The report shows how often its presses led into a battle.
    const Battale_Manager* battle = Battale_Manager::Instance();
    const bool fighting = battle && battle->phase != Battle_Phase::colony;
    if (fighting && !was_fighting_) Count("battle_entered");
    was_fighting_ = fighting;
    Game_Manager* game = Game_Manager::Instance();
    if (!game) return;
    constexpr double fastest_frame = 2.0 * platform::headless::frame_time * 1.001;
    const double step = game->Cur_Game_time - last_clock_;
    if (colony_.get() == game && step > 0 && step <= fastest_frame) played_ += step;
    if (colony_.get() != game) colony_ = game->handle_as<Game_Manager>();
    last_clock_ = game->Cur_Game_time;
}

void Chaos_Player::Find_Scene_Parts() {
    if (parts_.canvas) return;
    const platform::Scene& now = scene();
    parts_ = {.canvas = Find_Handle<platform::Canvas>(now),
              .camera = Find_Handle<platform::Camera>(now),
              .tour = Find_Handle<Teach_play_panel>(now),
              .notice = Find_Handle<Event_panel>(now),
              .bridge = Find_Handle<Command_Panel>(now)};
}

void Chaos_Player::Act() {
    Find_Scene_Parts();
    // No window sizes the camera headless: it converts at the input's screen size.
    const platform::Vec2 screen = engine_.input().window_size();
    if (auto* view = parts_.camera.get()) view->set_viewport(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (const Battale_Manager* battle = Battale_Manager::Instance(); battle && battle->phase != Battle_Phase::colony)
        return Act_In_Battle(*battle);
    if (const Teach_play_panel* tour = parts_.tour.get(); tour && tour->Is_Shown()) return Act_In_Tour();
    Act_In_Colony();
}

void Chaos_Player::Act_In_Colony() {
    // A player also watches: the colony runs between the presses. Leaving the colony
    // (a reload, the window's close button) is rare, so colonies grow old.
    const int roll = platform::random().range(0, 1000);
    if (roll < 270) Count("watch");
    else if (roll < 280) Key("f9", platform::Key::f9);
    else if (roll < 290) Key("f8", platform::Key::f8);
    else if (roll < 310) Tap_Notice();
    else if (roll < 330) Chase();
    else if (roll < 350) Confirm_Attack();
    else if (roll < 620) Tap_Widget();
    else if (roll < 720) Tap_Cat();
    else if (roll < 820) Tap_Room();
    else if (roll < 850) Tap_Anywhere();
    else if (roll < 900) Drag();
    else if (roll < 940) Type();
    else if (roll < 970) Key("escape", platform::Key::escape);
    else if (roll < 980) Key("enter", platform::Key::enter);
    else if (roll < 995) Scroll();
    else if (roll < 998) Close_Window();
    else Reload();
}

void Chaos_Player::Gesture(std::vector<std::function<void()>> steps) {
    if (steps.empty()) return;
    steps.front()();
    pending_.assign(std::make_move_iterator(steps.begin() + 1), std::make_move_iterator(steps.end()));
}

std::function<void()> Chaos_Player::Press_Step(platform::Vec2 pixel) {
    platform::Input& input = engine_.input();
    return [&input, pixel] {
        input.move_pointer(pixel);
        input.press_pointer();
    };
}

std::function<void()> Chaos_Player::Release_Step() {
    platform::Input& input = engine_.input();
    return [&input] { input.release_pointer(); };
}

platform::Vec2 Chaos_Player::Random_Screen_Point() const {
    const platform::Vec2 size = engine_.input().window_size();
    auto& random = platform::random();
    return {random.range(0.0f, size.x - 1), random.range(0.0f, size.y - 1)};
}

bool Chaos_Player::Lands_On_Exit(platform::Vec2 pixel) const {
    const platform::Canvas* canvas = parts_.canvas.get();
    const platform::Selectable* hit = canvas ? canvas->widget_at(canvas->to_reference(pixel)) : nullptr;
    return hit && Leaves_The_Program(hit->object());
}

// A press and a release at one window point, a frame apart, as a finger does.
void Chaos_Player::Tap_World(platform::Vec2 pixel, const char* kind) {
    if (Lands_On_Exit(pixel)) return;
    Count(kind);
    Gesture({Press_Step(pixel), Release_Step()});
}

// Widgets pressed less often are likelier picks, so the buttons always in view (the
// speed, the settings) leave room for those deep inside panels.
const Shown_Widget& Chaos_Player::Pick_Widget(const std::vector<Shown_Widget>& shown) {
    std::vector<float> weights;
    float total = 0;
    for (const Shown_Widget& w : shown) {
        weights.push_back(1.0f / static_cast<float>(1 + pressed_[w.widget->object().name]));
        total += weights.back();
    }
    float pick = platform::random().range(0.0f, total);
    size_t i = 0;
    while (i + 1 < shown.size() && pick > weights[i]) pick -= weights[i++];
    ++pressed_[shown[i].widget->object().name];
    return shown[i];
}

void Chaos_Player::Tap_Widget() {
    const platform::Canvas* canvas = parts_.canvas.get();
    const std::vector<Shown_Widget> shown = canvas ? Shown_Selectables(*canvas, false) : std::vector<Shown_Widget>{};
    if (shown.empty()) return Tap_Anywhere();
    const Shown_Widget& pick = Pick_Widget(shown);
    Tap_World(canvas->to_window(Point_In(pick.rect)), "tap_widget");
}

std::optional<platform::Vec2> Chaos_Player::Point_On_Widget_Under(const platform::Game_Object* root) {
    const platform::Canvas* canvas = parts_.canvas.get();
    if (!canvas || !root || !root->active_in_hierarchy()) return std::nullopt;
    std::vector<Shown_Widget> inside = Shown_Selectables(*canvas, false);
    std::erase_if(inside, [root](const Shown_Widget& w) {
        for (const platform::Game_Object* at = &w.widget->object(); at; at = at->parent())
            if (at == root) return false;
        return true;
    });
    if (inside.empty()) return std::nullopt;
    return canvas->to_window(Point_In(Pick_Widget(inside).rect));
}

bool Chaos_Player::Tap_Widget_Under(const platform::Game_Object* root, const char* kind) {
    const std::optional<platform::Vec2> at = Point_On_Widget_Under(root);
    if (at) Tap_World(*at, kind);
    return at.has_value();
}

void Chaos_Player::Tap_Cat() {
    const Game_Manager* game = Game_Manager::Instance();
    const auto* camera = parts_.camera.get();
    if (!game || !camera || game->All_Cat.empty()) return Tap_Anywhere();
    const Cat_Control* cat = game->All_Cat[static_cast<size_t>(platform::random().index(static_cast<int>(game->All_Cat.size())))];
    Tap_World(camera->world_to_screen(cat->object().position().xy()), "tap_cat");
}

void Chaos_Player::Tap_Room() {
    const Room_Manager* rooms = Room_Manager::Instance();
    const auto* camera = parts_.camera.get();
    if (!rooms || !camera || rooms->all_room.empty()) return Tap_Anywhere();
    const Room_Base* room = rooms->all_room[static_cast<size_t>(platform::random().index(static_cast<int>(rooms->all_room.size())))];
    Tap_World(camera->world_to_screen(room->object().position().xy()), "tap_room");
}

// The event notice is no button: its card is reached by coming over it and tapping.
void Chaos_Player::Tap_Notice() {
    const Event_panel* notice = parts_.notice.get();
    const platform::Canvas* canvas = parts_.canvas.get();
    if (!notice || !canvas || !notice->tasking_part->object().active_in_hierarchy()) return Tap_Anywhere();
    const platform::Rect card = notice->tasking_part->object().get<platform::Rect_Transform>()->rect();
    Tap_World(canvas->to_window(Point_In(card.intersect(canvas->rect()))), "tap_notice");
}

void Chaos_Player::Tap_Anywhere() { Tap_World(Random_Screen_Point(), "tap_anywhere"); }

// From a shown widget (a slider, a list) or anywhere, to anywhere, over a few frames.
void Chaos_Player::Drag() {
    Count("drag");
    const platform::Canvas* canvas = parts_.canvas.get();
    const std::vector<Shown_Widget> shown = canvas ? Shown_Selectables(*canvas, false) : std::vector<Shown_Widget>{};
    const platform::Vec2 from = shown.empty() ? Random_Screen_Point() : canvas->to_window(Point_In(Pick_Widget(shown).rect));
    const platform::Vec2 to = Random_Screen_Point();
    if (Lands_On_Exit(from)) return;
    Drag_Gesture(from, to, 4);
}

void Chaos_Player::Drag_Gesture(platform::Vec2 from, platform::Vec2 to, int moves) {
    platform::Input& input = engine_.input();
    std::vector<std::function<void()>> steps = {Press_Step(from)};
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        steps.push_back([&input, from, to, t] { input.move_pointer(from + (to - from) * t); });
    }
    steps.push_back(Release_Step());
    Gesture(std::move(steps));
}

// Taps a field to focus it, types, and presses Enter to end the edit.
void Chaos_Player::Type() {
    const platform::Canvas* canvas = parts_.canvas.get();
    const std::vector<Shown_Widget> fields = canvas ? Shown_Selectables(*canvas, true) : std::vector<Shown_Widget>{};
    if (fields.empty()) return Tap_Widget();
    Count("type");
    const platform::Vec2 at =
        canvas->to_window(Point_In(fields[static_cast<size_t>(platform::random().index(static_cast<int>(fields.size())))].rect));
    const std::string text = Random_Text();
    platform::Input& input = engine_.input();
    Gesture({Press_Step(at), Release_Step(), [&input, text] { input.type_text(text); },
             [&input] { input.press_key(platform::Key::enter); }, [&input] { input.release_key(platform::Key::enter); }});
}

void Chaos_Player::Key(const char* kind, platform::Key key) {
    Count(kind);
    platform::Input& input = engine_.input();
    Gesture({[&input, key] { input.press_key(key); }, [&input, key] { input.release_key(key); }});
}

void Chaos_Player::Scroll() {
    Count("scroll");
    platform::Input& input = engine_.input();
    const platform::Vec2 at = Random_Screen_Point();
    const float notches = static_cast<float>(platform::random().range(-5, 6));
    input.move_pointer(at);
    input.scroll(notches * platform::Input::scroll_per_notch);
}

// The window's close button: the colony asks whether to save first. Where nothing
// asks (the title) it would end the run.
void Chaos_Player::Close_Window() {
    if (!engine_.close_handler) return Tap_Widget();
    Count("close_window");
    engine_.request_close();
}

// As if the game started again on the colony: a fresh start runs at the normal speed.
void Chaos_Player::Reload() {
    Count("reload");
    if (auto* game = Game_Manager::Instance()) game->change_Game_speed(1);
    else engine_.set_time_scale(1);
    engine_.load_scene("Game");
}
