#pragma once
// The JSON report of a headless run: the colony as it stands at the end, and what
// the recorder saw during the run.
#include <map>
#include <string>

class Run_Recorder;

// `chaos`, when given, is what the random player did, by kind.
std::string make_run_report(const Run_Recorder& recorder, const std::map<std::string, int>* chaos = nullptr);
