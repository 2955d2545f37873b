// The registry generation of 1623 ("RajzGeneralBox"): the worker under the progress window
// "TervGeneralas" collects the registry of the scope's fields, writes it as the registry pages of
// the current field from "StartPage" (pages/registry_pages), writes the error report, plays the end
// sound and shows the first registry page.
//
// A run that the user stops keeps what it wrote whole: the page in hand is saved, the page titles of
// the pages written are stored, and no page of the earlier registry beyond them is deleted; the
// report and the progress window say that the registry is incomplete. Only a run that ends by
// itself cuts the pages the new registry no longer needs.
#pragma once

#include <windows.h>

#include "pages/registry_pages.h"

namespace planora {

constexpr int kGenerationStartText = 200;
constexpr int kGenerationDrawText = 201;
constexpr int kGenerationReportTitle = 202;
constexpr int kGenerationCountText = 203;
constexpr int kGenerationStoppedText = 204;

struct GenerationRunState {
  int busy = 0;                // from the worker's start to its end
  bool stopped = false;        // the last run was stopped before the registry ended
  bool generated = false;      // the last run wrote registry pages
  int errors = 0;              // the last run's report count
  RegistryPagesResult pages;   // the last run's pages
};
GenerationRunState& GenerationRun();

// The collected registry written as pages (the counting pass, then the drawing pass); the registry
// must have been collected and the current field's registry pages made current. false when nothing
// was written (scope 1 without a selected field, a run stopped before it drew).
bool GeneratePlanRegistryPages(RegistryPagesResult* result);

// The run started from the generation dialog: a second start while one is busy beeps.
void StartRegistryGeneration(HWND dialog);

}  // namespace planora

// The worker's routine (the progress window starts it on 21001); the tests call it directly.
DWORD WINAPI RegistryGenerationThread(LPVOID);
