// The terminal lists of the box dialogs and the dialog "DobozKapocsBox" (see box_terminal_list.h).
#include "box_terminal_list.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "box_device_dialog.h"
#include "box_device_geometry.h"
#include "box_terminal_sequence.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "terminal_list_window.h"

namespace schemora {

namespace {

constexpr int kCtrlCheck = 32101, kClearAll = 32110, kClearSelected = 32111;
constexpr int kMakerButton = 4103, kMakerLogo = 4104, kHelpButton = 2082, kDefaultWidthsItem = 1006;
constexpr int kHelpTopic = 174;
constexpr int kHostShortcutText = 208;
const char kCtrlSection[] = "BoxConnectCTRL", kCtrlKey[] = "CTRLMode";

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
constexpr COLORREF kMarked = RGB(0, 0, 127);

// One row per list kind, with the same index as kSections. Each row adds up to 522 (50 + 124 + 235
// + 31 + 82); the first kind only moves 9 from the third column to the fourth.
const int32_t kDefaultWidths[3][5] = {{50, 124, 235, 31, 82}, {50, 124, 244, 22, 82}, {50, 124, 244, 22, 82}};
const char* const kSections[3] = {"BoxConnectList", "NewBoxConnectList", "ChangeBoxConnectList"};

// The mode as last read from or written to the ini, handed to WriteUserIniInt beside the current
// one.
int storedCtrlMode = 0;
bool quietSelection = false;  // a filler selecting rows: no choice of the user

// Limits the record's count to 0..DEVICE_TERMINAL_POINTS, so that the loops and index checks built
// on it stay inside the table of points.
int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n;
}

// A reference into the working copy: writing ownerBox through it changes the point itself. The
// index is not checked here, so callers take it from PointCount or RowPoint.
DeviceTerminalPoint& Point(int i) { return common::CurrentBoxes().points[i]; }

HWND ListOf(HWND dialog) { return GetDlgItem(dialog, kBoxTerminalListControl); }

int RowCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

bool RowSelected(HWND list, int row) {
  return (SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

// Only the bits in mask change: state 0 with LVIS_SELECTED deselects and leaves the focus alone.
// The list sends LVN_ITEMCHANGED before the call returns, so BoxTerminalListNotify runs in the
// middle of the caller's loop.
void SetRowState(HWND list, int row, UINT state, UINT mask) {
  LVITEMA item = {};
  item.stateMask = mask;
  item.state = state;
  SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

// The point index of a row (its item data); -1 for a placeholder or a missing row.
int RowPoint(HWND list, int row) {
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return -1;
  const int index = static_cast<int>(item.lParam);
  return index >= 0 && index < PointCount() ? index : -1;
}

void RedrawRow(HWND list, int row) { SendMessageA(list, LVM_REDRAWITEMS, row, row); }

// Looks at the points and not at the rows, so a marked point without a row in the list counts too.
bool AnyMarked() {
  for (int i = 0; i < PointCount(); ++i)
    if (Point(i).ownerBox == kMarkedForPlacing) return true;
  return false;
}

// Every row of the list whose point carries the mark.
template <typename F>
void ForEachRow(HWND list, F f) {
  // f gets each row that stands for a point, marked or not; placeholder rows are left out. The row
  // count is taken once, so f may change marks and selection but must not add or remove rows.
  const int n = RowCount(list);
  for (int row = 0; row < n; ++row) {
    const int index = RowPoint(list, row);
    if (index >= 0) f(row, Point(index));
  }
}


// A fixed-size record text as a terminated string.

}  // namespace

// The three descriptions are built at the first call and live as long as the program. Callers get
// a reference to the same object, so the widths used while drawing and those handed over at
// closing belong together.
ListControlDesc& BoxTerminalListDesc(BoxTerminalListKind kind) {
  static ListControlDesc descs[3];
  static bool made = false;
  if (!made) {
    made = true;
    for (int k = 0; k < 3; ++k) {
      ListControlDesc& d = descs[k];
      d = ListControlDesc{};
      snprintf(d.section, sizeof d.section, "%s", kSections[k]);
      d.column_count = 5;
      d.current_item = -1;
      d.first_title_id = 20801;
      d.control_id = kBoxTerminalListControl;
      for (int i = 0; i < 5; ++i) d.saved_widths[i] = kDefaultWidths[k][i];
    }
  }
  return descs[kind];
}

const int32_t* BoxTerminalListDefaultWidths(BoxTerminalListKind kind) { return kDefaultWidths[kind]; }

int& BoxConnectCtrlMode() {
  static int mode = 0;
  return mode;
}

// The current mode goes in as the starting value, and whatever comes back is reduced to 0 or 1.
// The stored copy is set along with it, so that the next write knows what the ini holds.
void ReadBoxConnectCtrlMode() {
  int32_t value = BoxConnectCtrlMode(), fallback = 0;
  ReadUserIniInt(kCtrlSection, kCtrlKey, &value, &fallback, 0, 1);
  BoxConnectCtrlMode() = storedCtrlMode = value ? 1 : 0;
}

void WriteBoxConnectCtrlMode() {
  WriteUserIniInt(kCtrlSection, kCtrlKey, storedCtrlMode, BoxConnectCtrlMode());
  storedCtrlMode = BoxConnectCtrlMode();
}

// The caller sets the device before opening the dialog; EnableBoxTerminalOk lets no choice through
// unless it is above 0 or kDeviceBeingEntered.
int& BoxTerminalListDevice() {
  static int device = 0;
  return device;
}

// OK by selection: one selected row whose point is on no box yet (ownerBox below 1) is enough, and
// the search stops there. Selected points that already have a box neither help nor hinder.
void EnableBoxTerminalOk(HWND dialog) {
  HWND list = ListOf(dialog);
  const int device = BoxTerminalListDevice();
  bool enable = false;
  if (RowCount(list) > 0 && (device > 0 || device == kDeviceBeingEntered)) {
    for (int row = 0; row < RowCount(list) && !enable; ++row) {
      const int index = RowPoint(list, row);
      enable = index >= 0 && RowSelected(list, row) && Point(index).ownerBox < 1;
    }
  }
  EnableWindow(GetDlgItem(dialog, IDOK), enable);
}

// Works on the points alone and needs no open list. Points with any other ownerBox value keep it,
// so placed ones stay placed.
void UnmarkAllTerminalPoints() {
  for (int i = 0; i < PointCount(); ++i)
    if (Point(i).ownerBox == kMarkedForPlacing) Point(i).ownerBox = 0;
}

// In CTRL mode a selected row loses its mark and its selection together, while a selected row
// without a mark stays as it is. Otherwise the selection is the whole choice: it is dropped and
// ownerBox is not touched.
void ClearSelectedTerminalMarks(HWND dialog) {
  HWND list = ListOf(dialog);
  const bool ctrl = BoxConnectCtrlMode() != 0;
  ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
    if (!RowSelected(list, row)) return;
    if (ctrl) {
      if (p.ownerBox != kMarkedForPlacing) return;
      p.ownerBox = 0;
    }
    SetRowState(list, row, 0, LVIS_SELECTED);
    RedrawRow(list, row);
  });
  EnableBoxTerminalOk(dialog);
}

// Without CTRL mode the choice is the selection, so clearing everything means clearing the
// selected rows. In CTRL mode the marks go even from rows that are not selected, and the selection
// stays.
void ClearAllTerminalMarks(HWND dialog) {
  if (!BoxConnectCtrlMode()) {
    ClearSelectedTerminalMarks(dialog);
    return;
  }
  HWND list = ListOf(dialog);
  ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
    if (p.ownerBox != kMarkedForPlacing) return;
    p.ownerBox = 0;
    RedrawRow(list, row);
  });
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

