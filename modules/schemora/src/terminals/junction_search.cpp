// The junction point search (see junction_search.h): the command with its work memory, the search
// dialog with its two tab pages, the junction point page and the show operations. The chaining
// page lives in junction_chaining.cpp.
#include "terminals/junction_search.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/lists/field_groups.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "libs/sheet/cell_bits.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"
#include "terminals/cable_steps.h"
#include "terminals/strip_lists.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

// Runs the junction point search as one modal command: it opens two data units, lends its own
// buffers to the list loaders, runs a dialog with two exchangeable tab pages and then shows the
// chosen point or link on its sheet. The state returned here is shared by the dialog, both pages
// and the show functions; it outlives the dialog, which is how the choice reaches the show step.
// The place's lists must be loaded before a page is created, because a page fills its controls at
// once. The lent buffers must be taken back from the loaders before they are freed.
JunctionSearchState& JunctionSearch() {
  static JunctionSearchState state;
  return state;
}

// -1 means "not chosen" in all five. Both pages call this when they are created, so changing the
// tab drops the other page's choice; otherwise an old point would win over a new link in
// ShowSelection.
void ResetJunctionSearchChoices() {
  JunctionSearchState& s = JunctionSearch();
  s.point = s.potential = s.link = s.endPosition = s.endFlag = -1;
}

