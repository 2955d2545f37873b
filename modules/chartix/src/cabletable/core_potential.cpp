// The potential of a cable core from its connection points.
#include "cabletable/core_potential.h"

#include <stdio.h>

#include <exception>
#include <vector>

#include "base/chartix_state.h"
#include "common/base/small_routines.h"
#include "common/fieldfiles/cable_file.h"
#include "common/report/error_report.h"
#include "libs/potentials/potential_sign_record.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

// A report line of the lookup (code -1), its text cut as the report takes it.
void CorePotentialFailureLine(const char* lead, const char* what) {
  std::string text = std::string(lead) + what;
  if (text.size() > 260) text.resize(260);
  WriteErrorReportLine(-1, text.c_str());
}

// The fallback lets a caller pass 0 or -1 for "the field in hand"; with no settings loaded the
// result is 0.
int CorePotentialQueryField(int field) {
  if (field >= 1 && field <= 255) return field;
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

// The potential placed at a cell of a page (id <= 0 when none is).
potentials::Potencial PotencialAtCell(int field, int page, int column, int row) {
  double x = 0, y = 0;
  // The query compares sheet coordinates, not cells, so the cell is converted first. The
  // wire-point lookup uses the same conversion.
  PageGridCellToPoint(column, row, &x, &y);
  potentials::Potencial p;
  p.LoadPotencialByCondition(potentials::SqlCondition::Where(potentials::SqlColumn::PosField, field)
                                 .And(potentials::SqlColumn::PosPage, page)
                                 .And(potentials::SqlColumn::PosX, x)
                                 .And(potentials::SqlColumn::PosY, y));
  return p;
}

potentials::WirePoint WirePointAtCell(int field, int page, int column, int row) {
  double x = 0, y = 0;
  PageGridCellToPoint(column, row, &x, &y);
  potentials::WirePoint w;
  w.LoadWirePointAt(field, page, x, y);
  return w;
}

// Loads cable `cable` (1-based) of the place's cable file in `field`; false when it is not there.
bool LoadCoreCable(int field, int place, int cable) {
  // LoadPlaceCableTable takes only a place, so the wanted field is made current for the load and
  // the previous one put back whether or not it succeeds. The record stays loaded in the shared
  // cable file, where the caller reads it. The record is read only once the place's table is
  // loaded, and its index is 0-based: cable 1 is record 0.
  ProjectSettingsRecord* s = Settings();
  const int saved = s ? s->current_field : 0;
  if (s && field >= 1 && field <= 255) s->current_field = static_cast<decltype(s->current_field)>(field);
  const bool ok = LoadPlaceCableTable(place) != -1 && ReadCableRecord(cable - 1, 2) == 2;
  if (s) s->current_field = static_cast<decltype(s->current_field)>(saved);
  return ok;
}

}  // namespace

std::string ComposePotentialName(const potentials::Potencial& potencial) {
  potentials::PotencialSignRecord record;
  potentials::PotencialToSignRecord(potencial, &record);
  char text[64] = {};
  potentials::BuildPotencialSignText(record, text);
  return text;
}

// Two stages, each with its own try block: first a potential placed at the core's point 1, then
// the net of a wire point. *out gets its default text before anything can return.
int GetCableCorePotential(int field, int place, int cable, int core, std::string* out, bool report) {
  *out = kCorePotentialNotFound;
  // One negative value among the three is enough to select the loaded cable. In the loading case
  // with 5 cores, core 5 passes and becomes index 4, while core 6 returns 0.
  if (field >= 0 && place >= 0 && cable >= 0) {
    if (!LoadCoreCable(field, place, cable)) return 0;
    if (core < 1 || core > common::CableFile().record.record.core_count) return 0;
    --core;
  }
  // For the loaded cable this is the only range check: it guards the core array, not the cable's
  // own core count.
  if (core < 0 || core >= kCableCores) return 0;
  const CableCoreRecord& c = common::CableFile().record.cores[core];
  const int queryField = CorePotentialQueryField(field);
  const int page1 = c.mark_page, column1 = c.mark_column, row1 = c.mark_row;

  try {
    const potentials::Potencial placed = PotencialAtCell(queryField, page1, column1, row1);
    if (placed.id > 0) {
      *out = ComposePotentialName(placed);
      return 1;
    }
  } catch (const std::exception& e) {
    // No return here: after a failed first query the wire points are still tried.
    CorePotentialFailureLine("Get Cable Core Potencial by Definition point: ", e.what());
  }

  try {
    potentials::WirePoint point = WirePointAtCell(queryField, c.end_a_page, c.end_a_column, c.end_a_row);
    // The third cell belongs to the core's second wire end, whose page the record keeps beside it.
    if (point.id <= 0) point = WirePointAtCell(queryField, c.end_b_page, c.end_b_column, c.end_b_row);
    if (point.id <= 0) {
      if (report) WriteErrorReportMessage(901, page1, column1, row1);
      return 0;
    }
    if (point.potEqualId <= 0) {
      if (report) WriteErrorReportMessage(904, page1, column1, row1);
      *out = kCorePotentialNoNet;
      return 0;
    }
    potentials::Potencial query;
    const std::vector<potentials::Potencial> net =
        query.LoadPotencialList(potentials::SqlCondition::Where(potentials::SqlColumn::PotEqualId, point.potEqualId));
    // The net is known but carries no potential, so its id stands in for a name: net 17 gives
    // "Eq=17", still with result 0.
    if (net.empty()) {
      if (report) WriteErrorReportMessage(903, page1, column1, row1);
      char text[32];
      snprintf(text, sizeof text, "Eq=%i", point.potEqualId);
      *out = text;
      return 0;
    }
    *out = ComposePotentialName(net.front());
    bool reported = false;
    // Names are compared, not ids, so equally named potentials raise nothing. For a net with A, B,
    // A, C the result stays A, message 902 is written once, and two continuation lines follow: A
    // against B and A against C.
    for (size_t i = 1; i < net.size(); ++i) {
      const std::string other = ComposePotentialName(net[i]);
      if (other == *out || !report) continue;
      // Must come before the first pair, because the pair lines are written as continuations of
      // the last report entry.
      if (!reported) WriteErrorReportMessage(902, page1, column1, row1);
      reported = true;
      const std::string line = "   " + *out + "   <--->   " + other;
      WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
    }
    return 1;
  } catch (const std::exception& e) {
    CorePotentialFailureLine("Get Cable Core Potencial: ", e.what());
    return 0;
  }
}

}  // namespace chartix
