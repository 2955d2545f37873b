/*
 * Runs the dialog that lists the terminals of the numbered mounting places, takes new construction
 * states for them and hands the changes to ApplyTerminalCostCodes. OpenTerminalCostCodeDialog
 * holds the connection and wire units open while the dialog runs; the first draw of the main list
 * loads the strips, and BuildRows turns them into one flat row list. A list item carries a packed
 * terminal id, which RowIndex leads to a row and StripOf to the strip copy with its new state. The
 * loaded strips, the row ids and RowIndex describe the same terminals, so they have to be replaced
 * together. The common cost frame reaches the rows only through kView, and UpdateDialog recounts
 * after edits.
 */
#include "terminal_states.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>
#include <unordered_map>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/construction_states.h"
#include "libs/sheet/logical_page.h"
#include "libs/places/place_dialogs.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "terminals/junction_search.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_row_painting.h"

namespace schemora {
namespace {

constexpr const char* kUserList = "ZarvoWin32\\UserSettings\\UserList.ini";
constexpr int kMainColumns = 14;

// One starting width per column, in the order in which DrawRow fills its cells; a column added
// here also needs kMainColumns and the drawing changed.
const int kMainWidths[kMainColumns] = {66, 78, 82, 59, 71, 122, 80, 12, 174, 100, 100, 78, 86, 22};
const int kPlaceWidths[6] = {46, 56, 188, 54, 60, 72};
const int kStripWidths[4] = {36, 74, 54, 72};

// The three descriptors are built at first use and outlive the dialog, so the item count and
// current item of an earlier run are still in them when it opens again. InitDialog, FillRows and
// FillStripList therefore reset both fields before they show or append rows.
ListControlDesc& MainDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetTermKodList", kMainColumns, 22021, 1651, kMainWidths);
  return d;
}
ListControlDesc& PlaceDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetPlaceTermKod", 6, 20101, 10402, kPlaceWidths);
  return d;
}
ListControlDesc& StripDesc() {
  static ListControlDesc d = common::MakeListControlDesc("PanelTermKod", 4, 22041, 10201, kStripWidths);
  return d;
}

// The row texts fetched once, at the first row drawn after the module was loaded.
struct RowTexts {
  bool loaded = false;
  std::string empty, notLoaded, strip, pieces, noType;
};
RowTexts& Texts() {
  static RowTexts t;
  if (!t.loaded) {
    // Module text 158 is the cable lists' "unused" word, so the placeholder has an id of its own.
    t.empty = CostText(684, "Nincsenek sorkapcsok....");
    t.notLoaded = CostCentralText(251, "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....");
    // The literal is split because "c" is a hex digit: written in one piece, the escape would take
    // it in and no longer mean a single byte.
    t.strip = CostCentralText(180, "l\xe9" "c.......");
    t.pieces = CostCentralText(195, "db......");
    t.loaded = true;
  }
  return t;
}

// The numbered places in the order of the place table: their record indexes.
std::vector<int> PlaceIds() {
  std::vector<int> ids;
  const common::PlanDataState& p = common::PlanData();
  // Indexes rather than numbers are returned, so a caller reads the record directly. The range
  // test is what lets LoadTerminalCostData use place_number - 1 as a slot index unchecked: number
  // 1 goes to slot 0, number 255 to slot 254.
  for (int i = 0; i < p.placeCount; ++i)
    if (p.places[i].place_number > 0 && p.places[i].place_number <= kTerminalPlaceSlots) ids.push_back(i);
  return ids;
}

// Slots are indexed from 0 while places are numbered from 1. Callers have to expect null, and the
// drawing code then leaves the place's texts blank.
const MountingPlaceRecord* PlaceOfSlot(int placeIndex) { return sheet::PlaceRecordOfNumber(placeIndex + 1); }

// From item id to position in the row ids, so that a list item finds its row without a search. It
// is valid only for the ids of the last BuildRows.
std::unordered_map<uint32_t, int>& RowIndex() {
  static std::unordered_map<uint32_t, int> index;
  return index;
}

// The strip copy an item id points into, with the terminal index put into the out parameter. For
// an invalid id, such as one whose strip is not loaded, the result is null and the out parameter
// keeps its old value, so callers set it beforehand.
StripCostData* StripOf(uint32_t id, int* terminal) {
  if (!TerminalItemIdValid(id)) return nullptr;
  int place = 0, strip = 0;
  SplitTerminalItemId(id, &place, &strip, terminal);
  return &TerminalCostTerminals().slots[place].strips[strip];
}

// ---- The rows as the frame's operations see them ----

