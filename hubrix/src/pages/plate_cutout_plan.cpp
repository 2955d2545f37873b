// The cut-out plan of a mounting plate: the plate outline and its usable area, the round cut-outs
// packed row by row (with sub-rows under taller cut-outs), the dimension chains of the four sides
// and the size and margin dimensions, all written into the host's paste store.
#include <math.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "core/core.h"
#include "hubrix/messages.h"
#include "plate_cutouts.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

// Deepest nesting of rows, with the full-width row as the first. When the stack is full no further
// sub-band is opened and the cut-out stays in its row.
constexpr int kMaxBands = 23;

PlateCutOutRecord BuildDefault() {
  PlateCutOutRecord r;
  memset(&r, 0, sizeof r);
  memcpy(r.version, "V10.0", 6);
  r.outlineLine = {0, 0, 5};
  r.innerLine = {0, 1, 5};
  r.outerCircleLine = {0, 7, 1};
  r.holeLine = {0, 2, 2};
  r.crossLine = {2, 7, 0};
  r.overflowLine = {0, 2, 4};
  r.labelText.TextColor = 2;
  r.labelText.TextBold = 1;
  r.labelText.TextPosition = 4;
  r.labelText.TextMeret = 1;
  r.labelText.Atfordul = 1;  // the word 256 at block offset 24
  r.labelText.TextWidht = 1.5;
  r.labelText.TextHeigth = 4.0;
  r.labelFrameLine = {0, 2, 4};
  r.firstDistance = 10.0;
  DimensionStyleData& d = r.dimension;
  d.text.TextColor = 1;
  d.text.TextPosition = 4;
  d.text.TextMeret = 1;
  d.text.TextAtlatszo = 1;  // the word 257 at block offset 24
  d.text.Atfordul = 1;
  d.text.TextWidht = 1.5;
  d.text.TextHeigth = 3.0;
  d.arrow.symbol_set = 0;
  d.arrow.symbol_number = 2;
  d.arrow.attributes[2] = 3;
  d.arrow.width = 2.0;
  d.arrow.height = 2.0;
  d.decimals = 0;
  d.textDistance = 0.0;
  d.spacing = 5.0;
  d.overshoot = 1.5;
  d.lineExtension = 1.0;
  d.flags148[0] = 0;
  d.flags148[1] = 1;
  d.extensionLines = 1;
  d.flag151 = 1;
  r.orientation = PLATE_ROWS_LEFT | PLATE_ROWS_TOP;
  r.alignment = 1;
  // Read with the bits of DrawSizeAndMarginDimensions: 0x800 and 0x200 put the left and right
  // margins at the bottom, 0x40 and 0x10 the bottom and top margins at the left, 0x4 the depth at
  // the left and 0x2 the width at the bottom.
  r.placement = 0xA56;
  r.chainOptions = 0x1A66;
  r.centreCrosses = 1;
  r.width = 600.0;
  r.depth = 400.0;
  r.topMargin = 50.0;
  r.bottomMargin = 60.0;
  r.rightMargin = 70.0;
  r.leftMargin = 80.0;
  r.gap = 6.0;
  return r;
}

void WriteSegment(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

// One level of the row stack: x0 is where its rows start, y the top of its current row (0 at the
// block's top, negative downwards), r the radius of the cut-out that opened that row, b the height
// it has to share out and k the sub-rows still planned.
struct Band {
  double x0, y, r, b;
  int k;
};

// One cut-out: the room it needs, the hole, the centre cross and, when it does not fit, the
// warning cross over its square.
void DrawCutOut(const PlateCutOutRecord& p, double cx, double cy, double r, double hole, double w, int beep,
                bool* beeped) {
  WriteCircleRecord(&p.outerCircleLine, cx, cy, r);
  WriteCircleRecord(&p.holeLine, cx, cy, hole / 2);
  if (p.centreCrosses) {
    // Each arm reaches half a gap past the cut-out, so the crosses of neighbours in a row meet in
    // the middle of the gap.
    const double arm = (w + p.gap) / 2;
    WriteSegment(p.crossLine, cx - arm, cy, cx + arm, cy);
    WriteSegment(p.crossLine, cx, cy - arm, cx, cy + arm);
  }
  const double usableDepth = p.depth - p.topMargin - p.bottomMargin - 2 * p.gap;
  // Runs in layout coordinates, before the block is moved, so the depth limit is negative: depth
  // 400, margins 50 and 60 and a gap of 6 give -278. A cut-out with cy -250 and r 40 reaches -290
  // and is crossed out. The beep sounds once per layout at most.
  if (cx + r > p.width - p.rightMargin || cy - r < -usableDepth) {
    WriteSegment(p.overflowLine, cx - r, cy - r, cx + r, cy + r);
    WriteSegment(p.overflowLine, cx - r, cy + r, cx + r, cy - r);
    if (beep && !*beeped) MessageBeep(0);
    *beeped = true;
  }
}

}  // namespace

