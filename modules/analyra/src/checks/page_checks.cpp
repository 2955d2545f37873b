// The grid checks of the check run's page pass: cells of the loaded page that refer to something
// the plan does not define (symbols placed without a device, terminals of strips that are not
// defined, bus wires without a place in the bus-wire order), reported at the cell.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/check_run.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "run/analysis_run.h"

namespace analyra {

namespace {

constexpr int kSymbolWithoutDevice = 751;
constexpr int kUndefinedStripTerminal = 752;
constexpr int kBusWireNotOrdered = 753;
constexpr int kCertifiedSymbolNumbers = 2048;
constexpr uint32_t kKiegBusCellA = 1u << 0;
constexpr uint32_t kKiegBusCellB = 1u << 1;

bool GridCheckDisplay() { return AnalysisRun().displayActive; }

// A symbol placed without a device at an anchor cell: its number is in the device bits.
void CheckGridSymbolCell(int column, int row) {
  using namespace schemora;
  if ((HaloOf(column, row) & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) return;
  const int symbol = CellDevice(column, row);
  if (CellPart(column, row) != 0 || symbol == 0) return;
  WriteErrorReportMessage(kSymbolWithoutDevice, common::CurrentPlanPage(), column, row);
  const bool certified = symbol > kCertifiedSymbolNumbers;
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, symbol, 0);
  char name[37] = {};
  if (DataBaseNameRead(unit, 1, certified ? symbol - kCertifiedSymbolNumbers : symbol, name, 36) < 0 || !name[0])
    strcpy(name, "?");
  name[36] = 0;
  char line[160];
  if (certified)
    snprintf(line, sizeof line, "   -%s: [Min\xf5s\xedtett szimb\xf3lum] '%s' (%i.)", "Szimb\xf3lum", name,
             symbol - kCertifiedSymbolNumbers);
  else
    snprintf(line, sizeof line, "   -%s: '%s' (%i.)", "Szimb\xf3lum", name, symbol);
  WriteErrorReportLine(REPORT_CONTINUATION, line);
  if (GridCheckDisplay()) RedrawCellSymbol(1, column, row);
}

// A terminal of a strip entry that is not defined (no order number, or no terminal function).
void CheckGridTerminalCell(int column, int row) {
  using namespace schemora;
  if (!sheet::IsConnectPointCell(column, row)) return;
  const int strip = static_cast<int>((LeirOf(column, row) >> 3) & 0x1F);
  if (strip < 2) return;
  int partnerColumn = column, partnerRow = row;
  if (sheet::GetCellPairPartner(column, row, &partnerColumn, &partnerRow) && !sheet::GetCellWireBit30(column, row)) return;
  const TerminalStripList& strips = common::PlanData().strips;
  const int entry = strip - 2;
  if (entry < kTerminalStrips && strips.order[entry] >= 1 && strips.function[entry] >= 2) return;
  WriteErrorReportMessage(kUndefinedStripTerminal, common::CurrentPlanPage(), column, row);
  if (GridCheckDisplay()) DrawCellConnectPoint(1, column, row, 1);
}

// A bus-wire cell whose bus wire has no order number: reported once per run of cells of one
// bus wire.
void CheckGridBusWireCell(int column, int row, int& lastReported) {
  using namespace schemora;
  const uint32_t kieg = KiegOf(column, row);
  const bool cellB = (kieg & kKiegBusCellB) != 0;
  if (!cellB && !(kieg & kKiegBusCellA)) return;
  if (sheet::GetCellBusWireFlag(column, row) != 16) {
    if (cellB) lastReported = -1;
    return;
  }
  const int wire = sheet::GetCellBusWireIndex(kieg);
  if (wire < 0 || wire == lastReported) return;
  lastReported = wire;
  if (wire < kBusWires && common::PlanData().busWires.wire_order[wire] != 0) return;
  WriteErrorReportMessage(kBusWireNotOrdered, common::CurrentPlanPage(), column, row);
}

}  // namespace

void CheckPageGrid() {
  DrawingDataAdress(0);
  const int32_t mask = CheckMask();
  int lastReported = -1;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!common::PageRunMayGoOn()) return;
      if (mask & kCheckGridCells) CheckGridSymbolCell(column, row);
      if (mask & kCheckGridTerminals) CheckGridTerminalCell(column, row);
      if (mask & kCheckGridBusWires) CheckGridBusWireCell(column, row, lastReported);
    }
  for (int32_t bit : {kCheckGridCells, kCheckGridBusWires, kCheckGridTerminals})
    if (mask & bit) StepPageProgressBar(1);
}

}  // namespace analyra