void BoxTerminalListItemChanged(HWND dialog, int item) {
  if (item < 0 || item >= PointCount()) {
    MessageBeep(0);
    return;
  }
  HWND list = ListOf(dialog);
  // No marks are written outside CTRL mode; here the selection alone decides about OK.
  if (!BoxConnectCtrlMode()) {
    EnableBoxTerminalOk(dialog);
    return;
  }
  // The clicked row's mark toggles off (and the row leaves the selection); every other selected
  // free row is marked.
  ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
    if (!RowSelected(list, row)) return;
    // Example: rows 2 and 4 are selected, 2 is marked, 4 is free, and 2 was clicked. Row 2 goes
    // back to 0 and is deselected, row 4 gets the mark. The deselection comes back as a
    // notification, but BoxTerminalListNotify does not take it for a choice, so this function is
    // not entered again.
    if (row == item && p.ownerBox == kMarkedForPlacing) {
      p.ownerBox = 0;
      SetRowState(list, row, 0, LVIS_SELECTED);
    } else if (p.ownerBox <= 0) {
      // A point that already has a box (ownerBox above 0) meets neither condition: its row is only
      // redrawn and its box number survives the click.
      p.ownerBox = kMarkedForPlacing;
    }
    RedrawRow(list, row);
  });
  EnableWindow(GetDlgItem(dialog, IDOK), AnyMarked());
}

