// Plane geometry of the drawing code.
#include "common/base/plane_geometry.h"

#include <math.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Degrees to radians as every rotation of the drawing code computes it, and the two constants
// the angle functions use. Device and frame layouts stored over the years were placed with these,
// so they stay as they are.
constexpr double kRadiansPerDegree = 6.2831852 / 360.0;
constexpr double kDegreesPerRadian = 57.295780490442965;
constexpr double kVectorAngleDivisor = 0.017453291681077746;

constexpr double kOnPolylineDistance = 0.1;
constexpr double kDuplicateDistance = 1e-4;
constexpr double kRayLength = 10000.0;
constexpr double kRayShift = 100.0;
constexpr int kRayAttempts = 16;

DrawingSettingsBlock* ElementSettings() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

double Distance(const DrawPoint& p, const DrawPoint& q) { return hypot(q.x - p.x, q.y - p.y); }

// Distance of P from the segment A-B (from its nearer end beyond the segment's ends).
double DistanceToSegment(const DrawPoint& a, const DrawPoint& b, const DrawPoint& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // A segment of almost no length gives no usable direction to divide by, so it is treated as the
  // point A. The limit is squared because length2 is a square.
  if (length2 <= GEOMETRY_DEGENERATE * GEOMETRY_DEGENERATE) return Distance(a, p);
  // The foot's place along the segment is 0 at A and 1 at B, and clamping moves it to the nearer
  // end. For A (0, 0), B (10, 0) and P (13, 4), 1.3 becomes 1 and the distance is 5.
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  const DrawPoint foot = {a.x + t * dx, a.y + t * dy};
  return Distance(foot, p);
}

// Cosine and sine of the last angle asked for: layouts turn many points by one angle.
struct RotationCache {
  // NAN is unequal to every number, so the first request computes the values.
  double angle = NAN;
  double cosine = 1;
  double sine = 0;
  void For(double degrees) {
    if (degrees == angle) return;
    angle = degrees;
    const double radians = degrees * kRadiansPerDegree;
    cosine = cos(radians);
    sine = sin(radians);
  }
};

}  // namespace

// The angle runs counter-clockwise from the x axis, with y upwards, from 0 to 360 degrees.
// Components below 0.01 count as zero, so nearly level or upright vectors snap to the axis: (5,
// 0.005) gives exactly 0.
double VectorAngle(double dx, double dy) {
  const bool noX = fabs(dx) < 0.01, noY = fabs(dy) < 0.01;
  // This has to come first, since a zero vector would otherwise fall into the next test and give
  // 180.
  if (noX && noY) return 0;
  if (noY) return dx > 0 ? 0 : 180;
  if (noX) return dy > 0 ? 90 : 270;
  double angle = atan2(dy, dx) / kVectorAngleDivisor;
  if (angle < 0) angle += 360;
  return angle;
}

// The result lies between 0 and -360: a line straight up gives about -90 and one straight down
// about -270. Two equal points have no direction and get -90 as well.
double GetClockwiseLineAngle(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return -90;
  double angle = atan2(y2 - y1, x2 - x1) * kDegreesPerRadian;
  if (angle < 0) angle += 360;
  return -angle;
}

// Afterwards the end is not below the start: 350 and 10 become 350 and 370, and nearly equal
// angles both become 0. One turn at most is added, so the inputs should lie within 360 degrees of
// each other.
void NormalizeArcAngles(double* start, double* end) {
  if (!start || !end) return;
  if (fabs(*start - *end) < 0.001) {
    *start = 0;
    *end = 0;
  } else if (*start > *end) {
    *end += 360;
  }
}

