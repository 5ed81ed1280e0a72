/*
 * Draws the passage into and out of battle. Each frame update looks for a running field or ship
 * clip, field clips first, and turns its progress into a pose of veil, streaks, field and ship
 * image. It keeps no clock of its own, so the pictures follow the animators. While the veil is
 * full the world camera is switched off; its background is put back when the veil opens or the
 * clips end.
 */
#include "game/Battle_Transition_View.h"

#include <algorithm>
#include <cmath>

#include "battle/Battale_Manager.h"
#include "battle/Battle_Transition.h"
#include "game/Game_Manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "ui/Ui_Build.h"

namespace {

constexpr int streak_count = 14;
constexpr float streak_length = 420;
constexpr float field_slide = 8;  // units the field travels as it opens or closes
constexpr platform::Color streak_color{0.7f, 0.85f, 1, 1};
constexpr float ship_run = 2200;  // reference pixels the ship flies off (or in) over its clip
constexpr platform::Vec2 ship_size{1500, 760};
constexpr platform::Color veil_color{0.02f, 0.02f, 0.06f, 1};

// Progress of the named clip from 0 to 1, or -1 when it isn't playing, which is why the callers
// test for t >= 0.
float clip_time(const platform::Animator* an, const char* clip) {
    if (!an || !an->is_playing() || an->state_name() != clip) return -1;
    return std::clamp(an->normalized_time(), 0.0f, 1.0f);
}

// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5, and both ends stay at 0 and 1.
float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void Battle_Transition_View::update() {
    const auto* game = Game_Manager::Instance();
    auto* director = Battale_Manager::Instance();
    const platform::Animator* ship = game ? game->Ship_An : nullptr;
    const platform::Animator* field = director ? director->Battle_Filed_An : nullptr;
    platform::Game_Object* field_root = director ? director->Filed_root : nullptr;
    const platform::Vec3 origin = Battale_Manager::field_origin;
    if (float t = clip_time(field, battle_clip::field_open); t >= 0 && field_root && field_root->active_self()) {
        // Halfway through, the veil and streaks are at 0.5 and the field is 4 units from its
        // origin, having started 8 away.
        Pose(1 - smooth(t), 1 - t, 1 + t);
        field_root->local_position = origin + platform::Vec3{field_slide * (1 - smooth(t)), 0, 0};
    } else if (t = clip_time(field, battle_clip::field_close); t >= 0 && field_root && field_root->active_self()) {
        Pose(smooth(t), t, -t);
        field_root->local_position = origin + platform::Vec3{-field_slide * smooth(t), 0, 0};
    } else if (t = clip_time(ship, battle_clip::ship_attack); t >= 0) {
        // Space closes round the ship, which gathers speed and shoots off ahead.
        Pose(smooth(std::min(t / 0.3f, 1.0f)), std::min(1.0f, t * 1.5f), t * t * 3);
        // The power holds the ship back at first: about 389 pixels at half time, 2200 at the end.
        Fly_Ship(ship_run * std::pow(t, 2.5f));
    } else if (t = clip_time(ship, battle_clip::ship_back); t >= 0 && t < 1) {
        // It comes in from behind, slows into place, and the colony shows again.
        const float left = 1 - std::min(t / 0.6f, 1.0f);
        // The veil stays full until 0.6, then opens over the rest: at 0.8 it is at 0.5.
        Pose(t < 0.6f ? 1 : 1 - smooth((t - 0.6f) / 0.4f), 1 - t, -(1 - t) * 2);
        // Squaring slows the arrival: the offset is -2200 at the start, -550 at 0.3 and 0 from 0.6
        // on.
        Fly_Ship(-ship_run * left * left);
    } else if (shown_) {
        // Runs once after the last clip, since shown_ stays false until the next Pose.
        shown_ = false;
        Cover_World(false);
        if (art) art->set_active(false);
    }
}

void Battle_Transition_View::Cover_World(bool covered) {
    // Repeated calls must stop here; a second covering would save the veil colour as the world's
    // background.
    if (covered == world_covered_) return;
    auto* camera = scene().find<platform::Camera>();
    // Returning before world_covered_ changes lets the next call try again once a camera exists.
    if (!camera) return;
    world_covered_ = covered;
    if (covered) {
        world_background_ = camera->background;
        camera->background = veil_color;
    } else {
        camera->background = world_background_;
    }
    camera->enabled = !covered;
}

// Call it after Pose, whose first call hides the ship image. The hull's sprite is borrowed once,
// when the image has none yet.
void Battle_Transition_View::Fly_Ship(float offset) {
    if (!ship_image) return;
    if (ship_image->sprite == platform::no_sprite)
        if (const auto* game = Game_Manager::Instance(); game && game->Ship_An)
            if (const auto* hull = game->Ship_An->object().get<platform::Sprite_Renderer>())
                ship_image->sprite = hull->sprite;
    ship_image->object().set_active(true);
    ship_image->rect_transform().offset.x = offset;
}

void Battle_Transition_View::Pose(float veil_alpha, float streak_alpha, float streak_travel) {
    if (!shown_) {
        shown_ = true;
        if (art) art->set_active(true);
        if (ship_image) ship_image->object().set_active(false);
    }
    Cover_World(veil_alpha >= 1);
    if (veil) {
        // When covered, the camera's background already has the veil colour. Without a camera
        // world_covered_ stays false and the image does the covering.
        veil->color.a = world_covered_ ? 0 : veil_alpha;
        // Once open it lets presses through to the field.
        veil->raycast_target = veil_alpha > 0;
    }
    const float width = platform::Vec2{1920, 1080}.x + streak_length;
    for (size_t i = 0; i < streaks.size(); ++i) {
        // Each streak starts at its own place and runs at its own pace.
        const float seed = static_cast<float>(i) * 0.618f;
        // Paces run from 1 to just under 2.5; streak 1 gets about 2.33.
        const float pace = 1 + std::fmod(seed * 7, 1.5f);
        float x = std::fmod(seed * width - streak_travel * pace * width, width);
        // fmod keeps the sign of its input, so forward travel can give a negative x, which is
        // wrapped back into the 2340 wide band.
        if (x < 0) x += width;
        auto& rect = streaks[i]->rect_transform();
        // Shifted by a streak's length, x runs from -420 to 1920, so wrapping happens beyond the
        // screen's edges.
        rect.offset.x = x - streak_length;
        streaks[i]->color.a = streak_alpha * (0.5f + 0.5f * std::fmod(seed * 3, 1.0f));
    }
}

void Build_Battle_Transition_View(platform::Game_Object& canvas_root) {
    auto& root = ui_node(canvas_root, "Battle_Transition", ui_fill);
    // The view sits on the root and the art on a child, so hiding the art leaves the view's own
    // object active for the next clip.
    auto& view = root.add<Battle_Transition_View>();
    auto& layer = ui_node(root, "Battle_Transition_Art", ui_fill);
    view.art = &layer;
    view.veil = &ui_box(layer, "veil", ui_fill, {veil_color.r, veil_color.g, veil_color.b, 0});
    view.ship_image = &ui_box(layer, "ship_image", ui_at({0.5f, 0.5f}, ship_size), {1, 1, 1, 1});
    view.ship_image->preserve_aspect = true;
    view.ship_image->raycast_target = false;
    view.ship_image->object().set_active(false);
    for (int i = 0; i < streak_count; ++i) {
        // Rows are about 68.6 apart plus a scatter of 0 to 49: streak 1 lands near 165.6 and
        // streak 2 near 221.1. Thickness cycles through 5, 8 and 11.
        const float y = 60 + static_cast<float>(i) * (960.0f / streak_count) + static_cast<float>((i * 37) % 50);
        auto& streak = ui_box(layer, "streak", ui_at({0, 0}, {streak_length, 5 + static_cast<float>(i % 3) * 3}, {0, y}),
                              streak_color);
        // Streaks must not catch presses meant for what lies under them.
        streak.raycast_target = false;
        view.streaks.push_back(&streak);
    }
}
