#include "devices/box_points.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/box_optical.h"
#include "devices/box_template_dialogs.h"
#include "devices/device_lists.h"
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

BoxConnectPointList& W() { return common::BoxConnectPoints(); }
BoxPointEditor& E() { return BoxPoints(); }

int Count() { return std::clamp<int>(W().count, 0, BOX_CONNECT_POINTS_MAX); }

ListControlDesc& Desc() {
  static ListControlDesc desc = {"BoxConnectDataList", 0, 4, 0, -1, 20700, kListControl, {0, 0, 0, 0},
                                 {90, 260, 20, 20}, {90, 260, 20, 20}};
  return desc;
}

void PutName(BoxConnectPoint& p, const char* name) {
  memset(p.name, 0, sizeof p.name);
  strncpy(p.name, name ? name : "", kBoxPointNameChars);
}

void PutText(BoxConnectPoint& p, const char* text) {
  memset(p.text, 0, sizeof p.text);
  strncpy(p.text, text && text[0] == '?' ? "?" : text ? text : "", kBoxPointTextChars);
}

std::string SlotName(int index) {
  char name[16];
  snprintf(name, sizeof name, "<%i.>", index + 1);
  return name;
}

std::string CellText(int row, int column) {
  if (row >= Count()) return column == 0 ? "<\xdaj...>" : "";
  const BoxConnectPoint& p = W().items[row];
  if (column == 0) return std::string(p.name, strnlen(p.name, sizeof p.name));
  if (column == 1) return std::string(p.text, strnlen(p.text, kBoxPointTextChars + 1));
  return "";
}

void Box(HWND dialog, int id, const char* text) { StrovanBoxQuestion(dialog, Resources(), id, text, 16, 0); }

// Set while the editor writes the fields itself: their change notices are not typing.
bool& Filling() {
  static bool filling = false;
  return filling;
}

void SetField(HWND dialog, int control, const std::string& text) {
  Filling() = true;
  SetDlgItemTextA(dialog, control, text.c_str());
  Filling() = false;
}

void ShowCurrent(HWND dialog) {
  const int c = E().current;
  const bool entry = c >= 0 && c < Count();
  SetField(dialog, kNameEdit, entry ? CellText(c, 0) : "");
  SetField(dialog, kTextCombo, entry ? CellText(c, 1) : "");
  E().previousName = entry ? CellText(c, 0) : std::string();
}

void Refresh(HWND dialog) {
  BoxPointEditor& e = E();
  if (e.list) {
    Filling() = true;
    ListControlResetItems(e.list, &Desc(), BoxPointRowCount(), e.current);
    ListControlShowSelected(e.list, &Desc());
    Filling() = false;
  }
  const bool entry = e.current >= 0 && e.current < Count();
  Enable(dialog, kNameEdit, e.editable);
  Enable(dialog, kTextCombo, e.editable);
  for (int id : {kDelete, kModify, kOptical}) Enable(dialog, id, e.editable && Count() > 0 && entry);
  Enable(dialog, kSort, e.editable && Count() >= 2 && entry);
  Enable(dialog, kNew, e.editable && Count() < BOX_CONNECT_POINTS_MAX);
  Enable(dialog, kInsert, e.editable && Count() < BOX_CONNECT_POINTS_MAX);
  Enable(dialog, kStoreTemplate, Count() > 0);
  Enable(dialog, kLoadTemplate, e.editable);
  Enable(dialog, IDOK, e.editable && BoxPointsChanged());
}

struct NameRequest {
  char name[kBoxPointNameChars + 1];
  char text[kBoxPointTextChars + 1];
  std::string oldName, oldText;
};

