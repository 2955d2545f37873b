/*
 * Edits the symbol groups of the open store through two modal dialogs: one for the group names,
 * one for the groups the current symbol belongs to. A group is its slot number: names are stored
 * by position and each symbol carries a bit mask over the same positions, so slots up to the last
 * used one must not shift. Both dialogs keep a stored and a working copy, change the working one,
 * and write it to the store on OK; the membership dialog also writes before it pages to another
 * symbol. They share the loaded symbol list and the group tables in the master data, so the list
 * must be loaded before members are counted.
 */
#include "symbols/symbol_groups.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <utility>

#include <commctrl.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

// In the assignment dialog the same id 1614 is not an edit but the command that opens the group
// name dialog.
constexpr int kNameEdit = 1614;
constexpr int kGroupList = 1615;
constexpr int kDefaultColumns = 1006;
constexpr int kNoGroupsText = 168;
constexpr int kGroupListTitles = 1831, kAssignListTitles = 1832;
// Both dialogs answer these two commands, sent by the context menu and, in the name dialog, also
// by the list's callbacks. In the name dialog they insert and delete rows; in the assignment
// dialog they add the symbol to the selected groups or take it out.
constexpr int kInsertItem = 20001, kDeleteItem = 20002;
constexpr int kPrevious = 13766, kNext = 13767;
constexpr int kPreviousTip = 1320, kNextTip = 1321;
constexpr int kDuplicateMessage = 203, kEmptyNameMessage = 210;
constexpr int kInsertText = 174, kDeleteText = 173, kAddText = 171, kRemoveText = 172, kNewGroupText = 170;
constexpr int kGroupHelpTopic = 114, kAssignHelpTopic = 113;
// A symbol's group link is segment 3 of its own record. The group bits are in the first eight of
// its ten bytes; the other two are read and written back unchanged.
constexpr int kLinkSegment = 3;
constexpr int kLinkBytes = 10;

// The length is bounded, so a slot that fills all its bytes without a terminator still reads as a
// name.
std::string Name(const GroupNames& n, int i) { return std::string(n.names[i], strnlen(n.names[i], kGroupNameBytes - 1)); }
// The whole slot is cleared first because GroupNames are compared byte for byte: leftovers of a
// longer old name would count as a change. A name that is too long is cut so that a zero byte
// remains at the end.
void SetName(GroupNames& n, int i, const std::string& text) {
  memset(n.names[i], 0, kGroupNameBytes);
  memcpy(n.names[i], text.data(), std::min(text.size(), static_cast<size_t>(kGroupNameBytes - 1)));
}

// The symbols of each group from the list's links (8 bytes per entry), the current symbol by its
// working mask when given.
void CountGroups(int16_t* counts, int symbol, const uint32_t* workingMask) {
  // Entry i of the list and the eight bytes at 8 * i of the links describe the same symbol, so
  // both must come from the same state of the store. Without a loaded list every count is 0.
  const common::MasterDataState& md = common::MasterData();
  memset(counts, 0, sizeof(int16_t) * kGroupSlots);
  const int n = md.symbolList ? md.symbolCount : 0;
  for (int i = 0; i < n && (i + 1) * 8 <= SYMBOL_GROUP_LINKS_BYTES; ++i) {
    uint32_t mask[2];
    // The ticks not yet written are counted for the current symbol, so the numbers shown follow
    // each toggle before anything is saved.
    if (workingMask && md.symbolList[i].number == symbol) memcpy(mask, workingMask, sizeof mask);
    else memcpy(mask, md.groupLinks + 8 * i, sizeof mask);
    // Slot 35, for example, is bit 3 of the second word.
    for (int g = 0; g < kGroupSlots; ++g)
      if (mask[g / 32] >> (g % 32) & 1) ++counts[g];
  }
}

