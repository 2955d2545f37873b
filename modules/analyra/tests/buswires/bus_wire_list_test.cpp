// Step 6, the bus-wire list: the run records of horizontal and vertical runs, the taps resolved
// across the bus wire, the terminals of the run's own place and panel left out, and the file
// written whole after the last page (also when the writer is killed).
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <testsupport/kill_rounds.h>

#include "../connect/connect_fixture.h"
#include "../lists/field_list_bytes.h"
#include "buswires/bus_wire_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "connect/wire_lines.h"
#include "libs/fieldlists/flat_list_records.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;
using fieldlists::BusWireContinuation;
using fieldlists::BusWireRunPart;

// Draws bus-wire runs as bits in the page planes, lets CollectPageBusWires gather them and checks
// the BusWire file that results. The pair mirrors that file: behind a 51-byte header, each run
// part is directly followed by its connection part, so Pairs copies both at once. SetUp announces
// one page through ResetBusWireList, so collecting page 1 already writes the file. A test with
// more pages must announce their number again before it collects.
struct BusWirePair {
  BusWireRunPart run;
  BusWireContinuation connection;
};

class BusWireList : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    settings.connection_mark_radius = 1.5;
    ond->OperationRunFlag = 1;
    GivePlaces(3);
    ResetPageWireLineFlag();
    ResetBusWireList(1);
  }
  // A bus-wire run of bus wire `wire` (0-based) from (c1, r) to its end cell (c2, r).
  void Horizontal(int wire, int c1, int c2, int r) {
    // Bit 4 marks the bus wire, the bits from 8 up hold the index plus 1, and bit 1 leads on to
    // the right. Horizontal(4, 10, 20, 5) gives 0x512 in columns 10 to 19 and 0x510 in the end
    // cell 20.
    for (int c = c1; c <= c2; ++c) Kieg(c, r) |= (1u << 4) | (static_cast<uint32_t>(wire + 1) << 8) | (c < c2 ? 2u : 0u);
  }
  void Vertical(int wire, int c, int r1, int r2) {
    // Bit 7 marks the vertical direction and bit 0 leads on downwards: Vertical(7, 30, 10, 20)
    // gives 0x891 in rows 10 to 19 and 0x890 in row 20.
    for (int r = r1; r <= r2; ++r)
      Kieg(c, r) |= (1u << 4) | (1u << 7) | (static_cast<uint32_t>(wire + 1) << 8) | (r < r2 ? 1u : 0u);
  }
  void InPlace(int c, int r, int place, int panel) {
    // The values are ORed in, so a cell may be given a place only once; a second number would mix
    // with the first. Place 1, panel 3 gives 0xC04.
    Halo(c, r) |= (static_cast<uint32_t>(place) << 2) | (static_cast<uint32_t>(panel) << 10);
  }
  std::vector<BusWirePair> Pairs() {
    const std::string bytes = FileBytes();
    std::vector<BusWirePair> out;
    EXPECT_EQ(bytes.compare(0, 51, std::string(fieldlists::kBusWireHeaderV9, 51)), 0);
    EXPECT_EQ((bytes.size() - 51) % sizeof(BusWirePair), 0u);
    for (size_t at = 51; at + sizeof(BusWirePair) <= bytes.size(); at += sizeof(BusWirePair)) {
      BusWirePair p;
      memcpy(&p, bytes.data() + at, sizeof p);
      out.push_back(p);
    }
    return out;
  }
  static std::string FileBytes() { return FieldListBytes("BusWire"); }
};

TEST_F(BusWireList, ARunWithoutTapsGivesOneRecordWith255AndNineZeroBytes) {
  Horizontal(4, 10, 20, 5);
  CollectPageBusWires(1);
  const std::vector<BusWirePair> pairs = Pairs();
  ASSERT_EQ(pairs.size(), 1u);
  const BusWireRunPart& r = pairs[0].run;
  EXPECT_EQ(r.page, 1);
  EXPECT_EQ(r.bus_wire, 4);
  // The run's cells were given no place, and index 0 stands for place 1. The tap tests build on
  // this: a terminal without InPlace lies in the run's own place and panel.
  EXPECT_EQ(r.place_index, 0);
  EXPECT_EQ(r.column1, 10);
  EXPECT_EQ(r.column2, 20) << "the first cell behind the run";
  EXPECT_EQ(r.row1, 5);
  EXPECT_EQ(r.row2, 5);
  // The cast matters because 255 held in a signed byte would compare as -1.
  EXPECT_EQ(static_cast<uint8_t>(r.position_kind), 255);
  const std::string zeros(9, '\0');
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pairs[0].connection), 9), zeros);
}

