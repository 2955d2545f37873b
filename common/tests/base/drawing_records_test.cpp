// Drawing-record writers: the shared polyline and its limits, line records with repeated points
// dropped, text records with their length rules, circle records through the transform, and the
// one-colour drawing switch.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// One record of the sheet store as the element buffer holds it after record_data_read.
struct SheetRecord {
  int type = 0;
  // Filled by type: each point of a line, the four points of an arc, or the single position of a
  // text.
  std::vector<DrawPoint> points;
  std::string text;
  double angle = 0;
  double height = 0;
  LineStyleData style = {0, 0, 0};
};

class DrawingRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    common::Module().host = host;
    DrawingDataAdress(1);
  }
  // Puts back an empty module state, so the host pointer does not reach the next test.
  void TearDown() override { common::Module() = common::ModuleState(); }

  // Walks the store from its start until next_record gives 0. record_data_read puts each record
  // into the host's one element buffer, so it comes before the copying, and the values are copied
  // out before the next record overwrites them.
  std::vector<SheetRecord> Records() {
    std::vector<SheetRecord> out;
    const DrawingSettingsBlock& s = *host->drawing_settings;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      // Layer order entries are not drawn elements and would spoil the counts the tests compare.
      if (type == DC_REC_LAYER_ORDER) continue;
      record_data_read(type);
      SheetRecord r;
      r.type = type;
      r.style = s.elementLineStyle;
      if (type == DC_REC_LINE) r.points.assign(s.elementPoints, s.elementPoints + s.elementPointCount);
      if (type == DC_REC_ARC) r.points.assign(s.elementArc, s.elementArc + 4);
      if (type == DC_REC_TEXT) {
        r.text = s.elementText;
        r.points.push_back(s.elementTextPoint);
        r.angle = s.elementTextStyle.TextDirection;
        r.height = s.elementTextStyle.TextHeigth;
      }
      out.push_back(r);
    }
    return out;
  }

  ApplDllVezMu* host = nullptr;
};

const LineStyleData kStyle = {1, 3, 2};

TEST_F(DrawingRecordsTest, TheSharedPolylineStartsWithAStyleAndHolds255Points) {
  AddPolylinePoint(&kStyle, 1, 2);
  const SharedPolylineBuffer& line = common::SharedPolyline();
  EXPECT_EQ(line.count, 1);
  EXPECT_EQ(line.style.LineColor, 3);
  // 299 more points after the first make 300 attempts. Entries 0 to 254 are kept, so the last
  // stored x is 254.
  for (int i = 1; i < 300; ++i) {
    const double x = i, y = 0;
    AddPolylinePointRef(nullptr, &x, &y);
  }
  EXPECT_EQ(line.count, 255) << "the 256th point and the ones after it are ignored";
  EXPECT_EQ(line.points[254].x, 254);
  AddPolylinePoint(&kStyle, 7, 8);
  EXPECT_EQ(line.count, 1) << "a style starts a new polyline";
  EXPECT_EQ(line.points[0].x, 7);

  // Starts a new outline even without a style: the count is 5, not 1 + 5. The arguments are
  // corner, width and height, so x runs from 1 to 11 and y from 2 to 7.
  SetRectanglePolyline(nullptr, 1, 2, 10, 5);
  const DrawPoint rectangle[] = {{1, 2}, {1, 7}, {11, 7}, {11, 2}, {1, 2}};
  ASSERT_EQ(line.count, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(line.points[i].x, rectangle[i].x) << i;
    EXPECT_EQ(line.points[i].y, rectangle[i].y) << i;
  }
}

TEST_F(DrawingRecordsTest, LineRecordsAreShiftedAndLeaveOutRepeatedPoints) {
  AddPolylinePoint(&kStyle, 0, 0);
  AddPolylinePoint(nullptr, 0, 0);
  AddPolylinePoint(nullptr, 10, 0);
  AddPolylinePoint(nullptr, 10, 5);
  // Each point moves by (100, 50): (0, 0) becomes (100, 50) and (10, 5) becomes (110, 55).
  WritePolylineRecordAt(100, 50);
  const std::vector<SheetRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, DC_REC_LINE);
  EXPECT_EQ(records[0].style.LineColor, 3);
  ASSERT_EQ(records[0].points.size(), 3u) << "the repeated start point is dropped";
  EXPECT_EQ(records[0].points[0].x, 100);
  EXPECT_EQ(records[0].points[2].y, 55);
  EXPECT_EQ(common::SharedPolyline().points[3].x, 110) << "the shift stays in the buffer";

  struct Case {
    std::vector<DrawPoint> points;
    const char* why;
  };
  const Case kNothing[] = {
      {{{3, 3}, {3, 3}}, "two equal points leave one"},
      {{{3, 3}}, "one point"},
  };
  for (const Case& c : kNothing) {
    AddPolylinePoint(&kStyle, c.points[0].x, c.points[0].y);
    for (size_t i = 1; i < c.points.size(); ++i) AddPolylinePoint(nullptr, c.points[i].x, c.points[i].y);
    WritePolylineRecordAt(0, 0);
    // Still the one record from above: after repeated points are dropped, fewer than two remain
    // and nothing is written.
    EXPECT_EQ(Records().size(), 1u) << c.why;
  }
}

