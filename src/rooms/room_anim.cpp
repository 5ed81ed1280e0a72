/*
 * Counts down to the next play and steps through the frames loaded at start; Show alone changes
 * the frame number and the picture, and frame -1 means idle with no sprite.
 */
#include "rooms/room_anim.h"

#include "art/room_idle_art.h"
#include "platform/engine.h"
#include "platform/random.h"

void room_anim::start() {
    picture_ = object().get<platform::Sprite_Renderer>();
    for (int i = 0; i < art::room_idle_frames; ++i) frames_[static_cast<size_t>(i)] = art::room_idle(scene().engine().sprites(), kind, i);
    Show(-1);
}

void room_anim::update() {
    const float dt = time().delta_time;
    countdown -= dt;
    if (countdown <= 0) {
        countdown = static_cast<float>(platform::random().range(min_gap, max_gap + 1));
        // The gap is drawn again before this test, so an inactive room misses this play and waits
        // out a whole new countdown.
        if (object().active_in_hierarchy()) Play();
    }
    if (!Playing()) return;
    frame_time_ += dt;
    if (frame_time_ < frame_seconds) return;
    frame_time_ = 0;
    Show(frame_ + 1 < art::room_idle_frames ? frame_ + 1 : -1);
}

void room_anim::Play() {
    frame_time_ = 0;
    Show(0);
}

void room_anim::Show(int frame) {
    frame_ = frame;
    if (!picture_) return;
    picture_->sprite = frame >= 0 ? frames_[static_cast<size_t>(frame)] : platform::no_sprite;
}
