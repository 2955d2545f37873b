// The mounting-place dialogs (see place_dialogs.h). What they decide lives in place_definition and
// place_order; the procedures here route the controls to it and show the result.
#include "libs/places/place_dialogs.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/names.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/combo_history.h"
#include "common/base/memory_blocks.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "libs/places/place_definition.h"
#include "libs/places/place_order.h"
#include "libs/places/place_template_dialogs.h"
#include "libs/places/strip_template_dialogs.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Controls.
constexpr int kPlaceList = 10201, kFieldButton = 10202, kNameCombo = 10204, kPlannedCheck = 10205;
constexpr int kSizeCheck = 10206, kSlotList = 10207, kSlotName = 10208, kEditPlaces = 10209, kPanelCheck = 10214;
constexpr int kOrderButton = 10215, kDesignationEdit = 1656, kNewPlace = 1614, kIpButton = 13106;
constexpr int kStripTemplates = 32120;
constexpr int kPanelNameEdit = 32111, kSignEdit = 32112, kFirstEdit = 32113, kFunctionCombo = 32114;
constexpr int kIpText = 32104, kIpEdit = 32105, kHelpButton = 2082;
// Messages of the module's resource library.
constexpr int kEmptyMessage = 56, kUsedMessage = 57, kFullMessage = 60;
constexpr int kCablesMessage = 445, kNotStoredMessage = 991;
constexpr int kRailTitle = 22661, kPanelTitle = 22665;
constexpr WPARAM kDefaultWidthsItem = 1006;  // the system menu's "default column widths"
constexpr int kSlots = kMountingPlaceRails;
// The combo histories of the place names and the strip functions, with their add and delete buttons.
const char kHistoryFile[] = "TerminalsName.Ini";
const char kNameHistory[] = "PlaceNames";
const char kFunctionHistory[] = "RowFunctions";
constexpr int kAddName = 2071, kDeleteName = 2072, kAddFunction = 32320, kDeleteFunction = 32220;
// Posted by a list's selection: the pending in-place edit goes on in row lParam of list wParam.
constexpr UINT kContinueEdit = WM_APP + 62;

const char kRailText[] = "l\xe9""c.......";
const char kPlanned[] = "Tervezett.......";
const char kDisplayed[] = "Megjelen\xedtett";
const char kPaneled[] = "Paneles....";
const char kSmallPaneled[] = "Kispaneles........";
const char kNotPaneled[] = "Nem paneles.......";

// Kinds 2 and 4 are the stored paneled forms, 3 and 5 the same for a place not yet committed; 0
// and 1 have rails without panel names.
bool Paneled(int kind) { return kind >= 2 && kind <= 5; }

// State of the definition dialog, of which one can be open at a time. The choice and order dialogs
// share its row table, so whoever returns from a nested dialog has to fill its own list again.
struct DefinitionState {
  std::vector<MountingPlaceRecord> work;  // the working copy the module works on while open
  // The plan's own table, parked here while the plan's places pointer leads into the working copy.
  MountingPlaceRecord* storedPlaces = nullptr;
  int storedCount = 0, storedPosition = 1, storedSlot = 0;
  bool changed = false;
  PlaceDialogOptions options;
  bool cancelLocked = false;  // the module's dialog behind the extra button stored the places
  // The last designation that passed the check. Live edits overwrite the record at once, so this
  // is what a refused text falls back to.
  char savedDesignation[17] = {};
  // A counter rather than a flag, because SetText raises it inside sections that have raised it
  // already.
  int showing = 0;  // the dialog writes its own edits: their change notifications are not the user's
  HWND placeList = nullptr, slotList = nullptr;
  ListControlDesc places{}, slots{};
  std::vector<int> rows;  // the place list's rows: table positions - 1 in place order
  ToolTipSet tips{};
  HBITMAP submenu = nullptr;  // the picture of 32120, which opens a further dialog
  // The in-place edit that goes on in the row the list moves to (the key that left it).
  enum Pending { kNoEdit, kDesignationCell, kNameCell, kPanelCell, kSignCell, kFirstCell, kFunctionCell };
  // Compared with < and >= elsewhere: the two place cells must stay before the four slot cells.
  Pending pending = kNoEdit;
  int pendingKey = 0;
};
DefinitionState& D() {
  static DefinitionState state;
  return state;
}
// The slot shared by the dialogs; it outlives each of them. Code that uses it as an index relies
// on it being below kSlots.
int& Slot() {
  static int slot = 0;
  return slot;
}

// The new-place dialog's result.
struct NewPlace {
  char designation[17] = {};
  int kind = 1;
  int ip = 0;
};
NewPlace& N() {
  static NewPlace n;
  return n;
}

common::PlanDataState& Plan() { return common::PlanData(); }
// Look it up again after a change of the current position. While the definition dialog is open the
// pointer leads into the working copy; it is null when there are no places.
MountingPlaceRecord* Current() {
  common::PlanDataState& p = Plan();
  return p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
}
int ProjectField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

std::string Text(HWND dialog, int id) {
  char text[128] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}
// Raises the counter for the duration of the write, so that the control's change notification is
// not taken for typing.
void SetText(HWND dialog, int id, const std::string& text) {
  ++D().showing;
  SetDlgItemTextA(dialog, id, text.c_str());
  --D().showing;
}
void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
// Cuts to the target size and terminates; bytes behind the terminator keep their old content.
void Copy(char* to, size_t size, const std::string& text) { snprintf(to, size, "%s", text.c_str()); }

// The shared pattern. Dialogs work on copies of it, so its saved widths stay the defaults that the
// system menu command goes back to.
ListControlDesc& PlaceDesc() {
  static const int widths[] = {60, 70, 120, 80, 70, 50};
  static ListControlDesc d = common::MakeListControlDesc("SetPlaceList", 6, 13101, kPlaceList, widths);
  return d;
}
ListControlDesc& SlotDesc() {
  static const int widths[] = {90, 70, 40, 150};
  static ListControlDesc d = common::MakeListControlDesc("RowTermSet", 4, 32111, kSlotList, widths);
  return d;
}

// The place list again: its rows in place order, the current place selected.
void FillPlaceList(HWND dialog, ListControlDesc& desc) {
  DefinitionState& d = D();
  // The index comes first and the rows after it, each from the table as it is now; the current
  // place is then searched in the new rows.
  BuildSzerhelyIndex();
  d.rows = PlaceOrderRows(Plan().places, Plan().placeCount);
  HWND list = GetDlgItem(dialog, kPlaceList);
  int current = -1;
  for (size_t r = 0; r < d.rows.size(); ++r)
    if (d.rows[r] == Plan().currentPlacePosition - 1) current = static_cast<int>(r);
  ListControlResetItems(list, &desc, static_cast<int>(d.rows.size()), current);
  ListControlShowSelected(list, &desc);
}

// The rows hold zero-based table indexes while currentPlacePosition counts from 1, hence the minus
// one. -1 when the place is not in the rows.
int RowOfCurrent() {
  const DefinitionState& d = D();
  for (size_t r = 0; r < d.rows.size(); ++r)
    if (d.rows[r] == Plan().currentPlacePosition - 1) return static_cast<int>(r);
  return -1;
}

// ---- The definition dialog ----

void RedrawLists(HWND dialog) {
  InvalidateRect(GetDlgItem(dialog, kPlaceList), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, kSlotList), nullptr, FALSE);
}

