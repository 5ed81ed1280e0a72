/*
 * Builds a thrown can, lets it fall and feeds it to a cat. The factory places the object on its
 * landing spot at once and hangs the picture above it. The end of the one-shot "Drop" clip calls
 * Can_Take, which switches update from moving the picture to looking for a cat. The first living
 * cat within reach goes to Eaten_By, which applies the effect for the can kind and destroys the
 * object.
 */
#include "battle/Food_Item.h"

#include <memory>
#include <string>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Buff_Item.h"
#include "battle/Character_Control.h"
#include "core/Draw_Layers.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float super_buff_seconds = 8;

}  // namespace

Food_Item& Make_Food_Item(platform::Game_Object& root, platform::Vec3 world_point) {
    auto& object = root.scene().create("Food_Item", &root);
    object.set_position(world_point);
    auto& can = object.add<Food_Item>();
    // The picture is a child so that the fall moves only the picture. The object itself, whose
    // position the reach test uses, stays on the landing spot.
    auto& sprite = root.scene().create("food_sprite", &object);
    sprite.local_position = {0, Food_Item::drop_height, 0};
    can.food_sprite = &sprite.add<platform::Sprite_Renderer>();
    can.food_sprite->sorting_layer = draw_layer::Item;
    can.AN = &object.add<platform::Animator>(
        std::vector<platform::Animation_State>{{"Drop", Food_Item::drop_length, false, {}}});
    // Landing hangs on this callback: nothing else in the factory or in update sets can_take.
    can.AN->on_state_end = [&can](const std::string&) { can.Can_Take(); };
    return can;
}

void Food_Item::Inite_Food(Material_type type, platform::Sprite_Id sprite) {
    Food_Type = type;
    can_take = false;
    if (food_sprite) food_sprite->sprite = sprite;
    if (AN) AN->play("Drop");
}

void Food_Item::Can_Take() {
    Audio_Manager::Play(Audio_Type::角色, "角色_罐头落地");
    can_take = true;
    if (food_sprite) food_sprite->object().local_position.y = 0;
}

void Food_Item::update() {
    if (!can_take) {
        // Falls faster as it nears the floor.
        const float t = AN ? AN->normalized_time() : 1;
        // The drop is quadratic: from 1.5 the height is 1.125 at t = 0.5 and 0 at t = 1.
        if (food_sprite) food_sprite->object().local_position.y = drop_height * (1 - t * t);
        return;
    }
    const auto* director = Battale_Manager::Instance();
    if (!director) return;
    const platform::Vec3 at = object().position();
    // With several cats in reach the earliest in Cat_list eats, not the nearest.
    for (Character_Control* cat : director->Cat_list)
        if (!cat->is_dead && platform::flat_distance(cat->object().position(), at) <= take_range) {
            Eaten_By(*cat);
            return;
        }
}

void Food_Item::Eaten_By(Character_Control& cat) {
    Audio_Manager::Play(Audio_Type::角色, "角色_使用罐头");
    const float max = cat.Max_Health;
    switch (Food_Type) {
        case Material_type::素罐头: cat.Recover_Action(max * 0.25f, false); break;
        case Material_type::肉罐头: cat.Recover_Action(max * 0.5f, false); break;
        case Material_type::铁罐头: cat.Recover_Action(max * 0.5f, true); break;
        case Material_type::超级罐头: {
            cat.Recover_Action(max * 0.5f, false);
            // The buff's value is the cat's own base attack, read now, so a stronger cat gets a
            // larger one.
            const float attack = cat.Data.Get_Base_Attack();
            platform::log_info(std::to_string(attack));
            Audio_Manager::Play(Audio_Type::角色, "角色_获得BUFF");
            auto buff = std::make_unique<Promote_Attack_buff>();
            buff->Inite_Buff(super_buff_seconds, attack, &cat);
            cat.Get_new_Buff(std::move(buff));
            break;
        }
        default: break;
    }
    // The super can has already played its buff sound above, so the healing sound is left to the
    // other kinds.
    if (Food_Type != Material_type::超级罐头) Audio_Manager::Play(Audio_Type::角色, "角色_治疗");
    can_take = false;
    scene().destroy(object());
}