TEST_F(BusWireList, TwoAdjacentRunsOfDifferentBusWiresMeetAtTheSecondsFirstColumn) {
  Horizontal(1, 10, 20, 5);
  Horizontal(2, 20, 30, 5);
  // The cell is set outright because both runs touched it. ORing the numbers 2 and 3 happens to
  // give 3, but 1 and 2 would also give 3, a third bus wire.
  Kieg(20, 5) = (1u << 4) | (3u << 8) | 2u;  // the second run's first cell
  CollectPageBusWires(1);
  const std::vector<BusWirePair> pairs = Pairs();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].run.bus_wire, 1);
  EXPECT_EQ(pairs[1].run.bus_wire, 2);
  EXPECT_EQ(pairs[0].run.column2, pairs[1].run.column1);
  EXPECT_EQ(pairs[1].run.column2, 30);
}

TEST_F(BusWireList, ATapOnAVerticalRunIsResolvedToTheLeftAndRight) {
  Vertical(7, 30, 10, 20);
  Halo(30, 15) |= kConnectPoint;
  Across(30, 35, 15);
  Terminal(35, 15, 4);
  InPlace(35, 15, 2, 0);  // another place
  Across(25, 30, 15);
  Terminal(25, 15, 5);
  InPlace(25, 15, 1, 3);  // the run's place, another panel
  CollectPageBusWires(1);
  const std::vector<BusWirePair> pairs = Pairs();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].run.column1, 30);
  EXPECT_EQ(pairs[0].run.row1, 10);
  EXPECT_EQ(pairs[0].run.row2, 20);
  EXPECT_EQ(static_cast<uint8_t>(pairs[0].run.position_kind), 255);
  // Two connections take two records with the run part repeated; the first keeps 255 and the
  // second has 2.
  EXPECT_EQ(pairs[1].run.position_kind, 2);
  EXPECT_EQ(pairs[0].connection.kind, 2);
  EXPECT_EQ(pairs[0].connection.place_number, 2) << "right first";
  EXPECT_EQ(pairs[1].connection.kind, 2);
  EXPECT_EQ(pairs[1].connection.place_number, 1);
  EXPECT_EQ(pairs[1].connection.panel, 3);
}

TEST_F(BusWireList, ATerminalOfTheRunsOwnPlaceAndPanelAddsNothingAndACableMarkIsKindOne) {
  Horizontal(0, 10, 20, 5);
  // This tap ends on a terminal in the run's own place and panel and so gives nothing. The tap at
  // column 15 meets a cable mark in row 8 before its terminal in row 12, and the mark becomes the
  // one connection.
  Halo(12, 5) |= kConnectPoint;
  Down(12, 5, 8);
  Terminal(12, 8, 1);
  Halo(15, 5) |= kConnectPoint;
  Down(15, 5, 12);
  CableMark(15, 8, 9, 2, 3);
  Terminal(15, 12, 2);
  CollectPageBusWires(1);
  const std::vector<BusWirePair> pairs = Pairs();
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].connection.kind, 1);
  EXPECT_EQ(pairs[0].connection.page, 9) << "the cable number";
  EXPECT_EQ(pairs[0].connection.row_number, 2) << "the sequence";
  EXPECT_EQ(pairs[0].connection.column_zone, 3) << "the core";
}

TEST_F(BusWireList, TheFileIsWrittenOnlyAfterTheLastPage) {
  ResetBusWireList(2);
  Horizontal(4, 10, 20, 5);
  CollectPageBusWires(1);
  EXPECT_TRUE(FileBytes().empty()) << "a stop before the last page leaves the old file";
  CollectPageBusWires(2);
  // Both pages are collected from the same planes, so the one run drawn is counted twice.
  EXPECT_EQ(Pairs().size(), 2u);
}

TEST_F(BusWireList, AWriterKilledInTheMiddleLeavesTheOldFileOrTheWholeNewOne) {
  // 25 runs on each of 40 pages make 1000 records, a file long enough for a kill to fall into the
  // writing.
  for (int r = 0; r < 50; r += 2) Horizontal(r % 200, 0, 79, r);
  ResetBusWireList(40);
  for (int page = 1; page <= 40; ++page) CollectPageBusWires(page);
  const std::string whole = FileBytes();
  ASSERT_GT(whole.size(), 20000u);
  for (int pause : {0, 100, 1000}) {
    // The killed writer writes the same list again, so the old and the new file have equal bytes
    // and one comparison covers both outcomes.
    const int rounds = testsupport::KillWhileWriting([](int) { return WriteBusWireList(); }, 2,
                                                     static_cast<useconds_t>(pause));
    ASSERT_GE(rounds, 2) << pause;
    EXPECT_EQ(FileBytes(), whole) << "killed after " << pause << " us";
  }
}

}  // namespace
}  // namespace analyratest
