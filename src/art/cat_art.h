#pragma once
// The pictures a cat is drawn from. Every part shape of the look table gives a
// white fill (tinted with the cat's colour by its renderer), an ink outline and a
// silhouette; every coat pattern gives, for each part shape, its markings clipped
// to that shape, so stripes never spill past an ear. Pictures are painted from the
// shape's proportions and registered by key, so each is painted once, when first
// drawn.
#include "core/Cat_Darw_Package.h"
#include "core/Cat_Look_Art.h"
#include "platform/render/sprite_registry.h"

namespace art {

enum class Cat_Part { head, ears, body, tail, eyes, paw };
enum class Cat_Layer { fill, outline, shadow };

inline constexpr float cat_pixels_per_unit = 200;

// The part's size in world units, as the model lays the parts out.
platform::Vec2 cat_part_size(Cat_Part part, const Cat_Shape_Art& shape);

// The size in world units of a part's pictures (fill, outline, silhouette and
// marking alike), their margin included; known without painting them.
platform::Vec2 cat_picture_size(Cat_Part part, const Cat_Shape_Art& shape);
// Every accessory's picture, in world units.
inline constexpr platform::Vec2 cat_accessory_size{0.6f, 0.6f};

platform::Bitmap paint_cat_part(Cat_Part part, const Cat_Shape_Art& shape, Cat_Layer layer);
platform::Bitmap paint_cat_marking(Cat_Part part, const Cat_Shape_Art& shape, Coat_Marking marking, const Cat_Textrue& colours);
platform::Bitmap paint_cat_accessory(const std::string& kind, platform::Color colour);

// "cat/<part>/<Mode_Id>/<layer>".
platform::Sprite_Id cat_part_sprite(platform::Sprite_Registry& sprites, Cat_Part part, int32_t mode_id,
                                    const Cat_Shape_Art& shape, Cat_Layer layer);
// "cat/<part>/<Mode_Id>/mark/<pattern>"; no_sprite for a solid coat.
platform::Sprite_Id cat_marking_sprite(platform::Sprite_Registry& sprites, Cat_Part part, int32_t mode_id,
                                       const Cat_Shape_Art& shape, Coat_Marking marking, const Cat_Textrue& colours);
// A white bar, pivot at its left end so that scaling it fills it from the left:
// the power bar over a working cat, one tinted dark behind one tinted by the power.
inline constexpr platform::Vec2 cat_power_bar_size{0.6f, 0.08f};
platform::Bitmap paint_cat_power_bar();
platform::Sprite_Id cat_power_bar_sprite(platform::Sprite_Registry& sprites);

// A cat curled up asleep, white to take the sleeper's fill colour, pivot at the
// middle of its underside; "cat/asleep". About 0.7 by 0.42 units.
platform::Bitmap paint_sleeping_cat();
platform::Sprite_Id sleeping_cat_sprite(platform::Sprite_Registry& sprites);

// "cat/acc/<value>".
platform::Sprite_Id cat_accessory_sprite(platform::Sprite_Registry& sprites, ACC_Name name, const std::string& kind,
                                         platform::Color colour);

}  // namespace art
