// What the bus-wire dialogs share besides the selection: the descriptors of their two kinds of
// list, the row data and selected rows of a list, the pop-up menus, the name histories and the
// stop boxes of the module.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kBusGroupListControl = 1651;
constexpr int kBusWireListControl = 10034;
constexpr char kBusWireHistoryFile[] = "TerminalsName.Ini";
constexpr int kDefaultColumnWidthsCommand = 1006;

extern const int32_t kBusWireColumnWidths[2];
extern const int32_t kBusGroupColumnWidths[5];
// A bus-wire list (name, description) or a group list (tree, name, own line, name colour, line
// sample) of the section.
ListControlDesc BusWireListDesc(const char* section);
ListControlDesc BusGroupListDesc(const char* section);

// The item data of a row, -1 outside the list.
int ListRowData(HWND list, int row);
// The item data of the selected rows in list order (the placeholder row left out).
std::vector<int> SelectedRowData(HWND list);

// A pop-up menu at the cursor whose command goes to the dialog as WM_COMMAND.
void AppendBusWireMenuItem(HMENU menu, int id, const std::string& text, bool grayed);
void ShowPopupAtCursor(HWND dialog, HMENU menu);
// The host's string 208 (the double-click hint), loaded once.
const char* DoubleClickHint();

// A stop box with one button: the module's string id (a format for text), or text itself for -1.
void BusWireStop(HWND owner, int id, const char* text);
// The text of a dialog control, at most `most` characters.
std::string DialogText(HWND dialog, int control, int most);

}  // namespace schemora
