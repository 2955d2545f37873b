// The terminal-point lists and the terminal list window (see terminal_list_window.h).
#include "terminal_list_window.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "devices/box_terminal_list.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {
namespace {

// Turns the current device's terminal points into list rows and runs the modeless window that
// shows them beside the device dialog. BoxTerminalRowTexts makes the texts of one point,
// InsertBoxTerminalRow puts them into a list view, and the fill functions clear a list and build
// it again from the device's tables. W() and L() keep the window, its device dialog, the last
// known height and the list handle between calls. The device dialog has to be noted before the
// window is created, because the window is placed during its initialization. The symbol list
// window is reached only through registered function pointers.
constexpr int kList = 10412;

// The stored count is limited to 0..DEVICE_TERMINAL_POINTS because the fill loops index the point
// table with no other check.
int PointCount() { return std::max(0, std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS)); }

// Stops at size bytes, so a field filled to its last byte without a closing zero is not read past
// its end.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

struct WindowState {
  HWND window = nullptr;
  HWND deviceDialog = nullptr;
  int height = 0;  // the list windows' height: the device dialog's
};
WindowState& W() {
  static WindowState state;
  return state;
}

}  // namespace

BoxTerminalRow BoxTerminalRowTexts(const DeviceBoxTable& table, int index, int pageOffset) {
  BoxTerminalRow row;
  // An index outside the table gives five empty texts before the table is touched.
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return row;
  const DeviceTerminalPoint& p = table.points[index];
  char name[9] = "", prefix[8] = "";
  // Exactly eight bytes are copied; the ninth stays zero from the initializer and ends a name that
  // uses all eight.
  memcpy(name, p.name, 8);
  if (GetSubDevicePrefix(index, 1, prefix)) {
    char full[9] = "";
    ComposeTerminalName(full, prefix, name);
    row.name = Bounded(full, 8);
  } else {
    row.name = Bounded(name, 8);
  }
  row.description = Bounded(p.description, 72);
  row.function = Bounded(p.secondText, 72);
  const TerminalPlaceTexts place = TerminalPointPlaceTexts(table, p, pageOffset);
  row.owner = place.owner;
  row.place = place.place;
  return row;
}

void InsertBoxTerminalRow(HWND list, int index, const std::string& name, std::initializer_list<TerminalListCell> cells) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = index;
  item.pszText = const_cast<char*>(name.c_str());
  // The item data keeps the point's index, so a row can be traced back to its point even if its
  // position changes.
  item.lParam = index;
  // The returned position is used for the other columns, since a list with a sorting style may
  // place the item elsewhere than at index.
  const int at = ListView_InsertItem(list, &item);
  for (const TerminalListCell& cell : cells)
    ListView_SetItemText(list, at, cell.column, const_cast<char*>(cell.text->c_str()));
}


int FillBoxTerminalList(HWND dialog, HWND list, ListControlDesc* desc, int mode) {
  if (!list) return -1;
  ListView_DeleteAllItems(list);
  if (desc) desc->item_count = 0, desc->current_item = 0;
  const DeviceBoxTable& table = common::CurrentBoxes();
  const int offset = common::Pages().pageOffset;
  int free = -1;
  for (int i = 0; i < PointCount(); ++i) {
    const BoxTerminalRow row = BoxTerminalRowTexts(table, i, offset);
    InsertBoxTerminalRow(list, i, row.name, {{1, &row.description}, {2, &row.function}, {3, &row.owner}, {4, &row.place}});
    // Keeps only the first point without a box part: owners 2, 0, 0 give row 1.
    if (free < 0 && table.points[i].ownerBox <= 0) free = i;
  }
  if (desc) desc->item_count = PointCount();
  if (mode >= 0 && free >= 0) {
    const UINT state = BoxConnectCtrlMode() ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED;
    // The mask names both bits, so in CTRL mode the absent LVIS_SELECTED clears a selection on
    // this row instead of leaving it.
    ListView_SetItemState(list, free, state, LVIS_SELECTED | LVIS_FOCUSED);
    if (desc) desc->current_item = free;
  }
  if (desc)
    ListControlShowSelected(list, desc);
  else if (mode >= 0 && free >= 0)
    ListView_EnsureVisible(list, free, FALSE);
  // A negative mode only refills the rows and leaves the OK button as it was.
  if (dialog && mode >= 0) EnableWindow(GetDlgItem(dialog, IDOK), free >= 0);
  return mode >= 0 ? free : -1;
}

