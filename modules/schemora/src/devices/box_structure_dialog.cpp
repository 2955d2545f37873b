// The box structure box of a typeless device (see box_structure_dialog.h).
#include "box_structure_dialog.h"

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
#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "common/pages/page_manager.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_terminal_question.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/templates/template_library.h"
#include "devices/terminal_list_window.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

// The box, the in-place combo and the one-point editor all use this one history, so an entry added
// in one is offered in the others.
const char kBoxConnectionHistory[] = "BoxConnetNames";
const char kDeviceAttributesIni[] = "DeviceAttributes.Ini";

namespace {

constexpr int kList = 1663;
constexpr int kName = 32000, kConnection = 32001, kHistoryDelete = 32002, kHistoryAdd = 32003;
constexpr int kHeaderFirst = 32000;
constexpr int kOnePoint = 1516, kTemplateLoad = 32109, kTemplateSave = 32110;
// The one-point editor's history buttons.
constexpr int kOnePointDelete = 32101, kOnePointAdd = 32102;
constexpr int kHelpTopic = 275;
constexpr int kDuplicateNameMessage = 689;
// Eight characters and a closing zero for the name; the connection field likewise has one byte
// more than its text.
constexpr size_t kNameField = 9, kConnectionField = kConnectionNameChars + 1;

// Held between 0 and the table size, so that a wrong count in the device record cannot lead a loop
// outside the table.
int PointCount() { return std::max(0, std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS)); }

// Stops at the given size even when no closing zero is found within it, so a completely filled
// field can be shown too.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The state of the open box, kept in one static object. It outlives the window, so WM_INITDIALOG
// and WM_DESTROY have to reset what belongs to a single opening.
struct BoxStructureRun {
  HWND dialog = nullptr;
  HWND list = nullptr;
  ListHeaderButtons header{};
  ToolTipSet tips{};
  // The built-in column widths, for the command that restores them.
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
  // The name edit: the point whose name is being typed (-1 none) and the name it had before.
  int editedPoint = -1;
  char previousName[kNameField] = {};
  // Set while the box writes its own controls, whose change notifications are then no typing.
  bool showing = false;
  // The in-place edit that goes on in the row the list moves to, and the key that moved it.
  enum Pending { kNoEdit, kNameEdit, kConnectionEdit, kComboEdit } pending = kNoEdit;
  int key = 0;
};
BoxStructureRun& R() {
  static BoxStructureRun run;
  return run;
}

// What the one-point editor took.
struct OnePointRun {
  char name[kNameField] = {};
  char connection[kConnectionField] = {};
  ToolTipSet tips{};
};
// Static because the editor's caller reads the texts after the modal dialog has closed and its
// controls are gone.
OnePointRun& P() {
  static OnePointRun run;
  return run;
}

// The limit is the table size and not the point count, so the free row just after the last point
// is also a current point.
int CurrentPoint() {
  const int row = NoTypeBoxListDesc().current_item;
  return row >= 0 && row < DEVICE_TERMINAL_POINTS ? row : -1;
}

// The whole field is zeroed first. OK is enabled by a byte comparison of the tables, and the rest
// of a longer old name, such as the "34" of "1234" under a new "12", would count as a difference.
void StoreName(DeviceTerminalPoint& point, const char* name) {
  memset(point.name, 0, kNameField);
  memcpy(point.name, name, strnlen(name, kNameField - 1));
}
// Zeroed as a whole for the same byte comparison.
void StoreConnection(DeviceTerminalPoint& point, const char* text) {
  memset(point.description, 0, kConnectionField);
  memcpy(point.description, text, strnlen(text, kConnectionNameChars));
}

void RedrawRow(int row) {
  if (R().list && row >= 0) ListView_RedrawItems(R().list, row, row);
}

// The current row is noted even without a list control, since the texts and edits go by the
// description and not by the control.
void SelectRow(int row) {
  ListControlDesc& desc = NoTypeBoxListDesc();
  desc.current_item = row;
  if (!R().list) return;
  ListControlSetSingleSelection(R().list, &desc, row, 1);
  ListControlShowSelected(R().list, &desc);
}