void ShowSlot(HWND dialog) {
  const MountingPlaceRecord* p = Current();
  const int s = Slot();
  if (!p) {
    for (int id : {kPanelNameEdit, kSignEdit, kFirstEdit, kFunctionCombo}) SetText(dialog, id, "");
    return;
  }
  char rail[32];
  // A place without panels shows the rail's number and word instead of a name; slot 0 begins "1
  // .".
  snprintf(rail, sizeof rail, "%-2i.%s", s + 1, kRailText);
  SetText(dialog, kPanelNameEdit, Paneled(p->panel_kind) ? std::string(p->panel_names[s]) : std::string(rail));
  SetText(dialog, kSignEdit, p->rail_signs[s]);
  // The record keeps the first number less one, so 0 is shown as 1.
  SetText(dialog, kFirstEdit, std::to_string(p->strip_number_offsets[s] + 1));
  SetText(dialog, kFunctionCombo, p->rail_descriptions[s]);
}

// Writes the whole dialog from the current record. Edits not yet committed are lost here, so
// handlers commit before they come to it.
void ShowPlace(HWND dialog) {
  DefinitionState& d = D();
  const MountingPlaceRecord* p = Current();
  // The signs are appended to the buffers, so these must start out as empty strings.
  char field[8] = {}, place[8] = {};
  AppendFieldSign(field);
  AppendPlaceSign(place);
  const bool exists = p != nullptr;
  if (p) {
    const int index = p->field_number - 1;
    const common::ProjectStoreState& stores = common::Stores();
    std::string id = index >= 0 && index < 255 ? std::string(stores.fieldTable.field_ids[index],
                                                             strnlen(stores.fieldTable.field_ids[index],
                                                                     sizeof stores.fieldTable.field_ids[index]))
                                               : std::string("ME??");
    SetText(dialog, kFieldButton, std::string(field) + id);
    SetText(dialog, kDesignationEdit, std::string(place) + p->designation);
    SetText(dialog, kNameCombo, p->name);
    // What is shown now becomes the text to fall back to if the next edit is refused.
    Copy(d.savedDesignation, sizeof d.savedDesignation, p->designation);
  } else {
    SetText(dialog, kFieldButton, std::string(field) + "ME??");
    SetText(dialog, kDesignationEdit, std::string(place) + "?????");
    SetText(dialog, kNameCombo, Plan().defaultPlaceName);
  }
  const int kind = p ? p->panel_kind : 0;
  const bool planned = p && p->planned_flag != 0;
  SetText(dialog, kPlannedCheck, planned || !p ? kPlanned : kDisplayed);
  CheckDlgButton(dialog, kPlannedCheck, planned ? BST_CHECKED : BST_UNCHECKED);
  SetText(dialog, kPanelCheck, Paneled(kind) ? kPaneled : kNotPaneled);
  CheckDlgButton(dialog, kPanelCheck, Paneled(kind) ? BST_CHECKED : BST_UNCHECKED);
  SetText(dialog, kSizeCheck, kind == 2 || kind == 3 ? kPaneled : kind == 4 || kind == 5 ? kSmallPaneled : kNotPaneled);
  CheckDlgButton(dialog, kSizeCheck, kind == 4 || kind == 5 ? BST_CHECKED : BST_UNCHECKED);
  char ip[32] = "-";
  // The code is shown for planned places alone; a displayed place, or code 0, shows "-".
  if (planned && p->protection_class) IPTextSet(p->protection_class, ip, sizeof ip);
  SetText(dialog, kIpButton, ip);

  Enable(dialog, kIpButton, planned);
  // Panels can be switched on or off just for the odd kinds, that is before the place is
  // committed; later the kind is 0, 2 or 4 and the box stays disabled.
  Enable(dialog, kPanelCheck, kind == 1 || kind == 3 || kind == 5);
  Enable(dialog, kSizeCheck, kind >= 2 && kind <= 5);
  for (int id : {kFieldButton, kDesignationEdit, kNameCombo, kPlannedCheck, kPlaceList, kSignEdit, kFirstEdit,
                 kFunctionCombo, 32120, 32220, 32320, 2071, 2072})
    Enable(dialog, id, exists);
  // Without panels this edit shows fixed rail text, so it takes no typing.
  Enable(dialog, kPanelNameEdit, exists && Paneled(kind));
  Enable(dialog, kOrderButton, Plan().numberedPlaces > 1);
  Enable(dialog, kSlotList, exists);
  ShowSlot(dialog);
  RedrawLists(dialog);
}

void MarkChanged() { D().changed = true; }

// The designation edit into the current place; a refused text brings the saved one back.
void CommitDesignation(HWND dialog) {
  DefinitionState& d = D();
  common::PlanDataState& p = Plan();
  if (!Current()) return;
  std::string typed = Text(dialog, kDesignationEdit);
  char sign[8] = {};
  AppendPlaceSign(sign);
  // The place sign that the edit shows in front of the designation is not part of it.
  if (sign[0] && typed.compare(0, strlen(sign), sign) == 0 && sign[0] != '+') typed.erase(0, strlen(sign));
  // The text as the live edit left it, kept to see at the end whether the record really changed.
  const std::string before = Current()->designation;
  // The live edits stored the text already: the check runs against the designation it replaced.
  Copy(Current()->designation, sizeof Current()->designation, d.savedDesignation);
  // With "A1" saved and "A2" typed, the record is back at "A1" for this call, so "A2" is tested as
  // a new text. Tested against itself it would come back as Unchanged, and a duplicate would need
  // no prior value to return to.
  switch (CommitPlaceDesignation(p.places, p.placeCount, p.currentPlacePosition - 1, typed.c_str())) {
    case PlaceTextCommit::Stored:
      MarkChanged();
      break;
    case PlaceTextCommit::Empty:
      StrovanBoxQuestion(dialog, Resources(), kEmptyMessage, "", 16, 0);
      break;
    case PlaceTextCommit::Used:
      StrovanBoxQuestion(dialog, Resources(), kUsedMessage, typed.c_str(), 16, 0);
      break;
    case PlaceTextCommit::Unchanged:
      break;
  }
  // Catches the case where a refused text is replaced by the saved one: the record differs from
  // what the live edit had put there.
  if (before != Current()->designation) MarkChanged();
  Copy(d.savedDesignation, sizeof d.savedDesignation, Current()->designation);
  char place[8] = {};
  AppendPlaceSign(place);
  // The edit is rewritten from the record, so a refused or cut text disappears and the sign stands
  // in front again.
  SetText(dialog, kDesignationEdit, std::string(place) + Current()->designation);
  RedrawLists(dialog);
}

void CommitName(HWND dialog) {
  MountingPlaceRecord* p = Current();
  if (!p) return;
  // Cut to 32 before the comparison; a longer text would otherwise differ from the stored name
  // each time and mark a change.
  const std::string typed = Text(dialog, kNameCombo).substr(0, 32);
  if (typed == p->name) return;
  Copy(p->name, sizeof p->name, typed);
  MarkChanged();
}

