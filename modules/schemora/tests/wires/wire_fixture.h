// The setting of the wire engine's tests: a circuit sheet with helpers that lay wires, bus wires,
// connection points and one-cell elements into its planes, and read back what was drawn.
#pragma once

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include <testsupport/sheet_fixture.h>

#include "wires/wire_connection.h"
#include "wires/wire_engine.h"

namespace schemoratest {

class WireFixture : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    // The wire command's state, as a module run starts with it (its cable mode is read once a run).
    schemora::WireConnection() = schemora::WireConnectionState();
    settings.connection_mark_radius = 1.5;
    drawcore::ClearDisplayList();
  }

  // A segment from the cell in the direction, stored where the grid stores it.
  void Lay(int c, int r, int d) {
    if (d < 0) {
      schemora::StepCellInWireDirection(&c, &r, d);
      d = -d;
    }
    Kieg(c, r) |= static_cast<uint32_t>(d);
  }
  // A straight run of n segments from the cell.
  void LayRun(int c, int r, int d, int n) {
    for (int i = 0; i < n; ++i) {
      Lay(c, r, d);
      schemora::StepCellInWireDirection(&c, &r, d);
    }
  }
  // A closed square of wires with its upper left corner at the cell.
  void LaySquare(int c, int r, int side) {
    LayRun(c, r, 2, side);
    LayRun(c + side, r, 1, side);
    LayRun(c + side, r + side, -2, side);
    LayRun(c, r + side, -1, side);
  }
  // Connection-point cells: a junction point, and a terminal of strip entry 0.
  void Junction(int c, int r) { Halo(c, r) |= 1u << 16; }
  void Terminal(int c, int r) {
    Halo(c, r) |= 1u << 16;
    Leir(c, r) = 2u << 3;
  }
  // An element cell of a part (a one-cell element is its own origin).
  void Element(int c, int r, int part, int device = 0) {
    Halo(c, r) |= 1u | (1u << 17);
    Leir(c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1);
  }
  // A bus-wire cell: horizontal or vertical, bus-wire index + 1.
  void Bus(int c, int r, bool vertical, int numberPlus1) {
    Kieg(c, r) |= (1u << 4) | (vertical ? 1u << 7 : 0u) | (static_cast<uint32_t>(numberPlus1) << 8);
  }

  // The lines drawn, as x1, y1, x2, y2.
  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> out;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == drawcore::DisplayOp::Line && i.points.size() == 2)
        out.push_back({i.points[0].x, i.points[0].y, i.points[1].x, i.points[1].y});
    return out;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == drawcore::DisplayOp::Text) out.push_back(i.text);
    return out;
  }
};

}  // namespace schemoratest