// Starts from an empty proposal, so a null point clears both texts. Copying one character less
// than the field leaves the closing zero in place.
void Remember(const DeviceTerminalPoint* point) {
  BoxTerminalNameProposal& r = RememberedTerminalTexts();
  r = BoxTerminalNameProposal();
  if (!point) return;
  memcpy(r.name, point->name, kNameField - 1);
  memcpy(r.connection, point->description, kConnectionNameChars);
}

void ShowDuplicateName(HWND dialog, const char* name) {
  StrovanBoxQuestion(dialog, Resources(), kDuplicateNameMessage, name, 16, 0);
}

// Leaving the name edit: a name that another point has is refused and the earlier one put back.
void NameEditLeft(HWND dialog) {
  BoxStructureRun& r = R();
  const int point = r.editedPoint;
  // Cleared before the message is shown: the message box takes the focus, and a second call caused
  // by that finds no edit and returns.
  r.editedPoint = -1;
  if (point < 0 || point >= DEVICE_TERMINAL_POINTS) return;
  DeviceTerminalPoint& p = UntypedTerminalTable()[point];
  char name[kNameField] = {};
  memcpy(name, p.name, kNameField - 1);
  // The typed name is already in the table, so the point itself is left out of the search. An
  // empty name passes, as it never counts as used.
  if (!IsTerminalNameUsedElsewhere(name, point)) return;
  ShowDuplicateName(dialog, name);
  StoreName(p, r.previousName);
  // The edit control and the remembered texts are put back only if they still belong to this
  // point; otherwise they already show another one.
  if (point == CurrentPoint()) {
    memcpy(RememberedTerminalTexts().name, r.previousName, kNameField);
    r.showing = true;
    SetDlgItemTextA(dialog, kName, r.previousName);
    r.showing = false;
  }
  RedrawRow(point);
  EnableBoxTerminalListOk(dialog);
}

void NameTyped(HWND dialog) {
  BoxStructureRun& r = R();
  const int point = CurrentPoint();
  // Texts that the box writes itself also send EN_CHANGE and must not start an edit.
  if (r.showing || point < 0) return;
  char typed[kNameField] = {};
  GetDlgItemTextA(dialog, kName, typed, sizeof typed);
  DeviceTerminalPoint& p = UntypedTerminalTable()[point];
  if (strncmp(typed, p.name, kNameField - 1) == 0) return;
  // The earlier name is kept once, at the first change of a point. Typing "12" over "7" stores "1"
  // and then "12", while previousName stays "7" for a refusal. An edit still open on another point
  // is closed first.
  if (r.editedPoint != point) {
    if (r.editedPoint >= 0) NameEditLeft(dialog);
    memset(r.previousName, 0, sizeof r.previousName);
    memcpy(r.previousName, p.name, kNameField - 1);
    r.editedPoint = point;
  }
  StoreName(p, typed);
  // The remembered name follows the typing, so the one-point editor opens with the current text.
  memcpy(RememberedTerminalTexts().name, p.name, kNameField);
  RedrawRow(point);
  EnableBoxTerminalListOk(dialog);
}

// The combo's text: the chosen history entry, or what was typed.
void ComboText(HWND dialog, int id, bool chosen, char* text, int size) {
  // The text stays empty when no entry is chosen or when the entry would not fit with its closing
  // zero.
  text[0] = 0;
  HWND combo = GetDlgItem(dialog, id);
  if (chosen) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (at < 0 || SendMessageA(combo, CB_GETLBTEXTLEN, at, 0) >= size) return;
    SendMessageA(combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
  } else {
    GetWindowTextA(combo, text, size);
  }
}

