/*
 * Runs the selected checks on a worker thread and decides what each page has to be loaded and
 * saved with. StartCheckRun opens the progress window on CheckWorkerThread, which copies the
 * settings into the run state, begins the report and hands over to RunChecks. That one repairs the
 * two plan orders, passes over the pages if the mask needs it, then checks the mounting places and
 * the whole plan. A stop is noticed only where the run flag is asked between steps, and it travels
 * up as the result 1, which selects how the report is ended. The mask in the analysis run state
 * steers all of this, so it must be set before RunChecks.
 */
#include "checks/check_run.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "devices/device_references.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "run/analysis_run.h"
#include "search/place_maintenance.h"
#include "search/search_run.h"
#include "search/search_work.h"

namespace analyra {

// The row order is the order in which the report head lists the checks. WantsLayerRepair also
// finds here which repair belongs to which check.
const CheckBit kCheckBits[kCheckBitCount] = {
    {kCheckDeviceParts, 510, 0},
    {kCheckUntypedDevices, 511, 0},
    {kCheckGridCells, 512, 0},
    {kCheckGridBusWires, 513, 0},
    {kCheckGridTerminals, 514, 0},
    {kCheckWireTypes, 515, 0},
    {kCheckDeviceDataBase, 516, 0},
    {kCheckCableDataBase, 517, 0},
    {kCheckTerminalDataBase, 518, 0},
    {kCheckCabinetDataBase, 519, 0},
    {kCheckLayerFit, 520, kRepairLayerFit},
    {kCheckLayerThree, 521, kRepairLayerThree},
    {kCheckUnnamedLayer, 522, kRepairUnnamedLayer},
};

namespace {

constexpr int kCheckCaption = 413;
constexpr int kCheckTitle = 163;
constexpr int kCheckProgressText = 414;
constexpr int kCheckDoneText = 416;
// Must equal the amount CheckProgressTotal adds for each database check.
constexpr int kCheckProgressStep = 10;

bool CheckRunStopped() { return !common::PageRunMayGoOn(); }

void AdvanceCheckProgress() { StepPageProgressBar(kCheckProgressStep); }

}  // namespace

CheckRunState& CheckRun() {
  // A single instance lives as long as the module, so the loaded names and the last group count
  // carry over from run to run.
  static CheckRunState state;
  return state;
}

// Returns a reference into the analysis run state, so assigning to the result changes the mask
// that every check reads.
int32_t& CheckMask() { return AnalysisRun().checkMask; }

bool WantsRecordChecks(int32_t mask) {
  return (mask & (kCheckWireTypes | kCheckLayerFit | kCheckLayerThree | kCheckUnnamedLayer)) != 0;
}

// Both bits of a row must be set: 0x802000 asks for the layer fit check with its repair and gives
// true, while 0x800000 alone gives false.
bool WantsLayerRepair(int32_t mask) {
  for (const CheckBit& b : kCheckBits)
    if (b.repair && (mask & (b.bit | b.repair)) == (b.bit | b.repair)) return true;
  return false;
}

bool WantsPageLoop(int32_t mask) {
  return (mask & (kCheckDeviceParts | kCheckGridCells | kCheckGridBusWires | kCheckGridTerminals)) != 0 ||
         WantsRecordChecks(mask);
}

// Layers 1 to 3 are refused even when named. With names on layers 4, 5 and 9, layer 9 returns 9,
// while 7 (unnamed) and 10 (above the highest) return 0.
int ValidLayerNumber(int layer, const DrawingSizeBlock* sizes) {
  if (!sizes || layer < 4 || layer > DC_LAYER_COUNT) return 0;
  int highest = 0;
  for (int l = 4; l <= DC_LAYER_COUNT; ++l)
    if (sizes->layerNames[l - 1][0]) highest = l;
  if (layer > highest || !sizes->layerNames[layer - 1][0]) return 0;
  return layer;
}

int ValidLayerNumber(int layer) {
  const ApplDllVezMu* host = common::Module().host;
  return ValidLayerNumber(layer, host ? host->drawing_size : nullptr);
}

// The run's pages: page by page, each loaded (with its drawing records when a record check is
// chosen), checked and saved (with its drawing only when a layer repair is chosen).
int RunChecks() {
  // Comes first because it resets the progress counters and works out the expected layers and
  // repair targets before any page is checked.
  PrepareCheckRun(1);
  SetProgressMessageText(SearchModuleText(kCheckProgressText, "").c_str());
  // The order is listed once before the repair and once after it, so the report shows both states.
  // The bus wires below follow the same pattern.
  if (IsTerminalStripOrderInconsistent()) {
    WriteErrorReportMessage(812, -1, 0, 0);
    ListTerminalStripOrder(551);
    RepairTerminalStripOrder();
    ListTerminalStripOrder(552);
  }
  if (IsBusWireOrderInconsistent()) {
    WriteErrorReportMessage(813, -1, 0, 0);
    ListBusWireOrder(551);
    RepairBusWireOrder();
    ListBusWireOrder(552);
  }
  set_draw_maszk(1);
  const int pages = AnalysisRun().pageCount;
  if (WantsPageLoop(CheckMask())) {
    // Both flags are fixed for the whole pass: record checks load the drawing records, but the
    // drawing is written back only when a repair may have changed it.
    const int full = WantsRecordChecks(CheckMask()) ? 1 : 0;
    const int drawing = WantsLayerRepair(CheckMask()) ? 1 : 0;
    for (int page = 1; page <= pages; ++page) {
      if (CheckRunStopped()) return 1;
      LoadAnalysisPage(page, full, 1);
      if (CheckRunStopped()) return 1;
      RunPageChecks();
      // A stop seen here leaves before SaveAnalysisPage, so this loop does not save what the
      // checks changed on the current page.
      if (CheckRunStopped()) return 1;
      SaveAnalysisPage(page, drawing);
      if (CheckRunStopped()) return 1;
    }
  }
  // Starting from -1 means the places are saved only when CheckPlaceElements itself reports 2.
  int placesChanged = -1;
  CheckPlaceElements(&placesChanged);
  if (placesChanged == 2) SaveSzerhelyRecords(-1);
  if (CheckRunStopped()) return 1;
  RunSelectedChecks();
  // RunSelectedChecks returns nothing, so the flag is asked again to tell a stopped run from a
  // completed one.
  return CheckRunStopped() ? 1 : 0;
}

// The page checks of the page just loaded: the device part repair, the grid checks and the
// drawing-record checks.
void RunPageChecks() {
  const int32_t mask = CheckMask();
  // The part repair comes before the grid checks because it rewrites the grid cells they then
  // read.
  if (mask & kCheckDeviceParts) RepairDevicePartsOnPage();
  if (mask & (kCheckGridCells | kCheckGridBusWires | kCheckGridTerminals)) CheckPageGrid();
  if (WantsRecordChecks(mask)) CheckPageRecords();
}

void RunSelectedChecks() {
  const ProjectSettingsRecord* s = common::Module().settings;
  // Runs whatever the mask holds; without a settings record the optical argument is 0.
  CheckQualifiedSymbolVersions(s ? s->full_run_optical : 0);
  const int32_t mask = CheckMask();
  if (mask & kCheckDeviceParts) {
    if (CheckRunStopped()) return;
    // Zero or below counts as opened; a positive result is itself the number of the message to
    // report.
    const int opened = OpenAparatFile(0);
    if (opened <= 0) {
      CheckDeviceTerminalNames();
      DataBaseUnitClose(14);
    } else {
      // A list that cannot be opened skips the terminal names and leaves the run flag as it is,
      // so that a stop pressed meanwhile still ends the run.
      WriteErrorReportMessage(opened, -1, 0, 0);
      WriteErrorReportLine(REPORT_CONTINUATION,
                           "Nincs elv\xe9gezve a k\xe9sz\xfcl\xe9kek csatlakoz\xe1si pontjainak az ellen\xf5rz\xe9se!");
    }
    if (CheckRunStopped()) return;
    // Runs even when the list could not be opened, since only the terminal names depend on it.
    CheckDevicePlacements();
    if (CheckRunStopped()) return;
  }
  if (mask & kCheckUntypedDevices) {
    CheckDevicesWithoutType();
    if (CheckRunStopped()) return;
  }
  struct WholePlanCheck {
    int32_t bit;
    void (*run)();
  };
  // The databases are checked in this order. The progress step follows the stop test, so a check
  // cut short does not advance the bar.
  const WholePlanCheck kDataBaseChecks[] = {
      {kCheckDeviceDataBase, CheckPlanDevices},
      {kCheckCableDataBase, CheckPlanCables},
      {kCheckTerminalDataBase, CheckTerminalDataBaseVersions},
      {kCheckCabinetDataBase, CheckCabinetSymbolVersions},
  };
  for (const WholePlanCheck& check : kDataBaseChecks) {
    if (!(mask & check.bit)) continue;
    check.run();
    if (CheckRunStopped()) return;
    AdvanceCheckProgress();
  }
}

DWORD WINAPI CheckWorkerThread(LPVOID) {
  CheckRunState& c = CheckRun();
  // Mask and repair layers are copied at the start, so the run works from its own values. Without
  // a settings record the previous ones remain in force.
  if (const ProjectSettingsRecord* s = common::Module().settings) {
    CheckMask() = s->check_mask;
    c.repairLayer1 = s->repair_layer_1;
    c.repairLayer2 = s->repair_layer_2;
  }
  // A nonzero result ends the thread before any check and without either of the EndRun calls.
  if (BeginRunReport(kCheckCaption, "Ellen\xf5rz\xe9s", kCheckTitle, "Ellen\xf5rz\xe9s jelent\xe9se", kCheckDoneText) != 0)
    return 0;
  if (RunChecks() != 0) {
    EndRunStopped(true);
    return 0;
  }
  EndRunNormally(kCheckDoneText);
  return 0;
}

void StartCheckRun() {
  if (!PrepareSideRun(kCheckRunStepCode)) return;
  CheckRun().checkMode = 0;
  // Blocks until the window has closed, so the tool call below comes after the run.
  OpenRunProgressWindow(CheckWorkerThread);
  ApplPageToolSet(-1, 0, 0);
}

}  // namespace analyra
