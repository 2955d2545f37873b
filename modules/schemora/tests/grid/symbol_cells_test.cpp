// Elements in the logical grid: marking symbols and box devices, their rectangles and origins,
// and the placement checks with their messages.
#include <string.h>

#include <standin/call_log.h>

#include <testsupport/sheet_fixture.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

// Checks how elements are marked, found, rewritten, cleared and placed in the logical grid, using
// one hand-made symbol frame. SetUp puts that frame into the shared work record and switches
// messages to recorded boxes; the tests then call the grid functions and read back Halo (element,
// place, connection point, origin, rotation), Leir (device, part, flags) and Kieg (wires). A cell
// is 5 units wide, with x = 5 * column and y = 245 - 5 * row, so rows grow downward and cell (20,
// 12) is the point (100, 185). TearDown puts the saved frame back.
class SymbolCells : public testsupport::SheetFixture {
 protected:
  // The old frame must be saved before the memset, because f refers to the same record. With
  // system_messages at 0 the checks would beep and Messages() would stay empty. The double and the
  // call log are emptied at the end, so that counts start at zero in the test body.
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    memset(&system, 0, sizeof system);
    system.system_messages = 1;
    ond->system_state = &system;
    saved = common::FrameWorkRecord();
    // A symbol 10 wide and 10 high above its placing point in every rotation, with connection
    // points at the middle of its bottom and top borders.
    SymbolFrameRecord& f = common::FrameWorkRecord();
    memset(&f, 0, sizeof f);
    for (int v = 0; v < 4; ++v) {
      f.frame.left[v] = -5;
      f.frame.lower[v] = -10;
      f.frame.right[v] = 5;
      f.frame.upper[v] = 0;
      f.connectPoints[0].position[v][0] = 0;
      f.connectPoints[0].position[v][1] = -10;
      f.connectPoints[1].position[v][0] = 0;
      f.connectPoints[1].position[v][1] = 0;
    }
    f.connectPointCount = 2;
    SetGridMessageOwner(nullptr);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
  }
  void TearDown() override {
    common::FrameWorkRecord() = saved;
    SetGridMessageOwner(nullptr);
    testsupport::SheetFixture::TearDown();
  }

  // The message ids shown so far.
  std::vector<long long> Messages() {
    std::vector<long long> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
    return ids;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("MessageBeep", 0) == 0) ++n;
    return n;
  }
  // The device starts at bit 9 and the part at bit 1: Word(300, 7) is 153600 + 14 = 153614. Bits
  // 22 and 23 are flags, so a device must stay below 8192 and a part below 256.
  static uint32_t Word(int device, int part) {
    return static_cast<uint32_t>(device) << 9 | static_cast<uint32_t>(part) << 1;
  }

  SystemStateBlock system;
  SymbolFrameRecord saved;
};

// Bits 1 to 15 of Halo are place data and must survive, while the stale bits 16 and 20 must go.
// Leir starts with all bits set to prove that the whole word is replaced.
TEST_F(SymbolCells, MarkSymbolCellWritesTheElementWordsAndKeepsPlaceData) {
  Halo(4, 4) = 0x3FFFEu | (1u << 20);  // place data, a stale connection-point and rotation bits
  Leir(4, 4) = 0xFFFFFFFFu;
  MarkSymbolCell(300, 7, 1, 1, 1, 3, 4, 4);
  EXPECT_EQ(Halo(4, 4), (0xFFFEu) | 1u | (1u << 17) | (3u << 18));
  EXPECT_EQ(Leir(4, 4), Word(300, 7) | (1u << 22) | (1u << 23));
  EXPECT_EQ(host->logical_page_state, kLogicalPageChanged);
  MarkSymbolCell(5, 2, 0, 0, 0, 1, 4, 4);
  EXPECT_EQ(Halo(4, 4), 0xFFFEu | 1u | (1u << 18));
  EXPECT_EQ(Leir(4, 4), Word(5, 2));
}

// Around (50, 195) the frame spans x 45 to 55 and y 185 to 195, borders included; only (10, 11) is
// not on the border. The loops go one cell further on each side to catch marks outside the frame.
TEST_F(SymbolCells, MarkSymbolCellsCoversTheFrameWithEdgesOriginAndConnectPoints) {
  EXPECT_EQ(MarkSymbolCells(12, 0, 0, 10, 10, 0), 2);
  // Columns 9..11, rows 10..12: the placing cell is the top middle.
  for (int r = 9; r <= 13; ++r)
    for (int c = 8; c <= 12; ++c) {
      const bool inside = c >= 9 && c <= 11 && r >= 10 && r <= 12;
      EXPECT_EQ((Halo(c, r) & 1u) != 0, inside) << c << "," << r;
      if (!inside) continue;
      const bool edge = c != 10 || r != 11;
      EXPECT_EQ((Leir(c, r) & (1u << 23)) != 0, edge) << c << "," << r;
      EXPECT_EQ((Halo(c, r) & (1u << 17)) != 0, c == 10 && r == 10) << c << "," << r;
    }
  EXPECT_TRUE(Halo(10, 10) & (1u << 16));
  EXPECT_TRUE(Halo(10, 12) & (1u << 16));
  EXPECT_FALSE(Halo(9, 12) & (1u << 16));
}

