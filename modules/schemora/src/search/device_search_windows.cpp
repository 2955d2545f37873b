// The windows docked below the device search (see device_search_windows.h).
#include "search/device_search_windows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/devices/device_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "devices/device_symbol_grid.h"
#include "newdevice/device_grid_scroll.h"
#include "newdevice/new_device_grid.h"
#include "newdevice/symbol_part_grid.h"
#include "search/device_element_display.h"
#include "search/device_search_dialog.h"

namespace schemora {

// Runs the two modeless windows in which a terminal point or a symbol part of the current device
// is picked. Window state lives in the function statics Box() and Symbols(), while the picks and
// docking measures are shared with the search dialog through DeviceSearch(). Opening a window
// marks it open, fills it, preselects the first placed element and docks it. The symbol window
// sets the common dock height and its own width, and the box window takes what is left beside it,
// so opening or closing the former docks the latter again. OK records hitKind and posts IDOK to
// the search dialog.
INT_PTR CALLBACK BoxTerminalSearchDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void FillBoxTerminalSearchList(HWND window);
void OnBoxTerminalSearchSelect(HWND window, int index);
INT_PTR CALLBACK SymbolPartSearchDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InitSymbolPartSearchGrid(HWND window);
void BuildSymbolPartSearchEntries();

namespace {

constexpr int kList = 10412, kShow = 10414, kReset = 1006;

// State of the single box terminal window. templateRect is measured at each opening, before
// docking changes the size; firstWidths is copied once per run, before the descriptor first
// reaches the list, so the reset command can return to the widths written in BoxDesc.
struct BoxWindow {
  bool open = false;
  HWND window = nullptr;
  HWND list = nullptr;
  int rows = 0;
  RECT templateRect{};
  bool haveWidths = false;
  int32_t firstWidths[kListMaxColumns] = {};
};
BoxWindow& Box() {
  static BoxWindow w;
  return w;
}

// One writable descriptor for the whole run. Filling stores item_count and current_item in it, and
// the draw, notify and close calls take this same object, so a separate copy would no longer match
// the list.
ListControlDesc& BoxDesc() {
  static ListControlDesc d = [] {
    ListControlDesc desc{};
    // The name fills the section field whole; the list settings read it up to the field's end.
    memcpy(desc.section, "BoxConnectSearchList", sizeof desc.section);
    desc.column_count = 6;
    desc.current_item = -1;
    desc.first_title_id = 22561;
    desc.control_id = kList;
    // In column order: name, description, second text, owning box, grid position, place.
    // FillBoxTerminalSearchList writes cells by these indexes, 0 to 5, so a column added or moved
    // here has to change there too.
    const int32_t widths[6] = {50, 124, 244, 22, 82, 105};
    for (int i = 0; i < 6; ++i) desc.saved_widths[i] = widths[i];
    return desc;
  }();
  return d;
}

void SetCell(HWND list, int row, int column, const char* text) {
  LVITEMA sub{};
  sub.iSubItem = column;
  sub.pszText = const_cast<char*>(text);
  SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&sub));
}

void Enable(HWND window, int id, bool on) {
  if (HWND c = GetDlgItem(window, id)) EnableWindow(c, on ? TRUE : FALSE);
}

void FollowChoice(HWND window) {
  const bool chosen = DeviceSearch().chosenTerminal >= 0;
  Enable(window, IDOK, chosen);
  Enable(window, kShow, chosen);
}

const DeviceTerminalPoint* PointAt(int index) {
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return nullptr;
  return &common::CurrentBoxes().points[index];
}
// ownerBox counts from 1; 0 or a number above DEVICE_BOX_PARTS means the point has no box. Passing
// this test is what makes boxes[ownerBox - 1] a valid access.
bool Assigned(const DeviceTerminalPoint& p) { return p.ownerBox >= 1 && p.ownerBox <= DEVICE_BOX_PARTS; }

