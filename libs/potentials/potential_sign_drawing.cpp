// One potential sign (see potential_sign_drawing.h).
#include "libs/potentials/potential_sign_drawing.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/project_settings_record.h"
#include "records/appl_dll_vez_mu.h"

namespace potentials {

namespace {

constexpr int kTextAlignCentre = 4;
// Colour table entry that DrawPotencialSign borrows for its fill: overwritten just before the fill
// is drawn and put back right after.
constexpr int kFillColourSlot = 31;

DrawingSettingsBlock* SignDrawingRecord() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The outline of a w x h frame about the origin in the host's current polyline.
void BuildOutline(DrawingSettingsBlock* d, double w, double h, double radius, bool rounded) {
  const double w2 = w / 2, h2 = h / 2;
  // The arcs are appended to the host's polyline, so the count must start at zero or the previous
  // element's points would lead the outline.
  d->elementPointCount = 0;
  if (rounded && radius >= 0.1) {
    if (radius >= w2 && radius >= h2) {
      AppendArcPointsToLine(0, 360, radius, 0, 0);  // a circle: it closes itself
      return;
    }
    // Tall frame with semicircular ends. With w 6, h 20 and radius 5, the arcs get radius 3 about
    // (0, 7) and (0, -7); the straight sides come from joining one arc's end to the next.
    if (radius >= w2) {
      AppendArcPointsToLine(0, 180, w2, 0, h2 - w2);
      AppendArcPointsToLine(180, 360, w2, 0, w2 - h2);
    } else if (radius >= h2) {
      // Wide frame: the right end is split in two so that the outline starts and ends at angle 0.
      // With w 20 and h 6 the arcs have radius 3 about (7, 0) and (-7, 0).
      AppendArcPointsToLine(0, 90, h2, w2 - h2, 0);
      AppendArcPointsToLine(90, 270, h2, h2 - w2, 0);
      AppendArcPointsToLine(270, 360, h2, w2 - h2, 0);
    } else {
      AppendArcPointsToLine(0, 90, radius, w2 - radius, h2 - radius);
      AppendArcPointsToLine(90, 180, radius, radius - w2, h2 - radius);
      AppendArcPointsToLine(180, 270, radius, radius - w2, radius - h2);
      AppendArcPointsToLine(270, 360, radius, w2 - radius, radius - h2);
    }
    // Repeating the first point closes the outline, which supplies the right side in the tall and
    // four-corner cases. A full buffer gets no closing point.
    if (d->elementPointCount > 0 && d->elementPointCount < DC_MAX_LINE_POINTS) {
      d->elementPoints[d->elementPointCount] = d->elementPoints[0];
      ++d->elementPointCount;
    }
    return;
  }
  const DrawPoint corners[5] = {{-w2, -h2}, {w2, -h2}, {w2, h2}, {-w2, h2}, {-w2, -h2}};
  for (int i = 0; i < 5; ++i) d->elementPoints[i] = corners[i];
  d->elementPointCount = 5;
}

// Moves the polyline to the centre, turned by the angle.
void PlaceOutline(double cx, double cy, double angle) {
  SetTranszform(0, &cx, &cy, &angle);
  LineTranszformacio();
  const double zero = 0;
  // The transform is set back to zero shift and angle so that it does not carry over to whatever
  // is transformed next.
  SetTranszform(0, &zero, &zero, &zero);
}

}  // namespace

void DrawPotencialSign(int mode, double x, double y, PotencialSignRecord record, PotencialSignSettings S, double angle,
                       int kind) {
  DrawingSettingsBlock* d = SignDrawingRecord();
  if (!d) return;
  char text[64];
  BuildPotencialSignText(record, text);
  TextStyleData textStyle;
  // Copied byte for byte, here and for the line styles below, so the settings' style fields must
  // keep the layout of the drawing style types.
  memcpy(&textStyle, &S.sign_text_style, sizeof textStyle);
  double w, h;
  if (S.flags & 16) {
    w = S.fixed_width;
    h = S.fixed_height;
  } else {
    // The text width is rounded to a whole number before the margins are added: 12.6 with a margin
    // of 2 gives 13 + 4 = 17.
    w = static_cast<int>(TxtBefHosszUserKiszamol(text, &textStyle) + 0.5) + 2 * S.horizontal_margin;
    h = textStyle.TextHeigth + 2 * S.vertical_margin;
  }
  // Beside the point on the kind's side; a text turned 45 degrees or more turns the frame.
  const double alongX = angle < 45 ? w : h, alongY = angle < 45 ? h : w;
  const double g = S.gap;
  double cx = x, cy = y;
  // The centre lies half the frame plus the gap away, so the near edge stays one gap from the
  // point. For a left sign at x 100 with w 20, h 6 and gap 2, cx is 88 at angle 0 and 95 at 90. An
  // unlisted kind centres the sign on the point.
  switch (kind) {
    case kSignLeft: cx = x - (alongX / 2 + g); break;
    case kSignRight: cx = x + (alongX / 2 + g); break;
    case kSignAbove: cy = y + (alongY / 2 + g); break;
    case kSignBelow: cy = y - (alongY / 2 + g); break;
    default: break;
  }
  const bool rounded = (S.flags & 8) != 0;
  // Needs both the setting and the record's bit. The failure states -1 and -2 also have bit 8 set,
  // so such records count as marked when flag 4 is on.
  const bool marked = (S.flags & 4) && (record.state & 8);
  // A marked sign is filled even with flag 2 off, and its colour takes precedence over the
  // ordinary fill.
  if ((S.flags & 2) || marked) {
    BuildOutline(d, w, h, S.corner_radius, rounded);
    PlaceOutline(cx, cy, angle);
    const int32_t saved = d->colourTable[kFillColourSlot];
    d->colourTable[kFillColourSlot] = static_cast<int32_t>(marked ? S.marked_fill_colour : S.fill_colour);
    FillStyleData brush = {{0, kFillColourSlot, 0}, 0};
    SetBrush(&brush);
    schemora::Callbacks().fillLineDraw(mode);
    d->colourTable[kFillColourSlot] = saved;
  }
  schemora::DrawStyledText(mode, textStyle, cx, cy, angle, kTextAlignCentre, text);
  // The leader spans just the gap and ends at the frame's near edge: from x 100 to 98 in the left
  // example above.
  if (S.flags & 32) {
    double ex = x, ey = y;
    switch (kind) {
      case kSignLeft: ex = x - g; break;
      case kSignRight: ex = x + g; break;
      case kSignAbove: ey = y + g; break;
      case kSignBelow: ey = y - g; break;
      default: break;
    }
    LineStyleData leader;
    memcpy(&leader, &S.leader_line, sizeof leader);
    schemora::DrawStyledLine(mode, &leader, x, y, ex, ey);
  }
  // The mark is a single diagonal stroke through the point, reaching m to either side on both
  // axes.
  if (S.flags & 64) {
    const double m = S.point_mark_size;
    LineStyleData mark;
    memcpy(&mark, &S.point_mark_line, sizeof mark);
    schemora::DrawStyledLine(mode, &mark, x - m, y - m, x + m, y + m);
  }
  // The outline is built again because the fill is conditional and the text and line calls in
  // between may use the same polyline. The style goes into the host's block, where lineDraw finds
  // it.
  if (S.flags & 1) {
    BuildOutline(d, w, h, S.corner_radius, rounded);
    memcpy(&d->elementLineStyle, &S.frame_line, sizeof d->elementLineStyle);
    PlaceOutline(cx, cy, angle);
    schemora::Callbacks().lineDraw(mode);
  }
}

namespace {

using schemora::KiegOf;

// Bit 1 of a cell is its wire to the next row, so a wire passes through when both this cell and
// the previous row's cell have it. The r > 0 test must precede the read of row r - 1.
bool VerticalWireThrough(int c, int r) {
  return r < kGridRows - 1 && (KiegOf(c, r) & 1) && r > 0 && (KiegOf(c, r - 1) & 1);
}
// Bit 2 is the wire to the next column, tested the same way on this cell and its left neighbour.
bool HorizontalWireThrough(int c, int r) {
  return c > 0 && c < kGridColumns - 1 && (KiegOf(c - 1, r) & 2) && (KiegOf(c, r) & 2);
}

// The placement of a cell's sign. With fixUp the automatic case changes the direction code on the
// way (as the stored placement will say) and marks the result automatic.
}  // namespace

// The placement of a cell's sign. With fixUp the automatic case changes the direction code on the
// way (as the stored placement will say) and marks the result automatic.
void DerivePotencialSignPlacement(int c, int r, int* directionCode, int placeCode, bool fixUp, int* kind, double* angle,
                                  bool* automatic) {
  int& D = *directionCode;
  const int P = placeCode;
  *automatic = false;
  // A stored code decides alone unless it is 0 or holds only text direction bits (1, 2, 3). Code 6
  // with place 2 gives right at 90 degrees; code 9 with place 8 gives below at 0.
  if (D != 0 && (!(D & 3) || (D & 12))) {
    if (D & 4) {
      *kind = (P & 2) ? kSignRight : kSignLeft;
      *angle = (D & 2) ? 90 : 0;
    } else {
      *kind = (P & 8) ? kSignBelow : kSignAbove;
      *angle = (D & 1) ? 0 : 90;
    }
    return;
  }
  // Besides fixing the first column's signs to the left, this return keeps the later reads of
  // column c - 1 in range.
  if (c == 0) {
    *kind = kSignLeft;
    *angle = 0;
    return;
  }
  *automatic = fixUp;
  // From here later tests override earlier ones: left by default, then the horizontal wire, the
  // vertical wire and last a wire arriving from the left.
  int k = kSignLeft;
  // Counts only while D lacks bit 2; with that bit the text is vertical whatever a says.
  double a = 0;
  bool last = false;
  if (HorizontalWireThrough(c, r)) {
    k = (P & 8) ? kSignBelow : kSignAbove;
    if (fixUp) D |= 8 | 1;
  }
  if (r < kGridRows - 1 && (KiegOf(c, r) & 1)) {
    if (VerticalWireThrough(c, r)) {
      k = (P & 2) ? kSignRight : kSignLeft;
      // A code of 0 becomes 6 with vertical text, while a requested horizontal direction, 1,
      // becomes 5 and the text stays level.
      if (fixUp) {
        if (D == 0) {
          D |= 2 | 4;
          a = 90;
        } else {
          D |= 1 | 4;
        }
      } else if (D == 0) {
        a = 90;
      }
    }
    // A wire from the left neighbour occupies that side, so the sign moves right, even where the
    // place code had chosen above or left.
    if (KiegOf(c - 1, r) & 2) {
      k = kSignRight;
      last = true;
    }
  } else if (r < kGridRows - 1) {
    a = 0;
  }
  // The same for a corner or junction whose vertical wire comes from the previous row.
  if (!last && r > 0 && (KiegOf(c, r - 1) & 1) && (KiegOf(c - 1, r) & 2)) k = kSignRight;
  *kind = k;
  *angle = (D & 2) ? 90 : a;
}

void DerivePotencialSignPlacement(int column, int row, const PotencialSignRecord& record, int* kind, double* angle) {
  // Works on a local copy without fixUp, so the caller's record keeps its direction code.
  int D = record.directionCode;
  bool automatic = false;
  DerivePotencialSignPlacement(column, row, &D, record.placeCode, false, kind, angle, &automatic);
}

PotencialSignSettings ProjectSignSettings() {
  const ProjectSettingsRecord* s = common::Module().settings;
  // All-zero settings have no flag set, so DrawPotencialSign then draws the text alone.
  PotencialSignSettings out;
  if (s)
    memcpy(&out, &s->potencial_sign_settings, sizeof out);
  else
    memset(&out, 0, sizeof out);
  return out;
}

void DrawPotencialSignAtCell(int mode, int column, int row, PotencialSignRecord record) {
  int kind = kSignLeft;
  double angle = 0;
  DerivePotencialSignPlacement(column, row, record, &kind, &angle);
  double x, y;
  sheet::CellToPoint(column, row, &x, &y);
  DrawPotencialSign(mode, x, y, record, ProjectSignSettings(), angle, kind);
}

}  // namespace potentials
