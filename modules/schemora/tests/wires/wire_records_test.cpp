// The host's wire drawing records at a cell: found, drawn again and deleted by grid cell, with the
// page or field connections at their ends.
#include <standin/call_log.h>

#include "wire_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

class WireRecords : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    DrawingDataAdress(1);
    grafik_layers_clear();
    standin::ClearCallLog();
  }
  void WriteLine(int graphicType, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  int WireRecordsLeft() {
    int n = 0;
    rewind_record();
    while (next_record(DC_WALK_ALL, 1)) ++n;
    return n;
  }
};

TEST_F(WireRecords, DeletingTheRecordThroughACellTakesTheConnectionAtItsEnd) {
  // A wire line from cell (10, 20) to a point 0.4 beside cell (16, 20), where a page connection
  // lies with place data, a wire of its own and the edge flag (kept), and its target (cleared).
  WriteLine(800000, {{50, 145}, {80.4, 145}});
  Element(16, 20, kPartPageConnection);
  Halo(16, 20) |= (3u << 2) | (1u << 20);
  Leir(16, 20) |= 1u << 23;
  Kieg(16, 20) = kWireRight | (1u << 29) | (1u << 31);
  Wire(16, 20) = 5u | (2u << 7);
  host->logical_page_state = -1;

  EXPECT_EQ(FindWireRecordThroughCell(12, 20, 0, 3, 1), 1);
  EXPECT_EQ(standin::CallLog(), (std::vector<std::string>{"CommandTypeChange", "set_command_arrow"}));
  EXPECT_EQ(WireRecordsLeft(), 0) << "the record is marked deleted";
  EXPECT_EQ(Halo(16, 20), (3u << 2) | (1u << 20)) << "LOG_Halo bits 0 and 16-19 cleared";
  EXPECT_EQ(Leir(16, 20), 1u << 23) << "LOG_Leir bits 1-20 cleared";
  EXPECT_EQ(Kieg(16, 20), static_cast<uint32_t>(kWireRight)) << "LOG_Kieg bits 17-31 cleared";
  EXPECT_EQ(Wire(16, 20), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_EQ(FindWireRecordThroughCell(12, 20, 0, 3, 1), 0);
}

TEST_F(WireRecords, OnlyWireTypesAreWireRecords) {
  WriteLine(800128, {{50, 145}, {80, 145}});
  WriteLine(0, {{50, 145}, {80, 145}});
  EXPECT_EQ(FindWireRecordThroughCell(12, 20, 1, 3, 1), 0);
  WriteLine(800127, {{50, 145}, {80, 145}});
  EXPECT_EQ(FindWireRecordThroughCell(12, 20, 1, 3, 0), 1);
  EXPECT_EQ(Lines().size(), 1u) << "drawn again";
  EXPECT_TRUE(standin::CallLog().empty()) << "nothing deleted";
}

TEST_F(WireRecords, RecordsAtACellAreThoseEndingNearItsPoint) {
  // r = 1.5: the ends count within 1.875 of the cell point (100, 100) of cell (20, 29).
  WriteLine(800001, {{100, 101.8}, {100, 140}});
  WriteLine(800001, {{60, 100}, {98.2, 100}});
  WriteLine(800001, {{100, 98.0}, {100, 60}});
  WriteLine(800001, {{80, 100}, {120, 100}});  // passes through, ends far away
  EXPECT_EQ(RedrawWireRecordsAtCell(3, 0, 20, 29), 2);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(WireRecordsLeft(), 4);

  EXPECT_EQ(RedrawWireRecordsAtCell(3, 1, 20, 29), 2);
  EXPECT_EQ(standin::CallLog(),
            (std::vector<std::string>{"CommandTypeChange", "set_command_arrow", "set_command_arrow"}))
      << "one undo step for all";
  EXPECT_EQ(WireRecordsLeft(), 2);
  // DrawWireRun's special direction does the same.
  EXPECT_EQ(RedrawWireRecordsAtCell(3, 0, 20, 29), 0);
  WriteLine(800001, {{100, 100}, {100, 140}});
  drawcore::ClearDisplayList();
  DrawWireRun(3, 0, 20, 29, kRedrawWireRecordsDirection);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(WireRecords, ALineIsClearOfCellsItPassesBeside) {
  LineStyleData style{0, 1, 0};
  DrawPoint diagonal[3] = {{0, 0}, {50, 50}, {50, 100}};
  SetLine(&style, 3, diagonal);
  // The rectangle of columns 5..8, rows 35..39 (x 25..40, y 50..70).
  EXPECT_EQ(IsRecordLineClearOfCells(5, 39, 8, 35), 1);
  EXPECT_EQ(IsRecordLineClearOfCells(5, 39, 10, 35), 0) << "column 10 at x 50 meets the vertical part";
  EXPECT_EQ(IsRecordLineClearOfCells(2, 48, 3, 46), 0) << "cell (2, 47) lies on the diagonal";
  SetLine(&style, 1, diagonal);
  EXPECT_EQ(IsRecordLineClearOfCells(0, 49, 79, 0), 1) << "a single point is no line";
}

}  // namespace
}  // namespace schemoratest
