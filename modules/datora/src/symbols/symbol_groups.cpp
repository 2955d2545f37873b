#include "symbols/symbol_groups.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <utility>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr int kNameEdit = 1614;
constexpr int kGroupList = 1615;
constexpr int kInsertItem = 20001, kDeleteItem = 20002;
constexpr int kPrevious = 13766, kNext = 13767;
constexpr int kPreviousTip = 1320, kNextTip = 1321;
constexpr int kDuplicateMessage = 203, kEmptyNameMessage = 210;
constexpr int kInsertText = 174, kDeleteText = 173, kAddText = 171, kRemoveText = 172, kNewGroupText = 170;
constexpr int kGroupHelpTopic = 114, kAssignHelpTopic = 113;
constexpr int kLinkSegment = 3;
constexpr int kLinkBytes = 10;

std::string Name(const GroupNames& n, int i) { return std::string(n.names[i], strnlen(n.names[i], kGroupNameBytes - 1)); }
void SetName(GroupNames& n, int i, const std::string& text) {
  memset(n.names[i], 0, kGroupNameBytes);
  memcpy(n.names[i], text.data(), std::min(text.size(), static_cast<size_t>(kGroupNameBytes - 1)));
}

// The symbols of each group from the list's links (8 bytes per entry), the current symbol by its
// working mask when given.
void CountGroups(int16_t* counts, int symbol, const uint32_t* workingMask) {
  const common::MasterDataState& md = common::MasterData();
  memset(counts, 0, sizeof(int16_t) * kGroupSlots);
  const int n = md.symbolList ? md.symbolCount : 0;
  for (int i = 0; i < n && (i + 1) * 8 <= SYMBOL_GROUP_LINKS_BYTES; ++i) {
    uint32_t mask[2];
    if (workingMask && md.symbolList[i].number == symbol) memcpy(mask, workingMask, sizeof mask);
    else memcpy(mask, md.groupLinks + 8 * i, sizeof mask);
    for (int g = 0; g < kGroupSlots; ++g)
      if (mask[g / 32] >> (g % 32) & 1) ++counts[g];
  }
}

std::string TrimLeft(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

// ---- "SzimbolGroupBox" ----

bool g_filling = false;

std::string RowText(const GroupTableState& t, int row) {
  char text[96];
  const std::string name = Name(t.working, row);
  if (!name.empty()) snprintf(text, sizeof text, "%s", name.c_str());
  else if (t.editable && row == t.rows - 1) snprintf(text, sizeof text, "<%s>", SymbolModuleText(kNewGroupText, "\xdaj csoport>...").c_str());
  else snprintf(text, sizeof text, "(%i.) ???", row + 1);
  if (t.counts[row] > 0) snprintf(text + strlen(text), sizeof text - strlen(text), " (%i)", t.counts[row]);
  return text;
}

void FillGroupNames(HWND dialog) {
  GroupTableState& t = GroupTable();
  HWND list = GetDlgItem(dialog, kGroupList);
  g_filling = true;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int r = 0; r < t.rows; ++r) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RowText(t, r).c_str()));
  SendMessageA(list, LB_SETSEL, TRUE, t.current);
  SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(t.current), 0);
  SetDlgItemTextA(dialog, kNameEdit, Name(t.working, t.current).c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), !(t.working == t.stored));
  g_filling = false;
}

bool IsEmptyLastRow(const GroupTableState& t, int row) {
  return t.editable && row == t.rows - 1 && Name(t.working, row).empty() && t.counts[row] == 0;
}

// The rename rule for the row being left (buttons 0) or on OK (buttons 1): 0 go on, 1 keep the
// dialog open (OK applied a name), 2 stop.
int ApplyRename(HWND dialog, int buttons) {
  GroupTableState& t = GroupTable();
  char typed[kGroupNameBytes] = {0};
  GetDlgItemTextA(dialog, kNameEdit, typed, sizeof typed);
  std::string text = TrimLeft(typed);
  const bool last = t.current == t.rows - 1;
  if (!text.empty() || last) {
    for (int r = 0; r < t.rows; ++r)
      if (r != t.current && !text.empty() && Name(t.working, r) == text) {
        if (StrovanBoxQuestion(dialog, Resources(), kDuplicateMessage, text.c_str(), 16, buttons) == IDCANCEL) return 2;
        text = t.remembered;
        break;
      }
    if (text != Name(t.working, t.current)) {
      SetName(t.working, t.current, text);
      if (buttons == 1) {
        SetDlgItemTextA(dialog, kNameEdit, text.c_str());
        return 1;
      }
    }
    return 0;
  }
  if (StrovanBoxQuestion(dialog, Resources(), kEmptyNameMessage, nullptr, 16, buttons) == IDCANCEL) return 2;
  SetName(t.working, t.current, t.remembered);
  if (buttons == 1) SetDlgItemTextA(dialog, kNameEdit, t.remembered.c_str());
  return 0;
}

