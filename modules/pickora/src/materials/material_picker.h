// The material picker SetAnyag: a material chosen from the material store of a scope the caller
// allows, in the tree face "EgyebAnyagBox" (groups, sub-groups, materials) or the list face; the
// material's sub-group, names and article code handed back, its store left open for the caller.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/masterdialogs/material_records.h"

namespace pickora {

constexpr int kMaterialMakerKind = 8;
constexpr int kMaterialLevel = 3;

struct MaterialPickerState {
  datora::MaterialList* lists[3] = {nullptr, nullptr, nullptr};  // the frame's work buffers
  int counts[3] = {0, 0, 0};
  datora::MaterialSelection selection = {};
  char code[15] = {0};
  int32_t subGroupStatus = 0;
  int32_t materialStatus = 0;
  int callerMaterial = -1;
  int requiredKind = 1;         // the caller's required property kind + 1; 1 none
  int propertyError = 0;        // 1: never ask about a property mismatch
  bool callerPosition = false;  // the caller's material is shown
  datora::MaterialSelection callerRecord = {};
  int startScope = 0;
  int startQualified = 0;
  int scopeFlags = 0;
};
MaterialPickerState& MaterialPicker();

// The lifecycle flags of a sub-group (its time segment), 0 where it has none.
int32_t MaterialSubGroupStatus(int unit, int subGroup);
// Nothing chosen: the unnamed texts, the code "?", the lists empty.
void ResetMaterialPickerSelection();
// The caller's material as the start position when the preset asks for it (see the source).
void TakeCallerMaterialPosition();
// The lists from the group down, keeping the chosen elements where they are and taking the first
// ones where none is chosen, with the article code of the material.
void LoadMaterialTree(int unit);
// 1 when nothing is asked (the switch set, or the material has the required kind), else the
// Yes/No/Cancel answer of the question.
int AskMaterialPropertyMismatch(HWND owner, int unit, int material);
// OK's questions on the chosen material of the store on the unit: the outdated question, then the
// property question with a required kind. IDOK to take it, IDNO to keep the dialog, IDCANCEL to
// end it without a choice.
int ConfirmMaterialChoice(HWND dialog, int unit);
// The list face "ListasAnyagKivalasztas_Box": non-zero for a choice.
int PickMaterialFromList(HWND owner, int scopeFlags);
// While the list face's worker runs (or has not been waited for).
bool MaterialListBusy();
// "AnyagKivalasztasSet_Box" right of the anchor: 32101 the "PropertyError" switch; Cancel keeps it.
int ShowMaterialPickerSettings(HWND owner, int anchorId);
int PickMaterialFromTree(HWND owner, int scopeFlags);
INT_PTR CALLBACK MaterialTreeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace pickora
