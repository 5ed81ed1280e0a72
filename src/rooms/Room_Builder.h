#pragma once
// Puts the rooms into the colony scene, each in its bay of the ship layout with
// its stand points and shelf, and tells the stock which room is storage. Room
// kinds without behaviour yet get no object.
#include "data/Ship_Layout.h"
#include "platform/scene.h"

void Build_Rooms(platform::Scene& scene, const Ship_Layout& layout);
