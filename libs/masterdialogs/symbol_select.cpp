#include "libs/masterdialogs/symbol_select.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "libs/masterdialogs/dialog_host.h"

namespace datora {

namespace {

enum Control {
  kBand = 1110, kScopeCombo = 1111, kScopeLabel = 4004, kModeFrame = 32110,
  kListRadio = 32111, kGroupRadio = 32112, kSearchRadio = 32113, kNumberRadio = 32114,
  kFirstCell = 31000, kCells = 16, kScroll = 31100, kNameLine = 31101, kNameCombo = 31102,
  kGroupList = 32102, kSearchList = 32104, kSearchEdit = 20108, kNumberEdit = 1828,
  kNumberUp = 1849, kNumberDown = 1850, kMatchCheck = 32135, kPageView = 32115,
  kShowGroups = 20001, kHideGroups = 20002, kInvertGroups = 20003, kHelpItem = 2082,
};
constexpr int kSelectHelpTopic = 117;  // of the database help
constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr int kUngroupedRowText = 168;
constexpr int kNoGroupsText = 169;
constexpr int kShowGroupsText = 165, kHideGroupsText = 166, kInvertGroupsText = 167, kPageViewTip = 330;
constexpr UINT_PTR kSpinTimer = kSpinRepeatTimer;
constexpr UINT_PTR kHoverTimer = 10000;
constexpr int kResetPlacement = 397;
constexpr int kResetPlacementText = 1536;
// Item data of the group list's rows beside the group indexes.
constexpr LPARAM kUngroupedRow = kSymbolGroups;
constexpr LPARAM kNoGroupsRow = -1;
constexpr int kListRowHeight = 16;

ToolTipSet& DialogTips() {
  static ToolTipSet tips;
  return tips;
}

// Where the dialog was created, for the system item that puts it back.
POINT& CreatedAt() {
  static POINT at = {0, 0};
  return at;
}

int ModeOf(int32_t mode) {
  const int32_t m = mode & ~kModeUngroupedShown;
  return m == kModeSearch || m == kModeNumber || m == kModeGroups ? m : kModeList;
}

}  // namespace

uint64_t ShownGroups(const SymbolChoiceState& s) { return static_cast<uint64_t>(s.groupsHigh) << 32 | s.groupsLow; }
void SetShownGroups(SymbolChoiceState& s, uint64_t g) {
  s.groupsLow = static_cast<uint32_t>(g);
  s.groupsHigh = static_cast<uint32_t>(g >> 32);
}

namespace {


bool FindsByCentralLibrary(const char* name, const char* text, int matchFlag) { return IsTextInText(name, text, matchFlag) == 0; }

bool StoreHasGroups(const SymbolSelection& s) {
  for (const auto& name : s.groupNames)
    if (name[0]) return true;
  for (uint64_t l : s.links)
    if (l) return true;
  return false;
}

}  // namespace

// The groups the list shows: up to the last one with a name or members.
int GroupRows(const SymbolSelection& s) {
  int last = -1;
  for (int g = 0; g < kSymbolGroups; ++g) {
    bool used = s.groupNames[g][0] != 0;
    for (uint64_t l : s.links) used = used || (l >> g & 1);
    if (used) last = g;
  }
  return last + 1;
}

namespace {


void ReadGroups(SymbolSelection& s) {
  if (s.groupsRead) return;
  s.groupsRead = true;
  memset(s.groupNames, 0, sizeof s.groupNames);
  s.links.assign(s.full.size(), 0);
  common::MasterDataState& md = common::MasterData();
  if (ReadSymbolGroupTable(s.unit, s.kind) >= 0) memcpy(s.groupNames, md.groupTable, sizeof s.groupNames);
  for (auto& name : s.groupNames) name[35] = 0;
  // The links are the store's, by list position, 8 bytes each.
  if (ReadSymbolGroupLinks(s.unit, s.kind) >= 0)
    for (size_t i = 0; i < s.full.size() && (i + 1) * 8 <= sizeof md.groupLinks; ++i) memcpy(&s.links[i], md.groupLinks + i * 8, 8);
}

std::string ModuleText(int id, const char* fallback) {
  char text[200] = {0};
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) <= 0) return fallback;
  return text;
}

void Rebuild(HWND dialog);

int CellNumber(int cell) {
  const SymbolSelection& s = Selection();
  const size_t at = static_cast<size_t>(s.firstRow * kColumns + cell);
  return at < s.shown.size() ? s.shown[at].number : -1;
}

void RefreshGrid(HWND dialog) {
  SymbolSelection& s = Selection();
  const int rows = static_cast<int>((s.shown.size() + kColumns - 1) / kColumns);
  const int top = rows > kRows ? rows - kRows : 0;
  if (s.firstRow > top) s.firstRow = top;
  if (s.firstRow < 0) s.firstRow = 0;
  SetScrollRange(GetDlgItem(dialog, kScroll), SB_CTL, 0, top, FALSE);
  SetScrollPos(GetDlgItem(dialog, kScroll), SB_CTL, s.firstRow, TRUE);
  for (int c = 0; c < kCells; ++c) {
    HWND cell = GetDlgItem(dialog, kFirstCell + c);
    const int number = CellNumber(c);
    char text[48] = {0};
    if (number >= 1) snprintf(text, sizeof text, "%s", s.shown[static_cast<size_t>(s.firstRow * kColumns + c)].name);
    SetWindowTextA(cell, text);
    InvalidateRect(cell, nullptr, TRUE);
  }
  SetDlgItemTextA(dialog, kNameLine, s.choice ? s.choice->name : "");
}

void FillNameCombo(HWND dialog, bool withNumbers) {
  SymbolSelection& s = Selection();
  HWND combo = GetDlgItem(dialog, kNameCombo);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const SymbolListItem& item : s.shown) {
    char row[64];
    if (withNumbers) snprintf(row, sizeof row, "%4i. %s", item.number, item.name);
    else snprintf(row, sizeof row, "%s", item.name);
    const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), item.number);
    if (s.choice && item.number == s.choice->number) SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  }
}

}  // namespace

