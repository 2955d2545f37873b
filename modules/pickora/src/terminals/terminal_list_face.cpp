/*
 * Shows terminals and accessories from several database slots as rows in a modal dialog with two
 * tab pages, and turns the chosen row into the picker's position. Each fill re-inserts rows
 * already loaded and queues the other slots for a worker thread, which builds them and posts
 * messages so that the dialog's thread does the inserting. Selecting a row updates both its slot's
 * position and the page's position, which OK then checks. The face, the filters and the slot
 * arrays are shared by all these functions, so a fill has to be stopped before the page or the
 * rows go away.
 */
#include "terminals/terminal_list_face.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/lists/tab_tree_tools.h"
#include "common/masterdata/masterdata_files.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "frame/list_fill.h"
#include "frame/picker_dialog.h"
#include "frame/list_scope_slots.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/picker_scope_switch.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/catalogue_link.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/terminal_picture.h"
#include "terminals/terminal_list_rows.h"
#include "records/ond.h"
#include "terminals/terminal_picker.h"
#include "terminals/terminal_recommend.h"

namespace pickora {

void OpenTerminalCatalogLink(HWND page, int makerPosition, const char* codeName) {
  datora::OpenWebCatalogue(page, makerPosition, codeName);
}

namespace {

using datora::TerminalSelection;

// The number 1651 is used twice. The tab control is looked up in the dialog and the property list
// in the page, so the parent window decides which of them is meant.
constexpr int kTabs = 1651, kRowList = 1652;
constexpr int kPropertyList = 1651;  // on the terminal page: the chosen type's properties
// The accessory page reuses two of these: kTypeText holds the text of the accessory filter, and
// kRailCombo is an edit field for the number filter instead of a combo box.
constexpr int kSourceText = 10401, kGroupText = 10402, kTypeText = 10403, kCodeText = 10411, kRailCombo = 10404;
constexpr int kTypeSwitch = 32103, kCodeSwitch = 32111, kRailSwitch = 32104;
constexpr int kBreakable = 32121, kShortCircuiter = 32122, kLamella = 32123, kRailMount = 32124;
constexpr int kMultiTier = 32129, kOptical = 32132, kPicture = 32125, kLink = 32126;
constexpr int kArticleCode = 1221, kCost = 1220;
// Posted by the worker to the page. The first carries the finished slot in wParam; the second
// carries nothing and is what ends a fill on the dialog's thread.
constexpr UINT kSlotFilled = WM_APP + 75, kFillEnded = WM_APP + 76;
constexpr char kTerminalIni[] = "ZarvoWin32\\UserSettings\\Terminal.ini";
// System command 1006 puts these widths back. They repeat the numbers in TerminalDesc, so a
// changed column needs both places edited.
constexpr int32_t kTerminalWidths[kTerminalListColumns] = {80, 80, 80, 50, 40, 40, 40, 50, 50, 50, 90, 60, 60, 60};
constexpr int32_t kAccessoryWidths[7] = {80, 80, 90, 90, 80, 80, 80};
// Length of the count arrays given to LoadedRowCounts and bound of the loops over both source
// arrays, so it has to agree with the number of slots those arrays hold.
constexpr int kSlots = 51;
constexpr char kAccessoryBaseName[] = "Terminal";  // a catalogue's accessory position file

// The word shown after a tier count: 16 bytes at 5911 of the central library's shared text
// table; empty without the table.
std::string TiersWord() {
  constexpr size_t kTiersWordAt = 5911, kTiersWordBytes = 16;
  const Ond* ond = Application();
  if (!ond || !ond->common_texts) return std::string();
  const char* word = reinterpret_cast<const char*>(ond->common_texts) + kTiersWordAt;
  // The field may fill all 16 bytes without a closing zero, so the length is bounded here instead
  // of relying on a terminator.
  return std::string(word, strnlen(word, kTiersWordBytes));
}

// The worker reads this without a lock. That relies on StartFill refusing to run while a fill is
// busy, and stopping the previous one before it touches the slot list.
struct FillJob {
  HWND page = nullptr;
  int shownPage = 0;  // the rows read: 0 terminals, 1 accessories
  std::vector<int> slots;
};

struct TerminalListFace {
  HWND dialog = nullptr, tabs = nullptr, page = nullptr, rows = nullptr;
  int shownPage = 0;  // 0 terminals, 1 accessories
  ListFill fill;
  FillJob job;
  // Slot number and index into that slot's rows, set and cleared together; -1 means that no row is
  // chosen. An index is meaningful only while the slot's rows stay as they are.
  int chosenSlot = -1, chosenRow = -1;
  // The scope in force when the dialog opened. Maker and local sources are compared with it to
  // find the caller's one, even after the user has changed the scope.
  int startScope = 0;
  // The filter values as read at the start; SaveFilters hands them over beside the current ones.
  TerminalListFilters loaded;
  // Writing to an edit field raises EN_CHANGE just as typing does. While this is set, OnTextFilter
  // ignores the change, so showing a row's name does not become a filter text and start a refill.
  bool settingTexts = false;
  int startQualified = 0;
  TerminalSelection accessoryPosition = {};  // the accessory page's position
  HFONT linkFont = nullptr;                  // the page's catalogue link button
};
TerminalListFace& F() {
  static TerminalListFace face;
  return face;
}
TerminalPickerState& P() { return TerminalPicker(); }

PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

// Not constant, because inserting a row may store the item to select in current_item. Each page
// has its own descriptor and so its own column set and current item.
ListControlDesc& TerminalDesc() {
  static ListControlDesc desc = {"TerminalsList", 0, kTerminalListColumns, 0, -1, 20740, kRowList,
                                 {0, 0, 0, 1, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0},  // rail centred, sizes right
                                 {80, 80, 80, 50, 40, 40, 40, 50, 50, 50, 90, 60, 60, 60},
                                 {80, 80, 80, 50, 40, 40, 40, 50, 50, 50, 90, 60, 60, 60}};
  return desc;
}
ListControlDesc& AccessoryDesc() {
  static ListControlDesc desc = {"AccessorisList", 0, 7, 0, -1, 20760, kRowList, {0},
                                 {80, 80, 90, 90, 80, 80, 80}, {80, 80, 90, 90, 80, 80, 80}};
  return desc;
}
ListControlDesc& Desc() { return F().shownPage == 1 ? AccessoryDesc() : TerminalDesc(); }

bool Busy() { return F().fill.busy != 0; }
// Goes with the filters to both insert functions. A missing kind state, or an alphabetic value
// other than 1, gives 0.
int Exact() {
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  return k && k->alphabetic == 1 ? 1 : 0;
}

// Clears the whole field and copies at most size - 1 characters, so the result is terminated and
// has no leftovers: a 24-byte field takes 23. Null text gives an empty field. The size must be at
// least 1, and the text must not lie inside the field, which is cleared first.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}

const char* Unnamed() { return Library().texts.unnamed; }

// The position that stands for nothing chosen: numbers of -1, which fail the tests for 1 or more
// elsewhere, and placeholder texts that can be shown as they are. The row handlers replace the 255
// in changed with 1.
TerminalSelection EmptySelection() {
  TerminalSelection s = {};
  s.changed = 255;
  s.name = s.type = s.code = -1;
  Put(s.nameText, sizeof s.nameText, Unnamed());
  Put(s.typeText, sizeof s.typeText, Unnamed());
  Put(s.codeText, sizeof s.codeText, Library().texts.none);
  return s;
}

// The position a terminal or accessory row stands for: its group, and its type and code where the
// row has them.
template <typename Row>
TerminalSelection SelectionOfRow(const Row& row) {
  TerminalSelection sel = EmptySelection();
  sel.name = row.group;
  Put(sel.nameText, sizeof sel.nameText, row.groupName);
  // A row that stands for a group alone has no type or code of 1 or more. It then keeps the -1 and
  // the placeholder texts from EmptySelection, so the selection is complete either way.
  if (row.type >= 1) {
    sel.type = row.type;
    Put(sel.typeText, sizeof sel.typeText, row.typeName);
  }
  if (row.code >= 1) {
    sel.code = row.code;
    Put(sel.codeText, sizeof sel.codeText, row.codeName);
  }
  return sel;
}

// In the all-databases scope several sources are listed at once, each with its own position. This
// picks the one allowed to set the page's position and the selected row: the caller's source while
// the caller's item is shown, otherwise the remembered one.
template <typename Source>
bool Marked(const Source& s) { return P().callerPosition ? s.callerMark : s.rememberedMark; }

// A kept row inserted by the dialog's thread, selected when it is the page's position (in the
// all-databases scope only in the marked source).
void InsertTerminalListRow(const TerminalListRow& row, int slot, int index) {
  TerminalListFace& f = F();
  const TerminalSource& s = TerminalSources()[slot];
  // The list item gets a key for slot and index, not texts. The texts are fetched from the row
  // when the list asks for them in LVN_GETDISPINFOA.
  const int at = InsertListKeyRow(f.rows, TerminalDesc(), slot, index);
  // The test for a code of 1 or more keeps an empty position, whose code is -1, from matching a
  // row that has no code either.
  if ((!ListShowsAllScopes() || Marked(s)) && row.code >= 1 && row.group == s.selection.name && row.type == s.selection.type &&
      row.code == s.selection.code)
    TerminalDesc().current_item = at;
}

// Ends in one of three ways: a position without a slot is passed over, a loaded source is inserted
// at once from its kept rows, and an unread one is opened, given its position and queued for the
// worker.
void PrepareLocalSlot(int index) {
  const int slot = SlotOfComboPosition(LocalComboPosition(index));
  if (slot < 0) return;
  TerminalSource& s = TerminalSources()[slot];
  if (s.loaded) {
    // The page's position follows the same source whose row may be selected, so the list and the
    // position name the same item.
    if (!ListShowsAllScopes() || Marked(s)) P().position = s.selection;
    InsertCachedTerminalRows(slot, TerminalFilters(), Exact(), InsertTerminalListRow);
    return;
  }
  // A store that does not open is left out of the queue, and the fill goes on with the other
  // sources.
  if (!OpenLocalScopeSlot(s, index, F().startScope, datora::kTerminalDataKind, datora::kTerminalBaseName,
                          common::kTerminalSignature))
    return;
  s.makerPosition = -1;
  s.folder = LocalScopeFolder(index);
  // The parts are joined without a separator, so the folder has to end with one.
  s.positionFile = s.folder + datora::kTerminalBaseName + ".Sta";
  // Two positions are kept: stored is what the file held and stays as read, while selection
  // follows the user's clicks. Command 32331 goes back to stored.
  s.stored = EmptySelection();
  datora::LoadTerminalSelection(s.positionFile, s.stored, Unnamed(), Library().texts.none);
  s.selection = s.stored;
  if (P().callerPosition && s.callerMark) s.selection = P().callerCopy;
  if (!ListShowsAllScopes() || Marked(s)) P().position = s.selection;
  F().job.slots.push_back(slot);
}

void InsertAccessoryListRow(const AccessoryListRow& row, int slot, int index) {
  TerminalListFace& f = F();
  const AccessorySource& s = AccessorySources()[slot];
  const int at = InsertListKeyRow(f.rows, AccessoryDesc(), slot, index);
  if ((!ListShowsAllScopes() || Marked(s)) && row.code >= 1 && row.group == s.selection.name && row.type == s.selection.type &&
      row.code == s.selection.code)
    AccessoryDesc().current_item = at;
}

// The slot's position file read as its saved and its current position; with the caller's item
// shown the caller's source takes the caller's copy; the page's position follows the shown source.
template <typename Source>
void LoadSourcePosition(Source& s, const std::string& file, TerminalSelection& pagePosition, bool terminals) {
  s.positionFile = file;
  s.stored = EmptySelection();
  datora::LoadTerminalSelection(file, s.stored, Unnamed(), Library().texts.none);
  s.selection = s.stored;
  // The caller's copy is a terminal position, so accessory sources, which pass false for
  // terminals, keep what their own file gave.
  if (terminals && P().callerPosition && s.callerMark) s.selection = P().callerCopy;
  if (!ListShowsAllScopes() || Marked(s)) pagePosition = s.selection;
}

// A maker's source made ready: its database opened again read-only (unit 17 and above), the
// maker's name as its label and maker position, its position from the maker's position file.
// On the accessory page only a catalogue is read; another maker's database has no accessories.
void PrepareMakerSlot(HWND dialog, const MakerListEntry& e) {
  TerminalListFace& f = F();
  const bool terminals = f.shownPage == 0;
  // Kept rows are inserted again without opening the maker's store. The filters are passed anew,
  // so the rows shown follow their present values.
  if (terminals && TerminalSources()[e.slot].loaded) {
    TerminalSource& s = TerminalSources()[e.slot];
    if (!ListShowsAllScopes() || Marked(s)) P().position = s.selection;
    InsertCachedTerminalRows(e.slot, TerminalFilters(), Exact(), InsertTerminalListRow);
    return;
  }
  if (!terminals && AccessorySources()[e.slot].loaded) {
    AccessorySource& s = AccessorySources()[e.slot];
    if (!ListShowsAllScopes() || Marked(s)) f.accessoryPosition = s.selection;
    InsertCachedAccessoryRows(e.slot, TerminalFilters(), Exact(), InsertAccessoryListRow);
    return;
  }
  const int unit = OpenMakerListStore(dialog, e.makerSlot);
  if (unit < 0) return;
  // Terminal and accessory sources are different types with equally named fields, hence the
  // generic parameter. The base name and the page position are passed in because each page has its
  // own file and its own position.
  auto prepare = [&](auto& s, const char* baseName, TerminalSelection& pagePosition) {
    s.unit = unit;
    s.conversionLevel = kMakerStoreLevel;
    // Looked up by name. A result below 1 leaves the catalogue link disabled for this source.
    s.makerPosition = datora::FindTerminalMakerIndex(e.name);
    Put(s.label, sizeof s.label, e.name);
    s.callerMark = MakerCallerMark(f.startScope, e.name);
    s.rememberedMark = MakerRememberedMark(e.name);
    s.folder = ManufacturersFolder();
    LoadSourcePosition(s, MakerPositionFile(e.name, baseName), pagePosition, terminals);
  };
  if (terminals) {
    prepare(TerminalSources()[e.slot], datora::kTerminalBaseName, P().position);
    f.job.slots.push_back(e.slot);
    return;
  }
  AccessorySource& s = AccessorySources()[e.slot];
  prepare(s, kAccessoryBaseName, f.accessoryPosition);
  // Starts at 0, so a call that writes nothing counts as no catalogue. Such a source is marked
  // loaded with no rows, and later fills take the early branch above instead of opening the
  // maker's store again.
  int kind = 0;
  GetTerminalManufacturerNumber(unit, &kind);
  if (kind > 0) f.job.slots.push_back(e.slot);
  else s.loaded = true;  // no catalogue: no accessories
}

// Runs on the worker thread. Finished slots are reported one by one, so their rows appear while
// later slots are still being read.
DWORD WINAPI FillTerminalListThread(void* argument) {
  FillJob* job = static_cast<FillJob*>(argument);
  for (int slot : job->slots) {
    bool built = false;
    if (job->shownPage == 0) {
      const TerminalSource& s = TerminalSources()[slot];
      // The filters are read from shared state, not from a copy in the job. They hold still during
      // a fill because the handlers that change them return early while Busy() is true.
      built = BuildTerminalRows(s.unit, slot, s.conversionLevel, TerminalFilters(), 0, nullptr);
    } else {
      const AccessorySource& s = AccessorySources()[slot];
      built = BuildAccessoryRows(s.unit, slot, s.conversionLevel, TerminalFilters(), 0, nullptr);
    }
    // Leaves the loop but not the function: the end message below is still posted, and without it
    // the page would stay disabled.
    if (!built) break;
    // Posted, not sent. The dialog's thread may be waiting for this worker in StopListFill, and a
    // sent message would then leave the two waiting for each other.
    PostMessageA(job->page, kSlotFilled, static_cast<WPARAM>(slot), 0);
  }
  PostMessageA(job->page, kFillEnded, 0, 0);  // the dialog's thread ends the fill
  return 0;
}

// Switching off covers everything, but switching on leaves out OK, the maker's properties, cost,
// article code, picture and link. Those depend on the chosen row and are set by ShowChosen or
// ShowChosenAccessory, which EndFill brings about right after this.
void EnableControls(bool on) {
  TerminalListFace& f = F();
  const TerminalListFilters& t = TerminalFilters();
  // An id that the shown page lacks gives a null handle, for which EnableWindow simply fails, so
  // one list can serve both pages.
  for (int id : {kTypeSwitch, kCodeSwitch, kRailSwitch, kBreakable, kShortCircuiter, kLamella, kRailMount, kMultiTier,
                 kOptical, 32435})
    EnableWindow(GetDlgItem(f.page, id), on);
  const bool terminals = f.shownPage == 0;
  EnableWindow(GetDlgItem(f.page, kTypeText), on && (terminals ? t.typeOn : t.accessoryOn));
  // The second text filter sits in kCodeText on the terminal page and in kRailCombo on the
  // accessory page. On the terminal page the rail combo has its own rule below: it is enabled only
  // while a rail is chosen.
  EnableWindow(GetDlgItem(f.page, terminals ? kCodeText : kRailCombo),
               on && (terminals ? t.codeOn : t.numberOn));
  if (terminals) EnableWindow(GetDlgItem(f.page, kRailCombo), on && t.rail > 0);
  const bool takeOver = (Scope().flags & kTakeOverMode) != 0;
  // Going to the caller's item needs a caller's code of 1 or more. In take-over mode all three
  // start buttons stay off.
  EnableWindow(GetDlgItem(f.dialog, 32332), on && !takeOver && P().callerCode >= 1);
  for (int id : {32330, 32331}) EnableWindow(GetDlgItem(f.dialog, id), on && !takeOver);
  for (int id : {4004, 1111, 32230, 32231, 32232, 32135, kTabs}) EnableWindow(GetDlgItem(f.dialog, id), on);
  if (on) return;
  for (int id : {IDOK, 4103}) EnableWindow(GetDlgItem(f.dialog, id), FALSE);
  for (int id : {kCost, kArticleCode, kPicture, kLink}) EnableWindow(GetDlgItem(f.page, id), FALSE);
}

// The pointer leads into the slot's vector and lasts only until those rows are rebuilt or cleared.
// It is null on the accessory page and when no row is chosen.
const TerminalListRow* ChosenRow() {
  const TerminalListFace& f = F();
  if (f.shownPage != 0 || f.chosenSlot < 0) return nullptr;
  return &TerminalSources()[f.chosenSlot].rows[static_cast<size_t>(f.chosenRow)];
}

void ShowChosen() {
  TerminalListFace& f = F();
  HWND page = f.page;
  const TerminalListRow* row = ChosenRow();
  const TerminalListFilters& t = TerminalFilters();
  SetDlgItemTextA(page, kSourceText, row ? TerminalSources()[f.chosenSlot].label : "-");
  SetDlgItemTextA(page, kGroupText, row ? row->groupName : Unnamed());
  f.settingTexts = true;
  // While a filter is on, its field belongs to the user's typing and the row's name stays out of
  // it. With the filter off, the same field shows the chosen row.
  if (!t.typeOn) SetDlgItemTextA(page, kTypeText, row && row->type >= 1 ? row->typeName : Unnamed());
  if (!t.codeOn) SetDlgItemTextA(page, kCodeText, row && row->code >= 1 ? row->codeName : Library().texts.none);
  f.settingTexts = false;
  // Pairs with kColumns by position, and neither runs without a gap: index 5 joins control 10410
  // with column 9, index 6 joins 10412 with column 11. Control 10411 is the code field, which is
  // filled separately above.
  static const int kTypeTexts[] = {10405, 10406, 10407, 10408, 10409, 10410, 10412, 10413, 10414};
  static const int kColumns[] = {4, 5, 6, 7, 8, 9, 11, 12, 13};
  for (int i = 0; i < 9; ++i) {
    const std::string text = row ? TerminalListCellText(*row, "", kColumns[i]) : "";
    SetDlgItemTextA(page, kTypeTexts[i], text.empty() ? "-" : text.c_str());
  }
  // The optical connector and the tiers of the type.
  OpticalJackDescription jack = {};
  // Copied out of the byte record instead of cast, so the record's alignment does not matter.
  // Without a row the zeroed description stays.
  if (row) memcpy(&jack, row->typeRecord + datora::kTypeJackType, sizeof jack);
  char jackType[64] = "-", jackNature[64] = "-";
  const bool optical = row && row->type >= 1 && IsOpticalJack(jack.jack_code);
  if (optical) GetOpticalJackTypeText(jack, jackType, sizeof jackType, jackNature, sizeof jackNature);
  SetDlgItemTextA(page, 2102, jackType);
  SetDlgItemTextA(page, 2103, jackNature);
  for (int id : {2102, 2103, 32131, 32133, 32134}) EnableWindow(GetDlgItem(page, id), optical);
  const int tiers = row && row->type >= 1 ? row->typeRecord[datora::kTypeTiers] : 0;
  char tierText[48] = "-";
  // Written only for more than one tier: a count of 3 gives "3 - " and the tier word, while counts
  // of 0 and 1 leave the dash.
  if (tiers > 1) snprintf(tierText, sizeof tierText, "%i - %s", tiers, TiersWord().c_str());
  SetDlgItemTextA(page, 2104, tierText);
  for (int id : {2104, 32128, 32130}) EnableWindow(GetDlgItem(page, id), tiers > 1);
  const bool code = row && row->code >= 1;
  SetDlgItemTextA(page, kArticleCode, code ? row->articleCode : "");
  EnableWindow(GetDlgItem(f.dialog, IDOK), code);
  for (int id : {32127, kArticleCode, kCost}) EnableWindow(GetDlgItem(page, id), code);
  // Local sources have maker position -1, so the link stays off for them.
  EnableWindow(GetDlgItem(page, kLink), code && TerminalSources()[f.chosenSlot].makerPosition >= 1);
  EnableWindow(GetDlgItem(page, kPicture), code && datora::HasTerminalPicture(TerminalSources()[f.chosenSlot].unit, row->code));
  const char* label = row ? TerminalSources()[f.chosenSlot].label : "";
  // An empty label, or one starting with '<', keeps the button off. A maker's source carries the
  // maker's plain name as its label and passes.
  EnableWindow(GetDlgItem(f.dialog, 4103), (Scope().flags & kAllowManufacturers) && label[0] && label[0] != '<');
}

std::string AccessoryCell(const AccessoryListRow& row, const char* source, int column) {
  // Cells to the right of the last level a row has stay empty: a group row fills columns 0 and 1,
  // and a row with a type but no code also fills column 2.
  if (column >= 2 && row.type < 1) return "";
  if (column >= 3 && row.code < 1) return "";
  switch (column) {
    case 0: return source;
    case 1: return std::string(row.groupName, strnlen(row.groupName, sizeof row.groupName));
    case 2: return std::string(row.typeName, strnlen(row.typeName, sizeof row.typeName));
    case 3: return std::string(row.codeName, strnlen(row.codeName, sizeof row.codeName));
    case 4: case 5: case 6: {
      // The three texts lie one after another in fields of 24 bytes, so column 4 starts at byte 0,
      // column 5 at 24 and column 6 at 48. The length is bounded because a full field may have no
      // closing zero.
      const char* text = reinterpret_cast<const char*>(row.accessoryData) + (column - 4) * 24;
      return std::string(text, strnlen(text, 24));
    }
    default: return "";
  }
}

// The accessory page's chosen row shown: source, group, type and code (the texts of an active
// filter left as typed), the accessory's three texts and its article code. OK only with a code
// and a caller that takes accessories.
void ShowChosenAccessory() {
  TerminalListFace& f = F();
  HWND page = f.page;
  const AccessoryListRow* row =
      f.shownPage == 1 && f.chosenSlot >= 0 ? &AccessorySources()[f.chosenSlot].rows[static_cast<size_t>(f.chosenRow)] : nullptr;
  const TerminalListFilters& t = TerminalFilters();
  SetDlgItemTextA(page, kSourceText, row ? AccessorySources()[f.chosenSlot].label : "-");
  SetDlgItemTextA(page, kGroupText, row ? row->groupName : Unnamed());
  f.settingTexts = true;
  if (!t.accessoryOn) SetDlgItemTextA(page, kTypeText, row && row->type >= 1 ? row->typeName : Unnamed());
  if (!t.numberOn) SetDlgItemTextA(page, kRailCombo, row && row->code >= 1 ? row->codeName : Library().texts.none);
  f.settingTexts = false;
  // Index 0 to 2 runs through cell columns 4 to 6 and controls 10405 to 10407 together.
  for (int i = 0; i < 3; ++i) {
    const std::string text = row ? AccessoryCell(*row, "", 4 + i) : "";
    SetDlgItemTextA(page, 10405 + i, text.empty() ? "-" : text.c_str());
  }
  const bool code = row && row->code >= 1;
  SetDlgItemTextA(page, kArticleCode, code ? row->articleCode : "");
  EnableWindow(GetDlgItem(f.dialog, IDOK), code && P().accessoriesAllowed);
  for (int id : {kArticleCode, kCost}) EnableWindow(GetDlgItem(page, id), code);
  EnableWindow(GetDlgItem(page, kLink), code && AccessorySources()[f.chosenSlot].makerPosition >= 1);
  EnableWindow(GetDlgItem(page, kPicture), code && datora::HasTerminalPicture(AccessorySources()[f.chosenSlot].unit, row->code));
  const char* label = row ? AccessorySources()[f.chosenSlot].label : "";
  EnableWindow(GetDlgItem(f.dialog, 4103), label[0] && label[0] != '<');
}

void OnAccessoryRowSelected(HWND, LPARAM key) {
  TerminalListFace& f = F();
  int slot = -1, index = -1;
  int counts[kSlots];
  LoadedRowCounts(AccessorySources(), counts);
  if (f.shownPage != 1 || !DecodeListItemKey(static_cast<int>(key), &slot, &index, counts)) {
    // The page's position keeps its last value here. OnOk therefore tests the chosen slot as well
    // as the code, or it would accept a row that is no longer selected.
    f.chosenSlot = f.chosenRow = -1;
    ShowChosenAccessory();
    return;
  }
  f.chosenSlot = slot;
  f.chosenRow = index;
  AccessorySource& s = AccessorySources()[slot];
  const AccessoryListRow& row = s.rows[static_cast<size_t>(index)];
  // The shared scope unit follows the row, because rows of different slots come from different
  // databases.
  Scope().unit = s.unit;
  TerminalSelection sel = SelectionOfRow(row);
  sel.changed = 1;
  // Both are set: the source's selection brings the row back at the next fill and is what gets
  // saved, and the page's position is what the buttons and OK look at.
  f.accessoryPosition = s.selection = sel;
  ShowChosenAccessory();
  ShowSlotVersionInTitle(f.dialog, s.conversionLevel);
}

// The list's selection: the source's position follows the row.
void OnTerminalRowSelected(HWND, LPARAM key) {
  // The terminal twin of OnAccessoryRowSelected, called for list notifications and by EndFill for
  // the row found current. It also keeps the property list and the outdated flags in step with the
  // row.
  TerminalListFace& f = F();
  int slot = -1, index = -1;
  int counts[kSlots];
  LoadedRowCounts(TerminalSources(), counts);
  if (f.shownPage != 0 || !DecodeListItemKey(static_cast<int>(key), &slot, &index, counts)) {
    f.chosenSlot = f.chosenRow = -1;
    if (f.shownPage == 0) ShowTerminalProperties(f.page, nullptr);
    ShowChosen();
    return;
  }
  f.chosenSlot = slot;
  f.chosenRow = index;
  TerminalSource& s = TerminalSources()[slot];
  const TerminalListRow& row = s.rows[static_cast<size_t>(index)];
  Scope().unit = s.unit;
  TerminalSelection sel = SelectionOfRow(row);
  // A level the row lacks counts as 0. ConfirmOutdatedChoice is given no row at OK, so these flags
  // have to belong to the row chosen last; StartFill clears them.
  Outdated() = {row.type >= 1 ? row.typeRecord[datora::kTypeLifecycle] : 0,
                row.code >= 1 ? row.codeData[datora::kItemLifecycle] : 0};
  sel.changed = 1;
  P().position = s.selection = sel;
  ShowTerminalProperties(f.page, row.type >= 1 ? row.typeRecord : nullptr);
  ShowChosen();
  ShowSlotVersionInTitle(f.dialog, s.conversionLevel);
}

// Reached in three ways: from the worker's end message, when nothing was queued, and when the
// worker could not be started. Each leaves the controls enabled and either the current row or an
// empty choice shown.
void EndFill() {
  TerminalListFace& f = F();
  LPARAM key = 0;
  const bool current = FinishListFill(f.page, f.fill, f.rows, Desc(), &key);
  EnableControls(true);
  if (f.shownPage == 1) {
    if (current) OnAccessoryRowSelected(f.page, key);
    else ShowChosenAccessory();
  } else if (current) {
    OnTerminalRowSelected(f.page, key);
  } else {
    ShowChosen();
  }
}

// The shown page refilled: kept rows re-inserted, the sources not yet read read by the worker.
void StartFill() {
  TerminalListFace& f = F();
  // A request during a running fill is dropped, not remembered. Without a page there is no list to
  // fill.
  if (Busy() || !f.page) return;
  StopListFill(f.fill);
  Outdated() = OutdatedFlags();
  EnableControls(false);
  ClearListForFill(f.rows, Desc());
  // The row chosen before may be filtered out or belong to a source outside the new scope, so the
  // choice is found again from the positions when the fill ends.
  f.chosenSlot = f.chosenRow = -1;
  f.job.page = f.page;
  f.job.shownPage = f.shownPage;
  f.job.slots.clear();
  // A local store is taken when the scope is all databases or exactly its own, and its flag must
  // be set as well. With all databases chosen and only two of the three flags set, two local
  // stores are prepared.
  const int scope = Scope().current;
  if (f.shownPage == 0)  // accessories come only from the makers' catalogues
    for (int i = 0; i < 3; ++i)
      if ((scope == kScopeAll || scope == kLocalSlotScopes[i]) && (Scope().flags & kLocalSlotFlags[i])) PrepareLocalSlot(i);
  for (const MakerListEntry& e : MakerListEntries(f.dialog)) PrepareMakerSlot(f.dialog, e);
  // With every source already loaded no worker runs, so nothing would post the end message and the
  // fill is ended here.
  if (f.job.slots.empty()) {
    EndFill();
    return;
  }
  // If the thread does not start, the rows inserted from loaded sources stay, the queued sources
  // are missing from the list, and the page becomes usable again.
  if (!LaunchListFill(f.page, f.fill, FillTerminalListThread, &f.job)) EndFill();
}

void ShowFilters() {
  TerminalListFace& f = F();
  HWND page = f.page;
  const TerminalListFilters& t = TerminalFilters();
  // Set for the whole function, since the text fields written below raise EN_CHANGE.
  f.settingTexts = true;
  if (f.shownPage == 0) {
    const struct {
      int id, on;
    } boxes[] = {{kTypeSwitch, t.typeOn}, {kCodeSwitch, t.codeOn}, {kRailSwitch, t.rail > 0},
                 {kBreakable, t.breakable}, {kShortCircuiter, t.shortCircuiter}, {kLamella, t.lamella},
                 {kRailMount, t.railMount}, {kMultiTier, t.multiTier}, {kOptical, t.optical}};
    for (const auto& b : boxes) CheckDlgButton(page, b.id, b.on ? BST_CHECKED : BST_UNCHECKED);
    // The text of a switched-off filter stays in the filter state without being shown, and comes
    // back when the filter is switched on again.
    if (t.typeOn) SetDlgItemTextA(page, kTypeText, t.type);
    if (t.codeOn) SetDlgItemTextA(page, kCodeText, t.code);
    // The combo entries are added in the order "-", "TS 32", "TS 35", so the stored value 0, 1 or
    // 2 is also the entry's index.
    SendDlgItemMessageA(page, kRailCombo, CB_SETCURSEL, static_cast<WPARAM>(t.rail), 0);
  } else {
    CheckDlgButton(page, kTypeSwitch, t.accessoryOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, kRailSwitch, t.numberOn ? BST_CHECKED : BST_UNCHECKED);
    if (t.accessoryOn) SetDlgItemTextA(page, kTypeText, t.accessory);
    if (t.numberOn) SetDlgItemTextA(page, kRailCombo, t.number);
  }
  f.settingTexts = false;
}

void OnTextFilter(HWND page, int id) {
  TerminalListFace& f = F();
  TerminalListFilters& t = TerminalFilters();
  const bool terminals = f.shownPage == 0;
  int on = 0;
  // Stays null when the control is not a text filter of the shown page, which ends the call at the
  // test below.
  char* kept = nullptr;
  if (terminals && id == kTypeText) on = t.typeOn, kept = t.type;
  else if (terminals && id == kCodeText) on = t.codeOn, kept = t.code;
  else if (!terminals && id == kTypeText) on = t.accessoryOn, kept = t.accessory;
  else if (!terminals && id == kRailCombo) on = t.numberOn, kept = t.number;
  if (!kept || !on || f.settingTexts || Busy()) return;
  char text[datora::kTerminalNameSize] = {0};
  GetDlgItemTextA(page, id, text, sizeof text);
  // An unchanged text is no reason to clear and refill the whole list.
  if (strcmp(text, kept) == 0) return;
  Put(kept, datora::kTerminalNameSize, text);
  StartFill();
}

INT_PTR PageCommand(HWND page, int id, int code) {
  TerminalListFace& f = F();
  TerminalListFilters& t = TerminalFilters();
  switch (id) {
    case kStartListFill: StartFill(); return TRUE;
    case kTypeText:
    case kCodeText:
      if (code == EN_CHANGE) OnTextFilter(page, id);
      return TRUE;
    case kRailCombo:
      // The same id is an edit field on this page and a combo box on the terminal page, so the
      // notification codes have to be read differently.
      if (f.shownPage == 1) {
        if (code == EN_CHANGE) OnTextFilter(page, id);
        return TRUE;
      }
      if (code == CBN_SELCHANGE && !Busy()) {
        const int value = static_cast<int>(SendDlgItemMessageA(page, kRailCombo, CB_GETCURSEL, 0, 0));
        // Without a selection the combo answers -1, which is refused along with values past the
        // last entry. Choosing the entry already in force starts no refill.
        if (value < 0 || value > 2 || value == t.rail) return TRUE;
        t.rail = value;
        ShowFilters();
        StartFill();
      }
      return TRUE;
    case kTypeSwitch:
    case kCodeSwitch:
    case kRailSwitch:
    case kBreakable:
    case kShortCircuiter:
    case kLamella:
    case kRailMount:
    case kMultiTier:
    case kOptical: {
      if (Busy()) return TRUE;
      if (f.shownPage == 1) {
        if (id != kTypeSwitch && id != kRailSwitch) return TRUE;
        // On the accessory page the rail switch's id belongs to the number filter.
        int& on = id == kTypeSwitch ? t.accessoryOn : t.numberOn;
        on = !on;
      } else if (id == kRailSwitch) {
        // The switch remembers no rail: from TS 35 it goes to none, and the next press gives TS
        // 32.
        t.rail = t.rail > 0 ? 0 : 1;
      } else {
        // The last branch needs no test, because the case labels and the rail branch above leave
        // only the optical switch.
        int& on = id == kTypeSwitch ? t.typeOn : id == kCodeSwitch ? t.codeOn : id == kBreakable ? t.breakable
                  : id == kShortCircuiter ? t.shortCircuiter : id == kLamella ? t.lamella
                  : id == kRailMount ? t.railMount : id == kMultiTier ? t.multiTier : t.optical;
        on = !on;
      }
      // The boxes are drawn from the filter state, so what the user sees is what the next fill
      // uses.
      ShowFilters();
      StartFill();
      return TRUE;
    }
    case kCost:
    case kLink:
    case kPicture: {
      // The shown page's chosen code: its cost data, its maker's web page or its picture.
      const bool terminals = f.shownPage == 0;
      const TerminalSelection& at = terminals ? P().position : f.accessoryPosition;
      // The position can outlast its row, so a chosen slot is needed as well; it also indexes the
      // sources below.
      if (Busy() || f.chosenSlot < 0 || at.code < 1) return TRUE;
      const int unit = terminals ? TerminalSources()[f.chosenSlot].unit : AccessorySources()[f.chosenSlot].unit;
      const int maker = terminals ? TerminalSources()[f.chosenSlot].makerPosition : AccessorySources()[f.chosenSlot].makerPosition;
      if (id == kCost && unit > 0) KoltsegMegadas(page, unit, 3, at.code, 3, 0, 1);
      if (id == kLink) OpenTerminalCatalogLink(page, maker, at.codeText);
      if (id == kPicture) datora::ShowTerminalPicture(page, at.type >= 1 ? at.typeText : "-", at.codeText, unit, at.code);
      return TRUE;
    }
  }
  return FALSE;
}

// Serves both page templates. Which of the two is being handled is read from shownPage, set by
// CreateListPage before the window exists.
INT_PTR CALLBACK ListPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  TerminalListFace& f = F();
  switch (message) {
    case WM_INITDIALOG: {
      f.page = page;
      const bool terminals = f.shownPage == 0;
      SendDlgItemMessageA(page, kTypeText, EM_LIMITTEXT, datora::kTerminalNameSize - 1, 0);
      SendDlgItemMessageA(page, terminals ? kCodeText : kRailCombo, EM_LIMITTEXT, datora::kTerminalNameSize - 1, 0);
      if (terminals)
        for (const char* entry : {"-", "TS 32", "TS 35"})
          SendDlgItemMessageA(page, kRailCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      f.rows = InitListControlColumns(page, Resources(), &Desc(), kTerminalIni);
      ShowFilters();
      f.linkFont = datora::CreateCatalogLinkFont();
      // Reading is put off until the list is first drawn; the WM_DRAWITEM branch then starts it
      // through FirstDrawingStartsFill.
      FillAtFirstDrawing(f.fill, f.rows, Desc());
      return TRUE;
    }
    // Controls with a fixed item height ask this before WM_INITDIALOG, so the answer rests on the
    // control id alone and not on the face's fields.
    case WM_MEASUREITEM:
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
        m->itemHeight = m->CtlID == static_cast<UINT>(kPropertyList) ? datora::kTerminalPropertyRowHeight : 13;
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kPropertyList)) {
        datora::DrawTerminalPropertyItem(item);
        return TRUE;
      }
      if (item && item->CtlID == static_cast<UINT>(kLink)) {
        datora::DrawCatalogLinkButton(item, f.linkFont);
        return TRUE;
      }
      if (!item || item->CtlID != static_cast<UINT>(kRowList)) return FALSE;
      FirstDrawingStartsFill(page, f.fill, item, kRowList);
      int slot = -1, index = -1;
      int counts[kSlots];
      LoadedRowCounts(TerminalSources(), counts);
      bool flagged = false;
      if (f.shownPage == 0 && DecodeListItemKey(static_cast<int>(item->itemData), &slot, &index, counts)) {
        const TerminalListRow& row = TerminalSources()[slot].rows[static_cast<size_t>(index)];
        // A lifecycle byte other than 0 in either the type or the code is enough to have the row
        // drawn as flagged.
        flagged = row.typeRecord[datora::kTypeLifecycle] != 0 || row.codeData[datora::kItemLifecycle] != 0;
      }
      const ListRowColours colours = {RGB(0, 0, 127), RGB(255, 212, 168), flagged ? 1 : 0};
      DrawListControlItemColoured(item, f.rows, &Desc(), 1, &colours);
      return TRUE;
    }
    case kSlotFilled: {
      const int slot = static_cast<int>(wParam);
      // The message may be handled after the page has changed, so the slot is checked against the
      // page now shown, the array bound and its loaded state.
      if (f.shownPage == 0 && slot >= 0 && slot < kSlots && TerminalSources()[slot].loaded)
        InsertCachedTerminalRows(slot, TerminalFilters(), Exact(), InsertTerminalListRow);
      if (f.shownPage == 1 && slot >= 0 && slot < kSlots && AccessorySources()[slot].loaded)
        InsertCachedAccessoryRows(slot, TerminalFilters(), Exact(), InsertAccessoryListRow);
      return TRUE;
    }
    case kFillEnded:
      EndFill();
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kRowList) return 0;
      // Answered before the busy test below, so rows can show their texts while the fill is still
      // running.
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 1;
        const size_t size = static_cast<size_t>(info->item.cchTextMax);
        int slot = -1, index = -1;
        int counts[kSlots];
        // Stays in the cell when the item's key does not lead to a loaded row.
        std::string text = "Hib\xe1s adat!";
        if (f.shownPage == 0) {
          LoadedRowCounts(TerminalSources(), counts);
          if (DecodeListItemKey(static_cast<int>(info->item.lParam), &slot, &index, counts))
            text = TerminalListCellText(TerminalSources()[slot].rows[static_cast<size_t>(index)],
                                        TerminalSources()[slot].label, info->item.iSubItem);
        } else {
          LoadedRowCounts(AccessorySources(), counts);
          if (DecodeListItemKey(static_cast<int>(info->item.lParam), &slot, &index, counts))
            text = AccessoryCell(AccessorySources()[slot].rows[static_cast<size_t>(index)],
                                 AccessorySources()[slot].label, info->item.iSubItem);
        }
        snprintf(info->item.pszText, size, "%s", text.c_str());
        return 1;
      }
      if (Busy()) return 1;
      ListControlNotifySimple(page, kRowList, nm, &Desc(), f.shownPage == 1 ? OnAccessoryRowSelected : OnTerminalRowSelected, 0);
      // Comes after the list's own handling, so the clicked row is already the choice. Posting
      // lets this notification finish before OK closes the dialog.
      if (nm->code == NM_DBLCLK) PostMessageA(f.dialog, WM_COMMAND, IDOK, 0);
      return 1;
    }
    case WM_COMMAND: return PageCommand(page, LOWORD(wParam), HIWORD(wParam));
    case WM_DESTROY:
      StopListFill(f.fill);  // the worker waited for before the page goes
      CloseListControl(&f.rows, &Desc(), kTerminalIni);
      if (f.linkFont) DeleteObject(f.linkFont);
      f.linkFont = nullptr;
      // Compared first, so that a handle already belonging to another page is not wiped.
      if (f.page == page) f.page = nullptr;
      return FALSE;
  }
  return FALSE;
}

