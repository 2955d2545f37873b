// The registry page's column offsets by display order and the direction of its texts, from the
// layout settings alone.
#include <gtest/gtest.h>

#include <vector>

#include "libs/planregistry/plans_lists_settings.h"
#include "pages/registry_columns.h"

namespace {

// Copies the offsets into a vector so that one EXPECT_EQ checks all the columns against a literal
// list.
std::vector<double> Offsets(const planora::RegistryColumnLayout& layout) {
  return std::vector<double>(layout.offset.begin(), layout.offset.end());
}

TEST(RegistryColumns, TheDefaultColumnsSitSideBySide) {
  const planora::RegistryColumnLayout layout = planora::LayOutRegistryColumns(planregistry::DefaultPlansListsSettings());
  // Each offset is the summed width of the columns placed before it: 26, then 26 + 44 = 70. A
  // column that is not placed has -1 and adds nothing to the width.
  EXPECT_EQ(Offsets(layout),
            (std::vector<double>{0, 26, 70, 105, 140, 160, 185, 210, 250, 255, 275, 330, 348, 367, -1}))
      << "column 15 is off";
  EXPECT_EQ(layout.width, 402);
}

TEST(RegistryColumns, TheDisplayOrderPlacesTheColumns) {
  planregistry::PlansListsSettings s = planregistry::DefaultPlansListsSettings();
  ASSERT_TRUE(planregistry::ReorderRegistryColumn(s, 7, 0));
  const planora::RegistryColumnLayout moved = planora::LayOutRegistryColumns(s);
  EXPECT_EQ(moved.offset[7], 0) << "column 8 first";
  const planora::RegistryColumnLayout before = planora::LayOutRegistryColumns(planregistry::DefaultPlansListsSettings());
  // Column index 7 is 250 - 210 = 40 wide, so the seven columns it jumps over shift right by 40.
  for (int column = 0; column < 7; ++column) EXPECT_EQ(moved.offset[column], before.offset[column] + 40) << column;
  EXPECT_EQ(moved.offset[8], before.offset[8]) << "the columns after it stay";

  // A position naming no column and a switched-off column take no room; a column named twice is
  // placed once.
  s = planregistry::DefaultPlansListsSettings();
  // ColumnSort is indexed by display position and holds a column index; ColumnIs is indexed by the
  // column itself.
  s.columns[0].ColumnSort = planregistry::kNoColumn;
  s.columns[2].ColumnIs = 0;
  s.columns[5].ColumnSort = 1;
  const planora::RegistryColumnLayout gaps = planora::LayOutRegistryColumns(s);
  EXPECT_EQ(gaps.offset[0], -1) << "column 1 is at no position";
  EXPECT_EQ(gaps.offset[1], 0);
  EXPECT_EQ(gaps.offset[2], -1) << "switched off";
  // Only column index 1 precedes it, and that is 70 - 26 = 44 wide.
  EXPECT_EQ(gaps.offset[3], 44);
  EXPECT_EQ(gaps.offset[5], -1) << "its position shows column 2 again";
  // The widths of the three unplaced columns, indexes 0, 2 and 5, are missing.
  EXPECT_EQ(gaps.width, 402 - 26 - 35 - 25);
}

TEST(RegistryColumns, TheTextDirection) {
  struct Case {
    int scape, step;
    bool gost;
    int direction;
  };
  planregistry::PlansListsSettings s = planregistry::DefaultPlansListsSettings();
  // With PageScape 0, PageStep chooses between 90 and -90, but the GOST layout gives 0 even where
  // PageStep alone would give -90.
  for (const Case& c : {Case{1, 0, false, 0}, Case{0, 0, false, 90}, Case{0, 1, false, -90}, Case{0, 1, true, 0}}) {
    s.PageScape = c.scape;
    s.PageStep = c.step;
    EXPECT_EQ(planora::RegistryTextDirection(s, c.gost), c.direction) << c.scape << c.step << c.gost;
  }
}

}  // namespace