// On CBN_SELCHANGE the edit part still holds the old text, so the chosen list entry is read
// instead.
void ConnectionTyped(HWND dialog, bool chosen) {
  BoxStructureRun& r = R();
  const int point = CurrentPoint();
  if (r.showing || point < 0) return;
  char text[kConnectionField] = {};
  ComboText(dialog, kConnection, chosen, text, sizeof text);
  DeviceTerminalPoint* table = UntypedTerminalTable();
  if (strncmp(text, table[point].description, kConnectionNameChars) != 0) {
    StoreConnection(table[point], text);
    RedrawRow(point);
  }
  memcpy(RememberedTerminalTexts().connection, table[point].description, kConnectionNameChars);
  // The same connection name goes to every other selected row that is a real point. Names are not
  // spread this way, because two points may not share one.
  if (r.list)
    for (int row = ListView_GetNextItem(r.list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(r.list, row, LVNI_SELECTED)) {
      if (row == point || row >= PointCount()) continue;
      if (strncmp(text, table[row].description, kConnectionNameChars) == 0) continue;
      StoreConnection(table[row], text);
      RedrawRow(row);
    }
  EnableBoxTerminalListOk(dialog);
}

// OK: the terminal-name check runs on the working copies put in place of the device's records,
// which are put back afterwards. 2 back to the box, 7 drop, otherwise keep; -1 without memory.
int CheckWorkingTerminalNames(HWND dialog) {
  std::unique_ptr<DevicePartRecord[]> parts(new (std::nothrow) DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  std::unique_ptr<DeviceTerminalPoint[]> points(new (std::nothrow) DeviceTerminalPoint[DEVICE_TERMINAL_POINTS]);
  // Tested before anything is exchanged, so a failed allocation leaves the device's records as
  // they were.
  if (!parts || !points) return -1;
  DevicePartTable& deviceParts = common::CurrentParts();
  DeviceBoxTable& deviceBoxes = common::CurrentBoxes();
  memcpy(parts.get(), deviceParts.parts, sizeof deviceParts.parts);
  memcpy(points.get(), deviceBoxes.points, sizeof deviceBoxes.points);
  // Between here and the copies back the device's records hold the unsaved working data. The
  // function must not return in between, or those data would stay there without an OK.
  memcpy(deviceParts.parts, OldTypePartTable(), sizeof deviceParts.parts);
  memcpy(deviceBoxes.points, UntypedTerminalTable(), sizeof deviceBoxes.points);
  const int answer = AskDeviceTerminalNameErrors(dialog);
  memcpy(deviceParts.parts, parts.get(), sizeof deviceParts.parts);
  memcpy(deviceBoxes.points, points.get(), sizeof deviceBoxes.points);
  return answer;
}

// Without a host or with a plan that is not writable, the two edit controls are disabled at the
// start.
bool CommandsAllowed() { return Host() && Host()->plan_writable != 0; }

// Posted by the selection callback: the pending edit goes on in row lParam.
constexpr UINT kContinueEdit = WM_APP + 61;

void ShowPointTexts(HWND dialog, int row) {
  Remember(&UntypedTerminalTable()[row]);
  ShowBoxTerminalNameTexts(dialog);
}

// The name of `row` edited in place through 32000; a name that another point has is refused.
void EditNameInPlace(HWND dialog, int row) {
  BoxStructureRun& r = R();
  DeviceTerminalPoint& p = UntypedTerminalTable()[row];
  char old[kNameField] = {}, name[kNameField] = {};
  // The old name is kept apart, because the working buffer is overwritten by the edit.
  memcpy(old, p.name, kNameField - 1);
  memcpy(name, p.name, kNameField - 1);
  NoTypeBoxListDesc().current_item = row;
  int key = 0;
  // The edit runs through the same control as the typed name, so its change notifications must be
  // ignored while it lasts.
  r.showing = true;
  ListControlTextEdit(dialog, r.list, &NoTypeBoxListDesc(), 0, name, kNameField - 1, kName, &key, 1, nullptr);
  r.showing = false;
  // An unchanged name is not tested, so leaving a cell untouched gives no message. The refused
  // text stays in the buffer for the message while the table gets the old name back.
  const bool refused = strncmp(name, old, kNameField - 1) != 0 && IsTerminalNameUsedElsewhere(name, row);
  StoreName(p, refused ? old : name);
  RedrawRow(row);
  ShowPointTexts(dialog, row);
  // A key other than 0 means that the edit was left towards another row. The kind noted here is
  // what makes the next row selection post the message to go on; with 0 the chain ends.
  r.pending = key ? BoxStructureRun::kNameEdit : BoxStructureRun::kNoEdit;
  r.key = key;
  // The message box runs its own loop, in which the edit may already go on in the next row.
  if (refused) ShowDuplicateName(dialog, name);
}

// The connection name of `row` edited in place through 32001.
void EditConnectionInPlace(HWND dialog, int row) {
  BoxStructureRun& r = R();
  DeviceTerminalPoint& p = UntypedTerminalTable()[row];
  char text[kConnectionField] = {};
  memcpy(text, p.description, kConnectionNameChars);
  NoTypeBoxListDesc().current_item = row;
  int key = 0;
  r.showing = true;
  ListControlTextEdit(dialog, r.list, &NoTypeBoxListDesc(), 1, text, kConnectionNameChars, kConnection, &key, 1,
                      nullptr);
  r.showing = false;
  // Connection names may repeat, so there is no search for duplicates and nothing is refused.
  if (strncmp(text, p.description, kConnectionNameChars) != 0) StoreConnection(p, text);
  RedrawRow(row);
  ShowPointTexts(dialog, row);
  r.pending = key ? BoxStructureRun::kConnectionEdit : BoxStructureRun::kNoEdit;
  r.key = key;
}

void EditConnectionInCombo(HWND dialog, int row) {
  BoxStructureRun& r = R();
  NoTypeBoxListDesc().current_item = row;
  int key = 0;
  // The called function stores the text and redraws the row itself; only the display and the
  // pending edit are left to do here.
  EditTerminalConnectNameInCombo(dialog, r.list, &NoTypeBoxListDesc(), &key);
  ShowPointTexts(dialog, row);
  r.pending = key ? BoxStructureRun::kComboEdit : BoxStructureRun::kNoEdit;
  r.key = key;
}

// Only the row the list moved to last: a notification of the edited row itself may have come
// before it.
void ContinueEdit(HWND dialog, int row) {
  BoxStructureRun& r = R();
  if (row != NoTypeBoxListDesc().current_item) return;
  const BoxStructureRun::Pending pending = r.pending;
  // Taken out before the edit starts, because the edit sets it again for the row after this one.
  // Left in place, it would go on after the last row.
  r.pending = BoxStructureRun::kNoEdit;
  // The chain also stops at the end of the points: with 12 points, row 12 is the free row and is
  // not edited.
  if (row < 0 || row >= PointCount() || !r.list) return;
  ListControlKeyScroll(r.list, row, r.key);
  if (pending == BoxStructureRun::kNameEdit) EditNameInPlace(dialog, row);
  else if (pending == BoxStructureRun::kConnectionEdit) EditConnectionInPlace(dialog, row);
  else if (pending == BoxStructureRun::kComboEdit) EditConnectionInCombo(dialog, row);
}

void InitBox(HWND dialog) {
  BoxStructureRun& r = R();
  ListControlDesc& desc = NoTypeBoxListDesc();
  // Noted only at the first opening and before the list is set up. The description is static, so
  // at a later opening its widths may already be the user's.
  if (!r.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, r.defaults);
    r.defaultsNoted = true;
  }
  r.dialog = dialog;
  r.editedPoint = -1;
  PlaceDialogRightOfAnchor(dialog);
  SetDlgSysMenu(dialog);
  // The limits equal what the fields can store, so a text is not cut silently when it is copied
  // into the table.
  SendDlgItemMessageA(dialog, kName, EM_LIMITTEXT, kNameField - 1, 0);
  SendDlgItemMessageA(dialog, kConnection, CB_LIMITTEXT, kConnectionNameChars, 0);
  EnableWindow(GetDlgItem(dialog, kName), CommandsAllowed());
  EnableWindow(GetDlgItem(dialog, kConnection), CommandsAllowed());
  LoadComboHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni);
  const int current = CurrentPoint();
  Remember(current >= 0 ? &UntypedTerminalTable()[current] : nullptr);
  MeasureListHeaderButtons(dialog, &desc, &r.header, kHeaderFirst, 1);
  r.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  // With no named point the template buttons are disabled for this opening.
  if (NamedTerminalPointCount() < 1) {
    EnableWindow(GetDlgItem(dialog, kTemplateLoad), FALSE);
    EnableWindow(GetDlgItem(dialog, kTemplateSave), FALSE);
  }
  ShowBoxTerminalNameTexts(dialog);
  // A current row of -1 becomes row 0 here.
  InsertTerminalPointRows(r.list, &desc, std::max(0, desc.current_item));
  MoveListHeaderButtons(r.list, &desc, &r.header);
  memset(&r.tips, 0, sizeof r.tips);
  SetToolTipWindow(&r.tips, dialog, kHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&r.tips, dialog, kHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
}

// Called by the list handling when the selected row changes; it leads into the same function as a
// direct call.
void SelectedRow(HWND dialog, LPARAM row) { NoTypeBoxListKey(dialog, static_cast<int>(row)); }

void OnBoxCommand(HWND dialog, int id, int code) {
  int changed = 0;
  switch (id) {
    case kName:
      // Each change is stored at once, while the test for duplicates waits until the focus leaves,
      // since a half-typed name may match another for a moment.
      if (code == EN_CHANGE) NameTyped(dialog);
      else if (code == EN_KILLFOCUS) NameEditLeft(dialog);
      return;
    case kConnection:
      if (code == CBN_SELCHANGE) ConnectionTyped(dialog, true);
      else if (code == CBN_EDITCHANGE) ConnectionTyped(dialog, false);
      return;
    case kHistoryDelete:
      DeleteComboTextFromHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni,
                                 kConnectionField, &changed);
      return;
    case kHistoryAdd:
      AddComboTextToHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni, kConnectionField,
                            &changed);
      return;
    case kOnePoint:
      // An open name edit is settled before another dialog reads or changes the points, so a
      // refused name is neither shown there nor saved in a template.
      NameEditLeft(dialog);
      SetDialogAnchor(GetDlgItem(dialog, kOnePoint));
      EditBoxTerminalName(dialog);
      return;
    case kTemplateLoad:
      // The library works on the typeless device's working points, which OK checks and Cancel drops.
      NameEditLeft(dialog);
      // Only a result of 1 rebuilds the rows; otherwise the list and the texts stay as they are.
      if (LoadBoxTerminalsFromLibrary(dialog, TemplateTargets{nullptr, UntypedTerminalTable()}) == 1) {
        ListControlDesc& desc = NoTypeBoxListDesc();
        InsertTerminalPointRows(R().list, &desc, std::max(0, desc.current_item));
        ShowBoxTerminalNameTexts(dialog);
      }
      return;
    case kTemplateSave:
      NameEditLeft(dialog);
      SaveBoxTerminalsToLibrary(dialog, TemplateTargets{nullptr, UntypedTerminalTable()});
      return;
    case IDOK: {
      NameEditLeft(dialog);
      const int answer = CheckWorkingTerminalNames(dialog);
      // 2 is the value of IDCANCEL and 7 that of IDNO. Without memory or on 2 the box stays open
      // with its data; on 7 it closes with 0, as Cancel does; any other answer closes it with
      // IDOK.
      if (answer == -1 || answer == 2) return;
      EndDialog(dialog, answer == 7 ? 0 : IDOK);
      return;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case 2082:
      OpenDeviceHelp(dialog, kHelpTopic);
      return;
    default:
      return;
  }
}

}  // namespace

