// The planners of the strip-wide edits on their work tables: the strip change's move planner, the
// renumbering edits and the type consistency check, and the counts of the summary box.
#include <gtest/gtest.h>

#include "strip_work_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// ---- Strip change ----

class MovePlanner : public StripWorkFixture {
 protected:
  // An ASSERT that fails here keeps the test body from running, so no test works on tables that
  // were not allocated.
  void SetUp() override {
    StripWorkFixture::SetUp();
    ASSERT_TRUE(AllocateMoveWork());
  }
  // Positions count from 0, but the target is a strip number from 1: target 2 means Move(1), and 0
  // means no target. Targets of earlier calls stay set, and the planner works on them all
  // together.
  void Send(int strip, std::vector<int> positions, int target, bool withWires = false) {
    SetMoveTargets(strip, positions, target, withWires);
    PlanStripMoves();
  }
};

TEST_F(MovePlanner, AJumperedPairMovesTogetherOrNotAtAll) {
  TerminalStripBuffer& b = MoveStrip(0, 3);
  Jumper(b.terminals[0], 0, 5);
  Jumper(b.terminals[1], 0, 5);
  MoveStrip(1, 0);
  // The beep counter runs on, so the tests compare with a starting value instead of an absolute
  // number.
  const int beeps = Beeps();
  Send(0, {0}, 2);
  EXPECT_EQ(Move(0).conflict[0], 1);
  EXPECT_EQ(Move(0).conflict[1], 0) << "the staying partner has no target";
  EXPECT_EQ(Beeps(), beeps + 1) << "one beep for the run";

  // Now both partners go to strip 2. The plan is worked out anew from the targets, so the conflict
  // mark of the former run disappears.
  Send(0, {0, 1}, 2);
  EXPECT_EQ(Move(0).conflict[0], 0);
  EXPECT_EQ(Move(0).conflict[1], 0);
  EXPECT_EQ(Move(0).newPosition[0], 1);
  EXPECT_EQ(Move(0).newPosition[1], 2);
  EXPECT_EQ(Move(1).buffer->header.count, 2) << "appended to the empty strip";
  EXPECT_EQ(Move(1).receives, 1);
  // The arriving tables are indexed by the new position from 0 but hold numbers from 1: slot 1 of
  // the receiving strip is filled from strip 1, position 2.
  EXPECT_EQ(Move(1).arrivingStrip[1], 1);
  EXPECT_EQ(Move(1).arrivingPosition[1], 2);
  EXPECT_EQ(Move(0).moveState, 1);
  EXPECT_EQ(StripEdit().move->pending, 1);
  EXPECT_EQ(Beeps(), beeps + 1) << "no beep for a run without marks";
}

TEST_F(MovePlanner, ARailRangeSplitOverTwoStripsMarksItsMovingMembersOnEitherSide) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    // Start (code 1), a member that does not count (code 4), the end (code 2), one outside.
    TerminalStripBuffer& b = MoveStrip(0, 4);
    RailStart(b.terminals[0], side, 1);
    termrec::SetLinkCode(b.terminals[0], side, 1);
    termrec::SetLinkCode(b.terminals[1], side, 4);
    termrec::SetLinkCode(b.terminals[2], side, 2);
    MoveStrip(1, 0);
    MoveStrip(2, 0);
    // The targets set for the first side would still stand on the second pass, so they are cleared
    // before new ones are set.
    memset(Move(0).target, 0, sizeof Move(0).target);
    // The split lies between position 0, going to strip 2, and position 2, going to strip 3.
    // Position 1 stays behind, but its code 4 does not count for the range.
    SetMoveTargets(0, {0}, 2, false);
    SetMoveTargets(0, {2}, 3, false);
    SetMoveTargets(0, {3}, 3, false);
    PlanStripMoves();
    EXPECT_EQ(Move(0).conflict[0], 1);
    EXPECT_EQ(Move(0).conflict[2], 1);
    EXPECT_EQ(Move(0).conflict[3], 0) << "outside the range";
    // The whole range going one way is not split.
    SetMoveTargets(0, {0, 1, 2}, 2, false);
    PlanStripMoves();
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Move(0).conflict[p], 0) << p;
  }
}

