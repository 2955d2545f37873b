// The plans dialog of one field ("MezoTervBox", "MezoRootBox" for the facility field): every page
// list of the field with its counts and state picture, all / none / marked pages / edit per list,
// the stamp dialog of each list, the mounting places with their layout and mounting panes, and the
// plan numbering. It works on the loaded selection of the field; OK saves it, Cancel puts the
// field's totals back and saves nothing.
#include <stdio.h>
#include <string.h>

#include <vector>

#include <drawcore/dialogs.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/lists/place_list.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_dialogs.h"
#include "libs/pageselection/dialog_tips.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_list_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace pageselection {

namespace {

using pageoutput::PageSelectionRecord;
using pageoutput::PageSelectionTotals;

constexpr int kMarkersInUse = 0x10000;
constexpr int kPlaceList = 10201;

// One pane of the plans dialog: its count items, its picture, its name item and its buttons.
struct Pane {
  int kind;  // 1 the four circuit kinds, 12 the technical plans, 10 / 8 the current place
  int pages, selected, picture, name;
  int stamp, none, all, edit;
  int controls[5];
};
const Pane kPanes[] = {
    {1, 29027, 29028, 29032, 29025, 29026, 29029, 29031, 29030, {29026, 29029, 29030, 29031, 29032}},
    {6, 29046, 29047, 29051, 29044, 29045, 29048, 29050, 29049, {29045, 29048, 29049, 29050, 29051}},
    {12, 29038, 29039, 29043, 0, 0, 29040, 29042, 29041, {29040, 29041, 29042, 0, 0}},
    {10, 29054, 29055, 29059, 29052, 29053, 29056, 29058, 29057, {29053, 29056, 29057, 29058, 29059}},
    {8, 29062, 29063, 29067, 29060, 29061, 29064, 29066, 29065, {29061, 29064, 29065, 29066, 29067}},
    {16, 29303, 29304, 29305, 29301, 29302, 29306, 29308, 29307, {29302, 29305, 29306, 29307, 29308}},
    {18, 29313, 29314, 29315, 29311, 29312, 29316, 29318, 29317, {29312, 29315, 29316, 29317, 29318}},
    {20, 29323, 29324, 29325, 29321, 29322, 29326, 29328, 29327, {29322, 29325, 29326, 29327, 29328}},
};

const Pane* PaneOf(int kind) {
  for (const Pane& p : kPanes)
    if (p.kind == kind) return &p;
  return nullptr;
}

bool RootMode() { return Selections().rootMode; }
bool RootPane(int kind) { return kind == 1 || kind == 10 || kind == 8; }

void Enable(HWND dialog, int control, bool on) {
  if (control) EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE);
}
void SetNumber(HWND dialog, int control, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  SetDlgItemTextA(dialog, control, text);
}

struct Counts {
  int pages = 0, selected = 0, state = 0;
  bool valid = true;
};

Counts CountsOf(int kind) {
  PageSelections& s = Selections();
  Counts c;
  auto take = [&c](int pages, int selected, int state) {
    c.pages = pages;
    c.selected = selected;
    c.state = state;
  };
  if (kind == 1) take(s.circuitTotals.pageTotal, s.circuitTotals.selectedTotal, s.circuitTotals.state);
  else if (kind == 12) take(s.technicalTotals.pageTotal, s.technicalTotals.selectedTotal, s.technicalTotals.state);
  else if (kind == 10 || kind == 8) {
    const int slot = FieldDialogs().currentPlace;
    if (!PlaceInUse(slot)) c.valid = false;
    else if (const PageSelectionRecord* r = SelectionOf(kind, slot))
      take(r->head.pageCount, r->head.selectedCount, r->head.state);
  } else if (const PageSelectionRecord* r = SelectionOf(kind, 0)) {
    take(r->head.pageCount, r->head.selectedCount, r->head.state);
  }
  return c;
}

// The records of a pane's list(s) in the state (1 none, 3 all).
void SetPaneState(int kind, int state) {
  switch (kind) {
    case 1: SetCircuitListsState(state); break;
    case 12: SetAllTechnicalPlansState(state); break;
    case 10: SetPlaceKind10State(state); break;
    case 8: SetPlaceKind8State(state); break;
    case 6: SetKind6State(state); break;
    case 16: SetKind16State(state); break;
    case 18: SetKind18State(state); break;
    case 20: SetKind20State(state); break;
    default: break;
  }
  SumFieldSelection();
}

