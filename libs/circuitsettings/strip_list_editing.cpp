// Editing the terminal strip list (see strip_list_editing.h).
#include "libs/circuitsettings/strip_list_editing.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/lists/list_editors.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "libs/circuitsettings/strip_list_views.h"
#include "libs/circuitsettings/terminal_choice.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"

// Runs the edit dialog of the plan's terminal strip list and the two dialogs it opens, for the
// function and for the order. An entry is a fixed slot in the plan data: an order number above 0
// marks it used, and a separate index maps list positions to slots. The dialog procedure passes
// commands and list notifications to editing functions that change the current entry in memory,
// set the changed mark and refresh the view. That mark decides whether OK saves and whether Cancel
// reloads. A move alters the index alone, so RenumberTerminalStripOrder must follow before the
// index is rebuilt.
struct ApplDllVezMu;
struct Ond;

namespace circuitsettings {

// Returned by reference so that ChooseTerminalType can set it. Nothing here puts it back to 0, so
// a later pick without an optical jack leaves it at 1.
int& TerminalOpticalUsed() {
  static int used = 0;
  return used;
}

namespace {

constexpr int kNewEntry = 1614, kDeleteEntry = 1615, kOrderButton = 10215, kFunctionButton = 10316;
// The ids 10317 to 10319 are tested as a range in the dialog procedure and lead to the same type
// picker, so an id added between them would open the picker too.
constexpr int kFirstTypeButton = 10317, kLastTypeButton = 10319, kFirstSymbol = 10320, kSecondSymbol = 10321;
constexpr int kClearFirst = 10324, kClearSecond = 10325, kHelpButton = 2082;
constexpr int kFunctionList = 1652;
constexpr int kHelpTopic = 159, kDefaultWidthsCommand = 1006;
constexpr int kMessageDelete = 7, kMessageFull = 63;
constexpr int kTerminalMakerKind = 7;
// Room for the texts exchanged with the type picker. It is larger than the 21-byte fields of the
// list, which is why ChooseTerminalType copies the results with CopyBounded.
constexpr int kPickerTextBytes = 24;

using SetSorkapocsTipusProc = pickora_exports::SetSorkapocsTipusProc;

// State of the edit dialog between its messages. It is static and outlives the window, so InitEdit
// has to set the handles and tips anew for each run, while defaultWidths is filled once and kept.
struct EditDialog {
  HWND list = nullptr;
  HBITMAP clearFirst = nullptr, clearSecond = nullptr;
  ListHeaderButtons header{};
  ToolTipSet tips{};
  bool defaultsKept = false;
  int32_t defaultWidths[kStripListColumns] = {};
  int startMode = 0;
};
EditDialog& D() {
  static EditDialog d;
  return d;
}

// Kept apart from EditDialog because the order dialog runs on top of the edit dialog, and both
// have a list open at that time.
struct SortDialog {
  HWND list = nullptr;
};
SortDialog& Sort() {
  static SortDialog d;
  return d;
}

using common::Resources;
TerminalStripList& Strips() { return common::PlanData().strips; }

// A null text is passed on as an empty one. The answer is the button's id, which
// DeleteTerminalStripEntry compares with IDYES.
int Message(HWND owner, int id, const char* text, int icon, int buttons) {
  return StrovanBoxQuestion(owner, Resources(), id, text ? text : "", icon, buttons);
}

ListControlDesc* EditDesc() { return StripListDesc(kStripListEdit); }

// The order of the three steps matters: the index and entry count are rebuilt first, the list is
// filled from them and notes the current row in the descriptor, and the info text then selects
// that row.
void RefreshEdit(HWND dialog) {
  RebuildTerminalStripOrder();
  FillTerminalStripListView(D().list, EditDesc(), 1);
  FillTerminalStripInfoText(dialog, D().list, 1, -1, EditDesc());
}

// Each edit of the list has to come through here: without the mark OK would not save the edit, and
// Cancel would not read the stored list back over it.
void MarkChanged() { TerminalList().listChanged = 1; }

// Gives 0 for an empty list, so that the first new entry gets order number 1.
int HighestOrder() {
  int highest = 0;
  for (int e = 0; e < ::kTerminalStrips; ++e)
    if (Strips().order[e] > highest) highest = Strips().order[e];
  return highest;
}

// The result is a slot and not a list position. Slots are not closed up after a deletion, so the
// other entries keep their numbers and a stored choice of the form slot + 2 still points to the
// same entry.
int FirstFreeEntry() {
  for (int e = 0; e < ::kTerminalStrips; ++e)
    if (Strips().order[e] < 1) return e;
  return -1;
}

// A new entry of the function code at the end of the order, made current: -1 (after message 63)
// when all 30 are in use.
int NewEntry(HWND dialog, int function) {
  // The check is repeated here although ChooseTerminalFunction makes it before asking, because
  // InsertTerminalStripEntry comes here directly.
  const int e = FirstFreeEntry();
  if (e < 0) {
    Message(dialog, kMessageFull, "", 16, 0);
    return -1;
  }
  TerminalStripList& s = Strips();
  s.function[e] = static_cast<uint8_t>(function);
  // The number -1 stands for no type and no part. The views then show their "none" texts instead
  // of the names.
  s.type_numbers[e] = s.part_numbers[e] = -1;
  memset(s.names[e], 0, sizeof s.names[e]);
  memset(s.part_codes[e], 0, sizeof s.part_codes[e]);
  // With order numbers 1 to 4 in use the new entry gets 5. This number also marks the slot as
  // used, and the position index knows the entry after the next rebuild.
  s.order[e] = static_cast<int8_t>(HighestOrder() + 1);
  TerminalList().currentEntry = e;
  return e;
}

// Copies at most toSize - 1 characters and leaves the rest zero. A 23-character text from a
// 24-byte buffer, copied to a 21-byte field, keeps its first 20 characters. The source need not be
// terminated, since strnlen stops at its size.
void CopyBounded(char* to, size_t toSize, const char* from, size_t fromSize) {
  memset(to, 0, toSize);
  const size_t n = strnlen(from, fromSize);
  memcpy(to, from, n < toSize - 1 ? n : toSize - 1);
}

// The list's callback for a chosen row. It turns the row into a slot through the index, and a row
// outside the index gives -1 and changes nothing.
void EditSelect(HWND dialog, LPARAM row) {
  TerminalListState& t = TerminalList();
  const int entry = StripEntryAt(static_cast<int>(row));
  if (entry < 0) return;
  // The kind holds the choice in one number: 0 and 1 are the two kinds without an entry, and from
  // 2 on it is the slot + 2, so slot 3 gives kind 5. Kind and current entry have to change
  // together, because the symbol controls are drawn from 2 upwards.
  if (!(t.kind >= 2 && entry == t.currentEntry)) {
    t.currentEntry = entry;
    t.kind = entry + 2;
  }
  FillTerminalStripInfoText(dialog, D().list, 1, -1, EditDesc());
}

// Fits the signature of the list's delete callback. The 0 skips the question that the delete
// button asks.
void DeleteWithoutAsking(HWND dialog) { DeleteTerminalStripEntry(dialog, D().list, 0); }

// The entry's symbol chosen with the host's symbol chooser (which 0 first, 1 second).
void ChooseSymbol(HWND dialog, int which) {
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  const TerminalListState& t = TerminalList();
  if (!d || t.currentEntry < 0 || t.currentEntry >= ::kTerminalStrips) return;
  // The styles lie in the plan data as raw bytes, so they are moved with memcpy here and not read
  // through a style pointer.
  uint8_t* stored = which ? Strips().second_styles[t.currentEntry].bytes : Strips().first_styles[t.currentEntry].bytes;
  SymbolStyleData saved;
  memcpy(&saved, &d->currentSymbolStyle, sizeof saved);
  SymbolStyleData style;
  // The style built here is not used further; the call answers whether the entry has a drawable
  // symbol. If so, its stored bytes go into the host's current style, and the chooser starts from
  // them.
  const bool hadSymbol = StripSymbolStyle(t.currentEntry, which, &style);
  if (hadSymbol) memcpy(&d->currentSymbolStyle, stored, sizeof(SymbolStyleData));
  d->currentSymbolStyle.width = d->currentSymbolStyle.height = 5.0;
  if (SetAttribSimbol(dialog)) {
    // The size is set again after the chooser, so that the stored style is 5.0 by 5.0 whatever
    // size the chooser left in the host's block.
    d->currentSymbolStyle.width = d->currentSymbolStyle.height = 5.0;
    memcpy(stored, &d->currentSymbolStyle, sizeof(SymbolStyleData));
    MarkChanged();
    RefreshEdit(dialog);
  }
  if (hadSymbol) memcpy(&d->currentSymbolStyle, &saved, sizeof saved);
}

void ClearSymbol(HWND dialog, int which) {
  const TerminalListState& t = TerminalList();
  if (t.currentEntry < 0 || t.currentEntry >= ::kTerminalStrips) return;
  uint8_t* stored = which ? Strips().second_styles[t.currentEntry].bytes : Strips().first_styles[t.currentEntry].bytes;
  // Zeroes the style just as DeleteTerminalStripEntry does for a removed entry. The refresh then
  // asks StripSymbolStyle again and shows or hides the clear button accordingly.
  memset(stored, 0, sizeof(SymbolStyleData));
  MarkChanged();
  RefreshEdit(dialog);
}

// A finished row drag: the current entry moved to the target row, the order renumbered.
void EndRowDrag(HWND dialog, int mode) {
  const int target = ListControlDragEnd();
  // A negative target means there is no row to drop on, and a drop on the entry's own row moves
  // nothing. Both leave the list unmarked.
  if (target < 0 || !MoveTerminalStripEntry(target)) return;
  // The move has changed the index alone. The numbers must be written before the rebuild in either
  // branch below, because a rebuild from the old numbers would undo the move.
  RenumberTerminalStripOrder();
  MarkChanged();
  // Mode 1 is the edit dialog, which also has info fields to refresh. Mode 2 is the order dialog,
  // where the list is refilled and nothing else.
  if (mode == 1) {
    RefreshEdit(dialog);
  } else {
    RebuildTerminalStripOrder();
    FillTerminalStripListView(Sort().list, StripListDesc(kStripListSort), 2);
  }
}

// The mouse messages of a row drag: the mark follows the mouse, a button up ends the drag.
void RowDragMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int mode) {
  // The dialogs send every mouse move and button release here, so those outside a drag must be
  // dropped first.
  if (!IsListControlDragActive()) return;
  if (message == WM_MOUSEMOVE) ListControlDragMove(wParam, lParam, 0);
  else EndRowDrag(dialog, mode);
}

// Without the shared record the answer is no. Both dialogs hand the result to ListControlNotify.
bool FieldStoreWritable() {
  const Ond* ond = common::Module().ond;
  return ond && ond->field_store_writable;
}

void InitEdit(HWND dialog) {
  EditDialog& d = D();
  ListControlDesc* desc = EditDesc();
  // The copy is taken on the first run and serves the "default widths" system command, which must
  // not use the descriptor's widths since these follow the user's changes.
  if (!d.defaultsKept) {
    memcpy(d.defaultWidths, kStripListWidths, sizeof d.defaultWidths);
    d.defaultsKept = true;
  }
  SetDlgSysMenu(dialog);
  RebuildTerminalStripOrder();
  MeasureListHeaderButtons(dialog, desc, &d.header, kFunctionButton, 0);
  d.list = InitListControlColumns(dialog, Resources(), desc, kUserListIni);
  FillTerminalStripListView(d.list, desc, 1);
  FillTerminalStripInfoText(dialog, d.list, 1, -1, desc);
  d.clearFirst = LoadBitmapA(Resources(), "LogTerminalDel");
  d.clearSecond = LoadBitmapA(Resources(), "FitTerminalDel");
  const struct {
    HBITMAP bitmap;
    int id;
  } pictures[2] = {{d.clearFirst, kClearFirst}, {d.clearSecond, kClearSecond}};
  // A bitmap that could not be loaded is skipped and its button keeps the look from the template.
  // The background colour is adapted before the button gets the picture.
  for (const auto& p : pictures) {
    if (!p.bitmap) continue;
    SetBmpBackColor(dialog, p.bitmap);
    SendDlgItemMessageA(dialog, p.id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(p.bitmap));
  }
  // The set is static and still holds what the previous run of the dialog left in it, so it is
  // cleared before the new tips are added.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const struct {
    int control, text, source;
  } tips[] = {{10318, 15009, 1}, {10319, 15009, 1}, {4102, 15009, 1}, {10316, 4613, 0}, {1614, 4653, 0},
              {10215, 4654, 0},  {1615, 4655, 0},   {10324, 4656, 0}, {10325, 4657, 0}, {10320, 4658, 0},
              {10321, 4659, 0}};
  // Controls missing from the dialog template are passed over, so the table may name more ids than
  // the dialog has.
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&d.tips, dialog, t.control, t.text, t.source);
}