int RowCount() { return static_cast<int>(TerminalCostDialogRows().ids.size()); }
// Inactive positions read as not loaded: only real terminals change.
CostRowStates RowStates(int index) {
  int t = 0;
  StripCostData* s = StripOf(TerminalCostDialogRows().ids[static_cast<size_t>(index)], &t);
  // Stands in for the new state of a row without a strip, so that the pointer handed out is never
  // null.
  static uint8_t none = 0;
  if (!s) return {kCostNotLoaded, 0, &none};
  const TerminalConnectRecord& r = s->terminal(t);
  // The row holds the address of the strip's own new state byte, not a copy: a state written
  // through it is at once what DrawRow shows. The address is good only until the strips are loaded
  // again or cleared, so a row must not be kept across that.
  CostRowStates row{r.kind > 0 ? kCostLoaded : kCostNotLoaded, static_cast<uint8_t>(termrec::ConstructionState(r)),
                    &s->newState[static_cast<size_t>(t)]};
  row.marked = termrec::RepaintMark(r);
  return row;
}
bool RowListed(int index) {
  int place = 0, strip = 0, t = 0;
  SplitTerminalItemId(TerminalCostDialogRows().ids[static_cast<size_t>(index)], &place, &strip, &t);
  return TerminalCostFilter(place, strip, t);
}
// Returns -1 for an item that is no terminal, which SelectionHoldsInactive relies on to pass over
// it.
int RowOfItem(LPARAM item) {
  const auto found = RowIndex().find(static_cast<uint32_t>(item));
  return found == RowIndex().end() ? -1 : found->second;
}
const CostRowsView kView = {RowCount, RowStates, RowListed, RowOfItem};

// Numbers the terminals by place, then strip, then position, and enters each id in both containers
// in the same step. A strip that is not loaded has a count of 0 and adds nothing. Inactive
// positions do get a row; whether they are listed is decided later by RowListed, so switching them
// on or off needs no new load.
void BuildRows() {
  TerminalCostRows& rows = TerminalCostDialogRows();
  TerminalCostData& data = TerminalCostTerminals();
  rows.ids.clear();
  RowIndex().clear();
  for (int p = 0; p < kTerminalPlaceSlots; ++p) {
    if (data.slots[p].placeNumber == 0) continue;
    for (int s = 0; s < kPlaceStrips; ++s)
      for (int t = 0; t < data.slots[p].strips[s].count(); ++t) {
        const uint32_t id = TerminalItemId(p, s, t);
        // The index is taken before the push, so it is the position the id is about to get.
        RowIndex()[id] = static_cast<int>(rows.ids.size());
        rows.ids.push_back(id);
      }
  }
}

}  // namespace

TerminalCostRows& TerminalCostDialogRows() {
  static TerminalCostRows rows;
  return rows;
}

// One window state for the dialog, handed to the common cost functions; its list handle can be
// null, which is why the functions here test it before use.
CostDialogWindow& TerminalCostWindow() {
  static CostDialogWindow window;
  return window;
}

// The place number, counted from 1, that Close keeps for the next opening in the same session; 0
// means none has been kept yet.
int& TerminalCostScopePlace() {
  static int place = 0;
  return place;
}

// Checks an id before it is used to index anything. The bit fields hold more than the arrays do:
// eight place bits reach 255, while the last slot is 254. The ranges therefore come first, then
// the strip has to be loaded and the terminal within its count. Place 3, strip 2, terminal 5 packs
// to 1 + 12 + 163840 + 67108864 = 67272717 and is valid only if that strip holds at least six
// terminals.
bool TerminalItemIdValid(uint32_t id) {
  if (!(id & 1u)) return false;
  int place = 0, strip = 0, terminal = 0;
  SplitTerminalItemId(id, &place, &strip, &terminal);
  if (place >= kTerminalPlaceSlots || strip >= kPlaceStrips || terminal >= kStripPositions) return false;
  TerminalCostData& data = TerminalCostTerminals();
  if (static_cast<size_t>(place) >= data.slots.size()) return false;
  const StripCostData& s = data.slots[place].strips[strip];
  return s.loaded() && terminal < s.count();
}

// Reads the strips of the numbered places and builds the rows, naming each place in the status
// line as it goes. Returns 0, or 1 when memory ran out; then strips, rows and index are all
// emptied so that none refers to another's lost data, and DrawItem ends the dialog. The wait
// cursor is put back on both paths.
int LoadTerminalCostData(HWND dialog) {
  TerminalCostData& data = TerminalCostTerminals();
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  try {
    data = TerminalCostData();
    for (int id : PlaceIds()) {
      const MountingPlaceRecord& place = common::PlanData().places[id];
      char sign[8] = {0};
      // The sign is appended, so the buffer has to start as an empty string.
      AppendPlaceSign(sign);
      char name[40] = {0}, designation[20] = {0};
      CopyText(designation, sizeof designation, place.designation, sizeof place.designation);
      CopyText(name, sizeof name, place.name, sizeof place.name);
      const std::string status = FieldSignText(place.field_number) + sign + designation + " " + name;
      SetCostStatus(dialog, status.c_str());
      // The number of loaded strips is not needed here: a place without any keeps its slot but
      // yields no rows.
      LoadTerminalCostPlace(data.slots[static_cast<size_t>(place.place_number - 1)], place.place_number - 1);
    }
    // Stays inside the try block because the row list and the index allocate as well.
    BuildRows();
  } catch (const std::bad_alloc&) {
    MessageBoxA(GetFocus(), "Memory Allocation Error:1", "ERROR", MB_ICONSTOP);
    data = TerminalCostData();
    TerminalCostDialogRows() = TerminalCostRows();
    RowIndex().clear();
    SetCursor(cursor);
    return 1;
  }
  SetCostStatus(dialog, "-");
  SetCursor(cursor);
  return 0;
}