std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i)
    if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) rows.push_back(i);
  return rows;
}

void SelectGroupRow(HWND dialog, int row) {
  GroupTableState& t = GroupTable();
  if (row < 0 || row >= t.rows) {
    MessageBeep(0);
    return;
  }
  if (t.editable && row != t.current && ApplyRename(dialog, 0) == 2) return;
  t.current = row;
  t.remembered = Name(t.working, row);
  FillGroupNames(dialog);
}

void NameTyped(HWND dialog) {
  GroupTableState& t = GroupTable();
  if (g_filling || !t.editable) return;
  char typed[kGroupNameBytes] = {0};
  GetDlgItemTextA(dialog, kNameEdit, typed, sizeof typed);
  const std::string text = TrimLeft(typed);
  const bool newRow = t.current == t.rows - 1 && Name(t.working, t.current).empty();
  if (newRow && t.rows < kGroupSlots && text.empty()) {
    MessageBeep(0);
    return;
  }
  if (text != Name(t.working, t.current)) SetName(t.working, t.current, text);
  if (newRow && !text.empty() && t.rows < kGroupSlots) ++t.rows;
  const int caret = t.current;
  g_filling = true;
  HWND list = GetDlgItem(dialog, kGroupList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int r = 0; r < t.rows; ++r) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RowText(t, r).c_str()));
  SendMessageA(list, LB_SETSEL, TRUE, caret);
  EnableWindow(GetDlgItem(dialog, IDOK), !(t.working == t.stored));
  g_filling = false;
}

// The lists' two-item context menu at the cursor; the chosen item goes to the dialog as its command.
void InsertDeleteMenu(HWND dialog, const std::string& insert, bool canInsert, const std::string& remove, bool canDelete) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (canInsert ? MF_ENABLED : MF_GRAYED), kInsertItem, (insert + "\t/Insert").c_str());
  AppendMenuA(menu, MF_STRING | (canDelete ? MF_ENABLED : MF_GRAYED), kDeleteItem, (remove + "\t/Delete").c_str());
  POINT at;
  GetCursorPos(&at);
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

void GroupMenu(HWND dialog) {
  GroupTableState& t = GroupTable();
  const int lastUsed = LastUsedGroup(t.counts);
  bool deletable = false, placeholder = false;
  for (int r : SelectedRows(GetDlgItem(dialog, kGroupList))) deletable = deletable || (r > lastUsed && t.counts[r] == 0);
  for (int r = 0; r < t.rows; ++r) placeholder = placeholder || Name(t.working, r) == kInsertPlaceholder;
  const bool emptyLast = t.current == t.rows - 1 && t.rows < kGroupSlots && Name(t.working, t.current).empty();
  InsertDeleteMenu(dialog, SymbolModuleText(kInsertText, "Csoportn\xe9v besz\xfar\xe1sa....."),
                   deletable && !placeholder && t.editable, SymbolModuleText(kDeleteText, "Csoportn\xe9v t\xf6rl\xe9se....."),
                   deletable && !emptyLast && t.editable);
}

bool GroupOk(HWND dialog) {
  GroupTableState& t = GroupTable();
  SymbolEditorState& e = Editor();
  if (!t.editable) return false;
  const int rule = ApplyRename(dialog, 1);
  if (rule == 1) return false;
  if (rule == 2) {
    EndDialog(dialog, 0);
    return true;
  }
  if (IsEmptyLastRow(t, t.current) && t.current > 0) --t.current;
  if (!(t.working == t.stored)) {
    // The store's table is replaced only by a whole write; until then the old one stays in force.
    common::MasterDataState& md = common::MasterData();
    memcpy(md.groupTable, &t.working, sizeof t.working);
    const int written = WriteSymbolGroupTable(e.unit, e.kind);
    if (written < 0 || written == 1) {
      memcpy(md.groupTable, &t.stored, sizeof t.stored);
      StrovanBoxQuestion(dialog, Resources(), 0, "A csoportnevek nem menthet\xf5k!", 16, 0);
      return false;
    }
    DataBaseUnitCloseOpen(e.unit);
    t.stored = t.working;
  } else {
    t.current = t.openedWith;
  }
  if (e.choice.group != t.current) {
    e.choice.group = static_cast<int8_t>(t.current);
    e.choice.changed = kChoiceChanged;
  }
  EndDialog(dialog, IDOK);
  return true;
}