// The edits of this box write directly into this working list and not into common::CurrentBoxes(),
// which the OK button compares it with.
DeviceTerminalPoint* UntypedTerminalTable() { return WorkTerminalList(); }
DevicePartRecord* OldTypePartTable() { return WorkPartList(); }

// Built at the first call and kept, so the current row and the widths last from one opening to the
// next.
ListControlDesc& NoTypeBoxListDesc() {
  static const int32_t kWidths[7] = {70, 160, 18, 18, 140, 40, 70};
  static ListControlDesc desc = SevenColumnListDesc("NoTypeBoxList", 24650, kList, kWidths);
  return desc;
}

// The texts shown in the box, which are also the proposal for the one-point editor. They change
// with the current row.
BoxTerminalNameProposal& RememberedTerminalTexts() {
  static BoxTerminalNameProposal texts;
  return texts;
}

// A device with a type reference counts all its points. Otherwise it is the last owned point that
// decides, gaps included: owners 1, 0, 1, 0 give 3.
int NamedTerminalPointCount() {
  const int count = PointCount();
  if (common::CurrentDevice().typeReference > 0) return count;
  const DeviceTerminalPoint* table = UntypedTerminalTable();
  int named = 0;
  for (int i = 0; i < count; ++i)
    if (table[i].ownerBox > 0) named = i + 1;
  return named;
}

