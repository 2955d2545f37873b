// The breakdown and construction block of the plan nature ("SetBreakDownBox"): the project the
// block refers to, the frame lines and their distances, the fill, the marking switches and the
// fixed size, with four samples of the result.
#pragma once

#include <windows.h>

#include <hubrix/plan_nature.h>

namespace setvane {

// What the dialog edits: the block of the working copy's mode and the block as it was.
struct BreakDownDialogState {
  PlanNatureMethod block{};
  PlanNatureMethod opened{};
  bool touchedLine = false, touchedFill = false;
  LineStyleData hostLine{};
  FillStyleData hostFill{};
  bool chooserOpen = false;
  int sampleDepth = 0;
};
BreakDownDialogState& BreakDownDialog();

// Edits the block of the plan nature working copy that belongs to its mode (the breakdown block in
// mode 1, the construction block otherwise): 1 when accepted (the block is then in the working
// copy).
int EditBreakDownSettings(HWND owner);
void ShowBreakDownBlock(HWND dialog);
// OK exactly while the project may be written and the block differs from the block as opened.
void EnableBreakDownOk(HWND dialog);

// A distance as stored: 0 to 10; the fixed size 10 to 100.
constexpr double kDistanceMin = 0, kDistanceMax = 10, kSizeMin = 10, kSizeMax = 100;

// The samples, each into its owner-drawn control.
void DrawBreakDownFillSample(HWND dialog, int control);
void DrawFrameSampleLarge(HWND dialog, int control);
void DrawFrameSampleBox(HWND dialog, int control);
void DrawFrameSampleBar(HWND dialog, int control);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetBreakDownDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
