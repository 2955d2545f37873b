/*
 * Edits the list of a box device's terminal points, each with a name and an explanation, and draws
 * the owner-drawn rows that the optical dialog uses too. EditBoxTerminalPoints reads the points
 * into a shared working list, keeps a second copy as the original, runs the modal dialog and
 * writes the list after OK. Typing, buttons, in-place editors and dragging change the working list
 * at once; the handlers then call ShowCurrent and Refresh to bring fields, rows and buttons in
 * line. While editing is allowed and there is room, the list shows one row more than it has
 * points, and a current index equal to the count means that "new" row. A shared flag marks the
 * moments when the editor itself writes to its controls, so that their notices aren't taken for
 * user input.
 */
#include "devices/box_points.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/box_optical.h"
#include "devices/box_template_dialogs.h"
#include "devices/device_lists.h"
#include "devices/list_history_combo.h"
#include "devices/device_structure.h"
#include "devices/device_tree.h"
#include "editors/editor_pattern.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr int kListControl = 1650;
constexpr int kNameEdit = 32000;
constexpr int kTextCombo = 32001;
constexpr int kNew = 1515, kModify = 1516, kInsert = 1422, kDelete = 1513, kSort = 1514, kOptical = 2101;
constexpr int kLoadTemplate = 32109, kStoreTemplate = 32110, kHelpButton = 2082;
constexpr int kHelpTopic = 106;
constexpr char kHistoryFile[] = "DeviceAttributes.Ini";
constexpr char kPlaceSection[] = "MadeBoxDataDlg";
constexpr char kHistorySection[] = "BoxConnetNames";
constexpr int kMsgListFull = 133, kMsgDeleteQuestion = 107, kMsgNoName = 210, kMsgNameUsed = 822;
constexpr int kHistoryRemove = 32002, kHistoryAdd = 32003;
constexpr int kHistoryRemoveTip = 15002, kHistoryAddTip = 15001;
constexpr int32_t kDefaultWidths[4] = {90, 260, 20, 20};
constexpr int kMargin = 6, kGap = 4;

BoxConnectPointList& W() { return common::BoxConnectPoints(); }
BoxPointEditor& E() { return BoxPoints(); }

// Loops and copies run up to this clamped value and not to the raw stored count.
int Count() { return std::clamp<int>(W().count, 0, BOX_CONNECT_POINTS_MAX); }

ListControlDesc& Desc() {
  static ListControlDesc desc = {"BoxConnectDataList", 0, 4, 0, -1, 20700, kListControl, {0, 0, 0, 0},
                                 {90, 260, 20, 20}, {90, 260, 20, 20}};
  return desc;
}

// The whole field is cleared first because BoxPointsChanged compares raw bytes: a rest of a longer
// name behind the zero would count as a change. The argument must not point into the same field.
void PutName(BoxConnectPoint& p, const char* name) {
  memset(p.name, 0, sizeof p.name);
  CopyTextToField(p.name, name ? name : "", kBoxPointNameChars);
}

void PutText(BoxConnectPoint& p, const char* text) {
  memset(p.text, 0, sizeof p.text);
  // An explanation that starts with "?" is stored as "?" alone, so "?abc" becomes "?"; null
  // becomes an empty text.
  CopyTextToField(p.text, text && text[0] == '?' ? "?" : text ? text : "", kBoxPointTextChars);
}

// The number shown is the index plus one: index 2 gives "<3.>".
std::string SlotName(int index) {
  char name[16];
  snprintf(name, sizeof name, "<%i.>", index + 1);
  return name;
}

std::string CellText(int row, int column) {
  // Rows from the count on are the "new" row, which shows a caption in the first column and
  // nothing else. Columns 2 and 3 have no text on any row.
  if (row >= Count()) return column == 0 ? "<\xdaj...>" : "";
  const BoxConnectPoint& p = W().items[row];
  if (column == 0) return std::string(p.name, strnlen(p.name, sizeof p.name));
  if (column == 1) return std::string(p.text, strnlen(p.text, kBoxPointTextChars + 1));
  return "";
}

void Box(HWND dialog, int id, const char* text) { StrovanBoxQuestion(dialog, Resources(), id, text, 16, 0); }

int& ReopenColumn();
void EditCellInPlace(HWND dialog, int column);

// Set while the editor writes the fields itself: their change notices are not typing.
bool& Filling() {
  static bool filling = false;
  return filling;
}

void SetField(HWND dialog, int control, const std::string& text) {
  // An edit control sends its change notice before SetDlgItemTextA returns, so the flag has to be
  // set before the call and can be dropped right after it.
  Filling() = true;
  SetDlgItemTextA(dialog, control, text.c_str());
  Filling() = false;
}

void ShowCurrent(HWND dialog) {
  const int c = E().current;
  const bool entry = c >= 0 && c < Count();
  SetField(dialog, kNameEdit, entry ? CellText(c, 0) : "");
  SetField(dialog, kTextCombo, entry ? CellText(c, 1) : "");
  // The name is kept for NameLeft, which returns to it when the typed one is already used. A
  // change of the current point therefore has to pass through here.
  E().previousName = entry ? CellText(c, 0) : std::string();
}

void Refresh(HWND dialog) {
  BoxPointEditor& e = E();
  if (e.list) {
    // Rebuilding the rows can raise selection notices. RowSelected ignores them under this flag;
    // otherwise it would change the current row and call Refresh again from inside.
    Filling() = true;
    ListControlResetItems(e.list, &Desc(), BoxPointRowCount(), e.current);
    ListControlShowSelected(e.list, &Desc());
    Filling() = false;
  }
  // False on the "new" row and when nothing is current, so the buttons that need an existing point
  // are disabled there.
  const bool entry = e.current >= 0 && e.current < Count();
  Enable(dialog, kNameEdit, e.editable);
  Enable(dialog, kTextCombo, e.editable);
  for (int id : {kDelete, kModify, kOptical}) Enable(dialog, id, e.editable && Count() > 0 && entry);
  Enable(dialog, kSort, e.editable && Count() >= 2 && entry);
  Enable(dialog, kNew, e.editable && Count() < BOX_CONNECT_POINTS_MAX);
  Enable(dialog, kInsert, e.editable && Count() < BOX_CONNECT_POINTS_MAX);
  // Storing a template only reads the points and needs no edit permission, unlike loading one.
  Enable(dialog, kStoreTemplate, Count() > 0);
  Enable(dialog, kLoadTemplate, e.editable);
  Enable(dialog, IDOK, e.editable && BoxPointsChanged());
}

