#pragma once
// Test battles the benchmarks share, on a colony scene already loaded.
namespace bench {

// Cats (level 10) against enemies of every kind in turn. An endless battle never
// ends: nobody can be worn down and the clock stands far off, so every frame
// still walks, scans, strikes and redraws the health bars.
bool Start_Test_Battle(int cats, int enemies, bool endless);
// The same, every fighter on both sides also given one cooldown skill and one
// passive of the field's genes, in turn.
bool Start_Skill_Battle(int cats, int enemies, bool endless);
// The same, every fighter given one of the ranged genes in turn (8-10, 12-15).
bool Start_Ranged_Battle(int cats, int enemies, bool endless);
// Frames until the battle has started (its half-second spawn wait is over).
void Run_Until_Fighting();

}  // namespace bench