HWND CreateListPage(HWND tabs, int page) {
  if (page != 0 && page != 1) return nullptr;
  // Has to come before the window is created, because WM_INITDIALOG picks the controls and the
  // column set by it. The choice is reset because its index meant rows of the page left behind.
  F().shownPage = page;
  F().chosenSlot = F().chosenRow = -1;
  return CreateTabPageDialog(tabs, Resources(), page == 0 ? "ListaWeidTerminal_Box" : "ListaWeidTartozek_Box",
                             ListPageProc);
}

void OnOk(HWND dialog) {
  TerminalListFace& f = F();
  if (Busy()) return;  // OK while the list fills does nothing
  if (f.shownPage == 1) {
    if (f.chosenSlot < 0 || f.accessoryPosition.code < 1 || !P().accessoriesAllowed) {
      MessageBeep(0);
      return;
    }
    StopListFill(f.fill);
    EndDialog(dialog, 1);
    return;
  }
  if (f.chosenSlot < 0 || P().position.code < 1) {
    MessageBeep(0);
    return;
  }
  const int outdated = ConfirmOutdatedChoice(dialog, kTerminalMakerKind);
  if (outdated == IDNO) return;
  StopListFill(f.fill);
  // Three outcomes: IDNO has already gone back to the list, IDCANCEL closes the dialog without a
  // choice, and any other answer closes it with one.
  EndDialog(dialog, outdated == IDCANCEL ? 0 : 1);
}

