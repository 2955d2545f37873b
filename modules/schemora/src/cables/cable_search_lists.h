// The two lists of the cable search dialog and what decides which of their rows are shown: the
// search state the dialog keeps, the place cable list (the cables of the fields' cable files,
// tab 0) and the filters of its rows and of the field connect list's rows (tab 1,
// field_connect_file.h).
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"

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

// The two toggles of place filter mode 0 (32107 inner cables, 32108 cross-field cables): one of
// them stays on, so switching one off while the other is off turns the other on.
void SetPlaceCableToggle(int id, int on);

}  // namespace schemora
