#pragma once
// What skills throw across the field: a projectile flies by itself once launched and
// hurts what it reaches. Every one belongs to the field and goes with it.
#include "battle/Battle_Record.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"

class Character_Control;

// The unit vector from one point to another; zero when they (nearly) meet.
platform::Vec3 Unit_Toward(platform::Vec3 from, platform::Vec3 to);

// Counts one projectile for the report: launched, then landed or expired, once.
class Projectile_Life {
public:
    virtual ~Projectile_Life() = default;
    // The field goes with this still flying or waiting: it hurt nobody.
    virtual void Expire() = 0;

protected:
    explicit Projectile_Life(Projectile_Kind kind) : kind_(kind) {}
    void Launched();
    // False when it had already ended.
    bool Ended(bool landed);
    bool Has_Ended() const { return ended_; }
    // Alive, and the outcome still open: a hit on it counts as landing.
    static bool Hittable(const Character_Control* c);

private:
    Projectile_Kind kind_;
    bool launched_ = false;
    bool ended_ = false;
};

class Shoot_item : public platform::Behaviour, public Projectile_Life {
public:
    platform::Game_Object* modle = nullptr;
    bool Is_inite = false;
    float ower_attack = 0;
    platform::Handle<Character_Control> Target;

    virtual void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value);
    virtual void Fly_Action() {}
    virtual void Complite_fly();
    void update() override;
    void Expire() override;

protected:
    explicit Shoot_item(Projectile_Kind kind) : Projectile_Life(kind) {}
    // Ends the flight: counted as landed or expired, then gone.
    void Finish(bool landed);
    void Spin(float degrees_per_second);
    // No collider rides on a shot, so it moves without telling the physics: a query
    // after a move the physics must see places every body of the scene again.
    void Move_To(platform::Vec3 world);
};
