// The device functions dialog (see device_functions_dialog.h).
#include "device_functions_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "common/pages/page_manager.h"
#include "devices/box_picture_dialog.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/templates/template_library.h"
#include "devices/terminal_list_window.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {
namespace {

// Edits the function texts of the current device's terminals in list cells, in a combo box or from
// a template. ShowSetDeviceFunctionsBox copies the terminal points and symbol parts, runs the
// modal dialog, then either marks what changed for storing or puts the points back. Point edits go
// straight into the current box table, while symbol parts change in a working copy that
// KeepDeviceFunctionChanges brings in on OK. One static FunctionsRun joins the dialog procedure,
// the list callbacks and the in-place edits, which pass from row to row through a posted message.
constexpr int kList = 1663;
constexpr int kHeaderFirst = 32101, kName = 32101, kDescription = 32102, kFunction = 32103;
constexpr int kHistoryDelete = 32104, kHistoryAdd = 32105, kOwner = 32106, kPlace = 32107;
constexpr int kBoxPicture = 32108, kTemplateLoad = 32109, kTemplateSave = 32110;
constexpr int kHelpTopic = 254;

// Limits the stored count to 0..DEVICE_TERMINAL_POINTS, so that loops and row checks based on it
// stay inside the point table.
int PointCount() { return std::max(0, std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS)); }

struct FunctionsRun {
  int mode = 0;
  HWND owner = nullptr;  // the device dialog the box picture settings go back to
  // Borrowed, like workParts, from buffers that ShowSetDeviceFunctionsBox owns; both are null
  // again once the dialog has ended.
  const DeviceTerminalPoint* before = nullptr;
  DevicePartRecord* workParts = nullptr;  // the symbol parts OK keeps (the templates write here)
  HWND list = nullptr;
  ListHeaderButtons header{};
  ToolTipSet tips{};
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
  // The in-place edit that goes on in the row the list moves to, and the key that moved it.
  enum Pending { kNoEdit, kTextEdit, kComboEdit } pending = kNoEdit;
  int key = 0;
};
FunctionsRun& R() {
  static FunctionsRun run;
  return run;
}

// The function texts differ from the copy taken when the dialog opened.
bool FunctionsChanged() {
  const FunctionsRun& r = R();
  if (!r.before) return false;
  const DeviceBoxTable& t = common::CurrentBoxes();
  // Compares at most kFunctionTextChars characters, since a text of full length need not be
  // terminated.
  for (int i = 0; i < PointCount(); ++i)
    if (strncmp(t.points[i].secondText, r.before[i].secondText, kFunctionTextChars) != 0) return true;
  return false;
}

// Compares with the copy from the opening instead of keeping a flag, so typing an old text back
// turns OK off again.
void EnableOk(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), FunctionsChanged()); }

void UpdateRow(HWND list, int row) {
  if (!list) return;
  const BoxTerminalRow texts = BoxTerminalRowTexts(common::CurrentBoxes(), row, common::Pages().pageOffset);
  // Column 2 holds the function text. The macro wants a non-const pointer, but the list control
  // copies the text, so the cast does not let it be changed. The redraw is needed because the rows
  // are drawn by the dialog.
  ListView_SetItemText(list, row, 2, const_cast<char*>(texts.function.c_str()));
  ListView_RedrawItems(list, row, row);
}

// The caller must have checked the row. Clearing the whole field first keeps no tail of a longer
// old text: "STOP" over "MOTOR START" leaves only "STOP" and zeros. A longer text is cut at
// kFunctionTextChars.
void StoreFunction(int row, const char* text) {
  char* function = common::CurrentBoxes().points[row].secondText;
  memset(function, 0, sizeof common::CurrentBoxes().points[row].secondText);
  memcpy(function, text, strnlen(text, kFunctionTextChars));
}

// Posted by the selection callback: the pending edit goes on in row lParam.
constexpr UINT kContinueEdit = WM_APP + 62;

