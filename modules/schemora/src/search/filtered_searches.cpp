// The three filtered searches over the analysis lists (see filtered_searches.h).
#include "search/filtered_searches.h"

#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "libs/buswires/bus_wire_dialog_kit.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "libs/places/place_dialogs.h"
#include "records/plan_state_record.h"
#include "search/hit_display.h"

namespace schemora {

namespace {

// Runs three modal searches, for screw points, bus wires and places, through one dialog procedure
// and one command routine that take a Kind. RunSearch reads the list, sets the starting place,
// panel and bus wire, opens the dialog and makes the choice current on OK. In the dialog a change
// of place, panel, wire or "all" flag updates SearchLists() and then fills the result list again.
// Open() holds the handles of the dialog now shown, while positions, widths and mode flags last
// for the run. Messages not finished here go on to the bus wire dialog kit.
constexpr int kResults = 1652, kPlaces = 10201, kPanels = 10207, kShow = 10414, kClearMarkers = 26018;
constexpr int kAllPlaces = 26015, kAllPanels = 26011, kAllBusWires = 26016;
constexpr int kPanelSlots = 62;
constexpr char kPositions[] = "Dialog-Positions";
constexpr char kModes[] = "LogikalSearchMod";

// The values index the tables in Data, ResultDesc and PlacementOf, so their order must match the
// rows there.
enum Kind { kScrew = 0, kBus = 1, kPlace = 2 };

struct KindData {
  SearchListKind list;
  int toolbar;
  const char* tmpl;
  const char* keyX;
  const char* keyY;
  int help;
  DLGPROC proc;
};
const KindData& Data(Kind k) {
  static const KindData data[3] = {
      {SearchListKind::ScrewPoints, 16003, "CsavarKeresBox", "ScrewSearch.Point.X", "ScrewSearch.Point.Y", 134,
       ScrewPointSearchDlgProc},
      {SearchListKind::BusWires, 13039, "KorvezetKeresBox", "BusWireSearch.Point.X", "BusWireSearch.Point.Y", 123,
       BusWireSearchDlgProc},
      {SearchListKind::Places, 13037, "SzerhelyKeresBox", "PlaceSearch.Point.X", "PlaceSearch.Point.Y", 121,
       PlaceSearchDlgProc},
  };
  return data[k];
}

// Built once and kept, so widths changed in one opening are still in the descriptor at the next.
// The number after the section name is the column count and must equal the length of the width
// array.
ListControlDesc& ResultDesc(Kind k) {
  static const int32_t screw[] = {94, 96, 96, 76, 76, 27, 27};
  static const int32_t bus[] = {88, 102, 44, 64, 74, 120};
  static const int32_t place[] = {62, 64, 74, 48, 55};
  static ListControlDesc d[3] = {
      common::fieldgroups::MakeFieldListDescriptor("SetCsavSearchList", 7, 22451, kResults, screw),
      common::fieldgroups::MakeFieldListDescriptor("BusWireSearchList", 6, 20461, kResults, bus),
      common::fieldgroups::MakeFieldListDescriptor("SetPlaceSearch", 5, 20481, kResults, place),
  };
  return d[k];
}
ListControlDesc& PlaceDesc() {
  static const int32_t widths[] = {64, 68, 198, 70, 53};
  static ListControlDesc d = common::fieldgroups::MakeFieldListDescriptor("PlaceSearchList", 5, 20101, kPlaces, widths);
  return d;
}
ListControlDesc& WireDesc() {
  static ListControlDesc d = buswires::BusWireListDesc("SetBusWireSearch");
  return d;
}
ListControlDesc& GroupDesc() {
  static ListControlDesc d = buswires::BusGroupListDesc("BusGroupSearch");
  return d;
}

// One open search dialog at a time (they are modal).
struct DialogMemory {
  Kind kind = kScrew;
  HWND results = nullptr, places = nullptr, wires = nullptr, groups = nullptr;
  common::fieldgroups::FieldGroupBitmaps bitmaps{};
  HBITMAP select = nullptr;
  ToolTipSet tips{};
  ListHeaderButtons header{};  // the place data fields over the place list's columns
  bool filling = false;
};
DialogMemory& Open() {
  static DialogMemory m;
  return m;
}

// What each dialog keeps for the module's run: its place on the screen and its first layout.
struct Placement {
  bool measured = false;
  int32_t readX = 0, readY = 0, x = 0, y = 0;
  RECT first{};
  int32_t results[kListMaxColumns] = {}, places[kListMaxColumns] = {};
};
Placement& PlacementOf(Kind k) {
  static Placement p[3];
  return p[k];
}

struct ModeFlags {
  bool read = false;
  int32_t busWires = 1, places = 1, panels = 1;  // as last read or written
};
ModeFlags& Modes() {
  static ModeFlags m;
  return m;
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

const MountingPlaceRecord* SearchPlace() { return common::PlaceAt(SearchLists().searchPlace); }
// For these kinds the page stores the panel counted from 1 while the panel list counts from 0.
// RunSearch uses this test to convert in both directions; a null place counts as not panelled.
bool Panelled(const MountingPlaceRecord* p) { return p && (p->panel_kind == 2 || p->panel_kind == 4); }

// The panel list and place data read the module's current place: it follows the search place
// while a dialog is open (the command puts it back).
void FollowSearchPlace() {
  const SearchListState& s = SearchLists();
  common::PlanData().currentPlacePosition = s.searchPlace;
  SetCurrentPlaceSlot(s.panelIndex);
}

void FillResults(HWND dialog) {
  DialogMemory& m = Open();
  switch (m.kind) {
    case kScrew: FillScrewPointSearchList(dialog, m.results, &ResultDesc(m.kind)); break;
    case kBus: FillBusWireSearchList(dialog, m.results, &ResultDesc(m.kind)); break;
    case kPlace: FillPlaceSearchList(dialog, m.results, &ResultDesc(m.kind)); break;
  }
}

void UpdateEnables(HWND dialog) {
  const SearchListState& s = SearchLists();
  const MountingPlaceRecord* p = SearchPlace();
  Enable(dialog, kPlaces, !s.allPlaces);
  // The panel list also needs a place that exists and has a panel kind, so it can stay disabled
  // with "all panels" off.
  Enable(dialog, kPanels, !s.allPanels && p && p->panel_kind != 0);
  Enable(dialog, buswires::kBusWireListControl, !s.allBusWires);
  // The boxes are set from the state, not left to the click, because switching one flag may switch
  // another.
  CheckDlgButton(dialog, kAllPlaces, s.allPlaces ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kAllPanels, s.allPanels ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kAllBusWires, s.allBusWires ? BST_CHECKED : BST_UNCHECKED);
  // Redrawn because DrawItem paints the place and wire lists differently when their "all" flag is
  // on.
  for (HWND list : {Open().places, Open().wires})
    if (list) InvalidateRect(list, nullptr, FALSE);
}

void ShowHit() {
  switch (Open().kind) {
    case kScrew: ShowScrewPointHit(); break;
    case kBus: ShowBusWireHit(); break;
    case kPlace: ShowPlaceHit(); break;
  }
}

void OnResultSelect(HWND, LPARAM item) {
  SearchListState& s = SearchLists();
  // Rows are counted from 0. A bad row beeps and leaves the earlier selectedRow in force.
  if (item < 0 || item >= s.rowCount) {
    MessageBeep(0);
    return;
  }
  s.selectedRow = static_cast<int>(item);
}
void OnResultDoubleClick(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

void OnPlaceSelect(HWND dialog, LPARAM item) {
  if (Open().filling) return;
  SearchListState& s = SearchLists();
  if (item < 0 || item >= common::PlanData().placeCount) {
    MessageBeep(0);
    return;
  }
  // List items count from 0 and searchPlace from 1, so item 2 is place 3. Selecting the place
  // already current ends here and spares the refill.
  if (item + 1 == s.searchPlace) return;
  s.searchPlace = static_cast<int>(item) + 1;
  // A panel index belongs to one place, so a new place starts at its first panel.
  // FollowSearchPlace must run before the panel list and data fields are filled, as they read the
  // current place.
  s.panelIndex = 0;
  FollowSearchPlace();
  BuildSzerhelyIndex();
  ShowPlaceDataFields(dialog);
  FillPlacePanelList(dialog);
  FillResults(dialog);
  UpdateEnables(dialog);
}

void OnWireSelect(HWND dialog, LPARAM item) {
  if (Open().filling) return;
  const int slot = buswires::BusWireAtPosition(static_cast<int>(item));
  if (slot < 0) {
    MessageBeep(0);
    return;
  }
  buswires::BusWireSelectionState& b = buswires::BusWireSelection();
  if (slot == b.currentBusWire) return;
  b.currentBusWire = slot;
  // Stored counted from 1, while currentBusWire is the slot counted from 0.
  SearchLists().searchBusWire = slot + 1;
  buswires::ShowCurrentBusWire(dialog, 0);
  // The wire is remembered for its group, so that OnGroupSelect can return to it when the group is
  // chosen again.
  if (buswires::RebuildBusWireOrder() > 0) buswires::RememberedBusWireOf(b.currentGroup) = slot;
  FillResults(dialog);
}

void OnGroupSelect(HWND dialog, LPARAM item) {
  DialogMemory& m = Open();
  if (m.filling) return;
  if (item < 0 || item > buswires::kUngroupedBusWires) {
    MessageBeep(0);
    return;
  }
  int group = static_cast<int>(item);
  // Rows 1 to 32 are shown in sorted order and have to be turned into the group's own number: if
  // row 3 shows group index 7, the group is 8. Row 0 and the ungrouped row stand for themselves.
  if (group >= 1 && group <= 32) group = buswires::BusWireGroupAtOrder(group) + 1;
  buswires::BusWireSelectionState& b = buswires::BusWireSelection();
  if (group == b.currentGroup) return;
  b.currentGroup = group;
  // A group with wires brings back the one last chosen in it. An empty group keeps the current
  // wire, so currentBusWire still names the earlier one.
  if (buswires::RebuildBusWireOrder() > 0) {
    b.currentBusWire = buswires::RememberedBusWireOf(group);
    SearchLists().searchBusWire = b.currentBusWire + 1;
  }
  buswires::FillBusWireGroupCombo(dialog);
  BuildBusWireOrderTables();
  m.filling = true;
  buswires::FillBusWireListView(m.wires, &WireDesc(), b.currentBusWire);
  m.filling = false;
  buswires::ShowCurrentBusWire(dialog, 0);
  UpdateEnables(dialog);
  // With "all bus wires" on, the group and wire don't narrow the results, so the fill can be
  // skipped.
  if (!SearchLists().allBusWires) FillResults(dialog);
}

void OnPanelSelect(HWND dialog) {
  const int index = static_cast<int>(SendDlgItemMessageA(dialog, kPanels, LB_GETCURSEL, 0, 0));
  // No selection gives a negative index and ends in the beep. Otherwise the slot is set before the
  // refills, which depend on it.
  if (index < 0 || index >= kPanelSlots) {
    MessageBeep(0);
    return;
  }
  SearchLists().panelIndex = index;
  SetCurrentPlaceSlot(index);
  FillPlacePanelList(dialog);
  FillResults(dialog);
}

// Hands out the addresses of the handles in Open(), or null for the place search, which has no
// wire or group list. The pointers stay valid between messages because Open() is static.
buswires::BusWireDialogParts Parts() {
  DialogMemory& m = Open();
  const bool wires = m.kind != kPlace;
  return buswires::BothBusWireLists(wires ? &m.groups : nullptr, wires ? &GroupDesc() : nullptr, wires ? &m.wires : nullptr,
                          wires ? &WireDesc() : nullptr, wires ? &m.bitmaps : nullptr, wires ? &m.select : nullptr,
                          &m.tips, Data(m.kind).help);
}

void InitDialog(HWND dialog, Kind kind) {
  DialogMemory& m = Open();
  // Set first, since FillResults and Parts() below pick their list by it.
  m.kind = kind;
  Placement& p = PlacementOf(kind);
  // The ini is read at the first opening of each kind; later openings use the position kept in
  // memory. The rectangle and the result widths are taken before the dialog is moved and the
  // columns are set up, so they are the initial ones.
  if (!p.measured) {
    p.measured = true;
    int32_t unset = kUnsetWindowPosition;
    ReadUserIniInt(kPositions, Data(kind).keyX, &p.readX, &unset, GetSystemMetrics(SM_XVIRTUALSCREEN),
                   GetSystemMetrics(SM_CXMAXTRACK));
    // Set again because the first call received it by pointer.
    unset = kUnsetWindowPosition;
    ReadUserIniInt(kPositions, Data(kind).keyY, &p.readY, &unset, GetSystemMetrics(SM_YVIRTUALSCREEN),
                   GetSystemMetrics(SM_CYMAXTRACK));
    p.x = p.readX;
    p.y = p.readY;
    GetWindowRect(dialog, &p.first);
    memcpy(p.results, ResultDesc(kind).saved_widths, sizeof p.results);
    memcpy(p.places, PlaceDesc().saved_widths, sizeof p.places);
  }
  SetDlgSysMenu(dialog);
  MoveDialogToSavedPoint(dialog, p.x, p.y);
  m.header = ListHeaderButtons{};
  MeasureListHeaderButtons(dialog, &PlaceDesc(), &m.header, kPlaceFieldDesignationItem, 0);
  const SearchListState& s = SearchLists();
  m.places = InitListControlColumns(dialog, Resources(), &PlaceDesc(), kUserListIni);
  {
    const int count = common::PlanData().placeCount;
    int ids[256];
    for (int i = 0; i < count && i < 256; ++i) ids[i] = i;
    m.filling = true;
    // The item ids are simply the place positions, at most 256 of them. The selected id is
    // searchPlace - 1, as ids count from 0.
    ListControlResetItemsSelectId(m.places, &PlaceDesc(), ids, count < 256 ? count : 256, s.searchPlace - 1);
    m.filling = false;
  }
  ShowPlaceDataFields(dialog);
  FillPlacePanelList(dialog);
  if (kind != kPlace) {
    m.wires = InitListControlColumns(dialog, Resources(), &WireDesc(), kUserListIni);
    m.groups = InitListControlColumns(dialog, Resources(), &GroupDesc(), kUserListIni);
    buswires::LoadBusWireDialogBitmaps(Parts());
    m.select = LoadBitmapA(Resources(), "Select");
    m.filling = true;
    buswires::ShowCurrentBusWire(dialog, 0);
    // The order has to be rebuilt before the wire list is filled from it, as OnGroupSelect does
    // too.
    buswires::RebuildBusWireOrder();
    buswires::FillBusWireListView(m.wires, &WireDesc(), buswires::BusWireSelection().currentBusWire);
    buswires::FillBusWireGroupList(m.groups, &GroupDesc(), buswires::BusWireSelection().currentGroup);
    m.filling = false;
  }
  m.results = InitListControlColumns(dialog, Resources(), &ResultDesc(kind), kUserListIni);
  // Filled after the place and wire lists are ready, and before UpdateEnables sets the controls to
  // match the flags.
  FillResults(dialog);
  UpdateEnables(dialog);
  m.tips = ToolTipSet{};
  SetToolTipWindow(&m.tips, dialog, kClearMarkers, 4801, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&m.tips, dialog, kShow, 4825, TOOLTIP_SOURCE_HUBRIX);
}

void DrawItem(const DRAWITEMSTRUCT* item) {
  DialogMemory& m = Open();
  const SearchListState& s = SearchLists();
  switch (static_cast<int>(item->CtlID)) {
    case kResults: {
      ListControlDesc& d = ResultDesc(m.kind);
      ReadListColumnWidths(item, &d);
      DrawListControlItem(item, m.results, &d, 1);
      return;
    }
    case kPlaces: {
      const int count = common::PlanData().placeCount;
      int ids[256];
      for (int i = 0; i < count && i < 256; ++i) ids[i] = i;
      // With all places searched the chosen place has no effect, so the list is drawn plain. The
      // wire list below does the same through its last argument.
      DrawPlaceFieldListItem(item, &PlaceDesc(), common::PlanData().places, ids, count < 256 ? count : 256, nullptr,
                             s.allPlaces ? kPlaceListPlain : kPlaceListColoured);
      return;
    }
    case buswires::kBusWireListControl: DrawListControlItem(item, m.wires, &WireDesc(), s.allBusWires ? 0 : 1); return;
    default: return;
  }
}

void Notify(HWND dialog, const NMHDR* n) {
  DialogMemory& m = Open();
  switch (static_cast<int>(n->idFrom)) {
    case kResults:
      // The result list asks for its texts cell by cell while it is drawn. The item's lParam names
      // the entry, and the text goes into the buffer the list control supplies, within cchTextMax.
      if (n->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(n));
        if (info->item.mask & LVIF_TEXT)
          SearchListCellText(Data(m.kind).list, info->item.lParam, info->item.iSubItem, info->item.pszText,
                             static_cast<size_t>(info->item.cchTextMax));
        return;
      }
      ListControlNotify(dialog, kResults, n, &ResultDesc(m.kind), OnResultSelect, nullptr, nullptr, OnResultDoubleClick,
                        nullptr, 0);
      return;
    case kPlaces:
      // The place data fields follow the columns as the list is scrolled or its columns sized.
      if (MoveListHeaderButtons(m.places, &PlaceDesc(), &m.header)) ShowPlaceDataFields(dialog);
      ListControlNotify(dialog, kPlaces, n, &PlaceDesc(), OnPlaceSelect, nullptr, nullptr, nullptr, nullptr, 0);
      return;
    case buswires::kBusWireListControl:
      ListControlNotify(dialog, buswires::kBusWireListControl, n, &WireDesc(), OnWireSelect, nullptr, nullptr, nullptr, nullptr, 0);
      return;
    case buswires::kBusGroupListControl:
      ListControlNotify(dialog, buswires::kBusGroupListControl, n, &GroupDesc(), OnGroupSelect, nullptr, nullptr, nullptr, nullptr,
                        0);
      return;
    default: return;
  }
}

INT_PTR SearchDialog(Kind kind, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Open();
  Placement& p = PlacementOf(kind);
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog, kind); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The group list isn't drawn here; its message falls through to the bus wire kit after the
      // switch.
      if (item && static_cast<int>(item->CtlID) != buswires::kBusGroupListControl) {
        DrawItem(item);
        return TRUE;
      }
      break;
    }
    case WM_NOTIFY:
      if (lParam) Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case kAllPlaces:
          ToggleAllPlaces();
          FillResults(dialog);
          UpdateEnables(dialog);
          return TRUE;
        case kAllPanels:
          ToggleAllPanels();
          FillResults(dialog);
          UpdateEnables(dialog);
          return TRUE;
        case kAllBusWires:
          ToggleAllBusWires();
          FillResults(dialog);
          UpdateEnables(dialog);
          return TRUE;
        case kPanels:
          if (HIWORD(wParam) == LBN_SELCHANGE) OnPanelSelect(dialog);
          return TRUE;
        case kShow: ShowHit(); return TRUE;
        case kClearMarkers: ClearHighlightMarkers(1); return TRUE;
        default: break;
      }
      break;
    // Tracks the position while the dialog is moved, so WM_DESTROY has the last one at hand.
    case WM_MOVE: GetWindowTopLeft(dialog, &p.x, &p.y); return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != buswires::kDefaultColumnWidthsCommand) break;
      // Restores this dialog's own rectangle and columns, then leaves the switch instead of
      // returning, so the bus wire kit gets the command for its lists as well.
      MoveWindow(dialog, p.first.left, p.first.top, p.first.right - p.first.left, p.first.bottom - p.first.top, TRUE);
      if (m.results) SetListControlColumnWidths(m.results, ResultDesc(kind), p.results);
      if (m.places) SetListControlColumnWidths(m.places, PlaceDesc(), p.places);
      break;
    case WM_DESTROY:
      CloseListControl(&m.results, &ResultDesc(kind), kUserListIni);
      CloseListControl(&m.places, &PlaceDesc(), kUserListIni);
      // The old value goes along with the new one. The two are made equal afterwards, so the next
      // opening starts from what was just written.
      WriteUserIniInt(kPositions, Data(kind).keyX, p.readX, p.x);
      WriteUserIniInt(kPositions, Data(kind).keyY, p.readY, p.y);
      p.readX = p.x;
      p.readY = p.y;
      break;
    default: break;
  }
  INT_PTR result = FALSE;
  if (buswires::HandleBusWireDialogMessage(dialog, message, wParam, lParam, Parts(), &result)) return result;
  return FALSE;
}

