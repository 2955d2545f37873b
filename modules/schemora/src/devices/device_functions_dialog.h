// The device functions dialog "SetDeviceFunctionsBox": the function text of every terminal point
// of the current device, set on one or several selected points at once from a history of earlier
// texts. Cancel puts every text back; OK marks the placed box parts whose points changed.
#pragma once

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

#include "common/devices/device_records.h"

namespace schemora {

constexpr int kFunctionTextChars = 72;
// The history of function texts both function dialogs (the device's and the symbol's) offer.
constexpr char kFunctionHistoryFile[] = "DeviceAttributes.Ini";
constexpr char kFunctionHistorySection[] = "Functions";

// The buttons the two function dialogs share, by their ids in the dialog: the delete and add of
// the function combo's history, the template save over the work parts, OK, Cancel and Help (2082,
// the dialog's topic). True when `id` is one of them, which is then handled.
struct FunctionDialogButtons {
  int function, historyDelete, historyAdd, templateSave, helpTopic;
};
bool FunctionDialogButton(HWND dialog, int id, const FunctionDialogButtons& buttons, DevicePartRecord* workParts);

// The rows the list shows: every terminal point of a typed device; for a typeless device the
// points up to the last one that lies on a box part.
int BoxFunctionRowCount();

// The list "BoxFunctionsList" and its dialog's run.
ListControlDesc& BoxFunctionsListDesc();
// Fills the list with the rows (name with its sub-device prefix, description, function text, the
// owning box part and the place) and shows the descriptor's selected row selected.
void FillBoxFunctionsList(HWND list, ListControlDesc* desc);
// The selected row's texts into the dialog's header cells; a row beyond the points beeps.
void BoxFunctionsListKey(HWND dialog, int row);
// The click callback: the function column (2) edits the row's function text in place, the button
// columns (3, 4) open the function drop-down; an edit left with an arrow key goes on in the row
// the list moves to.
void BoxFunctionsListClick(HWND dialog);
// The drop-down of the "Functions" history over the function cell of the descriptor's current row:
// 1 when the point's function text changed (the row updated, OK by the changes); *key the arrow key
// that left it and went on to the list (0 none).
int EditTerminalFunctionInCombo(HWND dialog, HWND list, ListControlDesc* desc, int* key);
// The text as the function text of every selected row that has another one; the rows changed.
int SetFunctionOnSelectedRows(HWND list, const char* text);

// What OK keeps: every placed box part owning a point whose function text differs from `before`
// is marked (2 on the current page, else 1) and the terminal points count as changed; every placed
// symbol part whose connection functions differ in `workParts` is marked likewise; the work parts
// become the device's parts.
void KeepDeviceFunctionChanges(const DeviceTerminalPoint* before, const DevicePartRecord* workParts);

// Runs the dialog over `dialog` (mode: which box picture dialog 32108 opens; with `preselect` the
// first point of the current box part is selected): 1 OK, 0 Cancel or no memory.
int ShowSetDeviceFunctionsBox(HWND dialog, int mode, int preselect);
INT_PTR CALLBACK SetDeviceFunctionsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
