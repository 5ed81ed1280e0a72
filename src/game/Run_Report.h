#pragma once
// The JSON report of a headless run: the colony as it stands at the end, and what
// the recorder saw during the run.
#include <string>

class Chaos_Player;
class Run_Recorder;

// `chaos`, when given, is the random player: what it did, by kind, and the colony time it played.
std::string make_run_report(const Run_Recorder& recorder, const Chaos_Player* chaos = nullptr);
