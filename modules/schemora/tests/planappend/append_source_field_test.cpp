// The source field of a plan append: its store opened read-only by its signature (older ones only
// while the open project is current, unknown and newer ones refused), its tables read and proposed
// onto the open plan, the page its plan state names selected, and the open field shared as its own
// source.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "../pageconnect/page_connect_fixture.h"
#include "common/base/whole_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "planappend/append_state.h"
#include "planappend/source_choice.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "wires/plan_wire_table.h"

namespace schemoratest {
namespace {

using namespace schemora;

class AppendSourceFieldTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    PlanAppend() = PlanAppendState();
    settings.current_field = 1;
    PlanAppend().sourceField = 0;
    keptWires = common::PlanData().busWires;
    keptVersion = ond->project_version_code;
    ond->project_version_code = 39;
    common::PlanData().busWires = BusWireTable{};
    snprintf(common::PlanData().busWires.wire_names[4], 11, "L1");
    common::PlanData().busWires.wire_order[4] = 1;
    hubrix_double::Reset();
  }
  void TearDown() override {
    CloseSourceFieldStore();
    FreeSourceTables();
    PlanAppend() = PlanAppendState();
    common::PlanData().busWires = keptWires;
    ond->project_version_code = keptVersion;
    PageConnectTest::TearDown();
  }
  // Field 2's store with the signature, a bus-wire table with "L1" and "L2", and its plan state
  // naming page 3.
  void SourceStore(const char* signature) {
    const std::string path = FieldFolder(2) + "\\Mezo.Dat";
    DeleteFileA(path.c_str());
    MakeFieldStore(2, signature);
    ASSERT_GE(DataBaseUnitOpen(5, path.c_str(), 1), 0);
    BusWireTable wires{};
    memcpy(wires.version, "V10.0", 6);
    snprintf(wires.wire_names[0], 11, "L1");
    snprintf(wires.wire_names[1], 11, "L2");
    wires.wire_order[0] = 1;
    wires.wire_order[1] = 2;
    ASSERT_GE(DataBaseSegmensWrite(5, 0, 3, 1, &wires, sizeof wires), 0);
    DataBaseUnitClose(5);
    PlanStateRecord state{};
    memcpy(state.version, "V7.00", 6);
    state.current_page = 3;
    ASSERT_TRUE(common::WriteFileWhole((FieldFolder(2) + "\\Mezo.Sta").c_str(), &state, sizeof state));
  }
  static bool SourceUnitOpen() {
    char name[64] = {};
    DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
    return DataBaseNameRead(kSourceFieldUnit, 0, 1, name, sizeof name) >= 0;
  }
  BusWireTable keptWires;
  int keptVersion = 0;
};

TEST_F(AppendSourceFieldTest, TheSourceStoreOpensByItsSignatureAndTheOpenProjectsVersion) {
  strcpy(common::Stores().descriptions.names[1], "Control");
  struct Case {
    const char* signature;
    int versionCode;
    int result;
    int message51, newer;
  } kCases[] = {
      {"FieldData for Brinvexo STROVAN V100L", 38, 0, 0, 0},
      {"FieldData for Brinvexo STROVAN V9.1L", 39, 0, 0, 0},
      {"FieldDataBase for Brinvexo STROVAN V6.3L", 39, 0, 0, 0},
      {"FieldData for Brinvexo STROVAN V9.1L", 38, 1, 1, 0},
      {"FieldData for Something Else", 39, 1, 1, 0},
      {"FieldData for Brinvexo STROVAN V100", 39, 1, 1, 0},
      {"FieldData for Brinvexo STROVAN V110L", 39, 1, 0, 1},
      {"FieldData for Brinvexo STROVAN V10.1L", 39, 1, 0, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.signature) + " at " + std::to_string(c.versionCode));
    hubrix_double::Reset();
    SourceStore(c.signature);
    ond->project_version_code = c.versionCode;
    EXPECT_EQ(OpenSourceFieldStore(nullptr, 2), c.result);
    EXPECT_EQ(PlanAppend().sourceFieldUnit, c.result ? 0 : kSourceFieldUnit);
    EXPECT_EQ(SourceUnitOpen(), c.result == 0);
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(static_cast<int>(boxes.size()), c.message51);
    if (c.message51) {
      EXPECT_EQ(boxes[0].numbers.at(2), 51);
      EXPECT_EQ(boxes[0].texts.at(0), "Proj - :Control");
    }
    EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), c.newer);
    CloseSourceFieldStore();
  }
  hubrix_double::Reset();
  EXPECT_EQ(OpenSourceFieldStore(nullptr, 3), 1) << "a field without store";
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 0u);
}

