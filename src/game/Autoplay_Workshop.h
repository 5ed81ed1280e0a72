#pragma once
// The stand-in player's workshop decision: while storage runs low on vegetable
// cans, one line of the workshop makes them, chosen and ordered through the
// panel's chooser and count buttons as a player would.

// Below this many vegetable cans in storage the decision orders more.
inline constexpr int autoplay_vegetable_can_threshold = 10;
// How many cans one order asks for.
inline constexpr int autoplay_vegetable_can_batch = 5;

void Autoplay_Workshop();
