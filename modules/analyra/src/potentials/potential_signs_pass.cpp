/*
 * Builds the sign list of a page from its flagged cells. CollectPageSigns hands each flagged cell
 * to CollectPotencialSign, which loads the potential by the id in the cell's Term word, reports
 * what is amiss, drops a repeat of a potential already listed and appends the rest to the shared
 * run lists. FindSignWirePoints links a sign to its net through the points of the run. A page with
 * cleared ids is stored once, after its last visited cell.
 */
#include "potential_signs_pass.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/report/error_report.h"
#include "libs/potentials/cell_wire_ends.h"
#include "libs/potentials/potential_sign_record.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/connection_walk.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "records/logical_grid.h"

namespace analyra {

namespace {

using potentials::PotencialSignRecord;
using sheet::CellWord;
using sheet::Plane;

constexpr uint32_t kKiegSign = 1u << 5;
constexpr int kModeWithinPlace = 0x400;
constexpr int kFlagFailed = 8;
constexpr int kFlagWithinPlace = 16;

constexpr int kSignPotentialMissing = 2051;
constexpr int kSignWithoutPotential = 2052;
constexpr int kSignPotentialTwice = 2053;
constexpr int kSignWithoutPoint = 2054;
constexpr int kSignWithinPlace = 2058;

int PointAtCell(int column, int row) {
  const PotentialPoint p = CellPotentialPoint(column, row, false);
  return FindPointAtPosition(p.x, p.y);
}

}  // namespace

int FindSignWirePoints(int column, int row, int* other) {
  *other = -1;
  int c1, r1, c2, r2;
  // The drawn wire is searched only when the grid search finds no ends; when both fail, both
  // results are -1.
  if (!potentials::FindGridWireEnds(column, row, &c1, &r1, &c2, &r2) &&
      !potentials::FindDrawnWireEnds(column, row, &c1, &r1, &c2, &r2))
    return -1;
  const int first = PointAtCell(c1, r1);
  *other = PointAtCell(c2, r2);
  return first >= 0 ? first : *other;
}

bool CollectPotencialSign(int column, int row) {
  PotentialRunLists& l = RunLists();
  const PotentialPoint cell = CellPotentialPoint(column, row, false);
  const int page = cell.page;
  const int id = static_cast<int>(CellWord(Plane::Term, column, row));
  bool cleared = false;
  PotencialSignRecord record;
  memset(&record, 0, sizeof record);
  if (id <= 0) {
    strcpy(record.name, "???");
    WriteErrorReportMessage(kSignWithoutPotential, page, column, row);
  } else {
    if (potentials::LoadPotencialSignData(id, &record, nullptr, column, row, false) != 0 && record.state == -1) {
      // The row is gone: the sign loses its id on the sheet, and the page is stored again.
      WriteErrorReportMessage(kSignPotentialMissing, page, column, row);
      sheet::SetCellWord(Plane::Term, column, row, 0);
      cleared = true;
    }
    if (TestProjectModeFlags(kModeWithinPlace) && potentials::IsWireWithinOnePlace(column, row, true)) {
      WriteErrorReportMessage(kSignWithinPlace, page, column, row);
      record.state |= kFlagWithinPlace;
    }
  }
  if (AnalysisDisplaySwitch() && Drawings().signAtCell) Drawings().signAtCell(1, column, row, record);
  // Cleared only after the drawing call, which therefore still gets the loaded bit; a state of 12
  // goes on as 4.
  record.state &= ~kFlagFailed;

  // One sign per potential. A sign whose potential is missing carries the not-found id, which
  // names no potential: it is not compared, and each such sign keeps its own record.
  if (record.id >= 1) {
    // The first sign met keeps its record and position; a later one is reported together with it
    // and returns before the point lookup.
    for (int s = 0; s < l.signs.Count(); ++s) {
      if (l.signs[s].id != record.id) continue;
      WriteErrorReportMessage(kSignPotentialTwice, page, column, row);
      ReportPotencialSign(s);
      return cleared;
    }
  }

  int other = -1;
  const int point = FindSignWirePoints(column, row, &other);
  if (point == -1) WriteErrorReportMessage(kSignWithoutPoint, page, column, row);
  // A sign without a point is still appended, with equalId -1. When only the second end has a
  // point, firstEndPoint and otherEndPoint both hold it.
  record.equalId = point;
  record.firstEndPoint = point;
  record.otherEndPoint = other;
  record.positionField = cell.field;
  record.positionPage = page;
  record.positionX = cell.x;
  record.positionY = cell.y;
  if (record.prefixField < 1 || record.prefixField > 255) record.prefixField = static_cast<int16_t>(cell.field);
  if (!l.signs.Append(record)) l.allocationFailed = true;
  return cleared;
}

void CollectPageSigns() {
  bool cleared = false;
  // The collecting call stands left of the ||: in the other order, the first cleared id would keep
  // all later signs from being collected.
  VisitPageCells([](int column, int row) { return (CellWord(Plane::Kieg, column, row) & kKiegSign) != 0; },
                 [&cleared](int column, int row) { cleared = CollectPotencialSign(column, row) || cleared; });
  if (cleared) {
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(CellPotentialPoint(0, 0, false).page);
  }
}

}  // namespace analyra
