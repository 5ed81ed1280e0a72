#pragma once
// What the colony scene shows around the cats and rooms: the camera, the turning
// starry backdrop and the ship's hull, all placed from the ship layout.
#include "data/Ship_Layout.h"
#include "platform/scene.h"

void build_ship_view(platform::Scene& scene, const Ship_Layout& layout);
// The camera and the turning backdrop alone, behind the title screen.
void build_sky_view(platform::Scene& scene);