// Docked at the device search's bottom right; beside the symbol window while that is open.
void Dock(HWND window) {
  const DeviceSearchState& s = DeviceSearch();
  const BoxWindow& b = Box();
  int width = b.templateRect.right - b.templateRect.left;
  // With the symbol window open the box window gets the rest of the search's width: a search 600
  // wide beside a symbol window 220 wide leaves 380. If nothing is left the width becomes 0 rather
  // than negative.
  if (s.symbolDockWidth > 0) width = (s.rect.right - s.rect.left) - s.symbolDockWidth;
  width = std::max(width, 0);
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  // dockHeight is stored without the frame, so both edges are added back. While the symbol window
  // is open this gives exactly that window's height.
  const int height = s.dockHeight + 2 * frame;
  MoveWindow(window, s.rect.right - width, s.rect.bottom, width, height, TRUE);
  RECT cancel{};
  HWND cancelButton = GetDlgItem(window, IDCANCEL);
  if (cancelButton) GetWindowRect(cancelButton, &cancel);
  const int bw = cancel.right - cancel.left, bh = cancel.bottom - cancel.top;
  RECT client{};
  GetClientRect(window, &client);
  // The list takes the space above the button row. With frame 3, client height 150 and buttons 20
  // high, bottom is 147, the list runs from 3 to 124 and the buttons start at 127.
  const int bottom = client.bottom - frame;
  if (HWND list = GetDlgItem(window, kList))
    MoveWindow(list, frame, frame, std::max<int>(client.right - 2 * frame, 0), std::max<int>(bottom - bh - 2 * frame, 0), TRUE);
  // Placed from the right edge leftwards, so this order puts Cancel outermost and OK leftmost. The
  // three share the size read from the Cancel button.
  const int ids[3] = {IDCANCEL, kShow, IDOK};
  int x = client.right - frame;
  for (int id : ids) {
    x -= bw;
    if (HWND button = GetDlgItem(window, id)) MoveWindow(button, x, bottom - bh, bw, bh, TRUE);
    x -= frame;
  }
}

void ListRowChosen(HWND window, LPARAM row) { OnBoxTerminalSearchSelect(window, static_cast<int>(row)); }

}  // namespace

void FillBoxTerminalSearchList(HWND window) {
  BoxWindow& b = Box();
  DeviceSearchState& s = DeviceSearch();
  const DeviceWorkRecord& w = common::CurrentDevice();
  int count = std::min<int>(std::max<int>(w.terminalPointCount, 0), DEVICE_TERMINAL_POINTS);
  // Without a type reference the list ends at the last point that has a box. If points 0 and 3 of
  // 8 have one, four rows remain; 1 and 2 are listed as gaps, since a row's number must stay the
  // index of its point.
  if (w.typeReference <= 0) {
    int last = 0;
    for (int i = 0; i < count; ++i)
      if (Assigned(common::CurrentBoxes().points[i])) last = i + 1;
    count = last;
  }
  if (DeviceDialog().device < 1) count = 0;
  // Stored before any message goes to the list, because OnBoxTerminalSearchSelect checks its index
  // against this count.
  b.rows = count;
  HWND list = b.list ? b.list : GetDlgItem(window, kList);
  s.chosenTerminal = -1;
  if (list) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int i = 0; list && i < count; ++i) {
    const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
    // The buffers are zeroed and one byte longer than the record fields, so a field without a
    // terminator still gives a terminated string.
    char own[sizeof p.name + 1] = {}, name[16] = {}, prefix[8] = {};
    memcpy(own, p.name, strnlen(p.name, sizeof p.name - 1));
    if (GetSubDevicePrefix(i, 1, prefix)) ComposeTerminalName(name, prefix, own);
    else snprintf(name, sizeof name, "%s", own);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.lParam = i;
    item.pszText = name;
    const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    char description[sizeof p.description + 1] = {}, function[sizeof p.secondText + 1] = {};
    memcpy(description, p.description, strnlen(p.description, sizeof p.description - 1));
    memcpy(function, p.secondText, strnlen(p.secondText, sizeof p.secondText - 1));
    SetCell(list, row, 1, description);
    if (function[0]) SetCell(list, row, 2, function);
    // A point without a box keeps its texts but gets no box, position or place, and it can't
    // become the preselected row.
    if (!Assigned(p)) continue;
    // The first point with a box becomes the choice, so OK and Show can be used right after
    // filling.
    if (s.chosenTerminal < 0) {
      s.chosenTerminal = i;
      LVITEMA state{};
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
    const DeviceBoxPart& box = common::CurrentBoxes().boxes[p.ownerBox - 1];
    char owner[16] = {}, position[32] = {}, place[520] = {};
    snprintf(owner, sizeof owner, "(%2i): ", p.ownerBox);
    SetCell(list, row, 3, owner);
    // side is an offset from the box's column, with 32000 replaced by the box width. Five units
    // make one grid step and the division drops the rest: column 4, width 30 and side 32000 give
    // column 10, and side 12 gives column 6.
    const int x = p.side == 32000 ? box.width : p.side;
    // position counts the other way, towards lower rows: row 20 with position 15 gives 17. Zero or
    // a negative position leaves the box's own row.
    const int r = p.position > 0 ? box.row - p.position / 5 : box.row;
    FormatGridPositionText(box.pageNumber + common::Pages().pageOffset, box.column + x / 5, r, position);
    SetCell(list, row, 4, position);
    AppendFieldDesignation(place, box.placeNumber - 1, 1);
    AppendPlaceDesignation(place, box.placeNumber - 1, box.panelNumber, 1);
    SetCell(list, row, 5, place);
  }
  BoxDesc().item_count = count;
  BoxDesc().current_item = s.chosenTerminal;
  if (list) ListControlShowSelected(list, &BoxDesc());
  FollowChoice(window);
}

