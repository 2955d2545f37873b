// The cable editor "KabelekBox": the cable types (level 1) and their constructions (level 2) of the
// open cable store, each level's names kept as a tagged list of 31-byte items in segment 1 of its
// owner; the CableTypeRecord of the current construction (article code, core count, outer
// diameter, the materials at both ends, the core names), the cost record of a construction and
// the optical data of a type; the selection kept in the editor's state file ("Kabelek.Sta").
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "libs/masterdialogs/cable_records.h"

namespace datora {

constexpr double kMaxCableDiameter = 200.0;
// The list items and buffers, the selection record and the texts of the store: cable_records.h.

constexpr int kCableTypeTimeSegment = 3;
constexpr int kConstructionCostSegment = 3;
constexpr int kConstructionTimeSegment = 4;

struct CableEditorState {
  int unit = 0;
  HWND dialog = nullptr;
  CableTypeList types = {};
  CableConstructList constructions = {};
  int typeCount = 0;
  int constructionCount = 0;
  CableSelection selection = {};
  int32_t typeFlags = 0;     // lifecycle flags of the current type
  bool optical = false;      // the current type carries valid optical data
  bool recordChanged = false;  // the construction's record differs from the stored one
  bool versionCheckStarted = false;  // the dialog's version check, once per dialog
  HBRUSH scopeBrush = nullptr;
  std::string stateFile;
};
CableEditorState& CableEditor();

// Changed 255, no type or construction, the names "Nincs tipusa" and "(48x?.?mm2)", empty lists and
// the shared CableTypeRecord at its defaults.
void ResetCableSelection();
// Runs the editor on the open cable store (the module's current unit). 0 when it could not open
// (the optical name lists are not available).
int OpenCableEditor(HWND parent);

// The core count a construction's name gives: the decimal number at its start (leading blanks
// skipped) when it is 1..126, else 0.
int CoreCountFromName(const char* name);
// The cost description of a construction into the module's cost record: plan text 164 padded to 8
// characters, the type name, " / ", the construction name; a unit "db" or empty becomes "fm".
void BuildCableCostDescription(const char* typeName, const char* constructionName);
// The price rows of the module's cost record without a maker text dropped, the rows after them
// moved up and the freed rows cleared.
void DropUnmakeredPriceRows();
// The end's code resolved against the workspace material database: the material number, 0 when no
// material carries it (in scope 3 every code is accepted with number 0).
int ResolveEndMaterialCode(const char* code, int* materialNumber);

// The editor's steps, also run by the dialog's buttons.
void LoadCableLists();
int StoreCableFields(HWND dialog);
void ShowCableFields(HWND dialog, bool codeAndCountOnly);
int NewOrRenameCableType(HWND dialog, HWND anchor, bool isNew);
int NewOrRenameConstruction(HWND dialog, HWND anchor, bool isNew);
int DeleteCableType(HWND dialog);
int DeleteConstruction(HWND dialog);
int SaveCableTypeList();
int SaveConstructionList();

}  // namespace datora