namespace {

constexpr int kCommand = 16002, kNoListMessage = 308, kStopIcon = 16;
constexpr int kTab = 1651, kPointList = 1652, kPlaceText = 10504, kChoosePlace = 1616, kShow = 10414;
constexpr int kClearMarkers = 26018, kHelpButton = 2082, kHelpTopic = 133, kResetItem = 1006;
constexpr int kTabTitles = 22481, kTabTips = 22491;
constexpr int kPointMarker = 4, kCellMarker = 5;
constexpr int kPages = 512;
constexpr char kSection[] = "Dialog-Positions";

// The work memory of one run of the command, lent to the list loaders while it runs.
struct WorkMemory {
  JunctionList* junctions = nullptr;
  JunctionPointList* potentials = nullptr;
  JunctionChainList* chains = nullptr;
  JunctionChainPointList* ends = nullptr;
  ChainEndPositions* positions = nullptr;
  TerminalStripBuffer* strip = nullptr;
};
WorkMemory& Work() {
  static WorkMemory work;
  return work;
}

// Kept for the whole module run, so a second opening returns to where the dialog was left. readX
// and readY hold the position last read from or written to the user's ini and are passed with the
// new one when it is written; first and defaults keep the layout that ResetLayout brings back.
struct DialogMemory {
  bool measured = false;  // the first opening of the module run
  int32_t readX = kUnsetWindowPosition, readY = kUnsetWindowPosition;
  int32_t x = kUnsetWindowPosition, y = kUnsetWindowPosition;
  RECT first{};
  int32_t defaults[3][kListMaxColumns] = {};
  ToolTipSet tips{};
  HWND pointList = nullptr;
};
DialogMemory& Memory() {
  static DialogMemory memory;
  return memory;
}

// Without a plan the answer is 0, which is no valid page, so SwitchToPlanPage can't take it for
// the page already shown.
int CurrentPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

// Grid guards of positions that come from list files: columns 0..79, rows 0..49.
bool OnSheet(int page, int column, int row) {
  return page >= 1 && page <= kPages && column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

void Frame(int column, int row) { DrawCellRangeHighlight(column, row, column, row, -2.5, -2.5, 2.5, 2.5, 1, 1, 1); }


const JunctionList* Points() { return common::JunctionLists().junctions; }
// The header's count is limited to the array's size, so an index checked against it stays inside
// records.
int PointCount() {
  const JunctionList* p = Points();
  return p ? std::min<int>(p->header.count, kJunctionRecords) : 0;
}
const JunctionPointList* Potentials() { return common::JunctionLists().points; }

// Frees what the command took and gives the loaders their own buffers back.
struct LentBuffers {
  // The loaders' pointers as they stood before Lend; GiveBack needs all five to put them back.
  JunctionList* junctions;
  JunctionPointList* points;
  JunctionChainList* chains;
  JunctionChainPointList* ends;
  TerminalStripBuffer* strip;
};

// Stops at the first block that can't be had, with the earlier ones still held. The command
// therefore calls FreeWorkMemory whether this succeeded or not.
bool TakeWorkMemory() {
  WorkMemory& w = Work();
  return common::MemLock(&w.junctions, sizeof(JunctionList)) && common::MemLock(&w.potentials, sizeof(JunctionPointList)) &&
         common::MemLock(&w.chains, sizeof(JunctionChainList)) &&
         common::MemLock(&w.ends, sizeof(JunctionChainPointList)) &&
         common::MemLock(&w.positions, sizeof(ChainEndPositions)) &&
         common::MemLock(&w.strip, sizeof(TerminalStripBuffer));
}

void FreeWorkMemory() {
  WorkMemory& w = Work();
  common::MemFree(&w.junctions);
  common::MemFree(&w.potentials);
  common::MemFree(&w.chains);
  common::MemFree(&w.ends);
  common::MemFree(&w.positions);
  common::MemFree(&w.strip);
}

// The old pointers are saved before they are overwritten. The positions table is not lent, since
// no loader fills it; the pages reach it through ChainPositions.
LentBuffers Lend() {
  common::JunctionListState& l = common::JunctionLists();
  common::ListFilesState& f = common::ListFiles();
  const LentBuffers kept{l.junctions, l.points, l.chains, l.chainPoints, f.strip};
  WorkMemory& w = Work();
  l.junctions = w.junctions;
  l.points = w.potentials;
  l.chains = w.chains;
  l.chainPoints = w.ends;
  f.strip = w.strip;
  return kept;
}

// Has to run before FreeWorkMemory, or the loaders would be left pointing at freed memory.
void GiveBack(const LentBuffers& kept) {
  common::JunctionListState& l = common::JunctionLists();
  l.junctions = kept.junctions;
  l.points = kept.points;
  l.chains = kept.chains;
  l.chainPoints = kept.ends;
  common::ListFiles().strip = kept.strip;
}

// The place's potential marker word (level 0 of the junction unit, the place's element there),
// its junction list and its potential list.
void LoadPlaceLists() {
  JunctionSearchState& s = JunctionSearch();
  // The marker falls back to 0 when the place has no element or the read fails. Value 2 is the one
  // that matters to the pages: it hides the two "no potentials" controls and lets the point list
  // show potential names.
  s.potentialMarker = 0;
  const int element = common::fieldfiles::PlaceListElement(s.place);
  uint16_t word = 0;
  if (element >= 1 && DataBaseJellemzoRead(common::fieldfiles::kJunctionUnit, 0, element + 1, &word, 1) >= 0)
    s.potentialMarker = word;
  LoadPlaceJunctionList(s.place);
  LoadJunctionPointList(1);
}

void ShowPlaceName(HWND dialog) {
  char text[64] = {};
  MakePlacePanelName(1, JunctionSearch().place, 0, text);
  SetDlgItemTextA(dialog, kPlaceText, text);
}

// The selection shown: the junction point first, else the potential's link.
void ShowSelection() {
  const JunctionSearchState& s = JunctionSearch();
  // A point wins over a link. The indices are checked against the current counts again, and a link
  // counts only together with its potential.
  if (s.point >= 0 && s.point < PointCount()) ShowJunctionPoint(s.point);
  else if (s.potential >= 0 && s.link >= 0 && s.link < ChainLinkCount()) ShowChainLink(s.link);
}

void ResetLayout(HWND dialog) {
  DialogMemory& m = Memory();
  MoveWindow(dialog, m.first.left, m.first.top, m.first.right - m.first.left, m.first.bottom - m.first.top, TRUE);
  // The remembered position is read back from the moved window, so closing the dialog stores the
  // place it was reset to.
  GetWindowTopLeft(dialog, &m.x, &m.y);
  ListControlDesc* descs[3] = {&JunctionPointDesc(), &PotentialDesc(), &ChainLinkDesc()};
  HWND page = JunctionSearch().page;
  for (int i = 0; i < 3; ++i) {
    HWND list = page ? GetDlgItem(page, descs[i]->control_id) : nullptr;
    // Only the lists of the page now open exist as windows, so widths are set for those; a list of
    // the other tab is not found and is passed over.
    if (list) SetListControlColumnWidths(list, *descs[i], m.defaults[i]);
  }
}

void InitSearchDialog(HWND dialog) {
  JunctionSearchState& s = JunctionSearch();
  DialogMemory& m = Memory();
  // Set first, because the page created further down switches the OK and show buttons through this
  // handle.
  s.dialog = dialog;
  if (!m.measured) {
    m.measured = true;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int32_t unset = kUnsetWindowPosition;
    ReadUserIniInt(kSection, "BindingsSearch.Point.X", &m.readX, &unset, left, GetSystemMetrics(SM_CXMAXTRACK));
    ReadUserIniInt(kSection, "BindingsSearch.Point.Y", &m.readY, &unset, top, GetSystemMetrics(SM_CYMAXTRACK));
    m.x = m.readX;
    m.y = m.readY;
    // The rectangle is taken before the dialog is moved to its saved point, and only at the first
    // opening, so it holds the original layout.
    GetWindowRect(dialog, &m.first);
    ListControlDesc* descs[3] = {&JunctionPointDesc(), &PotentialDesc(), &ChainLinkDesc()};
    // The widths are copied before any page is created, because a page hands these descriptors to
    // the list control code. ResetLayout later needs the values from before that.
    for (int i = 0; i < 3; ++i) memcpy(m.defaults[i], descs[i]->saved_widths, sizeof m.defaults[i]);
  }
  MoveDialogToSavedPoint(dialog, m.x, m.y);
  SetDlgSysMenu(dialog);
  ShowPlaceName(dialog);
  // Has to come before the page is created: both pages read the counts or the marker in their
  // WM_INITDIALOG.
  LoadPlaceLists();
  HWND tab = FillTabControl(dialog, Resources(), kTab, 2, kTabTitles);
  // The tab of the last run is kept; any value other than 0 or 1 falls back to the point page.
  if (s.tab != 0 && s.tab != 1) s.tab = 0;
  if (tab) {
    // The pages are part of the dialog's keyboard and control order.
    SetWindowLongA(tab, GWL_EXSTYLE, GetWindowLongA(tab, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    TabCtrl_SetCurSel(tab, s.tab);
    s.page = CreateJumperChainListDlg(tab, s.tab);
  }
  memset(&m.tips, 0, sizeof m.tips);
  SetModulRc(Resources());
  const int tips[3][2] = {{kClearMarkers, 4801}, {kChoosePlace, 4802}, {kShow, 4825}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&m.tips, dialog, t[0], t[1], TOOLTIP_SOURCE_MODULE);
}

// 1616: another mounting place; when one is chosen its name, lists and page come in anew.
void ChooseOtherPlace(HWND dialog) {
  JunctionSearchState& s = JunctionSearch();
  if (ChooseMountingPlace(dialog) != 1) return;
  const PlanStateRecord* plan = PlanState();
  s.place = plan && plan->place_number > 0 ? plan->place_number : sheet::Loaded().currentPlaceNumber;
  ShowPlaceName(dialog);
  // The old page goes before the lists are loaded, so its rows can't be drawn from another place's
  // records. The new page clears the choices when it starts.
  if (s.page) DestroyWindow(s.page);
  s.page = nullptr;
  LoadPlaceLists();
  HWND tab = GetDlgItem(dialog, kTab);
  if (tab) s.page = CreateJumperChainListDlg(tab, s.tab);
}

INT_PTR CALLBACK JunctionSearchDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  JunctionSearchState& s = JunctionSearch();
  DialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG: InitSearchDialog(dialog); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTab) {
        // CreateJumperChainListDlg, passed as the page maker, writes s.tab itself, so the
        // selection travels through a local and is stored once the call is over.
        int selected = s.tab;
        TabControlNotify(&s.page, Resources(), s.tab, n, &selected, CreateJumperChainListDlg, kTabTips);
        s.tab = selected;
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kChoosePlace: ChooseOtherPlace(dialog); return TRUE;
        case kShow: ShowSelection(); return TRUE;
        case kClearMarkers: ClearHighlightMarkers(1); return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, kHelpTopic); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: OpenLogicalHelp(dialog, kHelpTopic); return TRUE;
    // The position is followed while the window moves, so WM_DESTROY has the last one ready to
    // store.
    case WM_MOVE: GetWindowTopLeft(dialog, &m.x, &m.y); return FALSE;
    case WM_SYSCOMMAND:
      if (wParam == kResetItem) {
        ResetLayout(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: CallToolTipWindow(&m.tips, dialog, wParam, lParam); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&m.tips, dialog); return FALSE;
    case WM_DESTROY:
      // The page is destroyed while s.dialog is still set; that handle is cleared last, and
      // EnableJunctionSearchOk does nothing from then on.
      if (s.page) DestroyWindow(s.page);
      s.page = nullptr;
      WriteUserIniInt(kSection, "BindingsSearch.Point.X", m.readX, m.x);
      WriteUserIniInt(kSection, "BindingsSearch.Point.Y", m.readY, m.y);
      // What was just written becomes the known ini value, so the next closing passes the right
      // old value along.
      m.readX = m.x;
      m.readY = m.y;
      DestroyToolTipWindow(&m.tips, dialog);
      s.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// ---- The junction point page ----

void OnPointSelect(HWND, LPARAM item) {
  JunctionSearchState& s = JunctionSearch();
  // The placeholder row or a repeated notification changes nothing; OK is enabled only once a real
  // point is chosen.
  if (item < 0 || item >= PointCount() || item == s.point) return;
  s.point = static_cast<int>(item);
  EnableJunctionSearchOk(true);
}

void OnPointDoubleClick(HWND) {
  if (JunctionSearch().point >= 0 && JunctionSearch().dialog) PostMessageA(JunctionSearch().dialog, WM_COMMAND, IDOK, 0);
}


void DrawPointRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc* desc = &JunctionPointDesc();
  if (!item || static_cast<int>(item->CtlID) != kPointList) return;
  ReadListColumnWidths(item, desc);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const bool selected = (item->itemState & ODS_SELECTED) != 0, disabled = (item->itemState & ODS_DISABLED) != 0;
  COLORREF text = RGB(0, 0, 0), back = GetSysColor(COLOR_WINDOW);
  // The order decides when several states apply: the placeholder comes before disabled, and
  // disabled before selected.
  if (placeholder) text = RGB(255, 0, 0), back = RGB(192, 192, 192);
  else if (disabled) back = RGB(127, 127, 127);
  else if (selected) text = RGB(255, 255, 255), back = RGB(0, 0, 127);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, back);
  if (placeholder) {
    DrawCellText(dc, item->rcItem, SearchText(901, false, "Nincsenek \xe1tk\xf6t\xe9spontok....").c_str(), text);
    return;
  }
  const int index = static_cast<int>(item->itemData);
  if (index < 0 || index >= PointCount()) return;
  const JunctionRecord& p = Points()->records[index];
  RECT cell = item->rcItem;
  for (int column = 0; column < desc->column_count && column < 7; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    if (column == 0) {
      // The three role pictures lie 10 pixels apart in the bitmap: role 1 is cut at x = 30, role 2
      // at 40 and role 3 at 50. Any other role leaves the cell empty.
      if (p.role >= 1 && p.role <= 3) DrawBitmapSlice(dc, cell, JunctionSearch().sorLec, 20 + 10 * p.role, 10);
    } else {
      char t[128] = {};
      JunctionPointColumnText(index, column, t, sizeof t);
      COLORREF colour = text;
      // The potential's name is orange when bus_wire is negative and red otherwise, but only in a
      // plain row; selected and disabled rows keep their own text colour.
      if (column == 1 && !selected && !disabled) colour = p.bus_wire < 0 ? RGB(255, 128, 0) : RGB(255, 0, 0);
      DrawCellText(dc, cell, t, colour);
    }
    cell.left = cell.right;
  }
}

INT_PTR CALLBACK JunctionPointPageDlg(HWND page, UINT message, WPARAM, LPARAM lParam) {
  DialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG:
      // Clears the potential and link too, so whatever was chosen on the chaining page is gone and
      // OK stays off until a point is selected.
      ResetJunctionSearchChoices();
      EnableJunctionSearchOk(false);
      m.pointList = InitListControlColumns(page, Resources(), &JunctionPointDesc(), kUserListIni);
      ListControlResetItems(m.pointList, &JunctionPointDesc(), PointCount(), -1);
      ListControlShowSelected(m.pointList, &JunctionPointDesc());
      return TRUE;
    case WM_NOTIFY:
      ListControlNotify(page, kPointList, reinterpret_cast<const NMHDR*>(lParam), &JunctionPointDesc(), OnPointSelect,
                        nullptr, nullptr, OnPointDoubleClick, nullptr, 0);
      return TRUE;
    case WM_DRAWITEM: DrawPointRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_DESTROY: CloseListControl(&m.pointList, &JunctionPointDesc(), kUserListIni); return FALSE;
    default: return FALSE;
  }
}

// Needs a terminated string in out and keeps it terminated, cutting what doesn't fit. With size 8
// and "abcdef" in place, one more character goes in before the closing zero; a full buffer is left
// as it is.
void AppendText(char* out, int size, const char* more) {
  const size_t used = strlen(out);
  if (static_cast<int>(used) + 1 < size) snprintf(out + used, static_cast<size_t>(size) - used, "%s", more);
}

}  // namespace