// What BoxPointNameDlg receives and gives back. The old texts stay empty for a new point and let
// the dialog tell whether anything differs.
struct NameRequest {
  char name[kBoxPointNameChars + 1];
  char text[kBoxPointTextChars + 1];
  std::string oldName, oldText;
};

// "DobozFelepitNevBox" until it gives a name no other entry has; false when cancelled.
bool AskPoint(HWND dialog, int index, NameRequest& request, int anchorId) {
  for (;;) {
    // The name dialog places itself below this button. The anchor is taken away after the dialog
    // so that it doesn't remain set.
    SetDialogAnchor(GetDlgItem(dialog, anchorId));
    const INT_PTR answer =
        DialogBoxParamA(Resources(), "DobozFelepitNevBox", dialog, BoxPointNameDlg, reinterpret_cast<LPARAM>(&request));
    SetDialogAnchor(nullptr);
    if (answer != IDOK) return false;
    // An empty name or one starting with "?" is treated like Cancel, without a message.
    if (!request.name[0] || request.name[0] == '?') return false;
    // The entry at the given index is left out of the search, so a point may keep its own name.
    // After a refusal the loop opens the dialog again with the texts just typed.
    if (FindBoxPointName(request.name, index) < 0) return true;
    Box(dialog, kMsgNameUsed, request.name);
  }
}

// A negative position appends the point, any other inserts it before that row; the position also
// decides which button the name dialog opens at.
void NewPoint(HWND dialog, int at) {
  if (Count() >= BOX_CONNECT_POINTS_MAX) return Box(dialog, kMsgListFull, "");
  NameRequest request{};
  if (!AskPoint(dialog, -1, request, at < 0 ? kNew : kInsert)) return;
  InsertBoxPoint(at, request.name, request.text);
  ShowCurrent(dialog);
  Refresh(dialog);
}

void ModifyPoint(HWND dialog) {
  const int c = E().current;
  if (c < 0 || c >= Count()) return;
  NameRequest request{};
  request.oldName = CellText(c, 0);
  request.oldText = CellText(c, 1);
  // The arrays were zeroed and are one longer than the limit, so the copied text ends with a zero
  // even at full length.
  strncpy(request.name, request.oldName.c_str(), kBoxPointNameChars);
  strncpy(request.text, request.oldText.c_str(), kBoxPointTextChars);
  if (!AskPoint(dialog, c, request, kModify)) return;
  SetBoxPoint(c, request.name, request.text);
  // The selection steps on so that points can be modified one after the other: of five points, row
  // 2 leads to row 3, while row 4 stays.
  if (c + 1 < Count()) E().current = c + 1;
  ShowCurrent(dialog);
  Refresh(dialog);
}