// Only the eight stored characters are compared. With "A1" at points 0 and 4, the test for point 4
// finds point 0 and is true; -1 as the exception leaves no point out.
bool IsTerminalNameUsedElsewhere(const char* name, int except) {
  if (!name || !name[0]) return false;
  const DeviceTerminalPoint* table = UntypedTerminalTable();
  for (int i = 0; i < PointCount(); ++i)
    if (i != except && strncmp(table[i].name, name, kNameField - 1) == 0) return true;
  return false;
}

// Compares the whole tables, so OK is disabled again when a text is typed back to what the device
// has.
void EnableBoxTerminalListOk(HWND dialog) {
  const bool differs = memcmp(UntypedTerminalTable(), common::CurrentBoxes().points,
                              sizeof common::CurrentBoxes().points) != 0;
  EnableWindow(GetDlgItem(dialog, IDOK), differs);
}

void ShowBoxTerminalNameTexts(HWND dialog) {
  const BoxTerminalNameProposal& t = RememberedTerminalTexts();
  BoxStructureRun& r = R();
  // SetDlgItemTextA sends EN_CHANGE before it returns, so the flag has to surround the calls;
  // otherwise showing a point would count as typing in it.
  r.showing = true;
  SetDlgItemTextA(dialog, kName, Bounded(t.name, kNameField - 1).c_str());
  SetDlgItemTextA(dialog, kConnection, Bounded(t.connection, kConnectionNameChars).c_str());
  r.showing = false;
  EnableBoxTerminalListOk(dialog);
}