// The function text of `row` edited in place over the cell, mirrored into 32103.
void EditFunctionInPlace(HWND dialog, int row) {
  FunctionsRun& r = R();
  ListControlDesc& desc = BoxFunctionsListDesc();
  desc.current_item = row;
  char text[kFunctionTextChars + 1] = {};
  memcpy(text, common::CurrentBoxes().points[row].secondText, kFunctionTextChars);
  int key = 0;
  ListControlTextEdit(dialog, r.list, &desc, 2, text, kFunctionTextChars, kFunction, &key, 1, nullptr);
  // Storing only a real difference leaves the table, the row and the OK button alone when the edit
  // ends with the same text.
  if (strncmp(text, common::CurrentBoxes().points[row].secondText, kFunctionTextChars) != 0) {
    StoreFunction(row, text);
    UpdateRow(r.list, row);
    EnableOk(dialog);
  }
  // A nonzero key means the edit ended by going to another row. BoxFunctionsListKey sees the
  // pending kind when that row is selected and posts kContinueEdit, and ContinueEdit opens the
  // same kind of edit there.
  r.pending = key ? FunctionsRun::kTextEdit : FunctionsRun::kNoEdit;
  r.key = key;
}

void EditFunctionInCombo(HWND dialog, int row) {
  FunctionsRun& r = R();
  // EditTerminalFunctionInCombo takes its row from current_item, so this has to be set before the
  // call.
  BoxFunctionsListDesc().current_item = row;
  int key = 0;
  if (EditTerminalFunctionInCombo(dialog, r.list, &BoxFunctionsListDesc(), &key))
    SetDlgItemTextA(dialog, kFunction, BoxTerminalRowTexts(common::CurrentBoxes(), row, 0).function.c_str());
  r.pending = key ? FunctionsRun::kComboEdit : FunctionsRun::kNoEdit;
  r.key = key;
}

// Only the row the list moved to last: a notification of the edited row itself may have come
// before it.
void ContinueEdit(HWND dialog, int row) {
  FunctionsRun& r = R();
  if (row != BoxFunctionsListDesc().current_item) return;
  // Taken and cleared before the next edit starts, because that edit sets pending again when it
  // too ends with a key. Clearing it afterwards would stop the chain after one row.
  const FunctionsRun::Pending pending = r.pending;
  r.pending = FunctionsRun::kNoEdit;
  // Moving past either end of the shown rows ends the chain, as pending is already cleared.
  if (row < 0 || row >= BoxFunctionRowCount() || !r.list) return;
  ListControlKeyScroll(r.list, row, r.key);
  if (pending == FunctionsRun::kTextEdit) EditFunctionInPlace(dialog, row);
  else if (pending == FunctionsRun::kComboEdit) EditFunctionInCombo(dialog, row);
}

}  // namespace

int BoxFunctionRowCount() {
  const int count = PointCount();
  // A device with a type shows all its points. One without shows them up to the last one on a box
  // part: of 8 points with 1, 2 and 5 assigned, 5 rows appear, unassigned 3 and 4 among them. Row
  // numbers thus stay equal to point indexes.
  if (common::CurrentDevice().typeReference > 0) return count;
  const DeviceBoxTable& t = common::CurrentBoxes();
  int rows = 0;
  for (int i = 0; i < count; ++i)
    if (t.points[i].ownerBox > 0) rows = i + 1;
  return rows;
}

ListControlDesc& BoxFunctionsListDesc() {
  // The two 18-wide columns are 3 and 4. FillBoxFunctionsList puts no text in them, and a click on
  // either opens the combo edit.
  static const int32_t kWidths[7] = {70, 140, 180, 18, 18, 40, 70};
  // Built once and then shared, so column widths and the current row last from one call to the
  // next.
  static ListControlDesc desc = SevenColumnListDesc("BoxFunctionsList", 24630, kList, kWidths);
  return desc;
}

