// The porter after a victory: walks to the item it was given, carries exactly that
// one back to the troop's spot and takes the next waiting item, if any. It moves
// by game time and lands on its point, so no speed jumps across its arrival circle.
#include <algorithm>
#include <string>

#include "battle/Battale_Manager.h"
#include "battle/Battle_Template.h"
#include "battle/Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "colony/Abanden_Item.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics_collider.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"

using platform::Vec3;

namespace {

constexpr int carried_order = 2;

Vec3 porter_home() {
    const auto* director = Battale_Manager::Instance();
    return director ? director->Porter_Home() : Vec3{};
}

}  // namespace

void Character_Control::Start_Walk() {
    if (colde) colde->enabled = false;
    Set_Body_Static(false);
    speed_mult = battle_template.porter_speed_mult;
    orignal_point = porter_home();
    if (AN) {
        AN->speed = porter_anim_speed;
        AN->play(walk_anim, 0.2f, platform::random().range(0.0f, 1.0f));
    }
}

void Character_Control::Set_Proter_Task(Vec3 targt, Abanden_Item* item) {
    if (!item) return;
    platform::log_info(std::to_string(targt.x) + " " + std::to_string(targt.y) + "," +
                       enum_name(item->Data.material_Type));
    Cur_abande = item->handle_as<Abanden_Item>();
    proter_mater = item->Data;
    Target_point = targt;
    Start_Walk();
    Show_Porter(true);
    carrying = false;
    trip_logged_ = false;
    on_Back = false;
    Back_ship = false;
    on_Start = true;
}

void Character_Control::Come_Back_Task() {
    Start_Walk();
    Back_ship = false;
    on_Start = false;
    on_Back = true;
}

bool Character_Control::Walk_To(Vec3 point) {
    const Vec3 at = object().position();
    const float step = tuning_frame_time * Data.Get_Add_speed() * speed_mult * time().delta_time;
    const float left = platform::flat_distance(at, point);
    if (left <= arrive_radius || left <= step) {
        Set_rb_velocty({});
        object().set_position({point.x, point.y, at.z});
        return true;
    }
    Set_Cur_Direct(point);
    Move_Action();
    return false;
}

void Character_Control::Porter_Logic() {
    if (on_Start) {
        if (!trip_logged_) platform::log_info("Proter_logic");
        trip_logged_ = true;
        if (!Walk_To(Target_point)) return;
        // Only the item it was given: another porter's may lie on the same spot.
        if (Abanden_Item* item = Cur_abande.get()) {
            if (auto* sprite = item->object().get<platform::Sprite_Renderer>()) sprite->order_in_layer = carried_order;
            item->object().set_parent(proter_point, false);
            item->object().local_position = {};
            carrying = true;
            if (auto* spawner = Spawn_Manager::Instance()) spawner->Forget_Loose(*item);
        }
        on_Start = false;
        on_Back = true;
        return;
    }
    if (!on_Back || !Walk_To(orignal_point)) return;
    if (Abanden_Item* item = Cur_abande.get(); item && carrying) scene().destroy(item->object());
    Cur_abande = {};
    carrying = false;
    Show_Porter(false);
    on_Back = false;
    Back_ship = true;
    on_Start = false;
    auto* spawner = Spawn_Manager::Instance();
    if (spawner && spawner->Task_proter_count > 0) {
        Vec3 point;
        if (Abanden_Item* next = spawner->Get_lock_item(point)) Set_Proter_Task(point, next);
    }
    if (auto* director = Battale_Manager::Instance()) director->Complite_proter();
}

void Character_Control::Stop_Porter() {
    if (Abanden_Item* item = Cur_abande.get(); item && carrying) scene().destroy(item->object());
    Cur_abande = {};
    carrying = false;
    on_Start = false;
    on_Back = false;
    Back_ship = true;
    Set_rb_velocty({});
    Show_Porter(false);
}

// A porter back at the ship is gone from the field, its health bar with it.
void Character_Control::Show_Porter(bool shown) {
    if (Modle) Modle->set_active(shown);
    if (healt_root) healt_root->set_active(shown);
}