// Only leading spaces go, so a text of nothing but spaces counts as an empty name, while trailing
// spaces stay part of it.
std::string TrimLeft(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

// ---- The rows of both lists ----

ListControlDesc& GroupListDesc() {
  static ListControlDesc desc = {"SzimbolGroup", 0, 1, 0, -1, kGroupListTitles, kGroupList, {0}, {250}, {250}};
  return desc;
}
ListControlDesc& AssignListDesc() {
  static ListControlDesc desc = {"SzimbolToGroup", 0, 3, 0, -1, kAssignListTitles, kGroupList, {1, 0, 2}, {20, 200, 50}, {20, 200, 50}};
  return desc;
}
constexpr int32_t kGroupListWidths[kListMaxColumns] = {250};
constexpr int32_t kAssignListWidths[kListMaxColumns] = {20, 200, 50};

// WM_SYSCOMMAND and WM_HELP of the two group dialogs: the column reset puts the list's widths
// back to its defaults, help opens the dialog's topic. The dialog procedure's answer.
INT_PTR GroupDialogFrameMessage(UINT message, WPARAM wParam, HWND list, const ListControlDesc& desc,
                                const int32_t* widths, int helpTopic) {
  if (message == WM_HELP) {
    dialogmodule::OpenModuleHelpTopic(helpTopic);
    return TRUE;
  }
  // Windows uses the low four bits of a system command itself, so they are masked out: 1006 is
  // 0x3EE, and any value from 0x3E0 to 0x3EF counts as the column reset. FALSE leaves moving,
  // closing and the other system commands to the default handling.
  if ((wParam & 0xFFF0) != (kDefaultColumns & 0xFFF0) && wParam != kDefaultColumns) return FALSE;
  if (list) SetListControlColumnWidths(list, desc, widths);
  return TRUE;
}
HWND g_groupList = nullptr;
HWND g_assignList = nullptr;

// The search starts before the first row and goes on from each hit, so the rows come in ascending
// order.
std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED))
    rows.push_back(i);
  return rows;
}

// The rows shown from the first on, the current one selected and focused; an empty list gets
// its placeholder row.
void FillRows(HWND list, ListControlDesc& desc, int rows, int current) {
  if (!list) return;
  ListControlResetItems(list, &desc, rows, rows > 0 ? current : -1);
  if (rows == 0) ListControlShowSelected(list, &desc);
}

COLORREF FillRow(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  return colour;
}

// The rectangle is a copy, so the two pixels of margin on each side do not reach the caller's
// cell.
void CellText(HDC dc, RECT r, const std::string& text, UINT align) {
  r.left += 2;
  r.right -= 2;
  DrawTextA(dc, text.c_str(), -1, &r, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// 0 stands for no list or no width yet; DrawGroupRow then takes the default width.
int ColumnWidth(HWND list, int column) {
  const LRESULT width = list ? SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0) : 0;
  return width > 0 ? static_cast<int>(width) : 0;
}

// ---- "SzimbolGroupBox" ----

bool g_filling = false;

void FillGroupNames(HWND dialog) {
  GroupTableState& t = GroupTable();
  g_filling = true;
  FillRows(g_groupList, GroupListDesc(), t.rows, t.current);
  SetDlgItemTextA(dialog, kNameEdit, Name(t.working, t.current).c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), !(t.working == t.stored));
  g_filling = false;
}

