// The cable move table: moving a cable with the others shifted, the exchange of two positions,
// the conflict passes for positions and letters, the check states, the closing question and the
// restore of single cables.
#include <algorithm>

#include "cable_fixture.h"
#include "cables/cable_move_table.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableMoveTableTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    CableWork().CableField = 1;
  }
  // Cables 1..n of field 1 between places 1 and 2 (panels by index unless parallel), letter 1.
  void Cables(int n, bool parallel = false) {
    for (int i = 0; i < n; ++i) {
      StoreCable(i, 1, 2, 4, "K");
      CableEntry(i).start_position = static_cast<int16_t>(parallel ? 0 : i + 1);
    }
    ASSERT_EQ(InitCableMoveTable(), 1022);
    EXPECT_EQ(FillCableMoveRows(), n ? 0 : -1);
    EXPECT_EQ(MoveTable().RowCount, n);
  }
  std::vector<int> Positions(int n) {
    std::vector<int> out;
    for (int k = 1; k <= n; ++k) out.push_back(MoveTable().MovePosition[k]);
    return out;
  }
  // No two staying cables share a position.
  void ExpectPositionsDistinct(int n) {
    std::vector<int> seen;
    for (int k = 1; k <= n; ++k)
      if (MoveCableStays(k)) seen.push_back(MoveTable().MovePosition[k]);
    std::sort(seen.begin(), seen.end());
    EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
  }
};

TEST_F(CableMoveTableTest, MovingACableShiftsTheStayingCablesBetweenAndMovingItBackRestoresThem) {
  Cables(6);
  MoveTable().MoveField[6] = 2;  // cable 6 leaves for field 2 and keeps its wish
  MoveTable().MovePosition[6] = 3;
  EXPECT_EQ(MoveCableToPosition(5, 1), 2);
  EXPECT_EQ(Positions(6), (std::vector<int>{1, 3, 4, 5, 2, 3}));
  EXPECT_EQ(CableAtRow(1), 5);
  EXPECT_EQ(CableAtRow(2), 2);
  EXPECT_EQ(MoveCableToPosition(5, 4), 5);
  EXPECT_EQ(Positions(6), (std::vector<int>{1, 2, 3, 4, 5, 3}));
  // The same row, or a cable outside the rows: nothing.
  EXPECT_EQ(MoveCableToPosition(5, 4), 0);
  EXPECT_EQ(MoveCableToPosition(0, 2), 0);
  EXPECT_EQ(MoveCableToPosition(1023, 2), 0);
  // Below the last row: the list grows up to the target.
  EXPECT_EQ(MoveCableToPosition(5, 9), 10);
  EXPECT_EQ(MoveTable().RowCount, 10);
  EXPECT_EQ(Positions(5), (std::vector<int>{1, 2, 3, 4, 10}));
}

TEST_F(CableMoveTableTest, SettingAPositionExchangesWithTheCableThereAndIgnoresOutOfRangeValues) {
  Cables(4);
  SetCableMovePosition(1, 3);
  EXPECT_EQ(Positions(4), (std::vector<int>{3, 2, 1, 4}));
  SetCableMovePosition(2, 7);
  EXPECT_EQ(Positions(4), (std::vector<int>{3, 7, 1, 4}));
  const std::vector<int> before = Positions(4);
  for (auto kp : std::vector<std::pair<int, int>>{{0, 2}, {1023, 2}, {2, 0}, {2, 1023}, {-1, 5}}) {
    SetCableMovePosition(kp.first, kp.second);
    EXPECT_EQ(Positions(4), before) << kp.first << " " << kp.second;
  }
}

TEST_F(CableMoveTableTest, ThePositionPassesLeaveNoTwoStayingCablesAtOnePosition) {
  Cables(5);
  CableWork().CurrentCable = 1;
  // Cable 4 put onto cable 2, which stands at its own index: cable 4 gives way to its own index.
  MoveTable().MovePosition[4] = 2;
  ResolveCableMoveConflicts();
  EXPECT_EQ(Positions(5), (std::vector<int>{1, 2, 3, 4, 5}));
  // Two cables away from their own places on one position: one of them goes back home.
  MoveTable().MovePosition[1] = 5;
  MoveTable().MovePosition[3] = 5;
  MoveTable().MovePosition[5] = 1;
  ResolveCableMoveConflicts();
  ExpectPositionsDistinct(5);
  // A leaving current cable: the passes do nothing.
  MoveTable().MoveField[1] = 3;
  MoveTable().MovePosition[2] = 4;
  ResolveCableMoveConflicts();
  EXPECT_EQ(MoveTable().MovePosition[2], 4);
}

