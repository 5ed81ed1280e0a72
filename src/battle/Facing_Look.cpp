#include "battle/Facing_Look.h"

#include "art/figure_art.h"
#include "platform/engine.h"

void Facing_Look::update() {
    const bool left = object().local_scale.x < 0;
    shown_.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        platform::Sprite_Renderer& r = *renderers[i];
        Shown& s = shown_[i];
        // A new picture put on since: it is the one to show, or to mirror.
        if (r.sprite != s.picture && r.sprite != s.mirrored) s = {r.sprite, platform::no_sprite};
        if (left && s.mirrored == platform::no_sprite) s.mirrored = art::mirrored_sprite(scene().engine().sprites(), s.picture);
        r.sprite = left ? s.mirrored : s.picture;
        r.flip_x = left;
    }
}
