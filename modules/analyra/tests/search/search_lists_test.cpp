// The searches' end steps on the field's lists: unused bus wires and strip types leave their
// lists with their orders closed up, the page searches mark what the grid uses, and the spare
// terminals of a planned place keep their strip type.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "search_fixture.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// The tests call single search steps directly. They set grid cells or the flags in SearchWork by
// hand, run a step, then read the lists, the error count or the report. List indexes count from 0,
// and an order of 0 means the entry is not numbered.
class SearchListsTest : public SearchFixture {
 protected:
  BusWireTable& Wires() { return common::PlanData().busWires; }
  TerminalStripList& Strips() { return common::PlanData().strips; }
  // Group and order are narrowed to one unsigned byte, so a test may pass only 0 to 255. A name
  // longer than its field is cut.
  void Wire(int i, const char* name, int group, int order) {
    snprintf(Wires().wire_names[i], sizeof Wires().wire_names[i], "%s", name);
    Wires().wire_group[i] = static_cast<uint8_t>(group);
    Wires().wire_order[i] = static_cast<uint8_t>(order);
  }
  // Function 3 and type number 40 + i differ from what a removal leaves behind (2 and -1), so
  // entry 1 visibly goes from 41 to -1.
  void Strip(int i, const char* name, int order) {
    snprintf(Strips().names[i], sizeof Strips().names[i], "%s", name);
    Strips().order[i] = static_cast<int8_t>(order);
    Strips().function[i] = 3;
    Strips().type_numbers[i] = 40 + i;
  }
  std::vector<int> WireOrders(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Wires().wire_order[i]);
    return out;
  }
  std::vector<int> StripOrders(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Strips().order[i]);
    return out;
  }
};

TEST_F(SearchListsTest, AnUnusedNumberedBusWireLosesItsNameAndTheWiresBehindItInItsGroupMoveUp) {
  // Six bytes are the five characters and the closing zero.
  memcpy(Wires().version, "V10.0", 6);
  Wires().group_order[0] = 1;  // group 1 is ordered
  Wires().group_order[1] = 2;
  Wire(0, "L1", 1, 1);
  Wire(1, "L2", 1, 2);
  Wire(2, "L3", 1, 3);
  Wire(3, "N", 2, 1);
  Wire(4, "PE", 2, 2);
  // Only index 1 stays unmarked. L3 therefore moves from order 3 to 2, while N and PE keep 1 and 2
  // although they stand behind L2 in the list.
  for (int used : {0, 2, 3, 4}) analyra::SearchWork().busWires[used] = analyra::kSearchUsed;
  analyra::RemoveUnusedBusWires();
  EXPECT_STREQ(Wires().wire_names[1], "??????????");
  EXPECT_EQ(Wires().wire_group[1], 0);
  EXPECT_EQ(WireOrders(5), std::vector<int>({1, 0, 2, 1, 2})) << "only group 1 closes up";
  EXPECT_EQ(ond->error_count, 1);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(analyra::CountLines(lines, "T\xf6r\xf6lt k\xf6rvezet\xe9k=...L2"), 1);
}

TEST_F(SearchListsTest, WithoutAnyOrderedGroupEveryBusWireLosesItsGroupAndAllCloseUpAsOne) {
  Wire(0, "A", 1, 1);
  Wire(1, "B", 2, 2);
  Wire(2, "C", 1, 3);
  Wire(3, "D", 0, 0);  // not numbered: never removed
  // A and B are numbered and unmarked, so both go, and C drops from order 3 to 1 although B was in
  // another group. D has order 0 and adds nothing to the error count, which ends at 2.
  analyra::SearchWork().busWires[2] = analyra::kSearchUsed;
  analyra::RemoveUnusedBusWires();
  EXPECT_EQ(WireOrders(4), std::vector<int>({0, 0, 1, 0}));
  EXPECT_STREQ(Wires().wire_names[3], "D");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Wires().wire_group[i], 0) << i;
  EXPECT_EQ(ond->error_count, 2);
}

