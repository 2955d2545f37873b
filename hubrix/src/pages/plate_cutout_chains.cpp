// The dimension chains along the four sides of a cut-out plan and the number labels of the
// cut-outs: a centre chain (margin line to each centre and centre to centre), a gap chain (the
// edges of every cut-out) and a row of labels with the device or sequence numbers, staggered where
// neighbours would overlap, optionally framed.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <exception>
#include <vector>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "core/core.h"
#include "plate_cutouts.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

// The sign of the witness direction tells the side: negative for top and left, positive for bottom
// and right. The size and margin dimensions of the plan pass the same -10 and 10 for these sides.
constexpr double kTopLeft = -10.0, kBottomRight = 10.0;

int EntryCount(const CutOutChainList& list) {
  return list.count < 0 ? 0 : (list.count > kChainRoom ? kChainRoom : list.count);
}

// The points of one chain, at most 256: a point past that room is left out and the chain ends
// at its 256th point.
class Chain {
 public:
  explicit Chain(double direction) : direction_(direction) {}
  // The first point, or a point at `at` along the chain.
  void Add(double at, double witness) {
    // Two values go into witnesses_ for each point, so half its size is the number of points. A
    // gap chain takes two points per cut-out and one for the margin line, so 128 cut-outs would
    // make 257 and the last one is left out.
    if (static_cast<int>(witnesses_.size()) / 2 >= kChainRoom) return;
    // Lengths are steps from the point before, and the first is 0: points at 80, 136 and 242 give
    // 0, 56 and 106. The absolute start is not kept, so Draw must be given the place of the point
    // added first.
    lengths_.push_back(lengths_.empty() ? 0.0 : at - last_);
    last_ = at;
    witnesses_.push_back(direction_);
    witnesses_.push_back(witness);
  }
  void Draw(const PlateCutOutRecord& p, double x, double y, double angle, double valueFactor) const {
    DimensionChainCall c;
    memset(&c, 0, sizeof c);
    c.style = p.dimension;
    c.count = static_cast<int32_t>(lengths_.size());
    c.lengths = lengths_.data();
    c.witnesses = witnesses_.data();
    c.startX = x;
    c.startY = y;
    c.angle = angle;
    c.valueFactor = valueFactor;
    LineMeretHaloGeneralTransz(c);
  }

 private:
  double direction_;
  double last_ = 0;
  std::vector<double> lengths_, witnesses_;
};

// Distances of one side in plate units. Seen from the gap chain's level, base reaches the margin
// line and lev the cut-outs behind the free space; wit reaches the cut-outs from the centre chain,
// which lies extra further out.
struct SideValues {
  double t, sp, v, base, lev, extra, wit;
};

// The entries of a list in increasing position.
std::vector<int> Increasing(const CutOutChainList& list, bool reversed) {
  const int n = EntryCount(list);
  std::vector<int> order(n);
  // Nothing is sorted here: the result relies on the layout having appended the entries from left
  // to right or from top to bottom. Positions that fall are read back to front, so three entries
  // give 2, 1, 0.
  for (int i = 0; i < n; ++i) order[i] = reversed ? n - 1 - i : i;
  return order;
}