void CloseEdit() {
  EditDialog& d = D();
  CloseListControl(&d.list, EditDesc(), kUserListIni);
  // BM_SETIMAGE does not hand the bitmaps over to the buttons, so they are deleted here. The
  // handles are set to null so that a second call finds nothing to delete.
  for (HBITMAP* b : {&d.clearFirst, &d.clearSecond}) {
    if (*b) DeleteObject(*b);
    *b = nullptr;
  }
}

}  // namespace

void RenumberTerminalStripOrder() {
  const TerminalListState& t = TerminalList();
  // Writes position + 1 for the positions below entryCount, so the index and the count must be
  // current. With the index 7, 2, 5 slot 7 gets number 1, slot 2 gets 2 and slot 5 gets 3. Free
  // slots are not touched.
  for (int p = 0; p < t.entryCount; ++p) {
    const int e = StripEntryAt(p);
    if (e >= 0 && e < ::kTerminalStrips) Strips().order[e] = static_cast<int8_t>(p + 1);
  }
}

int TerminalListModifyCommand(HWND parent, int startMode) {
  TerminalListState& t = TerminalList();
  if (startMode == 0) {
    const ProjectSettingsRecord* s = common::Module().settings;
    // The project setting holds the kind plus 1, so that 0 can mean "not set" and the last choice
    // is used instead. A stored 5 gives kind 4, and kind 4 gives slot 2.
    t.kind = s && s->strip_choice_kind > 0 ? s->strip_choice_kind - 1 : LastTerminalChoice().kind;
    t.currentEntry = t.kind >= 2 ? t.kind - 2 : 0;
  }
  WarnTerminalStripOrderInconsistent(parent);
  // Cancel has to bring back the current entry too, because new entries, deletions and row clicks
  // change it while the dialog is open.
  const int remembered = t.currentEntry;
  // Cleared before the dialog opens, so that an earlier session's mark can't cause a save or a
  // reload now.
  t.listChanged = 0;
  if (const Ond* ond = common::Module().ond) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
  D().startMode = startMode;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsListaModBox", parent, SorkapocsListaModDlg, 0);
  // Any answer but 1 counts as Cancel, including the -1 that DialogBoxParam returns when the
  // dialog can't be created.
  if (answer != 1) {
    if (t.listChanged) {
      LoadTerminalStripList();
      t.currentEntry = remembered;
    }
    RebuildTerminalStripOrder();
    return 0;
  }
  if (t.listChanged) SaveTerminalStripList();
  // Rebuilt after OK as well, so that callers find the index and the count in step with the order
  // numbers.
  RebuildTerminalStripOrder();
  // In start mode 1 the parent is the terminal choice dialog. Its own list, info fields and symbol
  // buttons still show the state before the edit and are filled again.
  if (startMode == 1 && parent) {
    FillTerminalStripListView(GetDlgItem(parent, kStripListControl), StripListDesc(kStripListChoice), 0);
    FillTerminalStripInfoText(parent, GetDlgItem(parent, kStripListControl), 0, -1, StripListDesc(kStripListChoice));
    UpdateTerminalSymbolButtons(parent);
  }
  return 1;
}