void FillBoxFunctionsList(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  const DeviceBoxTable& table = common::CurrentBoxes();
  const int offset = common::Pages().pageOffset;
  const int rows = BoxFunctionRowCount();
  for (int i = 0; i < rows; ++i) {
    const BoxTerminalRow row = BoxTerminalRowTexts(table, i, offset);
    InsertBoxTerminalRow(list, i, row.name, {{1, &row.description}, {2, &row.function}, {5, &row.owner}, {6, &row.place}});
  }
  desc->item_count = rows;
  // A current row left from a longer list, or one below 0, falls back to the first row. It stays 0
  // for an empty list, and nothing is selected then.
  if (desc->current_item < 0 || desc->current_item >= rows) desc->current_item = 0;
  if (rows > 0) ListView_SetItemState(list, desc->current_item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListControlShowSelected(list, desc);
}

void BoxFunctionsListKey(HWND dialog, int row) {
  if (row < 0 || row >= PointCount()) {
    MessageBeep(0);
    return;
  }
  // ContinueEdit compares the posted row with this value, so it is set before the message goes
  // out.
  BoxFunctionsListDesc().current_item = row;
  const BoxTerminalRow texts = BoxTerminalRowTexts(common::CurrentBoxes(), row, common::Pages().pageOffset);
  SetDlgItemTextA(dialog, kName, texts.name.c_str());
  SetDlgItemTextA(dialog, kDescription, texts.description.c_str());
  SetDlgItemTextA(dialog, kFunction, texts.function.c_str());
  SetDlgItemTextA(dialog, kOwner, texts.owner.c_str());
  SetDlgItemTextA(dialog, kPlace, texts.place.c_str());
  // The edit goes on after this notification, from the dialog's own loop.
  if (R().pending != FunctionsRun::kNoEdit) PostMessageA(dialog, kContinueEdit, 0, row);
}

namespace {

void ClickOnCell(HWND dialog, int row, int column) {
  FunctionsRun& r = R();
  if (!r.list || row < 0 || row >= BoxFunctionRowCount()) return;
  // A click starts afresh: an edit left pending by a key must not also open in the clicked row.
  r.pending = FunctionsRun::kNoEdit;
  if (column == 2) EditFunctionInPlace(dialog, row);
  else if (column == 3 || column == 4) EditFunctionInCombo(dialog, row);
}

}  // namespace

void BoxFunctionsListClick(HWND dialog) {
  if (!R().list) return;
  // Beside the rows the hit has item -1, which ClickOnCell ignores.
  const LVHITTESTINFO hit = ListHitAtCursor(R().list);
  ClickOnCell(dialog, hit.iItem, hit.iSubItem);
}

int EditTerminalFunctionInCombo(HWND dialog, HWND list, ListControlDesc* desc, int* key) {
  // Cleared before the checks, so the early returns report no key and the caller does not carry an
  // edit on.
  if (key) *key = 0;
  if (!list || !desc) return 0;
  const int row = desc->current_item;
  if (row < 0 || row >= BoxFunctionRowCount()) return 0;
  char text[kFunctionTextChars + 1] = {};
  memcpy(text, common::CurrentBoxes().points[row].secondText, kFunctionTextChars);
  // The edit works on a local copy of the text. When it is given up, the function returns 0 with
  // the table unchanged, though the key may still tell of a move to another row.
  if (!ListControlComboEditCell(dialog, list, row, 2, text, sizeof text, kFunctionHistorySection, kFunctionHistoryFile,
                                BoxFunctionRowCount(), key, kRowComboDropHeight))
    return 0;
  StoreFunction(row, text);
  UpdateRow(list, row);
  EnableOk(dialog);
  return 1;
}

// Gives the text to each selected row and returns how many really changed: with three rows
// selected and one already holding the text, the result is 2. FunctionTyped looks at the OK button
// again only when it is above 0.
int SetFunctionOnSelectedRows(HWND list, const char* text) {
  if (!list || !text) return 0;
  DeviceBoxTable& table = common::CurrentBoxes();
  int changed = 0;
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
    if (row >= PointCount()) continue;
    char* function = table.points[row].secondText;
    if (strncmp(function, text, kFunctionTextChars) == 0) continue;
    memset(function, 0, sizeof table.points[row].secondText);
    memcpy(function, text, strnlen(text, kFunctionTextChars));
    UpdateRow(list, row);
    ++changed;
  }
  return changed;
}

void KeepDeviceFunctionChanges(const DeviceTerminalPoint* before, const DevicePartRecord* workParts) {
  DeviceDialogState& d = DeviceDialog();
  const int page = common::CurrentPlanPage();
  const DeviceBoxTable& table = common::CurrentBoxes();
  if (before) {
    for (int i = 0; i < PointCount(); ++i) {
      const DeviceTerminalPoint& p = table.points[i];
      if (strncmp(p.secondText, before[i].secondText, kFunctionTextChars) == 0) continue;
      // Set for any changed point, even one on no box part; the box mark below needs an owner in
      // 1..DEVICE_BOX_PARTS. Owners count from 1, so owner 3 is boxes[2].
      d.terminalPointsChanged = 1;
      if (p.ownerBox <= 0 || p.ownerBox > DEVICE_BOX_PARTS) continue;
      const DeviceBoxPart& box = table.boxes[p.ownerBox - 1];
      // A box on the current plan page is stored and redrawn, one on another page only stored.
      // Several changed points of one box give the same mark, since it depends on the box alone.
      if (box.state == 2) d.boxMarks[p.ownerBox - 1] = box.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
    }
  }
  if (!workParts) return;
  DevicePartTable& parts = common::CurrentParts();
  const int count = std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS));
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& now = workParts[i];
    const DevicePartRecord& stored = parts.parts[i];
    bool differs = false;
    for (int j = 0; j < DEVICE_PART_TERMINALS && !differs; ++j)
      differs = strncmp(now.descriptions[j].text, stored.descriptions[j].text, kFunctionTextChars) != 0;
    // The same rule as for boxes, applied when at least one terminal description of the part
    // differs.
    if (differs && now.state == 2) d.partMarks[i] = now.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
  }
  // Must follow the loop: once the working copy is in place there is no difference left to find,
  // and no part would be marked.
  memcpy(parts.parts, workParts, sizeof parts.parts);
  d.symbolPartsEdited = 1;
}