// Null until the command has taken its memory, which is why callers test it before they use a row.
ChainEndPositions* ChainPositions() { return Work().positions; }

std::string SearchText(int id, bool system, const char* fallback) {
  char text[256] = {};
  if (system) VrSysString(id, text, sizeof text);
  else if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  // An empty result counts as a missing text, so the caller's fallback is shown instead of a
  // blank.
  return text[0] ? text : fallback;
}

void DrawCellText(HDC dc, RECT cell, const char* text, COLORREF colour) {
  // The text is copied because DrawTextEllipsis is given a writable buffer and its size. The cell
  // comes by value, so the 2 pixel indent doesn't shift the caller's next column.
  char buffer[128];
  snprintf(buffer, sizeof buffer, "%s", text);
  SetTextColor(dc, colour);
  cell.left += 2;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawBitmapSlice(HDC dc, const RECT& cell, HBITMAP bitmap, int x, int width) {
  if (!bitmap) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(dc, cell.left, cell.top, width, cell.bottom - cell.top, memory, x, 0, SRCCOPY);
  // The old object is selected back before the context is deleted, so the bitmap is free again. It
  // still belongs to the caller; the command deletes it after the dialog.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The descriptor is built on the first call and shared from then on, so widths changed through it
// last for the module run. The number of widths has to match the column count passed beside it.
ListControlDesc& JunctionPointDesc() {
  static const int32_t widths[7] = {34, 86, 94, 105, 105, 105, 105};
  static ListControlDesc desc = common::fieldgroups::MakeFieldListDescriptor("ConnectPointSearch", 7, 20471, kPointList, widths);
  return desc;
}
ListControlDesc& PotentialDesc() {
  static const int32_t widths[2] = {76, 70};
  // 18001 here and 18002 in ChainLinkDesc are the control numbers that the chaining page compares
  // with in its WM_DRAWITEM and WM_NOTIFY; the values in both places have to stay the same.
  static ListControlDesc desc = common::fieldgroups::MakeFieldListDescriptor("ConnectPotSearch", 2, 22461, 18001, widths);
  return desc;
}
ListControlDesc& ChainLinkDesc() {
  // Four widths for end A, the last of them for the picture, then three for end B.
  // ChainLinkColumnText and DrawLinkRow rely on this column order.
  static const int32_t widths[7] = {72, 69, 82, 38, 72, 69, 82};
  static ListControlDesc desc = common::fieldgroups::MakeFieldListDescriptor("ConnectLanSearch", 7, 22471, 18002, widths);
  return desc;
}

// Switches OK and show together, since both act on the current choice. Without an open dialog it
// does nothing.
void EnableJunctionSearchOk(bool enabled) {
  HWND dialog = JunctionSearch().dialog;
  if (!dialog) return;
  for (int id : {IDOK, kShow})
    if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, enabled ? TRUE : FALSE);
}

// Each potential covers a run of junction points, both ends included, and the first run holding
// the index wins. With runs 0 to 4 and 5 to 9, index 5 gives 1. The result is -1 when no run fits
// or no list is present.
int PotentialOfJunctionPoint(int index) {
  const JunctionPointList* p = Potentials();
  if (!p) return -1;
  const int count = std::min<int>(p->header.count, kJunctionPoints);
  for (int i = 0; i < count; ++i)
    if (index >= p->records[i].first_point && index <= p->records[i].last_point) return i;
  return -1;
}

void JunctionPointColumnText(int index, int column, char* out, int size) {
  if (size < 1) return;
  out[0] = 0;
  if (index < 0 || index >= PointCount()) return;
  const JunctionRecord& p = Points()->records[index];
  if (column == 1) {
    // Potential names are shown only for marker 2; with any other marker the column stays empty.
    if (JunctionSearch().potentialMarker != 2) return;
    const int potential = PotentialOfJunctionPoint(index);
    if (potential < 0) return;
    const JunctionPointRecord& r = Potentials()->records[potential];
    snprintf(out, static_cast<size_t>(size), "%.18s", r.name);
    if (r.second_name[0]) {
      AppendText(out, size, " :");
      // One byte more than the field, so a name that fills it completely is still terminated.
      char second[sizeof r.second_name + 1] = {};
      memcpy(second, r.second_name, sizeof r.second_name);
      AppendText(out, size, second);
    }
    return;
  }
  if (column == 2) {
    char position[32] = {};
    FormatGridPositionText(p.page + common::Pages().pageOffset, p.column, p.row, position);
    snprintf(out, static_cast<size_t>(size), "%s", position);
    return;
  }
  if (column < 3 || column > 6) return;
  // Columns 3 to 6 show ends 0 to 3 of the point. The end is copied into its field layout, and its
  // two texts go into zeroed buffers because the fields need not be terminated.
  JunctionEndFields end;
  memcpy(&end, &p.ends[column - 3], sizeof end);
  char text[18] = {}, name[16] = {};
  memcpy(text, end.text, sizeof end.text);
  memcpy(name, end.point_name, sizeof end.point_name);
  switch (end.kind) {
    case 4:
    case 255: return;
    case 1: {
      const int core = JunctionEndCore(end);
      // The cable number inside the place is turned into the running one: if the place's first
      // cable is 100, number 3 is written as 102.
      snprintf(out, static_cast<size_t>(size), "%s:(%i) %i/%i,", SearchText(161, true, "K\xe1\x62\x65l..").c_str(), end.place,
               FirstCableNumber(end.place) + end.number - 1, core);
      return;
    }
    case 2: {
      char sign[64] = {};
      AppendDeviceSign(sign);
      AppendText(sign, sizeof sign, text);
      AppendTerminalSign(sign);
      AppendText(sign, sizeof sign, name);
      snprintf(out, static_cast<size_t>(size), "%s", sign);
      return;
    }
    case 3: {
      char stripText[20] = {}, terminalText[12] = {};
      // For this kind two bytes of the text field are numbers, not characters, and are read as
      // unsigned so that values above 127 don't turn negative.
      BuildTerminalSignTexts(stripText, terminalText, end.place, end.number, static_cast<uint8_t>(end.text[2]), 0,
                             static_cast<uint8_t>(end.text[4]), "");
      snprintf(out, static_cast<size_t>(size), "%s%s", stripText, terminalText);
      return;
    }
    case 5:
    case 8:
      // The number is an index into the bus wire names, so a value outside the table leaves the
      // cell empty.
      if (end.number >= 0 && end.number < kBusWires)
        snprintf(out, static_cast<size_t>(size), "%.11s", common::PlanData().busWires.wire_names[end.number]);
      return;
    default: snprintf(out, static_cast<size_t>(size), "?"); return;
  }
}

HWND CreateJumperChainListDlg(HWND tabControl, int page) {
  if (page != 0 && page != 1) return nullptr;
  // The tab is stored before the window is made. The page's WM_INITDIALOG runs inside the create
  // call, when s.page doesn't hold the new window yet.
  JunctionSearch().tab = page;
  HWND window = CreateTabPageDialog(tabControl, Resources(), page == 0 ? "AtkotesListaBox" : "LancolasListaBox",
                                    page == 0 ? JunctionPointPageDlg : ChainingPageDlg);
  JunctionSearch().page = window;
  return window;
}

int SwitchToPlanPage(int page) {
  if (page < 1 || page > kPages) return 0;
  if (page == CurrentPage()) return 1;
  // The old page is saved before current_page changes and the new one is loaded after it; the
  // drawing size, view, scroll bars and buttons then follow the loaded page. Returns 0 for a page
  // outside 1 to 512 and 1 when the page is shown, also if it already was.
  SaveCurrentPlanPage(CurrentPage());
  if (PlanStateRecord* plan = PlanState()) {
    plan->current_page = static_cast<int16_t>(page);
    plan->change_marker = 1;
  }
  LoadPlanPage(page);
  SetDrawingSize();
  ViewSet();
  SetSrollButtom();
  UpdatePageNavigationButtons();
  return 1;
}

void ShowJunctionPoint(int index) {
  if (index < 0 || index >= PointCount()) return;
  const JunctionRecord& p = Points()->records[index];
  // The position comes from a list file, so it is checked before the page is changed; a bad one
  // leaves the current page alone. The frame is drawn after the switch, because it has no page
  // number and lands on the page in view.
  if (!OnSheet(p.page, p.column, p.row)) return;
  SwitchToPlanPage(p.page);
  Frame(p.column, p.row);
  AddCellHighlightMarker(kPointMarker, p.column, p.row);
  WindowRedraw();
}

void ShowConnectCell(int page, int column, int row, int sameTerminal) {
  if (!OnSheet(page, column, row)) return;
  SwitchToPlanPage(page);
  const auto frameTerminal = [](int c, int r) {
    Frame(c, r);
    int pc = c, pr = r;
    // A terminal can take two cells, so the partner is framed as well; the marker is set for the
    // given cell alone.
    if (sheet::GetCellPairPartner(c, r, &pc, &pr)) Frame(pc, pr);
    AddCellHighlightMarker(kCellMarker, c, r);
  };
  frameTerminal(column, row);
  if (sameTerminal && sheet::IsConnectPointCell(column, row)) {
    // The terminal number sits in bits 8 to 17 of the cell word: 0x1234 shifted by 8 gives 0x12,
    // number 18.
    const uint32_t number = (LeirOf(column, row) >> 8) & 0x3FFu;
    int border = 0, panel = 0;
    const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
    const int strip = sheet::GetCellPanelNumber(column, row);
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c) {
        if ((c == column && r == row) || !sheet::IsConnectPointCell(c, r)) continue;
        // The second cell of a pair is passed over, as frameTerminal reaches it from the first. A
        // cell that is both second and first is still looked at.
        if (sheet::IsCellPairSecond(c, r) && !sheet::IsCellPairFirst(c, r)) continue;
        if (((LeirOf(c, r) >> 8) & 0x3FFu) != number || sheet::GetCellPanelNumber(c, r) != strip) continue;
        // The same number can occur on another strip or place, so number, strip and place must all
        // agree. The place is looked up last, after the other tests have thinned out the cells.
        if (sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &panel) != place) continue;
        frameTerminal(c, r);
      }
  }
  WindowRedraw();
}

