// The drawing-record checks of the check run's page pass: wire lines of removed wire types, the
// layer check by graphic type, records on layer 3 and on unnamed layers, and the moves of the
// repairs, read back from the sheet's records.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>

#include "checks/check_run.h"
#include "common/pages/page_runs.h"
#include "libs/sheet/plan_wire_table.h"
#include "record_check_fixture.h"

namespace analyratest {
namespace {

// Each test writes records to the sheet, runs the chosen checks through Check, and then compares
// both the report and the records read back with Records(). The wire types come from a table owned
// by the fixture.
class PageRecordChecksTest : public RecordCheckFixture {
 protected:
  // The buffer is attached before the init and count calls, which take no buffer of their own.
  // Positions 0 and 1 are initialised, so graphic types 800000 and 800001 have a wire type, while
  // 800003 points at the zeroed position 3.
  void SetUp() override {
    RecordCheckFixture::SetUp();
    wireTable.assign(sheet::kPlanWireTableBytes, 0);
    sheet::WireTypes().buffer = wireTable.data();
    sheet::InitWireTypeRecord(0);
    sheet::InitWireTypeRecord(1);
    sheet::SetWireTableCount(4);  // position 3 is a removed type
  }
  // Detaches the shared pointer before the vector it points into is destroyed with the fixture.
  void TearDown() override {
    sheet::WireTypes().buffer = nullptr;
    RecordCheckFixture::TearDown();
  }
  std::vector<std::string> Check(int32_t mask) {
    analyra::CheckMask() = mask;
    analyra::CheckPageRecords();
    return Report();
  }
  // The blank after the bracket is part of the report's form for three-digit numbers, as in ":[
  // 754]:".
  static std::string Message(int id) { return ":[ " + std::to_string(id) + "]:"; }
  std::vector<uint8_t> wireTable;
};

TEST_F(PageRecordChecksTest, AWireLineOfARemovedWireTypeIsReportedWithItsDescription) {
  LineRecord(5, 800000, {{10, 20}, {40, 20}});
  // Starts at X 12.5 where the line of a valid type starts at 10, so the point line in the report
  // tells which record was described.
  LineRecord(5, 800003, {{12.5, 30}, {40, 30}});
  TextRecord(5, 800003);  // not a line
  const std::vector<std::string> lines = Check(0x20);
  EXPECT_EQ(CountLines(lines, Message(754)), 1);
  EXPECT_EQ(CountLines(lines, "   " + L(analyra::kLabelKindNames + DC_REC_LINE)), 1) << "the line's heading";
  EXPECT_EQ(CountLines(lines, "      1. X=  12.50 [mm] Y=  30.00 [mm]"), 1);
  EXPECT_EQ(Records().size(), 3u) << "nothing is moved";
}

TEST_F(PageRecordChecksTest, RecordsOnTheWrongLayerAreReportedAndWithTheirRepairMoved) {
  // Each mask pairs a check bit with the bit of its repair. With the check bit alone, a record is
  // reported and stays where it is.
  constexpr int32_t kFit = 0x2000 | 0x800000, kThree = 0x4000 | 0x1000000, kUnnamed = 0x8000 | 0x2000000;
  struct Case {
    const char* title;
    int kind, layer;
    int32_t graphicType, mask;
    // Indexed from 0, so "expected layer 4" in a title is entry 3. A 0 means not set, and {}
    // leaves all four unset.
    int expected[4];
    // Entry 0 is the goal for records on layer 3, entry 1 the goal for records on unnamed layers;
    // 0 again means none.
    int targets[2];
    std::vector<std::pair<int, int16_t>> named;  // layer and state word
    bool hostFlag;
    std::vector<int> messages;
    int finalLayer;
  };
  // For type 32001 the layer's state word decides: on a shown layer the goal is entry 0 (6,
  // message 767), on a hidden one entry 1 (7, message 768). Without that entry the record stays
  // and 763 or 764 is given, even if the other entry is set. Message 757 joins the first message
  // where a chosen repair has no layer to move to, as with an unnamed layer 16 or an unset goal
  // for layer 3.
  const Case kCases[] = {
      {"20004 moved to expected layer 4", 5, 5, 20004, kFit, {0, 0, 0, 12}, {}, {}, false, {766}, 12},
      {"20004 without expected layer 4", 5, 5, 20004, kFit, {}, {}, {}, false, {762}, 5},
      {"20004 without the repair", 5, 5, 20004, 0x2000, {0, 0, 0, 12}, {}, {}, false, {766}, 5},
      {"20004 on its layer", 5, 12, 20004, kFit, {0, 0, 0, 12}, {}, {{12, 1}}, false, {}, 12},
      {"28000 line to the named layer 16", 2, 5, 28000, kFit, {}, {}, {{5, 1}, {16, 1}}, false, {758}, 16},
      {"30000 line, layer 16 unnamed", 2, 5, 30000, kFit, {}, {}, {{5, 1}}, false, {759, 757}, 5},
      {"30000 text", 5, 5, 30000, kFit, {}, {}, {{5, 1}, {16, 1}}, false, {}, 5},
      {"10000 to layer 13", 5, 5, 10000, kFit, {}, {}, {{5, 1}, {13, 1}}, false, {760}, 13},
      {"10010 on layer 13", 5, 13, 10010, kFit, {}, {}, {{13, 1}}, false, {}, 13},
      {"20003 reported only", 5, 5, 20003, 0x2000, {}, {}, {{5, 1}, {17, 1}}, false, {761}, 5},
      {"wire line to expected layer 3", 2, 5, 800001, kFit, {0, 0, 7, 0}, {}, {{5, 1}}, false, {769}, 7},
      {"wire line without expected layer 3", 2, 5, 800001, kFit, {}, {}, {{5, 1}}, false, {765}, 5},
      {"32001 on a hidden layer", 5, 5, 32001, kFit, {6, 7, 0, 0}, {}, {{5, 0}}, false, {768}, 7},
      {"32001 on a shown layer", 5, 5, 32001, kFit, {6, 7, 0, 0}, {}, {{5, 1}}, false, {767}, 6},
      {"32001 on expected layer 1", 5, 6, 32001, kFit, {6, 7, 0, 0}, {}, {{6, 1}}, false, {}, 6},
      {"32001 hidden, no expected layers", 5, 5, 32001, kFit, {}, {}, {{5, 0}}, false, {764}, 5},
      {"32001 shown, no expected layer 1", 5, 5, 32001, kFit, {0, 7, 0, 0}, {}, {{5, 1}}, false, {763}, 5},
      {"layer 3 without a repair target", 5, 3, 0, kThree, {}, {0, 0}, {}, false, {755, 757}, 3},
      {"layer 3 to its repair target", 5, 3, 0, kThree, {}, {9, 0}, {}, false, {755}, 9},
      {"layer 3 reported only", 5, 3, 0, 0x4000, {}, {9, 0}, {}, false, {755}, 3},
      {"unnamed layer to its repair target", 5, 40, 0, kUnnamed, {}, {0, 8}, {}, false, {756}, 8},
      {"unnamed layer reported only", 5, 40, 0, 0x8000, {}, {0, 8}, {}, false, {756}, 40},
      {"named layer", 5, 40, 0, kUnnamed, {}, {0, 8}, {{40, 1}}, false, {}, 40},
      {"group tail on an unnamed layer", 249, 40, 0, kUnnamed, {}, {0, 8}, {}, false, {}, 40},
      {"the host's record flag", 5, 3, 0, kThree, {}, {9, 0}, {}, true, {}, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.title);
    Restart();
    // Records and layer names of the previous case are removed before this case names its own
    // layers; a leftover record would break the count of one below, and a leftover name would hide
    // an unnamed layer.
    grafik_layers_clear();
    memset(host->drawing_size->layerNames, 0, sizeof host->drawing_size->layerNames);
    for (const auto& n : c.named) NameLayer(n.first, "Layer", n.second);
    analyra::CheckRunState& run = analyra::CheckRun();
    // The sizes are those of the run state's arrays, so the arrays in Case must keep the same
    // element type and length.
    memcpy(run.expectedLayers, c.expected, sizeof run.expectedLayers);
    memcpy(run.repairTargets, c.targets, sizeof run.repairTargets);
    host->record_flag = c.hostFlag ? 1 : 0;
    if (c.kind == DC_REC_LINE)
      LineRecord(c.layer, c.graphicType, {{10, 20}, {40, 20}});
    else if (c.kind == DC_REC_TEXT)
      TextRecord(c.layer, c.graphicType);
    else
      Write(c.kind, c.layer, c.graphicType);
    const std::vector<std::string> lines = Check(c.mask);
    // Reset before the records are read back and before the next case.
    host->record_flag = 0;
    // Goes through the whole range of messages, so one that a case does not list fails as well as
    // one that is missing.
    for (int id = 754; id <= 769; ++id) {
      const bool expected = std::find(c.messages.begin(), c.messages.end(), id) != c.messages.end();
      EXPECT_EQ(CountLines(lines, Message(id)), expected ? 1 : 0) << id;
    }
    // A move is announced by one extra line, expected exactly when the final layer differs from
    // the first.
    const bool moved = c.finalLayer != c.layer;
    EXPECT_EQ(CountLines(lines, " --- " + Text(524)), moved ? 1 : 0);
    const std::vector<Stored> records = Records();
    ASSERT_EQ(records.size(), 1u) << "a moved record leaves no copy behind";
    EXPECT_EQ(records[0].layer, c.finalLayer);
    EXPECT_EQ(records[0].graphicType, c.graphicType) << "the graphic type moves with the record";
    EXPECT_EQ(records[0].kind, c.kind);
  }
}

TEST_F(PageRecordChecksTest, AMovedRecordIsNotVisitedAgainAndTheWriteLayerStays) {
  // Layer 3 gets a name so that the unnamed-layer check has nothing to report there; a message 756
  // could then come only from the records after their move to layer 9.
  NameLayer(3, "Harom");
  analyra::CheckRun().repairTargets[0] = 9;  // a layer without a name
  // Two records, so that moving the first out of the layer must not make the pass skip the second.
  TextRecord(3, 0, 5, 5, "A");
  TextRecord(3, 0, 10, 5, "B");
  // Layer 2 is neither the source nor the goal of the move, so a write layer left changed by the
  // repair would show.
  SetWriteLayer(2);
  const std::vector<std::string> lines = Check(0x4000 | 0x1000000 | 0x8000);
  EXPECT_EQ(CountLines(lines, Message(755)), 2);
  EXPECT_EQ(CountLines(lines, Message(756)), 0) << "the moved records on layer 9 are not checked again";
  EXPECT_EQ(GetWriteLayer(), 2);
  const std::vector<Stored> records = Records();
  ASSERT_EQ(records.size(), 2u);
  for (const Stored& r : records) EXPECT_EQ(r.layer, 9);
}

TEST_F(PageRecordChecksTest, EachChosenRecordCheckIsAStepOfTheProgressBar) {
  common::PageRun().counter = 0;
  // No record has been written, so the four steps come from the four chosen checks and not from
  // the records visited.
  Check(0x20 | 0x2000 | 0x4000 | 0x8000);
  EXPECT_EQ(common::PageRun().counter, 4);
}

}  // namespace
}  // namespace analyratest
