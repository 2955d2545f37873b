// The plan wire table of a field store: the default table of a field without one, older tables,
// the stored form a save writes, the failures that keep the edits for the next save, and the
// index by type number.
#include <string.h>

#include <gtest/gtest.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include <vector>

#include <testsupport/module_fixture.h>

#include "common/project/project_store.h"
#include "wires/plan_wire_table.h"

namespace {

using schemora::WireTypeRecord;
using schemora::WireTypes;

// Exercises loading, saving and indexing a field's wire type table against a store unit opened in
// a newly made project. SetUp lends the module a buffer owned by the fixture; Store puts a table
// into segment 3 of the plan data element, the load brings it into that buffer, and a save writes
// it back only when the changed flag is set. The tests therefore keep to one order: store, load,
// edit, set the flag, save, then read the bytes back with Stored.
class PlanWireTable : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    ASSERT_EQ(DataBaseUnitOpen(unit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    // The 0xEE filling makes bytes the load leaves untouched visible, so a zero found later shows
    // that the load cleared it.
    buffer.assign(schemora::kPlanWireTableBytes, 0xEE);
    WireTypes().buffer = buffer.data();
    settings.wire_line_style = LineStyleData{3, 5, 2};
  }
  void TearDown() override {
    // The module's pointer is dropped first, since the buffer it points into dies with the
    // fixture.
    WireTypes().buffer = nullptr;
    DataBaseUnitClose(unit);
    ModuleFixture::TearDown();
  }
  // A stored table: the tag, the count and count records numbered 1.. with their names.
  void Store(const char* tag, int16_t count, int segments = 3) {
    // Seven bytes of header, five for the tag and two for the count, come before records of 177
    // bytes; 24 records make 7 + 177 * 24 = 4255 bytes.
    std::vector<uint8_t> bytes(7 + 177 * static_cast<size_t>(count), 0);
    memcpy(bytes.data(), tag, 5);
    memcpy(bytes.data() + 5, &count, 2);
    for (int p = 0; p < count; ++p) {
      bytes[7 + 177 * p] = static_cast<uint8_t>(p + 1);
      snprintf(reinterpret_cast<char*>(&bytes[7 + 177 * p + 2]), 33, "type %i", p + 1);
    }
    ASSERT_GE(DataBaseSetSegmens(unit, 0, 3, segments), 0);
    // With fewer than three segments the table has nowhere to go, so nothing is written and a load
    // afterwards falls back to the one default type.
    if (segments >= 3) {
      ASSERT_GE(DataBaseSegmensWrite(unit, 0, 3, 3, bytes.data(), static_cast<int>(bytes.size())), 0);
    }
  }
  std::vector<uint8_t> Stored() {
    // The 100 spare bytes let a table stored too long show more than the expected length instead
    // of being cut to it.
    std::vector<uint8_t> out(schemora::kPlanWireTableBytes + 100, 0);
    int length = 0;
    DataBaseSegmensRead(unit, 0, 3, 3, out.data(), static_cast<int>(out.size()), &length);
    out.resize(static_cast<size_t>(length > 0 ? length : 0));
    return out;
  }
  int Count() {
    int16_t count = 0;
    // Copied as bytes because the count follows a five-byte tag and need not be aligned.
    memcpy(&count, &schemora::PlanWireTable()->count, 2);
    return count;
  }
  const int unit = common::Stores().fieldUnit;
  std::vector<uint8_t> buffer;
};

TEST_F(PlanWireTable, AFieldWithoutATableHasTheDefaultWireType) {
  schemora::LoadPlanWireTable();
  EXPECT_EQ(Count(), 1);
  // Five bytes are compared, so the tag's terminating zero counts too.
  EXPECT_EQ(memcmp(buffer.data(), "V100", 5), 0);
  const WireTypeRecord& r = *schemora::WireTypeAt(0);
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(r.base_flag, 1);
  EXPECT_STREQ(r.name, "Cu 1.5mm2");
  EXPECT_STREQ(r.short_name, "1.5");
  EXPECT_EQ(r.mark_kind, 0);
  LineStyleData line;
  memcpy(&line, &r.line_style, sizeof line);
  EXPECT_EQ(line.LineStyle, 3);
  EXPECT_EQ(line.LineColor, 5);
  EXPECT_EQ(line.LineWidht, 2);
  SymbolStyleData symbol;
  memcpy(&symbol, &r.mark_symbol_style, sizeof symbol);
  EXPECT_EQ(symbol.symbol_set, 0);
  EXPECT_EQ(symbol.symbol_number, 7);
  EXPECT_EQ(symbol.width, 3.5);
  EXPECT_EQ(symbol.height, 3.5);
  TextStyleData text;
  memcpy(&text, &r.mark_text_style, sizeof text);
  EXPECT_EQ(text.TextColor, 7);
  EXPECT_EQ(text.TextPosition, 4);
  EXPECT_EQ(text.TextMeret, 1);
  EXPECT_EQ(text.Atfordul, 1);
  EXPECT_EQ(text.TextWidht, 1.5);
  EXPECT_EQ(text.TextHeigth, 5.0);
  EXPECT_EQ(text.TextDirection, 0.0);
  for (uint8_t b : r.reserved_145) EXPECT_EQ(b, 0);
  EXPECT_EQ(WireTypes().changed, 0);
  EXPECT_EQ(schemora::WireTypeAt(1)->number, 0) << "the rest of the buffer is cleared";
}

TEST_F(PlanWireTable, AnOlderTableKeepsTwentyFourTypesAndIsSavedInTheCurrentForm) {
  // Of the 30 stored records an older tag keeps the first 24, so position 23 is the last one left.
  Store("V099", 30);
  schemora::LoadPlanWireTable();
  EXPECT_EQ(Count(), 24);
  EXPECT_STREQ(schemora::WireTypeAt(23)->name, "type 24");
  EXPECT_EQ(schemora::SavePlanWireTable(), 0) << "nothing changed, nothing written";
  WireTypes().changed = 1;
  EXPECT_EQ(schemora::SavePlanWireTable(), 1);
  const std::vector<uint8_t> stored = Stored();
  ASSERT_EQ(stored.size(), 4255u);
  EXPECT_EQ(memcmp(stored.data(), "V100\0", 5), 0);
  EXPECT_EQ(WireTypes().changed, 0);
  EXPECT_EQ(ond->plan_changed, 1);
}

TEST_F(PlanWireTable, ACountAboveTheBufferIsCutTo128) {
  Store("V100", 130);
  schemora::LoadPlanWireTable();
  EXPECT_EQ(Count(), 128);
}

TEST_F(PlanWireTable, AnEmptyTableSavesAnEmptySegment) {
  Store("V100", 3);
  schemora::LoadPlanWireTable();
  // A count of zero is saved as a segment without bytes, not even a header, while the element
  // keeps its three segments.
  schemora::PlanWireTable()->count = 0;
  WireTypes().changed = 1;
  EXPECT_EQ(schemora::SavePlanWireTable(), 1);
  EXPECT_TRUE(Stored().empty());
  int count = 0, sizes[8] = {0};
  DataBaseGetSegmens(unit, 0, 3, &count, sizes, 8);
  EXPECT_EQ(count, 3);
}

TEST_F(PlanWireTable, AnElementWithTwoSegmentsGetsItsThirdBeforeTheWrite) {
  Store("V100", 0, 2);
  schemora::LoadPlanWireTable();
  WireTypes().changed = 1;
  tabulon::testing::SetCallLogging(true);
  // Cleared after the store and the load, so that the list holds the save's calls alone.
  tabulon::testing::ClearCallLog();
  EXPECT_EQ(schemora::SavePlanWireTable(), 1);
  std::vector<std::string> calls;
  int setCount = -1;
  for (const tabulon::testing::CallRecord& c : tabulon::testing::CallLog()) {
    if (c.call == "DataBaseSetSegmens" || c.call == "DataBaseSegmensWrite") calls.push_back(c.call);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"DataBaseSetSegmens", "DataBaseSegmensWrite"}));
  int count = 0;
  DataBaseGetSegmens(unit, 0, 3, &count, nullptr, 0);
  setCount = count;
  EXPECT_EQ(setCount, 3);
  EXPECT_EQ(Stored().size(), 7u + 177u);
}

