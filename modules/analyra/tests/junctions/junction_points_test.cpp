// Step 7 of the analysis on small sheets: what the wires of each junction point lead to, the lists
// of the places in "JunctionList.Inf", the bus-wire groups and chains with their roles and numbers,
// the work lines, and the lengths the lists are stored with.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "../terminals/strip_fixture.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "connect/wire_end.h"
#include "junctions/junction_points.h"
#include "records/ond.h"
#include "workfiles/page_work_files.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kJunctionUnit;

class JunctionPoints : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();  // places 1 and 2, list elements 4 and 5
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
    ASSERT_EQ(ResetPageWorkFiles(1), -1);
  }
  void TearDown() override {
    DataBaseUnitClose(kJunctionUnit);
    JunctionStep() = JunctionStepState();
    JunctionChainsIndexed() = true;
    common::PlanData().busWires.wire_order[3] = 0;
    PageWrittenTable().clear();
    StripFixture::TearDown();
  }

  // A junction point at the cell, in the place given.
  void Junction(int c, int r, int place = 1) {
    Halo(c, r) |= kConnectPoint | (static_cast<uint32_t>(place) << 2);
    Leir(c, r) = 0;
  }
  // A terminal of the strip entry 0 (its drawing type is not 0) on bus wire `bus` (0-based, -1 none).
  void BusTerminal(int c, int r, int number, int bus, int place = 1) {
    Terminal(c, r, number);
    Halo(c, r) |= static_cast<uint32_t>(place) << 2;
    if (bus >= 0) Kieg(c, r) |= (1u << 4) | (static_cast<uint32_t>(bus + 1) << 8);
  }
  void Run() {
    ResetJunctionList(1);
    AnalysePageJunctions(1);
    OptimiseJunctionLists(1);
  }
  // The stored list of a place, read back by the junction list loader.
  const JunctionList& Stored(int place) {
    DataBaseUnitClose(kJunctionUnit);
    EXPECT_EQ(OpenJunctionListFile(0, 0), -1);
    LoadPlaceJunctionList(place);
    return *common::JunctionLists().junctions;
  }
  // What the page pass collected for a place: the collection ended, the place's list read back
  // (the pass collects a kept place's points beside the buffer).
  const JunctionList& Collected(int place) {
    SelectJunctionListPlace(-1);
    LoadPlaceJunctionList(place);
    return *common::JunctionLists().junctions;
  }
  // The stored length of segment 1 of a level-0 element, -1 when there is none.
  static int SegmentLength(int element) {
    int count = 0, sizes[4] = {};
    if (DataBaseGetSegmens(kJunctionUnit, 0, element, &count, sizes, 4) < 0 || count < 1) return -1;
    return sizes[0];
  }
  std::string WorkFile() { return root->ReadFile("Work/Lap1.Tmp"); }
};

TEST_F(JunctionPoints, AFifthWireIsDroppedWithItsMessage) {
  Junction(20, 20);
  Down(20, 20, 23);  // 1: down
  BusTerminal(20, 23, 1, -1);
  Across(20, 23, 20);  // 2: right
  BusTerminal(23, 20, 2, -1);
  Kieg(20, 20) |= 4;  // 4: down-right
  Kieg(21, 21) |= 4;
  BusTerminal(22, 22, 3, -1);
  Down(20, 17, 20);  // -1: up
  BusTerminal(20, 17, 4, -1);
  Across(17, 20, 20);  // -2: left
  BusTerminal(17, 20, 5, -1);
  ResetJunctionList(1);
  AnalysePageJunctions(1);
  const JunctionList& list = Collected(1);
  ASSERT_EQ(list.header.count, 1);
  const JunctionRecord& r = list.records[0];
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.ends[k].kind, kWireEndTerminal) << k;
    EXPECT_EQ(r.ends[k].value_b, k + 1) << "in direction order";
    EXPECT_EQ(r.ends[k].device, -1);
  }
  EXPECT_EQ(r.page, 1);
  EXPECT_EQ(r.column, 20);
  EXPECT_EQ(r.row, 20);
  EXPECT_EQ(r.state, kJunctionUnplaced);
  EXPECT_EQ(r.bus_wire, -1);
  EXPECT_EQ(Messages(Report(), kMessageJunctionConnections), 1);
}

