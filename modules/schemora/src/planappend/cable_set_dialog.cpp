#include "planappend/cable_set_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore/dialogs.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_search_lists.h"
#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "frame/module_frame.h"
#include "libs/sheet/cable_sign_texts.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_number_break.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_rows.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kSetList = 1828;
constexpr int kFirstPlaceList = 10402;
constexpr int kSecondPlaceList = 10201;
constexpr int kFirstPlaceFrame = 10405;
constexpr int kSecondPlaceFrame = 10207;
constexpr int kCableFrame = 32203;
constexpr int kAllPlaces = 32104;
constexpr int kOnePlace = 32105;
constexpr int kTwoPlaces = 32106;
constexpr int kAllFields = 32109;
constexpr int kOpenField = 32110;
constexpr int kChosenField = 32111;
constexpr int kChooseField = 22023;
constexpr int kChosenFieldText = 10202;
constexpr int kUndoAll = 1615;
constexpr int kUndoField = 1626;
constexpr int kUndoNumber = 1637;
constexpr int kUndoLetter = 1660;
constexpr int kUndoSelected = 22027;
constexpr int kMoveField = 23004;
constexpr int kNewNumber = 22032;
constexpr int kNextNumber = 1849;
constexpr int kPreviousNumber = 1850;
constexpr int kNewLetter = 22030;
constexpr int kLetterCombo = 22021;
constexpr int kHelpButton = 2082;
constexpr int kRestoreSize = 397;
constexpr int kFieldGroup = 32301;
constexpr int kNumberGroup = 32303;
constexpr int kLetterGroup = 32305;
constexpr int kUndoGroup = 32307;
constexpr int kOldField = 23001;
constexpr int kFieldArrow = 23002;
constexpr int kNewFieldText = 23003;
constexpr int kOldNumber = 22035;
constexpr int kNumberArrow = 22033;
constexpr int kNewNumberText = 22034;
constexpr int kOldLetter = 22024;
constexpr int kLetterArrow = 22028;
constexpr int kNewLetterText = 22025;
constexpr int kIncrementTimer = 32000;
constexpr int kSetHelp = 228;
constexpr int kSetWidths[16] = {38, 64, 76, 60, 15, 68, 110, 110, 28, 90, 90, 72, 150, 54, 48, 52};
constexpr int kPlaceWidths[7] = {46, 56, 182, 70, 50, 30, 70};
constexpr int kAppendMarkByte = 4658;

// The controls of each detail group, moved with it.
constexpr int kGroupIds[4] = {kFieldGroup, kNumberGroup, kLetterGroup, kUndoGroup};
const std::vector<int> kGroupChildren[4] = {
    {32302, kOldField, kFieldArrow, kNewFieldText, kMoveField},
    {32304, kOldNumber, kNumberArrow, kNewNumberText, kNextNumber, kPreviousNumber, kNewNumber},
    {32306, kOldLetter, kLetterArrow, kNewLetterText, kLetterCombo, kNewLetter},
    {kUndoSelected, kUndoAll},
};

struct CableSetWindow {
  HWND box = nullptr;
  HWND list = nullptr, first = nullptr, second = nullptr;
  ListControlDesc setDesc{}, firstDesc{}, secondDesc{};
  int32_t defaults[3][kListMaxColumns] = {};
  bool measured = false;
  RECT firstRect{};  // the window as it first opened after the module was loaded
  int okWidth = 0, okHeight = 0, okRight = 0, okBottom = 0;
  // The first layout's records.
  bool recorded = false;
  int clientHeight = 0;
  SIZE frame{};
  RECT margins{};  // list 10402 inside frame 10405
  POINT groupSize[4] = {};
  std::vector<POINT> childOffsets[4];
  ToolTipSet tips{};
  bool busy = false;
  bool filling = false;
  std::vector<int> placeIndexes;
  char menu[8][96] = {};
  bool menuLoaded = false;
};

CableSetWindow& W() {
  static CableSetWindow w;
  static bool made = false;
  if (!made) {
    made = true;
    auto make = [](ListControlDesc& d, const char* section, int id, int columns, int title, const int* widths) {
      strncpy(d.section, section, sizeof d.section - 1);
      d.column_count = columns;
      d.current_item = -1;
      d.first_title_id = title;
      d.control_id = id;
      for (int c = 0; c < columns; ++c) d.saved_widths[c] = widths[c];
    };
    make(w.setDesc, "CableSet", kSetList, 16, 20751, kSetWidths);
    make(w.firstDesc, "SetPlaceCable_Set", kFirstPlaceList, 7, 20961, kPlaceWidths);
    make(w.secondDesc, "SetPlaceCable_Set", kSecondPlaceList, 7, 20961, kPlaceWidths);
  }
  return w;
}

