// The modal field selection dialog "MezoKijelolBox": the user picks the current field from the
// fields of the selected group and, where editing is allowed, renumbers fields (1 to 8975) in a
// working copy that reaches the project's field table only when the dialog ends with OK.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/project_settings_record.h"

using namespace common::fieldgroups;

namespace {

constexpr int kListId = 2025;
constexpr int kNumberEdit = 15050;
constexpr int kUpButton = 1849;
constexpr int kDownButton = 1850;
constexpr int kRowNumberText = 2021;
constexpr int kNameText = 2022;
constexpr int kDescriptionText = 2023;
constexpr int kTypeText = 2024;
constexpr int kDesignationText = 2032;
constexpr int kSpinTimer = 32000;
constexpr int kHelpTopic = 248;
constexpr int kInvalidNumberMessage = 195;
constexpr int kNumberColumn = 5;

constexpr int32_t kDefaultWidths[6] = {26, 60, 218, 218, 65, 46};

ListControlDesc MakeDescriptor() {
  ListControlDesc d = MakeFieldListDescriptor("SetFieldIndentList", 6, 20271, kListId, kDefaultWidths);
  d.alignments[0] = 2;
  d.alignments[kNumberColumn] = 2;
  return d;
}

struct SelectionDialogState {
  ListControlDesc desc = MakeDescriptor();
  ListDefaultWidths defaults;
  HWND list = nullptr;
  bool placeFields[kFields] = {};  // mode 1: the fields of the plan's mounting places
};

SelectionDialogState& D() {
  static SelectionDialogState state;
  return state;
}

int SelectedIndex() {
  const int field = Selection().selected;
  return field >= 1 && field <= kFields ? field - 1 : -1;
}

// A field number as typed: decimal digits with blanks around them, 1 to 8975.
bool ParseFieldNumber(const char* text, int* number) {
  while (*text == ' ') ++text;
  if (!isdigit(static_cast<unsigned char>(*text))) return false;
  char* end = nullptr;
  long value = strtol(text, &end, 10);
  while (*end == ' ') ++end;
  if (*end || value < 1 || value > kMaxFieldNumber) return false;
  *number = static_cast<int>(value);
  return true;
}

void SetNumberEdit(HWND dialog, int number) {
  char text[16];
  snprintf(text, sizeof text, "%i", number);
  SetDlgItemTextA(dialog, kNumberEdit, text);
}

// The working field number in the field-number column.
void DrawWorkingFieldNumber(HDC dc, RECT* cell, int fieldIndex, int) {
  if (!dc || !cell || fieldIndex < 0 || fieldIndex >= kFields) return;
  char text[16];
  snprintf(text, sizeof text, "%i", Selection().numbers[fieldIndex]);
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, cell,
                   DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Edits the field-number cell of the current row, mirrored into edit 15050.
void EditNumberCell(HWND dialog) {
  FieldSelection& s = Selection();
  const int index = SelectedIndex();
  if (!s.editAllowed || index < 0 || !D().list) return;
  snprintf(s.editText, sizeof s.editText, "%i", s.numbers[index]);
  ListControlTextEdit(dialog, D().list, &D().desc, kNumberColumn, s.editText, 4, kNumberEdit, &s.continuationKey, 1,
                      nullptr);
}

void RedrawCurrentRow() {
  const ListControlDesc& d = D().desc;
  if (D().list && d.current_item >= 0) ListView_RedrawItems(D().list, d.current_item, d.current_item);
}

void StepNumber(HWND dialog, int step) {
  const int index = SelectedIndex();
  if (index < 0) return;
  const int number = Selection().numbers[index] + step;
  if (number < 1 || number > kMaxFieldNumber) return;
  SetNumberEdit(dialog, number);
}

void InitDialog(HWND dialog) {
  SelectionDialogState& d = D();
  d.defaults.Keep(dialog, d.desc);
  SendDlgItemMessageA(dialog, kNumberEdit, EM_LIMITTEXT, 4, 0);
  d.list = InitListControlColumns(dialog, common::Module().resources, &d.desc, kUserListIni);
  ShowSelectedFieldData(dialog);
  FillFieldListView(d.list, &d.desc);
  if (!Selection().editAllowed)
    for (int id : {kNumberEdit, kUpButton, kDownButton}) EnableWindow(GetDlgItem(dialog, id), FALSE);
}

}  // namespace

namespace common::fieldgroups {

int ValidateFieldNumberEdit(HWND dialog, int commit) {
  FieldSelection& s = Selection();
  const int index = SelectedIndex();
  if (index < 0) return 0;
  char text[32] = {0};
  GetDlgItemTextA(dialog, kNumberEdit, text, sizeof text);
  int number = 0;
  if (ParseFieldNumber(text, &number)) {
    if (s.numbers[index] != number) {
      s.numbers[index] = number;
      s.numbersChanged = true;
    }
    return 0;
  }
  if (!commit) return 0;
  StrovanBoxQuestion(dialog, Module().resources, kInvalidNumberMessage, text, MB_ICONSTOP, 0);
  SetNumberEdit(dialog, s.numbers[index]);
  return 1;
}

void FillFieldListView(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  FillFieldGroupList(list, desc, 1, Selection().selected);
  if (!Selection().onlyMarked) {
    ListControlSelectCurrent(list, desc);
    return;
  }
  // Mode 1 lists the fields of the plan's mounting places only, each under its group header.
  std::vector<LPARAM> rows;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (ListView_GetItem(list, &item)) rows.push_back(item.lParam);
  }
  std::vector<LPARAM> kept;
  LPARAM header = -1;
  for (LPARAM data : rows) {
    if (data >= kHeaderBase && data <= kNoGroupHeader) {
      header = data;
    } else if (data >= 0 && data < kFields && D().placeFields[data]) {
      if (header >= 0) kept.push_back(header);
      header = -1;
      kept.push_back(data);
    }
  }
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
  for (LPARAM data : kept) {
    if (data + 1 == Selection().selected) desc->current_item = desc->item_count;
    ListControlAppendItem(list, desc, data);
  }
  ListControlSelectCurrent(list, desc);
  ListControlShowSelected(list, desc);
}

INT_PTR CALLBACK FieldSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SelectionDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == kUpButton) CheckIncrementButton(item, 1, dialog);
      else if (item->CtlID == kDownButton) CheckIncrementButton(item, 2, dialog);
      else DrawFieldListItem(item, &d.desc, 0, 0, nullptr, DrawWorkingFieldNumber);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      ListControlNotify(dialog, static_cast<int>(nm->idFrom), nm, &d.desc, OnFieldListRowSelected, nullptr, nullptr,
                        OnFieldListDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_HELP:
      if (FieldSelectionHelpShown()) HtmlHelpA(dialog, nullptr, HH_HELP_CONTEXT, kHelpTopic);
      return TRUE;
    case WM_SYSCOMMAND:
      return d.defaults.OnSysCommand(wParam, d.list, d.desc) ? TRUE : FALSE;
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (!ValidateFieldNumberEdit(dialog, 1)) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kUpButton:
          StepNumber(dialog, 1);
          return TRUE;
        case kDownButton:
          StepNumber(dialog, -1);
          return TRUE;
        case kNumberEdit:
          if (HIWORD(wParam) == EN_CHANGE) {
            ValidateFieldNumberEdit(dialog, 0);
            RedrawCurrentRow();
          }
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      CloseListControl(&d.list, &d.desc, kUserListIni);
      KillTimer(dialog, kSpinTimer);
      return TRUE;
    default:
      return FALSE;
  }
}


