#pragma once
// Draws the trip between the ship and the field from the two animators' clips: a
// veil that closes as the ship leaves and opens on the field, with light streaks
// racing past, and the field sliding in and out. Shown only while a clip plays.
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

class Battle_Transition_View : public platform::Behaviour {
public:
    platform::Game_Object* art = nullptr;  // shown only while a clip plays
    platform::Image* veil = nullptr;
    platform::Image* ship_image = nullptr;  // the hull's picture, flying
    std::vector<platform::Image*> streaks;

    void update() override;

private:
    // How far the veil is closed (0..1) and which way and how strongly the streaks run.
    void Pose(float veil_alpha, float streak_alpha, float streak_travel);
    // The ship's picture over the veil, this far right of the centre.
    void Fly_Ship(float offset);
    // A whole veil hides the world: it is left undrawn and the screen is cleared to
    // the veil's colour, since a blended full-screen veil is costly to draw.
    void Cover_World(bool covered);
    bool shown_ = true;
    bool world_covered_ = false;
    platform::Color world_background_;
};

void Build_Battle_Transition_View(platform::Game_Object& canvas_root);
