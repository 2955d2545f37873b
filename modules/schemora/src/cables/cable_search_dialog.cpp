// The cable search dialog, its child window of the cable list, the jump to a core and the frames
// of the marks found.
#include "cables/cable_search_dialog.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_list_kit.h"
#include "cables/cable_mark_search.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "cables/field_connect_file.h"
#include "cables/field_connect_rebuild.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr char kSection[] = "CablesSearch";
constexpr char kTemplate[] = "KabelKeresesBox";
constexpr char kChildTemplate[] = "MezoKabelKeresesBox";
constexpr int kCommand = 13040;
// 1651 is used twice: in the dialog it is the tab control, in the child window it is a control of
// its own that LayoutChild stretches over the whole page.
constexpr int kTab = 1651, kCableList = 1828, kCoreList = 22026, kPlaceList = 10402, kOtherPlaceList = 10201;
constexpr int kJump = 10414, kClearMarkers = 26018, kDataSearch = 26019, kRebuild = 32112, kChooseField = 22023;
constexpr int kResetItem = 397;
constexpr int kTabTitles = 22511, kTabTips = 22524;
// Both codes are even because MarkCell compares them with bits 1 to 8 of the leir plane left
// unshifted: 504 is 0x1F8 and 502 is 0x1F6.
constexpr int kCableMarkCode = 504, kFieldConnectMarkCode = 502;
constexpr int kCableMarker = 7, kArrivalMarker = 10;

// One static instance that outlives the dialog. The measured flag and the default widths hold for
// the whole module run, while InitDialog resets the loaded flags and the rectangle at every
// opening.
struct SearchDialogState {
  bool measured = false;  // the first opening of the module run
  RECT firstRect{};
  // Indexed like Descriptors(): 0 cable list, 1 cores with names, 2 cores without, 3 and 4 the two
  // place lists.
  int32_t defaults[5][kListMaxColumns] = {};
  // Indexed by ActiveCableTab. Set by the child window's first draw message, not by creating the
  // child, so switching back to a tab does not load its list again.
  bool loaded[2] = {};  // the lists of the two tabs loaded while the dialog is open
  std::vector<int> placeIndexes;
  ToolTipSet tips{};
  int dataSearchKind = -1;  // the kind the cable data search chose (-1 none)
};
SearchDialogState& S() {
  static SearchDialogState state;
  return state;
}

// The values as last read or saved, and the live ones that WM_MOVE and WM_SIZE keep current. Both
// are needed at saving time, because the ini writer takes the old value and the new one.
struct PlacementOwner {
  CablesSearchPlacement read, now;
};
PlacementOwner& Placement() {
  static PlacementOwner owner;
  return owner;
}

// Builds the five list descriptors. Both core descriptors name the same control, 22026, so just
// one of them applies at a time and CableSearchCoreDesc() says which.
void MakeDescriptors() {
  CableSearchWindows& w = CableSearchView();
  // A column count other than zero marks the descriptors as built. Later openings in the same run
  // keep them as they are instead of starting again from the widths below.
  if (w.cables.column_count) return;
  static const int32_t widths[14] = {40, 20, 90, 120, 120, 30, 80, 80, 80, 90, 70, 70, 50, 80};
  static const int32_t aligns[14] = {2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 1};
  w.cables = MakeCableListDesc("KabelSearch", kCableList, 14, 4700, widths, aligns);
  static const int32_t cores[4] = {36, 90, 60, 110};
  // The widths above without the second column (90). The shared alignment array still fits, since
  // its second to fourth entries are all 0.
  static const int32_t plainCores[3] = {36, 60, 110};
  static const int32_t coreAligns[4] = {2, 0, 0, 0};
  w.coresNamed = MakeCableListDesc("KabelErSearchC", kCoreList, 4, 4720, cores, coreAligns);
  w.coresPlain = MakeCableListDesc("KabelErSearch", kCoreList, 3, 4720, plainCores, coreAligns);
  static const int32_t places[6] = {60, 80, 100, 70, 50, 50};
  w.places = MakeCableListDesc("SetPlaceKabel_BKod", kPlaceList, 6, 4730, places, nullptr);
  w.otherPlaces = MakeCableListDesc("SetPlaceKabel_AKod", kOtherPlaceList, 6, 4730, places, nullptr);
}

// The order here must match SearchDialogState::defaults and the window array in ResetLayout, which
// use the same index. There is no range check: i must be 0 to 4.
ListControlDesc* Descriptors(int i) {
  CableSearchWindows& w = CableSearchView();
  ListControlDesc* all[5] = {&w.cables, &w.coresNamed, &w.coresPlain, &w.places, &w.otherPlaces};
  return all[i];
}

