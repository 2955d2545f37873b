// The registry's field selection dialog (see registry_fields.h).
#include "registry_fields.h"

#include <string.h>

#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/base/module_state.h"
#include "plans_lists_settings.h"
#include "registry_dialog.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planregistry {

namespace {

// Lets the user mark fields in a modal dialog and takes the outcome into the project settings.
// SelectRegistryFields hands two callbacks to SelectFieldsWithMarks, which loads the marks into
// the shared field group state, runs the dialog and passes the marks on after OK. While the dialog
// is open it works on those shared marks, and the settings stay as they were. The list handle and
// the default widths live in one static state, so the code expects one such dialog at a time.
constexpr int kRegistryFieldList = 2066;
constexpr int kRegistryMarkAll = 2061, kRegistryMarkInverse = 2064, kRegistryMarkNone = 2065;
constexpr int kRegistryFieldsProjectVersion = 39;

// Built on the first call and then shared, so that filling, drawing, notifications and closing
// work on the same columns.
ListControlDesc& RegistryFieldListDesc() {
  static ListControlDesc desc = [] {
    const int32_t widths[3] = {60, 120, 240};
    return common::fieldgroups::MakeFieldListDescriptor("FieldSelect", 3, 20001, kRegistryFieldList, widths);
  }();
  return desc;
}

// The list handle is set at WM_INITDIALOG and null again after WM_DESTROY; the functions that
// refresh the list test it first.
struct RegistryFieldDialog {
  HWND list = nullptr;
  common::fieldgroups::ListDefaultWidths defaults;
};
RegistryFieldDialog& RegistryFieldsState() {
  static RegistryFieldDialog state;
  return state;
}

void FillRegistryFieldList() {
  RegistryFieldDialog& d = RegistryFieldsState();
  if (!d.list) return;
  FillFieldGroupList(d.list, &RegistryFieldListDesc(), 1, RegistryCurrentField());
  InvalidateRect(d.list, nullptr, FALSE);
}

// A click on a field's row turns its mark over.
void ToggleRegistryFieldRow(HWND dialog, LPARAM row) {
  // The clicked row has to become the current one first, because the toggle is given no row.
  SetCurrentMarkRow(dialog, row);
  ToggleCurrentFieldMark();
  RegistryFieldDialog& d = RegistryFieldsState();
  if (d.list) InvalidateRect(d.list, nullptr, FALSE);
}

void InitRegistryFieldDialog(HWND dialog) {
  RegistryFieldDialog& d = RegistryFieldsState();
  d.defaults.Keep(dialog, RegistryFieldListDesc());
  d.list = InitListControlColumns(dialog, common::Module().resources, &RegistryFieldListDesc(), kUserListIni);
  FillRegistryFieldList();
  const Ond* ond = common::Module().ond;
  // A missing project record or another version than 39 disables OK and the three mark buttons.
  // Cancel is not among them, so the dialog can still be closed.
  const bool current = ond && ond->project_version_code == kRegistryFieldsProjectVersion;
  for (int id : {IDOK, kRegistryMarkAll, kRegistryMarkInverse, kRegistryMarkNone}) EnableWindow(GetDlgItem(dialog, id), current);
}

}  // namespace

INT_PTR CALLBACK SelectFieldsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  RegistryFieldDialog& d = RegistryFieldsState();
  switch (message) {
    case WM_INITDIALOG:
      InitRegistryFieldDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Draw requests of other controls are left to the default handling.
      if (!item || static_cast<int>(item->CtlID) != kRegistryFieldList) return FALSE;
      ReadListColumnWidths(item, &RegistryFieldListDesc());
      DrawFieldListItem(item, &RegistryFieldListDesc(), 0, 1, common::fieldgroups::Groups().marks, nullptr);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kRegistryFieldList) return FALSE;
      ListControlNotify(dialog, kRegistryFieldList, n, &RegistryFieldListDesc(), ToggleRegistryFieldRow, nullptr,
                        nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kRegistryMarkAll:
        case kRegistryMarkInverse:
        case kRegistryMarkNone:
          FieldMarkCommand(dialog, LOWORD(wParam));
          // The command changes the marks, not the rows on screen, so the list is filled again
          // after it.
          FillRegistryFieldList();
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      return d.defaults.OnSysCommand(wParam, d.list, RegistryFieldListDesc()) ? TRUE : FALSE;
    case WM_DESTROY:
      if (d.list) CloseListControl(&d.list, &RegistryFieldListDesc(), kUserListIni);
      d.list = nullptr;
      return FALSE;
  }
  return FALSE;
}

bool SelectFieldsWithMarks(HWND owner, const std::function<int(int)>& marked,
                           const std::function<void(int, int)>& take) {
  common::fieldgroups::FieldGroupState& groups = common::fieldgroups::Groups();
  for (int i = 0; i < common::fieldgroups::kFields; ++i) groups.marks[i] = marked(i);
  groups.marksState = 1;
  // The current field is remembered over the dialog and put back after OK and Cancel alike,
  // provided the host supplies a pointer to it.
  const int shown = RegistryCurrentField();
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SelectedField", owner, SelectFieldsDlgProc, 0);
  if (int* current = RegistryHost().currentField) *current = shown;
  // Only IDOK ends the dialog with 1. Cancel gives 0 and a dialog that could not be created gives
  // -1, and in both cases take is not called.
  if (result != 1) return false;
  for (int i = 0; i < common::fieldgroups::kFields; ++i) take(i, groups.marks[i] > 0 ? 1 : 0);
  return true;
}

bool SelectRegistryFields(HWND owner) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings) return false;
  bool changed = false;
  // The result is not needed here: after Cancel the callback never runs, so changed stays false.
  // An OK that alters no mark leaves change_marker alone too.
  SelectFieldsWithMarks(owner, IsRegistryFieldSelected, [&changed](int i, int mark) {
    if (mark == IsRegistryFieldSelected(i)) return;
    SetRegistryFieldSelected(i, mark);
    changed = true;
  });
  if (changed) settings->change_marker = 1;
  return changed;
}

}  // namespace planregistry