bool CableSetNumbersLocked() { return AppendSettings().values.cableClearFixing != 0; }
bool CableSetLettersLocked() { return AppendSettings().values.cableClearBreak != 0; }

int CableSetCurrentField() { return common::Module().settings ? common::Module().settings->current_field : 0; }

// The set list rows selected in the cable list.
std::vector<int> SelectedSetRows() {
  std::vector<int> rows;
  HWND list = W().list;
  if (!list) return rows;
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    if (ListView_GetItem(list, &item)) rows.push_back(static_cast<int>(item.lParam));
  }
  return rows;
}

bool AnySelectedCopied() {
  for (int row : SelectedSetRows())
    if (CopyEntryOfSetRow(row)) return true;
  return false;
}

void SetText(HWND box, int id, const std::string& text) { SetDlgItemTextA(box, id, text.c_str()); }
void Enable(HWND box, int id, bool on) { EnableWindow(GetDlgItem(box, id), on ? TRUE : FALSE); }

void ShowCableSetDetails(HWND box) {
  const CableSetView& v = CableSetDialog();
  const AppendCableList& set = PlanAppend().cableSets;
  const bool any = v.currentRow >= 0 && AnySelectedCopied();
  const AppendCableEntry* e = any ? CopyEntryOfSetRow(v.currentRow) : nullptr;
  const AppendCableEntry* row = e ? &set.entries[v.currentRow] : nullptr;
  for (int id : {kFieldGroup, 32302, kOldField, kFieldArrow, kNewFieldText, kMoveField, kUndoGroup}) Enable(box, id, any);
  Enable(box, IDOK, CableChoicesChanged());
  const bool numbers = row && !CableSetNumbersLocked(), letters = row && !CableSetLettersLocked();
  Enable(box, kNumberGroup, row != nullptr);
  for (int id : {32304, kOldNumber, kNumberArrow, kNewNumberText, kNewNumber}) Enable(box, id, numbers);
  int found = 0;
  Enable(box, kNextNumber, row && FindFreeCableNumber(1, &found));
  Enable(box, kPreviousNumber, row && FindFreeCableNumber(-1, &found));
  Enable(box, kLetterGroup, row != nullptr);
  for (int id : {32306, kOldLetter, kLetterArrow, kNewLetterText, kLetterCombo, kNewLetter}) Enable(box, id, letters);
  Enable(box, kUndoSelected, any && e && (e->newField || e->newNumber || e->newBreakLetter));
  if (!row) {
    for (int id : {kOldField, kFieldArrow, kNewFieldText, kOldNumber, kNumberArrow, kNewNumberText, kOldLetter,
                   kLetterArrow, kNewLetterText})
      SetText(box, id, "");
    SendDlgItemMessageA(box, kLetterCombo, CB_SETCURSEL, kAllBreakLettersHeld, 0);
    return;
  }
  char text[32];
  SetText(box, kOldField, FieldSignText(row->newField + 1));
  SetText(box, kFieldArrow, e->newField ? "->" : "");
  SetText(box, kNewFieldText, e->newField ? FieldSignText(e->newField) : "");
  snprintf(text, sizeof text, "%i.", FirstCableNumber(row->newField + 1) + row->newNumber - 1);
  SetText(box, kOldNumber, row->number > kCableEntries ? "???" : text);
  snprintf(text, sizeof text, "%i.", FirstCableNumber(row->field + 1) + row->number - 1);
  const bool numberMoved = row->number != row->newNumber || row->field != row->newField;
  SetText(box, kNewNumberText, numberMoved ? text : "");
  SetText(box, kNumberArrow, (row->flags & kCableNumberUserFixed) ? "->" : numberMoved ? "(->)" : "");
  const std::string before = CableBreakLetterText(row->newBreakLetter, row->newBreakMark);
  const std::string after = CableBreakLetterText(row->breakLetter, row->breakMark);
  SetText(box, kOldLetter, before);
  SetText(box, kNewLetterText, after != before ? after : "");
  SetText(box, kLetterArrow, (row->flags & kCableBreakKept) ? "->" : after != before ? "(->)" : "");
  const int letter = row->breakLetter >= 1 && row->breakLetter <= kAllBreakLettersHeld ? row->breakLetter - 1
                                                                                        : kAllBreakLettersHeld;
  SendDlgItemMessageA(box, kLetterCombo, CB_SETCURSEL, letter, 0);
}