// The selected rows, or the current one when none is selected. The "new" row may be among them;
// DeleteBoxPoints and MoveBoxPoints skip indexes beyond the last point.
std::vector<int> SelectedRows() {
  std::vector<int> rows;
  if (!E().list) return rows;
  for (int row = -1; (row = static_cast<int>(SendMessageA(E().list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0;)
    rows.push_back(row);
  if (rows.empty() && E().current >= 0) rows.push_back(E().current);
  return rows;
}

void DeletePoints(HWND dialog) {
  const int c = E().current;
  if (c < 0 || c >= Count()) return;
  char format[200] = {0}, text[300] = {0};
  LoadStringA(Resources(), 139, format, sizeof format);
  // The format comes from string 139 and gets the name and the explanation; when it can't be
  // loaded the two are simply set side by side.
  snprintf(text, sizeof text, format[0] ? format : "%s %s", CellText(c, 0).c_str(), CellText(c, 1).c_str());
  // The question shows the current point, but a yes deletes all the selected rows.
  if (StrovanBoxQuestion(dialog, Resources(), kMsgDeleteQuestion, (std::string(text) + "\n").c_str(), 32, 4) != IDYES) return;
  DeleteBoxPoints(SelectedRows());
  ShowCurrent(dialog);
  Refresh(dialog);
}

// The name typed in 32000 goes into the current entry at once; on the "new" row it appends one.
void NameTyped(HWND dialog) {
  BoxPointEditor& e = E();
  if (!e.editable) return;
  char name[kBoxPointNameChars + 2] = {0};
  GetDlgItemTextA(dialog, kNameEdit, name, sizeof name);
  if (e.current >= Count()) {
    // On the "new" row an empty field creates nothing; a point comes into being with its first
    // character, provided there is room.
    if (!name[0] || Count() >= BOX_CONNECT_POINTS_MAX) return;
    const int at = Count();
    // The whole record is cleared, so the new point starts without optical data left in that
    // place.
    memset(&W().items[at], 0, sizeof W().items[at]);
    W().count = static_cast<int16_t>(at + 1);
    e.current = at;
    // A point created by typing has no earlier name, which makes NameLeft fall back on its slot
    // name.
    e.previousName.clear();
  }
  if (e.current < 0) return;
  // Duplicates are accepted while typing, since "T1" may be taken and still be on the way to
  // "T12". NameLeft makes the check at the end.
  PutName(W().items[e.current], name);
  Filling() = true;
  if (e.list) RedrawListVisibleItems(e.list);
  Filling() = false;
  Enable(dialog, IDOK, BoxPointsChanged());
}

// When 32000 is left: an empty name becomes the slot name, a used one the previous name.
void NameLeft(HWND dialog) {
  // The fallback is stored in the entry first and then shown in the field, so list, field and
  // previous name agree afterwards. An emptied third point becomes "<3.>".
  BoxPointEditor& e = E();
  if (!e.editable || e.current < 0 || e.current >= Count()) return;
  BoxConnectPoint& p = W().items[e.current];
  if (!p.name[0]) {
    Box(dialog, kMsgNoName, "");
    PutName(p, SlotName(e.current).c_str());
  } else if (FindBoxPointName(p.name, e.current) >= 0) {
    Box(dialog, kMsgNameUsed, p.name);
    PutName(p, e.previousName.empty() ? SlotName(e.current).c_str() : e.previousName.c_str());
  }
  e.previousName = std::string(p.name, strnlen(p.name, sizeof p.name));
  SetField(dialog, kNameEdit, e.previousName);
  Refresh(dialog);
}

void TextTyped(HWND dialog, bool chosen) {
  BoxPointEditor& e = E();
  if (!e.editable || e.current < 0 || e.current >= Count()) return;
  char text[kBoxPointTextChars + 2] = {0};
  if (chosen) {
    // When the selection changes, the combo's edit field still holds the old text, so the chosen
    // line is read from the drop-down list.
    const LRESULT at = SendDlgItemMessageA(dialog, kTextCombo, CB_GETCURSEL, 0, 0);
    if (at >= 0) SendDlgItemMessageA(dialog, kTextCombo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  } else {
    GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
  }
  // PutText may shorten the entry, but the field isn't written back here, which would disturb the
  // cursor during typing.
  PutText(W().items[e.current], text);
  Filling() = true;
  if (e.list) RedrawListVisibleItems(e.list);
  Filling() = false;
  Enable(dialog, IDOK, BoxPointsChanged());
}

ListControlDesc& SortDesc() {
  static ListControlDesc desc = {"BoxConnectSortList", 0, 2, 0, -1, 20700, kListControl, {0, 0}, {90, 260}, {90, 260}};
  return desc;
}

HWND& SortList() {
  static HWND list = nullptr;
  return list;
}

// A click on a row of the order dialog moves the current point there.
void SortRowSelected(HWND, LPARAM row) {
  BoxPointEditor& e = E();
  const int to = static_cast<int>(row);
  // A notice for the row that is already current moves nothing, nor does one for a row outside the
  // list.
  if (e.current < 0 || e.current >= Count() || to < 0 || to >= Count() || to == e.current) return;
  // The target is counted in the order before the move, so a move down needs one more: from 1 to 3
  // passes 4, and the point lands on 3. A move up from 3 to 1 passes 1.
  MoveBoxPoints({e.current}, to > e.current ? to + 1 : to);
  e.current = to;
  if (SortList()) {
    // The rows are filled again because their texts have shifted, and the moved point is selected
    // at its new place.
    ListControlResetItems(SortList(), &SortDesc(), Count(), e.current);
    ListControlShowSelected(SortList(), &SortDesc());
  }
}

INT_PTR CALLBACK SortBoxPointsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SortList() = InitListControlColumns(dialog, Resources(), &SortDesc(), kUserListIni);
      if (SortList()) {
        ListControlResetItems(SortList(), &SortDesc(), Count(), E().current);
        ListControlShowSelected(SortList(), &SortDesc());
      }
      return 1;
    case WM_DRAWITEM:
      // This overload takes the list handle; the rows of the order dialog show plain texts without
      // change colours.
      return DrawBoxPointRow(lParam, SortList(), &SortDesc()) ? 1 : 0;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      ListControlNotifySimple(dialog, kListControl, nm, &SortDesc(), SortRowSelected, 0);
      return 1;
    }
    case WM_SYSCOMMAND:
      // This command puts the two columns back to the widths they start with.
      if (LOWORD(wParam) == 1006 && SortList()) {
        const int32_t widths[2] = {90, 260};
        SetListControlColumnWidths(SortList(), SortDesc(), widths);
        return 1;
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return 1;
      }
      return 0;
    case WM_DESTROY:
      if (SortList()) CloseListControl(&SortList(), &SortDesc(), kUserListIni);
      SortList() = nullptr;
      return 0;
    default:
      return 0;
  }
}

// "DobozKapocsRendezBox": Cancel puts the order and the current point back.
void SortBoxPoints(HWND dialog) {
  static BoxConnectPointList before;
  // The order dialog moves the points in the working list itself with each click, so undoing it
  // takes a copy of the whole list and the current index.
  before = W();
  const int current = E().current;
  if (DialogBoxParamA(Resources(), "DobozKapocsRendezBox", dialog, SortBoxPointsDlg, 0) != IDOK) {
    W() = before;
    E().current = current;
  }
  ShowCurrent(dialog);
  Refresh(dialog);
}

// The explanation's history: the text added (add) or deleted.
void HistoryButton(HWND dialog, bool add) {
  int changed = 0;
  if (add) AddComboTextToHistory(dialog, kTextCombo, kHistorySection, kHistoryFile, kBoxPointTextChars + 1, &changed);
  else DeleteComboTextFromHistory(dialog, kTextCombo, kHistorySection, kHistoryFile, kBoxPointTextChars + 1, &changed);
}

// The right button's menu: New, Insert, Modify and Delete with their keys.
void ContextMenu(HWND dialog) {
  const BoxPointEditor& e = E();
  const bool entry = e.current >= 0 && e.current < Count();
  const bool room = Count() < BOX_CONNECT_POINTS_MAX;
  // Looks up a central string and takes the given text when it is missing or empty.
  auto text = [](int id, const char* fallback) {
    char buffer[80] = {0};
    return std::string(VrSysString(id, buffer, sizeof buffer) > 0 && buffer[0] ? buffer : fallback);
  };
  const std::string twice = HostDoubleClickHint("Dupla....");
  const std::string items[4] = {text(254, "\xdaj......."), text(1555, "Besz\xfar\xe1s......") + "\t /Insert",
                                text(1554, "M\xf3" "dos\xedt\xe1s......") + "\t /" + twice,
                                text(30, "T\xf6rl\xe9s......") + "\t /Delete"};
  HMENU menu = CreatePopupMenu();
  // New and Insert need a free place, Modify and Delete an existing current point. All four are
  // grey without the edit permission.
  AppendMenuA(menu, MF_STRING | (e.editable && room ? 0 : MF_GRAYED), kNew, items[0].c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (e.editable && room ? 0 : MF_GRAYED), kInsert, items[1].c_str());
  AppendMenuA(menu, MF_STRING | (e.editable && entry ? 0 : MF_GRAYED), kModify, items[2].c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (e.editable && entry ? 0 : MF_GRAYED), kDelete, items[3].c_str());
  POINT at = {0, 0};
  GetCursorPos(&at);
  const int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  // The menu's choice takes the same path as a button press; 0 means that the menu was closed
  // without one.
  if (command) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void RowSelected(HWND dialog, LPARAM row) {
  BoxPointEditor& e = E();
  // Notices caused by the editor's own rebuilding of the list are dropped, since Refresh below
  // would start them again.
  if (Filling()) return;
  // The row may equal the number of points, which makes the "new" row current; NameTyped appends a
  // point from there.
  e.current = static_cast<int>(row);
  ShowCurrent(dialog);
  if (e.current >= Count()) SetField(dialog, kNameEdit, "");
  Refresh(dialog);
  // An in-place editor left with an arrow key goes on on the new row.
  if (ReopenColumn() >= 0) EditCellInPlace(dialog, ReopenColumn());
}

Placement& Place() {
  static Placement place(kPlaceSection);
  return place;
}

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

// The size the dialog opens with: the smallest it may be dragged to, and what 397 puts back.
RECT& OpeningRect() {
  static RECT rect = {0, 0, 0, 0};
  return rect;
}

// Answers the fallback when the control doesn't exist or has no height, so the layout still gets a
// usable number.
int ControlHeight(HWND dialog, int id, int fallback) {
  RECT r{};
  HWND control = GetDlgItem(dialog, id);
  if (!control || !GetWindowRect(control, &r) || r.bottom <= r.top) return fallback;
  return r.bottom - r.top;
}

// The row heights as the template made them, measured once per dialog.
struct RowHeights {
  // These must be taken before the first layout, which sets the heights of the controls itself.
  int field = 20, button = 24;
};
RowHeights& Heights() {
  static RowHeights heights;
  return heights;
}

void LayOut(HWND dialog) {
  RECT client{};
  if (!GetClientRect(dialog, &client)) return;
  int historyWidth = 20;
  // The two history buttons follow the width of the list's third column, but stay at least 18
  // pixels wide; 20 applies as long as there is no list.
  if (E().list) historyWidth = std::max(18, static_cast<int>(SendMessageA(E().list, LVM_GETCOLUMNWIDTH, 2, 0)));
  for (const BoxEditorPlace& p : BoxEditorLayout(client.right, client.bottom, Heights().field, Heights().button, historyWidth))
    if (HWND control = GetDlgItem(dialog, p.id))
      MoveWindow(control, p.rect.left, p.rect.top, p.rect.right - p.rect.left, p.rect.bottom - p.rect.top, TRUE);
}

// The window kept inside the virtual screen after the user moved or sized it.
void KeepOnVirtualScreen(HWND dialog) {
  RECT r{};
  if (!GetWindowRect(dialog, &r)) return;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN), bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The right and bottom limits are applied first and the left and top ones last, so a window
  // larger than the screen keeps its upper left corner visible. On a screen from 0 to 1920, a
  // window 400 wide at 1700 moves to 1520.
  int x = std::min<int>(r.left, right - (r.right - r.left)), y = std::min<int>(r.top, bottom - (r.bottom - r.top));
  x = std::max(x, left);
  y = std::max(y, top);
  if (x != r.left || y != r.top) SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// 397: the place and size the dialog opened with (centred over its owner) and the default widths.
void RestoreDefaultPlace(HWND dialog) {
  const RECT& opened = OpeningRect();
  const int width = opened.right - opened.left, height = opened.bottom - opened.top;
  // Without an owner the window is centred on the primary screen.
  RECT over = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (HWND owner = GetWindow(dialog, GW_OWNER)) GetWindowRect(owner, &over);
  // With an owner from 100 to 900 and a width of 600, the left edge becomes (1000 - 600) / 2 =
  // 200, which leaves 100 pixels on either side.
  MoveWindow(dialog, (over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2, width, height, TRUE);
  if (E().list) SetListControlColumnWidths(E().list, Desc(), kDefaultWidths);
  // A layout is needed here even if the size stayed the same, because the width of the history
  // buttons depends on a column that was just reset.
  LayOut(dialog);
}

// ---- In-place editing ----

// The column whose in-place editor opens again on the row an arrow key moved to, -1 none.
int& ReopenColumn() {
  static int column = -1;
  return column;
}

// The row's name edited in place: every key goes to 32000 too (and so into the entry, as typed),
// and the same checks as on leaving 32000 run at the end.
void EditNameInPlace(HWND dialog, int* key) {
  BoxPointEditor& e = E();
  char name[kBoxPointNameChars + 1] = {0};
  // On the "new" row the editor starts empty; the point is created by the first key that reaches
  // the name field.
  if (e.current < Count()) memcpy(name, W().items[e.current].name, kBoxPointNameChars);
  ListControlTextEdit(dialog, e.list, &Desc(), 0, name, kBoxPointNameChars, kNameEdit, key, 1, nullptr);
  NameLeft(dialog);
}

void EditTextInPlace(HWND dialog, int column, int* key) {
  BoxPointEditor& e = E();
  // An explanation needs an entry to belong to, and the "new" row has none yet.
  if (e.current >= Count()) return;  // the "new" row gets its name first
  char text[kBoxPointTextChars + 1] = {0};
  memcpy(text, W().items[e.current].text, kBoxPointTextChars);
  if (column == 1) {
    ListControlTextEdit(dialog, e.list, &Desc(), 1, text, kBoxPointTextChars, kTextCombo, key, 1, nullptr);
  } else {
    // The explanation's history dropped down over the explanation's cell.
    const int left = static_cast<int>(SendMessageA(e.list, LVM_GETCOLUMNWIDTH, 0, 0));
    const int width = static_cast<int>(SendMessageA(e.list, LVM_GETCOLUMNWIDTH, 1, 0));
    // One when the list ends with the "new" row, else zero.
    const int reserved = BoxPointRowCount() - Count();
    // When the history list reports no choice, the entry and the field keep their text.
    if (!ListControlHistoryComboEdit(dialog, e.list, &Desc(), key, left, width, kHistorySection, kHistoryFile, text,
                                     sizeof text, reserved))
      return;
  }
  PutText(W().items[e.current], text);
  // The field is filled from the entry and not from the typed text, so it shows what PutText kept,
  // such as "?" for "?abc".
  SetField(dialog, kTextCombo, CellText(e.current, 1));
  Refresh(dialog);
}

void EditCellInPlace(HWND dialog, int column) {
  BoxPointEditor& e = E();
  // Cleared at the start so that an arrow key reopens the editor once. It is set again at the end
  // only if this editing also ends with an arrow key.
  ReopenColumn() = -1;
  if (!e.editable || !e.list || e.current < 0 || e.current >= BoxPointRowCount() || column < 0 || column > 3) return;
  // The description is brought up to date because the in-place editors get their row from it and
  // not as an argument.
  Desc().current_item = e.current;
  Desc().item_count = BoxPointRowCount();
  int key = 0;
  if (column == 0) EditNameInPlace(dialog, &key);
  else EditTextInPlace(dialog, column, &key);
  // RowSelected picks this up when the list moves to the next row and opens the same column there.
  if (key == VK_DOWN || key == VK_UP) ReopenColumn() = column;
}

// A double click on a cell of the current row opens that cell's editor.
void RowDoubleClicked(HWND dialog) {
  BoxPointEditor& e = E();
  if (!e.list) return;
  const LVHITTESTINFO hit = ListHitAtCursor(e.list);
  // The first click of a double click has already made its row current; a hit on a different row
  // or beside the rows is ignored.
  if (hit.iItem < 0 || hit.iItem != e.current) return;
  EditCellInPlace(dialog, hit.iSubItem);
}

void Init(HWND dialog) {
  BoxPointEditor& e = E();
  // The order in this function matters: the opening rectangle is taken before Restore changes it,
  // the control heights before LayOut uses them, and the list is created before LayOut asks for
  // its column width. Refresh comes last because it needs the list, the permission and the current
  // point.
  GetWindowRect(dialog, &OpeningRect());
  Heights().field = ControlHeight(dialog, kNameEdit, 20);
  Heights().button = ControlHeight(dialog, IDOK, 24);
  ReopenColumn() = -1;
  AddDefaultPlaceMenuItem(dialog);
  // The tooltip set is static, so it starts anew for each opening of the dialog.
  Tips() = ToolTipSet{};
  SetToolTipWindow(&Tips(), dialog, kHistoryRemove, kHistoryRemoveTip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&Tips(), dialog, kHistoryAdd, kHistoryAddTip, TOOLTIP_SOURCE_MODULE);
  Place().Restore(dialog);
  // The permission is read once and holds for the whole run of the dialog.
  e.editable = DeviceEditPermission();
  SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kBoxPointNameChars, 0);
  SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kBoxPointTextChars, 0);
  LoadComboHistory(dialog, kTextCombo, kHistorySection, kHistoryFile);
  e.list = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
  LayOut(dialog);
  ShowCurrent(dialog);
  Refresh(dialog);
}

}  // namespace

