// Symbol frames: the default frame with the size codes of the data-system state record, the grid
// snap, the text placements taken from the frame, the preview of a variant, and the line and paste
// rubber bands driven through the command chain.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Fields of the packed records are compared by value (a unary plus), never bound to a reference.

constexpr int16_t kTerminal = 11, kDevice = 12, kPage = 13, kFree = 14;

// The frame routines take the host record and the text styles from process-wide state, so each
// test starts with a zeroed state record. The four styles get four different size codes. The code
// found in a placement therefore tells which style it was taken from.
class SymbolFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    common::Module().host = host;
    DataSystemStateRecord& state = common::DataSystemState();
    memset(&state, 0, sizeof state);
    common::SetTextStyleSizeCode(&state.terminalNameStyle, kTerminal);
    common::SetTextStyleSizeCode(&state.deviceSignStyle, kDevice);
    common::SetTextStyleSizeCode(&state.pageReferenceStyle, kPage);
    common::SetTextStyleSizeCode(&state.freeTextStyle, kFree);
  }
  // Assigning a fresh ModuleState drops the host pointer, so nothing set here reaches a later test
  // through the shared module state.
  void TearDown() override { common::Module() = common::ModuleState(); }

  static void ExpectPlacement(const TextPlacement& p, float x, float y, float angle, int16_t size, const char* what) {
    EXPECT_FLOAT_EQ(+p.x, x) << what;
    EXPECT_FLOAT_EQ(+p.y, y) << what;
    EXPECT_FLOAT_EQ(+p.angle, angle) << what;
    EXPECT_EQ(+p.sizeCode, size) << what;
  }

  ApplDllVezMu* host = nullptr;
};

TEST_F(SymbolFramesTest, TheDefaultFrame) {
  SymbolFrameRecord& r = common::FrameWorkRecord();
  // The work record is shared and may hold anything. Filling it with a nonzero pattern first makes
  // each byte that the initialisation fails to set show up in the checks below, the zero check of
  // the unused points included.
  memset(&r, 0x5a, sizeof r);
  InitDefaultSymbolFrame();
  EXPECT_EQ(+r.connectPointCount, 2);
  for (int v = 0; v < 4; ++v) {
    EXPECT_FLOAT_EQ(+r.frame.left[v], -5);
    EXPECT_FLOAT_EQ(+r.frame.lower[v], -5);
    EXPECT_FLOAT_EQ(+r.frame.right[v], 5);
    EXPECT_FLOAT_EQ(+r.frame.upper[v], 5);
  }
  ExpectPlacement(r.deviceSign[0], -7, 0, 90, kDevice, "device sign 0");
  ExpectPlacement(r.deviceSign[3], 0, 7, 0, kDevice, "device sign 3");
  ExpectPlacement(r.pageReference[2], 6.5f, 0, 90, kPage, "page reference 2");
  ExpectPlacement(r.pageReference[1], 0, -6.5f, 0, kPage, "page reference 1");
  ExpectPlacement(r.freeText[0], 9, 0, 90, kFree, "free text 0");
  ExpectPlacement(r.freeText[3], 0, -9, 0, kFree, "free text 3");

  // Indexed by point, variant, then x and y. Each variant is the one before it turned a quarter
  // counterclockwise: point 0 goes from (0, 5) to (-5, 0), (0, -5) and (5, 0). Point 1 lies
  // opposite point 0 in each variant.
  const float kPositions[2][4][2] = {{{0, 5}, {-5, 0}, {0, -5}, {5, 0}}, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}};
  for (int j = 0; j < 2; ++j)
    for (int v = 0; v < 4; ++v) {
      EXPECT_FLOAT_EQ(+r.connectPoints[j].position[v][0], kPositions[j][v][0]) << j << "/" << v;
      EXPECT_FLOAT_EQ(+r.connectPoints[j].position[v][1], kPositions[j][v][1]) << j << "/" << v;
    }
  ExpectPlacement(r.connectPoints[0].name[1], -5, 0.5f, 0, kTerminal, "point 0 name 1");
  ExpectPlacement(r.connectPoints[1].name[0], 1, -5, 0, kTerminal, "point 1 name 0");
  // Every byte that the defaults do not name is zero: the fourteen unused connection points.
  const uint8_t* unused = reinterpret_cast<const uint8_t*>(&r.connectPoints[2]);
  for (size_t i = 0; i < 14 * sizeof(FrameConnectPoint); ++i) ASSERT_EQ(unused[i], 0) << i;

  // The defaults are already normal: normalising them changes nothing.
  SymbolFrameRecord normalised = r;
  // These three calls work on a copy, so the record itself stays as the reference. The free text
  // is computed again to the same place, as 5 + 4 = 9 and -5 - 4 = -9, and the frame edges at 5
  // and -5 already lie on the grid.
  SetDefaultSymbolTextPositions(&normalised);
  SetSymbolTextPositionsFromFrame(&normalised);
  SnapSymbolFramePointsToGrid(&normalised);
  EXPECT_EQ(memcmp(&normalised, &r, sizeof r), 0);
}

