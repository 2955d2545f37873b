/*
 * Runs three modal dialogs in which the user picks pages: four circuit kinds in one box, a single
 * page list, and a table of technical plans. The Edit functions at the end are the entry points:
 * they prepare the records, open the dialog, and keep the choices only when it ends with 1. Both
 * page lists edit one shared record, Work(), so a record has to be copied into it before use and
 * copied back afterwards. The technical plans dialog changes its records in place and has them
 * restored if it is not accepted. Window handle, control ids and work copies sit in one static
 * state, and the titles, marks and stamp data shown depend on the list source selected last.
 */
#include "libs/pageselection/page_list_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/memory_blocks.h"
#include "common/lists/list_control.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_dialogs.h"
#include "libs/pageselection/dialog_tips.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "records/ond.h"

namespace pageselection {

namespace {

using pageoutput::PageSelectionRecord;
using pageoutput::PageSelectionTotals;

constexpr int kPageList = 1652;
constexpr int kPlanList = 1651;
// Has to equal the end of the last slot in kTextSlots: 212 + 75 = 287.
constexpr int kTechnicalTextBytes = 287;
constexpr int kTechnicalTextEntries = 257;
constexpr DWORD kTechnicalTextsBytes = kTechnicalTextBytes * kTechnicalTextEntries;  // 73759

// The memset leaves every field not named here at zero. Three widths are set although the list
// starts with two columns, because SetUpPageList raises the count to 3 when markers are in use.
ListControlDesc MakePageListDesc(const char* section) {
  ListControlDesc d;
  memset(&d, 0, sizeof d);
  strcpy(d.section, section);
  d.column_count = 2;
  d.current_item = -1;
  d.first_title_id = 21001;
  d.control_id = kPageList;
  d.saved_widths[0] = 64;
  d.saved_widths[1] = 430;
  d.saved_widths[2] = 60;
  return d;
}
// The descriptor is static because PageListState keeps its address between messages, and its
// widths carry over from one opening to the next.
ListControlDesc& CircuitListDesc() {
  static ListControlDesc desc = MakePageListDesc("SetPageListDLog");
  return desc;
}
ListControlDesc& SingleListDesc() {
  static ListControlDesc desc = MakePageListDesc("SetPageListD");
  return desc;
}
// Six text columns, then the state with its counts, then the markers; DrawTechnicalPlanRow relies
// on this order.
ListControlDesc& PlanListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "SetGenPlanPrint");
    d.column_count = 8;
    d.current_item = -1;
    d.first_title_id = 20121;
    d.control_id = kPlanList;
    const int32_t widths[8] = {103, 124, 68, 70, 70, 82, 54, 60};
    for (int i = 0; i < 8; ++i) d.saved_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

// What a page list dialog works on while it is open.
struct PageListState {
  HWND list = nullptr;
  // Descriptor of the open page list, set in WM_INITDIALOG so that PageListMessage can serve both
  // page dialogs.
  ListControlDesc* desc = nullptr;
  // Controls that show the work record's page count, selected count and state picture. These ids
  // fit the single list; the circuit dialog points them at the current kind's controls on each
  // switch.
  int pagesItem = 29070, selectedItem = 29071, pictureItem = 29073;
  bool filling = false;              // the rows are being made: their selection is not the user's
  // Indexed by kind - 1. The entry of the current kind can lag behind, since its edits are made in
  // Work() and come back on a switch or on OK.
  PageSelectionRecord circuit[4];    // the circuit work copies
  PageSelectionTotals circuitTotals{};
  int workKind = 2;                  // the kind the work record came from
  // Allocated and released by EditTechnicalPlanSelection, around the dialog that draws from it.
  char* texts = nullptr;             // the technical plans' texts table
  // First-seen column widths, one row per dialog: 0 for the circuit pages, 1 for the single list,
  // 2 for the technical plans.
  int32_t defaults[3][kListMaxColumns] = {};
  bool defaultsKept[3] = {false, false, false};
  // This word and the next are fallbacks that stay in use when LoadWords gets no text.
  char pageWord[8] = "lap...";
  char empty[24] = "Nincsenek tervlapok...";
  bool wordsLoaded = false;
};
PageListState& Lists() {
  static PageListState state;
  return state;
}

// The one record both page lists draw from and change. Whoever opens a list loads it first, and
// anything left in it from an earlier list is overwritten.
PageSelectionRecord& Work() { return Selections().work; }

ToolTipSet g_circuitTips, g_listTips, g_planTips;

// The tips of 2061, 2063 and 29507 name the current circuit kind.
void ShowCircuitKindTips(HWND dialog, int kind) {
  // Kind 3, for example, gives 2061 the text 4918, 2063 the text 4919 and 29507 the text 1405. A
  // kind outside 1 to 4 leaves the tips unchanged.
  const int all[4] = {4914, 4916, 4918, 4920}, none[4] = {4915, 4917, 4919, 4921};
  if (kind < 1 || kind > 4) return;
  ChangeDialogTip(g_circuitTips, dialog, 2061, all[kind - 1]);
  ChangeDialogTip(g_circuitTips, dialog, 2063, none[kind - 1]);
  ChangeDialogTip(g_circuitTips, dialog, 29507, 1402 + kind);
}

void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }
void SetNumber(HWND dialog, int control, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  SetDlgItemTextA(dialog, control, text);
}

// Gives 0, the same as an unmarked page, when there is no Ond or the index lies outside the 2048
// marks.
int PageMask(int index) {
  const Ond* ond = TheOnd();
  return ond && index >= 0 && index < 2048 ? ond->page_marks[index] : 0;
}

