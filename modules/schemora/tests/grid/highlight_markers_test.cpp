// Highlight markers over the sheet, the plain cable-mark test and the cell designation text.
#include <standin/user_internal.h>

#include <testsupport/sheet_fixture.h>

#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "grid/highlight_markers.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

// Takes the shared marker list through its cycle: markers are added directly or recorded by a
// drawn frame, then counted, read one by one, and cleared or reset. Results are checked through
// return values and through the display list, where redraws and filled frames show up as items.
// Counting also opens a reading round, so it has to come before the reads. The marker list and the
// Shift key outlive a test, so teardown puts both back. The last two tests work on cell words,
// settings and stores instead.
class HighlightMarkers : public testsupport::SheetFixture {
 protected:
  void TearDown() override {
    ResetHighlightMarkerList();
    standin::user::SetKeyDown(VK_SHIFT, false);
    testsupport::SheetFixture::TearDown();
  }
  // Counts everything since the last ClearDisplayList, so a test clears the list before the steps
  // it measures.
  static int Redraws() {
    int n = 0;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == drawcore::DisplayOp::Frame && i.text == "redraw") ++n;
    return n;
  }
  // A frame is stored as a closed outline, its four corners plus the first one again, hence five
  // points.
  static int Frames() {
    int n = 0;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == drawcore::DisplayOp::FilledPolygon && i.points.size() == 5) ++n;
    return n;
  }
};

