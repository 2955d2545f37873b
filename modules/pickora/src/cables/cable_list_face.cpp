// The list face of the cable picker, "ListasKabelKivalasztas_Box": every construction of one
// store, or of all offered local stores, as one filterable row list, with the cores of the chosen
// construction below it. The stores are read on a worker thread (each once per dialog); the
// dialog's thread inserts the rows the filters pass.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "cables/cable_list_rows.h"
#include "cables/cable_picker.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/list_fill.h"
#include "frame/list_scope_slots.h"
#include "frame/picker_dialog.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/picker_scope_switch.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/ond.h"

namespace pickora {
namespace {

constexpr int kRowList = 1651, kCoreList = 1652;
constexpr int kLabelText = 32101, kTypeText = 32102, kOpticalMark = 32103, kConstructionText = 32104;
constexpr int kCoreCountText = 32105, kTypeSwitch = 32106, kOpticalSwitch = 32107, kConstructionSwitch = 32108;
constexpr int kCoreSwitch = 32109, kCoreNumber = 32121, kCoreName = 32122;
constexpr int kArticleCode = 1221, kOpticalBox = 2101, kOpticalTexts = 2105;
// The worker sends both to the dialog: kSlotFilled carries the slot number in wParam, kFillEnded
// leads to EndCableFill.
constexpr UINT kSlotFilled = WM_APP + 73, kFillEnded = WM_APP + 74;
// The widths the WM_SYSCOMMAND case restores, the same numbers as the start widths in RowDesc.
constexpr int32_t kRowWidths[5] = {90, 120, 60, 120, 60};
constexpr int32_t kCoreWidths[2] = {40, 120};
// Has to agree with the size of the array behind CableSlots(), since the loops and the counts
// arrays here run over all its slots.
constexpr int kSlots = 51;

// What the worker gets. StartCableFill writes it on the dialog's thread after the last fill has
// been stopped, and it must stay untouched while the worker runs. The two lists are borrowed from
// the picker's state as reading buffers and are overwritten with each store.
struct FillJob {
  HWND dialog = nullptr;
  std::vector<int> slots;
  datora::CableTypeList* types = nullptr;
  datora::CableConstructList* constructions = nullptr;
};

// The state of the one list dialog. chosenSlot and chosenRow are set and reset together: both -1
// for no choice, else chosenRow counts in the slot's unfiltered rows, not in the visible list.
// loaded keeps the filters as they were read, for SaveFilters to compare with.
struct CableListFace {
  HWND rows = nullptr, cores = nullptr;
  ListFill fill;
  FillJob job;
  int chosenSlot = -1, chosenRow = -1;
  int startScope = 0;
  CableListFilters loaded;
  // Setting an edit field's text raises EN_CHANGE at once, within the call. While this is true
  // OnTextFilter takes no notice, so text the dialog writes itself is not taken for a filter.
  bool settingTexts = false;
  ListHeaderButtons header = {}, coreHeader = {};  // 32101 to 32105 over the rows' columns, 32121 and 32122 over the cores'
};
CableListFace& F() {
  static CableListFace face;
  return face;
}
CablePickerState& P() { return CablePicker(); }

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

// Shared by the fill, the drawing and the header buttons. InsertCableListRow leaves the position
// of the row to make current in current_item.
ListControlDesc& RowDesc() {
  static ListControlDesc desc = {"CableTypeList", 0, 5, 0, -1, 20720, kRowList,
                                 {0, 0, 1, 0, 1}, {90, 120, 60, 120, 60}, {90, 120, 60, 120, 60}};  // marks centred
  return desc;
}
ListControlDesc& CoreDesc() {
  static ListControlDesc desc = {"CableCoreList", 0, 2, 0, -1, 20725, kCoreList, {1, 0}, {40, 120}, {40, 120}};
  return desc;
}

bool Busy() { return F().fill.busy != 0; }
// Without a state for the kind, or with any value but 1, the answer is 0. The result goes to
// ListFieldHolds as its last argument.
int Exact() {
  const QualifiedKindState* k = KindState(kCableMakerKind);
  return k && k->alphabetic == 1 ? 1 : 0;
}

// Zeroes the whole field first, so that no old bytes stay behind the new text in a record saved as
// raw bytes. At most size - 1 bytes are copied, which keeps a closing zero: a field of 16 takes 15
// characters. A null text leaves the field empty.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}

// Tells whether the slot holds the position in use. The two marks are kept apart, so switching
// between the caller's and the remembered position needs only P().callerPosition.
bool Marked(const CableScopeSlot& s) { return P().callerPosition ? s.callerMark : s.rememberedMark; }

// The "nothing chosen" record: both numbers are -1 and the names carry the texts shown for none,
// so the record can be displayed without a special case.
datora::CableSelection EmptySelection() {
  datora::CableSelection s = {};
  s.changed = 255;
  s.type = s.construction = -1;
  Put(s.typeName, sizeof s.typeName, P().noTypeText);
  Put(s.constructionName, sizeof s.constructionName, datora::kNoConstructionText);
  return s;
}

// Gives a newly opened slot its position. stored keeps what the position file gave, while
// selection may be replaced by the caller's record; StartAtListPosition later needs stored
// unchanged to go back to the remembered position.
void LoadCableScopeState(int slot, const std::string& folder, const char* maker) {
  CableScopeSlot& s = CableSlots()[slot];
  s.stored = EmptySelection();
  s.positionFile = maker ? MakerPositionFile(maker, datora::kCableBaseName) : folder + datora::kCableBaseName + ".Sta";
  datora::LoadCableSelection(s.positionFile, s.stored, P().noTypeText);
  s.selection = s.stored;
  s.folder = folder;
  if (P().callerPosition && s.callerMark) s.selection = P().callerRecord;
  // With all stores listed, just the marked slot may set the common selection. Otherwise the store
  // prepared last would overwrite the position of the one before it.
  if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
}

// The list item gets a key made from slot and index, not a copy of the row. Texts, colours and the
// choice are looked up in the slot's rows through that key, so those rows must keep their order
// while the list shows them.
void InsertCableListRow(int slot, int index) {
  CableListFace& f = F();
  const CableScopeSlot& s = CableSlots()[slot];
  const CableListRow& row = s.rows[static_cast<size_t>(index)];
  if (!CableRowPasses(row, CableFilters(), Exact())) return;
  const int at = InsertListKeyRow(f.rows, RowDesc(), slot, index);
  // Marks the row of the slot's position as current. A type without constructions has construction
  // -1 and is never taken here, even when its type matches.
  if ((!ListShowsAllScopes() || Marked(s)) && row.construction >= 1 && row.type == s.selection.type &&
      row.construction == s.selection.construction)
    RowDesc().current_item = at;
}

// Runs over every row and lets InsertCableListRow filter. The slot's rows must be complete,
// because the worker appends to the same vector while it reads the store.
void ReinsertCableRows(int slot) {
  const int count = static_cast<int>(CableSlots()[slot].rows.size());
  for (int i = 0; i < count; ++i) InsertCableListRow(slot, i);
}

void PrepareLocalSlot(int index) {
  const int slot = SlotOfComboPosition(LocalComboPosition(index));
  if (slot < 0) return;
  CableScopeSlot& s = CableSlots()[slot];
  // A store read earlier in this dialog goes into the list at once, from the rows in memory. This
  // is how a changed filter takes effect without reading the store again.
  if (s.loaded) {
    if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
    ReinsertCableRows(slot);
    return;
  }
  // A store that does not open is left out of the queue, and the remaining slots are still
  // prepared.
  if (!OpenLocalScopeSlot(s, index, F().startScope, datora::kCableDataKind, datora::kCableBaseName, common::kCableSignature)) return;
  LoadCableScopeState(slot, LocalScopeFolder(index), nullptr);
  F().job.slots.push_back(slot);
}

// A maker's slot made ready as a local one: its store opened again read-only, the maker's name
// as its label, its position from the maker's position file.
void PrepareMakerSlot(HWND dialog, const MakerListEntry& e) {
  CableScopeSlot& s = CableSlots()[e.slot];
  if (s.loaded) {
    if (!ListShowsAllScopes() || Marked(s)) P().selection = s.selection;
    ReinsertCableRows(e.slot);
    return;
  }
  if (!OpenMakerScopeSlot(s, dialog, e, F().startScope)) return;
  // With a name given, the position comes from the maker's position file; the folder is then
  // merely noted in the slot.
  LoadCableScopeState(e.slot, ManufacturersFolder(), e.name);
  F().job.slots.push_back(e.slot);
}

// The worker's body: each queued slot is handed to BuildScopeCableRows, which answers false when
// the fill was stopped. It reads constructions into the shared ElementRecords, the same record the
// chosen row's cores come from, so choosing a row has to wait until the fill ends.
DWORD WINAPI FillCableListThread(void* argument) {
  FillJob* job = static_cast<FillJob*>(argument);
  return FillQueuedListSlots(job->dialog, job->slots, kSlotFilled, kFillEnded, [job](int slot) {
    const CableScopeSlot& s = CableSlots()[slot];
    return BuildScopeCableRows(s.unit, slot, s.conversionLevel, job->types, job->constructions);
  });
}

// Acts when the caller asked for a core count; without one the switch is hidden and the text is
// left to ShowChosen. A wanted count of 4 shows as "4", or as "4->" when more cores will also do.
void ShowCoreCount(HWND dialog) {
  const CableListFilters& t = CableFilters();
  const bool given = t.coreCount > 0;
  ShowWindow(GetDlgItem(dialog, kCoreSwitch), given ? SW_SHOW : SW_HIDE);
  CheckDlgButton(dialog, kCoreSwitch, given && t.coreOn ? BST_CHECKED : BST_UNCHECKED);
  if (!given) return;
  char text[24];
  snprintf(text, sizeof text, t.orMore ? "%i->" : "%i", t.coreCount);
  SetDlgItemTextA(dialog, kCoreCountText, text);
}

// Locks the dialog for a fill and opens it again. Switching on does not bring back OK, the cost
// button, the article code or the optical fields: they depend on the chosen row, and ShowChosen
// enables them.
void EnableCableListControls(HWND dialog, bool on) {
  const CableListFilters& t = CableFilters();
  EnableWindow(GetDlgItem(dialog, kTypeText), on && t.typeOn);
  EnableWindow(GetDlgItem(dialog, kConstructionText), on && t.constructionOn);
  // In take-over mode the start positions cannot be changed. The caller's position also needs a
  // construction from the caller, the same conditions StartAtListPosition checks.
  const bool takeOver = (Scope().flags & kTakeOverMode) != 0;
  EnableWindow(GetDlgItem(dialog, 32332), on && !takeOver && P().callerConstruction >= 1);
  for (int id : {32331, 32330}) EnableWindow(GetDlgItem(dialog, id), on && !takeOver);
  for (int id : {4004, 1111, kLabelText, kTypeSwitch, kOpticalSwitch, kConstructionSwitch, kCoreSwitch, 32230, 32231,
                 32232, 32135})
    EnableWindow(GetDlgItem(dialog, id), on);
  if (on) return;
  for (int id : {IDOK, 1220, kArticleCode, kOpticalBox, kOpticalTexts, 4103}) EnableWindow(GetDlgItem(dialog, id), FALSE);
  SetDlgItemTextA(dialog, kLabelText, "-");
}

// core counts from 0 and is shown from 1, so core 2 appears as "3.". It has to lie below both the
// record's count and the size of the core array, as the count in the record may be larger than the
// array. Anything else shows dashes.
void ShowListCoreEntry(HWND dialog, int core) {
  const int count = common::ElementRecords().cable.coreCount;
  const bool within = F().chosenSlot >= 0 && P().selection.construction >= 1 && core >= 0 && core < count &&
                      core < datora::kCableCoreCount;
  char number[16] = "-";
  if (within) snprintf(number, sizeof number, "%i.", core + 1);
  SetDlgItemTextA(dialog, kCoreNumber, number);
  char name[16] = {0};
  // Copies 15 bytes into a zeroed field of 16, so the name ends even if the record's field is
  // full.
  if (within) memcpy(name, common::ElementRecords().cable.cores[core][0], 15);
  SetDlgItemTextA(dialog, kCoreName, within ? name : "-");
}

// Takes the count from the shared record, so SelectCableListRow must have read the construction
// before. Without a chosen construction, or with a negative count, the list is empty; a count
// above the array's size is cut to it.
void FillCableCoreListView(HWND dialog) {
  CableListFace& f = F();
  const int n = common::ElementRecords().cable.coreCount;
  const int count = f.chosenSlot < 0 || P().selection.construction < 1 || n < 0 ? 0
                    : n > datora::kCableCoreCount                              ? datora::kCableCoreCount
                                                                               : n;
  ListControlResetItems(f.cores, &CoreDesc(), count, count > 0 ? 0 : -1);
  P().currentCore = 0;
  ShowListCoreEntry(dialog, 0);
}

// Shows the chosen row, or dashes and the "none" texts when there is no choice. A name field whose
// filter is on holds the user's filter text and is therefore not overwritten.
void ShowChosen(HWND dialog) {
  CableListFace& f = F();
  const CableListRow* row = f.chosenSlot >= 0 ? &CableSlots()[f.chosenSlot].rows[static_cast<size_t>(f.chosenRow)] : nullptr;
  SetDlgItemTextA(dialog, kLabelText, row ? CableSlots()[f.chosenSlot].label : "-");
  const CableListFilters& t = CableFilters();
  f.settingTexts = true;
  if (!t.typeOn) SetDlgItemTextA(dialog, kTypeText, row ? row->typeName : P().noTypeText);
  if (!t.constructionOn)
    SetDlgItemTextA(dialog, kConstructionText, row && row->construction >= 1 ? row->constructionName : datora::kNoConstructionText);
  f.settingTexts = false;
  SetDlgItemTextA(dialog, kOpticalMark, row && row->optical ? datora::kOpticalCableText : "-");
  // With a count given by the caller this field shows the wanted count, written by ShowCoreCount.
  if (t.coreCount == 0) {
    char text[16] = "-";
    if (row && row->construction >= 1) snprintf(text, sizeof text, "%i", row->coreCount);
    SetDlgItemTextA(dialog, kCoreCountText, text);
  }
  // A row that has only a type can be looked at but not accepted: OK, costs and the article code
  // need a construction. The optical fields need just an optical type.
  const bool full = row && row->construction >= 1;
  for (int id : {IDOK, 1220, kArticleCode}) EnableWindow(GetDlgItem(dialog, id), full);
  for (int id : {kOpticalBox, kOpticalTexts}) EnableWindow(GetDlgItem(dialog, id), row && row->optical);
  if (!full) SetDlgItemTextA(dialog, kArticleCode, "");
  const char* label = row ? CableSlots()[f.chosenSlot].label : "";
  EnableWindow(GetDlgItem(dialog, 4103), label[0] && label[0] != '<');  // a maker's store has properties
}

// Makes the row behind a list key the choice and brings everything that depends on it up to date.
// The records are read first, because ShowChosen and FillCableCoreListView display what is read
// here.
void SelectCableListRow(HWND dialog, LPARAM key) {
  CableListFace& f = F();
  int slot = -1, index = -1;
  int counts[kSlots];
  LoadedRowCounts(CableSlots(), counts);
  // A key that fits no loaded row clears the choice, so that no index is used on a slot's rows
  // unchecked.
  if (!DecodeListItemKey(static_cast<int>(key), &slot, &index, counts)) {
    f.chosenSlot = f.chosenRow = -1;
    return;
  }
  f.chosenSlot = slot;
  f.chosenRow = index;
  CableScopeSlot& s = CableSlots()[slot];
  const CableListRow& row = s.rows[static_cast<size_t>(index)];
  datora::CableSelection& sel = P().selection;
  // Starting from the empty record leaves construction at -1 and its name at the "none" text when
  // the row has only a type.
  sel = EmptySelection();
  Scope().unit = s.unit;
  sel.type = row.type;
  Put(sel.typeName, sizeof sel.typeName, row.typeName);
  // Without this a row that has only a type would keep the cores of the construction chosen before
  // it.
  ClearCableTypeRecord();
  if (row.construction >= 1) {
    sel.construction = row.construction;
    Put(sel.constructionName, sizeof sel.constructionName, row.constructionName);
    ReadCableTypeRecord(s.unit, row.construction);
    if (ReadArticleCode(s.unit, 2, row.construction) >= 0)
      SetDlgItemTextA(dialog, kArticleCode, common::ElementRecords().code);
  }
  P().typeStatus = row.typeStatus;
  P().constructionStatus = row.constructionStatus;
  sel.changed = 1;
  // The slot keeps its own copy. StartCableFill empties the common selection, and preparing the
  // slot again puts this copy back and finds its row; PickCableFromList also takes the final
  // choice from here.
  s.selection = sel;
  ShowChosen(dialog);
  FillCableCoreListView(dialog);
  ShowSlotVersionInTitle(dialog, s.conversionLevel);
}

// The common end of every fill, with or without a worker. The controls are enabled first, since
// choosing a row then narrows them to what that row allows. If no row is current, the empty choice
// is shown.
void EndCableFill(HWND dialog) {
  LPARAM key = 0;
  const bool current = FinishListFill(dialog, F().fill, F().rows, RowDesc(), &key);
  EnableCableListControls(dialog, true);
  MoveListHeaderButtons(F().rows, &RowDesc(), &F().header);
  if (current) {
    SelectCableListRow(dialog, key);
  } else {
    ShowChosen(dialog);
    FillCableCoreListView(dialog);
  }
}

// Fills the list anew for the current scope and filters. Stores already read are inserted at once
// by the Prepare functions; the others are queued for the worker. So after a filter change, with
// every store of the scope read, the list is complete without starting a thread.
void StartCableFill(HWND dialog) {
  CableListFace& f = F();
  if (Busy()) return;
  // Must come before the job and the rows are touched, as a worker still running would be using
  // them.
  StopListFill(f.fill);
  P().typeStatus = P().constructionStatus = 0;
  EnableCableListControls(dialog, false);
  ClearListForFill(f.rows, RowDesc());
  f.chosenSlot = f.chosenRow = -1;
  P().selection = EmptySelection();
  f.job.dialog = dialog;
  f.job.slots.clear();
  f.job.types = P().types;
  f.job.constructions = P().constructions;
  // A local store takes part when the scope covers it and its flag says it is offered; kScopeAll
  // covers all three.
  const int scope = Scope().current;
  for (int i = 0; i < 3; ++i)
    if ((scope == kScopeAll || scope == kLocalSlotScopes[i]) && (Scope().flags & kLocalSlotFlags[i])) PrepareLocalSlot(i);
  for (const MakerListEntry& e : MakerListEntries(dialog)) PrepareMakerSlot(dialog, e);
  // With nothing to read, or without the reading buffers, the fill ends here. Returning without
  // EndCableFill would leave the controls disabled.
  if (f.job.slots.empty() || !f.job.types || !f.job.constructions) {
    EndCableFill(dialog);
    return;
  }
  if (!LaunchListFill(dialog, f.fill, FillCableListThread, &f.job)) EndCableFill(dialog);
}

// Writes a name field only when its filter is on. With the filter off the field belongs to
// ShowChosen, which puts the chosen row's name there.
void ShowCableListFilters(HWND dialog) {
  CableListFace& f = F();
  const CableListFilters& t = CableFilters();
  CheckDlgButton(dialog, kTypeSwitch, t.typeOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kConstructionSwitch, t.constructionOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOpticalSwitch, t.opticalOn ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kTypeText), t.typeOn);
  EnableWindow(GetDlgItem(dialog, kConstructionText), t.constructionOn);
  f.settingTexts = true;
  if (t.typeOn) SetDlgItemTextA(dialog, kTypeText, t.type);
  if (t.constructionOn) SetDlgItemTextA(dialog, kConstructionText, t.construction);
  f.settingTexts = false;
  ShowCoreCount(dialog);
}

// Returns either a text kept in the row or slot, or number, which the caller provides for the core
// count. The result is valid only as long as these are. Columns that need a type or a construction
// stay blank on rows without one.
const char* CellText(const CableListRow& row, int slot, int column, char* number, int size) {
  if (column >= 2 && row.type < 1) return "";
  if (column >= 4 && row.construction < 1) return "";
  switch (column) {
    case 0: return CableSlots()[slot].label;
    case 1: return row.typeName;
    case 2: return row.optical ? datora::kOpticalCableText : "";
    case 3: return row.construction >= 1 ? row.constructionName : "";
    case 4:
      snprintf(number, static_cast<size_t>(size), "%i", row.coreCount);
      return number;
    default: return "";
  }
}

// A double click: the third column opens the optical box of an optical type, every other OK.
void CableListDoubleClick(HWND dialog) {
  const LVHITTESTINFO hit = ListHitAtCursor(F().rows);
  const CableListRow* row =
      F().chosenSlot >= 0 ? &CableSlots()[F().chosenSlot].rows[static_cast<size_t>(F().chosenRow)] : nullptr;
  // Posted rather than sent, so the list finishes handling the double click before a box opens or
  // the dialog closes. With no row chosen the message is IDOK, and OnOk answers with a beep.
  PostMessageA(dialog, WM_COMMAND, hit.iSubItem == 2 && row && row->optical ? kOpticalBox : IDOK, 0);
}

// Asks about an outdated type or construction before closing. IDNO returns to the list, IDCANCEL
// closes the dialog with 0 as if nothing was chosen, and any other answer closes it with 1, which
// PickCableFromList takes as accepted.
void OnOk(HWND dialog) {
  CableListFace& f = F();
  if (Busy()) return;  // OK while the list fills does nothing
  if (f.chosenSlot < 0 || P().selection.construction < 1) {
    MessageBeep(0);
    return;
  }
  Outdated() = {P().constructionStatus, P().typeStatus};
  const int outdated = ConfirmOutdatedChoice(dialog, kCableMakerKind);
  if (outdated == IDNO) return;
  StopListFill(f.fill);
  EndDialog(dialog, outdated == IDCANCEL ? 0 : 1);
}

// Handles a change in either name field. Changes are ignored while the filter is off, while the
// dialog itself writes the field, and during a fill.
void OnTextFilter(HWND dialog, int id) {
  CableListFilters& t = CableFilters();
  const bool on = id == kTypeText ? t.typeOn : t.constructionOn;
  if (!on || F().settingTexts || Busy()) return;
  char* kept = id == kTypeText ? t.type : t.construction;
  char text[datora::kCableNameSize] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  // A notification that leaves the text as it was must not start another fill.
  if (strcmp(text, kept) == 0) return;
  Put(kept, datora::kCableNameSize, text);
  StartCableFill(dialog);
}

void OnScopeEntry(HWND dialog) {
  const int scope = ChosenListScope(dialog, kCableMakerKind);
  if (!scope) {
    EndDialog(dialog, 0);
    return;
  }
  // The picker's scope and the combo's own record of it are set together, so that they cannot
  // differ.
  Scope().current = datascope::ScopeCombo().current = scope;
  UpdatePickerDialogScope(dialog, Look());
  StartCableFill(dialog);
}

// 32331: every slot at its remembered position; 32332: the caller's construction in the caller's
// slot. Either in the scope ShowListStartScope gives.
void StartAtListPosition(HWND dialog, bool callers) {
  if (Busy() || (Scope().flags & kTakeOverMode) || (callers && P().callerConstruction < 1)) return;
  for (int i = 0; i < 51; ++i) {
    CableScopeSlot& s = CableSlots()[i];
    // Resets every slot, also those already read, because a loaded slot is prepared again from
    // selection and not from its file. This drops whatever was chosen in the slot since.
    s.selection = callers && s.callerMark ? P().callerRecord : s.stored;
  }
  // Has to be set before the fill starts: Marked and LoadCableScopeState use it to decide which
  // slot's position counts.
  P().callerPosition = callers;
  if (!ShowListStartScope(dialog, kCableMakerKind, callers, F().startScope, P().startQualified)) {
    EndDialog(dialog, 0);
    return;
  }
  UpdatePickerDialogScope(dialog, Look());
  StartCableFill(dialog);
}

// The shared handlers see each message first, and what they answer does not reach the switch.
// Commands that would disturb a running fill test Busy() themselves; Cancel does not, and stops
// the worker instead.
INT_PTR CALLBACK CableListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableListFace& f = F();
  INT_PTR answer = 0;
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  if (ListFaceScopeComboMessage(message, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      InitListFaceDialog(dialog, Look(), kCableMakerKind);
      // The combo's allowed scopes and current scope must be in place before it is filled from
      // them.
      datascope::ScopeComboState& combo = datascope::ScopeCombo();
      combo.allowed = static_cast<uint8_t>(Scope().flags & 0xEF);  // every scope but the certified one
      combo.current = Scope().current;
      datascope::FillDataBaseScopeCombo(dialog);
      // Leaves room for the closing zero in the filter fields, which hold kCableNameSize bytes.
      SendDlgItemMessageA(dialog, kTypeText, EM_LIMITTEXT, datora::kCableNameSize - 1, 0);
      SendDlgItemMessageA(dialog, kConstructionText, EM_LIMITTEXT, datora::kCableNameSize - 1, 0);
      f.rows = InitListControlColumns(dialog, Resources(), &RowDesc(), kUserListIni);
      f.cores = InitListControlColumns(dialog, Resources(), &CoreDesc(), kUserListIni);
      MeasureListHeaderButtons(dialog, &RowDesc(), &f.header, kLabelText, 0);
      MeasureListHeaderButtons(dialog, &CoreDesc(), &f.coreHeader, 32121, 0);
      MoveListHeaderButtons(f.rows, &RowDesc(), &f.header);
      MoveListHeaderButtons(f.cores, &CoreDesc(), &f.coreHeader);
      InitPickerScopeRadios(dialog, kCableMakerKind, P().callerConstruction, P().callerPosition);
      ShowCableListFilters(dialog);
      // The fill is not started here but tied to the rows' first drawing, which the WM_DRAWITEM
      // case passes to FirstDrawingStartsFill.
      FillAtFirstDrawing(f.fill, f.rows, RowDesc());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID == static_cast<UINT>(kCoreList)) {
        DrawListControlItem(item, f.cores, &CoreDesc(), 1);
        return TRUE;
      }
      if (item->CtlID != static_cast<UINT>(kRowList)) return FALSE;
      FirstDrawingStartsFill(dialog, f.fill, item, kRowList);
      int slot = -1, index = -1;
      int counts[kSlots];
      LoadedRowCounts(CableSlots(), counts);
      // A row is coloured as flagged when its type or its construction has a status other than 0.
      // An item whose key does not decode is drawn without the flag.
      bool flagged = false;
      if (DecodeListItemKey(static_cast<int>(item->itemData), &slot, &index, counts)) {
        const CableListRow& row = CableSlots()[slot].rows[static_cast<size_t>(index)];
        flagged = row.typeStatus != 0 || row.constructionStatus != 0;
      }
      const ListRowColours colours = {RGB(0, 120, 215), RGB(255, 212, 168), flagged ? 1 : 0};
      DrawListControlItemColoured(item, f.rows, &RowDesc(), 1, &colours);
      return TRUE;
    }
    case kSlotFilled: {
      const int slot = static_cast<int>(wParam);
      // A store whose reading was stopped has loaded false, and its partial rows are not inserted.
      if (slot >= 0 && slot < kSlots && CableSlots()[slot].loaded) ReinsertCableRows(slot);
      return TRUE;
    }
    case kFillEnded:
      EndCableFill(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return 0;
      if (nm->code != LVN_GETDISPINFOA) {  // columns resized or scrolled
        MoveListHeaderButtons(f.rows, &RowDesc(), &f.header);
        MoveListHeaderButtons(f.cores, &CoreDesc(), &f.coreHeader);
      }
      const int id = static_cast<int>(nm->idFrom);
      if (id != kRowList && id != kCoreList) return 0;
      // Answered even during a fill, since rows already inserted have to be drawn while others are
      // still being read. The Busy() test further down holds back just the clicks and choices.
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 1;
        const size_t size = static_cast<size_t>(info->item.cchTextMax);
        info->item.pszText[0] = 0;
        if (id == kCoreList) {
          const int core = static_cast<int>(info->item.lParam);
          if (core < 0 || core >= datora::kCableCoreCount) return 1;
          // The core list needs no key of its own: lParam is the core's number counted from 0, so
          // core 0 shows "1.".
          if (info->item.iSubItem == 0) snprintf(info->item.pszText, size, "%i.", core + 1);
          else snprintf(info->item.pszText, size, "%.15s", common::ElementRecords().cable.cores[core][0]);
          return 1;
        }
        int slot = -1, index = -1;
        int counts[kSlots];
        LoadedRowCounts(CableSlots(), counts);
        char number[16] = {0};
        // An item whose key fits no loaded row gets an error text in place of a lookup.
        if (DecodeListItemKey(static_cast<int>(info->item.lParam), &slot, &index, counts))
          snprintf(info->item.pszText, size, "%s",
                   CellText(CableSlots()[slot].rows[static_cast<size_t>(index)], slot, info->item.iSubItem, number,
                            sizeof number));
        else
          snprintf(info->item.pszText, size, "Hib\xe1s adat!");
        return 1;
      }
      // From here on a row could be chosen, which replaces the selection and the shared record the
      // fill is using.
      if (Busy()) return 1;
      if (id == kRowList) {
        if (nm->code == NM_DBLCLK) {
          CableListDoubleClick(dialog);
          return 1;
        }
        ListControlNotifySimple(dialog, kRowList, nm, &RowDesc(), SelectCableListRow, 0);
      } else {
        ListControlNotifySimple(
            dialog, kCoreList, nm, &CoreDesc(), [](HWND d, LPARAM core) { ShowListCoreEntry(d, static_cast<int>(core)); }, 0);
      }
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      CableListFilters& t = CableFilters();
      switch (id) {
        case kStartListFill: StartCableFill(dialog); return TRUE;
        case IDOK: OnOk(dialog); return TRUE;
        case IDCANCEL:
          StopListFill(f.fill);
          EndDialog(dialog, 0);
          return TRUE;
        case 1111:
          if (code == CBN_SELCHANGE && !Busy()) OnScopeEntry(dialog);
          return TRUE;
        case kTypeText:
        case kConstructionText:
          if (code == EN_CHANGE) OnTextFilter(dialog, id);
          return TRUE;
        case kTypeSwitch:
        case kConstructionSwitch:
        case kOpticalSwitch:
        case kCoreSwitch: {
          if (Busy()) return TRUE;
          // All four switches work alike: flip the flag, show it, fill again. Turning a name
          // filter on also brings its kept text back into the field, where the chosen row's name
          // stood.
          int& on = id == kTypeSwitch ? t.typeOn : id == kConstructionSwitch ? t.constructionOn
                                                 : id == kOpticalSwitch      ? t.opticalOn
                                                                             : t.coreOn;
          on = !on;
          ShowCableListFilters(dialog);
          StartCableFill(dialog);
          return TRUE;
        }
        case 32135:
          if (Busy()) return TRUE;
          // The way of matching matters only to a name filter that is on and has text. Without one
          // the same rows would pass, so no new fill is started.
          if (!ShowListSearchOptions(dialog, 32135, kCableMakerKind) &&
              ((t.typeOn && t.type[0]) || (t.constructionOn && t.construction[0])))
            StartCableFill(dialog);
          return TRUE;
        case 32231:
        case 32232:
          if (Busy()) return TRUE;
          SwitchPickerView(id, dialog, kCableMakerKind);
          return TRUE;
        // A type is enough here, while the cost command below needs a construction. Both are
        // tested again although their buttons are disabled, as commands can also be posted.
        case kOpticalBox:
          if (!Busy() && f.chosenSlot >= 0 && P().selection.type >= 1) ShowCableOpticalBox(dialog);
          return TRUE;
        case 1220:
          if (!Busy() && f.chosenSlot >= 0 && P().selection.construction >= 1)
            KoltsegMegadas(dialog, CableSlots()[f.chosenSlot].unit, 2, P().selection.construction, 3, 0, 1);
          return TRUE;
        case 4103:
          if (f.chosenSlot >= 0) ShowListSlotMakerProperty(dialog, kCableMakerKind, CableSlots()[f.chosenSlot].label);
          else MessageBeep(0);
          return TRUE;
        case 32331:
        case 32332: StartAtListPosition(dialog, id == 32332); return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      // The command 1006 puts the columns of both lists back to their start widths.
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(f.rows, RowDesc(), kRowWidths);
      SetListControlColumnWidths(f.cores, CoreDesc(), kCoreWidths);
      return TRUE;
    case WM_DESTROY:
      StopListFill(f.fill);  // every way out waits for the worker first
      CloseListControl(&f.rows, &RowDesc(), kUserListIni);
      CloseListControl(&f.cores, &CoreDesc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

// Reads the remembered filters. A switch is on only if its stored state is exactly 1. The core
// count comes from the caller, not from the stored state, and its switch starts on in every
// dialog.
void LoadFilters(HWND owner, int scopeFlags) {
  CableListFilters& t = CableFilters();
  t = CableListFilters();
  LoadQualifiedDataBaseState_Property(owner, kCableMakerKind, "Type", "", t.type, datora::kCableNameSize);
  LoadQualifiedDataBaseState_Property(owner, kCableMakerKind, "Construction", "", t.construction, datora::kCableNameSize);
  t.typeOn = LoadQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "TypeFilter") == 1;
  t.constructionOn = LoadQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "ConstructionFilter") == 1;
  t.opticalOn = LoadQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "OpticalFilter") == 1;
  t.coreCount = P().coreCount;
  // With this flag a count of 4 accepts 4 cores or more; without it, exactly 4.
  t.orMore = (scopeFlags & kCoreCountMode) != 0;
  t.coreOn = 1;
  // Taken after everything is read, so SaveFilters can pass the old value along with the new one.
  F().loaded = t;
}

