#pragma once
// An enemy on screen: its kind's figure with a random body colour, and the red,
// green and grey colour effects of being hurt, healed and killed.
#include "core/Enemy_Type.h"
#include "platform/math.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Enemy_Modle : public platform::Behaviour {
public:
    platform::Sprite_Renderer* Color_sprite = nullptr;
    platform::Sprite_Renderer* Draw_Sprite = nullptr;
    platform::Color normal_color{1, 1, 1, 1};
    Enemy_Type enemy_type = Enemy_Type::人形;

    static constexpr float flash_seconds = 0.1f;
    static constexpr float dead_seconds = 0.6f;

    // Creates the two renderers when the object has none yet.
    void awake() override;
    void Set_Sprite_type(Enemy_Type enemy);
    void Flash_Color(platform::Color color);
    void Flash_Red() { Flash_Color({1, 0, 0, 1}); }
    void Flash_Green() { Flash_Color({0, 1, 0, 1}); }
    void dead_color_Change();

private:
    void Reset_Colours();
};