// "DobozFelepitNevBox" until it gives a name no other entry has; false when cancelled.
bool AskPoint(HWND dialog, int index, NameRequest& request, int anchorId) {
  for (;;) {
    SetDialogAnchor(GetDlgItem(dialog, anchorId));
    const INT_PTR answer =
        DialogBoxParamA(Resources(), "DobozFelepitNevBox", dialog, BoxPointNameDlg, reinterpret_cast<LPARAM>(&request));
    SetDialogAnchor(nullptr);
    if (answer != IDOK) return false;
    if (!request.name[0] || request.name[0] == '?') return false;
    if (FindBoxPointName(request.name, index) < 0) return true;
    Box(dialog, kMsgNameUsed, request.name);
  }
}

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
  strncpy(request.name, request.oldName.c_str(), kBoxPointNameChars);
  strncpy(request.text, request.oldText.c_str(), kBoxPointTextChars);
  if (!AskPoint(dialog, c, request, kModify)) return;
  SetBoxPoint(c, request.name, request.text);
  if (c + 1 < Count()) E().current = c + 1;
  ShowCurrent(dialog);
  Refresh(dialog);
}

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
  snprintf(text, sizeof text, format[0] ? format : "%s %s", CellText(c, 0).c_str(), CellText(c, 1).c_str());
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
    if (!name[0] || Count() >= BOX_CONNECT_POINTS_MAX) return;
    const int at = Count();
    memset(&W().items[at], 0, sizeof W().items[at]);
    W().count = static_cast<int16_t>(at + 1);
    e.current = at;
    e.previousName.clear();
  }
  if (e.current < 0) return;
  PutName(W().items[e.current], name);
  Filling() = true;
  if (e.list) RedrawListVisibleItems(e.list);
  Filling() = false;
  Enable(dialog, IDOK, BoxPointsChanged());
}

// When 32000 is left: an empty name becomes the slot name, a used one the previous name.
void NameLeft(HWND dialog) {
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
    const LRESULT at = SendDlgItemMessageA(dialog, kTextCombo, CB_GETCURSEL, 0, 0);
    if (at >= 0) SendDlgItemMessageA(dialog, kTextCombo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  } else {
    GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
  }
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
  if (e.current < 0 || e.current >= Count() || to < 0 || to >= Count() || to == e.current) return;
  MoveBoxPoints({e.current}, to > e.current ? to + 1 : to);
  e.current = to;
  if (SortList()) {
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
      return DrawBoxPointRow(lParam, SortList(), &SortDesc()) ? 1 : 0;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      ListControlNotifySimple(dialog, kListControl, nm, &SortDesc(), SortRowSelected, 0);
      return 1;
    }
    case WM_SYSCOMMAND:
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
  auto text = [](int id, const char* fallback) {
    char buffer[80] = {0};
    return std::string(VrSysString(id, buffer, sizeof buffer) > 0 && buffer[0] ? buffer : fallback);
  };
  char hint[64] = {0};
  const std::string twice = VrSysString(208, hint, sizeof hint) > 0 && hint[0] ? hint : "Dupla....";
  const std::string items[4] = {text(254, "\xdaj......."), text(1555, "Besz\xfar\xe1s......") + "\t /Insert",
                                text(1554, "M\xf3" "dos\xedt\xe1s......") + "\t /" + twice,
                                text(30, "T\xf6rl\xe9s......") + "\t /Delete"};
  HMENU menu = CreatePopupMenu();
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
  if (command) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void RowSelected(HWND dialog, LPARAM row) {
  BoxPointEditor& e = E();
  if (Filling()) return;
  e.current = static_cast<int>(row);
  ShowCurrent(dialog);
  if (e.current >= Count()) SetField(dialog, kNameEdit, "");
  Refresh(dialog);
}

// [MadeBoxDataDlg] of User.ini: the editor's place and size, read once per module run (a negative
// value is unset), written back on closing when changed.
struct Placement {
  bool read = false;
  int32_t values[4] = {kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition};
};
Placement& Place() {
  static Placement place;
  return place;
}
const char* const kPlaceKeys[4] = {"Point.X", "Point.Y", "Size.X", "Size.Y"};

void RestorePlace(HWND dialog) {
  Placement& p = Place();
  if (!p.read) {
    p.read = true;
    for (int i = 0; i < 4; ++i) {
      int32_t fallback = kUnsetWindowPosition;
      ReadUserIniInt(kPlaceSection, kPlaceKeys[i], &p.values[i], &fallback, -16384, 32767);
      if (p.values[i] < 0) p.values[i] = kUnsetWindowPosition;
    }
  }
  PlaceDialogAtRememberedRect(dialog, p.values[0], p.values[1], p.values[2], p.values[3]);
}

void StorePlace(HWND dialog) {
  Placement& p = Place();
  RECT r{};
  if (!GetWindowRect(dialog, &r)) return;
  const int32_t now[4] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  for (int i = 0; i < 4; ++i) {
    WriteUserIniInt(kPlaceSection, kPlaceKeys[i], p.values[i], now[i]);
    p.values[i] = now[i];
  }
}

void Init(HWND dialog) {
  BoxPointEditor& e = E();
  RestorePlace(dialog);
  e.editable = DeviceEditPermission();
  SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kBoxPointNameChars, 0);
  SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kBoxPointTextChars, 0);
  LoadComboHistory(dialog, kTextCombo, kHistorySection, kHistoryFile);
  e.list = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
  ShowCurrent(dialog);
  Refresh(dialog);
}

}  // namespace