// 32331: every source of the shown page at its saved position; 32332: the caller's item in the
// caller's source. Either in the scope ShowListStartScope gives.
void StartAtListPosition(HWND dialog, bool callers) {
  TerminalListFace& f = F();
  if (Busy() || (Scope().flags & kTakeOverMode) || (callers && P().callerCode < 1)) return;
  // All slots are reset, loaded or not, so a source that only comes into view with the new scope
  // starts at the right item too.
  for (int i = 0; i < kSlots; ++i) {
    if (f.shownPage == 0) {
      TerminalSource& s = TerminalSources()[i];
      // Only the source marked as the caller's gets the caller's item; the others go back to what
      // their files held.
      s.selection = callers && s.callerMark ? P().callerCopy : s.stored;
    } else {
      AccessorySource& s = AccessorySources()[i];
      s.selection = s.stored;
    }
  }
  P().callerPosition = callers;
  if (callers) P().position = P().callerCopy;
  if (!ShowListStartScope(dialog, kTerminalMakerKind, callers, f.startScope, f.startQualified)) {
    StopListFill(f.fill);
    EndDialog(dialog, 0);
    return;
  }
  UpdatePickerDialogScope(dialog, Look());
  // Re-inserting the rows is also what moves the selection, since each row is compared with the
  // selection just set for its slot.
  StartFill();
}