void SetListState(int kind, int index, int state) {
  if (PageSelectionRecord* r = SelectionOf(kind, index)) pageoutput::SetPageSelectionState(state, *r);
}

// The plan name of the list's stamp data.
void ShowPaneName(HWND dialog, const Pane& p) {
  if (!p.name) return;
  int index = 0;
  if (p.kind == 10 || p.kind == 8) {
    index = FieldDialogs().currentPlace;
    if (!PlaceInUse(index)) {
      SetDlgItemTextA(dialog, p.name, " -");
      return;
    }
  }
  SelectListSource(p.kind == 1 ? 1 : p.kind, index);
  LoadPlanStampData();
  const PlanStampData& stamp = common::PlanStamp();
  char name[sizeof stamp.plan_name + 1] = {0};
  memcpy(name, stamp.plan_name, sizeof stamp.plan_name);
  SetDlgItemTextA(dialog, p.name, name);
}

void ShowPane(HWND dialog, const Pane& p) {
  if (RootMode() && RootPane(p.kind)) return;
  const Counts c = CountsOf(p.kind);
  if (!c.valid) {
    for (int id : {p.pages, p.selected, p.name}) SetDlgItemTextA(dialog, id, " -");
    for (int id : p.controls) Enable(dialog, id, false);
    InvalidateRect(GetDlgItem(dialog, p.picture), nullptr, FALSE);
    return;
  }
  SetNumber(dialog, p.pages, c.pages);
  SetNumber(dialog, p.selected, c.selected);
  for (int id : p.controls) Enable(dialog, id, c.pages > 0);
  if (p.kind == 12) SetNumber(dialog, 29036, Selections().technicalCount);
  InvalidateRect(GetDlgItem(dialog, p.picture), nullptr, FALSE);
}

// The picture control's state, -1 for one that is not a state picture of this dialog.
int PictureState(int control) {
  if (control == 29072) return LoadedFieldTotals().state;
  for (const Pane& p : kPanes)
    if (p.picture == control) {
      if (RootMode() && RootPane(p.kind)) return -1;
      const Counts c = CountsOf(p.kind);
      return c.valid ? c.state : -1;
    }
  return -1;
}

// ---- The place list ----

ListControlDesc& PlaceListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "SetPlaceListSel");
    d.column_count = 10;
    d.current_item = -1;
    d.first_title_id = 20101;
    d.control_id = kPlaceList;
    const int32_t widths[10] = {48, 68, 208, 66, 54, 40, 50, 68, 60, 0};
    for (int i = 0; i < 10; ++i) d.saved_widths[i] = widths[i];
    return d;
  }();
  return desc;
}
int32_t g_placeDefaults[kListMaxColumns] = {};
bool g_placeDefaultsKept = false;
ToolTipSet g_plansTips;
HWND g_placeList = nullptr;
std::vector<int> g_placeRows;  // row -> place slot, in the field's place order

void FillPlaceList() {
  g_placeRows.clear();
  const common::PlanDataState& d = common::PlanData();
  for (int number = 1; number <= kSelectionPlaces; ++number) {
    const int position = d.placeIndex[number];
    if (position >= 1 && position <= d.placeCount) g_placeRows.push_back(position - 1);
  }
  if (!g_placeList) return;
  ListControlResetItemsSelectId(g_placeList, &PlaceListDesc(), g_placeRows.data(), static_cast<int>(g_placeRows.size()),
                                FieldDialogs().currentPlace);
}

int ColumnLeft(const ListControlDesc& desc, int column, int rowLeft) {
  int x = rowLeft;
  for (int i = 0; i < column && i < desc.column_count; ++i) x += desc.current_widths[i];
  return x;
}