void ShowFieldRowTexts(HWND dialog, int index) {
  const bool known = index >= 0 && index < kFields && FieldType(index) != 0;
  char text[64];
  if (known) snprintf(text, sizeof text, "%2i.", index + 1);
  else snprintf(text, sizeof text, "?");
  SetDlgItemTextA(dialog, kRowNumberText, text);
  if (known) {
    const ProjectFieldDescriptions& d = common::Stores().descriptions;
    SetDlgItemTextA(dialog, kNameText, std::string(d.names[index], strnlen(d.names[index], 37)).c_str());
    SetDlgItemTextA(dialog, kDescriptionText,
                    std::string(d.descriptions[index], strnlen(d.descriptions[index], 37)).c_str());
  } else {
    char none[64] = "Nincs...  ";
    VrSysString(121, none, sizeof none);
    SetDlgItemTextA(dialog, kNameText, none);
    SetDlgItemTextA(dialog, kDescriptionText, none);
  }
  FieldDesignation(index, text, sizeof text);
  SetDlgItemTextA(dialog, kDesignationText, text);
  FieldTypeText(known ? FieldType(index) : 0, text, sizeof text);
  SetDlgItemTextA(dialog, kTypeText, text);
}

bool CursorInListCell(HWND list, int item, int column) {
  RECT row;
  POINT cursor;
  if (!list || item < 0 || !ListView_GetItemRect(list, item, &row, LVIR_BOUNDS) || !GetCursorPos(&cursor) ||
      !ScreenToClient(list, &cursor))
    return false;
  int left = row.left;
  for (int c = 0; c < column; ++c) left += ListView_GetColumnWidth(list, c);
  const int right = left + ListView_GetColumnWidth(list, column);
  return cursor.x >= left && cursor.x < right && cursor.y >= row.top && cursor.y < row.bottom;
}

}  // namespace common::fieldgroups

