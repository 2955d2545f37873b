// Command 13021 on an untyped box: a border cell flagged as a terminal point, a cell apart from
// the others.
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "grid/cell_bits.h"
#include "grid/symbol_cells.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxTerminalAdd : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    // The untyped box columns 10..16, rows 9..13 with a point on its left side at row 11.
    MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(10, 11) |= kHaloConnectPoint;
  }
};

TEST_F(BoxTerminalAdd, BorderCellsAreFlaggedACellApart) {
  // The pick's cell, the cell that gets the flag (none: -1), the message.
  struct Case { int column, row, flaggedColumn, flaggedRow, message; const char* why; };
  const Case kCases[] = {
      {10, 10, -1, -1, 378, "left side one row above the flagged cell"},
      {10, 12, -1, -1, 378, "one row below it"},
      {10, 13, -1, -1, 377, "the lower-left corner"},
      {10, 5, -1, -1, 110, "no box there"},
      {16, 11, 16, 11, 0, "the right side beside the flagged row: another side"},
      {12, 10, 12, 9, 0, "upper half: the top edge"},
      {13, 12, 13, 13, 0, "lower half: the bottom edge"},
  };
  const std::vector<uint32_t> start = planes[0];
  for (const Case& c : kCases) {
    planes[0] = start;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    Command(13021);
    Click(c.column, c.row);
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.why;
    std::vector<uint32_t> want = start;
    if (c.flaggedColumn >= 0) want[sheet::CellIndex(c.flaggedColumn, c.flaggedRow)] |= kHaloConnectPoint;
    EXPECT_EQ(planes[0], want) << c.why;
    EXPECT_TRUE(DrawcoreIsCommandRunning()) << c.why << ": the command starts again";
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
  // Two rows above a flagged cell is a cell apart.
  planes[0] = start;
  Halo(10, 11) &= ~kHaloConnectPoint;
  Halo(10, 12) |= kHaloConnectPoint;
  Command(13021);
  Click(10, 10);
  EXPECT_TRUE(Halo(10, 10) & kHaloConnectPoint);
}

}  // namespace
}  // namespace schemoratest