// The blank row at the end of an editable table is where a new group is typed; it is not a group
// itself.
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
  // The last row may stay blank, as it is the place for a new group. An empty text in an earlier
  // row goes to the question further down.
  if (!text.empty() || last) {
    for (int r = 0; r < t.rows; ++r)
      if (r != t.current && !text.empty() && Name(t.working, r) == text) {
        if (StrovanBoxQuestion(dialog, Resources(), kDuplicateMessage, text.c_str(), 16, buttons) == IDCANCEL) return 2;
        text = t.remembered;
        break;
      }
    // NameTyped has normally stored the typed text already, so a difference here mostly means that
    // the remembered name came back. Example: "Pumps" is retyped as "Valves", which another row
    // has; unless the user cancels, "Pumps" is restored. On OK the result 1 keeps the dialog open
    // to show this, and the next OK finds no difference and goes on.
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

void SelectGroupRow(HWND dialog, int row) {
  GroupTableState& t = GroupTable();
  if (row < 0 || row >= t.rows) {
    MessageBeep(0);
    return;
  }
  if (row == t.current) return;
  // The row being left must pass the name rule before the current row changes, because ApplyRename
  // works on t.current and t.remembered. After a cancel the list is filled again, which puts the
  // selection back on the old row.
  if (t.editable && ApplyRename(dialog, 0) == 2) {
    FillGroupNames(dialog);
    return;
  }
  t.current = row;
  // The name the row has on arrival is what ApplyRename falls back to when the text typed later is
  // a duplicate or empty.
  t.remembered = Name(t.working, row);
  g_filling = true;
  SetDlgItemTextA(dialog, kNameEdit, t.remembered.c_str());
  g_filling = false;
  EnableWindow(GetDlgItem(dialog, IDOK), !(t.working == t.stored));
  if (g_groupList) RedrawListVisibleItems(g_groupList);
}

void NameTyped(HWND dialog) {
  GroupTableState& t = GroupTable();
  if (g_filling || !t.editable) return;
  char typed[kGroupNameBytes] = {0};
  GetDlgItemTextA(dialog, kNameEdit, typed, sizeof typed);
  const std::string text = TrimLeft(typed);
  // This must be known before the name is stored, because afterwards the row is no longer empty.
  const bool newRow = t.current == t.rows - 1 && Name(t.working, t.current).empty();
  if (newRow && t.rows < kGroupSlots && text.empty()) {
    MessageBeep(0);
    return;
  }
  if (text != Name(t.working, t.current)) SetName(t.working, t.current, text);
  // The first character typed into the blank last row makes it a group and adds a new blank row
  // below. With three rows and the third one blank, typing "A" stores it in slot 2 and raises the
  // count to four. In the last slot no further row can follow.
  if (newRow && !text.empty() && t.rows < kGroupSlots) {
    ++t.rows;
    ListControlAddItem(g_groupList, &GroupListDesc(), 0);
  }
  EnableWindow(GetDlgItem(dialog, IDOK), !(t.working == t.stored));
  if (g_groupList) ListView_RedrawItems(g_groupList, t.current, t.current);
}

// The lists' two-item context menu at the cursor; the chosen item goes to the dialog as its command.
void InsertDeleteMenu(HWND dialog, const std::string& insert, bool canInsert, const std::string& remove, bool canDelete) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (canInsert ? MF_ENABLED : MF_GRAYED), kInsertItem, (insert + "\t/Insert").c_str());
  AppendMenuA(menu, MF_STRING | (canDelete ? MF_ENABLED : MF_GRAYED), kDeleteItem, (remove + "\t/Delete").c_str());
  POINT at;
  GetCursorPos(&at);
  // With TPM_RETURNCMD the choice comes back as the result, and 0 means the menu was closed
  // without one. The handlers check the conditions again, since their commands do not come only
  // from this menu.
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

void GroupMenu(HWND dialog) {
  GroupTableState& t = GroupTable();
  const int lastUsed = LastUsedGroup(t.counts);
  bool deletable = false, placeholder = false;
  // Only rows behind the last used group qualify. With members in group 2 as the highest, a
  // selected row 2 leaves both items grey, while row 3 enables them as far as the other conditions
  // allow.
  for (int r : SelectedRows(g_groupList)) deletable = deletable || (r > lastUsed && t.counts[r] == 0);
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
  // A selected blank last row is no group, so the choice moves to the row before it.
  if (IsEmptyLastRow(t, t.current) && t.current > 0) --t.current;
  if (!(t.working == t.stored)) {
    // The store's table is replaced only by a whole write; until then the old one stays in force.
    common::MasterDataState& md = common::MasterData();
    // The write call gets only the unit and the kind, and the shared table is filled with the new
    // names for it beforehand. When the write fails, the stored names go back there, so the other
    // users of the table do not see names the store lacks.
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
    // Without a change of names, merely moving through the list does not alter the editor's group.
    t.current = t.openedWith;
  }
  if (e.choice.group != t.current) {
    e.choice.group = static_cast<int8_t>(t.current);
    e.choice.changed = kChoiceChanged;
  }
  EndDialog(dialog, IDOK);
  return true;
}

// The same conditions on the dragged row as in MoveGroupRow, so the cursor and the drop agree; the
// target is checked only at the drop.
bool CurrentGroupMayMove(const GroupTableState& t) {
  return t.current > LastUsedGroup(t.counts) && t.current < t.rows - 1 && !Name(t.working, t.current).empty();
}

// The row's name edited over the row; its text goes to the edit 1614 as it is typed.
void RenameInPlace(HWND dialog) {
  GroupTableState& t = GroupTable();
  if (!t.editable || !g_groupList || t.current >= t.rows) return;
  char buffer[kGroupNameBytes] = {0};
  GetDlgItemTextA(dialog, kNameEdit, buffer, sizeof buffer);
  int key = 0;
  // The text goes through the edit control, so its EN_CHANGE leads to NameTyped and in-place
  // typing follows the same rules as typing in the edit.
  ListControlTextEdit(dialog, g_groupList, &GroupListDesc(), 0, buffer, kGroupNameBytes - 1, kNameEdit, &key, 1, nullptr);
}

void OnGroupSelected(HWND dialog, LPARAM row) { SelectGroupRow(dialog, static_cast<int>(row)); }