// Writes the fields into the slot that Slot() names now, so it has to run before the slot or the
// current place changes.
void CommitSlot(HWND dialog) {
  MountingPlaceRecord* p = Current();
  if (!p) return;
  const int s = Slot();
  // Without panels the edit holds the rail text made by ShowSlot, which must not end up as a panel
  // name.
  if (Paneled(p->panel_kind)) {
    const std::string name = Text(dialog, kPanelNameEdit).substr(0, 16);
    if (name != p->panel_names[s]) Copy(p->panel_names[s], sizeof p->panel_names[s], name), MarkChanged();
  }
  const std::string sign = Text(dialog, kSignEdit).substr(0, 16);
  if (sign != p->rail_signs[s]) Copy(p->rail_signs[s], sizeof p->rail_signs[s], sign), MarkChanged();
  // An empty or out-of-range number is passed over silently and the stored one stays.
  if (CommitFirstNumber(*p, s, Text(dialog, kFirstEdit).c_str())) MarkChanged();
  const std::string function = Text(dialog, kFunctionCombo).substr(0, 32);
  if (function != p->rail_descriptions[s]) Copy(p->rail_descriptions[s], 33, function), MarkChanged();
}

// Puts what is still in the controls into the current record; needed before another dialog, a file
// or the store reads the working copy.
void CommitAll(HWND dialog) {
  CommitDesignation(dialog);
  CommitSlot(dialog);
  CommitName(dialog);
}

// 10202: the place moved to another field.
void ChangeField(HWND dialog) {
  MountingPlaceRecord* p = Current();
  if (!p) return;
  const int field = SelectFieldDialog(dialog, 0, 0, p->field_number);
  // A result below 1 or the same field leaves the place alone.
  if (field < 1 || field == p->field_number) return;
  // Settles the designation first, so the search in the other field uses an accepted text and not
  // one that is half typed.
  CommitDesignation(dialog);
  common::PlanDataState& plan = Plan();
  // Designations are unique within a field, so the move is refused when the target field already
  // has this one.
  if (PlaceDesignationUsed(plan.places, plan.placeCount, field, p->designation, plan.currentPlacePosition - 1)) {
    StrovanBoxQuestion(dialog, Resources(), kUsedMessage, p->designation, 16, 0);
    return;
  }
  // With a current field of 255 the cable check is skipped; otherwise a hit keeps the place in its
  // field.
  if (ProjectField() != 255 && CheckSzerhelyCodeAndCables(plan.currentPlacePosition)) {
    const int index = p->field_number - 1;
    const common::ProjectStoreState& stores = common::Stores();
    char text[64];
    // The precision stops after 16 characters even when the id fills its array without a
    // terminator.
    snprintf(text, sizeof text, "=%.16s, [%i]", index >= 0 && index < 255 ? stores.fieldTable.field_ids[index] : "",
             p->field_number);
    StrovanBoxQuestion(dialog, Resources(), kCablesMessage, text, 16, 0);
    return;
  }
  p->field_number = static_cast<uint8_t>(field);
  MarkChanged();
  // ShowPlace below reloads the name from the record, so a name still in the combo has to be
  // stored first.
  CommitName(dialog);
  ShowPlace(dialog);
}

// 1614: the new-place dialog until a place is added or it is cancelled.
void AddMountingPlace(HWND dialog) {
  CommitName(dialog);
  CommitSlot(dialog);
  // Cleared once, outside the loop: after a refused designation the dialog opens again with what
  // the user entered.
  N() = NewPlace();
  common::PlanDataState& p = Plan();
  DefinitionState& d = D();
  for (;;) {
    if (DialogBoxParamA(Resources(), "SzerelesNameBox", dialog, SzerhelyNameDlg, 0) != 1) return;
    int at = -1;
    // Works straight on the plan's count, so an added record is visible to the lists at once; the
    // capacity is the size of the working copy.
    const NewPlaceResult r = AddPlaceRecord(p.places, &p.placeCount, static_cast<int>(d.work.size()),
                                            N().designation, ProjectField(), N().kind, N().ip, p.defaultPlaceName, &at);
    if (r == NewPlaceResult::Empty) {
      StrovanBoxQuestion(dialog, Resources(), kEmptyMessage, "", 16, 0);
      continue;
    }
    if (r == NewPlaceResult::Used) {
      StrovanBoxQuestion(dialog, Resources(), kUsedMessage, N().designation, 16, 0);
      continue;
    }
    if (r == NewPlaceResult::Full) {
      StrovanBoxQuestion(dialog, Resources(), kFullMessage, "", 16, 0);
      return;
    }
    // The new record's index counts from 0, the current position from 1.
    p.currentPlacePosition = at + 1;
    Slot() = 0;
    MarkChanged();
    // The list goes first, as it rebuilds the rows and selects the new place; ShowPlace then fills
    // the fields.
    FillPlaceList(dialog, d.places);
    ShowPlace(dialog);
    return;
  }
}

void CloseDefinition(HWND dialog);

// OK: false when the dialog did not end with 1 (the new places could not get their elements).
bool CommitOk(HWND dialog) {
  CommitAll(dialog);
  common::PlanDataState& p = Plan();
  // A new element, or a kind byte brought to its stored form, is a change: the working copy then
  // goes back into the table on the dialog's end.
  bool anyNew = false;
  // Has to look before CommitNewPlaceElements runs, which replaces the -1 elements and the odd
  // kinds and so removes the traces of a new place.
  for (int i = 0; i < p.placeCount; ++i) {
    const uint8_t kind = p.places[i].panel_kind;
    anyNew = anyNew || p.places[i].list_element == -1 || kind == 1 || kind == 3 || kind == 5;
  }
  if (!CommitNewPlaceElements(p.places, p.placeCount, common::Stores().fieldUnit)) {
    // The elements made so far are gone again. The single-line build drops the dialog's changes
    // then, unless its places were stored already: then the dialog stays open as here.
    if (D().options.failedElementsCancel && !D().cancelLocked) {
      // The dialog is closed here with 0, which makes RunMountingPlaceDialog put the old table
      // back. The false result keeps the caller from closing it a second time.
      CloseDefinition(dialog);
      EndDialog(dialog, 0);
      return false;
    }
    StrovanBoxQuestion(dialog, Resources(), kNotStoredMessage, "", 16, 0);
    return false;
  }
  if (anyNew) MarkChanged();
  return true;
}

void SelectPlaceRow(HWND dialog, LPARAM row) {
  DefinitionState& d = D();
  // Rows outside the table beep and change nothing.
  if (row < 0 || row >= static_cast<LPARAM>(d.rows.size())) {
    MessageBeep(0);
    return;
  }
  // With rows {2, 0, 1}, row 0 leads to position 3.
  const int position = d.rows[static_cast<size_t>(row)] + 1;
  // Selecting the current place again, as a refill does, must not commit or reload anything.
  if (position == Plan().currentPlacePosition) return;
  // All three commits write into the current place, so they must be done before the position below
  // moves on.
  CommitSlot(dialog);
  CommitDesignation(dialog);
  CommitName(dialog);
  Plan().currentPlacePosition = position;
  Slot() = 0;
  BuildSzerhelyIndex();
  ShowPlace(dialog);
  // The edit goes on after this notification, from the dialog's own loop.
  if (d.pending == DefinitionState::kDesignationCell || d.pending == DefinitionState::kNameCell)
    PostMessageA(dialog, kContinueEdit, kPlaceList, row);
}
void OnPlaceRow(HWND dialog, LPARAM row) { SelectPlaceRow(dialog, row); }

void OnSlotRow(HWND dialog, LPARAM row) {
  if (row < 0 || row >= kSlots) {
    MessageBeep(0);
    return;
  }
  // The list's own selection while the dialog fills it is no edit: the fields do not show the
  // slot yet, and committing them would blank its texts.
  if (!D().showing) CommitSlot(dialog);
  // From here on the fields belong to the new slot; ShowSlot reloads them right away so that a
  // later commit does not write the old slot's texts into it.
  Slot() = static_cast<int>(row);
  ShowSlot(dialog);
  const DefinitionState::Pending pending = D().pending;
  // Posted, so that the list finishes its own selection before a new edit box opens over it.
  if (!D().showing && pending >= DefinitionState::kPanelCell) PostMessageA(dialog, kContinueEdit, kSlotList, row);
}