// A failure at any call of the save keeps the edits: the table stays marked changed, the plan is
// not marked, the failure goes to the system log, and the next save writes the table.
TEST_F(PlanWireTable, AFailedSaveKeepsTheTableChangedForTheNextSave) {
  struct Case {
    const char* why;
    bool read;   // the segment query fails (a read), else a change
    int k;       // the k-th call of its kind from the arming
    int segments;
  };
  // With two segments the save's first change is the new segment count; with three that step is
  // not needed and the first change is the write itself. Both cases can therefore arm the first
  // call.
  const Case cases[] = {
      {"the segment query fails", true, 1, 3},
      {"the segment count change fails", false, 1, 2},
      {"the write fails", false, 1, 3},
  };
  for (const Case& c : cases) {
    Store("V100", 2, c.segments);
    schemora::LoadPlanWireTable();
    WireTypes().changed = 1;
    ond->plan_changed = 0;
    // Emptied for each case, so the single log entry expected below comes from this save.
    hubrix_double::Reset();
    // Armed only after Store and the load, whose own calls would otherwise use up the failure.
    if (c.read) tabulon::testing::FailRead(unit, c.k);
    else tabulon::testing::FailWrite(unit, c.k);
    EXPECT_EQ(schemora::SavePlanWireTable(), -1) << c.why;
    EXPECT_EQ(WireTypes().changed, 1) << c.why;
    EXPECT_EQ(ond->plan_changed, 0) << c.why;
    EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 1) << c.why;
    // A k of 0 disarms the failure, and the second save then works from the edits still held in
    // the buffer, without another load.
    tabulon::testing::FailRead(unit, 0);
    tabulon::testing::FailWrite(unit, 0);
    EXPECT_EQ(schemora::SavePlanWireTable(), 1) << c.why << ": the next save";
    EXPECT_EQ(WireTypes().changed, 0) << c.why;
  }
}

