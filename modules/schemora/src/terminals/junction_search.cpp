// The junction point search (see junction_search.h). The chaining page of the search dialog comes
// later; the dialog lists the junction points of the place.
#include "terminals/junction_search.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_manager.h"
#include "frame/circuit_state.h"
#include "grid/cell_bits.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"

namespace schemora {

JunctionSearchState& JunctionSearch() {
  static JunctionSearchState state;
  return state;
}

namespace {

constexpr int kCommand = 16002, kNoListMessage = 308, kStopIcon = 16;
constexpr int kPointList = 1652;
constexpr int kPointMarker = 4, kCellMarker = 5;
constexpr int kPages = 512;

int CurrentPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

// Grid guards of positions that come from list files: columns 0..79, rows 0..49.
bool OnSheet(int page, int column, int row) {
  return page >= 1 && page <= kPages && column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

void Frame(int column, int row) { DrawCellRangeHighlight(column, row, column, row, -2.5, -2.5, 2.5, 2.5, 1, 1, 1); }

void FillPoints(HWND dialog) {
  HWND list = GetDlgItem(dialog, kPointList);
  if (!list) return;
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 200;
  column.pszText = const_cast<char*>("");
  ListView_InsertColumn(list, 0, &column);
  const JunctionList* points = common::JunctionLists().junctions;
  const int count = points ? points->header.count : 0;
  for (int i = 0; i < count && i < kJunctionRecords; ++i) {
    const JunctionRecord& p = points->records[i];
    char text[64];
    snprintf(text, sizeof text, "%i. %i/%i,%i", i + 1, p.page, p.column, p.row);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = text;
    ListView_InsertItem(list, &item);
  }
}

INT_PTR CALLBACK JunctionSearchDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      JunctionSearch() = JunctionSearchState();
      FillPoints(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        HWND list = GetDlgItem(dialog, kPointList);
        JunctionSearch().point = list ? static_cast<int>(ListView_GetNextItem(list, -1, LVNI_SELECTED)) : -1;
        EndDialog(dialog, 1);
      } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int SwitchToPlanPage(int page) {
  if (page < 1 || page > kPages) return 0;
  if (page == CurrentPage()) return 1;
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
  const JunctionList* points = common::JunctionLists().junctions;
  if (!points || index < 0 || index >= points->header.count || index >= kJunctionRecords) return;
  const JunctionRecord& p = points->records[index];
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
    if (sheet::GetCellPairPartner(c, r, &pc, &pr)) Frame(pc, pr);
    AddCellHighlightMarker(kCellMarker, c, r);
  };
  frameTerminal(column, row);
  if (sameTerminal && sheet::IsConnectPointCell(column, row)) {
    const uint32_t number = (LeirOf(column, row) >> 8) & 0x3FFu;
    int border = 0, panel = 0;
    const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
    const int strip = sheet::GetCellPanelNumber(column, row);
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c) {
        if ((c == column && r == row) || !sheet::IsConnectPointCell(c, r)) continue;
        if (sheet::IsCellPairSecond(c, r) && !sheet::IsCellPairFirst(c, r)) continue;
        if (((LeirOf(c, r) >> 8) & 0x3FFu) != number || sheet::GetCellPanelNumber(c, r) != strip) continue;
        if (sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &panel) != place) continue;
        frameTerminal(c, r);
      }
  }
  WindowRedraw();
}

void JunctionSearchCommand() {
  PressedToolBar(kCommand);
  ClearHighlightMarkers(0);
  const PlanStateRecord* plan = PlanState();
  const int place = plan && plan->place_number > 0 ? plan->place_number : 1;
  if (OpenJunctionListFile(0, 0) != -1) {
    StrovanBoxQuestion(MainWindow(), Resources(), kNoListMessage, "", kStopIcon, 0);
    EnabledToolBarAll();
    return;
  }
  if (OpenConectionFile(0, 0) != -1) {
    DataBaseUnitClose(common::fieldfiles::kJunctionUnit);
    EnabledToolBarAll();
    return;
  }
  LoadPlaceJunctionList(place);
  const INT_PTR answer = DialogBoxParamA(Resources(), "AtkotesKeresBox", MainWindow(), JunctionSearchDlg, 0);
  if (answer == 1) {
    const JunctionList* points = common::JunctionLists().junctions;
    const int point = JunctionSearch().point;
    if (points && point >= 0 && point < points->header.count) ShowJunctionPoint(point);
  }
  DataBaseUnitClose(common::fieldfiles::kConectionUnit);
  DataBaseUnitClose(common::fieldfiles::kJunctionUnit);
  EnabledToolBarAll();
}

}  // namespace schemora
