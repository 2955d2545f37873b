// The one-page print settings' rules that need no window, and the "PagePrintSet" keys.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "common/base/user_ini.h"
#include "entry/one_page_settings.h"
#include "printel_fixture.h"
#include "settings/page_print_set.h"
#include "preview/print_preview.h"
#include "settings/print_rules.h"

namespace printeltest {
namespace {

// A frame of a 200 x 287 mm paper at scale 0.5 from the origin spans 0..400 x 0..574 drawing units.
TEST(PrintRules, AFrameDragMovesItsEdgeOrTheWholeFrameAndSnapsBackPastItsLimits) {
  // The paper's size in drawing units is its size divided by the scale, so a smaller scale gives a
  // larger frame: 200 / 0.5 = 400.
  printel::FrameGeometry g;
  g.paperWidth = 200;
  g.paperHeight = 287;
  printel::OnePrintValues start;
  start.rateX = start.rateY = 0.5;
  struct Case {
    int grab;
    bool oneScale;
    double x, y;
    bool ok;
    double rateX, rateY;
    int offsetX, offsetY;
    const char* why;
  };
  // An edge goes to the pointer itself. The right edge at 200 leaves a width of 200, so the scale
  // is 200 / 200 = 1. With the left edge at 200 the frame is 200..400, and the offset, kept in
  // paper units, is -200 * 1. At x 19 the scale would be 200 / 19, about 10.5, and is refused.
  const Case cases[] = {
      {printel::kGrabHighX, false, 200, 0, true, 1.0, 0.5, 0, 0, "the right edge to 200: scale X doubles, left edge stays"},
      {printel::kGrabLowX, false, 200, 0, true, 1.0, 0.5, -200, 0, "the left edge to 200: the right edge stays"},
      {printel::kGrabHighX, true, 200, 0, true, 1.0, 1.0, 0, 0, "one scale for both: Y follows"},
      {printel::kGrabHighYHighX, false, 800, 287, true, 0.25, 1.0, 0, 0, "a corner drags both directions"},
      {printel::kGrabHighX, false, 19, 0, false, 0.5, 0.5, 0, 0, "a scale past 10 snaps back to the start"},
      {printel::kGrabHighX, false, -50, 0, false, 0.5, 0.5, 0, 0, "a frame turned over snaps back"},
      {printel::kGrabWhole, false, 30, 20, true, 0.5, 0.5, -10, -5, "the whole frame: only the offsets move"},
  };
  for (const Case& c : cases) {
    printel::OnePrintValues v = start;
    // Differs from the start value on purpose. That it is gone afterwards shows the result being
    // built from start, not from the values of the previous drag step.
    v.copies = 9;
    // The last two numbers are the point where the drag began, which matters for the whole frame:
    // from 10,10 to 30,20 is a move of 20,10, and at scale 0.5 the offsets become -10 and -5.
    const bool ok = printel::DragFrame(v, start, c.grab, g, c.oneScale, c.x, c.y, 10, 10);
    EXPECT_EQ(ok, c.ok) << c.why;
    EXPECT_NEAR(v.rateX, c.rateX, 1e-9) << c.why;
    EXPECT_NEAR(v.rateY, c.rateY, 1e-9) << c.why;
    EXPECT_EQ(v.paperX, c.offsetX) << c.why;
    EXPECT_EQ(v.paperY, c.offsetY) << c.why;
    EXPECT_EQ(v.copies, start.copies) << c.why;
  }
}

TEST(PrintRules, ThePointerGrabsCornersBeforeEdgesAndTheInsideLast) {
  // Window coordinates grow downwards, so the high Y edge of the paper is the one with the smaller
  // pixel value, 10.
  const POINT frame[2] = {{10, 110}, {110, 10}};  // the paper's origin is its lower left corner
  struct Case {
    int x, y, zone;
  };
  // Points up to 2 pixels off an edge or corner still grab it, on either side of the line. At 5
  // pixels outside, nothing is grabbed.
  const Case cases[] = {
      {10, 10, printel::kGrabHighYLowX},  {111, 9, printel::kGrabHighYHighX}, {110, 110, printel::kGrabLowYHighX},
      {9, 112, printel::kGrabLowYLowX},   {60, 11, printel::kGrabHighY},      {108, 60, printel::kGrabHighX},
      {60, 110, printel::kGrabLowY},      {12, 60, printel::kGrabLowX},       {60, 60, printel::kGrabWhole},
      {5, 60, printel::kGrabNone},        {60, 200, printel::kGrabNone},
  };
  for (const Case& c : cases) EXPECT_EQ(printel::FrameZone(frame, c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST(PrintRules, FitToPaperGivesTheDecidingScaleByTheAspectRule) {
  struct Case {
    bool oneScale;
    double paperW, paperH, drawingW, drawingH;
    double rateX, rateY;
    const char* why;
  };
  // The aspects decide. A drawing of 420 / 297 = 1.41 is wider than a paper of 200 / 287 = 0.70,
  // so the width gives the common scale. In the third row the drawing's 0.70 is below the paper's
  // 1.41 and the height gives it.
  const Case cases[] = {
      {true, 200, 287, 420, 297, 200.0 / 420, 200.0 / 420, "one scale: the smaller fit for both"},
      {false, 200, 287, 420, 297, 200.0 / 420, 287.0 / 297, "the drawing wider: X by the width, Y on its own"},
      {true, 420, 297, 200, 287, 297.0 / 287, 297.0 / 287, "the drawing narrower: the height decides"},
      {false, 420, 297, 200, 287, 420.0 / 200, 297.0 / 287, "each direction on its own"},
  };
  for (const Case& c : cases) {
    printel::OnePrintValues v;
    // Offsets other than zero, to show that fitting also moves the paper back to the origin.
    v.paperX = 12;
    v.paperY = -7;
    printel::FitToPaper(v, c.oneScale, c.paperW, c.paperH, c.drawingW, c.drawingH);
    EXPECT_NEAR(v.rateX, c.rateX, 1e-9) << c.why;
    EXPECT_NEAR(v.rateY, c.rateY, 1e-9) << c.why;
    EXPECT_EQ(v.paperX, 0) << c.why;
    EXPECT_EQ(v.paperY, 0) << c.why;
  }
  printel::OnePrintValues v;
  v.rateX = 0.5;
  // A width of 0 would mean a division by zero, so the call must leave the scale as it was.
  printel::FitToPaper(v, false, 200, 287, 0, 297);
  EXPECT_EQ(v.rateX, 0.5) << "a drawing of no size leaves the values";
  char text[128];
  snprintf(text, sizeof text, "%.6f %.6f", 200.0 / 420, 287.0 / 297);
  EXPECT_STREQ(text, "0.476190 0.966330");
}

TEST(PrintRules, OneScaleSwitchedOnLetsTheSmallerFitWin) {
  printel::OnePrintValues v;
  v.rateX = 0.4;
  v.rateY = 0.9;
  // One of the two present scales is copied to the other; no new fit is computed. The choice
  // follows the aspects and not the values, which is why the second call ends with the larger 0.9.
  printel::TakeOneScale(v, 200, 287, 420, 297);
  EXPECT_EQ(v.rateY, 0.4) << "the drawing is wider than the paper: Y takes X";
  v.rateX = 0.4;
  v.rateY = 0.9;
  printel::TakeOneScale(v, 420, 297, 200, 287);
  EXPECT_EQ(v.rateX, 0.9) << "the drawing is narrower: X takes Y";
}

TEST(PrintRules, TheScalesFromAViewAndThePaperCornersInDrawingUnits) {
  printel::OnePrintValues v;
  printel::DrawingView view;
  view.xmin = 10;
  view.ymin = 20;
  view.xmax = 210;
  view.ymax = 120;
  // The view is 200 x 100, so the scales are 200 / 200 = 1 and 287 / 100 = 2.87. The offsets move
  // the view's lower corner to the paper's origin: -10 * 1 and -20 * 2.87 = -57.4, kept as the
  // whole number -57.
  printel::FitRatesToView(v, false, 200, 287, view, 1.0, 0, 0);
  EXPECT_DOUBLE_EQ(v.rateX, 1.0);
  EXPECT_DOUBLE_EQ(v.rateY, 2.87);
  EXPECT_EQ(v.paperX, -10);
  EXPECT_EQ(v.paperY, -57);
  // The paper's corners come back onto the view's corners.
  double x = 0, y = 0;
  printel::PaperToDrawingPoint(v, 1.0, 0, 0, 0, 0, &x, &y);
  EXPECT_NEAR(x, 10, 1e-9);
  // The offset lost 0.4 when it became a whole number, so Y comes back as 57 / 2.87 = 19.86. X
  // needed no such cut and is checked tightly.
  EXPECT_NEAR(y, 20, 0.5);
  printel::PaperToDrawingPoint(v, 1.0, 0, 0, 200, 287, &x, &y);
  EXPECT_NEAR(x, 210, 1e-9);
  EXPECT_NEAR(y, 120, 0.5);

  printel::OnePrintValues one;
  // The drawing scale 2 halves the result: X is 200 / 200 / 2 = 0.5. Y alone would be 1.435, but
  // the view is wider than the paper, so X decides for both.
  printel::FitRatesToView(one, true, 200, 287, view, 2.0, 0, 0);
  EXPECT_DOUBLE_EQ(one.rateX, 0.5);
  EXPECT_DOUBLE_EQ(one.rateY, 0.5) << "one scale for both";
  printel::DrawingView flat = view;
  flat.xmax = flat.xmin;
  printel::OnePrintValues kept;
  kept.rateX = 0.25;
  printel::FitRatesToView(kept, false, 200, 287, flat, 1.0, 0, 0);
  EXPECT_EQ(kept.rateX, 0.25) << "a view of no width keeps scale X";
}

TEST(PrintRules, ThePreviewViewHoldsDrawingAndPaperAtTheWindowsAspect) {
  // Together the two boxes span -50..400 by 0..300, that is 450 x 300. For aspect 2 the width
  // grows to 600, and for aspect 0.5 the height grows to 900. The other side keeps its size, so
  // both boxes stay in view.
  printel::DrawingView extents{0, 0, 400, 200}, paper{-50, 10, 100, 300};
  const printel::DrawingView v = printel::FitPreviewView(extents, paper, 2.0);
  EXPECT_DOUBLE_EQ(v.ymin, 0);
  EXPECT_DOUBLE_EQ(v.ymax, 300);
  EXPECT_DOUBLE_EQ(v.width(), 600) << "widened to the window's aspect";
  EXPECT_DOUBLE_EQ((v.xmin + v.xmax) / 2, 175) << "centred";
  const printel::DrawingView tall = printel::FitPreviewView(extents, paper, 0.5);
  EXPECT_DOUBLE_EQ(tall.width(), 450);
  EXPECT_DOUBLE_EQ(tall.height(), 900);
  EXPECT_DOUBLE_EQ((tall.ymin + tall.ymax) / 2, 150);
}

class PagePrintSetTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    path = root->Host("ZarvoWin32/Zarvo.ini");
    // Four different numbers, so a result shows which coordinate of the current view it fell back
    // to.
    current = {1, 2, 3, 4};
  }
  // Writes the file through the test root and reads it back by its Windows path, as the program
  // would.
  printel::PagePrintSet Read(const std::string& text, bool alternative = false) {
    root->WriteFile("ZarvoWin32/Zarvo.ini", text);
    return printel::ReadPagePrintSet("C:\\ZarvoWin32\\Zarvo.ini", current, alternative);
  }
  // Looks in the recorded log calls for a text that begins with the refusal words. Calls pile up
  // until Reset, so a test with several files must reset between them.
  static bool Refused() {
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap"))
      if (!c.texts.empty() && c.texts[0].find("File refused: ") == 0) return true;
    return false;
  }
  std::string path;
  printel::DrawingView current;
};

TEST_F(PagePrintSetTest, TheKeysAreReadOverTheirDefaultsAndTheCurrentView) {
  struct Case {
    const char* file;
    bool alternative;
    int setMod, oldSize, workSize, xyRate;
    double xmin, ymax;
    bool refused;
    const char* why;
  };
  // A switch out of range becomes 1 without a log entry, while one that is not a number falls back
  // to its default and is logged. A view is also judged as a whole: Xmin=10 is a good number, but
  // with Xmax=5 it is dropped and the current 1 is used.
  const Case cases[] = {
      {"", false, 1, 1, 0, 0, 1, 4, false, "no section: the defaults and the current view"},
      {"[PagePrintSet]\nSetMod=0\nOldSize=0\nWorkSize=1\nXYRate=1\nView.Xmin=-5\nView.Ymin=0\nView.Xmax=420\n"
       "View.Ymax=297\n",
       false, 0, 0, 1, 1, -5, 297, false, "every key"},
      {"[PagePrintSet]\nSetMod=0\n", true, 1, 1, 0, 0, 1, 4, false, "SetMod 1 in the host's alternative mouse mode"},
      {"[PagePrintSet]\nXYRate=7\nWorkSize=-3\n", false, 1, 1, 1, 1, 1, 4, false, "a switch out of 0..1 reads as 1"},
      {"[PagePrintSet]\nOldSize=yes\n", false, 1, 1, 0, 0, 1, 4, true, "a switch that is no number"},
      {"[PagePrintSet]\nView.Xmin=*\nView.Ymax=*\n", false, 1, 1, 0, 0, 1, 4, false, "\"*\" keeps the current view"},
      {"[PagePrintSet]\nView.Xmin=nan\nView.Xmax=500\n", false, 1, 1, 0, 0, 1, 4, true, "NaN: the current view"},
      {"[PagePrintSet]\nView.Xmax=1e300\n", false, 1, 1, 0, 0, 1, 4, true, "a huge coordinate"},
      {"[PagePrintSet]\nView.Xmin=10\nView.Xmax=5\n", false, 1, 1, 0, 0, 1, 4, true, "a view without area"},
  };
  for (const Case& c : cases) {
    // Clears the log, or one refused file would make the rows after it look refused too.
    hubrix_double::Reset();
    const printel::PagePrintSet set = Read(c.file, c.alternative);
    EXPECT_EQ(set.setMod, c.setMod) << c.why;
    EXPECT_EQ(set.oldSize, c.oldSize) << c.why;
    EXPECT_EQ(set.workSize, c.workSize) << c.why;
    EXPECT_EQ(set.xyRate, c.xyRate) << c.why;
    EXPECT_EQ(set.view.xmin, c.xmin) << c.why;
    EXPECT_EQ(set.view.ymax, c.ymax) << c.why;
    EXPECT_EQ(Refused(), c.refused) << c.why;
  }
}

TEST_F(PagePrintSetTest, WrittenKeysReadBack) {
  printel::PagePrintSet set;
  // Both switches are set against their defaults of 1 and 0, so a key that was not written would
  // show on reading.
  set.setMod = 0;
  set.xyRate = 1;
  // Halves and quarters are exact in binary and fit in six decimals, so the values can be compared
  // for equality after the trip through text.
  set.view = {-10.5, 0, 430.25, 300};
  ASSERT_TRUE(printel::WritePagePrintSet("C:\\ZarvoWin32\\Zarvo.ini", set));
  char value[64] = {0};
  // Reads the raw text past the module's own reader, which pins the form of the number in the
  // file.
  GetPrivateProfileStringA("PagePrintSet", "View.Xmax", "", value, sizeof value, "C:\\ZarvoWin32\\Zarvo.ini");
  EXPECT_STREQ(value, "430.250000");
  const printel::PagePrintSet back = printel::ReadPagePrintSet("C:\\ZarvoWin32\\Zarvo.ini", current, false);
  EXPECT_EQ(back.setMod, 0);
  EXPECT_EQ(back.xyRate, 1);
  EXPECT_EQ(back.view.xmin, -10.5);
  EXPECT_EQ(back.view.xmax, 430.25);
}

TEST_F(PagePrintSetTest, AScaleBelowTheOldLowerBoundIsReadAsTyped) {
  // The settings are stored in a section named after the printer, so the name must be set before
  // they are loaded.
  strcpy(pageoutput::Printer().name, "Office Laser");
  ASSERT_TRUE(common::EnsureUserSettingsFolder());
  root->WriteFile("ZarvoWin32/UserSettings/User.ini",
                  "[Office Laser]\nOne-PaperRate.X=0.002\nOne-PaperRate.Y=0.0005\n");
  printel::LoadOnePrintSettings();
  // The file's 0.002 is within the range and stays, while 0.0005 is raised to the lower limit of
  // 0.001.
  EXPECT_DOUBLE_EQ(printel::RecordValues().rateX, 0.002) << "the scale the dialog took is the one printed";
  EXPECT_DOUBLE_EQ(printel::RecordValues().rateY, 0.001) << "below the dialog's range: its lowest scale";
}

}  // namespace
}  // namespace printeltest
