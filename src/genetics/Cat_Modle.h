#pragma once
// A cat drawn from its look: seven parts, each a filled shape tinted with the fill
// colour, a coat-pattern overlay and an outline (and, for the six coloured parts,
// a silhouette shown behind walls), plus two accessory slots. The model keeps the
// package it drew, so colour changes reach what is saved, and each part keeps its
// own colour, so that tints (the plague) and flashes (battle) can be undone.
#include <array>

#include "data/Cat_Color_Table.h"
#include "genetics/Cat_Layout.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

struct Cat_Modle_Part {
    platform::Sprite_Renderer* Outline_sprite = nullptr;
    platform::Sprite_Renderer* Draw_sprite = nullptr;
    platform::Sprite_Renderer* Color_sprite = nullptr;
    // The silhouette behind walls, made when first needed; the eyes have none.
    platform::Sprite_Renderer* white_shadow = nullptr;
    bool has_shadow = false;
    platform::Color normal_color;
    // Which picture set the part takes, and the shape it shows now (0 before any).
    int part = 0;
    int32_t shape_id = 0;
};

class Cat_Modle : public platform::Behaviour {
public:
    Cat_Modle_Part Head_part, Eye_part, Bear_part, Body_part, Hand_R_part, Hand_L_part, Tail_part;
    ACC_Name Cur_Acc_item = ACC_Name::Null;
    platform::Sprite_Renderer* Head_Acc = nullptr;
    platform::Sprite_Renderer* Back_Acc = nullptr;
    // The icon of the item the cat carries.
    platform::Sprite_Renderer* Proter_icon = nullptr;
    Cat_Darw_Package Cur_Cat_package;
    platform::Sorting_Group* group = nullptr;
    bool shadow = false;
    // The table the parts come from; the game driver's when not set.
    const Cat_Color_Table* table = nullptr;

    static constexpr float flash_seconds = 0.1f;
    static constexpr float fade_seconds = 0.5f;
    // Behind the hull the cat is a dark shape in the wall's own blue, not a pale glow.
    static constexpr platform::Color silhouette_color{0.09f, 0.12f, 0.22f, 0.8f};

    void awake() override;

    // With no package a random look is drawn.
    void Change_Color(const Cat_Darw_Package* pacage);
    void Set_Acc_Item(ACC_Name name);
    void Unload_Acc_item();
    void Set_Cat_Draw_and_color(const Cat_Textrue& texture);
    void Set_Cat__color(platform::Color color);
    void Set_all_color(platform::Color color);
    void Rest_Cat_Color();
    void Flash_Color(platform::Color color);
    void Flash_Red() { Flash_Color({1, 0, 0, 1}); }
    void Flash_Green() { Flash_Color({0, 1, 0, 1}); }
    void Alph_Change();
    void On_shadow(bool is_shadow);

    // The six parts that take the fill colour: head, ears, body, both paws, tail.
    std::array<Cat_Modle_Part*, 6> coloured_parts() {
        return {&Head_part, &Bear_part, &Body_part, &Hand_R_part, &Hand_L_part, &Tail_part};
    }
    std::array<Cat_Modle_Part*, 7> all_parts() {
        return {&Head_part, &Bear_part, &Body_part, &Hand_R_part, &Hand_L_part, &Tail_part, &Eye_part};
    }

private:
    const Cat_Color_Table* look_table() const;
    void Set_Model(Cat_Modle_Part& part, const Mode_sprte& shape);
    void Set_Pattern(Cat_Modle_Part& part, const Cat_Textrue& texture);
    platform::Sprite_Id Shadow_Sprite(const Cat_Modle_Part& part);
    // Places the parts around the body for the shapes drawn, and the accessory where it is worn.
    void Lay_Out();
    Cat_Layout layout_;
    void Finish_Colour_Tweens(Cat_Modle_Part& part);
};
