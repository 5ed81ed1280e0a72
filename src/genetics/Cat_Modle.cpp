#include "genetics/Cat_Modle.h"

#include "core/Game_Manager.h"

void Cat_Modle_Part::Set_Model(const Mode_sprte& shape) {
    if (shape.back_sprite == platform::no_sprite && shape.Out_line_sprite == platform::no_sprite && shape.Mode_Id == 0) return;
    Mask_sprite = shape.back_sprite;
    Color_sprite = shape.back_sprite;
    if (has_white_shadow) white_shadow = shape.back_sprite;
    Outline_sprite = shape.Out_line_sprite;
}

const Cat_Color_Table* Cat_Modle::look_table() const {
    if (table) return table;
    auto* game = Game_Manager::Instance();
    return game ? game->Cat_Color_Table : nullptr;
}

void Cat_Modle::Change_Color(const Cat_Darw_Package* pacage) {
    const Cat_Color_Table* looks = look_table();
    if (pacage) Cur_Cat_package = *pacage;
    else if (looks) Cur_Cat_package = looks->Get_Random_Modle();
    if (Cur_Cat_package.hand_modle.Mode_Id == 0 && looks) Cur_Cat_package.hand_modle = looks->Normal_hand;

    Set_Acc_Item(Cur_Cat_package.acc_name);
    // A skin brings its own shapes and patterns; the fill colour stays the cat's own.
    const Cat_Darw_Package* source = &Cur_Cat_package;
    if (Cur_Cat_package.Skin_name != other_Cat::Null && looks)
        if (const auto* skin = looks->Find_Skin(Cur_Cat_package.Skin_name)) source = skin;

    Head_part.Set_Model(source->head_modle);
    Body_part.Set_Model(source->body_modle);
    Tail_part.Set_Model(source->tail_modle);
    Bear_part.Set_Model(source->bear_modle);
    Hand_R_part.Set_Model(source->hand_modle);
    Hand_L_part.Set_Model(source->hand_modle);
    Eye_part.Color_sprite = source->eye_modle.back_sprite;
    Eye_part.Outline_sprite = source->eye_modle.Out_line_sprite;

    const Cat_Textrue& t = source->Cat_draw;
    Head_part.Draw_sprite = t.Head_sprite;
    Bear_part.Draw_sprite = t.Bear_sprite;
    Body_part.Draw_sprite = t.Body_sprite;
    Hand_R_part.Draw_sprite = t.Hand_sprite;
    Hand_L_part.Draw_sprite = t.Hand_sprite;
    Tail_part.Draw_sprite = t.Tail_sprite;
    for (auto* part : coloured_parts()) {
        part->fill_color = Cur_Cat_package.Cat_color;
        part->normal_color = Cur_Cat_package.Cat_color;
    }
}

void Cat_Modle::Set_Acc_Item(ACC_Name name) {
    if (Cur_Acc_item != ACC_Name::Null) Unload_Acc_item();
    Cur_Acc_item = name;
    if (name == ACC_Name::Null) return;
    const Cat_Color_Table* looks = look_table();
    const platform::Sprite_Id sprite = looks ? looks->Get_Acc_Sprite(name) : platform::no_sprite;
    if (name == ACC_Name::翅膀) Back_Acc = sprite;
    else Head_Acc = sprite;
}

void Cat_Modle::Unload_Acc_item() {
    Head_Acc = platform::no_sprite;
    Back_Acc = platform::no_sprite;
}

void Cat_Modle::Set_Cat_Draw_and_color(const Cat_Textrue& t) {
    Head_part.Draw_sprite = t.Head_sprite;
    Bear_part.Draw_sprite = t.Bear_sprite;
    Body_part.Draw_sprite = t.Body_sprite;
    Hand_R_part.Draw_sprite = t.Hand_sprite;
    Hand_L_part.Draw_sprite = t.Hand_sprite;
    Tail_part.Draw_sprite = t.Tail_sprite;
    Cur_Cat_package.Cat_draw = t;
}

void Cat_Modle::Set_Cat__color(platform::Color color) {
    for (auto* part : coloured_parts()) {
        part->fill_color = color;
        part->normal_color = color;
    }
    Cur_Cat_package.Cat_color = color;
}

void Cat_Modle::Set_all_color(platform::Color color) {
    for (auto* part : coloured_parts()) {
        part->fill_color = color;
        part->draw_color = color;
    }
}

void Cat_Modle::Rest_Cat_Color() {
    for (auto* part : coloured_parts()) {
        part->fill_color = part->normal_color;
        part->draw_color = platform::Color{};
    }
}

void Cat_Modle::On_shadow(bool is_shadow) { shadow = is_shadow; }
