/*
 * Adds speed times frame time times factor to each layer's rotation, skipping null layers; at
 * 0.08, Sky_1 turns 1.2 degrees a second.
 */
#include "core/BackGround_Control.h"

void BackGround_Control::update() {
    const float step = Sky_rotate_Base_speed * time().delta_time;
    struct Layer {
        platform::Game_Object* object;
        float factor;
    };
    for (const Layer& layer : {Layer{Sky_1, 15}, Layer{Sky_2, 10}, Layer{Sky_3, 5}, Layer{start_1, -15}, Layer{start_2, 15}})
        if (layer.object) layer.object->local_rotation += step * layer.factor;
}
