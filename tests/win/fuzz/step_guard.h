// Ends the fuzz program at once on a crash or a hang, naming the step that was running.
#pragma once

#include <string>

// Installs the crash filter and starts the watchdog thread once per process. A step that runs
// longer than the limit (BRINTAL_FUZZ_STEP_LIMIT_MS, 20 s unless set) counts as a hang.
void InstallStepGuard();

// Brackets one step: the description is what a crash or a hang report names.
void BeginStep(const std::string& description);
void EndStep();

// The last steps run, oldest first, for a report.
std::string RecentSteps();
