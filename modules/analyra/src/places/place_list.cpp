// Step 5: the mounting places list (see place_list.h).
#include "places/place_list.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>

#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "libs/fieldlists/flat_list_records.h"
#include "libs/sheet/logical_page.h"
#include "lists/flat_list_writer.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

constexpr int kPlaceRoom = 255, kPanelRoom = 63;
constexpr int kMessageWithoutPanel = 438;
constexpr int kMessageUnexpectedPanel = 439;
constexpr int kSharedPlaceText = 157;  // the central library's
constexpr uint32_t kPlacePanelBits = 0xFFFCu;  // LOG_Halo bits 2-9 (place) and 10-15 (panel)

FlatListWriter& List() {
  static FlatListWriter list("Place");
  return list;
}

struct PlaceCell {
  int place;  // 1-based
  int panel;
};
PlaceCell PlaceOfCell(int column, int row) {
  int panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, &panel);
  return {place, panel};
}

// The first cell (row by row) of the place and panel.
bool FirstCell(int place, int panel, int* column, int* row) {
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const PlaceCell k = PlaceOfCell(c, r);
      if (k.place == place && k.panel == panel) {
        *column = c;
        *row = r;
        return true;
      }
    }
  return false;
}

void ReportPanel(int message, int page, int place, int panel) {
  int column = 0, row = 0;
  if (!FirstCell(place, panel, &column, &row)) return;
  WriteErrorReportMessage(message, page, column, row);
  char shared[128] = {};
  VrSysString(kSharedPlaceText, shared, sizeof shared);
  char designation[128] = {};
  MakePlacePanelName(1, place, panel, designation);
  const std::string line = std::string(shared) + " " + designation;
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
}

}  // namespace

void ResetPlaceList(int pageCount) {
  SetProgressMessageText(AnalysisText('M', 195));
  List().Reset(fieldlists::kPlaceHeader, fieldlists::kPlaceHeaderBytes, pageCount);
  StepPageProgressBar(0);
}

bool WritePlaceList() { return List().Write(); }

void WritePlaceRecord(int page, int placeIndex, int panel, int signedCount) {
  fieldlists::PlaceListRecord record;
  record.page = static_cast<int16_t>(page);
  record.place_index = static_cast<int16_t>(placeIndex);
  record.panel = static_cast<uint16_t>(panel);
  record.count = static_cast<uint16_t>(abs(signedCount));
  record.base_plate = signedCount < 0 ? 1 : 0;
  List().Append(&record, sizeof record);
}

void CollectPagePlaces(int page) {
  SetProgressMessageText(AnalysisText('M', 196));
  // The page's cells counted by place and panel; the page's own place (its cell at 0, 0) negated.
  // The table is kept from page to page (a fresh one is fresh memory on every page) and cleared here.
  static std::vector<int> counts;
  counts.assign(static_cast<size_t>(kPlaceRoom * kPanelRoom), 0);
  auto entry = [](int place, int panel) -> int& {
    return counts[static_cast<size_t>((place - 1) * kPanelRoom + panel)];
  };
  // Neighbouring cells mostly lie in one place and panel: the cell's place is looked up again only
  // where the bits the lookup reads of the cell (LOG_Halo bits 2-15, place and panel) change.
  uint32_t lastBits = 0;
  PlaceCell k = {0, 0};
  bool looked = false;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const uint32_t bits = sheet::CellWord(sheet::Plane::Halo, column, row) & kPlacePanelBits;
      if (!looked || bits != lastBits) {
        k = PlaceOfCell(column, row);
        lastBits = bits;
        looked = true;
      }
      if (k.place >= 1 && k.place <= kPlaceRoom && k.panel < kPanelRoom) ++entry(k.place, k.panel);
    }
  const PlaceCell own = PlaceOfCell(0, 0);
  if (own.place >= 1 && own.place <= kPlaceRoom && own.panel < kPanelRoom) entry(own.place, own.panel) *= -1;

  const common::PlanDataState& plan = common::PlanData();
  for (int a = 1; a <= plan.placeCount && a <= kPlaceRoom && plan.places; ++a) {
    if (!common::PageRunMayGoOn()) return;
    const MountingPlaceRecord& place = plan.places[a - 1];
    if (place.place_number <= 0) continue;
    for (int q = 0; q < kPanelRoom; ++q)
      if (entry(a, q) != 0) WritePlaceRecord(page, a - 1, q, entry(a, q));
    if (place.panel_kind != 0) {
      if (entry(a, 0) != 0) ReportPanel(kMessageWithoutPanel, page, a, 0);
    } else {
      for (int q = 1; q < kPanelRoom; ++q)
        if (entry(a, q) != 0) ReportPanel(kMessageUnexpectedPanel, page, a, q);
    }
  }
  StepPageProgressBar(1);
  List().PageDone(page);
}

}  // namespace analyra
