// The recording run: terminal, cable, sequence and core numbers fixed, released or deleted in the
// pages' grids and the cable files, and the connection-state data of the terminal wire list
// deleted per mounting place, for the places chosen in "RogzitesBox".
#pragma once

#include <stdint.h>

#include <windows.h>

struct ListControlDesc;

namespace analyra {

constexpr int kRecordingRunStepCode = 203;

// The switches of the dialog that last while the module is open, and the place selection: one
// byte per row of the place list (row r: the place with serial number r + 1). With the flag at 0
// every place is chosen and the bytes are not looked at.
struct RecordingChoices {
  int prioritiseTerminals = 0;    // 29007
  int deleteModifiedData = 0;     // 32101
  int deleteFormerPlaceData = 0;  // 32102
  int adjustToData = 0;           // 32103
  int selectionFlag = 0;          // 0 all places, 1 only the selected ones
  uint8_t selected[255] = {};
};
RecordingChoices& Recording();

// Place index p (1..N) is chosen: every place while the selection is not restricted; otherwise
// the selection byte of its serial number. A place whose serial number is not 1..255 (a deleted
// place) is not chosen: it has no row.
bool RecordingPlaceChosen(int place);
bool AnyRecordingPageTask();
bool AnyRecordingCableTask();

void RecordPageConnections();
void RecordPlaceCableTables();
void DeleteConnectionStateData();
DWORD WINAPI RecordingRunThread(LPVOID);
// WM_DRAWITEM of the dialog's place list: the row's place in its selection colours, or the grey
// row of a list without places.
void DrawRecordPlaceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc);
// The descriptor of that list (its widths are read from "UserList.ini" at the first opening).
ListControlDesc& RecordingPlaceListDesc();
// The main dialog's recording button: the dialog, then the run when it was closed with OK.
void StartRecordingRun();

}  // namespace analyra

INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
