// The part and terminal-point list rows worked out without a window: a part's value lines and a
// terminal point's owner and sheet place.
#include <string.h>

#include <memory>

#include <gtest/gtest.h>

#include "common/project/designation_tools.h"
#include "devices/part_list_rows.h"
#include "grid/grid_point_input.h"

namespace schemoratest {
namespace {

using namespace schemora;

DevicePartRecord Part(int state, int page, int column, int row, int rotation) {
  DevicePartRecord p;
  memset(&p, 0, sizeof p);
  p.symbolNumber = 12;
  p.state = static_cast<int16_t>(state);
  p.pageNumber = static_cast<int16_t>(page);
  p.column = static_cast<int16_t>(column);
  p.row = static_cast<int16_t>(row);
  p.rotation = static_cast<int16_t>(rotation);
  p.terminalCount = 3;
  strcpy(p.freeText, "13-14");
  return p;
}

TEST(PartListRows, PlacedPartShowsPageGridPlaceInMillimetresAndTurn) {
  const auto lines = SymbolPartRowValues(Part(2, 4, 12, 7, 1), "Coil", 10);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "13-14");
  EXPECT_EQ(lines[1], "Coil");
  EXPECT_EQ(lines[2], "3. db");
  EXPECT_EQ(lines[3], "14. lap");
  char columnText[32], rowText[32];
  FormatSheetGridPosition(12, 7, sizeof columnText, columnText, rowText);
  EXPECT_EQ(lines[4], std::string(columnText) + " (60mm)");
  EXPECT_EQ(lines[5], std::string(rowText) + " (210mm)");
  EXPECT_EQ(lines[6], "90 fok");
}

TEST(PartListRows, UnplacedPartShowsNoPageAndOddTurnsShowZero) {
  const auto unplaced = SymbolPartRowValues(Part(0, 4, 12, 7, 1), "Coil", 10);
  ASSERT_EQ(unplaced.size(), 4u);
  EXPECT_EQ(unplaced[3], "Nincs");
  struct Case { int rotation; const char* text; };
  for (const Case& c : {Case{0, "0 fok"}, Case{2, "180 fok"}, Case{3, "270 fok"}, Case{9, "0 fok"}, Case{-1, "0 fok"}}) {
    EXPECT_EQ(SymbolPartRowValues(Part(2, 1, 0, 0, c.rotation), "", 0).back(), c.text) << c.rotation;
  }
}

struct BoxFixture {
  std::unique_ptr<DeviceBoxTable> table{new DeviceBoxTable()};
  DeviceTerminalPoint point{};
  BoxFixture(int page, int column, int row, int width) {
    memset(table.get(), 0, sizeof *table);
    DeviceBoxPart& b = table->boxes[1];
    b.pageNumber = static_cast<int16_t>(page);
    b.column = static_cast<int16_t>(column);
    b.row = static_cast<int16_t>(row);
    b.width = static_cast<int16_t>(width);
    memset(&point, 0, sizeof point);
    point.ownerBox = 2;
  }
};

TEST(PartListRows, TerminalPointPlaceFollowsItsBoxSideAndOffsets) {
  struct Case {
    int side, position;
    int column, row;
    const char* why;
  };
  // Box part 2 at column 20, row 13 of page 3, 30 units wide.
  const Case kCases[] = {
      {12, 7, 22, 12, "on a horizontal side: x and y offsets in fifths, truncated"},
      {32000, 5, 26, 12, "right side: the box's width, not the side mark"},
      {-1, 5, 20, 12, "left side: the origin column"},
      {4, 0, 20, 13, "no y offset: the box's row"},
      {4, -7, 20, 13, "a negative y offset does not move the row"},
  };
  for (const Case& c : kCases) {
    BoxFixture f(3, 20, 13, 30);
    f.point.side = static_cast<int16_t>(c.side);
    f.point.position = static_cast<int16_t>(c.position);
    TerminalSheetPlace place{};
    ASSERT_TRUE(TerminalPointSheetPlace(*f.table, f.point, 100, &place)) << c.why;
    EXPECT_EQ(place.owner, 2) << c.why;
    EXPECT_EQ(place.page, 103) << c.why;
    EXPECT_EQ(place.column, c.column) << c.why;
    EXPECT_EQ(place.row, c.row) << c.why;
  }
}

TEST(PartListRows, TerminalPointOwnerTextsAndPointsWithoutBox) {
  BoxFixture f(3, 20, 10, 30);
  f.point.side = 12;
  f.point.position = 7;
  const TerminalPlaceTexts texts = TerminalPointPlaceTexts(*f.table, f.point, 5);
  EXPECT_EQ(texts.owner, "( 2): ");
  char expected[40] = "";
  FormatGridPositionText(8, 22, 9, expected);
  EXPECT_EQ(texts.place, expected);

  f.point.ownerBox = 0;
  const TerminalPlaceTexts none = TerminalPointPlaceTexts(*f.table, f.point, 5);
  EXPECT_TRUE(none.owner.empty());
  EXPECT_TRUE(none.place.empty());

  // An owner beyond the box parts reads box part 1.
  f.table->boxes[0].column = 40;
  f.point.ownerBox = DEVICE_BOX_PARTS + 1;
  TerminalSheetPlace place{};
  ASSERT_TRUE(TerminalPointSheetPlace(*f.table, f.point, 0, &place));
  EXPECT_EQ(place.owner, 1);
  EXPECT_EQ(place.column, 42);
}

}  // namespace
}  // namespace schemoratest
