// Hub button 15010: the project's plan nature ("SetPlanNatureBox"): one of four modes, and for the
// breakdown mode (1) and the construction mode (2) the marking block edited in "SetBreakDownBox".
// The record is the application record's plan nature state; OK stores it in the project's
// user-settings XML file, 1121 as the user's default.
#pragma once

#include <windows.h>

#include <hubrix/plan_nature.h>

#include "common/masterdata/data_system_state.h"

namespace setvane {

// What the entry keeps while the dialog runs.
struct PlanNatureDialogState {
  PlanNatureState work{};            // the working copy of the record
  DataSystemStateRecord graphics{};  // the project folder's graphic settings, for the samples
};
PlanNatureDialogState& PlanNatureDialog();

// The application record's plan nature state (null without one).
PlanNatureState* StoredPlanNature();
void OpenPlanNatureSettings(HWND owner);
// The radios, the enabled buttons, the shown names and OK from the working copy.
void ShowPlanNatureState(HWND dialog);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetPlanNatureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
