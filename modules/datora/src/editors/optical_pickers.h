// The optical data of the master data: the five name lists of the application record's optical
// block (fibre nature, fibre size, wavelength, jack type, jack nature) and the three pickers: the
// cable type's optical data "OpticalNetworksCableBox", a fibre "OpticalNetworksFiberBox" and a
// jack "OpticalNetworksJackBox", which the module also exports for the circuit module.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <hubrix/list_sorting.h>
#include <hubrix/optical_terminals.h>

#include "common/lists/list_control.h"

namespace datora {

enum OpticalListIndex { kOpticalNature = 0, kOpticalSize, kOpticalWave, kOpticalJackType, kOpticalJackNature };

// The list of the application record's optical block, or null without one.
OpticalNameList* OpticalList(int index);
// The last choice of a list in the central library's optical state, or null.
OpticalLastChoice* OpticalChoice(int index);
// True when an entry of the list carries the number.
bool OpticalListHas(const OpticalNameList& list, int number);
// One more than the largest entry number of the list, 1 for an empty list.
int NextOpticalNumber(const OpticalNameList& list);
// The descriptor of an optical list's view: its "UserList.ini" section, one column and a second
// one where the list has a second-column text.
ListControlDesc MakeOpticalListDesc(int list, int control);
// The second-column text of a list's rows (the micrometre unit for the sizes, "[nm]" for the
// wavelengths), or null.
const char* OpticalSecondColumn(int list);
// WM_SYSCOMMAND of a dialog with optical list views: the system-menu item 1006 puts the views'
// columns back at their default widths; true when it was that item.
bool OpticalListSysCommand(HWND dialog, WPARAM command, const ListControlDesc* descs, int count);
// The list view of an optical list in a dialog: its columns with the widths and the first
// column's sort direction of the list's "UserList.ini" section (read once a run), or null.
HWND OpenOpticalListView(HWND dialog, ListControlDesc* desc, int list);
// The sort direction of an optical list's views, shared by the list editor and the pickers.
ListSortState* OpticalListSort(int list);
// A header click on an optical list view sorts it on its first column.
void SortOpticalListView(const NMHDR* header, int list);
// The column widths and sort directions of the dialog's optical list views written to
// "UserList.ini" as the dialog closes (descs[i] shows list lists[i]).
void CloseOpticalListViews(HWND dialog, ListControlDesc* descs, const int* lists, int count);
// The take-over button of the editors asks it: 1.
int CanEditMasterData();

// The picker's result of OK: the chosen numbers into the caller's code (cleared whole when one of
// them is below 1); 1 when the code changed.
int TakeOpticalChoices(int16_t* code, const int* chosen, int count);

// "OpticalNetworksCableBox" below the focused control: the fibre numbers at bytes 0, 2, 4, the
// cable distance at 14 and the cable character value at 22 (a 0 starts from the last used value,
// 80.0 and 2.5 at first; the two lists are histories in "Optical.Ini" of the user settings).
// 1 when the data changed or were cleared (none button 1615), 0 when cancelled or unchanged.
int PickCableOpticalData(HWND dialog, CableOpticalData* data);
// "OpticalNetworksFiberBox" below the focused control: fibre[0] the nature, [1] the size, [2] the
// wavelength number; results as above.
int PickOpticalFiber(HWND dialog, int16_t* fibre);
// The last used values of the cable data box back at 80.0 and 2.5 (tests).
void ResetCableLastValues();

}  // namespace datora

// "OpticalNetworksJackBox" below the anchor control: jack[0] the type number, jack[1] the nature
// number. 1 when the jack changed or was cleared (none button 1615), 0 when cancelled or unchanged.
extern "C" __attribute__((visibility("default"))) int SetTerminalOpticalNature(HWND parent, HWND anchor, int16_t* jack);
