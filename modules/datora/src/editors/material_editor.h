// The material editor "EgyebAnyagBox": the groups (level 1), sub-groups (level 2) and materials
// (level 3) of the open material store, each level's names kept as a "Material_V10.0" list in
// segment 1 of its owner; the article code, cost description and property of a material; the
// take-over of a material from another database through the selection library; the selection
// kept in the editor's state file ("Anyagok.Sta").
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "editors/editor_pattern.h"

namespace datora {

// MaterialSelection, the 130-byte selection of the state file: libs/masterdialogs/material_records.h.

// The three lists of the editor, by the level of their items less one.
enum MaterialListIndex { kGroups = 0, kSubGroups = 1, kMaterials = 2 };

constexpr int kMaterialCostSegment = 3;
constexpr int kMaterialPropertySegment = 4;
constexpr int kMaterialTimeSegment = 5;
constexpr int kSubGroupTimeSegment = 3;

struct MaterialEditorState {
  int unit = 0;
  HWND dialog = nullptr;
  MaterialList lists[3] = {};
  int counts[3] = {0, 0, 0};
  MaterialSelection selection = {};
  int32_t subGroupFlags = 0;   // lifecycle flags of the current sub-group
  HBRUSH scopeBrush = nullptr;
  std::string stateFile;       // the editor's state file of the open database
};
MaterialEditorState& MaterialEditor();

// Changed 255, no element chosen, the names "Nincs elnevezve...", empty lists, the code "?".
void ResetMaterialSelection();

// Runs the editor on the open material store (the module's current unit) and saves the selection
// to the editor's state file when it changed. 0 when the lists could not be prepared.
int OpenMaterialEditor(HWND parent);

// The editor's steps, also run by its dialog's buttons (the anchor is the button's window).
// Loads the lists from the group list down, keeping the chosen elements that are still there.
void LoadMaterialLists();
// Makes row `row` of a list current and loads the lists below it.
void SelectMaterialRow(HWND dialog, int list, int row);
// New (or rename of the current element) on the list's level: 1 when something was written.
int NewOrRenameMaterialElement(HWND dialog, HWND anchor, int list, bool isNew);
// Delete of the current element of the list with everything below it: 1 when deleted.
int DeleteMaterialElement(HWND dialog, int list);
// Take-over of a material into the current sub-group (button 1319): 1 when a material was written.
int TakeOverMaterial(HWND dialog, HWND anchor);
// Writes a list (names and flags refreshed from the elements) and stamps the store signature.
int SaveMaterialList(int list);

// The current element number and name of a list's level.
int CurrentElement(int list);
std::string CurrentName(int list);

}  // namespace datora