ListControlDesc& StructureAppendBoxListDesc() {
  // Built at the first call and the same object afterwards, so what the list code stores in it,
  // such as the current row, lasts from one opening to the next.
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "AppendBoxList");
    d.column_count = 4;
    d.first_title_id = 24660;
    d.control_id = kList;
    const int widths[4] = {70, 150, 40, 70};
    for (int c = 0; c < 4; ++c) d.saved_widths[c] = widths[c];
    return d;
  }();
  return desc;
}

TerminalPlaceTexts AppendListPlaceTexts(const DeviceBoxTable& table, const DeviceTerminalPoint& point, int pageOffset) {
  TerminalPlaceTexts texts = TerminalPointPlaceTexts(table, point, pageOffset);
  TerminalSheetPlace place{};
  // When the point has a sheet place, its owner text is replaced by one without the colon: box
  // part 3 gives "( 3)". Otherwise the common texts stand.
  if (TerminalPointSheetPlace(table, point, pageOffset, &place)) {
    char text[16] = "";
    snprintf(text, sizeof text, "(%2i)", place.owner);
    texts.owner = text;
  }
  return texts;
}

void FillAppendBoxList(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  const DeviceBoxTable& table = common::CurrentBoxes();
  const int offset = common::Pages().pageOffset;
  for (int i = 0; i < PointCount(); ++i) {
    const BoxTerminalRow row = BoxTerminalRowTexts(table, i, offset);
    // Owner and place come from here and not from row, whose owner text has the other format; the
    // function text has no column in this list.
    const TerminalPlaceTexts place = AppendListPlaceTexts(table, table.points[i], offset);
    InsertBoxTerminalRow(list, i, row.name, {{1, &row.description}, {2, &place.owner}, {3, &place.place}});
  }
  desc->item_count = PointCount();
  desc->current_item = 0;
  if (desc->item_count > 0) ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListControlShowSelected(list, desc);
}

void InsertTerminalPointRows(HWND list, ListControlDesc* desc, int row) {
  if (!list || !desc) return;
  ListControlResetItems(list, desc, PointCount(), row);
}

ListControlDesc& BoxConnectListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "BoxConnectList");
    d.column_count = 5;
    // No row is current until the list is first filled; FillBoxTerminalList then sets row 0.
    d.current_item = -1;
    d.first_title_id = 24620;
    d.control_id = kList;
    const int widths[5] = {70, 150, 150, 40, 70};
    for (int c = 0; c < 5; ++c) d.saved_widths[c] = widths[c];
    return d;
  }();
  return desc;
}

