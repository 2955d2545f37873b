// The symbol part functions dialog (see symbol_functions_dialog.h).
#include "symbol_functions_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "devices/device_functions_dialog.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/symbol_picture_settings.h"
#include "devices/templates/template_library.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {
namespace {

// Lets the user edit the function text of each connection of the current device's symbol parts,
// working on a copy of the part table. ShowSetSymbolDeviceFunctionsBox fills that copy and the
// terminal point backup before the dialog exists, because the row heights and InitDialog already
// read them. Each edit goes to the connection given by the list descriptor's current row and
// SymbolPartRows().selectedConnection, which RowChosen and ShowSelectedConnection keep in step.
// After an edit SymbolPartsChanged decides whether OK is enabled, and the result of the dialog
// decides whether the changes are kept or the points put back.
constexpr int kList = 1663, kHeaderFirst = 32101, kConnectionName = 32104, kFunction = 32105;
constexpr int kHistoryDelete = 32106, kHistoryAdd = 32107, kPicture = 32108;
constexpr int kTemplateLoad = 32109, kTemplateSave = 32110;
constexpr int kHelpTopic = 253;
constexpr int kLineHeight = 14, kLeastLines = 8;

// The stored count is clamped to 0..DEVICE_SYMBOL_PARTS, so a row checked against it can index the
// working list without a further check.
int PartCount() { return std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS)); }
int Connections(const DevicePartRecord& p) { return std::max(0, std::min<int>(p.terminalCount, DEVICE_PART_TERMINALS)); }

// One static instance serves every run of the dialog; the default widths must outlive a run, while
// the tips are cleared and the list set anew in InitDialog.
struct DialogRun {
  HWND list = nullptr;
  ListHeaderButtons header{};
  ToolTipSet tips{};
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
};
DialogRun& D() {
  static DialogRun run;
  return run;
}

void EnableOk(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), SymbolPartsChanged() != 0); }

}  // namespace

// All rows share one height. Parts with 3 and 10 connections give 14 * 10 + 2 = 142 pixels; with
// no part above 8 connections it stays at 114.
int SymbolFunctionRowHeight() {
  int lines = kLeastLines;
  for (int i = 0; i < PartCount(); ++i) lines = std::max(lines, Connections(WorkPartList()[i]));
  return kLineHeight * lines + 2;
}

// The descriptor is built once and keeps its current row between calls. Column 4 (160 wide) holds
// the function text, 5 and 6 (14 wide) are the button columns; the double-click code relies on
// these indexes.
ListControlDesc& SymbolFunctionsListDesc() {
  static const int32_t kWidths[7] = {100, 110, 80, 60, 160, 14, 14};
  static ListControlDesc desc = SevenColumnListDesc("SymbolFunctionsList", 24640, kList, kWidths);
  return desc;
}

void FillSymbolFunctionsList(HWND list, ListControlDesc* desc, int trim) {
  if (!list || !desc) return;
  int rows = PartCount();
  // Trimming stops at the last part that has a symbol, so gaps before it stay and a row number
  // remains the part index: symbol numbers 5, 0, 7, 0, 0 give three rows.
  if (trim && common::CurrentDevice().typeReference <= 0)
    while (rows > 0 && WorkPartList()[rows - 1].symbolNumber <= 0) --rows;
  // A current row that fell outside the list goes back to 0, even when there are no rows; users of
  // the current row therefore test it against PartCount.
  const int current = desc->current_item >= 0 && desc->current_item < rows ? desc->current_item : 0;
  ListControlResetItems(list, desc, rows, current);
}

void ShowSelectedConnection(HWND dialog, int row, int line) {
  SymbolPartRowState& state = SymbolPartRows();
  // An invalid row leaves the selected connection and the controls as they were.
  if (row < 0 || row >= PartCount()) return;
  const DevicePartRecord& part = WorkPartList()[row];
  const int connections = Connections(part);
  if (connections == 0) {
    // 0 is also stored when there is no connection at all, so code that writes through this index
    // must first compare it with the part's connection count.
    state.selectedConnection = 0;
    SetDlgItemTextA(dialog, kConnectionName, "");
    SetDlgItemTextA(dialog, kFunction, "");
    for (int id : {kFunction, kHistoryDelete, kHistoryAdd}) EnableWindow(GetDlgItem(dialog, id), FALSE);
    return;
  }
  for (int id : {kFunction, kHistoryDelete, kHistoryAdd}) EnableWindow(GetDlgItem(dialog, id), TRUE);
  state.selectedConnection = std::max(0, std::min(line, connections - 1));
  const int k = state.selectedConnection;
  // The record's name is read as 8 characters with no terminator relied on; the ninth byte of each
  // buffer supplies the zero.
  char name[9] = "", shown[9] = "", prefix[8] = "";
  memcpy(name, part.terminals[k].name, 8);
  if (GetSubDevicePrefix(row, 0, prefix)) ComposeTerminalName(shown, prefix, name);
  else memcpy(shown, name, 8);
  SetDlgItemTextA(dialog, kConnectionName, shown);
  char function[kFunctionTextChars + 1] = "";
  memcpy(function, part.descriptions[k].text, kFunctionTextChars);
  SetDlgItemTextA(dialog, kFunction, function);
}

