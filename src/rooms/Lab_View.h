#pragma once
// The lab's moving parts over its furniture: the body in the tank, the gene egg on
// the bench and the screen's gene strip scrolling while the lab works.
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class reserch_Room;

class Lab_View : public platform::Behaviour {
public:
    void start() override;
    void update() override;

private:
    reserch_Room* lab_ = nullptr;
    platform::Sprite_Renderer* body_ = nullptr;
    platform::Sprite_Renderer* body_outline_ = nullptr;
    platform::Sprite_Renderer* gene_egg_ = nullptr;
    platform::Sprite_Renderer* gene_icon_ = nullptr;
    int shown_kind_ = -1;
    platform::Sprite_Id gene_egg_picture_ = platform::no_sprite;  // found by name once
};