const PlateCutOutRecord& DefaultPlateCutOutRecord() {
  static const PlateCutOutRecord record = BuildDefault();
  return record;
}

// Falls back to 1 without a host or a drawing size and for a scale that is not positive, because
// the callers divide by the result.
double PlateDrawingScale() {
  ApplDllVezMu* host = Host();
  const double s = host && host->drawing_size ? host->drawing_size->drawingScale : 1.0;
  return s > 0 ? s : 1.0;
}

// A full list refuses the entry and stays as it is. The layout ignores the result, so the cut-out
// is still drawn and just missing from the chain.
bool AppendChainEntry(CutOutChainList* list, double position, double halfHole, int item) {
  if (!list || list->count < 0 || list->count >= kChainRoom) return false;
  list->entries[list->count++] = {position, halfHole, item};
  return true;
}

int LayoutItemCount(const PlateCutOutLayout* layout) {
  if (!layout) return 0;
  return layout->count > PLATE_LAYOUT_ITEMS ? static_cast<int>(PLATE_LAYOUT_ITEMS) : static_cast<int>(layout->count);
}

// Packs the cut-outs in the order given and draws them at once, in coordinates where x counts from
// the plate's left edge and y runs down from 0. The lists are appended to, so the caller must
// clear them first. Returns the height of the block, the largest abs(cy) + r.
double LayOutPlateCutOuts(const PlateCutOutRecord* plate, const PlateCutOutLayout* layout, CutOutChainLists* lists,
                          int beep) {
  if (!plate || !layout || !lists) return 0.0;
  const PlateCutOutRecord& p = *plate;
  ResetTransform();
  const int n = LayoutItemCount(layout);
  const PlateCutOutItem* it = layout->items;
  const double gap = p.gap;
  const double xmax = p.width - p.rightMargin - gap;
  const double w0 = n > 0 ? it[0].outerDiameter : 0.0, r0 = w0 / 2, h0 = n > 0 ? it[0].holeDiameter : 0.0;
  Band bands[kMaxBands];
  int depth = 1;
  bands[0] = {p.leftMargin + gap, 0.0, r0, w0, 0};
  double cursor = bands[0].x0, previousRadius = r0, cy = -r0, cx = 0;
  if (n > 0) AppendChainEntry(&lists->leftStarts, cy, h0 / 2, 0);
  bool firstRow = true, fullRow = false, beeped = false;
  double result = 0, yd = 0;
  for (int i = 0; i < n; ++i) {
    const double w = it[i].outerDiameter, r = w / 2, h = it[i].holeDiameter;
    // With width 600, a right margin of 70 and a gap of 6, xmax is 524, so a cut-out of 100 stays
    // in the row while the cursor is at most 424.
    if (cursor > xmax - w) {
      // A new row: under a sub-band while one is left, else across the whole width.
      if (i == 0)
        AppendChainEntry(&lists->rightEnds, -r0, h0 / 2, -1);
      else
        AppendChainEntry(&lists->rightEnds, cy, it[i - 1].holeDiameter / 2, i - 1);
      firstRow = false;
      bool placed = false;
      while (depth > 1 && !placed) {
        Band& e = bands[depth - 1];
        Band& f = bands[depth - 2];
        // The step down uses the radius of the cut-out that opened the finished row, so e.r may
        // take the new radius only afterwards.
        e.y -= 2 * e.r + gap;
        e.r = r;
        cy = e.y - r;
        if (e.k > 0) e.k -= 1;
        if (fabs(e.y) > fabs(yd)) yd = e.y;
        cx = e.x0 + r;
        // The new row stays in this band while sub-rows are left, or when the parent's level is
        // not above it. A band whose sub-rows are used up is dropped, though this row still starts
        // at its x0.
        if (e.k > 0 || f.y <= e.y) {
          if (e.k <= 0) --depth;
          fullRow = false;
          placed = true;
          break;
        }
        // Where the row after the parent's would start. If that is at or below the new row, the
        // row keeps its place beside the taller cut-out and the parent takes over its top, radius
        // and height.
        const double t = f.y - gap - 2 * f.r;
        f.y = e.y;
        f.r = e.r;
        f.b = 2 * e.r;
        if (t <= f.y) {
          --depth;
          fullRow = false;
          placed = true;
          break;
        }
        // The next turn, or the full-width step below, takes 2 * r + gap off again, so the
        // parent's row starts at the level just reached.
        f.y = e.y + 2 * e.r + gap;
        --depth;
      }
      if (!placed) {
        Band& e = bands[0];
        e.y -= 2 * e.r + gap;
        e.r = r;
        e.b = 2 * r;
        cy = e.y - r;
        if (fabs(e.y) > fabs(yd)) yd = e.y;
        fullRow = true;
        // Starting the list afresh with each full-width row leaves the last such row in it at the
        // end. Sub-rows clear fullRow, so their cut-outs stay out of the list.
        lists->bottomRow.count = 0;
        cx = e.x0 + r;
        AppendChainEntry(&lists->leftStarts, cy, h / 2, i);
        AppendChainEntry(&lists->bottomRow, cx, h / 2, i);
      }
    } else {
      cx = cursor + r;
      if (previousRadius > r) {
        // Room under the taller row before it: how far the next items would reach.
        double reach = cx + previousRadius;
        int j = i;
        for (; j < n; ++j) {
          if (reach > xmax - it[j].outerDiameter) break;
          reach += gap + it[j].outerDiameter;
        }
        const int q = j + 1 < n ? j + 1 : n;
        const double wn = q == n ? 0.0 : it[q].outerDiameter;
        const Band& e = bands[depth - 1];
        const double span = e.b - fabs(yd - e.y);
        bool wanted = false;
        int k = 0;
        // Checks for height below this cut-out for at least one more row. With a span of 100, r
        // 20, wn 30 and a gap of 6, 100 is at least 76, and k becomes floor(60 / 36) = 1.
        if (span >= gap + 2 * r + wn) {
          const double step = gap + wn;
          const double rows = step > 0 ? floor((span - 2 * r) / step) : 0;
          // Written so that a value that is not a number also gives 0; the upper bound keeps the
          // cast to int defined.
          k = !(rows >= 0) ? 0 : rows > 1e6 ? 1000000 : static_cast<int>(rows);
          wanted = true;
        } else if (e.b >= gap + wn && fabs(xmax - (cx - r)) * 2 * fabs(previousRadius - r) >
                                          fabs(e.b - 2 * r - gap - wn) * fabs((cx - r) - e.x0)) {
          // A sub-band is also opened when the rows do not quite fit, if the area free below the
          // smaller cut-outs to the right is larger than the area by which the height differs,
          // taken over the width to the left.
          wanted = true;
        }
        if (wanted && depth < kMaxBands) {
          bands[depth++] = {cx - r, yd, r, w, k};
          // In a sub-band the cut-out is aligned by its top edge. Without one it keeps cy and lies
          // on the centre line of the cut-out before it.
          cy = yd - r;
        }
      }
      if (firstRow) AppendChainEntry(&lists->topRow, cx, h / 2, i);
      if (fullRow) AppendChainEntry(&lists->bottomRow, cx, h / 2, i);
    }
    DrawCutOut(p, cx, cy, r, h, w, beep, &beeped);
    cursor = cx + r + gap;
    previousRadius = r;
    if (fabs(cy) + r > result) result = fabs(cy) + r;
  }
  if (n > 0) AppendChainEntry(&lists->rightEnds, cy, it[n - 1].holeDiameter / 2, n - 1);
  return result;
}

