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
#include "common/lists/list_control.h"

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

// The options of the cable edit dialog (for the module run; only CableLongSet is stored).
struct CableEditOptions {
  int CableScope = 0;        // 0 by field relation, 1 an end at place 1, 2 between places 1 and 2
  int ShowInsideField = 1;   // scope 0: both ends in the current field
  int ShowLeavingField = 1;  // scope 0: an end outside it
  int FieldScope = 0;        // 0 all fields with header rows, 1 the current field, 2 FilterField
  int FilterField = 0;
  int Place1 = 0;            // the current mounting place at every opening
  int Place2 = -1;           // SecondListPlace: -1 until chosen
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

// The row operations of the dialog (cable_edit_rows.cpp).
// 1 when the row passes the list filter of the options.
int IsCableRowListed(int row);
// The renaming of a designation by an old and a new pattern (17-byte fields each): 1 with the
// result in out (17 bytes) when the new pattern holds a character other than '*'.
int ApplyDesignationPattern(const char* oldPattern, const char* newPattern, const char* designation, int withNumber,
                            int number, char* out);
// Numbering on: "????" appended to a pattern without '?' (cut to 12 characters); off: the pattern
// ends at its first '?'. 1 when it changed.
int SetPatternNumbering(int on, char* pattern);
// The display orientation of a row's ends: with a place scope the end at place 1 is shown first.
bool DisplayEndsExchanged(const CableEditEntry& e);
// The record's target switch of the displayed start (start) or of the displayed end.
uint8_t& DisplayedEndFlag(CableEditEntry& e, bool start);
// The common target of one side of a cable row, from its cores.
void CollectRowStartTarget(int row);
void CollectRowEndTarget(int row);
// The right-click menu's construction states 32211..32214, 32218 for the current row.
void SetCurrentCableDeviceState(HWND dialog, int id);
// A length typed for the current row, given to the listed cables with the same four ends whose
// length is not computed (while CableLongSet is on).
void SpreadLengthToParallelCables(HWND dialog, double length);
// Undo of the listed changed cable rows: every one when limit exceeds the list's item count, else
// the selected ones. Only a beep when nothing changed anywhere.
void UndoSelectedCableRows(HWND dialog, int limit);
// The core list of the current row (its working image becomes the work record).
void LoadCurrentCableCores(HWND list, ListControlDesc* desc);
// The cable list of the dialog and its descriptor (null before the dialog opened).
HWND CableListWindow();
ListControlDesc* CableListDescriptor();
void RedrawCableListItem(int item);
// Per position of the current row's new core order, the core it came from.
int32_t* CoreOrderMap();
// The core list's descriptor section: "KabelErSetC" while core colours are shown, else "KabelErSet".
const char* CableEditCoreSection();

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
// The core list of the current row, refilled from its working image (which becomes the work record).
void FillCableCoreList(HWND dialog);
// The cable list through the filter; the first cable row listed becomes current.
void FillCableSetList(HWND dialog);
// With several cable rows selected: their common values, "*" where they differ.
void ShowSelectedCablesSummary(HWND dialog, int restore);
void ShowCableEditOptions(HWND dialog);
// 1802: "%i." of the spare cores, or "*." where the selected cables differ, and the core word.
void ShowCableSpareCores(HWND dialog, int spares, bool differ);
void ClearCableEditDetails(HWND dialog);
// 10202: the field sign and the name of CableField of the cable work state, " - -" without one.
void ShowCableFieldName(HWND dialog);
// Places the dialog's controls for a window place and size (nothing while one is unset).
void LayoutCableEditDialog(HWND dialog, int x, int y, int width, int height);
// The renaming of every listed cable (or of the current one into 1805) by the renumbering
// options' patterns; the second answers 1 when there is no current cable or no result.
void RefreshAllCableDesignations(HWND dialog, const char* oldPattern, const char* newPattern, int numbering);
int ShowRenumberedDesignation(HWND dialog, const char* oldPattern, const char* newPattern, int numbering);

}  // namespace schemora
