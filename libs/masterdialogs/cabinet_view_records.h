// The view list of a cabinet symbol (segment 10 of its element): the names and arrangement
// records of up to twelve named views beside the front view, the view that carries the plate
// cut-out plan and the plan's margins. A named view's drawing is segment view number + 10. The
// symbol editor and the selection dialog's views window both read it here.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <hubrix/plate_cutouts.h>

#include "common/masterdata/symbol_records.h"

namespace datora {

constexpr int kMostNamedViews = 12;
constexpr int kViewNameBytes = 64;
constexpr int kViewListSegment = 10;

#pragma pack(push, 1)
// One named view of the list (4338 bytes).
struct CabinetViewEntry {
  char name[kViewNameBytes];          // at most 63 characters and a zero
  ArrangementRecord record;           // 64: the view's own window, dimensions and IP code
  uint8_t reserved_4274[64];
};
// Segment 10 of a cabinet element (52163 bytes).
struct CabinetViewList {
  char tag[6];                        // "V10.0"
  int32_t viewCount;                  // 6: named views, 0..12
  CabinetViewEntry views[kMostNamedViews];  // 10
  uint8_t plateView;                  // 52066: the tab that carries the plate plan (view + 1), 0 none
  double margins[4];                  // 52067: the plate margins in mm (plate record 354, 362, 370, 378)
  uint8_t reserved_52099[64];
};
#pragma pack(pop)
static_assert(sizeof(CabinetViewEntry) == 4338 && offsetof(CabinetViewEntry, record) == 64, "view entry");
static_assert(sizeof(CabinetViewList) == 52163 && offsetof(CabinetViewList, viewCount) == 6 &&
                  offsetof(CabinetViewList, views) == 10 && offsetof(CabinetViewList, plateView) == 52066 &&
                  offsetof(CabinetViewList, margins) == 52067,
              "view list");

// The element's list: true for a whole list of this layout ("V10.0", 52163 bytes), with its count
// cut to 0..12, the entries beyond it cleared, the names terminated and a plan index that names no
// view of the list (or the stored 1) taken as none; otherwise the list is cleared and false.
bool ReadCabinetViewList(int unit, int level, int element, CabinetViewList& list);

// The default cut-out layout of a plate plan for the plate record's width, depth, margins and
// edge distance: 28 cells, 31 below 240000 mm2; 1 when less than 66 mm of width is usable; with
// less than 66 mm of usable depth the usable width over (edge + 66), at least 1. Cells 0 to 16 are
// always filled, the small ones from 17 up to the count.
void BuildDefaultPlateLayout(const PlateCutOutRecord& plate, PlateCutOutLayout& layout);
// The plate record of a view's plan: the data folder's plate defaults (the last 458 bytes of the
// data-system state) with the view's width and depth and the list's margins, its flag word 1
// (the margin lock of the defaults kept).
PlateCutOutRecord PlateRecordOf(const ArrangementRecord& view, const CabinetViewList& list);
// The plan of a view drawn by the central library into the emptied paste store (made current):
// the view's plate record with the default layout, at the host's current drawing scale. The plate
// record drawn.
PlateCutOutRecord DrawPlateCutOutPlan(const ArrangementRecord& view, const CabinetViewList& list);

}  // namespace datora