bool AnyPageMarked(int count) {
  for (int i = 0; i < count && i < 2048; ++i)
    if (PageMask(i)) return true;
  return false;
}

// The page's title: its line of the list's page text.
std::string PageTitle(int index) {
  // The titles lie in one text block, with the start offset of each page's line in a table. A
  // start outside the text, or a length beyond the array, gives an empty title instead of a read
  // past the block.
  const Ond* ond = TheOnd();
  if (!ond || index < 0 || index >= common::kMaxPlanPages) return std::string();
  const int start = ond->page_title_line_starts[index];
  const int length = ond->page_title_length;
  if (start < 0 || start >= length || length > static_cast<int>(sizeof ond->page_titles)) return std::string();
  std::string line;
  // The line ends at a newline, at the end of the text or after 255 characters, whichever comes
  // first.
  for (int i = start; i < length && ond->page_titles[i] != '\n' && line.size() < 255; ++i) line += ond->page_titles[i];
  return line;
}

void LoadWords() {
  PageListState& l = Lists();
  if (l.wordsLoaded) return;
  // Set before the loading, so a text that can't be loaded is not asked for again at every row
  // drawn.
  l.wordsLoaded = true;
  char text[32] = {0};
  if (VrSysString(101, text, 7) > 0 && text[0]) snprintf(l.pageWord, sizeof l.pageWord, "%s", text);
  text[0] = 0;
  if (VrSysString(240, text, 23) > 0 && text[0]) snprintf(l.empty, sizeof l.empty, "%s", text);
}

// The list's columns: two, and the markers' while the host has plan markers, set anew at each
// opening (a column added per opening would grow the list every time).
HWND SetUpPageList(HWND dialog, ListControlDesc& desc) {
  desc.column_count = MarkersInUse() ? 3 : 2;
  return InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
}

// Rebuilds the rows from the work record's page count. The flag makes TogglePage ignore a
// selection reported meanwhile, which would otherwise flip a page nobody clicked.
void FillPageRows(PageListState& l) {
  l.filling = true;
  ListControlResetItems(l.list, l.desc, Work().head.pageCount, -1);
  l.filling = false;
}

// The picture is owner-drawn, so it is only invalidated here; its state is read when WM_DRAWITEM
// arrives.
void ShowWorkCounts(HWND dialog) {
  PageListState& l = Lists();
  SetNumber(dialog, l.pagesItem, Work().head.pageCount);
  SetNumber(dialog, l.selectedItem, Work().head.selectedCount);
  InvalidateRect(GetDlgItem(dialog, l.pictureItem), nullptr, FALSE);
}

// Brings the whole page list in line with Work() after a command. The buttons that act on all
// pages need at least one page, and the marker buttons also need a marked page among those
// counted.
void RefreshPageList(HWND dialog) {
  PageListState& l = Lists();
  const bool pages = Work().head.pageCount > 0;
  for (int id : {2061, 2063, 1614}) Enable(dialog, id, pages);
  ShowWorkCounts(dialog);
  FillPageRows(l);
  const bool marked = MarkersInUse() && AnyPageMarked(Work().head.pageCount);
  Enable(dialog, 29506, marked);
  Enable(dialog, 29507, marked);
}

// Draws one cell with a margin of 2 pixels on each side. A column dragged to no width draws
// nothing, and text longer than 299 characters is cut by the buffer.
void DrawColumnText(HDC dc, const std::string& text, int left, int width, const RECT& row) {
  if (width <= 0) return;
  RECT r = {left + 2, row.top, left + width - 2, row.bottom};
  char buffer[300];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawPageListRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || static_cast<int>(item->CtlID) != desc->control_id) return;
  LoadWords();
  // Has to come before the cells are placed, as their positions are added up from current_widths.
  ReadListColumnWidths(item, desc);
  const PageListState& l = Lists();
  const int index = static_cast<int>(item->itemData);
  const bool markers = MarkersInUse();
  // The item data is the page index, counted from 0, or the placeholder value of an empty list;
  // PageRowLook tests for the placeholder before it uses the index.
  const SelectionRowLook look = PageRowLook(Work(), item->itemData, markers, PageMask(index));
  HDC dc = item->hDC;
  const RECT& row = item->rcItem;
  HBRUSH brush = CreateSolidBrush(look.windowColour ? GetSysColor(COLOR_WINDOW) : look.background);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.text);
  // The placeholder has no page behind it, so its text takes the full row and the cells below are
  // skipped.
  if (item->itemData == kListPlaceholderItem) {
    DrawColumnText(dc, l.empty, row.left, row.right - row.left, row);
    return;
  }
  char number[64];
  // The number shown continues from the page offset: with an offset of 10, index 0 reads " 11. "
  // followed by the page word.
  snprintf(number, sizeof number, "%3i. %s", common::Pages().pageOffset + index + 1, l.pageWord);
  int x = row.left;
  DrawColumnText(dc, number, x, desc->current_widths[0], row);
  x += desc->current_widths[0];
  DrawColumnText(dc, PageTitle(index), x, desc->current_widths[1], row);
  x += desc->current_widths[1];
  const int mask = PageMask(index);
  // The column count is tested too, because the third column exists only if markers were in use
  // when the list was set up.
  if (markers && mask && desc->column_count > 2) {
    RECT cell = {x, row.top, x + desc->current_widths[2], row.bottom};
    DrawMarkerColumnText(dc, &cell, mask, 1);
  }
}