TEST_F(JunctionPoints, AWireToAFieldExitEndsThePointsCollection) {
  Junction(10, 5);
  Down(10, 5, 8);
  BusTerminal(10, 8, 1, -1);
  Across(10, 14, 5);
  PageConnection(14, 5, 3, 4, 5, 6);
  Kieg(14, 5) |= 1u << 29;
  Across(6, 10, 5);
  BusTerminal(6, 5, 2, -1);  // behind the exit: not collected
  ResetJunctionList(1);
  AnalysePageJunctions(1);
  const JunctionRecord& r = Collected(1).records[0];
  EXPECT_EQ(r.ends[0].kind, kWireEndTerminal);
  EXPECT_EQ(r.ends[1].kind, kJunctionSlotEmpty);
  EXPECT_EQ(Messages(Report(), kMessageJunctionFieldExit), 1);
}

TEST_F(JunctionPoints, PointsWiredInARowFormOneChainAndALonePointItsOwnGroup) {
  Junction(10, 5);  // A
  Junction(15, 5);  // B
  Junction(20, 5);  // C
  Across(10, 20, 5);
  Junction(40, 30);  // alone
  Run();
  const JunctionList& list = Stored(1);
  ASSERT_EQ(list.header.count, 4);
  struct Expected { int column, role, group; };
  const Expected expected[] = {{10, kJunctionFirst, 1}, {15, kJunctionInside, 1}, {20, kJunctionLast, 1},
                               {40, kJunctionAlone, 2}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.records[i].column, expected[i].column);
    EXPECT_EQ(list.records[i].role, expected[i].role);
    EXPECT_EQ(list.records[i].group, expected[i].group);
    EXPECT_EQ(list.records[i].state, kJunctionPlaced);
  }
  EXPECT_EQ(list.records[1].ends[0].kind, kWireEndJunction);
  EXPECT_EQ(list.records[1].ends[0].value_a, 1) << "the page of the point it reaches";
  const std::string work = WorkFile();
  EXPECT_NE(work.find(SerialWorkLine(1, 15, 5, 0, 0)), std::string::npos) << work;
  EXPECT_NE(work.find(SerialWorkLine(2, 40, 30, 0, 0)), std::string::npos) << work;
}

TEST_F(JunctionPoints, PointsOfOneBusWireFormAGroupInEachPlace) {
  common::PlanData().busWires.wire_order[3] = 1;
  // Place 1: four points on bus wire 3, one of them reached through a chain.
  for (int k = 0; k < 3; ++k) {
    Junction(10 + 10 * k, 5);
    Across(10 + 10 * k, 14 + 10 * k, 5);
    BusTerminal(14 + 10 * k, 5, k + 1, 3);
  }
  Junction(10, 12);  // wired to the first point only
  Down(10, 5, 12);
  // Place 2: one point on the same bus wire.
  Junction(10, 30, 2);
  Across(10, 14, 30);
  BusTerminal(14, 30, 9, 3, 2);
  Run();
  const JunctionList& first = Stored(1);
  ASSERT_EQ(first.header.count, 4);
  const int roles[] = {kJunctionFirst, kJunctionInside, kJunctionInside, kJunctionLast};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(first.records[i].group, 1) << i;
    EXPECT_EQ(first.records[i].role, roles[i]) << i;
    EXPECT_EQ(first.records[i].bus_wire, 3) << i;
  }
  EXPECT_EQ(first.records[3].row, 12) << "the chained point behind the bus wire's own";
  const JunctionList& second = Stored(2);
  ASSERT_EQ(second.header.count, 1);
  EXPECT_EQ(second.records[0].group, 1);
  EXPECT_EQ(second.records[0].role, kJunctionAlone);
  EXPECT_EQ(second.records[0].bus_wire, 3);
}