// A tab's tooltip: the maker's display name in apostrophes, then the tab's own text.
void TabToolTip(NMHDR* nm) {
  NMTTDISPINFOA* tip = reinterpret_cast<NMTTDISPINFOA*>(nm);
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  // The kind's own maker name is used while its qualified field is 1 and the name is not empty;
  // otherwise the scope's current maker.
  const char* maker = k && k->qualified == 1 && k->name[0] ? k->name : Scope().currentMaker;
  // The extra byte keeps a name of 24 characters terminated.
  char current[25] = {0};
  memcpy(current, maker, strnlen(maker, 24));
  const int position = datora::FindTerminalMakerIndex(current);
  char text[80] = {0};
  // The tab index selects the text: 10201 for the first tab and 10202 for the second.
  LoadStringA(Resources(), static_cast<UINT>(10201 + nm->idFrom), text, sizeof text);
  memset(tip->szText, 0, sizeof tip->szText);
  snprintf(tip->szText, sizeof tip->szText, "'%s' %s", MakerDisplayName(position, current).c_str(), text);
  tip->lpszText = tip->szText;
}

void OnScopeEntry(HWND dialog) {
  const int scope = ChosenListScope(dialog, kTerminalMakerKind);
  if (!scope) {
    StopListFill(F().fill);
    EndDialog(dialog, 0);
    return;
  }
  // The scope is kept in two places, for the picker and for the combo box, and both have to change
  // together.
  Scope().current = datascope::ScopeCombo().current = scope;
  UpdatePickerDialogScope(dialog, Look());
  StartFill();
}