// The expected values fit a shift of 0.48 away from zero followed by cutting down to a multiple of
// 5. So 4.6 becomes 5.08 and gives 5, 4.5 becomes 4.98 and gives 0, and 12.4 becomes 12.88 and
// gives 10.
TEST_F(SymbolFramesTest, FramePointsSnapToTheFiveUnitGrid) {
  struct Case {
    float value, snapped;
    const char* why;
  };
  const Case kCases[] = {
      {4.6f, 5, "less than 0.48 short of 5"},  {4.5f, 0, "0.5 short: toward zero"},
      {-4.6f, -5, "the same below zero"},      {-4.5f, 0, "toward zero below zero"},
      {12.4f, 10, "toward zero"},              {14.55f, 15, "just short of 15"},
      {0, 0, "zero stays"},                    {-10, -10, "a multiple stays"},
  };
  for (const Case& c : kCases) {
    SymbolFrameRecord r;
    memset(&r, 0, sizeof r);
    for (int v = 0; v < 4; ++v) r.frame.left[v] = r.frame.lower[v] = r.frame.right[v] = r.frame.upper[v] = c.value;
    // 4.6 would turn into 5 if it were snapped, so finding it unchanged shows that text placements
    // are left alone.
    r.deviceSign[0].x = 4.6f;
    SnapSymbolFramePointsToGrid(&r);
    for (int v = 0; v < 4; ++v) {
      EXPECT_FLOAT_EQ(+r.frame.left[v], c.snapped) << c.why;
      EXPECT_FLOAT_EQ(+r.frame.upper[v], c.snapped) << c.why;
    }
    EXPECT_FLOAT_EQ(+r.deviceSign[0].x, 4.6f) << "only the frame coordinates snap";
  }
}

TEST_F(SymbolFramesTest, TextPlacementsFollowTheFrame) {
  SymbolFrameRecord r;
  memset(&r, 0, sizeof r);
  // Each variant has its own right and lower edge, so a placement computed from the wrong variant
  // gives a wrong number.
  const float right[4] = {10, 20, 30, 40}, lower[4] = {-1, -2, -3, -4};
  for (int v = 0; v < 4; ++v) {
    r.frame.right[v] = right[v];
    r.frame.lower[v] = lower[v];
  }
  SetSymbolTextPositionsFromFrame(&r);
  // Even variants put the free text 4 units right of the frame at 90 degrees, as in 10 + 4 = 14.
  // Odd variants put it 4 units below at 0 degrees, as in -2 - 4 = -6.
  ExpectPlacement(r.freeText[0], 14, 0, 90, kFree, "right of variant 0");
  ExpectPlacement(r.freeText[1], 0, -6, 0, kFree, "below variant 1");
  ExpectPlacement(r.freeText[2], 34, 0, 90, kFree, "right of variant 2");
  ExpectPlacement(r.freeText[3], 0, -8, 0, kFree, "below variant 3");

  SetDefaultSymbolTextPositions(&r);
  // The page reference keeps a distance of 1.5 from the frame: 10 + 1.5 = 11.5 on the right and -4
  // - 1.5 = -5.5 below.
  ExpectPlacement(r.pageReference[0], 11.5f, 0, 90, kPage, "unset: placed right of variant 0");
  ExpectPlacement(r.pageReference[3], 0, -5.5f, 0, kPage, "unset: placed below variant 3");

  // Computed again from this edge, the page reference would move to 101.5. The unchanged 11.5
  // shows that a placement already set is not overwritten.
  r.frame.right[0] = 100;
  SetDefaultSymbolTextPositions(&r);
  EXPECT_FLOAT_EQ(+r.pageReference[0].x, 11.5f) << "set placements stay";
  r.pageReference[0] = {0, 3, 0, 1};
  SetDefaultSymbolTextPositions(&r);
  EXPECT_FLOAT_EQ(+r.pageReference[0].y, 3) << "only x and y both 0 count as unset";
}

