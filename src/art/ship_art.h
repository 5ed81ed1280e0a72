#pragma once
// The ship in side view, cut open: two decks one above the other, the staircase
// between them and the room bays, inside a steel hull with its nose to the right
// and its engines to the left. Positions are parameters in world units about the
// ship's origin, so the picture follows whatever layout the ship data gives.
#include <limits>
#include <vector>

#include "platform/render/sprite_registry.h"

namespace art {

struct Ship_Bay {
    float left, right;  // world x
    int deck;           // 1 the lower deck, 2 the upper
};

struct Ship_Art_Layout {
    float interior_left = -6.9f, interior_right = 6.7f;
    float deck_1_floor = -3.0f, deck_2_floor = 0.55f;  // top of each floor, world y
    float deck_height = 2.85f;                         // floor to ceiling
    float stair_left = -6.9f, stair_right = -5.3f;     // the shaft, spanning both decks
    std::vector<Ship_Bay> bays;
    // World x of the right edge of the view the ship is seen in: the front wall's
    // glass stays left of it. Unbounded, the glass fills the wall.
    float view_right = std::numeric_limits<float>::infinity();
    float pixels_per_unit = 80;

    float deck_floor(int deck) const { return deck == 2 ? deck_2_floor : deck_1_floor; }
};

// Five bays on the lower deck and four on the upper, right of the staircase.
Ship_Art_Layout default_ship_layout();

platform::Bitmap paint_ship(const Ship_Art_Layout& layout);
// Registered as "ship/hull"; the first layout registered is the one painted.
platform::Sprite_Id ship_sprite(platform::Sprite_Registry& sprites, const Ship_Art_Layout& layout);

}  // namespace art
