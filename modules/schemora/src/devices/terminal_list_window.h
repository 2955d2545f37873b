// The terminal-point lists of the device dialogs: the rows of a box terminal list (the full name,
// description, function text, owner and sheet place of every point), the owner-drawn rows of the
// typeless box's list, and the modeless window "DobozKapocsListaBox" beside the device modify
// dialog that lists every terminal point of the current device.
#pragma once

#include <initializer_list>
#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

#include "common/devices/device_records.h"
#include "devices/part_list_rows.h"

namespace schemora {

// The texts of a box terminal list row for point `index` of the table: the name with its
// sub-device prefix, the description, the function text, "(%2i): " with the owning box part and
// the sheet place (both empty for a point without box part).
struct BoxTerminalRow {
  std::string name, description, function, owner, place;
};
BoxTerminalRow BoxTerminalRowTexts(const DeviceBoxTable& table, int index, int pageOffset);
// Inserts row `index` of a box terminal list (item data = index): column 0 the name, the other
// texts into the columns given with them.
struct TerminalListCell {
  int column;
  const std::string* text;
};
void InsertBoxTerminalRow(HWND list, int index, const std::string& name, std::initializer_list<TerminalListCell> cells);

// Fills a box terminal list with one row per terminal point of the current device (nothing
// without a list). With mode 0 or more the first point without box part is preselected (only
// focused while the box terminal lists' CTRL mode is on), and a
// given dialog's OK is enabled only when such a point exists. The preselected row, -1 none.
int FillBoxTerminalList(HWND dialog, HWND list, ListControlDesc* desc, int mode);
// The list "AppendBoxList" of the device structure preview: one row per terminal point of the
// current device with its full name, description, "(%2i)" with the owning box part and the place;
// the first row selected and shown (nothing without a list).
ListControlDesc& StructureAppendBoxListDesc();
// The box part and place columns of the append lists' rows: "(%2i)" with the box part the point
// lies on and that part's place, both empty for a point without box part.
TerminalPlaceTexts AppendListPlaceTexts(const DeviceBoxTable& table, const DeviceTerminalPoint& point, int pageOffset);
void FillAppendBoxList(HWND list, ListControlDesc* desc);
// One empty owner-drawn row per terminal point of the current device, `row` selected, focused and
// shown (nothing without a list).
void InsertTerminalPointRows(HWND list, ListControlDesc* desc, int row);

// The descriptor of the window's list "BoxConnectList".
ListControlDesc& BoxConnectListDesc();
INT_PTR CALLBACK DobozKapocsListaBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the window beside owner, or closes it when it is open: 1 open afterwards.
int ShowDobozKapocsListaBox(HWND owner);
// Closes the window when it is open and gives the focus back to the device dialog.
void CloseDobozKapocsListaBox();
// The open window, null when closed.
HWND TerminalListWindow();

// The device dialogs' symbol list window "SzimbolListaBox", whose procedure lives with the
// new-device dialogs and is registered at the module's init: the toggle (1 open afterwards), the
// open window and the close.
struct SymbolListWindowServices {
  int (*toggle)(HWND owner) = nullptr;
  HWND (*window)() = nullptr;
  void (*close)() = nullptr;
  void (*refresh)() = nullptr;  // the open window's grid built again for the current device
};
SymbolListWindowServices& SymbolListServices();
// Opens the symbol list window beside owner, or closes it when it is open; nothing (0) while no
// window is registered (the module start registers it).
int ToggleSzimbolListaBox(HWND owner);
// Closes the symbol list window when it is open; the device dialog's height becomes the list
// windows' height first.
void CloseDeviceSymbolListWindow();
// The open list windows show the current device again after its parts or terminal points were
// changed behind them (nothing while a window is closed).
void RefreshDeviceSymbolListWindow();
void RefreshDobozKapocsListaBox();

}  // namespace schemora