INT_PTR CALLBACK TerminalListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TerminalListFace& f = F();
  INT_PTR answer = 0;
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG: {
      f.dialog = dialog;
      InitListFaceDialog(dialog, Look(), kTerminalMakerKind);
      datascope::ScopeComboState& combo = datascope::ScopeCombo();
      combo.allowed = static_cast<uint8_t>(Scope().flags & 0xEF);  // every scope but the certified one
      combo.current = Scope().current;
      datascope::FillDataBaseScopeCombo(dialog);
      InitPickerScopeRadios(dialog, kTerminalMakerKind, P().callerCode, P().callerPosition);
      f.tabs = FillTabControl(dialog, Resources(), kTabs, 2, 10101);
      // Opening on the accessories needs both the wish and the permission; otherwise the terminals
      // come first.
      const int start = P().accessoriesAllowed && P().startPage == 1 ? 1 : 0;
      TabCtrl_SetCurSel(f.tabs, start);
      CreateListPage(f.tabs, start);
      ShowMasterDataVersionInTitle(dialog);
      return TRUE;
    }
    case WM_MEASUREITEM:
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) m->itemHeight = 20;
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(datascope::kScopeCombo)) return FALSE;
      datascope::DrawDataBaseScopeItem(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
      // The tab control's tooltips ask with the tab's index.
      if (nm && nm->code == TTN_GETDISPINFOA && nm->idFrom < 2) {
        TabToolTip(nm);
        return 1;
      }
      if (!nm || static_cast<int>(nm->idFrom) != kTabs) return 0;
      if (Busy() && nm->code == TCN_SELCHANGE) return 0;
      int selected = f.shownPage;
      // The worker reports to the page that is about to be replaced, so it is stopped before the
      // change.
      if (nm->code == TCN_SELCHANGE) StopListFill(f.fill);
      TabControlNotify(&f.page, Resources(), selected, nm, &selected, CreateListPage, 10201);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      switch (id) {
        case IDOK: OnOk(dialog); return TRUE;
        case IDCANCEL:
          StopListFill(f.fill);
          EndDialog(dialog, 0);
          return TRUE;
        case 1111:
          if (code == CBN_SELCHANGE && !Busy()) OnScopeEntry(dialog);
          return TRUE;
        case 32135: {
          if (Busy()) return TRUE;
          const TerminalListFilters& t = TerminalFilters();
          // The search options bear on text filters alone here: without a switched-on filter that
          // has text, a refill would be pointless.
          const bool text = f.shownPage == 0 ? (t.typeOn && t.type[0]) || (t.codeOn && t.code[0])
                                             : (t.accessoryOn && t.accessory[0]) || (t.numberOn && t.number[0]);
          if (!ShowListSearchOptions(dialog, 32135, kTerminalMakerKind) && text) StartFill();
          return TRUE;
        }
        case 32231:
        case 32232:
          if (Busy()) return TRUE;
          StopListFill(f.fill);
          SwitchPickerView(id, dialog, kTerminalMakerKind);
          return TRUE;
        case 4103: {
          // Only a maker's database has properties to show; a local store has none.
          const char* label = f.chosenSlot < 0 ? "" : f.shownPage == 1 ? AccessorySources()[f.chosenSlot].label
                                                                       : TerminalSources()[f.chosenSlot].label;
          ShowListSlotMakerProperty(dialog, kTerminalMakerKind, label);
          return TRUE;
        }
        case 32331:
        case 32332: StartAtListPosition(dialog, id == 32332); return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      if (f.shownPage == 0) SetListControlColumnWidths(f.rows, TerminalDesc(), kTerminalWidths);
      else SetListControlColumnWidths(f.rows, AccessoryDesc(), kAccessoryWidths);
      return TRUE;
    case WM_DESTROY:
      StopListFill(f.fill);  // every way out waits for the worker first
      f.dialog = nullptr;
      return FALSE;
  }
  return FALSE;
}