bool DrawBoxPointRow(LPARAM drawItem, HWND list, ListControlDesc* desc) {
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
  if (!item || static_cast<int>(item->CtlID) != kListControl) return false;
  ReadListColumnWidths(item, desc);
  DrawListControlItem(item, list, desc, 1);
  return true;
}

void ForgetBoxEditorPlace() { Place() = Placement(); }

ListRowColours BoxPointRowColours(int row) {
  ListRowColours colours;
  colours.selected = row == E().current ? RGB(0, 0, 127) : RGB(0, 0, 202);
  colours.marked = RGB(220, 255, 220);
  colours.markPlain = row >= std::clamp<int>(OriginalBoxPoints().count, 0, BOX_CONNECT_POINTS_MAX) && row < Count() ? 1 : 0;
  return colours;
}

BoxPointEditor& BoxPoints() {
  static BoxPointEditor editor;
  return editor;
}

BoxConnectPointList& OriginalBoxPoints() {
  static BoxConnectPointList original;
  return original;
}

int BoxPointRowCount() { return Count() + (E().editable && Count() < BOX_CONNECT_POINTS_MAX ? 1 : 0); }

int FindBoxPointName(const char* name, int except) {
  for (int i = 0; i < Count(); ++i)
    if (i != except && strncmp(W().items[i].name, name, sizeof W().items[i].name) == 0) return i;
  return -1;
}

int InsertBoxPoint(int at, const char* name, const char* text) {
  const int count = Count();
  if (count >= BOX_CONNECT_POINTS_MAX) return kMsgListFull;
  if (!name || !name[0]) return kMsgNoName;
  if (FindBoxPointName(name, -1) >= 0) return kMsgNameUsed;
  if (at < 0 || at > count) at = count;
  BoxConnectPoint* items = W().items;
  memmove(&items[at + 1], &items[at], sizeof items[0] * static_cast<size_t>(count - at));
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
  PutName(W().items[index], name);
  PutText(W().items[index], text);
  return 0;
}

void DeleteBoxPoints(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    const int count = Count();
    if (*r < 0 || *r >= count) continue;
    BoxConnectPoint* items = W().items;
    memmove(&items[*r], &items[*r + 1], sizeof items[0] * static_cast<size_t>(count - 1 - *r));
    memset(&items[count - 1], 0, sizeof items[0]);
    W().count = static_cast<int16_t>(count - 1);
  }
  BoxPointEditor& e = E();
  if (e.current >= Count()) e.current = Count() - 1;
}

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
  if (moved.empty()) return;
  rest.insert(rest.begin() + before, moved.begin(), moved.end());
  std::copy(rest.begin(), rest.end(), W().items);
  E().current = before;
}

