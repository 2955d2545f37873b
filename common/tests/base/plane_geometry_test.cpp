// Plane geometry: angles, projections, intersections, point in polygon, angular order and the
// clockwise rotations with their cached cosine and sine; the element-buffer helpers on the host's
// drawing-settings block.
#include <math.h>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Checks the plane geometry functions, largely with tables of inputs, expected results and a
// reason that is printed on failure. Free functions get their points as arguments and are tested
// without a host. The element-buffer helpers find their polyline through the shared module state,
// so their fixture attaches a host record, the tests fill its buffer before a call, and teardown
// clears the state; a last test runs them with no host. Near comparisons are used where the degree
// factor or trigonometry leaves small errors.
TEST(PlaneGeometry, VectorAngles) {
  struct Case {
    double dx, dy, angle;
    const char* why;
  };
  const Case kCases[] = {
      {0.005, -3, 270, "dx below 0.01 counts as 0"},
      {-2, 0.005, 180, "dy below 0.01 counts as 0"},
      {3, 0.005, 0, "almost along x"},
      {0.004, 0.009, 0, "both components below 0.01"},
      {0, 2, 90, "straight up"},
      {1, 1, 45, "first quadrant"},
      {1, -1, 315, "negative atan2 turned positive"},
      {-1, -1, 225, "third quadrant"},
  };
  // The divisor is a little off the exact degree, which puts 45 degrees 2e-6 above 45.
  for (const Case& c : kCases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.angle, 1e-5) << c.why;
}

// The result is the anticlockwise angle in 0..360 with its sign turned: straight down has atan2
// -90, becomes 270 and comes back as -270.
TEST(PlaneGeometry, ClockwiseLineAnglesAndArcAngles) {
  // The degree factor is a little off, so right angles come out within 1e-5.
  EXPECT_NEAR(GetClockwiseLineAngle(0, 0, 0, 1), -90, 1e-5);
  EXPECT_EQ(GetClockwiseLineAngle(0, 0, 1, 0), 0);
  EXPECT_NEAR(GetClockwiseLineAngle(0, 0, -1, 0), -180, 1e-5);
  EXPECT_NEAR(GetClockwiseLineAngle(0, 0, 0, -1), -270, 1e-5) << "negative angles are taken to 0..360 first";
  EXPECT_EQ(GetClockwiseLineAngle(3, 4, 3, 4), -90) << "identical points";

  struct Case {
    double start, end, wantStart, wantEnd;
  };
  // Ends that nearly coincide become 0 and 0. An end below its start gets a full turn added, so
  // 300 to 30 becomes 300 to 390; an ordered pair stays as it is.
  const Case kArcs[] = {{10, 10.0005, 0, 0}, {300, 30, 300, 390}, {30, 300, 30, 300}};
  for (const Case& c : kArcs) {
    double s = c.start, e = c.end;
    NormalizeArcAngles(&s, &e);
    EXPECT_EQ(s, c.wantStart);
    EXPECT_EQ(e, c.wantEnd);
  }
}

