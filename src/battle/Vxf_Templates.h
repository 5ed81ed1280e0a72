#pragma once
// The effect templates of the field: what each effect type looks like and how
// long it lives. The spawner keys them by type.
#include <optional>
#include <vector>

#include "art/projectile_art.h"
#include "battle/Battle_Types.h"
#include "platform/math.h"

namespace platform {
class Game_Object;
class Scene;
}  // namespace platform
class Vxf_Item;

struct Vxf_Template {
    VXF_Type type = VXF_Type::Null;
    float life = 1;              // seconds on the field
    int count = 16;              // sparks of its picture
    float speed = 2;
    float size = 0.12f;
    float gravity = 0;
    platform::Color color{1, 1, 1, 1};
    platform::Color end_color{1, 1, 1, 0};
    // The gravity well's pull; zero range for a picture only.
    float well_range = 0;
    float well_force = 0;
    // A painted picture over the sparks, raised this far above the effect's point.
    std::optional<art::Projectile_Picture> picture = std::nullopt;
    float picture_lift = 0;
};

// Every effect that something spawns; Dush_Run and Hit_punch are spawned by nothing.
const std::vector<Vxf_Template>& Vxf_Template_List();

// Builds the effect's object under the parent: its picture and its behaviour.
Vxf_Item& Build_Vxf(const Vxf_Template& t, platform::Scene& scene, platform::Game_Object* parent);