INT_PTR CALLBACK GroupNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  GroupTableState& t = GroupTable();
  switch (message) {
    case WM_INITDIALOG:
      // One byte of the slot is kept for the terminator.
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kGroupNameBytes - 1, 0);
      EnableWindow(GetDlgItem(dialog, kNameEdit), t.editable);
      SetDlgSysMenu(dialog);
      t.remembered = Name(t.working, t.current);
      g_groupList = InitListControlColumns(dialog, Resources(), &GroupListDesc(), kUserListIni);
      FillGroupNames(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kGroupList || g_filling) return FALSE;
      if (ListControlNotify(dialog, kGroupList, nm, &GroupListDesc(), OnGroupSelected,
                            [](HWND d) { SendMessageA(d, WM_COMMAND, kDeleteItem, 0); },
                            [](HWND d) { SendMessageA(d, WM_COMMAND, kInsertItem, 0); }, RenameInPlace, GroupMenu,
                            t.editable ? 1 : 0)) {
        // While dragging the cursor tells whether the current row may move at all.
        if (const Ond* ond = Application())
          SetListDragCursors(CurrentGroupMayMove(t) ? ond->cursor_sort : ond->cursor_not, ond->cursor_not, ond->cursor_delete);
      }
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, CurrentGroupMayMove(t) ? 0 : 1);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return FALSE;
      // A row dropped on another row moves there; dropped outside the list, the selected rows go.
      const int target = ListControlDragEnd();
      if (target < 0 ? DeleteGroupRows(t, SelectedRows(g_groupList)) : MoveGroupRow(t, target)) FillGroupNames(dialog);
      else MessageBeep(0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kGroupList) return FALSE;
      DrawGroupRow(item, GroupRowLook{&t.working, t.counts, t.rows, t.current, t.editable});
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return GroupDialogFrameMessage(message, wParam, g_groupList, GroupListDesc(), kGroupListWidths, kGroupHelpTopic);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kNameEdit:
          if (HIWORD(wParam) == EN_CHANGE) NameTyped(dialog);
          return TRUE;
        case kInsertItem:
          if (!t.editable || !InsertGroupRow(t)) MessageBeep(0);
          else FillGroupNames(dialog);
          return TRUE;
        case kDeleteItem:
          if (!t.editable || !DeleteGroupRows(t, SelectedRows(g_groupList))) MessageBeep(0);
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
    case WM_DESTROY:
      if (IsListControlDragActive()) ListControlDragEnd();
      CloseListControl(&g_groupList, &GroupListDesc(), kUserListIni);
      return FALSE;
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
  HBITMAP marks = nullptr;   // the "Select" strip
  int markSize = 0;
};
AssignState& Assign() {
  static AssignState a;
  return a;
}

uint32_t* WorkingMask() { return reinterpret_cast<uint32_t*>(Assign().working); }
bool AssignChanged() { return memcmp(Assign().stored, Assign().working, kLinkBytes) != 0; }
bool Member(int group) { return WorkingMask()[group / 32] >> (group % 32) & 1; }

// The current symbol's link, the store's table and the list's links read again.
bool ReadAssignData() {
  AssignState& a = Assign();
  const SymbolEditorState& e = Editor();
  // A link that cannot be read counts as membership in no group.
  if (ReadSymbolGroupLink(e.unit, e.kind, e.choice.number, a.stored) < 0) memset(a.stored, 0, sizeof a.stored);
  memcpy(a.working, a.stored, sizeof a.working);
  common::MasterDataState& md = common::MasterData();
  // Both shared tables are cleared before reading, so what an earlier symbol kind left there
  // cannot show up as this one's groups.
  memset(md.groupTable, 0, sizeof md.groupTable);
  memset(md.groupLinks, 0, sizeof md.groupLinks);
  ReadSymbolGroupTable(e.unit, e.kind);
  ReadSymbolGroupLinks(e.unit, e.kind);
  memcpy(&a.names, md.groupTable, sizeof a.names);
  return true;
}

void UpdateAssignOk(HWND dialog) {
  const AssignState& a = Assign();
  // Choosing another row is a change too, since OK also makes the current row the editor's group.
  EnableWindow(GetDlgItem(dialog, IDOK), AssignChanged() || a.current != a.openedWith);
}