void FillCableSetList(HWND box) {
  CableSetWindow& w = W();
  CableSetView& v = CableSetDialog();
  const AppendCableList& set = PlanAppend().cableSets;
  v.currentRow = -1;
  w.filling = true;
  ListView_DeleteAllItems(w.list);
  w.setDesc.item_count = 0;
  w.setDesc.current_item = -1;
  const bool remembered = v.rememberedField >= 0 || v.rememberedNumber >= 0;
  bool found = false;
  for (int i = 0; remembered && set.entries && i < set.count; ++i)
    if (IsCableRowShown(i) && set.entries[i].kind == kAppendCable && set.entries[i].newField == v.rememberedField &&
        set.entries[i].newNumber == v.rememberedNumber)
      found = true;
  if (remembered && !found) v.rememberedField = v.rememberedNumber = -1;
  int selected = -1;
  for (int i = 0; set.entries && i < set.count; ++i) {
    if (!IsCableRowShown(i)) continue;
    ListControlAppendItem(w.list, &w.setDesc, i);
    const AppendCableEntry& e = set.entries[i];
    const bool match = !found || (e.newField == v.rememberedField && e.newNumber == v.rememberedNumber);
    if (selected < 0 && AppendCableCopied(e) && match) selected = w.setDesc.item_count - 1;
    if (selected == w.setDesc.item_count - 1 && selected >= 0 && v.currentRow < 0) v.currentRow = i;
  }
  w.filling = false;
  if (selected >= 0) {
    ListView_SetItemState(w.list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    w.setDesc.current_item = selected;
    const AppendCableEntry& e = set.entries[v.currentRow];
    v.rememberedField = e.newField;
    v.rememberedNumber = e.newNumber;
  }
  ListControlShowSelected(w.list, &w.setDesc);
  ShowCableSetDetails(box);
}

void ShowCableSetFilters(HWND box) {
  const CableSetView& v = CableSetDialog();
  CheckRadioButton(box, kAllPlaces, kTwoPlaces, kAllPlaces + v.placeMode);
  CheckRadioButton(box, kAllFields, kChosenField, kAllFields + v.fieldMode);
  CheckDlgButton(box, kCableSetInsideField, v.insideField ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetLeavingField, v.leavingField ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetExisting, v.existing ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetCopied, v.copied ? BST_CHECKED : BST_UNCHECKED);
  Enable(box, kCableSetInsideField, v.placeMode == 0);
  Enable(box, kCableSetLeavingField, v.placeMode == 0);
  const bool places = PlanAppend().mergedPlaceCount > 0;
  Enable(box, kFirstPlaceList, places && v.placeMode >= 1);
  Enable(box, kFirstPlaceFrame, v.placeMode >= 1);
  Enable(box, kSecondPlaceList, places && v.placeMode == 2);
  Enable(box, kSecondPlaceFrame, v.placeMode == 2);
  Enable(box, kChosenFieldText, v.fieldMode == 2);
  SetText(box, kChosenFieldText, FieldSignText(v.chosenField));
}

void RefillCableSet(HWND box) {
  FillCableSetList(box);
}

void OnCableSetSelect(HWND box, LPARAM data) {
  if (W().filling) return;
  const AppendCableList& set = PlanAppend().cableSets;
  if (data < 0 || data >= set.count) {
    MessageBeep(0);
    return;
  }
  CableSetView& v = CableSetDialog();
  v.currentRow = static_cast<int>(data);
  v.rememberedField = set.entries[data].newField;
  v.rememberedNumber = set.entries[data].newNumber;
  ShowCableSetDetails(box);
}

void MoveToAnotherField(HWND box) {
  CableSetWindow& w = W();
  const CableSetView& v = CableSetDialog();
  if (w.busy) return;
  if (v.currentRow < 0 || !AnySelectedCopied()) {
    MessageBeep(0);
    return;
  }
  w.busy = true;
  const int field = SelectFieldDialog(box, 1, 1, PlanAppend().cableSets.entries[v.currentRow].field + 1);
  w.busy = false;
  if (field >= 1 && MoveSelectedCablesToField(SelectedSetRows(), field)) RefillCableSet(box);
}

// 22032 and 22030: the box for the current copied cable unless its choices are locked.
void OnCableSetChoiceBox(HWND box, bool locked, INT_PTR (*show)(HWND)) {
  CableSetWindow& w = W();
  if (w.busy) return;
  if (!CurrentRowIsCopied() || locked) {
    MessageBeep(0);
    return;
  }
  w.busy = true;
  show(box);
  w.busy = false;
  RefillCableSet(box);
}

void StepCableNumber(HWND box, int direction) {
  if (!CurrentRowIsCopied() || CableSetNumbersLocked()) {
    MessageBeep(0);
    return;
  }
  int number = 0;
  if (!FindFreeCableNumber(direction, &number)) return;
  CopyEntryOfSetRow(CableSetDialog().currentRow)->newNumber = static_cast<int16_t>(number);
  RebuildAppendCableSet();
  RefillCableSet(box);
}

void OnLetterComboChange(HWND box) {
  if (!CurrentRowIsCopied() || CableSetLettersLocked()) {
    MessageBeep(0);
    return;
  }
  const int chosen = static_cast<int>(SendDlgItemMessageA(box, kLetterCombo, CB_GETCURSEL, 0, 0));
  if (chosen < 0 || chosen > kAllBreakLettersHeld) {
    MessageBeep(0);
    return;
  }
  SetCableBreakLetter(box, chosen, false);
  RefillCableSet(box);
}

void ChooseFilterField(HWND box) {
  CableSetWindow& w = W();
  if (w.busy) return;
  w.busy = true;
  const int field = SelectFieldDialog(box, 1, 1, CableSetDialog().chosenField);
  w.busy = false;
  if (field < 1 || field > 255) return;
  CableSetDialog().chosenField = static_cast<uint8_t>(field);
  CableSetDialog().fieldMode = 2;
  ShowCableSetFilters(box);
  FillCableSetList(box);
}

void OnCableSetDelete(HWND box) {
  if (UndoCableChanges(SelectedSetRows(), kUndoCableAll)) RefillCableSet(box);
  else ShowCableSetDetails(box);
}
void OnCableSetInsert(HWND box) { MoveToAnotherField(box); }

void OnCableSetDoubleClick(HWND box) {
  const LVHITTESTINFO hit = ListHitAtCursor(W().list);
  const AppendCableList& set = PlanAppend().cableSets;
  const int row = CableSetDialog().currentRow;
  if (row < 0 || row >= set.count || set.entries[row].kind != kAppendCable) return;
  int command = 0;
  switch (hit.iSubItem) {
    case 0: case 2: command = kNewNumber; break;
    case 1: command = kMoveField; break;
    case 3: case 8: command = kNewLetter; break;
    default: return;
  }
  if (!CurrentRowIsCopied()) {
    MessageBeep(0);
    return;
  }
  PostMessageA(box, WM_COMMAND, command, 0);
}

void LoadCableSetMenuTexts() {
  CableSetWindow& w = W();
  if (w.menuLoaded) return;
  w.menuLoaded = true;
  static const char* const kBuiltIn[8] = {
      "K\xe1" "bel-(ek) \xe1thelyez\xe9se m\xe1sik mez\xf5" "be.......",
      "\xdaj k\xe1" "bel sorsz\xe1m megad\xe1sa.......",
      "\xdaj k\xe1" "bel t\xf6r\xe9s megad\xe1sa.......",
      "K\xe1" "bel-(ek) mez\xf5 \xe1thelyez\xe9s visszavon\xe1sa.......",
      "K\xe1" "bel-(ek) sorsz\xe1m v\xe1ltoz\xe1s visszavon\xe1sa.......",
      "K\xe1" "bel-(ek) t\xf6r\xe9s v\xe1ltoz\xe1s visszavon\xe1sa......",
      "Kijel\xf6lt k\xe1" "bel-(ek) minden v\xe1ltoz\xe1s visszavon\xe1sa......",
      "Minden k\xe1" "bel minden v\xe1ltoz\xe1s visszavon\xe1sa......",
  };
  for (int i = 0; i < 8; ++i) {
    const std::string text = AppendModuleText(4927 + i);
    snprintf(w.menu[i], sizeof w.menu[i], "%s", text.empty() ? kBuiltIn[i] : text.c_str());
  }
}

void ShowCableSetPopupMenu(HWND box) {
  LoadCableSetMenuTexts();
  CableSetWindow& w = W();
  bool copied = false, field = false, number = false, letter = false, anyChoice = false;
  for (int row : SelectedSetRows())
    if (const AppendCableEntry* e = CopyEntryOfSetRow(row)) {
      copied = true;
      field = field || e->newField;
      number = number || e->newNumber > 0;
      letter = letter || e->newBreakLetter;
    }
  const AppendCableList& copies = PlanAppend().cableCopies;
  for (int k = 0; copies.entries && k < copies.count; ++k)
    anyChoice = anyChoice || copies.entries[k].newField || copies.entries[k].newNumber || copies.entries[k].newBreakLetter;
  const bool current = CurrentRowIsCopied();
  HMENU menu = CreatePopupMenu();
  auto add = [&](int command, const std::string& text, bool grey) {
    AppendMenuA(menu, MF_STRING | (grey ? MF_GRAYED : 0), command, text.c_str());
  };
  add(kMoveField, std::string(w.menu[0]) + "\t  /Insert", !copied);
  add(kNewNumber, w.menu[1], !copied || CableSetNumbersLocked() || !current);
  add(kNewLetter, w.menu[2], !copied || CableSetLettersLocked() || !current);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(kUndoField, w.menu[3], !field);
  add(kUndoNumber, w.menu[4], !number);
  add(kUndoLetter, w.menu[5], !letter);
  add(kUndoSelected, std::string(w.menu[6]) + "\t  /Delete", !field && !number && !letter);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(kUndoAll, w.menu[7], !anyChoice);
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, box, nullptr);
  DestroyMenu(menu);
}