// A row of the name list dragged with the mouse: dropped on another row it moves there, dropped
// outside the list the selected rows go. Only with edit permission; the cursor tells while
// dragging whether the current row may move at all.
struct GroupDrag {
  WNDPROC original = nullptr;
  bool pressed = false;
  bool moving = false;
};
GroupDrag& Drag() {
  static GroupDrag d;
  return d;
}

bool CurrentGroupMayMove(const GroupTableState& t) {
  return t.current > LastUsedGroup(t.counts) && t.current < t.rows - 1 && !Name(t.working, t.current).empty();
}

LRESULT CALLBACK GroupNameListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  GroupDrag& d = Drag();
  const auto pass = [&] {
    return d.original ? CallWindowProcA(d.original, list, message, wParam, lParam)
                      : DefWindowProcA(list, message, wParam, lParam);
  };
  GroupTableState& t = GroupTable();
  switch (message) {
    case WM_LBUTTONDOWN: {
      const LRESULT result = pass();
      d.pressed = t.editable;
      d.moving = false;
      return result;
    }
    case WM_MOUSEMOVE:
      if (!d.pressed || !(wParam & MK_LBUTTON)) return pass();
      if (!d.moving) {
        d.moving = true;
        SetCapture(list);
      }
      SetCursor(LoadCursorA(nullptr, CurrentGroupMayMove(t) ? IDC_ARROW : IDC_NO));
      return 0;
    case WM_LBUTTONUP: {
      const bool dropped = d.moving;
      d.pressed = d.moving = false;
      if (!dropped) return pass();
      ReleaseCapture();
      RECT client{};
      GetClientRect(list, &client);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      bool changed;
      if (!PtInRect(&client, at)) {
        changed = DeleteGroupRows(t, SelectedRows(list));
      } else {
        const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
        changed = MoveGroupRow(t, static_cast<int>(LOWORD(hit)));
      }
      if (changed) FillGroupNames(GetParent(list));
      else MessageBeep(0);
      return 0;
    }
    case WM_DESTROY: {
      const WNDPROC original = d.original;
      d = GroupDrag();
      if (!original) return DefWindowProcA(list, message, wParam, lParam);
      SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      return CallWindowProcA(original, list, message, wParam, lParam);
    }
    default:
      return pass();
  }
}

INT_PTR CALLBACK GroupNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  GroupTableState& t = GroupTable();
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kGroupNameBytes - 1, 0);
      EnableWindow(GetDlgItem(dialog, kNameEdit), t.editable);
      t.remembered = Name(t.working, t.current);
      Drag() = GroupDrag();
      Drag().original = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(GetDlgItem(dialog, kGroupList), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GroupNameListProc)));
      FillGroupNames(dialog);
      return TRUE;
    case WM_CONTEXTMENU:
      GroupMenu(dialog);
      return TRUE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kGroupHelpTopic);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kGroupList:
          if (HIWORD(wParam) == LBN_SELCHANGE && !g_filling)
            SelectGroupRow(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kGroupList, LB_GETCARETINDEX, 0, 0)));
          return TRUE;
        case kNameEdit:
          if (HIWORD(wParam) == EN_CHANGE) NameTyped(dialog);
          return TRUE;
        case kInsertItem:
          if (!t.editable || !InsertGroupRow(t)) MessageBeep(0);
          else FillGroupNames(dialog);
          return TRUE;
        case kDeleteItem:
          if (!t.editable || !DeleteGroupRows(t, SelectedRows(GetDlgItem(dialog, kGroupList)))) MessageBeep(0);
          else FillGroupNames(dialog);
          return TRUE;
        case IDOK:
          GroupOk(dialog);
          return TRUE;
        case IDCANCEL:
          t.current = t.openedWith;
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// ---- "SzimbolToGroupBox" ----

struct AssignState {
  uint8_t stored[kLinkBytes] = {};
  uint8_t working[kLinkBytes] = {};
  int16_t counts[kGroupSlots] = {};
  GroupNames names;
  int rows = 0;
  int current = 0;
  int openedWith = 0;
  HWND editor = nullptr;
};
AssignState& Assign() {
  static AssignState a;
  return a;
}