TEST_F(PlanWireTable, TheIndexSkipsNumbersAboveTheCountAndResetsAFreeCurrentType) {
  Store("V100", 4);
  schemora::LoadPlanWireTable();
  // After these two edits positions 0 to 3 hold the numbers 1, 2, 9 and 2, with a count of 4.
  // Number 2 first points to position 1 and is then taken over by position 3, and number 3 has no
  // position, so its entry is -1.
  schemora::WireTypeAt(2)->number = 9;  // above the count: not indexed
  schemora::WireTypeAt(3)->number = 2;  // a later position with the same number wins
  WireTypes().current = 3;
  EXPECT_EQ(schemora::IndexPlanWireTypes(), 1) << "position 3 is number 2, the second in number order";
  EXPECT_EQ(WireTypes().index[1], 0);
  EXPECT_EQ(WireTypes().index[2], 3);
  EXPECT_EQ(WireTypes().index[3], -1);
  EXPECT_EQ(WireTypes().count, 2);
  // Position 2 holds number 9, which has no entry. The call returns 2, one past the last valid
  // place in number order, and moves the current type back to position 0.
  WireTypes().current = 2;
  EXPECT_EQ(schemora::IndexPlanWireTypes(), 2) << "a position without an index entry: the count";
  EXPECT_EQ(WireTypes().current, 0);
}

TEST_F(PlanWireTable, TheBaseLineStyleGoesBothWays) {
  schemora::LoadPlanWireTable();
  settings.wire_line_style = LineStyleData{1, 2, 3};
  EXPECT_EQ(schemora::TakeBaseWireLineStyle(), 1);
  LineStyleData line;
  memcpy(&line, &schemora::WireTypeAt(0)->line_style, sizeof line);
  EXPECT_EQ(line.LineColor, 2);
  const LineStyleData edited{4, 4, 4};
  memcpy(&schemora::WireTypeAt(0)->line_style, &edited, sizeof edited);
  // Cleared first, so that the 1 checked below can only come from the store call.
  settings.change_marker = 0;
  schemora::StoreBaseWireLineStyle();
  EXPECT_EQ(settings.wire_line_style.LineStyle, 4);
  EXPECT_EQ(settings.change_marker, 1);
}

}  // namespace

namespace {

// A new field's store has no plan data element until something is written there: the table's
// save creates it with its three segments.
TEST_F(PlanWireTable, AFieldWithoutThePlanDataElementGetsItOnTheFirstSave) {
  // No Store call comes before this, so the load fills the buffer with the default type and the
  // save has one record to write, 7 + 177 = 184 bytes.
  schemora::LoadPlanWireTable();
  WireTypes().changed = 1;
  EXPECT_EQ(schemora::SavePlanWireTable(), 1);
  EXPECT_EQ(Stored().size(), 7u + 177u);
  EXPECT_EQ(WireTypes().changed, 0);
}

}  // namespace
