#pragma once
// The food bar of the battle screen: the player chooses a can kind and presses the
// field to throw one there. Each kind may be thrown as often per battle as the
// stock holds of it at set-up; throwing never takes from the stock.
#include <vector>

#include "core/Material_type.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace platform {
class Image;
}  // namespace platform

class Food_Selecton_btn;

class Food_control : public platform::Behaviour {
public:
    platform::Game_Object* Food_root = nullptr;
    platform::Image* mouse_icon = nullptr;
    bool on_selecton = false;
    Material_type Cur_food = Material_type::Null;
    Food_Selecton_btn* Cur_selecton = nullptr;
    std::vector<Food_Selecton_btn*> food_selecton;

    // At every field set-up: nothing chosen, each button counts the stock.
    void Inite_food_control();
    void food_btn(Food_Selecton_btn& button);
    void Cancle_Btn();
    // A press on the field throws the chosen can where the pointer is.
    void Click_trigger();
    // The cans still lying on the field go with it.
    void Clear_Foods();
    void update() override;

private:
    bool Pointer_Icon_Shown() const;
};