TEST_F(AppendSourceFieldTest, AnotherFieldIsReadAndProposedWhileTheOpenFieldKeepsItsTables) {
  SourceStore("FieldData for Brinvexo STROVAN V100L");
  PlanAppendState& s = PlanAppend();
  ASSERT_EQ(LoadSourceField(nullptr, 2), 0);
  EXPECT_EQ(s.sourceField, 2);
  EXPECT_EQ(s.sourceFieldUnit, 0) << "closed after the read";
  EXPECT_FALSE(SourceUnitOpen());
  ASSERT_NE(s.sourceBusWires, nullptr);
  EXPECT_STREQ(s.sourceBusWiresAsRead->wire_names[1], "L2");
  EXPECT_EQ(s.busWireAutoTarget[0], 5) << "L1 onto the open plan's L1";
  EXPECT_EQ(s.busWireAutoTarget[1], 0) << "L2 is new";
  EXPECT_STREQ(common::PlanData().busWires.wire_names[4], "L1") << "the open field's table is back";
  EXPECT_EQ(common::Stores().fieldUnit, common::kFieldStoreUnit);
  EXPECT_EQ(s.pageSelected[2], 1) << "the page of the source's plan state";
  EXPECT_EQ(s.tablesLoaded, 1);

  s.busWireRedirect[1] = 3;
  EXPECT_EQ(LoadSourceField(nullptr, 2), 1) << "the same field again loads nothing";
  EXPECT_EQ(s.busWireRedirect[1], 3);

  // The open field as its own source: its tables shared, no automatic targets.
  ASSERT_EQ(LoadSourceField(nullptr, 1), 0);
  EXPECT_EQ(s.sourceField, 1);
  EXPECT_EQ(s.sourceStrips, &common::PlanData().strips);
  EXPECT_EQ(s.owned & kSourceStripsBlock, 0u);
  EXPECT_STREQ(s.sourceBusWires->wire_names[4], "L1");
  for (int16_t t : s.busWireAutoTarget) ASSERT_EQ(t, 0);
  EXPECT_EQ(s.busWireRedirect[1], 0) << "the lists start again";
}

TEST_F(AppendSourceFieldTest, AStoreTheOpenProjectCannotTakeLoadsNothing) {
  SourceStore("FieldData for Brinvexo STROVAN V9.1L");
  ond->project_version_code = 38;
  PlanAppendState& s = PlanAppend();
  EXPECT_EQ(LoadSourceField(nullptr, 2), 1);
  EXPECT_EQ(s.sourceField, 0);
  EXPECT_EQ(s.sourceBusWires, nullptr);
  EXPECT_EQ(s.tablesLoaded, 0);
  EXPECT_FALSE(SourceUnitOpen());
}

TEST_F(AppendSourceFieldTest, ARefusedAllocationLeavesNoHalfLoadedSource) {
  SourceStore("FieldData for Brinvexo STROVAN V100L");
  PlanAppendState& s = PlanAppend();
  const unsigned before = standin::AllocationCount();
  ASSERT_EQ(LoadSourceField(nullptr, 2), 0);
  const unsigned needed = standin::AllocationCount() - before;
  ASSERT_GT(needed, 4u);
  int refused = 0;
  for (unsigned n = 1; n <= needed; ++n) {
    SCOPED_TRACE(n);
    FreeSourceTables();
    PlanAppend() = PlanAppendState();
    standin::FailNthAllocation(n);
    const int result = LoadSourceField(nullptr, 2);
    standin::ResetAllocationFaults();
    EXPECT_FALSE(SourceUnitOpen());
    EXPECT_EQ(s.sourceFieldUnit, 0);
    EXPECT_EQ(common::Stores().fieldUnit, common::kFieldStoreUnit);
    EXPECT_STREQ(common::PlanData().busWires.wire_names[4], "L1");
    if (result == 0) continue;
    ++refused;
    EXPECT_EQ(s.sourceField, 0);
    EXPECT_EQ(s.sourcePlaces, nullptr);
    EXPECT_EQ(s.sourceBusWires, nullptr);
    EXPECT_EQ(s.sourceBusWiresAsRead, nullptr);
    EXPECT_EQ(s.sourceStrips, nullptr);
    EXPECT_EQ(s.sourceWireTypes, nullptr);
    EXPECT_EQ(s.owned, 0u);
  }
  EXPECT_GE(refused, 4) << "each of the source's blocks refused in turn";
}

}  // namespace
}  // namespace schemoratest
