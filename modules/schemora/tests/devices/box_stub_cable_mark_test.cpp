// The wire stub of a moved box terminal point and the cable mark of its old wire: the mark on the
// old wire is noted, the stub's cable mode pass makes a new mark cell, and that cell takes the old
// mark's data, its cable number only while the cable still runs between the stub's two places.
#include <vector>

#include "../cables/cable_fixture.h"
#include "devices/box_terminal_move.h"
#include "devices/box_terminal_sequence.h"
#include "wires/cable_marks.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxStubCableMark : public CableFixture {
 protected:
  // Places 1 (columns 5..15) and 2 (columns 25..35) on rows 15..25, their edges flagged; a
  // connection point in place 1 at (10, 20) and the box point's cell at (30, 20) in place 2; an
  // old wire on row 24 from column 20 to the box cell (30, 24) with a cable mark at (24, 24).
  void Sheet(int cable) {
    for (auto& p : planes) p.assign(kGridCells, 0);
    for (int place : {1, 2}) {
      const int c1 = place == 1 ? 5 : 25, c2 = c1 + 10;
      PlaceArea(place, c1, 15, c2, 25);
      for (int r = 15; r <= 25; ++r)
        for (int c = c1; c <= c2; ++c)
          if (c == c1 || c == c2 || r == 15 || r == 25) Halo(c, r) |= 1u << 1;
    }
    Halo(10, 20) |= 1u << 16;
    Halo(30, 20) |= 1u << 16;
    for (int c = 20; c < 30; ++c) Kieg(c, 24) |= 2u;
    Halo(20, 24) |= 1u << 16;
    Halo(30, 24) |= 1u << 16;
    Mark(24, 24, 1, cable, 70, 2);
    Halo(24, 24) |= 1u << 18;  // turned once
    Wire(24, 24) |= 5u;        // cable and core entered
  }
};

TEST_F(BoxStubCableMark, TheStubsNewMarkTakesTheOldMarkAndItsCableOnlyBetweenTheSamePlaces) {
  struct Case {
    int cable, start, end;
    bool kept;
    const char* why;
  } cases[] = {
      {3, 1, 2, true, "the cable between the stub's places"},
      {3, 2, 1, true, "the same places the other way round"},
      {3, 2, 2, false, "the cable runs elsewhere"},
      {0, 1, 2, false, "the old mark had no cable"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(LoadPlaceCableTable(1), 0);
    StoreCable(2, c.start, c.end, 4, "W3");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    Sheet(c.cable);
    const BoxCableMarkNote note = RedrawBoxCellWireRuns(30, 24);
    ASSERT_EQ(note.valid, 1) << c.why;
    EXPECT_EQ(note.column, 24);
    EXPECT_EQ(note.row, 24);
    EXPECT_EQ(note.cable, c.cable);
    EXPECT_EQ(note.core, 70);
    EXPECT_EQ(note.rotation, 1);

    ASSERT_EQ(DrawBoxWireStubRun(3, 50, 145, 150, 145, 1), 1) << c.why;
    int mc = 0, mr = 0;
    ASSERT_EQ(EnterWireStub(&mc, &mr), 1) << c.why << ": the stub leaves place 1";
    ASSERT_EQ(mc, 15);
    ASSERT_EQ(mr, 20);
    CarryCableMarkToCell(note, mc, mr);
    const uint32_t wire = Wire(mc, mr);
    EXPECT_EQ((Leir(mc, mr) >> 1) & 0xFFu, 252u) << c.why << ": still a cable mark";
    EXPECT_EQ((Halo(mc, mr) >> 18) & 3u, 1u) << c.why << ": the rotation";
    EXPECT_EQ((wire >> 3) & 0x3Fu, 2u) << c.why << ": the letter";
    EXPECT_EQ(wire & 7u, c.kept ? 5u : 4u) << c.why << ": the entered flags";
    EXPECT_EQ(sheet::GetCableNumberBits(wire), c.kept ? 3 : 0) << c.why;
    EXPECT_EQ(sheet::GetCellCableCore(mc, mr), 70) << c.why;
    EXPECT_EQ((wire >> 25) & 0x7Fu, 1u) << c.why << ": the field";
  }
}

TEST_F(BoxStubCableMark, NoMarkIsNotedOnAWireWithoutOne) {
  Sheet(3);
  Leir(24, 24) = 0;
  Halo(24, 24) = 0;
  Wire(24, 24) = 0;
  EXPECT_EQ(RedrawBoxCellWireRuns(30, 24).valid, 0);
  EXPECT_EQ(RedrawBoxCellWireRuns(12, 12).valid, 0) << "no wire at the cell";
}

}  // namespace
}  // namespace schemoratest