void OnBoxTerminalSearchSelect(HWND window, int index) {
  DeviceSearchState& s = DeviceSearch();
  if (index < 0 || index >= Box().rows) {
    MessageBeep(0);
    return;
  }
  const DeviceTerminalPoint* p = PointAt(index);
  // A row without a box is accepted without a beep but clears the choice, which disables OK and
  // Show. An index outside the list, handled above, leaves the earlier choice as it was.
  s.chosenTerminal = p && Assigned(*p) ? index : -1;
  FollowChoice(window);
}

INT_PTR CALLBACK BoxTerminalSearchDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  BoxWindow& b = Box();
  DeviceSearchState& s = DeviceSearch();
  switch (message) {
    case WM_INITDIALOG:
      if (!b.haveWidths) {
        memcpy(b.firstWidths, BoxDesc().saved_widths, sizeof b.firstWidths);
        b.haveWidths = true;
      }
      SetDlgSysMenu(window);
      b.window = window;
      b.open = true;  // open from here on: a script may use the window before its creation returns
      b.list = InitListControlColumns(window, Resources(), &BoxDesc(), kUserListIni);
      // Measured before the size is set to 0, since Dock falls back on this width when no symbol
      // window is open. Dock then gives the window its real size, after the list has been filled.
      GetWindowRect(window, &b.templateRect);
      SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
      FillBoxTerminalSearchList(window);
      Dock(window);
      return TRUE;
    case WM_SIZE:
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kList)) return FALSE;
      ListControlNotify(window, kList, n, &BoxDesc(), ListRowChosen, nullptr, nullptr, PostDialogOk, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) != kList) return FALSE;
      DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), b.list, &BoxDesc(), 1);
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kReset) return FALSE;
      if (b.list) SetListControlColumnWidths(b.list, BoxDesc(), b.firstWidths);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (s.chosenTerminal >= 0) {
            s.hitKind = kShowBoxTerminal;
            // Posted rather than sent, so this procedure has returned before the search handles OK
            // and possibly destroys the window.
            if (s.dialog) PostMessageA(s.dialog, WM_COMMAND, IDOK, 0);
          } else {
            CloseBoxTerminalSearchWindow();
          }
          return TRUE;
        case kShow:
          if (s.chosenTerminal >= 0) {
            // Showing also records the kind, and the window stays open. A later OK in the search
            // therefore finds hitKind set to the element shown last.
            s.hitKind = kShowBoxTerminal;
            ShowDeviceElementOnSheet(kShowBoxTerminal, s.chosenTerminal, s.chosenPart, 1);
          }
          return TRUE;
        case IDCANCEL:
          s.chosenTerminal = -1;
          // The search must not be left pointing at a cleared terminal: a part chosen in the other
          // window takes over, otherwise nothing is the hit. A hitKind that already names the part
          // stays.
          if (s.hitKind == kShowBoxTerminal) s.hitKind = s.chosenPart >= 0 ? kShowSymbolPart : -1;
          CloseBoxTerminalSearchWindow();
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      CloseListControl(&b.list, &BoxDesc(), kUserListIni);
      b.open = false;
      b.window = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

void ToggleBoxTerminalSearchWindow(HWND owner) {
  BoxWindow& b = Box();
  if (b.open) {
    CloseBoxTerminalSearchWindow();
    return;
  }
  HWND window = CreateDialogParamA(Resources(), "DobozKapocsKeresBox", owner, BoxTerminalSearchDlgProc, 0);
  // The open flag is tested again because the window may have been closed while it was being
  // created.
  if (window && IsWindow(window) && b.open) ShowWindow(window, SW_SHOW);
}

