// The place keys of the loaded sheet's cells, as the block commands and the place commands write
// them: one cell's place and panel, and the outlines of the areas refreshed over the whole sheet.
#include "blocks/block_later_parts.h"

#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "places/place_areas.h"

namespace schemora {

void SetCellPlaceNumber(int defaultKey, int place, int panel, int column, int row, int mode) {
  uint32_t* halo = sheet::Planes().halo;
  if (!halo || column < 0 || column >= kAreaColumns || row < 0 || row >= kAreaRows) return;
  SetHaloPlace(halo[row * kAreaColumns + column], defaultKey, place, panel, mode);
}

void RefreshPlaceBorders(int edges) {
  RefreshPlaceBordersInPlane(sheet::Planes().halo, common::PlanData().placeCount, edges != 0);
}

}  // namespace schemora