// Top and bottom: along X, from the left margin line over the cut-outs, or (mirrored in X) from
// the last cut-out over the others to the right margin line.
void RowChains(const PlateCutOutRecord& p, const CutOutChainList& list, const SideValues& sv, bool top, bool centre,
               bool gapChain, double valueFactor) {
  const bool mirrored = (p.orientation & PLATE_ROWS_RIGHT) != 0;
  const double direction = top ? kTopLeft : kBottomRight;
  const std::vector<int> order = Increasing(list, mirrored);
  const CutOutChainEntry* e = list.entries;
  const double rightLine = p.width - p.rightMargin;
  if (centre) {
    Chain c(direction);
    if (!mirrored) c.Add(p.leftMargin, sv.base);
    for (int i : order) c.Add(e[i].position, sv.wit);
    if (mirrored) c.Add(rightLine, sv.extra + sv.base);
    // With depth 400, t 10, extra 14, a top margin of 50 and 6 free, the centre chain lies at 424
    // and its centre witnesses of 80 end at 344, the upper edge of the cut-outs.
    const double y = top ? p.depth + sv.t + sv.extra : -sv.t - sv.extra;
    // The start must be the point added first, as the chain holds just steps. order.front() needs
    // a non-empty list, which SideChainsOf ensures by returning early for an empty one.
    c.Draw(p, mirrored ? e[order.front()].position : p.leftMargin, y, 0.0, valueFactor);
  }
  if (gapChain) {
    const double g = sv.v + sv.lev;
    Chain c(direction);
    if (!mirrored) c.Add(p.leftMargin, sv.base);
    for (int i : order) {
      // Two points per cut-out make the chain alternate between gaps and holes: position 136 with
      // halfHole 11 adds 125 and 147, so the hole measures 22.
      c.Add(e[i].position - e[i].halfHole, g);
      c.Add(e[i].position + e[i].halfHole, g);
    }
    if (mirrored) c.Add(rightLine, sv.base);
    const double y = top ? p.depth + sv.t : -sv.t;
    const double x = mirrored ? e[order.front()].position - e[order.front()].halfHole : p.leftMargin;
    c.Draw(p, x, y, 0.0, valueFactor);
  }
}

// Left and right: upwards along Y, from the lowest cut-out to the top margin line (top-aligned
// block) or from the bottom margin line to the highest cut-out.
void EndChains(const PlateCutOutRecord& p, const CutOutChainList& list, const SideValues& sv, bool right, bool centre,
               bool gapChain, double valueFactor) {
  const bool mirroredY = (p.orientation & PLATE_ROWS_BOTTOM) != 0;
  const double direction = right ? kBottomRight : kTopLeft;
  const std::vector<int> order = Increasing(list, !mirroredY);
  const CutOutChainEntry* e = list.entries;
  const bool fromLowest = p.alignment == 0;
  const double topLine = p.depth - p.topMargin;
  if (centre) {
    Chain c(direction);
    if (fromLowest) {
      for (size_t k = 0; k < order.size(); ++k) c.Add(e[order[k]].position, k == 0 ? sv.lev : sv.wit);
      c.Add(topLine, sv.extra + sv.base);
    } else {
      c.Add(p.bottomMargin, sv.base);
      for (int i : order) c.Add(e[i].position, sv.wit);
    }
    const double x = right ? p.width + sv.t + sv.extra : -sv.t - sv.extra;
    c.Draw(p, x, fromLowest ? e[order.front()].position : p.bottomMargin, kUpwardsChainAngle, valueFactor);
  }
  if (gapChain) {
    const double g = sv.v + sv.lev;
    Chain c(direction);
    if (!fromLowest) c.Add(p.bottomMargin, sv.base);
    for (int i : order) {
      c.Add(e[i].position - e[i].halfHole, g);
      c.Add(e[i].position + e[i].halfHole, g);
    }
    if (fromLowest) c.Add(topLine, sv.base);
    const double x = right ? p.width + sv.t : -sv.t;
    const double y = fromLowest ? e[order.front()].position - e[order.front()].halfHole : p.bottomMargin;
    c.Draw(p, x, y, kUpwardsChainAngle, valueFactor);
  }
}

// Distances in the record are sizes on the drawing, so dividing by the scale gives plate units: 10
// at a scale of 0.1 becomes 100. The margin and the free space are plate units already.
// SideChainsOf replaces extra and wit once the label room is known.
SideValues Values(const PlateCutOutRecord& p, double s, double margin, double freeSpace) {
  SideValues sv;
  sv.t = p.firstDistance / s;
  sv.sp = p.dimension.spacing / s;
  sv.v = p.dimension.overshoot / s;
  sv.base = sv.t + margin;
  sv.lev = sv.base + freeSpace;
  sv.extra = 0;
  sv.wit = sv.lev;
  return sv;
}

