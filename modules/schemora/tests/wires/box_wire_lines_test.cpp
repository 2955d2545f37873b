// The box commands' wire work: the drawn wire lines inside a box deleted, and the wires that met
// a shrunk box's old border continued through the freed cells with their drawn lines stretched.
#include <vector>

#include <drawcore/testing.h>

#include "devices/box_resize.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "wire_fixture.h"
#include "wires/wire_lines.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxWireLines : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    DrawingDataAdress(1);
    grafik_layers_clear();
    WireLines() = WireLineState();
    WireLines().currentLayer = 1;
  }
  void WriteLine(int graphic, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphic);
    SetWriteLayer(2);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  // The graphic type and the points of every line record.
  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> out;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_LINE || !record_data_read(DC_REC_LINE)) continue;
      std::vector<double> line{static_cast<double>(GetGrafikType())};
      for (int i = 0; i < host->drawing_settings->elementPointCount; ++i) {
        line.push_back(host->drawing_settings->elementPoints[i].x);
        line.push_back(host->drawing_settings->elementPoints[i].y);
      }
      out.push_back(line);
    }
    return out;
  }
  static uint32_t Kieg(int c, int r) { return sheet::CellWord(sheet::Plane::Kieg, c, r); }
  static void Down(int c, int r) { sheet::SetCellBits(sheet::Plane::Kieg, c, r, sheet::kWireDown, sheet::kWireDown); }
  static void Right(int c, int r) { sheet::SetCellBits(sheet::Plane::Kieg, c, r, sheet::kWireRight, sheet::kWireRight); }
};

TEST_F(BoxWireLines, OnlyWireLinesWhollyInsideTheAreaAreDeleted) {
  WriteLine(800003, {{55, 185}, {70, 185}});   // inside (50, 180)..(80, 200)
  WriteLine(800004, {{40, 190}, {60, 190}});   // leaves the area
  WriteLine(700000, {{55, 195}, {60, 195}});   // inside, but no wire line
  WriteLine(800127, {{50, 180}, {80, 200}});   // on the border: inside
  EXPECT_EQ(DeleteWireLineRecordsInArea(80, 200, 50, 180), 2) << "corners in either order";
  const std::vector<std::vector<double>> left = Lines();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0][0], 800004);
  EXPECT_EQ(left[1][0], 700000);
}

TEST_F(BoxWireLines, WiresAtTheOldBorderRunOnThroughTheFreedCells) {
  // A box's top moved down from row 9 to row 11 (freed rows 9..10): a wire came down from row 7
  // onto the old top at column 13; its drawn line ended at (65, 200).
  Down(13, 7);
  Down(13, 8);
  WriteLine(800002, {{65, 210}, {65, 200}});
  ExtendWiresIntoFreedCells(10, 10, 16, 9, 1);
  for (int r = 7; r <= 10; ++r) EXPECT_TRUE(Kieg(13, r) & sheet::kWireDown) << r;
  EXPECT_FALSE(Kieg(13, 11) & sheet::kWireDown) << "the wire ends at the new top";
  EXPECT_FALSE(Kieg(12, 9) & sheet::kWireDown) << "no wire came down there";
  std::vector<std::vector<double>> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (std::vector<double>{800002, 65, 210, 65, 190})) << "the line's end moved down two rows";

  // The right side moved left from column 16 to column 14 (freed columns 15..16): a wire left the
  // old right side at row 12 to the right.
  Right(16, 12);
  ExtendWiresIntoFreedCells(15, 12, 16, 12, -2);
  for (int c = 14; c <= 16; ++c) EXPECT_TRUE(Kieg(c, 12) & sheet::kWireRight) << c;
  EXPECT_FALSE(Kieg(13, 12) & sheet::kWireRight);
}

TEST_F(BoxWireLines, AWireAcrossAFreedColumnIsJoinedThroughIt) {
  // The left side moved right from column 10 to 12 (freed columns 10..11, rows 9..12): a wire
  // came down onto the old top at column 10 and another left the old bottom there; their drawn
  // lines ended at (50, 200) and (50, 185).
  Down(10, 8);
  Down(10, 12);
  WriteLine(800005, {{50, 205}, {50, 200}});
  WriteLine(800006, {{50, 175}, {50, 185}});
  ExtendWiresIntoFreedCells(10, 12, 11, 9, 2);
  for (int r = 8; r <= 12; ++r) EXPECT_TRUE(Kieg(10, r) & sheet::kWireDown) << r;
  EXPECT_FALSE(Kieg(11, 9) & sheet::kWireDown) << "no wire crossed column 11";
  const std::vector<std::vector<double>> lines = Lines();
  ASSERT_EQ(lines.size(), 1u) << "the two lines are one";
  EXPECT_EQ(std::vector<double>(lines[0].begin() + 1, lines[0].end()),
            (std::vector<double>{50, 175, 50, 200, 50, 205}));
}

}  // namespace
}  // namespace schemoratest
