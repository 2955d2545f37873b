/*
 * Runs three modal redirection dialogs, for terminal strips, wire types and bus wires, through one
 * shared dialog procedure that takes its differences from a constant layout row. The choices live
 * in the shared PlanAppend() state; this code keeps only window data such as handles, column
 * widths and the menu text per dialog. Rows are numbered by display slot, and a slot is turned
 * into a source item through the kind's position list, which has to be built before slots are
 * used. Choosing or undoing changes the state at once, after which list data, detail pane and
 * visible rows are refreshed. A copy of the state taken before the dialog opens is put back unless
 * it ends with IDOK.
 */
#include "planappend/append_redirect_boxes.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "blocks/redirect_boxes.h"
#include "common/base/preview.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "frame/module_frame.h"
#include "libs/buswires/bus_wire_selection.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "planappend/redirect_rows.h"
#include "terminals/junction_search.h"
#include "wires/plan_wire_table.h"

namespace schemora {

namespace {

constexpr int kKindChoose = 1616, kKindUndo = 1615, kKindUndoAll = 1513, kKindHelpButton = 2082;
constexpr int kKindDefaultWidths = 1006, kKindUndoTip = 4920;
// Owner-drawn controls of the wire-type dialog: DrawAppendWireSample paints them, and
// ShowAppendKindDetails has to invalidate them when the current item changes.
constexpr int kWireSourceSample = 32102, kWireTargetSample = 32105;

constexpr int kBusWireOptionOwnLine = 32111, kBusWireOptionTexts = 32112;

std::vector<std::string> AppendBusWireColumns(int wire) { return BusWireRedirectColumns(wire); }

// The bus-wire dialog's group options of the current wire's effective group.
void ShowAppendBusWireGroupOptions(HWND box, bool any, int wire) {
  const PlanAppendState& s = PlanAppend();
  const AppendBusWireGroup g = EffectiveBusWireGroup(wire);
  // The group number is 1-based and belongs to one of two tables: the open plan's, or the source's
  // as it was read.
  const BusWireTable* table = g.fromOpenPlan ? &common::PlanData().busWires : s.sourceBusWiresAsRead;
  // Without a current wire, a group or a table the flags are 0 and both boxes are unchecked. Group
  // 3 reads group_flags[2]; a value of 3 there checks both boxes.
  const int flags = any && g.group && table ? table->group_flags[g.group - 1] : 0;
  CheckDlgButton(box, kBusWireOptionOwnLine, (flags & 1) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kBusWireOptionTexts, (flags & 2) ? BST_CHECKED : BST_UNCHECKED);
}

// What tells the three dialogs apart.
struct AppendKindBoxLayout {
  RedirectKind kind;
  const char* templateName;
  const char* section;
  int listId;
  int columns;
  // String number given to the list control as its first column title.
  int firstTitle;
  int help;
  int chooseTip;
  int menuTextId;
  const char* menuText;  // built in, kept when the string is missing
  // Starting column widths; the first `columns` entries are copied into the list descriptor once
  // per run.
  int widths[8];
  int detailIds[8];          // the detail pane's text controls, by column (0: none)
  const char* detailNone[8]; // what they show without a current item
  // Gives the texts of a whole row, at least `columns` of them, because callers index the result
  // by column number without checking its size.
  std::vector<std::string> (*columnTexts)(int item);
  // Extra filling of the detail pane for one kind; null when the kind has none.
  void (*moreDetails)(HWND box, bool any, int item);
};

// Indexes into kAppendKindBoxes and into the dialog states, so the values have to follow the order
// of the rows below.
constexpr int kAppendKindStrip = 0, kAppendKindWire = 1, kAppendKindBusWire = 2;
// The hex escapes are single bytes of the ANSI text. A hex escape takes in every hex digit after
// it, so when a text is changed the character following an escape must not be 0-9 or a-f, or the
// literal has to be split there.
const AppendKindBoxLayout kAppendKindBoxes[3] = {
    {RedirectKind::Strip, "SorkapocsAtiranyitBox", "TerminalListAt", kAppendStripList, 5, 20951, 204, 4913, 4918,
     "Sorkapocs \xe1tir\xe1ny\xedt\xe1sa.......", {60, 128, 128, 79, 371}, {10304, 10317, 1690, 10305, 1516},
     {"-", "-", "-", "-", ""}, TerminalRedirectColumns, nullptr},
    {RedirectKind::Wire, "VezetekAtiranyitBox", "SetWireListAt", kAppendWireTypeList, 6, 20971, 205, 4914, 4917,
     "Vezet\xe9k \xe1tir\xe1ny\xedt\xe1sa.......", {148, 154, 64, 154, 154, 76}, {32101, 0, 32103, 32104, 0, 32106},
     {"-", "", "-", "", "", ""}, WireRedirectColumns, nullptr},
    {RedirectKind::BusWire, "KorvezetekAtiranyitBox", "BusWireListAt", kAppendBusWireList, 8, 20941, 203, 4912, 4916,
     "K\xf6rvezet\xe9k \xe1tir\xe1ny\xedt\xe1sa.......", {191, 28, 28, 191, 194, 120, 254, 280},
     {32110, 0, 0, 0, 32114, 10033, 1617, 1516}, {"-", "", "", "", "", "-", "-", ""}, AppendBusWireColumns,
     ShowAppendBusWireGroupOptions},
};
constexpr int kAppendKindBoxCount = 3;

// Lives for the whole run, so widths and the loaded menu text outlast a closed dialog; `box` and
// `select` are valid only while the dialog is open and are cleared in WM_DESTROY.
struct AppendKindBoxState {
  ListControlDesc desc{};
  // The layout's widths, kept apart from desc.saved_widths so that the default-widths command can
  // restore them.
  int32_t defaults[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  HWND box = nullptr;
  ToolTipSet tips{};
  char menuText[96] = "";
  bool menuLoaded = false;
  HBITMAP select = nullptr;  // the bus-wire rows' option mark
};

// The first call for any kind prepares all three states from their layouts; later calls only
// return the reference. The index is not checked, so callers pass 0 to 2. The static storage
// starts zeroed, and copying one byte less than the buffer size therefore leaves the section name
// and the menu text terminated.
AppendKindBoxState& AppendKindBox(int k) {
  static AppendKindBoxState states[kAppendKindBoxCount];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < kAppendKindBoxCount; ++i) {
      const AppendKindBoxLayout& layout = kAppendKindBoxes[i];
      ListControlDesc& d = states[i].desc;
      strncpy(d.section, layout.section, sizeof d.section - 1);
      d.column_count = layout.columns;
      d.current_item = -1;
      d.first_title_id = layout.firstTitle;
      d.control_id = layout.listId;
      for (int c = 0; c < layout.columns; ++c) d.saved_widths[c] = layout.widths[c];
      strncpy(states[i].menuText, layout.menuText, sizeof states[i].menuText - 1);
    }
    made = true;
  }
  return states[k];
}

// The box of the dialog window, -1 when it is none of the three.
int AppendKindOfBox(HWND box) {
  // The null test is needed because a closed dialog has a null `box`: without it a null handle
  // would match the first closed dialog.
  for (int k = 0; k < kAppendKindBoxCount; ++k)
    if (box && AppendKindBox(k).box == box) return k;
  return -1;
}

// The kind's display list.
struct AppendListedItems {
  // A view of the list, not a copy: positions[slot] is the source item shown in that row. Fetch it
  // again after the list has been rebuilt, since the count is taken at the time of the call.
  int count = 0;
  const int32_t* positions = nullptr;
};
AppendListedItems AppendListedOf(int k) {
  const PlanAppendState& s = PlanAppend();
  switch (kAppendKindBoxes[k].kind) {
    case RedirectKind::Strip: return {std::min<int>(s.stripList.count, kAppendStripEntries), s.stripList.positions};
    case RedirectKind::Wire: return {std::min<int>(s.wireTypeList.count, kAppendWireTypes), s.wireTypeList.positions};
    default: return {std::min<int>(s.busWireList.count, kAppendBusWires), s.busWireList.positions};
  }
}

void BuildAppendKindList(int k) {
  switch (kAppendKindBoxes[k].kind) {
    case RedirectKind::Strip: BuildTerminalRedirectList(); break;
    case RedirectKind::Wire: BuildWireRedirectList(); break;
    default: BuildBusWireRedirectList(); break;
  }
}

std::vector<std::string> AppendKindColumns(int k, int item) { return kAppendKindBoxes[k].columnTexts(item); }

// With positions {4, 9}, slot 1 gives item 9, while slots 2 and -1 give -1.
int AppendKindItemOfSlot(int k, LPARAM slot) {
  const AppendListedItems listed = AppendListedOf(k);
  if (slot < 0 || slot >= listed.count) return -1;
  return listed.positions[slot];
}

// The reverse of AppendKindItemOfSlot, by a linear search. The result is -1 when the current item
// is not among the listed ones.
int AppendKindCurrentSlot(int k) {
  const AppendListedItems listed = AppendListedOf(k);
  const int current = AppendCurrentItem(kAppendKindBoxes[k].kind);
  for (int i = 0; i < listed.count; ++i)
    if (listed.positions[i] == current) return i;
  return -1;
}

void ShowAppendKindDetails(int k, HWND box) {
  const AppendKindBoxLayout& layout = kAppendKindBoxes[k];
  const AppendListedItems listed = AppendListedOf(k);
  const int item = AppendCurrentItem(layout.kind);
  // An empty list counts as having no current item even if the state still holds an item number.
  const bool any = listed.count > 0 && item >= 0;
  EnableWindow(GetDlgItem(box, kKindChoose), any);
  EnableWindow(GetDlgItem(box, IDOK), any);
  EnableWindow(GetDlgItem(box, kKindUndo), any && AppendRedirectOf(layout.kind, item) != 0);
  // The column function is called even when there is no current item, so it has to accept a
  // negative item; its texts are then left unused.
  const std::vector<std::string> columns = AppendKindColumns(k, item);
  for (int c = 0; c < layout.columns; ++c)
    if (layout.detailIds[c]) SetDlgItemTextA(box, layout.detailIds[c], any ? columns[c].c_str() : layout.detailNone[c]);
  if (layout.moreDetails) layout.moreDetails(box, any, item);
  // The samples carry no text that could change, so they repaint with the new current wire only
  // when invalidated here.
  if (layout.kind == RedirectKind::Wire) {
    InvalidateRect(GetDlgItem(box, kWireSourceSample), nullptr, TRUE);
    InvalidateRect(GetDlgItem(box, kWireTargetSample), nullptr, TRUE);
  }
}

// For changes of targets only: the rows in the control and the selection stay, and a repaint is
// enough because the control asks for its texts through LVN_GETDISPINFOA. When the number of rows
// may differ, FillAppendKindList is the one to use.
void RefreshAppendKindList(int k, HWND box) {
  BuildAppendKindList(k);
  ShowAppendKindDetails(k, box);
  RedrawListVisibleItems(AppendKindBox(k).list);
}

// The list is built first, since both the row count and the slot to select are read from it.
void FillAppendKindList(int k, HWND box) {
  AppendKindBoxState& b = AppendKindBox(k);
  BuildAppendKindList(k);
  ListControlResetItems(b.list, &b.desc, AppendListedOf(k).count, AppendKindCurrentSlot(k));
  ListControlShowSelected(b.list, &b.desc);
  ShowAppendKindDetails(k, box);
}

void OnAppendKindSelect(HWND box, LPARAM slot) {
  const int k = AppendKindOfBox(box);
  // The placeholder row is passed over silently, while a slot that maps to no item beeps below.
  if (k < 0 || slot == kListPlaceholderItem) return;
  const int item = AppendKindItemOfSlot(k, slot);
  if (item < 0) {
    MessageBeep(MB_OK);
    return;
  }
  PlanAppendState& s = PlanAppend();
  const RedirectKind kind = kAppendKindBoxes[k].kind;
  // A reference into the shared state, so the assignment below moves the kind's current item for
  // the choose, undo and detail code as well.
  int& current = kind == RedirectKind::Strip  ? s.stripList.current
                 : kind == RedirectKind::Wire ? s.wireTypeList.current
                                              : s.busWireList.current;
  // The wire-type pane is shown again at every selection, the others' when the item changed.
  if (item == current && kind != RedirectKind::Wire) return;
  current = item;
  // The descriptor stores the display slot, while the state stores the source item: with positions
  // {4, 9}, selecting the second row sets 1 here and 9 in the state.
  AppendKindBox(k).desc.current_item = static_cast<int>(slot);
  ShowAppendKindDetails(k, box);
}
void OnAppendKindChoose(HWND box) {
  const int k = AppendKindOfBox(box);
  // The refresh is skipped when no redirection was made, for instance because no dialog matches
  // the window.
  if (k >= 0 && RedirectCurrentAppendItem(kAppendKindBoxes[k].kind, box)) RefreshAppendKindList(k, box);
}
void OnAppendKindUndo(HWND box) {
  const int k = AppendKindOfBox(box);
  if (k >= 0 && UndoAppendRedirect(kAppendKindBoxes[k].kind)) RefreshAppendKindList(k, box);
}
void OnAppendKindUndoAll(int k, HWND box) {
  // ClearListBusWireRedirects clears the bus wires' targets and has the dialog shown again itself,
  // so the common refresh is not repeated here.
  if (kAppendKindBoxes[k].kind == RedirectKind::BusWire) {
    ClearListBusWireRedirects(box);
    return;
  }
  UndoAllAppendRedirects(kAppendKindBoxes[k].kind);
  RefreshAppendKindList(k, box);
}
void OnAppendKindMenu(HWND box) {
  const int k = AppendKindOfBox(box);
  if (k < 0) return;
  AppendKindBoxState& b = AppendKindBox(k);
  const RedirectKind kind = kAppendKindBoxes[k].kind;
  const char* text = LoadAppendTextOnce(kAppendKindBoxes[k].menuTextId, b.menuText, sizeof b.menuText, &b.menuLoaded);
  // The two flags tell the menu whether the current item has a redirection to undo and whether the
  // kind has any at all.
  ShowRedirectPopupMenu(box, text, AppendRedirectOf(kind, AppendCurrentItem(kind)) != 0, AppendAnyRedirect(kind));
}

// Answers the list's request for one cell. The buffer is emptied first, so the placeholder row and
// cells out of range show blank instead of old buffer content.
void AnswerAppendKindText(int k, NMLVDISPINFOA* info) {
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  info->item.pszText[0] = 0;
  // The placeholder is recognised by the row's lParam, but the slot of an ordinary row comes from
  // its index.
  const int item = AppendKindItemOfSlot(k, info->item.lParam == kListPlaceholderItem ? -1 : info->item.iItem);
  if (item < 0 || info->item.iSubItem < 0 || info->item.iSubItem >= kAppendKindBoxes[k].columns) return;
  // The texts of the whole row are built for each cell asked for, so a column function should stay
  // cheap.
  const std::string text = AppendKindColumns(k, item)[info->item.iSubItem];
  strncpy(info->item.pszText, text.c_str(), info->item.cchTextMax - 1);
  // strncpy writes no terminator when the text fills the space, so it is set explicitly; a buffer
  // of 10 holds at most 9 characters.
  info->item.pszText[info->item.cchTextMax - 1] = 0;
}

// The cell of column `column` of the row as the list lays it out; false when it has none.
bool AppendRowCell(const DRAWITEMSTRUCT* item, HWND list, int column, RECT* cell) {
  *cell = {};
  // LVM_GETSUBITEMRECT reads its input from the rectangle it fills: the column number goes into
  // `top` and the wanted part into `left`, so both must be set before the message is sent.
  cell->top = column;
  cell->left = LVIR_LABEL;
  if (!SendMessageA(list, LVM_GETSUBITEMRECT, item->itemID, reinterpret_cast<LPARAM>(cell))) return false;
  // Only the horizontal extent is taken from the list's answer; the height is that of the row
  // being drawn.
  cell->top = item->rcItem.top;
  cell->bottom = item->rcItem.bottom;
  return true;
}

// Columns 1-3 of a strip whose type names nothing here, over the row as drawn, in red.
void DrawAppendStripRedColumns(const DRAWITEMSTRUCT* item, HWND list, int entry) {
  // Selected rows keep their normal drawing, because the window-coloured fill below would cut
  // holes in the selection bar.
  if ((item->itemState & ODS_SELECTED) || !TerminalRedirectRowRed(entry)) return;
  const std::vector<std::string> columns = TerminalRedirectColumns(entry);
  SetBkMode(item->hDC, TRANSPARENT);
  const COLORREF kept = SetTextColor(item->hDC, RGB(255, 0, 0));
  for (int c = 1; c <= 3; ++c) {
    RECT cell;
    if (!AppendRowCell(item, list, c, &cell)) continue;
    // Wipes the text already drawn in the cell; without this the red text would lie over the first
    // one.
    FillRect(item->hDC, &cell, GetSysColorBrush(COLOR_WINDOW));
    cell.left += 2;
    char text[256] = "";
    strncpy(text, columns[c].c_str(), sizeof text - 1);
    DrawTextEllipsis(item->hDC, text, static_cast<int>(strlen(text)), sizeof text, &cell,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // The device context belongs to the list, so its text colour is put back after the loop.
  SetTextColor(item->hDC, kept);
}

// Columns 1-3 of a bus-wire row: the option marks of its effective group and a sample of the
// group's line style (a source group's own style only when it has one, else the project's default).
void DrawAppendBusWireGroupCells(const DRAWITEMSTRUCT* item, HWND list, int wire, HBITMAP select) {
  const PlanAppendState& s = PlanAppend();
  const AppendBusWireGroup g = EffectiveBusWireGroup(wire);
  // Has to come before the tables are indexed with group - 1.
  if (g.group < 1 || g.group > kAppendBusWireGroups) return;
  const BusWireTable* table = g.fromOpenPlan ? &common::PlanData().busWires : s.sourceBusWiresAsRead;
  const int flags = table ? table->group_flags[g.group - 1] : 0;
  RECT cell;
  if (select) {
    BITMAP bitmap{};
    GetObjectA(select, sizeof bitmap, &bitmap);
    // The mark is cut as a square of the bitmap's height, or 16 when the height cannot be read.
    const int square = bitmap.bmHeight > 0 ? bitmap.bmHeight : 16;
    // `c` is both the column and the flag bit, which works because columns 1 and 2 show bits 1 and
    // 2. Flags of 2 mark column 2 only, flags of 3 mark both; a further option could not simply
    // extend this loop, as column 3 holds the line sample.
    for (int c = 1; c <= 2; ++c)
      if ((flags & c) && AppendRowCell(item, list, c, &cell)) DrawBitmapSlice(item->hDC, cell, select, 0, square);
  }
  if (!AppendRowCell(item, list, 3, &cell)) return;
  // The default stays in force for a source group whose bit 1 is clear or whose table is absent.
  LineStyleData style = buswires::DefaultBusWireLineStyle();
  if (g.fromOpenPlan)
    buswires::GetBusGroupLineStyle(&style, g.group);
  else if (table && (flags & 1))
    style = table->group_line_styles[g.group - 1];
  InflateRect(&cell, -2, 0);
  DrawLineSample(item->hDC, &cell, &style, 1);
}

// A wire type's line sample in a column and, when the column is wider than the row is high plus 8,
// its end symbol in a square at the column's right end.
void DrawAppendWireCell(const DRAWITEMSTRUCT* item, HWND list, int column, const WireTypeRecord* wire) {
  RECT cell;
  if (!wire || !AppendRowCell(item, list, column, &cell)) return;
  const int high = cell.bottom - cell.top;
  RECT line = cell;
  // In a row 16 high, a cell from 0 to 24 shows the line alone. From 0 to 25 the symbol takes 9 to
  // 25 and the line ends at 7, two pixels short of it.
  if (cell.right - cell.left > high + 8) {
    RECT symbol = {cell.right - high, cell.top, cell.right, cell.bottom};
    DrawSymbolSample(item->hDC, &symbol, &wire->mark_symbol_style, 1);
    line.right = symbol.left - 2;
  }
  DrawLineSample(item->hDC, &line, &wire->line_style, 1);
}

// Column 1 shows the source type and column 4 its explicit target. Redirections are stored as
// position + 1 with 0 for none, so a redirection of 5 reads record 4 and 0 draws nothing.
void DrawAppendWireSamples(const DRAWITEMSTRUCT* item, HWND list, int wire) {
  DrawAppendWireCell(item, list, 1, AppendListedWireType(wire));
  const int redirect = AppendRedirectOf(RedirectKind::Wire, wire);
  DrawAppendWireCell(item, list, 4, redirect >= 1 ? WireTypeAt(redirect - 1) : nullptr);
}

// The wire-type pane's line samples: the current source wire type's and its explicit target's.
bool DrawAppendWireSample(const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  if (id != kWireSourceSample && id != kWireTargetSample) return false;
  RECT rect = item->rcItem;
  // The background is cleared before any early return, so the sample of the previously selected
  // wire disappears even when there is nothing new to draw.
  FillRect(item->hDC, &rect, GetSysColorBrush(COLOR_BTNFACE));
  const int wire = AppendCurrentItem(RedirectKind::Wire);
  const WireTypeRecord* from = AppendListedWireType(wire);
  // True means that the control was one of the samples, not that a line was drawn; the dialog
  // procedure then ends the message.
  if (!from) return true;
  if (id == kWireSourceSample) {
    DrawLineSample(item->hDC, &rect, &from->line_style, 1);
    return true;
  }
  const int redirect = AppendRedirectOf(RedirectKind::Wire, wire);
  if (const WireTypeRecord* to = redirect >= 1 ? WireTypeAt(redirect - 1) : nullptr)
    DrawLineSample(item->hDC, &rect, &to->line_style, 1);
  return true;
}

// Order matters: `box` is set first because the list callbacks find their dialog through it, and
// the list is filled last, once the control exists.
void InitAppendKindBox(int k, HWND box) {
  AppendKindBoxState& b = AppendKindBox(k);
  b.box = box;
  // Done at the first opening only, before the list control gets the descriptor; a later opening
  // would take widths the user has changed as the defaults.
  if (!b.measured) {
    memcpy(b.defaults, b.desc.saved_widths, sizeof b.defaults);
    b.measured = true;
  }
  LoadRedirectButtonIcons(box);
  if (kAppendKindBoxes[k].kind == RedirectKind::BusWire && !b.select) b.select = LoadBitmapA(Resources(), "Select");
  b.list = InitListControlColumns(box, Resources(), &b.desc, kUserListIni);
  memset(&b.tips, 0, sizeof b.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&b.tips, box, kKindChoose, kAppendKindBoxes[k].chooseTip, 0);
  SetToolTipWindow(&b.tips, box, kKindUndo, kKindUndoTip, 0);
  FillAppendKindList(k, box);
}

// Shared procedure of the three dialogs; `k` comes from the small procedure each template is
// opened with, so messages arriving before WM_INITDIALOG already have their state.
INT_PTR AppendKindDlgProc(int k, HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  AppendKindBoxState& b = AppendKindBox(k);
  const AppendKindBoxLayout& layout = kAppendKindBoxes[k];
  switch (message) {
    case WM_INITDIALOG: InitAppendKindBox(k, box); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != layout.listId) return FALSE;
      if (n->code == LVN_GETDISPINFOA) {
        AnswerAppendKindText(k, reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
      }
      ListControlNotify(box, layout.listId, n, &b.desc, OnAppendKindSelect, OnAppendKindUndo, OnAppendKindChoose,
                        OnAppendKindChoose, OnAppendKindMenu, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Tested before the list's number, since the two samples are separate controls and would be
      // turned away by the next check.
      if (item && layout.kind == RedirectKind::Wire && DrawAppendWireSample(item)) return TRUE;
      if (!item || static_cast<int>(item->CtlID) != layout.listId) return FALSE;
      // itemData holds the display slot, which becomes a source item, or -1 for the placeholder;
      // the kind's own drawing below is skipped for -1.
      const int entry = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)
                            ? -1
                            : AppendKindItemOfSlot(k, static_cast<LPARAM>(item->itemData));
      // Bus wires with an automatic target are marked green while the source differs.
      const bool proposed = layout.kind == RedirectKind::BusWire && entry >= 0 && AppendSourceDiffers() &&
                            AppendAutoTargetOf(RedirectKind::BusWire, entry) > 0;
      const ListRowColours colours = {RGB(0, 0, 127), RGB(230, 255, 230), proposed ? 1 : 0};
      // The common row comes first and the kind's cells are painted over it; in the other order
      // the row would cover them.
      DrawListControlItemColoured(item, b.list, &b.desc, 1, &colours);
      if (layout.kind == RedirectKind::Strip && entry >= 0) DrawAppendStripRedColumns(item, b.list, entry);
      if (layout.kind == RedirectKind::Wire && entry >= 0) DrawAppendWireSamples(item, b.list, entry);
      if (layout.kind == RedirectKind::BusWire && entry >= 0) DrawAppendBusWireGroupCells(item, b.list, entry, b.select);
      return TRUE;
    }
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(layout.help));
      return TRUE;
    case WM_SYSCOMMAND:
      // The default-widths command arrives as a system command, not through WM_COMMAND; other
      // system commands return FALSE and so keep their standard handling.
      if (LOWORD(wParam) == kKindDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.defaults);
        return TRUE;
      }
      return FALSE;
    // FALSE although the message was used, so that the dialog still sets the cursor itself.
    case WM_SETCURSOR: CallToolTipWindow(&b.tips, box, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&b.tips, box); return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(box, IDOK); return TRUE;
        case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
        case kKindChoose: OnAppendKindChoose(box); return TRUE;
        case kKindUndo: OnAppendKindUndo(box); return TRUE;
        case kKindUndoAll: OnAppendKindUndoAll(k, box); return TRUE;
        case kKindHelpButton:
          HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(layout.help));
          return TRUE;
        default: return FALSE;
      }
    // Clears what belongs to one opening. The null `select` makes the next opening load the bitmap
    // again instead of using a deleted handle, and the null `box` keeps later calls from treating
    // the window as open.
    case WM_DESTROY:
      DestroyToolTipWindow(&b.tips, box);
      CloseListControl(&b.list, &b.desc, kUserListIni);
      if (b.select) DeleteObject(b.select);
      b.select = nullptr;
      b.box = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK AppendStripRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return AppendKindDlgProc(0, box, message, wParam, lParam);
}
INT_PTR CALLBACK AppendWireRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return AppendKindDlgProc(1, box, message, wParam, lParam);
}

