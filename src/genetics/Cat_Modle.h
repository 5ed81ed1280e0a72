#pragma once
// A cat drawn from its look: seven parts, each a filled shape tinted with the fill
// colour, a coat-pattern overlay and an outline, plus two accessory slots. The
// model keeps the package it drew, so colour changes reach what is saved, and it
// keeps every part's own colour so that tints (the plague) and flashes (battle)
// can be undone.
#include <array>

#include "genetics/Cat_Color_Table.h"
#include "platform/scene.h"

struct Cat_Modle_Part {
    platform::Sprite_Id Mask_sprite = platform::no_sprite;
    platform::Sprite_Id Outline_sprite = platform::no_sprite;
    platform::Sprite_Id Draw_sprite = platform::no_sprite;
    platform::Sprite_Id Color_sprite = platform::no_sprite;
    // The silhouette shown behind walls; parts without one have none.
    bool has_white_shadow = false;
    platform::Sprite_Id white_shadow = platform::no_sprite;
    platform::Color normal_color;
    // What is shown now.
    platform::Color fill_color;
    platform::Color draw_color;
    platform::Color outline_color;

    void Set_Model(const Mode_sprte& shape);
};

class Cat_Modle : public platform::Behaviour {
public:
    Cat_Modle_Part Head_part, Eye_part, Bear_part, Body_part, Hand_R_part, Hand_L_part, Tail_part;
    ACC_Name Cur_Acc_item = ACC_Name::Null;
    platform::Sprite_Id Head_Acc = platform::no_sprite;
    platform::Sprite_Id Back_Acc = platform::no_sprite;
    Cat_Darw_Package Cur_Cat_package;
    bool shadow = false;
    // The table the parts come from; the game driver's when not set.
    const Cat_Color_Table* table = nullptr;

    // With no package a random look is drawn.
    void Change_Color(const Cat_Darw_Package* pacage);
    void Set_Acc_Item(ACC_Name name);
    void Unload_Acc_item();
    void Set_Cat_Draw_and_color(const Cat_Textrue& texture);
    void Set_Cat__color(platform::Color color);
    void Set_all_color(platform::Color color);
    void Rest_Cat_Color();
    void On_shadow(bool is_shadow);

    // The six parts that take the fill colour: head, ears, body, both paws, tail.
    std::array<Cat_Modle_Part*, 6> coloured_parts() {
        return {&Head_part, &Bear_part, &Body_part, &Hand_R_part, &Hand_L_part, &Tail_part};
    }

private:
    const Cat_Color_Table* look_table() const;
};