TEST(PlaneGeometry, OrientationOfTrianglesAndPolygons) {
  const DrawPoint clockwise[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const DrawPoint counter[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(TriangleOrientation(&clockwise[0], &clockwise[1], &clockwise[2]), 1);
  EXPECT_EQ(TriangleOrientation(&counter[0], &counter[1], &counter[2]), -1);
  const DrawPoint line[] = {{0, 0}, {1, 1}, {2, 2}};
  EXPECT_EQ(TriangleOrientation(&line[0], &line[1], &line[2]), 0);
  EXPECT_EQ(IsPolygonClockwise(clockwise, 4), 1);
  EXPECT_EQ(IsPolygonClockwise(counter, 4), 0);
  // Points on one line give 0 too, so 0 does not by itself mean anticlockwise.
  EXPECT_EQ(IsPolygonClockwise(line, 3), 0);
  EXPECT_EQ(IsPolygonClockwise(clockwise, 2), 0) << "no triple";
}

TEST(PlaneGeometry, SmallVectorHelpers) {
  DrawPoint out;
  VectorBetween(1, 2, 4, 6, &out);
  EXPECT_EQ(out.x, 3);
  EXPECT_EQ(out.y, 4);
  Midpoint(1, 2, 4, 6, &out);
  EXPECT_EQ(out.x, 2.5);
  EXPECT_EQ(out.y, 4);
  EXPECT_EQ(PointDistance2D(1, 2, 4, 6), 5);

  // The point (5, 6) is about 7.81 from both ends, less than the 10 between them, so it counts
  // although it is off the line. (12, 0) is 12 from the first end and does not.
  const DrawPoint a = {0, 0}, inside = {3, 0}, c = {10, 0}, off = {5, 6}, beyond = {12, 0};
  EXPECT_EQ(IsPointBetween(&a, &inside, &c), 1);
  EXPECT_EQ(IsPointBetween(&a, &off, &c), 1) << "only the distances count";
  EXPECT_EQ(IsPointBetween(&a, &beyond, &c), 0);
  EXPECT_EQ(IsPointBetween(&a, &c, &c), 1) << "an end point is between";
}

TEST(PlaneGeometry, ProjectionOnASegment) {
  struct Case {
    DrawPoint p;
    double tolerance;
    int result;
    DrawPoint foot;
    const char* why;
  };
  const Case kCases[] = {
      {{5, 0.05}, 0.1, 1, {5, 0}, "close to the segment"},
      {{10.05, 0}, 0.1, 1, {10.05, 0}, "beyond the end within the tolerance"},
      {{10.2, 0}, 0.1, 0, {10.2, 0}, "beyond the end"},
      {{-0.05, 0}, 0.1, 0, {-0.05, 0}, "before the start: no tolerance there"},
      {{5, 0.2}, 0.1, 0, {5, 0}, "too far off; the foot is stored anyway"},
  };
  const DrawPoint a = {0, 0}, b = {10, 0};
  for (const Case& c : kCases) {
    DrawPoint foot = {-99, -99};
    EXPECT_EQ(ProjectPointOnSegment(&a, &b, &c.p, &foot, c.tolerance), c.result) << c.why;
    EXPECT_NEAR(foot.x, c.foot.x, 1e-12) << c.why;
    EXPECT_NEAR(foot.y, c.foot.y, 1e-12) << c.why;
  }
  const DrawPoint p = {3, 3};
  DrawPoint foot = {-99, -99};
  // The ends coincide, so there is no direction to project on. The foot is that one point and the
  // result is 0, although p is about 4.24 away and the tolerance is 10.
  EXPECT_EQ(ProjectPointOnSegment(&a, &a, &p, &foot, 10), 0) << "degenerate segment";
  EXPECT_EQ(foot.x, 0);
  EXPECT_EQ(foot.y, 0);
}

// Two segments, what the intersection function gives and where.
struct CrossingCase {
  DrawPoint s1[2], s2[2];
  // 1 is a crossing, 0 is none, and -1 is what LineIntersection gives for parallel or collinear
  // lines; the place is compared for 1 only.
  int result;
  DrawPoint at;
  const char* why;
};

void ExpectCrossings(int (*cut)(const DrawPoint*, const DrawPoint*, DrawPoint*), const CrossingCase* cases,
                     size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CrossingCase& c = cases[i];
    DrawPoint at = {-1, -1};
    EXPECT_EQ(cut(c.s1, c.s2, &at), c.result) << c.why;
    if (c.result == 1) {
      EXPECT_NEAR(at.x, c.at.x, 1e-9) << c.why;
      EXPECT_NEAR(at.y, c.at.y, 1e-9) << c.why;
    }
  }
}

TEST(PlaneGeometry, LineIntersections) {
  // Both segments stand for endless lines here: (0, 10) to (1, 9) lies on x + y = 10 and meets y =
  // x at (5, 5), well beyond its own end.
  const CrossingCase kCases[] = {
      {{{0, 0}, {10, 0}}, {{3, -5}, {3, 5}}, 1, {3, 0}, "segment 2 runs towards line 1"},
      {{{0, 0}, {10, 0}}, {{3, 5}, {3, 8}}, 1, {3, 0}, "segment 2 runs away from line 1"},
      {{{0, 0}, {10, 10}}, {{0, 10}, {1, 9}}, 1, {5, 5}, "slanted lines, beyond segment 2"},
      {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, -1, {0, 0}, "collinear"},
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, -1, {0, 0}, "parallel"},
      {{{0, 0}, {0, 0}}, {{0, 1}, {10, 1}}, 0, {0, 0}, "no direction"},
  };
  ExpectCrossings(&LineIntersection, kCases, sizeof kCases / sizeof kCases[0]);
}

