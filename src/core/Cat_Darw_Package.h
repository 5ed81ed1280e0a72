#pragma once
// A cat's look and its stored form. The package names table entries by their
// pictures and ids; the saved form of a living cat keeps only the ids, because
// picture ids are only meaningful within one run.
#include <cstdint>

#include "core/Cat_Look_types.h"
#include "platform/math.h"
#include "platform/sprite.h"

// One part shape. A shape without pictures stands for "no shape".
struct Mode_sprte {
    platform::Sprite_Id back_sprite = platform::no_sprite;
    platform::Sprite_Id Out_line_sprite = platform::no_sprite;
    int32_t Mode_Id = 0;

    friend bool operator==(const Mode_sprte&, const Mode_sprte&) = default;
};

// A coat pattern.
struct Cat_Textrue {
    Cat_name cat_name = Cat_name::白猫;
    platform::Color Head_Color{0, 0, 0, 0};
    platform::Color Bear_Color{0, 0, 0, 0};
    platform::Color Body_Color{0, 0, 0, 0};
    platform::Color Hand_Color{0, 0, 0, 0};
    platform::Color Tail_Color{0, 0, 0, 0};
    platform::Sprite_Id Head_sprite = platform::no_sprite;
    platform::Sprite_Id Bear_sprite = platform::no_sprite;
    platform::Sprite_Id Body_sprite = platform::no_sprite;
    platform::Sprite_Id Hand_sprite = platform::no_sprite;
    platform::Sprite_Id Tail_sprite = platform::no_sprite;

    friend bool operator==(const Cat_Textrue&, const Cat_Textrue&) = default;
};

struct Cat_Darw_Package {
    Mode_sprte head_modle;
    Mode_sprte bear_modle;
    Mode_sprte body_modle;
    Mode_sprte tail_modle;
    Mode_sprte eye_modle;
    Mode_sprte hand_modle;
    Cat_Textrue Cat_draw;
    platform::Color Cat_color{0, 0, 0, 0};
    ACC_Name acc_name = ACC_Name::Null;
    other_Cat Skin_name = other_Cat::Null;

    friend bool operator==(const Cat_Darw_Package&, const Cat_Darw_Package&) = default;
};

// The look of a saved cat as shape ids; the paw shape is always the table's one.
struct Cat_Draw_Save_Data {
    int32_t Head_Index = 0;
    int32_t Bear_Index = 0;
    int32_t Body_Index = 0;
    int32_t Trail_Index = 0;
    int32_t Eye_Index = 0;
    Cat_name Draw_texture = Cat_name::白猫;
    platform::Color Cat_color{0, 0, 0, 0};
    ACC_Name acc_name = ACC_Name::Null;
    other_Cat Skin_name = other_Cat::Null;

    friend bool operator==(const Cat_Draw_Save_Data&, const Cat_Draw_Save_Data&) = default;
};
