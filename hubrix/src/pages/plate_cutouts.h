// The parts of the plate cut-out plan: the built-in record, the packing of the cut-outs with the
// four chain lists it fills, the side chains and number labels, and the helpers of the
// dimension-chain drawing and the paste transform.
#pragma once

#include <stdint.h>

#include "hubrix/plate_cutouts.h"

namespace hubrix {

constexpr int kChainRoom = 256;  // entries of a chain list, points of a chain
// Dimension chains of the left and right sides run upwards: Drawcore's angles count
// counter-clockwise, so the chain's local X axis is turned a quarter turn that way.
constexpr double kUpwardsChainAngle = 90.0;

#pragma pack(push, 1)
struct CutOutChainEntry {
  double position;  // centre X (row lists) or centre Y (end lists)
  double halfHole;  // half the cut-out diameter
  int32_t item;     // index into the layout, -1 for none
};
struct CutOutChainList {
  int32_t count;
  CutOutChainEntry entries[kChainRoom];
};
// In this order: top row, right ends, bottom row, left starts.
struct CutOutChainLists {
  CutOutChainList topRow;
  CutOutChainList rightEnds;
  CutOutChainList bottomRow;
  CutOutChainList leftStarts;
};
#pragma pack(pop)
static_assert(sizeof(CutOutChainEntry) == 20 && sizeof(CutOutChainList) == 5124 && sizeof(CutOutChainLists) == 20496,
              "chain lists");

// Appends an entry unless the list is full; false when it was.
bool AppendChainEntry(CutOutChainList* list, double position, double halfHole, int item);
// Items of a layout that the drawing reads: its count, at most PLATE_LAYOUT_ITEMS.
int LayoutItemCount(const PlateCutOutLayout* layout);

// The built-in default record.
const PlateCutOutRecord& DefaultPlateCutOutRecord();
// The drawing scale of the host's drawing-size block (1.0 without one, or for one of 0 or less).
double PlateDrawingScale();

// Places and draws the cut-outs in the local frame (Y = 0 at the first row's top line, rows going
// down), fills the lists and returns the layout depth; 0.0 for a null layout.
double LayOutPlateCutOuts(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainLists* lists,
                          int beep);
void TransformCutOutChainLists(const PlateCutOutRecord* plate, double dx, double dy, double angle,
                               CutOutChainLists* lists, int mirror);

// The side chains; each returns the room its label row takes.
double DrawTopCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                           double freeAbove, double s, double valueFactor);
double DrawBottomCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                              double freeBelow, double s, double valueFactor);
double DrawLeftCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                            double s, double valueFactor);
double DrawRightCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                             double s, double valueFactor);
// Number labels of a row (top or bottom side) or of the row ends (right or left side): with draw 0
// only measured, with 1 written; the room the label row needs.
double DrawHorizontalCutOutLabels(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout,
                                  CutOutChainList list, double s, int draw, int topSide);
double DrawVerticalCutOutLabels(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                                double s, int draw, int rightSide);

// The value rounded half up to n decimals (n of 0 or less: to a whole number).
double RoundToDecimals(double x, int n);
// The value as a dimension prints it: x times the factor, cut after n decimals (none below 1).
void DimensionValueText(double x, double factor, int decimals, char* out, int size);
// Drawcore's transform back to none (no shift, no turn), as the drawings of the plan leave it.
void ResetTransform();
void TransformUserPoint(double* x, double* y, int mirror);
// The mirrors of the current record (MirrorPaste*Record) are exports (<hubrix/page_services.h>).

}  // namespace hubrix
