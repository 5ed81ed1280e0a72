#pragma once
// A cat on the battle field drawn as one picture of its look instead of its two
// dozen parts, so that a crowded field costs one copy a cat. Cats that look alike
// share the picture. A flash lays a pale picture of the same look over it, tinted
// and faded in and out, as the parts' own flash tints their fills and markings.
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Cat_Modle;

class Cat_Figure : public platform::Behaviour {
public:
    // Half the parts' own resolution: still finer than the field is drawn.
    static constexpr float pixels_per_unit = 100;
    static constexpr float flash_seconds = 0.1f;
    static constexpr float dead_seconds = 0.6f;
    static constexpr platform::Color dead_color{0.5f, 0.5f, 0.5f, 1};

    platform::Sprite_Renderer* figure = nullptr;
    platform::Sprite_Renderer* flash = nullptr;

    // Makes both renderers on the object; the model's object is meant.
    void awake() override;
    // The model's parts as they stand, composed; the parts are hidden from now on.
    void Show(Cat_Modle& modle);
    void Flash_Color(platform::Color color);
    // A fallen cat greys as a fallen enemy does: the field draws no death pose, and
    // a cat standing in full colour read as alive.
    void Show_Dead();

private:
    // Put on the flash only when one happens, so that it is painted only then.
    platform::Sprite_Id pale_ = platform::no_sprite;
};
