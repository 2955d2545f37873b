// What the bus-wire dialogs share besides the selection: the descriptors of their two kinds of
// list, the row data and selected rows of a list, the pop-up menus, the name histories and the
// stop boxes of the module.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <hubrix/tooltips.h>

#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"

namespace buswires {

constexpr int kBusGroupListControl = 1651;
constexpr int kBusWireListControl = 10034;
constexpr char kBusWireHistoryFile[] = "TerminalsName.Ini";
constexpr int kDefaultColumnWidthsCommand = 1006;
constexpr int kBusWireHelpButton = 2082;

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

// What a bus-wire dialog has of the parts that every one of them treats alike; null where it has
// none.
struct BusWireDialogParts {
  HWND* groupList = nullptr;
  ListControlDesc* groups = nullptr;
  HWND* wireList = nullptr;
  ListControlDesc* wires = nullptr;
  common::fieldgroups::FieldGroupBitmaps* bitmaps = nullptr;  // the group rows' icons
  HBITMAP* select = nullptr;                                   // the "Select" bitmap of the flags
  ToolTipSet* tips = nullptr;
  int helpTopic = 0;
  int rowExtra = 2;     // the group rows' height beyond the icons
  int dragVariant = 0;  // the no-drop cursor of a row drag (ListControlDragMove)
  bool groupDisplay = false;  // WM_PAINT shows the current group in 32110-32113
};
// The parts of a dialog with both lists.
BusWireDialogParts BothBusWireLists(HWND* groupList, ListControlDesc* groups, HWND* wireList, ListControlDesc* wires,
                                    common::fieldgroups::FieldGroupBitmaps* bitmaps, HBITMAP* select, ToolTipSet* tips,
                                    int helpTopic);
// Loads the group rows' bitmaps of the parts.
void LoadBusWireDialogBitmaps(const BusWireDialogParts& parts);
// The messages the bus-wire dialogs answer alike: the group display, the group rows' height and
// drawing, a row drag's moves, the default column widths (system menu 1006), the tooltips, Cancel,
// help (2082 and F1) and, on WM_DESTROY,
// the tooltips, lists and bitmaps freed. True with the result when the message was one of them.
bool HandleBusWireDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                const BusWireDialogParts& parts, INT_PTR* result);
// The target row of a drag that ends now: -2 when no drag runs, else the row (-1 outside every
// row).
int EndBusWireListDrag();

// A pop-up menu at the cursor whose command goes to the dialog as WM_COMMAND.
void AppendBusWireMenuItem(HMENU menu, int id, const std::string& text, bool grayed);
void ShowPopupAtCursor(HWND dialog, HMENU menu);
// The host's string 208 (the double-click hint), loaded once.
const char* DoubleClickHint();

// A stop box with one button: the module's string id (a format for text), or text itself for -1.
void BusWireStop(HWND owner, int id, const char* text);
// The text of a dialog control, at most `most` characters.
std::string DialogText(HWND dialog, int control, int most);

}  // namespace buswires