uint32_t* WorkingMask() { return reinterpret_cast<uint32_t*>(Assign().working); }
bool AssignChanged() { return memcmp(Assign().stored, Assign().working, kLinkBytes) != 0; }

// The current symbol's link, the store's table and the list's links read again.
bool ReadAssignData() {
  AssignState& a = Assign();
  const SymbolEditorState& e = Editor();
  if (ReadSymbolGroupLink(e.unit, e.kind, e.choice.number, a.stored) < 0) memset(a.stored, 0, sizeof a.stored);
  memcpy(a.working, a.stored, sizeof a.working);
  common::MasterDataState& md = common::MasterData();
  memset(md.groupTable, 0, sizeof md.groupTable);
  memset(md.groupLinks, 0, sizeof md.groupLinks);
  ReadSymbolGroupTable(e.unit, e.kind);
  ReadSymbolGroupLinks(e.unit, e.kind);
  memcpy(&a.names, md.groupTable, sizeof a.names);
  return true;
}

void FillAssignList(HWND dialog) {
  AssignState& a = Assign();
  CountGroups(a.counts, Editor().choice.number, WorkingMask());
  a.rows = 0;
  for (int g = 0; g < kGroupSlots; ++g)
    if (a.names.names[g][0] || a.counts[g] > 0) a.rows = g + 1;
  if (a.current >= a.rows) a.current = a.rows > 0 ? a.rows - 1 : 0;
  HWND list = GetDlgItem(dialog, kGroupList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int g = 0; g < a.rows; ++g) {
    char row[96];
    const std::string name = Name(a.names, g);
    const bool member = WorkingMask()[g / 32] >> (g % 32) & 1;
    snprintf(row, sizeof row, "[%s] %s", member ? "x" : " ", name.empty() ? "" : name.c_str());
    if (name.empty()) snprintf(row, sizeof row, "[%s] (%i.) ???", member ? "x" : " ", g + 1);
    if (a.counts[g] > 0) snprintf(row + strlen(row), sizeof row - strlen(row), " (%i)", a.counts[g]);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
  }
  if (a.rows > 0) SendMessageA(list, LB_SETSEL, TRUE, a.current);
  EnableWindow(GetDlgItem(dialog, IDOK), AssignChanged() || a.current != a.openedWith);
  const SymbolEditorState& e = Editor();
  EnableWindow(GetDlgItem(dialog, kPrevious), e.listIndex > 0);
  EnableWindow(GetDlgItem(dialog, kNext), e.listIndex + 1 < e.listCount);
}

// Adds (set) or removes the current symbol from every selected group: false when nothing changed.
bool ChangeSelectedGroups(HWND dialog, bool set) {
  AssignState& a = Assign();
  if (!SymbolStoreEditable() || a.rows < 1) return false;
  bool changed = false;
  for (int g : SelectedRows(GetDlgItem(dialog, kGroupList))) {
    if (g >= a.rows) continue;
    const bool member = WorkingMask()[g / 32] >> (g % 32) & 1;
    if (member == set) continue;
    SetGroupMembership(WorkingMask(), g, set ? 2 : 1);
    changed = true;
  }
  if (changed) FillAssignList(dialog);
  return changed;
}

// The working link written and the list's links rebuilt: false when the link did not write.
bool WriteAssignedLink() {
  AssignState& a = Assign();
  const SymbolEditorState& e = Editor();
  if (WriteSymbolGroupLink(e.unit, e.kind, e.choice.number, a.working) < 0) return false;
  if (LoadSymbolList(e.unit, e.kind) >= 0) {
    WriteSymbolGroupLinks(e.unit, e.kind);
    FreeSymbolList();
  }
  DataBaseUnitCloseOpen(e.unit);
  memcpy(a.stored, a.working, sizeof a.stored);
  return true;
}

void StepAssigned(HWND dialog, int step) {
  SymbolEditorState& e = Editor();
  if (SymbolStoreEditable() && AssignChanged() && !WriteAssignedLink()) return;
  FreeSymbolList();
  StepCurrentSymbol(Assign().editor, step);
  LoadSymbolList(e.unit, e.kind);
  ReadAssignData();
  FillAssignList(dialog);
}

// The paging buttons' tips.
ToolTipSet& AssignTips() {
  static ToolTipSet tips;
  return tips;
}