Placement::Placement(const char* section) : section_(section) {
  // Until the ini has been read, no coordinate counts as remembered.
  for (int32_t& v : values_) v = kUnsetWindowPosition;
}

namespace {
// The order is fixed: Store writes left, top, width and height by the same index, and Restore
// passes them on in that order.
const char* const kPlaceKeys[4] = {"Point.X", "Point.Y", "Size.X", "Size.Y"};
}  // namespace

void Placement::Restore(HWND dialog) {
  // The ini is read at the first opening only; after that the values left by Store are used. A new
  // Placement object is the way to have it read again.
  if (!read_) {
    read_ = true;
    for (int i = 0; i < 4; ++i) {
      int32_t fallback = kUnsetWindowPosition;
      ReadUserIniInt(section_, kPlaceKeys[i], &values_[i], &fallback, -16384, 32767);
      // A negative value counts as not remembered, so an x of -50 falls back to the unset mark.
      if (values_[i] < 0) values_[i] = kUnsetWindowPosition;
    }
  }
  PlaceDialogAtRememberedRect(dialog, values_[0], values_[1], values_[2], values_[3]);
}

void Placement::Store(HWND dialog) {
  RECT r{};
  if (!GetWindowRect(dialog, &r)) return;
  const int32_t now[4] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  for (int i = 0; i < 4; ++i) {
    // The write gets both the value known so far and the new one; the new one is then kept for the
    // next Restore.
    WriteUserIniInt(section_, kPlaceKeys[i], values_[i], now[i]);
    values_[i] = now[i];
  }
}