// ---- In-place edits of the two lists ----

void RedrawRow(HWND list, int row) {
  if (list && row >= 0) ListView_RedrawItems(list, row, row);
}

// A text box over a cell whose every change goes into the dialog's field (which stores it as a
// live edit); the key that left it decides whether the edit goes on in the next row.
void EditCellText(HWND dialog, HWND list, ListControlDesc* desc, int column, int field, int maxLength,
                  DefinitionState::Pending kind) {
  DefinitionState& d = D();
  char text[40] = {};
  // The limit plus the terminator must fit the 40-byte buffer; the callers pass 17 at most.
  GetDlgItemTextA(dialog, field, text, maxLength + 1);
  int key = 0;
  ListControlTextEdit(dialog, list, desc, column, text, maxLength, field, &key, 1, nullptr);
  // A key of 0 means the edit did not end by a key that goes on, so nothing is pending.
  d.pending = key ? kind : DefinitionState::kNoEdit;
  d.pendingKey = key;
}

// A history drop-down over a cell: a different choice (true) is in `text`. The key that leaves it
// may already have moved the list on, so the caller stores the choice into the row it was made for.
bool EditCellHistory(HWND dialog, HWND list, int row, int column, int field, const char* section, int rowCount,
                     DefinitionState::Pending kind, char (&text)[33]) {
  DefinitionState& d = D();
  memset(text, 0, sizeof text);
  // The drop-down starts from the text of the dialog's field, not from the list cell.
  GetDlgItemTextA(dialog, field, text, sizeof text);
  int key = 0;
  const bool chosen = ListControlComboEditCell(dialog, list, row, column, text, sizeof text, section, kHistoryFile,
                                               rowCount, &key) != 0;
  // Noted even when no new choice was made, so moving on through unchanged cells keeps the edit
  // going.
  d.pending = key ? kind : DefinitionState::kNoEdit;
  d.pendingKey = key;
  return chosen;
}

void EditPlaceCell(HWND dialog, DefinitionState::Pending kind) {
  DefinitionState& d = D();
  const int row = d.places.current_item;
  // Taken before the edit starts, because the current place may be another one by the time it
  // ends.
  MountingPlaceRecord* place = Current();
  if (!place || row < 0) return;
  if (kind == DefinitionState::kDesignationCell) {
    // 17 leaves room for the sign in front of the 16 characters.
    EditCellText(dialog, d.placeList, &d.places, 1, kDesignationEdit, 17, kind);
    CommitDesignation(dialog);
  } else {
    char text[33];
    if (EditCellHistory(dialog, d.placeList, row, 2, kNameCombo, kNameHistory, static_cast<int>(d.rows.size()), kind,
                        text) &&
        strncmp(text, place->name, 32) != 0) {
      Copy(place->name, sizeof place->name, text);
      MarkChanged();
      // If the list has moved on, the combo already shows another place's name and must not be
      // overwritten.
      if (Current() == place) SetText(dialog, kNameCombo, text);
    }
  }
  // Redraws the row that was edited, even if the selection is elsewhere by now.
  RedrawRow(d.placeList, row);
}

void EditSlotCell(HWND dialog, DefinitionState::Pending kind) {
  DefinitionState& d = D();
  MountingPlaceRecord* p = Current();
  const int row = Slot();
  if (!p) return;
  switch (kind) {
    case DefinitionState::kPanelCell:
      // The first column of a rail is a fixed text, so there is nothing to edit; the pending edit
      // ends here too.
      if (!Paneled(p->panel_kind)) {
        d.pending = DefinitionState::kNoEdit;
        MessageBeep(0);
        return;
      }
      EditCellText(dialog, d.slotList, &d.slots, 0, kPanelNameEdit, 16, kind);
      break;
    case DefinitionState::kSignCell: EditCellText(dialog, d.slotList, &d.slots, 1, kSignEdit, 16, kind); break;
    case DefinitionState::kFirstCell: EditCellText(dialog, d.slotList, &d.slots, 2, kFirstEdit, 4, kind); break;
    case DefinitionState::kFunctionCell: {
      char text[33];
      if (EditCellHistory(dialog, d.slotList, row, 3, kFunctionCombo, kFunctionHistory, kSlots, kind, text) &&
          strncmp(text, p->rail_descriptions[row], 32) != 0) {
        // Goes into the remembered row, not into Slot(), which may have moved on.
        Copy(p->rail_descriptions[row], 33, text);
        MarkChanged();
        if (Slot() == row) SetText(dialog, kFunctionCombo, text);
      }
      break;
    }
    default: return;
  }
  // When the slot has changed, OnSlotRow committed the fields on the way; committing now would act
  // on the new slot instead.
  if (Slot() == row) CommitSlot(dialog);
  RedrawRow(d.slotList, row);
}

// Double clicks: the place list's columns edit in place or act as their buttons.
void OnPlaceDoubleClick(HWND dialog) {
  DefinitionState& d = D();
  if (!d.placeList || !Current()) return;
  // A double click starts afresh: a continuation still waiting in the message queue finds nothing
  // to go on with.
  d.pending = DefinitionState::kNoEdit;
  const LVHITTESTINFO hit = ListHitAtCursor(d.placeList);
  if (hit.iItem < 0) return;
  // By column: 0, 3, 4 and 5 act as the button given here; the zeros of 1 and 2 are not used,
  // since those columns are edited in place.
  static const int kColumnCommands[6] = {kFieldButton, 0, 0, kPlannedCheck, kSizeCheck, kIpButton};
  if (hit.iSubItem == 1) EditPlaceCell(dialog, DefinitionState::kDesignationCell);
  else if (hit.iSubItem == 2) EditPlaceCell(dialog, DefinitionState::kNameCell);
  else if (hit.iSubItem >= 0 && hit.iSubItem < 6) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(kColumnCommands[hit.iSubItem]), 0);
}

void OnSlotDoubleClick(HWND dialog) {
  DefinitionState& d = D();
  if (!d.slotList || !Current()) return;
  d.pending = DefinitionState::kNoEdit;
  const LVHITTESTINFO hit = ListHitAtCursor(d.slotList);
  if (hit.iItem < 0 || hit.iSubItem < 0 || hit.iSubItem > 3) return;
  // Column 0 gives kPanelCell and column 3 kFunctionCell, so the last four enum values have to
  // keep the order of the columns.
  EditSlotCell(dialog, static_cast<DefinitionState::Pending>(DefinitionState::kPanelCell + hit.iSubItem));
}

// Only the row the list moved to last: a notification of the edited row itself may have come
// before it.
void ContinueEdit(HWND dialog, int list, int row) {
  DefinitionState& d = D();
  const DefinitionState::Pending pending = d.pending;
  // Cleared before anything else, so one key continues the edit once even if several messages were
  // posted.
  d.pending = DefinitionState::kNoEdit;
  if (pending == DefinitionState::kNoEdit) return;
  // A message for a row that is no longer current is dropped, and the enum order makes sure that a
  // place cell is not continued in the slot list.
  if (list == kPlaceList && row == d.places.current_item && pending <= DefinitionState::kNameCell) {
    ListControlKeyScroll(d.placeList, row, d.pendingKey);
    EditPlaceCell(dialog, pending);
  } else if (list == kSlotList && row == Slot() && pending >= DefinitionState::kPanelCell) {
    ListControlKeyScroll(d.slotList, row, d.pendingKey);
    EditSlotCell(dialog, pending);
  }
}

