#pragma once
// A can thrown onto the field: it falls, lands, and the first cat combatant that
// comes within reach eats it. Until then it lies where it landed; it goes with
// the field when the battle ends.
#include "core/Material_type.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace platform {
class Animator;
class Sprite_Renderer;
}  // namespace platform

class Character_Control;

class Food_Item : public platform::Behaviour {
public:
    Material_type Food_Type = Material_type::Null;
    float take_range = default_take_range;
    platform::Sprite_Renderer* food_sprite = nullptr;
    platform::Animator* AN = nullptr;
    bool can_take = false;

    static constexpr float default_take_range = 1.0f;
    static constexpr float drop_height = 1.5f;  // the can falls this far onto its spot
    static constexpr float drop_length = 0.4f;  // seconds of the landing clip

    void Inite_Food(Material_type type, platform::Sprite_Id sprite);
    // The landing clip's end.
    void Can_Take();
    void update() override;

private:
    void Eaten_By(Character_Control& cat);
};

// The can template: a sprite that falls onto `point` (field-local) under `root`.
Food_Item& Make_Food_Item(platform::Game_Object& root, platform::Vec3 world_point);
