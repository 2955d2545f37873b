// The reference marks of the emblem page: the hook is put into the host's redraw slot only when the
// host's page frame asks for it and taken out at the exit; it draws the two guide lines through the
// anchor of a first or a following page, wide in light grey and then narrow in dark grey, and puts
// the two host colours back.
#include <stdint.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "base/stampel_module.h"
#include "pages/reference_marks.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

class ReferenceMarks : public StampelFixture {
 protected:
  void SetUp() override {
    StampelFixture::SetUp();
    memset(frame, 0, sizeof frame);
    PutReal(10, 20.0);  // first page: the corner x
    PutReal(18, 15.0);  //             and y
    PutReal(26, 12.0);  // following pages
    PutReal(34, 8.0);
    host->drawing_size->originX = 100;
    host->drawing_size->originY = 50;
    host->stamp_area_block = frame;
  }
  void TearDown() override {
    StampelFixture::TearDown();
    host->stamp_area_block = nullptr;
  }
  void PutReal(size_t offset, double value) { memcpy(frame + offset, &value, sizeof value); }
  uint8_t frame[64];
};

TEST_F(ReferenceMarks, TheHookIsThereOnlyWhenThePageFrameAsksForIt) {
  WriteScopeChoice(0, 1);
  Enter();
  EXPECT_EQ(host->page_redraw_callback, nullptr);
  Command(21002);
  frame[6] = 1;
  Enter();
  EXPECT_EQ(host->page_redraw_callback, stampel::EmblemReferenceMarksHook);
  Command(21002);
  EXPECT_EQ(host->page_redraw_callback, nullptr) << "taken out at the exit";
}

TEST_F(ReferenceMarks, TheAnchorIsTheFrameCornerOfTheKindsVariant) {
  struct Case {
    int kind;
    double x, y;
  };
  for (const Case& c : {Case{1, 125, 70}, Case{2, 117, 63}, Case{13, 125, 70}, Case{14, 117, 63}}) {
    double x = 0, y = 0;
    ASSERT_TRUE(stampel::EmblemReferencePoint(c.kind, &x, &y)) << c.kind;
    EXPECT_EQ(x, c.x) << c.kind;
    EXPECT_EQ(y, c.y) << c.kind;
  }
  host->stamp_area_block = nullptr;
  double x = 0, y = 0;
  EXPECT_FALSE(stampel::EmblemReferencePoint(1, &x, &y)) << "no page frame, no marks";
}

TEST_F(ReferenceMarks, TheMarksAreTwoPolylinesDrawnWideThenNarrow) {
  frame[6] = 1;
  WriteScopeChoice(0, 1);
  Enter();
  host->drawing_size->originX = 100;  // as the page's sheet has it
  host->drawing_size->originY = 50;
  DrawingSettingsBlock* s = host->drawing_settings;
  s->viewWindowMin = {0, 0};
  s->viewWindowMax = {420, 297};
  s->colourTable[30] = 0x123456;
  s->colourTable[31] = 0x654321;
  ScreenON();
  drawcore::ClearDisplayList();
  ASSERT_NE(host->page_redraw_callback, nullptr);
  host->page_redraw_callback(nullptr);
  std::vector<drawcore::DisplayItem> lines;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::Line) lines.push_back(d);
  ASSERT_EQ(lines.size(), 4u);
  const unsigned light = RGB(222, 222, 222), dark = RGB(98, 98, 98);
  const unsigned colours[4] = {light, dark, light, dark};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].colour, colours[i]) << i;
    ASSERT_EQ(lines[i].points.size(), 8u) << i;
  }
  const std::vector<DrawPoint> vertical = {{125, 5}, {122, 2}, {128, 2}, {125, 5}, {125, 292}, {122, 295}, {128, 295}, {125, 292}};
  const std::vector<DrawPoint> horizontal = {{5, 70}, {2, 67}, {2, 73}, {5, 70}, {415, 70}, {418, 67}, {418, 73}, {415, 70}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(lines[0].points[i].x, vertical[i].x) << i;
    EXPECT_EQ(lines[0].points[i].y, vertical[i].y) << i;
    EXPECT_EQ(lines[2].points[i].x, horizontal[i].x) << i;
    EXPECT_EQ(lines[2].points[i].y, horizontal[i].y) << i;
  }
  EXPECT_EQ(s->colourTable[30], 0x123456) << "the host's colours put back";
  EXPECT_EQ(s->colourTable[31], 0x654321);
}

}  // namespace
}  // namespace stampeltest
