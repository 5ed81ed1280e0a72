#pragma once
// A fighter turns to face left by mirroring its model, and the software renderer
// copies a mirrored picture the slow way, several times a plain copy. So a model
// facing left shows the mirrored pixels of its pictures, laid the other way round
// again: what is seen is the same, and every copy on the field is a plain one.
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Facing_Look : public platform::Behaviour {
public:
    // The renderers of the model whose pictures it mirrors.
    std::vector<platform::Sprite_Renderer*> renderers;

    void update() override;

private:
    struct Shown {
        platform::Sprite_Id picture = platform::no_sprite;
        platform::Sprite_Id mirrored = platform::no_sprite;
    };
    std::vector<Shown> shown_;
};
