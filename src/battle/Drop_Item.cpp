/*
 * Moves a lobbed shot along a quadratic Bezier curve that bends after its target. Each frame
 * re-aims the end while the target can still be targeted, places the shot, then advances the curve
 * parameter by game time; past 1 it lands, deals its damage and finishes.
 */
#include "battle/Drop_Item.h"

#include "battle/Character_Control.h"
#include "platform/random.h"

using platform::Vec3;

void Drop_Item::Aim_At(Vec3 point) {
    end = point;
    // At half way the middle point weighs 0.5, so a height of 4 lifts the curve by only 2.
    midle = (start + end) * 0.5f + Vec3{0, height, 0};
}

void Drop_Item::Inite_item(Character_Control* target, Vec3 pos, float attack_value) {
    beiser = 0;
    height = 4;
    // The aim point first: a target already dragged away leaves the lob its aim.
    Aim_At(pos);
    Shoot_item::Inite_item(target, pos, attack_value);
    Refresh_End();
}

void Drop_Item::Refresh_End() {
    const Character_Control* target = Target.get();
    if (target && target->Is_Targetable()) Aim_At(target->object().position());
}

void Drop_Item::Fly_Action() {
    Spin(spin_speed);
    Refresh_End();
    const float t = beiser;
    p1 = start * ((1 - t) * (1 - t));
    p2 = midle * (2 * t * (1 - t));
    p3 = end * (t * t);
    Move_To(p1 + p2 + p3);
    beiser += time().delta_time;
    if (beiser > 1) Land();
}

void Drop_Item::Land() {
    Character_Control* target = Target.get();
    const bool hits = Hittable(target);
    if (target) {
        float hurt = 0;
        target->On_Hurt(ower_attack, hurt, Damage_Type::Shoot);
        if (is_magic) {
            const int more = platform::random().range(magic_low, magic_high + 1);
            // The handle is asked before each extra strike, since an earlier one may have removed
            // the target.
            for (int i = 0; i < more && Target.get(); ++i) target->On_Hurt(ower_attack * magic_share, hurt, Damage_Type::Shoot);
        }
    }
    Finish(hits);
}
