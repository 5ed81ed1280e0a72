#pragma once
// A one-off spray of dots from its object: emitted on start (or on play), flying
// outwards, slowing, shrinking and fading over their lifetime. Its randomness is its
// own seeded source, so effects never shift the draws of the colony's rules.
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "platform/render/renderer.h"

namespace platform {

class Particle_Burst : public Renderer {
public:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
    };

    Particle_Burst() : Renderer(Kind::particles) {}

    int count = 16;
    float speed = 2;         // world units per second at emission, drawn from half to full
    float lifetime = 0.6f;   // seconds, drawn from 70% to full
    float size = 0.12f;      // world units at birth
    float drag = 2;          // share of the speed lost per second
    float gravity = 0;       // world units per second squared, downwards
    Color color;
    Color end_color{1, 1, 1, 0};
    bool play_on_start = true;
    bool destroy_when_done = false;
    uint64_t seed = 1;

    void play();
    const std::vector<Particle>& particles() const { return particles_; }

    void start() override;
    void update() override;

private:
    std::vector<Particle> particles_;
    Random random_;
    bool played_ = false;
};

}  // namespace platform