enum class Side { Top, Bottom, Left, Right };

double SideChainsOf(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, const CutOutChainList& list,
                    Side side, double freeSpace, double s, double valueFactor);

// A side whose chains cannot get the memory for their points is left without them.
double SideChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, const CutOutChainList& list,
                  Side side, double freeSpace, double s, double valueFactor) {
  try {
    return SideChainsOf(plate, layout, list, side, freeSpace, s, valueFactor);
  } catch (const std::exception&) {
    // The throw may come part way through the side, so the transform is put back before the next
    // side is drawn. Records already written stay.
    ResetTransform();
    return 0;
  }
}

double SideChainsOf(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, const CutOutChainList& list,
                    Side side, double freeSpace, double s, double valueFactor) {
  if (!plate) return 0;
  const PlateCutOutRecord& p = *plate;
  const int C = p.chainOptions;
  int gapBit = PLATE_GAP_TOP, centreBit = PLATE_CENTRE_TOP;
  double margin = p.topMargin;
  switch (side) {
    case Side::Top:
      break;
    case Side::Bottom:
      gapBit = PLATE_GAP_BOTTOM, centreBit = PLATE_CENTRE_BOTTOM, margin = p.bottomMargin;
      break;
    case Side::Left:
      // At the left and right the free space is taken as one gap, which replaces the 0 their
      // callers pass.
      gapBit = PLATE_GAP_LEFT, centreBit = PLATE_CENTRE_LEFT, margin = p.leftMargin, freeSpace = p.gap;
      break;
    case Side::Right:
      gapBit = PLATE_GAP_RIGHT, centreBit = PLATE_CENTRE_RIGHT, margin = p.rightMargin, freeSpace = p.gap;
      break;
  }
  // A side with neither chain gets no labels, even with PLATE_LABELS set. The test for an empty
  // list also guards the chain functions, which read the first entry without checking.
  if (!(C & (gapBit | centreBit)) || EntryCount(list) == 0) return 0;
  SideValues sv = Values(p, s, margin, freeSpace);
  const bool labels = (C & PLATE_LABELS) != 0;
  const bool horizontal = side == Side::Top || side == Side::Bottom;
  const int outward = side == Side::Top || side == Side::Right ? 1 : 0;
  double room = 0;
  // Draw 0 measures the labels without writing them. The centre chain lies beyond the labels, so
  // their room must be known before it is drawn; the later pass with draw 1 goes through the same
  // list and takes the same places.
  if (labels)
    room = horizontal ? DrawHorizontalCutOutLabels(plate, layout, list, s, 0, outward)
                      : DrawVerticalCutOutLabels(plate, layout, list, s, 0, outward);
  // Two spacings are kept for the gap chain. With a text height of 4, a spacing of 5 and a scale
  // of 1, labels in one row give 4 + 10 = 14; staggered ones take 9, which gives 19.
  sv.extra = room + ((C & gapBit) ? 2 * sv.sp : 0);
  sv.wit = sv.lev + sv.extra;
  const bool centre = (C & centreBit) != 0;
  if (centre) {
    if (horizontal)
      RowChains(p, list, sv, side == Side::Top, true, false, valueFactor);
    else
      EndChains(p, list, sv, side == Side::Right, true, false, valueFactor);
  }
  if (labels) {
    if (horizontal)
      DrawHorizontalCutOutLabels(plate, layout, list, s, 1, outward);
    else
      DrawVerticalCutOutLabels(plate, layout, list, s, 1, outward);
  }
  if (C & gapBit) {
    if (horizontal)
      RowChains(p, list, sv, side == Side::Top, false, true, valueFactor);
    else
      EndChains(p, list, sv, side == Side::Right, false, true, valueFactor);
  }
  // Just the labels' room goes back to the caller; DrawSizeAndMarginDimensions adds the spacings
  // for the chains itself.
  return room;
}