int ShowSetDeviceFunctionsBox(HWND dialog, int mode, int preselect) {
  std::unique_ptr<DeviceTerminalPoint[]> before(new (std::nothrow) DeviceTerminalPoint[DEVICE_TERMINAL_POINTS]);
  std::unique_ptr<DevicePartRecord[]> parts(new (std::nothrow) DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  // Leaves before the table or the run state is touched, so a failed allocation acts like Cancel.
  if (!before || !parts) return 0;
  DeviceBoxTable& table = common::CurrentBoxes();
  // The two copies serve opposite ends. This one holds the old points and is put back on Cancel;
  // the parts copy takes the edits and is brought in on OK.
  memcpy(before.get(), table.points, sizeof table.points);
  memcpy(parts.get(), common::CurrentParts().parts, sizeof common::CurrentParts().parts);
  ListControlDesc& desc = BoxFunctionsListDesc();
  desc.current_item = 0;
  const DeviceDialogState& d = DeviceDialog();
  // Starts at the first point on the dialog state's current part, or at row 0 if no point is on
  // it.
  if (preselect)
    for (int i = 0; i < PointCount(); ++i)
      if (table.points[i].ownerBox == d.part) {
        desc.current_item = i;
        break;
      }
  FunctionsRun& r = R();
  r.mode = mode;
  r.owner = dialog;
  r.before = before.get();
  r.workParts = parts.get();
  const INT_PTR result = DialogBoxParamA(Resources(), "SetDeviceFunctionsBox", dialog, SetDeviceFunctionsBoxProc, 0);
  // The buffers end with this function, so the static run must not keep pointing at them.
  r.before = nullptr;
  r.workParts = nullptr;
  // Only 1 keeps the edits. Anything else, even the -1 of a dialog that could not be created, puts
  // the old points back.
  if (result == 1) KeepDeviceFunctionChanges(before.get(), parts.get());
  else memcpy(table.points, before.get(), sizeof table.points);
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  // The caller's two check boxes are set from the options as they stand now, whichever way the
  // dialog ended.
  if (dialog) {
    CheckDlgButton(dialog, 10405, o.drawSign ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, 10413, o.drawPageReference ? BST_CHECKED : BST_UNCHECKED);
  }
  return result == 1 ? 1 : 0;
}

namespace {

void SelectedRowChosen(HWND dialog, LPARAM row) { BoxFunctionsListKey(dialog, static_cast<int>(row)); }

void InitDialog(HWND dialog) {
  FunctionsRun& r = R();
  ListControlDesc& desc = BoxFunctionsListDesc();
  if (!r.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, r.defaults);
    r.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  LoadComboHistory(dialog, kFunction, kFunctionHistorySection, kFunctionHistoryFile);
  SendDlgItemMessageA(dialog, kFunction, CB_LIMITTEXT, kFunctionTextChars, 0);
  r.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  MeasureListHeaderButtons(dialog, &desc, &r.header, kHeaderFirst, 1);
  FillBoxFunctionsList(r.list, &desc);
  MoveListHeaderButtons(r.list, &desc, &r.header);
  // Fills the fields above the list for the starting row; an empty list leaves them blank and
  // avoids the beep.
  if (desc.item_count > 0) BoxFunctionsListKey(dialog, desc.current_item);
  // OK starts disabled, since the table still equals the copy taken before the dialog opened.
  EnableOk(dialog);
  memset(&r.tips, 0, sizeof r.tips);
  SetToolTipWindow(&r.tips, dialog, kHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&r.tips, dialog, kHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
}

void FunctionTyped(HWND dialog, bool chosen) {
  char text[kFunctionTextChars + 1] = "";
  HWND combo = GetDlgItem(dialog, kFunction);
  // At CBN_SELCHANGE the edit field does not show the new choice yet, so the text is read from the
  // list entry. CB_GETLBTEXT takes no buffer size, hence the length check first; a longer entry is
  // ignored.
  if (chosen) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (at < 0 || SendMessageA(combo, CB_GETLBTEXTLEN, at, 0) > kFunctionTextChars) return;
    SendMessageA(combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
  } else {
    GetWindowTextA(combo, text, sizeof text);
  }
  if (SetFunctionOnSelectedRows(R().list, text) > 0) EnableOk(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  static const FunctionDialogButtons kButtons = {kFunction, kHistoryDelete, kHistoryAdd, kTemplateSave, kHelpTopic};
  // The buttons this dialog shares with others are tried first; false means the id is not one of
  // them.
  if (FunctionDialogButton(dialog, id, kButtons, R().workParts)) return;
  switch (id) {
    case kFunction:
      if (code == CBN_SELCHANGE) FunctionTyped(dialog, true);
      else if (code == CBN_EDITCHANGE) FunctionTyped(dialog, false);
      return;
    case kBoxPicture:
      // In mode 0 the box picture settings open over this dialog; in any other mode they go
      // through the device dialog that opened it.
      if (R().mode == 0) ShowBoxPictureSettingsDialog(dialog);
      else OpenBoxPictureSettingsFromDialog(R().owner);
      return;
    case kTemplateLoad:
      // The box table is this dialog's working copy (Cancel puts `before` back).
      if (LoadDeviceFunctionsFromLibrary(dialog, TemplateTargets{R().workParts, nullptr}) & 2) {
        FillBoxFunctionsList(R().list, &BoxFunctionsListDesc());
        BoxFunctionsListKey(dialog, BoxFunctionsListDesc().current_item);
      }
      EnableOk(dialog);
      return;
    default:
      return;
  }
}

}  // namespace

// Handles the buttons by the ids the caller passes, so dialogs with other numbering can use it;
// only OK, Cancel and help have fixed ids. Returns false for an unknown id so that the caller goes
// on with its own commands.
bool FunctionDialogButton(HWND dialog, int id, const FunctionDialogButtons& buttons, DevicePartRecord* workParts) {
  int changed = 0;
  if (id == buttons.historyDelete) {
    DeleteComboTextFromHistory(dialog, buttons.function, kFunctionHistorySection, kFunctionHistoryFile,
                               kFunctionTextChars + 1, &changed);
  } else if (id == buttons.historyAdd) {
    AddComboTextToHistory(dialog, buttons.function, kFunctionHistorySection, kFunctionHistoryFile,
                          kFunctionTextChars + 1, &changed);
  } else if (id == buttons.templateSave) {
    SaveDeviceFunctionsToLibrary(dialog, TemplateTargets{workParts, nullptr});
  } else if (id == IDOK || id == IDCANCEL) {
    EndDialog(dialog, id == IDOK ? 1 : 0);
  } else if (id == 2082) {
    OpenDeviceHelp(dialog, buttons.helpTopic);
  } else {
    return false;
  }
  return true;
}

INT_PTR CALLBACK SetDeviceFunctionsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FunctionsRun& r = R();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        if (r.list) SetListControlColumnWidths(r.list, BoxFunctionsListDesc(), r.defaults);
        return TRUE;
      }
      if (message == WM_SYSCOMMAND) return FALSE;
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) != kList) return FALSE;
      DrawBoxFunctionListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), BoxFunctionsListDesc(),
                              common::CurrentBoxes());
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kList)) return FALSE;
      // Done at each notification of the list, because a column resize arrives as one too and the
      // buttons must stay over their columns.
      MoveListHeaderButtons(r.list, &BoxFunctionsListDesc(), &r.header);
      ListControlNotify(dialog, kList, n, &BoxFunctionsListDesc(), SelectedRowChosen, nullptr, nullptr, nullptr,
                        nullptr, 0);
      // The click's own cell, where the cursor was when it came.
      if (n->code == NM_CLICK) {
        const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        ClickOnCell(dialog, click->iItem, click->iSubItem);
      }
      return TRUE;
    }
    case kContinueEdit:
      ContinueEdit(dialog, static_cast<int>(lParam));
      return TRUE;
    case WM_DESTROY:
      if (r.list) CloseListControl(&r.list, &BoxFunctionsListDesc(), kUserListIni);
      // The run state outlives the window, so an edit left pending would otherwise start by itself
      // when the dialog next opens and selects its first row.
      r.pending = FunctionsRun::kNoEdit;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