void FillAssignList(HWND dialog) {
  AssignState& a = Assign();
  CountGroups(a.counts, Editor().choice.number, WorkingMask());
  a.rows = 0;
  // Rows run up to the last slot with a name or a member, gaps included, because the row number
  // must stay the slot number. There is no blank row for a new group here.
  for (int g = 0; g < kGroupSlots; ++g)
    if (a.names.names[g][0] || a.counts[g] > 0) a.rows = g + 1;
  if (a.current >= a.rows) a.current = a.rows > 0 ? a.rows - 1 : 0;
  FillRows(g_assignList, AssignListDesc(), a.rows, a.current);
  UpdateAssignOk(dialog);
  const SymbolEditorState& e = Editor();
  EnableWindow(GetDlgItem(dialog, kPrevious), e.listIndex > 0);
  EnableWindow(GetDlgItem(dialog, kNext), e.listIndex + 1 < e.listCount);
}

// The membership of a group changed: the counts again, the row redrawn, the OK rule.
void MembershipChanged(HWND dialog, int group) {
  // The number of rows is left alone: an unnamed group that just lost its last member keeps its
  // row until the list is next filled.
  AssignState& a = Assign();
  CountGroups(a.counts, Editor().choice.number, WorkingMask());
  if (g_assignList) ListView_RedrawItems(g_assignList, group, group);
  UpdateAssignOk(dialog);
}

// A click on a row of the list: the row becomes current; inside its check box (the row's height
// from its left edge) the membership toggles.
void AssignRowClicked(HWND dialog, const NMITEMACTIVATE* click) {
  AssignState& a = Assign();
  const int row = click->iItem;
  if (row < 0 || row >= a.rows) {
    MessageBeep(0);
    return;
  }
  a.current = row;
  RECT bounds = {};
  // LVM_GETITEMRECT reads from the left field which rectangle is wanted, so it must be set before
  // the call.
  bounds.left = LVIR_BOUNDS;
  if (SymbolStoreEditable() && SendMessageA(g_assignList, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)) &&
      click->ptAction.x >= bounds.left && click->ptAction.x < bounds.left + (bounds.bottom - bounds.top)) {
    SetGroupMembership(WorkingMask(), row, 0);
    MembershipChanged(dialog, row);
  }
  UpdateAssignOk(dialog);
}

void AssignMenu(HWND dialog) {
  bool canAdd = false, canRemove = false;
  // With a mixed selection both items are available: adding skips the groups that already have the
  // symbol, removing skips the others. Rows beyond the count, such as the placeholder of an empty
  // list, are passed over.
  for (int g : SelectedRows(g_assignList)) {
    if (g >= Assign().rows) continue;
    canAdd = canAdd || !Member(g);
    canRemove = canRemove || Member(g);
  }
  const bool edit = SymbolStoreEditable();
  InsertDeleteMenu(dialog, SymbolModuleText(kAddText, "Csoporthoz rendel\xe9s be\xe1ll\xedt\xe1sa....."), canAdd && edit,
                   SymbolModuleText(kRemoveText, "Csoporthoz rendel\xe9s visszavon\xe1sa....."), canRemove && edit);
}

