#pragma once
// What the colony scene shows around the cats and rooms: the camera, the turning
// starry backdrop and the ship's hull, all placed from the ship layout.
#include "data/Ship_Layout.h"
#include "platform/scene.h"

void build_ship_view(platform::Scene& scene, const Ship_Layout& layout);
// The camera and the turning backdrop alone, behind the title screen.
void build_sky_view(platform::Scene& scene);
// The hull, the colony's biggest picture, painted on a painter while the title
// shows (from its second frame), so that entering the colony does not wait for it.
void paint_ship_ahead(platform::Scene& scene, const Ship_Layout& layout);
