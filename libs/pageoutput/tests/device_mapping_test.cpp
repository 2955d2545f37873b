// The printer page's factors and the mapping of drawing points onto it, and the clipping of
// segments to the page.
#include <gtest/gtest.h>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Gives the mapping tests a page of 420 x 297 mm at 4960 x 3508 pixels and checks the factors, the
// mapping in both directions and the cutting of segments. The printer state and the factors are
// globals shared between tests, so SetUp fills them from a fresh state and TearDown puts back
// default ones. The clipping test needs neither and runs without the fixture.
class DeviceMappingTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    pageoutput::PrinterState& p = pageoutput::Printer();
    p = pageoutput::PrinterState();
    p.horzSize = 420;
    p.vertSize = 297;
    p.horzRes = 4960;
    p.vertRes = 3508;
    DrawingSizeBlock* size = host->drawing_size;
    size->originX = size->originY = 0;
    size->drawingScale = 1;
    for (int i = 0; i < 8; ++i) size->lineWidths[i] = 0.35 * (i + 1);
    // Comes last because the factors are worked out from the page and line widths set above.
    pageoutput::PrepareDeviceFactors();
  }
  void TearDown() override {
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::Factors() = pageoutput::DeviceFactors();
    ModuleFixture::TearDown();
  }
};

TEST_F(DeviceMappingTest, FactorsOfThePage) {
  const pageoutput::DeviceFactors& f = pageoutput::Factors();
  EXPECT_DOUBLE_EQ(f.mmPerPixelX, 420.0 / 4960);
  EXPECT_EQ(f.lineWidths[0], 4) << "floor(0.35 / (420 / 4960) + 0.5)";
  // 0.7 mm / (420 / 4960) is about 8.27 pixels, rounded to 8.
  EXPECT_EQ(f.lineWidths[1], 8);
  EXPECT_NEAR(f.lineWidthFactor, 4960.0 / 420 / 4, 1e-9) << "above 4 pixels per millimetre";
  EXPECT_EQ(f.clip.right, 4960);
  EXPECT_EQ(f.clip.bottom, 3508);
}

TEST_F(DeviceMappingTest, PointsMapOntoThePageAndAreLimited) {
  struct Case { double x, y; int X, Y; const char* why; };
  // Device Y runs downwards from row 3507: a height of 297 mm is 3508 pixels, and 3507 - 3508
  // gives -1. Results are held to the 16-bit range, as 10420 mm would be about 123055 pixels.
  const Case kCases[] = {
      {0, 0, 0, 3507, "the drawing's origin at the page's lower left"},
      {420, 297, 4960, -1, "the far corner: one row above the last"},
      {10420, 0, 32767, 3507, "10 m right of the page: limited, not overflowed"},
      {-10000, 0, -32768, 3507, "far left"},
      {0, -10000, 0, 32767, "far below"},
  };
  for (const Case& c : kCases) {
    int X = 0, Y = 0;
    pageoutput::DrawingToDevicePoint(c.x, c.y, &X, &Y);
    EXPECT_EQ(X, c.X) << c.why;
    EXPECT_EQ(Y, c.Y) << c.why;
  }
  // Set after the factors were prepared; the mapping must follow without preparing them again.
  pageoutput::Printer().paperRateX = 0.5;
  pageoutput::Printer().paperOffsetX = 21;
  double x = 0, y = 0;
  pageoutput::DrawingToDevicePointExact(100, 50, &x, &y);
  // 100 * 0.5 + 21 = 71 mm of paper, about 838.48 pixels.
  EXPECT_NEAR(x, (100 * 0.5 + 21) * 4960 / 420.0, 1e-6) << "rate and offset in millimetres of paper";
  double back = 0, backY = 0;
  // Takes the unrounded pixels, so the way back can be held to 1e-9.
  pageoutput::DeviceToDrawingPoint(x, y, &back, &backY);
  EXPECT_NEAR(back, 100, 1e-9);
  EXPECT_NEAR(backY, 50, 1e-9);
}

TEST(SegmentClipping, SegmentsAreCutAtThePageBorder) {
  const RECT page = {0, 0, 100, 50};
  struct Case { double x1, y1, x2, y2; bool kept; double cx1, cy1, cx2, cy2; const char* why; };
  // The corner case lies on x + y = 10, so it meets the borders at (0, 10) and (10, 0).
  const Case kCases[] = {
      {10, 10, 90, 40, true, 10, 10, 90, 40, "inside"},
      {-10, 10, 50, 10, true, 0, 10, 50, 10, "crossing the left border"},
      {50, 25, 150, 25, true, 50, 25, 100, 25, "crossing the right border"},
      {-50, -50, 150, 150, true, 0, 0, 50, 50, "through two borders"},
      {-10, -10, -5, 60, false, 0, 0, 0, 0, "wholly left"},
      {120, 10, 200, 90, false, 0, 0, 0, 0, "wholly right"},
      {-20, 30, 30, -20, true, 0, 10, 10, 0, "cutting a corner"},
  };
  for (const Case& c : kCases) {
    // Copies, since ClipSegment moves the end points in place.
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(pageoutput::ClipSegment(&x1, &y1, &x2, &y2, page), c.kept) << c.why;
    // The zeros of a dropped segment are fillers and are not compared.
    if (!c.kept) continue;
    EXPECT_NEAR(x1, c.cx1, 1e-9) << c.why;
    EXPECT_NEAR(y1, c.cy1, 1e-9) << c.why;
    EXPECT_NEAR(x2, c.cx2, 1e-9) << c.why;
    EXPECT_NEAR(y2, c.cy2, 1e-9) << c.why;
  }
}

}  // namespace
