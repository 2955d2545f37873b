// Step 10 of the analysis on small sheets: what each end of a mark's core connects to, recorded in
// the core of the mark's cable on the side of the entry's start or end place; a wire that goes on
// through a mark of the same core, or of another sequence; a mark without core; the cables whose
// automatic end has no common device.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "cable_run_setting.h"
#include "cables/cable_references.h"
#include "common/fieldfiles/cable_file.h"
#include "common/base/drawing_records.h"
#include "libs/sheet/cable_sign_texts.h"
#include "records/ond.h"
#include <drawcore.h>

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
    if (c.mismatches) { EXPECT_EQ(CountLines(lines, ";  1/1 (a) <---> 1/1 (b)"), 1); }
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

// Step 11: the sheet's texts of graphic type bit 26 (text, graphic type) as the record walk gives them.
class CableSigns : public CableReferences {
 protected:
  void SetUp() override {
    CableReferences::SetUp();
    settings.cable_sign_mode = 0x5;  // the designation and the core's name
    grafik_layers_clear();
    DrawingDataAdress(1);
  }
  struct Text {
    std::string text;
    int graphicType;
  };
  std::vector<Text> Texts() {
    std::vector<Text> out;
    DrawingSettingsBlock* d = host->drawing_settings;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_TEXT && record_data_read(type)) out.push_back({d->elementText, d->elementGraphicType});
    return out;
  }
  int SignTexts() {
    int n = 0;
    for (const Text& t : Texts()) n += (t.graphicType & schemora::kSignKindCable) != 0;
    return n;
  }
  void WriteText(int graphicType, const char* text) {
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(WriteTextRecord(settings.cable_sign_text_style, 10, 10, 0, 0, text), 1);
    SetWriteGrafikType(0);
  }
  // A mark of core 1 on a vertical wire from a terminal of place 1 down to one of place 2, its texts
  // horizontal; the cable's designation "W-001".
  void MarkOnVerticalWire(int c) {
    StoreCable();
    ASSERT_EQ(LoadPlaceCableTable(kReferenceField), 2);
    ASSERT_EQ(ReadCableRecord(0, 2), 2);
    snprintf(common::CableFile().record.record.field_id, 17, "W-001");
    snprintf(common::CableFile().record.cores[0].name, 16, "BN");
    ASSERT_EQ(WriteCableRecord(0, 2), 2);
    Down(c, 5, 25);
    PlacedTerminal(c, 5, 11, 1);
    PlacedTerminal(c, 25, 22, 2);
    Mark(c, 15, 1);
  }
};

TEST_F(CableSigns, TheOldReferenceTextsGiveWayToTheMarksNewOnes) {
  MarkOnVerticalWire(30);
  WriteText(schemora::CableSignTextType(kReferenceField, 9, 1, 0), "OLD");
  WriteText(12345, "KEEP");
  Kieg(30, 15) |= 0xAB00u;  // bits of an older layout
  AnalysePageCableSigns(1, true);
  std::vector<std::string> texts;
  for (const Text& t : Texts()) texts.push_back(t.text);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "OLD"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "KEEP"), 1) << "a text of another kind stays";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "W-001"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "BN"), 1);
  EXPECT_EQ(SignTexts(), 2);
  EXPECT_EQ(Kieg(30, 15) & 0xFF00u, 0u) << "the mark's layout made anew";
  EXPECT_GT((Kieg(30, 15) >> 18) & 0x7FF, 0u) << "its leader";
  EXPECT_EQ(Core(0).start_mark, 11) << "the references as step 10's";
  EXPECT_EQ(Messages(Report(), kMessageReferenceNotPlaced), 0);
}

TEST_F(CableSigns, AMarkWithoutRoomForItsDesignationIsReported) {
  MarkOnVerticalWire(30);
  Halo(29, 15) |= kSymbol;  // symbols on both sides of the mark
  Halo(31, 15) |= kSymbol;
  AnalysePageCableSigns(1, true);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, kMessageReferenceNotPlaced), 1);
  EXPECT_EQ(CountLines(lines, "[W-001] 1. "), 1) << "the cable's identifier and shown number";
  int written = 0;
  for (const Text& t : Texts()) written += t.text == "W-001";
  EXPECT_EQ(written, 0);
}

}  // namespace
}  // namespace analyratest
