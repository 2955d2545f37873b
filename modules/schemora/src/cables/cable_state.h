// The cables of the circuit sheet: the one cable work state that the cable mark dialogs share,
// the project's cable mark option word and the small readers of the loaded cable file that the
// cable commands use. The loaded cable file itself (its table and the work copy of one record
// with its cores) is common's `CableFile()`.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"
#include "libs/sheet/cable_sign_texts.h"

struct ProjectSettingsRecord;

namespace schemora {

// The cable work state of the mark dialogs (one per module run).
struct CableEditState {
  int CableField = 0;       // the mark's field; its cable file is the loaded one
  int CableNumberBase = 0;  // the field's first cable number - 1
  int CurrentCable = 0;     // cable index 1..1022, 0 none
  int CableAtOpen = 0;
  int CableMatchesEnds = 0;
  int StartPlace = 0, StartPanel = 0, EndPlace = 0, EndPanel = 0;
  int SequenceNumber = 0;
  int SequenceAtOpen = -1;
  int CoreNumber = 0;
  int CoreAtOpen = 0;
  int MaxCoreNumber = 126;
  int CableNumberFixed = 0, SequenceFixed = 0, CoreFixed = 0;
  int CableFixedShown = 0, SequenceFixedShown = 0, CoreFixedShown = 0;
  uint8_t SignDirection = 0;
  uint8_t SignDirectionAtOpen = 0;
  int SignHidden = 0, SignHiddenAtOpen = 0;
  int CoreSignMode = 0;
  uint8_t CableChanges = 0;  // bit 0 type choice confirmed, bit 1 type chosen, bit 2 designation changed
  int KeepCoreOrder = 0, RenumberCores = 0, RedrawSignsAllPages = 0;
  int NewCableMade = 0;      // the current cable was made in this dialog (not yet in the file)
  int CableEndsSwapped = 0;  // the shown end targets are the cable's in exchanged order
  // The cable offered to the next mark without a cable number, with the ends it was written with.
  int LastCable = 0;
  int LastStartPlace = -1, LastStartPanel = -1, LastEndPlace = -1, LastEndPanel = -1;
  int LastSequence = -1;
  int PickedColumn = 0, PickedRow = 0;
  // The wire ends found from the mark (end A and end B).
  int EndAColumn = 0, EndARow = 0, EndBColumn = 0, EndBRow = 0;
};
CableEditState& CableWork();

// The bit groups of the cable mark option word (CableDrawOptions, libs/sheet/cable_sign_texts.h).
constexpr int kSignsDrawn = 0x815;   // any: the signs are drawn at cable marks
constexpr int kTypeTexts = 0x10;
constexpr int kSingleMarkSigns = 0x1a0;  // any: a changed mark lays out only its own signs
constexpr int kCoreColours = 0x3004;

// The project's current field (project settings +13).
int CurrentField();

// The work copy of the loaded cable file and its entries (index from 0).
CableRecordBuffer& WorkCable();
CableTableEntry& CableEntry(int index);
// The field whose cable file is loaded and usable; 0 none.
int LoadedCableField();
// Loads the field's cable file unless it is the loaded one: LoadPlaceCableTable's result, or 2
// for the file already loaded. -1 with a table that could not be read (see CableTableUsable).
int EnsureCableFile(int field);
// The loaded table was read whole (or created empty), so it may be written.
bool CableTableUsable();

// The core record k (1..126) of the work copy; null outside.
CableCoreRecord* WorkCore(int core);
// The length of a record (a packed double) and a length typed into an edit of a dialog ("%8.2f
// [m]" or a plain number, at most chars characters read): false without a number.
double CableLength(const CableRecord& record);
void SetCableLength(CableRecord& record, double length);
bool ReadLengthText(HWND dialog, int id, int chars, double* value);
// Text fields of the images, read up to their width.
void CopyText(char* out, int outSize, const char* field, int fieldSize);

}  // namespace schemora
