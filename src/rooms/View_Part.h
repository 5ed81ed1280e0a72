#pragma once
// A drawn part of a room's view: a child object at a point of the bay with one
// sprite renderer. Every room view builds its furniture, lamps and shelves this way.
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

platform::Sprite_Renderer& Add_View_Part(platform::Game_Object& parent, const char* name, platform::Vec3 at,
                                         platform::Sorting_Layer layer, int order = 0);
