// The transform, the element buffer fillers and the plane geometry.

#include <math.h>

#include "fixture.h"

namespace {

using dctest::DrawcoreTest;
using dctest::Walk;
using dctest::WriteLine;

void ExpectPoint(DrawPoint p, double x, double y, const char* why) {
  EXPECT_NEAR(p.x, x, 1e-9) << why;
  EXPECT_NEAR(p.y, y, 1e-9) << why;
}

TEST_F(DrawcoreTest, TheTransformTurnsThenShiftsAndNestedLevelsComposeInsideOut) {
  const double x = 10, y = 5, a = 90;
  SetTranszform(0, &x, &y, &a);
  const DrawPoint pts[2] = {{1, 0}, {2, 0}};
  SetLine(nullptr, 2, pts);
  LineTranszformacio();
  // The transform's angle turns clockwise, as the host's angles do (a rotation code of 1, a quarter
  // turn counter-clockwise on the sheet, is 270 degrees).
  ExpectPoint(settings().elementPoints[0], 10, 4, "turned clockwise by 90 degrees about the origin, then shifted");
  ExpectPoint(settings().elementPoints[1], 10, 3, "second point");

  // A nested symbol at level 1 is placed inside its parent at level 0.
  const double x1 = 1, y1 = 0, a1 = 0;
  SetTranszform(1, &x1, &y1, &a1);
  double px = 0, py = 0;
  UserPointTransz(&px, &py);
  ExpectPoint({px, py}, 10, 4, "level 1 first, then level 0");
  SetTranszform(0, &x, &y, &a);
  px = py = 0;
  UserPointTransz(&px, &py);
  ExpectPoint({px, py}, 10, 5, "setting level 0 drops the deeper levels");

  // Explicit values instead of the current transform.
  const double dx = 3, dy = 0, turn = 180;
  px = 1;
  py = 0;
  UserPointTransz(&px, &py, &dx, &dy, &turn);
  ExpectPoint({px, py}, 2, 0, "explicit values");

  SetTranszform(0, 0, 0, 0);
  px = 7;
  py = 8;
  UserPointTransz(&px, &py);
  ExpectPoint({px, py}, 7, 8, "null values reset the transform");
}

TEST_F(DrawcoreTest, TextsAndArcsTakeTheTransformWithTheirAngles) {
  const double x = 0, y = 0, a = 90;
  SetTranszform(0, &x, &y, &a);
  TextStyleData style{};
  style.TextDirection = 10;
  const DrawPoint at{5, 0};
  SetText(&style, 2, &at, "ab");
  TextTranszformacio();
  ExpectPoint(settings().elementTextPoint, 0, -5, "text point");
  // A text's direction counts counter-clockwise: turned a quarter clockwise it loses 90 degrees.
  EXPECT_NEAR(+settings().elementTextStyle.TextDirection, -80, 1e-9);

  // A circle of radius 1 about (4, 0) moves to (0, -4) and keeps its radius.
  const DrawPoint circle[4] = {{3, -1}, {5, 1}, {5, 1}, {5, 1}};
  SetArc(nullptr, circle);
  ArcTranszformacio();
  ExpectPoint(settings().elementArc[0], -1, -5, "box corner 1");
  ExpectPoint(settings().elementArc[1], 1, -3, "box corner 2");
}

TEST_F(DrawcoreTest, ArcsAndEllipsesBecomePolylinesWithinThePointLimit) {
  const DrawPoint circle[4] = {{-2, -2}, {2, 2}, {2, 2}, {2, 2}};
  SetArc(nullptr, circle);
  const int n = MadeLineFromArc(0.1, 1, 0);
  EXPECT_LE(n, DC_MAX_LINE_POINTS);
  EXPECT_GT(n, 100) << "a fine resolution uses the finest polyline that fits";
  ExpectPoint(settings().elementPoints[0], settings().elementPoints[n - 1].x, settings().elementPoints[n - 1].y,
              "closing repeats the first point");
  for (int i = 0; i < n; ++i) EXPECT_NEAR(hypot(settings().elementPoints[i].x, settings().elementPoints[i].y), 2, 1e-9);

  // A quarter arc from (1, 0) to (0, 1), counter-clockwise.
  const DrawPoint quarter[4] = {{-1, -1}, {1, 1}, {1, 0}, {0, 1}};
  SetArc(nullptr, quarter);
  ASSERT_EQ(MadeLineFromArc(10, 0, 0), 10);
  ExpectPoint(settings().elementPoints[9], 0, 1, "ends at the arc's end");

  settings().elementEllipseCentre = {10, 0};
  settings().elementEllipseRadii = {4, 1};
  settings().elementEllipseAngle = 90;
  const int m = MadeLineFromEllipse(30, 0);
  EXPECT_EQ(m, 12);
  ExpectPoint(settings().elementPoints[0], 10, 4, "the long axis turned upright");
}

TEST(DrawcoreGeometry, SegmentsProjectionsAndVectors) {
  struct Cross {
    DrawPoint a[2], b[2];
    int result;
    DrawPoint at;
    const char* why;
  };
  const Cross crosses[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 1, {5, 5}, "an X"},
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, 0, {0, 0}, "parallel"},
      {{{0, 0}, {4, 0}}, {{5, -1}, {5, 1}}, 0, {0, 0}, "would cross beyond the first segment's end"},
      {{{0, 0}, {4, 0}}, {{4, -1}, {4, 1}}, 1, {4, 0}, "touching at the end"},
  };
  for (const Cross& c : crosses) {
    DrawPoint at{-99, -99};
    EXPECT_EQ(KetSzakaszMetsz_2D(c.a, c.b, &at), c.result) << c.why;
    if (c.result) ExpectPoint(at, c.at.x, c.at.y, c.why);
  }

  const DrawPoint seg[2] = {{0, 0}, {10, 0}};
  DrawPoint foot{};
  const DrawPoint above{3, 4}, beyond{12, 1};
  EXPECT_EQ(PontVetiteseSzakaszra(&above, seg, &foot), 1);
  ExpectPoint(foot, 3, 0, "foot on the segment");
  EXPECT_EQ(PontVetiteseSzakaszra(&beyond, seg, &foot), 0);
  ExpectPoint(foot, 12, 0, "foot on the line beyond the segment");

  EXPECT_DOUBLE_EQ(KetPontTav_2D(&seg[0], &above), 5);
  DrawPoint v{3, 4}, zero{0, 0};
  ASSERT_EQ(EgysegVektor(&v), 1);
  ExpectPoint(v, 0.6, 0.8, "unit vector");
  EXPECT_EQ(EgysegVektor(&zero), 0);
}