// Names the stored text and its switch, and gives access to both in whichever filter set is
// passed. The same table therefore serves the current filters and the loaded ones, and loading and
// saving use the same keys.
struct FilterKey {
  const char* text;
  const char* flag;
  char* (*field)(TerminalListFilters&);
  int* (*on)(TerminalListFilters&);
};
const FilterKey kTextKeys[] = {
    {"Type", "TypeFilter", [](TerminalListFilters& t) { return t.type; }, [](TerminalListFilters& t) { return &t.typeOn; }},
    {"Code", "CodeFilter", [](TerminalListFilters& t) { return t.code; }, [](TerminalListFilters& t) { return &t.codeOn; }},
    {"Accessory", "AccessoryFilter", [](TerminalListFilters& t) { return t.accessory; },
     [](TerminalListFilters& t) { return &t.accessoryOn; }},
    {"Number", "NumberFilter", [](TerminalListFilters& t) { return t.number; },
     [](TerminalListFilters& t) { return &t.numberOn; }},
};
struct SwitchKey {
  const char* name;
  int* (*on)(TerminalListFilters&);
};
// These names are keys of saved settings, so renaming one loses its saved value. "RailFilter" is
// the rail mount switch, while the chosen rail is kept apart under "Rail".
const SwitchKey kSwitchKeys[] = {
    {"BreakableFilter", [](TerminalListFilters& t) { return &t.breakable; }},
    {"ShortCircuiterFilter", [](TerminalListFilters& t) { return &t.shortCircuiter; }},
    {"LamellaFilter", [](TerminalListFilters& t) { return &t.lamella; }},
    {"RailFilter", [](TerminalListFilters& t) { return &t.railMount; }},
    {"DoubleFilter", [](TerminalListFilters& t) { return &t.multiTier; }},
    {"OpticalFilter", [](TerminalListFilters& t) { return &t.optical; }},
};