// After a place row's own columns: the layout and mounting states with their counts, and the
// markers of both lists.
void DrawPlaceRowExtras(HDC dc, const RECT* row, int placeIndex) {
  if (!PlaceInUse(placeIndex)) return;
  const ListControlDesc& desc = PlaceListDesc();
  for (int i = 0; i < 2; ++i) {
    const PageSelectionRecord* r = SelectionOf(i == 0 ? 10 : 8, placeIndex);
    const int x = ColumnLeft(desc, 6 + i, row->left);
    DrawStateCell(dc, x + 2, row->top, r->head.state);
    char text[32];
    snprintf(text, sizeof text, "(%i/%i)", r->head.pageCount, r->head.selectedCount);
    TextOutA(dc, x + 20, row->top + 1, text, static_cast<int>(strlen(text)));
  }
  const int slot = Selections().fieldSlot;
  const int mask = SummaryEntry(slot, kSummaryKind10 + placeIndex) | SummaryEntry(slot, kSummaryKind8 + placeIndex);
  if (MarkersInUse() && mask) {
    RECT cell = {ColumnLeft(desc, 8, row->left), row->top, row->right, row->bottom};
    DrawMarkerColumnText(dc, &cell, mask, 0);
  }
}

void RedrawPlaceList() {
  if (g_placeList) InvalidateRect(g_placeList, nullptr, FALSE);
}

// ---- Marked pages ----

// The marked pages of one list when its summary entry has markers; true when it had.
bool MarkList(int kind, int index) {
  const int slot = Selections().fieldSlot;
  int entry = 0;
  switch (kind) {
    case 16: entry = kSummaryKind16; break;
    case 6: entry = kSummaryKind6; break;
    case 18: entry = kSummaryKind18; break;
    case 20: entry = kSummaryKind20; break;
    case 10: entry = kSummaryKind10 + index; break;
    case 8: entry = kSummaryKind8 + index; break;
    case 12: entry = kSummaryKind12 + index; break;
    default: entry = kSummaryCircuit + kind - 1; break;
  }
  if (SummaryEntry(slot, entry) <= 0) return false;
  PageSelectionRecord* record = SelectionOf(kind, index);
  if (!record) return false;
  SelectListSource(kind, index);
  CollectPageMarkers(common::Pages().pageCount);
  SelectMarkedPages(*record);
  return true;
}

void MarkCircuit() {
  for (int kind = 1; kind <= 4; ++kind) MarkList(kind, 0);
}
void MarkTechnical() {
  for (int p = 0; p < Selections().technicalCount; ++p) MarkList(12, p);
}
void MarkPlaces() {
  for (int slot = 0; slot < kSelectionPlaces; ++slot) {
    if (!PlaceInUse(slot)) continue;
    MarkList(10, slot);
    MarkList(8, slot);
  }
}

void EnableMarkerButtons(HWND dialog) {
  const int slot = Selections().fieldSlot;
  auto any = [slot](int from, int count) {
    for (int i = 0; i < count; ++i)
      if (SummaryEntry(slot, from + i) > 0) return true;
    return false;
  };
  const bool on = MarkersInUse();
  const bool k16 = on && any(kSummaryKind16, 1), k6 = on && any(kSummaryKind6, 1);
  const bool circuit = on && !RootMode() && any(kSummaryCircuit, 4);
  const bool technical = on && any(kSummaryKind12, 256);
  const bool k18 = on && any(kSummaryKind18, 1), k20 = on && any(kSummaryKind20, 1);
  const bool places = on && !RootMode() && (any(kSummaryKind10, 255) || any(kSummaryKind8, 255));
  Enable(dialog, 29508, k16);
  Enable(dialog, 29509, k6);
  Enable(dialog, 29501, circuit);
  Enable(dialog, 29510, technical);
  Enable(dialog, 29511, k18);
  Enable(dialog, 29512, k20);
  Enable(dialog, 29507, places);
  Enable(dialog, 29506, k16 || k6 || circuit || technical || k18 || k20 || places);
  const int place = FieldDialogs().currentPlace;
  Enable(dialog, 29513, on && !RootMode() && any(kSummaryKind10 + place, 1));
  Enable(dialog, 29514, on && !RootMode() && any(kSummaryKind8 + place, 1));
}

// ---- Refreshing ----

void ShowAllPanes(HWND dialog) {
  SumFieldSelection();
  for (const Pane& p : kPanes) ShowPane(dialog, p);
  ShowFieldTotals(dialog);
}