// Saves the name and optical filters. The core count and its switch are left out because they
// belong to the single call.
void SaveFilters(HWND owner) {
  CableListFilters& t = CableFilters();
  CableListFilters& l = F().loaded;
  SaveQualifiedDataBaseState_Property(owner, kCableMakerKind, "Type", l.type, t.type, datora::kCableNameSize);
  SaveQualifiedDataBaseState_Property(owner, kCableMakerKind, "Construction", l.construction, t.construction,
                                      datora::kCableNameSize);
  SaveQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "TypeFilter", &l.typeOn, t.typeOn);
  SaveQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "ConstructionFilter", &l.constructionOn,
                                            t.constructionOn);
  SaveQualifiedDataBaseState_Property_State(owner, kCableMakerKind, "OpticalFilter", &l.opticalOn, t.opticalOn);
}

}  // namespace

bool CableListBusy() { return ListFillActive(F().fill); }

// Runs the dialog and returns 1 when a construction was taken over, else 0. The static state is
// reset before the dialog opens, and the stores stay open until the choice has been read from
// them.
int PickCableFromList(HWND owner, int scopeFlags) {
  HWND tabulonWindow = GetDatabaseHwnd();
  if (OpenPickerDataBase(owner, scopeFlags, kCableMakerKind, datora::kCableDataKind, datora::kCableBaseName,
                         common::kCableSignature))
    return 0;
  CableListFace& f = F();
  f.chosenSlot = f.chosenRow = -1;
  ResetCablePickerSelection();
  datora::LoadCableSelection(Scope().stateFile, P().selection, P().noTypeText);
  TakeCallerCablePosition();
  // The slots outlive the dialog. Without this, slots of the previous one would still count as
  // loaded, though their stores are closed and their rows dropped.
  ClearCableSlots();
  LoadFilters(owner, scopeFlags);
  // Set before the dialog runs, because opening a slot and returning to a start position both use
  // it.
  f.startScope = Scope().current;
  RecordListScopeUnits(kCableMakerKind);
  const INT_PTR answer = DialogBoxParamA(Resources(), "ListasKabelKivalasztas_Box", owner, CableListDlgProc, 0);
  EndListFace(f.fill, tabulonWindow, kCableMakerKind);
  // Dialog answers other than 1, including the -1 of a dialog that could not be created, count as
  // no choice.
  int result = answer == 1 && f.chosenSlot >= 0 && P().selection.construction >= 1 ? 1 : 0;
  if (result) {
    CableScopeSlot& slot = CableSlots()[f.chosenSlot];
    P().selection = slot.selection;
    TakeCableChoice(slot.unit);  // before the stores close
    // The position is saved to the slot's own file only once the chosen scope has been taken over;
    // if that fails, the call reports no choice.
    if (ApplyListChoiceScope(kCableMakerKind, datora::kCableDataKind, datora::kCableBaseName, common::kCableSignature,
                             f.chosenSlot, slot.label, 0))
      result = 0;
    else
      SaveDataState(slot.positionFile.c_str(), &P().selection, sizeof P().selection);
  }
  // Every local store the list read is one of the scope units, the shown one included: closing
  // the shown store again would close a unit that is no longer open, or a maker's unit the
  // central library keeps.
  CloseListScopeUnits();
  SaveFilters(owner);
  for (int i = 0; i < kSlots; ++i) CableSlots()[i].rows.clear();
  return result;
}

}  // namespace pickora