// Builds the label from the rail sign, the terminal's own text or number, and its levels. With
// rail sign X1, offset 10 and terminal index 4 the number is 10 + 4 + 1, giving "-X1:15"; with
// three levels of which the first and third have an end page it becomes "-X1:15/ac" under the
// fallback characters. The strip has to be loaded, since the record is taken without a check.
std::string TerminalCostLabel(int placeIndex, int strip, int terminal) {
  const MountingPlaceRecord* p = PlaceOfSlot(placeIndex);
  StripCostData& s = TerminalCostTerminals().slots[placeIndex].strips[strip];
  const TerminalConnectRecord& r = s.terminal(terminal);
  char name[18] = {0};
  if (p) CopyText(name, sizeof name, p->rail_signs[strip], 17);
  char text[96];
  if (termrec::DesignationKind(r) < 1) {
    const int first = p ? p->strip_number_offsets[strip] : 0;
    snprintf(text, sizeof text, "%c%s:%i", '-', name, first + terminal + 1);
  } else {
    char own[6] = {0};
    // Five bytes go into a zeroed buffer of six, so the text is terminated even when the record's
    // field is full.
    memcpy(own, termrec::Bytes(r) + 58, 5);
    snprintf(text, sizeof text, "%c%s:%s", '-', name, own);
  }
  std::string out = text;
  const int entries = termrec::LevelCount(r);
  if (entries > 1) {
    const ProjectSettingsRecord* settings = Settings();
    // Settings may be absent, and a value below 33 is a blank or control character; in both cases
    // the fixed character is used.
    out += settings && settings->level_separator >= 33 ? settings->level_separator : '/';
    const char letter = settings && settings->level_first_letter >= 33 ? settings->level_first_letter : 'a';
    // Only levels with a page at their first end get a letter, but the letter follows the level's
    // position, so a gap stays visible. The minimum keeps the loop within the record's entries.
    for (int e = 0; e < std::min(entries, kTerminalConnections); ++e)
      if (termrec::EndPage(r, e, 0) > 0) out += static_cast<char>(letter + e);
  }
  return out;
}

// Gives "(24/3)" for 24 terminals of which 3 are changed, and "(24)" when none is. The numbers are
// those of the last counting, so a count has to run before the lists are redrawn.
std::string TerminalPlaceCountText(int placeIndex) {
  const PlaceTerminalSlot& slot = TerminalCostTerminals().slots[static_cast<size_t>(placeIndex)];
  char text[48];
  if (slot.changed > 0) snprintf(text, sizeof text, "(%i/%i)", slot.terminals, slot.changed);
  else snprintf(text, sizeof text, "(%i)", slot.terminals);
  return text;
}

// Gives the number of real terminals with the word for pieces, or an empty text for a strip that
// is not loaded or holds only inactive positions.
std::string TerminalStripCountText(int placeIndex, int strip) {
  const StripCostData& s = TerminalCostTerminals().slots[static_cast<size_t>(placeIndex)].strips[strip];
  if (!s.loaded() || s.terminals < 1) return std::string();
  char text[48];
  snprintf(text, sizeof text, " (%i %s.)", s.terminals, Texts().pieces.c_str());
  return text;
}

// ---- The dialog ----

namespace {

// The counting, its status line and the count columns of the place and strip lists.
void UpdateDialog(HWND dialog) {
  UpdateCostButtons(dialog, TerminalCostWindow(), kView);
  TerminalCostRows& rows = TerminalCostDialogRows();
  // The counting also renews the counts in the slots and strips. The place and strip lists draw
  // from those, so both are invalidated after it, without erasing because their rows fill their
  // own background.
  rows.counters = CountTerminalCostStates(TerminalCostTerminals());
  // With no real terminal the summary would be empty, so the line keeps its present text.
  if (rows.counters.total > 0) SetCostStatus(dialog, TerminalCostStatusText(rows.counters).c_str());
  InvalidateRect(GetDlgItem(dialog, 10402), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, 10201), nullptr, FALSE);
}

// Rebuilds the visible list from the rows that pass the filter. The new states live in the strip
// copies, not in the list, so a change of scope or filter loses no edit.
void FillRows(HWND dialog) {
  HWND list = TerminalCostWindow().list;
  if (!list) return;
  ListView_DeleteAllItems(list);
  ListControlDesc& d = MainDesc();
  d.item_count = 0;
  d.current_item = -1;
  for (int i = 0; i < RowCount(); ++i)
    if (RowListed(i)) ListControlAppendItem(list, &d, static_cast<LPARAM>(TerminalCostDialogRows().ids[static_cast<size_t>(i)]));
  ListControlShowSelected(list, &d);
  UpdateDialog(dialog);
}

