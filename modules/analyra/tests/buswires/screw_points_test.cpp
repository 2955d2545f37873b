// Step 4, the screw connection points: a point's record with what its wires reach, the bus wire
// itself left out, points of other drawing types not written, a point off a bus wire (749) and
// one with more than four connections (748).
#include <string.h>

#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "../lists/field_list_bytes.h"
#include "buswires/screw_points.h"
#include "common/fieldfiles/list_unit_support.h"
#include "connect/wire_lines.h"
#include "libs/fieldlists/flat_list_records.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;
using fieldlists::FitConnectRecord;

// Draws screw points on a sheet, collects them with CollectPageFitConnects and checks the
// FitConnect file. The file is a 43-byte header followed by records of fixed size, each with four
// connection slots in which kind 255 means empty. SetUp announces a single page, so collecting
// page 1 also writes the file that Records reads back. The tests differ in what can be reached
// from the point: its bus wire alone, one terminal, or more terminals than there are slots.
class ScrewPoints : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    ond->OperationRunFlag = 1;
    GivePlaces(2);
    ResetPageWireLineFlag();
    ResetFitConnectList(1);
  }
  void BusRun(int wire, int c1, int c2, int r) {
    for (int c = c1; c <= c2; ++c) Kieg(c, r) |= (1u << 4) | (static_cast<uint32_t>(wire + 1) << 8) | (c < c2 ? 2u : 0u);
  }
  void ScrewPoint(int c, int r) {
    // Both planes are needed: the halo bit makes the cell a connection point, and bit 3 of Leir
    // makes it a screw point. Leir is assigned, so an earlier value of the cell is lost.
    Halo(c, r) |= kConnectPoint;
    Leir(c, r) = 1u << 3;
  }
  static std::vector<FitConnectRecord> Records() {
    const std::string bytes = FieldListBytes("FitConnect");
    std::vector<FitConnectRecord> out;
    EXPECT_GE(bytes.size(), 43u);
    EXPECT_EQ(bytes.compare(0, 43, std::string(fieldlists::kFitConnectHeaderV8, 43)), 0);
    EXPECT_EQ((bytes.size() - 43) % sizeof(FitConnectRecord), 0u);
    for (size_t at = 43; at + sizeof(FitConnectRecord) <= bytes.size(); at += sizeof(FitConnectRecord)) {
      FitConnectRecord r;
      // The records start at byte 43, which need not suit their alignment, so they are copied out
      // and not read through a cast pointer.
      memcpy(&r, bytes.data() + at, sizeof r);
      out.push_back(r);
    }
    return out;
  }
};

TEST_F(ScrewPoints, APointWiredOnlyToItsBusWireHasFourEmptySlots) {
  BusRun(6, 10, 20, 5);
  ScrewPoint(15, 5);
  CollectPageFitConnects(1);
  const std::vector<FitConnectRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  const FitConnectRecord& r = records[0];
  EXPECT_EQ(r.bus_wire, 7) << "index + 1";
  EXPECT_EQ(r.place, 1);
  EXPECT_EQ(r.page, 1);
  EXPECT_EQ(r.column, 15);
  EXPECT_EQ(r.row, 5);
  // The bus wire runs on to both sides of column 15, yet neither side counts as a connection.
  for (const auto& slot : r.blocks) EXPECT_EQ(slot.kind, 255);
  EXPECT_EQ(Messages(Report(), 749), 0);
}

TEST_F(ScrewPoints, APageWithoutScrewPointsAddsNothingAndOtherPointsAreNotWritten) {
  BusRun(6, 10, 20, 5);
  Halo(12, 5) |= kConnectPoint;  // a junction point on the bus wire
  Terminal(14, 5, 3);            // a terminal on it
  CollectPageFitConnects(1);
  // Records still checks the header, so the file has to be written even when it holds no record.
  EXPECT_TRUE(Records().empty());
}

TEST_F(ScrewPoints, APointOffABusWireIsReportedAndWrittenWithItsConnections) {
  ScrewPoint(40, 20);
  Across(40, 45, 20);
  Terminal(45, 20, 8);
  CollectPageFitConnects(1);
  const std::vector<FitConnectRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  // 0 means no bus wire, which is why a real one is stored as its index plus 1.
  EXPECT_EQ(records[0].bus_wire, 0);
  EXPECT_EQ(records[0].blocks[0].kind, kWireEndTerminal);
  EXPECT_EQ(records[0].blocks[0].page_or_number, 8) << "B: the terminal number";
  EXPECT_EQ(records[0].blocks[0].bus_wire, 1) << "A: the page";
  EXPECT_EQ(records[0].blocks[1].kind, 255);
  EXPECT_EQ(Messages(Report(), 749), 1);
}

TEST_F(ScrewPoints, AFifthConnectionIsReportedAndDropped) {
  BusRun(0, 30, 50, 20);
  ScrewPoint(40, 20);
  Down(40, 20, 25);
  Terminal(40, 25, 1);
  Down(40, 15, 20);
  Terminal(40, 15, 2);
  for (int i = 0; i < 3; ++i) Kieg(40 + i, 20 + i) |= 4;  // down-right
  Terminal(43, 23, 3);
  for (int i = 0; i < 3; ++i) Kieg(40 + i, 20 - i) |= 8;  // up-right
  Terminal(43, 17, 4);
  // The bit for down-right is set in the cells (39, 19) to (37, 17), so this wire leads into the
  // point from its far end. The loop starts at 1 because the point's own bit belongs to the
  // down-right wire.
  for (int i = 1; i <= 3; ++i) Kieg(40 - i, 20 - i) |= 4;  // up-left
  Terminal(37, 17, 5);
  CollectPageFitConnects(1);
  const std::vector<FitConnectRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  std::vector<int> numbers;
  for (const auto& slot : records[0].blocks) numbers.push_back(slot.page_or_number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 2})) << "down, down-right, up-right, up";
  // Terminal 5, up-left, is the one left over: it gives a single message, and the record is still
  // written with the other four.
  EXPECT_EQ(Messages(Report(), 748), 1);
}

}  // namespace
}  // namespace analyratest