int ChooseTerminalFunction(HWND dialog, int newEntry) {
  TerminalListState& t = TerminalList();
  // Checked before the dialog opens, so that the user is not asked for a function that no free
  // slot could take.
  if (newEntry && FirstFreeEntry() < 0) {
    Message(dialog, kMessageFull, "", 16, 0);
    return 0;
  }
  // Function codes 2 to 6 are the list rows 0 to 4, so code 5 preselects row 3. Without a current
  // entry, or with a code outside that range, row 0 is preselected.
  const int current = t.currentEntry >= 0 && t.currentEntry < ::kTerminalStrips ? Strips().function[t.currentEntry] - 2 : 0;
  t.chosenFunction = current >= 0 && current <= 4 ? current : 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsFunkcioBox", dialog, SorkapocsFunkcioDlg, 0);
  if (answer != 1) return 0;
  // A new entry takes the chosen code plus 2 at the end of the order. Otherwise the code replaces
  // that of the current entry, whose type and symbols stay as they are.
  if (newEntry) {
    if (NewEntry(dialog, t.chosenFunction + 2) < 0) return 0;
  } else if (t.currentEntry >= 0 && t.currentEntry < ::kTerminalStrips) {
    Strips().function[t.currentEntry] = static_cast<uint8_t>(t.chosenFunction + 2);
  }
  MarkChanged();
  RefreshEdit(dialog);
  return static_cast<int>(answer);
}