TEST_F(SymbolCells, ExtentAndOriginOfALibrarySymbolFromAnyCell) {
  MarkSymbolCells(12, 0, 0, 10, 10, 0);
  int l, b, r, t;
  ASSERT_EQ(GetSymbolCellExtent(12, 0, 10, 10, &l, &b, &r, &t), 0);
  EXPECT_EQ(l, 9);
  EXPECT_EQ(r, 11);
  EXPECT_EQ(t, 10);
  EXPECT_EQ(b, 12);
  for (int c = 9; c <= 11; ++c)
    for (int row = 10; row <= 12; ++row) {
      int oc = -1, orow = -1, box = -1, dev = -1, part = -1;
      ASSERT_EQ(FindSymbolCellArea(c, row, &oc, &orow, &box, &dev, &part, 1), 0) << c << "," << row;
      EXPECT_EQ(oc, 10);
      EXPECT_EQ(orow, 10);
      EXPECT_EQ(box, 0);
      EXPECT_EQ(dev, 12);
      EXPECT_EQ(part, 0);
    }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SymbolCells, ExtentOfADevicePartAndOfABoxDevice) {
  // A device part of 2 x 4 cells with its origin at the top left.
  for (int r = 20; r <= 23; ++r)
    for (int c = 30; c <= 31; ++c) MarkSymbolCell(40, 3, c == 30 && r == 20, 0, 0, 0, c, r);
  int l, b, r, t;
  ASSERT_EQ(GetSymbolCellExtent(40, 3, 30, 20, &l, &b, &r, &t), 0);
  EXPECT_EQ(l, 30);
  EXPECT_EQ(b, 23);
  EXPECT_EQ(r, 31);
  EXPECT_EQ(t, 20);
  int oc, orow, box, dev, part;
  ASSERT_EQ(FindSymbolCellArea(31, 23, &oc, &orow, &box, &dev, &part, 0), 0);
  EXPECT_EQ(oc, 30);
  EXPECT_EQ(orow, 20);

  // A box device from (50, 30) lower left to (65, 45): 4 columns by 4 rows.
  MarkBoxDeviceCells(0, 0, 10, 43, 50, 30, 65, 45);
  // The box has its origin at the lower left, and both ends count: (65 - 50) / 5 = 3 steps give
  // the four columns 10 to 13.
  ASSERT_EQ(GetSymbolCellExtent(0, 0, 10, 43, &l, &b, &r, &t), 0);
  EXPECT_EQ(l, 10);
  EXPECT_EQ(b, 43);
  EXPECT_EQ(r, 13);
  EXPECT_EQ(t, 40);
}

// GetSymbolCellExtent needs the exact origin and the right device, otherwise it answers 1 with
// message 122. FindSymbolCellArea answers 1 silently for an empty cell or a page connection, and 2
// for an element without an origin cell; its last argument decides whether message 109 is shown.
TEST_F(SymbolCells, NotTheOriginAndNoElementAreTold) {
  MarkSymbolCells(12, 0, 0, 10, 10, 0);
  int l, b, r, t;
  EXPECT_EQ(GetSymbolCellExtent(12, 0, 10, 11, &l, &b, &r, &t), 1) << "a body cell is not the origin";
  EXPECT_EQ(GetSymbolCellExtent(13, 0, 10, 10, &l, &b, &r, &t), 1) << "another symbol";
  EXPECT_EQ(Messages(), (std::vector<long long>{122, 122}));
  int oc, orow, box, dev, part;
  EXPECT_EQ(FindSymbolCellArea(30, 30, &oc, &orow, &box, &dev, &part, 1), 1);
  MarkSymbolCell(1, kPartPageConnection, 1, 0, 0, 0, 31, 31);
  EXPECT_EQ(FindSymbolCellArea(31, 31, &oc, &orow, &box, &dev, &part, 1), 1);
  // An element whose origin was lost.
  MarkSymbolCell(40, 3, 0, 0, 0, 0, 40, 40);
  EXPECT_EQ(FindSymbolCellArea(40, 40, &oc, &orow, &box, &dev, &part, 0), 2);
  EXPECT_EQ(FindSymbolCellArea(40, 40, &oc, &orow, &box, &dev, &part, 1), 2);
  EXPECT_EQ(Messages(), (std::vector<long long>{122, 122, 109}));
}

