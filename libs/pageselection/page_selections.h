// The page selections of the loaded field: which pages of each page list a documentation run
// outputs, kept per field in the selection file "Selected.Inf" (record database unit 15):
//
//   level 0, element 1: name "Field plans Selected for Brinvexo STROVAN V8.4", segment 1 the
//                       field totals, segments 2..9 the lists of kinds 1, 2, 3, 4, 6, 16, 18, 20
//   level 1, element s + 1 (mounting-place slot s): segment 1 kind 10, segment 2 kind 8
//   level 2, element p + 1 (position p in the technical plan list): segment 1 kind 12
//
// The file lies in the field folder while the field may be written, else in the user's copy
// "<installation>ZarvoWin32\Tmp\<project>.All\Selected<field %3i, blanks as _>.Inf".
#pragma once

#include <stddef.h>

#include "libs/pageoutput/page_selection.h"

namespace pageselection {

constexpr int kSelectionUnit = 15;
constexpr int kSelectionFields = 255;
constexpr int kSelectionPlaces = 255;
constexpr int kSelectionTechnicalPlans = 256;
constexpr int kSelectionFieldLists = 8;
extern const char kSelectionFileName[];     // the current element name
extern const char kOldSelectionFileName[];  // "... V6.0", upgraded when the file may be written
// The plan kinds of the eight field lists, in their segment order (segments 2..9).
extern const int kSelectionFieldKinds[kSelectionFieldLists];

struct PageSelections {
  pageoutput::PageSelectionRecord fieldLists[kSelectionFieldLists];
  pageoutput::PageSelectionRecord kind10[kSelectionPlaces];
  pageoutput::PageSelectionRecord kind8[kSelectionPlaces];
  pageoutput::PageSelectionRecord kind12[kSelectionTechnicalPlans];
  pageoutput::PageSelectionTotals fieldTotals[kSelectionFields];
  pageoutput::PageSelectionTotals circuitTotals;
  pageoutput::PageSelectionTotals technicalTotals;
  pageoutput::PageSelectionRecord work;  // the selection dialogs' work copy
  int fieldSlot = 0;                     // the loaded field - 1
  int technicalCount = 0;                // technical plans in the list when loaded
  int currentTechnical = 0;              // position of the plan state's technical plan
  bool fileOpen = false;
  bool fileMissing = true;               // also set by "all / none of every list": the next save rewrites
  bool rootMode = false;                 // the plans dialog of the facility field keeps the circuit totals
};
PageSelections& Selections();

// The record of a list: kinds 1..4, 6, 16, 18, 20 (index ignored), 10 and 8 (mounting-place slot
// 0..254), 12 (position 0..255 in the technical plan list); null for any other.
pageoutput::PageSelectionRecord* SelectionOf(int kind, int index);
// A mounting-place slot (0..254) whose pages take part: a numbered place with a list element.
bool PlaceInUse(int slot);

// The file name of the current field with the extension (".Inf", ".Tmp"); the user's folder is made.
void MakePageSelectionFilePath(char* out, size_t size, const char* extension);
// Opens unit 15 for writing (with `create`, a new file when none opens): 0 the unit is open, or the
// file is absent without create; 1 an error (unreadable or foreign name, failed creation).
int OpenPageSelectionFile(int create);
// A V6.0 file, open in unit 15, compressed into the current layout and named V8.4.
void UpgradePageSelectionFile();
// Loads the current field's selection and brings it up to the plan's page counts. Mode 1 applies
// every record's state again afterwards (an "all" list is all, a list of none has no stray bits).
// 0, or 1 when the file is there but cannot be opened or read or carries another name.
int LoadPageSelections(int mode);
// Writes what changed; the file is deleted first when it was missing at the last open or when
// nothing is selected (an empty choice leaves no file). The last record database result.
int SavePageSelections();
void SumCircuitSelection();
void SumTechnicalPlanSelection();
void SumFieldSelection();
// The selection of scope 0: only the current page of the current list, when it is 1..512.
void SelectCurrentPageOnly();
// Clears every record and total of the loaded field.
void ClearPageSelections();

// Kinds 10 and 8 of the mounting place at slot + 1 (1-based) as the current page source: the place
// record's element, 0 when there is no such place.
int SetPageListKind10_Docuvane(int place);
int SetPageListKind8_Docuvane(int place);

}  // namespace pageselection