// A label frame centred on the origin: a rectangle of w x h, or one with corners of the radius
// drawn as arcs.
void FrameOutline(const LineStyleData& style, double w, double h, double radius) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s) return;
  if (radius <= 0) {
    const DrawPoint points[5] = {{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
    SetLine(&style, 5, points);
    return;
  }
  // The rounded outline is gathered in the shared settings block, so the count goes to 0 first;
  // otherwise the arcs would follow points left from an earlier line. The arcs run anticlockwise,
  // so the straight sides arise between the end of one arc and the start of the next.
  s->elementLineStyle = style;
  s->elementPointCount = 0;
  const double ax = w / 2 - radius, ay = h / 2 - radius;
  AppendArcPointsToLine(0, 90, radius, ax, ay);
  AppendArcPointsToLine(90, 180, radius, -ax, ay);
  AppendArcPointsToLine(180, 270, radius, -ax, -ay);
  AppendArcPointsToLine(270, 360, radius, ax, -ay);
  if (s->elementPointCount > 0 && s->elementPointCount < DC_MAX_LINE_POINTS) {
    s->elementPoints[s->elementPointCount] = s->elementPoints[0];
    ++s->elementPointCount;
  }
}

// Measuring and drawing run the same loop, and draw decides whether records are written. The
// result is one text height, plus the offset of the outer row once a label was staggered.
double Labels(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, const CutOutChainList& list, double s,
              int draw, Side side) {
  if (!plate) return 0;
  const PlateCutOutRecord& p = *plate;
  const int C = p.chainOptions;
  const double th = p.labelText.TextHeigth / s;
  const double t = p.firstDistance / s, sp = p.dimension.spacing / s;
  const bool framed = (C & PLATE_LABEL_FRAMED) != 0;
  TextStyleData block = p.labelText;
  block.TextPosition = 4;
  block.TextAtlatszo = framed ? 0 : 1;
  int gapBit = 0, centreBit = 0;
  double b = 0;
  switch (side) {
    case Side::Top:
      gapBit = PLATE_GAP_TOP, centreBit = PLATE_CENTRE_TOP, b = p.depth + t;
      break;
    case Side::Bottom:
      gapBit = PLATE_GAP_BOTTOM, centreBit = PLATE_CENTRE_BOTTOM, b = th / 2 - t;
      break;
    case Side::Right:
      gapBit = PLATE_GAP_RIGHT, centreBit = PLATE_CENTRE_RIGHT, b = p.width + t;
      break;
    case Side::Left:
      gapBit = PLATE_GAP_LEFT, centreBit = PLATE_CENTRE_LEFT, b = -t;
      break;
  }
  const double gr = (C & gapBit) ? 2 * sp : 0;
  const bool up = side == Side::Top || side == Side::Right;  // outwards is +
  b += up ? gr : -gr;
  const bool horizontal = side == Side::Top || side == Side::Bottom;
  const int items = LayoutItemCount(layout);
  const int n = EntryCount(list);
  double o = 0, previousWidth = 0, previousPosition = 0;
  bool previousStaggered = false;
  FillStyleData brush;
  memset(&brush, 0, sizeof brush);
  brush.brush.BrushStyle = 3;
  for (int k = 0; k < n; ++k) {
    const CutOutChainEntry& e = list.entries[k];
    int number = 0;
    // An entry without a layout item, such as the -1 stored when the first cut-out is too wide for
    // the row, keeps the number 0. Sequence ids count from 0 and are shown from 1.
    if (layout && e.item >= 0 && e.item < items)
      number = (C & PLATE_LABEL_SEQUENCE) ? layout->items[e.item].id + 1 : layout->items[e.item].number;
    char text[16];
    snprintf(text, sizeof text, "%i", number);
    double tw = floor(TxtBefHosszUserKiszamol(text, &block) + 0.5);
    if (framed) tw += 1.0 / s;
    bool staggered = false;
    // A label moves to the outer row when half of both widths plus 1 / s exceeds the distance to
    // the one before, unless that one was moved. Three labels of width 10, 8 apart at scale 1,
    // need 11 and so lie inner, outer, inner.
    if (k > 0 && previousWidth / 2 + tw / 2 + 1.0 / s > fabs(e.position - previousPosition) && !previousStaggered) {
      staggered = true;
      if (o == 0) o = 1.0 / s + th;
    }
    if (draw) {
      const double pos = e.position, shift = staggered ? o : 0;
      const double centre = up ? b + shift : b - shift;
      if (!(C & centreBit)) {
        // A leader from the label to the gap chain's level.
        DrawPoint points[2];
        switch (side) {
          case Side::Top:
            points[0] = {pos, b + shift - th / 2}, points[1] = {pos, b - gr};
            break;
          case Side::Bottom:
            // At the bottom b already contains th / 2, so it is taken off again: the inner end
            // comes to -t, the level of the gap chain.
            points[0] = {pos, b - shift + th / 2}, points[1] = {pos, b + gr - th / 2};
            break;
          case Side::Right:
            points[0] = {b + shift - th / 2, pos}, points[1] = {b - gr, pos};
            break;
          case Side::Left:
            points[0] = {b - shift + th / 2, pos}, points[1] = {b + gr, pos};
            break;
        }
        SetLine(&p.dimension.extensionLine, 2, points);
        record_write(DC_REC_LINE);
      }
      const double cx = horizontal ? pos : centre, cy = horizontal ? centre : pos;
      if (framed) {
        // The corner radius is a third of the text height, but at most half the width, so that the
        // arcs of a narrow label do not overlap. With th 4 it is 1.33; a width of 2 brings it down
        // to 1.
        const double radius = !(C & PLATE_LABEL_ROUNDED) ? 0.0 : (2 * th / 3 > tw ? tw / 2 : th / 3);
        FrameOutline(p.labelFrameLine, horizontal ? tw : th, horizontal ? th : tw, radius);
        const double zero = 0;
        // The frame was built around the origin and is moved to the label here. The transform must
        // be reset before the text is written, because the text gets cx and cy directly and would
        // be moved twice.
        SetTranszform(0, &cx, &cy, &zero);
        LineTranszformacio();
        SetBrush(&brush);
        record_write(DC_REC_FILLED);
        record_write(DC_REC_LINE);
        ResetTransform();
      }
      WriteTextRecord(block, cx, cy, horizontal ? 0.0 : 90.0, 0, text);
    }
    previousStaggered = staggered;
    previousWidth = tw;
    previousPosition = e.position;
  }
  ResetTransform();
  return o + th;
}

}  // namespace

double DrawTopCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                           double freeAbove, double s, double valueFactor) {
  return SideChains(plate, layout, list, Side::Top, freeAbove, s, valueFactor);
}

double DrawBottomCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                              double freeBelow, double s, double valueFactor) {
  return SideChains(plate, layout, list, Side::Bottom, freeBelow, s, valueFactor);
}

double DrawLeftCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                            double s, double valueFactor) {
  return SideChains(plate, layout, list, Side::Left, 0, s, valueFactor);
}

double DrawRightCutOutChains(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                             double s, double valueFactor) {
  return SideChains(plate, layout, list, Side::Right, 0, s, valueFactor);
}

double DrawHorizontalCutOutLabels(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout,
                                  CutOutChainList list, double s, int draw, int topSide) {
  return Labels(plate, layout, list, s, draw, topSide ? Side::Top : Side::Bottom);
}

double DrawVerticalCutOutLabels(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainList list,
                                double s, int draw, int rightSide) {
  return Labels(plate, layout, list, s, draw, rightSide ? Side::Right : Side::Left);
}

}  // namespace hubrix