void NoTypeBoxListKey(HWND dialog, int row) {
  const int count = PointCount();
  // The row just after the last point is allowed as long as the table has room: with 12 points,
  // rows 0 to 12 pass and row 13 beeps.
  if (row < 0 || row > count || row >= DEVICE_TERMINAL_POINTS) {
    MessageBeep(0);
    return;
  }
  // Before the current row changes, because a refused name is put back in the edit control only
  // while its point is still current.
  NameEditLeft(dialog);
  NoTypeBoxListDesc().current_item = row;
  DeviceTerminalPoint& point = UntypedTerminalTable()[row];
  // The free row may still hold texts from an earlier use, so it is emptied before it is shown.
  if (row == count) {
    memset(point.name, 0, kNameField);
    memset(point.description, 0, kConnectionField);
  }
  Remember(&point);
  ShowBoxTerminalNameTexts(dialog);
  // The edit goes on after this notification, from the dialog's own loop.
  if (R().pending != BoxStructureRun::kNoEdit && row < count) PostMessageA(dialog, kContinueEdit, 0, row);
}

namespace {

void ClickOnCell(HWND dialog, int row, int column) {
  BoxStructureRun& r = R();
  if (!r.list || row < 0 || row >= PointCount()) return;
  NameEditLeft(dialog);
  // A click begins a new edit, so one that was waiting for its next row is dropped.
  r.pending = BoxStructureRun::kNoEdit;
  // Column 0 is the name and column 1 the connection name; the two narrow columns beside it open
  // the combo for the connection name. Other columns do nothing.
  if (column == 0) EditNameInPlace(dialog, row);
  else if (column == 1) EditConnectionInPlace(dialog, row);
  else if (column == 2 || column == 3) EditConnectionInCombo(dialog, row);
}

}  // namespace

// Finds the cell from the cursor position at the time of the call; the box's own click handling
// uses the cell given in the notification.
void NoTypeBoxListClick(HWND dialog) {
  if (!R().list) return;
  const LVHITTESTINFO hit = ListHitAtCursor(R().list);
  ClickOnCell(dialog, hit.iItem, hit.iSubItem);
}

// Returns 1 only when a text was stored. The key is cleared first, so a caller that gets 0 for a
// missing list or row does not go on to another row.
int EditTerminalConnectNameInCombo(HWND dialog, HWND list, ListControlDesc* desc, int* key) {
  if (key) *key = 0;
  if (!list || !desc) return 0;
  const int row = desc->current_item;
  if (row < 0 || row >= PointCount()) return 0;
  DeviceTerminalPoint& p = UntypedTerminalTable()[row];
  char text[kConnectionField] = {};
  memcpy(text, p.description, kConnectionNameChars);
  if (!ListControlComboEditCell(dialog, list, row, 1, text, sizeof text, kBoxConnectionHistory, kDeviceAttributesIni,
                                PointCount(), key, kRowComboDropHeight))
    return 0;
  StoreConnection(p, text);
  RedrawRow(row);
  EnableBoxTerminalListOk(dialog);
  return 1;
}

