#pragma once
// Where a cat's parts sit around its feet, in world units, for the shapes it
// shows: the colony's cats and the panels' portraits stand alike.
#include <string>

#include "platform/math.h"

struct Cat_Part_Sizes {
    platform::Vec2 head, ears, body, tail, paw;
};

struct Cat_Layout {
    platform::Vec2 hand_l, hand_r, body, head, ears, eyes, tail;
    platform::Vec2 back_acc, proter_icon;
    platform::Vec2 head_size;
};

Cat_Layout Lay_Out_Cat(const Cat_Part_Sizes& sizes);
// Where an accessory of this kind (the look table's name for it) is worn.
platform::Vec2 Accessory_At(const Cat_Layout& layout, const std::string& kind);