INT_PTR CALLBACK AssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AssignState& a = Assign();
  SymbolEditorState& e = Editor();
  switch (message) {
    case WM_INITDIALOG: {
      const std::pair<int, const char*> pages[] = {{kPrevious, "BackPageIco"}, {kNext, "ForwPageIco"}};
      ToolTipSet& tips = AssignTips();
      memset(&tips, 0, sizeof tips);
      for (const auto& [id, icon] : pages) {
        SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(LoadIconA(Resources(), icon)));
        SetToolTipWindow(&tips, dialog, id, id == kPrevious ? kPreviousTip : kNextTip, TOOLTIP_SOURCE_MODULE);
      }
      FillAssignList(dialog);
      return TRUE;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&AssignTips(), dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam != TOOLTIP_TIMER) return FALSE;
      CallTimerToolTipWindow(&AssignTips(), dialog);
      return TRUE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&AssignTips(), dialog);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&AssignTips(), dialog);
      return FALSE;
    case WM_CONTEXTMENU: {
      bool canAdd = false, canRemove = false;
      for (int g : SelectedRows(GetDlgItem(dialog, kGroupList))) {
        const bool member = WorkingMask()[g / 32] >> (g % 32) & 1;
        canAdd = canAdd || !member;
        canRemove = canRemove || member;
      }
      const bool edit = SymbolStoreEditable();
      InsertDeleteMenu(dialog, SymbolModuleText(kAddText, "Csoporthoz rendel\xe9s be\xe1ll\xedt\xe1sa....."), canAdd && edit,
                       SymbolModuleText(kRemoveText, "Csoporthoz rendel\xe9s visszavon\xe1sa....."), canRemove && edit);
      return TRUE;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kAssignHelpTopic);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kGroupList:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int row = static_cast<int>(SendDlgItemMessageA(dialog, kGroupList, LB_GETCARETINDEX, 0, 0));
            if (row >= 0 && row < a.rows) a.current = row;
            EnableWindow(GetDlgItem(dialog, IDOK), AssignChanged() || a.current != a.openedWith);
          } else if (HIWORD(wParam) == LBN_DBLCLK && SymbolStoreEditable() && a.current < a.rows) {
            SetGroupMembership(WorkingMask(), a.current, 0);
            FillAssignList(dialog);
          }
          return TRUE;
        case kInsertItem:
          if (!ChangeSelectedGroups(dialog, true)) MessageBeep(0);
          return TRUE;
        case kDeleteItem:
          if (!ChangeSelectedGroups(dialog, false)) MessageBeep(0);
          return TRUE;
        case kPrevious:
        case kNext:
          StepAssigned(dialog, LOWORD(wParam) == kPrevious ? -1 : 1);
          return TRUE;
        case kNameEdit:
          EditSymbolGroupNames(dialog);
          ReadAssignData();
          FillAssignList(dialog);
          return TRUE;
        case 2082:
          dialogmodule::OpenModuleHelpTopic(kAssignHelpTopic);
          return TRUE;
        case IDOK:
          if (a.current != e.choice.group) {
            e.choice.group = static_cast<int8_t>(a.current);
            e.choice.changed = kChoiceChanged;
          }
          if (SymbolStoreEditable() && AssignChanged() && !WriteAssignedLink()) return TRUE;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

bool GroupNames::operator==(const GroupNames& o) const { return memcmp(names, o.names, sizeof names) == 0; }

GroupTableState& GroupTable() {
  static GroupTableState t;
  return t;
}

int LastUsedGroup(const int16_t* counts) {
  for (int g = kGroupSlots - 1; g >= 0; --g)
    if (counts[g] > 0) return g;
  return -1;
}

int GroupRowCount(const GroupNames& names, const int16_t* counts, bool editable) {
  int rows = 0;
  for (int g = 0; g < kGroupSlots; ++g)
    if (names.names[g][0] || counts[g] > 0) rows = g + 1;
  if (editable && rows < kGroupSlots) ++rows;
  return rows;
}

bool InsertGroupRow(GroupTableState& t) {
  for (int r = 0; r < t.rows; ++r)
    if (Name(t.working, r) == kInsertPlaceholder) return false;
  if (t.current <= LastUsedGroup(t.counts) || t.rows >= kGroupSlots || t.current >= t.rows) return false;
  for (int r = t.rows - 1; r > t.current; --r) memcpy(t.working.names[r], t.working.names[r - 1], kGroupNameBytes);
  SetName(t.working, t.current, kInsertPlaceholder);
  ++t.rows;
  return true;
}

