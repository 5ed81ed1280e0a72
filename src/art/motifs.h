#pragma once
// Shapes and touches that several pictures share, so that items, rooms and the
// interface are drawn with one hand: stars, eggs, soft glows and the glossy shine.
#include "art/raster.h"

namespace art {

Shape star_shape(Vec2 center, float outer, float inner, int points, float turn_degrees = 0);
// Narrower at the top, as eggs are.
Shape egg_shape(Vec2 center, Vec2 radii);
Shape regular_polygon(Vec2 center, float radius, int sides, float turn_degrees = 0);

// A soft additive glow.
void glow(Raster& canvas, Vec2 center, float radius, Color color);
// A glossy highlight: a pale ellipse kept inside the shape.
void shine(Raster& canvas, const Shape& inside, Vec2 center, Vec2 radii, float strength = 0.45f);
// A lightning bolt inside a box.
Shape bolt_shape(Vec2 min, Vec2 max);

}  // namespace art