// Adds an entry with the function of the current one, or 2 when there is none, directly below the
// current row.
void InsertTerminalStripEntry(HWND dialog) {
  TerminalListState& t = TerminalList();
  const int from = t.currentEntry;
  const int function = from >= 0 && from < ::kTerminalStrips ? Strips().function[from] : 2;
  if (NewEntry(dialog, function) < 0) return;
  // NewEntry puts the entry last, and it must be in the index before it can be moved. The
  // descriptor's current_item still names the old row: with 5 entries and row 1 current, the new
  // one goes from position 5 to 2 and the former 2 to 4 become 3 to 5. Below the last row the move
  // finds it in place already.
  RebuildTerminalStripOrder();
  MoveTerminalStripEntry(EditDesc()->current_item + 1);
  RenumberTerminalStripOrder();
  MarkChanged();
  RefreshEdit(dialog);
}

void DeleteTerminalStripEntry(HWND dialog, HWND, int ask) {
  TerminalListState& t = TerminalList();
  const int e = t.currentEntry;
  // An unused slot is left alone. This also guarantees that the removed number is at least 1 for
  // the renumbering below.
  if (e < 0 || e >= ::kTerminalStrips || Strips().order[e] <= 0) return;
  TerminalStripList& s = Strips();
  // The question names the function and, for an entry with a type, its name and part code. The
  // fields are read with a bound because they may fill their whole size.
  std::string text = TerminalFunctionName(s.function[e]);
  if (s.type_numbers[e] != -1)
    text += std::string(": ") + std::string(s.names[e], strnlen(s.names[e], sizeof s.names[e])) + ",  " +
            std::string(s.part_codes[e], strnlen(s.part_codes[e], sizeof s.part_codes[e]));
  if (ask && Message(dialog, kMessageDelete, text.c_str(), 16, 4) != IDYES) return;
  // The number is kept before the slot is cleared, as closing the gap and choosing the next
  // current entry both need it.
  const int removed = s.order[e];
  s.order[e] = 0;
  s.function[e] = 2;
  s.type_numbers[e] = s.part_numbers[e] = -1;
  memset(s.names[e], 0, sizeof s.names[e]);
  memset(s.part_codes[e], 0, sizeof s.part_codes[e]);
  memset(s.first_styles[e].bytes, 0, sizeof s.first_styles[e].bytes);
  memset(s.second_styles[e].bytes, 0, sizeof s.second_styles[e].bytes);
  // Closes the gap in the order. Deleting number 2 of 1, 2, 3, 4 turns 3 and 4 into 2 and 3. The
  // deleted slot already holds 0 and is not lowered, since the removed number is at least 1.
  for (int i = 0; i < ::kTerminalStrips; ++i)
    if (s.order[i] >= removed) --s.order[i];
  MarkChanged();
  // After the gap is closed the removed number belongs to the entry that followed, so that one
  // becomes current and the selection stays on the same row.
  PickCurrentTerminalStripEntry(removed);
  RefreshEdit(dialog);
}