// The command in its steps: the buffer, the list, the dialog on the current place, panel and bus
// wire; the choice made current only on OK.
void RunSearch(Kind kind) {
  // Nothing has been allocated or pressed if this fails, so it returns directly. The exits after
  // it must call both FreeSearchBuffers and EnabledToolBarAll, as the failed read below does.
  if (!AllocateSearchBuffer(Data(kind).list)) return;
  PressedToolBar(Data(kind).toolbar);
  if (kind != kPlace) ClearHighlightMarkers(0);
  const int read = kind == kScrew ? ReadFitConnectList() : kind == kBus ? ReadBusWireList() : ReadPlaceList();
  if (read != 0) {
    FreeSearchBuffers();
    EnabledToolBarAll();
    return;
  }
  // The place search clears the markers after its list has been read, so a failed read leaves
  // them; the other two clear them before reading.
  if (kind == kPlace) ClearHighlightMarkers(0);
  SearchListState& s = SearchLists();
  common::PlanDataState& plan = common::PlanData();
  sheet::LoadedPage& page = sheet::Loaded();
  if (plan.placeCount > 0) {
    // The search starts from the page's place if that number exists, otherwise from place 1. A
    // stored panel 3 of a panelled place becomes index 2; without a panel it is 0.
    s.searchPlace = page.currentPlaceNumber >= 1 && page.currentPlaceNumber <= plan.placeCount ? page.currentPlaceNumber : 1;
    s.panelIndex = Panelled(SearchPlace()) && page.currentPlacePanel >= 1 ? page.currentPlacePanel - 1 : 0;
  } else {
    s.searchPlace = 1;
    s.panelIndex = 0;
  }
  // Copied before GetCurrentBusWireIndex and the dialog can change the selection. It is put back
  // on Cancel, and after a place search on OK too, since that dialog offers no wire to choose.
  const buswires::BusWireSelectionState keptBusWire = buswires::BusWireSelection();
  if (kind != kPlace) {
    buswires::GetCurrentBusWireIndex(-1);
    s.searchBusWire = buswires::BusWireSelection().currentBusWire + 1;
  }
  BuildSzerhelyIndex();
  // The stored flags are read and written around the bus wire and place searches, not the screw
  // point search.
  if (kind != kScrew) ReadSearchModeFlags();
  // FollowSearchPlace overwrites the plan's current place and slot, so both are saved here and
  // restored as soon as the dialog ends, whatever the answer.
  const int keptPosition = plan.currentPlacePosition, keptSlot = CurrentPlaceSlot();
  FollowSearchPlace();
  const INT_PTR answer = DialogBoxParamA(Resources(), Data(kind).tmpl, MainWindow(), Data(kind).proc, 0);
  plan.currentPlacePosition = keptPosition;
  SetCurrentPlaceSlot(keptSlot);
  // Comes before the answer is tested, so changed flags are kept even when the dialog is
  // cancelled.
  if (kind != kScrew) WriteSearchModeFlags();
  if (answer == 1) {
    // Back to the page's counting: index 2 of a panelled place is stored as panel 3, while for
    // other places the index is stored as it is.
    const int panel = Panelled(SearchPlace()) ? s.panelIndex + 1 : s.panelIndex;
    page.currentPlaceNumber = s.searchPlace;
    page.currentPlacePanel = panel;
    plan.currentPlacePosition = s.searchPlace;
    if (PlanStateRecord* state = PlanState()) {
      state->place_number = static_cast<int16_t>(s.searchPlace);
      state->place_panel = static_cast<uint8_t>(panel);
    }
    if (kind == kPlace) buswires::BusWireSelection() = keptBusWire;
    // Has to come before FreeSearchBuffers, as the chosen row is a position in the list just read.
    // OK without a chosen row still makes the place current but shows nothing.
    if (s.selectedRow >= 0) ShowHit();
  } else {
    buswires::BusWireSelection() = keptBusWire;
  }
  FreeSearchBuffers();
  EnabledToolBarAll();
}

}  // namespace