bool DrawBoxPointRow(LPARAM drawItem, HWND list, ListControlDesc* desc) {
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
  // Another control's drawing request is refused, which lets the dialog procedure report the
  // message as unhandled.
  if (!item || static_cast<int>(item->CtlID) != kListControl) return false;
  ReadListColumnWidths(item, desc);
  DrawListControlItem(item, list, desc, 1);
  return true;
}

namespace {

void FillCell(HDC dc, const RECT& cell, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &cell, brush);
  DeleteObject(brush);
}

// The red corner of a changed cell: a small triangle in its upper right corner.
void DrawChangedCorner(HDC dc, const RECT& cell) {
  // Half the cell's height, held between 2 and 6 pixels: a cell 20 high gets 6, one 8 high gets 4.
  const int size = std::min<int>(6, std::max<int>(2, static_cast<int>(cell.bottom - cell.top) / 2));
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
  const POINT corner[3] = {{cell.right - size, cell.top}, {cell.right - 1, cell.top}, {cell.right - 1, cell.top + size}};
  Polygon(dc, corner, 3);
  // The old objects go back into the device context first, since a brush or pen still selected
  // there must not be deleted.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

}  // namespace

// Paints a row cell by cell from what the cellOf function answers, so each dialog decides on texts
// and colours and shares the drawing.
bool DrawBoxPointRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int currentRow, const BoxPointCellOf& cellOf) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != kListControl || !cellOf)
    return false;
  ReadListColumnWidths(item, desc);
  const int row = static_cast<int>(item->itemID);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  HDC dc = item->hDC;
  RECT cell = item->rcItem;
  // The number of columns also bounds the index into the width array, hence the clamp.
  const int columns = std::clamp<int>(desc->column_count, 0, kListMaxColumns);
  for (int column = 0; column < columns; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    const BoxPointCell c = cellOf(row, column, selected);
    // Selection outranks a cell's own colour, and the current row is darker than the other
    // selected ones. The red corner is still drawn over it, so a change remains visible on a
    // selected row.
    const COLORREF back = selected ? (row == currentRow ? RGB(0, 0, 127) : RGB(0, 0, 202)) : c.background;
    FillCell(dc, cell, back);
    if (c.panel) {
      // The panel is drawn through a copy, as the cell's own rectangle is still needed for the
      // corner and for the next column.
      RECT panel = cell;
      DrawRaisedPanelRect(dc, &panel);
    } else if (!c.text.empty()) {
      SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
      SetBkColor(dc, back);
      char text[260] = {0};
      // The text goes into a writable buffer and is cut at 259 characters, which leaves its last
      // byte zero.
      const int length = static_cast<int>(std::min(c.text.size(), sizeof text - 1));
      memcpy(text, c.text.data(), static_cast<size_t>(length));
      RECT inner = cell;
      inner.left += 2;
      DrawTextEllipsis(dc, text, length, sizeof text, &inner, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (c.changedCorner) DrawChangedCorner(dc, cell);
    // Each cell starts where the one before it ended, so the widths have to be read in column
    // order.
    cell.left = cell.right;
  }
  return true;
}

BoxPointCell BoxPointEditorCell(int row, int column, bool selected) {
  BoxPointCell c;
  const int original = std::clamp<int>(OriginalBoxPoints().count, 0, BOX_CONNECT_POINTS_MAX);
  if (column >= 2) {
    // The two narrow columns show their button-like panel on selected rows that hold a point, not
    // on the "new" row.
    c.panel = selected && row < Count();
    return c;
  }
  c.text = CellText(row, column);
  if (row >= Count()) return c;  // the "new" row
  // Rows are compared by position and not by name. If X is inserted before A and B, rows 0 and 1
  // show as changed and row 2 as added.
  if (row >= original) {
    c.background = kBoxCellAdded;
    return c;
  }
  const BoxConnectPoint& before = OriginalBoxPoints().items[row];
  const std::string was = column == 0 ? std::string(before.name, strnlen(before.name, sizeof before.name))
                                      : std::string(before.text, strnlen(before.text, kBoxPointTextChars + 1));
  if (was != c.text) {
    c.background = kBoxCellChanged;
    c.changedCorner = true;
  }
  return c;
}

// Only computes rectangles and touches no window, so LayOut can apply them to whichever controls
// exist.
std::vector<BoxEditorPlace> BoxEditorLayout(int width, int height, int fieldHeight, int buttonHeight,
                                            int historyButtonWidth) {
  std::vector<BoxEditorPlace> places;
  const int inner = std::max(0, width - 2 * kMargin);
  // The row above the list: the name, the explanation and the two history buttons at its end.
  const int nameWidth = std::min(inner / 4, 90);
  // With a width of 612 and history buttons of 20, the inner width is 600, the name takes 6 to 96,
  // the explanation 100 to 558, and the buttons start at 562 and 586.
  const int buttonsLeft = kMargin + inner - 2 * historyButtonWidth - kGap;
  places.push_back({kNameEdit, {kMargin, kMargin, kMargin + nameWidth, kMargin + fieldHeight}});
  // A combo box's height includes its drop-down list, hence the 100 pixels beyond the field's
  // height.
  places.push_back({kTextCombo, {kMargin + nameWidth + kGap, kMargin, buttonsLeft - kGap, kMargin + fieldHeight + 100}});
  places.push_back({kHistoryRemove, {buttonsLeft, kMargin, buttonsLeft + historyButtonWidth, kMargin + fieldHeight}});
  places.push_back({kHistoryAdd,
                    {buttonsLeft + historyButtonWidth + kGap, kMargin, kMargin + inner, kMargin + fieldHeight}});
  // Two rows of five buttons along the bottom, each button a fifth of the width.
  const int secondTop = height - kMargin - buttonHeight, firstTop = secondTop - kGap - buttonHeight;
  const int rows[2][5] = {{kNew, kModify, kOptical, kDelete, kSort}, {kHelpButton, kLoadTemplate, kStoreTemplate, IDCANCEL, IDOK}};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 5; ++i) {
      // Both edges are computed from the full width, so rounding doesn't add up along the row.
      // With an inner width of 600 the second button runs from 126 to 242, and the last one ends
      // flush at 606 because it has no gap after it.
      const int left = kMargin + inner * i / 5, right = kMargin + inner * (i + 1) / 5 - (i < 4 ? kGap : 0);
      const int top = r == 0 ? firstTop : secondTop;
      places.push_back({rows[r][i], {left, top, right, top + buttonHeight}});
    }
  const int listTop = kMargin + fieldHeight + kGap;
  // In a very low window the list shrinks to height zero instead of getting a bottom edge above
  // its top.
  places.push_back({kListControl, {kMargin, listTop, kMargin + inner, std::max(listTop, firstTop - kGap)}});
  return places;
}