void ChooseTerminalType(HWND dialog) {
  TerminalListState& t = TerminalList();
  const int e = t.currentEntry;
  if (e < 0 || e >= ::kTerminalStrips) return;
  TerminalStripList& s = Strips();
  // The picker gets the present numbers in copies, so that a cancelled pick leaves the entry
  // untouched.
  int32_t type = s.type_numbers[e], part = s.part_numbers[e];
  char name[kPickerTextBytes] = {}, code[kPickerTextBytes] = {}, jack[12] = {}, levels[12] = {};
  // The picker gets the maker's name as a terminated text of at most 23 characters.
  char maker[kPickerTextBytes] = {};
  memcpy(maker, s.maker_references[e].name, sizeof maker - 1);
  const int picked = common::CallPickora<SetSorkapocsTipusProc>(dialog, "SetSorkapocsTipus", [&](SetSorkapocsTipusProc pick) {
    return pick(dialog, &type, &part, name, code, jack, levels, 0, 34, maker);
  });
  // A pick without a type number changes nothing.
  if (!picked || type <= 0) return;
  s.type_numbers[e] = type;
  s.part_numbers[e] = part;
  // The picker's texts go into 21-byte fields: at most 20 characters and the zero.
  CopyBounded(s.names[e], sizeof s.names[e], name, sizeof name);
  CopyBounded(s.part_codes[e], sizeof s.part_codes[e], code, sizeof code);
  // Asks for the maker of the item just picked, so it has to come after the picker call. The
  // reference is cleared first, so that the entry never gets stray bytes.
  ManufacturerRef ref;
  memset(&ref, 0, sizeof ref);
  GetSelectedQualifiedDataBase_ManufacturerData(dialog, kTerminalMakerKind, &ref);
  memcpy(&s.maker_references[e], &ref, sizeof ref);
  memcpy(s.optical_jack_codes[e], jack, sizeof s.optical_jack_codes[e]);
  memcpy(s.level_data[e], levels, sizeof s.level_data[e]);
  // The first four bytes of the jack data are its code. They are copied out instead of cast,
  // because the buffer is a plain character array.
  int32_t jackCode = 0;
  memcpy(&jackCode, jack, sizeof jackCode);
  if (IsOpticalJack(jackCode)) TerminalOpticalUsed() = 1;
  MarkChanged();
  RefreshEdit(dialog);
}

