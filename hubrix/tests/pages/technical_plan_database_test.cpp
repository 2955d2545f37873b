// The technical plan database's engineer record: read with its tag check, written with its tag
// into a segment made when missing.
#include <hubrix/technical_plans.h>
#include <tabulon.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

// Tries the engineer record's write and read on a store that SetUp makes new for each test on one
// fixed unit and TearDown closes. Element 1 of level 0 starts with a single segment while the
// record belongs in segment 2, so a test begins with the record's segment missing. The tests write
// through the library or place the bytes themselves, then judge the outcome by reading the record
// back.
constexpr int kTechnicalPlanDatabaseUnit = 14;

class TechnicalPlanDatabaseTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    const short levels[] = {1, 0, 0, 1, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kTechnicalPlanDatabaseUnit, "C:\\Muszaki.Dat", levels), 0);
    DataBaseSetSegmens(kTechnicalPlanDatabaseUnit, 0, 1, 1);
  }
  void TearDown() override {
    DataBaseUnitClose(kTechnicalPlanDatabaseUnit);
    HubrixFixture::TearDown();
  }
  static bool AllZero(const PlanEngineerRecord& r) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&r);
    for (size_t i = 0; i < sizeof r; ++i)
      if (b[i]) return false;
    return true;
  }
};

TEST_F(TechnicalPlanDatabaseTest, WrittenRecordGetsItsSegmentAndTagAndReadsBack) {
  PlanEngineerRecord record;
  // The fill covers the tag as well, so the right tag read back must come from the write, and 0x5A
  // in the other fields shows that they were left alone.
  memset(&record, 0x5A, sizeof record);
  record.communication_plan = 3;
  record.communication_page = 12;
  EXPECT_GE(WritePlanEngineerRecord(kTechnicalPlanDatabaseUnit, record), 0);
  int count = 0;
  DataBaseGetSegmens(kTechnicalPlanDatabaseUnit, 0, 1, &count, nullptr, 0);
  EXPECT_EQ(count, 2) << "the missing segment 2 was made";

  PlanEngineerRecord back;
  EXPECT_GE(ReadPlanEngineerRecord(kTechnicalPlanDatabaseUnit, &back), 0);
  EXPECT_STREQ(back.tag, PLAN_ENGINEER_TAG);
  EXPECT_EQ(back.communication_plan, 3);
  EXPECT_EQ(back.communication_page, 12);
  EXPECT_EQ(back.writer_data_15[0], 0x5A) << "the writer's bytes are kept";
  EXPECT_EQ(back.writer_data_31[7], 0x5A);
}

TEST_F(TechnicalPlanDatabaseTest, RecordWithoutTagOrMissingReadsAsZeros) {
  PlanEngineerRecord back;
  // Filled with non-zero bytes, so the zeros expected below must have been put there by the read.
  memset(&back, 0x11, sizeof back);
  ReadPlanEngineerRecord(kTechnicalPlanDatabaseUnit, &back);
  EXPECT_TRUE(AllZero(back)) << "no segment 2";

  // Segment 2 now exists and gets its bytes without the library's writer, so the read meets a
  // full-sized record under a different tag.
  DataBaseSetSegmens(kTechnicalPlanDatabaseUnit, 0, 1, 2);
  PlanEngineerRecord foreign;
  memset(&foreign, 0, sizeof foreign);
  strcpy(foreign.tag, "Enginner-V7.00");
  foreign.communication_plan = 9;
  ASSERT_GE(DataBaseSegmensWrite(kTechnicalPlanDatabaseUnit, 0, 1, 2, &foreign, sizeof foreign), 0);
  EXPECT_GE(ReadPlanEngineerRecord(kTechnicalPlanDatabaseUnit, &back), 0);
  EXPECT_TRUE(AllZero(back)) << "another tag";
}

TEST_F(TechnicalPlanDatabaseTest, WriteToAMissingElementGivesTheDatabaseError) {
  PlanEngineerRecord record;
  memset(&record, 0, sizeof record);
  EXPECT_LT(WritePlanEngineerRecord(kTechnicalPlanDatabaseUnit + 1, record), 0) << "no unit open";
}

}  // namespace
}  // namespace hubrixtest
