/*
 * Composes a cat's many part renderers into one picture and animates it with tweens. awake makes
 * the two renderers, Show builds a normal and a pale picture from the same sorted layers, and
 * Flash_Color and Show_Dead then only change colours. Show must come before a flash, which does
 * nothing without the pale picture.
 */
#include "battle/Cat_Figure.h"

#include <algorithm>
#include <vector>

#include "art/figure_art.h"
#include "core/Draw_Layers.h"
#include "genetics/Cat_Modle.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace {

// Takes the part's own local placement only; a parent's offset is not added.
art::Figure_Layer layer_of(const platform::Sprite_Renderer& r) {
    const platform::Game_Object& o = r.object();
    return {r.sprite, o.local_position.xy(), o.local_rotation, o.local_scale, r.color, r.flip_x, r.flip_y};
}

}  // namespace

void Cat_Figure::awake() {
    auto make = [this](int order) {
        auto& r = object().add<platform::Sprite_Renderer>();
        r.sorting_layer = draw_layer::Cat;
        r.order_in_layer = order;
        return &r;
    };
    figure = make(0);
    // Order 1 puts the flash over the figure, which has order 0.
    flash = make(1);
    flash->enabled = false;
}

void Cat_Figure::Show(Cat_Modle& modle) {
    std::vector<platform::Sprite_Renderer*> shown{modle.Back_Acc, modle.Head_Acc, modle.Proter_icon};
    std::vector<const platform::Sprite_Renderer*> tinted;  // what a flash tints: fills and markings
    for (Cat_Modle_Part* part : modle.all_parts()) {
        shown.insert(shown.end(), {part->Color_sprite, part->Draw_sprite, part->Outline_sprite});
        tinted.insert(tinted.end(), {part->Color_sprite, part->Draw_sprite});
    }
    // The test also hides each part, after noting whether it was drawn. A second Show therefore
    // finds only parts that were enabled again in between.
    std::erase_if(shown, [](platform::Sprite_Renderer* r) {
        if (!r) return true;
        const bool drawn = r->enabled && r->sprite != platform::no_sprite;
        r->enabled = false;
        return !drawn;
    });
    // Stable, so parts with equal order keep the sequence in which they were listed.
    std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->order_in_layer < b->order_in_layer; });
    std::vector<art::Figure_Layer> look, pale;
    for (platform::Sprite_Renderer* r : shown) {
        look.push_back(layer_of(*r));
        pale.push_back(look.back());
        // Fills and markings turn white so the flash colour shows on them at full strength;
        // outlines and accessories keep their own tint.
        if (std::find(tinted.begin(), tinted.end(), r) != tinted.end()) pale.back().tint = {1, 1, 1, 1};
    }
    auto& sprites = scene().engine().sprites();
    figure->sprite = art::figure_sprite(sprites, std::move(look), pixels_per_unit);
    pale_ = art::figure_sprite(sprites, std::move(pale), pixels_per_unit);
}

void Cat_Figure::Flash_Color(platform::Color color) {
    if (pale_ == platform::no_sprite) return;
    auto& tweens = scene().tweens();
    // A new flash replaces a running one, whose fade would otherwise work on the same colour.
    tweens.kill_all(&flash->color);
    flash->sprite = pale_;
    flash->enabled = true;
    // Starts transparent, rises to full in 0.1 s, falls back in another 0.1 s, then the renderer
    // is switched off.
    flash->color = {color.r, color.g, color.b, 0};
    tweens.fade(*flash, flash->color, 1, flash_seconds).on_complete([this] {
        scene().tweens().fade(*flash, flash->color, 0, flash_seconds).on_complete([this] { flash->enabled = false; });
    });
}

void Cat_Figure::Show_Dead() { scene().tweens().color(*figure, figure->color, dead_color, dead_seconds); }
