// The frame tools: the view turning, the connection points added and deleted in a view and kept in
// all four, the rectangle of any view, and both tools run in the editor on the host's command chain
// up to the stored frame.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/view_turning.h"
#include "symbol_editor_fixture.h"
#include "libs/datascope/data_scope.h"
#include "symbols/frame_tools.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {
namespace {

using datora::EditFrameConnectionPoint;
using datora::FindFrameConnectionPoint;

// The memset clears padding as well, because the tests compare whole frames with memcmp, where
// stray bytes between fields would count as a difference.
SymbolFrameRecord EmptyFrame() {
  SymbolFrameRecord f;
  memset(&f, 0, sizeof f);
  return f;
}

TEST(FrameViews, EachViewTurnsAQuarterAndTurnsBack) {
  // View 1 turns (x, y) into (-y, x), so (3, 4) becomes (-4, 3); views 2 and 3 repeat that turn.
  // The comparison below is exact, so a turn that picked up rounding from sines and cosines would
  // fail.
  struct Case {
    int view;
    double x, y;
  } const turned[] = {{0, 3, 4}, {1, -4, 3}, {2, -3, -4}, {3, 4, -3}};
  for (const Case& c : turned) {
    double x = 0, y = 0;
    common::RotatePointByView(c.view, 3, 4, &x, &y);
    EXPECT_EQ(x, c.x) << "view " << c.view;
    EXPECT_EQ(y, c.y) << "view " << c.view;
    common::UnrotatePointByView(c.view, &x, &y);
    EXPECT_EQ(x, 3) << "back from view " << c.view;
    EXPECT_EQ(y, 4) << "back from view " << c.view;
  }
}

// The point is entered in view 1 coordinates as (2, 5) and stored once per view. Turning it back
// gives (5, -2) in view 0, from which view 2 gets (-5, 2), while view 1 keeps what was clicked.
TEST(FramePoints, APointEnteredInViewOneIsKeptInEveryViewAndAClickOnItDeletesIt) {
  SymbolFrameRecord f = EmptyFrame();
  const double a = 2, b = 5;
  ASSERT_EQ(EditFrameConnectionPoint(f, 1, a, b, 7), datora::kPointAdded);
  EXPECT_EQ(f.connectPointCount, 1);
  EXPECT_EQ(f.connectPoints[0].position[0][0], b);
  EXPECT_EQ(f.connectPoints[0].position[0][1], -a);
  EXPECT_EQ(f.connectPoints[0].position[2][0], -b);
  EXPECT_EQ(f.connectPoints[0].position[2][1], a);
  EXPECT_EQ(f.connectPoints[0].position[1][0], a);
  EXPECT_EQ(f.connectPoints[0].name[1].angle, 90.0f);
  // The name sits one unit off the point along x in view 0, at 5 + 1 = 6; the quarter turn makes
  // that offset run along y in view 1.
  EXPECT_EQ(f.connectPoints[0].name[1].y, b + 1);
  EXPECT_EQ(f.connectPoints[0].name[0].x, b + 1);
  EXPECT_EQ(f.connectPoints[0].name[3].sizeCode, 7);
  // Two more in view 0; a click within 0.5 of the first removes it and the others move down.
  EditFrameConnectionPoint(f, 0, 10, 0, 7);
  EditFrameConnectionPoint(f, 0, 20, 0, 7);
  // The click lands at (2.4, 4.6), 0.4 off on both axes. That is about 0.57 in a straight line, so
  // the reach must be taken per axis for this to count as a hit and not add a fourth point.
  ASSERT_EQ(EditFrameConnectionPoint(f, 1, a + 0.4, b - 0.4, 7), datora::kPointDeleted);
  ASSERT_EQ(f.connectPointCount, 2);
  EXPECT_EQ(f.connectPoints[0].position[0][0], 10);
  EXPECT_EQ(f.connectPoints[1].position[0][0], 20);
  EXPECT_EQ(f.connectPoints[2].position[0][0], 0) << "the freed entry is zeroed";
}

TEST(FramePoints, TheSeventeenthPointIsRefusedAndNothingChanges) {
  SymbolFrameRecord f = EmptyFrame();
  // The points lie 5 apart so that no click falls within reach of an earlier point; a hit would
  // delete it and the count would not get to 16.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(EditFrameConnectionPoint(f, 0, i * 5.0, 10, 0), datora::kPointAdded);
  const SymbolFrameRecord before = f;
  // (100, 100) is near none of the sixteen, so the call can only be an attempt to add, and the
  // full list must turn it down with the record left byte for byte as it was.
  EXPECT_EQ(EditFrameConnectionPoint(f, 0, 100, 100, 0), datora::kPointsFull);
  EXPECT_EQ(memcmp(&before, &f, sizeof f), 0);
}

TEST(FramePoints, TheReachIsStrictlyBelowHalfAUnitAndTheHighestIndexWins) {
  SymbolFrameRecord f = EmptyFrame();
  EditFrameConnectionPoint(f, 0, 0, 0, 0);
  // At 0.6 from the first point this is just out of its reach, so the call adds a second one
  // instead of deleting the first.
  EditFrameConnectionPoint(f, 0, 0.6, 0, 0);
  EXPECT_EQ(FindFrameConnectionPoint(f, 0, 0.3, 0), 1) << "both within reach";
  EXPECT_EQ(FindFrameConnectionPoint(f, 0, -0.2, 0), 0);
  // 0.5 has an exact binary form, so this checks the limit itself without rounding: a comparison
  // with <= would find point 0.
  EXPECT_EQ(FindFrameConnectionPoint(f, 0, 0, 0.5), -1) << "exactly 0.5 away";
  EXPECT_EQ(FindFrameConnectionPoint(f, 0, 5, 5), -1);
}

TEST(FrameRectangle, AnyViewAndCornerOrderGiveTheSameFrame) {
  SymbolFrameRecord fromView2 = EmptyFrame(), fromView0 = EmptyFrame();
  // Upper right to lower left in view 2; view 2 turns (x, y) into (-x, -y).
  datora::SetFrameRectangle(fromView2, 2, 5, 10, -5, -20);
  // The same frame given directly: turning the corners (5, 10) and (-5, -20) by half a turn gives
  // (-5, -10) and (5, 20).
  datora::SetFrameRectangle(fromView0, 0, -5, -10, 5, 20);
  EXPECT_EQ(memcmp(&fromView2.frame, &fromView0.frame, sizeof fromView0.frame), 0);
  for (int v = 0; v < 4; ++v) {
    EXPECT_LE(fromView0.frame.left[v], fromView0.frame.right[v]) << v;
    EXPECT_LE(fromView0.frame.lower[v], fromView0.frame.upper[v]) << v;
  }
  // In view 1 the corner (5, 20) turns into (-20, 5) and (-5, -10) into (10, -5), which gives left
  // = -20 and upper = 5.
  EXPECT_EQ(fromView0.frame.left[1], -20);
  EXPECT_EQ(fromView0.frame.upper[1], 5);
}

// The frame variant lives outside the fixture, so it is set to 0 before and after each test; a
// variant left over would otherwise carry into the next one.
class FrameToolTest : public SymbolEditorFixture {
 public:
  void SetUp() override {
    SymbolEditorFixture::SetUp();
    common::CurrentFrameVariant() = 0;
  }
  void TearDown() override {
    common::CurrentFrameVariant() = 0;
    SymbolEditorFixture::TearDown();
  }
  void RunFrames(std::vector<std::function<void()>> steps) { RunEditor(1, std::move(steps)); }
};

TEST_F(FrameToolTest, TheRectangleAndTwoPointsAreDrawnOnTheChainAndTheFrameIsStored) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  int running = -1, pointsWhileRunning = -1;
  SymbolFrameRecord edited = EmptyFrame();
  RunFrames({[&] {
    // The answer must already be waiting when the command on the next line brings the dialog up.
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {standin::ui::TypeText(20108, "K10x20")});
    Command(20102);
    Command(20117);
    DrawcoreQueueClick(-5, -10);
    DrawcoreQueueClick(5, 10);
    DrawcoreRunScript();
    Command(20115);
    // The default frame's two points are off the new border: clicked away first.
    DrawcoreQueueClick(0, 5);
    DrawcoreQueueClick(0, -5);
    // The new points sit on the upper and lower sides, y = 10 and y = -10. Points off the border
    // are refused when a frame is stored, which is why the old ones at y = 5 and y = -5 had to go.
    DrawcoreQueueClick(0, 10);
    DrawcoreQueueClick(0, -10);
    DrawcoreRunScript();
    running = DrawcoreIsCommandRunning();
    pointsWhileRunning = common::FrameWorkRecord().connectPointCount;
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    edited = common::FrameWorkRecord();
    Command(1003);
  }});
  EXPECT_EQ(running, 1) << "the point tool goes on until the escape";
  EXPECT_EQ(pointsWhileRunning, 2);
  EXPECT_EQ(edited.frame.left[0], -5);
  EXPECT_EQ(edited.frame.upper[0], 10);
  // The stored frame: its record whole, the points on its border.
  ASSERT_GE(OpenMasterDataFile(3, "C:\\ZarvoWin32\\Data\\", 1, "Radadevo", common::kCircuitSymbolSignature, 0), 0);
  SymbolFrameRecord stored = EmptyFrame();
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(3, 2, 1, 1, &stored, sizeof stored, &length), 0);
  DataBaseUnitClose(3);
  EXPECT_EQ(length, 1642);
  EXPECT_EQ(stored.connectPointCount, 2);
  EXPECT_EQ(stored.connectPoints[0].position[0][1], 10);
  EXPECT_EQ(stored.connectPoints[1].position[0][1], -10);
}