void CloseBoxTerminalSearchWindow() {
  BoxWindow& b = Box();
  if (!b.open) return;
  HWND window = b.window;
  // Cleared before DestroyWindow, so a nested call to this function returns at once. The chosen
  // terminal and hitKind are left alone here; the Cancel handler clears them before it calls.
  b.open = false;
  b.window = nullptr;
  if (window && IsWindow(window)) DestroyWindow(window);
  if (DeviceSearch().dialog) SetFocus(DeviceSearch().dialog);
}

bool IsBoxTerminalSearchWindowOpen() { return Box().open; }
HWND BoxTerminalSearchWindow() { return Box().open ? Box().window : nullptr; }

// ---- The symbol part window ----

namespace {

constexpr int kCellFirst = 31000, kCellCount = 16, kCombo = 31102, kExampleTimer = 10000;
// Entry ids carry the placed state: part 3 gets id 5 when placed and 32004 when not. Placed()
// tells them apart by the id alone, so the low range must stay below 32000 and the high one within
// int16_t.
constexpr int kUnplacedCode = 32001;
constexpr COLORREF kGrey = RGB(120, 120, 120);

struct SymbolWindow {
  bool open = false;
  HWND window = nullptr;
  int armed = 0;  // a second click on the chosen cell posts OK
};
SymbolWindow& Symbols() {
  static SymbolWindow w;
  return w;
}

bool Placed(int part) {
  const DeviceGridEntryList& e = DeviceGridEntries();
  return part >= 0 && part < e.count && e.entries[part].id < kUnplacedCode - 1;
}

void FollowPartChoice(HWND window) {
  const bool chosen = DeviceSearch().chosenPart >= 0;
  Enable(window, IDOK, chosen);
  Enable(window, kShow, chosen);
}

// Below the device search at its left; when that would leave the screen the search goes up first.
void DockSymbolWindow(HWND window) {
  DeviceSearchState& s = DeviceSearch();
  RECT own{};
  GetWindowRect(window, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  const int screen = GetSystemMetrics(SM_CYSCREEN);
  // The search moves up by what is missing, but not past the screen's top. With its top at 400 and
  // bottom at 700, a window 450 high on a 1080 screen lacks 70, so the search goes to 330 and the
  // window starts at 630.
  if (s.dialog && s.rect.bottom + height > screen) {
    const int up = std::min<int>(s.rect.bottom + height - screen, s.rect.top);
    if (up > 0) {
      SetWindowPos(s.dialog, nullptr, s.rect.left, s.rect.top - up, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      // Read again because the positions below, and the box window's docking, are computed from
      // this rectangle.
      GetWindowRect(s.dialog, &s.rect);
    }
  }
  // If the search couldn't rise far enough, the window is held on the screen and overlaps the
  // search instead.
  const int y = std::max<int>(std::min<int>(s.rect.bottom, screen - height), 0);
  MoveWindow(window, s.rect.left, y, width, height, TRUE);
  // Both values must be stored before Dock runs, which takes the box window's height and width
  // from them.
  s.dockHeight = height - 2 * GetSystemMetrics(SM_CXDLGFRAME);
  s.symbolDockWidth = width;
  if (Box().open && Box().window) Dock(Box().window);
}

// The name of the part under the cursor in 31101, written only when it changes.
void ShowPartHoverName(HWND window, HWND over) {
  // Starts at -2, a value no part index takes, so the first call always writes the text.
  static int shown = -2;
  const int cell = over ? GetDlgCtrlID(over) - kCellFirst : -1;
  const DeviceGridState& g = DevicePartGrid();
  int part = -1;
  // The handle is compared as well as the id, since a control of another window could have an id
  // in the same range.
  if (cell >= 0 && cell < kCellCount && GetDlgItem(window, kCellFirst + cell) == over && g.cells[cell].filled)
    part = g.cells[cell].record;
  const DeviceGridEntryList& e = DeviceGridEntries();
  if (part >= e.count) part = -1;
  if (part == shown && part >= 0) return;
  shown = part;
  char name[sizeof e.entries[0].name + 1] = {};
  if (part >= 0) memcpy(name, e.entries[part].name, sizeof e.entries[part].name);
  SetDlgItemTextA(window, common::kGridNameText, name);
}

void OnCell(HWND window, int cell) {
  DeviceSearchState& s = DeviceSearch();
  SymbolWindow& w = Symbols();
  // Cells are numbered within the visible part of the grid: with the grid scrolled to part 4, cell
  // 2 is part 6.
  const int part = DevicePartGrid().first + cell;
  if (!Placed(part)) {
    MessageBeep(0);
    return;
  }
  // A preselected part isn't armed, so the first click on it only arms it and the next one posts
  // OK. The example timer disarms it again, hence the KillTimer when a cell is chosen.
  if (part == s.chosenPart && w.armed) {
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return;
  }
  KillTimer(window, kExampleTimer);
  w.armed = 1;
  s.chosenPart = part;
  SelectDeviceSymbolGridSlot(part, window);
  FillDeviceSymbolGrid(window);
  FollowPartChoice(window);
}

void OnCombo(HWND window) {
  DeviceSearchState& s = DeviceSearch();
  const LRESULT line = SendDlgItemMessageA(window, kCombo, CB_GETCURSEL, 0, 0);
  // The part index comes from the line's item data, not from its position in the combo. With no
  // line selected the index is -1, which Placed() refuses.
  const int part = line >= 0 ? static_cast<int>(SendDlgItemMessageA(window, kCombo, CB_GETITEMDATA, line, 0)) : -1;
  if (!Placed(part)) {
    MessageBeep(0);
  } else if (part != s.chosenPart) {
    s.chosenPart = part;
    SelectDeviceSymbolGridSlot(part, window);
    FillDeviceSymbolGrid(window);
  }
  FollowPartChoice(window);
}

}  // namespace

// Expects e.count to be set and chosenPart to be -1, as InitSymbolPartSearchGrid leaves them; a
// chosenPart of 0 or more would suppress the preselection.
void BuildSymbolPartSearchEntries() {
  DeviceSearchState& s = DeviceSearch();
  DeviceGridEntryList& e = DeviceGridEntries();
  const DevicePartTable& parts = common::CurrentParts();
  const bool low = IsWorkColorLow() != 0;
  const char separator = common::TerminalSeparator() ? common::TerminalSeparator() : ':';
  for (int i = 0; i < e.count; ++i) {
    const DevicePartRecord& p = parts.parts[i];
    SymbolGridEntry& entry = e.entries[i];
    entry.id = static_cast<int16_t>(p.state > 0 ? 2 + i : kUnplacedCode + i);
    char name[128] = {}, prefix[8] = {}, caption[sizeof p.connectionList + 1] = {};
    memcpy(caption, p.connectionList, strnlen(p.connectionList, sizeof p.connectionList - 1));
    if (GetSubDevicePrefix(i, 0, prefix)) snprintf(name, sizeof name, "%s%c%s", prefix, separator, caption);
    else snprintf(name, sizeof name, "%s", caption);
    e.values[i] = low ? static_cast<int32_t>(kGrey) : kGridColourLight;
    if (entry.id >= kUnplacedCode - 1) e.values[i] = kGridColourNone;
    if (p.state > 0) {
      char position[32] = {};
      FormatGridPositionText(p.pageNumber + common::Pages().pageOffset, p.column, p.row, position);
      // The name is cut to 19 characters before the position is added, so that the position isn't
      // lost: with " :" that makes 21, leaving 14 of the 35 copied below.
      char cut[20] = {};
      snprintf(cut, sizeof cut, "%s", name);
      snprintf(name, sizeof name, "%s :%s", cut, position);
      if (s.chosenPart < 0) s.chosenPart = i;
    }
    memset(entry.name, 0, sizeof entry.name);
    memcpy(entry.name, name, std::min<size_t>(strlen(name), 35));
  }
}

void InitSymbolPartSearchGrid(HWND window) {
  DeviceSearchState& s = DeviceSearch();
  DeviceGridEntryList& e = DeviceGridEntries();
  const DeviceWorkRecord& w = common::CurrentDevice();
  int count = std::min<int>(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  // As in the terminal list, a device without a type reference ends at its last placed part:
  // states 1, 0, 1, 0 give three entries, the unplaced one in between included.
  if (w.typeReference <= 0) {
    int last = 0;
    for (int i = 0; i < count; ++i)
      if (common::CurrentParts().parts[i].state > 0) last = i + 1;
    count = last;
  }
  if (DeviceDialog().device < 1) count = 0;
  e.count = count;
  DevicePartGrid().shownParts = count;
  s.chosenPart = -1;
  BuildSymbolPartSearchEntries();
  // Runs after the entries are built, since building them finds the first placed part. With none
  // placed the grid starts at part 0 and nothing is selected.
  InitDeviceSymbolGrid(s.chosenPart >= 0 ? s.chosenPart : 0);
  if (s.chosenPart >= 0) SelectDeviceSymbolGridSlot(s.chosenPart, window);
  FollowPartChoice(window);
}

INT_PTR CALLBACK SymbolPartSearchDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceSearchState& s = DeviceSearch();
  switch (message) {
    case WM_INITDIALOG:
      Symbols().window = window;
      Symbols().open = true;
      Symbols().armed = 0;
      InitSymbolPartSearchGrid(window);
      FillDeviceSymbolGrid(window);
      UpdateDeviceSymbolGridScrollPos();
      DockSymbolWindow(window);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(wParam) == kCombo) {
        DrawDeviceSymbolListItem(item, 1);
        return TRUE;
      }
      return OnDeviceSymbolGridDrawItem(window, static_cast<int>(wParam), item) ? TRUE : FALSE;
    }
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, window);
      return TRUE;
    case WM_SETCURSOR: {
      HWND over = reinterpret_cast<HWND>(wParam);
      ShowPartHoverName(window, over);
      TrackNewDeviceGridHover(window, over, HIWORD(lParam));
      // FALSE leaves the cursor itself to the default handling; the message serves here only to
      // follow the mouse.
      return FALSE;
    }
    case WM_TIMER:
      if (wParam != kExampleTimer) return TRUE;
      Symbols().armed = 0;
      ShowNewDeviceGridExample(window);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kCellFirst && id < kCellFirst + kCellCount) {
        OnCell(window, id - kCellFirst);
        return TRUE;
      }
      switch (id) {
        case kCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) OnCombo(window);
          return TRUE;
        case IDOK:
          if (s.chosenPart >= 0) {
            s.hitKind = kShowSymbolPart;
            if (s.dialog) PostMessageA(s.dialog, WM_COMMAND, IDOK, 0);
          }
          return TRUE;
        case kShow:
          if (s.chosenPart >= 0) {
            s.hitKind = kShowSymbolPart;
            ShowDeviceElementOnSheet(kShowSymbolPart, s.chosenTerminal, s.chosenPart, 1);
          }
          return TRUE;
        case IDCANCEL:
          // No part stays chosen, and the search shows nothing it would have shown for one.
          s.chosenPart = -1;
          // Mirror of the box window's Cancel: a chosen terminal point becomes the hit again, if
          // there is one.
          if (s.hitKind == kShowSymbolPart) s.hitKind = s.chosenTerminal >= 0 ? kShowBoxTerminal : -1;
          CloseSymbolPartSearchWindow();
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_DESTROY:
      KillTimer(window, kExampleTimer);
      Symbols().open = false;
      Symbols().window = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