TEST_F(CableMoveTableTest, ParallelCablesWithOneLetterGiveTheUnchangedOneTheOtherLettersOldValue) {
  Cables(3, true);
  CableEntry(1).sequence = 2;
  CableEntry(2).sequence = 3;
  // Cable 3 runs the other way round between the same places and panels.
  std::swap(CableEntry(2).start_place, CableEntry(2).end_place);
  std::swap(CableEntry(2).start_position, CableEntry(2).end_position);
  InitCableMoveTable();
  CableWork().CurrentCable = 3;
  MoveTable().MoveSequence[3] = 1;
  ResolveCableMoveConflicts();
  EXPECT_EQ(MoveTable().MoveSequence[1], 3);
  EXPECT_EQ(MoveTable().MoveSequence[2], 2);
  EXPECT_EQ(MoveTable().MoveSequence[3], 1);
}

TEST_F(CableMoveTableTest, CheckStatesOfTheCurrentCable) {
  Cables(3, true);
  CableWork().CurrentCable = 2;
  CableWork().StartPlace = 1;
  CableWork().EndPlace = 2;
  CableMoveTable& t = MoveTable();
  EXPECT_EQ(CableMoveCheckState(23005, 1), 0);
  EXPECT_EQ(t.PositionCheckMessage, -1);
  t.MovePosition[2] = 5;
  EXPECT_EQ(CableMoveCheckState(23005, 1), 1);
  EXPECT_EQ(t.PositionCheckMessage, 413);
  t.MovePosition[2] = 3;
  EXPECT_EQ(CableMoveCheckState(23005, 1), 2);
  EXPECT_EQ(t.PositionCheckMessage, 414);
  t.MoveSequence[1] = t.MoveSequence[2] = 9;  // a parallel cable has the wished letter
  EXPECT_EQ(CableMoveCheckState(23006, 1), 2);
  EXPECT_EQ(t.SequenceCheckMessage, 416);
  t.MoveSequence[2] = 8;
  EXPECT_EQ(CableMoveCheckState(23006, 1), 1);
  EXPECT_EQ(t.SequenceCheckMessage, 415);
  t.MoveField[2] = 4;
  EXPECT_EQ(CableMoveCheckState(23005, 1), 3);
  EXPECT_EQ(t.PositionCheckMessage, 411);
  EXPECT_EQ(CableMoveCheckState(23006, 1), 3);
  EXPECT_EQ(t.SequenceCheckMessage, 412);
  EXPECT_EQ(CableMoveCheckState(23006, 0), 0);
  EXPECT_EQ(t.SequenceCheckMessage, -1);
  CableWork().CurrentCable = 1023;
  EXPECT_EQ(CableMoveCheckState(23005, 1), 0);
  EXPECT_EQ(CableMoveCheckState(1515, 1), -1);
}

TEST_F(CableMoveTableTest, TheQuestionIsAskedOnlyWhenSomethingChanged) {
  Cables(3);
  EXPECT_EQ(AskCableMoveChanges(nullptr), 7);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(MoveTable().MoveConfirmed, 0);
  for (int answer : {2, 7, 6}) {
    MoveTable().MoveSequence[2] = 5;
    hubrix_double::SetResult("StrovanBoxQuestion", answer);
    EXPECT_EQ(AskCableMoveChanges(nullptr), answer);
    EXPECT_EQ(MoveTable().MoveConfirmed, answer == 6 ? 1 : 0);
  }
  EXPECT_EQ(Messages(), (std::vector<int>{410, 410, 410}));
}

TEST_F(CableMoveTableTest, RestoringACableGivesItsPositionsAndLettersBack) {
  Cables(4, true);
  CableMoveTable& t = MoveTable();
  // Cable 1 moved to 3 (cable 3 took 1), letter 2 wished; cable 2 took letter 2's place with 1.
  SetCableMovePosition(1, 3);
  t.MoveSequence[1] = 2;
  t.MoveSequence[2] = 1;
  RestoreCableMoveEntry(1);
  EXPECT_EQ(Positions(4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(t.MoveSequence[1], 1);
  EXPECT_EQ(t.MoveSequence[2], 2);
  // A leaving cable comes back whole; the last index 1022 is restored too.
  t.MoveField[4] = 7;
  t.MovePosition[4] = 40;
  t.MoveSequence[4] = 9;
  RestoreCableMoveEntry(4);
  EXPECT_EQ(t.MoveField[4], 1);
  EXPECT_EQ(t.MovePosition[4], 4);
  EXPECT_EQ(t.MoveSequence[4], 1);
  StoreCable(1021, 1, 3, 4, "L");
  InitCableMoveTable();
  t.MoveField[1022] = 2;
  RestoreCableMoveEntry(1022);
  EXPECT_EQ(t.MoveField[1022], 1);
  // Closing a gap moves every cable above it up by one.
  ClosePositionGap(2);
  EXPECT_EQ(Positions(4), (std::vector<int>{1, 2, 2, 3}));
  EXPECT_EQ(t.MovePosition[1022], 1021);
}

}  // namespace
}  // namespace schemoratest