bool DeleteGroupRows(GroupTableState& t, std::vector<int> selected) {
  const int lastUsed = LastUsedGroup(t.counts);
  std::sort(selected.begin(), selected.end());
  bool removed = false;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int row = *it;
    if (row <= lastUsed || row >= t.rows || t.counts[row] > 0) continue;
    const bool fullAndNamed = t.rows == kGroupSlots && t.working.names[kGroupSlots - 1][0];
    for (int r = row; r + 1 < kGroupSlots; ++r) memcpy(t.working.names[r], t.working.names[r + 1], kGroupNameBytes);
    memset(t.working.names[kGroupSlots - 1], 0, kGroupNameBytes);
    if (!fullAndNamed) --t.rows;
    if (t.current > row) --t.current;
    removed = true;
  }
  if (removed && t.current >= t.rows) t.current = t.rows - 1;
  if (t.current < 0) t.current = 0;
  return removed;
}

bool MoveGroupRow(GroupTableState& t, int target) {
  const int lastUsed = LastUsedGroup(t.counts);
  const int from = t.current;
  if (target == t.rows - 1 && Name(t.working, target).empty()) --target;
  if (from <= lastUsed || target <= lastUsed || target == from || from == t.rows - 1 || target < 0 || target >= t.rows) return false;
  char moved[kGroupNameBytes];
  memcpy(moved, t.working.names[from], kGroupNameBytes);
  if (from < target)
    for (int r = from; r < target; ++r) memcpy(t.working.names[r], t.working.names[r + 1], kGroupNameBytes);
  else
    for (int r = from; r > target; --r) memcpy(t.working.names[r], t.working.names[r - 1], kGroupNameBytes);
  memcpy(t.working.names[target], moved, kGroupNameBytes);
  t.current = target;
  return true;
}

void SetGroupMembership(uint32_t* mask2, int group, int mode) {
  if (!mask2 || group < 0 || group >= kGroupSlots) return;
  const uint32_t bit = 1u << (group % 32);
  uint32_t& word = mask2[group / 32];
  if (mode == 0) word ^= bit;
  else if (mode == 1) word &= ~bit;
  else if (mode == 2) word |= bit;
}

int WriteSymbolGroupLink(int unit, int kind, int symbol, const uint8_t* record10) {
  if (symbol < 1 || !record10) return -1;
  const int level = kind == 1 ? 2 : 1;
  int count = 0;
  if (DataBaseGetSegmens(unit, level, symbol, &count, nullptr, 0) < 0) return -1;
  if (count < kLinkSegment) {
    const int raised = DataBaseSetSegmens(unit, level, symbol, kLinkSegment);
    if (raised < 0) return raised;
  }
  return DataBaseSegmensWrite(unit, level, symbol, kLinkSegment, record10, kLinkBytes);
}

int EditSymbolGroupNames(HWND owner) {
  GroupTableState& t = GroupTable();
  SymbolEditorState& e = Editor();
  common::MasterDataState& md = common::MasterData();
  memcpy(&t.stored, md.groupTable, sizeof t.stored);
  t.working = t.stored;
  const bool listed = md.symbolList != nullptr;
  if (listed) CountGroups(t.counts, e.choice.number, Assign().editor ? WorkingMask() : nullptr);
  else memset(t.counts, 0, sizeof t.counts);
  t.editable = SymbolStoreEditable();
  t.rows = GroupRowCount(t.working, t.counts, t.editable);
  t.openedWith = t.current = e.choice.group >= 0 && e.choice.group < t.rows ? e.choice.group : 0;
  return DialogBoxParamA(Resources(), "SzimbolGroupBox", owner, GroupNameDlgProc, 0) == IDOK ? 1 : 0;
}

void AssignSymbolGroupsDlg(HWND window) {
  SymbolEditorState& e = Editor();
  AssignState& a = Assign();
  if (e.choice.number < 1 || LoadSymbolList(e.unit, e.kind) < 0) return;
  a.editor = window;
  ReadAssignData();
  a.openedWith = a.current = e.choice.group >= 0 && e.choice.group < kGroupSlots ? e.choice.group : 0;
  DialogBoxParamA(Resources(), "SzimbolToGroupBox", window, AssignDlgProc, 0);
  a.editor = nullptr;
  FreeSymbolList();
}

}  // namespace datora
