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

    platform::Sprite_Renderer* figure = nullptr;
    platform::Sprite_Renderer* flash = nullptr;

    // Makes both renderers on the object; the model's object is meant.
    void awake() override;
    // The model's parts as they stand, composed; the parts are hidden from now on.
    void Show(Cat_Modle& modle);
    void Flash_Color(platform::Color color);

private:
    // Put on the flash only when one happens, so that it is painted only then.
    platform::Sprite_Id pale_ = platform::no_sprite;
};