TEST_F(JunctionPoints, TheOptimisedListIsStoredExactAndMarked) {
  ASSERT_EQ(OpenJunctionListFile(1, 0), -1);
  // Older per-place data of both places.
  for (int level = 1; level <= 4; ++level)
    for (int element : {4, 5}) ASSERT_GE(DataBaseNameWrite(kJunctionUnit, level, element, "old"), 0);
  Junction(10, 5);
  Junction(12, 5);
  Run();
  ASSERT_EQ(OpenJunctionListFile(0, 0), -1);
  EXPECT_EQ(SegmentLength(5), 2 * 169 + 8) << "place 1's list at element 4 + 1";
  EXPECT_EQ(SegmentLength(6), -1) << "place 2 has none";
  uint16_t word = 0;
  ASSERT_GE(DataBaseJellemzoRead(kJunctionUnit, 0, 4, &word, 1), 0);
  EXPECT_EQ(word, 1);
  char tag[6] = {};
  int length = 0;
  std::vector<uint8_t> bytes(2 * 169 + 8);
  ASSERT_GE(DataBaseSegmensRead(kJunctionUnit, 0, 5, 1, bytes.data(), static_cast<int>(bytes.size()), &length), 0);
  memcpy(tag, bytes.data() + 2, 6);
  EXPECT_STREQ(tag, "V8.10");
  EXPECT_EQ(DataBaseCheck(kJunctionUnit, 1, 4), 0) << "a place with points keeps its level-1 element";
  EXPECT_NE(DataBaseCheck(kJunctionUnit, 1, 5), 0);
  EXPECT_NE(DataBaseCheck(kJunctionUnit, 2, 5), 0);
  for (int level : {3, 4}) EXPECT_NE(DataBaseCheck(kJunctionUnit, level, 4), 0) << "deleted at the reset";
  EXPECT_EQ(common::fieldfiles::ReadUnitSignature(kJunctionUnit, common::fieldfiles::kSignatureRoom),
            "JunctionList points for Brinvexo STROVAN V8.4");
  EXPECT_FALSE(root->Exists("Projects/Proj.All/MEZO_7/JunctionList.Tmp")) << "compacted through the copy";
  EXPECT_TRUE(root->Exists("Projects/Proj.All/MEZO_7/JunctionList.Inf"));
}

TEST_F(JunctionPoints, AStoppedRunLeavesTheUnitForOthersToOpen) {
  Junction(10, 5);
  ResetJunctionList(1);
  AnalysePageJunctions(1);
  CloseJunctionListAfterStop();
  EXPECT_EQ(OpenJunctionListFile(0, 0), -1);
  ResetJunctionList(1);  // and the next run starts over
  EXPECT_EQ(ond->OperationRunFlag, 1);
  EXPECT_EQ(Messages(Report(), 310), 0);
}

TEST_F(JunctionPoints, CollectingLengthsAreRoundedToBlocksButNeverBeyondTheList) {
  struct Case { int count; bool exact; int length; };
  const Case cases[] = {{0, true, 8},         {3, true, 3 * 169 + 8}, {0, false, 3388},     {19, false, 3388},
                        {20, false, 6768},    {2039, false, 344768},  {2040, false, 346120}, {2048, false, 346120},
                        {2048, true, 346120}};
  for (const Case& c : cases) EXPECT_EQ(JunctionListLength(c.count, c.exact), c.length) << c.count;
}