// A place dragged within the list moves to the row it is dropped on; only while the field store
// may be written.
ListControlDesc*& FilledDesc();
HWND& FilledDialog();
// Below two rows there is nothing to reorder.
bool PlaceDragAllowed() {
  const Ond* ond = TheOnd();
  return ond && ond->field_store_writable != 0 && D().rows.size() >= 2;
}
void DropPlace(HWND dialog) {
  // Ends the drag in any case, before the checks can return; a negative target is a drop outside
  // the rows.
  const int target = ListControlDragEnd();
  if (target < 0 || !Current()) return;
  // The move ends in ShowPlace, which would overwrite texts not yet stored.
  CommitAll(dialog);
  FilledDialog() = dialog;
  // Tells MovePlaceInOrder which list to refill; without both pointers it would change the order
  // but leave the list as it was.
  FilledDesc() = &D().places;
  if (MovePlaceInOrder(1, target)) {
    MarkChanged();
    ShowPlace(dialog);
  }
}

void InitDefinition(HWND dialog) {
  DefinitionState& d = D();
  SendDlgItemMessageA(dialog, kDesignationEdit, EM_LIMITTEXT, 17, 0);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, 32, 0);
  SendDlgItemMessageA(dialog, kPanelNameEdit, EM_LIMITTEXT, 16, 0);
  SendDlgItemMessageA(dialog, kSignEdit, EM_LIMITTEXT, 16, 0);
  SendDlgItemMessageA(dialog, kFirstEdit, EM_LIMITTEXT, 4, 0);
  SendDlgItemMessageA(dialog, kFunctionCombo, CB_LIMITTEXT, 32, 0);
  // Copies, so that width changes made by the user do not reach the shared pattern.
  d.places = PlaceDesc();
  d.slots = SlotDesc();
  const MountingPlaceRecord* p = Current();
  // The title is picked once, from the place that is current when the dialog opens.
  d.slots.first_title_id = p && Paneled(p->panel_kind) ? kPanelTitle : kRailTitle;
  d.placeList = InitListControlColumns(dialog, Resources(), &d.places, kUserListIni);
  d.slotList = InitListControlColumns(dialog, Resources(), &d.slots, kUserListIni);
  SetDlgSysMenu(dialog);
  // Filling the lists and combos sends notifications; with the counter raised, OnSlotRow does not
  // commit the still empty fields into the first slot.
  ++d.showing;
  LoadComboHistory(dialog, kNameCombo, kNameHistory, kHistoryFile);
  LoadComboHistory(dialog, kFunctionCombo, kFunctionHistory, kHistoryFile);
  ListControlResetItems(d.slotList, &d.slots, kSlots, Slot());
  --d.showing;
  d.pending = DefinitionState::kNoEdit;
  // The rows must exist before the fields are shown, since ShowPlace redraws the list that is
  // drawn from them.
  FillPlaceList(dialog, d.places);
  ShowPlace(dialog);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const int tips[][3] = {{2072, 15002, TOOLTIP_SOURCE_HUBRIX}, {2071, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {32101, 4605, TOOLTIP_SOURCE_MODULE}, {32102, 4606, TOOLTIP_SOURCE_MODULE},
                         {kFieldButton, 4607, TOOLTIP_SOURCE_MODULE}, {kIpButton, 1675, TOOLTIP_SOURCE_MODULE},
                         {kStripTemplates, 22670, TOOLTIP_SOURCE_MODULE}, {32220, 15002, TOOLTIP_SOURCE_HUBRIX},
                         {32320, 15001, TOOLTIP_SOURCE_HUBRIX}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&d.tips, dialog, t[0], t[1], t[2]);
  if (d.options.extraButton) {
    // Set here once; ShowPlace leaves the extra button alone.
    Enable(dialog, d.options.extraButton, d.options.extraEnabled);
    if (d.options.extraTooltip && GetDlgItem(dialog, d.options.extraButton))
      SetToolTipWindow(&d.tips, dialog, d.options.extraButton, d.options.extraTooltip, TOOLTIP_SOURCE_MODULE);
  }
  // The button does not take over the bitmap from BM_SETIMAGE, so it is kept for CloseDefinition
  // to delete.
  d.submenu = LoadBitmapA(Resources(), "ButtonSubmenu");
  if (d.submenu)
    SendDlgItemMessageA(dialog, kStripTemplates, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(d.submenu));
}

// Each path that ends the dialog calls this just before EndDialog, while the controls still exist.
void CloseDefinition(HWND dialog) {
  DefinitionState& d = D();
  DestroyToolTipWindow(&d.tips, dialog);
  if (d.submenu) DeleteObject(d.submenu);
  // Cleared with the deletion, so that a second call would not delete the handle twice.
  d.submenu = nullptr;
  CloseListControl(&d.placeList, &d.places, kUserListIni);
  CloseListControl(&d.slotList, &d.slots, kUserListIni);
  FreeStripFunctionTemplateTables();
}

// The module's button: its dialog works on the working copy and stores it.
void RunExtraCommand(HWND dialog) {
  DefinitionState& d = D();
  // The module's command works on the records, not on the controls, so the typed texts must be in
  // them first.
  CommitAll(dialog);
  if (!d.options.extraCommand || !d.options.extraCommand(dialog)) return;
  // From here on Cancel could no longer take back what has been stored, so it is locked for the
  // rest of this run.
  d.cancelLocked = true;
  Enable(dialog, IDCANCEL, false);
  MarkChanged();
  FillPlaceList(dialog, d.places);
  ShowPlace(dialog);
}