void RefreshAll(HWND dialog) {
  ShowAllPanes(dialog);
  RedrawPlaceList();
}

void RunStampDialog(HWND dialog, const Pane& p) {
  int index = 0;
  if (p.kind == 10 || p.kind == 8) {
    if (RootMode()) return;
    index = FieldDialogs().currentPlace;
    if (!PlaceInUse(index)) return;
  }
  SelectListSource(p.kind, index);
  LoadPlanStampData();
  if (ShowPecsetDialogBox(dialog, 0) != IDOK) return;
  if (p.kind == 1 && RootMode()) return;
  ShowPaneName(dialog, p);
}

void EditPane(HWND dialog, const Pane& p) {
  if (RootMode() && RootPane(p.kind)) return;
  if (p.kind == 1) {
    EditCircuitPageSelection(dialog);
  } else if (p.kind == 12) {
    EditTechnicalPlanSelection(dialog);
  } else {
    const int index = p.kind == 10 || p.kind == 8 ? FieldDialogs().currentPlace : 0;
    if ((p.kind == 10 || p.kind == 8) && !PlaceInUse(index)) return;
    PageSelectionRecord* record = SelectionOf(p.kind, index);
    if (!record) return;
    EditPageListSelection(dialog, p.kind, *record);
    if (p.kind == 10 || p.kind == 8) RedrawPlaceList();
  }
  ShowAllPanes(dialog);
}

void ChoosePlace(HWND dialog, LPARAM row) {
  if (row < 0 || row >= static_cast<LPARAM>(g_placeRows.size())) {
    MessageBeep(MB_OK);
    return;
  }
  FieldDialogs().currentPlace = g_placeRows[static_cast<size_t>(row)];
  ShowPlaceTexts(dialog);
  ShowPlaceKind10Pane(dialog);
  ShowPlaceKind8Pane(dialog);
  EnableMarkerButtons(dialog);
}

void PlaceSelected(HWND dialog, LPARAM row) { ChoosePlace(dialog, row); }

void PlaceDoubleClick(HWND dialog, const NMITEMACTIVATE* activate) {
  const int slot = FieldDialogs().currentPlace;
  if (!PlaceInUse(slot)) {
    MessageBeep(MB_OK);
    return;
  }
  if (activate->iSubItem == 6 && SelectionOf(10, slot)->head.pageCount > 0)
    PostMessageA(dialog, WM_COMMAND, 29057, 0);
  else if (activate->iSubItem == 7 && SelectionOf(8, slot)->head.pageCount > 0)
    PostMessageA(dialog, WM_COMMAND, 29065, 0);
  else
    MessageBeep(MB_OK);
}

void InitPlansDialog(HWND dialog) {
  if (!g_placeDefaultsKept) {
    memcpy(g_placeDefaults, PlaceListDesc().saved_widths, sizeof g_placeDefaults);
    g_placeDefaultsKept = true;
  }
  SetDlgSysMenu(dialog);
  FieldDialogsState& f = FieldDialogs();
  for (int id : {29506, 29508, 29509, 29501, 29510, 29511, 29512, 29513, 29514, 29507})
    SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(f.markedButton));
  EnableMarkerButtons(dialog);
  if (!RootMode()) {
    g_placeList = InitListControlColumns(dialog, Resources(), &PlaceListDesc(), kUserListIni);
    FillPlaceList();
  }
  ShowFieldPlanTexts(dialog);
  ShowPlaceTexts(dialog);
  ShowAllPanes(dialog);
  SetModulRc(Resources());
  RegisterDialogTips(g_plansTips, dialog,
                     {{2061, 4909}, {2063, 4910}, {29068, 4903}, {29069, 4905}, {29029, 4913}, {29040, 4923},
                      {29042, 4922}, {29506, 1411}, {29508, 1401}, {29509, 1401}, {29511, 1401}, {29512, 1401},
                      {29513, 1401}, {29514, 1401}, {29501, 1402}, {29510, 1408}, {29507, 1410}, {29401, 1127}});
  // The panes' stamp, all, none and edit buttons, as far as the set has room.
  for (const Pane& p : kPanes)
    for (const DialogTip& t : {DialogTip{p.stamp, 4906}, DialogTip{p.all, 4911}, DialogTip{p.none, 4912},
                               DialogTip{p.edit, 4913}})
      if (t.control && t.control != 29029 && t.control != 29040 && t.control != 29042)
        SetToolTipWindow(&g_plansTips, dialog, t.control, t.text, TOOLTIP_SOURCE_MODULE);
}