void EditBoxTerminalName(HWND dialog) {
  const int point = CurrentPoint();
  if (point < 0) return;
  DeviceTerminalPoint* table = UntypedTerminalTable();
  const INT_PTR result = DialogBoxParamA(Resources(), "DobozFelepitNevBox", dialog, DobozFelepitNevBoxProc, 0);
  const OnePointRun& entered = P();
  BoxTerminalNameProposal& remembered = RememberedTerminalTexts();
  const bool hasNext = point + 1 < PointCount();
  // Cancel, an empty name and a single "?" all count as nothing entered: the point is left alone
  // and its own texts become the proposal again.
  if (result != IDOK || !entered.name[0] || strcmp(entered.name, "?") == 0) {
    Remember(&table[point]);
  } else if (strncmp(entered.name, remembered.name, kNameField) == 0 &&
             strncmp(entered.connection, remembered.connection, kConnectionField) == 0) {
    // Both texts equal to the proposal mean no new entry: nothing is stored and the editor's
    // target simply moves to the next point, if there is one.
    if (hasNext) {
      SelectRow(point + 1);
      Remember(&table[point + 1]);
    }
  } else {
    StoreName(table[point], entered.name);
    StoreConnection(table[point], entered.connection);
    RedrawRow(point);
    // The selection of the next point remembers its texts; the entered ones are the proposal.
    if (hasNext) SelectRow(point + 1);
    // Has to come after SelectRow. Entering "5" for point 3 moves to point 4, whose own texts are
    // remembered by the selection; the copy then makes "5" the proposal for it.
    memcpy(remembered.name, entered.name, kNameField);
    memcpy(remembered.connection, entered.connection, kConnectionField);
  }
  ShowBoxTerminalNameTexts(dialog);
}

INT_PTR CALLBACK DobozFelepitBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BoxStructureRun& r = R();
  switch (message) {
    case WM_INITDIALOG:
      InitBox(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      // Tested before the two messages are told apart, because this command is accepted both as a
      // normal one and from the system menu.
      if (LOWORD(wParam) == 1006) {
        if (r.list) SetListControlColumnWidths(r.list, NoTypeBoxListDesc(), r.defaults);
        return TRUE;
      }
      // FALSE leaves the other system commands, such as moving and closing, to the dialog manager.
      if (message == WM_SYSCOMMAND) return FALSE;
      OnBoxCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DRAWITEM:
      // For WM_DRAWITEM wParam is the control's id, and only the list is drawn here.
      if (static_cast<int>(wParam) != kList) return FALSE;
      DrawTypelessBoxTerminalItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), NoTypeBoxListDesc(),
                                  UntypedTerminalTable(), common::CurrentBoxes(), common::Pages().pageOffset);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kList)) return FALSE;
      // Done on each notification of the list, so the header buttons follow when it is scrolled or
      // a column is resized.
      MoveListHeaderButtons(r.list, &NoTypeBoxListDesc(), &r.header);
      ListControlNotify(dialog, kList, n, &NoTypeBoxListDesc(), SelectedRow, nullptr, nullptr, nullptr, nullptr, 0);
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
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&r.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&r.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&r.tips, dialog);
      // The list is closed before the rest of the state is reset, while its handle is still known.
      // A pending edit left here would go on at the next opening.
      if (r.list) CloseListControl(&r.list, &NoTypeBoxListDesc(), kUserListIni);
      r.dialog = nullptr;
      r.editedPoint = -1;
      r.pending = BoxStructureRun::kNoEdit;
      return FALSE;
    default:
      return FALSE;
  }
}