void TransformCutOutChainLists(const PlateCutOutRecord* plate, double dx, double dy, double angle,
                               CutOutChainLists* lists, int mirror) {
  if (!plate || !lists) return;
  // Stays set on return; the caller resets it.
  SetTranszform(0, &dx, &dy, &angle);
  if (plate->orientation & PLATE_ROWS_BOTTOM) {
    // Mirroring turns the row laid out first into the lowest one, so the lists change sides before
    // their positions are transformed.
    const CutOutChainList top = lists->topRow;
    lists->topRow = lists->bottomRow;
    lists->bottomRow = top;
  }
  if (plate->orientation & PLATE_ROWS_RIGHT) {
    const CutOutChainList right = lists->rightEnds;
    lists->rightEnds = lists->leftStarts;
    lists->leftStarts = right;
  }
  auto rows = [&](CutOutChainList& list, double y0) {
    const int count = list.count < 0 ? 0 : (list.count > kChainRoom ? kChainRoom : list.count);
    for (int i = 0; i < count; ++i) {
      double x = list.entries[i].position, y = y0;
      TransformUserPoint(&x, &y, mirror);
      list.entries[i].position = x;
    }
  };
  auto ends = [&](CutOutChainList& list, double x0) {
    const int count = list.count < 0 ? 0 : (list.count > kChainRoom ? kChainRoom : list.count);
    for (int i = 0; i < count; ++i) {
      double x = x0, y = list.entries[i].position;
      TransformUserPoint(&x, &y, mirror);
      list.entries[i].position = y;
    }
  };
  rows(lists->topRow, plate->depth - plate->topMargin - plate->gap);
  rows(lists->bottomRow, plate->gap + plate->bottomMargin);
  ends(lists->rightEnds, plate->width - plate->rightMargin - plate->gap);
  ends(lists->leftStarts, plate->gap + plate->leftMargin);
}