int ShowSelectedFieldData(HWND dialog) {
  const int index = SelectedIndex();
  ShowFieldRowTexts(dialog, index);
  if (index >= 0) SetNumberEdit(dialog, Selection().numbers[index]);
  return Selection().selected;
}

void OnFieldListRowSelected(HWND dialog, LPARAM itemData) {
  if (itemData < 0 || itemData > kCommonPlans) {
    MessageBeep(0);
    return;
  }
  FieldSelection& s = Selection();
  if (itemData + 1 == s.selected) return;
  ValidateFieldNumberEdit(dialog, 1);
  s.selected = static_cast<int>(itemData) + 1;
  ShowSelectedFieldData(dialog);
  // Left with Down or Up: the editor comes back on the field-number cell of the new row.
  if (s.continuationKey) {
    const int key = s.continuationKey;
    s.continuationKey = 0;
    ListControlKeyScroll(D().list, D().desc.current_item, key);
    EditNumberCell(dialog);
  }
}

void OnFieldListDoubleClick(HWND dialog) {
  SelectionDialogState& d = D();
  if (Selection().editAllowed && d.list && d.desc.current_item >= 0 &&
      CursorInListCell(d.list, d.desc.current_item, kNumberColumn)) {
    EditNumberCell(dialog);
    return;
  }
  PostDialogOk(dialog);
}

namespace {
bool& FieldSelectionHelpSwitch() {
  static bool on = true;
  return on;
}
}  // namespace

void SetFieldSelectionHelp(bool on) { FieldSelectionHelpSwitch() = on; }
bool FieldSelectionHelpShown() { return FieldSelectionHelpSwitch(); }

int SelectFieldDialog(HWND owner, int mode, int editAllowed, int initialField) {
  FieldSelection& s = Selection();
  const ProjectSettingsRecord* settings = common::Module().settings;
  if (initialField < 1 || initialField > kFields) initialField = settings ? settings->current_field : 0;
  s.selected = initialField;
  memcpy(s.numbers, common::Stores().fieldTable.field_numbers, sizeof s.numbers);
  s.numbersChanged = false;
  s.mode = mode;
  s.editAllowed = editAllowed != 0;
  s.continuationKey = 0;
  s.onlyMarked = mode == 1;
  memset(D().placeFields, 0, sizeof D().placeFields);
  if (mode == 1) {
    const common::PlanDataState& plan = common::PlanData();
    for (int p = 0; plan.places && p < plan.placeCount; ++p) {
      const int field = plan.places[p].field_number;
      if (field >= 1 && field <= kFields) D().placeFields[field - 1] = true;
    }
  }
  const int savedGroup = SelectedGroup();
  const INT_PTR result =
      DialogBoxParamA(common::Module().resources, "MezoKijelolBox", owner, FieldSelectionDialogProc, 0);
  SetSelectedGroup(savedGroup);
  if (result != 1) return -1;
  if (s.numbersChanged) {
    memcpy(common::Stores().fieldTable.field_numbers, s.numbers, sizeof s.numbers);
    WriteProjectFieldTable(common::Stores().projectUnit);
  }
  return s.selected;
}