TEST_F(JunctionPoints, AFullPlaceDropsFurtherPointsAndIsStoredWithinItsList) {
  for (int r = 0; r < 26; ++r)
    for (int c = 0; c < 80; ++c) Junction(c, r);  // 2080 lone points
  ResetJunctionList(1);
  AnalysePageJunctions(1);
  SelectJunctionListPlace(-1);
  EXPECT_EQ(SegmentLength(5), 346120);
  EXPECT_EQ(Messages(Report(), kMessageJunctionListFull), 2080 - 2048);
  LoadPlaceJunctionList(1);
  const JunctionList& list = *common::JunctionLists().junctions;
  ASSERT_EQ(list.header.count, 2048);
  EXPECT_EQ(list.records[2047].row, 25);
  EXPECT_EQ(list.records[2047].column, 47);
  int outOfOrder = 0;
  for (int i = 0; i < 2048; ++i)
    outOfOrder += list.records[i].row != i / 80 || list.records[i].column != i % 80 || list.records[i].page != 1;
  EXPECT_EQ(outOfOrder, 0) << "every point kept in the order of the scan";
}

TEST_F(JunctionPoints, PlacesTakenUpAgainOnLaterCellsAndPagesKeepEveryPointInOrderAndNothingOfAnother) {
  // In scan order: three points of place 1, one of place 2, one of place 1, one of place 2; the same
  // sheet again as page 2. Each place comes back after the other's list was loaded, place 2 after
  // place 1's longer one.
  Junction(10, 5);
  Junction(12, 5);
  Junction(14, 5);
  Junction(30, 5, 2);
  Junction(10, 7);
  Junction(10, 9, 2);
  ResetJunctionList(2);
  AnalysePageJunctions(1);
  AnalysePageJunctions(2);
  SelectJunctionListPlace(-1);
  EXPECT_EQ(SegmentLength(5), 3388) << "place 1, collecting length";
  EXPECT_EQ(SegmentLength(6), 3388) << "place 2, collecting length";
  std::vector<uint8_t> bytes(3388);
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kJunctionUnit, 0, 6, 1, bytes.data(), static_cast<int>(bytes.size()), &length), 0);
  ASSERT_EQ(length, 3388);
  EXPECT_EQ(std::count(bytes.begin() + 8 + 4 * 169, bytes.end(), 0), 3388 - 8 - 4 * 169)
      << "nothing of place 1's longer list behind place 2's four points";
  struct Point { int page, column, row; };
  const std::vector<Point> expected[] = {{{1, 10, 5}, {1, 12, 5}, {1, 14, 5}, {1, 10, 7}, {2, 10, 5}, {2, 12, 5}, {2, 14, 5}, {2, 10, 7}},
                                         {{1, 30, 5}, {1, 10, 9}, {2, 30, 5}, {2, 10, 9}}};
  for (int place = 1; place <= 2; ++place) {
    LoadPlaceJunctionList(place);
    const JunctionList& list = *common::JunctionLists().junctions;
    const std::vector<Point>& points = expected[place - 1];
    ASSERT_EQ(list.header.count, static_cast<int>(points.size())) << place;
    for (size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "place " << place << ", point " << i);
      EXPECT_EQ(list.records[i].page, points[i].page);
      EXPECT_EQ(list.records[i].column, points[i].column);
      EXPECT_EQ(list.records[i].row, points[i].row);
    }
  }
}

TEST_F(JunctionPoints, APlaceWithoutListElementStartsEmptyAtEveryChangeToItAndStoresNothing) {
  // 1520 points of place 2, which has no list element, one of place 1, then 1520 of place 2 again:
  // each change to place 2 starts its list empty, so neither run of points fills a list.
  places[1].list_element = -1;
  for (int r = 0; r < 39; ++r)
    for (int c = 0; c < 80; ++c)
      if (r != 19) Junction(c, r, 2);
  Junction(0, 19, 1);
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept in memory" : "written at every change");
    JunctionListsKept() = kept;
    ResetJunctionList(1);
    LoadPlaceJunctionList(1);  // the buffer made, as any run before leaves it
    AnalysePageJunctions(1);
    SelectJunctionListPlace(-1);
    EXPECT_EQ(Messages(Report(), kMessageJunctionListFull), 0);
    EXPECT_EQ(SegmentLength(5), JunctionListLength(1, false)) << "place 1, its one point";
    EXPECT_EQ(SegmentLength(6), -1) << "nothing where place 2's element would be";
    LoadPlaceJunctionList(1);
    ASSERT_EQ(common::JunctionLists().junctions->header.count, 1);
    EXPECT_EQ(common::JunctionLists().junctions->records[0].row, 19);
    analyra::OpenTestReport(settings);  // for the next case
  }
  JunctionListsKept() = true;
}

