// The field cable identifier list (see field_cable_list.h).
#include "dialog/field_cable_list.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "dialog/main_dialog_rules.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/project_settings_record.h"

namespace analyra {

namespace {

using namespace common::fieldgroups;

constexpr int kCableListId = 2025;
constexpr int kIdentifierEdit = 15050;
constexpr int kIdentifierColumn = 5;
constexpr int kCableListHelpButton = 2082;
constexpr int kCableListHelpTopic = 109;
constexpr int kCableListFirstTitle = 20281;
constexpr int32_t kCableListDefaultWidths[6] = {26, 60, 218, 218, 69, 138};
constexpr size_t kIdentifierSize = sizeof ProjectSettingsRecord::cable_identifiers[0];

ListControlDesc MakeCableListDescriptor() {
  ListControlDesc d = MakeFieldListDescriptor("SetFieldCableList", 6, kCableListFirstTitle, kCableListId, kCableListDefaultWidths);
  d.alignments[0] = 2;
  return d;
}

// The dialog's working state: the copy of the identifiers, the current row (field 1..255, 0
// none) and the in-place editor's text and leaving key. The descriptor and the default widths
// live as long as the module.
struct CableListState {
  ListControlDesc desc = MakeCableListDescriptor();
  ListDefaultWidths defaults;
  HWND list = nullptr;
  char identifiers[kFields][kIdentifierSize] = {};
  int row = 0;
  int continuationKey = 0;
  char editText[kCableIdentifierLimit + 1] = {};
};

CableListState& CableList() {
  static CableListState state;
  return state;
}

// An identifier as at most 16 characters and a zero.
void CopyCableIdentifier(char* to, const char* from) {
  memset(to, 0, kIdentifierSize);
  memcpy(to, from, strnlen(from, kCableIdentifierLimit));
}

void ShowFieldCableRow(HWND dialog) {
  CableListState& c = CableList();
  const int index = c.row >= 1 && c.row <= kFields ? c.row - 1 : -1;
  ShowFieldRowTexts(dialog, index);
  char text[kIdentifierSize + 1] = {};
  memcpy(text, c.identifiers[index >= 0 ? index : 0], kCableIdentifierLimit);
  SetDlgItemTextA(dialog, kIdentifierEdit, text);
}

// The identifier column: the copy's text of the row, shortened to the column.
void DrawIdentifierCell(HDC dc, RECT* cell, int fieldIndex, int) {
  if (!dc || !cell) return;
  char text[64];
  if (fieldIndex < 0 || fieldIndex >= kFields) snprintf(text, sizeof text, "?????...");
  else snprintf(text, sizeof text, "%.16s", CableList().identifiers[fieldIndex]);
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, cell,
                   DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void EditIdentifierCell(HWND dialog) {
  CableListState& c = CableList();
  if (!c.list || c.row < 1 || c.row > kFields) return;
  GetDlgItemTextA(dialog, kIdentifierEdit, c.editText, sizeof c.editText);
  ListControlTextEdit(dialog, c.list, &c.desc, kIdentifierColumn, c.editText, kCableIdentifierLimit, kIdentifierEdit,
                      &c.continuationKey, 1, nullptr);
}

void OnCableListRowChosen(HWND dialog, LPARAM itemData) {
  CableListState& c = CableList();
  if (itemData < 0 || itemData >= kFields) {
    MessageBeep(0);
    return;
  }
  if (itemData + 1 == c.row) return;
  c.row = static_cast<int>(itemData) + 1;
  ShowFieldCableRow(dialog);
  // Left with Down or Up: the editor comes back on the identifier cell of the new row.
  if (c.continuationKey) {
    const int key = c.continuationKey;
    c.continuationKey = 0;
    ListControlKeyScroll(c.list, c.desc.current_item, key);
    EditIdentifierCell(dialog);
  }
}

void OnCableListDoubleClick(HWND dialog) {
  CableListState& c = CableList();
  if (CursorInListCell(c.list, c.desc.current_item, kIdentifierColumn)) EditIdentifierCell(dialog);
}

void CableIdentifierTyped(HWND dialog) {
  CableListState& c = CableList();
  if (c.row < 1 || c.row > kFields) return;
  char text[64] = {};
  GetDlgItemTextA(dialog, kIdentifierEdit, text, sizeof text);
  CopyCableIdentifier(c.identifiers[c.row - 1], text);
  if (c.list && c.desc.current_item >= 0) ListView_RedrawItems(c.list, c.desc.current_item, c.desc.current_item);
}

void InitCableList(HWND dialog) {
  CableListState& c = CableList();
  c.defaults.Keep(dialog, c.desc);
  c.continuationKey = 0;
  const ProjectSettingsRecord* s = common::Module().settings;
  c.row = s ? s->current_field : 0;
  for (int f = 0; f < kFields; ++f) {
    char stored[kIdentifierSize + 1] = {};
    if (s) memcpy(stored, s->cable_identifiers[f], kIdentifierSize);
    CopyCableIdentifier(c.identifiers[f], stored);
  }
  SendDlgItemMessageA(dialog, kIdentifierEdit, EM_LIMITTEXT, kIdentifierSize, 0);
  c.list = InitListControlColumns(dialog, common::Module().resources, &c.desc, kUserListIni);
  ShowFieldCableRow(dialog);
  FillFieldGroupList(c.list, &c.desc, 1, c.row);
  ListControlSelectCurrent(c.list, &c.desc);
}

// OK: the copy into the record, and the current field's identifier from it.
void StoreCableList() {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  memcpy(s->cable_identifiers, CableList().identifiers, sizeof s->cable_identifiers);
  ReloadCurrentFieldCableIdentifier(*s);
}

}  // namespace

INT_PTR CALLBACK SetFieldCableList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableListState& c = CableList();
  switch (message) {
    case WM_INITDIALOG:
      InitCableList(dialog);
      return TRUE;
    case WM_DRAWITEM:
      DrawFieldListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &c.desc, 0, 0, nullptr, DrawIdentifierCell);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm)
        ListControlNotify(dialog, static_cast<int>(nm->idFrom), nm, &c.desc, OnCableListRowChosen, nullptr, nullptr,
                          OnCableListDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          StoreCableList();
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kCableListHelpButton:
          dialogmodule::OpenModuleHelpTopic(kCableListHelpTopic);
          return TRUE;
        case kIdentifierEdit:
          if (HIWORD(wParam) == EN_CHANGE) CableIdentifierTyped(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kCableListHelpTopic);
      return TRUE;
    case WM_SYSCOMMAND:
      return c.defaults.OnSysCommand(wParam, c.list, c.desc) ? TRUE : FALSE;
    case WM_DESTROY:
      CloseListControl(&c.list, &c.desc, kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

int ShowFieldCableListDialog(HWND owner) {
  const INT_PTR result =
      DialogBoxParamA(common::Module().resources, "CabelAlfanumericIndentificBox", owner, SetFieldCableList, 0);
  return result == 1 ? 1 : 0;
}

}  // namespace analyra
