/*
 * Owns the running scene and drives it one frame at a time. step fixes the clock first, then runs
 * audio, behaviours, sequences, tweens and physics, and removes destroyed objects before input is
 * reset. A requested scene change waits in pending_scene_ until all of that is done, so no
 * behaviour loses its scene mid-frame.
 */
#include "platform/engine.h"

#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/sequence_runner.h"
#include "platform/tween.h"

namespace platform {
namespace {
Engine* current = nullptr;
}

Engine::Engine() : render_(std::make_unique<Render_World>()), scene_(std::make_unique<Scene>(*this, "")) {
    current = this;
}

Engine::~Engine() {
    // The scene goes first, while current and the other members still exist for its teardown to
    // use.
    scene_.reset();
    if (current == this) current = nullptr;
}

Sprite_Registry& Engine::sprites() { return render_->sprites; }

Engine& Engine::get() { return *current; }
bool Engine::exists() { return current != nullptr; }

void Engine::register_scene(const std::string& name, Scene_Builder builder) { builders_[name] = std::move(builder); }

void Engine::load_scene(const std::string& name) { pending_scene_ = name; }

void Engine::load_scene_now(const std::string& name) {
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        log_error("no scene named " + name);
        return;
    }
    scene_->destroy_all_but_kept();
    auto next = std::make_unique<Scene>(*this, name);
    // Kept objects must move before the assignment below frees the old scene.
    scene_->hand_over_kept(*next);
    scene_ = std::move(next);
    ++scenes_loaded_;
    found->second(*scene_);
}

void Engine::step(float unscaled_dt) {
    time_.unscaled_delta_time = unscaled_dt;
    time_.delta_time = unscaled_dt * time_.time_scale;
    time_.unscaled_time += unscaled_dt;
    time_.time += time_.delta_time;
    ++time_.frame_count;

    audio_.advance(unscaled_dt);
    input_.begin_step();
    scene_->run_behaviours();
    scene_->sequences().step();
    scene_->tweens().step();
    scene_->physics().step(time_.delta_time);
    scene_->flush_destroyed();
    input_.begin_frame();

    if (!pending_scene_.empty()) {
        // The request is emptied before loading, so a builder that calls load_scene queues a
        // change for the next frame's end instead of having it wiped.
        const std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        load_scene_now(name);
    }
}

}  // namespace platform
