// The cell markers under a symbol following the pointer: the colours of the cells it would cover
// (outside the sheet, a place border, another place, a taken cell, a bus wire) and the red crosses
// where a wire would be cut on its outline.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/sheet_fixture.h>

#include "common/masterdata/symbol_graphics.h"
#include "libs/sheet/symbol_cells.h"
#include "newdevice/part_placement.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

constexpr unsigned kOutside = 0xACBAEA, kBorder = 0xACBAEA, kOtherPlace = 0x62C8F8, kTaken = 0x5A80FD;

struct PlacementMarkersMarker {
  double x, y;
  unsigned colour;
  bool operator==(const PlacementMarkersMarker& o) const { return x == o.x && y == o.y && colour == o.colour; }
  bool operator<(const PlacementMarkersMarker& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : colour < o.colour; }
};

class PlacementMarkers : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    saved = common::FrameWorkRecord();
    // 10 wide and 10 high above its placing point, connection points in the middle of its bottom
    // and top borders.
    SymbolFrameRecord& f = common::FrameWorkRecord();
    memset(&f, 0, sizeof f);
    for (int v = 0; v < 4; ++v) {
      f.frame.left[v] = -5;
      f.frame.lower[v] = -10;
      f.frame.right[v] = 5;
      f.frame.upper[v] = 0;
      f.connectPoints[0].position[v][1] = -10;
    }
    f.connectPointCount = 2;
    KeepPlacementFrame();
    memset(&common::FrameWorkRecord(), 0, sizeof common::FrameWorkRecord());  // the markers use the kept one
    ScreenON();
    drawcore::ClearDisplayList();
  }
  void TearDown() override {
    common::FrameWorkRecord() = saved;
    testsupport::SheetFixture::TearDown();
  }
  // Draws the markers at the cell's point and returns the squares (by centre) and the crosses.
  void Draw(int column, int row) {
    double x = 0, y = 0;
    CellToPoint(column, row, &x, &y);
    drawcore::ClearDisplayList();
    DrawPlacementCellMarkers(0, x, y);
    squares.clear();
    crosses.clear();
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
      if (d.op == drawcore::DisplayOp::FilledPolygon && d.points.size() == 5) {
        squares.push_back({d.points[0].x + 2.5, d.points[0].y + 2.5, d.colour});
        EXPECT_NEAR(d.points[2].x - d.points[0].x, 5, 1e-9);
        EXPECT_NEAR(d.points[2].y - d.points[0].y, 5, 1e-9);
      } else if (d.op == drawcore::DisplayOp::Line && d.points.size() == 2) {
        EXPECT_EQ(d.colour, 0xFFu) << "red";
        EXPECT_NEAR(fabs(d.points[1].x - d.points[0].x), 1.5, 1e-9);
        crosses.push_back({(d.points[0].x + d.points[1].x) / 2, (d.points[0].y + d.points[1].y) / 2, d.colour});
      }
    }
    std::sort(squares.begin(), squares.end());
    std::sort(crosses.begin(), crosses.end());
  }
  SymbolFrameRecord saved;
  std::vector<PlacementMarkersMarker> squares, crosses;
};

TEST_F(PlacementMarkers, FreeCellsOfOnePlaceGetNoMarker) {
  Draw(20, 10);
  EXPECT_TRUE(squares.empty());
  EXPECT_TRUE(crosses.empty());
}

TEST_F(PlacementMarkers, EachKindOfCellGetsItsColour) {
  // The symbol at cell (20, 10), point (100, 195): it covers x 95..105, y 185..195.
  GivePlaces(3);
  for (int r = 0; r < kGridRows; ++r) Halo(21, r) = 2u << 2;  // column 21 belongs to place 2
  Halo(21, 12) |= 1u;                                         // a symbol there as well
  Halo(19, 11) |= 2u;                                         // a place border
  Kieg(20, 11) = kWireDown | (1u << 4);                      // a bus wire inside
  Draw(20, 10);
  std::vector<PlacementMarkersMarker> expected = {{95, 190, kBorder},     {100, 190, kTaken},      {105, 195, kOtherPlace},
                                  {105, 190, kOtherPlace}, {105, 185, kTaken}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(squares, expected);
}

TEST_F(PlacementMarkers, PointsOutsideTheSheetAreMarked) {
  Draw(0, 10);  // x -5..5
  ASSERT_EQ(squares.size(), 3u);
  for (const PlacementMarkersMarker& m : squares) {
    EXPECT_EQ(m.x, -5);
    EXPECT_EQ(m.colour, kOutside);
  }
}

TEST_F(PlacementMarkers, AWireCutOnTheOutlineGetsARedCross) {
  // The bottom border is row 12 (y 185) with the connection point at (100, 185).
  Kieg(20, 12) = kWireDown;   // at the connection point: connected
  Kieg(19, 12) = kWireRight;  // along the bottom border
  Kieg(21, 12) = kWireDown;   // beside the connection point: cut
  Kieg(21, 11) = kWireRight;  // leaving the right border sideways: cut
  Draw(20, 10);
  const std::vector<PlacementMarkersMarker> expected = {{105, 185, 0xFF}, {105, 185, 0xFF}, {105, 190, 0xFF}, {105, 190, 0xFF}};
  EXPECT_EQ(crosses, expected) << "two strokes at each cut";
  EXPECT_TRUE(squares.empty()) << "plain wires take no cell";
  Kieg(21, 12) = kWireDown | (1u << 4);  // a bus wire there is no cut
  Kieg(21, 11) = 0;
  Draw(20, 10);
  EXPECT_TRUE(crosses.empty());
}

}  // namespace
}  // namespace schemoratest