namespace {

// A two-point dimension of length L from (x, y) along the angle, with the witness direction and
// the two witness lengths.
void Dimension(const PlateCutOutRecord& p, double valueFactor, double x, double y, double angle, double length,
               double direction, double witness0, double witness1) {
  const double lengths[2] = {0.0, length};
  const double witnesses[4] = {direction, witness0, direction, witness1};
  DimensionChainCall c;
  memset(&c, 0, sizeof c);
  c.style = p.dimension;
  c.count = 2;
  c.lengths = lengths;
  c.witnesses = witnesses;
  c.startX = x;
  c.startY = y;
  c.angle = angle;
  c.valueFactor = valueFactor;
  LineMeretHaloGeneralTransz(c);
}

// Where a size dimension goes on a side, after the margin dimensions there: with no margin
// dimension on that side the centre chain's room is taken first.
double SizeLineOffset(double* side, int placement, int marginBits, int chains, int centreBit, int gapBit, double S) {
  // With S 5, a side at 14 and both chains, this branch gives 14 + 5 + 10 = 29. With margin
  // dimensions the caller has already added two spacings, so the other branch reaches the same 29
  // from 24.
  if (!(placement & marginBits)) {
    if (chains & centreBit) *side += S;
    return (chains & gapBit) ? *side + 2 * S : *side;
  }
  return ((chains & gapBit) && (chains & centreBit)) ? *side + S : *side;
}

void DrawSizeAndMarginDimensions(const PlateCutOutRecord& p, double s, double valueFactor, double top, double right,
                                 double bottom, double left) {
  const int P = p.placement, C = p.chainOptions;
  const double S = p.dimension.spacing / s;
  const double W = p.width, D = p.depth;
  const double TM = p.topMargin, BM = p.bottomMargin, RM = p.rightMargin, LM = p.leftMargin;
  if ((P & (0x400 | 0x100)) && (C & (PLATE_GAP_TOP | PLATE_CENTRE_TOP))) top += S;
  if ((P & (0x800 | 0x200)) && (C & (PLATE_GAP_BOTTOM | PLATE_CENTRE_BOTTOM))) bottom += S;
  if ((P & (0x10 | 0x40)) && (C & (PLATE_GAP_LEFT | PLATE_CENTRE_LEFT))) left += S;
  if ((P & (0x20 | 0x80)) && (C & (PLATE_GAP_RIGHT | PLATE_CENTRE_RIGHT))) right += S;
  // A margin of 0.1 or less gets no dimension. When both sides are asked for, the bottom wins over
  // the top, and further down the left over the right.
  if (LM > 0.1) {
    if (P & 0x800)
      Dimension(p, valueFactor, 0, -bottom, 0, LM, 10.0, bottom, bottom + BM);
    else if (P & 0x400)
      Dimension(p, valueFactor, 0, top + D, 0, LM, -10.0, top, top + TM);
  }
  if (RM > 0.1) {
    if (P & 0x200)
      Dimension(p, valueFactor, W - RM, -bottom, 0, RM, 10.0, bottom + BM, bottom);
    else if (P & 0x100)
      Dimension(p, valueFactor, W - RM, top + D, 0, RM, -10.0, top + TM, top);
  }
  // Must follow the margin dimensions, so that the size dimension lands one spacing further out
  // and not on top of them.
  if (P & (0x800 | 0x200)) bottom += S;
  if (P & (0x400 | 0x100)) top += S;
  if ((P & 0x3) && W > 0.1) {
    if (P & 0x2) {
      const double o = SizeLineOffset(&bottom, P, 0x800 | 0x200, C, PLATE_CENTRE_BOTTOM, PLATE_GAP_BOTTOM, S);
      Dimension(p, valueFactor, 0, -o, 0, W, 10.0, o, o);
    } else {
      const double o = SizeLineOffset(&top, P, 0x400 | 0x100, C, PLATE_CENTRE_TOP, PLATE_GAP_TOP, S);
      Dimension(p, valueFactor, 0, D + o, 0, W, -10.0, o, o);
    }
  }
  if (TM > 0.1) {
    if (P & 0x10)
      Dimension(p, valueFactor, -left, D - TM, kUpwardsChainAngle, TM, -10.0, left + LM, left);
    else if (P & 0x20)
      Dimension(p, valueFactor, right + W, D - TM, kUpwardsChainAngle, TM, 10.0, right + RM, right);
  }
  if (BM > 0.1) {
    if (P & 0x40)
      Dimension(p, valueFactor, -left, 0, kUpwardsChainAngle, BM, -10.0, left, left + LM);
    else if (P & 0x80)
      Dimension(p, valueFactor, right + W, 0, kUpwardsChainAngle, BM, 10.0, right, right + RM);
  }
  if (P & (0x10 | 0x40)) left += S;
  if (P & (0x20 | 0x80)) right += S;
  if ((P & 0xC) && D > 0.1) {
    if (P & 0x4) {
      const double o = SizeLineOffset(&left, P, 0x10 | 0x40, C, PLATE_CENTRE_LEFT, PLATE_GAP_LEFT, S);
      Dimension(p, valueFactor, -o, 0, kUpwardsChainAngle, D, -10.0, o, o);
    } else {
      const double o = SizeLineOffset(&right, P, 0x20 | 0x80, C, PLATE_CENTRE_RIGHT, PLATE_GAP_RIGHT, S);
      Dimension(p, valueFactor, o + W, 0, kUpwardsChainAngle, D, 10.0, o, o);
    }
  }
}

}  // namespace

}  // namespace hubrix

