// The picture grid of the new-device and device entry dialogs (laid out by LayDevicePartGrid),
// filled with the current device's symbol parts; a cell or a line of list 31102 chosen makes its
// part the one to place.
#pragma once

#include <windows.h>

namespace schemora {

// The cells and the scroll bar over placeholder 31100 (once per dialog), drawn by the part grid:
// the part replacement dialog's grid.
void CreateNewDeviceGrid(HWND dialog);
// Captions rebuilt for the selected part (the entry dialog's builder when entry is set), the rows
// holding it shown, every cell drawn and list 31102 refilled.
void RefreshNewDeviceGrid(HWND dialog, bool entry);
// Part p chosen (a cell or a list line): 0 when refused (out of range, or the part is already
// used), 1 when it is the part to place, its symbol the current one.
int ChooseNewDevicePart(HWND dialog, int part, bool entry);
// Part p made the part to place without the used-device question.
void TakeNewDevicePart(HWND dialog, int part, bool entry);
// WM_COMMAND of a cell (Shift and Control add the part to the choice of parts placed in one go) (31000..31015): 1 handled.
int OnNewDeviceGridCommand(HWND dialog, int controlId, bool entry);
// WM_DRAWITEM of the cells and of list 31102: 1 handled.
int OnNewDeviceGridDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item, bool entry);

// WM_SETCURSOR: a mouse move over a filled cell arms the example popup of its part (timer 10000),
// anything else stops it.
void TrackNewDeviceGridHover(HWND dialog, HWND window, UINT mouseMessage);
// WM_TIMER 10000: the popup of the part under the pointer.
void ShowNewDeviceGridExample(HWND dialog);

}  // namespace schemora
