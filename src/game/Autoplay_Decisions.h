#pragma once
// The stand-in player's decisions, one file each.

// Fills every free hatchery slot with the oldest egg lying in storage.
void Autoplay_Hatchery();
