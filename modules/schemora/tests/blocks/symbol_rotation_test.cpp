// Command 13042: the half turn of a placed symbol and its box "SzimbolForg".
#include <string.h>

#include <gtest/gtest.h>

#include "block_fixture.h"
#include "common/devices/device_model.h"
#include "common/devices/part_placement.h"
#include "common/masterdata/symbol_graphics.h"

namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;

// Turns a placed part by 180 degrees and checks where its origin lands, which box is shown and
// whether the command goes on. Parts and wires are laid into the grid planes, an answer for the
// box is queued, and the turn is then made directly through TurnElementHalf or by a click while
// the command runs. The answer has to be queued before each turn, because the box comes up inside
// it. The outcome is read from the planes and from the shared SymbolRotation state. The last test
// checks the part record filled from the frame of the new rotation.
class SymbolHalfTurn : public schemoratest::BlockFixture {
 protected:
  // The origin and rotation of device 5's part 1.
  std::vector<int> Origin() {
    // The origin is the cell with bits 0 and 17 set. An empty result means there is none, so a
    // comparison fails cleanly.
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if ((Halo(c, r) & 1u) && (Halo(c, r) & (1u << 17)) && CellDevice(c, r) == 5) return {c, r, CellRotation(c, r)};
    return {};
  }
};

// A cell is mirrored through the middle of the part: columns 20 to 24 take 20 to 24, rows 10 to 11
// take 10 to 11. The rotation grows by 2 and wraps at 4, so the second turn restores it. That turn
// must be given the new origin.
TEST_F(SymbolHalfTurn, TwoHalfTurnsBringAnElementBack) {
  for (int start : {0, 1}) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    Part(5, 1, 20, 10, 24, 11);
    for (int r = 10; r <= 11; ++r)
      for (int c = 20; c <= 24; ++c) Halo(c, r) |= static_cast<uint32_t>(start) << 18;
    AnswerNextDialog("SzimbolForg", IDOK);
    ASSERT_EQ(TurnElementHalf(20, 10, 5, 1), 1);
    EXPECT_EQ(Origin(), (std::vector<int>{24, 11, start + 2})) << "mirrored through the centre";
    AnswerNextDialog("SzimbolForg", IDOK);
    ASSERT_EQ(TurnElementHalf(24, 11, 5, 1), 1);
    EXPECT_EQ(Origin(), (std::vector<int>{20, 10, start})) << start;
  }
}

TEST_F(SymbolHalfTurn, WireEndsOnTheTurnedOutlineShowTheStopBox) {
  Part(5, 1, 20, 10, 24, 11);
  LayRun(15, 10, 2, 5);   // ends at (20, 10)
  LayRun(24, 15, -1, 4);  // ends at (24, 11)
  StartSymbolRotation();
  // Button 7 is the standard IDNO.
  AnswerNextDialog("SzimbolForg", 7);
  // A cell inside the part but not its origin, so the command has to find the origin itself.
  Click(22, 10);
  const SymbolRotationState& s = SymbolRotation();
  EXPECT_EQ(s.affectedRuns, 2);
  EXPECT_STREQ(s.icon, "IconStop");
  EXPECT_TRUE(s.checkShown);
  EXPECT_EQ(s.cursorButton, 7);
  EXPECT_EQ(Origin(), (std::vector<int>{20, 10, 0})) << "button 7 keeps the symbol";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "and waits for the next pick";
  AnswerNextDialog("SzimbolForg", IDCANCEL);
  Click(22, 10);
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "Cancel ends the command";
  EXPECT_EQ(Origin(), (std::vector<int>{20, 10, 0}));
}

TEST_F(SymbolHalfTurn, WithoutAffectedWiresTheBoxAsks) {
  Part(5, 1, 20, 10, 24, 11);
  AnswerNextDialog("SzimbolForg", IDOK);
  ASSERT_EQ(TurnElementHalf(20, 10, 5, 1), 1);
  EXPECT_STREQ(SymbolRotation().icon, "IconQuest");
  EXPECT_FALSE(SymbolRotation().checkShown);
  EXPECT_EQ(SymbolRotation().cursorButton, IDOK);
}

TEST_F(SymbolHalfTurn, APickThatIsNoSymbolBeeps) {
  StartSymbolRotation();
  // A failed pick is no reason to end the command; it keeps waiting.
  Click(40, 40);
  EXPECT_GE(Beeps(), 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
}


TEST_F(SymbolHalfTurn, ThePartTakesTheFramesDataOfItsNewRotation) {
  SymbolFrameRecord& f = common::FrameWorkRecord();
  const SymbolFrameRecord kept = f;
  // Everything but rotation 2 is zero, so the values found below can only have been read at that
  // index.
  memset(&f, 0, sizeof f);
  f.connectPointCount = 2;
  f.frame.left[2] = -3, f.frame.lower[2] = -7, f.frame.right[2] = 4, f.frame.upper[2] = 8;
  f.deviceSign[2] = TextPlacement{-9, 1, 90, 0};
  f.pageReference[2] = TextPlacement{2, -11, 0, 0};
  f.freeText[2] = TextPlacement{6, 6, 0, 0};
  f.connectPoints[1].position[2][0] = 5, f.connectPoints[1].position[2][1] = -10;
  f.connectPoints[1].name[2] = TextPlacement{6, -9, 90, 0};
  plan.current_page = 4;
  SetDevicePartPlacement(7, 9, 0, 2);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_EQ((std::vector<int>{p.pageNumber, p.column, p.row, p.rotation}), (std::vector<int>{4, 7, 9, 2}));
  EXPECT_EQ((std::vector<float>(p.rect, p.rect + 4)), (std::vector<float>{-3, -7, 4, 8}));
  EXPECT_EQ((std::vector<float>{p.signX, p.signY, p.signAngle}), (std::vector<float>{-9, 1, 90}));
  EXPECT_EQ((std::vector<float>{p.referenceX, p.referenceY, p.freeX}), (std::vector<float>{2, -11, 6}));
  const DeviceTerminal& t = p.terminals[1];
  EXPECT_EQ((std::vector<float>{t.x, t.y, t.nameX, t.nameY, t.nameAngle}), (std::vector<float>{5, -10, 6, -9, 90}));
  // The work record is shared, so its former contents are put back for later tests.
  f = kept;
}

}  // namespace