// Brings the filter controls and the cable list in line with the search state. Handlers change
// CableSearch() first and then call this; without a child list just the controls are updated.
void Refresh(HWND dialog) {
  UpdateCableSearchFilterControls(dialog);
  CableSearchWindows& w = CableSearchView();
  if (w.list) FillCableSearchList(w.list, &w.cables);
}

// One index vector serves both place lists, so a row number means the same place in either of
// them, both when choosing and when drawing.
void FillPlaceLists() {
  CableSearchWindows& w = CableSearchView();
  const CableSearchState& s = CableSearch();
  FillCablePlaceLists(w.placeList, &w.places, s.SearchPlace, w.otherPlaceList, &w.otherPlaces, s.SearchOtherPlace,
                      &S().placeIndexes);
}

void ChoosePlace(HWND dialog, LPARAM item, bool other) {
  const int place = CablePlaceOfListRow(S().placeIndexes, item);
  int& target = other ? CableSearch().SearchOtherPlace : CableSearch().SearchPlace;
  // Place 0 counts as no place, and choosing the place already set does nothing, which spares
  // refilling the cable list.
  if (place == 0 || place == target) return;
  target = place;
  Refresh(dialog);
}
void ChooseSearchPlace(HWND dialog, LPARAM item) { ChoosePlace(dialog, item, false); }
void ChooseOtherPlace(HWND dialog, LPARAM item) { ChoosePlace(dialog, item, true); }

// A row outside the list beeps and leaves the previous selection standing. A valid one is stored
// first, because the core list filled afterwards belongs to the selected cable.
void ChooseCableRow(HWND child, LPARAM item) {
  CableSearchState& s = CableSearch();
  if (item < 0 || item >= CableSearchRowCount()) {
    MessageBeep(0);
    return;
  }
  s.SelectedCableRow = static_cast<int>(item);
  CableSearchWindows& w = CableSearchView();
  (void)child;
  if (w.coreList) FillCableSearchCoreList(w.coreList, &CableSearchCoreDesc());
}

void ChooseCore(HWND dialog, LPARAM item) { CableSearchCoreChosen(dialog, static_cast<int>(item)); }