// A new frame named "K" in a fresh frame store, with the test's steps run in the editor.
void FrameToolTestNewFrame() {
  // Call this only from a step inside RunFrames, because the message goes to the running editor's
  // window. SendMessageA returns after the window has handled it, so the new frame is ready for
  // the next line.
  standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {standin::ui::TypeText(20108, "K")});
  SendMessageA(datora::Editor().window, WM_COMMAND, 20102, 0);
}

TEST_F(FrameToolTest, ACaptionIsPlacedTurnedAndAnchoredOrGivenBackOnCancelAndEscape) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  TextPlacement before = {}, afterCancel = {}, afterEscape = {}, placed = {}, again = {};
  // Both flags start at the value the checks reject, so a step that never ran cannot pass.
  bool changedAfterCancel = true, changedAfterOk = false;
  RunFrames({[&] {
    FrameToolTestNewFrame();
    SymbolFrameRecord& f = common::FrameWorkRecord();
    before = f.deviceSign[0];
    // Moved, turned in the dialog, then cancelled: the old place and angle.
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDCANCEL, {standin::ui::ClickOn(1501)});
    Command(20114);
    // The caption is moved to (11, 2) before the click at (12, 3), so the cancel has both the move
    // and the turn to take back.
    DrawcoreQueueMove(11, 2);
    DrawcoreQueueClick(12, 3);
    DrawcoreRunScript();
    afterCancel = f.deviceSign[0];
    changedAfterCancel = datora::Editor().SymbolDataChanged;
    // Moved and escaped.
    Command(20114);
    DrawcoreQueueMove(30, 30);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    afterEscape = f.deviceSign[0];
    // Placed, anchored at 2 and turned: kept.
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDOK, {standin::ui::ClickOn(2053), standin::ui::ClickOn(1501)});
    Command(20114);
    DrawcoreQueueClick(12, 3);
    DrawcoreRunScript();
    placed = f.deviceSign[0];
    changedAfterOk = datora::Editor().SymbolDataChanged;
    // Placed again from the dialog: the second place counts.
    standin::ui::AnswerNextDialog("FeliratForgatBox", 0, {standin::ui::ClickOn(1503)});
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDOK);
    Command(20118);
    DrawcoreQueueClick(1, 1);
    // The first click brings up the dialog that control 1503 leaves for another placement; the
    // second click, at (20, 4), brings up the one answered with OK. The two queued answers are
    // used in that order.
    DrawcoreQueueClick(20, 4);
    DrawcoreRunScript();
    again = f.freeText[0];
  }});
  EXPECT_EQ(memcmp(&afterCancel, &before, sizeof before), 0);
  EXPECT_FALSE(changedAfterCancel);
  EXPECT_EQ(memcmp(&afterEscape, &before, sizeof before), 0);
  EXPECT_EQ(placed.x, 12);
  EXPECT_EQ(placed.y, 3);
  EXPECT_EQ(placed.angle, before.angle == 0 ? 90 : 0);
  EXPECT_EQ(placed.sizeCode, 2);
  EXPECT_TRUE(changedAfterOk);
  EXPECT_EQ(again.x, 20);
  EXPECT_EQ(again.y, 4);
}