// Exchanging the device changes just the device and part fields in the nine cells; bit 22 and the
// border bits stay. Clearing empties Leir but takes only the element's own bits from Halo, so the
// 0x1E and the wire word 3 remain in (9, 12).
TEST_F(SymbolCells, RewritingTheDeviceKeepsEdgesAndClearingKeepsPlaceAndWires) {
  MarkSymbolCells(12, 0, 0, 10, 10, 0);
  EXPECT_EQ(SetSymbolCellsDevice(10, 11, 12, 0, 99, 5, 0), 1) << "not the origin";
  ASSERT_EQ(SetSymbolCellsDevice(10, 10, 12, 0, 99, 5, 1), 0);
  for (int c = 9; c <= 11; ++c)
    for (int r = 10; r <= 12; ++r) {
      const uint32_t edge = (c != 10 || r != 11) ? (1u << 23) : 0u;
      EXPECT_EQ(Leir(c, r), Word(99, 5) | (1u << 22) | edge) << c << "," << r;
    }
  EXPECT_EQ(SetRectCellsDevice(7, 1, 9, 12, 11, 10), 0);
  EXPECT_EQ(Leir(9, 12), Word(7, 1) | (1u << 22) | (1u << 23));

  Halo(9, 12) |= 0x1Eu;  // place data
  Kieg(9, 12) = 3;       // wires
  ClearSymbolCells(9, 12, 11, 10);
  EXPECT_EQ(Halo(9, 12), 0x1Eu);
  EXPECT_EQ(Kieg(9, 12), 3u);
  EXPECT_EQ(Leir(10, 10), 0u);
  EXPECT_EQ(Halo(10, 10), 0u);
}

// The limits 400 and 245 themselves are still inside. Column 79 is x 395, so a reach of 5 just
// fits; row 48 is y 5, and a reach of 10 below it ends at -5.
TEST_F(SymbolCells, PlacementInsideTheSheet) {
  // The frame reaches 10 below and 5 either side of the placing point.
  struct Case {
    float right, lower;
    int column, row;
    int result;
    const char* why;
  };
  const Case kCases[] = {
      {5, -10, 79, 10, 0, "x reaches 400"},
      {5.1f, -10, 79, 10, 1, "x 400.1"},
      {5, -10, 10, 48, 1, "y below 0"},
      {5, -10, 10, 0, 0, "top row: y 245"},
  };
  for (const Case& c : kCases) {
    hubrix_double::Reset();
    for (int v = 0; v < 4; ++v) {
      common::FrameWorkRecord().frame.right[v] = c.right;
      common::FrameWorkRecord().frame.lower[v] = c.lower;
    }
    EXPECT_EQ(CheckSymbolPlacementFree(0, c.column, c.row), c.result) << c.why;
    EXPECT_EQ(Messages(), c.result ? std::vector<long long>{453} : std::vector<long long>{}) << c.why;
  }
  for (int v = 0; v < 4; ++v) common::FrameWorkRecord().frame.upper[v] = 0.1f;
  EXPECT_EQ(CheckSymbolPlacementFree(0, 10, 0), 1) << "y 245.1";
}

// A symbol on (c, 10) covers columns c - 1 to c + 1 and rows 10 to 12, so one bad cell is enough
// to refuse it: (30, 11) is its middle, (21, 12) and (16, 12) are corners. The place number starts
// at bit 2 of Halo, and bit 1 marks a place border.
TEST_F(SymbolCells, PlacementOnFreeCellsOfOnePlace) {
  GivePlaces(3);
  // Place 2 in columns 40 and beyond.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 40; c < kGridColumns; ++c) Halo(c, r) = 2u << 2;
  EXPECT_EQ(CheckSymbolPlacementFree(0, 40, 10), 1) << "straddles places 1 and 2";
  Halo(30, 11) |= 2u;  // an empty place-border cell
  EXPECT_EQ(CheckSymbolPlacementFree(0, 30, 10), 1);
  MarkSymbolCell(5, 1, 1, 0, 0, 0, 21, 12);
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 1);
  Halo(16, 12) = 1u << 16;  // a lone connection point
  EXPECT_EQ(CheckSymbolPlacementFree(0, 15, 10), 1);
  EXPECT_EQ(Messages(), (std::vector<long long>{390, 389, 370, 370}));
  EXPECT_EQ(CheckSymbolPlacementFree(0, 50, 10), 0);
  EXPECT_EQ(CheckBoxAreaFree(250, 195, 270, 180), 0) << "corners in either order";
  EXPECT_EQ(Messages().size(), 4u);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(Leir(c, r), c == 21 && r == 12 ? Word(5, 1) : 0u);
}