int ReorderTerminalStripList(HWND dialog) {
  TerminalListState& t = TerminalList();
  t.orderChanged = 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsRendezBox", dialog, SorkapocsRendezDlg, 0);
  // Moves made by choosing a row are still in the index alone after a Cancel, and the rebuild
  // replaces them with the order that the numbers hold.
  if (answer != 1) RebuildTerminalStripOrder();
  if (t.orderChanged) {
    // After OK the index is the newer of the two, so the numbers are written from it before
    // RefreshEdit rebuilds it.
    RenumberTerminalStripOrder();
    MarkChanged();
    RefreshEdit(dialog);
  }
  return static_cast<int>(answer);
}

}  // namespace circuitsettings

using namespace circuitsettings;

INT_PTR CALLBACK SorkapocsListaModDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returns TRUE for the messages it has dealt with. The mouse, cursor and destroy messages return
  // FALSE even after their work here, so that the default handling still runs.
  EditDialog& d = D();
  switch (message) {
    case WM_INITDIALOG:
      InitEdit(dialog);
      return TRUE;
    case WM_COMMAND: {
      // The notification code is not looked at. TerminalStripListColumnCommand posts the same ids
      // with a code of 0, so a column of the list acts like the button for that field.
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kNewEntry: ChooseTerminalFunction(dialog, 1); return TRUE;
        case kFunctionButton: ChooseTerminalFunction(dialog, 0); return TRUE;
        case kDeleteEntry: DeleteTerminalStripEntry(dialog, d.list, 1); return TRUE;
        case kOrderButton: ReorderTerminalStripList(dialog); return TRUE;
        case kFirstSymbol: ChooseSymbol(dialog, 0); return TRUE;
        case kSecondSymbol: ChooseSymbol(dialog, 1); return TRUE;
        case kClearFirst: ClearSymbol(dialog, 0); return TRUE;
        case kClearSecond: ClearSymbol(dialog, 1); return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, kHelpTopic); return TRUE;
        default:
          if (id >= kFirstTypeButton && id <= kLastTypeButton) {
            ChooseTerminalType(dialog);
            return TRUE;
          }
          return FALSE;
      }
    }
    case WM_HELP:
      OpenLogicalHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kStripListControl) DrawTerminalStripListItem(item, d.list, EditDesc(), 1);
      else if (static_cast<int>(item->CtlID) == kFirstSymbol) DrawStripSymbolControl(dialog, kFirstSymbol, 0, 1);
      else if (static_cast<int>(item->CtlID) == kSecondSymbol) DrawStripSymbolControl(dialog, kSecondSymbol, 1, 1);
      else return FALSE;
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kStripListControl) return FALSE;
      // When the header buttons have moved, the info fields are filled again before the
      // notification itself is handled.
      if (MoveListHeaderButtons(d.list, EditDesc(), &d.header)) FillTerminalStripInfoText(dialog, d.list, 1, -1, EditDesc());
      ListControlNotify(dialog, kStripListControl, n, EditDesc(), EditSelect, DeleteWithoutAsking,
                        InsertTerminalStripEntry, TerminalStripListColumnCommand, nullptr, FieldStoreWritable() ? 1 : 0);
      return TRUE;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      RowDragMessage(dialog, message, wParam, lParam, 1);
      return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsCommand) {
        SetListControlColumnWidths(d.list, *EditDesc(), d.defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      // The tips belong to this window and are taken down while it still exists. CloseEdit then
      // closes the list and frees the pictures.
      DestroyToolTipWindow(&d.tips, dialog);
      CloseEdit();
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SorkapocsFunkcioDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  TerminalListState& t = TerminalList();
  switch (message) {
    case WM_INITDIALOG: {
      HWND list = GetDlgItem(dialog, kFunctionList);
      // The rows are added in code order because the rest of the code takes row + 2 as the
      // function code. A sorted list box would break that relation.
      for (int code = 2; code <= 6; ++code)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TerminalFunctionName(code)));
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(t.chosenFunction), 0);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kFunctionList && code == LBN_SELCHANGE) {
        const int i = static_cast<int>(SendDlgItemMessageA(dialog, kFunctionList, LB_GETCURSEL, 0, 0));
        // The choice is stored at each selection change, not at OK. After Cancel
        // ChooseTerminalFunction ignores it. LB_GETCURSEL gives -1 without a selection, which
        // beeps and keeps the previous choice.
        if (i >= 0 && i <= 4) t.chosenFunction = i;
        else MessageBeep(0);
        return TRUE;
      }
      if ((id == kFunctionList && code == LBN_DBLCLK) || id == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

namespace {

// Choosing a row moves the current entry there, in the index and not yet in the order numbers. For
// the row it is already on the move returns 0 and the list is not filled again.
void SortSelect(HWND, LPARAM row) {
  if (MoveTerminalStripEntry(static_cast<int>(row))) FillTerminalStripListView(Sort().list, StripListDesc(kStripListSort), 2);
}

}  // namespace

INT_PTR CALLBACK SorkapocsRendezDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortDialog& d = Sort();
  ListControlDesc* desc = StripListDesc(kStripListSort);
  switch (message) {
    case WM_INITDIALOG:
      SetDlgSysMenu(dialog);
      RebuildTerminalStripOrder();
      d.list = InitListControlColumns(dialog, Resources(), desc, kUserListIni);
      FillTerminalStripListView(d.list, desc, 2);
      // Mode 2 selects the current row whatever the kind, so the 0 for the radio button has no
      // effect here.
      SelectTerminalStripListRow(d.list, desc, 2, 0);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kStripListControl) return FALSE;
      // Delete and insert get no callback in this dialog, and PostDialogOk takes the place that
      // the column command has in the edit dialog.
      ListControlNotify(dialog, kStripListControl, n, desc, SortSelect, nullptr, nullptr, PostDialogOk, nullptr,
                        FieldStoreWritable() ? 1 : 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kStripListControl) return FALSE;
      DrawTerminalStripListItem(item, d.list, desc, 1);
      return TRUE;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Mode 2 makes a finished drag refill this dialog's list instead of the edit dialog's.
      RowDragMessage(dialog, message, wParam, lParam, 2);
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsCommand) {
        SetListControlColumnWidths(d.list, *desc, kStripListWidths);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      CloseListControl(&d.list, desc, kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}
