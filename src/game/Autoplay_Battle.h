#pragma once
// The stand-in player's battles. In the colony, once a round, it keeps about half
// the colony in the troop (the strongest attackers, through each row's troop
// button) and chases the nearest ship on the radar that the troop can beat with
// the healing cans in stock. Every
// frame, on real time since the colony clock stands still then, it confirms the
// attack, throws the best healing can beside the most wounded cat, skips a long
// carrying and presses the outcome panel.
#include "platform/math.h"

namespace platform {
class Scene;
}  // namespace platform

class Autoplay_Battle {
public:
    static constexpr float wounded_below = 0.4f;   // of a cat's maximum health
    static constexpr float can_gap = 2;            // battle seconds between two throws
    static constexpr float skip_carrying_after = 60;  // real seconds
    static constexpr float confirm_after = 0.5f;   // real seconds the confirmation is read
    static constexpr float beside = 0.7f;          // a throw lands this far from the cat: off its pick box
    static constexpr float min_fuel = 40;

    // A round of the colony: the troop and the chase.
    void Step();
    // Every frame, with the real frame time.
    void Frame(platform::Scene& scene, float real_dt);
    int Cans_Thrown() const { return cans_; }

private:
    void Keep_Troop();
    void Chase();
    void Throw_Can(platform::Scene& scene);
    void Press(platform::Scene& scene, platform::Vec3 world);

    float confirm_wait_ = 0;
    float last_throw_ = -1e9f;  // battle seconds
    float carrying_for_ = 0;
    bool pressed_ = false;
    bool opened_panel_ = false;
    int cans_ = 0;
};