// A row clicked toggles its page; rows at or beyond the page count beep.
void TogglePage(HWND dialog, LPARAM item) {
  PageListState& l = Lists();
  if (l.filling) return;
  const int index = static_cast<int>(item);
  if (item == kListPlaceholderItem || index < 0 || index >= Work().head.pageCount) {
    MessageBeep(MB_OK);
    return;
  }
  // The new state is the opposite of the one stored in Work(), not of the control's own row
  // selection, so clicking the same row again takes the page out.
  pageoutput::SetPageSelected(index, !pageoutput::IsPageSelected(index, Work()), Work());
  ShowWorkCounts(dialog);
  // A repaint is enough: row colours come from Work(), and rebuilding the items would raise
  // notifications again.
  if (l.list) InvalidateRect(l.list, nullptr, FALSE);
}

// Collects the marks first and then selects by them. Both steps concern the list source selected
// last, so callers switch to the right source before this.
void MarkWork() {
  CollectPageMarkers(Work().head.pageCount);
  SelectMarkedPages(Work());
}

// The common messages of both page lists; the command ids each handles itself.
bool PageListMessage(HWND dialog, UINT message, LPARAM lParam, INT_PTR& result) {
  PageListState& l = Lists();
  switch (message) {
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // Notifications of other controls are left unhandled, so the dialog procedure answers FALSE
      // for them.
      if (!n || static_cast<int>(n->idFrom) != kPageList) return false;
      ListControlNotifySimple(dialog, kPageList, n, l.desc, TogglePage, 1);
      result = TRUE;
      return true;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = 16;
      result = TRUE;
      return true;
    }
    case WM_DESTROY:
      // The list is closed while its handle and descriptor are still set; clearing the handle then
      // keeps later messages from using a destroyed window.
      if (l.list) CloseListControl(&l.list, l.desc, kUserListIni);
      l.list = nullptr;
      result = FALSE;
      return true;
    default:
      return false;
  }
}

// Keeps the descriptor's built-in widths once per run. It has to be called before the columns are
// set up, and later openings must not overwrite the copy, since the descriptor may by then hold
// widths the user has changed.
void KeepDefaults(int which, ListControlDesc& desc) {
  PageListState& l = Lists();
  if (l.defaultsKept[which]) return;
  memcpy(l.defaults[which], desc.saved_widths, sizeof l.defaults[which]);
  l.defaultsKept[which] = true;
}

// ---- The circuit pages ----

struct KindItems {
  // Two number fields, the state picture, and the buttons that deselect and select all pages of
  // one kind.
  int pages, selected, picture, none, all;
};
// The row is kind - 1, so kind 3 has its page count in 29082 and its picture in 29092.
const KindItems kKindItems[4] = {{29074, 29075, 29090, 29076, 29077},
                                 {29078, 29079, 29091, 29080, 29081},
                                 {29082, 29083, 29092, 29084, 29085},
                                 {29086, 29087, 29093, 29088, 29089}};

// Kinds count from 1 and there is no range check here, so callers must pass 1 to 4.
PageSelectionRecord& CircuitCopy(int kind) { return Lists().circuit[kind - 1]; }
// The radio buttons 29094 to 29097 stand for the kinds 1 to 4: button 29095 gives 2.
int CurrentCircuitKind() { return CurrentCircuitKindButton() - 29094 + 1; }

// The record of a kind as the dialog shows it: the work record for the current kind.
const PageSelectionRecord& ShownCircuit(int kind) {
  return kind == Lists().workKind ? Work() : CircuitCopy(kind);
}

// The sums are made anew from the shown records, so edits still held only in Work() are counted.
// The result goes to the dialog's own totals and leaves those in Selections() alone.
void ShowCircuitWorkTotals(HWND dialog) {
  PageListState& l = Lists();
  l.circuitTotals = PageSelectionTotals{};
  for (int kind = 1; kind <= 4; ++kind) pageoutput::AddToTotals(l.circuitTotals, ShownCircuit(kind).head);
  pageoutput::FinishTotals(l.circuitTotals);
  SetNumber(dialog, 29027, l.circuitTotals.pageTotal);
  SetNumber(dialog, 29028, l.circuitTotals.selectedTotal);
  InvalidateRect(GetDlgItem(dialog, 29032), nullptr, FALSE);
  for (int kind = 1; kind <= 4; ++kind) {
    const KindItems& k = kKindItems[kind - 1];
    SetNumber(dialog, k.pages, ShownCircuit(kind).head.pageCount);
    SetNumber(dialog, k.selected, ShownCircuit(kind).head.selectedCount);
    InvalidateRect(GetDlgItem(dialog, k.picture), nullptr, FALSE);
  }
}

// The work record goes back to its kind's copy (with save), and the kind becomes current.
void SwitchCircuitKind(int button, HWND dialog, bool save) {
  PageListState& l = Lists();
  if (button < 29094 || button > 29097) return;
  // Has to happen before Work() is loaded with the new kind below, or the edits of the kind being
  // left would be lost.
  if (save && Work().head.changed) CircuitCopy(l.workKind) = Work();
  CurrentCircuitKindButton() = button;
  const int kind = CurrentCircuitKind();
  char title[160] = {0}, part[80] = {0};
  // The caption is a common text followed by the kind's own: for kind 2 these are strings 1105 and
  // 1107.
  LoadStringA(Resources(), 1105, title, sizeof title);
  LoadStringA(Resources(), static_cast<UINT>(1105 + kind), part, sizeof part);
  strncat(title, part, sizeof title - strlen(title) - 1);
  SetWindowTextA(dialog, title);
  const KindItems& k = kKindItems[kind - 1];
  // From here on TogglePage and RefreshPageList write their counts into the new kind's controls.
  l.pagesItem = k.pages;
  l.selectedItem = k.selected;
  l.pictureItem = k.picture;
  // The source is switched together with the record, so that titles and marks drawn for the list
  // belong to the same kind as Work().
  SelectListSource(kind, 0);
  LoadPlanMarkerText();
  Work() = CircuitCopy(kind);
  // Changes along with Work(), because ShownCircuit uses it to decide which kind is read from the
  // work record.
  l.workKind = kind;
  CheckRadioButton(dialog, 29094, 29097, button);
  const PageSelectionTotals& totals = Selections().circuitTotals;
  Enable(dialog, 29029, totals.pageTotal > 0);
  Enable(dialog, 29031, totals.pageTotal > 0);
  for (int other = 1; other <= 4; ++other) {
    const KindItems& o = kKindItems[other - 1];
    const bool pages = ShownCircuit(other).head.pageCount > 0;
    // A kind without pages has its buttons and picture disabled, whichever kind is current.
    for (int id : {o.none, o.all, o.picture}) Enable(dialog, id, pages);
  }
}