// The current row first, then every other selected row, as the user sees the text arrive.
int SetConnectionFunctionOnSelectedRows(HWND list, const char* text) {
  // The connection index is taken once and applied to all rows, so the same line changes in each
  // part.
  const int k = SymbolPartRows().selectedConnection;
  if (!list || !text || k < 0) return 0;
  int changed = 0;
  auto take = [&](int row) {
    if (row < 0 || row >= PartCount()) return;
    DevicePartRecord& part = WorkPartList()[row];
    // With the fifth connection selected (k = 4), a part that has only 3 connections is passed
    // over.
    if (Connections(part) <= k) return;
    char* function = part.descriptions[k].text;
    // An equal text is not counted, so a result of 0 tells the caller that nothing needs a new OK
    // state.
    if (strncmp(function, text, kFunctionTextChars) == 0) return;
    // The field is cleared first so that a shorter text leaves no tail of the longer one behind
    // it.
    memset(function, 0, sizeof part.descriptions[k].text);
    memcpy(function, text, strnlen(text, kFunctionTextChars));
    ListView_RedrawItems(list, row, row);
    ++changed;
  };
  const int current = SymbolFunctionsListDesc().current_item;
  // The current row takes the text even when the list does not report it as selected; the loop
  // then skips it.
  take(current);
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED))
    if (row != current) take(row);
  return changed;
}

int ShowSetSymbolDeviceFunctionsBox(HWND owner, int preselect) {
  DevicePartTable& parts = common::CurrentParts();
  DeviceBoxTable& boxes = common::CurrentBoxes();
  DevicePartRecord* work = WorkPartList();
  DeviceTerminalPoint* backup = WorkTerminalList();
  // Whole tables are copied, not just the entries in use. Parts are edited in the copy, so Cancel
  // needs no undo for them; the box points are restored from the backup instead.
  memcpy(work, parts.parts, sizeof parts.parts);
  memcpy(backup, boxes.points, sizeof boxes.points);
  const DeviceDialogState& d = DeviceDialog();
  SymbolFunctionsListDesc().current_item = preselect && d.partIndex >= 0 ? d.partIndex : 0;
  PackBoxDeviceOptionFlags();
  const INT_PTR result =
      DialogBoxParamA(Resources(), "SetSymbolDeviceFunctionsBox", owner, SetSymbolDeviceFunctionsBoxProc, 0);
  // Only 1 keeps the changes. Any other result, including the -1 of a dialog that could not be
  // created, takes the Cancel path and restores the points.
  if (result == 1) {
    KeepDeviceFunctionChanges(backup, work);
    DeviceDialog().symbolPartsChanged = 1;
    return 1;
  }
  memcpy(boxes.points, backup, sizeof boxes.points);
  return 0;
}

namespace {

// The line is read from the cursor position, and the row is redrawn only after the current row and
// connection are set, so that it is painted with the new state.
void RowChosen(HWND dialog, LPARAM row) {
  HWND list = D().list;
  const int line = PartRowLineAtCursor(list, static_cast<int>(row));
  SymbolFunctionsListDesc().current_item = static_cast<int>(row);
  ShowSelectedConnection(dialog, static_cast<int>(row), line);
  if (list) ListView_RedrawItems(list, static_cast<int>(row), static_cast<int>(row));
}

void Selected(HWND dialog, LPARAM row) { RowChosen(dialog, row); }

// The caller must have checked k against the part's connections. A text of full length is stored
// without a zero, which is why readers use strnlen or a buffer one character longer.
void StoreConnectionFunction(DevicePartRecord& part, int k, const char* text) {
  memset(part.descriptions[k].text, 0, sizeof part.descriptions[k].text);
  memcpy(part.descriptions[k].text, text, strnlen(text, kFunctionTextChars));
}

}  // namespace