// A case that breaks ends in ShowPlace, which reloads the controls from the record; a case that
// returns leaves them as they are or has redrawn them itself.
void DefinitionCommand(HWND dialog, int id, int code) {
  MountingPlaceRecord* p = Current();
  // The id comes from the options and cannot be a case label, so it is tested before the switch.
  if (D().options.extraButton && id == D().options.extraButton) {
    RunExtraCommand(dialog);
    return;
  }
  switch (id) {
    case IDOK:
      // False means either that the dialog stays open or that CommitOk has ended it already.
      if (CommitOk(dialog)) {
        CloseDefinition(dialog);
        EndDialog(dialog, 1);
      }
      return;
    case IDCANCEL:
      // A cancel that still arrives after the places were stored beeps and leaves the dialog open.
      if (D().cancelLocked) {
        MessageBeep(0);
        return;
      }
      CloseDefinition(dialog);
      EndDialog(dialog, 0);
      return;
    case kDesignationEdit:
      // The live edit: stored at once, without the duplicate check.
      if (code == EN_CHANGE && !D().showing && p) {
        std::string typed = Text(dialog, kDesignationEdit);
        char sign[8] = {};
        AppendPlaceSign(sign);
        if (sign[0] && sign[0] != '+' && typed.compare(0, strlen(sign), sign) == 0) typed.erase(0, strlen(sign));
        if (!typed.empty() && typed[0] == '+') typed.erase(0, 1);
        // savedDesignation is left alone on purpose: CommitDesignation needs the text from before
        // the typing to undo a duplicate.
        if (typed != p->designation) Copy(p->designation, sizeof p->designation, typed), MarkChanged();
      }
      return;
    case kPanelNameEdit:
    case kSignEdit:
    case kFirstEdit:
      // Each keystroke commits all fields of the slot; unchanged ones fall out in the comparisons.
      if (code == EN_CHANGE && !D().showing && p) CommitSlot(dialog);
      return;
    case kNameCombo:
      if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !D().showing) CommitName(dialog);
      return;
    case kFunctionCombo:
      if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !D().showing) CommitSlot(dialog);
      return;
    case kPlannedCheck:
      if (!p) return;
      // The redraw after the switch reloads both texts, so they are stored first; the same holds
      // for the two toggles below.
      CommitDesignation(dialog);
      CommitName(dialog);
      p->planned_flag = p->planned_flag ? 0 : 1;
      MarkChanged();
      break;
    case kSizeCheck:
      if (!p) return;
      CommitDesignation(dialog);
      CommitName(dialog);
      // Turns 2 into 4 or 3 into 5 and back; kinds without panels beep.
      if (ToggleSmallPanels(*p)) MarkChanged();
      else MessageBeep(0);
      break;
    case kPanelCheck:
      if (!p) return;
      CommitDesignation(dialog);
      CommitName(dialog);
      // Turning panels off and on again loses the small size: 5 goes to 1, and 1 to 3.
      if (ToggleNewPlacePanels(*p)) MarkChanged();
      else MessageBeep(0);
      break;
    case kIpButton:
      // The code belongs to planned places; the button is disabled otherwise, and a double click
      // in the list's last column also arrives here.
      if (!p || !p->planned_flag) {
        MessageBeep(0);
        return;
      }
      {
        // Edited in a copy, so the record changes just when the dialog confirms a different value.
        int code32 = p->protection_class;
        if (IPSet(dialog, kIpButton, &code32) == 1 && code32 != p->protection_class) {
          p->protection_class = code32;
          MarkChanged();
        }
      }
      break;
    case kFieldButton:
      ChangeField(dialog);
      return;
    case kNewPlace:
      AddMountingPlace(dialog);
      return;
    case kOrderButton:
      CommitDesignation(dialog);
      CommitName(dialog);
      // Reorders the same working copy; it marks the change itself.
      DialogBoxParamA(Resources(), "SzerhelyRendezBox", dialog, SzerhelyRendDlg, 0);
      // The order dialog has replaced the shared rows, so this list must be filled from them
      // again.
      FillPlaceList(dialog, D().places);
      break;
    case 32101:
      // The template is written from the records, so open edits go into them first.
      CommitAll(dialog);
      SavePlaceTemplateFile(dialog);
      return;
    case 32102:
      CommitAll(dialog);
      // The size of the working copy is passed as the room available for loaded places.
      if (LoadPlaceTemplateFile(dialog, static_cast<int>(D().work.size()))) {
        MarkChanged();
        FillPlaceList(dialog, D().places);
      }
      break;
    case 32120:
      CommitAll(dialog);
      if (EditStripFunctions(dialog)) MarkChanged();
      break;
    case kAddName:
    case kDeleteName:
    case kAddFunction:
    case kDeleteFunction: {
      // One handler for both histories: the id selects the combo and its section, and add or
      // delete.
      const bool name = id == kAddName || id == kDeleteName;
      const int combo = name ? kNameCombo : kFunctionCombo;
      const char* section = name ? kNameHistory : kFunctionHistory;
      int historyChanged = 0;
      ++D().showing;  // the reloaded drop-down is no edit of the place
      if (id == kAddName || id == kAddFunction) AddComboTextToHistory(dialog, combo, section, kHistoryFile, 33, &historyChanged);
      else DeleteComboTextFromHistory(dialog, combo, section, kHistoryFile, 33, &historyChanged);
      --D().showing;
      return;
    }
    case kHelpButton:
      OpenPlaceDialogHelp(dialog, 151);
      return;
    default:
      return;
  }
  // Reached by the cases that break, including those where a toggle was refused, so a check box
  // that flipped itself is set back.
  ShowPlace(dialog);
}

// ---- The choice dialog ----

void ShowChoice(HWND dialog) {
  ShowPlaceDataFields(dialog);
  FillPlacePanelList(dialog);
}

// Like SelectPlaceRow but without commits, as this dialog has no fields of the place to edit.
void OnChoiceRow(HWND dialog, LPARAM row) {
  DefinitionState& d = D();
  if (row < 0 || row >= static_cast<LPARAM>(d.rows.size())) {
    MessageBeep(0);
    return;
  }
  const int position = d.rows[static_cast<size_t>(row)] + 1;
  if (position == Plan().currentPlacePosition) return;
  Plan().currentPlacePosition = position;
  Slot() = 0;
  BuildSzerhelyIndex();
  ShowChoice(dialog);
}

// A copy of its own, so the choice dialog's column widths are separate from those of the other
// place lists.
ListControlDesc& ChoiceDesc() {
  static ListControlDesc d = PlaceDesc();
  return d;
}
ListControlDesc& OrderDesc() {
  static ListControlDesc d = PlaceDesc();
  return d;
}
HWND& ChoiceList() {
  static HWND list = nullptr;
  return list;
}
// Set by each successful move and cleared when the order dialog opens; on Cancel it decides
// whether the order is written again.
bool& OrderChanged() {
  static bool changed = false;
  return changed;
}
ListControlDesc*& FilledDesc() {  // the place list that MovePlaceInOrder refills
  static ListControlDesc* desc = nullptr;
  return desc;
}
HWND& FilledDialog() {
  static HWND dialog = nullptr;
  return dialog;
}

void OnOrderRow(HWND dialog, LPARAM row) {
  DefinitionState& d = D();
  if (row < 0 || row >= static_cast<LPARAM>(d.rows.size())) {
    MessageBeep(0);
    return;
  }
  // The current place's own row is ignored, which also stops the selection made by a refill from
  // moving the place again.
  if (d.rows[static_cast<size_t>(row)] == Plan().currentPlacePosition - 1) return;
  FilledDialog() = dialog;
  FilledDesc() = &OrderDesc();
  // In this dialog choosing a row is the move itself: the current place goes to the chosen row.
  MovePlaceInOrder(1, static_cast<int>(row));
}

void DrawPlaceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  const DefinitionState& d = D();
  // With no rows the vector's data pointer may be null, so the count passed along is 0 as well.
  DrawPlaceFieldListItem(item, desc, Plan().places, d.rows.data(), d.rows.empty() ? 0 : Plan().placeCount, nullptr,
                         kPlaceListColoured);
}

}  // namespace

void OpenPlaceDialogHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Logical", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

int CurrentPlaceSlot() { return Slot(); }
// A slot outside the range falls back to the first one, which keeps the indexing elsewhere in
// bounds.
void SetCurrentPlaceSlot(int slot) { Slot() = slot >= 0 && slot < kSlots ? slot : 0; }