TEST_F(MovePlanner, AMoverWithItsWiresKeepsItsNumberAndASecondOneIsAppended) {
  TerminalStripBuffer& a = MoveStrip(0, 7);
  termrec::SetWireByte(a.terminals[6], 1);
  TerminalStripBuffer& c = MoveStrip(2, 7);
  termrec::SetWireByte(c.terminals[6], 1);
  MoveStrip(1, 3);
  // Both movers have number 7 and ask to keep it in a strip of three terminals. The one from strip
  // 0 gets it, the one from strip 2 comes too late.
  SetMoveTargets(0, {6}, 2, true);
  SetMoveTargets(2, {6}, 2, true);
  EXPECT_EQ(Move(0).withWires[6], 1);
  const int beeps = Beeps();
  PlanStripMoves();
  // The strip's own terminals fill positions 1 to 3 and the mover takes 7, so 4 to 6 are empty
  // positions that later arrivals can use.
  EXPECT_EQ(Move(1).buffer->header.count, 7) << "the strip of 3 raised to the number asked";
  EXPECT_EQ(Move(0).newPosition[6], 7);
  EXPECT_EQ(Move(1).arrivingStrip[6], 1);
  EXPECT_EQ(Move(1).arrivingPosition[6], 7);
  EXPECT_EQ(Move(2).noRoom[6], 1) << "the second one asking for 7";
  EXPECT_EQ(Move(2).newPosition[6], 4) << "appended at the first free position";
  EXPECT_EQ(Beeps(), beeps + 1);

  // Without the switch the wires stay and the terminal is appended.
  SetMoveTargets(0, {6}, 2, false);
  EXPECT_EQ(Move(0).withWires[6], 0);
  // Target 0 takes the mover of strip 2 out of the plan; left in, it would still compete for a
  // place in the receiving strip.
  SetMoveTargets(2, {6}, 0, false);
  PlanStripMoves();
  // The count falls from 7 to 4: each plan starts from the strip's own three terminals, so
  // positions added by an earlier run do not pile up.
  EXPECT_EQ(Move(1).buffer->header.count, 4);
  EXPECT_EQ(Move(0).newPosition[6], 4);
}

TEST_F(MovePlanner, AStayingTerminalWhosePositionMayBeTakenIsRePlacedInItsStrip) {
  MoveStrip(0, 2);
  termrec::SetWireByte(Move(0).buffer->terminals[1], 1);
  TerminalStripBuffer& to = MoveStrip(1, 2);
  termrec::Bytes(to.terminals[0])[0] = 0;  // an empty first position
  // The negative wire byte is what allows the planner to push a staying terminal off its position
  // when a mover asks for that number.
  termrec::SetWireByte(to.terminals[1], -1);
  Send(0, {1}, 2, true);
  EXPECT_EQ(Move(0).newPosition[1], 2) << "the mover takes the staying terminal's number";
  // The planner set this target itself: strip number 2 is Move(1)'s own number and stands for a
  // terminal re-placed at home.
  EXPECT_EQ(Move(1).target[1], 2) << "the staying terminal is re-placed in its own strip";
  EXPECT_EQ(Move(1).newPosition[1], 1) << "at the empty position";
  EXPECT_EQ(Move(1).moveState, 2);

  // A staying terminal without the negative wire byte keeps its position: no room.
  termrec::SetWireByte(to.terminals[1], 0);
  PlanStripMoves();
  // The target that the planner had set in the former run is gone again, so a new plan does not
  // mistake it for a move that was asked for.
  EXPECT_EQ(Move(1).target[1], 0);
  EXPECT_EQ(Move(0).noRoom[1], 1);
}

TEST_F(MovePlanner, AFullStripLeavesTheMoverInConflictAtTheNoRoomPosition) {
  MoveStrip(0, 1);
  MoveStrip(1, kStripPositions);
  // Here there is no free position to append at, so the mover gets a conflict and the no-room
  // position. In the test of the two movers the loser still found a free place and was marked
  // noRoom instead.
  Send(0, {0}, 2);
  EXPECT_EQ(Move(0).conflict[0], 1);
  EXPECT_EQ(Move(0).newPosition[0], kNoRoomPosition);
  EXPECT_EQ(Move(1).buffer->header.count, kStripPositions);
}

