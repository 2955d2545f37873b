// The chart module's table of commands and its window procedure (internal to the module: the entry
// puts it into the host's slot). The rows, their pre-steps and the page-service handlers are the
// drawing modules' frame's (libs/drawmodule/).
#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>
#include <hubrix/messages.h>

#include "chart_steps.h"
#include "base/chartix_state.h"
#include "common/entry/module_hooks.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/drawmodule/common_rows.h"
#include "libs/drawmodule/module_window.h"
#include "libs/drawmodule/page_rows.h"
#include "module_frame.h"
#include "records/plan_state_record.h"

namespace chartix {
namespace {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using P = drawmodule::PreSteps;
using namespace drawmodule;  // the page-service handlers

constexpr int kSheetRedraw = 4;
constexpr int kSwitchButton = 13502;

CommandResult AboutCommand(const Command& c) {
  ShowModuleAbout(c.window);
  return Consumed();
}

CommandResult RedrawSheetCommand(const Command&) {
  SetDrawing(MainWindow(), kSheetRedraw);
  return Consumed();
}

CommandResult ChartDialogCommand(const Command&) {
  ShowChartDialog();
  return Consumed();
}

CommandResult SwitchKindCommand(const Command&) {
  SwitchTableKind(false);
  return Consumed();
}

// 13503 runs as 13502 does, its kind chosen in the box; the switch's button is the one pressed.
CommandResult ChooseKindCommand(const Command& c) {
  DesignationWindowClear(c.id);
  if (IsPointInputFlag() == 0) LastCommand(c.id);
  PointInputEndStart(1);
  PressedToolBar(kSwitchButton);
  SwitchTableKind(true);
  EnabledToolBarExact(kSwitchButton);
  PointInputEndStart(0);
  return Consumed();
}

// 8805, a page of the page tree: the low word of lParam names the series (0 the current one), the
// high word the page. A move into the other series loads that series' title block, page counts,
// stamp data and marker texts, as the kind switch does, so that nothing of the series left behind
// is later stored under the new one; within a series the title block changes when page 1 is left
// or entered (the first sheet has its own).
CommandResult TreePageOfSeriesCommand(const Command& c) {
  PlanStateRecord* plan = PlanState();
  const int kind = LOWORD(c.lParam);
  const int target = HIWORD(c.lParam);
  if (!plan) return drawmodule::TreePageCommand(c);
  const int currentKind = plan->chart_kind == kDeviceTables ? kDeviceTables : kCableTables;
  const int wanted = kind == 0 ? currentKind : (kind == kDeviceTables ? kDeviceTables : kCableTables);
  if (wanted == currentKind) return drawmodule::TreePageCommand(c);
  DesignationWindowClear(c.id);
  if (IsPointInputFlag() == 0) LastCommand(c.id);
  PointInputEndStart(1);
  SaveCurrentPlanPage(plan->current_page);
  SaveEmblemPage(plan->plan_kind, plan->current_page, 1);
  RememberSeriesPage();
  SelectChartTableKind(wanted);
  LoadSeriesData(target);
  LoadPlanPage(target);
  plan->change_marker = 1;
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
  PointInputEndStart(0);
  return Consumed();
}

const CommandEntry kChartTable[] = {
    {1007, 1007, P::T, kStepNoDesignationClear, 0, RedrawSheetCommand, "redraw the sheet"},
    {8805, 8805, P::Own, 0, 0, TreePageOfSeriesCommand, "go to page of the page tree"},
    {13501, 13501, P::B, 0, 0, ChartDialogCommand, "chart dialog \"AramTablaBox\""},
    {13502, 13502, P::T, kStepPressButton, 0, SwitchKindCommand, "switch between the table series"},
    {13503, 13503, P::Own, 0, 0, ChooseKindCommand, "table series \"AramTablaKijelolBox\""},
    {32121, 32121, P::D, 0, 0, AboutCommand, "About box"},
};
constexpr int kChartRowCount = sizeof kChartTable / sizeof kChartTable[0];

HMENU MenuBar() { return State().menuBar; }
HMENU ModuleMenu() { return State().menu; }
const char* HelpPath() { return State().helpPath; }
void UpdateMenu(int) { UpdateChartMenu(); }

}  // namespace

const drawmodule::Binding& ChartixBinding() {
  static const drawmodule::Binding binding = {
      {kChartTable, kChartRowCount, nullptr, 0, &drawmodule::PageAndMarkerRows()},
      ReleaseModuleOnClose, UpdateMenu, MenuBar, ModuleMenu, HelpPath, nullptr, false};
  return binding;
}

}  // namespace chartix

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return drawmodule::ModuleWindowProc(chartix::ChartixBinding(), window, message, wParam, lParam);
}
