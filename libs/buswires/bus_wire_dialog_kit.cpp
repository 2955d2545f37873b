// The bus-wire dialogs' shared pieces (see bus_wire_dialog_kit.h).
#include "libs/buswires/bus_wire_dialog_kit.h"

#include <string.h>

#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "libs/buswires/bus_wire_selection.h"
#include "common/lists/list_editors.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {

// Holds the code that several bus-wire dialogs run in common: list descriptors, row data, one
// message handler, pop-up menus and small text helpers. A dialog describes itself by a
// BusWireDialogParts of pointers to its own handles and descriptors, and
// HandleBusWireDialogMessage works through these, passing over the null ones.
// LoadBusWireDialogBitmaps fills the bitmaps before the lists are drawn, and WM_DESTROY gives them
// back together with lists and tooltips. The width tables serve both as starting widths and as the
// target of the column reset.
const int32_t kBusWireColumnWidths[2] = {120, 234};
const int32_t kBusGroupColumnWidths[5] = {45, 206, 28, 28, 249};

namespace {

// The widths array must hold at least as many values as columns. The section is cut to its field
// less one byte, and the memset before it supplies the closing zero.
ListControlDesc MakeDesc(const char* section, int columns, int firstTitle, int control, const int32_t* widths) {
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  strncpy(desc.section, section, sizeof desc.section - 1);
  desc.column_count = columns;
  desc.first_title_id = firstTitle;
  desc.control_id = control;
  // No row is current yet; 0 would mean the first row.
  desc.current_item = -1;
  for (int i = 0; i < columns; ++i) desc.saved_widths[i] = desc.current_widths[i] = widths[i];
  return desc;
}

}  // namespace

// The column count must match the length of the width table, here 2 and for the groups 5.
ListControlDesc BusWireListDesc(const char* section) {
  return MakeDesc(section, 2, 20441, kBusWireListControl, kBusWireColumnWidths);
}
ListControlDesc BusGroupListDesc(const char* section) {
  return MakeDesc(section, 5, 22711, kBusGroupListControl, kBusGroupColumnWidths);
}

int ListRowData(HWND list, int row) {
  if (!list || row < 0 || row >= ListView_GetItemCount(list)) return -1;
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!ListView_GetItem(list, &item)) return -1;
  return static_cast<int>(item.lParam);
}

