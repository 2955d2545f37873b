// The list face of the material picker, "ListasAnyagKivalasztas_Box": every material of one
// store, or of all offered local stores, as one filterable row list. The stores are read on a
// worker thread (each once per dialog); the dialog's thread inserts the rows the filters pass.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/masterdata_files.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/list_fill.h"
#include "frame/list_scope_slots.h"
#include "frame/material_property_box.h"
#include "frame/picker_dialog.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/dialog_host.h"
#include "materials/material_list_rows.h"
#include "materials/material_picker.h"
#include "records/ond.h"

namespace pickora {
namespace {

constexpr int kRowList = 1651;
constexpr int kLabelText = 32101, kGroupText = 32102;
constexpr int kSubGroupText = 32103, kMaterialText = 32104, kNumberText = 32105;
constexpr int kPropertyCombo = 32106;
constexpr int kSubGroupSwitch = 32107, kMaterialSwitch = 32108, kNumberSwitch = 32109, kPropertySwitch = 32110;
constexpr int kArticleCode = 1221;
constexpr UINT kSlotFilled = WM_APP + 71, kFillEnded = WM_APP + 72;
// The built-in widths, which system menu command 1006 sets again; RowDesc starts with the same
// values.
constexpr int32_t kRowWidths[6] = {90, 110, 110, 120, 90, 90};
constexpr int kPropertyKindTexts[4] = {1677, 1678, 1679, 1598};

// What the worker thread reads. The dialog's thread fills it before the launch and leaves it alone
// while a fill is running.
struct FillJob {
  HWND dialog = nullptr;
  std::vector<int> slots;
  datora::MaterialList* lists[3] = {nullptr, nullptr, nullptr};
};

// One instance lives as long as the library, so values of an earlier dialog are still in it;
// PickMaterialFromList resets the choice and the start scope.
struct MaterialListFace {
  HWND dialog = nullptr, rows = nullptr;
  ListFill fill;
  FillJob job;
  // Set and cleared together: -1 in both means that no row is chosen. The row is an index into the
  // slot's rows, not a position in the list control.
  int chosenSlot = -1, chosenRow = -1;
  int startScope = 0;
  MaterialListFilters loaded;  // as read from "Qualified.Ini", for the write-back
  int loadedProperty = 0;
  // True while the code itself writes into the filter fields, so that the resulting EN_CHANGE is
  // not taken for typing and starts no fill.
  bool settingTexts = false;
  ListHeaderButtons header = {};  // 32101 to 32106 over the columns
};
MaterialListFace& F() {
  static MaterialListFace face;
  return face;
}
MaterialPickerState& P() { return MaterialPicker(); }

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

// One description serves all dialogs; during a fill its current_item receives the position of the
// row to be selected afterwards.
ListControlDesc& RowDesc() {
  static ListControlDesc desc = {"MaterialTypeList", 0, 6, 0, -1, 20710, kRowList,
                                 {0, 0, 0, 0, 0, 0}, {90, 110, 110, 120, 90, 90}, {90, 110, 110, 120, 90, 90}};
  return desc;
}

bool Busy() { return F().fill.busy != 0; }
// 1 when the kind's alphabetic flag is 1, and 0 also when the kind has no state. The value goes
// into the row filter.
int Exact() {
  const QualifiedKindState* k = KindState(kMaterialMakerKind);
  return k && k->alphabetic == 1 ? 1 : 0;
}
const char* Unnamed() { return Library().texts.unnamed; }

// The whole field is zeroed first, since selections are saved as raw bytes and would otherwise
// carry the tail of an older name. A size of 15 keeps at most 14 characters.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}
// Which mark counts follows the start position in force: the caller's slot while the caller's
// material is shown, else the remembered one.
bool Marked(const MaterialScopeSlot& s) { return P().callerPosition ? s.callerMark : s.rememberedMark; }

// The slot's position file as its loaded and shown position; the picker's selection follows the
// slot shown (with all databases, only the marked one).
void LoadMaterialScopeState(int slot, const std::string& folder, const char* maker) {
  MaterialScopeSlot& s = MaterialSlots()[slot];
  // Begins from the empty selection so that nothing from an earlier use of the slot remains under
  // what is read.
  s.stored = datora::EmptyMaterialSelection(Unnamed());
  s.positionFile = maker ? MakerPositionFile(maker, datora::kMaterialBaseName) : folder + datora::kMaterialBaseName + ".Sta";
  datora::LoadMaterialSelection(s.positionFile, s.stored, Unnamed());
  // stored keeps the position from the file while selection follows the user, which lets
  // StartAtListPosition go back to it.
  s.selection = s.stored;
  s.folder = folder;
  if (P().callerPosition && s.callerMark) s.selection = P().callerRecord;
  if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
}

// Adds a row if the filters pass it. The key holds the index into the slot's rows, so it stays
// valid however many rows are filtered out before it.
void InsertMaterialListRow(int slot, int index) {
  MaterialListFace& f = F();
  const MaterialScopeSlot& s = MaterialSlots()[slot];
  const MaterialListRow& row = s.rows[static_cast<size_t>(index)];
  if (!MaterialRowPasses(row, MaterialFilters(), Exact())) return;
  const int at = InsertListKeyRow(f.rows, RowDesc(), slot, index);
  const datora::MaterialSelection& shown = s.selection;
  // Remembers where the slot's selected material landed. Rows that hold just a group or sub-group
  // are not matched, and with all databases shown the marked slot alone takes part.
  if ((!ListShowsAllScopes() || Marked(s)) && row.material >= 1 && row.group == shown.group && row.subGroup == shown.subGroup &&
      row.material == shown.material)
    RowDesc().current_item = at;
}

// Used both for a slot read earlier in this dialog and for one the worker has just finished.
void ReinsertMaterialRows(int slot) {
  const int count = static_cast<int>(MaterialSlots()[slot].rows.size());
  for (int i = 0; i < count; ++i) InsertMaterialListRow(slot, i);
}

// A local slot made ready on the dialog's thread: a loaded one re-inserted, else its store opened
// (the scope's unit, or a free one), its label, marks and position set and the slot queued for
// the worker. A store that does not open leaves the slot empty.
void PrepareLocalSlot(int index) {
  const int slot = SlotOfComboPosition(LocalComboPosition(index));
  // A negative slot means that this scope has no place in the combo, so there is nothing to
  // prepare.
  if (slot < 0) return;
  MaterialScopeSlot& s = MaterialSlots()[slot];
  // The rows of a loaded slot are reused, so a changed filter or scope does not read the database
  // again.
  if (s.loaded) {
    if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
    ReinsertMaterialRows(slot);
    return;
  }
  if (!OpenLocalScopeSlot(s, index, F().startScope, datora::kMaterialDataKind, datora::kMaterialBaseName, common::kMaterialSignature)) return;
  LoadMaterialScopeState(slot, LocalScopeFolder(index), nullptr);
  // Queued after the position is loaded, because the rows are compared with the slot's selection
  // as soon as they are inserted.
  F().job.slots.push_back(slot);
}

// A maker's slot made ready as a local one: its store opened again read-only, the maker's name
// as its label, its position from the maker's position file.
void PrepareMakerSlot(HWND dialog, const MakerListEntry& e) {
  MaterialScopeSlot& s = MaterialSlots()[e.slot];
  if (s.loaded) {
    if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
    ReinsertMaterialRows(e.slot);
    return;
  }
  if (!OpenMakerScopeSlot(s, dialog, e, F().startScope)) return;
  // Here the folder is just kept in the slot; the maker's name is what decides the position file.
  LoadMaterialScopeState(e.slot, ManufacturersFolder(), e.name);
  F().job.slots.push_back(e.slot);
}

// Runs on the worker with the job of the static face, which outlives the thread. It touches no
// list control itself; the two messages hand each filled slot, and then the end, to the dialog's
// thread.
DWORD WINAPI FillMaterialListThread(void* argument) {
  FillJob* job = static_cast<FillJob*>(argument);
  return FillQueuedListSlots(job->dialog, job->slots, kSlotFilled, kFillEnded, [job](int slot) {
    // Unit and conversion level were set when the slot was prepared, which is why that has to come
    // before the launch.
    const MaterialScopeSlot& s = MaterialSlots()[slot];
    return BuildScopeMaterialRows(s.unit, slot, s.conversionLevel, job->lists);
  });
}

void EnableMaterialListControls(HWND dialog, bool on) {
  const MaterialListFilters& t = MaterialFilters();
  // A filter field accepts typing only while its switch is on, so enabling the dialog does not
  // enable these three by itself.
  EnableWindow(GetDlgItem(dialog, kSubGroupText), on && t.subGroupOn);
  EnableWindow(GetDlgItem(dialog, kMaterialText), on && t.materialOn);
  EnableWindow(GetDlgItem(dialog, kNumberText), on && t.numberOn);
  const bool takeOver = (Scope().flags & kTakeOverMode) != 0;
  EnableWindow(GetDlgItem(dialog, 32332), on && !takeOver && P().callerMaterial >= 1);
  for (int id : {32331, 32330}) EnableWindow(GetDlgItem(dialog, id), on && !takeOver);
  for (int id : {4004, 1111, kLabelText, kGroupText, kPropertyCombo, kSubGroupSwitch, kMaterialSwitch, kNumberSwitch,
                 kPropertySwitch, 32230, 32231, 32232, 32135})
    EnableWindow(GetDlgItem(dialog, id), on);
  // Switching on stops here: OK and the buttons that need a material are enabled by ShowChosen
  // according to the chosen row. Switching off disables them as well and clears the label and the
  // group.
  if (on) return;
  for (int id : {1314, 1220, 1313, kArticleCode, 1616, IDOK, 4103}) EnableWindow(GetDlgItem(dialog, id), FALSE);
  SetDlgItemTextA(dialog, kLabelText, "-");
  SetDlgItemTextA(dialog, kGroupText, Unnamed());
}

// Shows the chosen row, or placeholders when there is none. It relies on chosenSlot and chosenRow
// having passed DecodeListItemKey.
void ShowChosen(HWND dialog) {
  MaterialListFace& f = F();
  const MaterialListRow* row = f.chosenSlot >= 0 ? &MaterialSlots()[f.chosenSlot].rows[static_cast<size_t>(f.chosenRow)] : nullptr;
  SetDlgItemTextA(dialog, kLabelText, row ? MaterialSlots()[f.chosenSlot].label : "-");
  SetDlgItemTextA(dialog, kGroupText, row ? row->groupName : Unnamed());
  const MaterialListFilters& t = MaterialFilters();
  f.settingTexts = true;
  // A field whose filter is on holds the user's filter text and must not be overwritten; with the
  // filter off it displays the name from the chosen row.
  if (!t.subGroupOn) SetDlgItemTextA(dialog, kSubGroupText, row && row->subGroup >= 1 ? row->subGroupName : Unnamed());
  if (!t.materialOn) SetDlgItemTextA(dialog, kMaterialText, row && row->material >= 1 ? row->materialName : Unnamed());
  if (!t.numberOn) SetDlgItemTextA(dialog, kNumberText, row && row->material >= 1 ? P().code : "");
  f.settingTexts = false;
  SetDlgItemTextA(dialog, kArticleCode, row && row->material >= 1 ? P().code : "");
  // A row that ends at its group or sub-group can be looked at but not taken, so these buttons
  // need a material of 1 or more.
  const bool full = row && row->material >= 1;
  for (int id : {IDOK, 1220, kArticleCode, 1313, 1314, 1616}) EnableWindow(GetDlgItem(dialog, id), full);
  const char* label = row ? MaterialSlots()[f.chosenSlot].label : "";
  // Needs no material, just a row whose label is neither empty nor begins with '<'.
  EnableWindow(GetDlgItem(dialog, 4103), row && label[0] && label[0] != '<');
}

// Turns a row key into the picker's selection. It is called by the list's notifications and at the
// end of a fill.
void SelectMaterialListRow(HWND dialog, LPARAM key) {
  MaterialListFace& f = F();
  int slot = -1, index = -1;
  int counts[kListScopeSlots];
  // The counts bound the row number, so a key that points past its slot's rows is refused before
  // the vector is indexed.
  LoadedRowCounts(MaterialSlots(), counts);
  if (!DecodeListItemKey(static_cast<int>(key), &slot, &index, counts)) {
    f.chosenSlot = f.chosenRow = -1;
    return;
  }
  f.chosenSlot = slot;
  f.chosenRow = index;
  MaterialScopeSlot& s = MaterialSlots()[slot];
  const MaterialListRow& row = s.rows[static_cast<size_t>(index)];
  datora::MaterialSelection& sel = P().selection;
  // Emptied first, so a group row leaves no sub-group or material of the row chosen before.
  sel = datora::EmptyMaterialSelection(Unnamed());
  memset(P().code, 0, sizeof P().code);
  // Stands for a missing code until a row with a material puts its own in.
  P().code[0] = '?';
  // With several databases in one list the unit follows the row, since the numbers in the
  // selection mean something only in their own store.
  Scope().unit = s.unit;
  sel.group = row.group;
  Put(sel.groupName, sizeof sel.groupName, row.groupName);
  if (row.subGroup >= 1) {
    sel.subGroup = row.subGroup;
    Put(sel.subGroupName, sizeof sel.subGroupName, row.subGroupName);
  }
  if (row.material >= 1) {
    sel.material = row.material;
    Put(sel.materialName, sizeof sel.materialName, row.materialName);
    Put(P().code, sizeof P().code, row.code);
  }
  P().subGroupStatus = row.subGroupStatus;
  P().materialStatus = row.materialStatus;
  sel.changed = 1;
  // The slot keeps its own copy: a later refill looks for that row again, and after OK it is the
  // copy that gets saved.
  s.selection = sel;
  ShowChosen(dialog);
  ShowSlotVersionInTitle(dialog, s.conversionLevel);
}

// Reached through kFillEnded, or directly when no worker was needed or could be started. The
// controls are enabled first, because the calls after it then set the buttons that depend on the
// row.
void EndMaterialFill(HWND dialog) {
  LPARAM key = 0;
  const bool current = FinishListFill(dialog, F().fill, F().rows, RowDesc(), &key);
  EnableMaterialListControls(dialog, true);
  MoveListHeaderButtons(F().rows, &RowDesc(), &F().header);
  if (current) SelectMaterialListRow(dialog, key);
  else ShowChosen(dialog);
}

// The list emptied and filled again: loaded slots re-inserted at once, the others read by the
// worker; without a thread, message 50 and an empty list.
void StartMaterialFill(HWND dialog) {
  MaterialListFace& f = F();
  // A fill already running is not restarted; requests during it are dropped.
  if (Busy()) return;
  // The earlier worker has to be finished before the job, the slots and the list are changed.
  StopListFill(f.fill);
  P().materialStatus = P().subGroupStatus = 0;
  EnableMaterialListControls(dialog, false);
  ClearListForFill(f.rows, RowDesc());
  f.chosenSlot = f.chosenRow = -1;
  // Starts empty; preparing the shown or marked slot puts its position back.
  P().selection = datora::EmptyMaterialSelection(Unnamed());
  f.job.dialog = dialog;
  f.job.slots.clear();
  for (int i = 0; i < 3; ++i) f.job.lists[i] = P().lists[i];
  const int scope = Scope().current;
  // A scope is prepared when it, or all databases together, is shown and the flags still allow it.
  for (int i = 0; i < 3; ++i)
    if ((scope == kScopeAll || scope == kLocalSlotScopes[i]) && (Scope().flags & kLocalSlotFlags[i])) PrepareLocalSlot(i);
  for (const MakerListEntry& e : MakerListEntries(dialog)) PrepareMakerSlot(dialog, e);
  // With each slot already loaded there is nothing to read, so the fill ends within this call and
  // no thread starts. The same happens if one of the three reading lists is missing.
  if (f.job.slots.empty() || !f.job.lists[0] || !f.job.lists[1] || !f.job.lists[2]) {
    EndMaterialFill(dialog);
    return;
  }
  // When the thread does not start, the fill is ended here so that the controls do not stay
  // disabled.
  if (!LaunchListFill(dialog, f.fill, FillMaterialListThread, &f.job)) EndMaterialFill(dialog);
}

// Brings the filter controls in line with MaterialFilters(). The combo's index is the property
// value itself: 0 no filter, 1 all properties, 2 to 5 the four kinds, so value 3 selects the
// second kind text.
void ShowMaterialListFilters(HWND dialog) {
  MaterialListFace& f = F();
  const MaterialListFilters& t = MaterialFilters();
  HWND combo = GetDlgItem(dialog, kPropertyCombo);
  // The function runs again after each change of a switch, so the old entries have to go first.
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Nincs tulajdons\xe1g sz\xfbr\xe9s"));
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Valamennyi tulajdons\xe1g"));
  for (int id : kPropertyKindTexts) {
    char name[128] = {0};
    VrSysString(id, name, sizeof name);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(t.property), 0);
  CheckDlgButton(dialog, kPropertySwitch, t.property ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSubGroupSwitch, t.subGroupOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kMaterialSwitch, t.materialOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kNumberSwitch, t.numberOn ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kSubGroupText), t.subGroupOn);
  EnableWindow(GetDlgItem(dialog, kMaterialText), t.materialOn);
  EnableWindow(GetDlgItem(dialog, kNumberText), t.numberOn);
  f.settingTexts = true;
  // With a filter off the field is left alone here; the end of the following fill writes the name
  // of the chosen row into it.
  if (t.subGroupOn) SetDlgItemTextA(dialog, kSubGroupText, t.subGroup);
  if (t.materialOn) SetDlgItemTextA(dialog, kMaterialText, t.material);
  if (t.numberOn) SetDlgItemTextA(dialog, kNumberText, t.number);
  f.settingTexts = false;
}

// The text of one cell. The result points into the slot, to a constant or, for the property
// column, into kindName, so it must be used before either changes.
const char* CellText(const MaterialListRow& row, int slot, int column, char* kindName, int size) {
  // A group row is blank from the third column on and a sub-group row from the fourth.
  if (column >= 2 && row.subGroup < 1) return "";
  if (column >= 3 && row.material < 1) return "";
  switch (column) {
    case 0: return MaterialSlots()[slot].label;
    case 1: return row.groupName;
    case 2: return row.subGroupName;
    case 3: return row.materialName;
    case 4: return row.code;
    case 5:
      // Kinds count from 1 and the table from 0: kind 3 reads entry 2, text 1679. Anything outside
      // 1 to 4 shows a dash.
      if (row.propertyKind < 1 || row.propertyKind > 4) return "-";
      VrSysString(kPropertyKindTexts[row.propertyKind - 1], kindName, size);
      return kindName;
    default: return "-?";
  }
}

// A double click: the first four columns OK, the fifth the cost data, the sixth the properties.
void MaterialListDoubleClick(HWND dialog) {
  const LVHITTESTINFO hit = ListHitAtCursor(F().rows);
  // Sub-items count from 0, so 4 is the fifth column. The command is posted and therefore runs
  // after the double-click notification has returned.
  PostMessageA(dialog, WM_COMMAND, hit.iSubItem == 4 ? 1220 : hit.iSubItem == 5 ? 1616 : IDOK, 0);
}

// "ListasAnyagKivalasztasSet_Box" beside the anchor: "PropertyError", ABCabc and LifeWay; 0 when
// ABCabc changed.
int ShowMaterialListSettings(HWND dialog, int anchorId) {
  return ShowListSearchOptions(dialog, anchorId, kMaterialMakerKind, "ListasAnyagKivalasztasSet_Box", &P().propertyError);
}

void OnOk(HWND dialog) {
  MaterialListFace& f = F();
  if (Busy()) return;  // OK while the list fills does nothing
  // A row without a material cannot be taken, even when a double click asks for OK on it.
  if (f.chosenSlot < 0 || P().selection.material < 1) {
    MessageBeep(0);
    return;
  }
  const int answer = ConfirmMaterialChoice(dialog, MaterialSlots()[f.chosenSlot].unit);
  // No keeps the dialog open for another choice, while Cancel ends it with 0 as if nothing had
  // been chosen.
  if (answer == IDNO) return;
  StopListFill(f.fill);
  EndDialog(dialog, answer == IDCANCEL ? 0 : 1);
}

void OnTextFilter(HWND dialog, int id) {
  MaterialListFilters& t = MaterialFilters();
  const bool on = id == kSubGroupText ? t.subGroupOn : id == kMaterialText ? t.materialOn : t.numberOn;
  // With its filter off a field merely displays the chosen row, so a change there is no filter.
  if (!on || F().settingTexts || Busy()) return;
  char* kept = id == kSubGroupText ? t.subGroup : id == kMaterialText ? t.material : t.number;
  // The size includes the terminating zero; the number field has a shorter limit than the two
  // names.
  const int size = id == kNumberText ? kMaterialCodeBytes : datora::kNameSize;
  char text[datora::kNameSize] = {0};
  GetDlgItemTextA(dialog, id, text, size);
  // An unchanged text would give the same rows, so the list is not filled again.
  if (strcmp(text, kept) == 0) return;
  Put(kept, static_cast<size_t>(size), text);
  StartMaterialFill(dialog);
}

void OnScopeEntry(HWND dialog) {
  const int scope = ChosenListScope(dialog, kMaterialMakerKind);
  // Zero means that the chosen entry gives no scope to show, and the dialog ends without a choice.
  if (!scope) {
    EndDialog(dialog, 0);
    return;
  }
  // The scope state and the combo keep separate copies of the current scope, so both are set
  // together before the dialog is updated.
  Scope().current = datascope::ScopeCombo().current = scope;
  UpdatePickerDialogScope(dialog, Look());
  StartMaterialFill(dialog);
}

// 32331: every slot at its remembered position; 32332: the caller's material in the caller's
// slot. Either in the scope ShowListStartScope gives.
void StartAtListPosition(HWND dialog, bool callers) {
  if (Busy() || (Scope().flags & kTakeOverMode) || (callers && P().callerMaterial < 1)) return;
  for (int i = 0; i < kListScopeSlots; ++i) {
    MaterialScopeSlot& s = MaterialSlots()[i];
    // Typed or clicked selections are dropped in all slots. Just the caller's slot takes the
    // caller's record, the others return to the position from their files.
    s.selection = callers && s.callerMark ? P().callerRecord : s.stored;
  }
  // Set before the scope is shown and the list filled, because Marked() reads it to find the slot
  // that counts.
  P().callerPosition = callers;
  if (!ShowListStartScope(dialog, kMaterialMakerKind, callers, F().startScope, P().startQualified)) {
    EndDialog(dialog, 0);
    return;
  }
  UpdatePickerDialogScope(dialog, Look());
  StartMaterialFill(dialog);
}

INT_PTR CALLBACK MaterialListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MaterialListFace& f = F();
  INT_PTR answer = 0;
  // The common picker handling comes first; a message it answers does not reach the cases below.
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  if (ListFaceScopeComboMessage(message, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      f.dialog = dialog;
      InitListFaceDialog(dialog, Look(), kMaterialMakerKind);
      datascope::ScopeComboState& combo = datascope::ScopeCombo();
      combo.allowed = static_cast<uint8_t>(Scope().flags & 0xEF);  // every scope but the certified one
      combo.current = Scope().current;
      datascope::FillDataBaseScopeCombo(dialog);
      SendDlgItemMessageA(dialog, kSubGroupText, EM_LIMITTEXT, 40, 0);
      SendDlgItemMessageA(dialog, kMaterialText, EM_LIMITTEXT, 40, 0);
      SendDlgItemMessageA(dialog, kNumberText, EM_LIMITTEXT, 14, 0);
      SendDlgItemMessageA(dialog, kArticleCode, EM_SETREADONLY, TRUE, 0);
      // The columns must exist before the header buttons are measured and placed over them.
      f.rows = InitListControlColumns(dialog, Resources(), &RowDesc(), kUserListIni);
      MeasureListHeaderButtons(dialog, &RowDesc(), &f.header, kLabelText, 0);
      MoveListHeaderButtons(f.rows, &RowDesc(), &f.header);
      InitPickerScopeRadios(dialog, kMaterialMakerKind, P().callerMaterial, P().callerPosition);
      // A kind the caller requires replaces the user's property filter for this dialog;
      // SaveFilters then leaves the stored one as it was.
      if (P().requiredKind > 1) MaterialFilters().property = P().requiredKind;
      ShowMaterialListFilters(dialog);
      // No row is read yet: the fill begins with the first drawing of the list, which WM_DRAWITEM
      // passes on.
      FillAtFirstDrawing(f.fill, f.rows, RowDesc());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID != static_cast<UINT>(kRowList)) return FALSE;
      FirstDrawingStartsFill(dialog, f.fill, item, kRowList);
      int slot = -1, index = -1;
      int counts[kListScopeSlots];
      LoadedRowCounts(MaterialSlots(), counts);
      bool flagged = false;
      // Rows whose key does not decode are drawn without the flag colour. For the others a
      // non-zero status of either the sub-group or the material is enough.
      if (DecodeListItemKey(static_cast<int>(item->itemData), &slot, &index, counts)) {
        const MaterialListRow& row = MaterialSlots()[slot].rows[static_cast<size_t>(index)];
        flagged = row.subGroupStatus != 0 || row.materialStatus != 0;
      }
      const ListRowColours colours = {datora::kSelectedRowColour, datora::kFlaggedRowColour, flagged ? 1 : 0};
      DrawListControlItemColoured(item, f.rows, &RowDesc(), 1, &colours);
      return TRUE;
    }
    case kSlotFilled: {
      const int slot = static_cast<int>(wParam);
      // The number comes out of a message, so its range is tested before the slot is touched, and
      // a slot that was not loaded adds no rows.
      if (slot >= 0 && slot < kListScopeSlots && MaterialSlots()[slot].loaded) ReinsertMaterialRows(slot);
      return TRUE;
    }
    case kFillEnded:
      EndMaterialFill(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Display requests arrive for single cells and move no column, so they are left out.
      if (nm && nm->code != LVN_GETDISPINFOA) MoveListHeaderButtons(f.rows, &RowDesc(), &f.header);  // columns resized or scrolled
      if (!nm || static_cast<int>(nm->idFrom) != kRowList) return 0;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 1;
        int slot = -1, index = -1;
        int counts[kListScopeSlots];
        LoadedRowCounts(MaterialSlots(), counts);
        char kindName[128] = {0};
        // The text is copied into the control's own buffer, since kindName is gone once this block
        // ends.
        if (DecodeListItemKey(static_cast<int>(info->item.lParam), &slot, &index, counts))
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
                   CellText(MaterialSlots()[slot].rows[static_cast<size_t>(index)], slot, info->item.iSubItem, kindName,
                            sizeof kindName));
        else
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "Hib\xe1s adat!");
        return 1;
      }
      // Display requests are answered above even during a fill, while clicks are dropped so that
      // no row is chosen from a list still growing.
      if (Busy()) return 1;
      if (nm->code == NM_DBLCLK) {
        MaterialListDoubleClick(dialog);
        return 1;
      }
      ListControlNotifySimple(dialog, kRowList, nm, &RowDesc(), SelectMaterialListRow, 0);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      MaterialListFilters& t = MaterialFilters();
      switch (id) {
        case kStartListFill: StartMaterialFill(dialog); return TRUE;
        case IDOK: OnOk(dialog); return TRUE;
        case IDCANCEL:
          StopListFill(f.fill);
          EndDialog(dialog, 0);
          return TRUE;
        case 1111:
          if (code == CBN_SELCHANGE && !Busy()) OnScopeEntry(dialog);
          return TRUE;
        case kSubGroupText:
        case kMaterialText:
        case kNumberText:
          if (code == EN_CHANGE) OnTextFilter(dialog, id);
          return TRUE;
        case kSubGroupSwitch:
        case kMaterialSwitch:
        case kNumberSwitch: {
          if (Busy()) return TRUE;
          // A reference to the chosen switch, so one statement flips whichever of the three
          // filters was clicked.
          int& on = id == kSubGroupSwitch ? t.subGroupOn : id == kMaterialSwitch ? t.materialOn : t.numberOn;
          on = !on;
          ShowMaterialListFilters(dialog);
          StartMaterialFill(dialog);
          return TRUE;
        }
        case kPropertyCombo:
          if (code != CBN_SELCHANGE || Busy()) return TRUE;
          t.property = static_cast<int>(SendDlgItemMessageA(dialog, kPropertyCombo, CB_GETCURSEL, 0, 0));
          // CB_GETCURSEL gives -1 when nothing is selected, which becomes 0, no filter.
          if (t.property < 0 || t.property > 5) t.property = 0;
          ShowMaterialListFilters(dialog);
          StartMaterialFill(dialog);
          return TRUE;
        case kPropertySwitch:
          if (Busy()) return TRUE;
          // Any property filter goes off to 0 and comes back as 1, all properties: a kind of 3
          // goes to 0 and then to 1, not back to 3.
          t.property = t.property ? 0 : 1;
          ShowMaterialListFilters(dialog);
          StartMaterialFill(dialog);
          return TRUE;
        case 32135:
          if (Busy()) return TRUE;
          // The box returns 0 when the ABCabc flag changed. That can alter the rows only if a
          // switched-on filter has a text, so otherwise the list is kept.
          if (!ShowMaterialListSettings(dialog, 32135) &&
              ((t.subGroupOn && t.subGroup[0]) || (t.materialOn && t.material[0]) || (t.numberOn && t.number[0])))
            StartMaterialFill(dialog);
          return TRUE;
        case 32231:
        case 32232:
          if (Busy()) return TRUE;
          // If the tree was asked for, the dialog is already ended when this returns; asking for
          // the list face again changes nothing.
          SwitchPickerView(id, dialog, kMaterialMakerKind);
          return TRUE;
        case 1220:
          // The cost data is opened on the unit of the row's own slot, because the material number
          // belongs to that store.
          if (!Busy() && f.chosenSlot >= 0 && P().selection.material >= 1)
            KoltsegMegadas(dialog, MaterialSlots()[f.chosenSlot].unit, kMaterialLevel, P().selection.material, 3, 0, 0);
          return TRUE;
        case 1616:
          if (!Busy() && f.chosenSlot >= 0 && P().selection.material >= 1)
            ShowMaterialPropertySetBox(dialog, MaterialSlots()[f.chosenSlot].unit, P().selection.material, 1616);
          return TRUE;
        case 4103:
          if (f.chosenSlot >= 0) ShowListSlotMakerProperty(dialog, kMaterialMakerKind, MaterialSlots()[f.chosenSlot].label);
          else MessageBeep(0);
          return TRUE;
        case 32331:
        case 32332: StartAtListPosition(dialog, id == 32332); return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(f.rows, RowDesc(), kRowWidths);
      return TRUE;
    case WM_DESTROY:
      StopListFill(f.fill);  // every way out waits for the worker first
      CloseListControl(&f.rows, &RowDesc(), kUserListIni);
      f.dialog = nullptr;
      return FALSE;
  }
  return FALSE;
}