// The working link written and the list's links rebuilt: false when the link did not write.
bool WriteAssignedLink() {
  AssignState& a = Assign();
  const SymbolEditorState& e = Editor();
  // Only this write decides the result. If the list cannot be loaded afterwards, the rebuilding of
  // the list's links is left out. On the way the shared symbol list is freed, so a caller that
  // goes on counting members must load it again, as StepAssigned does.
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
  // When the write fails the dialog stays on this symbol with its ticks. The order after it
  // matters: the step changes the current symbol number, the list must be loaded for the counts,
  // and ReadAssignData reads the link of the number then current.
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

void OnAssignSelected(HWND dialog, LPARAM row) {
  AssignState& a = Assign();
  if (row >= 0 && row < a.rows) a.current = static_cast<int>(row);
  UpdateAssignOk(dialog);
}

void ToggleCurrentGroup(HWND dialog) {
  AssignState& a = Assign();
  if (!SymbolStoreEditable() || a.current >= a.rows) return;
  SetGroupMembership(WorkingMask(), a.current, 0);
  MembershipChanged(dialog, a.current);
}

INT_PTR CALLBACK AssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AssignState& a = Assign();
  SymbolEditorState& e = Editor();
  switch (message) {
    case WM_INITDIALOG: {
      const std::pair<int, const char*> pages[] = {{kPrevious, "BackPageIco"}, {kNext, "ForwPageIco"}};
      ToolTipSet& tips = AssignTips();
      // The tip set is static and outlives the dialog, so the handles of an earlier run are
      // cleared before the buttons are registered again.
      memset(&tips, 0, sizeof tips);
      for (const auto& [id, icon] : pages) {
        SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(LoadIconA(Resources(), icon)));
        SetToolTipWindow(&tips, dialog, id, id == kPrevious ? kPreviousTip : kNextTip, TOOLTIP_SOURCE_MODULE);
      }
      g_assignList = InitListControlColumns(dialog, Resources(), &AssignListDesc(), kUserListIni);
      FillAssignList(dialog);
      return TRUE;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&AssignTips(), dialog, wParam, lParam);
      // FALSE lets the default handling still set the cursor.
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
      CloseListControl(&g_assignList, &AssignListDesc(), kUserListIni);
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kGroupList) return FALSE;
      // Clicks are taken here and not passed to the common list code, because only
      // AssignRowClicked knows the check box area.
      if (nm->code == NM_CLICK) {
        AssignRowClicked(dialog, reinterpret_cast<const NMITEMACTIVATE*>(lParam));
        return TRUE;
      }
      ListControlNotify(dialog, kGroupList, nm, &AssignListDesc(), OnAssignSelected, nullptr, nullptr, ToggleCurrentGroup,
                        AssignMenu, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kGroupList) return FALSE;
      DrawGroupRow(item, GroupRowLook{&a.names, a.counts, a.rows, a.current, SymbolStoreEditable(), WorkingMask(), a.marks,
                                      a.markSize});
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return GroupDialogFrameMessage(message, wParam, g_assignList, AssignListDesc(), kAssignListWidths, kAssignHelpTopic);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kInsertItem:
          if (!AddSymbolToSelectedGroups(dialog)) MessageBeep(0);
          return TRUE;
        case kDeleteItem:
          if (!RemoveSymbolFromSelectedGroups(dialog)) MessageBeep(0);
          return TRUE;
        case kPrevious:
        case kNext:
          StepAssigned(dialog, LOWORD(wParam) == kPrevious ? -1 : 1);
          return TRUE;
        case kNameEdit:
          EditSymbolGroupNames(dialog);
          // The names may have changed in the dialog just closed, so the tables are read again and
          // the rows counted anew.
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
          // A failed write leaves the dialog open. In a store that may not be written the dialog
          // still closes with OK and only the chosen group is taken over.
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

// Adds (set) or removes the current symbol from every selected group: false when nothing changed.
bool ChangeSelectedGroups(HWND dialog, bool set) {
  AssignState& a = Assign();
  if (!SymbolStoreEditable() || a.rows < 1) return false;
  bool changed = false;
  for (int g : SelectedRows(g_assignList)) {
    // Groups already in the wanted state are skipped, so the result tells whether any bit really
    // changed; on false the callers in the dialog beep.
    if (g >= a.rows || Member(g) == set) continue;
    SetGroupMembership(WorkingMask(), g, set ? 2 : 1);
    MembershipChanged(dialog, g);
    changed = true;
  }
  return changed;
}

}  // namespace

// All bytes count, including those behind a terminator.
bool GroupNames::operator==(const GroupNames& o) const { return memcmp(names, o.names, sizeof names) == 0; }

GroupTableState& GroupTable() {
  static GroupTableState t;
  return t;
}

// The highest slot with a member, or -1. Up to it rows can be renamed but not inserted, deleted or
// moved: the links name groups by slot, so a shift would put members into another group.
int LastUsedGroup(const int16_t* counts) {
  for (int g = kGroupSlots - 1; g >= 0; --g)
    if (counts[g] > 0) return g;
  return -1;
}

// With names in slots 0 and 3 and a member in slot 5 there are 6 rows, and 7 when editable,
// because of the blank row for a new group.
int GroupRowCount(const GroupNames& names, const int16_t* counts, bool editable) {
  int rows = 0;
  for (int g = 0; g < kGroupSlots; ++g)
    if (names.names[g][0] || counts[g] > 0) rows = g + 1;
  if (editable && rows < kGroupSlots) ++rows;
  return rows;
}

bool InsertGroupRow(GroupTableState& t) {
  // One placeholder at a time: the last inserted row must get its own name before another can be
  // inserted.
  for (int r = 0; r < t.rows; ++r)
    if (Name(t.working, r) == kInsertPlaceholder) return false;
  if (t.current <= LastUsedGroup(t.counts) || t.rows >= kGroupSlots || t.current >= t.rows) return false;
  // The copy runs from the end so that no name is overwritten before it is moved. With A, B, C,
  // blank and row 1 current, the result is A, placeholder, B, C, and the fifth row that then
  // appears is the new blank one.
  for (int r = t.rows - 1; r > t.current; --r) memcpy(t.working.names[r], t.working.names[r - 1], kGroupNameBytes);
  SetName(t.working, t.current, kInsertPlaceholder);
  ++t.rows;
  return true;
}