TEST_F(SymbolFramesTest, ThePreviewDrawsTheCurrentVariant) {
  DataSystemStateRecord& state = common::DataSystemState();
  strcpy(state.deviceSignSample, "-K1");
  strcpy(state.pageReferencePrefix, "/");
  strcpy(state.pageReferenceSuffix, ".");
  strcpy(state.terminalSuffix, "a");
  // The sample fills its field to the last byte, so the preview must stop at the field size. The
  // 64 letters expected below check that it does not read on into the next field.
  memset(state.freeTextSample, 'F', sizeof state.freeTextSample);  // a full field without a terminator
  InitDefaultSymbolFrame();
  SymbolFrameRecord& r = common::FrameWorkRecord();
  // Only variant 1 is widened, so a corner at x = 10 can come from no other variant. The text
  // placements were set before this change and still belong to the default frame.
  r.frame.right[1] = 10;
  common::CurrentFrameVariant() = 1;
  host->drawing_settings->rotationFlag2 = 7;
  drawcore::ClearDisplayList();
  KeretRajz();
  EXPECT_EQ(host->drawing_settings->rotationFlag2, 7) << "put back after the drawing";

  const std::vector<drawcore::DisplayItem> list = drawcore::DisplayList();
  std::vector<drawcore::DisplayOp> ops;
  for (const drawcore::DisplayItem& item : list) ops.push_back(item.op);
  using Op = drawcore::DisplayOp;
  // The preview draws in a fixed order: the fill, the outline, device sign, page reference, free
  // text, and then a name and a circle for each connection point. The list indexes used below rely
  // on this order.
  const std::vector<Op> expected = {Op::FilledPolygon, Op::Line, Op::Text, Op::Text, Op::Text,
                                    Op::Text,          Op::Arc,  Op::Text, Op::Arc};
  ASSERT_EQ(ops, expected);
  ASSERT_EQ(list[1].points.size(), 5u);
  EXPECT_DOUBLE_EQ(list[1].points[2].x, 10) << "the rectangle of variant 1";
  EXPECT_DOUBLE_EQ(list[1].points[2].y, 5);

  EXPECT_EQ(list[2].text, "-K1");
  EXPECT_DOUBLE_EQ(list[2].points[0].y, 7) << "device sign placement of variant 1";
  // The size code sits in the low 16 bits of the text position, so the upper bits are masked off
  // before the comparison.
  EXPECT_EQ(list[2].textPosition & 0xffff, kDevice) << "the size code from the placement";
  EXPECT_EQ(list[3].text, "/24.");
  EXPECT_DOUBLE_EQ(list[3].points[0].y, -6.5);
  EXPECT_EQ(list[4].text, std::string(64, 'F'));
  // A point name is made of a colon, the point number counted from 1 and the terminal suffix, so
  // point 0 reads ":1a".
  EXPECT_EQ(list[5].text, ":1a");
  EXPECT_DOUBLE_EQ(list[5].points[0].x, -5);
  EXPECT_DOUBLE_EQ(list[5].points[0].y, 0.5);
  EXPECT_EQ(list[7].text, ":2a");
  // The connection point circle of point 0 in variant 1 about (-5, 0), radius 0.75.
  ASSERT_EQ(list[6].points.size(), 4u);
  EXPECT_DOUBLE_EQ(list[6].points[0].x, -5.75);
  EXPECT_DOUBLE_EQ(list[6].points[1].y, 0.75);

  r.connectPointCount = 40;  // damaged: the table holds 16
  drawcore::ClearDisplayList();
  KeretRajz();
  int arcs = 0;
  // Each point drawn adds one circle, so the number of arcs shows how many table entries were
  // visited: 16, not the 40 the record claims.
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) arcs += item.op == Op::Arc;
  EXPECT_EQ(arcs, 16);
}

