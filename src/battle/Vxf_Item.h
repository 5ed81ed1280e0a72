#pragma once
// An effect on the field, spawned by type from its template: it lives for its
// template's time and then goes. The gravity well also pulls whoever stands in it.
#include "battle/Battle_Types.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"

class Character_Control;

class Vxf_Item : public platform::Behaviour {
public:
    VXF_Type gene_type = VXF_Type::Null;
    platform::Game_Object* modle = nullptr;
    bool Is_inite = false;
    float ower_attack = 0;
    platform::Handle<Character_Control> Target;
    float Life_time = 1;  // template data: seconds before the effect goes

    virtual void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value);
    virtual void Fly_Action() {}
    virtual void Complite_fly();
    void update() override;

protected:
    float age_ = 0;
};

class Dead_Star_Item : public Vxf_Item {
public:
    float Effect_range = 0;
    float Add_Force = 0;
    float Exist_time = 0;
    float Cur_time = 0;

    static constexpr float dead_zone = 0.5f;  // nobody is pulled from the very centre

    void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) override;
    void Fly_Action() override;
};