// The place lists over the merged place table; the seventh column names the places the copy
// makes.
void DrawAppendPlaceMarkColumn(HDC dc, const RECT* row, int place) {
  const PlanAppendState& s = PlanAppend();
  if (!s.mergedPlaces || place < 0 || place >= s.mergedPlaceCount) return;
  if (reinterpret_cast<const uint8_t*>(&s.mergedPlaces[place])[kAppendMarkByte] != 2) return;
  const ListControlDesc& d = W().firstDesc;
  RECT cell = *row;
  for (int c = 0; c < 6; ++c) cell.left += d.current_widths[c];
  cell.right = cell.left + d.current_widths[6];
  static char text[64] = "\xdaj szerel\xe9shely!....";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const std::string s4907 = AppendModuleText(4907);
    if (!s4907.empty()) snprintf(text, sizeof text, "%s", s4907.c_str());
  }
  char shown[64];
  snprintf(shown, sizeof shown, "%s", text);
  cell.left += 2;
  DrawTextEllipsis(dc, shown, static_cast<int>(strlen(shown)), sizeof shown, &cell,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FillCableSetPlaceLists() {
  CableSetWindow& w = W();
  const PlanAppendState& s = PlanAppend();
  w.placeIndexes.resize(std::max(0, s.mergedPlaceCount));
  for (int i = 0; i < s.mergedPlaceCount; ++i) w.placeIndexes[i] = i;
  const CableSetView& v = CableSetDialog();
  ListControlResetItems(w.first, &w.firstDesc, s.mergedPlaceCount, v.firstPlace - 1);
  ListControlResetItems(w.second, &w.secondDesc, s.mergedPlaceCount, v.secondPlace - 1);
}

void OnPlaceSelect(HWND box, int list, LPARAM data) {
  if (data < 0 || data >= PlanAppend().mergedPlaceCount) return;
  int& place = list == kFirstPlaceList ? CableSetDialog().firstPlace : CableSetDialog().secondPlace;
  if (place == data + 1) return;
  place = static_cast<int>(data) + 1;
  FillCableSetList(box);
}
void OnFirstPlaceSelect(HWND box, LPARAM data) { OnPlaceSelect(box, kFirstPlaceList, data); }
void OnSecondPlaceSelect(HWND box, LPARAM data) { OnPlaceSelect(box, kSecondPlaceList, data); }

RECT CableSetRectIn(HWND box, int id) {
  RECT r{};
  HWND c = GetDlgItem(box, id);
  if (!c) return r;
  GetWindowRect(c, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ScreenToClient(box, &a);
  ScreenToClient(box, &b);
  return RECT{a.x, a.y, b.x, b.y};
}
void CableSetMove(HWND box, int id, int left, int top, int width, int height) {
  if (HWND c = GetDlgItem(box, id)) MoveWindow(c, left, top, std::max(1, width), std::max(1, height), FALSE);
}

// The template's records of the first layout: client height, place frame, the list's margins in
// it and each group's size with its controls' offsets.
void RecordCableSetLayout(HWND box) {
  CableSetWindow& w = W();
  RECT client{};
  GetClientRect(box, &client);
  w.clientHeight = client.bottom;
  const RECT frame = CableSetRectIn(box, kFirstPlaceFrame), list = CableSetRectIn(box, kFirstPlaceList);
  w.frame = SIZE{frame.right - frame.left, frame.bottom - frame.top};
  w.margins = RECT{list.left - frame.left, list.top - frame.top, frame.right - list.right, frame.bottom - list.bottom};
  for (int g = 0; g < 4; ++g) {
    const RECT group = CableSetRectIn(box, kGroupIds[g]);
    w.groupSize[g] = POINT{group.right - group.left, group.bottom - group.top};
    w.childOffsets[g].clear();
    for (int id : kGroupChildren[g]) {
      const RECT c = CableSetRectIn(box, id);
      w.childOffsets[g].push_back(POINT{c.left - group.left, c.top - group.top});
    }
  }
  w.recorded = true;
}

}  // namespace

void LayoutCableCopySetBox(HWND box, int x, int y, int width, int height) {
  if (x == kAppendNotPlaced || y == kAppendNotPlaced || width == kAppendNotPlaced || height == kAppendNotPlaced) return;
  CableSetWindow& w = W();
  // Kept on the visible screen and not below the template's size.
  const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN), vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int vw = GetSystemMetrics(SM_CXVIRTUALSCREEN), vh = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const int minW = w.firstRect.right - w.firstRect.left, minH = w.firstRect.bottom - w.firstRect.top;
  width = std::min(std::max(width, minW), std::max(minW, std::min(vw, GetSystemMetrics(SM_CXMAXTRACK))));
  height = std::min(std::max(height, minH), std::max(minH, std::min(vh, GetSystemMetrics(SM_CYMAXTRACK))));
  x = std::max(vx, std::min(x, vx + vw - width));
  y = std::max(vy, std::min(y, vy + vh - height));
  MoveWindow(box, x, y, width, height, FALSE);
  if (!w.recorded) RecordCableSetLayout(box);
  RECT client{};
  GetClientRect(box, &client);
  const int cw = client.right, ch = client.bottom;
  // The place frames side by side.
  const double ratio = w.clientHeight > 0 ? static_cast<double>(ch) / w.clientHeight : 1.0;
  const int frameHeight = ratio > 1.25 ? static_cast<int>(w.frame.cy * (ratio - 0.25)) : w.frame.cy;
  const RECT firstFrame = CableSetRectIn(box, kFirstPlaceFrame);
  const int free = cw - firstFrame.left - 4;
  int each = std::max(static_cast<int>(w.frame.cx), free / 2 - 2);
  const int frames[2][2] = {{kFirstPlaceFrame, kFirstPlaceList}, {kSecondPlaceFrame, kSecondPlaceList}};
  for (int i = 0; i < 2; ++i) {
    const int left = firstFrame.left + i * (each + 4);
    CableSetMove(box, frames[i][0], left, firstFrame.top, each, frameHeight);
    CableSetMove(box, frames[i][1], left + w.margins.left, firstFrame.top + w.margins.top,
                 each - w.margins.left - w.margins.right, frameHeight - w.margins.top - w.margins.bottom);
  }
  // The buttons at the bottom.
  const int bw = w.okWidth > 0 ? w.okWidth : 75, bh = w.okHeight > 0 ? w.okHeight : 23;
  const int buttonTop = ch - 4 - bh;
  CableSetMove(box, kHelpButton, 4, buttonTop, bw, bh);
  CableSetMove(box, IDOK, cw - 8 - 2 * bw, buttonTop, bw, bh);
  CableSetMove(box, IDCANCEL, cw - 4 - bw, buttonTop, bw, bh);
  // The groups: on the button row when it holds them, else in their own row above it.
  int groupsWidth = 0, groupHeight = 0;
  for (const POINT& g : w.groupSize) {
    groupsWidth += g.x + 4;
    groupHeight = std::max(groupHeight, static_cast<int>(g.y));
  }
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  const bool onButtonRow = cw >= 3 * bw + 10 * frame + groupsWidth;
  const int groupTop = onButtonRow ? ch - 4 - groupHeight : buttonTop - 4 - groupHeight;
  int left = onButtonRow ? 8 + bw : 4;
  for (int g = 0; g < 4; ++g) {
    CableSetMove(box, kGroupIds[g], left, groupTop, w.groupSize[g].x, w.groupSize[g].y);
    for (size_t c = 0; c < kGroupChildren[g].size(); ++c) {
      const RECT r = CableSetRectIn(box, kGroupChildren[g][c]);
      CableSetMove(box, kGroupChildren[g][c], left + w.childOffsets[g][c].x, groupTop + w.childOffsets[g][c].y,
                   r.right - r.left, r.bottom - r.top);
    }
    left += w.groupSize[g].x + 4;
  }
  // The cable list between the place frames and the groups or buttons.
  const int top = firstFrame.top + frameHeight + 4;
  const int bottom = (onButtonRow ? std::min(groupTop, buttonTop) : groupTop) - 4;
  CableSetMove(box, kCableFrame, 4, top, cw - 8, bottom - top);
  CableSetMove(box, kSetList, 8, top + 8, cw - 16, bottom - top - 12);
  InvalidateRect(box, nullptr, TRUE);
}