void ToggleBoxConnectCtrlMode(HWND dialog, HWND list, int checkId) {
  // The switch flips first: the selections made here are no clicks of the CTRL mode.
  const bool leaving = BoxConnectCtrlMode() != 0;
  BoxConnectCtrlMode() = leaving ? 0 : 1;
  if (leaving) {
    ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
      if (p.ownerBox == kMarkedForPlacing) SetRowState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    });
  } else {
    UnmarkAllTerminalPoints();
    ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
      if (RowSelected(list, row) && p.ownerBox <= 0) p.ownerBox = kMarkedForPlacing;
    });
  }
  CheckDlgButton(dialog, checkId, BoxConnectCtrlMode() ? BST_CHECKED : BST_UNCHECKED);
  // The colour of a marked row that is not selected depends on the mode, so the visible rows have
  // to be painted anew after the switch.
  RedrawListVisibleItems(list);
  if (BoxConnectCtrlMode())
    EnableWindow(GetDlgItem(dialog, IDOK), AnyMarked());
  else
    EnableBoxTerminalOk(dialog);
}

// The order of the tests is the precedence. Without selection the focus wins over placeholder and
// mark, and the mark gets its colour only in CTRL mode, the same one as a selected free row. With
// selection the row to be replaced comes before the unplaced one; what is left is a point that
// already has a box, red on grey.
BoxTerminalRowColours BoxTerminalRowColour(const BoxTerminalRowState& r) {
  if (!r.selected) {
    if (r.focused) return {kBlack, RGB(127, 127, 127)};
    if (r.placeholder) return {kRed, RGB(192, 192, 192)};
    if (r.marked && BoxConnectCtrlMode()) return {kWhite, kMarked};
    return {kBlack, GetSysColor(COLOR_WINDOW)};
  }
  if (r.placeholder) return {kWhite, kMarked};
  if (r.replaced) return {kRed, RGB(127, 127, 222)};
  if (r.unplaced) return {kWhite, kMarked};
  return {kRed, RGB(128, 128, 128)};
}

// The replaced row's text wins over the mark's. Unlike the colour, the mark's text does not depend
// on CTRL mode.
const char* BoxTerminalRowTail(const BoxTerminalRowState& r) {
  if (r.placeholder) return nullptr;
  if (r.replaced) return "<- Cser\xe9re kijel\xf6lt!!! ->";
  if (r.marked) return "- Kijel\xf6lt........ -";
  return nullptr;
}