bool BoxPointsChanged() {
  const BoxConnectPointList& o = OriginalBoxPoints();
  if (o.count != W().count) return true;
  return memcmp(o.items, W().items, sizeof o.items[0] * static_cast<size_t>(Count())) != 0;
}

INT_PTR CALLBACK BoxPointNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NameRequest* request = reinterpret_cast<NameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
  auto okState = [dialog](NameRequest* r) {
    char name[kBoxPointNameChars + 2] = {0}, text[kBoxPointTextChars + 2] = {0};
    GetDlgItemTextA(dialog, kNameEdit, name, sizeof name);
    GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
    Enable(dialog, IDOK, name[0] && (r->oldName != name || r->oldText != text));
  };
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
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
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kListControl) return 0;
      const ListRowColours colours = BoxPointRowColours(static_cast<int>(item->itemID));
      ReadListColumnWidths(item, &Desc());
      DrawListControlItemColoured(item, e.list, &Desc(), 1, &colours);
      return 1;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      ListControlNotify(dialog, kListControl, nm, &Desc(), RowSelected, DeletePoints, [](HWND d) { NewPoint(d, E().current); },
                        ModifyPoint, ContextMenu, e.editable && Count() > 0 ? 1 : 0);
      return 1;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 1);
      return 1;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return 0;
      // Dropped on a row, the selected points move there as a block; outside the list they go.
      const int target = ListControlDragEnd();
      if (target < 0) DeleteBoxPoints(SelectedRows());
      else MoveBoxPoints(SelectedRows(), target);
      ShowCurrent(dialog);
      Refresh(dialog);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kNameEdit:
          if (HIWORD(wParam) == EN_CHANGE && !Filling()) NameTyped(dialog);
          if (HIWORD(wParam) == EN_KILLFOCUS && !Filling()) NameLeft(dialog);
          return 1;
        case kTextCombo:
          if (HIWORD(wParam) == CBN_EDITCHANGE && !Filling()) TextTyped(dialog, false);
          if (HIWORD(wParam) == CBN_SELCHANGE && !Filling()) TextTyped(dialog, true);
          return 1;
        case kNew: NewPoint(dialog, -1); return 1;
        case kInsert: NewPoint(dialog, std::max(0, std::min(e.current, Count()))); return 1;
        case kModify: ModifyPoint(dialog); return 1;
        case kDelete: DeletePoints(dialog); return 1;
        case kSort: SortBoxPoints(dialog); return 1;
        case kOptical:
          if (EditBoxOpticalProperties(dialog, e.current)) e.opticalChanged = true;
          Refresh(dialog);
          return 1;
        case kLoadTemplate:
          if (LoadBoxTemplate(dialog)) {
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
          if (answer == kStructureStay) return 1;
          EndDialog(dialog, answer == kStructureLeave ? IDCANCEL : IDOK);
          return 1;
        }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
      }
    case WM_DESTROY:
      StorePlace(dialog);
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
  if (type < 1) {
    MessageBeep(0);
    return;
  }
  BoxConnectPointList& work = W();
  memset(&work, 0, sizeof work);
  ReadDeviceBoxConnectPoints(t.unit, type);
  work.count = static_cast<int16_t>(Count());
  OriginalBoxPoints() = work;
  BoxPointEditor& e = E();
  e = BoxPointEditor();
  e.current = Count() > 0 ? 0 : -1;
  if (DialogBoxParamA(Resources(), "DobozFelepitBox", editor, BoxTerminalPointsDlg, 0) != IDOK) return;
  if (WriteDeviceBoxConnectPoints(t.unit, type, 1) < 0) return;
  StampDeviceStore(editor);
  if (e.opticalChanged) SaveQualifiedDataVersions(-1, -1, 2, t.unit, nullptr);
}

}  // namespace datora