// Paints one slot row: background, then four cells with separators. The row's item data is the
// slot index.
void DrawPlaceListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const MountingPlaceRecord* place,
                       int placeExists) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  HDC dc = item->hDC;
  const int slot = static_cast<int>(item->itemData);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  // A selected row without a place is grey instead of blue; an unselected one that is disabled or
  // has no place is light grey.
  if (selected && placeExists && place) back = RGB(0, 0, 127), text = RGB(255, 255, 255);
  else if (selected) back = RGB(146, 146, 146);
  else if (disabled || !placeExists || !place) back = RGB(192, 192, 192);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  // Returns after the background is filled, so an empty row is still painted over.
  if (!place || slot < 0 || slot >= kSlots) return;
  ReadListColumnWidths(item, desc);
  const bool paneled = Paneled(place->panel_kind);
  char rail[32];
  snprintf(rail, sizeof rail, "%2i.%s", slot + 1, kRailText);
  char first[16];
  snprintf(first, sizeof first, "%i", place->strip_number_offsets[slot] + 1);
  // A text that may fill its whole array is measured with strnlen, so reading stops at 33
  // characters.
  const std::string cells[4] = {paneled ? std::string(place->panel_names[slot]) : std::string(rail),
                                std::string("-") + place->rail_signs[slot], first,
                                std::string(place->rail_descriptions[slot], strnlen(place->rail_descriptions[slot], 33))};
  RECT cell = item->rcItem;
  SetTextColor(dc, text);
  for (int c = 0; c < 4; ++c) {
    // The widths were read just above for this draw, so a column being resized is followed.
    cell.right = cell.left + desc->current_widths[c];
    COLORREF cellBack = back;
    // The rail text cannot be edited, which the grey cell shows; a selected row keeps the
    // selection colour throughout.
    if (c == 0 && !paneled && !selected) {
      cellBack = RGB(230, 230, 230);
      HBRUSH b = CreateSolidBrush(cellBack);
      FillRect(dc, &cell, b);
      DeleteObject(b);
    }
    SetBkColor(dc, cellBack);
    // Each cell is drawn from a writable buffer of its own, passed with its size, and not from the
    // record's text.
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%s", cells[c].c_str());
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                     DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // A two-pixel separator after every column but the last.
    if (c < 3) {
      RECT line = {cell.right - 2, cell.top, cell.right, cell.bottom};
      HBRUSH b = CreateSolidBrush(RGB(190, 190, 190));
      FillRect(dc, &line, b);
      DeleteObject(b);
    }
    cell.left = cell.right;
  }
}

// Speaks to a list box (LB_ messages), while the definition dialog has a list control under the
// same id; it fits the choice dialog alone.
void FillPlacePanelList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kSlotList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  SetDlgItemTextA(dialog, kSlotName, "");
  const MountingPlaceRecord* p = Current();
  const int kind = p ? p->panel_kind : 0;
  // Any kind but 0 leaves the list enabled, yet only 2 and 4 get rows; for these a place exists,
  // so p is not null below.
  EnableWindow(list, kind != 0 ? TRUE : FALSE);
  if (kind != 2 && kind != 4) return;
  for (int s = 0; s < kSlots; ++s) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p->panel_names[s]));
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(Slot()), 0);
  SetDlgItemTextA(dialog, kSlotName, p->panel_names[Slot()]);
}

int MovePlaceInOrder(int refill, int target) {
  DefinitionState& d = D();
  const int from = RowOfCurrent();
  // The call goes to the overload that works on the row table; if it refuses the move, neither
  // numbers nor index are touched.
  if (from < 0 || !MovePlaceInOrder(d.rows, from, target)) return 0;
  OrderChanged() = true;
  // The new order becomes permanent in the place numbers, and the index is built from them
  // afterwards, so the order of these two calls matters.
  NumberPlacesByRows(Plan().places, Plan().placeCount, d.rows);
  BuildSzerhelyIndex();
  if (refill && FilledDialog() && FilledDesc()) FillPlaceList(FilledDialog(), *FilledDesc());
  return 1;
}

// Four spare records, at most 255 in all: 10 gives 14, 253 gives 255.
int GrownPlaceTableRoom(int count) { return count + 4 > 255 ? 255 : count + 4; }

INT_PTR RunPlaceChoiceDialog(HWND owner) {
  BuildSzerhelyIndex();
  return DialogBoxParamA(Resources(), "SzerhelyKivBox", owner, SzerhelyKivDlg, 0);
}

// Runs the dialog on a copy of the place table by pointing the plan at it, so code that reads the
// plan sees the edits while it is open. Returns -1 when the copy cannot be allocated, otherwise 0,
// whether the user confirmed or not.
int RunMountingPlaceDialog(HWND owner, const PlaceDialogOptions& options) {
  DefinitionState& d = D();
  common::PlanDataState& p = Plan();
  d.options = options;
  d.cancelLocked = false;
  // The working copy: the module works on it while the dialog is open.
  try {
    // Allocates the full room up front: p.places and pointers from Current() lead into this
    // vector, so it must not be resized while the dialog runs.
    d.work.assign(kPlaceDefinitionRecords, MountingPlaceRecord());
  } catch (const std::bad_alloc&) {
    d.options = PlaceDialogOptions();
    return -1;  // no working copy: no dialog, the table as it was
  }
  if (p.places && p.placeCount > 0) memcpy(d.work.data(), p.places, sizeof(MountingPlaceRecord) * p.placeCount);
  // The count, position and slot are saved too, because the dialog changes them directly in the
  // shared state.
  d.storedPlaces = p.places;
  d.storedCount = p.placeCount;
  d.storedPosition = p.currentPlacePosition;
  d.storedSlot = Slot();
  d.changed = false;
  p.places = d.work.data();
  BuildSzerhelyIndex();

  const INT_PTR result = DialogBoxParamA(Resources(), options.templateName, owner, SzerhelyMegadDlg, 0);
  // Kept before any restoring: it is the number of records to copy back.
  const int workCount = p.placeCount;
  // The stored table is put back on every path before the working copy is cleared; otherwise the
  // plan would point at freed records.
  p.places = d.storedPlaces;
  // Also taken when the dialog could not be created.
  if (result != 1) {
    p.placeCount = d.storedCount;
    p.currentPlacePosition = d.storedPosition;
    Slot() = d.storedSlot;
    BuildSzerhelyIndex();
    d.options = PlaceDialogOptions();
    d.work.clear();
    return 0;
  }
  d.options = PlaceDialogOptions();
  // An OK without changes writes nothing; the place selected in the dialog stays current.
  if (d.changed) {
    if (workCount > p.placeRoom || !p.places) {
      const int room = GrownPlaceTableRoom(workCount);
      MountingPlaceRecord* grown = nullptr;
      // The larger block is obtained before the old one is freed, so a failure still leaves the
      // stored table complete.
      if (!common::MemLock(&grown, static_cast<DWORD>(room) * sizeof(MountingPlaceRecord))) {
        // No room for the grown table: the stored table stays as it was.
        p.placeCount = d.storedCount;
        p.currentPlacePosition = d.storedPosition;
        BuildSzerhelyIndex();
        d.work.clear();
        return 0;
      }
      common::MemFree(&p.places);
      p.places = grown;
      p.placeRoom = room;
    }
    // One copy serves both cases: the old table with enough room, or the grown one.
    memcpy(p.places, d.work.data(), sizeof(MountingPlaceRecord) * workCount);
    p.placeCount = workCount;
    // The index was last built over the working copy and has to follow the table before the
    // records are saved.
    BuildSzerhelyIndex();
    SaveSzerhelyRecords(-1);
  }
  d.work.clear();
  return 0;
}

}  // namespace schemora

using namespace schemora;

