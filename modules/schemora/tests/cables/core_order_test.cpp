// The core order: moves of selected rows keep their order and end on or start at the target, the
// sort by sheet position, single entry moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "cables/core_order.h"

namespace {

using namespace schemora;

// Moving down, the group starts at target - count + 1, so 10 - 3 + 1 gives 8. Moving up, it starts
// at the target itself. In the last case 1 - 3 + 1 would be -1, so the start is held at 0 and the
// rows stay where they were.
TEST(CoreOrder, ThreeSelectedRowsMovedDownEndOnTheTargetAndMovedUpStartThere) {
  const struct {
    std::vector<int> rows;
    int target;
    std::vector<int> expected;  // positions of the moved rows afterwards
  } cases[] = {
      {{2, 4, 6}, 10, {8, 9, 10}},     // down
      {{12, 14, 16}, 10, {10, 11, 12}},  // up
      {{0, 1, 2}, 1, {0, 1, 2}},       // down, clamped at the top
  };
  for (const auto& c : cases) {
    int map[20];
    // Each value equals its starting position, so a value found later tells where the row came
    // from.
    std::iota(map, map + 20, 0);
    bool selected[20] = {};
    for (int r : c.rows) selected[r] = true;
    EXPECT_EQ(MoveCoreRows(map, 20, selected, c.target), 3);
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(map[c.expected[i]], c.rows[i]) << c.target;
    // Sorting a copy shows that no core was lost or doubled by the move.
    std::vector<int> sorted(map, map + 20);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i) << "still a permutation";
  }
  int map[5] = {0, 1, 2, 3, 4};
  bool selected[5] = {true};
  EXPECT_EQ(MoveCoreRows(map, 5, selected, 5), -1) << "a target beyond the last core";
}

TEST(CoreOrder, SortingOrdersPlacedCoresByPageRowColumnAndUnplacedAfter) {
  // A static buffer keeps its contents when the test is repeated in one process, so the next line
  // clears it.
  static CableRecordBuffer record{};
  record = CableRecordBuffer{};
  record.record.core_count = 5;
  auto place = [&](int k, int page, int row, int column) {
    record.cores[k].used = 2;
    record.cores[k].mark_page = static_cast<int16_t>(page);
    record.cores[k].mark_row = static_cast<uint8_t>(row);
    record.cores[k].mark_column = static_cast<uint8_t>(column);
  };
  place(0, 2, 1, 1);
  place(1, 1, 5, 10);
  place(2, 1, 3, 40);
  record.cores[3].used = 1;  // used, on no sheet
  int map[kCoreOrderSize];
  BuildCoreOrderIdentity(record, map);
  EXPECT_EQ(map[4], -1);
  // The last argument 0 only reports whether a sort would change the order; 1 also writes the map.
  EXPECT_EQ(SortCoresBySheetPosition(record, map, 0), 1);
  EXPECT_EQ(map[0], 0) << "without apply the map stays";
  EXPECT_EQ(SortCoresBySheetPosition(record, map, 1), 1);
  // Used core 3 has no place and follows the placed ones, and the -1 of unused core 4 stays last.
  EXPECT_EQ(std::vector<int>(map, map + 5), (std::vector<int>{2, 1, 0, 3, -1}));
  EXPECT_EQ(SortCoresBySheetPosition(record, map, 0), 0) << "sorted once, nothing changes";

  CableRecordBuffer none{};
  none.record.core_count = 4;
  int empty[kCoreOrderSize];
  BuildCoreOrderIdentity(none, empty);
  EXPECT_EQ(SortCoresBySheetPosition(none, empty, 0), 0) << "no used cores: nothing to sort";
}

TEST(CoreOrder, AnEntryMoveShiftsTheEntriesBetween) {
  int map[6] = {0, 1, 2, 3, 4, 5};
  // The arguments after the map are the count, the source and the target. Entry 1 lands on 4 and
  // entries 2 to 4 move up by one; swapping source and target undoes it.
  MoveCoreMapEntry(map, 6, 1, 4);
  EXPECT_EQ(std::vector<int>(map, map + 6), (std::vector<int>{0, 2, 3, 4, 1, 5}));
  MoveCoreMapEntry(map, 6, 4, 1);
  EXPECT_EQ(std::vector<int>(map, map + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  MoveCoreMapEntry(map, 6, 2, 6);
  EXPECT_EQ(map[2], 2) << "a target not below the count does nothing";
}

}  // namespace