void JunctionSearchCommand() {
  PressedToolBar(kCommand);
  ClearHighlightMarkers(0);
  JunctionSearchState& s = JunctionSearch();
  const PlanStateRecord* plan = PlanState();
  s.place = plan && plan->place_number > 0 ? plan->place_number : 1;
  // Both open calls answer -1 when the file is open; anything else ends the command. Every way out
  // enables the toolbar again, because PressedToolBar was called at the start.
  if (OpenJunctionListFile(0, 0) != -1) {
    StrovanBoxQuestion(MainWindow(), Resources(), kNoListMessage, "", kStopIcon, 0);
    EnabledToolBarAll();
    return;
  }
  if (OpenConectionFile(0, 0) != -1) {
    // The junction unit is already open here and has to be closed before leaving.
    DataBaseUnitClose(common::fieldfiles::kJunctionUnit);
    EnabledToolBarAll();
    return;
  }
  if (TakeWorkMemory()) {
    const LentBuffers kept = Lend();
    ResetJunctionSearchChoices();
    s.sorLec = LoadBitmapA(Resources(), "SorLec");
    s.atkotes = LoadBitmapA(Resources(), "Atkotes");
    // The strip buffer is new in every run, so the remembered strip of the last run no longer
    // describes it.
    ResetChainStripCache();
    const INT_PTR answer = DialogBoxParamA(Resources(), "AtkotesKeresBox", MainWindow(), JunctionSearchDlg, 0);
    for (HBITMAP* b : {&s.sorLec, &s.atkotes}) {
      if (*b) DeleteObject(*b);
      *b = nullptr;
    }
    // Runs while the lists are still lent and the units open, since showing a link reads the
    // positions table and may read cable or device records. The choices are still there, because
    // destroying the pages doesn't clear them.
    if (answer == 1) ShowSelection();
    GiveBack(kept);
  }
  FreeWorkMemory();
  DataBaseUnitClose(common::fieldfiles::kConectionUnit);
  DataBaseUnitClose(common::fieldfiles::kJunctionUnit);
  EnabledToolBarAll();
}

}  // namespace schemora
