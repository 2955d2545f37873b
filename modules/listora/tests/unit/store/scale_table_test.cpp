// The scale table of the scaled cells: names of 8 characters and the row of a stored factor found
// only by an exact match.
#include <string.h>

#include <limits>

#include <gtest/gtest.h>

#include "store/scale_table.h"

namespace listoratest {
namespace {

TEST(ScaleTable, NamesAreEightCharactersPaddedWithBlanks) {
  const listora::ScaleRow* rows = listora::ScaleTable();
  for (int row = 0; row < listora::kScaleRows; ++row) EXPECT_EQ(strlen(rows[row].name), 8u) << row;
  EXPECT_STREQ(rows[0].name, "M=5:1   ");
  EXPECT_STREQ(rows[6].name, "M=1:15  ");
  EXPECT_STREQ(rows[21].name, "M=1:5000");
  for (int row = 1; row < listora::kScaleRows; ++row) EXPECT_LT(rows[row].factor, rows[row - 1].factor) << row;
}

TEST(ScaleTable, AStoredFactorSelectsOnlyTheRowItEqualsExactly) {
  struct Case {
    double factor;
    int row;
  } cases[] = {{0.066666, 6}, {0.0666667, 0}, {1.0 / 15, 0}, {0.2, 4}, {0.00034722222, 19}, {0.0002, 21},
               {5.0, 0}, {0.0, 0}, {-0.2, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 0}};
  for (const Case& c : cases) EXPECT_EQ(listora::ScaleRowOfFactor(c.factor), c.row) << c.factor;
}

}  // namespace
}  // namespace listoratest