void RefreshCircuitDialog(HWND dialog) {
  ShowCircuitWorkTotals(dialog);
  RefreshPageList(dialog);
  ShowCircuitKindTips(dialog, CurrentCircuitKind());
}

// Switches only if the kind differs, and saves the work record on the way. For the current kind
// nothing happens, so its edits stay in Work().
void MakeKindCurrent(HWND dialog, int kind) {
  if (kind != CurrentCircuitKind()) SwitchCircuitKind(29094 + kind - 1, dialog, true);
}

// Cases that break fall through to the refresh at the end; those that return have closed the
// dialog or changed nothing. Ids belonging to one kind are resolved in the default branch.
INT_PTR CircuitCommand(HWND dialog, int id) {
  PageListState& l = Lists();
  switch (id) {
    case IDOK:
    case IDCANCEL:
      // Only the current kind can still have edits in Work(); those of the others were put into
      // their copies when they were left. Cancel skips this, and the copies are then dropped by
      // the caller.
      if (id == IDOK && Work().head.changed) CircuitCopy(l.workKind) = Work();
      EndDialog(dialog, id == IDOK ? 1 : 0);
      return TRUE;
    case 2082:
      OpenSelectionHelp(212);
      return TRUE;
    case 1614:
      pageoutput::InvertPageSelection(Work());
      break;
    case 2061:
    case 2063:
      // State 3 selects all pages and state 1 none, here and in the other commands.
      pageoutput::SetPageSelectionState(id == 2061 ? 3 : 1, Work());
      break;
    case 29029:
    case 29031:
      pageoutput::SetPageSelectionState(id == 29031 ? 3 : 1, Work());
      // The copies alone would not do: the current kind is shown and later saved from Work(), so
      // both have to be set.
      for (int kind = 1; kind <= 4; ++kind) pageoutput::SetPageSelectionState(id == 29031 ? 3 : 1, CircuitCopy(kind));
      break;
    // Marks are collected for one source at a time, so each other kind with a marker summary is
    // made current in turn, marked, and saved by the next switch. The last switch returns to the
    // kind the user was in.
    case 29501: {
      const int before = CurrentCircuitKind();
      MarkWork();
      for (int kind = 1; kind <= 4; ++kind) {
        if (kind == before || SummaryEntry(Selections().fieldSlot, kSummaryCircuit + kind - 1) <= 0) continue;
        MakeKindCurrent(dialog, kind);
        MarkWork();
      }
      MakeKindCurrent(dialog, before);
      break;
    }
    case 29507:
      MarkWork();
      break;
    default:
      // Finds the kind an id belongs to: 29504, for instance, is 29502 + 3 - 1 and so marks kind
      // 3. The kind is made current before its pages are changed, as the change is made in Work().
      for (int kind = 1; kind <= 4; ++kind) {
        const KindItems& k = kKindItems[kind - 1];
        if (id == k.none || id == k.all) {
          MakeKindCurrent(dialog, kind);
          pageoutput::SetPageSelectionState(id == k.all ? 3 : 1, Work());
        } else if (id == k.picture || id == 29094 + kind - 1) {
          MakeKindCurrent(dialog, kind);
        } else if (id == 29502 + kind - 1) {
          MakeKindCurrent(dialog, kind);
          MarkWork();
        } else {
          continue;
        }
        RefreshCircuitDialog(dialog);
        return TRUE;
      }
      return FALSE;
  }
  RefreshCircuitDialog(dialog);
  return TRUE;
}

// ---- The technical plans ----

char* PlanTexts(int position) {
  char* block = Lists().texts;
  return block && position >= 0 && position < kTechnicalTextEntries ? block + position * kTechnicalTextBytes : nullptr;
}

// The six texts of a plan's stamp data, by their places in the entry.
struct TextSlot {
  size_t offset, size;
};
// Each offset is the sum of the sizes before it, for example 25 + 25 + 16 = 66. The order is also
// the column order of the plan list. A size includes the terminating zero.
const TextSlot kTextSlots[6] = {{0, 25}, {25, 25}, {50, 16}, {66, 73}, {139, 73}, {212, 75}};

