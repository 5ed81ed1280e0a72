#pragma once
// The JSON report of a headless run: the colony as it stands at the end, and what
// the recorder saw during the run.
#include <string>

class Run_Recorder;

std::string make_run_report(const Run_Recorder& recorder);