void FillSymbolGroupRows(HWND dialog) {
  SymbolSelection& s = Selection();
  HWND list = GetDlgItem(dialog, kGroupList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const int rows = GroupRows(s);
  if (rows == 0 && !StoreHasGroups(s)) {
    const std::string none = ModuleText(kNoGroupsText, "Nincsenek szimb\xf3lum csoportok!!!....");
    const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(none.c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), kNoGroupsRow);
    return;
  }
  for (int g = 0; g < rows; ++g) {
    int members = 0;
    for (uint64_t l : s.links) members += (l >> g & 1) ? 1 : 0;
    char row[96];
    char name[48];
    if (s.groupNames[g][0]) snprintf(name, sizeof name, "%s", s.groupNames[g]);
    else snprintf(name, sizeof name, "(%i.) ???", g + 1);
    char count[16] = {0};
    if (members) snprintf(count, sizeof count, " (%i)", members);
    snprintf(row, sizeof row, "%s%s", name, count);
    const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), g);
  }
  int without = 0;
  for (uint64_t l : s.links) without += l == 0 ? 1 : 0;
  const std::string last = ModuleText(kUngroupedRowText, "Mind, ami nincs csoporthoz rendelve!....");
  char row[96];
  snprintf(row, sizeof row, "%s (%i)", last.c_str(), without);
  const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
  SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), kUngroupedRow);
  if (!s.choice) return;
  // A list of several selections has the current group selected alone and at its caret.
  if (GetWindowLongA(list, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
    SendMessageA(list, LB_SETSEL, TRUE, s.choice->group);
    SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(s.choice->group), 0);
  } else {
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(s.choice->group), 0);
  }
}

void FillSymbolSearchRows(HWND dialog) {
  SymbolSelection& s = Selection();
  HWND list = GetDlgItem(dialog, kSearchList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const SymbolListItem& item : s.shown) {
    const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.name));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), item.number);
    if (s.choice && item.number == s.choice->number) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
  }
}

namespace {


// The controls of the mode shown, the others hidden.
void LayOutMode(HWND dialog) {
  SymbolSelection& s = Selection();
  const int mode = s.choice ? ModeOf(s.choice->mode) : kModeList;
  const auto show = [&](int id, bool on) { ShowWindow(GetDlgItem(dialog, id), on ? SW_SHOW : SW_HIDE); };
  show(kNameCombo, mode == kModeList || mode == kModeNumber);
  show(kGroupList, mode == kModeGroups);
  show(kSearchEdit, mode == kModeSearch);
  show(kSearchList, mode == kModeSearch);
  show(kMatchCheck, mode == kModeSearch);
  show(kNumberEdit, mode == kModeNumber);
  show(kNumberUp, mode == kModeNumber);
  show(kNumberDown, mode == kModeNumber);
  if (mode == kModeGroups) {
    ReadGroups(s);
    s.groupModeEntered = true;
  }
}

void Rebuild(HWND dialog) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  const int mode = ModeOf(s.choice->mode);
  if (mode == kModeGroups || s.lockGroup >= 0) ReadGroups(s);
  if (s.links.size() != s.full.size()) s.links.assign(s.full.size(), 0);
  s.shown = BuildShownList(s.full, s.links, StoreHasGroups(s), s.choice->mode, ShownGroups(*s.choice), s.lockGroup,
                           s.search, s.matchFlag[s.kind % 6], FindsByCentralLibrary);
  if (!dialog) return;
  if (mode == kModeGroups) FillSymbolGroupRows(dialog);
  if (mode == kModeSearch) FillSymbolSearchRows(dialog);
  if (mode == kModeList || mode == kModeNumber) FillNameCombo(dialog, mode == kModeNumber);
  RefreshGrid(dialog);
}

bool InShown(int number) {
  for (const SymbolListItem& item : Selection().shown)
    if (item.number == number) return true;
  return false;
}

// The symbol becomes the current one of the grid (its row scrolled into view).
void SelectNumber(HWND dialog, int number) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  for (size_t i = 0; i < s.shown.size(); ++i)
    if (s.shown[i].number == number) {
      s.choice->number = static_cast<int16_t>(number);
      memcpy(s.choice->name, s.shown[i].name, sizeof s.choice->name);
      const int row = static_cast<int>(i) / kColumns;
      if (row < s.firstRow || row >= s.firstRow + kRows) s.firstRow = row;
      RefreshGrid(dialog);
      return;
    }
}

// The right edge of a button, its middle: where the views window is placed beside it.
POINT ButtonEdge(HWND dialog, int id) {
  RECT r = {0, 0, 0, 0};
  if (HWND button = GetDlgItem(dialog, id)) GetWindowRect(button, &r);
  return {r.right, (r.top + r.bottom) / 2};
}

void Pick(HWND dialog, int cell) {
  SymbolSelection& s = Selection();
  const int number = CellNumber(cell);
  if (number < 1) return;
  SelectNumber(dialog, number);
  if (s.pickCount < kMostPicks) s.picks[s.pickCount++] = number + (s.currentScope == 3 ? 2048 : 0);
  if (s.pickCount >= s.wanted) {
    if (s.kind == 5 && s.viewChoice && ChooseCabinetView(dialog, number, ButtonEdge(dialog, IDOK))) {
      --s.pickCount;
      return;
    }
    s.result = number;
    CloseViewsWindow();
    EndDialog(dialog, IDOK);
  }
}

void ChangeMode(HWND dialog, int mode) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  if (ModeOf(s.choice->mode) == mode) {
    MessageBeep(0);
    return;
  }
  s.choice->mode = (s.choice->mode & kModeUngroupedShown) | mode;
  s.choice->changed = kChoiceChanged;
  LayOutMode(dialog);
  Rebuild(dialog);
}

