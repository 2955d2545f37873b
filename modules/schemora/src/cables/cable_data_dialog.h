// The cable data dialog "KabelAdatBox" of the cable mark modify dialog (its button 1107): the type
// and construction of the current cable from the cable master data (chosen in the selection
// library Pickora, loaded for the one call), its maker, name with its history, designation, mark
// character, construction state, length, spare cores, the two end-target switches and its cores.
// It works on the work copy of the cable record; Cancel puts the copy taken at open back. Also
// the core list filler and the connector material choice that the cable edit and optical dialogs
// share.
#pragma once

#include <stddef.h>

#include <windows.h>

#include "common/lists/list_control.h"

struct CableRecordBuffer;

namespace schemora {

constexpr int kLengthMessage = 198;
constexpr double kMaxCableLength = 100000;

// "ér......." behind a spare-core count.
extern const char kCoreWord[];

// Runs "KabelAdatBox" on the work record: the dialog result, 0 when cancelled (the work record
// is then as it was). A changed cable that is in the file already is written at once (appended
// when it has more cores than before).
int OpenCableDataDialog(HWND owner);
INT_PTR CALLBACK CableDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Set by every change in the cable data dialog; tells OpenCableDataDialog to write the record.
int& CableDataChanged();
// The core list row that was current when the cable data dialog opened.
int CoreListCurrent();
// Set once a chosen cable type carried valid optical data.
int& OpticalDataUsed();

// The core list's descriptor: "KabelCoreC" (with the core names) while core colours are shown,
// else "KabelCore".
ListControlDesc& CoreListDescriptor();
// Fills a core list from the work record, the first placed core equal to currentCore selected.
void FillCoreListView(HWND list, int currentCore, ListControlDesc* desc);
// The text of a column of core row k (from 0) of a record for a descriptor with or without the
// core names.
void CoreRowText(const CableRecordBuffer& cable, int core, int column, bool names, char* out, size_t size);

// The cable type choice of the selection library: 1 when the work record took a type.
int ChooseCableTypeFromMasterData(HWND owner);
// Copies the picker's core names (32-byte slots) into the work record's cores: at most 15
// characters each, always terminated.
void TakePickedCoreNames(CableRecordBuffer& cable, const char* names, int cores);
// The spare-core rule after a type choice: a count not below the cores becomes 2, and 0 when it
// still is not below.
int SpareCoresAfterTypeChoice(int spare, int cores);

// The connector material of a fibre (0, 1) at an end (0 start, 1 far end) of the work record's
// optical cable: 1 when a material was chosen (its code and name go to the owner's controls).
int SelectCableAccessoryMaterial(HWND owner, int end, int fibre, int codeControl, int nameControl);


}  // namespace schemora
