#pragma once
// The stand-in player's hatchery decision.

// Fills every free hatchery slot with the oldest egg lying in storage.
void Autoplay_Hatchery();