INT_PTR CALLBACK SzerhelyMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDefinition(dialog);
      return TRUE;
    case WM_COMMAND:
      DefinitionCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&D().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&D().tips, dialog, wParam, lParam);
      // FALSE lets the default handling go on and set the cursor.
      return FALSE;
    case WM_SYSCOMMAND:
      // 1006: both lists back to their default column widths (PlaceDesc and SlotDesc keep them).
      if (wParam != kDefaultWidthsItem) return FALSE;
      // The dialog's copy may have changed widths; the pattern still has the original ones.
      SetListControlColumnWidths(D().placeList, D().places, PlaceDesc().saved_widths);
      SetListControlColumnWidths(D().slotList, D().slots, SlotDesc().saved_widths);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The row drawing reads the shared rows and the working copy, so both must match whenever
      // the list is repainted.
      if (static_cast<int>(wParam) == kPlaceList) DrawPlaceRow(item, &D().places);
      else if (static_cast<int>(wParam) == kSlotList) DrawPlaceListItem(item, &D().slots, Current(), Current() != nullptr);
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (static_cast<int>(nm->idFrom) == kPlaceList)
        ListControlNotify(dialog, kPlaceList, nm, &D().places, OnPlaceRow, nullptr, nullptr, OnPlaceDoubleClick, nullptr,
                          PlaceDragAllowed() ? 1 : 0);
      else if (static_cast<int>(nm->idFrom) == kSlotList)
        ListControlNotify(dialog, kSlotList, nm, &D().slots, OnSlotRow, nullptr, nullptr, OnSlotDoubleClick, nullptr, 0);
      return TRUE;
    }
    case kContinueEdit:
      // wParam is the list's id and lParam the row, as SelectPlaceRow and OnSlotRow posted them.
      ContinueEdit(dialog, static_cast<int>(wParam), static_cast<int>(lParam));
      return TRUE;
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Without a drag the button release is not ours and goes to the default handling.
      if (!IsListControlDragActive()) return FALSE;
      DropPlace(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

// Works directly on the shared NewPlace, so kind and code survive when the dialog is opened again
// after a refused designation.
INT_PTR CALLBACK SzerhelyNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  NewPlace& n = N();
  auto showIp = [&] {
    char ip[32] = "-";
    if (n.ip) IPTextSet(n.ip, ip, sizeof ip);
    SetDlgItemTextA(dialog, kIpText, ip);
  };
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      SendDlgItemMessageA(dialog, kDesignationEdit, EM_LIMITTEXT, 16, 0);
      SetDlgItemTextA(dialog, kDesignationEdit, n.designation);
      // A new place has kind 1 without panels or 3 with them; the commit on OK later turns these
      // into 0 and 2.
      CheckDlgButton(dialog, kPanelCheck, n.kind == 3 ? BST_CHECKED : BST_UNCHECKED);
      SetDlgItemTextA(dialog, kPanelCheck, n.kind == 3 ? kPaneled : kNotPaneled);
      showIp();
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kPanelCheck:
          n.kind = n.kind == 3 ? 1 : 3;
          CheckDlgButton(dialog, kPanelCheck, n.kind == 3 ? BST_CHECKED : BST_UNCHECKED);
          SetDlgItemTextA(dialog, kPanelCheck, n.kind == 3 ? kPaneled : kNotPaneled);
          return TRUE;
        case kIpEdit: {
          // IPSet gets a copy, so a cancelled choice leaves the code as it was.
          int code = n.ip;
          if (IPSet(dialog, kIpText, &code) == 1) n.ip = code;
          showIp();
          return TRUE;
        }
        case kHelpButton:
          OpenPlaceDialogHelp(dialog, 152);
          return TRUE;
        case IDOK:
          // The text is taken over without a check; AddMountingPlace tests it and opens the dialog
          // again if it is empty or in use.
          GetDlgItemTextA(dialog, kDesignationEdit, n.designation, sizeof n.designation);
          EndDialog(dialog, 1);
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

// Changes the shared position and slot as the user selects. Cancel does not set them back, so the
// caller must look at the result before using them.
INT_PTR CALLBACK SzerhelyKivDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ChoiceList() = InitListControlColumns(dialog, Resources(), &ChoiceDesc(), kUserListIni);
      FillPlaceList(dialog, ChoiceDesc());
      ShowChoice(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSlotList:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int s = static_cast<int>(SendDlgItemMessageA(dialog, kSlotList, LB_GETCURSEL, 0, 0));
            // LB_GETCURSEL gives -1 without a selection, which must not become the slot.
            if (s < 0 || s >= kSlots) MessageBeep(0);
            else Slot() = s, SetDlgItemTextA(dialog, kSlotName, Current() ? Current()->panel_names[s] : "");
          } else if (HIWORD(wParam) == LBN_DBLCLK) {
            // Posted, so the list box finishes with its double click before the dialog closes.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          }
          return TRUE;
        case kEditPlaces:
          RunMountingPlaceDialog(dialog);
          // The nested dialog has changed the shared rows and perhaps the table itself, so both
          // lists are filled anew.
          FillPlaceList(dialog, ChoiceDesc());
          ShowChoice(dialog);
          return TRUE;
        case kHelpButton:
          OpenPlaceDialogHelp(dialog, 171);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          CloseListControl(&ChoiceList(), &ChoiceDesc(), kUserListIni);
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DRAWITEM:
      DrawPlaceRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &ChoiceDesc());
      return TRUE;
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      ListControlNotifySimple(dialog, kPlaceList, nm, &ChoiceDesc(), OnChoiceRow, 1);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SzerhelyRendDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Static, because the list's handle is needed again in later calls, when the dialog closes.
  static HWND list = nullptr;
  switch (message) {
    case WM_INITDIALOG:
      // Cleared on opening, so that Cancel does not react to moves made earlier.
      OrderChanged() = false;
      list = InitListControlColumns(dialog, Resources(), &OrderDesc(), kUserListIni);
      FillPlaceList(dialog, OrderDesc());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kHelpButton:
          OpenPlaceDialogHelp(dialog, 153);
          return TRUE;
        case IDOK:
        case IDCANCEL: {
          // The order holds after OK and after any move, also when the dialog is cancelled.
          if (LOWORD(wParam) == IDOK || OrderChanged()) {
            NumberPlacesByRows(Plan().places, Plan().placeCount, D().rows);
            BuildSzerhelyIndex();
            // Sets the definition dialog's flag, as the working copy it saves on OK has been
            // renumbered here.
            MarkChanged();
          }
          // Cleared before the window goes, so that a later move cannot refill the list of a
          // closed dialog.
          FilledDialog() = nullptr;
          FilledDesc() = nullptr;
          CloseListControl(&list, &OrderDesc(), kUserListIni);
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        }
        default:
          return FALSE;
      }
    case WM_DRAWITEM:
      DrawPlaceRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &OrderDesc());
      return TRUE;
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      // The start of a drag is taken out before the general handler. TRUE is returned even when
      // dragging is not allowed.
      if (nm && static_cast<int>(nm->idFrom) == kPlaceList && (nm->code == LVN_BEGINDRAG || nm->code == LVN_BEGINRDRAG)) {
        if (PlaceDragAllowed()) ListControlBeginDrag(dialog, nm->hwndFrom);
        return TRUE;
      }
      ListControlNotifySimple(dialog, kPlaceList, nm, &OrderDesc(), OnOrderRow, 1);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return FALSE;
      // Dropped on a row: the current place moves there, as a selection of that row does.
      const int target = ListControlDragEnd();
      // A drop outside the rows leaves the order alone.
      if (target >= 0) {
        FilledDialog() = dialog;
        FilledDesc() = &OrderDesc();
        MovePlaceInOrder(1, target);
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}