TEST(PlaneGeometry, SegmentIntersections) {
  // The crossing must lie on both segments, ends included. Parallel segments give 0 here, where
  // LineIntersection gives -1.
  const CrossingCase kCases[] = {
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 5}}, 1, {5, 0}, "an end on the other segment"},
      {{{5, 0}, {5, 5}}, {{0, 0}, {10, 0}}, 1, {5, 0}, "the same, the other way round"},
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 1, {5, 5}, "crossing"},
      {{{0, 0}, {10, 0}}, {{10, 0}, {20, 5}}, 1, {10, 0}, "a shared end"},
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, 0, {0, 0}, "parallel"},
      {{{0, 0}, {10, 0}}, {{12, -5}, {12, 5}}, 0, {0, 0}, "the lines meet beyond segment 1"},
      {{{0, 0}, {10, 0}}, {{5, 1}, {5, 5}}, 0, {0, 0}, "the lines meet beyond segment 2"},
  };
  ExpectCrossings(&SegmentIntersection, kCases, sizeof kCases / sizeof kCases[0]);
}

TEST(PlaneGeometry, TransformedSegmentsAreCutWhereTheyArePlaced) {
  // Two copies of a horizontal segment, one placed turned by 90 degrees: they cross at the second
  // one's place, wherever the host's rotation turns it.
  const DrawPoint horizontal[2] = {{-5, 0}, {5, 0}};
  DrawPoint at = {0, 0};
  // The first copy lies on y = 2 from x -5 to 5, the second stands upright at x = 3, so they meet
  // at (3, 2). The segment is symmetric about its origin, so either turning direction gives the
  // same line.
  ASSERT_EQ(TransformedLineIntersection(horizontal, 0, 2, 0, horizontal, 3, 0, 90, &at), 1);
  EXPECT_NEAR(at.x, 3, 1e-9);
  EXPECT_NEAR(at.y, 2, 1e-9);
  EXPECT_EQ(TransformedLineIntersection(horizontal, 0, 2, 0, horizontal, 3, 0, 180, &at), 0) << "parallel";
}

TEST(PlaneGeometry, PointsInPolygons) {
  const DrawPoint square[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  const DrawPoint closedSquare[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  const DrawPoint diamond[] = {{0, -5}, {5, 0}, {0, 5}, {-5, 0}};
  struct Case {
    const DrawPoint* polygon;
    int count;
    double x, y;
    int inside;
    const char* why;
  };
  // The ray runs to the right and an odd number of crossings means inside. From (5, 5) it meets
  // the edge x = 10 once; from (-5, 5) it meets x = 0 and x = 10. A corner has to count as one
  // crossing, or (-2, 0) in the diamond would come out as outside.
  const Case kCases[] = {
      {square, 4, 5, 5, 1, "inside"},
      {square, 4, 15, 5, 0, "right of it"},
      {square, 4, -5, 5, 0, "left of it: the ray crosses twice"},
      {closedSquare, 5, 5, 5, 1, "a closed outline repeats its first point"},
      {diamond, 4, -2, 0, 1, "the ray runs through a corner"},
      {diamond, 4, -8, 0, 0, "the ray runs through two corners"},
      {diamond, 4, 4, 4, 0, "outside beside an edge"},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsPointInPolygon(c.x, c.y, c.count, c.polygon), c.inside) << c.why;
  EXPECT_EQ(IsPointInPolygon(1, 1, 2, square), 0) << "no area";
}

TEST(PlaneGeometry, AngularOrderFromU) {
  // The order is that of the signed angle from U, from -180 (clockwise) up to 180.
  const DrawPoint u = {1, 0};
  struct Case {
    DrawPoint v, w;
    int order;
    const char* why;
  };
  // 1 means V comes first, 2 means W does. (1, -1) is at -45 and (-1, -1) at -135, so W is earlier
  // and the result is 2.
  const Case kCases[] = {
      {{1, 1}, {1, 1}, -1, "the same direction"},
      {{2, 2}, {1, 1}, 1, "the same direction, other lengths: the products differ"},
      {{0, -1}, {0, 1}, 1, "V clockwise of U, W anticlockwise"},
      {{0, 1}, {0, -1}, 2, "V anticlockwise, W clockwise"},
      {{1, -1}, {-1, -1}, 2, "both clockwise, W farther round"},
      {{-1, -1}, {1, -1}, 1, "both clockwise, V farther round"},
      {{1, 1}, {-1, 1}, 1, "both anticlockwise, V nearer"},
      {{-1, 1}, {1, 1}, 2, "both anticlockwise, W nearer"},
  };
  for (const Case& c : kCases) EXPECT_EQ(AngularOrder(&u, &c.v, &c.w), c.order) << c.why;
}

TEST(PlaneGeometry, RotationsTurnClockwise) {
  double x = 1, y = 0;
  // Turning (1, 0) clockwise by 90 degrees gives (0, -1), and the offset (10, 20) is added
  // afterwards, which gives (10, 19).
  RotateAndOffsetPoint(&x, &y, 10, 20, 90);
  EXPECT_NEAR(x, 10, 1e-6);
  EXPECT_NEAR(y, 19, 1e-6);

  DrawPoint out;
  PointOnCircle(1, 1, 2, 90, &out);
  EXPECT_NEAR(out.x, 1, 1e-6);
  EXPECT_NEAR(out.y, -1, 1e-6);

  // The cached forms: alternating angles must never reuse the other angle's cosine and sine, and
  // the inverse takes a point back.
  const double angles[] = {30, 30, 135, 30, -60, -60, 0};
  for (double a : angles) {
    double rx = 3, ry = -2;
    RotateAndOffsetPoint(&rx, &ry, 5, 7, a);
    RotatePointAbout(5, 7, a, 3, -2, &out);
    EXPECT_NEAR(out.x, rx, 1e-12) << a;
    EXPECT_NEAR(out.y, ry, 1e-12) << a;
    DrawPoint back;
    InverseRotatePointAbout(5, 7, a, out.x, out.y, &back);
    EXPECT_NEAR(back.x, 3, 1e-9) << a;
    EXPECT_NEAR(back.y, -2, 1e-9) << a;
  }
}

class ElementPolylineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    common::Module().host = host;
  }
  void TearDown() override { common::Module() = common::ModuleState(); }
  // Refills the buffer from index 0. Older points past the new count stay in the array, so the
  // count alone marks where the polyline ends.
  void SetElement(std::initializer_list<DrawPoint> points) {
    DrawingSettingsBlock& s = *host->drawing_settings;
    s.elementPointCount = 0;
    for (const DrawPoint& p : points) s.elementPoints[s.elementPointCount++] = p;
  }
  ApplDllVezMu* host = nullptr;
};