bool DeleteGroupRows(GroupTableState& t, std::vector<int> selected) {
  const int lastUsed = LastUsedGroup(t.counts);
  std::sort(selected.begin(), selected.end());
  bool removed = false;
  // The highest row goes first, so the numbers of the rows still to be removed stay valid. With
  // rows 2 and 3 of 5 removed and row 4 current, the current row becomes 3 and then 2, and 3 rows
  // remain.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int row = *it;
    if (row <= lastUsed || row >= t.rows || t.counts[row] > 0) continue;
    // In a full table whose last slot has a name there was no blank row. The removal empties that
    // slot, which becomes the blank row, so the number of rows stays the same.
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
  // A drop on the blank last row means the place just before it, so that row stays last.
  if (target == t.rows - 1 && Name(t.working, target).empty()) --target;
  if (from <= lastUsed || target <= lastUsed || target == from || from == t.rows - 1 || target < 0 || target >= t.rows) return false;
  char moved[kGroupNameBytes];
  memcpy(moved, t.working.names[from], kGroupNameBytes);
  // The rows between the two places close up by one. With A, B, C, D in rows 2 to 5, moving row 2
  // to row 4 gives B, C, A, D.
  if (from < target)
    for (int r = from; r < target; ++r) memcpy(t.working.names[r], t.working.names[r + 1], kGroupNameBytes);
  else
    for (int r = from; r > target; --r) memcpy(t.working.names[r], t.working.names[r - 1], kGroupNameBytes);
  memcpy(t.working.names[target], moved, kGroupNameBytes);
  t.current = target;
  return true;
}

// Mode 0 toggles, 1 clears and 2 sets the bit; any other mode changes nothing. A group outside the
// slots is ignored, so the two words are never left.
void SetGroupMembership(uint32_t* mask2, int group, int mode) {
  if (!mask2 || group < 0 || group >= kGroupSlots) return;
  const uint32_t bit = 1u << (group % 32);
  uint32_t& word = mask2[group / 32];
  if (mode == 0) word ^= bit;
  else if (mode == 1) word &= ~bit;
  else if (mode == 2) word |= bit;
}

bool CanEditStore() { return SymbolStoreEditable(); }

bool AddSymbolToSelectedGroups(HWND dialog) { return ChangeSelectedGroups(dialog, true); }
bool RemoveSymbolFromSelectedGroups(HWND dialog) { return ChangeSelectedGroups(dialog, false); }

