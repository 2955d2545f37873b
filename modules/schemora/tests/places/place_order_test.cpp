// The place order and the place and panel choice.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "libs/places/place_order.h"
#include "libs/places/place_template_file.h"
#include "records/plan_state_record.h"

namespace {

using namespace schemora;

// The numbers are passed on unchecked, so a test can build free (0) and out-of-range (300)
// records. The index in the list is the table position.
std::vector<MountingPlaceRecord> Table(std::vector<int> numbers) {
  std::vector<MountingPlaceRecord> table(numbers.size());
  for (size_t i = 0; i < numbers.size(); ++i) FillNewPlace(table[i], 1, numbers[i], "Nincs elnevezve...");
  return table;
}

TEST(PlaceOrder, RowsFollowTheNumbersAndAMoveRenumbersEveryPlace) {
  // Positions 0..4 numbered 2, 0 (free), 3, 1 and 300 (out of range).
  std::vector<MountingPlaceRecord> table = Table({2, 0, 3, 1, 300});
  // Rows hold table positions sorted by place number: position 3 has 1, position 0 has 2, position
  // 2 has 3. Positions 1 and 4 get no row.
  std::vector<int> rows = PlaceOrderRows(table.data(), 5);
  EXPECT_EQ(rows, (std::vector<int>{3, 0, 2}));

  // The third place to row 1: it becomes 1, the former first and second 2 and 3.
  ASSERT_TRUE(MovePlaceInOrder(rows, 2, 0));
  // The move only reorders the rows, here to {2, 3, 0}; the table gets its new numbers from this
  // call, each place its row + 1.
  NumberPlacesByRows(table.data(), 5, rows);
  EXPECT_EQ(table[2].place_number, 1);
  EXPECT_EQ(table[3].place_number, 2);
  EXPECT_EQ(table[0].place_number, 3);
  EXPECT_EQ(table[1].place_number, 0) << "a free record stays free";

  // Downwards: the rows between move up.
  rows = PlaceOrderRows(table.data(), 5);
  ASSERT_TRUE(MovePlaceInOrder(rows, 0, 2));
  EXPECT_EQ(rows, (std::vector<int>{3, 0, 2}));

  // A row onto itself, a negative source, and row 3, one past the last, as target and as source.
  for (const auto& bad : {std::pair{1, 1}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{3, 0}})
    EXPECT_FALSE(MovePlaceInOrder(rows, bad.first, bad.second)) << bad.first << " -> " << bad.second;
  EXPECT_EQ(rows, (std::vector<int>{3, 0, 2}));
}

TEST(PlaceOrder, PanelsAndSlotsOnlyForPlacesWithPanels) {
  // For kinds 2 and 4 the slot is the page panel less 1, held to 0..61, and the way back adds 1.
  // So 0 returns as 1 and 99 as 62.
  const struct {
    int kind, pagePanel, slot, backToPanel;
  } cases[] = {
      {2, 3, 2, 3}, {4, 62, 61, 62}, {2, 0, 0, 1}, {2, 99, 61, 62},
      {0, 5, 0, 0}, {1, 5, 0, 0},    {3, 5, 0, 0}, {5, 5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlotOfPagePanel(c.kind, c.pagePanel), c.slot) << c.kind << " " << c.pagePanel;
    EXPECT_EQ(PagePanelOfSlot(c.kind, c.slot), c.backToPanel) << c.kind << " " << c.slot;
  }
  EXPECT_EQ(PagePanelOfSlot(0, 7), 0) << "a slot of a place without panels gives page panel 0";
  EXPECT_EQ(ClampCurrentPlace(0, 3), 1);
  EXPECT_EQ(ClampCurrentPlace(9, 3), 3);
  // With no places at all the lower bound wins over the count.
  EXPECT_EQ(ClampCurrentPlace(5, 0), 1);

  PlanStateRecord state;
  // Filled with 0xFF, so that a byte the call leaves alone can be told from one set to 0.
  memset(&state, 0xFF, sizeof state);
  WritePlanStatePlace(state, 2, 0);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&state);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[8] | bytes[9] << 8, 2);
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[11], 0xFF) << "nothing past the panel is touched";
}

}  // namespace