TEST_F(SearchListsTest, TheBusWireSearchMarksTheCellsWithTheBusWireBit) {
  // The second byte holds the index plus one, so 5 stands for index 4 and 0 for no index. The cell
  // counts only when bit 16 is set as well.
  Kieg(3, 4) = 16u | (5u << 8);  // bus wire index 4
  Kieg(5, 4) = 5u << 8;          // an index without the bit
  Kieg(6, 4) = 16u;              // the bit without an index
  analyra::SearchPageBusWires();
  EXPECT_EQ(analyra::SearchWork().busWires[4], analyra::kSearchUsed);
  int used = 0;
  // An entry no cell has marked holds -1, so a count of one proves that the two incomplete cells
  // marked nothing.
  for (int16_t w : analyra::SearchWork().busWires) used += w != -1;
  EXPECT_EQ(used, 1);
}

TEST_F(SearchListsTest, ATypeUsedNowhereLeavesTheListAndTheOrdersCloseUp) {
  Strip(0, "UK5", 1);
  Strip(1, "UK10", 2);
  Strip(2, "URTK", 3);
  Strip(3, "free", 0);
  // Entry 1 is left unmarked and goes, which moves entry 2 from order 3 to 2.
  analyra::SearchWork().strips[0] = analyra::kSearchUsed;
  analyra::SearchWork().strips[2] = analyra::kSearchUsed;
  analyra::RemoveUnusedTerminalStrips();
  EXPECT_EQ(StripOrders(4), std::vector<int>({1, 0, 2, 0}));
  // A removed strip type gets an empty name, unlike a removed bus wire, whose name becomes
  // question marks.
  EXPECT_EQ(Strips().names[1][0], 0);
  EXPECT_EQ(Strips().type_numbers[1], -1);
  EXPECT_EQ(Strips().function[1], 2);
  EXPECT_STREQ(Strips().names[3], "free") << "an entry without an order is not looked at";
  EXPECT_EQ(ond->error_count, 1);
  EXPECT_EQ(analyra::CountLines(Report(), "T\xf6r\xf6lt sorkapocs=..."), 1);
}

TEST_F(SearchListsTest, TheTerminalSearchTakesTerminalsButNotJunctionOrScrewPoints) {
  Strip(0, "J", 1);
  Strip(3, "T", 2);
  // A terminal of strip entry 3 (point type 5), a junction point and a screw point, and a symbol cell.
  Halo(1, 1) = 1u << 16;
  // The point type starts at bit 3 and lies two above the list index, because types 0 and 1 are
  // the junction and screw points: 5 - 2 gives entry 3.
  Leir(1, 1) = 5u << 3;
  Halo(2, 1) = 1u << 16;
  Leir(2, 1) = 0u << 3;
  Halo(3, 1) = 1u << 16;
  Leir(3, 1) = 1u << 3;
  // Bit 0 makes this a symbol cell. Its type 6 would otherwise mark entry 4.
  Halo(4, 1) = (1u << 16) | 1u;
  Leir(4, 1) = 6u << 3;
  analyra::SearchPageTerminals();
  std::vector<int> used;
  for (int i = 0; i < 30; ++i)
    if (analyra::SearchWork().strips[i] == analyra::kSearchUsed) used.push_back(i);
  EXPECT_EQ(used, std::vector<int>({3}));
}

TEST_F(SearchListsTest, AStopInsideTheTerminalSearchReturnsWithoutItsTick) {
  common::PageRun().counter = 0;
  // Flag 0 is the stop. The counter stays at 0 then, and the full search afterwards adds exactly
  // one.
  ond->OperationRunFlag = 0;
  analyra::SearchPageTerminals();
  EXPECT_EQ(common::PageRun().counter, 0);
  ond->OperationRunFlag = 1;
  analyra::SearchPageTerminals();
  EXPECT_EQ(common::PageRun().counter, 1);
}