using namespace hubrix;

void LemezKivagasGraphfic(PlateCutOutRecord* plate, PlateCutOutLayout* layout, int beep, double valueFactor) {
  const double s = PlateDrawingScale();
  DrawingSettingsBlock* settings = DrawingSettings();
  const double keptScaleX = settings ? settings->scaleX : 1.0, keptScaleY = settings ? settings->scaleY : 1.0;
  DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  if (!plate) {
    DrawingDataAdress(1);
    return;
  }
  const PlateCutOutRecord& p = *plate;
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) SetWriteLayer(host->drawing_size->currentLayer);
  static CutOutChainLists lists;
  // The lists are static and keep the entries of the last call, while the layout appends to them.
  memset(&lists, 0, sizeof lists);
  int mirror = 0;
  const double D = LayOutPlateCutOuts(plate, layout, &lists, beep);

  // The block hangs from its top line, or grows upwards from it when mirrored in Y.
  const double u = p.depth - p.topMargin - p.bottomMargin, g = p.gap;
  double dy = 0, freeAbove = 0, freeBelow = 0;
  const bool mirrorY = (p.orientation & PLATE_ROWS_BOTTOM) != 0;
  switch (p.alignment) {
    case 0:
      dy = mirrorY ? p.depth - p.topMargin - g - D : p.depth - p.topMargin - g;
      freeAbove = g;
      freeBelow = u - g - D;
      break;
    case 1:
      // Centres the block between the margins. With the default plate and a block height of 200
      // the middle is at 205, so the block hangs from 305 or, mirrored, grows from 105; 45 stay
      // free above and below.
      dy = mirrorY ? (u - 2 * g) / 2 + g + p.bottomMargin - D / 2 : (u - 2 * g) / 2 + g + p.bottomMargin + D / 2;
      freeAbove = freeBelow = (u - D) / 2;
      break;
    case 2:
      dy = mirrorY ? p.bottomMargin + g : p.bottomMargin + g + D;
      freeAbove = u - g - D;
      freeBelow = g;
      break;
    default:
      break;
  }
  if (mirrorY) mirror |= PASTE_MIRROR_Y;
  double dx = 0;
  if (p.orientation & PLATE_ROWS_RIGHT) {
    mirror |= PASTE_MIRROR_X;
    // With width 600, left margin 80 and right margin 70 this is 610, so the layout's left edge at
    // 86 lands on 524, one gap inside the right margin line.
    dx = p.width + p.leftMargin - p.rightMargin;
  }
  // The cut-outs and the chain lists get the same move, or the dimensions would miss the holes.
  // The outlines below are written afterwards because they are in plate coordinates already.
  PasteBlockkTranszformacio(dx, dy, 0.0, mirror);
  TransformCutOutChainLists(plate, dx, dy, 0.0, &lists, mirror);
  ResetTransform();
  // Holds for the outlines, chains and dimensions; the scales kept at the start come back once the
  // drawing limits are found.
  if (settings) settings->scaleX = settings->scaleY = 1.0 / s;

  SetRectanglePolyline(&p.outlineLine, 0, 0, p.width, p.depth);
  WritePolylineRecordAt(0, 0);
  SetRectanglePolyline(&p.innerLine, 0, 0, p.width - p.leftMargin - p.rightMargin,
                       p.depth - p.topMargin - p.bottomMargin);
  WritePolylineRecordAt(p.leftMargin, p.bottomMargin);

  const double t = p.firstDistance / s;
  double top = t, right = t, bottom = t, left = t;
  top += DrawTopCutOutChains(plate, layout, lists.topRow, freeAbove, s, valueFactor);
  bottom += DrawBottomCutOutChains(plate, layout, lists.bottomRow, freeBelow, s, valueFactor);
  left += DrawLeftCutOutChains(plate, layout, lists.leftStarts, s, valueFactor);
  right += DrawRightCutOutChains(plate, layout, lists.rightEnds, s, valueFactor);
  DrawSizeAndMarginDimensions(p, s, valueFactor, top, right, bottom, left);

  DrawPoint lowest = {-15, -15}, highest = {15, 15};
  RajzHatarKeres(&lowest, &highest, 0, 0);
  if (settings) {
    settings->limitsMin = lowest;
    settings->limitsMax = highest;
    settings->scaleX = keptScaleX;
    settings->scaleY = keptScaleY;
  }
  DrawingDataAdress(1);
}