int TriangleOrientation(const DrawPoint* p0, const DrawPoint* p1, const DrawPoint* p2) {
  if (!p0 || !p1 || !p2) return 0;
  // The sign of this cross product tells the turn: (0, 0), (0, 1), (1, 0) gives 1, which is
  // clockwise with y upwards. There is no tolerance, so only an exact 0 counts as straight.
  const double v = (p2->x - p0->x) * (p1->y - p0->y) - (p1->x - p0->x) * (p2->y - p0->y);
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

int IsPolygonClockwise(const DrawPoint* points, int count) {
  if (!points || count < 3) return 0;
  int sum = 0;
  // Each corner adds its turn as 1, 0 or -1. The square (0, 0), (0, 1), (1, 1), (1, 0) has two
  // such triples and sums to 2, so it is clockwise.
  for (int i = 0; i + 2 < count; ++i) sum += TriangleOrientation(&points[i], &points[i + 1], &points[i + 2]);
  return sum > 0 ? 1 : 0;
}

void VectorBetween(double x1, double y1, double x2, double y2, DrawPoint* out) {
  if (out) *out = {x2 - x1, y2 - y1};
}

void Midpoint(double x1, double y1, double x2, double y2, DrawPoint* out) {
  if (out) *out = {(x1 + x2) / 2, (y1 + y2) / 2};
}

double PointDistance2D(double x1, double y1, double x2, double y2) { return hypot(x2 - x1, y2 - y1); }

int ProjectPointOnSegment(const DrawPoint* a, const DrawPoint* b, const DrawPoint* p, DrawPoint* foot,
                          double tolerance) {
  if (!a || !b || !p) return 0;
  DrawPoint at = *a;
  const double length = Distance(*a, *b);
  if (length <= GEOMETRY_DEGENERATE) {
    if (foot) *foot = at;
    return 0;
  }
  // The direction has unit length, so t is a distance from a: for a (0, 0), b (10, 0) and p (4,
  // 3), t is 4 and the foot (4, 0).
  const double ux = (b->x - a->x) / length, uy = (b->y - a->y) / length;
  const double t = (p->x - a->x) * ux + (p->y - a->y) * uy;
  at = {a->x + t * ux, a->y + t * uy};
  // The foot is handed out before the test, so the caller gets it even with a result of 0; it may
  // then lie on the line beyond the segment.
  if (foot) *foot = at;
  return Distance(*p, at) <= tolerance && t >= 0 && t <= length + tolerance ? 1 : 0;
}

// The neighbouring points are tried pair by pair until a segment passes within 0.1 of the point.
// The last point is not joined to the first, and fewer than two points give 0.
int IsPointOnElementPolyline(const DrawPoint* point) {
  const DrawingSettingsBlock* s = ElementSettings();
  if (!point || !s) return 0;
  int count = s->elementPointCount;
  if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
  for (int i = 0; i + 1 < count; ++i)
    if (DistanceToSegment(s->elementPoints[i], s->elementPoints[i + 1], *point) <= kOnPolylineDistance) return 1;
  return 0;
}

// The line through segment 2 is followed from its start towards line 1: the start's distance d
// from line 1 shrinks by |u1 x u2| per unit along u2, so the lines meet d / |u1 x u2| from it.
int LineIntersection(const DrawPoint* segment1, const DrawPoint* segment2, DrawPoint* out) {
  if (!segment1 || !segment2) return 0;
  DrawPoint u1 = {segment1[1].x - segment1[0].x, segment1[1].y - segment1[0].y};
  DrawPoint u2 = {segment2[1].x - segment2[0].x, segment2[1].y - segment2[0].y};
  if (!EgysegVektor(&u1) || !EgysegVektor(&u2)) return 0;
  // With unit vectors this is the sine of the angle between the lines. Near 0 they are parallel
  // and the division below would be useless; -1 tells that case from the 0 for unusable input.
  const double s = fabs(u1.x * u2.y - u2.x * u1.y);
  if (s <= GEOMETRY_COINCIDENT) return -1;
  const DrawPoint start = segment2[0];
  DrawPoint foot = start;
  PontVetiteseSzakaszra(&start, segment1, &foot);
  const double t = KetPontTav_2D(&start, &foot) / s;
  const double towards = (foot.x - start.x) * u2.x + (foot.y - start.y) * u2.y;
  const double sign = towards < 0 ? -1 : 1;
  if (out) *out = {start.x + sign * t * u2.x, start.y + sign * t * u2.y};
  return 1;
}

// Touching is looked for before crossing, because overlapping segments are parallel and
// LineIntersection finds no point for them. For an overlap the result is the first end found on
// the other segment.
int SegmentIntersection(const DrawPoint* segment1, const DrawPoint* segment2, DrawPoint* out) {
  if (!segment1 || !segment2) return 0;
  DrawPoint foot;
  // An end of one segment on the other (this catches touching and overlapping segments).
  const struct {
    const DrawPoint* segment;
    const DrawPoint* end;
  } ends[] = {{segment1, &segment2[0]}, {segment1, &segment2[1]}, {segment2, &segment1[0]}, {segment2, &segment1[1]}};
  for (const auto& e : ends) {
    if (ProjectPointOnSegment(&e.segment[0], &e.segment[1], e.end, &foot, GEOMETRY_COINCIDENT)) {
      if (out) *out = foot;
      return 1;
    }
  }
  // Ends that nearly meet can project slightly before a segment's start and be refused above, so
  // the ends are also compared with each other.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (Distance(segment1[i], segment2[j]) <= GEOMETRY_COINCIDENT) {
        if (out) *out = segment1[i];
        return 1;
      }
  DrawPoint at;
  if (LineIntersection(segment1, segment2, &at) != 1) return 0;
  const double length1 = Distance(segment1[0], segment1[1]), length2 = Distance(segment2[0], segment2[1]);
  // The point is on both lines already, so it lies within a segment just when neither end is
  // farther from it than the segment is long.
  if (Distance(at, segment1[0]) > length1 || Distance(at, segment1[1]) > length1 ||
      Distance(at, segment2[0]) > length2 || Distance(at, segment2[1]) > length2)
    return 0;
  if (out) *out = at;
  return 1;
}