// Both in-place edits change this one part only, unlike text entered in the function combo, which
// goes to all selected rows.
void SymbolFunctionsListDoubleClick(HWND dialog) {
  ListControlDesc& desc = SymbolFunctionsListDesc();
  const int row = desc.current_item;
  HWND list = D().list ? D().list : GetDlgItem(dialog, kList);
  // This must run before selectedConnection is read below; it moves the selection to the line that
  // was double-clicked.
  RowChosen(dialog, row);
  if (!list || row < 0 || row >= PartCount()) return;
  DevicePartRecord& part = WorkPartList()[row];
  if (Connections(part) < 1) return;
  const int column = ListHitAtCursor(list).iSubItem;
  const int k = SymbolPartRows().selectedConnection;
  if (column == 4) {
    char text[kFunctionTextChars + 1] = {};
    memcpy(text, part.descriptions[k].text, kFunctionTextChars);
    ListControlLineEdit(dialog, list, &desc, 4, text, kFunctionTextChars, kFunction, k, 1, nullptr);
    // Whether anything changed is decided by comparing the buffer with the record, so an edit left
    // with the same text touches neither the row nor OK.
    if (strncmp(text, part.descriptions[k].text, kFunctionTextChars) == 0) return;
    StoreConnectionFunction(part, k, text);
    ListView_RedrawItems(list, row, row);
  } else if (column == 5 || column == 6) {
    if (!EditConnectionFunctionInCombo(dialog, list, &desc)) return;
    // The combo editor updates only the record and the row; the function control of the dialog is
    // brought level here.
    SetDlgItemTextA(dialog, kFunction, std::string(part.descriptions[k].text, strnlen(part.descriptions[k].text, kFunctionTextChars)).c_str());
  } else {
    return;
  }
  EnableOk(dialog);
}

int EditConnectionFunctionInCombo(HWND dialog, HWND list, ListControlDesc* desc) {
  if (!list || !desc) return 0;
  const int row = desc->current_item;
  if (row < 0 || row >= PartCount()) return 0;
  DevicePartRecord& part = WorkPartList()[row];
  const int k = SymbolPartRows().selectedConnection;
  if (k < 0 || k >= Connections(part)) return 0;
  RECT bounds{};
  if (!ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS)) return 0;
  int x = bounds.left;
  // The left edge is the sum of the four columns before the function text, 100 + 110 + 80 + 60 =
  // 350 pixels from the row's left at the initial widths.
  for (int c = 0; c < 4; ++c) x += ListView_GetColumnWidth(list, c);
  // Connection lines are 14 pixels high, so k = 2 opens the editor 28 pixels below the top of the
  // row.
  const int top = bounds.top + k * kLineHeight;
  char path[MAX_PATH] = "";
  common::InstallRootPath((std::string("ZarvoWin32\\UserSettings\\") + kFunctionHistoryFile).c_str(), path, sizeof path);
  char text[kFunctionTextChars + 1] = {};
  memcpy(text, part.descriptions[k].text, kFunctionTextChars);
  int key = 0;
  const int changed = ListControlComboEditIni(dialog, list, x, top, ListView_GetColumnWidth(list, 4), top + kLineHeight + 1,
                                              text, sizeof text, kFunctionHistorySection, "Modul", path, row, PartCount(), &key,
                                              kRowComboDropHeight);
  // This editor only takes the text: the key that left it does not move the list.
  MSG posted;
  while (PeekMessageA(&posted, list, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
  }
  if (!changed) return 0;
  StoreConnectionFunction(part, k, text);
  ListView_RedrawItems(list, row, row);
  EnableWindow(GetDlgItem(dialog, IDOK), SymbolPartsChanged() != 0);
  return 1;
}

