#pragma once
// What flies across the battle field: the qilin arm's boulder, the energy wave, the
// homing star, the lightning strike and the mind-piercing pin. Bright on the dark
// field, each readable at a quarter of a unit.
#include "platform/render/sprite_registry.h"

namespace art {

enum class Projectile_Picture { lob, magic_lob, wave, star, strike, pin };

inline constexpr int projectile_pixels = 96;
// "battle/shot/<name>": the boulders, the star and the pin under a unit across, the
// wave near a unit, the strike two units tall.
platform::Bitmap paint_projectile(Projectile_Picture picture);
platform::Sprite_Id projectile_sprite(platform::Sprite_Registry& sprites, Projectile_Picture picture);

}  // namespace art