TEST_F(FrameToolTest, AConnectionPointsNumberIsPickedWithABeepOnAMissAndTheToolGoesOn) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  int beeps = -1, running = -1;
  TextPlacement placed = {};
  RunFrames({[&] {
    FrameToolTestNewFrame();
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDOK);
    Command(20116);
    const int before = Beeps();
    DrawcoreQueueClick(3, 3);   // no point there
    DrawcoreQueueClick(0, 5);   // the default frame's first point
    // The third click places the number picked by the second at (2, 6). The miss before them
    // leaves the tool waiting for a pick and uses up no dialog answer.
    DrawcoreQueueClick(2, 6);
    DrawcoreRunScript();
    beeps = Beeps() - before;
    running = DrawcoreIsCommandRunning();
    placed = common::FrameWorkRecord().connectPoints[0].name[0];
  }});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(running, 1) << "the next number can be picked";
  EXPECT_EQ(placed.x, 2);
  EXPECT_EQ(placed.y, 6);
}

TEST_F(FrameToolTest, ASeventeenthPointClickedInTheToolShowsMessage204AndChangesNothing) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  SymbolFrameRecord before = EmptyFrame(), after = EmptyFrame();
  bool shown = false;
  RunFrames({[&] {
    FrameToolTestNewFrame();
    SymbolFrameRecord& f = common::FrameWorkRecord();
    // The default frame already has two points; without the reset only fourteen more would fit and
    // the list would be full before the loop ends.
    f.connectPointCount = 0;
    for (int i = 0; i < 16; ++i) EditFrameConnectionPoint(f, 0, i * 5.0, 10, 0);
    before = f;
    datora::Editor().SymbolDataChanged = false;
    // Questions asked on the way into the editor may be in the list already, so only calls from
    // this index on are searched.
    const size_t asked = hubrix_double::CallsOf("StrovanBoxQuestion").size();
    Command(20115);
    DrawcoreQueueClick(100, 100);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    after = f;
    const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    for (size_t i = asked; i < calls.size(); ++i) shown = shown || (calls[i].numbers.size() > 2 && calls[i].numbers[2] == 204);
  }});
  EXPECT_TRUE(shown) << "message 204";
  EXPECT_EQ(memcmp(&before, &after, sizeof before), 0);
}