// replaced is a point index, not a row; -1 stands for none and can match no row, as it is compared
// only with valid indexes.
void DrawBoxTerminalListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int replaced) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  if (!list) list = item->hwndItem;
  ReadListColumnWidths(item, desc);
  BoxTerminalRowState state;
  state.selected = (item->itemState & ODS_SELECTED) != 0;
  state.focused = (item->itemState & ODS_FOCUS) != 0;
  state.placeholder = static_cast<LPARAM>(item->itemData) == kListPlaceholderItem;
  const int index = state.placeholder ? -1 : static_cast<int>(item->itemData);
  // An index beyond the points leaves the flags false, so such a row is drawn like an ordinary one
  // instead of reading past the points.
  if (index >= 0 && index < PointCount()) {
    state.replaced = index == replaced;
    state.marked = Point(index).ownerBox == kMarkedForPlacing;
    state.unplaced = Point(index).ownerBox < 1;
  }
  const BoxTerminalRowColours colours = BoxTerminalRowColour(state);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(colours.background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  constexpr UINT kCell = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  char text[260];
  // A placeholder has text only in column 0, which may use the full width of the row.
  if (state.placeholder) {
    memset(text, 0, sizeof text);
    ListView_GetItemText(list, static_cast<int>(item->itemID), 0, text, sizeof text);
    RECT row = item->rcItem;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &row, DT_LEFT | kCell);
    return;
  }
  const char* tail = BoxTerminalRowTail(state);
  RECT cell = item->rcItem;
  const int columns = desc->column_count < 5 ? desc->column_count : 5;
  for (int column = 0; column < columns; ++column) {
    memset(text, 0, sizeof text);
    // With five columns the tail starts at column 3 and takes the place of 3 and 4: the cell is
    // stretched to the row's right edge and the loop ends after it.
    if (tail && column >= 3) {
      // The mark's text runs over the remaining columns.
      snprintf(text, sizeof text, "%s", tail);
      cell.right = item->rcItem.right;
    } else {
      ListView_GetItemText(list, static_cast<int>(item->itemID), column, text, sizeof text);
      cell.right = cell.left + desc->current_widths[column];
    }
    const int a = desc->alignments[column];
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell,
                     (a == 0 ? DT_LEFT : a == 1 ? DT_CENTER : DT_RIGHT) | kCell);
    if (tail && column >= 3) break;
    // The next cell starts where this one ended, so the columns follow the current widths without
    // gaps.
    cell.left = cell.right;
  }
}

// The caller gets the menu and must destroy it. The shortcut text is looked up once in the
// program's own string table; if it is missing there, the built-in text stays.
HMENU BuildBoxTerminalListMenu(HWND dialog) {
  static char shortcut[64] = "Dupla...";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    char host[64] = {};
    if (LoadStringA(GetModuleHandleA(nullptr), kHostShortcutText, host, sizeof host) > 0)
      snprintf(shortcut, sizeof shortcut, "%s", host);
  }
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  HWND list = ListOf(dialog);
  const bool ctrl = BoxConnectCtrlMode() != 0;
  bool any = false, selectedMarked = false;
  ForEachRow(list, [&](int row, DeviceTerminalPoint& p) {
    const bool marked = p.ownerBox == kMarkedForPlacing;
    // any tells whether clearing everything would change something: marks in CTRL mode, selected
    // rows otherwise. Example: in CTRL mode with one marked row that is not selected, the entry
    // for all is active and the one for the selected rows is grey.
    if (ctrl ? marked : RowSelected(list, row)) any = true;
    if (marked && RowSelected(list, row)) selectedMarked = true;
  });
  char text[160];
  // Only CTRL mode tells marks from selection, so only there is a separate entry for the selected
  // rows offered.
  if (ctrl) {
    snprintf(text, sizeof text, "A kijel\xf6lt kapocspont kijel\xf6l\xe9s\xe9nek t\xf6rl\xe9se\t/Delete");
    AppendMenuA(menu, MF_STRING | (selectedMarked ? 0u : MF_GRAYED), kClearSelected, text);
  }
  snprintf(text, sizeof text, "Valamennyi kapocspont kijel\xf6l\xe9s\xe9nek t\xf6rl\xe9se\t%s", shortcut);
  AppendMenuA(menu, MF_STRING | (any ? 0u : MF_GRAYED), kClearAll, text);
  return menu;
}