TEST_F(MovePlanner, TargetsOfTheOwnStripAndTakenBackMovesLeaveNothingPending) {
  MoveStrip(0, 3);
  // Target 1 is the own number of strip 0, so the request amounts to no move at all.
  Send(0, {0, 1, 2}, 1);
  EXPECT_EQ(StripEdit().move->pending, 0);
  Send(0, {0, 1}, 2);
  EXPECT_EQ(StripEdit().move->pending, 1);
  // The result tells whether a target was taken back. Position 2 had been sent to its own strip,
  // and that left no target behind.
  EXPECT_FALSE(ClearMoveTargets(0, {2})) << "no target there";
  EXPECT_TRUE(ClearMoveTargets(0, {0, 1}));
  // The plan has to run again before the checks: pending, the move state and the raised count are
  // worked out from the targets that are left, here none.
  PlanStripMoves();
  EXPECT_EQ(StripEdit().move->pending, 0);
  EXPECT_EQ(Move(0).moveState, 0);
  EXPECT_EQ(Move(1).buffer->header.count, 0) << "appended positions vanish";
}

TEST_F(MovePlanner, CountsOfTheSummaryBox) {
  TerminalStripBuffer& b = MoveStrip(0, 4);
  Jumper(b.terminals[0], 0, 5);
  Jumper(b.terminals[1], 0, 5);
  MoveStrip(1, 0);
  Send(0, {0, 2, 3}, 2);
  // Position 0 leaves its jumper partner at position 1 behind and is the one problem; positions 2
  // and 3 have no ties and make the two good moves.
  const StripChangeCounts c = CountStripMoves(*StripEdit().move);
  EXPECT_EQ(c.problems, 1);
  EXPECT_EQ(c.detail[1], 1) << "jumper conflicts";
  EXPECT_EQ(c.detail[0], 0);
  EXPECT_EQ(c.good, 2);
}

// ---- Renumbering ----

class RenumberEdits : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    ASSERT_TRUE(AllocateNumberWork());
  }
  // The order table tells where each row came from: the former position, counted from 1, or -1 for
  // an inserted empty one. It is read up to the strip's current count.
  std::vector<int> Orders(int s) {
    const StripNumberEntry& e = Number(s);
    return std::vector<int>(e.order, e.order + e.buffer->header.count);
  }
  std::vector<int> Remembered() {
    return std::vector<int>(StripEdit().rows, StripEdit().rows + StripEdit().rowCount);
  }
};

TEST_F(RenumberEdits, EachSelectedTerminalGetsOneEmptyPositionBeforeIt) {
  NumberStrip(0, 4);
  // The rows are meant as they stood before the edit. The position inserted before row 1 pushes
  // the former row 2 to 3, so the new empty rows are 1 and 3.
  ASSERT_TRUE(InsertEmptyBeforeRows(Number(0), {1, 2}));
  EXPECT_EQ(Orders(0), (std::vector<int>{1, -1, 2, -1, 3, 4}));
  EXPECT_EQ(Remembered(), (std::vector<int>{1, 3}));
  RefreshNumberChanges(*StripEdit().number, 0);
  EXPECT_EQ(Number(0).orderChanged, 1);
  EXPECT_EQ(StripEdit().number->pending, 1);
  // The former positions 2, 3 and 4 now stand at 3, 5 and 6, while 1 kept its place; inserted
  // positions do not count.
  EXPECT_EQ(CountRenumbering(*StripEdit().number).good, 3) << "the terminals that moved down";
}