// Each wire is removed before the next is laid, so that a check sees a single cause. A wire may
// leave at a connection point or run along the bottom border; the other plain wires here give 385.
// A bus wire gives 455 even at a connection point.
TEST_F(SymbolCells, WiresAtTheBorderMeetConnectPoints) {
  // The symbol at cell (20, 10): its bottom border is row 12 (y 185), columns 19..21, with a
  // connection point at (100, 185).
  Kieg(20, 12) = kWireDown;  // a wire leaving the bottom border at the connection point
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 0);
  Kieg(20, 12) = 0;
  Kieg(21, 12) = kWireDown;  // one cell beside it
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 1);
  Kieg(21, 12) = 0;
  for (int c = 15; c <= 25; ++c) Kieg(c, 12) = kWireRight;  // along the bottom border
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 0);
  for (int c = 15; c <= 25; ++c) Kieg(c, 12) = 0;
  Kieg(21, 11) = kWireRight;  // a wire leaving the right border sideways: enters it
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 1);
  Kieg(21, 11) = 0;
  Kieg(21, 10) = kWireDown;  // a wire down the right border from its top corner
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 1) << "at the top border it enters";
  Kieg(21, 10) = 0;
  Kieg(20, 12) = kWireDown | (1u << 4);  // a bus wire at the connection point
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 1);
  EXPECT_EQ(Messages(), (std::vector<long long>{385, 385, 385, 455}));
  // The answer is 2 for a hit and 1 for a miss: x may be off by 0.05 but not by 0.2.
  EXPECT_EQ(IsSymbolConnectPointAt(-1, 0, 100, 195, 100.05, 185), 2);
  EXPECT_EQ(IsSymbolConnectPointAt(-1, 0, 100, 195, 100.2, 185), 1);
}

// The owner is meant for one message. A box uses and clears it, a beep leaves it, and a successful
// placement check clears it, so that a later message does not get a stale window.
TEST_F(SymbolCells, MessageOwnerAndBeep) {
  HWND owner = reinterpret_cast<HWND>(0x1234);
  SetGridMessageOwner(owner);
  ShowGridPlacementMessage(370);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[0], 0x1234);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[3], 16);
  EXPECT_EQ(GridMessageOwner(), nullptr) << "reset after the box";

  system.system_messages = 0;
  SetGridMessageOwner(owner);
  ShowGridPlacementMessage(370);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(GridMessageOwner(), owner) << "a beep leaves the owner";
  EXPECT_EQ(CheckSymbolPlacementFree(0, 20, 10), 0);
  EXPECT_EQ(GridMessageOwner(), nullptr) << "a good check resets it";
}

// From the lower left corner (50, 30), side -1 puts the first point at (50, 35), cell (10, 42).
// Side 32000 means the right side, so width 15 puts the second at (65, 35), cell (13, 42). The
// third would be cell (11, 43), but it has another owner and must not be marked.
TEST_F(SymbolCells, BoxTerminalPointsBecomeConnectPoints) {
  common::CurrentDevice().terminalPointCount = 3;
  DeviceTerminalPoint* p = common::CurrentBoxes().points;
  common::CurrentBoxes().boxes[0].width = 15;
  p[0].ownerBox = 1, p[0].side = -1, p[0].position = 5;     // left side
  p[1].ownerBox = 1, p[1].side = 32000, p[1].position = 5;  // right side
  p[2].ownerBox = 2, p[2].side = 5, p[2].position = 0;      // another box part
  MarkBoxDeviceCells(0, 0, 10, 43, 50, 30, 65, 45);
  EXPECT_TRUE(Halo(10, 42) & (1u << 16));
  EXPECT_TRUE(Halo(13, 42) & (1u << 16));
  EXPECT_FALSE(Halo(11, 43) & (1u << 16));
  EXPECT_EQ(IsSymbolConnectPointAt(0, 0, 50, 30, 65, 35), 2);
  EXPECT_EQ(IsSymbolConnectPointAt(0, 0, 50, 30, 55, 30), 1);
  // First argument 2 takes the points of owner 2, where 0 took those of owner 1, so the same place
  // is now a hit.
  EXPECT_EQ(IsSymbolConnectPointAt(2, 0, 50, 30, 55, 30), 2);
  // These records are shared between tests and this SetUp does not clear them itself, so the
  // points are removed here.
  memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
  common::CurrentDevice().terminalPointCount = 0;
}

}  // namespace
}  // namespace schemoratest
