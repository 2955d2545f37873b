// The arrangement tools: the polygon's ending rules on the point-input buffer, the closing point,
// the rectangle, the mounting points, and the tools run in the editor up to the stored record.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "arrangement/arrangement_tools.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "symbol_editor_fixture.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {
namespace {

using datora::EditMountingPoint;
using datora::EndOutlineInput;
using datora::MountingEdit;
using datora::OutlinePolygonInput;
using datora::PolygonInput;

ArrangementRecord EmptyRecord() {
  ArrangementRecord r;
  memset(&r, 0, sizeof r);
  return r;
}

// The buffer after the host appended each click, and what the last input does.
struct Polygon {
  DrawPoint points[255] = {};
  int32_t count = 0;
  PolygonInput Click(double x, double y) {
    points[count++] = {x, y};
    return OutlinePolygonInput(1, points, count);
  }
};

TEST(OutlinePolygon, TheInputEndsByTheClosingRulesAndTheOutlineIsClosedOnlyWhenOpen) {
  struct Case {
    std::vector<DrawPoint> clicks;
    PolygonInput last;
    int outline;        // points of the outline after the end, -1 when it goes on
    const char* why;
  } const cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, PolygonInput::kGoOn, -1,
       "the first point again after 4 points goes on"},
      {{{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}, {0, 0}}, PolygonInput::kEnd, 6,
       "after 5 points the first point ends it, no closing point added"},
      {{{0, 0}, {10, 0}, {10, 0}}, PolygonInput::kEnd, 4, "a doubled point ends it, kept, and the outline is closed"},
  };
  for (const Case& c : cases) {
    Polygon p;
    PolygonInput last = PolygonInput::kGoOn;
    for (const DrawPoint& at : c.clicks) last = p.Click(at.x, at.y);
    EXPECT_EQ(last, c.last) << c.why;
    if (c.outline < 0) continue;
    ArrangementRecord r = EmptyRecord();
    EndOutlineInput(r, p.points, p.count);
    EXPECT_EQ(r.outlineCount, c.outline) << c.why;
    EXPECT_EQ(p.count, 0) << c.why;
    EXPECT_EQ(r.outline[r.outlineCount - 1].x, r.outline[0].x) << c.why;
  }
}

TEST(OutlinePolygon, The255thPointEndsItUnclosed) {
  Polygon p;
  for (int i = 0; i < 254; ++i) ASSERT_EQ(p.Click(i, i % 2), PolygonInput::kGoOn) << i;
  EXPECT_EQ(p.Click(1000, 1000), PolygonInput::kEnd);
  ArrangementRecord r = EmptyRecord();
  EndOutlineInput(r, p.points, p.count);
  EXPECT_EQ(r.outlineCount, 255);
  EXPECT_EQ(r.outline[254].x, 1000);
  EXPECT_EQ(r.ipCode, 0) << "the record's field behind the outline stays";
}

TEST(OutlinePolygon, FinishBackAndRestartCodes) {
  Polygon p;
  p.Click(0, 0);
  p.Click(10, 0);
  EXPECT_EQ(OutlinePolygonInput(2, p.points, p.count), PolygonInput::kRefused) << "a finish with 2 points";
  EXPECT_EQ(p.count, 2);
  EXPECT_EQ(OutlinePolygonInput(101, p.points, p.count), PolygonInput::kGoOn);
  EXPECT_EQ(p.count, 1) << "back drops the last point";
  p.Click(10, 0);
  p.Click(10, 10);
  p.Click(0, 10);
  EXPECT_EQ(OutlinePolygonInput(2, p.points, p.count), PolygonInput::kEnd);
  ArrangementRecord r = EmptyRecord();
  EndOutlineInput(r, p.points, p.count);
  ASSERT_EQ(r.outlineCount, 5) << "4 clicked points and the finish: the first point appended";
  EXPECT_EQ(r.outline[4].x, 0);
  EXPECT_EQ(r.outline[4].y, 0);
  for (int code : {105, 106}) {
    Polygon q;
    q.Click(1, 1);
    EXPECT_EQ(OutlinePolygonInput(code, q.points, q.count), PolygonInput::kGoOn) << code;
    EXPECT_EQ(q.count, 0) << code;
  }
  Polygon q;
  q.Click(1, 1);
  EXPECT_EQ(OutlinePolygonInput(27, q.points, q.count), PolygonInput::kAbort);
  EXPECT_EQ(q.count, 0);
}

