// Step 10 of the analysis on small sheets: what each end of a mark's core connects to, recorded in
// the core of the mark's cable on the side of the entry's start or end place; a wire that goes on
// through a mark of the same core, or of another sequence; a mark without core; the cables whose
// automatic end has no common device.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "cable_run_setting.h"
#include "cables/cable_references.h"
#include "common/fieldfiles/cable_file.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kReferenceField = 7;

class CableReferences : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    GivePlaces(3);
    for (auto& p : placeBlock) p.field_number = kReferenceField;
    GiveCableRunSetting(host, ond, settings, kReferenceField);
    settings.cable_type_check_state = 1;  // the default cable is checked
  }
  void TearDown() override {
    DropCableReferenceWrites();
    ConnectFixture::TearDown();
  }

  // Cable 1 of the field between places 1 and 2 with three cores, assigned sequence `sequence`.
  void StoreCable(int sequence = 1, uint8_t startCommon = 0) {
    ASSERT_NE(LoadPlaceCableTable(kReferenceField), 0);
    CableTableEntry& e = common::CableFile().table.entries[0];
    memset(&e, 0, sizeof e);
    e.start_place = 1;
    e.end_place = 2;
    e.sequence = static_cast<int16_t>(sequence);
    common::FillCableRecordFromDefaults();
    common::CableFile().record.record.core_count = 3;
    common::CableFile().record.record.start_common = startCommon;
    ASSERT_EQ(WriteCableRecord(0, 2), 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  // A mark of cable 1 of the field at (c, r) with its core and sequence.
  void Mark(int c, int r, int core, int sequence = 1) {
    CableMark(c, r, 1, sequence, core);
    Leir(c, r) = 504u | (static_cast<uint32_t>(kReferenceField) << 9);
  }
  void PlacedTerminal(int c, int r, int number, int place) {
    Terminal(c, r, number);
    Halo(c, r) |= static_cast<uint32_t>(place) << 2;
  }
  CableCoreRecord Core(int k) {
    EXPECT_EQ(LoadPlaceCableTable(kReferenceField), 2);
    EXPECT_EQ(ReadCableRecord(0, 2), 2);
    return common::CableFile().record.cores[k];
  }
  void Run() {
    ResetCableReferences();
    AnalysePageCableReferences(1);
    CheckAllCableTargets();
  }
  std::string CableFileBytes() { return root->ReadFile("Projects/Proj.All/MEZO_7/Kabelok.7"); }
};

TEST_F(CableReferences, EachEndOfTheCoreIsRecordedOnTheSideOfItsPlace) {
  // The entry's start place on the left and on the right: the start side is place 1's either way.
  struct Case { int startColumn, endColumn; };
  for (const Case& c : {Case{5, 25}, Case{25, 5}}) {
    SCOPED_TRACE(c.startColumn);
    for (auto& p : planes) p.assign(kGridCells, 0);
    StoreCable();
    Across(5, 25, 5);
    PlacedTerminal(c.startColumn, 5, 11, 1);
    PlacedTerminal(c.endColumn, 5, 22, 2);
    Mark(15, 5, 2);
    Run();
    const CableCoreRecord core = Core(1);
    EXPECT_EQ(core.start_mark, 11);
    EXPECT_EQ(core.end_mark, 22);
    EXPECT_EQ(core.mark_column, 15) << "the mark's position kept in its core";
    EXPECT_EQ(core.mark_page, 1);
    EXPECT_EQ(Core(0).start_mark, 0) << "another core untouched";
  }
}

TEST_F(CableReferences, AWireThroughAFurtherMarkOfTheCoreRecordsNothingAndOfAnotherSequenceAnError) {
  // The first mark of the run carries the sequence given; the sequences are compared with the
  // entry's (1).
  struct Case { int firstSequence, kind, mismatches; };
  for (const Case& c : {Case{1, kCoreSideNothing, 0}, Case{2, kCoreSideError, 1}}) {
    SCOPED_TRACE(c.firstSequence);
    for (auto& p : planes) p.assign(kGridCells, 0);
    OpenTestReport(settings);
    StoreCable();
    Across(5, 25, 5);
    PlacedTerminal(5, 5, 11, 1);
    PlacedTerminal(25, 5, 22, 2);
    Mark(10, 5, 1, c.firstSequence);
    Mark(18, 5, 1);
    Run();
    // The second mark comes last: its far side towards the first mark.
    const CableCoreRecord core = Core(0);
    EXPECT_EQ(core.start_mark, c.kind);
    EXPECT_EQ(core.end_mark, 22);
    EXPECT_EQ(core.mark_column, 18);
    const auto lines = Report();
    EXPECT_EQ(Messages(lines, kMessageOtherSequence), c.mismatches);
    if (c.mismatches) EXPECT_EQ(CountLines(lines, ";  1/1 (a) <---> 1/1 (b)"), 1);
  }
}

TEST_F(CableReferences, AMarkWithoutCoreLeavesTheCableFileAsItWas) {
  StoreCable();
  Across(5, 25, 5);
  PlacedTerminal(5, 5, 11, 1);
  PlacedTerminal(25, 5, 22, 2);
  Mark(15, 5, 0);
  const std::string before = CableFileBytes();
  EXPECT_EQ(ResolveCableMarkEnds(1, 5 * kGridColumns, 15, 5, 1), -1);
  Run();
  EXPECT_EQ(CableFileBytes(), before);
}

TEST_F(CableReferences, AnAutomaticEndWithoutACommonDeviceIsReported) {
  StoreCable(1, 1);  // the start side takes its target automatically
  Across(5, 25, 5);
  PlacedTerminal(5, 5, 11, 1);
  PlacedTerminal(25, 5, 22, 2);
  Mark(15, 5, 1);
  Run();
  EXPECT_EQ(Messages(Report(), kMessageCableWithoutCommonDevice), 1);
}

}  // namespace
}  // namespace analyratest