// The arrangement name caption of an arrangement symbol: escaped or cancelled after a move and a
// turn it is as before; placed, turned and anchored it is drawn with the record's angle and
// anchor and the save writes it with the symbol.
TEST_F(FrameToolTest, TheArrangementNameCaptionIsPlacedTurnedAndStoredOrGivenBack) {
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  ArrangementRecord before = {}, afterCancel = {}, afterEscape = {}, placed = {};
  bool changedAfterCancel = true, changedAfterOk = false, drawnTurned = false;
  RunEditor(4, {[&] {
    NewSymbol("Lemez");
    before = common::CurrentArrangement();
    datora::Editor().ArrangementChanged = false;
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDCANCEL, {standin::ui::ClickOn(1501), standin::ui::ClickOn(2058)});
    Command(20210);
    DrawcoreQueueMove(11, 2);
    DrawcoreQueueClick(12, 3);
    DrawcoreRunScript();
    afterCancel = common::CurrentArrangement();
    changedAfterCancel = datora::Editor().ArrangementChanged;
    Command(20210);
    DrawcoreQueueMove(30, 30);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    afterEscape = common::CurrentArrangement();
    standin::ui::AnswerNextDialog("FeliratForgatBox", IDOK, {standin::ui::ClickOn(2053), standin::ui::ClickOn(1501)});
    Command(20210);
    // Cleared after the command has started, so that only text drawn by the placement itself can
    // match below.
    drawcore::ClearDisplayList();
    DrawcoreQueueClick(40, 25);
    DrawcoreRunScript();
    const std::string sample(common::DataSystemState().arrangementText);
    // Looks for the sample text at x = 40 with angle 90 and anchor 2. The 90 presumes a caption
    // that started at 0, and the point list is tested for being empty before its first point is
    // read.
    for (const drawcore::DisplayItem& item : drawcore::DisplayList())
      if (item.op == drawcore::DisplayOp::Text && item.text == sample && item.mask == 1 && item.angle == 90 &&
          item.textPosition == 2 && !item.points.empty() && item.points[0].x == 40)
        drawnTurned = true;
    placed = common::CurrentArrangement();
    changedAfterOk = datora::Editor().ArrangementChanged;
    Command(1003);
  }});
  EXPECT_EQ(memcmp(&afterCancel, &before, sizeof before), 0);
  EXPECT_FALSE(changedAfterCancel);
  EXPECT_EQ(memcmp(&afterEscape, &before, sizeof before), 0);
  EXPECT_EQ(placed.textX, 40);
  EXPECT_EQ(placed.textY, 25);
  EXPECT_EQ(placed.textAngle, before.textAngle == 0 ? 90 : 0);
  EXPECT_EQ(placed.textSizeCode, 2);
  EXPECT_TRUE(changedAfterOk);
  EXPECT_TRUE(drawnTurned) << "the sample text with the placement's angle and anchor";
  ASSERT_GE(OpenMasterDataFile(3, "C:\\ZarvoWin32\\Data\\", 4, "Elrendez", common::kArrangementSymbolSignature, 0), 0);
  ArrangementRecord stored = {};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(3, 1, 1, 2, &stored, sizeof stored, &length), 0);
  DataBaseUnitClose(3);
  EXPECT_EQ(stored.textX, 40);
  EXPECT_EQ(stored.textAngle, placed.textAngle);
  EXPECT_EQ(stored.textSizeCode, 2);
}

}  // namespace
}  // namespace datoratest
