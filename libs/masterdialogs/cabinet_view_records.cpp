/*
 * Reads the view list stored with a cabinet symbol and draws the plate cut-out plan that one of
 * its views may carry. ReadCabinetViewList brings a stored list into range, so callers can index
 * the views by its count. For a plan, PlateRecordOf joins the stored defaults with the view's size
 * and the list's margins, BuildDefaultPlateLayout derives the cells from that record, and
 * DrawPlateCutOutPlan has both drawn. It leaves drawing store 0 selected, so the caller has to
 * select its own store again afterwards.
 */
#include "libs/masterdialogs/cabinet_view_records.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/data_system_state.h"

namespace datora {

bool ReadCabinetViewList(int unit, int level, int element, CabinetViewList& list) {
  memset(&list, 0, sizeof list);
  if (element < 1) return false;
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, kViewListSegment, &list, sizeof list, &length);
  if (result < 0 || length != static_cast<int>(sizeof list) || memcmp(list.tag, "V10.0", 6) != 0) {
    memset(&list, 0, sizeof list);
    return false;
  }
  list.viewCount = std::clamp(static_cast<int>(list.viewCount), 0, kMostNamedViews);
  for (int i = list.viewCount; i < kMostNamedViews; ++i) memset(&list.views[i], 0, sizeof list.views[i]);
  for (CabinetViewEntry& entry : list.views) entry.name[kViewNameBytes - 1] = 0;
  // The plan index is the row plus one, and row 0 is the front view. With 3 views the values 2 to
  // 4 stand, while 1 and 5 become 0.
  if (list.plateView == 1 || list.plateView > list.viewCount + 1) list.plateView = 0;
  return true;
}

void BuildDefaultPlateLayout(const PlateCutOutRecord& plate, PlateCutOutLayout& layout) {
  memset(&layout, 0, sizeof layout);
  int count = 28;
  // The limit itself keeps 28 cells: a plate of 600 by 400 gives 28, one of 600 by 399 gives 31.
  if (plate.width * plate.depth < 240000.0) count = 31;
  const double usableWidth = plate.width - plate.rightMargin - plate.leftMargin - 2 * plate.gap;
  const double usableDepth = plate.depth - plate.topMargin - plate.bottomMargin - 2 * plate.gap;
  if (usableWidth < 66.0) count = 1;
  else if (usableDepth < 66.0) count = std::max(1, static_cast<int>(usableWidth / (plate.gap + 66.0)));
  // The cell table: index, code and size.
  struct Band {
    int first, last, code;
    double width, height;
  };
  const Band bands[] = {{0, 3, 1, 42, 66}, {4, 6, 55, 32, 56}, {7, 10, 108, 24, 42}, {11, 16, 212, 16, 28}};
  for (const Band& b : bands)
    for (int i = b.first; i <= b.last; ++i) layout.items[i] = {i, b.code + i - b.first, b.width, b.height};
  for (int i = 17; i < count && i < PLATE_LAYOUT_ITEMS; ++i) layout.items[i] = {i, 301 + i, 8, 14};
  // Cells up to 27 that the count leaves out get only their index; their code and size stay zero.
  for (int i = std::max(count, 17); i < 28; ++i) layout.items[i].id = i;
  layout.count = static_cast<uint16_t>(count);
}

PlateCutOutRecord PlateRecordOf(const ArrangementRecord& view, const CabinetViewList& list) {
  constexpr size_t kPlateDefaults = 497;
  static_assert(kPlateDefaults + sizeof(PlateCutOutRecord) == sizeof(DataSystemStateRecord), "plate defaults");
  PlateCutOutRecord plate;
  memcpy(&plate, reinterpret_cast<const uint8_t*>(&common::DataSystemState()) + kPlateDefaults, sizeof plate);
  // Of the default flags only the margin lock survives; bit 0 is set in any case.
  plate.lockFlags = (plate.lockFlags & PLATE_LOCK_MARGINS) | 1;
  plate.width = view.dimensions[0];
  plate.depth = view.dimensions[2];
  plate.topMargin = list.margins[0];
  plate.bottomMargin = list.margins[1];
  plate.rightMargin = list.margins[2];
  plate.leftMargin = list.margins[3];
  return plate;
}

PlateCutOutRecord DrawPlateCutOutPlan(const ArrangementRecord& view, const CabinetViewList& list) {
  PlateCutOutRecord plate = PlateRecordOf(view, list);
  // One layout is shared by all calls and rebuilt on each, so nothing may rely on its content
  // after the next plan.
  static PlateCutOutLayout layout;
  BuildDefaultPlateLayout(plate, layout);
  DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  LemezKivagasGraphfic(&plate, &layout, 0, 1.0);
  return plate;
}

}  // namespace datora
