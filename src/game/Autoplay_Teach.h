#pragma once
// The stand-in player's training decision: while cans are in stock, the training
// room stays staffed. The most experienced idle cat that teaches takes an empty
// teacher's slot, the youngest idle cats fill the open seats, and a seated student
// without a can gets the cheapest one in stock; all through the panel's entry points.

void Autoplay_Teach();