namespace {

void InitCableCopySetBox(HWND box) {
  CableSetWindow& w = W();
  CableSetView& v = CableSetDialog();
  w.box = box;
  if (!w.measured) {
    GetWindowRect(box, &w.firstRect);
    memcpy(w.defaults[0], w.setDesc.saved_widths, sizeof w.defaults[0]);
    memcpy(w.defaults[1], w.firstDesc.saved_widths, sizeof w.defaults[1]);
    memcpy(w.defaults[2], w.secondDesc.saved_widths, sizeof w.defaults[2]);
    w.measured = true;
  }
  w.recorded = false;
  if (HMENU system = GetSystemMenu(box, FALSE)) {
    char text[128] = "Eredeti m\xe9ret";
    char central[128] = {};
    if (VrSysString(1536, central, sizeof central) > 0) snprintf(text, sizeof text, "%s", central);
    InsertMenuA(system, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, kRestoreSize, text);
  }
  MeasureControlInDialog(box, IDOK, &w.okWidth, &w.okHeight, &w.okRight, &w.okBottom);
  const PlanAppendSettings& p = AppendSettings().values;
  if (p.cableDialogX != kAppendNotPlaced && p.cableDialogY != kAppendNotPlaced && p.cableDialogW != kAppendNotPlaced &&
      p.cableDialogH != kAppendNotPlaced)
    LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
  else
    RecordCableSetLayout(box);
  v.rememberedField = v.rememberedNumber = -1;
  BuildAppendPlaceTable(box, 1);
  for (int l = 0; l < kAllBreakLettersHeld; ++l) {
    char text[8] = {};
    NumberToLetterCode(l, 1, text, sizeof text);
    SendDlgItemMessageA(box, kLetterCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(box, kLetterCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
  SendDlgItemMessageA(box, kLetterCombo, CB_SETCURSEL, 0, 0);
  w.second = InitListControlColumns(box, Resources(), &w.secondDesc, kUserListIni);
  w.first = InitListControlColumns(box, Resources(), &w.firstDesc, kUserListIni);
  FillCableSetPlaceLists();
  w.list = InitListControlColumns(box, Resources(), &w.setDesc, kUserListIni);
  ShowCableSetFilters(box);
  if (!PlanAppend().targetCables.entries) BuildTargetCableList();
  RebuildAppendCableSet();
  FillCableSetList(box);
  SaveCableChoices();
  ShowCableSetDetails(box);
  memset(&w.tips, 0, sizeof w.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&w.tips, box, kChooseField, 4803, 0);
  SetToolTipWindow(&w.tips, box, kMoveField, 4927, 0);
  SetToolTipWindow(&w.tips, box, kNewNumber, 4928, 0);
  SetToolTipWindow(&w.tips, box, kNewLetter, 4929, 0);
  SetToolTipWindow(&w.tips, box, kUndoSelected, 4639, 0);
}

// The two place lists share one section: both closed with the widths of the list in use (the
// second in place mode 2, else the first), every column written, so that the section never holds
// a mix of the two.
void CloseCableSetPlaceLists() {
  CableSetWindow& w = W();
  const bool second = CableSetDialog().placeMode == 2;
  HWND shown = second ? w.second : w.first;
  HWND other = second ? w.first : w.second;
  ListControlDesc& shownDesc = second ? w.secondDesc : w.firstDesc;
  ListControlDesc& otherDesc = second ? w.firstDesc : w.secondDesc;
  if (shown && other) {
    int32_t widths[kListMaxColumns] = {};
    for (int c = 0; c < shownDesc.column_count; ++c) widths[c] = ListView_GetColumnWidth(shown, c);
    SetListControlColumnWidths(other, otherDesc, widths);
  }
  for (int c = 0; c < kListMaxColumns; ++c) otherDesc.saved_widths[c] = shownDesc.saved_widths[c] = -1;
  CloseListControl(second ? &w.first : &w.second, &otherDesc, kUserListIni);
  CloseListControl(second ? &w.second : &w.first, &shownDesc, kUserListIni);
}

void RestoreCableSetSize(HWND box) {
  CableSetWindow& w = W();
  PlanAppendSettings& p = AppendSettings().values;
  p.cableDialogX = w.firstRect.left;
  p.cableDialogY = w.firstRect.top;
  p.cableDialogW = w.firstRect.right - w.firstRect.left;
  p.cableDialogH = w.firstRect.bottom - w.firstRect.top;
  LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
  SetListControlColumnWidths(w.list, w.setDesc, w.defaults[0]);
  SetListControlColumnWidths(w.first, w.firstDesc, w.defaults[1]);
  SetListControlColumnWidths(w.second, w.secondDesc, w.defaults[2]);
}

void OnCableSetFilter(HWND box, int id) {
  CableSetView& v = CableSetDialog();
  switch (id) {
    case kAllPlaces: case kOnePlace: case kTwoPlaces: v.placeMode = static_cast<uint8_t>(id - kAllPlaces); break;
    case kAllFields: case kOpenField: case kChosenField: v.fieldMode = static_cast<uint8_t>(id - kAllFields); break;
    default: SetCableSetFilterBox(id, IsDlgButtonChecked(box, id) != BST_CHECKED); break;
  }
  ShowCableSetFilters(box);
  FillCableSetList(box);
}

bool OnCableSetCommand(HWND box, int id, int code) {
  switch (id) {
    case IDOK:
      if (!CableChoicesChanged()) {
        MessageBeep(0);
        return true;
      }
      EndDialog(box, IDOK);
      return true;
    case IDCANCEL:
      RestoreCableChoices();
      EndDialog(box, IDCANCEL);
      return true;
    case kUndoAll:
      if (UndoAllCableChanges()) RefillCableSet(box);
      return true;
    case kUndoField: case kUndoNumber: case kUndoLetter: case kUndoSelected: {
      const int what = id == kUndoField ? kUndoCableField : id == kUndoNumber ? kUndoCableNumber
                       : id == kUndoLetter ? kUndoCableLetter : kUndoCableAll;
      if (UndoCableChanges(SelectedSetRows(), what)) RefillCableSet(box);
      return true;
    }
    case kNextNumber: StepCableNumber(box, 1); return true;
    case kPreviousNumber: StepCableNumber(box, -1); return true;
    case kMoveField: MoveToAnotherField(box); return true;
    case kNewNumber: OnCableSetChoiceBox(box, CableSetNumbersLocked(), ShowCableNumberBox); return true;
    case kNewLetter: OnCableSetChoiceBox(box, CableSetLettersLocked(), ShowCableBreakBox); return true;
    case kLetterCombo:
      if (code == CBN_SELCHANGE) OnLetterComboChange(box);
      return true;
    case kChooseField: ChooseFilterField(box); return true;
    case kHelpButton:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kSetHelp));
      return true;
    case kAllPlaces: case kOnePlace: case kTwoPlaces: case kAllFields: case kOpenField: case kChosenField:
    case kCableSetInsideField: case kCableSetLeavingField: case kCableSetExisting: case kCableSetCopied:
      OnCableSetFilter(box, id);
      return true;
    default: return false;
  }
}

}  // namespace

INT_PTR CALLBACK CableCopySetDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  CableSetWindow& w = W();
  switch (message) {
    case WM_INITDIALOG: InitCableCopySetBox(box); return TRUE;
    case WM_COMMAND: return OnCableSetCommand(box, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      switch (static_cast<int>(n->idFrom)) {
        case kSetList:
          ListControlNotify(box, kSetList, n, &w.setDesc, OnCableSetSelect, OnCableSetDelete, OnCableSetInsert,
                            OnCableSetDoubleClick, ShowCableSetPopupMenu, 0);
          return TRUE;
        case kFirstPlaceList: ListControlNotifySimple(box, kFirstPlaceList, n, &w.firstDesc, OnFirstPlaceSelect, 0); return TRUE;
        case kSecondPlaceList: ListControlNotifySimple(box, kSecondPlaceList, n, &w.secondDesc, OnSecondPlaceSelect, 0); return TRUE;
        default: return FALSE;
      }
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      const PlanAppendState& s = PlanAppend();
      if (id == kNextNumber || id == kPreviousNumber) {
        CheckIncrementButton(item, id == kNextNumber ? 1 : 2, box);
      } else if (id == kSetList) {
        if (!s.cableSets.entries) {
          BuildTargetCableList();
          RebuildAppendCableSet();
          FillCableSetList(box);
        }
        DrawCableSetItem(item, &w.setDesc, kCableSetListKind);
      } else if (id == kFirstPlaceList || id == kSecondPlaceList) {
        const int mode = CableSetDialog().placeMode;
        const bool active = id == kFirstPlaceList ? mode >= 1 : mode == 2;
        DrawPlaceFieldListItem(item, id == kFirstPlaceList ? &w.firstDesc : &w.secondDesc, s.mergedPlaces,
                               w.placeIndexes.data(), s.mergedPlaceCount, DrawAppendPlaceMarkColumn, active ? 1 : 0);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kIncrementTimer) {
        IncrementButtonTimer(0, box);
        return TRUE;
      }
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&w.tips, box);
      return TRUE;
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(box, &r);
      AppendSettings().values.cableDialogX = r.left;
      AppendSettings().values.cableDialogY = r.top;
      return FALSE;
    }
    case WM_SIZE: {
      if (!w.recorded) return FALSE;
      RECT r{};
      GetWindowRect(box, &r);
      PlanAppendSettings& p = AppendSettings().values;
      p.cableDialogX = r.left;
      p.cableDialogY = r.top;
      p.cableDialogW = std::max(static_cast<int>(r.right - r.left), w.okRight);
      p.cableDialogH = std::max(static_cast<int>(r.bottom - r.top), w.okBottom);
      LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
      return FALSE;
    }
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      if (info && w.firstRect.right > w.firstRect.left)
        GetMinTrackSizeFromRect(box, w.firstRect.left, w.firstRect.top, w.firstRect.right, w.firstRect.bottom,
                                &info->ptMinTrackSize);
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kRestoreSize) {
        RestoreCableSetSize(box);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kSetHelp));
      return TRUE;
    case WM_SETCURSOR: CallToolTipWindow(&w.tips, box, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&w.tips, box); return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&w.tips, box);
      KillTimer(box, kIncrementTimer);
      CloseListControl(&w.list, &w.setDesc, kUserListIni);
      CloseCableSetPlaceLists();
      w.box = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR ShowCableCopySetBox(HWND owner) {
  CableSetView& v = CableSetDialog();
  if (v.chosenField == 0) v.chosenField = static_cast<uint8_t>(CableSetCurrentField());
  const INT_PTR result = DialogBoxParamA(Resources(), "CableCopySetBox", owner, CableCopySetDlgProc, 0);
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace schemora