// The handlers write straight into the shared state, so cancelling means assigning the saved copy
// back. Every result other than IDOK does this, including the -1 or 0 of a dialog that could not
// be created, and is reported as IDCANCEL. Changed column widths are not part of that state and
// are not undone.
INT_PTR RunAppendKindBox(int k, HWND owner, DLGPROC proc) {
  const PlanAppendState kept = PlanAppend();
  const INT_PTR result = DialogBoxParamA(Resources(), kAppendKindBoxes[k].templateName, owner, proc, 0);
  if (result == IDOK) return IDOK;
  PlanAppend() = kept;
  return IDCANCEL;
}

}  // namespace

INT_PTR ShowAppendTerminalRedirectBox(HWND owner) {
  return RunAppendKindBox(kAppendKindStrip, owner, AppendStripRedirectDlgProc);
}
INT_PTR ShowAppendWireRedirectBox(HWND owner) {
  return RunAppendKindBox(kAppendKindWire, owner, AppendWireRedirectDlgProc);
}
INT_PTR ShowAppendBusWireRedirectBox(HWND owner) {
  return RunAppendKindBox(kAppendKindBusWire, owner, AppendBusWireRedirectDlgProc);
}

INT_PTR CALLBACK AppendBusWireRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return AppendKindDlgProc(kAppendKindBusWire, box, message, wParam, lParam);
}

// Does nothing for a null handle or for a window that is not the open bus-wire dialog, so a caller
// may pass its owner window without checking which one it is.
void RefreshBusWireRedirectList(HWND dialog) {
  if (dialog && dialog == AppendKindBox(kAppendKindBusWire).box) RefreshAppendKindList(kAppendKindBusWire, dialog);
}

}  // namespace schemora