void DrawGroupRow(const DRAWITEMSTRUCT* item, const GroupRowLook& look) {
  if (!item || !look.names || !look.counts) return;
  HDC dc = item->hDC;
  const RECT row = item->rcItem;
  HWND list = item->hwndItem;
  // The placeholder row of an empty list.
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) {
    FillRow(dc, row, RGB(192, 192, 192));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 0, 0));
    CellText(dc, row, SymbolModuleText(kNoGroupsText, "Nincsenek szimb\xf3lum csoportok!!!...."), DT_LEFT);
    return;
  }
  const int g = static_cast<int>(item->itemID);
  if (g < 0 || g >= kGroupSlots) return;
  // A membership mask is given only for the assignment list, so it decides which of the two
  // layouts is drawn.
  const bool assignment = look.mask != nullptr;
  const std::string name = Name(*look.names, g);
  const bool emptyLast = !assignment && look.editable && g == look.rows - 1 && name.empty() && look.counts[g] == 0;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  if (look.counts[g] > 0) back = RGB(186, 255, 186);
  else if (emptyLast) back = RGB(196, 196, 196);
  if (item->itemState & ODS_SELECTED) {
    // Focus comes first: the focused row is dark blue even if it is current, the current row
    // without focus is grey, and other selected rows are a lighter blue.
    back = (item->itemState & ODS_FOCUS) ? RGB(0, 0, 127) : g == look.current ? RGB(127, 127, 127) : RGB(0, 0, 196);
    text = emptyLast ? RGB(255, 127, 127) : RGB(255, 255, 255);
  }
  FillRow(dc, row, back);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  std::string shown = name;
  if (emptyLast) shown = "<" + SymbolModuleText(kNewGroupText, "\xdaj csoport") + ">...";
  else if (name.empty()) shown = "(" + std::to_string(g + 1) + ".) ???";
  std::string count;
  if (look.counts[g] > 0) count = "(" + std::to_string(look.counts[g]) + ")";
  if (!assignment) {
    CellText(dc, row, count.empty() ? shown : shown + " " + count, DT_LEFT);
    return;
  }
  // The assignment list: the mark, the name and the member count in three columns.
  // A list not laid out yet draws with the default widths.
  const int markWidth = ColumnWidth(list, 0) > 0 ? ColumnWidth(list, 0) : kAssignListWidths[0];
  const int nameWidth = ColumnWidth(list, 1) > 0 ? ColumnWidth(list, 1) : kAssignListWidths[1];
  RECT nameCell = row, countCell = row;
  nameCell.left = row.left + markWidth;
  nameCell.right = nameCell.left + nameWidth;
  countCell.left = nameCell.right;
  const bool member = look.mask[g / 32] >> (g % 32) & 1;
  if (look.marks && look.markSize > 0) {
    HDC strip = CreateCompatibleDC(dc);
    HGDIOBJ kept = SelectObject(strip, look.marks);
    const int icon = GroupRowIcon(member, !look.editable);
    // The strip holds square icons side by side: with a size of 16, icon 2 starts at x = 32. In a
    // row 20 pixels high it is drawn 2 pixels below the top.
    BitBlt(dc, row.left + 2, row.top + (row.bottom - row.top - look.markSize) / 2, look.markSize, look.markSize, strip,
           icon * look.markSize, 0, SRCCOPY);
    // The bitmap must be released from this device context because every row selects it again and
    // AssignSymbolGroupsDlg deletes it at the end.
    SelectObject(strip, kept);
    DeleteDC(strip);
  } else {
    // Without the bitmap a plain frame with an "x" for members stands in for the mark.
    RECT box = {row.left + 2, row.top + 2, row.left + 2 + (row.bottom - row.top - 4), row.bottom - 2};
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (member) CellText(dc, box, "x", DT_CENTER);
  }
  CellText(dc, nameCell, shown, DT_LEFT);
  CellText(dc, countCell, count, DT_RIGHT);
}

int WriteSymbolGroupLink(int unit, int kind, int symbol, const uint8_t* record10) {
  if (symbol < 1 || !record10) return -1;
  // Kind 1 keeps its symbols on level 2 of the store, the other kinds on level 1.
  const int level = kind == 1 ? 2 : 1;
  int count = 0;
  if (DataBaseGetSegmens(unit, level, symbol, &count, nullptr, 0) < 0) return -1;
  // The record must have at least three segments before the third can be written; a record that
  // already has more is not cut down.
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
  // The names come from the shared table and are not read from the store here, so the caller must
  // have them loaded for the open kind.
  memcpy(&t.stored, md.groupTable, sizeof t.stored);
  t.working = t.stored;
  const bool listed = md.symbolList != nullptr;
  // A set editor window means the assignment dialog is running, and only then does the working
  // mask belong to the current symbol. Its unsaved ticks are counted, so a group just ticked is
  // already protected against deletion.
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
  // The list must be loaded for the member counts and is freed again at the end; when loading
  // fails nothing is opened.
  if (e.choice.number < 1 || LoadSymbolList(e.unit, e.kind) < 0) return;
  a.editor = window;
  ReadAssignData();
  // The number of rows is not known yet, so the group is only checked against the slots;
  // FillAssignList brings it down to the last row if needed.
  a.openedWith = a.current = e.choice.group >= 0 && e.choice.group < kGroupSlots ? e.choice.group : 0;
  // The marks of the rows: square icons of the "Select" strip.
  a.marks = LoadBitmapA(Resources(), "Select");
  BITMAP strip = {};
  // The icons are square, so the height of the strip is also the width of one. Without the bitmap
  // the size is 0 and DrawGroupRow draws boxes.
  a.markSize = a.marks && GetObjectA(a.marks, sizeof strip, &strip) ? strip.bmHeight : 0;
  DialogBoxParamA(Resources(), "SzimbolToGroupBox", window, AssignDlgProc, 0);
  if (a.marks) DeleteObject(a.marks);
  a.marks = nullptr;
  // Cleared so that a later direct call of EditSymbolGroupNames does not count with this symbol's
  // old mask.
  a.editor = nullptr;
  FreeSymbolList();
}

}  // namespace datora