TEST_F(DrawingRecordsTest, StoringAndDrawingThePolylineWritesNoRecord) {
  SetRectanglePolyline(&kStyle, 0, 0, 10, 10);
  drawcore::ClearDisplayList();
  DrawSharedPolyline();
  const std::vector<drawcore::DisplayItem> shown = drawcore::DisplayList();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].op, drawcore::DisplayOp::Line);
  EXPECT_EQ(shown[0].points.size(), 5u);
  EXPECT_TRUE(Records().empty());

  const LineStyleData other = {0, 7, 1};
  // The style given here wins over the one the rectangle was started with, so the colour is 7 and
  // not 3.
  StorePolylineInElementBuffer(other);
  EXPECT_EQ(host->drawing_settings->elementLineStyle.LineColor, 7);
  EXPECT_EQ(host->drawing_settings->elementPointCount, 5);
  SetLineInElementBuffer(1, 2, 3, 4);
  EXPECT_EQ(host->drawing_settings->elementPointCount, 2);
  EXPECT_EQ(host->drawing_settings->elementPoints[1].y, 4);
}

// The fifth argument is the room in characters, where 0 sets no limit. Text is first cut to 127
// characters and then compared with the room: 200 characters fit into 150 because 127 do, but not
// into 126. Text that is empty, null or too long for the room returns 0 and adds no record.
TEST_F(DrawingRecordsTest, TextRecordsKeepTheirLengthRules) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 2.5;
  EXPECT_EQ(WriteTextRecord(style, 1, 2, 90, 0, "-K1"), 1);
  EXPECT_EQ(WriteTextRecord(style, 0, 0, 0, 10, "twelve chars"), 0) << "longer than the room: left out, not cut";
  EXPECT_EQ(WriteTextRecord(style, 0, 0, 0, 12, "twelve chars"), 1) << "exactly the room";
  EXPECT_EQ(WriteTextRecord(style, 0, 0, 0, 0, ""), 0);
  EXPECT_EQ(WriteTextRecord(style, 0, 0, 0, 0, nullptr), 0);
  const std::string longText(200, 'x');
  EXPECT_EQ(WriteTextRecord(style, 5, 5, 0, 0, longText.c_str()), 1);
  EXPECT_EQ(WriteTextRecord(style, 5, 5, 0, 150, longText.c_str()), 1) << "the room is weighed against the cut length";
  EXPECT_EQ(WriteTextRecord(style, 5, 5, 0, 126, longText.c_str()), 0);

  const std::vector<SheetRecord> records = Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].text, "-K1");
  EXPECT_EQ(records[0].points[0].x, 1);
  EXPECT_EQ(records[0].points[0].y, 2);
  EXPECT_EQ(records[0].angle, 90);
  EXPECT_EQ(records[0].height, 2.5);
  EXPECT_EQ(records[2].text, std::string(127, 'x')) << "cut at 127 characters";
}

TEST_F(DrawingRecordsTest, CirclesAreWrittenThroughTheTransform) {
  const double dx = 100, dy = 0, angle = 0;
  SetTranszform(0, &dx, &dy, &angle);
  WriteCircleRecord(&kStyle, 10, 20, 2);
  SetTranszform(0, nullptr, nullptr, nullptr);
  const std::vector<SheetRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, DC_REC_ARC);
  EXPECT_EQ(records[0].style.LineWidht, 2);
  // The centre (10, 20) shifts to (110, 20), and radius 2 gives a box from (108, 18) to (112, 22).
  // The first two arc points are the box corners, the last two the start and end.
  EXPECT_DOUBLE_EQ(records[0].points[0].x, 108);
  EXPECT_DOUBLE_EQ(records[0].points[0].y, 18);
  EXPECT_DOUBLE_EQ(records[0].points[1].x, 112);
  EXPECT_DOUBLE_EQ(records[0].points[1].y, 22);
  EXPECT_DOUBLE_EQ(records[0].points[2].x, records[0].points[3].x) << "start and end meet: a full circle";
  EXPECT_DOUBLE_EQ(records[0].points[2].y, records[0].points[3].y);
}

TEST_F(DrawingRecordsTest, OneColourForEverything) {
  host->host_flags = 0x1;
  SetUniformDrawColor(0x0000ff);
  for (int32_t c : host->drawing_settings->colourTable) EXPECT_EQ(c, 0x0000ff);
  EXPECT_EQ(host->drawing_settings->colourMode, 13);
  // 0x800 is added to the 0x1 set before, so the switch must combine the bit with the flags and
  // not assign them.
  EXPECT_EQ(host->host_flags, 0x801) << "the other flags stay";
}

TEST(DrawingRecordsWithoutHost, NothingIsWrittenAndNothingBreaks) {
  common::Module() = common::ModuleState();
  AddPolylinePoint(&kStyle, 0, 0);
  AddPolylinePoint(nullptr, 5, 5);
  WritePolylineRecordAt(0, 0);
  StorePolylineInElementBuffer(kStyle);
  SetLineInElementBuffer(0, 0, 1, 1);
  SetUniformDrawColor(1);
  // Collecting points needs no host, so both are in the shared buffer although there was no store
  // to write them to.
  EXPECT_EQ(common::SharedPolyline().count, 2);
}

}  // namespace