std::vector<int> SelectedRowData(HWND list) {
  std::vector<int> data;
  if (!list) return data;
  const int rows = ListView_GetItemCount(list);
  for (int row = 0; row < rows; ++row) {
    if (!(ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    const int value = ListRowData(list, row);
    // Rows without usable data are dropped, so the result can be shorter than the selection, and
    // its entries are item data, not row numbers.
    if (value >= 0 && value != kListPlaceholderItem) data.push_back(value);
  }
  return data;
}

// Only addresses are stored, so the parts can be built before the lists and bitmaps exist. The row
// extra, drag variant and group display keep their defaults; a dialog that needs others sets them
// on the returned value.
BusWireDialogParts BothBusWireLists(HWND* groupList, ListControlDesc* groups, HWND* wireList, ListControlDesc* wires,
                                    common::fieldgroups::FieldGroupBitmaps* bitmaps, HBITMAP* select, ToolTipSet* tips,
                                    int helpTopic) {
  BusWireDialogParts p;
  p.groupList = groupList;
  p.groups = groups;
  p.wireList = wireList;
  p.wires = wires;
  p.bitmaps = bitmaps;
  p.select = select;
  p.tips = tips;
  p.helpTopic = helpTopic;
  return p;
}

void LoadBusWireDialogBitmaps(const BusWireDialogParts& parts) {
  if (parts.bitmaps) LoadFieldGroupBitmaps(parts.bitmaps);
  if (parts.select) *parts.select = LoadBitmapA(Resources(), "Select");
}

bool HandleBusWireDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                const BusWireDialogParts& parts, INT_PTR* result) {
  *result = TRUE;
  switch (message) {
    case WM_PAINT:
      // With false the message stays with the caller. When the group is shown the result is still
      // FALSE, so the dialog manager goes on with its own painting.
      if (!parts.groupDisplay) return false;
      FillBusWireGroupCombo(dialog);
      *result = FALSE;
      return true;
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, parts.dragVariant);
      return true;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Without loaded icons a height of 16 is taken; with the default extra of 2 the row then
      // becomes 18 high.
      const int height = parts.bitmaps && parts.bitmaps->sizes[0].cy > 0 ? parts.bitmaps->sizes[0].cy : 16;
      if (m) m->itemHeight = static_cast<UINT>(height + parts.rowExtra);
      return true;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Other owner-drawn controls are handed back to the dialog that has them.
      if (!item || !parts.groups || static_cast<int>(item->CtlID) != kBusGroupListControl) return false;
      DrawBusWireGroupItem(item, parts.groupList ? *parts.groupList : nullptr, parts.groups, parts.bitmaps,
                           SIZE{48, 16}, parts.select ? *parts.select : nullptr);
      return true;
    }
    case WM_SYSCOMMAND:
      // The remaining system commands, such as moving and closing, must reach the default
      // handling.
      if (LOWORD(wParam) != kDefaultColumnWidthsCommand) return false;
      if (parts.groupList && parts.groups) SetListControlColumnWidths(*parts.groupList, *parts.groups, kBusGroupColumnWidths);
      if (parts.wireList && parts.wires) SetListControlColumnWidths(*parts.wireList, *parts.wires, kBusWireColumnWidths);
      return true;
    case WM_SETCURSOR:
      // The result FALSE further down lets the system still set the cursor itself.
      if (!parts.tips) return false;
      CallToolTipWindow(parts.tips, dialog, wParam, lParam);
      *result = FALSE;
      return true;
    case WM_TIMER:
      if (!parts.tips || wParam != TOOLTIP_TIMER) return false;
      CallTimerToolTipWindow(parts.tips, dialog);
      return true;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return true;
      }
      if (LOWORD(wParam) != kBusWireHelpButton) return false;
      HtmlHelpA(dialog, BusWireHelpPath(), HH_HELP_CONTEXT, static_cast<DWORD_PTR>(parts.helpTopic));
      return true;
    case WM_HELP:
      HtmlHelpA(dialog, BusWireHelpPath(), HH_HELP_CONTEXT, static_cast<DWORD_PTR>(parts.helpTopic));
      return true;
    // Everything taken at the start is returned here, each part only if the dialog has it. The
    // "Select" handle is set to null after its deletion, because the variable can outlive the
    // window and would otherwise keep a deleted bitmap.
    case WM_DESTROY:
      if (parts.tips) DestroyToolTipWindow(parts.tips, dialog);
      if (parts.groupList && parts.groups) CloseListControl(parts.groupList, parts.groups, kUserListIni);
      if (parts.wireList && parts.wires) CloseListControl(parts.wireList, parts.wires, kUserListIni);
      if (parts.bitmaps) DeleteFieldGroupBitmaps(parts.bitmaps);
      if (parts.select && *parts.select) DeleteObject(*parts.select);
      if (parts.select) *parts.select = nullptr;
      *result = FALSE;
      return true;
    default:
      return false;
  }
}

// -2 has to differ from -1, since a drag that ended outside every row is still a drag.
int EndBusWireListDrag() { return IsListControlDragActive() ? ListControlDragEnd() : -2; }

void AppendBusWireMenuItem(HMENU menu, int id, const std::string& text, bool grayed) {
  AppendMenuA(menu, MF_STRING | (grayed ? MF_GRAYED : 0u), static_cast<UINT_PTR>(id), text.c_str());
}

// The function takes over the menu and destroys it, so the caller must not use the handle
// afterwards.
void ShowPopupAtCursor(HWND dialog, HMENU menu) {
  POINT at;
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

const char* DoubleClickHint() {
  // The room is eight characters and the closing zero, which the default text fills exactly.
  static char hint[9] = "Dupla...";
  static bool loaded = false;
  if (!loaded) {
    // Set before the load, so the string is asked for once whatever comes of it.
    loaded = true;
    VrSysString(208, hint, sizeof hint);
  }
  return hint;
}

void BusWireStop(HWND owner, int id, const char* text) {
  StrovanBoxQuestion(owner, Resources(), id, text ? text : "", 16, 0);
}

std::string DialogText(HWND dialog, int control, int most) {
  // One byte more than most for the closing zero; most must not be negative. The buffer starts as
  // zeros, so an empty or missing control gives an empty string.
  std::string text(static_cast<size_t>(most) + 1, '\0');
  GetDlgItemTextA(dialog, control, &text[0], most + 1);
  text.resize(strlen(text.c_str()));
  return text;
}

}  // namespace buswires
