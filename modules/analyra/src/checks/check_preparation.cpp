// The start of a check run: the progress bar sized for the chosen checks, the layers the
// drawing-record checks compare against, and the chosen checks named at the head of the report.
#include <string.h>

#include <string>

#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>

#include "checks/check_run.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "run/analysis_run.h"
#include "search/search_work.h"

namespace analyra {

namespace {

// The number of the layer named `name` (the 32-character names of the drawing-size block); 0 none.
int CheckLayerByName(const DrawingSizeBlock* sizes, const char* name) {
  // An empty name returns 0 before the search, because strncmp would otherwise find it equal to
  // the first layer without a name.
  if (!sizes || !name[0]) return 0;
  // Layer numbers start at 1 while the name array starts at 0, so layer l has its name at l - 1.
  // With duplicate names the lowest layer number is returned.
  for (int l = 1; l <= DC_LAYER_COUNT; ++l)
    if (strncmp(sizes->layerNames[l - 1], name, sizeof sizes->layerNames[l - 1]) == 0) return l;
  return 0;
}

}  // namespace

// Each term has to match the steps the checks take, or the bar ends early or late. Mask 0x4 on 20
// pages gives 20 for the page loop, 20 for the grid check and 20 from the last line, 60 in all;
// mask 0x40 with 30 groups gives 30 + 10 = 40.
int CheckProgressTotal(int32_t mask, int pages, int groups) {
  const bool loop = WantsPageLoop(mask);
  int total = loop ? pages : 0;
  if (mask & kCheckDeviceParts) total += groups + pages;
  if (mask & kCheckDeviceDataBase) total += groups;
  if (mask & kCheckUntypedDevices) total += groups;
  for (int32_t bit : {kCheckGridCells, kCheckGridBusWires, kCheckGridTerminals, kCheckWireTypes})
    if (mask & bit) total += pages;
  // The 10 is the step RunSelectedChecks takes after each database check that was not stopped.
  for (int32_t bit : {kCheckDeviceDataBase, kCheckCableDataBase, kCheckTerminalDataBase, kCheckCabinetDataBase})
    if (mask & bit) total += 10;
  for (int32_t bit : {kCheckLayerFit, kCheckLayerThree, kCheckUnnamedLayer})
    if (mask & bit) total += pages;
  if (loop) total += pages;
  return total;
}

void PrepareCheckRun(int first) {
  CheckRunState& c = CheckRun();
  // The four names are read once and then kept for later runs; the layer numbers are looked up
  // again on every call, as the drawing-size block may differ by then.
  if (!c.namesLoaded) {
    for (int k = 0; k < 4; ++k) {
      char name[32] = {};
      PlanString(236 + k, name, sizeof name);
      memcpy(c.expectedNames[k], name, sizeof name);
      c.expectedNames[k][31] = 0;
    }
    c.namesLoaded = true;
  }
  const int pages = AnalysisRun().pageCount;
  common::PageRunState& run = common::PageRun();
  if (first) run.counter = run.total = 0;
  // These three bits are the ones whose progress depends on the group count. For other masks the
  // old count stays, and CheckProgressTotal does not use it.
  if (CheckMask() & (kCheckDeviceParts | kCheckUntypedDevices | kCheckDeviceDataBase)) {
    ReadGroupIndexTable(common::Stores().fieldUnit);
    c.groupCount = common::Devices().codeCount;
  }
  run.total += CheckProgressTotal(CheckMask(), pages, c.groupCount);

  const ApplDllVezMu* host = common::Module().host;
  const DrawingSizeBlock* sizes = host ? host->drawing_size : nullptr;
  for (int k = 0; k < 4; ++k) c.expectedLayers[k] = CheckLayerByName(sizes, c.expectedNames[k]);
  // A target stays 0 unless its repair bit is set and the chosen layer passes ValidLayerNumber.
  c.repairTargets[0] = (CheckMask() & kRepairLayerThree) ? ValidLayerNumber(c.repairLayer1, sizes) : 0;
  c.repairTargets[1] = (CheckMask() & kRepairUnnamedLayer) ? ValidLayerNumber(c.repairLayer2, sizes) : 0;

  for (const CheckBit& b : kCheckBits) {
    if (!(CheckMask() & b.bit)) continue;
    WriteErrorReportLine(REPORT_CONTINUATION, ("   -" + SearchModuleText(b.text, "")).c_str());
    // The repair line depends on its check: a repair bit set without the check's bit was already
    // skipped above and lists nothing.
    if (b.repair && (CheckMask() & b.repair))
      WriteErrorReportLine(REPORT_CONTINUATION, ("      -" + SearchModuleText(523, "")).c_str());
  }
}

}  // namespace analyra
