// The page-link jump (see page_link_jump.h).
#include "search/page_link_jump.h"

#include <windows.h>

#include <drawcore.h>
#include <hubrix/launcher.h>

#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "pageconnect/element_tool_jump.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/connect_targets.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/field_connect.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_link.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int32_t kTargetShown = 0x40000;

void SetHostCurrentPoint(double x, double y) {
  ApplDllVezMu* host = Host();
  if (host && host->drawing_settings) host->drawing_settings->currentPoint = DrawPoint{x, y};
}

// The cell right below a bus-wire end: its own LOG_Wire word names the page and cell.
CellLinkTarget BelowBusWireTarget(int c, int r) {
  CellLinkTarget t;
  if (r < 1 || !IsLinkBusWireCell(c, r - 1) || IsLinkBusWireCell(c, r) || IsRightOfBusWireCell(c, r)) return t;
  const uint32_t wire = WireOf(c, r);
  if (wire == 0 || (HaloOf(c, r) & kHaloConnectPoint)) return t;
  t.page = static_cast<int>((wire >> 7) & 0x1FF);
  t.column = static_cast<int>((wire >> 16) & 0xFF);
  t.row = static_cast<int>((wire >> 24) & 0xFF);
  if (t.page == 0 || t.column == 0) return t;
  const ProjectSettingsRecord* s = Settings();
  t.field = s ? s->current_field : 0;
  t.cursor = (KiegOf(c, r - 1) & kKiegBusVertical) ? "GoDown" : "GoRight";
  t.has = true;
  return t;
}

// The link of the cell: a page connection element, a bus-wire cell (upwards for a vertical one),
// the cell right of one, or the cell below one.
CellLinkTarget PageLinkTargetAt(int c, int r) {
  if (!sheet::OnGrid(c, r)) return CellLinkTarget();
  CellLinkTarget t = CellLinkTargetOf(c, r);
  if (t.has) {
    if (!IsLinkPageConnectCell(c, r) && IsLinkBusWireCell(c, r) && (KiegOf(c, r) & kKiegBusVertical)) t.cursor = "GoUp";
    return t;
  }
  if (IsLinkPageConnectCell(c, r) || IsLinkBusWireCell(c, r) || IsRightOfBusWireCell(c, r)) return t;
  return BelowBusWireTarget(c, r);
}

// The target page shown in the current field.
void ShowPageOfCurrentField(int page) {
  if (page == PageConnectCurrentPage()) return;
  SaveLinkPage();
  if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
  ShowLinkPage(page);
  SetDrawingSize();
  SetSrollButtom();
}

// The target field opened in place of the current one with its plan data; false (the previous
// field open again) when it cannot be opened.
bool OpenTargetField(int field) {
  const int previous = PageConnectCurrentField();
  if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
  SaveDeviceNumberRegister();
  if (SwitchToField(MainWindow(), field) == 0) {
    if (ProjectSettingsRecord* s = Settings()) s->change_marker = 1;
    LoadDeviceNumberRegister();
    ReleaseLogicalBlockBuffers();  // a block selection belongs to the field it was made in
    LoadPlanWireTable();
    return true;
  }
  ReopenField(MainWindow(), previous);
  return false;
}

// The field's command state (its write right) may differ from the last one: the toolbar follows.
void FollowCommandState() {
  ApplDllVezMu* host = Host();
  if (!host) return;
  ModuleFrame& f = Frame();
  if (host->plan_writable == f.commandState) return;
  f.commandState = host->plan_writable;
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(f.commandState)));
  EnabledToolBarAll();
}

}  // namespace

void UpdatePageLinkCursor() {
  JumpTargetState& j = PageConnect().jump;
  j.field = j.page = -1;
  j.x = j.y = 0;
  ApplDllVezMu* host = Host();
  if (host) host->menu_state_bits &= ~kTargetShown;
  PointingCursor("GoDown");  // the cursors are loaded on the first call
  DrawPoint pointer{};
  GetRubPoint(&pointer);
  int c = 0, r = 0;
  PointToPageGridCell(pointer.x, pointer.y, &c, &r);
  const CellLinkTarget t = PageLinkTargetAt(c, r);
  if (!t.has) {
    SetPointInputCursor(nullptr);
    return;
  }
  SetPointInputCursor(PointingCursor(t.cursor));
  j.field = t.field;
  j.page = t.page;
  if (t.field >= 1 && t.field <= 255 && t.page > 0) {
    if (host) host->menu_state_bits |= kTargetShown;
    PageGridCellToPoint(t.column, t.row, &j.x, &j.y);
  }
  j.pickedX = pointer.x;
  j.pickedY = pointer.y;
}

int OpenFoundPage() {
  const JumpTargetState j = PageConnect().jump;
  if (j.page < 1 || j.field < 1 || j.field > 255) return 0;
  DesignationWindowClear(0);
  if (j.field == PageConnectCurrentField()) {
    ShowPageOfCurrentField(j.page);
    return 1;
  }
  if (!OpenTargetField(j.field)) {
    SetHostCurrentPoint(j.pickedX, j.pickedY);
    return 0;
  }
  ShowLinkPage(j.page);
  LoadPlanMarkerText();
  FollowCommandState();
  SetDrawingSize();
  SetSrollButtom();
  return 1;
}

int OpenFieldPage(int field, int page) {
  JumpTargetState& j = PageConnect().jump;
  j.field = field;
  j.page = page;
  ApplDllVezMu* host = Host();
  if (host && host->drawing_settings) {
    j.pickedX = host->drawing_settings->currentPoint.x;
    j.pickedY = host->drawing_settings->currentPoint.y;
  }
  return OpenFoundPage();
}

int GoToFoundPage() {
  if (!OpenFoundPage()) return 0;
  const JumpTargetState j = PageConnect().jump;
  SetHostCurrentPoint(j.x, j.y);
  ElementToolJumpCellState& cell = ElementToolJumpCell();
  cell.set = 1;
  PointToPageGridCell(j.x, j.y, &cell.column, &cell.row);
  POINT screen{0, 0};
  PointFromUserToSreen(j.x, j.y, &screen);
  if (HWND main = MainWindow()) ClientToScreen(main, &screen);
  SetCursorPos(screen.x, screen.y);
  return 1;
}

}  // namespace schemora