// Fills one entry from the plan's stamp data. As a side effect the list source and the loaded
// stamp data are left on this plan.
void CopyPlanTexts(int position) {
  char* entry = PlanTexts(position);
  if (!entry) return;
  // Zeroing first clears a longer earlier text and supplies the terminators, since the copies
  // below don't write any.
  memset(entry, 0, kTechnicalTextBytes);
  SelectListSource(12, position);
  LoadPlanStampData();
  const PlanStampData& stamp = common::PlanStamp();
  const char* fields[6] = {stamp.drawing_number, stamp.drawing_code, stamp.date,
                           stamp.plan_name,      stamp.plan_kind,    stamp.plan_type};
  const size_t widths[6] = {sizeof stamp.drawing_number, sizeof stamp.drawing_code, sizeof stamp.date,
                            sizeof stamp.plan_name,      sizeof stamp.plan_kind,    sizeof stamp.plan_type};
  for (int i = 0; i < 6; ++i) {
    // The length is limited by the field's own width, because a full field may have no terminator.
    // The copy is then cut to leave one zero byte: a slot of 73 takes at most 72 characters.
    const size_t n = strnlen(fields[i], widths[i]);
    memcpy(entry + kTextSlots[i].offset, fields[i], n < kTextSlots[i].size - 1 ? n : kTextSlots[i].size - 1);
  }
}

std::string PlanText(int position, int column) {
  const char* entry = PlanTexts(position);
  if (!entry || column < 0 || column > 5) return std::string();
  const TextSlot& t = kTextSlots[column];
  return std::string(entry + t.offset, strnlen(entry + t.offset, t.size));
}

// A reference into the field's records, so changes made through it take effect at once. It needs
// currentTechnical to name an existing plan.
PageSelectionRecord& CurrentPlan() { return Selections().kind12[Selections().currentTechnical]; }

// With refill the rows are rebuilt, which is needed on opening; otherwise the existing rows are
// repainted.
void RefreshTechnicalDialog(HWND dialog, bool refill) {
  PageSelections& s = Selections();
  PageListState& l = Lists();
  if (refill && l.list) {
    // Keeps ChoosePlan from taking a selection reported during the rebuild for a choice of the
    // user.
    l.filling = true;
    ListControlResetItems(l.list, &PlanListDesc(), s.technicalCount, s.currentTechnical);
    l.filling = false;
  } else if (l.list) {
    InvalidateRect(l.list, nullptr, FALSE);
  }
  SumTechnicalPlanSelection();
  // Without plans there is no current record to read, so the buttons stay as WM_INITDIALOG left
  // them.
  if (s.technicalCount <= 0) return;
  Enable(dialog, 2061, true);
  Enable(dialog, 2063, true);
  SetNumber(dialog, 29070, s.technicalTotals.pageTotal);
  SetNumber(dialog, 29071, s.technicalTotals.selectedTotal);
  const PageSelectionRecord& plan = CurrentPlan();
  SetNumber(dialog, 29038, plan.head.pageCount);
  SetNumber(dialog, 29039, plan.head.selectedCount);
  InvalidateRect(GetDlgItem(dialog, 29043), nullptr, FALSE);
  InvalidateRect(GetDlgItem(dialog, 29023), nullptr, FALSE);
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 29033 + i, PlanText(s.currentTechnical, i).c_str());
  const bool pages = plan.head.pageCount > 0;
  // A plan without pages shows a dash for its name, and the controls acting on its pages are
  // disabled below.
  SetDlgItemTextA(dialog, 29036, pages ? PlanText(s.currentTechnical, 3).c_str() : " -");
  for (int id : {29040, 29042, 29041, 29037, 29023, 32101, 32102, 32103}) Enable(dialog, id, pages);
  const bool marked = MarkersInUse() && SummaryEntry(s.fieldSlot, kSummaryKind12 + s.currentTechnical) > 0;
  Enable(dialog, 29507, marked);
  Enable(dialog, 32104, marked);
}

void OpenCurrentPlanList(HWND dialog) {
  PageSelectionRecord& plan = CurrentPlan();
  if (plan.head.pageCount <= 0) {
    MessageBeep(MB_OK);
    return;
  }
  // Passes the plan's own record by reference, so that an accepted list is written straight into
  // it.
  EditPageListSelection(dialog, 12, plan);
  RefreshTechnicalDialog(dialog, false);
}

// A plan without an entry in the marker summary keeps its selection. For the others the source is
// switched first, because the page count and the marks are taken from the current source.
void MarkPlan(int position) {
  if (SummaryEntry(Selections().fieldSlot, kSummaryKind12 + position) <= 0) return;
  SelectListSource(12, position);
  CollectPageMarkers(common::Pages().pageCount);
  SelectMarkedPages(Selections().kind12[position]);
}

void ChoosePlan(HWND dialog, LPARAM item) {
  PageSelections& s = Selections();
  if (Lists().filling) return;
  // An item that names no plan beeps and leaves the current plan as it was.
  if (item < 0 || item >= s.technicalCount) {
    MessageBeep(MB_OK);
    return;
  }
  s.currentTechnical = static_cast<int>(item);
  RefreshTechnicalDialog(dialog, false);
}

void PlanDoubleClick(HWND dialog) { OpenCurrentPlanList(dialog); }

// Changes are made directly in the field's kind 12 records, so OK has nothing to copy; undoing
// them on cancel is left to EditTechnicalPlanSelection.
INT_PTR TechnicalCommand(HWND dialog, int id) {
  PageSelections& s = Selections();
  switch (id) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, id == IDOK ? 1 : 0);
      return TRUE;
    case 2082:
      OpenSelectionHelp(213);
      return TRUE;
    case 2061:
    case 2063:
      for (int p = 0; p < s.technicalCount; ++p) pageoutput::SetPageSelectionState(id == 2061 ? 3 : 1, s.kind12[p]);
      break;
    case 29023:
    case 29041:
      // Returns at once, since OpenCurrentPlanList does its own refresh after the page list
      // closes.
      OpenCurrentPlanList(dialog);
      return TRUE;
    case 29037:
      // The stamp dialog works on the loaded stamp data, so this plan's data is loaded first. The
      // cached texts are read again only if that dialog ends with OK.
      SelectListSource(12, s.currentTechnical);
      LoadPlanStampData();
      if (ShowPecsetDialogBox(dialog, 0) == IDOK) CopyPlanTexts(s.currentTechnical);
      break;
    case 29040:
    case 32101:
    case 29042:
    case 32103:
      pageoutput::SetPageSelectionState(id == 29042 || id == 32103 ? 3 : 1, CurrentPlan());
      break;
    case 29506:
      for (int p = 0; p < s.technicalCount; ++p) MarkPlan(p);
      break;
    case 29507:
    case 32104:
      MarkPlan(s.currentTechnical);
      break;
    case 32102:
      pageoutput::InvertPageSelection(CurrentPlan());
      break;
    default:
      return FALSE;
  }
  RefreshTechnicalDialog(dialog, false);
  return TRUE;
}

void DrawTechnicalPlanRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& desc = PlanListDesc();
  if (!item || static_cast<int>(item->CtlID) != desc.control_id) return;
  ReadListColumnWidths(item, &desc);
  HDC dc = item->hDC;
  const RECT& row = item->rcItem;
  const int position = static_cast<int>(item->itemData);
  PageSelections& s = Selections();
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  const bool placeholder = item->itemData == kListPlaceholderItem;
  // The position is checked before the record is read, as the item data may be the placeholder or
  // lie outside the plans.
  const bool pages = !placeholder && position >= 0 && position < s.technicalCount && s.kind12[position].head.pageCount > 0;
  if (placeholder) {
    back = RGB(192, 192, 192);
    text = RGB(255, 0, 0);
  } else if (item->itemState & ODS_SELECTED) {
    back = pages ? RGB(0, 0, 127) : RGB(127, 0, 127);
    text = pages ? RGB(255, 255, 255) : RGB(255, 0, 0);
  } else if (item->itemState & ODS_FOCUS) {
    back = RGB(127, 127, 127);
  } else if (pages) {
    back = RGB(12, 88, 60);
    text = RGB(255, 255, 255);
  }
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  if (placeholder) {
    DrawColumnText(dc, Lists().empty, row.left, row.right - row.left, row);
    return;
  }
  // The first six columns come from the texts table; x then stands at the start of the state
  // column.
  int x = row.left;
  for (int column = 0; column < 6; ++column) {
    DrawColumnText(dc, PlanText(position, column), x, desc.current_widths[column], row);
    x += desc.current_widths[column];
  }
  if (position < 0 || position >= s.technicalCount) return;
  const PageSelectionRecord& plan = s.kind12[position];
  DrawStateCell(dc, x + 2, row.top, plan.head.state);
  char counts[32];
  // Page count first, then selected count: 12 pages with 5 selected read "(12/5)".
  snprintf(counts, sizeof counts, "(%i/%i)", plan.head.pageCount, plan.head.selectedCount);
  TextOutA(dc, x + 20, row.top + 1, counts, static_cast<int>(strlen(counts)));
  x += desc.current_widths[6];
  const int mask = SummaryEntry(s.fieldSlot, kSummaryKind12 + position);
  if (MarkersInUse() && mask > 0) {
    // The last cell runs to the row's right edge and not just to its column width.
    RECT cell = {x, row.top, row.right, row.bottom};
    DrawMarkerColumnText(dc, &cell, mask, 0);
  }
}

}  // namespace

// Static, so the dialog reopens on the kind used last. It starts at 29095, which is kind 2, in
// step with the initial workKind.
int& CurrentCircuitKindButton() {
  static int button = 29095;
  return button;
}

// Picks a row's colours; the order of the tests sets their priority. The placeholder comes first
// because it is no page index, and a selected page hides its marker colour.
SelectionRowLook PageRowLook(const PageSelectionRecord& work, LPARAM item, bool markers, int mask) {
  if (item == kListPlaceholderItem) return {RGB(192, 192, 192), RGB(255, 0, 0), false};
  const int index = static_cast<int>(item);
  if (pageoutput::IsPageSelected(index, work)) return {RGB(0, 0, 127), RGB(255, 255, 255), false};
  const COLORREF black = RGB(0, 0, 0);
  if (!markers) return {0, black, true};
  // Bits 1 and 4 win over 2 and 8: mask 6 has bit 4 and turns reddish, while mask 10 turns
  // greenish. Of the values 0 to 15 only 0 gets past both tests and keeps the window colour; 16
  // ends up yellowish.
  if (mask & 5) return {RGB(255, 220, 220), black, false};
  if (mask & 10) return {RGB(220, 255, 220), black, false};
  if (mask >= 0 && mask < 16) return {0, black, true};
  return {RGB(255, 255, 168), black, false};
}