// An empty step for the command chain. It gives the line rubber band a step to belong to while the
// pointer moves.
void NoStep(void) {}

TEST_F(SymbolFramesTest, TheLineRubberBandFollowsThePointer) {
  const LineStyleData style = {0, 4, 1};
  AddPolylinePoint(&style, 0, 0);
  ProcessClear();
  // The chain is set up in full before CommandProcessing starts it. The first step takes the click
  // that fixes the start point, and the second runs with LineRubber attached.
  ProcessItem(&Point, nullptr, 0, nullptr, 0);
  ProcessItem(&NoStep, &LineRubber, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueScript("click 5 5\nmove 15 10\nmove 25 20\n");
  // Cleared after the setup and before the script runs, so the list holds only what the script
  // causes to be drawn.
  drawcore::ClearDisplayList();
  DrawcoreRunScript();
  std::vector<drawcore::DisplayItem> lines;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    if (item.op == drawcore::DisplayOp::Line) lines.push_back(item);
  ASSERT_EQ(lines.size(), 3u) << "drawn, erased, drawn again";
  // The first move draws a line to (15, 10). The second draws that same line again to erase it and
  // then draws the one to (25, 20), which is why the first end point appears twice.
  const double ends[3][2] = {{15, 10}, {15, 10}, {25, 20}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(lines[i].points.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[i].points[0].x, 5) << i;
    EXPECT_DOUBLE_EQ(lines[i].points[1].x, ends[i][0]) << i;
    EXPECT_DOUBLE_EQ(lines[i].points[1].y, ends[i][1]) << i;
  }
  EXPECT_EQ(host->drawing_settings->elementLineStyle.LineColor, 4) << "the shared polyline's style";
  DrawcoreQueueEscape();
  DrawcoreRunScript();

  LineRubber(0);
  PasteRubber(1);
  EXPECT_EQ(drawcore::RubberErrors(), (std::vector<std::string>{"LineRubber.001", "ENGINEER.001"}));
}

TEST_F(SymbolFramesTest, ThePasteRubberBandDrawsThePasteStoreAtThePointer) {
  // Store 0 is the paste store and store 1 the sheet. The line must be written while store 0 is
  // selected, because record_write goes to the current store.
  DrawingDataAdress(0);
  const DrawPoint line[2] = {{0, 0}, {5, 0}};
  const LineStyleData style = {0, 1, 1};
  SetLine(&style, 2, line);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  DrawingDataAdress(1);
  // A recognisable value, compared after the drawing to show that the rubber band restores the
  // state word it found.
  host->drawing_state_word = 0x1f;
  host->highlight_colour = 0x00ff00;
  DrawcoreQueueMove(20, 10);
  DrawcoreRunScript();

  drawcore::ClearDisplayList();
  PasteRubber(DC_RUBBER_ERASE);
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    EXPECT_NE(item.op, drawcore::DisplayOp::Line) << "erasing alone only redraws the sheet";

  drawcore::ClearDisplayList();
  PasteRubber(DC_RUBBER_ERASE | DC_RUBBER_DRAW);
  std::vector<drawcore::DisplayItem> lines;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    if (item.op == drawcore::DisplayOp::Line) lines.push_back(item);
  ASSERT_EQ(lines.size(), 1u);
  // The stored line from (0, 0) to (5, 0) is shifted by the pointer position (20, 10), which gives
  // (20, 10) to (25, 10).
  EXPECT_DOUBLE_EQ(lines[0].points[0].x, 20);
  EXPECT_DOUBLE_EQ(lines[0].points[1].x, 25);
  EXPECT_DOUBLE_EQ(lines[0].points[1].y, 10);
  EXPECT_EQ(host->drawing_state_word, 0x1f) << "the drawing state comes back";
  // DrawingDataAdress returns the store that was current before the call, so 1 means the rubber
  // band had already switched back to the sheet.
  EXPECT_EQ(DrawingDataAdress(1), 1) << "the sheet is current again";
  ScreenON();
}

}  // namespace