void ForgetBoxEditorPlace() { Place() = Placement(kPlaceSection); }

BoxPointEditor& BoxPoints() {
  static BoxPointEditor editor;
  return editor;
}

ListControlDesc& BoxPointListDesc() { return Desc(); }

BoxConnectPointList& OriginalBoxPoints() {
  static BoxConnectPointList original;
  return original;
}

// With 3 points this gives 4 rows while editing is allowed, and 3 without the permission; a full
// list has no "new" row.
int BoxPointRowCount() { return Count() + (E().editable && Count() < BOX_CONNECT_POINTS_MAX ? 1 : 0); }

// Compares over the whole name field, with case. The index in except is passed over; -1 compares
// with every point.
int FindBoxPointName(const char* name, int except) {
  for (int i = 0; i < Count(); ++i)
    if (i != except && strncmp(W().items[i].name, name, sizeof W().items[i].name) == 0) return i;
  return -1;
}

// The checks run before anything is moved, so a refused point leaves the list and the current
// index as they were. The answer is then a message number.
int InsertBoxPoint(int at, const char* name, const char* text) {
  const int count = Count();
  if (count >= BOX_CONNECT_POINTS_MAX) return kMsgListFull;
  if (!name || !name[0]) return kMsgNoName;
  if (FindBoxPointName(name, -1) >= 0) return kMsgNameUsed;
  if (at < 0 || at > count) at = count;
  BoxConnectPoint* items = W().items;
  // The points from the position on move down by one, which the check against the maximum has made
  // room for. Inserting at 1 of 3 moves points 1 and 2 to 2 and 3.
  memmove(&items[at + 1], &items[at], sizeof items[0] * static_cast<size_t>(count - at));
  // After the move the place still holds the old point's bytes, so it is cleared; otherwise the
  // new point would inherit that point's optical data.
  memset(&items[at], 0, sizeof items[at]);
  PutName(items[at], name);
  PutText(items[at], text);
  W().count = static_cast<int16_t>(count + 1);
  E().current = at;
  return 0;
}