// Starts from default filters on each opening. A switch counts as on just for the stored value 1,
// and a property outside 0 to 5 becomes 0.
void LoadFilters(HWND owner) {
  MaterialListFilters& t = MaterialFilters();
  t = MaterialListFilters();
  LoadQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "SubGroup", "", t.subGroup, datora::kNameSize);
  LoadQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "Material", "", t.material, datora::kNameSize);
  LoadQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "MaterialNumber", "", t.number, kMaterialCodeBytes);
  t.subGroupOn = LoadQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "SubGroupFilter") == 1;
  t.materialOn = LoadQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "MaterialFilter") == 1;
  t.numberOn = LoadQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "MaterialNumberFilter") == 1;
  int remembered = 0;
  LoadQualifiedDataBaseState_Property_Int(owner, kMaterialMakerKind, "PropertyType", &t.property, &remembered, 0, 5);
  if (t.property < 0 || t.property > 5) t.property = 0;
  // Kept as read, so that SaveFilters can hand over the old value beside the new one.
  F().loaded = t;
  F().loadedProperty = t.property;
}

// Called after the dialog whatever its result, so changed filters are kept even when the choice
// was cancelled.
void SaveFilters(HWND owner) {
  MaterialListFilters& t = MaterialFilters();
  MaterialListFilters& l = F().loaded;
  SaveQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "SubGroup", l.subGroup, t.subGroup, datora::kNameSize);
  SaveQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "Material", l.material, t.material, datora::kNameSize);
  SaveQualifiedDataBaseState_Property(owner, kMaterialMakerKind, "MaterialNumber", l.number, t.number, kMaterialCodeBytes);
  SaveQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "SubGroupFilter", &l.subGroupOn, t.subGroupOn);
  SaveQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "MaterialFilter", &l.materialOn, t.materialOn);
  SaveQualifiedDataBaseState_Property_State(owner, kMaterialMakerKind, "MaterialNumberFilter", &l.numberOn, t.numberOn);
  // A property forced by the caller's required kind is not the user's own setting and is not
  // written back.
  if (P().requiredKind <= 1)
    SaveQualifiedDataBaseState_Property_Int(owner, kMaterialMakerKind, "PropertyType", &F().loadedProperty, t.property);
}

}  // namespace