// The group rows chosen in the list: shown (1), hidden (0) or turned over (2); a double click
// shows only its row.
void ChangeGroups(HWND dialog, int how, bool only) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  if (s.lockGroup >= 0) {
    MessageBeep(0);
    return;
  }
  HWND list = GetDlgItem(dialog, kGroupList);
  const int row = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  const int rows = GroupRows(s);
  if (row < 0 || row > rows) return;
  uint64_t shown = ShownGroups(*s.choice);
  bool ungrouped = (s.choice->mode & kModeUngroupedShown) != 0;
  if (only) {
    shown = row < rows ? uint64_t{1} << row : 0;
    ungrouped = row == rows;
  } else if (row < rows) {
    const uint64_t bit = uint64_t{1} << row;
    shown = how == 1 ? (shown | bit) : how == 0 ? (shown & ~bit) : (shown ^ bit);
  } else {
    ungrouped = how == 1 ? true : how == 0 ? false : !ungrouped;
  }
  SetShownGroups(*s.choice, shown);
  s.choice->mode = (s.choice->mode & ~kModeUngroupedShown) | (ungrouped ? kModeUngroupedShown : 0);
  s.choice->group = static_cast<int8_t>(row < kSymbolGroups ? row : kSymbolGroups - 1);
  s.choice->changed = kChoiceChanged;
  Rebuild(dialog);
}

// Whether showing (1), hiding (0) or turning over (2) the selected group row changes anything.
bool GroupChangeWouldChange(HWND dialog, int how) {
  SymbolSelection& s = Selection();
  if (!s.choice || s.lockGroup >= 0) return false;
  const int row = static_cast<int>(SendDlgItemMessageA(dialog, kGroupList, LB_GETCURSEL, 0, 0));
  const int rows = GroupRows(s);
  if (row < 0 || row > rows || (rows == 0 && !StoreHasGroups(s))) return false;
  if (how == 2) return true;
  const bool shown = row < rows ? (ShownGroups(*s.choice) >> row & 1) != 0 : (s.choice->mode & kModeUngroupedShown) != 0;
  return how == 1 ? !shown : shown;
}

// The group list's context menu: show, hide or turn over the selected group, each only when it
// changes something and the groups are not locked.
void ShowGroupMenu(HWND dialog, LPARAM at) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const struct {
    int id, text, how;
    const char* fallback;
  } items[] = {
      {kShowGroups, kShowGroupsText, 1, "Csoport megjelen\xedt\xe9s be\xe1ll\xedt\xe1sa....\t./Insert"},
      {kHideGroups, kHideGroupsText, 0, "Csoport megjelen\xedt\xe9s visszavon\xe1sa....\t./Delete"},
      {kInvertGroups, kInvertGroupsText, 2, "Csoport megjelen\xedt\xe9s megford\xedt\xe1sa...."},
  };
  for (const auto& item : items) {
    const std::string text = ModuleText(item.text, item.fallback);
    AppendMenuA(menu, MF_STRING | (GroupChangeWouldChange(dialog, item.how) ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(item.id), text.c_str());
  }
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, static_cast<short>(LOWORD(at)),
                                    static_cast<short>(HIWORD(at)), 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen == kShowGroups) ChangeGroups(dialog, 1, false);
  if (chosen == kHideGroups) ChangeGroups(dialog, 0, false);
  if (chosen == kInvertGroups) ChangeGroups(dialog, 2, false);
}

// The group list's own keys and its icon column: Insert shows the selected group, Delete hides
// it, a click on a row's icon turns it over (each beeps while the groups are locked).
WNDPROC& GroupListProcOriginal() {
  static WNDPROC original = nullptr;
  return original;
}

LRESULT CALLBACK GroupListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = GroupListProcOriginal();
  HWND dialog = GetParent(list);
  if (message == WM_KEYDOWN && (wParam == VK_INSERT || wParam == VK_DELETE)) {
    ChangeGroups(dialog, wParam == VK_INSERT ? 1 : 0, false);
    return 0;
  }
  if (message == WM_LBUTTONDOWN) {
    const LRESULT result = original ? CallWindowProcA(original, list, message, wParam, lParam) : 0;
    const SymbolSelection& s = Selection();
    const int x = static_cast<short>(LOWORD(lParam));
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
    const int row = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (x >= 0 && x < s.iconSize && HIWORD(hit) == 0 && row == static_cast<int>(LOWORD(hit)) &&
        SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0) != kNoGroupsRow)
      ChangeGroups(dialog, 2, false);
    return result;
  }
  return original ? CallWindowProcA(original, list, message, wParam, lParam) : DefWindowProcA(list, message, wParam, lParam);
}

}  // namespace