void ToggleSymbolPartSearchWindow(HWND owner) {
  SymbolWindow& w = Symbols();
  if (w.open) {
    CloseSymbolPartSearchWindow();
    return;
  }
  HWND window = CreateDialogParamA(Resources(), "SzimbolKeresBox", owner, SymbolPartSearchDlgProc, 0);
  if (window && IsWindow(window) && w.open) ShowWindow(window, SW_SHOW);
}

void CloseSymbolPartSearchWindow() {
  SymbolWindow& w = Symbols();
  DeviceSearchState& s = DeviceSearch();
  if (!w.open) return;
  HWND window = w.window;
  w.open = false;
  w.window = nullptr;
  if (window && IsWindow(window)) DestroyWindow(window);
  // Without the symbol window the box window returns to its template width and to the search's own
  // height: 300 high with frame 3 is stored as 294, and Dock adds the 6 back. This has to precede
  // the Dock call.
  s.symbolDockWidth = -1;
  s.dockHeight = (s.rect.bottom - s.rect.top) - 2 * GetSystemMetrics(SM_CXDLGFRAME);
  if (Box().open && Box().window) Dock(Box().window);
  if (s.dialog) SetFocus(s.dialog);
}

bool IsSymbolPartSearchWindowOpen() { return Symbols().open; }
HWND SymbolPartSearchWindow() { return Symbols().open ? Symbols().window : nullptr; }

// To be called after the current device has changed. Both fills drop the old choice and preselect
// the first placed element of the new device; the windows stay where they are docked.
void RefillDeviceSearchWindows() {
  if (Box().open && Box().window) FillBoxTerminalSearchList(Box().window);
  if (Symbols().open && Symbols().window) {
    InitSymbolPartSearchGrid(Symbols().window);
    FillDeviceSymbolGrid(Symbols().window);
    UpdateDeviceSymbolGridScrollPos();
  }
}

}  // namespace schemora
