/*
 * Draws an enemy with two stacked sprites and tints them. Set_Sprite_type must run first to choose
 * the picture and normal_color, the colour that later flashes return to. Flashes and the death
 * fade both begin by resetting the colours, so they do not start from a half-blended one.
 */
#include "battle/Enemy_Modle.h"

#include "art/enemy_art.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace {
constexpr platform::Color white{1, 1, 1, 1};
}

void Enemy_Modle::awake() {
    // Keeps a second call from adding another pair of sprites.
    if (Color_sprite && Draw_Sprite) return;
    auto make = [this](const char* name, int order) {
        auto& part = scene().create(name, &object());
        auto& r = part.add<platform::Sprite_Renderer>();
        r.order_in_layer = order;
        return &r;
    };
    Color_sprite = make("Color_sprite", 0);
    Draw_Sprite = make("Draw_Sprite", 1);
}

void Enemy_Modle::Set_Sprite_type(Enemy_Type enemy) {
    enemy_type = enemy;
    const Enemy_Data* row = game_tables().enemies.Find(enemy);
    auto& sprites = scene().engine().sprites();
    // A kind without a table row asks for figure -1; if no picture comes back, the sprite stays
    // empty and white.
    const int figure = row ? row->modle.Mode_Id : -1;
    const platform::Sprite_Id whole = art::enemy_figure(sprites, figure);
    if (whole != platform::no_sprite) {
        // The outline is in the one picture: a crowd of enemies costs a copy each.
        Color_sprite->sprite = whole;
        Draw_Sprite->sprite = platform::no_sprite;
        auto& random = platform::random();
        const float r = random.range(0.0f, 1.0f);
        const float g = random.range(0.0f, 1.0f);
        const float b = random.range(0.0f, 1.0f);
        // The random tint is stored, not just applied, so that each enemy returns to its own
        // colour after a flash.
        normal_color = {r, g, b, 1};
    } else {
        Color_sprite->sprite = row ? row->pre_modle : platform::no_sprite;
        Draw_Sprite->sprite = platform::no_sprite;
        normal_color = white;
    }
    Color_sprite->color = normal_color;
    Draw_Sprite->color = white;
}

void Enemy_Modle::Reset_Colours() {
    auto& tweens = scene().tweens();
    tweens.complete_all(&Color_sprite->color);
    tweens.complete_all(&Draw_Sprite->color);
    Color_sprite->color = normal_color;
    Draw_Sprite->color = white;
}

void Enemy_Modle::Flash_Color(platform::Color color) {
    Reset_Colours();
    auto& tweens = scene().tweens();
    tweens.color(*Draw_Sprite, Draw_Sprite->color, color, flash_seconds);
    // The end of this one tween starts the way back for both sprites, which works because both run
    // for flash_seconds.
    tweens.color(*Color_sprite, Color_sprite->color, color, flash_seconds).on_complete([this] {
        auto& back = scene().tweens();
        back.color(*Color_sprite, Color_sprite->color, normal_color, flash_seconds);
        back.color(*Draw_Sprite, Draw_Sprite->color, white, flash_seconds);
    });
}

void Enemy_Modle::dead_color_Change() {
    Reset_Colours();
    constexpr platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    auto& tweens = scene().tweens();
    // No return tween follows, so the body stays grey.
    tweens.color(*Color_sprite, Color_sprite->color, grey, dead_seconds);
    tweens.color(*Draw_Sprite, Draw_Sprite->color, grey, dead_seconds);
}