INT_PTR CALLBACK CircuitPagesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageListState& l = Lists();
  INT_PTR result = FALSE;
  if (DialogTipMessage(g_circuitTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      // Runs before SetUpPageList, while the descriptor still has its built-in widths on the first
      // opening.
      KeepDefaults(0, CircuitListDesc());
      SetDlgSysMenu(dialog);
      for (int id = 29501; id <= 29505; ++id)
        SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FieldDialogs().markedButton));
      const int slot = Selections().fieldSlot;
      bool any = false;
      for (int kind = 1; kind <= 4; ++kind) {
        const bool marked = MarkersInUse() && SummaryEntry(slot, kSummaryCircuit + kind - 1) > 0;
        // The button of kind 1 is 29502 and that of kind 4 is 29505; 29501, which marks all kinds,
        // is enabled if at least one of them is.
        Enable(dialog, 29501 + kind, marked);
        any = any || marked;
      }
      Enable(dialog, 29501, any);
      for (PageSelectionRecord& r : l.circuit) r.head.changed = 0;
      l.desc = &CircuitListDesc();
      l.list = SetUpPageList(dialog, CircuitListDesc());
      l.workKind = CurrentCircuitKind();
      // Loaded before the switch below, which saves Work() if it is flagged as changed. A record
      // left over from another list would otherwise overwrite this kind's copy.
      Work() = CircuitCopy(l.workKind);
      SwitchCircuitKind(CurrentCircuitKindButton(), dialog, true);
      SetModulRc(Resources());
      // The tips of 2061, 2063 and 29507 are only starting values; the refresh that follows
      // replaces them by those of the current kind, so the tips must be registered first.
      RegisterDialogTips(g_circuitTips, dialog,
                         {{29031, 4912}, {29029, 4913}, {29077, 4914}, {29081, 4916}, {29085, 4918}, {29089, 4920},
                          {29076, 4915}, {29080, 4917}, {29084, 4919}, {29088, 4921}, {29501, 1402}, {29502, 1403},
                          {29503, 1404}, {29504, 1405}, {29505, 1406}, {2061, 4912}, {2063, 4913}, {29507, 1402},
                          {1614, 1407}});
      RefreshCircuitDialog(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      return CircuitCommand(dialog, LOWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      // The rows, the picture of the overall state and the four kind pictures are all drawn here;
      // picture 29092 shows kind 29092 - 29090 + 1 = 3.
      if (id == kPageList) DrawPageListRow(item, &CircuitListDesc());
      else if (id == 29032) DrawSelectionStatePicture(item, l.circuitTotals.state);
      else if (id >= 29090 && id <= 29093) DrawSelectionStatePicture(item, ShownCircuit(id - 29090 + 1).head.state);
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return ListSysCommandOrHelp(message, wParam, l.list, CircuitListDesc(), l.defaults[0], 212);
    default:
      return PageListMessage(dialog, message, lParam, result) ? result : FALSE;
  }
}

// Edits Work() only. Loading it beforehand and taking the result over is done by
// EditPageListSelection.
INT_PTR CALLBACK PageListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageListState& l = Lists();
  INT_PTR result = FALSE;
  if (DialogTipMessage(g_listTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      KeepDefaults(1, SingleListDesc());
      SetDlgSysMenu(dialog);
      // The title is a local buffer of the opening function; it stays valid because the dialog is
      // modal.
      if (lParam) SetWindowTextA(dialog, reinterpret_cast<const char*>(lParam));
      SendDlgItemMessageA(dialog, 29506, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FieldDialogs().markedButton));
      SetModulRc(Resources());
      RegisterDialogTips(g_listTips, dialog, {{29506, 1401}, {29507, 1401}, {2063, 4908}, {2061, 4907}, {1614, 1407}});
      l.desc = &SingleListDesc();
      // Set again at each opening, because the circuit dialog redirects these ids to its own
      // controls.
      l.pagesItem = 29070;
      l.selectedItem = 29071;
      l.pictureItem = 29073;
      l.list = SetUpPageList(dialog, SingleListDesc());
      RefreshPageList(dialog);
      // Cleared last, so that only what the user does from now on counts as a change when the
      // dialog ends with OK.
      Work().head.changed = 0;
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        case 2082:
          OpenSelectionHelp(214);
          return TRUE;
        case 1614: pageoutput::InvertPageSelection(Work()); break;
        case 2061: pageoutput::SetPageSelectionState(3, Work()); break;
        case 2063: pageoutput::SetPageSelectionState(1, Work()); break;
        case 29506:
        case 29507: MarkWork(); break;
        default: return FALSE;
      }
      RefreshPageList(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kPageList) DrawPageListRow(item, &SingleListDesc());
      else if (static_cast<int>(item->CtlID) == 29073) DrawSelectionStatePicture(item, Work().head.state);
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return ListSysCommandOrHelp(message, wParam, l.list, SingleListDesc(), l.defaults[1], 214);
    default:
      return PageListMessage(dialog, message, lParam, result) ? result : FALSE;
  }
}