TEST(MountingPoints, AClickNearTwoRemovesTheLowerIndexAndANinthIsRefused) {
  ArrangementRecord r = EmptyRecord();
  ASSERT_EQ(EditMountingPoint(r, 0, 0), MountingEdit::kAdded);
  ASSERT_EQ(EditMountingPoint(r, 6, 0), MountingEdit::kAdded);
  ASSERT_EQ(EditMountingPoint(r, 20, 0), MountingEdit::kAdded);
  int removed = -1;
  EXPECT_EQ(EditMountingPoint(r, 3, 5, &removed), MountingEdit::kRemoved) << "within 5 of both";
  EXPECT_EQ(removed, 0);
  ASSERT_EQ(r.symbolCount, 2);
  EXPECT_EQ(r.symbolX[0], 6);
  EXPECT_EQ(r.symbolX[1], 20);
  EXPECT_EQ(EditMountingPoint(r, 26, 5.5f), MountingEdit::kAdded) << "5.5 away in y: a new point";
  while (r.symbolCount < 8) EditMountingPoint(r, 100.0f * r.symbolCount, 100);
  const ArrangementRecord full = r;
  EXPECT_EQ(EditMountingPoint(r, 5000, 5000), MountingEdit::kFull);
  EXPECT_EQ(memcmp(&full, &r, sizeof r), 0);
}

TEST(OutlineRectangle, TwoCornersGiveExactlyFivePoints) {
  ArrangementRecord r = EmptyRecord();
  datora::SetOutlineRectangle(r, 0, 0, 40, 20);
  ASSERT_EQ(r.outlineCount, 5);
  const double expected[5][2] = {{0, 0}, {0, 20}, {40, 20}, {40, 0}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.outline[i].x, expected[i][0]) << i;
    EXPECT_EQ(r.outline[i].y, expected[i][1]) << i;
  }
}

class ArrangementToolTest : public SymbolEditorFixture {};

TEST_F(ArrangementToolTest, TheRectangleTwoMountingPointsAndTheViewAreStoredWithTheSymbol) {
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  int running = -1;
  RunEditor(4, {[&] {
    NewSymbol("Lemez");
    Command(20211);
    DrawcoreQueueClick(0, 0);
    DrawcoreQueueClick(300, 500);
    DrawcoreRunScript();
    Command(20119);
    DrawcoreQueueClick(50, 50);
    DrawcoreQueueClick(250, 450);
    DrawcoreRunScript();
    running = DrawcoreIsCommandRunning();
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    Command(20212);
    Command(1003);
  }});
  EXPECT_EQ(running, 1) << "the mounting-point tool goes on until the escape";
  ASSERT_GE(OpenMasterDataFile(3, "C:\\ZarvoWin32\\Data\\", 4, "Elrendez", common::kArrangementSymbolSignature, 0), 0);
  ArrangementRecord stored = EmptyRecord();
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(3, 1, 1, 2, &stored, sizeof stored, &length), 0);
  DataBaseUnitClose(3);
  EXPECT_EQ(length, static_cast<int>(sizeof stored));
  EXPECT_EQ(stored.outlineCount, 5);
  EXPECT_EQ(stored.outline[2].x, 300);
  EXPECT_EQ(stored.outline[2].y, 500);
  EXPECT_EQ(stored.symbolCount, 2);
  EXPECT_EQ(stored.symbolX[1], 250);
  EXPECT_LT(stored.extents[0], stored.extents[1]) << "the view window stored";
}

TEST_F(ArrangementToolTest, APolygonFinishedWithTwoPointsBeepsAndGoesOnThenEndsClosed) {
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  int beeps = -1, runningAfterBeep = -1;
  ArrangementRecord outline = EmptyRecord();
  RunEditor(4, {[&] {
    NewSymbol("Poly");
    Command(20121);
    DrawcoreQueueClick(0, 0);
    DrawcoreQueueClick(100, 0);
    const int before = Beeps();
    DrawcoreQueueRightClick();
    DrawcoreRunScript();
    beeps = Beeps() - before;
    runningAfterBeep = DrawcoreIsCommandRunning();
    DrawcoreQueueClick(100, 100);
    DrawcoreQueueRightClick();
    DrawcoreRunScript();
    outline = common::CurrentArrangement();
  }});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(runningAfterBeep, 1);
  EXPECT_EQ(outline.outlineCount, 4) << "three points closed with the first";
  EXPECT_EQ(outline.outline[3].x, 0);
}

}  // namespace
}  // namespace datoratest