int SetBoxPoint(int index, const char* name, const char* text) {
  if (index < 0 || index >= Count()) return kMsgNoName;
  if (!name || !name[0]) return kMsgNoName;
  if (FindBoxPointName(name, index) >= 0) return kMsgNameUsed;
  // Name and explanation are replaced while the rest of the record, with fibre, jack and role,
  // stays with the point.
  PutName(W().items[index], name);
  PutText(W().items[index], text);
  return 0;
}

void DeleteBoxPoints(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  // A row named twice would otherwise delete the point that has moved up into its place.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Deleting from the highest row down keeps the remaining indexes valid: for rows 1 and 3 of
  // five, point 3 goes first and point 1 is still at 1.
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    const int count = Count();
    if (*r < 0 || *r >= count) continue;
    BoxConnectPoint* items = W().items;
    memmove(&items[*r], &items[*r + 1], sizeof items[0] * static_cast<size_t>(count - 1 - *r));
    memset(&items[count - 1], 0, sizeof items[0]);
    W().count = static_cast<int16_t>(count - 1);
  }
  BoxPointEditor& e = E();
  // The current index is pulled back to the last point, and becomes -1 when the list is empty.
  if (e.current >= Count()) e.current = Count() - 1;
}

// Moves the chosen points as one block, in list order, before the row that had the index target.
// Of A B C D E, rows 1 and 3 with target 4 give A C B D E, since A and C stand before the target,
// and the current index becomes 2. A target past the end puts the block last.
void MoveBoxPoints(std::vector<int> rows, int target) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  const int count = Count();
  std::vector<BoxConnectPoint> moved, rest;
  std::vector<bool> chosen(static_cast<size_t>(count), false);
  for (int r : rows)
    if (r >= 0 && r < count) chosen[static_cast<size_t>(r)] = true;
  int before = 0;  // entries of the rest that stand before the target
  for (int i = 0; i < count; ++i) {
    if (chosen[static_cast<size_t>(i)]) moved.push_back(W().items[i]);
    else {
      if (i < target) ++before;
      rest.push_back(W().items[i]);
    }
  }
  // Nothing valid was chosen, so the list and the current index stay as they are.
  if (moved.empty()) return;
  rest.insert(rest.begin() + before, moved.begin(), moved.end());
  // The rest together with the block has the old number of points, so the count needs no change.
  std::copy(rest.begin(), rest.end(), W().items);
  E().current = before;
}

bool BoxPointsChanged() {
  const BoxConnectPointList& o = OriginalBoxPoints();
  // The counts are compared first, which ensures that the byte comparison below covers the same
  // number of points in both lists.
  if (o.count != W().count) return true;
  return memcmp(o.items, W().items, sizeof o.items[0] * static_cast<size_t>(Count())) != 0;
}

INT_PTR CALLBACK BoxPointNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null for messages that arrive before WM_INITDIALOG has stored the pointer; the handlers test
  // for it.
  NameRequest* request = reinterpret_cast<NameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
  auto okState = [dialog](NameRequest* r) {
    char name[kBoxPointNameChars + 2] = {0}, text[kBoxPointTextChars + 2] = {0};
    GetDlgItemTextA(dialog, kNameEdit, name, sizeof name);
    GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
    // OK needs a name and a difference from the old texts. For a new point the old ones are empty,
    // so a name is enough.
    Enable(dialog, IDOK, name[0] && (r->oldName != name || r->oldText != text));
  };
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      // The pointer read at the top was taken before it was stored, so it is set again from
      // lParam.
      request = reinterpret_cast<NameRequest*>(lParam);
      MoveDialogBelowAnchor(dialog);
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kBoxPointNameChars, 0);
      SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kBoxPointTextChars, 0);
      LoadComboHistory(dialog, kTextCombo, kHistorySection, kHistoryFile);
      SetDlgItemTextA(dialog, kNameEdit, request->name);
      SetDlgItemTextA(dialog, kTextCombo, request->text);
      okState(request);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kNameEdit:
          if (HIWORD(wParam) == EN_CHANGE && request) okState(request);
          return 1;
        case kTextCombo:
          if ((HIWORD(wParam) == CBN_EDITCHANGE || HIWORD(wParam) == CBN_SELCHANGE) && request) okState(request);
          return 1;
        case 32101:
        case 32102: HistoryButton(dialog, LOWORD(wParam) == 32102); return 1;
        case IDOK:
          // Enter in the name field moves on to the explanation.
          if (GetFocus() == GetDlgItem(dialog, kNameEdit)) {
            SetFocus(GetDlgItem(dialog, kTextCombo));
            return 1;
          }
          if (request) {
            // The answer is written on OK only. The limits include the closing zero, which matches
            // the arrays' extra byte.
            GetDlgItemTextA(dialog, kNameEdit, request->name, sizeof request->name);
            GetDlgItemTextA(dialog, kTextCombo, request->text, sizeof request->text);
          }
          EndDialog(dialog, IDOK);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