INT_PTR CALLBACK TechnicalPlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageListState& l = Lists();
  if (DialogTipMessage(g_planTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      KeepDefaults(2, PlanListDesc());
      SetDlgSysMenu(dialog);
      for (int id : {29507, 29506})
        SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FieldDialogs().markedButton));
      bool any = false;
      // One marked plan is enough to enable the button that marks them all.
      for (int p = 0; p < Selections().technicalCount; ++p)
        any = any || SummaryEntry(Selections().fieldSlot, kSummaryKind12 + p) > 0;
      Enable(dialog, 29506, MarkersInUse() && any);
      l.list = InitListControlColumns(dialog, Resources(), &PlanListDesc(), kUserListIni);
      // Starts with these controls disabled; the refresh then enables those the current plan can
      // use, and none if there are no plans.
      for (int id : {2061, 2063, 29040, 29042, 29041, 29037, 29023, 32101, 32102, 32103}) Enable(dialog, id, false);
      RefreshTechnicalDialog(dialog, true);
      SetModulRc(Resources());
      RegisterDialogTips(g_planTips, dialog,
                         {{2061, 4922}, {2063, 4923}, {29037, 4924}, {29042, 4925}, {29040, 4926}, {29041, 4927},
                          {29506, 1408}, {29507, 1409}, {32101, 4925}, {32102, 1407}, {32103, 4926}, {32104, 1409}});
      return TRUE;
    }
    case WM_COMMAND:
      return TechnicalCommand(dialog, LOWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kPlanList) DrawTechnicalPlanRow(item);
      else if (id == 29043) DrawSelectionStatePicture(item, Selections().technicalTotals.state);
      else if (id == 29023 && Selections().technicalCount > 0) DrawSelectionStatePicture(item, CurrentPlan().head.state);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = static_cast<UINT>(FieldDialogs().cell);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kPlanList) return FALSE;
      // A click makes the row's plan current, and a double click opens the page list of the
      // current plan.
      ListControlNotify(dialog, kPlanList, n, &PlanListDesc(), ChoosePlan, nullptr, nullptr, PlanDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return ListSysCommandOrHelp(message, wParam, l.list, PlanListDesc(), l.defaults[2], 213);
    case WM_DESTROY:
      if (l.list) CloseListControl(&l.list, &PlanListDesc(), kUserListIni);
      l.list = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// Works on copies of the four records, so cancelling needs no undo. Returns 1 if accepted and
// otherwise 0, also when the dialog could not be opened.
INT_PTR EditCircuitPageSelection(HWND owner) {
  PageListState& l = Lists();
  for (int kind = 1; kind <= 4; ++kind) {
    CircuitCopy(kind) = *SelectionOf(kind, 0);
    // The flag has to start at zero, as it later decides which kinds are written back.
    CircuitCopy(kind).head.changed = 0;
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "AramLapKijelolBox", owner, CircuitPagesDlgProc, 0);
  if (result == 1) {
    for (int kind = 1; kind <= 4; ++kind)
      if (CircuitCopy(kind).head.changed) *SelectionOf(kind, 0) = CircuitCopy(kind);
    // The field's totals cover all kinds and are summed only after the last record is back in
    // place.
    SumFieldSelection();
  }
  l.list = nullptr;
  return result == 1 ? 1 : 0;
}

// Edits one record of a list kind through Work(). Kinds not listed here beep and give 0, without
// opening a dialog.
INT_PTR EditPageListSelection(HWND owner, int kind, PageSelectionRecord& record) {
  if (kind != 6 && kind != 8 && kind != 10 && kind != 12 && kind != 16 && kind != 18 && kind != 20) {
    MessageBeep(MB_OK);
    return 0;
  }
  PageSelections& s = Selections();
  // Kind 12 is indexed by the current plan, kinds 8 and 10 by the current place; the remaining
  // kinds have a single list at index 0.
  const int index = kind == 12 ? s.currentTechnical : (kind == 10 || kind == 8 ? FieldDialogs().currentPlace : 0);
  SelectListSource(kind, index);
  LoadPlanMarkerText();
  char title[200] = {0}, part[120] = {0};
  const int titleId = kind == 6 ? 1101 : kind == 8 ? 1103 : kind == 10 ? 1102 : kind == 12 ? 1104
                    : kind == 16 ? 1122 : kind == 18 ? 1123 : 1124;
  LoadStringA(Resources(), static_cast<UINT>(titleId), title, sizeof title);
  if (kind == 8 || kind == 10) {
    // PlaceAt counts from 1 while the index counts from 0. If there is no such place, the title
    // keeps only its general part.
    const MountingPlaceRecord* place = common::PlaceAt(index + 1);
    const FieldHeaderRecord& h = common::Stores().fieldHeader;
    if (place)
      snprintf(part, sizeof part, " %.*s %.*s", static_cast<int>(sizeof h.id), h.id,
               static_cast<int>(sizeof place->designation), place->designation);
  } else if (kind == 12) {
    SelectListSource(12, index);
    LoadPlanStampData();
    // The precision limits the read to the field's width, so a name that fills the field without a
    // terminator is still read correctly.
    snprintf(part, sizeof part, " %.*s", static_cast<int>(sizeof common::PlanStamp().plan_name),
             common::PlanStamp().plan_name);
    LoadPlanMarkerText();
  }
  strncat(title, part, sizeof title - strlen(title) - 1);
  Work() = record;
  const INT_PTR result =
      DialogBoxParamA(Resources(), "LapListKijelolBox", owner, PageListDlgProc, reinterpret_cast<LPARAM>(title));
  // OK without a change leaves the record and the sums untouched.
  if (result == 1 && Work().head.changed) {
    record = Work();
    SumFieldSelection();
  }
  return result == 1 ? 1 : 0;
}

// The dialog works on the field's kind 12 records; what it changed is put back unless it ends
// with OK.
INT_PTR EditTechnicalPlanSelection(HWND owner) {
  PageListState& l = Lists();
  // Without the texts table the dialog is not opened and the result is 0.
  if (!common::MemLock(&l.texts, kTechnicalTextsBytes)) return 0;
  PageSelections& s = Selections();
  // The texts are gathered before opening, so that drawing a row need not switch the list source
  // and load stamp data.
  for (int p = 0; p < s.technicalCount; ++p) CopyPlanTexts(p);
  PageSelectionRecord kept[kSelectionTechnicalPlans];
  // Copies the whole array, since one command can change the selection of every plan.
  memcpy(kept, s.kind12, sizeof kept);
  const PageSelectionTotals keptTotals = s.technicalTotals;
  const INT_PTR result = DialogBoxParamA(Resources(), "MuszakiTervBox", owner, TechnicalPlansDlgProc, 0);
  common::MemFree(&l.texts);
  // Anything but 1 restores the records, including the -1 of a dialog that could not be created.
  if (result != 1) {
    memcpy(s.kind12, kept, sizeof kept);
    s.technicalTotals = keptTotals;
  }
  // Summed after a cancel too: a page list accepted inside this dialog may already have summed
  // selections that have just been taken back.
  SumFieldSelection();
  return result == 1 ? 1 : 0;
}

}  // namespace pageselection