namespace {

void DoubleClicked(HWND dialog) { SymbolFunctionsListDoubleClick(dialog); }

void InitDialog(HWND dialog) {
  DialogRun& r = D();
  ListControlDesc& desc = SymbolFunctionsListDesc();
  // The widths are noted on the first run only and before InitListControlColumns gets the
  // descriptor; later the descriptor may hold the user's widths, which command 1006 must not
  // restore as defaults.
  if (!r.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, r.defaults);
    r.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  SymbolPartRows().compare = false;
  LoadComboHistory(dialog, kFunction, kFunctionHistorySection, kFunctionHistoryFile);
  // This limits typing only; an entry picked from the history can still be longer, so
  // FunctionTyped checks its length.
  SendDlgItemMessageA(dialog, kFunction, CB_LIMITTEXT, kFunctionTextChars, 0);
  MeasureListHeaderButtons(dialog, &desc, &r.header, kHeaderFirst, 1);
  r.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  FillSymbolFunctionsList(r.list, &desc, 1);
  // The header buttons are measured before the list is set up, but can be placed only once its
  // columns exist.
  MoveListHeaderButtons(r.list, &desc, &r.header);
  ShowSelectedConnection(dialog, desc.current_item, 0);
  EnableOk(dialog);
  memset(&r.tips, 0, sizeof r.tips);
  SetToolTipWindow(&r.tips, dialog, kHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&r.tips, dialog, kHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
}

void FunctionTyped(HWND dialog, int code) {
  char text[kFunctionTextChars + 1] = "";
  HWND combo = GetDlgItem(dialog, kFunction);
  // At CBN_SELCHANGE the edit field still shows the previous text, so the new one is fetched from
  // the list entry.
  if (code == CBN_SELCHANGE) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // The reported length excludes the zero, so an entry of exactly kFunctionTextChars still fits
    // the buffer. A longer one is ignored, not cut.
    if (at < 0 || SendMessageA(combo, CB_GETLBTEXTLEN, at, 0) > kFunctionTextChars) return;
    SendMessageA(combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
  } else {
    GetWindowTextA(combo, text, sizeof text);
  }
  if (SetConnectionFunctionOnSelectedRows(D().list, text) > 0) EnableOk(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  static const FunctionDialogButtons kButtons = {kFunction, kHistoryDelete, kHistoryAdd, kTemplateSave, kHelpTopic};
  // The buttons shared with other function dialogs are offered first; an id answered there never
  // reaches the switch.
  if (FunctionDialogButton(dialog, id, kButtons, WorkPartList())) return;
  switch (id) {
    case kFunction:
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) FunctionTyped(dialog, code);
      return;
    case kPicture:
      ShowSymbolPictureSetBox(dialog);
      if (D().list) InvalidateRect(D().list, nullptr, TRUE);
      return;
    case kTemplateLoad:
      // The parts are the working list; the box table is put back from its backup on Cancel.
      if (LoadDeviceFunctionsFromLibrary(dialog, TemplateTargets{WorkPartList(), nullptr}) & 1) {
        if (D().list) InvalidateRect(D().list, nullptr, TRUE);
        // The selected line is passed again so the controls show the loaded text of the same
        // connection.
        ShowSelectedConnection(dialog, SymbolFunctionsListDesc().current_item, SymbolPartRows().selectedConnection);
      }
      EnableOk(dialog);
      return;
    default:
      return;
  }
}

}  // namespace

// True means the message is dealt with, even when it came from another control; the answer is then
// FALSE and the caller must not handle it again.
bool SymbolPartListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                           const SymbolPartListDialog& parts, INT_PTR* answer) {
  switch (message) {
    // Windows sends this while the dialog's controls are being created, before WM_INITDIALOG, so
    // the height may depend on the working part list but not on parts.list.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      *answer = FALSE;
      if (!m || static_cast<int>(m->CtlID) != kList) return true;
      m->itemHeight = static_cast<UINT>(SymbolFunctionRowHeight());
      *answer = TRUE;
      return true;
    }
    case WM_DRAWITEM:
      *answer = FALSE;
      if (static_cast<int>(wParam) != kList) return true;
      DrawSymbolPartListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), parts.list, *parts.desc);
      *answer = TRUE;
      return true;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      *answer = FALSE;
      if (!n || n->idFrom != static_cast<UINT_PTR>(kList)) return true;
      // The buttons are moved at each notification of the list, which keeps them over their
      // columns while the user drags a header divider.
      MoveListHeaderButtons(parts.list, parts.desc, parts.header);
      ListControlNotify(dialog, kList, n, parts.desc, parts.select, nullptr, nullptr, parts.doubleClick, nullptr, 0);
      *answer = TRUE;
      return true;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, parts.helpTopic);
      *answer = TRUE;
      return true;
    default:
      return false;
  }
}

INT_PTR CALLBACK SetSymbolDeviceFunctionsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRun& r = D();
  INT_PTR answer = FALSE;
  // Built anew for each message because r.list changes during the run.
  const SymbolPartListDialog parts = {&SymbolFunctionsListDesc(), r.list, &r.header, Selected, DoubleClicked, kHelpTopic};
  if (SymbolPartListMessage(dialog, message, wParam, lParam, parts, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      // The command that restores the column widths is accepted from both WM_COMMAND and the
      // system menu, so it is tested before the two are separated.
      if (LOWORD(wParam) == 1006) {
        if (r.list) SetListControlColumnWidths(r.list, SymbolFunctionsListDesc(), r.defaults);
        return TRUE;
      }
      // Other system commands are left to the default handling; otherwise closing or moving the
      // window would be read as control ids.
      if (message == WM_SYSCOMMAND) return FALSE;
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    // Child windows still exist during the parent's WM_DESTROY, so the list can be closed properly
    // here.
    case WM_DESTROY:
      DestroyToolTipWindow(&r.tips, dialog);
      if (r.list) CloseListControl(&r.list, &SymbolFunctionsListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
