// The plate cut-out plan's control calls for the stand-in host's test library and the tests.
#include <string.h>

#include "core/core.h"
#include "hubrix/testing.h"
#include "plate_cutouts.h"

namespace hubrix {
// The definition is in plate_cutout_view.cpp, so a change to its parameters must be repeated here
// or the link fails.
void FillExamplePlateLayout(const PlateCutOutRecord& p, PlateCutOutLayout* layout);
}

using namespace hubrix;

void HubrixDefaultPlateRecord(PlateCutOutRecord* plate) {
  if (plate) *plate = DefaultPlateCutOutRecord();
}

void HubrixFillExamplePlateLayout(const PlateCutOutRecord* plate, PlateCutOutLayout* layout) {
  if (plate && layout) FillExamplePlateLayout(*plate, layout);
}

// The cast is unchecked: lists has to point to a whole CutOutChainLists.
double HubrixLayOutPlateCutOuts(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, void* lists,
                                int beep) {
  return LayOutPlateCutOuts(plate, layout, static_cast<CutOutChainLists*>(lists), beep);
}

// The angle is fixed at 0.0, which leaves only the shift and the mirror to test.
void HubrixTransformCutOutChainLists(const PlateCutOutRecord* plate, double dx, double dy, void* lists, int mirror) {
  TransformCutOutChainLists(plate, dx, dy, 0.0, static_cast<CutOutChainLists*>(lists), mirror);
}

// Rounding comes first because DimensionValueText cuts: 12.6 with 0 decimals becomes 13, not 12.
void HubrixDimensionValueText(double value, double factor, int decimals, char* out, int size) {
  DimensionValueText(RoundToDecimals(value, decimals), factor, decimals, out, size);
}

ApplDllVezMu* HubrixHostRecord(void) { return Host(); }
