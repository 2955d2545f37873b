// Wire runs of the sheet drawing: merged straight runs, breaks and shortening at terminals, and
// the bus-wire style.
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include <testsupport/sheet_fixture.h>

#include "libs/sheet/sheet_drawing.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

class SheetDrawing : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    settings.connection_mark_radius = 1.5;
    drawcore::ClearDisplayList();
  }
  // The lines drawn, as x1, y1, x2, y2.
  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> out;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == drawcore::DisplayOp::Line && i.points.size() == 2)
        out.push_back({i.points[0].x, i.points[0].y, i.points[1].x, i.points[1].y});
    return out;
  }
};

TEST_F(SheetDrawing, AHorizontalRunBreaksAtATerminalButNotAtAJunction) {
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = kWireRight;
  Halo(15, 10) = 1u << 16;
  Leir(15, 10) = 2u << 3;  // a terminal
  DrawSheetWires(3);
  const double r = 1.5, y = 195;
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{50, y, 75 - r, y}, {75 + r, y, 100, y}}));

  drawcore::ClearDisplayList();
  Leir(15, 10) = 0;  // a junction point
  DrawSheetWires(3);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{50, y, 100, y}}));
}

TEST_F(SheetDrawing, VerticalAndDiagonalWiresStopShortOfTerminals) {
  for (int r = 5; r < 8; ++r) Kieg(30, r) = kWireDown;
  Halo(30, 8) = 1u << 16;
  Leir(30, 8) = 1u << 3;  // a screw point at the run's end
  Kieg(40, 20) = kWireDownRight;
  Halo(41, 21) = 1u << 16;
  Leir(41, 21) = 1u << 3;
  DrawSheetWires(3);
  const double r = 1.5;
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{200, 145, 205 - r, 140 + r}, {150, 220, 150, 205 + r}}));
}

}  // namespace
}  // namespace schemoratest