// Both segments are moved as local copies, so the caller's points stay. The lines count as endless
// here, and the -1 for parallel lines becomes 0.
int TransformedLineIntersection(const DrawPoint* segment1, double dx1, double dy1, double angle1,
                                const DrawPoint* segment2, double dx2, double dy2, double angle2, DrawPoint* out) {
  if (!segment1 || !segment2) return 0;
  DrawPoint a[2] = {segment1[0], segment1[1]};
  DrawPoint b[2] = {segment2[0], segment2[1]};
  for (DrawPoint& p : a) UserPointTransz(&p.x, &p.y, &dx1, &dy1, &angle1);
  for (DrawPoint& p : b) UserPointTransz(&p.x, &p.y, &dx2, &dy2, &angle2);
  return LineIntersection(a, b, out) == 1 ? 1 : 0;
}

// A ray from the point is cut with every edge and the crossings counted; an odd count is inside.
// A crossing at an edge's end would be counted for both edges that meet there, so then the ray's
// far end is moved off (100 units up, then down, then 200 up ...) and the count starts again.
int IsPointInPolygon(double x, double y, int count, const DrawPoint* polygon) {
  if (!polygon || count < 3) return 0;
  int crossings = 0;
  for (int attempt = 0; attempt < kRayAttempts; ++attempt) {
    // The integer division gives the shifts 0, 100, -100, 200, -200 and so on, up to 800 at the
    // last attempt.
    const double shift = attempt == 0 ? 0 : kRayShift * ((attempt + 1) / 2) * (attempt % 2 ? 1 : -1);
    // The ray reaches 10000 units to the right, so the polygon must not extend farther than that
    // from the point.
    const DrawPoint ray[2] = {{x, y}, {x + kRayLength, y + shift}};
    // An attempt given up at a corner leaves a partial count, so each one starts from zero.
    crossings = 0;
    bool atVertex = false;
    for (int i = 0; i < count && !atVertex; ++i) {
      const DrawPoint edge[2] = {polygon[i], polygon[(i + 1) % count]};
      // The modulo closes the outline by itself; if the first point is also repeated at the end,
      // the closing edge has no length and is passed over here.
      if (Distance(edge[0], edge[1]) <= GEOMETRY_DEGENERATE) continue;
      DrawPoint at;
      if (!KetSzakaszMetsz_2D(ray, edge, &at)) continue;
      if (Distance(at, edge[0]) <= GEOMETRY_COINCIDENT || Distance(at, edge[1]) <= GEOMETRY_COINCIDENT)
        atVertex = true;
      else
        ++crossings;
    }
    if (!atVertex) break;
  }
  return crossings % 2 ? 1 : 0;
}