bool MaterialListBusy() { return ListFillActive(F().fill); }

// Runs the whole list face: opening, position and filters, dialog, then the choice applied and
// saved. Returns 1 with the material in the picker's selection, and 0 when nothing was chosen or a
// store did not open.
int PickMaterialFromList(HWND owner, int scopeFlags) {
  // Taken before anything is opened and handed to EndListFace once the dialog is over.
  HWND tabulonWindow = GetDatabaseHwnd();
  if (OpenPickerDataBase(owner, scopeFlags, kMaterialMakerKind, datora::kMaterialDataKind, datora::kMaterialBaseName,
                         common::kMaterialSignature))
    return 0;
  MaterialListFace& f = F();
  f.chosenSlot = f.chosenRow = -1;
  ResetMaterialPickerSelection();
  // Read after the reset and before the caller's position is taken, so the remembered position is
  // in place when that step runs.
  datora::LoadMaterialSelection(Scope().stateFile, P().selection, Unnamed());
  TakeCallerMaterialPosition();
  ClearMaterialSlots();
  LoadFilters(owner);
  // Has to be read before RecordListScopeUnits, which may switch the current scope to all
  // databases.
  f.startScope = Scope().current;
  RecordListScopeUnits(kMaterialMakerKind);
  const INT_PTR answer = DialogBoxParamA(Resources(), "ListasAnyagKivalasztas_Box", owner, MaterialListDlgProc, 0);
  EndListFace(f.fill, tabulonWindow, kMaterialMakerKind);
  // The dialog's 1 is not enough by itself: a slot and a material must still be chosen.
  int result = answer == 1 && f.chosenSlot >= 0 && P().selection.material >= 1 ? 1 : 0;
  if (result) {
    MaterialScopeSlot& slot = MaterialSlots()[f.chosenSlot];
    // Leaves a chosen local database open as unit 12 and closes the other local ones. If it cannot
    // be opened again the choice is given up and no position is saved.
    if (ApplyListChoiceScope(kMaterialMakerKind, datora::kMaterialDataKind, datora::kMaterialBaseName,
                             common::kMaterialSignature, f.chosenSlot, slot.label, 1)) {
      result = 0;
    } else {
      P().selection = slot.selection;
      // The position goes into the file of the slot the row came from, so those of the other
      // databases keep theirs.
      SaveDataState(slot.positionFile.c_str(), &P().selection, sizeof P().selection);
    }
  } else {
    // Nothing was chosen, so no local unit has to stay open for the caller.
    CloseListScopeUnits();
  }
  SaveFilters(owner);
  // Freed at the very end, after the chosen slot's label, selection and position file have been
  // used.
  for (int i = 0; i < kListScopeSlots; ++i) MaterialSlots()[i].rows.clear();
  return result;
}

}  // namespace pickora