void ShowScopeControls(HWND dialog) {
  const CostCodeSettings& c = CostCodes().now;
  // The radio buttons 32104 to 32106 stand for scopes 0 to 2 in order, and Command turns the id
  // back with the same subtraction.
  CheckRadioButton(dialog, 32104, 32106, 32104 + c.terminalScope);
  CheckDlgButton(dialog, 32122, c.terminalNo ? BST_CHECKED : BST_UNCHECKED);
  const bool places = !PlaceIds().empty();
  // The place controls work from scope 1 on, the strip controls only in scope 2, and neither
  // without a numbered place.
  EnableWindow(GetDlgItem(dialog, 10405), c.terminalScope >= 1 && places);
  EnableWindow(GetDlgItem(dialog, 10402), c.terminalScope >= 1 && places);
  EnableWindow(GetDlgItem(dialog, 10207), c.terminalScope == 2 && places);
  EnableWindow(GetDlgItem(dialog, 10201), c.terminalScope == 2 && places);
  InvalidateRect(GetDlgItem(dialog, 10402), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, 10201), nullptr, FALSE);
}

void FillPlaceList(HWND dialog) {
  HWND list = InitListControlColumns(dialog, Resources(), &PlaceDesc(), kUserList);
  const std::vector<int> ids = PlaceIds();
  const int current = TerminalCostTerminals().currentPlace + 1;
  int select = -1;
  for (size_t i = 0; i < ids.size(); ++i)
    if (common::PlanData().places[ids[i]].place_number == current) select = static_cast<int>(i);
  if (list) ListControlResetItemsSelectId(list, &PlaceDesc(), ids.data(), static_cast<int>(ids.size()), select);
}

void SelectStripRow(HWND dialog) {
  HWND list = GetDlgItem(dialog, 10201);
  if (!list) return;
  const int strip = TerminalCostTerminals().currentStrip;
  // Index -1 clears the state of all rows first, so that one row alone ends up selected. Selecting
  // it sends LVN_ITEMCHANGED back into ChooseStrip, which does nothing because the strip is
  // already the current one.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list, strip, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list, strip, FALSE);
}

void FillStripList(HWND dialog) {
  HWND list = InitListControlColumns(dialog, Resources(), &StripDesc(), kUserList);
  if (!list) return;
  ListView_DeleteAllItems(list);
  StripDesc().item_count = 0;
  StripDesc().current_item = -1;
  // A row is added for every strip position, loaded or not, with the strip index as item data,
  // which is what Notify and DrawStripRow read back.
  for (int s = 0; s < kPlaceStrips; ++s) ListControlAppendItem(list, &StripDesc(), s);
}

// Whether a selected row is an inactive position (set-selected leaves those and beeps once).
bool SelectionHoldsInactive() {
  HWND list = TerminalCostWindow().list;
  if (!list) return false;
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
    const int row = RowOfItem(CostListItemData(list, i));
    if (row >= 0 && RowStates(row).status != kCostLoaded) return true;
  }
  return false;
}

void SetSelected(HWND dialog) {
  if (SelectionHoldsInactive()) MessageBeep(MB_OK);
  OperateCostRows(dialog, TerminalCostWindow(), kView, true, true);
  UpdateDialog(dialog);
}

// Counts afresh before asking, so that the confirmation shows present numbers and the apply finds
// the current changed count. Afterwards it counts directly instead of calling UpdateDialog, which
// would write the counting summary over the apply's status line.
void Apply(HWND dialog) {
  TerminalCostRows& rows = TerminalCostDialogRows();
  rows.counters = CountTerminalCostStates(TerminalCostTerminals());
  if (!ConfirmCostApply(dialog, rows.counters, 679, 216)) return;
  ApplyTerminalCostCodes(dialog);
  if (TerminalCostWindow().list) InvalidateRect(TerminalCostWindow().list, nullptr, FALSE);
  // The apply's own line (the cells rewritten, or the stop) stays; the buttons and counts follow.
  UpdateCostButtons(dialog, TerminalCostWindow(), kView);
  rows.counters = CountTerminalCostStates(TerminalCostTerminals());
  InvalidateRect(GetDlgItem(dialog, 10402), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, 10201), nullptr, FALSE);
}

void Close(HWND dialog) {
  // The place has to be read here, because Destroy replaces the terminal data with an empty one.
  TerminalCostScopePlace() = TerminalCostTerminals().currentPlace + 1;
  SaveCostCodeSettings();
  EndDialog(dialog, 1);
}

