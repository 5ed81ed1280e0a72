#pragma once
// Samples the pointer once a frame for everyone who asks "went down this frame?",
// and picks up a cat combatant in battle when a press lands on its trigger shape.
// The battle is reached through two small interfaces declared here, so the core
// never includes the battle code: the director tells whether the outcome is
// decided, and a draggable combatant hears that it was picked up.
#include <vector>

#include "core/SigleManger.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics_layers.h"

// Implemented by the battle director.
class Drag_Arena {
public:
    virtual ~Drag_Arena() = default;
    // The outcome is decided: no drag starts, a running one ends.
    virtual bool Battle_Over() const = 0;
};

// Implemented by the combatants the player may drag (the cats).
class Drag_Target {
public:
    virtual ~Drag_Target() = default;
    virtual void Drag_Trigger() = 0;
};

class Input_Manager : public SigleManger_Mono<Input_Manager> {
public:
    bool Mouse_Down = false;
    bool Mouse_Up = false;
    bool On_Drag = false;
    platform::Game_Object* check_mouse = nullptr;
    float mouse_scroll = 0;

    // The depth at which dragged combatants are drawn.
    static constexpr float drag_depth = 3.91f;

    void update() override;
    void Drag_Trigger();
    void Pull_Trigger() { On_Drag = false; }
    // The pointer on the ship, through the scene's camera; z is the drag depth.
    platform::Vec3 Get_Mouse_World_Pos() const;

protected:
    void Init_Instance() override;

private:
    bool Battle_Over();

    Drag_Arena* arena_ = nullptr;
    platform::Handle<platform::Behaviour> arena_owner_;  // tells when the arena is gone
    platform::Layer_Mask trigger_mask_ = 0;
    std::vector<platform::Game_Object*> hits_;  // reused by every press
};
