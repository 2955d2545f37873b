// The analysis run: the launcher behind the progress window "Elemzes", the worker and the step
// driver that walks the field's pages in four passes, the end steps and the backward pass.
#pragma once

#include <windows.h>

#include "records/project_settings_record.h"

namespace analyra {

constexpr int kCheckRun = 202;

struct AnalysisRunState {
  int stepCode = 0;   // -1 full run, else the step; 201, 202, 203 the runs of the checks
  int pageCount = 0;  // P
  int placeCount = 0; // N
  bool displayActive = false;
  // The check selection as the check run copied it at its start; every check tests only this copy.
  // The analysis run clears it, so that none of those checks runs inside an analysis run.
  int32_t checkMask = 0;
};
AnalysisRunState& AnalysisRun();

// Step k is selected: its option is set in a full run, or the run is step k (step 11 also needs a
// cable sign write mode, step 22 a field that may be written).
bool StepSelected(const ProjectSettingsRecord& s, int stepCode, int step);
// The ticks of the progress bar for the run of P pages and N mounting places.
int AnalysisProgressTotal(const ProjectSettingsRecord& s, int stepCode, int pages, int places);

// The launcher: one step (1 .. 13, 22) or, with -1, the full run, behind the progress window.
void RunAnalysisStep(int step);
// The driver; 0 completed, 1 stopped.
int RunAnalysisSteps(int full);
// The page's load result (the page store's: 2 when its grid could not be read).
int LoadAnalysisPage(int page, int full, int tick);
void SaveAnalysisPage(int page, int full);
DWORD WINAPI AnalysisWorkerThread(LPVOID);

// The certified databases in use against the versions the field's plan recorded (the optical one
// only when forceOptical is set or the run analyses optical connections).
void CheckQualifiedSymbolVersions(int forceOptical);

// Shared by the runs behind the progress window "Elemzes" (analysis, search, recording): the
// window opened with the run's worker (its position and switches kept in the module state and
// the settings record), and the two ends of a worker: the report closed with the module's text
// `doneText` and the error count in the window and the sound played, or message 642 written and
// the window closed.
void OpenRunProgressWindow(LPTHREAD_START_ROUTINE worker);
void EndRunNormally(int doneText);
void EndRunStopped(bool reportOpen);

}  // namespace analyra