// Makes the place of a list row current. The row's item data is a position in PlaceIds, not a
// place number, so it is range-checked and then led through the record. In scope 0 the choice has
// no effect.
void ChoosePlace(HWND dialog, int item) {
  if (CostCodes().now.terminalScope == 0) return;
  const LPARAM row = CostListItemData(GetDlgItem(dialog, 10402), item);
  const std::vector<int> ids = PlaceIds();
  if (row < 0 || row >= static_cast<LPARAM>(ids.size())) return (void)MessageBeep(MB_OK);
  TerminalCostData& data = TerminalCostTerminals();
  const int chosen = common::PlanData().places[ids[static_cast<size_t>(row)]].place_number - 1;
  // Selections made by the program also arrive here; without this return they would refill the
  // main list for nothing.
  if (chosen == data.currentPlace) return;
  data.currentPlace = chosen;
  // The strip last used in that place is taken up again. It has to be set before SelectStripRow,
  // whose notification would otherwise look like a new choice to ChooseStrip and fill the list a
  // second time.
  data.currentStrip = data.slots[static_cast<size_t>(chosen)].currentStrip;
  InvalidateRect(GetDlgItem(dialog, 10201), nullptr, FALSE);
  SelectStripRow(dialog);
  FillRows(dialog);
}

void ChooseStrip(HWND dialog, int item) {
  if (item < 0 || item >= kPlaceStrips) return (void)MessageBeep(MB_OK);
  TerminalCostData& data = TerminalCostTerminals();
  if (item == data.currentStrip) return;
  data.currentStrip = item;
  // Remembered in the slot as well, so that returning to this place brings back the same strip.
  if (data.currentPlace >= 0 && data.currentPlace < kTerminalPlaceSlots)
    data.slots[static_cast<size_t>(data.currentPlace)].currentStrip = item;
  FillRows(dialog);
}

// Cuts a piece of the given width out of the icon bitmap, starting at x position slice. With copy
// the piece replaces the background; without it the two are combined by AND, so white pixels let
// the row colour through.
void DrawIcon(HDC dc, HBITMAP icons, int x, int y, int slice, int width, int height, bool copy) {
  if (!icons || width <= 0) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ kept = SelectObject(memory, icons);
  BitBlt(dc, x, y, width, height, memory, slice, 0, copy ? SRCCOPY : SRCAND);
  // The previous bitmap has to be selected back before the DC is deleted, so that the shared icon
  // bitmap is left free for the next drawing.
  SelectObject(memory, kept);
  DeleteDC(memory);
}