TEST_F(SearchListsTest, ASpareTerminalKeepsItsTypeAndAPlaceNumberedZeroIsNotLookedAt) {
  // The second place has serial number 0 but still owns element 2, so its settings can be stored
  // and would keep entry 4 if the search read them.
  Places({1, 0});
  Strip(0, "UK5", 1);
  Strip(1, "SPARE", 2);
  Strip(2, "GONE", 3);
  Strip(4, "DELETED", 4);
  // The places' own strip settings: place 1 has 2 spare terminals of entry 1 on strip 3; place 2
  // (deleted) names entry 4.
  auto store = [&](int element, int strip, int entry) {
    TerminalStripSettings s;
    ResetTerminalStripSettings(&s);
    // Every spare count is cleared after the reset, so only the one strip set below has spare
    // terminals.
    for (int k = 0; k < kStripSettingsStrips; ++k) s.value_752[k] = 0;
    s.value_752[strip] = 2;
    // The entry is stored with the same offset of two as the point types in the grid: entry 1 is
    // written as 3.
    s.value_876[strip] = static_cast<uint8_t>(entry + 2);
    // A failed ASSERT inside a lambda leaves only the lambda, and the test body goes on.
    ASSERT_EQ(DataBaseSegmensWrite(common::Stores().fieldUnit, 1, element, 1, &s, sizeof s), 0);
  };
  store(1, 2, 1);
  store(2, 2, 4);
  analyra::SearchWork().strips[0] = analyra::kSearchUsed;
  // This must come before the removal, since it is what marks entry 1. Entry 0 is marked by hand,
  // and entries 2 and 4 stay unmarked and lose their orders.
  analyra::SearchSpareTerminals();
  analyra::RemoveUnusedTerminalStrips();
  EXPECT_EQ(StripOrders(5), std::vector<int>({1, 2, 0, 0, 0}));
  EXPECT_STREQ(Strips().names[1], "SPARE");
}


TEST_F(SearchListsTest, OnlyADeviceWithASingleLineSymbolOccupiesItsPlaceAndPanel) {
  Places({1, 2, 3});
  const int unit = common::Stores().fieldUnit;
  // The device model is shared state, so it is emptied here and again at the end to keep these
  // devices out of other tests.
  common::DeviceModelState& d = common::Devices();
  d = common::DeviceModelState();
  d.codeCount = 1;
  d.codes[0].groupElement = 1;
  strcpy(d.codes[0].code, "K");
  ASSERT_GE(WriteGroupIndexTable(unit), 0);
  d.groupCount = 2;
  d.group[0].device = 1;
  d.group[1].device = 2;
  ASSERT_GE(WriteDeviceGroupItems(unit, 1), 0);
  const struct {
    int device, place, panel, singleLineSymbol;
  } devices[] = {{1, 2, 3, 5}, {2, 3, 0, 0}};
  for (const auto& dev : devices) {
    // The work records are reset for each device, so that the second does not inherit the first
    // one's place, panel or symbol.
    ResetDeviceWorkRecords(1, 1, 1);
    common::CurrentDevice().placeNumber = static_cast<int16_t>(dev.place);
    common::CurrentDevice().panelNumber = static_cast<int16_t>(dev.panel);
    common::CurrentDevice().singleLineSymbol = static_cast<int16_t>(dev.singleLineSymbol);
    ASSERT_GE(WriteDeviceWorkRecord(unit, dev.device, 1, 0, 0), 0);
  }
  analyra::MarkDeviceOccupiedPlaces();
  EXPECT_TRUE(analyra::PlacePanelUsed(2, 3));
  EXPECT_FALSE(analyra::PlacePanelUsed(3, 0)) << "a device without a single-line symbol";
  d = common::DeviceModelState();
}

}  // namespace
}  // namespace analyratest