INT_PTR PlansCommand(HWND dialog, int id) {
  switch (id) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, id == IDOK ? 1 : 0);
      return TRUE;
    case 2082:
      OpenSelectionHelp(211);
      return TRUE;
    case 2061:
    case 2063:
      if (RootMode()) return TRUE;
      SetAllPlacesKind10State(id == 2061 ? 3 : 1);
      SetAllPlacesKind8State(id == 2061 ? 3 : 1);
      RefreshAll(dialog);
      return TRUE;
    case 29068:
    case 29069:
      SetFieldListsState(id == 29068 ? 3 : 1);
      // The next save writes the file anew.
      Selections().fileMissing = true;
      RefreshAll(dialog);
      return TRUE;
    case 29401:
      if (SelectionHost().numberPlans && SelectionHost().numberPlans(dialog, 0)) {
        ShowFieldPlanTexts(dialog);
        ShowPlaceKind10Pane(dialog);
        ShowPlaceKind8Pane(dialog);
      }
      return TRUE;
    case 29501:
      if (!RootMode()) MarkCircuit();
      RefreshAll(dialog);
      return TRUE;
    case 29508: MarkList(16, 0); RefreshAll(dialog); return TRUE;
    case 29509: MarkList(6, 0); RefreshAll(dialog); return TRUE;
    case 29510: MarkTechnical(); RefreshAll(dialog); return TRUE;
    case 29511: MarkList(18, 0); RefreshAll(dialog); return TRUE;
    case 29512: MarkList(20, 0); RefreshAll(dialog); return TRUE;
    case 29513:
    case 29514:
      if (!RootMode() && PlaceInUse(FieldDialogs().currentPlace)) MarkList(id == 29513 ? 10 : 8, FieldDialogs().currentPlace);
      RefreshAll(dialog);
      return TRUE;
    case 29506:
      MarkList(16, 0);
      MarkList(6, 0);
      if (!RootMode()) MarkCircuit();
      MarkTechnical();
      MarkList(18, 0);
      MarkList(20, 0);
      if (!RootMode()) MarkPlaces();
      RefreshAll(dialog);
      return TRUE;
    case 29507:
      if (!RootMode()) MarkPlaces();
      RefreshAll(dialog);
      return TRUE;
    default:
      break;
  }
  for (const Pane& p : kPanes) {
    if (RootMode() && RootPane(p.kind) && (id == p.stamp || id == p.none || id == p.all || id == p.edit || id == p.picture)) {
      // The stamp dialog of the circuit plans stays open to the facility field; its name is not shown.
      if (p.kind == 1 && id == p.stamp) RunStampDialog(dialog, p);
      return TRUE;
    }
    if (id == p.stamp && p.stamp) {
      RunStampDialog(dialog, p);
      return TRUE;
    }
    if (id == p.none || id == p.all) {
      SetPaneState(p.kind, id == p.all ? 3 : 1);
      ShowAllPanes(dialog);
      if (p.kind == 10 || p.kind == 8) RedrawPlaceList();
      return TRUE;
    }
    if (id == p.edit || id == p.picture) {
      EditPane(dialog, p);
      return TRUE;
    }
  }
  return FALSE;
}

// While the plans dialog runs: the facility field's dialog leaves the circuit totals as loaded.
struct RootModeScope {
  explicit RootModeScope(bool on) { Selections().rootMode = on; }
  ~RootModeScope() { Selections().rootMode = false; }
};

}  // namespace

pageoutput::PageSelectionTotals& LoadedFieldTotals() {
  PageSelections& s = Selections();
  const int slot = s.fieldSlot >= 0 && s.fieldSlot < kSelectionFields ? s.fieldSlot : 0;
  return s.fieldTotals[slot];
}