// Draws one main list row in three forms: a single message when there is no terminal, columns 0 to
// 6 for an inactive position, and all columns for a real terminal. Column widths are read first
// because the user can drag them.
void DrawRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& d = MainDesc();
  ReadListColumnWidths(item, &d);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const RowTexts& t = Texts();
  const CostDialogWindow& w = TerminalCostWindow();
  const uint32_t id = static_cast<uint32_t>(item->itemData);
  // An empty list still draws one row; its item data is no terminal id, so StripOf is not asked.
  const bool placeholder = d.item_count < 1 || item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  int terminal = 0;
  StripCostData* strip = placeholder ? nullptr : StripOf(id, &terminal);
  const TerminalConnectRecord* r = strip ? &strip->terminal(terminal) : nullptr;
  const bool inactive = r && r->kind < 1;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = 0x000000;
  // Colours are written blue, green, red: 0x0000FF is red and 0x7F0000 a dark blue.
  if (!r) back = 0xC0C0C0, text = 0x0000FF;
  else if (inactive) back = selected ? 0x7F7F7F : 0xECECEC, text = selected ? 0x000000 : 0x7F7F7F;
  else {
    back = CostRowBackground(CostCodes().now, termrec::ConstructionState(*r));
    if (selected) back = 0x7F0000, text = 0xFFFFFF;
    else if (focused) back = 0x7F7F7F;
  }
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  if (!r) {
    DrawCellText(dc, item->rcItem, placeholder ? t.empty.c_str() : t.notLoaded.c_str(), text);
    return;
  }
  RECT cells[kMainColumns];
  int x = item->rcItem.left;
  for (int i = 0; i < kMainColumns; ++i) {
    cells[i] = {x, item->rcItem.top, x + d.current_widths[i], item->rcItem.bottom};
    x += d.current_widths[i];
  }
  const int height = item->rcItem.bottom - item->rcItem.top;
  int placeIndex = 0, stripIndex = 0;
  SplitTerminalItemId(id, &placeIndex, &stripIndex, &terminal);
  // Columns 0 and 1: the stored state (red with "*" while marked) and, when it is to change or
  // marked, the new state's icon and word.
  bool red = false;
  const std::string stored = TerminalConstructionText(*r, &red);
  DrawCellText(dc, cells[0], stored.c_str(), red && !selected ? 0x0000FF : text);
  const int current = termrec::ConstructionState(*r), pending = strip->newState[static_cast<size_t>(terminal)];
  // A marked terminal shows its new state even when it equals the stored one, because its cells
  // are rewritten at the next apply all the same.
  if (pending != current || termrec::RepaintMark(*r)) {
    RECT none = cells[0];
    // Column 0 already holds the stored state, so the first cell is passed with no width.
    none.right = none.left;
    DrawCostStateCells(dc, w.icons, w.iconHeight, none, cells[1], pending == 0 ? 1 : 0, pending, selected, false, text);
  }
  // Column 2: the link picture from the strip copy.
  TerminalStripBuffer& shared = common::StripBuffer();
  // The picture is drawn from a whole strip buffer, so the header and this one record are copied
  // into the shared one. Its other records keep earlier contents, and no code may count on the
  // buffer staying unchanged while the list is drawn.
  shared.header = strip->header();
  memcpy(&shared.terminals[terminal], r, sizeof *r);
  DrawTerminalPictureCell(dc, cells[2], w.icons, shared, terminal, false);
  const MountingPlaceRecord* place = PlaceOfSlot(placeIndex);
  DrawCellText(dc, cells[3], FieldSignText(place ? place->field_number : 0).c_str(), text);
  char buffer[260] = {0};
  AppendPlaceSign(buffer);
  // The length is limited because a designation that fills its field has no terminating zero.
  if (place) strncat(buffer, place->designation, strnlen(place->designation, sizeof place->designation));
  DrawCellText(dc, cells[4], buffer, text);
  if (place) {
    CopyText(buffer, sizeof buffer, place->name, sizeof place->name);
    DrawCellText(dc, cells[5], buffer, text);
  }
  DrawCellText(dc, cells[6], TerminalCostLabel(placeIndex, stripIndex, terminal).c_str(), text);
  if (inactive) return;
  if (termrec::WireByte(*r) > 0 && d.current_widths[7] > 1)
    DrawIcon(dc, w.icons, cells[7].left, cells[7].top, 220, std::min<int>(10, d.current_widths[7]), height, selected);
  // Column 8: the free text (or the bus wire's name) and the targets of the further connections.
  const TerminalConnection& first = r->entries[0];
  COLORREF colour = 0xFF8000;
  // The buffer still holds the place name. A bus wire number beyond the table copies nothing, and
  // without clearing the old name would appear in this column.
  memset(buffer, 0, sizeof buffer);
  if (first.bus_wire >= 0) {
    if (first.bus_wire < kBusWires)
      CopyText(buffer, sizeof buffer, common::PlanData().busWires.wire_names[first.bus_wire], 11);
    colour = termrec::BusWireKind(*r) == 3 ? 0x0080FF : 0x0000FF;
  } else {
    CopyText(buffer, sizeof buffer, first.target_text, 72);
  }
  COLORREF targets = colour;
  BuildTerminalTargetText(stripIndex + 1, terminal, buffer, 0x0000FF, 0xFF8000, &targets, first.bus_wire >= 0 ? 1 : 0,
                          buffer[0] ? 1 : 0);
  // When the first call leaves the text empty, the targets are built again with both flags at 0.
  if (!buffer[0]) BuildTerminalTargetText(stripIndex + 1, terminal, buffer, 0x0000FF, 0xFF8000, &targets, 0, 0);
  DrawCellText(dc, cells[8], buffer, selected ? text : targets);
  // Type codes count from 2, so code 2 is entry 0 and code 5 entry 3. Codes 0 and 1, or one past
  // the list, show the "no type" word in column 10 and leave columns 9 and 11 blank.
  const int entry = termrec::TypeCode(*r) - 2;
  for (int c = 1; c <= 3; ++c) {
    buffer[0] = 0;
    if (entry >= 0 && entry < ::kTerminalStrips) StripListColumnText(entry, c, 0, buffer, sizeof buffer);
    else if (c == 2) snprintf(buffer, sizeof buffer, "%s", CostCentralText(109, "Nincs tipusa").c_str());
    DrawCellText(dc, cells[8 + c], buffer, text);
  }
  const ProjectSettingsRecord* settings = Settings();
  const char letter = settings && settings->level_first_letter >= 33 ? settings->level_first_letter : 'a';
  DrawCellText(dc, cells[12], TerminalLevelPositionText(*r, common::Pages().pageOffset, letter).c_str(), text);
  DrawConnectionMarks(dc, cells[13].right, item->rcItem, w.icons, *r);
}

// The changed-count icon of a place or strip row: some (425) or all (250) of its terminals.
void DrawChangedIcon(HDC dc, int x, const RECT& row, int terminals, int changed) {
  if (changed < 1) return;
  const CostDialogWindow& w = TerminalCostWindow();
  DrawIcon(dc, w.icons, x, row.top, changed >= terminals ? 250 : 425, 18, row.bottom - row.top, false);
}