void BoxTerminalListPopupMenu(HWND dialog) {
  HMENU menu = BuildBoxTerminalListMenu(dialog);
  if (!menu) return;
  POINT at{};
  GetCursorPos(&at);
  // The chosen entry arrives at the dialog as WM_COMMAND with kClearAll or kClearSelected. It is
  // posted, so the menu can be destroyed right after this call.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

// Returns 1 for a handled notification and 0 for one that is not the list's or not known.
// ListControlCtrlA gets the first look; what it takes does not reach the cases below.
int BoxTerminalListNotify(HWND dialog, const NMHDR* n, ListControlDesc* desc) {
  if (!n || n->idFrom != static_cast<UINT_PTR>(kBoxTerminalListControl)) return 0;
  HWND list = ListOf(dialog);
  if (ListControlCtrlA(kBoxTerminalListControl, n, list, desc, 1)) return 1;
  switch (n->code) {
    case LVN_ITEMCHANGED: {
      if (quietSelection) return 1;
      // Moving the selection from row 2 to row 4 reports both rows, and only row 4 counts as
      // chosen. Outside CTRL mode the deselection still checks OK again, because the last free row
      // may have left the selection.
      const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(n);
      // Only a row that becomes selected is a choice; the handler's own deselections are not.
      if ((v->uChanged & LVIF_STATE) && (v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED))
        BoxTerminalListItemChanged(dialog, v->iItem);
      else if ((v->uChanged & LVIF_STATE) && !BoxConnectCtrlMode())
        EnableBoxTerminalOk(dialog);
      return 1;
    }
    // Delete works in both modes, though the menu shows its entry only in CTRL mode.
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN*>(n)->wVKey == VK_DELETE) ClearSelectedTerminalMarks(dialog);
      return 1;
    case NM_DBLCLK:
      ClearAllTerminalMarks(dialog);
      return 1;
    case NM_RCLICK:
      BoxTerminalListPopupMenu(dialog);
      return 1;
  }
  return 0;
}

// For code that selects a row itself: in CTRL mode an ordinary selection would mark the point. The
// flag needs to cover only SetRowState, because the list reports the change before that call
// returns. A missing list or row is ignored.
void SelectBoxTerminalRowQuietly(HWND list, int row) {
  if (!list || row < 0 || row >= RowCount(list)) return;
  quietSelection = true;
  SetRowState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  quietSelection = false;
  SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
}

namespace {

ToolTipSet& Tips() {
  static ToolTipSet tips{};
  return tips;
}
// The list's handle from InitDialog, kept for WM_DESTROY; while it is null there is nothing to
// close.
HWND& OpenList() {
  static HWND list = nullptr;
  return list;
}

// The order matters: the mode is read before the check box and OK depend on it, the columns exist
// before the rows are filled in, and OK is judged last, when the rows are there.
void InitDialog(HWND dialog) {
  SetDlgSysMenu(dialog);
  POINT at{};
  GetCursorPos(&at);
  DialogBoxPontMelleIgazit(dialog, &at, 32, 32);
  ReadBoxConnectCtrlMode();
  CheckDlgButton(dialog, kCtrlCheck, BoxConnectCtrlMode() ? BST_CHECKED : BST_UNCHECKED);
  ListControlDesc& desc = BoxTerminalListDesc(kNewBoxConnectList);
  OpenList() = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  ShowDeviceDesignationTexts(dialog);
  SetNominalDataLabels(dialog, common::CurrentDevice().attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, DeviceDialog().nominalText);
  FillBoxTerminalList(nullptr, ListOf(dialog), &desc, 0);
  // In CTRL mode marks already in the points count at once, so OK can be enabled before the first
  // click.
  if (BoxConnectCtrlMode())
    EnableWindow(GetDlgItem(dialog, IDOK), AnyMarked());
  else
    EnableBoxTerminalOk(dialog);
  // The tooltip data is static and outlives the dialog, so each opening starts again from zero.
  memset(&Tips(), 0, sizeof Tips());
  if (GetDlgItem(dialog, kMakerButton)) SetToolTipWindow(&Tips(), dialog, kMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX);
}

}  // namespace

