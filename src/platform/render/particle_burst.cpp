/*
 * Simulates a burst on the CPU: play() replaces the particles with a new set at the object's
 * current position, and update() ages, moves and drops them.
 */
#include "platform/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void Particle_Burst::start() {
    if (play_on_start) play();
}

void Particle_Burst::play() {
    // Seeded on the first play only, so a replay continues the sequence and sprays differently.
    if (!played_) random_.seed(seed);
    played_ = true;
    const Vec2 origin = object().position().xy();
    particles_.clear();
    particles_.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const float angle = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
        const float v = speed * random_.range(0.5f, 1.0f);
        particles_.push_back({origin, {std::cos(angle) * v, std::sin(angle) * v}, 0, lifetime * random_.range(0.7f, 1.0f)});
    }
}

void Particle_Burst::update() {
    const float dt = Behaviour::time().delta_time;
    // Clamped because with drag 2 a frame longer than half a second would otherwise reverse the
    // velocity.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // played_ keeps an object alive while it waits for its first play().
    if (played_ && particles_.empty() && destroy_when_done) scene().destroy(object());
}

}  // namespace platform
