// The cable construction-state dialog "KabelKoltsegKodDlgBox" (command 13764): the cables of
// every field the open field's mounting places belong to, grouped by field behind a header row,
// filtered by state, end places and field, and the pending states written into byte 78 of the
// cable records, one field's cable file in one batch.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "change_summary.h"
#include "common/fieldfiles/cable_records.h"
#include "state_dialog_frame.h"

namespace schemora {

enum CableCostKind : uint8_t { kCableRowNotLoaded = 0, kCableRow = 1, kCableFieldHeader = 2 };
constexpr int kCableCostFields = 254;
constexpr int kCableCostBlockRows = 512;

struct CableCostItem {
  uint8_t kind = kCableRowNotLoaded;
  uint8_t field = 0;          // field number - 1
  int16_t cable = 0;          // index in the field's cable table + 1
  uint8_t current = 0;        // the record's construction state
  uint8_t pending = 0;
  uint8_t exchanged = 0;      // the ends were put in place order
  int32_t startPlace = 0, startPosition = 0, endPlace = 0, endPosition = 0;
  uint8_t rMark = 0;          // table-entry bytes 24, 20 and 18
  uint8_t sequence = 0;
  uint8_t manualSequence = 0;
  CableRecordBuffer record;   // the record as read (its cores are not read)
};

struct CableCostDialogState {
  int16_t fieldRows[kCableCostFields] = {};  // cable rows per field index
  std::vector<CableCostItem> rows;
  bool loaded = false;
  CostChangeCounters counters;
};
CableCostDialogState& CableCostDialog();
CostDialogWindow& CableCostWindow();
// Places A and B of the cable dialog, kept for the module's lifetime (-1 while unset).
struct CableCostPlaces {
  int a = -1;
  int b = -1;
};
CableCostPlaces& CableCostScopePlaces();

// Builds the rows: 0 (also after ESC, which ends the list with one not-loaded row), 1 when the
// dialog must close.
int LoadCableCostItems(HWND dialog);
bool CableCostItemFilter(const CableCostItem& row);
// The fields with cable rows marked 2 in the module's field table, the others 0xFF.
void MarkFieldsWithCables();
CostChangeCounters CountCableCostStates();
// The ends a row shows (start place and position, end place and position) and its exchanged flag:
// in the place scopes a cable whose end is place A is shown from A.
struct ShownCableEnds {
  int startPlace, startPosition, endPlace, endPosition, exchanged;
};
ShownCableEnds CableRowEnds(const CableCostItem& row);
// The written count. A field's records go in one batch: the field's file is rewritten whole or
// not at all; rows not written keep their pending state and the status line names the first.
int ApplyCableCostCodes(HWND dialog);

INT_PTR CALLBACK CableCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void OpenCableCostCodeDialog();

}  // namespace schemora