namespace {

// OK of the one-point editor: a name that is not empty and differs from the point's, or a
// connection name that differs from the point's.
void EnableOnePointOk(HWND dialog) {
  const int point = CurrentPoint();
  char name[kNameField] = {}, connection[kConnectionField] = {};
  GetDlgItemTextA(dialog, kName, name, sizeof name);
  GetDlgItemTextA(dialog, kConnection, connection, sizeof connection);
  bool differs = false;
  // Without a current point there is nothing to compare with, and OK stays disabled.
  if (point >= 0) {
    const DeviceTerminalPoint& p = UntypedTerminalTable()[point];
    // An emptied name does not count as a change, but an emptied connection name does if the point
    // had one.
    differs = (name[0] && strncmp(name, p.name, kNameField - 1) != 0) ||
              strncmp(connection, p.description, kConnectionNameChars) != 0;
  }
  EnableWindow(GetDlgItem(dialog, IDOK), differs);
}

void TakeOnePoint(HWND dialog) {
  OnePointRun& p = P();
  // Read while the controls still exist, because the caller looks at these copies after the dialog
  // has ended.
  memset(p.name, 0, sizeof p.name);
  memset(p.connection, 0, sizeof p.connection);
  GetDlgItemTextA(dialog, kName, p.name, sizeof p.name);
  GetDlgItemTextA(dialog, kConnection, p.connection, sizeof p.connection);
  if (IsTerminalNameUsedElsewhere(p.name, CurrentPoint())) ShowDuplicateName(dialog, p.name);
  EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK DobozFelepitNevBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OnePointRun& p = P();
  switch (message) {
    case WM_INITDIALOG: {
      // Emptied at the start, so that after Cancel no name from the previous use is found.
      memset(p.name, 0, sizeof p.name);
      memset(p.connection, 0, sizeof p.connection);
      PlaceDialogRightOfAnchor(dialog);
      SendDlgItemMessageA(dialog, kName, EM_LIMITTEXT, kNameField - 1, 0);
      SendDlgItemMessageA(dialog, kConnection, CB_LIMITTEXT, kConnectionNameChars, 0);
      LoadComboHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni);
      const BoxTerminalNameProposal& t = RememberedTerminalTexts();
      SetDlgItemTextA(dialog, kName, Bounded(t.name, kNameField - 1).c_str());
      SetDlgItemTextA(dialog, kConnection, Bounded(t.connection, kConnectionNameChars).c_str());
      // After the texts are set, because setting the name sends EN_CHANGE, which works out the
      // state of OK by itself. The unchanged proposal is therefore not accepted until something is
      // typed.
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      memset(&p.tips, 0, sizeof p.tips);
      SetToolTipWindow(&p.tips, dialog, kOnePointDelete, 15002, TOOLTIP_SOURCE_HUBRIX);
      SetToolTipWindow(&p.tips, dialog, kOnePointAdd, 15001, TOOLTIP_SOURCE_HUBRIX);
      SetFocus(GetDlgItem(dialog, kName));
      SendDlgItemMessageA(dialog, kName, EM_SETSEL, 0, -1);
      // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move
      // the focus to its own first control.
      return FALSE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      int changed = 0;
      switch (id) {
        case kName:
          if (code == EN_CHANGE) EnableOnePointOk(dialog);
          return TRUE;
        case kConnection:
          if (code == CBN_EDITCHANGE) {
            EnableOnePointOk(dialog);
          } else if (code == CBN_SELCHANGE) {
            // The chosen entry becomes the edit text only after this notification.
            char text[kConnectionField] = {};
            ComboText(dialog, kConnection, true, text, sizeof text);
            // Written into the edit part at once, since the comparison reads the text from there
            // and would otherwise still see the old one.
            SetDlgItemTextA(dialog, kConnection, text);
            EnableOnePointOk(dialog);
          }
          return TRUE;
        case kOnePointDelete:
          DeleteComboTextFromHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni,
                                     kConnectionField, &changed);
          return TRUE;
        case kOnePointAdd:
          AddComboTextToHistory(dialog, kConnection, kBoxConnectionHistory, kDeviceAttributesIni, kConnectionField,
                                &changed);
          return TRUE;
        case IDOK:
          // Enter in the name field only moves on to the connection name and selects its text, so
          // that typing replaces it; the next Enter takes both texts. A mouse click on OK has
          // already moved the focus and takes them directly.
          if (GetFocus() == GetDlgItem(dialog, kName)) {
            HWND combo = GetDlgItem(dialog, kConnection);
            SetFocus(combo);
            SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
            return TRUE;
          }
          TakeOnePoint(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&p.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&p.tips, dialog, wParam, lParam);
      // FALSE lets Windows go on and set the normal cursor after the tooltip handling.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&p.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