// The layered placement hands each record's graphic type and own layer to the pairing, which
// may change the layer; without one the records keep their layers.
TEST_F(DrawcoreTest, LayeredPastePlacementAsksThePairingForEachRecordsLayer) {
  DrawingDataAdress(0);
  WriteLine({{0, 0}, {2, 0}}, 5, 10000);
  WriteLine({{0, 1}, {2, 1}}, 7, 20002);
  static std::vector<std::vector<int>> asked;
  asked.clear();
  DrawRecordLayerProc pairing = [](int graphicType, int* layer) {
    asked.push_back({graphicType, *layer});
    if (graphicType == 10000) *layer = 13;
  };
  DrawingDataAdress(1);
  EXPECT_EQ(LogicalPlaceDraw_BlockWithLayer(1, 2, 1, pairing), 2);
  EXPECT_EQ(LogicalPlaceDraw_BlockWithLayer(1, 2, 1, nullptr), 2);
  std::vector<int> layers;
  rewind_record();
  while (int type = next_record(DC_WALK_ALL, 1))
    if (record_data_read(type)) layers.push_back(get_record_layer());
  EXPECT_EQ(layers, (std::vector<int>{13, 7, 5, 7}));
  EXPECT_EQ(asked, (std::vector<std::vector<int>>{{10000, 5}, {20002, 7}}));
}

