// The cable picker SetKabelTipus: a cable type and one of its constructions chosen from the cable
// store of a scope the caller allows, in the tree face "KabelekBox" (its procedure exported as
// KabelekDlg) or the list face; the core count, core names and optical data handed back. The
// local store is closed before the picker returns.
#pragma once

#include <stdint.h>

#include <hubrix/optical_terminals.h>

#include <windows.h>

#include "libs/masterdialogs/cable_records.h"

namespace pickora {

constexpr int kCableMakerKind = 6;

struct CablePickerState {
  datora::CableTypeList* types = nullptr;               // the frame's work buffers
  datora::CableConstructList* constructions = nullptr;
  int typeCount = 0;
  int constructionCount = 0;
  datora::CableSelection selection = {};
  char noTypeText[datora::kCableNameSize] = "Nincs tipusa";
  int32_t typeStatus = 0;
  int32_t constructionStatus = 0;
  int currentCore = 0;
  int callerConstruction = -1;
  int coreCount = 0;            // the caller's core count, 0 none
  bool callerPosition = false;
  datora::CableSelection callerRecord = {};
  int startQualified = 0;
  bool versionChecked = false;  // the plan versions checked once per dialog
};
CablePickerState& CablePicker();

// Nothing chosen: the type-less text and "(48x?.?mm2)", the lists empty, the cable record cleared.
void ResetCablePickerSelection();
// The lists from the type down, keeping the chosen elements where they are and taking the first
// ones where none is chosen, with the construction's cable record.
void LoadCableTree(int unit);
void TakeCallerCablePosition();
int PickCableFromTree(HWND owner, int scopeFlags);
// The chosen construction's core count, core names and the type's optical data kept for the
// caller, read from the store on the unit before it is closed.
void TakeCableChoice(int unit);
// The list face "ListasKabelKivalasztas_Box": non-zero for a choice.
int PickCableFromList(HWND owner, int scopeFlags);
// While the list face's worker runs (or has not been waited for).
bool CableListBusy();
// "OpticalNetworksCableBox": the optical data of the current type, or "-" in all five fields.
void ShowCableOpticalBox(HWND owner);

}  // namespace pickora

extern "C" INT_PTR CALLBACK KabelekDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