INT_PTR CALLBACK BoxTerminalPointsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BoxPointEditor& e = E();
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog);
      return 1;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_DRAWITEM:
      return DrawBoxPointRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &Desc(), e.current, BoxPointEditorCell) ? 1 : 0;
    case WM_SIZE:
      LayOut(dialog);
      return 0;
    case WM_EXITSIZEMOVE:
      KeepOnVirtualScreen(dialog);
      return 0;
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      const RECT& opened = OpeningRect();
      // Size messages come before WM_INITDIALOG too; on the first opening the rectangle is still
      // empty then, and the system's limits are left alone.
      if (info && opened.right > opened.left) {
        info->ptMinTrackSize.x = opened.right - opened.left;
        info->ptMinTrackSize.y = opened.bottom - opened.top;
      }
      return 1;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultPlaceCommand) {
        RestoreDefaultPlace(dialog);
        return 1;
      }
      return 0;
    case WM_SETCURSOR:
      CallToolTipWindow(&Tips(), dialog, wParam, lParam);
      return 0;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return 0;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&Tips(), dialog);
      return 0;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      // The insert key's handler puts the new point before the current row.
      ListControlNotify(dialog, kListControl, nm, &Desc(), RowSelected, DeletePoints, [](HWND d) { NewPoint(d, E().current); },
                        RowDoubleClicked, ContextMenu, e.editable && Count() > 0 ? 1 : 0);
      return 1;
    }
    case WM_MOUSEMOVE:
      // A drag is begun by the list control's code, so the dialog only has to pass on the mouse
      // while one is active.
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 1);
      return 1;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return 0;
      // Dropped on a row, the selected points move there as a block; outside the list they go.
      const int target = ListControlDragEnd();
      // Points dropped outside the list are deleted without the question that the Delete command
      // asks.
      if (target < 0) DeleteBoxPoints(SelectedRows());
      else MoveBoxPoints(SelectedRows(), target);
      ShowCurrent(dialog);
      Refresh(dialog);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kNameEdit:
          // NameTyped stores each keystroke and NameLeft checks the finished name, so both notices
          // are needed.
          if (HIWORD(wParam) == EN_CHANGE && !Filling()) NameTyped(dialog);
          if (HIWORD(wParam) == EN_KILLFOCUS && !Filling()) NameLeft(dialog);
          return 1;
        case kTextCombo:
          if (HIWORD(wParam) == CBN_EDITCHANGE && !Filling()) TextTyped(dialog, false);
          if (HIWORD(wParam) == CBN_SELCHANGE && !Filling()) TextTyped(dialog, true);
          return 1;
        case kNew: NewPoint(dialog, -1); return 1;
        // The position is brought into the range from 0 to the count: -1 inserts at the top, and
        // the "new" row appends.
        case kInsert: NewPoint(dialog, std::max(0, std::min(e.current, Count()))); return 1;
        case kModify: ModifyPoint(dialog); return 1;
        case kDelete: DeletePoints(dialog); return 1;
        case kSort: SortBoxPoints(dialog); return 1;
        case kOptical:
          // The optical dialog works on the same working list, so nothing has to be copied back.
          // The flag is remembered until the points are written.
          if (EditBoxOpticalProperties(dialog, e.current)) e.opticalChanged = true;
          Refresh(dialog);
          return 1;
        case kLoadTemplate:
          if (LoadBoxTemplate(dialog)) {
            // A template may hold fewer points than the list had, so the current index is limited
            // to the last one.
            if (e.current >= Count()) e.current = Count() - 1;
            ShowCurrent(dialog);
            Refresh(dialog);
          }
          return 1;
        case kStoreTemplate: SaveBoxTemplate(dialog); return 1;
        case 32002:
        case 32003: HistoryButton(dialog, LOWORD(wParam) == 32003); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        case IDOK: {
          const int answer = CheckDeviceStructure(dialog, 1);
          // The check can keep the dialog open, close it as if cancelled, or let OK through to the
          // caller, who then writes the list.
          if (answer == kStructureStay) return 1;
          EndDialog(dialog, answer == kStructureLeave ? IDCANCEL : IDOK);
          return 1;
        }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
      }
    case WM_DESTROY:
      // The place is read from the window and must be stored before it is gone; the list is closed
      // while its control still exists.
      Place().Store(dialog);
      DestroyToolTipWindow(&Tips(), dialog);
      if (e.list) CloseListControl(&e.list, &Desc(), kUserListIni);
      e.list = nullptr;
      return 0;
    default:
      return 0;
  }
}

void EditBoxTerminalPoints(HWND editor) {
  DeviceTreeState& t = DeviceTree();
  const int type = CurrentDeviceElement(kDeviceTypes);
  // Without a device type there is nothing to read the points for, so the editor beeps and doesn't
  // open.
  if (type < 1) {
    MessageBeep(0);
    return;
  }
  BoxConnectPointList& work = W();
  // The list is shared and may hold the points of the device edited before, so it is emptied ahead
  // of the read.
  memset(&work, 0, sizeof work);
  ReadDeviceBoxConnectPoints(t.unit, type);
  work.count = static_cast<int16_t>(Count());
  // The original is taken after the count was clamped; a difference in the counts alone would make
  // BoxPointsChanged report a change at once.
  OriginalBoxPoints() = work;
  BoxPointEditor& e = E();
  // A fresh record drops the optical flag, the previous name and the list handle of an earlier
  // run.
  e = BoxPointEditor();
  e.current = Count() > 0 ? 0 : -1;
  if (DialogBoxParamA(Resources(), "DobozFelepitBox", editor, BoxTerminalPointsDlg, 0) != IDOK) return;
  // A failed write ends here, so the steps below run only for points that were stored.
  if (WriteDeviceBoxConnectPoints(t.unit, type, 1) < 0) return;
  StampDeviceStore(editor);
  OpenSymbolDataBasesForDevice(editor);
  if (e.opticalChanged) SaveQualifiedDataVersions(-1, -1, 2, t.unit, nullptr);
}

}  // namespace datora
