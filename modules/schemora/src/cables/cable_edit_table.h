// The cable edit table behind the cable edit dialog (command 22027): every cable of every field of
// the project, read from the fields' cable files, each with a working image that the dialog
// changes and a stored image that stays as read; the comparison of the two (which cables changed
// and in what); and the save, which writes back only the changed cables. Nothing reaches a cable
// file before the user confirms the closing question.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "common/fieldfiles/cable_records.h"

namespace schemora {

enum CableEditRowKind : uint8_t { kRowEmpty = 0, kRowCable = 1, kRowFieldHeader = 2 };

// One row of the table: a field header (kind and field only) or a cable with its two images.
struct CableEditEntry {
  uint8_t RowKind;
  uint8_t FieldIndex;   // field number - 1
  int16_t CableIndex;   // 0..1021 in the field's cable table
  uint8_t EndsSwapped;  // the table's ends were exchanged so that the start comes first in place order
  int32_t StartPlace, StartPanel, EndPlace, EndPanel;
  uint8_t RMark;
  uint8_t Sequence;
  uint8_t ManualSequence;
  uint32_t ModFlags;
  int32_t CoreMap[kCableCores];  // per position of the new order, the core it came from; -1 empty
  CableRecordBuffer WorkImage;
  CableRecordBuffer StoredImage;
  uint8_t WasConverted;  // the record was read from an older layout
};

constexpr int kCableEditBlockRows = 1024;
constexpr int kCableEditCounters = 32;  // counters 1..31 (0 unused)

// The rows are held one allocation each behind an index that grows by 1024 rows and is cut to
// the row count after reading: a row (two images, about 27 KB) is written once where it stays,
// and growing the table moves only the index.
struct CableEditTable {
  std::vector<std::unique_ptr<CableEditEntry>> rows;
  int count = 0;  // rows.size()
  int current = -1;
  int multiSelect = 0;
  int32_t counters[kCableEditCounters] = {};
  CableEditEntry& Row(int i) { return *rows[static_cast<size_t>(i)]; }
};
CableEditTable& EditTable();

// The options of the cable edit dialog that this table uses.
struct CableEditOptions {
  int FilterField = 0;
  int CableLongSet = 1;
};
CableEditOptions& EditOptions();

// The used-field table (entries 1..254: 2 used, 0xFF free).
uint8_t* CableFieldMarks();
void MarkUsedCableFields();
void MarkFieldsOfEditedCables();

// 0 when built (also when ESC ended it early), non-zero without memory.
int LoadCableEditTable(HWND dialog);
// 1 when any cable row has a modification bit; with a dialog its OK button follows.
int CompareCableEdits(HWND dialog);
// Writes every changed cable row (ESC ends it with a dialog, the run flag of Ond without).
void SaveEditedCables(HWND dialog);
void FreeCableEditTable();

// Command 22027.
void OpenCableEditDialog();
INT_PTR CALLBACK CableEditQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The closing sequence of the dialog's OK.
void CloseCableEditDialog(HWND dialog);

// Section "CablesSet" of User.ini: read once per module run, written only where changed.
struct CablesSetSettings {
  int32_t pointX = -16384, pointY = -16384, sizeX = -16384, sizeY = -16384, longSet = 1;
};
void LoadCablesSetSettings();
void SaveCablesSetWindowPos();
CablesSetSettings& CablesSetNow();

// The cable edit dialog's procedure and the details of its current row (cable_edit_dialog.cpp).
INT_PTR CALLBACK CableEditDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowCurrentCableDetails(HWND dialog);

}  // namespace schemora