TEST_F(RenumberEdits, AnEmptyPositionInsideARangeContinuesIt) {
  // Link codes 1, 3, 5, 10 and 30 leave a range open, so the new position joins it with code 4;
  // after 2, 20 and 0 there is nothing to continue. The third code is judged separately: 1, 2 and
  // 4 continue as 4, 3 does not. The case of 30 and 3 therefore gives 4 and 0.
  struct Case {
    int before, third;  // the link code and third code of the terminal before the insertion
    int linkAfter, thirdAfter;
  } cases[] = {{1, 1, 4, 4}, {3, 2, 4, 4}, {5, 4, 4, 4}, {10, 0, 4, 0}, {30, 3, 4, 0}, {2, 0, 0, 0}, {20, 0, 0, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // The strip is built anew for each case, so the position inserted by the case before is not
    // carried along.
    TerminalStripBuffer& b = NumberStrip(0, 2);
    for (int side = 0; side < 2; ++side) termrec::SetLinkCode(b.terminals[0], side, c.before);
    termrec::SetThirdCode(b.terminals[0], c.third);
    ASSERT_TRUE(InsertEmptyBefore(Number(0), 1));
    for (int side = 0; side < 2; ++side) EXPECT_EQ(termrec::LinkCode(b.terminals[1], side), c.linkAfter);
    EXPECT_EQ(termrec::ThirdCode(b.terminals[1]), c.thirdAfter);
    // Carrying range codes does not make the new position a terminal; it still counts as empty.
    EXPECT_FALSE(termrec::Placed(b.terminals[1]));
  }
}

TEST_F(RenumberEdits, RefusedInsertionsBeepAndLeaveTheStrip) {
  TerminalStripBuffer& b = NumberStrip(0, 3);
  Jumper(b.terminals[1], 1, 7);
  Jumper(b.terminals[2], 1, 7);
  const int beeps = Beeps();
  EXPECT_FALSE(InsertEmptyBeforeRows(Number(0), {2})) << "jumpered to the row before";
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(b.header.count, 3);
  NumberStrip(1, kStripPositions);
  EXPECT_FALSE(InsertEmptyBeforeRows(Number(1), {0})) << "a full strip";
  // The room is checked for the run as a whole: 3 terminals and kStripPositions empty ones exceed
  // the strip, and the call inserts none of them.
  EXPECT_FALSE(InsertEmptyRun(Number(0), {0}, kStripPositions)) << "no room for the run";
  // Row 2 is named first but is jumpered to row 1. Nothing stands before row 0 that could be
  // parted from it, so the whole run of three goes there.
  EXPECT_TRUE(InsertEmptyRun(Number(0), {2, 0}, 3)) << "the first selected row that qualifies";
  EXPECT_EQ(Orders(0), (std::vector<int>{-1, -1, -1, 1, 2, 3}));
  EXPECT_EQ(Remembered(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RenumberEdits, DoubleClickRemovesAnEmptyPositionOrInsertsOne) {
  TerminalStripBuffer& b = NumberStrip(0, 3);
  Jumper(b.terminals[0], 0, 4);
  Jumper(b.terminals[1], 0, 4);
  EXPECT_TRUE(InsertOrRemoveAtFirst(Number(0), {1, 2})) << "row 1 is jumpered to row 0: row 2 gets it";
  EXPECT_EQ(Orders(0), (std::vector<int>{1, 2, -1, 3}));
  // The same call now meets the empty position at row 2, the one it has just inserted, and removes
  // it.
  EXPECT_TRUE(InsertOrRemoveAtFirst(Number(0), {2}));
  EXPECT_EQ(Orders(0), (std::vector<int>{1, 2, 3}));

  // Removal of the selection: the placed terminals beep, the empty positions go.
  InsertEmptyBeforeRows(Number(0), {0, 2});
  ASSERT_EQ(Orders(0), (std::vector<int>{-1, 1, 2, -1, 3}));
  const int beeps = Beeps();
  // Rows 0 and 3 are empty and go. Row 1 holds terminal 1, which stays and causes the beep; the
  // result is still true because something was removed.
  EXPECT_TRUE(RemoveEmptyRows(Number(0), {0, 1, 3}));
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Orders(0), (std::vector<int>{1, 2, 3}));
}

TEST_F(RenumberEdits, MovedRowsKeepTheirOrderAndTheirOldPositions) {
  NumberStrip(0, 5);
  // The move takes its rows from the shared selection flags, so marks left from elsewhere are
  // cleared first.
  memset(StripEdit().selected, 0, sizeof StripEdit().selected);
  StripEdit().selected[0] = StripEdit().selected[1] = 1;
  // The arguments are the drop row 3 and the first dragged row 0. Going down, the block lands
  // behind the drop row: terminals 1 and 2 follow terminal 4 and become rows 2 and 3.
  EXPECT_EQ(MoveNumberRows(Number(0), 3, 0), 0);
  EXPECT_EQ(Orders(0), (std::vector<int>{3, 4, 1, 2, 5}));
  EXPECT_EQ(Remembered(), (std::vector<int>{2, 3}));
  // Upwards: the block goes before the drop row.
  EXPECT_EQ(MoveNumberRows(Number(0), 0, 2), 0);
  // The rows were not selected again for the way back: the selection follows the block to rows 2
  // and 3, and the second move picks it up there.
  EXPECT_EQ(Orders(0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(MoveNumberRows(Number(0), 0, -1), 1) << "nothing dragged";

  // A drop onto a terminal jumpered to the neighbour it would be parted from is refused.
  TerminalStripBuffer& b = *Number(0).buffer;
  Jumper(b.terminals[3], 0, 9);
  Jumper(b.terminals[4], 0, 9);
  const int beeps = Beeps();
  // The block is at rows 0 and 1 again. Behind row 3 it would come between rows 3 and 4, which the
  // jumper joins, so the move returns 1 and leaves the beep as the sign.
  EXPECT_EQ(MoveNumberRows(Number(0), 3, 0), 1);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(RenumberEdits, BoundMarksOfAJumperedPair) {
  TerminalStripBuffer& b = NumberStrip(0, 3);
  Jumper(b.terminals[0], 0, 3);
  Jumper(b.terminals[1], 0, 3);
  RenumberSelection only = MarkBoundRows(Number(0), {0});
  EXPECT_EQ(Number(0).bound[0], 1) << "the first alone is bound";
  EXPECT_EQ(Number(0).bound[1], 0);
  // A position inserted before row 0 lands outside the pair and does not part it, so inserting is
  // offered although the row is bound.
  EXPECT_TRUE(only.insert) << "its partner follows";
  // The bound marks come from the MarkBoundRows call before this one. The result is the first row
  // of the drag, or -1 when no row is left to drag.
  EXPECT_EQ(CollectDragRows(Number(0), {0}), -1) << "a bound row stays out of the drag";

  // With both partners selected neither would be left behind, so the marks go and the rows can be
  // sorted and dragged, starting at row 0.
  RenumberSelection both = MarkBoundRows(Number(0), {0, 1});
  EXPECT_EQ(Number(0).bound[0], 0);
  EXPECT_EQ(Number(0).bound[1], 0);
  EXPECT_TRUE(both.sort);
  EXPECT_EQ(CollectDragRows(Number(0), {0, 1}), 0);
  EXPECT_FALSE(both.remove);

  termrec::Bytes(b.terminals[2])[0] = 0;
  EXPECT_TRUE(MarkBoundRows(Number(0), {2}).remove) << "an empty position can be removed";
}

// ---- Type change ----

class TypeCheck : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    ASSERT_TRUE(AllocateTypeWork());
  }
  // The check value also carries the redraw bit; masking it out lets the tests compare the
  // conflicts for equality.
  int Check(int p) { return Type(0).check[p] & kCheckConflicts; }
};

TEST_F(TypeCheck, AJumperedPairNeedsOneNewType) {
  TerminalStripBuffer& b = TypeStrip(0, 3);
  Jumper(b.terminals[0], 1, 2);
  Jumper(b.terminals[1], 1, 2);
  const int beeps = Beeps();
  SetNewTypeOfRows(0, {0}, 5);
  CheckStripTypes(0);
  // The mark goes to the row with the new type, not to the partner that keeps its own.
  EXPECT_EQ(Check(0), kCheckJumper);
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_NE(Type(0).check[0] & kCheckRedraw, 0) << "its row is redrawn";
  SetNewTypeOfRows(0, {1}, 5);
  CheckStripTypes(0);
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Type(0).typesPending, 1);
  EXPECT_EQ(StripEdit().type->pending, 1);
  // A new type equal to the own one is none.
  SetNewTypeOfRows(0, {0, 1}, 2);
  CheckStripTypes(0);
  // Type 2 is what both rows have already, so it is stored as 0, no new type, and nothing remains
  // pending.
  EXPECT_EQ(Type(0).newType[0], 0);
  EXPECT_EQ(StripEdit().type->pending, 0);
}

TEST_F(TypeCheck, ARailRangeNeedsOneNewTypeAndAJumperConflictSpreadsOverIt) {
  // A range of three on side 1 (start code 1, member 1, end 2) and a terminal jumpered to its end.
  TerminalStripBuffer& b = TypeStrip(0, 4);
  RailStart(b.terminals[0], 0, 1);
  termrec::SetLinkCode(b.terminals[0], 0, 1);
  termrec::SetLinkCode(b.terminals[1], 0, 1);
  termrec::SetLinkCode(b.terminals[2], 0, 2);
  SetNewTypeOfRows(0, {1}, 6);
  CheckStripTypes(0);
  EXPECT_EQ(Check(0), 0) << "no new type";
  // The middle member alone gets a type, and it alone is marked; the start and the end of the
  // range have no new type to complain about.
  EXPECT_EQ(Check(1), kCheckRail);
  EXPECT_EQ(Check(2), 0);

  // Every member gets the last entry's code (31) while the end is jumpered to a terminal that
  // keeps its type: the jumper conflict breaks the range, and code 31 is no escape from that.
  Jumper(b.terminals[2], 1, 8);
  Jumper(b.terminals[3], 1, 8);
  SetNewTypeOfRows(0, {0, 1, 2}, 31);
  // Row 3 gets 7 while its jumper partner, row 2, gets 31, so the joined pair would end up with
  // two types.
  SetNewTypeOfRows(0, {3}, 7);
  CheckStripTypes(0);
  EXPECT_NE(Check(2) & kCheckJumper, 0);
  for (int p = 0; p < 3; ++p) EXPECT_NE(Check(p) & kCheckRail, 0) << p;
  const StripChangeCounts c = CountTypeChanges(*StripEdit().type);
  // Rows are counted, not marks: row 2 carries a jumper and a rail conflict but counts once. Rows
  // 0 to 2 give the three rail conflicts, and row 3 makes the fourth problem.
  EXPECT_EQ(c.problems, 4);
  EXPECT_EQ(c.detail[0], 3) << "rail range conflicts";
  EXPECT_EQ(c.good, 0);
}

TEST_F(TypeCheck, AThirdKindRangeNeedsOneNewType) {
  TerminalStripBuffer& b = TypeStrip(0, 4);
  termrec::SetThirdCode(b.terminals[1], 1);
  termrec::SetThirdCode(b.terminals[2], 2);
  termrec::SetThirdCode(b.terminals[3], 3);
  SetNewTypeOfRows(0, {1, 2}, 4);
  // Row 3 belongs to the range of rows 1 to 3, so its 5 against their 4 breaks it. As each of the
  // three has a new type, each is marked.
  SetNewTypeOfRows(0, {3}, 5);
  CheckStripTypes(0);
  EXPECT_EQ(Check(0), 0);
  for (int p = 1; p < 4; ++p) EXPECT_EQ(Check(p), kCheckThird) << p;
  SetNewTypeOfRows(0, {3}, 4);
  CheckStripTypes(0);
  for (int p = 1; p < 4; ++p) EXPECT_EQ(Check(p), 0) << p;
}

TEST_F(TypeCheck, AReplacementOfAnEntryByItselfIsNone) {
  TypeStrip(0, 2, 3);
  SetTypeMap(0, 1, 3);
  // 0 stands for no replacement, so the map does not become pending and the strip has nothing to
  // change.
  EXPECT_EQ(Type(0).typeMap[1], 0);
  CheckStripTypes(0);
  EXPECT_EQ(Type(0).typeMapPending, 0);
  SetTypeMap(0, 1, 9);
  CheckStripTypes(0);
  EXPECT_EQ(Type(0).typeMapPending, 1);
  // The count is in terminals, not in replacements: one changed slot of the map gives 2 because
  // two terminals use it.
  EXPECT_EQ(CountTypeChanges(*StripEdit().type).good, 2) << "both terminals of the entry";
}

}  // namespace
}  // namespace schemoratest