bool MarkersInUse() {
  const ApplDllVezMu* host = Host();
  return host && (host->page_state_flags & kMarkersInUse) != 0;
}

void SetCircuitListsState(int state) {
  if (RootMode()) return;
  for (int kind = 1; kind <= 4; ++kind) pageoutput::SetPageSelectionState(state, *SelectionOf(kind, 0));
  SumCircuitSelection();
}

void SetAllTechnicalPlansState(int state) {
  PageSelections& s = Selections();
  for (int p = 0; p < s.technicalCount; ++p) pageoutput::SetPageSelectionState(state, s.kind12[p]);
  SumTechnicalPlanSelection();
}

void SetAllPlacesKind10State(int state) {
  for (int slot = 0; slot < kSelectionPlaces; ++slot)
    if (PlaceInUse(slot)) pageoutput::SetPageSelectionState(state, *SelectionOf(10, slot));
}

void SetAllPlacesKind8State(int state) {
  for (int slot = 0; slot < kSelectionPlaces; ++slot)
    if (PlaceInUse(slot)) pageoutput::SetPageSelectionState(state, *SelectionOf(8, slot));
}

void SetKind6State(int state) { SetListState(6, 0, state); }
void SetKind16State(int state) { SetListState(16, 0, state); }
void SetKind18State(int state) { SetListState(18, 0, state); }
void SetKind20State(int state) { SetListState(20, 0, state); }

void SetPlaceKind10State(int state) {
  const int slot = FieldDialogs().currentPlace;
  if (!RootMode() && PlaceInUse(slot)) SetListState(10, slot, state);
}

void SetPlaceKind8State(int state) {
  const int slot = FieldDialogs().currentPlace;
  if (!RootMode() && PlaceInUse(slot)) SetListState(8, slot, state);
}

void SetFieldListsState(int state) {
  if (!RootMode()) SetCircuitListsState(state);
  SetKind6State(state);
  SetKind16State(state);
  SetKind18State(state);
  SetKind20State(state);
  SetAllTechnicalPlansState(state);
  if (!RootMode()) {
    SetAllPlacesKind10State(state);
    SetAllPlacesKind8State(state);
  }
  SumFieldSelection();
}

void ShowFieldTotals(HWND dialog) {
  const PageSelectionTotals& t = LoadedFieldTotals();
  SetNumber(dialog, 29070, t.pageTotal);
  SetNumber(dialog, 29071, t.selectedTotal);
  InvalidateRect(GetDlgItem(dialog, 29072), nullptr, FALSE);
}

void ShowKindPane(HWND dialog, int kind) {
  if (const Pane* p = PaneOf(kind)) ShowPane(dialog, *p);
  ShowFieldTotals(dialog);
}

void ShowKind6Counts(HWND dialog) { ShowKindPane(dialog, 6); }
void ShowKind16Counts(HWND dialog) { ShowKindPane(dialog, 16); }
void ShowKind18Counts(HWND dialog) { ShowKindPane(dialog, 18); }
void ShowKind20Counts(HWND dialog) { ShowKindPane(dialog, 20); }

void ShowPlaceKind10Pane(HWND dialog) {
  if (RootMode()) return;
  ShowPane(dialog, *PaneOf(10));
  ShowPaneName(dialog, *PaneOf(10));
}

void ShowPlaceKind8Pane(HWND dialog) {
  if (RootMode()) return;
  ShowPane(dialog, *PaneOf(8));
  ShowPaneName(dialog, *PaneOf(8));
}

void ShowFieldPlanTexts(HWND dialog) {
  const ProjectSettingsRecord* settings = Settings();
  const int field = settings ? settings->current_field : 0;
  char text[160];
  if (field == kFacilityField) snprintf(text, sizeof text, "-");
  else snprintf(text, sizeof text, "%i.", field);
  SetDlgItemTextA(dialog, 2021, text);
  const FieldHeaderRecord& h = common::Stores().fieldHeader;
  snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof h.id), h.id);
  SetDlgItemTextA(dialog, 2032, text);
  snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof h.name), h.name);
  SetDlgItemTextA(dialog, 2022, text);
  for (const Pane& p : kPanes) {
    if (RootMode() && RootPane(p.kind)) continue;
    if (p.kind == 10 || p.kind == 8) continue;
    ShowPaneName(dialog, p);
  }
}