// Over a place row: its terminal counts in the sixth column.
void DrawPlaceCounts(HDC dc, const RECT* row, int recordIndex) {
  const common::PlanDataState& p = common::PlanData();
  if (recordIndex < 0 || recordIndex >= p.placeCount) return;
  // The callback gets a record index, and the slot comes from that record's number. Records
  // without a number, or with one above 255, have no slot and are left before the array is
  // touched.
  const int slot = p.places[recordIndex].place_number - 1;
  if (slot < 0 || slot >= kTerminalPlaceSlots) return;
  const ListControlDesc& d = PlaceDesc();
  RECT cell = *row;
  for (int c = 0; c < 5; ++c) cell.left += d.current_widths[c];
  cell.right = cell.left + d.current_widths[5];
  const PlaceTerminalSlot& s = TerminalCostTerminals().slots[static_cast<size_t>(slot)];
  DrawChangedIcon(dc, cell.left, *row, s.terminals, s.changed);
  // The icon's 18 pixels are skipped even when none was drawn, so that the counts line up from row
  // to row.
  cell.left += 18;
  const std::string text = TerminalPlaceCountText(slot);
  char buffer[48];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  DrawTextA(dc, buffer, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawStripRow(HWND dialog, const DRAWITEMSTRUCT* item) {
  ListControlDesc& d = StripDesc();
  ReadListColumnWidths(item, &d);
  const int strip = static_cast<int>(item->itemData);
  if (strip < 0 || strip >= kPlaceStrips) return;
  const bool enabled = IsWindowEnabled(GetDlgItem(dialog, 10201)) != FALSE;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  // While the list is disabled, its rows are grey and a selected one pale, which still shows the
  // strip last chosen.
  COLORREF back = enabled ? GetSysColor(COLOR_WINDOW) : 0xC0C0C0, colour = 0x000000;
  if (selected) back = enabled ? 0x7F0000 : 0xFFD9D9, colour = enabled ? 0xFFFFFF : 0x000000;
  else if (focused) back = 0x7F7F7F;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  TerminalCostData& data = TerminalCostTerminals();
  const int place = data.currentPlace;
  const MountingPlaceRecord* record = PlaceOfSlot(place);
  char texts[3][64] = {};
  // The number is padded to two places, so strip index 0 gives "1 ." and index 9 gives "10.".
  snprintf(texts[0], sizeof texts[0], "%-2i.%s", strip + 1, Texts().strip.c_str());
  // The precision bounds the read, as a full rail sign need not end in a zero; without a place
  // record only the dash remains.
  snprintf(texts[1], sizeof texts[1], "-%.16s", record ? record->rail_signs[strip] : "");
  snprintf(texts[2], sizeof texts[2], "%s", TerminalStripCountText(place, strip).c_str());
  RECT cell = item->rcItem;
  for (int c = 0; c < 3; ++c) {
    cell.right = cell.left + d.current_widths[c];
    DrawCellText(item->hDC, cell, texts[c], colour);
    cell.left = cell.right;
  }
  cell.right = cell.left + d.current_widths[3];
  const StripCostData& s = data.slots[static_cast<size_t>(place)].strips[strip];
  if (s.loaded() && s.changed > 0) {
    DrawChangedIcon(item->hDC, cell.left, item->rcItem, s.terminals, s.changed);
    char count[24];
    snprintf(count, sizeof count, "(%i)", s.changed);
    SetTextColor(item->hDC, colour);
    DrawTextA(item->hDC, count, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

BOOL InitDialog(HWND dialog) {
  LoadCostCodeSettings();
  const int32_t* const widths[3] = {MainDesc().saved_widths, PlaceDesc().saved_widths, StripDesc().saved_widths};
  TakeCostDialogDefaults(dialog, TerminalCostWindow().defaults, widths);
  InsertCostDefaultSizeItem(dialog);
  LayoutCostCodeDialog(dialog, CostCodes().now.places[kCostTerminals]);
  BuildSzerhelyIndex();
  int& place = TerminalCostScopePlace();
  if (place < 1) {
    const PlanStateRecord* plan = PlanState();
    place = plan && plan->place_number > 0 ? plan->place_number : 1;
  }
  TerminalCostData& data = TerminalCostTerminals();
  data.currentPlace = std::clamp(place - 1, 0, kTerminalPlaceSlots - 1);
  data.currentStrip = 0;
  CheckDlgButton(dialog, 32122, CostCodes().now.terminalNo ? BST_CHECKED : BST_UNCHECKED);
  FillStripList(dialog);
  FillPlaceList(dialog);
  ShowScopeControls(dialog);
  ShowCostStateSwitches(dialog, CostCodes().now);
  FillCostStateChoice(dialog, CostCodes().now.chosen);
  // Only the empty list is prepared here. The terminals are loaded by DrawItem at the list's first
  // draw, when the window is already up and the status line can name the places.
  TerminalCostWindow().list = InitListControlColumns(dialog, Resources(), &MainDesc(), kUserList);
  MainDesc().item_count = 0;
  MainDesc().current_item = -1;
  if (TerminalCostWindow().list) ListControlShowSelected(TerminalCostWindow().list, &MainDesc());
  InitCostTooltips(dialog, TerminalCostWindow());
  UpdateCostButtons(dialog, TerminalCostWindow(), kView);
  TerminalCostWindow().placed = true;
  return TRUE;
}

BOOL Command(HWND dialog, int id, int code) {
  CostCodeSettings& c = CostCodes().now;
  switch (id) {
    case 1: Apply(dialog); return TRUE;
    case 2: Close(dialog); return TRUE;
    case 1828: SetSelected(dialog); return TRUE;
    case 32104:
    case 32105:
    case 32106:
      c.terminalScope = id - 32104;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    case 32122:
      c.terminalNo = !c.terminalNo;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    default: break;
  }
  // The common handler gets FillRows so that it can refill the list itself; an id it does not know
  // returns FALSE to the dialog manager.
  if (!CostCommonCommand(dialog, id, code, TerminalCostWindow(), kView, FillRows)) return FALSE;
  if (id == 2061 || id == 2063) UpdateDialog(dialog);
  return TRUE;
}

BOOL Notify(HWND dialog, const NMHDR* h) {
  if (h->idFrom == 1651) {
    // Double click and Insert act like the set-selected button. The code is tested before the
    // cast, because only LVN_KEYDOWN carries an NMLVKEYDOWN.
    const bool setting = h->code == NM_DBLCLK ||
                         (h->code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(h)->wVKey == VK_INSERT);
    if (setting) {
      SetSelected(dialog);
      return TRUE;
    }
    CostListNotify(dialog, h, TerminalCostWindow(), kView);
    // The common handler deals with Delete first; the counts are renewed after it so that they
    // include its result.
    if (h->code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(h)->wVKey == VK_DELETE) UpdateDialog(dialog);
    return TRUE;
  }
  if ((h->idFrom == 10402 || h->idFrom == 10201) && h->code == LVN_ITEMCHANGED) {
    const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(h);
    // One click sends several notifications, among them one for the row losing its selection. Only
    // the change from unselected to selected counts as a choice.
    if ((v->uChanged & LVIF_STATE) && (v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED)) {
      if (h->idFrom == 10402) ChoosePlace(dialog, v->iItem);
      else ChooseStrip(dialog, static_cast<int>(CostListItemData(GetDlgItem(dialog, 10201), v->iItem)));
    }
    return TRUE;
  }
  return FALSE;
}

BOOL DrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  TerminalCostRows& rows = TerminalCostDialogRows();
  if (item->CtlID == 1651) {
    if (!rows.loaded) {
      // Set before loading, so that a draw request arriving meanwhile, for instance while the
      // memory error box is open, does not start a second load.
      rows.loaded = true;
      if (LoadTerminalCostData(dialog) != 0) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      // Filling the list invalidates it, so this first draw request can return without painting.
      SelectStripRow(dialog);
      FillRows(dialog);
      return TRUE;
    }
    DrawRow(item);
    return TRUE;
  }
  if (item->CtlID == 10402) {
    const std::vector<int> ids = PlaceIds();
    ReadListColumnWidths(item, &PlaceDesc());
    DrawPlaceFieldListItem(item, &PlaceDesc(), common::PlanData().places, ids.data(), static_cast<int>(ids.size()),
                           DrawPlaceCounts, CostCodes().now.terminalScope >= 1 ? kPlaceListColoured : kPlaceListPlain);
    return TRUE;
  }
  if (item->CtlID == 10201) {
    DrawStripRow(dialog, item);
    return TRUE;
  }
  // A negative result means the control is none of the state colour buttons.
  const int state = CostSwitchState(static_cast<int>(item->CtlID), 32300);
  if (state >= 0) {
    DrawCostColourButton(item, static_cast<COLORREF>(CostCodes().now.colour[state]), TerminalCostWindow().colourOpen);
    return TRUE;
  }
  return FALSE;
}

// Frees the strip copies and rows with the window. New states that were not applied are dropped
// here without a question.
void Destroy(HWND dialog) {
  CloseCostDialogWindow(dialog, TerminalCostWindow());
  TerminalCostTerminals() = TerminalCostData();
  TerminalCostDialogRows() = TerminalCostRows();
  RowIndex().clear();
}

}  // namespace

INT_PTR CALLBACK TerminalCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return InitDialog(dialog);
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM: return DrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_DESTROY: Destroy(dialog); return FALSE;
    default: return CostCommonMessage(dialog, message, wParam, lParam, TerminalCostWindow());
  }
}

void OpenTerminalCostCodeDialog() {
  // The connection unit first, then the wire unit; whichever opened is closed again, the wire
  // unit before the connection unit.
  if (OpenConectionFile(1, 0) != -1) return;
  if (OpenConectPointFile() != -1) {
    DataBaseUnitClose(common::fieldfiles::kConectionUnit);
    return;
  }
  TerminalCostTerminals() = TerminalCostData();
  TerminalCostDialogRows() = TerminalCostRows();
  RowIndex().clear();
  CostDialogWindow& w = TerminalCostWindow();
  w.helpTopic = 215;
  w.descs[0] = &MainDesc();
  w.descs[1] = &PlaceDesc();
  w.descs[2] = &StripDesc();
  w.kind = kCostTerminals;
  RunCostDialog(13765, "TerminalKoltsegKodDlgBox", TerminalCostCodeDlgProc, w);
  DataBaseUnitClose(common::fieldfiles::kConectPointUnit);
  DataBaseUnitClose(common::fieldfiles::kConectionUnit);
}

}  // namespace schemora