// Sizes below 1 are raised to 1, so a very small window cannot produce negative sizes. Nothing is
// repainted here; the layout invalidates the whole dialog at its end. Returns null when the
// control does not exist.
HWND MoveIn(HWND dialog, int id, int left, int top, int width, int height) {
  HWND c = GetDlgItem(dialog, id);
  if (c) MoveWindow(c, left, top, width < 1 ? 1 : width, height < 1 ? 1 : height, FALSE);
  return c;
}
// The control's rectangle in the dialog's client coordinates, all zero for a missing control. The
// column measurement relies on that zero to skip it.
RECT RectIn(HWND dialog, HWND control) {
  RECT r{};
  if (!control) return r;
  GetWindowRect(control, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ScreenToClient(dialog, &a);
  ScreenToClient(dialog, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// The child window and its list fill the tab control's page area.
void LayoutChild() {
  CableSearchWindows& w = CableSearchView();
  if (!w.child || !w.dialog) return;
  HWND tab = GetDlgItem(w.dialog, kTab);
  RECT r{};
  GetClientRect(tab, &r);
  // Leaves 4 pixels at the left, right and bottom and 24 at the top for the tab titles. A tab
  // client area of 400 x 300 gives a child of 392 x 272 and in it a list of 384 x 258.
  const int width = r.right - 8, height = r.bottom - 28;
  MoveWindow(w.child, 4, 24, width < 1 ? 1 : width, height < 1 ? 1 : height, FALSE);
  MoveIn(w.child, kTab, 0, 0, width, height);
  MoveIn(w.child, kCableList, 4, 10, width - 8, height - 14);
}

// The controls of the right column (details, cores) move with the right edge; the place lists
// share the top band right of the filters; the tab control with the cable list takes the rest;
// the four buttons share the bottom line.
void LayoutCableSearchDialog(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  static const int kColumn[] = {32204, 32205, 1826, 1827, 32101, 32102, 32208, 22032, 22022, 22035, 22024, 4101,
                                4102,  4103,  32211, 1107, 1830, 32213, 1805, 32217, kCoreList, kClearMarkers};
  // Starts as an inverted range, so the first control found sets both edges.
  int columnLeft = client.right, columnRight = 0;
  for (int id : kColumn) {
    const RECT r = RectIn(dialog, GetDlgItem(dialog, id));
    if (r.right == 0) continue;
    if (r.left < columnLeft) columnLeft = r.left;
    if (r.right > columnRight) columnRight = r.right;
  }
  // Moves the column as a block until its rightmost edge is 4 pixels from the client edge. With a
  // client width of 900 and a rightmost edge at 850 the shift is 46; after a narrowing it is
  // negative. On a second run at the same width it is 0.
  const int shift = client.right - 4 - columnRight;
  for (int id : kColumn) {
    HWND c = GetDlgItem(dialog, id);
    const RECT r = RectIn(dialog, c);
    if (c) MoveWindow(c, r.left + shift, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  }
  const RECT filters = RectIn(dialog, GetDlgItem(dialog, 32201));
  const RECT band = RectIn(dialog, GetDlgItem(dialog, 10405));
  const int bandWidth = band.right - band.left;
  // The 12 pixels are three gaps of 4: between the filters and the first group, between the two
  // groups, and at the right edge.
  const int free = client.right - filters.right - 12;
  int first = free / 2, second = free - first;
  if (first < bandWidth) first = second = bandWidth;
  const int bandHeight = band.bottom - band.top;
  MoveIn(dialog, 10405, filters.right + 4, band.top, first, bandHeight);
  // The list sits inside its group frame: 4 pixels in from the left, right and bottom, 10 from the
  // top for the frame's title line.
  MoveIn(dialog, kPlaceList, filters.right + 8, band.top + 10, first - 8, bandHeight - 14);
  MoveIn(dialog, 10207, filters.right + 8 + first, band.top, second, bandHeight);
  MoveIn(dialog, kOtherPlaceList, filters.right + 12 + first, band.top + 10, second - 8, bandHeight - 14);
  const RECT ok = RectIn(dialog, GetDlgItem(dialog, IDOK));
  // 22 pixels stand in when the OK button is missing or has no height.
  const int buttonHeight = ok.bottom - ok.top > 0 ? ok.bottom - ok.top : 22;
  const int buttonTop = client.bottom - 4 - buttonHeight;
  const int tabTop = band.bottom + 4;
  // columnLeft was measured before the column moved, hence the added shift. With columnLeft 600
  // and shift 46 the tab control is 638 wide and ends at 642, 4 pixels before the column at 646.
  MoveIn(dialog, kTab, 4, tabTop, columnLeft + shift - 8, buttonTop - 4 - tabTop);
  // With a client width of 908 a quarter is 225, so the buttons start at 4, 229, 454 and 679 and
  // are 221 wide.
  const int quarter = (client.right - 8) / 4;
  const int buttons[4] = {IDOK, kJump, kDataSearch, IDCANCEL};
  for (int i = 0; i < 4; ++i) MoveIn(dialog, buttons[i], 4 + i * quarter, buttonTop, quarter - 4, buttonHeight);
  // Must follow the move of the tab control, whose client area decides the child's size.
  LayoutChild();
  InvalidateRect(dialog, nullptr, TRUE);
}

// The stored placement, or the template's where it is unset.
void PlaceCableSearchDialog(HWND dialog) {
  const CablesSearchPlacement& p = CablesSearchNow();
  // All four values must be set; a single unset one leaves the window where the template put it.
  if (p.pointX != kUnsetWindowPosition && p.pointY != kUnsetWindowPosition && p.sizeX != kUnsetWindowPosition &&
      p.sizeY != kUnsetWindowPosition)
    MoveWindow(dialog, p.pointX, p.pointY, p.sizeX, p.sizeY, TRUE);
  // Called in either case, because without a move, or with a move that keeps the size, no WM_SIZE
  // arrives to do the layout.
  LayoutCableSearchDialog(dialog);
}

// Also the callback that TabControlNotify uses to build a page. Any index but 0 and 1 gives null
// and changes nothing.
HWND CreateChild(HWND tab, int index) {
  if (index != 0 && index != 1) return nullptr;
  // Set before the window is created: the child's WM_INITDIALOG already fills its list and updates
  // the filters for the active tab.
  CableSearch().ActiveCableTab = index;
  CableSearchWindows& w = CableSearchView();
  w.child = CreateDialogParamA(Resources(), kChildTemplate, tab, FieldCableListDlgProc, 0);
  return w.child;
}

// The counterpart of the hiding in the child's WM_INITDIALOG. Call it after the layout, so that
// the controls first appear at their final places.
void ShowChildControls() {
  CableSearchWindows& w = CableSearchView();
  if (!w.child) return;
  for (int id : {kTab, kCableList})
    if (HWND c = GetDlgItem(w.child, id)) ShowWindow(c, SW_SHOW);
}

void ChooseField(HWND dialog) {
  CableSearchState& s = CableSearch();
  MarkListedCableFields(s.ActiveCableTab == 1);
  // A reference to the filter of the active tab, so the two tabs keep separate field choices and
  // the assignment below reaches the right one.
  int& filter = s.ActiveCableTab == 1 ? FieldConnectFieldFilter() : s.PlaceCableFieldFilter;
  const int chosen = SelectFieldDialog(dialog, 2, 0, filter);
  // Any other result leaves the filter and its mode alone. Mode 2 is the one that button 32111
  // also sets (32111 - 32109).
  if (chosen >= 1 && chosen <= 255) {
    s.FieldFilterMode = 2;
    filter = chosen;
  }
  Refresh(dialog);
}

// Puts back the rectangle the dialog had before its stored placement was applied, and the column
// widths taken at the first opening of the run.
void ResetLayout(HWND dialog) {
  SearchDialogState& d = S();
  const RECT& r = d.firstRect;
  CablesSearchPlacement& p = CablesSearchNow();
  p.pointX = r.left;
  p.pointY = r.top;
  p.sizeX = r.right - r.left;
  p.sizeY = r.bottom - r.top;
  MoveWindow(dialog, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  LayoutCableSearchDialog(dialog);
  CableSearchWindows& w = CableSearchView();
  HWND lists[5] = {w.list, w.coreList, w.coreList, w.placeList, w.otherPlaceList};
  const bool named = &CableSearchCoreDesc() == &w.coresNamed;
  for (int i = 0; i < 5; ++i) {
    // Entries 1 and 2 share one window, so the descriptor not in use is skipped; otherwise the
    // second pass would put the other layout's widths on the list.
    if ((i == 1 && !named) || (i == 2 && named) || !lists[i]) continue;
    SetListControlColumnWidths(lists[i], *Descriptors(i), d.defaults[i]);
  }
}

void InitDialog(HWND dialog) {
  SearchDialogState& d = S();
  CableSearchWindows& w = CableSearchView();
  CableSearchState& s = CableSearch();
  MakeDescriptors();
  // Recorded before the child is created, because the child's WM_INITDIALOG updates the dialog's
  // controls through this handle.
  w.dialog = dialog;
  // CableSearchCommand frees both lists when the dialog closes, so each opening has to load them
  // again.
  d.loaded[0] = d.loaded[1] = false;
  if (!d.measured) {
    d.measured = true;
    // Copied before the list controls are created with the user's ini file below, and just once
    // per run, so a reset has the built-in widths to return to.
    for (int i = 0; i < 5; ++i) memcpy(d.defaults[i], Descriptors(i)->saved_widths, sizeof d.defaults[i]);
  }
  // Must come before PlaceCableSearchDialog moves the window: this rectangle is the target of the
  // reset and the basis of the smallest size.
  GetWindowRect(dialog, &d.firstRect);
  if (HMENU menu = GetSystemMenu(dialog, FALSE)) {
    char text[64] = {};
    VrSysString(1536, text, sizeof text);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    // The choice comes back as WM_SYSCOMMAND with this id, not as WM_COMMAND.
    AppendMenuA(menu, MF_STRING, kResetItem, text);
  }
  BuildSzerhelyIndex();
  const int current = common::PlanData().currentPlaceNumber;
  // The search place starts at the current place at every opening, while the other place keeps its
  // earlier choice if it has one.
  s.SearchPlace = current;
  if (s.SearchOtherPlace <= 0) s.SearchOtherPlace = current;
  w.placeList = InitListControlColumns(dialog, Resources(), &w.places, kUserListIni);
  w.otherPlaceList = InitListControlColumns(dialog, Resources(), &w.otherPlaces, kUserListIni);
  FillPlaceLists();
  w.coreList = InitListControlColumns(dialog, Resources(), &CableSearchCoreDesc(), kUserListIni);
  ClearCableSearchDetails(dialog);
  HWND tab = FillTabControl(dialog, Resources(), kTab, 2, kTabTitles);
  if (s.ActiveCableTab != 0 && s.ActiveCableTab != 1) s.ActiveCableTab = 0;
  TabCtrl_SetCurSel(tab, s.ActiveCableTab);
  // Selecting a tab by message sends no TCN_SELCHANGE, so the first child has to be created
  // explicitly.
  CreateChild(tab, s.ActiveCableTab);
  // Placed with the child already there, so one layout covers both windows; the child's controls
  // are shown after it.
  PlaceCableSearchDialog(dialog);
  ShowChildControls();
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const struct {
    int control, text;
  } tips[] = {{kChooseField, 4803}, {kClearMarkers, 4801}, {kJump, 4825}, {4103, 1673}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&d.tips, dialog, t.control, t.text, 0);
}

void OnCommand(HWND dialog, int id) {
  CableSearchState& s = CableSearch();
  switch (id) {
    case 32104:
    case 32105:
    case 32106:
      s.PlaceFilterMode = id - 32104;
      // The three buttons have consecutive ids, which give the modes 0 to 2: 32106 gives 2.
      Refresh(dialog);
      return;
    case 32107:
    case 32108:
      // Passes the opposite of the current state, so each click flips the setting.
      SetPlaceCableToggle(id, id == 32107 ? !s.ShowInnerCables : !s.ShowCrossFieldCables);
      Refresh(dialog);
      return;
    case 32109:
    case 32110:
    case 32111:
      s.FieldFilterMode = id - 32109;
      Refresh(dialog);
      return;
    case kChooseField: ChooseField(dialog); return;
    case kRebuild: RebuildFieldConnectCables(CableSearchView().child ? CableSearchView().child : dialog); return;
    case kJump:
      // SelectedCore counts from 1, so a value below 1 means that no core is chosen. The dialog
      // stays open after this jump, unlike with OK.
      if (CableSearchRowIsCable(s.SelectedCableRow) && s.SelectedCore >= 1) JumpToCableCore();
      else MessageBeep(0);
      return;
    case IDOK:
      // The jump waits until the dialog has closed. The flag tells CableSearchCommand that result
      // 1 came from OK and not from the data search, which ends the dialog with the same value.
      s.JumpOnClose = 1;
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case 4103: {
      // The test comes before the row is used as an index into the entries; a row that is no cable
      // does nothing here.
      if (!CableSearchRowIsCable(s.SelectedCableRow)) return;
      ManufacturerRef maker{};
      if (s.ActiveCableTab == 1)
        memcpy(&maker, FieldConnectListState().entries[s.SelectedCableRow].CableData.TypeManufacturer, sizeof maker);
      else
        memcpy(&maker, &PlaceCables().entries[s.SelectedCableRow].Cable.record.manufacturer, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 6, 4103);
      return;
    }
    case kClearMarkers: ClearHighlightMarkers(1); return;
    case kDataSearch:
      if (OpenCableDataSearch(dialog)) EndDialog(dialog, 1);
      return;
    default: return;
  }
}

// The page made current for a jump: the loaded page saved first.
void GoToPage(int page) {
  PlanStateRecord* plan = PlanState();
  if (page <= 0 || !plan || page == plan->current_page) return;
  // Must run while current_page still names the loaded page; after the assignment the old contents
  // would be saved under the new number.
  SaveCurrentPlanPage(plan->current_page);
  plan->current_page = static_cast<int16_t>(page);
  plan->change_marker = 1;
  LoadPlanPage(page);
  SetDrawingSize();
  ViewSet();
  SetSrollButtom();
  UpdatePageNavigationButtons();
}

bool MarkCell(int column, int row, int code) {
  const LogicalGridPlanes& g = sheet::Planes();
  if (!g.halo || !g.leir) return false;
  const int i = sheet::CellIndex(column, row);
  // Bits 0 and 17 of the halo plane must both be set for the cell to count; either alone is not
  // enough.
  const uint32_t occupied = 1u | (1u << 17);
  // The mask keeps bits 1 to 8 and drops bit 0, so the code is compared in place, without a shift.
  // The bits from 9 up do not disturb it.
  return (g.halo[i] & occupied) == occupied && static_cast<int>(g.leir[i] & 0x1FEu) == code;
}

// The frame and marker of one cable mark, emphasised for the chosen core.
void FrameMark(int column, int row, int core) {
  // Marks of the cable's other cores get the same frame without emphasis, so the whole cable shows
  // and the chosen core stands out.
  FrameCableMarkCell(column, row, sheet::GetCellCableCore(column, row) == core ? 1 : 0);
}

}  // namespace

void FrameCableMarkCell(int column, int row, int emphasised) {
  // The frame reaches one row above and below the mark and one column to its right: a mark at
  // column 10, row 20 has the corners (10, 21) and (11, 19).
  DrawCellRangeHighlight(column, row + 1, column + 1, row - 1, 0, 1.25, 2.5, -1.25, static_cast<uint8_t>(emphasised),
                         1, 1);
  AddCellHighlightMarker(kCableMarker, column, row);
}

int IsCableMarkCell(int column, int row) { return MarkCell(column, row, kCableMarkCode) ? 1 : 0; }

CablesSearchPlacement& CablesSearchNow() { return Placement().now; }

void ReadCablesSearchWindowPos() {
  PlacementOwner& o = Placement();
  // The lower limits are the virtual screen's origin and not 0, since a monitor left of or above
  // the primary one has negative coordinates.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int wide = GetSystemMetrics(SM_CXMAXTRACK), high = GetSystemMetrics(SM_CYMAXTRACK);
  CablesSearchPlacement d;
  CablesSearchPlacement& r = o.read;
  // Starts from the default placement, which is also handed to each read below as its default. The
  // sizes have a lower limit of 100 pixels.
  r = d;
  ReadUserIniInt(kSection, "Kab-Point.X", &r.pointX, &d.pointX, left, wide);
  ReadUserIniInt(kSection, "Kab-Point.Y", &r.pointY, &d.pointY, top, high);
  ReadUserIniInt(kSection, "Kab-Size.X", &r.sizeX, &d.sizeX, 100, wide);
  ReadUserIniInt(kSection, "Kab-Size.Y", &r.sizeY, &d.sizeY, 100, high);
  o.now = r;
}

void SaveCablesSearchWindowPos() {
  PlacementOwner& o = Placement();
  WriteUserIniInt(kSection, "Kab-Point.X", o.read.pointX, o.now.pointX);
  WriteUserIniInt(kSection, "Kab-Point.Y", o.read.pointY, o.now.pointY);
  WriteUserIniInt(kSection, "Kab-Size.X", o.read.sizeX, o.now.sizeX);
  WriteUserIniInt(kSection, "Kab-Size.Y", o.read.sizeY, o.now.sizeY);
  // From here on the saved values are the old ones for the next save.
  o.read = o.now;
}

// Frames the marks of one cable on the given page. The page is made current first, because the
// planes searched are those of the loaded page. The field counts from 1, as the callers add 1 to
// the stored index.
void HighlightCableMarks(int page, int cableField, int cableNumber, int core) {
  GoToPage(page);
  const LogicalGridPlanes& g = sheet::Planes();
  // Walks the grid of 80 columns by 50 rows; without a wire plane nothing is searched, but the
  // redraw still follows.
  for (int row = 0; row < 50 && g.wire; ++row)
    for (int column = 0; column < 80; ++column)
      if (MarkCell(column, row, kCableMarkCode) && sheet::GetCellCableField(column, row) == cableField &&
          sheet::GetCableNumberBits(g.wire[sheet::CellIndex(column, row)]) == cableNumber)
        FrameMark(column, row, core);
  WindowRedraw();
}

void HighlightFieldConnectMarks(int page, int column, int row, int sourceField, int cableField, int cableNumber,
                                int core) {
  GoToPage(page);
  // The core's own cell is framed before the search, so it is shown even if no mark on the page
  // matches.
  DrawCellRangeHighlight(column, row, column, row, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
  AddCellHighlightMarker(kArrivalMarker, column, row);
  const LogicalGridPlanes& g = sheet::Planes();
  for (int r = 0; r < 50 && g.wire; ++r)
    for (int c = 0; c < 80; ++c) {
      const int i = sheet::CellIndex(c, r);
      // The source field occupies 12 bits of leir from bit 9 up, above the mark code. Source field
      // 3 with code 502 is 3 * 512 + 502 = 2038; shifted right by 9 it gives 3, masked with 0x1FE
      // it gives 502.
      if (MarkCell(c, r, kFieldConnectMarkCode) && sheet::GetCellCableField(c, r) == cableField &&
          sheet::GetCableNumberBits(g.wire[i]) == cableNumber && static_cast<int>((g.leir[i] >> 9) & 0xFFFu) == sourceField)
        FrameMark(c, r, core);
    }
  WindowRedraw();
}

void JumpToCableCore() {
  const CableSearchState& s = CableSearch();
  // The selection counts cores from 1, the core arrays from 0. The highlight calls below are given
  // the number counted from 1 again.
  const int row = s.SelectedCableRow, core = s.SelectedCore - 1;
  if (!CableSearchRowIsCable(row) || !CableSearchCoreHasPosition(row, core)) {
    MessageBeep(0);
    return;
  }
  CableEditState& work = CableWork();
  if (s.ActiveCableTab == 1) {
    const FieldConnectCable& c = FieldConnectListState().entries[row];
    // The jump also makes this cable the current one of the cable editing state, with the field
    // index raised by 1: index 0 becomes field 1.
    work.CurrentCable = c.CableNumber;
    work.CableField = c.CableFieldIndex + 1;
    const FieldConnectCore& k = c.Cores[core];
    HighlightFieldConnectMarks(k.Page, k.Column, k.Row, c.SourceField + 1, c.CableFieldIndex + 1, c.CableNumber,
                               s.SelectedCore);
    return;
  }
  const PlaceCable& p = PlaceCables().entries[row];
  work.CurrentCable = p.CableNumber;
  work.CableField = p.CableFieldIndex + 1;
  HighlightCableMarks(p.Cable.cores[core].mark_page, p.CableFieldIndex + 1, p.CableNumber, s.SelectedCore);
}

// Serves both tabs with the same template; ActiveCableTab decides which list is loaded and shown.
INT_PTR CALLBACK FieldCableListDlgProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  CableSearchWindows& w = CableSearchView();
  switch (message) {
    case WM_INITDIALOG: {
      w.child = child;
      w.list = InitListControlColumns(child, Resources(), &w.cables, kUserListIni);
      for (int id : {kTab, kCableList})
        if (HWND c = GetDlgItem(child, id)) ShowWindow(c, SW_HIDE);
      if (w.dialog) {
        UpdateCableSearchTabControls(w.dialog);
        UpdateCableSearchFilterControls(w.dialog);
      }
      FillCableSearchList(w.list, &w.cables);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kCableList) return FALSE;
      const int tab = CableSearch().ActiveCableTab;
      SearchDialogState& d = S();
      if (!d.loaded[tab]) {
        // Set before loading, so a draw message arriving during the load cannot start a second
        // one. A failed load is therefore not repeated until the dialog is opened again.
        d.loaded[tab] = true;
        const int failed = tab == 0 ? LoadPlaceCableList(child) : LoadFieldConnectCables(child);
        if (failed == 0) {
          // The row of this message is not drawn; after a successful load the list is refilled and
          // its visible rows are redrawn with the real contents.
          FillCableSearchList(w.list, &w.cables);
          RedrawListVisibleItems(w.list);
        }
        return TRUE;
      }
      DrawCableSearchRow(item, w.list, &w.cables);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm && static_cast<int>(nm->idFrom) == kCableList)
        ListControlNotify(child, kCableList, nm, &w.cables, ChooseCableRow, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(child, 1); return TRUE;
        case IDCANCEL: EndDialog(child, 0); return TRUE;
        // The question of the missing file posts the rebuild here; it is the dialog's.
        case kRebuild:
          if (w.dialog) PostMessageA(w.dialog, WM_COMMAND, kRebuild, 0);
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      CloseListControl(&w.list, &w.cables, kUserListIni);
      // Clears the handle just when it is this window's own, so a child recorded since then is
      // kept.
      if (w.child == child) w.child = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK CableSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableSearchWindows& w = CableSearchView();
  SearchDialogState& d = S();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const common::PlanDataState& plan = common::PlanData();
      const int id = static_cast<int>(item->CtlID);
      const int count = static_cast<int>(d.placeIndexes.size());
      if (id == kPlaceList || id == kOtherPlaceList) {
        HWND list = id == kPlaceList ? w.placeList : w.otherPlaceList;
        // A disabled place list is drawn plain, an enabled one in colours. Both use the index
        // vector that was filled together with them.
        DrawPlaceFieldListItem(item, id == kPlaceList ? &w.places : &w.otherPlaces, plan.places, d.placeIndexes.data(),
                               count, nullptr, IsWindowEnabled(list) ? kPlaceListColoured : kPlaceListPlain);
      } else if (id == kCoreList) {
        DrawListControlItem(item, w.coreList, &CableSearchCoreDesc(), 1);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      const int id = static_cast<int>(nm->idFrom);
      if (nm->code == LVN_GETDISPINFOA && id == kCoreList) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        // The text is written straight into the control's buffer, so the request must want text
        // and bring a buffer with room. The item's lParam names the core, and the cable is the row
        // selected at that moment.
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
          CableSearchCoreText(CableSearch().SelectedCableRow, static_cast<int>(info->item.lParam), info->item.iSubItem,
                              info->item.pszText, static_cast<size_t>(info->item.cchTextMax));
        return TRUE;
      }
      if (id == kCoreList) {
        ListControlNotify(dialog, kCoreList, nm, &CableSearchCoreDesc(), ChooseCore, nullptr, nullptr,
                          PostOkWhenCoreChosen, nullptr, 0);
        return TRUE;
      }
      if (id == kPlaceList) {
        ListControlNotify(dialog, id, nm, &w.places, ChooseSearchPlace, nullptr, nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      if (id == kOtherPlaceList) {
        ListControlNotify(dialog, id, nm, &w.otherPlaces, ChooseOtherPlace, nullptr, nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      if (id == kTab) {
        const int before = CableSearch().ActiveCableTab;
        int selected = before;
        TabControlNotify(&w.child, Resources(), before, nm, &selected, CreateChild, kTabTips);
        if (nm->code == TCN_SELCHANGE) {
          // A new child has neither its size nor visible controls yet: it is laid out first and
          // shown after that. Choosing the same tab again needs no layout.
          if (selected != before) LayoutCableSearchDialog(dialog);
          ShowChildControls();
        }
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam)); return TRUE;
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      // Kept current on every move, because the window is already gone when CableSearchCommand
      // saves the placement.
      CablesSearchNow().pointX = r.left;
      CablesSearchNow().pointY = r.top;
      return FALSE;
    }
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // This message also arrives before WM_INITDIALOG, when at the first opening the rectangle is
      // still empty and no limit can be taken from it.
      if (info && d.firstRect.right > d.firstRect.left)
        GetMinTrackSizeFromRect(dialog, d.firstRect.left, d.firstRect.top, d.firstRect.right, d.firstRect.bottom,
                                &info->ptMinTrackSize);
      return FALSE;
    }
    case WM_SIZE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      CablesSearchNow().sizeX = r.right - r.left;
      CablesSearchNow().sizeY = r.bottom - r.top;
      // True just between InitDialog and WM_DESTROY, so size messages outside that span do not lay
      // out controls.
      if (w.dialog == dialog) LayoutCableSearchDialog(dialog);
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kResetItem) {
        ResetLayout(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR: CallToolTipWindow(&d.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&d.tips, dialog); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&d.tips, dialog);
      CloseListControl(&w.placeList, &w.places, kUserListIni);
      CloseListControl(&w.otherPlaceList, &w.otherPlaces, kUserListIni);
      CloseListControl(&w.coreList, &CableSearchCoreDesc(), kUserListIni);
      // Destroyed here explicitly so that the child's own WM_DESTROY closes the cable list while
      // the shared handles are still set.
      if (w.child) DestroyWindow(w.child);
      w.child = nullptr;
      w.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Runs one search from the toolbar button to the jump. The dialog is modal and passes its outcome
// on through shared state: JumpOnClose, the selected row and core, or the kind of mark to search.
void CableSearchCommand() {
  PressedToolBar(kCommand);
  ClearHighlightMarkers(0);
  CableSearchState& s = CableSearch();
  s.JumpOnClose = 0;
  // Row numbers of an earlier opening mean nothing, since its lists were freed at the end.
  s.SelectedCableRow = -1;
  S().dataSearchKind = -1;
  CableMarkSearch().MarkSearchKind = CableMarkSearch().MarkSearchSequence = -1;
  ReadCablesSearchWindowPos();
  const INT_PTR result = DialogBoxParamA(Resources(), kTemplate, MainWindow(), CableSearchDlgProc, 0);
  // The placement is saved however the dialog was closed, with Cancel too.
  SaveCablesSearchWindowPos();
  if (result == 1) {
    if (s.JumpOnClose) {
      if (CableSearchRowIsCable(s.SelectedCableRow) && s.SelectedCore >= 1) JumpToCableCore();
      else MessageBeep(0);
    }
    else {
      const CableMarkSearchState& m = CableMarkSearch();
      // Result 1 without the jump flag comes from the data search; the kind was set to -1 above,
      // so anything greater than 0 was chosen during this opening.
      if (m.MarkSearchKind > 0)
        HighlightCableMarksByKind(m.MarkSearchKind, m.MarkSearchSequence, CableWork().CableField, -1);
    }
  }
  // Freed last, because JumpToCableCore still reads the entries of the selected row.
  FreePlaceCableList();
  FreeFieldConnectList();
  EnabledToolBarAll();
}

}  // namespace schemora