TEST_F(HighlightMarkers, ReaderWalksTheSnapshot) {
  AddCellHighlightMarker(3, 4, 5);
  HighlightFrame frame = {2, 1, 2, 3, 4};
  AddHighlightMarker(1, 9, 6, 7, &frame);
  // This count fixes the round at two markers; the third one, added next, shows up only in a later
  // count.
  ASSERT_EQ(CountHighlightMarkers(), 2);
  AddCellHighlightMarker(3, 0, 0);  // after the snapshot: not read this round
  int kind = 0, page = 0, column = 0, row = 0;
  HighlightFrame got = {};
  ASSERT_EQ(NextHighlightMarker(&kind, &page, &column, &row, &got), 1);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(page, 1) << "a cell marker belongs to the current page";
  EXPECT_EQ(column, 4);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(got.x2, 0.0) << "a cell marker has no frame";
  // Outputs that are not wanted may be null; the reader still moves on to the second marker.
  ASSERT_EQ(NextHighlightMarker(&kind, &page, nullptr, nullptr, &got), 1);
  EXPECT_EQ(page, 9);
  EXPECT_EQ(got.y2, 4.0);
  EXPECT_EQ(NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  // Counting again opens a new round with three unread markers, so the reset below has a running
  // reader to end.
  EXPECT_EQ(CountHighlightMarkers(), 3);
  ResetHighlightMarkerList();
  EXPECT_EQ(NextHighlightMarker(&kind, nullptr, nullptr, nullptr, nullptr), 0) << "a reset under a running reader ends it";
  EXPECT_EQ(CountHighlightMarkers(), 0);
}

TEST_F(HighlightMarkers, ClearKeepsThemWhileShiftIsHeldUnlessForced) {
  drawcore::ClearDisplayList();
  ClearHighlightMarkers(0);
  EXPECT_EQ(Redraws(), 0) << "nothing to clear: no redraw";

  AddCellHighlightMarker(1, 2, 3);
  standin::user::SetKeyDown(VK_SHIFT, true);
  ClearHighlightMarkers(0);
  EXPECT_EQ(CountHighlightMarkers(), 1);
  EXPECT_EQ(Redraws(), 0);
  // Shift is still held, so only the argument 1 can bring about this clear.
  ClearHighlightMarkers(1);
  EXPECT_EQ(CountHighlightMarkers(), 0);
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(HighlightMarkers, RecordedFrameComesBackOnlyOnItsPageInTheLineSetOfItsStyle) {
  // Two sets told apart by their colours.
  settings.marker_fill_style_a.brush = {1, 6, 0};
  settings.marker_fill_style_b.brush = {1, 3, 0};
  plan.current_page = 3;
  drawcore::ClearDisplayList();
  DrawCellRangeHighlight(10, 10, 12, 11, -2.5, 2.5, 2.5, -2.5, 4, 1, 1);
  ASSERT_EQ(Frames(), 1);
  // Taken as a copy because the display list is cleared further down, while the colour is still
  // compared after the repaint.
  const drawcore::DisplayItem hit = drawcore::DisplayList().back();
  EXPECT_EQ(hit.mode, 1);
  // Cell points lie 5 apart, at x = 5 * column and y = 245 - 5 * row, and the offsets are added to
  // them: x1 = 50 - 2.5, y1 = 195 + 2.5, x2 = 60 + 2.5, y2 = 190 - 2.5.
  const double x1 = 47.5, y1 = 197.5, x2 = 62.5, y2 = 187.5;
  const DrawPoint corners[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(hit.points[k].x, corners[k].x) << k;
    EXPECT_DOUBLE_EQ(hit.points[k].y, corners[k].y) << k;
  }
  DrawCellRangeHighlight(20, 20, 21, 21, 0, 0, 0, 0, 0, 1, 1);
  const drawcore::DisplayItem further = drawcore::DisplayList().back();
  EXPECT_NE(further.colour, hit.colour) << "style 0 takes the other set";
  DrawCellRangeHighlight(0, 0, 1, 1, 0, 0, 0, 0, 4, 0, 0);
  EXPECT_EQ(CountHighlightMarkers(), 2) << "an unrecorded frame is only painted";

  plan.current_page = 4;
  drawcore::ClearDisplayList();
  RedrawFrameMarkers();
  EXPECT_EQ(Frames(), 0);
  plan.current_page = 3;
  // The pass on page 4 painted no frames, so the two counted here come from this call alone, in
  // the order they were recorded.
  RedrawFrameMarkers();
  ASSERT_EQ(Frames(), 2);
  EXPECT_EQ(drawcore::DisplayList()[0].colour, hit.colour);
  EXPECT_EQ(drawcore::DisplayList()[0].mode, 0) << "a repaint draws in mode 0";
  EXPECT_EQ(drawcore::DisplayList()[1].colour, further.colour);
}

TEST_F(HighlightMarkers, PlainCableMark) {
  struct Case {
    uint32_t halo, leir;
    int expected;
    const char* why;
  };
  // In the leir word the part takes bits 1 to 8 and the device starts at bit 9. 252u << 1 is 504;
  // with bit 0 set it is 505 and still reads as part 252.
  const Case kCases[] = {
      {1, 252u << 1, 1, "cable mark without a device"},
      {1, (252u << 1) | (7u << 9), 0, "cable mark of a device"},
      {1, 251u << 1, 0, "device cable mark"},
      {0, 252u << 1, 0, "not a symbol cell"},
      {1, (252u << 1) | 1u | (1u << 21), 1, "bits outside the part and device fields do not count"},
  };
  for (const Case& c : kCases) {
    Halo(5, 5) = c.halo;
    Leir(5, 5) = c.leir;
    EXPECT_EQ(IsPlainCableMarkCell(5, 5), c.expected) << c.why;
  }
}

TEST_F(HighlightMarkers, DesignationTextAddsFieldAndElementOnlyWhereNeeded) {
  GivePlaces(2);  // place 2 belongs to field 12
  strcpy(placeBlock[1].designation, "K1");
  // The place number starts at bit 2 of the halo word, so this puts the cell in place 2, whose
  // block has index 1.
  Halo(4, 4) = 2u << 2;
  settings.field_sign = '=';
  // Field ids are indexed from zero: field 12 is at 11 and field 5 at 4.
  strcpy(common::Stores().fieldTable.field_ids[11], "ME012");
  strcpy(common::Stores().fieldTable.field_ids[4], "ME005");
  char placeName[64] = {0};
  MakePlacePanelName(1, 2, 0, placeName);

  char text[256];
  // The buffer is input and output at once, with prefixes put in front of its text, so it is
  // filled afresh before each call.
  strcpy(text, "-Q1");
  BuildCellDesignationText(4, 4, text, placeName, 12);
  EXPECT_STREQ(text, "-Q1") << "same field, element text is the place designation";

  strcpy(text, "-Q1");
  BuildCellDesignationText(4, 4, text, placeName, 5);
  EXPECT_STREQ(text, "=ME005-Q1") << "another field: the field comes first";

  strcpy(text, "-Q1");
  BuildCellDesignationText(4, 4, text, "+X9", 12);
  EXPECT_STREQ(text, "+X9-Q1");

  // With the switch on, field and place are both written although neither differs from the cell's
  // own.
  AlwaysWriteFieldSwitch() = 1;
  strcpy(text, "-Q1");
  BuildCellDesignationText(4, 4, text, placeName, 12);
  EXPECT_EQ(std::string(text), "=ME012" + std::string(placeName) + "-Q1");

  std::string longText(200, 'a');
  strcpy(text, longText.c_str());
  // With the switch off and field and place matching, no prefix is added, so the length measures
  // the incoming text alone: 200 characters cut to 127.
  AlwaysWriteFieldSwitch() = 0;
  BuildCellDesignationText(4, 4, text, placeName, 12);
  EXPECT_EQ(strlen(text), 127u) << "the incoming text is taken up to 127 characters";
}

}  // namespace
}  // namespace schemoratest