// One row of the group list or the search list, coloured by its state.
void DrawSymbolListRow(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item->itemID == static_cast<UINT>(-1)) return;
  SymbolSelection& s = Selection();
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  ListRowColours colours;
  if (item->CtlID == kGroupList) {
    const LPARAM row = static_cast<LPARAM>(item->itemData);
    int members = 0;
    if (row >= 0 && row < kSymbolGroups)
      for (uint64_t l : s.links) members += (l >> row & 1) ? 1 : 0;
    const bool current = s.choice && row >= 0 && row < kSymbolGroups && row == s.choice->group;
    colours = GroupRowColours(selected, focused, current, row == kUngroupedRow || row == kNoGroupsRow, members > 0, window);
  } else {
    colours = SearchRowColours(selected, focused, false, window);
  }
  HBRUSH brush = CreateSolidBrush(colours.back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  char text[128] = {0};
  SendDlgItemMessageA(dialog, static_cast<int>(item->CtlID), LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, colours.text);
  RECT r = item->rcItem;
  r.left += 2;
  const LPARAM row = static_cast<LPARAM>(item->itemData);
  if (item->CtlID == kGroupList && row != kNoGroupsRow && s.icons && s.iconSize > 0) {
    const bool shown = !s.choice ? false
                       : row < kSymbolGroups ? (ShownGroups(*s.choice) >> row & 1) != 0
                                             : (s.choice->mode & kModeUngroupedShown) != 0;
    HDC icons = CreateCompatibleDC(item->hDC);
    HGDIOBJ kept = SelectObject(icons, s.icons);
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, s.iconSize, s.iconSize, icons,
           GroupRowIcon(shown, s.lockGroup >= 0) * s.iconSize, 0, SRCCOPY);
    SelectObject(icons, kept);
    DeleteDC(icons);
    r.left = item->rcItem.left + s.iconSize + 2;
  }
  DrawTextA(item->hDC, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

namespace {


// The hovered symbol's drawing into the paste store, which the example window draws from; a
// frame has no drawing of its own.
void PrepareExampleSymbol(int number, int) {
  const SymbolSelection& s = Selection();
  char* paste = GetPasteDataAdress();
  if (!paste) return;
  int length = 0;
  if (s.kind == 1 || DataBaseSegmensRead(s.unit, 1, number, 1, paste, kSymbolStoreBytes, &length) < 0) length = 0;
  DrawStoreHeader header = {};
  header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  memcpy(paste, &header, sizeof header);
  memset(paste + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
}

// The example window's drawing: the symbol's records, with the draw option the frame over a
// circuit symbol and the mounting surface of arrangement and cabinet symbols; a frame is always
// drawn. The caller's frame and arrangement work records are kept as they were.
void DrawExampleSymbol(int number, int drawSwitch, int) {
  const SymbolSelection& s = Selection();
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  const int32_t keptColourSetting = settings ? settings->displayColours[2] : 0;
  if (settings) settings->displayColours[2] = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != DC_REC_END; type = next_record(DC_WALK_ALL, 1)) record_wiew(type);
  if (s.kind == 1 || (s.kind == 2 && drawSwitch)) {
    const SymbolFrameRecord kept = common::FrameWorkRecord();
    int frame = number;
    if (s.kind == 1 || GetSymbolFrameNumber(s.unit, number, &frame) >= 0)
      if (frame > 0 && ReadSymbolFrameRecord(s.unit, frame, &common::FrameWorkRecord()) >= 0) KeretRajz();
    common::FrameWorkRecord() = kept;
  } else if ((s.kind == 4 || s.kind == 5) && drawSwitch) {
    const ArrangementRecord kept = common::CurrentArrangement();
    ReadArrangementRecordSyncView(s.unit, 1, number, 2);
    ElrendezesFeluletRajz();
    common::CurrentArrangement() = kept;
  }
  if (settings) settings->displayColours[2] = keptColourSetting;
}

// WM_SETCURSOR over the grid: the name of the symbol under the cursor in the name line and the
// hover timer armed for its cell; leaving the cells clears the line once and cancels the timer.
void TrackCellHover(HWND dialog, HWND under, int mouseMessage) {
  SymbolSelection& s = Selection();
  // The mouse back over the selection: the hover's views window goes.
  if (mouseMessage == WM_MOUSEMOVE && ViewsWindow().window && !ViewsWindow().modal) CloseViewsWindow();
  const int id = under ? GetDlgCtrlID(under) : 0;
  const int cell = id >= kFirstCell && id < kFirstCell + kCells ? id - kFirstCell : -1;
  if (cell < 0) {
    if (s.hovered != -1) {
      s.hovered = -1;
      SetDlgItemTextA(dialog, kNameLine, "");
      TrackExampleWindowHover(dialog, nullptr, -1, 0);
    }
    return;
  }
  const int number = CellNumber(cell);
  if (cell != s.hovered) {
    s.hovered = cell;
    SetDlgItemTextA(dialog, kNameLine, number >= 1 ? s.shown[static_cast<size_t>(s.firstRow * kColumns + cell)].name : "");
  }
  if (mouseMessage == WM_MOUSEMOVE) TrackExampleWindowHover(dialog, under, cell, number);
}

// The hover timer: cabinet symbols open the element tool window, the other kinds the example
// window (drawn with the host's colour setting at 12088 off).
void ShowHoverExample(HWND dialog) {
  KillTimer(dialog, kHoverTimer);
  SymbolSelection& s = Selection();
  if (s.kind == 5) {
    const int number = s.hovered >= 0 ? CellNumber(s.hovered) : -1;
    RECT cell = {0, 0, 0, 0};
    if (HWND button = GetDlgItem(dialog, kFirstCell + s.hovered)) GetWindowRect(button, &cell);
    ShowElemToolWindow(dialog, number, {cell.right, (cell.top + cell.bottom) / 2});
    return;
  }
  SetExampleRecordPreparation(PrepareExampleSymbol);
  ShowExampleWindowOnTimer(dialog, DrawExampleSymbol);
}

// The store of a kind: base name, signature and unit (the same for the three local scopes).
struct KindStore {
  const char* base;
  const char* signature;
  int unit;
};
const KindStore* StoreOfKind(int kind) {
  static const KindStore kStores[] = {
      {"Radadevo", common::kCircuitSymbolSignature, 3},     {"Radadevo", common::kCircuitSymbolSignature, 4},
      {"Egyvonal", common::kSingleLineSymbolSignature, 5},  {"Elrendez", common::kArrangementSymbolSignature, 6},
      {"Szekreny", common::kCabinetSymbolSignature, 7},
  };
  return kind >= 1 && kind <= 5 ? &kStores[kind - 1] : nullptr;
}

std::string SystemFolder(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

void SystemFault(HWND dialog, const char* code) {
  char text[120];
  snprintf(text, sizeof text, "Rendszer hiba: [%s]\nAdatb\xe1zis kiv\xe1laszt\xe1si hiba!", code);
  StrovanBoxQuestion(dialog, nullptr, 0, text, 16, 0);
}

void StepNumber(HWND dialog, int step) {
  char text[8] = {0};
  GetDlgItemTextA(dialog, kNumberEdit, text, sizeof text);
  const int value = atoi(text);
  if ((step > 0 && value >= 2048) || (step < 0 && value < 2)) {
    MessageBeep(0);
    return;
  }
  SetDlgItemInt(dialog, kNumberEdit, static_cast<UINT>(value + step), FALSE);
}

void CheckModeRadio(HWND dialog) {
  SymbolSelection& s = Selection();
  const int mode = s.choice ? ModeOf(s.choice->mode) : kModeList;
  CheckRadioButton(dialog, kListRadio, kNumberRadio,
                   mode == kModeGroups ? kGroupRadio : mode == kModeSearch ? kSearchRadio : mode == kModeNumber ? kNumberRadio : kListRadio);
}

// The database combo: every scope the caller's mask allows, or the store's own alone (disabled).
void FillScopeCombo(HWND dialog) {
  SymbolSelection& s = Selection();
  HWND combo = GetDlgItem(dialog, kScopeCombo);
  if (s.scopeMask) {
    datascope::ScopeComboState& c = datascope::ScopeCombo();
    c.allowed = static_cast<uint8_t>(s.scopeMask & 0xFF);
    const int flags[] = {datascope::kProjectData, datascope::kWorkspaceData, datascope::kCentralData,
                         datascope::kCertifiedData, datascope::kManufacturerData};
    c.current = s.currentScope >= 0 && s.currentScope <= 4 ? flags[s.currentScope] : datascope::kWorkspaceData;
    datascope::FillDataBaseScopeCombo(dialog);
    s.comboIndex = c.selectedValue;
    return;
  }
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  const char* scopes[] = {"Project...", "WorkSpace...", "Central...", "Qualified...", "Manufacturer..."};
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(scopes[s.currentScope >= 0 && s.currentScope <= 4 ? s.currentScope : 1]));
  SendMessageA(combo, CB_SETITEMDATA, 0, 0);
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  s.comboIndex = 0;
  EnableWindow(combo, FALSE);
}

void InitDialog(HWND dialog) {
  SymbolSelection& s = Selection();
  SetWindowTextA(dialog, s.caption.c_str());
  RECT created;
  GetWindowRect(dialog, &created);
  CreatedAt() = {created.left, created.top};
  if (HMENU system = GetSystemMenu(dialog, FALSE)) {
    char text[100] = {0};
    if (VrSysString(kResetPlacementText, text, sizeof text) <= 0 || !text[0]) snprintf(text, sizeof text, "%s", "Alaphelyzet");
    AppendMenuA(system, MF_STRING, kResetPlacement, text);
  }
  if (HWND groups = GetDlgItem(dialog, kGroupList))
    GroupListProcOriginal() =
        reinterpret_cast<WNDPROC>(SetWindowLongA(groups, GWL_WNDPROC, reinterpret_cast<LONG>(GroupListProc)));
  ToolTipSet& tips = DialogTips();
  memset(&tips, 0, sizeof tips);
  SetToolTipWindow(&tips, dialog, kPageView, kPageViewTip, TOOLTIP_SOURCE_MODULE);
  FillScopeCombo(dialog);
  if (s.choice) {
    if (s.choice->left != kNotPlaced && s.choice->top != kNotPlaced) {
      RECT r;
      GetWindowRect(dialog, &r);
      SetWindowPos(dialog, nullptr, s.choice->left, s.choice->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    if (ModeOf(s.choice->mode) != (s.choice->mode & ~kModeUngroupedShown)) s.choice->mode = (s.choice->mode & kModeUngroupedShown) | kModeList;
    CheckModeRadio(dialog);
    SetDlgItemInt(dialog, kNumberEdit, static_cast<UINT>(s.choice->number > 0 ? s.choice->number : 1), FALSE);
  }
  SendDlgItemMessageA(dialog, kSearchEdit, EM_LIMITTEXT, 35, 0);
  SetDlgItemTextA(dialog, kSearchEdit, s.search);
  CheckDlgButton(dialog, kMatchCheck, s.matchFlag[s.kind % 6] ? BST_UNCHECKED : BST_CHECKED);
  LayOutMode(dialog);
  Rebuild(dialog);
  if (s.choice) SelectNumber(dialog, s.choice->number);
}

INT_PTR Command(HWND dialog, int id, int code) {
  SymbolSelection& s = Selection();
  if (id >= kFirstCell && id < kFirstCell + kCells) {
    if (code == BN_CLICKED) Pick(dialog, id - kFirstCell);
    return TRUE;
  }
  switch (id) {
    case IDOK:
      if (s.kind == 5 && s.viewChoice && s.choice && ChooseCabinetView(dialog, s.choice->number, ButtonEdge(dialog, IDOK)))
        return TRUE;
      s.result = s.choice ? s.choice->number : -1;
      CloseViewsWindow();
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case kScopeCombo:
      if (code == CBN_SELCHANGE) {
        const LRESULT row = SendDlgItemMessageA(dialog, kScopeCombo, CB_GETCURSEL, 0, 0);
        if (row >= 0) SwitchSymbolDatabase(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kScopeCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0)), 1);
      }
      return TRUE;
    case kPageView:
      s.viewFlag[s.kind % 6] = 1;
      EndDialog(dialog, 0);
      return TRUE;
    case kListRadio: ChangeMode(dialog, kModeList); return TRUE;
    case kGroupRadio: ChangeMode(dialog, kModeGroups); return TRUE;
    case kSearchRadio: ChangeMode(dialog, kModeSearch); return TRUE;
    case kNumberRadio: ChangeMode(dialog, kModeNumber); return TRUE;
    case kShowGroups: ChangeGroups(dialog, 1, false); return TRUE;
    case kHideGroups: ChangeGroups(dialog, 0, false); return TRUE;
    case kInvertGroups: ChangeGroups(dialog, 2, false); return TRUE;
    case kGroupList:
      if (code == LBN_DBLCLK) ChangeGroups(dialog, 1, true);
      return TRUE;
    case kSearchEdit:
      if (code == EN_CHANGE) {
        GetDlgItemTextA(dialog, kSearchEdit, s.search, sizeof s.search);
        if (s.choice) s.choice->changed = kChoiceChanged;
        Rebuild(dialog);
      }
      return TRUE;
    case kMatchCheck:
      s.matchFlag[s.kind % 6] = IsDlgButtonChecked(dialog, kMatchCheck) == BST_CHECKED ? 0 : 1;
      if (s.choice) s.choice->changed = kChoiceChanged;
      Rebuild(dialog);
      return TRUE;
    case kSearchList:
      if (code == LBN_SELCHANGE) {
        const LRESULT row = SendDlgItemMessageA(dialog, kSearchList, LB_GETCURSEL, 0, 0);
        if (row >= 0) SelectNumber(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kSearchList, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
      }
      return TRUE;
    case kNameCombo:
      if (code == CBN_SELCHANGE) {
        const LRESULT row = SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0);
        if (row >= 0) {
          const int number = static_cast<int>(SendDlgItemMessageA(dialog, kNameCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
          SelectNumber(dialog, number);
          SetDlgItemInt(dialog, kNumberEdit, static_cast<UINT>(number), FALSE);
        }
      }
      return TRUE;
    case kNumberEdit:
      if (code == EN_CHANGE) {
        char text[8] = {0};
        GetDlgItemTextA(dialog, kNumberEdit, text, sizeof text);
        const int number = atoi(text);
        EnableWindow(GetDlgItem(dialog, kNumberUp), number < 2048);
        EnableWindow(GetDlgItem(dialog, kNumberDown), number > 1);
        if (InShown(number)) SelectNumber(dialog, number);
      }
      return TRUE;
    // Owner-drawn, the buttons also tell of being pressed and let go: only a click steps.
    case kNumberUp:
      if (code == BN_CLICKED) StepNumber(dialog, 1);
      return TRUE;
    case kNumberDown:
      if (code == BN_CLICKED) StepNumber(dialog, -1);
      return TRUE;
    case kHelpItem:
      OpenDatabaseHelp(dialog, kSelectHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

void DrawCell(const DRAWITEMSTRUCT* item) {
  SymbolSelection& s = Selection();
  const int cell = static_cast<int>(item->CtlID) - kFirstCell;
  const int number = CellNumber(cell);
  const bool current = number >= 1 && s.choice && number == s.choice->number;
  const COLORREF listColour = [] {
    const ApplDllVezMu* host = Host();
    return host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->displayColours[6]) : RGB(255, 255, 255);
  }();
  HBRUSH brush = CreateSolidBrush(current ? RGB(0x78, 0x78, 0x78) : listColour);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  if (number >= 1) {
    RECT r = item->rcItem;
    SetBkMode(item->hDC, TRANSPARENT);
    DrawTextA(item->hDC, s.shown[static_cast<size_t>(s.firstRow * kColumns + cell)].name, -1, &r, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
  }
  DrawEdge(item->hDC, const_cast<RECT*>(&item->rcItem), current ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

}  // namespace

SymbolSelection& Selection() {
  static SymbolSelection selection;
  return selection;
}

void SwitchSymbolDatabase(HWND dialog, int comboIndex, int refresh) {
  SymbolSelection& s = Selection();
  if (!s.choice || comboIndex == s.comboIndex) return;
  SymbolChoiceState& c = *s.choice;
  // The record of the scope left, as the entry leaves it on OK.
  if (strncmp(s.search, c.search, sizeof c.search) != 0) {
    memcpy(c.search, s.search, sizeof c.search);
    c.changed = kChoiceChanged;
  }
  if (s.groupModeEntered && s.lockGroup < 0 && c.group >= GroupRows(s) && c.group > 0) {
    --c.group;
    c.changed = kChoiceChanged;
  }
  if (!s.statePath.empty()) SaveChoiceState(s.statePath, c);
  s.full.clear();
  s.shown.clear();
  c = ResetChoiceState();
  if (s.opensStores && s.currentScope >= 0 && s.currentScope <= 2) DataBaseUnitClose(s.unit);
  s.comboIndex = comboIndex;

  const KindStore* store = StoreOfKind(s.kind);
  if (!store) {
    SystemFault(dialog, "3002");
    EndDialog(dialog, 0);
    return;
  }
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const datascope::ScopeComboState& combo = datascope::ScopeCombo();
  const std::string makers = system ? SystemFolder(system->manufacturers_folder, sizeof system->manufacturers_folder) : "";
  std::string folder;
  int scope = -1;
  if (comboIndex == combo.positions[1] || comboIndex == combo.positions[2] || comboIndex == combo.positions[3]) {
    scope = comboIndex == combo.positions[1] ? 0 : comboIndex == combo.positions[2] ? 1 : 2;
    if (system)
      folder = scope == 0 ? SystemFolder(system->projects_folder, sizeof system->projects_folder) +
                                SystemFolder(system->project_name, sizeof system->project_name) + ".All\\"
               : scope == 1 ? SystemFolder(system->data_folder, sizeof system->data_folder)
                            : SystemFolder(system->centre_folder, sizeof system->centre_folder);
    // A take-over reads its sources on the temporary unit beside the open store.
    s.unit = (s.scopeMask & 0x100) ? 12 : store->unit;
    if (s.opensStores) {
      common::MasterData().currentKind = s.kind;
      if (OpenMasterDataFile(s.unit, folder.c_str(), s.kind, store->base, store->signature, 0) < 0) {
        s.comboIndex = datascope::kNotInCombo;
        EndDialog(dialog, 0);
        return;
      }
    }
    s.statePath = folder + store->base + ".Sta";
  } else if (comboIndex == combo.positions[4]) {
    scope = 3;
    folder = makers + "Zarvo-Standard-";
    s.statePath = folder + store->base + ".Sta";
    if (s.kind <= 3) {
      const int unit = OpenQualifiedDataBase_Symbol(dialog, s.kind == 3 ? 1 : 0);
      if (unit < 1) {
        EndDialog(dialog, 0);
        return;
      }
      s.unit = unit;
    }
  } else if (combo.firstManufacturer != datascope::kNotInCombo && comboIndex >= combo.firstManufacturer) {
    scope = 4;
    int write = 0;
    if (datascope::SelectQualifiedManufacturerDataBase(dialog, comboIndex - combo.firstManufacturer, &write) != 0) {
      EndDialog(dialog, 0);
      return;
    }
    s.unit = combo.chosenUnit;
    folder = makers + "Zarvo-Standard-";
    s.statePath = makers + std::string(combo.chosenName, strnlen(combo.chosenName, sizeof combo.chosenName)) + "-" + store->base + ".Sta";
  } else {
    SystemFault(dialog, "3001");
    EndDialog(dialog, 0);
    return;
  }
  s.currentScope = scope;
  LoadChoiceState(s.statePath, c);
  if (LoadSymbolList(s.unit, s.kind) >= 0) {
    const common::MasterDataState& md = common::MasterData();
    s.full.assign(md.symbolList, md.symbolList + (md.symbolList ? md.symbolCount : 0));
    if (c.number < 1 && !s.full.empty()) {
      c.number = s.full[0].number;
      memcpy(c.name, s.full[0].name, sizeof c.name);
    }
  }
  s.links.assign(s.full.size(), 0);
  s.groupsRead = false;
  s.firstRow = 0;
  memcpy(s.search, c.search, sizeof s.search);
  s.search[sizeof s.search - 1] = 0;
  SetDlgItemTextA(dialog, kSearchEdit, s.search);
  CheckModeRadio(dialog);
  if (refresh) {
    LayOutMode(dialog);
    Rebuild(dialog);
    SelectNumber(dialog, c.number);
  }
}

int GroupRowIcon(bool shown, bool locked) { return (locked ? 4 : 2) + (shown ? 0 : 1); }

ListRowColours GroupRowColours(bool selected, bool focused, bool currentGroup, bool lastRow, bool hasMembers, COLORREF window) {
  if (selected) return {focused ? 0x7F0000u : currentGroup ? 0x7F7F7Fu : 0xC40000u, currentGroup ? 0x7F7FFFu : 0xFFFFFFu};
  if (focused) return {0x7F7F7Fu, 0};
  if (lastRow) return {0xC0C0C0u, 0x0000FFu};
  if (hasMembers) return {0xBAFFBAu, 0};
  return {window, 0};
}

ListRowColours SearchRowColours(bool selected, bool focused, bool placeholder, COLORREF window) {
  if (selected) return {0xD77800u, 0xFFFFFFu};
  if (focused) return {0x7F7F7Fu, 0};
  if (placeholder) return {0xC0C0C0u, 0x0000FFu};
  return {window, 0};
}

void ResetSymbolListColours() {
  SymbolSelection& s = Selection();
  for (int& p : s.picks) p = -1;
  s.pickCount = 0;
  s.wanted = 1;
}

std::vector<SymbolListItem> BuildShownList(const std::vector<SymbolListItem>& full, const std::vector<uint64_t>& links,
                                           bool storeHasGroups, int32_t mode, uint64_t shownGroups, int lockGroup,
                                           const char* search, int matchFlag, NameSearch finds) {
  std::vector<SymbolListItem> out;
  out.reserve(full.size());
  const int m = ModeOf(mode);
  const uint64_t locked = lockGroup >= 0 && lockGroup < kSymbolGroups ? uint64_t{1} << lockGroup : 0;
  for (size_t i = 0; i < full.size(); ++i) {
    const uint64_t link = i < links.size() ? links[i] : 0;
    if (locked && !(link & locked)) continue;
    if (m == kModeGroups && !locked && storeHasGroups) {
      const bool member = (link & shownGroups) != 0 || (link == 0 && (mode & kModeUngroupedShown));
      if (!member) continue;
    }
    if (m == kModeSearch && search && finds && !finds(full[i].name, search, matchFlag)) continue;
    out.push_back(full[i]);
  }
  return out;
}

INT_PTR CALLBACK SzimbDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SymbolSelection& s = Selection();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID >= kFirstCell && item->CtlID < kFirstCell + kCells) {
        DrawCell(item);
        return TRUE;
      }
      if (item->CtlID == kGroupList || item->CtlID == kSearchList) {
        DrawSymbolListRow(dialog, item);
        return TRUE;
      }
      if (item->CtlID == kNumberUp || item->CtlID == kNumberDown) {
        DrawRepeatingSpinButton(dialog, item, kNumberUp);
        return TRUE;
      }
      return FALSE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!item || (item->CtlID != kGroupList && item->CtlID != kSearchList)) return FALSE;
      item->itemHeight = s.iconSize > 0 ? s.iconSize : kListRowHeight;
      return TRUE;
    }
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == GetDlgItem(dialog, kGroupList) && s.choice && ModeOf(s.choice->mode) == kModeGroups) {
        ShowGroupMenu(dialog, lParam);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR:
      CallToolTipWindow(&DialogTips(), dialog, wParam, lParam);
      TrackCellHover(dialog, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&DialogTips(), dialog);
      return FALSE;
    case WM_TIMER:
      if (wParam == kSpinTimer) {
        IncrementButtonTimer(1, dialog);
        return TRUE;
      }
      if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(&DialogTips(), dialog);
        return TRUE;
      }
      if (wParam == kHoverTimer) {
        ShowHoverExample(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == kResetPlacement || wParam == kResetPlacement) {
        SetWindowPos(dialog, nullptr, CreatedAt().x, CreatedAt().y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        if (s.choice) {
          s.choice->left = s.choice->top = kNotPlaced;
          s.choice->changed = kChoiceChanged;
        }
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      CloseViewsWindow();
      TrackExampleWindowHover(dialog, nullptr, -1, 0);
      SetExampleRecordPreparation(nullptr);
      KillTimer(dialog, kSpinTimer);
      KillTimer(dialog, kHoverTimer);
      DestroyToolTipWindow(&DialogTips(), dialog);
      return FALSE;
    case WM_VSCROLL: {
      const int code = LOWORD(wParam);
      if (code == SB_LINEDOWN || code == SB_PAGEDOWN) s.firstRow += code == SB_LINEDOWN ? 1 : kRows;
      if (code == SB_LINEUP || code == SB_PAGEUP) s.firstRow -= code == SB_LINEUP ? 1 : kRows;
      if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) s.firstRow = HIWORD(wParam);
      RefreshGrid(dialog);
      return TRUE;
    }
    case WM_MOVE:
      if (s.choice) {
        RECT r;
        GetWindowRect(dialog, &r);
        if (r.left != s.choice->left || r.top != s.choice->top) {
          s.choice->left = r.left;
          s.choice->top = r.top;
          s.choice->changed = kChoiceChanged;
        }
      }
      return FALSE;
    case WM_HELP:
      OpenDatabaseHelp(dialog, kSelectHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

void RebuildShownSymbols() { Rebuild(nullptr); }

void FillSelectionScopeCombo(HWND dialog) { FillScopeCombo(dialog); }

int SelectSymbolDlg(HWND owner, int groupNumber) {
  SymbolSelection& s = Selection();
  SymbolChoiceState fallback = ResetChoiceState();
  if (!s.choice) s.choice = &fallback;
  SymbolChoiceState& c = *s.choice;
  const int32_t savedMode = c.mode;
  const uint32_t savedLow = c.groupsLow, savedHigh = c.groupsHigh;
  const int8_t savedGroup = c.group;
  const common::MasterDataState& md = common::MasterData();
  s.full.assign(md.symbolList, md.symbolList + (md.symbolList ? md.symbolCount : 0));
  s.links.assign(s.full.size(), 0);
  s.groupsRead = false;
  s.groupModeEntered = false;
  s.firstRow = 0;
  s.hovered = -1;
  memcpy(s.search, c.search, sizeof s.search);
  s.search[sizeof s.search - 1] = 0;
  const int8_t group = static_cast<int8_t>(groupNumber);
  if (group >= 1 && group <= kSymbolGroups) {
    c.mode = kModeGroups;
    SetShownGroups(c, uint64_t{1} << (group - 1));
    c.group = static_cast<int8_t>(group - 1);
    s.lockGroup = group - 1;
  } else {
    s.lockGroup = -1;
  }
  s.result = -1;
  s.icons = LoadBitmapA(Resources(), "Select");
  BITMAP strip = {};
  s.iconSize = s.icons && GetObjectA(s.icons, sizeof strip, &strip) ? strip.bmHeight : 0;
  const std::string key = s.selectionMode ? "Matrix-" : "Matrix.";
  const char* suffix = s.kind == 1 ? "F" : "";
  INT_PTR answer = 0;
  // The page view and the grid take turns as the kind's view flag says, until one of them ends
  // with a result.
  for (;;) {
    int& viewFlag = s.viewFlag[s.kind % 6];
    if (viewFlag) {
      answer = RunSymbolPageView(owner);
      if (answer != 0 || viewFlag != 0) break;
      continue;
    }
    int storedX = c.left, storedY = c.top;
    int x = c.left, y = c.top;
    LoadQualifiedDataBaseState_Property_Int(owner, s.kind, (key + "X" + suffix).c_str(), &x, &storedX, kNotPlaced, GetSystemMetrics(SM_CXMAXTRACK));
    LoadQualifiedDataBaseState_Property_Int(owner, s.kind, (key + "Y" + suffix).c_str(), &y, &storedY, kNotPlaced, GetSystemMetrics(SM_CYMAXTRACK));
    c.left = x;
    c.top = y;
    answer = DialogBoxParamA(Resources(), "SzimbolSelectBox", owner, SzimbDlgProc, 0);
    if (c.left != storedX) SaveQualifiedDataBaseState_Property_Int(owner, s.kind, (key + "X" + suffix).c_str(), &storedX, c.left);
    if (c.top != storedY) SaveQualifiedDataBaseState_Property_Int(owner, s.kind, (key + "Y" + suffix).c_str(), &storedY, c.top);
    if (answer != 0 || viewFlag != 1) break;
  }
  if (answer == IDOK) {
    if (strncmp(s.search, c.search, sizeof c.search) != 0) {
      memcpy(c.search, s.search, sizeof c.search);
      c.changed = kChoiceChanged;
    }
    if (s.groupModeEntered || s.lockGroup >= 0) {
      if (s.lockGroup >= 0) {
        c.mode = savedMode;
        c.groupsLow = savedLow;
        c.groupsHigh = savedHigh;
        c.group = savedGroup;
      } else if (c.group >= GroupRows(s) && c.group > 0) {
        --c.group;
        c.changed = kChoiceChanged;
      }
    }
  } else if (s.lockGroup >= 0) {
    c.mode = savedMode;
    c.groupsLow = savedLow;
    c.groupsHigh = savedHigh;
    c.group = savedGroup;
  }
  if (s.icons) DeleteObject(s.icons);
  s.icons = nullptr;
  s.iconSize = 0;
  s.shown.clear();
  s.full.clear();
  s.lockGroup = -1;
  s.selectionMode = 0;
  if (s.choice == &fallback) s.choice = nullptr;
  return answer == IDOK ? s.result : -1;
}

}  // namespace datora