TEST_F(JunctionPoints, ChainsGrownThroughTheLinkIndexAreThoseOfTheScan) {
  // 400 points on 40 pages of place 1: every tenth on bus wire 3, the others wired at random to up
  // to four others (chains, branches, points wired back and to themselves), a few to nothing.
  common::PlanData().busWires.wire_order[3] = 1;
  ResetJunctionList(1);
  LoadPlaceJunctionList(1);
  JunctionList* list = common::JunctionLists().junctions;
  ASSERT_NE(list, nullptr);
  const int count = 400;
  unsigned seed = 12345;
  auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  for (int i = 0; i < count; ++i) {
    JunctionRecord& r = list->records[i];
    memset(&r, 0, sizeof r);
    r.state = kJunctionUnplaced;
    r.bus_wire = i % 10 == 0 ? 3 : -1;
    r.page = static_cast<int16_t>(1 + i / 10);
    r.column = static_cast<uint8_t>(i % 10 * 7);
    r.row = static_cast<uint8_t>(i % 7);
    for (JunctionEnd& e : r.ends) e.kind = kJunctionSlotEmpty;
  }
  for (int i = 0; i < count; ++i) {
    const int links = static_cast<int>(next(5));
    for (int l = 0; l < links; ++l) {
      const int to = l == 0 && i > 0 ? i - 1 - static_cast<int>(next(3)) : static_cast<int>(next(count));
      const JunctionRecord& target = list->records[to < 0 ? 0 : to];
      JunctionEnd& e = list->records[i].ends[l];
      e.kind = kWireEndJunction;
      e.value_a = target.page;
      e.name[0] = static_cast<char>(target.column);
      e.name[1] = static_cast<char>(target.row);
    }
  }
  list->header.count = count;
  const std::vector<JunctionRecord> before(list->records, list->records + count);

  JunctionChainsIndexed() = false;
  const int scannedGroups = OrderJunctionGroups();
  const std::vector<JunctionRecord> scanned(list->records, list->records + count);
  const std::vector<int> scannedNumbers = JunctionStep().groups;
  JunctionChainsIndexed() = true;
  std::copy(before.begin(), before.end(), list->records);
  EXPECT_EQ(OrderJunctionGroups(), scannedGroups);
  EXPECT_EQ(JunctionStep().groups, scannedNumbers);
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(memcmp(&list->records[i], &scanned[static_cast<size_t>(i)], sizeof(JunctionRecord)), 0) << "position " << i;
  EXPECT_LT(scannedGroups, count) << "the points form chains";
}

TEST_F(JunctionPoints, GroupsBeyond255AreStoredAs255AndWorkedWithTheirNumbers) {
  for (int i = 0; i < 300; ++i) Junction(i % 80, i / 80 * 2);
  Run();
  const JunctionList& list = Stored(1);
  ASSERT_EQ(list.header.count, 300);
  EXPECT_EQ(list.records[254].group, 255);
  EXPECT_EQ(list.records[255].group, 255);
  EXPECT_EQ(list.records[299].group, 255);
  EXPECT_EQ(Messages(Report(), kMessageJunctionGroupsBeyond), 1);
  const std::string work = WorkFile();
  EXPECT_NE(work.find(SerialWorkLine(300, 299 % 80, 299 / 80 * 2, 0, 0)), std::string::npos);
  EXPECT_NE(work.find(SerialWorkLine(256, 255 % 80, 255 / 80 * 2, 0, 0)), std::string::npos);
}

}  // namespace
}  // namespace analyratest