TEST_F(ElementPolylineTest, PointsNearThePolyline) {
  SetElement({{0, 0}, {10, 0}, {10, 10}});
  struct Case {
    DrawPoint p;
    int on;
  };
  // The reach is about 0.1: 0.09 off is near, 0.2 is not. It holds before the first point as well,
  // so (-0.05, 0) is found, unlike in ProjectPointOnSegment.
  const Case kCases[] = {{{5, 0.09}, 1}, {{10.05, 5}, 1}, {{-0.05, 0}, 1}, {{5, 0.2}, 0}, {{5, 5}, 0}, {{10, 10.2}, 0}};
  for (const Case& c : kCases) EXPECT_EQ(IsPointOnElementPolyline(&c.p), c.on) << c.p.x << "," << c.p.y;
  SetElement({{0, 0}});
  const DrawPoint origin = {0, 0};
  EXPECT_EQ(IsPointOnElementPolyline(&origin), 0) << "one point has no segment";
}

TEST_F(ElementPolylineTest, PointsNextToTheirSuccessorAreDropped) {
  // The first and the fourth point each have a successor closer than the limit and are dropped:
  // five points become three.
  SetElement({{0, 0}, {0.00005, 0}, {5, 0}, {5, 5}, {5, 5.00001}});
  RemoveElementPolylineDuplicates();
  const DrawingSettingsBlock& s = *host->drawing_settings;
  ASSERT_EQ(s.elementPointCount, 3);
  EXPECT_EQ(s.elementPoints[0].x, 0.00005) << "of two close points the later one stays";
  EXPECT_EQ(s.elementPoints[1].x, 5);
  EXPECT_EQ(s.elementPoints[2].y, 5.00001);

  SetElement({{1, 1}});
  RemoveElementPolylineDuplicates();
  EXPECT_EQ(s.elementPointCount, 1);
}

TEST(PlaneGeometryWithoutHost, ElementHelpersFindNothing) {
  common::Module() = common::ModuleState();
  const DrawPoint p = {0, 0};
  EXPECT_EQ(IsPointOnElementPolyline(&p), 0);
  // There is no result to compare: without a host the call just has to return without reaching for
  // the element buffer.
  RemoveElementPolylineDuplicates();
}

}  // namespace