namespace {

struct ListMemory {
  HWND list = nullptr;
  // The built-in column widths, which command 1006 puts back.
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
};
ListMemory& L() {
  static ListMemory memory;
  return memory;
}

// Beside the device dialog at its right edge, overlapping it by two frame widths, as high as it;
// a window that would pass the right edge of the host's area moves the device dialog (and the
// symbol list window) left by as much first. The list fills the client area above the OK button.
void PlaceBesideDeviceDialog(HWND dialog) {
  HWND owner = W().deviceDialog;
  if (!owner) return;
  RECT o{}, r{}, area{};
  GetWindowRect(owner, &o);
  GetWindowRect(dialog, &r);
  HWND host = MainWindow();
  // Without a main window the primary screen serves as the area to stay in.
  if (!host || !GetWindowRect(host, &area))
    area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  const int width = r.right - r.left;
  // An empty rectangle leaves the height noted earlier in use; if there is none, the window keeps
  // its own.
  if (o.bottom > o.top) W().height = o.bottom - o.top;
  const int height = W().height > 0 ? W().height : r.bottom - r.top;
  const int excess = o.right - 2 * frame + width - area.right;
  if (excess > 0) {
    // The device dialog never moves past the area's left edge. With its right edge at 1500, a
    // frame of 3, a list window 500 wide and the area ending at 1920 the excess is 74; if the
    // dialog starts only 40 from the left edge, the shift is 40 and the list window still passes
    // the right edge by 34.
    const int shift = std::min<int>(excess, std::max<int>(0, o.left - area.left));
    // The rectangle moves with the dialog because the list window's position is taken from it
    // below.
    OffsetRect(&o, -shift, 0);
    SetWindowPos(owner, nullptr, o.left, o.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (HWND symbols = SymbolListServices().window ? SymbolListServices().window() : nullptr) {
      RECT s{};
      GetWindowRect(symbols, &s);
      SetWindowPos(symbols, nullptr, s.left - shift, s.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
  }
  // The window gets its final size before its client area is read, since the button and the list
  // are laid out from that area.
  SetWindowPos(dialog, nullptr, o.right - 2 * frame, o.top, width, height, SWP_NOZORDER);
  RECT client{}, ok{};
  GetClientRect(dialog, &client);
  HWND button = GetDlgItem(dialog, IDOK);
  if (!button) return;
  GetWindowRect(button, &ok);
  const int okWidth = ok.right - ok.left, okHeight = ok.bottom - ok.top;
  // With a client height of 400, a frame of 3 and a button 24 high the button starts at 373 and
  // the list above it is 370 high.
  const int okTop = client.bottom - frame - okHeight;
  SetWindowPos(button, nullptr, client.right - frame - okWidth, okTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (L().list) SetWindowPos(L().list, nullptr, 0, 0, client.right, std::max(0, okTop - frame), SWP_NOZORDER);
}

void InitWindow(HWND dialog) {
  ListMemory& m = L();
  ListControlDesc& desc = BoxConnectListDesc();
  // Noted once, before the descriptor is handed over with the user's ini file, so that widths set
  // by the user do not become the defaults.
  if (!m.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, m.defaults);
    m.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  m.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  FillBoxTerminalList(nullptr, m.list, &desc, -1);
  // Comes last because it also sizes the list, whose handle must already be in L().
  PlaceBesideDeviceDialog(dialog);
}

}  // namespace

HWND TerminalListWindow() { return W().window; }

void CloseDobozKapocsListaBox() {
  WindowState& w = W();
  HWND window = w.window;
  // Cleared before the window is destroyed, so messages sent during the destruction already find
  // it closed and do not close it again.
  w.window = nullptr;
  DeviceDialog().terminalListOpen = 0;
  if (!window) return;
  // The list control is closed while its window still exists; DestroyWindow takes the child list
  // with it.
  if (L().list) CloseListControl(&L().list, &BoxConnectListDesc(), kUserListIni);
  DestroyWindow(window);
  if (w.deviceDialog && IsWindow(w.deviceDialog)) SetFocus(w.deviceDialog);
}

SymbolListWindowServices& SymbolListServices() {
  static SymbolListWindowServices services;
  return services;
}

int ToggleSzimbolListaBox(HWND owner) {
  const SymbolListWindowServices& s = SymbolListServices();
  if (!s.toggle) return 0;
  W().deviceDialog = owner;
  return s.toggle(owner);
}

void CloseDeviceSymbolListWindow() {
  WindowState& w = W();
  if (w.deviceDialog && IsWindow(w.deviceDialog)) {
    RECT o{};
    GetWindowRect(w.deviceDialog, &o);
    // Notes the height while the dialog can still be measured; PlaceBesideDeviceDialog falls back
    // on it.
    if (o.bottom > o.top) w.height = o.bottom - o.top;
  }
  const SymbolListWindowServices& s = SymbolListServices();
  if (s.close && s.window && s.window()) s.close();
  // The flag and the focus are set even when no symbol list window was open or registered.
  DeviceDialog().symbolListOpen = 0;
  if (w.deviceDialog && IsWindow(w.deviceDialog)) SetFocus(w.deviceDialog);
}

void RefreshDeviceSymbolListWindow() {
  const SymbolListWindowServices& s = SymbolListServices();
  if (s.refresh && s.window && s.window()) s.refresh();
}

void RefreshDobozKapocsListaBox() {
  if (W().window && L().list) FillBoxTerminalList(nullptr, L().list, &BoxConnectListDesc(), -1);
}

int ShowDobozKapocsListaBox(HWND owner) {
  if (W().window) {
    CloseDobozKapocsListaBox();
    return 0;
  }
  // CreateDialogParamA sends WM_INITDIALOG before it returns, and PlaceBesideDeviceDialog does
  // nothing without this handle.
  W().deviceDialog = owner;
  HWND window = CreateDialogParamA(Resources(), "DobozKapocsListaBox", owner, DobozKapocsListaBoxProc, 0);
  if (!window) return 0;
  W().window = window;
  DeviceDialog().terminalListOpen = 1;
  ShowWindow(window, SW_SHOW);
  return 1;
}

INT_PTR CALLBACK DobozKapocsListaBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitWindow(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      // Tested for both messages, so the command works from the system menu as well as from a
      // control. Other system commands return FALSE and keep their default handling.
      if (LOWORD(wParam) == 1006) {
        if (L().list) SetListControlColumnWidths(L().list, BoxConnectListDesc(), L().defaults);
        return TRUE;
      }
      if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        if (W().window == dialog) CloseDobozKapocsListaBox();
        else DestroyWindow(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_DRAWITEM:
      DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), L().list, &BoxConnectListDesc(), 1);
      return TRUE;
    case WM_CLOSE:
      if (W().window == dialog) CloseDobozKapocsListaBox();
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
