// The symbol part functions dialog "SetSymbolDeviceFunctionsBox": the device's symbol parts, one
// tall row per part with a line per connection, each connection's function text set in the list
// or from the history on the same connection of every selected part at once.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"

namespace schemora {

// The row height: 14 pixels per line and 2 more; the lines are the largest connection count of
// the device's parts, at least 8.
int SymbolFunctionRowHeight();

ListControlDesc& SymbolFunctionsListDesc();

// The messages the dialogs over a list of symbol parts (the symbol functions and the typeless
// symbol structure, list 1663) answer alike: the rows' height and drawing, the list's
// notifications with its header buttons following the columns, the help topic. True when the
// message is one of them, with the dialog procedure's answer in *answer.
struct SymbolPartListDialog {
  ListControlDesc* desc;
  HWND list;
  ListHeaderButtons* header;
  ListSelectCallback select;
  ListDialogCallback doubleClick;
  int helpTopic;
};
bool SymbolPartListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                           const SymbolPartListDialog& parts, INT_PTR* answer);
// One row per part of the working part list (item data = part index); with `trim` a typeless
// device leaves out its trailing parts without symbol. The descriptor's current row is selected.
void FillSymbolFunctionsList(HWND list, ListControlDesc* desc, int trim);
// Connection `line` of row `row` becomes the selected connection (the last one below the last
// line; 0 for a part without connections, whose function controls are disabled) and its name and
// function text are shown.
void ShowSelectedConnection(HWND dialog, int row, int line);
// The text as the function of the selected connection of every selected row that has that
// connection, each only when it differs; the rows changed.
int SetConnectionFunctionOnSelectedRows(HWND list, const char* text);

// The double-click callback: the connection line under the cursor is chosen; in column 4 its
// function text is edited in place, in the button columns 5 and 6 picked from the "Functions"
// history (EditConnectionFunctionInCombo); a change is stored and OK follows SymbolPartsChanged.
void SymbolFunctionsListDoubleClick(HWND dialog);
// The drop-down over the selected connection's line of the descriptor's current row: 1 when the
// connection's function text changed (the row redrawn).
int EditConnectionFunctionInCombo(HWND dialog, HWND list, ListControlDesc* desc);

// Runs the dialog on the working copies of the device's parts and terminal points: 1 OK (the
// changes kept and the placed parts marked), 0 Cancel (the terminal points put back).
int ShowSetSymbolDeviceFunctionsBox(HWND owner, int preselect);
INT_PTR CALLBACK SetSymbolDeviceFunctionsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
