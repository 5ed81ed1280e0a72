#include "genetics/Cat_Layout.h"

// From the floor up: paws, the body on them, the head at the front, the tail behind.
Cat_Layout Lay_Out_Cat(const Cat_Part_Sizes& s) {
    Cat_Layout l;
    const float body_y = s.paw.y * 0.55f + s.body.y * 0.45f;
    l.hand_l = {-s.body.x * 0.28f, s.paw.y * 0.5f};
    l.hand_r = {s.body.x * 0.3f, s.paw.y * 0.5f};
    l.body = {0, body_y};
    l.head = {s.body.x * 0.38f, body_y + s.body.y * 0.35f + s.head.y * 0.3f};
    l.ears = {l.head.x, l.head.y + s.head.y * 0.42f + s.ears.y * 0.25f};
    l.eyes = {l.head.x + s.head.x * 0.12f, l.head.y + s.head.y * 0.06f};
    l.tail = {-s.body.x * 0.5f - s.tail.x * 0.25f, body_y + s.tail.y * 0.3f};
    l.back_acc = {-s.body.x * 0.1f, body_y + s.body.y * 0.45f};
    l.proter_icon = {-s.body.x * 0.05f, body_y + s.body.y * 0.8f};
    l.head_size = s.head;
    return l;
}

// A hat sits on the crown, whiskers and freckles on the muzzle, the rest at the neck.
platform::Vec2 Accessory_At(const Cat_Layout& l, const std::string& kind) {
    const platform::Vec2 head = l.head, size = l.head_size;
    if (kind == "hat") return {head.x - size.x * 0.05f, head.y + size.y * 0.5f};
    if (kind == "whiskers" || kind == "spots") return {head.x + size.x * 0.3f, head.y - size.y * 0.2f};
    if (kind == "cone") return {head.x - size.x * 0.1f, head.y - size.y * 0.05f};
    return {head.x - size.x * 0.05f, head.y - size.y * 0.5f};
}