void LoadFilters(HWND owner) {
  TerminalListFilters& t = TerminalFilters();
  t = TerminalListFilters();
  for (const FilterKey& k : kTextKeys) {
    LoadQualifiedDataBaseState_Property(owner, kTerminalMakerKind, k.text, "", k.field(t), datora::kTerminalNameSize);
    // The stored text may fill the field, so the last byte is forced to zero before the text is
    // compared or shown.
    k.field(t)[datora::kTerminalNameSize - 1] = 0;
    *k.on(t) = LoadQualifiedDataBaseState_Property_State(owner, kTerminalMakerKind, k.flag) == 1;
  }
  for (const SwitchKey& k : kSwitchKeys)
    *k.on(t) = LoadQualifiedDataBaseState_Property_State(owner, kTerminalMakerKind, k.name) == 1;
  int remembered = 0;
  LoadQualifiedDataBaseState_Property_Int(owner, kTerminalMakerKind, "Rail", &t.rail, &remembered, 0, 2);
  // The value is used directly as a combo index and as an on or off test, so anything outside 0 to
  // 2 becomes no rail.
  if (t.rail < 0 || t.rail > 2) t.rail = 0;
  // Taken after the range check, so SaveFilters starts from the same values the dialog did.
  F().loaded = t;
}

void SaveFilters(HWND owner) {
  TerminalListFilters& t = TerminalFilters();
  TerminalListFilters& l = F().loaded;
  for (const FilterKey& k : kTextKeys) {
    SaveQualifiedDataBaseState_Property(owner, kTerminalMakerKind, k.text, k.field(l), k.field(t),
                                        datora::kTerminalNameSize);
    SaveQualifiedDataBaseState_Property_State(owner, kTerminalMakerKind, k.flag, k.on(l), *k.on(t));
  }
  for (const SwitchKey& k : kSwitchKeys)
    SaveQualifiedDataBaseState_Property_State(owner, kTerminalMakerKind, k.name, k.on(l), *k.on(t));
  SaveQualifiedDataBaseState_Property_Int(owner, kTerminalMakerKind, "Rail", &l.rail, t.rail);
}

}  // namespace

