// Element buffer fillers, the transform and the plane geometry.

#include <math.h>
#include <stdlib.h>

#include <algorithm>

#include "internal.h"

namespace drawcore {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Compared with squared lengths and with a cross product, not with lengths: as a squared length it
// treats a segment shorter than 1e-6 as a single point.
constexpr double kTiny = 1e-12;

double Rad(double deg) { return deg * kPi / 180.0; }

DrawPoint Mid(DrawPoint a, DrawPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Projects p on the line through a and b and holds the foot to the segment. For p (5, 4) and the
// segment (0, 0) to (2, 0), t is 10 / 4 = 2.5, held to 1, so the distance is measured to (2, 0)
// and is 5. A segment without length is measured to a.
double SegmentDistance(DrawPoint p, DrawPoint a, DrawPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 < kTiny ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double PolylineDistance(DrawPoint p, const std::vector<DrawPoint>& pts) {
  // 1e300 stands for "nothing there": it loses every comparison for the nearest element.
  // ElementDistance uses the same value.
  if (pts.empty()) return 1e300;
  if (pts.size() == 1) return hypot(p.x - pts[0].x, p.y - pts[0].y);
  double d = 1e300;
  for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
  return d;
}

// Sweep of an arc from its start to its end, counter-clockwise, in (0, 360].
void ArcAngles(const DrawPoint arc[4], DrawPoint& c, double& rx, double& ry, double& start, double& sweep) {
  // arc[0] and arc[1] are opposite corners of the box around the whole ellipse, in either order
  // because of fabs; arc[2] and arc[3] give the start and the end.
  c = Mid(arc[0], arc[1]);
  rx = fabs(arc[1].x - arc[0].x) / 2;
  ry = fabs(arc[1].y - arc[0].y) / 2;
  start = atan2(arc[2].y - c.y, arc[2].x - c.x) * 180 / kPi;
  double end = atan2(arc[3].y - c.y, arc[3].x - c.x) * 180 / kPi;
  // atan2 gives angles from -180 to 180, so the difference can be negative. A start at 90 and an
  // end at 0 give -90, which the loop below turns into 270.
  sweep = end - start;
  while (sweep <= 1e-9) sweep += 360;
  // Equal start and end points mean a full turn. They are compared directly because rounding in
  // the two angles could otherwise leave a sliver of a sweep.
  if (hypot(arc[3].x - arc[2].x, arc[3].y - arc[2].y) < 1e-9) sweep = 360;
}

// Segment count for a sweep at a resolution in degrees, within the point limit. The count is
// bounded while still a double: a tiny resolution or a sweep that is not a number (an arc of the
// caller's buffer) gives the limit or one segment.
int SegmentsFor(double sweep, double resolution) {
  // Rounding up keeps each step within the resolution: a sweep of 90 at 7 degrees gives 13
  // segments. A resolution that is not positive gives 72, which is 5 degrees for a full turn.
  const double n = resolution > 0 ? ceil(sweep / resolution) : 72;
  // Written as a negation because every comparison with a NaN is false; n <= 1 would let it
  // through to the integer conversion.
  if (!(n > 1)) return 1;
  // One below the point limit, since n segments need n + 1 points.
  return n < DC_MAX_LINE_POINTS - 1 ? (int)n : DC_MAX_LINE_POINTS - 1;
}

void TextBox(const Element& e, DrawPoint& lo, DrawPoint& hi) {
  const double h = e.textStyle.TextHeigth > 0 ? e.textStyle.TextHeigth : 2.5;
  const double w = TxtBefHosszUserKiszamol(e.text.c_str(), &e.textStyle);
  const int pos = e.textStyle.TextPosition;
  // TextPosition counts through a 3 by 3 grid, columns first: column 0 starts the box at the
  // insertion point, column 1 centres it and column 2 ends it there; the rows do the same for the
  // height. Position 4 is column 1, row 1, so the text is centred both ways.
  const double x0 = -w * ((pos % 3) / 2.0);
  const double y0 = -h * ((pos / 3 % 3) / 2.0);
  // The box turns with the text about its insertion point.
  const DrawPoint corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  for (int i = 0; i < 4; ++i) {
    const DrawPoint c = Rotated(corners[i], e.textStyle.TextDirection);
    const DrawPoint p = {e.textPoint.x + c.x, e.textPoint.y + c.y};
    if (i == 0) lo = hi = p;
    lo = {fmin(lo.x, p.x), fmin(lo.y, p.y)};
    hi = {fmax(hi.x, p.x), fmax(hi.y, p.y)};
  }
}

double SymbolRadius(const Element& e) {
  // Half the larger side times the x factor: width 4, height 2 and factor 3 give 6. A symbol
  // without a size counts as radius 1, and the lower limit on the factor keeps the radius above
  // zero.
  double r = fmax(e.symbol.width, e.symbol.height) / 2;
  if (r <= 0) r = 1.0;
  return r * std::max(fabs(e.symbolFactors.x), 1e-9);
}

}  // namespace

DrawPoint Rotated(DrawPoint p, double angleDeg) {
  // Without a turn the point comes back bit for bit, with no rounding from sine and cosine.
  if (angleDeg == 0) return p;
  const double a = Rad(angleDeg), c = cos(a), s = sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

DrawPoint TransformPoint(DrawPoint p) {
  const DrawingSettingsBlock& s = Settings();
  const int level = s.transformLevel;
  const int levels = std::clamp(level, 0, DC_TRANSFORM_LEVELS - 1);
  // Runs from the deepest active level out to level 0, so each level's result is the input of the
  // level around it. Within a level the point is first turned by minus the angle, then shifted:
  // with a shift of (10, 0) and an angle of 90, (1, 0) becomes (0, -1) and then (10, -1).
  for (int l = levels; l >= 0; --l) {
    p = Rotated(p, -s.transform[l][2]);
    p.x += s.transform[l][0];
    p.y += s.transform[l][1];
  }
  return p;
}

double TransformAngle() {
  const DrawingSettingsBlock& s = Settings();
  const int level = s.transformLevel;
  const int levels = std::clamp(level, 0, DC_TRANSFORM_LEVELS - 1);
  double a = 0;
  // The sign must match the turn in TransformPoint, or texts and symbols would turn against their
  // own insertion points. Levels with 90 and 30 give -120.
  for (int l = 0; l <= levels; ++l) a -= s.transform[l][2];
  return a;
}

// Arcs and ellipses keep their radii; a quarter turn swaps the radii of an axis-parallel arc.
static void MoveElement(Element& e, DrawPoint (*move)(DrawPoint, const void*), const void* ctx, double turn) {
  // move carries the points and turn is added to the stored angles, so the caller must pass as
  // turn exactly the rotation that move makes.
  switch (e.type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      for (DrawPoint& p : e.points) p = move(p, ctx);
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC: {
      // The box of an arc has to stay axis-parallel, so its centre is moved and the corners are
      // rebuilt from the radii instead of being moved themselves.
      DrawPoint c = Mid(e.arc[0], e.arc[1]);
      double rx = fabs(e.arc[1].x - e.arc[0].x) / 2, ry = fabs(e.arc[1].y - e.arc[0].y) / 2;
      // Odd quarter turns in both directions leave 90 here: 270 and -90 swap the radii, 180 leaves
      // 0 and does not.
      const double quarter = fmod(fabs(turn), 180.0);
      if (fabs(quarter - 90) < 1e-9) std::swap(rx, ry);
      c = move(c, ctx);
      e.arc[0] = {c.x - rx, c.y - ry};
      e.arc[1] = {c.x + rx, c.y + ry};
      e.arc[2] = move(e.arc[2], ctx);
      e.arc[3] = move(e.arc[3], ctx);
      break;
    }
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      e.centre = move(e.centre, ctx);
      e.ellipseAngle += turn;
      break;
    case DC_REC_TEXT:
      e.textPoint = move(e.textPoint, ctx);
      e.textStyle.TextDirection += turn;
      break;
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      e.symbolPoint = move(e.symbolPoint, ctx);
      e.symbolAngle += turn;
      break;
    case DC_REC_BITMAP:
      e.bitmapCorner = move(e.bitmapCorner, ctx);
      break;
    case DC_REC_GROUP_HEAD:
      // The head is copied out of the raw bytes and back, since these need not be aligned for the
      // struct. The item bytes behind it stay as they are.
      if (e.raw.size() >= sizeof(GroupHeadRecord)) {
        GroupHeadRecord g;
        memcpy(&g, e.raw.data(), sizeof g);
        g.insertion = move(g.insertion, ctx);
        g.angle += turn;
        // The box is built again from the moved corners, because after a turn the old minimum and
        // maximum are no longer the extremes.
        DrawPoint lo{1e300, 1e300}, hi{-1e300, -1e300};
        for (DrawPoint& p : g.corners) {
          p = move(p, ctx);
          lo = {fmin(lo.x, p.x), fmin(lo.y, p.y)};
          hi = {fmax(hi.x, p.x), fmax(hi.y, p.y)};
        }
        g.boxMin = lo;
        g.boxMax = hi;
        memcpy(e.raw.data(), &g, sizeof g);
      }
      break;
    default:
      break;
  }
}

void TransformElement(Element& e) {
  // Needs no context: TransformPoint reads the current levels from the settings block.
  MoveElement(e, [](DrawPoint p, const void*) { return TransformPoint(p); }, nullptr, TransformAngle());
}

void PlaceElement(Element& e, double dx, double dy, double angleDeg) {
  // move is a plain function pointer, so its lambda cannot capture; the placement travels through
  // ctx instead.
  const double ctx[3] = {dx, dy, angleDeg};
  MoveElement(
      e,
      [](DrawPoint p, const void* c) {
        const double* v = static_cast<const double*>(c);
        // Turns about the origin by plus the angle, then shifts, which is the opposite sense of
        // TransformPoint: with dx 10 and 90 degrees, (1, 0) becomes (0, 1) and then (10, 1).
        p = Rotated(p, v[2]);
        return DrawPoint{p.x + v[0], p.y + v[1]};
      },
      ctx, angleDeg);
}

std::vector<DrawPoint> ArcPolyline(const DrawPoint arc[4], double resolution, bool closing) {
  DrawPoint c;
  double rx, ry, start, sweep;
  ArcAngles(arc, c, rx, ry, start, sweep);
  const int n = SegmentsFor(sweep, resolution);
  std::vector<DrawPoint> out;
  // Both ends are included: a sweep of 90 at 30 degrees gives 4 points, and closing adds the first
  // one again as a fifth. At the point limit the closing point is dropped.
  for (int i = 0; i <= n; ++i) {
    const double a = Rad(start + sweep * i / n);
    out.push_back({c.x + rx * cos(a), c.y + ry * sin(a)});
  }
  if (closing && out.size() < DC_MAX_LINE_POINTS) out.push_back(out.front());
  return out;
}

std::vector<DrawPoint> EllipsePolyline(DrawPoint centre, DrawPoint radii, double angle, double resolution, bool closing) {
  const int n = SegmentsFor(360, resolution);
  std::vector<DrawPoint> out;
  // Stops before n, because the point at 360 degrees would repeat the first one. With n at most
  // one below the limit, the closing point always fits.
  for (int i = 0; i < n; ++i) {
    const double a = Rad(360.0 * i / n);
    DrawPoint p = Rotated({radii.x * cos(a), radii.y * sin(a)}, angle);
    out.push_back({centre.x + p.x, centre.y + p.y});
  }
  if (closing) out.push_back(out.front());
  return out;
}

bool ElementBounds(const Element& e, DrawPoint& lo, DrawPoint& hi) {
  // When the result is false, lo and hi are left as the caller had them.
  if (e.damaged) return false;
  std::vector<DrawPoint> pts;
  switch (e.type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      pts = e.points;
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      pts = ArcPolyline(e.arc, 5, false);
      break;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      pts = EllipsePolyline(e.centre, e.radii, e.ellipseAngle, 5, false);
      break;
    case DC_REC_TEXT:
      TextBox(e, lo, hi);
      return true;
    case DC_REC_POINT:
    case DC_REC_SYMBOL: {
      const double r = SymbolRadius(e);
      lo = {e.symbolPoint.x - r, e.symbolPoint.y - r};
      hi = {e.symbolPoint.x + r, e.symbolPoint.y + r};
      return true;
    }
    case DC_REC_BITMAP:
      lo = e.bitmapCorner;
      hi = {e.bitmapCorner.x + e.bitmapWidth, e.bitmapCorner.y + e.bitmapHeight};
      return true;
    default:
      return false;
  }
  if (pts.empty()) return false;
  lo = hi = pts[0];
  for (const DrawPoint& p : pts) {
    lo = {fmin(lo.x, p.x), fmin(lo.y, p.y)};
    hi = {fmax(hi.x, p.x), fmax(hi.y, p.y)};
  }
  return true;
}

double ElementDistance(const Element& e, DrawPoint p) {
  if (e.damaged) return 1e300;
  switch (e.type) {
    case DC_REC_LINE:
      return PolylineDistance(p, e.points);
    case DC_REC_FILLED: {
      // The closing edge is added for the measurement only. If the figure already repeats its
      // first point, the extra edge has no length and does no harm. The distance is to the
      // outline, so a point deep inside a filled figure is not at distance 0.
      std::vector<DrawPoint> ring = e.points;
      if (!ring.empty()) ring.push_back(ring.front());
      return PolylineDistance(p, ring);
    }
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      return PolylineDistance(p, ArcPolyline(e.arc, 2, false));
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      return PolylineDistance(p, EllipsePolyline(e.centre, e.radii, e.ellipseAngle, 2, true));
    case DC_REC_TEXT:
    case DC_REC_BITMAP:
    case DC_REC_POINT:
    case DC_REC_SYMBOL: {
      DrawPoint lo, hi;
      // The result can be ignored: damaged elements have returned already, and these four types
      // always have a box.
      ElementBounds(e, lo, hi);
      // Each term is zero while p lies within the box on that axis. For a box from (0, 0) to (10,
      // 10) and p (13, 14) they are 3 and 4, and the distance is 5.
      const double dx = std::max({lo.x - p.x, 0.0, p.x - hi.x}), dy = std::max({lo.y - p.y, 0.0, p.y - hi.y});
      return hypot(dx, dy);
    }
    default:
      return 1e300;
  }
}

}  // namespace drawcore

using namespace drawcore;

// ---- Fillers ----

WIN32_API void SetLine(const LineStyleData* style, int count, const DrawPoint* points) {
  DrawingSettingsBlock& s = Settings();
  // A null style keeps the one in the buffer, in the other fillers too. Null points, however,
  // empty the line.
  if (style) s.elementLineStyle = *style;
  if (count < 0 || !points) count = 0;
  if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
  // memmove, because the caller may pass points that lie in the element buffer itself.
  if (count) memmove(s.elementPoints, points, count * sizeof(DrawPoint));
  s.elementPointCount = count;
}

WIN32_API void SetArc(const LineStyleData* style, const DrawPoint* points) {
  DrawingSettingsBlock& s = Settings();
  if (style) s.elementLineStyle = *style;
  // Reads four points: two box corners, then the start and the end.
  if (points) memmove(s.elementArc, points, sizeof s.elementArc);
}

WIN32_API void SetEllipse(const LineStyleData* style, const DrawPoint* centre, const DrawPoint* radii, double angle) {
  DrawingSettingsBlock& s = Settings();
  if (style) s.elementLineStyle = *style;
  if (centre) s.elementEllipseCentre = *centre;
  if (radii) s.elementEllipseRadii = *radii;
  s.elementEllipseAngle = angle;
  s.elementEllipseFlags = 0;  // a whole ellipse; a caller makes it an arc in the element buffer
}

WIN32_API void SetText(const TextStyleData* style, int length, const DrawPoint* point, const char* text) {
  DrawingSettingsBlock& s = Settings();
  if (style) {
    s.elementTextStyle = *style;
    // Sizes in paper millimetres become drawing units through the drawing's scale factors.
    if (style->TextMeret) {
      if (s.scaleX > 0) s.elementTextStyle.TextWidht *= s.scaleX;
      if (s.scaleY > 0) s.elementTextStyle.TextHeigth *= s.scaleY;
    }
  }
  if (point) s.elementTextPoint = *point;
  // The text is put together aside, so the caller may pass the buffer's own text. The zero-filled
  // copy then replaces the whole field, and a null text empties it.
  char copy[DC_TEXT_FIELD] = {0};
  if (text) {
    int n = (int)strnlen(text, DC_MAX_TEXT_LENGTH);
    // A negative length means up to the terminator; a length beyond the terminator does not read
    // past it.
    if (length >= 0 && length < n) n = length;
    memcpy(copy, text, n);
  }
  memcpy(s.elementText, copy, sizeof copy);
  s.elementTextLength = (int32_t)strlen(copy);
}

WIN32_API void SetSymbol(const SymbolStyleData* style, const DrawPoint* point, double scale) {
  DrawingSettingsBlock& s = Settings();
  if (style) s.elementSymbolStyle = *style;
  if (point) s.elementSymbolPoint = *point;
  // One scale for both axes, and the angle goes back to 0, so a turned symbol needs its angle set
  // after this call.
  s.elementSymbolFactors = {scale, scale};
  s.elementSymbolAngle = 0;
}

WIN32_API void SetBitmap(const char* name, const DrawPoint* corner, double width, double height) {
  DrawingSettingsBlock& s = Settings();
  memset(s.elementBitmapName, 0, sizeof s.elementBitmapName);
  // A name that fills the field is stored without a terminator; ElementFromBuffer sets the last
  // byte to zero when it reads the name.
  if (name) memcpy(s.elementBitmapName, name, strnlen(name, sizeof s.elementBitmapName));
  if (corner) s.elementBitmapCorner = *corner;
  s.elementBitmapWidth = width;
  s.elementBitmapHeight = height;
}

WIN32_API void SetBrush(const FillStyleData* style) {
  if (style) Settings().elementFillStyle = *style;
}

WIN32_API int LineFromPufferToLine(void) {
  DrawingSettingsBlock& s = Settings();
  const int n = std::clamp((int)s.inputPointCount, 0, (int)DC_MAX_INPUT_POINTS);
  memmove(s.elementPoints, s.inputPoints, n * sizeof(DrawPoint));
  s.elementPointCount = n;
  return n;
}

WIN32_API void RectangleLineFromTwoPoint(const DrawPoint* p1, const DrawPoint* p2) {
  if (!p1 || !p2) return;
  const DrawPoint a = *p1, b = *p2;
  // The corners were copied first, and the fifth point repeats the first to close the outline. (0,
  // 0) and (4, 2) give (0, 0), (4, 0), (4, 2), (0, 2), (0, 0).
  const DrawPoint pts[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  SetLine(nullptr, 5, pts);
}

// ---- Transform ----

WIN32_API void SetTranszform(int level, const double* x, const double* y, const double* angle) {
  DrawingSettingsBlock& s = Settings();
  level = std::clamp(level, 0, DC_TRANSFORM_LEVELS - 1);
  s.transform[level][0] = x ? *x : 0;
  s.transform[level][1] = y ? *y : 0;
  s.transform[level][2] = angle ? *angle : 0;
  // Deeper levels are cleared and this one becomes the deepest in use, so nested levels must be
  // set from the outside in. Setting level 0 again drops everything below it.
  for (int l = level + 1; l < DC_TRANSFORM_LEVELS; ++l) s.transform[l][0] = s.transform[l][1] = s.transform[l][2] = 0;
  s.transformLevel = level;
}

static void TransformBuffer(std::initializer_list<int> types) {
  const int type = Settings().elementType;
  // The buffer's type is used if it is in the list, else the first entry, so the line fields can
  // be transformed while the buffer's type is, say, text.
  int use = *types.begin();
  for (int t : types)
    if (t == type) use = t;
  Element e = ElementFromBuffer(use);
  TransformElement(e);
  ElementToBuffer(e);
  // ElementToBuffer has stored the type it worked with, so the caller's type is put back.
  Settings().elementType = (uint8_t)type;
}

WIN32_API void LineTranszformacio(void) { TransformBuffer({DC_REC_LINE, DC_REC_FILLED}); }
WIN32_API void ArcTranszformacio(void) { TransformBuffer({DC_REC_ARC, DC_REC_FILLED_ARC}); }
WIN32_API void TextTranszformacio(void) { TransformBuffer({DC_REC_TEXT}); }
WIN32_API void SymbolTranszformacio(void) { TransformBuffer({DC_REC_SYMBOL, DC_REC_POINT}); }
WIN32_API void EllipseTranszformacio(void) { TransformBuffer({DC_REC_ELLIPSE, DC_REC_FILLED_ELLIPSE}); }

WIN32_API void UserPointTransz(double* x, double* y, const double* dx, const double* dy, const double* angle) {
  if (!x || !y) return;
  DrawPoint p{*x, *y};
  // One given value is enough to use the caller's own shift and angle, with the missing ones as 0
  // and the same sense of turn as TransformPoint. Only when all three are null do the stored
  // levels apply.
  if (dx || dy || angle) {
    p = Rotated(p, angle ? -*angle : 0);
    p.x += dx ? *dx : 0;
    p.y += dy ? *dy : 0;
  } else {
    p = TransformPoint(p);
  }
  *x = p.x;
  *y = p.y;
}

WIN32_API int MadeLineFromArc(double resolution, int closing, int mode) {
  (void)mode;
  DrawingSettingsBlock& s = Settings();
  std::vector<DrawPoint> pts = ArcPolyline(s.elementArc, resolution, closing != 0);
  // The polyline replaces the buffer's points; the null style keeps the line style, and the arc
  // fields stay as they were.
  SetLine(nullptr, (int)pts.size(), pts.data());
  return s.elementPointCount;
}

WIN32_API int MadeLineFromEllipse(double resolution, int closing) {
  DrawingSettingsBlock& s = Settings();
  std::vector<DrawPoint> pts =
      EllipsePolyline(s.elementEllipseCentre, s.elementEllipseRadii, s.elementEllipseAngle, resolution, closing != 0);
  SetLine(nullptr, (int)pts.size(), pts.data());
  return s.elementPointCount;
}

// ---- Plane geometry ----

WIN32_API int KetSzakaszMetsz_2D(const DrawPoint* a, const DrawPoint* b, DrawPoint* crossing) {
  if (!a || !b) return 0;
  const double rx = a[1].x - a[0].x, ry = a[1].y - a[0].y;
  const double sx = b[1].x - b[0].x, sy = b[1].y - b[0].y;
  const double den = rx * sy - ry * sx;
  // Parallel segments report no crossing, even when they lie on one line and overlap.
  if (fabs(den) < kTiny) return 0;
  const double qx = b[0].x - a[0].x, qy = b[0].y - a[0].y;
  // t and u are the positions of the crossing along a and b, from 0 to 1. For (0, 0) to (4, 4) and
  // (0, 4) to (4, 0), den is -32 and both are 0.5, so the crossing is (2, 2). Touching at an end
  // point counts.
  const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return 0;
  if (crossing) *crossing = {a[0].x + t * rx, a[0].y + t * ry};
  return 1;
}

WIN32_API double KetPontTav_2D(const DrawPoint* p, const DrawPoint* q) {
  if (!p || !q) return 0;
  return hypot(q->x - p->x, q->y - p->y);
}

WIN32_API int EgysegVektor(DrawPoint* v) {
  if (!v) return 0;
  const double len = hypot(v->x, v->y);
  // A vector too short to have a usable direction is left unchanged, and 0 tells the caller so.
  if (len < 1e-9) return 0;
  v->x /= len;
  v->y /= len;
  return 1;
}

WIN32_API int PontVetiteseSzakaszra(const DrawPoint* point, const DrawPoint* segment, DrawPoint* foot) {
  if (!point || !segment) return 0;
  const double dx = segment[1].x - segment[0].x, dy = segment[1].y - segment[0].y;
  const double len2 = dx * dx + dy * dy;
  // Unlike in SegmentDistance, t is not held to the segment, so the foot may lie on its extension.
  // For (0, 0) to (10, 0) and the point (15, 3), t is 1.5: the foot is (15, 0) and the result is
  // 0. A segment without length gives its first point and 0.
  const double t = len2 < kTiny ? 0 : ((point->x - segment[0].x) * dx + (point->y - segment[0].y) * dy) / len2;
  if (foot) *foot = {segment[0].x + t * dx, segment[0].y + t * dy};
  return len2 >= kTiny && t >= 0 && t <= 1;
}

// Text that does not start with a number gives 0.0, the same as null, so a caller cannot tell
// either from a real zero.
WIN32_API double qm_atof(const char* text) { return text ? atof(text) : 0.0; }
