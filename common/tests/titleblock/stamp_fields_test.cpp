// The stamp field code table: the codes every saved title block carries.
#include "common/titleblock/stamp_fields.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Guards the table that turns a field index into the code kept in saved title blocks. The first
// test shows that the codes run from 0 to 104 without a repeat and that the reverse lookup agrees,
// the second pins chosen indexes to their graphic types, and the third tries the values just
// outside the range. A changed code would make saved blocks show the wrong field.
TEST(StampFields, TheCodesAreAPermutationOfTheHundredAndFiveCodes) {
  std::set<int> seen;
  for (int index = 0; index < common::kStampFieldCount; ++index) {
    const int code = common::StampFieldCode(index);
    ASSERT_GE(code, 0) << index;
    ASSERT_LT(code, common::kStampFieldCount) << index;
    EXPECT_TRUE(seen.insert(code).second) << "code " << code << " twice, at index " << index;
    EXPECT_EQ(common::StampFieldIndexOfCode(code), index) << code;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(common::kStampFieldCount));
}

TEST(StampFields, IndexesGiveTheirStoredGraphicTypes) {
  struct Row {
    int index, graphicType;
  };
  // The graphic type is the base plus the code, and the codes do not follow the index: index 2 has
  // code 103 and so 660103, index 4 has code 2.
  const Row rows[] = {
      {0, 660000},   {2, 660103},  {3, 660104},  {4, 660002},  {12, 660055},  {25, 660010},
      {27, 660012},  {38, 660068}, {41, 660071}, {42, 660023}, {45, 660072},  {46, 660073},
      {47, 660026},  {50, 660029}, {84, 660051}, {89, 660054}, {90, 660088},  {95, 660093},
      {96, 660094},  {104, 660102},
      // The names the readers bind by.
      {common::kSfFieldSign, 660004}, {common::kSfPageNumber, 660012}, {common::kSfContentsCaption, 660016},
      {common::kSfPrintTime, 660069}, {common::kSfSheetSize, 660071},
      {common::StampChangeFieldIndex(7, common::kScContent), 660054},
      {common::StampLatestChangeFieldIndex(common::kScContent), 660093},
      {common::StampRelatedPlanFieldIndex(common::kSrLayoutPlan, common::kSrDate), 660102},
  };
  for (const Row& row : rows)
    EXPECT_EQ(common::kStampFieldGraphicBase + common::StampFieldCode(row.index), row.graphicType) << row.index;
}

TEST(StampFields, OnlyTheHundredAndFiveGraphicTypesAreStampFields) {
  // -1 is the answer for an index or code out of range, so callers must test for it before adding
  // the graphic base.
  EXPECT_EQ(common::StampFieldCode(-1), -1);
  EXPECT_EQ(common::StampFieldCode(105), -1);
  EXPECT_EQ(common::StampFieldIndexOfCode(105), -1);
  EXPECT_FALSE(common::IsStampFieldGraphicType(659999));
  EXPECT_TRUE(common::IsStampFieldGraphicType(660000));
  EXPECT_TRUE(common::IsStampFieldGraphicType(660104));
  EXPECT_FALSE(common::IsStampFieldGraphicType(660105)) << "one past code 104";
}

}  // namespace