void ShowPlaceTexts(HWND dialog) {
  if (RootMode()) return;
  const int slot = FieldDialogs().currentPlace;
  const MountingPlaceRecord* place = common::PlaceAt(slot + 1);
  const bool places = common::PlanData().placeCount > 0;
  Enable(dialog, 2061, places);
  Enable(dialog, 2063, places);
  if (!place) {
    for (int id : {29033, 29034, 29035}) SetDlgItemTextA(dialog, id, " -");
    return;
  }
  char text[160];
  snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof place->designation), place->designation);
  SetDlgItemTextA(dialog, 29034, text);
  snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof place->name), place->name);
  SetDlgItemTextA(dialog, 29035, text);
  const FieldHeaderRecord& h = common::Stores().fieldHeader;
  snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof h.id), h.id);
  SetDlgItemTextA(dialog, 29033, text);
}

INT_PTR CALLBACK FieldPlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogTipMessage(g_plansTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitPlansDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return PlansCommand(dialog, LOWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kPlaceList) {
        ReadListColumnWidths(item, &PlaceListDesc());
        const common::PlanDataState& d = common::PlanData();
        DrawPlaceFieldListItem(item, &PlaceListDesc(), d.places, g_placeRows.data(), static_cast<int>(g_placeRows.size()),
                               DrawPlaceRowExtras, kPlaceListColoured);
        return TRUE;
      }
      const int state = PictureState(static_cast<int>(item->CtlID));
      if (state >= 0) DrawSelectionStatePicture(item, state);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = static_cast<UINT>(FieldDialogs().cell);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kPlaceList) return FALSE;
      if (n->code == NM_DBLCLK) {
        PlaceDoubleClick(dialog, reinterpret_cast<const NMITEMACTIVATE*>(n));
        return TRUE;
      }
      ListControlNotify(dialog, kPlaceList, n, &PlaceListDesc(), PlaceSelected, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return ListSysCommandOrHelp(message, wParam, g_placeList, PlaceListDesc(), g_placeDefaults, 211);
    case WM_DESTROY:
      if (g_placeList) CloseListControl(&g_placeList, &PlaceListDesc(), kUserListIni);
      g_placeList = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// The field opened with its places and technical plans, its selection loaded; the dialog's result
// decides whether it is saved. Cancel gives the field's row its old totals.
INT_PTR FieldPlansDialog(HWND owner, int field) {
  BeginWaitCursor();
  if (common::Stores().fieldOpen) CloseFieldStore();
  PlanStateRecord* plan = PlanState();
  if (OpenFieldData(owner, field) != 0) {
    EndWaitCursor();
    return 0;
  }
  PageSelections& s = Selections();
  s.fieldSlot = field - 1;
  // The technical plan store's open makes kind 12 current: the field's own page is kept.
  const PlanStateRecord kept = plan ? *plan : PlanStateRecord{};
  OpenTechnicalPlanDataBase(owner, 0, 1);
  if (plan) *plan = kept;
  LoadSzerhelyRecords();
  BuildSzerhelyIndex();
  const PageSelectionTotals keptTotals = s.fieldTotals[field - 1];
  INT_PTR result = 0;
  if (LoadPageSelections(1) == 0) {
    if (SummaryEntry(field - 1, 0) == 0) BuildFieldMarkerSummary(field - 1);
    const int place = plan ? plan->place_number : 0;
    FieldDialogs().currentPlace = place >= 1 ? place - 1 : 0;
    EndWaitCursor();
    RootModeScope root(field == kFacilityField);
    result = DialogBoxParamA(Resources(), field == kFacilityField ? "MezoRootBox" : "MezoTervBox", owner,
                             FieldPlansDlgProc, 0);
  } else {
    EndWaitCursor();
  }
  if (result == 1) SavePageSelections();
  else s.fieldTotals[field - 1] = keptTotals;
  if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
  common::TechnicalPlans().open = false;
  CloseFieldStore();
  return result == 1 ? 1 : 0;
}

}  // namespace pageselection
