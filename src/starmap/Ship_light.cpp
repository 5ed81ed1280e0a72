/*
 * Counts a pause down, then advances a sine until it leaves its positive half, where the light
 * goes dark and the next pause starts.
 */
#include "starmap/Ship_light.h"

#include <cmath>

#include "platform/random.h"

void Ship_light::awake() { Gap_Cur_time = platform::random().range(0.0f, 10.0f); }

void Ship_light::update() {
    const float dt = time().delta_time;
    if (Gap_Cur_time > 0) {
        Gap_Cur_time -= dt;
        return;
    }
    time_valie += dt * speed;
    value_1 = Max_Light_value * std::sin(time_valie);
    if (light_mask) light_mask->intensity = value_1 > 0 ? value_1 : 0;
    if (value_1 <= 0) {
        Gap_Cur_time = Gap;
        time_valie = 0;
    }
}