// Together with ToggleAllPanels this keeps "all places" from being on without "all panels", since
// one panel can't be picked without one place. From 0 and 0 a toggle gives 1 and 1; toggling back
// gives places 0, panels 1.
void ToggleAllPlaces() {
  SearchListState& s = SearchLists();
  s.allPlaces = !s.allPlaces;
  if (s.allPlaces) s.allPanels = 1;
}

void ToggleAllPanels() {
  SearchListState& s = SearchLists();
  s.allPanels = !s.allPanels;
  // Going back to a single panel needs a single place: from 1 and 1 this leaves both flags at 0.
  // Switching the panels on doesn't touch the places.
  if (!s.allPanels) s.allPlaces = 0;
}

void ToggleAllBusWires() {
  SearchListState& s = SearchLists();
  s.allBusWires = !s.allBusWires;
}

void ReadSearchModeFlags() {
  ModeFlags& m = Modes();
  // Read once per run. Afterwards SearchLists() holds the flags, and reading again would overwrite
  // them with the stored values. A missing entry counts as 1, and values are limited to 0 and 1.
  if (m.read) return;
  m.read = true;
  SearchListState& s = SearchLists();
  int32_t fallback = 1;
  ReadUserIniInt(kModes, "BusWireMod", &m.busWires, &fallback, 0, 1);
  fallback = 1;
  ReadUserIniInt(kModes, "PlaceMod", &m.places, &fallback, 0, 1);
  fallback = 1;
  ReadUserIniInt(kModes, "PlaceSpaceMod", &m.panels, &fallback, 0, 1);
  s.allBusWires = m.busWires;
  s.allPlaces = m.places;
  s.allPanels = m.panels;
}

void WriteSearchModeFlags() {
  ModeFlags& m = Modes();
  const SearchListState& s = SearchLists();
  WriteUserIniInt(kModes, "BusWireMod", m.busWires, s.allBusWires);
  WriteUserIniInt(kModes, "PlaceMod", m.places, s.allPlaces);
  WriteUserIniInt(kModes, "PlaceSpaceMod", m.panels, s.allPanels);
  // Recorded after the writes, which compare against the earlier values; the next call then starts
  // from what the ini now holds.
  m.busWires = s.allBusWires;
  m.places = s.allPlaces;
  m.panels = s.allPanels;
}

// The dialogs are created with a creation parameter of 0, so the kind can't arrive through lParam.
// A separate procedure for each kind supplies it instead, from the first message on.
INT_PTR CALLBACK ScrewPointSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return SearchDialog(kScrew, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK BusWireSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return SearchDialog(kBus, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK PlaceSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return SearchDialog(kPlace, dialog, message, wParam, lParam);
}

void ScrewPointSearchCommand() { RunSearch(kScrew); }
void BusWireSearchCommand() { RunSearch(kBus); }
void PlaceSearchCommand() { RunSearch(kPlace); }

}  // namespace schemora