// What the paste store holds is recorded as drawn with the call's mode, under the mask and light of
// the moment: a highlighted preview drawn, then erased, then drawn plainly.
TEST_F(DrawcoreTest, PasteDrawingIsRecordedWithItsModeMaskAndLight) {
  DrawingDataAdress(0);
  WriteLine({{0, 0}, {2, 0}}, 5);
  const double x = 10, y = 20, a = 0;
  SetTranszform(0, &x, &y, &a);
  drawcore::ClearDisplayList();
  SetHighLight();
  set_draw_maszk(1);
  EXPECT_EQ(PastePlaceDraw(1, 1, 0), 0) << "nothing written";
  set_draw_maszk(0);
  PastePlaceDraw(3, 1, 0);
  SetDrawLight();
  set_draw_maszk(1);
  PastePlaceDraw_KeepLayer(1, 1, 0);
  ScreenOFF();
  PastePlaceDraw(1, 1, 0);
  ScreenON();
  struct Seen { int mode, mask, light; };
  const Seen expected[] = {{1, 1, 1}, {3, 0, 1}, {1, 1, 0}};
  const std::vector<drawcore::DisplayItem> list = drawcore::DisplayList();
  ASSERT_EQ(list.size(), 3u) << "the screen off records nothing";
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].mode, expected[i].mode);
    EXPECT_EQ(list[i].mask, expected[i].mask);
    EXPECT_EQ(list[i].light, expected[i].light);
    ASSERT_EQ(list[i].points.size(), 2u);
    ExpectPoint(list[i].points[0], 10, 20, "at the transform");
  }
  DrawingDataAdress(1);
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{}) << "the sheet keeps nothing";
}

TEST_F(DrawcoreTest, PastePlacementWritesTheTransformedPasteIntoTheSheet) {
  DrawingDataAdress(0);
  WriteLine({{0, 0}, {2, 0}}, 5, 800010);
  DrawingDataAdress(1);
  SetWriteLayer(3);
  const double x = 100, y = 50, a = 90;
  SetTranszform(0, &x, &y, &a);
  EXPECT_EQ(PastePlaceDraw(1, 2, 1), 1);
  EXPECT_EQ(PastePlaceDraw(1, 2, 0), 0) << "0: drawn on the screen only";
  ASSERT_EQ(Walk(DC_WALK_ALL), std::vector<int>{2});
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  EXPECT_EQ(get_record_layer(), 3) << "on the write layer";
  EXPECT_EQ(GetGrafikType(), 800010) << "with its own graphic type";
  ExpectPoint(settings().elementPoints[1], 100, 48, "turned clockwise and shifted");

  // The host's drawing scale shrinks the paste about its origin before the transform places it.
  grafik_layers_clear();
  settings().scaleX = settings().scaleY = 0.5;
  EXPECT_EQ(PastePlaceDraw(1, 2, 1), 1);
  settings().scaleX = settings().scaleY = 1.0;
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  ExpectPoint(settings().elementPoints[1], 100, 49, "half as long");

  // MadePaste takes what lies inside the rectangle back into the emptied paste store.
  WriteLine({{200, 200}, {210, 200}}, 1);
  const DrawPoint corners[2] = {{90, 40}, {110, 60}};
  EXPECT_EQ(MadePaste(corners, 12, 254), 1);

  // PasteRotate turns the paste store in place.
  const DrawPoint shift{1, 0};
  PasteRotate(&shift, 180);
  DrawingDataAdress(0);
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  ExpectPoint(settings().elementPoints[0], -99, -50, "turned about the origin, then shifted");
}

}  // namespace