bool TerminalListBusy() { return ListFillActive(F().fill); }

int RunTerminalListSelection(HWND owner, int scopeFlags) {
  HWND tabulonWindow = GetDatabaseHwnd();
  // A result other than 0 means the store did not open, and the run ends before the dialog's state
  // is touched.
  if (OpenPickerDataBase(owner, scopeFlags, kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                         common::kTerminalSignature))
    return 0;
  TerminalListFace& f = F();
  f.chosenSlot = f.chosenRow = -1;
  ResetTerminalPickerPosition();
  datora::LoadTerminalSelection(Scope().stateFile, P().position, Unnamed(), Library().texts.none);
  PrepareTerminalPreset();
  // Has to come before the dialog, whose first fill would otherwise meet sources left from an
  // earlier run.
  ClearTerminalSources();
  LoadFilters(owner);
  f.startScope = Scope().current;
  const QualifiedKindState* k = KindState(kTerminalMakerKind);
  f.startQualified = k ? k->qualified : 0;
  f.accessoryPosition = EmptySelection();
  RecordListScopeUnits(kTerminalMakerKind);
  const INT_PTR answer = DialogBoxParamA(Resources(), "ListaWeidmullerData_Box", owner, TerminalListDlgProc, 0);
  // Comes before the rows are read for the result and cleared at the end, since the worker writes
  // into the same sources.
  EndListFace(f.fill, tabulonWindow, kTerminalMakerKind);
  const bool accessory = f.shownPage == 1;
  // DialogBoxParamA gives -1 when the dialog cannot be created, which fails the test for 1 just as
  // cancelling does. Slot and code are tested again before they are used as an index and a choice.
  int result = answer == 1 && f.chosenSlot >= 0 && (accessory ? f.accessoryPosition.code : P().position.code) >= 1 ? 1 : 0;
  if (result && accessory) {
    AccessorySource& slot = AccessorySources()[f.chosenSlot];
    P().accessory.position = slot.selection;
    P().choicePage = 1;
    static const uint8_t kNoType[TERMINAL_TYPE_DATA_BYTES] = {0};  // an accessory hands back no type data
    TakeTerminalListChoice(kNoType);
    // A result other than 0 turns the choice into none, and the maker's position file is then left
    // unwritten. The terminal branch follows the same rule.
    if (ApplyListChoiceScope(kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                             common::kTerminalSignature, f.chosenSlot, slot.label, 0))
      result = 0;
    else
      SaveDataState(slot.positionFile.c_str(), &P().accessory.position, sizeof P().accessory.position);
  } else if (result) {
    TerminalSource& slot = TerminalSources()[f.chosenSlot];
    const TerminalListRow& row = slot.rows[static_cast<size_t>(f.chosenRow)];
    // Taken from the slot, because the chosen row's source holds the position that is also written
    // to its file.
    P().position = slot.selection;
    P().choicePage = 0;
    TakeTerminalListChoice(row.typeRecord);
    if (ApplyListChoiceScope(kTerminalMakerKind, datora::kTerminalDataKind, datora::kTerminalBaseName,
                             common::kTerminalSignature, f.chosenSlot, slot.label, 0))
      result = 0;
    else
      SaveDataState(slot.positionFile.c_str(), &P().position, sizeof P().position);
  }
  // Every local store the list read is one of the scope units, the shown one included: closing
  // the shown store again would close a unit that is no longer open, or a maker's unit the
  // central library keeps.
  CloseListScopeUnits();
  // Runs on cancel too, so filter changes are kept even when nothing was chosen.
  SaveFilters(owner);
  for (int i = 0; i < kSlots; ++i) {
    // Comes last because the row used above is a reference into these vectors.
    TerminalSources()[i].rows.clear();
    AccessorySources()[i].rows.clear();
  }
  return result;
}

}  // namespace pickora
