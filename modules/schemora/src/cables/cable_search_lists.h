// The two lists of the cable search dialog and what decides which of their rows are shown: the
// search state the dialog keeps, the place cable list (the cables of the fields' cable files,
// tab 0) and the filters of its rows and of the field connect list's rows (tab 1,
// field_connect_file.h).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"

namespace schemora {

struct FieldConnectCable;

// The state of the cable search dialog (one per module run).
struct CableSearchState {
  int PlaceFilterMode = 0;  // 0 by the toggles below, 1 one place, 2 between two places
  int ShowInnerCables = 1;  // mode 0: cables whose both ends are in the current field
  int ShowCrossFieldCables = 1;  // mode 0: cables that leave the current field
  int FieldFilterMode = 0;  // 0 all fields, 1 the current field, 2 the chosen field
  int PlaceCableFieldFilter = 0;  // the field chosen for the place cable list (0 none yet)
  int SearchPlace = 0, SearchOtherPlace = 0;  // 1-based mounting places
  int ActiveCableTab = 0;  // 0 place cables, 1 field connect cables
  int SelectedCableRow = -1;
  int SelectedCore = 0;
  int JumpOnClose = 0;
};
CableSearchState& CableSearch();

enum PlaceCableKind : uint8_t { kPlaceCableNotLoaded = 0, kPlaceCableEntry = 1, kPlaceCableFieldHeader = 2 };

struct PlaceCable {
  uint8_t Kind = 0;
  uint8_t CableFieldIndex = 0;  // cable field number - 1
  int16_t CableNumber = 0;      // cable index + 1
  uint8_t EndsSwapped = 0;
  int32_t StartPlace = 0, StartPanel = 0, EndPlace = 0, EndPanel = 0;
  uint8_t RMark = 0, Sequence = 0, ManualSequence = 0;
  CableRecordBuffer Cable;  // the record with its cores
};

struct PlaceCableList {
  std::vector<PlaceCable> entries;  // grows by 1024 entries
  int count = 0;
};
PlaceCableList& PlaceCables();

// Fills the place cable list from the cable files of the used cable fields: 0 with the list
// allocated, 1 without memory. ESC ends the loading with one row of Kind 0.
int LoadPlaceCableList(HWND owner);
void FreePlaceCableList();

// 1 when the row of the list passes the dialog's place and field filters.
int PlaceCableRowPasses(int row);
int FieldConnectRowPasses(int row);

// Which end of a field connect row is shown first (column 0) and second (column 1): 0 end A,
// 1 end B.
int FieldConnectShownEnd(const FieldConnectCable& row, int column);

// The windows of the open cable search dialog and the descriptors of its lists: the cable list
// "KabelSearch" of the child window, the core list ("KabelErSearchC" with the core names,
// "KabelErSearch" without), the two place lists.
struct CableSearchWindows {
  HWND dialog = nullptr, child = nullptr, list = nullptr, coreList = nullptr;
  HWND placeList = nullptr, otherPlaceList = nullptr;  // 10402 SearchPlace, 10201 SearchOtherPlace
  ListControlDesc cables{}, coresNamed{}, coresPlain{}, places{}, otherPlaces{};
};
CableSearchWindows& CableSearchView();
// The core list descriptor the project's cable drawing options ask for.
ListControlDesc& CableSearchCoreDesc();

// The rows of the active tab (0 place cables, 1 field connect cables): their number and whether
// row i is a cable, its cable number and cable field (1-based).
int CableSearchRowCount();
bool CableSearchRowIsCable(int row);

// The texts of a row's column of the cable list (0..13 as the list shows them; 3 and 4 the two
// ends in the order shown), of a field connect end, and of a core list column.
void CableSearchRowText(int row, int column, char* out, size_t size);
// The text of end 0 (A) or 1 (B) of a field connect row: the field (when it is not `field`, and
// `field` is not -1), the place and panel, the end's target and its state marks, "*" for a place
// that matched none of the plan's.
void FieldConnectEndText(const FieldConnectCable& row, int field, int end, char* out, size_t size);
void CableSearchCoreText(int row, int core, int column, char* out, size_t size);
// 1 when core k (0-based) of the row has a position on a sheet of the current field.
bool CableSearchCoreHasPosition(int row, int core);

// Refills the cable list with the passing rows of the active tab and selects the cable last
// worked on (or the first passing cable); fills the core list when a row is selected.
void FillCableSearchList(HWND list, ListControlDesc* desc);
// The owner drawing of one row of the cable list.
void DrawCableSearchRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc);
void ShowCableSearchDetails(HWND dialog);
void ClearCableSearchDetails(HWND dialog);
void FillCableSearchCoreList(HWND coreList, ListControlDesc* desc);
// A core chosen in the core list (item data: core index): OK and 10414 enabled and SelectedCore
// set only for a core with a position.
void CableSearchCoreChosen(HWND dialog, int core);
void UpdateCableSearchFilterControls(HWND dialog);
void UpdateCableSearchTabControls(HWND dialog);
// One row of a place cable list view of the cable dialogs: the loaded cable file's cable index
// 0..1021 (read first with the read flag) into the row's columns.
void FillPlaceCableListRow(HWND list, int read, int row, int cableIndex);
// The double click of the cable dialogs' core lists: OK posted when a core is chosen, else a beep.
void PostOkWhenCoreChosen(HWND dialog);

// The field sign and the field's id (only the sign for a field outside 1..255).
std::string FieldSignText(int field);
// The field sign and the field's id in control 10202 of the dialog (only the sign for field 0).
void ShowCableSearchField(HWND dialog, int field);

// The two toggles of place filter mode 0 (32107 inner cables, 32108 cross-field cables): one of
// them stays on, so switching one off while the other is off turns the other on.
void SetPlaceCableToggle(int id, int on);

}  // namespace schemora