void RemoveElementPolylineDuplicates(void) {
  DrawingSettingsBlock* s = ElementSettings();
  if (!s) return;
  int count = s->elementPointCount;
  if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
  if (count < 2) return;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    // Of two close points the later one is kept, so the last point stays. Since kept does not pass
    // i, the points still to be compared are not yet overwritten.
    if (i + 1 < count && Distance(s->elementPoints[i], s->elementPoints[i + 1]) < kDuplicateDistance) continue;
    s->elementPoints[kept++] = s->elementPoints[i];
  }
  s->elementPointCount = kept;
}

// This measures distances and does not ask whether p2 is on the line: between (0, 0) and (10, 0)
// the point (5, 3) passes too.
int IsPointBetween(const DrawPoint* p1, const DrawPoint* p2, const DrawPoint* p3) {
  if (!p1 || !p2 || !p3) return 0;
  const double span = Distance(*p1, *p3);
  return Distance(*p1, *p2) <= span && Distance(*p3, *p2) <= span ? 1 : 0;
}

// Compares the signed angles of v and w from u, from just above -180 to 180 degrees: 1 when v's is
// smaller, 2 when w's is, -1 when they agree or a pointer is null. For u (1, 0), v (0, -1) and w
// (0, 1) the result is 1. The dot products are compared directly, so v and w should be equally
// long.
int AngularOrder(const DrawPoint* u, const DrawPoint* v, const DrawPoint* w) {
  if (!u || !v || !w) return -1;
  const double f = u->x * v->x + u->y * v->y, g = u->x * w->x + u->y * w->y;
  const double p = u->x * v->y - v->x * u->y, q = u->x * w->y - w->x * u->y;
  if (fabs(f - g) < GEOMETRY_COINCIDENT && fabs(p - q) < GEOMETRY_COINCIDENT) return -1;
  // A negative cross product means a negative angle, which comes before any other; when both are
  // negative, the smaller dot product is farther from u and so comes first.
  if (p < 0) return q >= 0 || f < g ? 1 : 2;
  if (q < 0) return 2;
  return g < f ? 1 : 2;
}

void RotateAndOffsetPoint(double* x, double* y, double dx, double dy, double angle) {
  if (!x || !y) return;
  const double a = angle * kRadiansPerDegree, c = cos(a), s = sin(a);
  // Both coordinates are copied because the new x is stored before y is computed from the old one.
  // A positive angle turns clockwise: (1, 0) by 90 with an offset of (5, 0) ends near (5, -1).
  const double px = *x, py = *y;
  *x = px * c + py * s + dx;
  *y = py * c - px * s + dy;
}

// (px, py) is relative to the centre (x, y), which is added after the clockwise turn: (1, 0) by 90
// about (5, 5) gives about (5, 4).
void RotatePointAbout(double x, double y, double angle, double px, double py, DrawPoint* out) {
  static RotationCache cache;
  cache.For(angle);
  if (out) *out = {px * cache.cosine + py * cache.sine + x, py * cache.cosine - px * cache.sine + y};
}

void InverseRotatePointAbout(double x, double y, double angle, double px, double py, DrawPoint* out) {
  // This cache is separate from the one in RotatePointAbout, so alternating calls with one angle
  // do not push out each other's values.
  static RotationCache cache;
  cache.For(-angle);
  // The centre comes off before turning back, the reverse of RotatePointAbout: (5, 4) by 90 about
  // (5, 5) returns to about (1, 0).
  const double rx = px - x, ry = py - y;
  if (out) *out = {cache.cosine * rx + cache.sine * ry, cache.cosine * ry - cache.sine * rx};
}

void PointOnCircle(double x, double y, double radius, double angle, DrawPoint* out) {
  // The negated angle makes positive angles run clockwise, as in the rotations above: radius 10 at
  // 90 degrees about (0, 0) gives about (0, -10).
  const double b = -angle * kRadiansPerDegree;
  if (out) *out = {x + radius * cos(b), y + radius * sin(b)};
}
