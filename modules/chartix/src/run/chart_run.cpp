// The chart module's generation run and its worker.
#include "run/chart_run.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "base/chartix_state.h"
#include "cabletable/cable_tables.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/entry/analysis_state_block.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/report/error_report.h"
#include "common/titleblock/emblem_pages.h"
#include "frame/chart_steps.h"
#include "frame/module_frame.h"
#include "gost/gost_device_list.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "run/chart_dialog.h"
#include "run/sheet_passes.h"

namespace chartix {
namespace {

constexpr int kReportTitle = 151;
constexpr int kStoppedMessage = 801;
constexpr int kDeviceUnit = 2;
constexpr int kTableLayer = 4;
constexpr DWORD kRowBlockBytes = 5719218;
constexpr DWORD kEntryBlockBytes = 64000;
constexpr DWORD kColumnBlockBytes = 86510;
const char kProgressTemplate[] = "TervGeneralas";
const char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";

std::string RunCentralText(int id, const char* fallback) {
  char buffer[256] = {0};
  snprintf(buffer, sizeof buffer, "%s", fallback);
  VrSysString(id, buffer, sizeof buffer);
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::string RunSlot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }


// The project's ".All" folder, where its device master lies.
std::string ProjectDataFolder() {
  const Ond* ond = TheOnd();
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& s = *ond->system_state;
  return RunSlot(s.projects_folder, sizeof s.projects_folder) + RunSlot(s.project_name, sizeof s.project_name) + ".All\\";
}

// The write layer, also as the drawing-size block keeps it.
void SetChartWriteLayer(int layer) {
  SetWriteLayer(layer);
  const ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->currentLayer = static_cast<int16_t>(layer);
}

void ResetWriteLayer() { SetChartWriteLayer(kTableLayer); }

bool RunStopped() { return !common::PageRunMayGoOn(); }

void EndChartRun() {
  ChartRun().runs++;
  ChartRun().active = 0;
  common::SetPageRunBusy(false);
}

// Stop path: message 801 into the report, the report closed, the progress window told to close.
void StopChartRun(bool reportOpen) {
  ResetWriteLayer();
  if (reportOpen) {
    WriteErrorReportMessage(kStoppedMessage, -1, -1, -1);
    DataBaseSetErrorMapping(nullptr);
    ChartRun().errors = CloseErrorReport();
  }
  ChartRun().stopped = true;
  State().pageDisplay = 1;
  HWND progress = common::PageRun().progress;
  EndChartRun();
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
}

void KeepRunRows(const DeviceTableRows& table) {
  ChartRunState& run = ChartRun();
  run.rows.clear();
  run.rowsLeftOut = table.leftOut;
  for (int r = 0; r < table.count; ++r)
    run.rows.push_back({RunSlot(table.rows[r].designation, sizeof table.rows[r].designation), table.rows[r].place,
                        table.rows[r].typeNumber});
}

struct DeviceRunBlocks {
  void* rows = nullptr;
  void* entries = nullptr;
  void* columns = nullptr;
  ~DeviceRunBlocks() {
    ZarvoMemFree(&rows);
    ZarvoMemFree(&entries);
    ZarvoMemFree(&columns);
  }
};

// The device pass; false when it took the stop path's way (a database or memory failure, a sheet
// that could not be stored, or the run flag cleared). A pass that ended on a sheet it could not
// store cuts no page: the series' later sheets stay.
bool DevicePass() {
  ClearPageTitleTexts();
  SelectChartTableKind(kDeviceTables);
  LoadPlanPageCounts();
  if (OpenMasterDataFile(kDeviceUnit, ProjectDataFolder().c_str(), MASTERDATA_DEVICES, "Keszulek", kDeviceSignature, 0) < 0)
    return false;
  bool ok = false;
  {
    DeviceRunBlocks blocks;
    if (ZarvoMemLock(&blocks.rows, kRowBlockBytes) && ZarvoMemLock(&blocks.entries, kEntryBlockBytes) &&
        ZarvoMemLock(&blocks.columns, kColumnBlockBytes)) {
      DeviceTableRows table;
      table.rows = static_cast<DeviceTableRow*>(blocks.rows);
      table.room = static_cast<int>(kRowBlockBytes / sizeof(DeviceTableRow));
      const RowSwitches switches = CurrentRowSwitches();
      SetProgressMessageText(ResourceText(155, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok \xedr\xe1sa").c_str());
      CollectDeviceTableRows(table, switches);
      if (!RunStopped()) {
        SetProgressMessageText(ResourceText(156, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok rendez\xe9se").c_str());
        SetProgressItemText("-");
        SortDeviceTableRows(table, switches);
      }
      KeepRunRows(table);
      if (!RunStopped())
        SetProgressMessageText(ResourceText(157, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok rajzol\xe1sa").c_str());
      if (!RunStopped() && WriteDeviceTableSheets(table, GostStandard() ? WriteGostElementList : nullptr) > 0 &&
          !DeviceSheets().saveFailed) {
        // The sheet writer leaves its last sheet current: the pages after it go.
        DeleteSurplusPageFiles();
        SavePageTitleTexts();
      }
      ok = !RunStopped() && !DeviceSheets().saveFailed;
    }
  }
  DataBaseUnitClose(kDeviceUnit);
  return ok;
}

bool CablePass() {
  ClearPageTitleTexts();
  SelectChartTableKind(kCableTables);
  LoadPlanPageCounts();
  if (WriteCableTableSheets() > 0 && !CableTables().saveFailed) {
    DeleteSurplusPageFiles();
    SavePageTitleTexts();
  }
  return !RunStopped() && !CableTables().saveFailed;
}

// The sheet shown after the run: the series and page of the start when the run ended on the other
// series after both passes, else the remembered page of the series it ended on; limited to the
// series' page count, at least 1. The title block is the one of the page shown.
void ShowPageAgain(bool deviceRun, bool cableRun) {
  ChartRunState& run = ChartRun();
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  int page;
  if (deviceRun && cableRun && plan->chart_kind != run.startKind) {
    RememberSeriesPage();
    SelectChartTableKind(run.startKind);
    LoadPlanPageCounts();
    page = run.startPage;
  } else {
    page = plan->chart_kind == kDeviceTables ? plan->page_of_kind_3 : plan->page_of_kind_4;
  }
  const int count = common::Pages().pageCount;
  if (page > count) page = count;
  if (page < 1) page = 1;
  plan->current_page = static_cast<int16_t>(page);
  LoadSeriesData(page);
  // Marked as loaded for a difference check while the differences are shown.
  common::LoadPlanPageForRun(page);
  set_draw_maszk(1);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  if (MainWindow()) InvalidateRect(MainWindow(), nullptr, TRUE);
  UpdatePageNavigationButtons();
}

void ShowRunTotals(int errors) {
  HWND progress = common::PageRun().progress;
  if (!progress) return;
  char count[300];
  snprintf(count, sizeof count, "%s %i.", RunCentralText(152, "Hib\xe1k sz\xe1ma:").c_str(), errors);
  SetDlgItemTextA(progress, common::kProgressMessageItem, RunCentralText(151, "K\xe9sz").c_str());
  SetDlgItemTextA(progress, common::kProgressStepItem, count);
  SetDlgItemTextA(progress, IDCANCEL, RunCentralText(153, "Bez\xe1r").c_str());
}

}  // namespace

ChartRunState& ChartRun() {
  static ChartRunState state;
  return state;
}

bool ChartRunActive() { return ChartRun().active != 0; }

bool DeviceRunWanted(int mode) {
  const ProjectSettingsRecord* s = Settings();
  return mode == kDeviceRun || (mode == kFullRun && s && s->chart_build_device_tables);
}

bool CableRunWanted(int mode) {
  const ProjectSettingsRecord* s = Settings();
  return mode == kCableRun || (mode == kFullRun && s && s->chart_build_cable_tables);
}

void WriteChartReportHead(bool deviceRun, bool cableRun) {
  std::vector<std::string> lines = {"  " + RunCentralText(115, "T\xe1" "bl\xe1zatok k\xe9sz\xedt\xe9se") + " "};
  if (deviceRun) lines.push_back(std::string(24, ' ') + RunCentralText(221, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok"));
  if (cableRun) lines.push_back(std::string(24, ' ') + RunCentralText(222, "K\xe1" "bel t\xe1" "bl\xe1zatok"));
  common::WriteErrorReportText(lines);
  WriteErrorReportStartTime();
}

void StartChartRun(int mode) {
  ChartRunState& run = ChartRun();
  // One run at a time.
  if (run.active || common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  Ond* ond = TheOnd();
  ProjectSettingsRecord* s = Settings();
  if (!ond || !s) return;
  run.mode = mode;
  ModuleState& m = State();
  POINT position = {m.stateBlock.chart_x, m.stateBlock.chart_y};
  const POINT before = position;
  common::RunGenerationProgress(run.dialog, kProgressTemplate, ChartRunWorker, &position, s->device_report_switch != 0);
  run.active = 0;
  if (position.x != before.x || position.y != before.y) {
    m.stateBlock.chart_x = position.x;
    m.stateBlock.chart_y = position.y;
    m.stateBlock.change_marker = common::kStateBlockChanged;
  }
}

}  // namespace chartix

using namespace chartix;

DWORD WINAPI ChartRunWorker(LPVOID) {
  ChartRunState& run = ChartRun();
  PlanStateRecord* plan = PlanState();
  ProjectSettingsRecord* s = Settings();
  run.active = 1;
  run.stopped = false;
  run.startKind = plan && plan->chart_kind == kDeviceTables ? kDeviceTables : kCableTables;
  run.startPage = plan ? plan->current_page : 1;
  RememberSeriesPage();
  State().pageDisplay = 0;
  common::SetPageRunBusy(true);

  const std::string name = s ? common::ReportFileBaseName(s->device_report_name, sizeof s->device_report_name, "Tables")
                             : std::string("Tables");
  const std::string title = ResourceText(kReportTitle, "\xc1ramk\xf6ri t\xe1" "bl\xe1zatok");
  const int field = s ? s->current_field : 0;
  if (OpenErrorReport(common::PageRun().progress, field, name.c_str(), title.c_str()) != 0) {
    StopChartRun(false);
    return 0;
  }
  const bool deviceRun = DeviceRunWanted(run.mode), cableRun = CableRunWanted(run.mode);
  WriteChartReportHead(deviceRun, cableRun);
  DataBaseSetErrorMapping(WriteErrorReportLine);
  if ((deviceRun || cableRun) && plan) SaveCurrentPlanPage(plan->current_page);
  if (RunStopped() || (deviceRun && !DevicePass()) || RunStopped() || (cableRun && !CablePass()) || RunStopped()) {
    StopChartRun(true);
    return 0;
  }
  State().pageDisplay = 1;
  ResetWriteLayer();
  ShowPageAgain(deviceRun, cableRun);
  DataBaseSetErrorMapping(nullptr);
  const int errors = CloseErrorReport();
  run.errors = errors;
  ShowRunTotals(errors);
  if (ChartSoundSwitch()) common::PlayRunEndSound(errors);
  LoadPlanMarkerText();
  EndChartRun();
  return 0;
}
