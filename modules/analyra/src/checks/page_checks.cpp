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
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/project_settings_record.h"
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

// The bus wire last seen by the grid check, and whether its run is shown highlighted.
struct GridBusWireRun {
  int wire = -1;
  bool highlighted = false;
};

// The straight run of the bus wire through the cell drawn from its first cell point to its last,
// in the bus-wire style or its group's own.
void HighlightGridBusWireRun(int column, int row, int wire) {
  const ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return;
  LineStyleData style = schemora::DrawSwitches().busWireStyleA ? s->bus_wire_line_style_a : s->bus_wire_line_style_b;
  sheet::GetBusWireGroupStyle(&style, wire);
  int c1 = 0, c2 = 0, r1 = 0, r2 = 0;
  sheet::GetBusWireRunExtent(column, row, &c1, &c2, &r1, &r2);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PageGridCellToPoint(c1, r1, &x1, &y1);
  PageGridCellToPoint(c2, r2, &x2, &y2);
  schemora::DrawStyledLine(1, &style, x1, y1, x2, y2);
}

// A bus-wire cell whose bus wire has no order number: reported once per run of cells of one
// bus wire; with the page display on the run is highlighted and the name labels on its
// following cells drawn again over it.
void CheckGridBusWireCell(int column, int row, GridBusWireRun& last) {
  using namespace schemora;
  const uint32_t kieg = KiegOf(column, row);
  const bool cellB = (kieg & kKiegBusCellB) != 0;
  if (!cellB && !(kieg & kKiegBusCellA)) return;
  if (sheet::GetCellBusWireFlag(column, row) != 16) {
    if (cellB) last = GridBusWireRun();
    return;
  }
  const int wire = sheet::GetCellBusWireIndex(kieg);
  if (wire < 0) return;
  if (wire == last.wire) {
    if (last.highlighted && IsElementCell(column, row)) DrawCellBusWireName(1, column, row * kGridColumns, row);
    return;
  }
  last.wire = wire;
  last.highlighted = false;
  if (wire < kBusWires && common::PlanData().busWires.wire_order[wire] != 0) return;
  WriteErrorReportMessage(kBusWireNotOrdered, common::CurrentPlanPage(), column, row);
  if (!GridCheckDisplay()) return;
  HighlightGridBusWireRun(column, row, wire);
  last.highlighted = true;
}

}  // namespace

void CheckPageGrid() {
  DrawingDataAdress(0);
  const int32_t mask = CheckMask();
  GridBusWireRun last;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!common::PageRunMayGoOn()) return;
      if (mask & kCheckGridCells) CheckGridSymbolCell(column, row);
      if (mask & kCheckGridTerminals) CheckGridTerminalCell(column, row);
      if (mask & kCheckGridBusWires) CheckGridBusWireCell(column, row, last);
    }
  for (int32_t bit : {kCheckGridCells, kCheckGridBusWires, kCheckGridTerminals})
    if (mask & bit) StepPageProgressBar(1);
}

}  // namespace analyra