// The maker reference is copied bytewise out of the record's raw field, which need not be aligned
// for the structure.
void DrawDeviceDialogMakerLogo(HWND dialog) {
  ManufacturerRef maker{};
  memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
  DrawManufacturerLogoButton(dialog, kMakerLogo, maker, 5, common::CurrentDevice().typeReference);
}

void ShowDeviceDialogMakerProperties(HWND dialog) {
  if (common::CurrentDevice().typeReference < 1) return;  // a device without a type has no maker database
  ManufacturerRef maker{};
  memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
  GetQualifiedDataBase_Property(dialog, maker, 5, 0);
}

// DialogBoxParamA gives -1 when the box cannot be created; this and Cancel both become 0, so
// callers need to test only for IDOK.
int ShowBoxTerminalListDialog() {
  const INT_PTR result = DialogBoxParamA(Resources(), "DobozKapocsBox", MainWindow(), BoxTerminalListDlgProc, 0);
  return result == IDOK ? IDOK : 0;
}

}  // namespace schemora

using namespace schemora;

extern "C" INT_PTR CALLBACK BoxTerminalListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_NOTIFY:
      return BoxTerminalListNotify(dialog, reinterpret_cast<const NMHDR*>(lParam), &BoxTerminalListDesc(kNewBoxConnectList));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kBoxTerminalListControl) {
        // This dialog has no row to be replaced, hence -1.
        DrawBoxTerminalListItem(item, ListOf(dialog), &BoxTerminalListDesc(kNewBoxConnectList), -1);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) == kMakerLogo) {
        DrawDeviceDialogMakerLogo(dialog);
        return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      // Takes only its own entry; FALSE for the others leaves moving and closing to the default
      // handling, which turns closing into IDCANCEL.
      if (LOWORD(wParam) == kDefaultWidthsItem) {
        SetListControlColumnWidths(ListOf(dialog), BoxTerminalListDesc(kNewBoxConnectList),
                                   BoxTerminalListDefaultWidths(kNewBoxConnectList));
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&Tips(), dialog, wParam, lParam);
      // FALSE lets Windows set the cursor as usual after the tooltip has seen the message.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      // At WM_DESTROY the child windows still exist, so the list can still be asked for its column
      // widths.
      if (OpenList()) CloseListControl(&OpenList(), &BoxTerminalListDesc(kNewBoxConnectList), kUserListIni);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCtrlCheck:
          ToggleBoxConnectCtrlMode(dialog, ListOf(dialog), kCtrlCheck);
          return TRUE;
        case kClearAll:
          ClearAllTerminalMarks(dialog);
          return TRUE;
        case kClearSelected:
          ClearSelectedTerminalMarks(dialog);
          return TRUE;
        case kMakerButton:
          ShowDeviceDialogMakerProperties(dialog);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        case IDOK:
          // Only OK stores the mode; after Cancel the next opening reads the old one from the ini
          // again.
          WriteBoxConnectCtrlMode();
          // Passes the choice on from the rows to the points while the list still exists; after
          // the dialog only the points are left to the caller.
          MarkSelectedTerminals(ListOf(dialog));
          BoxCommand().outcome = kBoxOutcomeConfirmed;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
  }
  return FALSE;
}
