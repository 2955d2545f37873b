// The collection of terminal cells on fixture pages into the strips of the terminal connection
// list: fixed terminals and their further appearances, bridges of two-cell terminals, the levels
// of a multi-level terminal, the side blocks of a two-cell terminal, unnumbered terminals sharing
// a bus wire, and the position clamps.
#include <string.h>

#include <string>
#include <vector>

#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "strip_fixture.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_lists.h"
#include "terminals/terminal_slot.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr uint32_t kLeirFixed = 1u << 1;
constexpr uint32_t kLeirPairMember = 1u << 29;
constexpr uint32_t kLeirPairFirst = 1u << 30;
constexpr uint32_t kHaloTurned180 = 1u << 19;

class TerminalCollection : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();
    TerminalStripList& list = StripList();
    list.type_numbers[0] = 1;  // kind 2: single level
    list.type_numbers[1] = 2;  // kind 3: three levels
    list.level_data[1][0] = 3;
    ResetTerminalConnectionList(2);
  }
  // A new page: every cell cleared.
  void NewPage() {
    for (auto& p : planes) p.assign(kGridCells, 0);
  }
  // A terminal cell of kind `kind` with the label; `number` fixed when positive or `fixed` is set.
  void Cell(int c, int r, const char* label = "", int number = -1, int kind = 2) {
    Halo(c, r) |= kConnectPoint;
    Leir(c, r) = static_cast<uint32_t>(kind) << 3;
    if (number >= 0) Leir(c, r) |= kLeirFixed | (static_cast<uint32_t>(number) << 8);
    uint32_t text = 0;
    for (int i = 0; i < 4 && label[i]; ++i) text |= static_cast<uint32_t>(static_cast<uint8_t>(label[i])) << (8 * i);
    Term(c, r) = text;
  }
  // Bridge numbers into LOG_Wire: side 1 = B (bits 7-13), side 2 = D (21-27), side 3 = A (0-6),
  // side 4 = C (14-20).
  void CellBridge(int c, int r, int side, int number) {
    static const int kShift[5] = {0, 7, 21, 0, 14};
    Wire(c, r) |= static_cast<uint32_t>(number) << kShift[side];
  }
  // A two-cell terminal: the first cell at (c, r), its partner below.
  void TwoCell(int c, int r, bool turned) {
    Cell(c, r);
    Cell(c, r + 1);
    Leir(c, r) |= kLeirPairFirst;
    Leir(c, r + 1) |= kLeirPairMember;
    if (turned) Halo(c, r) |= kHaloTurned180;
  }
  void ScrewPoint(int c, int r) {
    Halo(c, r) |= kConnectPoint;
    Leir(c, r) = 1u << 3;
  }
  void CollectPage(int page) { CollectPageTerminals(page); }
  // The next case of a table: the list made anew.
  void Again() {
    DataBaseUnitClose(common::fieldfiles::kConectionUnit);
    ResetTerminalConnectionList(2);
  }
  // The strip (place 1, strip 1) as collected.
  TerminalStripBuffer& Collected(int place = 1, int stripNumber = 1) {
    SwitchLoadedTerminalStrip(place, stripNumber);
    return common::StripBuffer();
  }
  static TerminalSlot At(TerminalStripBuffer& s, int i) { return TerminalSlot(s.terminals[i]); }
};

TEST_F(TerminalCollection, AFixedTerminalTakesFourAppearancesAndTheFifthBecomesASlotOfItsOwn) {
  for (int page = 1; page <= 5; ++page) {
    NewPage();
    Cell(10 + page, 5, "7", 3);
    CollectPage(page);
  }
  TerminalStripBuffer& s = Collected();
  ASSERT_EQ(s.header.count, 4);
  TerminalSlot fixed = At(s, 2);
  EXPECT_TRUE(fixed.Fixed());
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(fixed.Page(0, a), a + 1);
    EXPECT_EQ(fixed.Column(0, a), 11 + a);
  }
  EXPECT_FALSE(At(s, 0).Present());
  EXPECT_FALSE(At(s, 1).Present());
  TerminalSlot fifth = At(s, 3);
  EXPECT_TRUE(fifth.Present()) << "appended after the last slot";
  EXPECT_EQ(fifth.Page(0, 0), 5);
  EXPECT_EQ(fifth.Page(0, 1), -1);
  EXPECT_EQ(Messages(Report(), kMessageTooManyAppearances), 1);
}

TEST_F(TerminalCollection, ASecondSide2BridgeOfAFixedTerminalIsReportedAtTheFirstAndTheFirstStays) {
  Cell(10, 5, "1", 2);
  CellBridge(10, 5, 2, 4);
  CollectPage(1);
  NewPage();
  Cell(20, 8, "1", 2);
  CellBridge(20, 8, 2, 6);
  CellBridge(20, 8, 1, 9);
  CollectPage(2);
  TerminalSlot slot = At(Collected(), 1);
  EXPECT_EQ(slot.Bridge(0, 2), 4);
  EXPECT_EQ(slot.BridgePage(0, 2), 1);
  EXPECT_EQ(slot.Bridge(0, 1), 9) << "a side without a number takes the new one";
  EXPECT_EQ(slot.BridgePage(0, 1), 2);
  EXPECT_EQ(slot.BridgeAppearance(0, 1), 1);
  const std::vector<std::string> report = Report();
  EXPECT_EQ(Messages(report, 790), 1);
  EXPECT_EQ(Messages(report, 789), 0);
  EXPECT_EQ(Containing(report, "Els\xf5 h\xed" "d:"), 1) << "the locator line of the first appearance";
}

TEST_F(TerminalCollection, ATurnedTwoCellTerminalTakesSides1And3FromItsPartner) {
  struct Case {
    bool turned;
    int side1, side3, side2, side4;
  };
  for (const Case& c : {Case{true, 21, 23, 12, 14}, Case{false, 11, 13, 22, 24}}) {
    Again();
    NewPage();
    TwoCell(10, 5, c.turned);
    for (int side = 1; side <= 4; ++side) {
      CellBridge(10, 5, side, 10 + side);  // the first cell: 11..14
      CellBridge(10, 6, side, 20 + side);  // the partner: 21..24
    }
    Kieg(10, 5) |= 1u << 6;  // side 3's end mark on the first cell only
    Kieg(10, 6) |= 1u << 6;
    CollectPage(1);
    TerminalStripBuffer& s = Collected();
    ASSERT_EQ(s.header.count, 1) << "the partner cell is no terminal of its own";
    TerminalSlot slot = At(s, 0);
    EXPECT_EQ(slot.Bridge(0, 1), c.side1) << c.turned;
    EXPECT_EQ(slot.Bridge(0, 3), c.side3);
    EXPECT_EQ(slot.Bridge(0, 2), c.side2);
    EXPECT_EQ(slot.Bridge(0, 4), c.side4);
    EXPECT_EQ(slot.TwoCellFlags(0) & kTurned180, c.turned ? kTurned180 : 0);
    EXPECT_EQ(slot.SideCode(0, 3), 0) << "drawn with its end mark";
    EXPECT_EQ(slot.SideCode(0, 4), 5) << "drawn without";
  }
}

TEST_F(TerminalCollection, TheLevelsOfAMultiLevelTerminalJoinWhenTheirLabelsAgree) {
  struct Case {
    const char* labels[3];
    int slots;
  };
  for (const Case& c : {Case{{"4", "4", "4"}, 1}, Case{{"4", "5", "6"}, 3}}) {
    Again();
    for (int level = 0; level < 3; ++level) {
      NewPage();
      Cell(30, 10, c.labels[level], -1, 3);
      Halo(30, 10) |= static_cast<uint32_t>(level) << 20;
      CollectPage(level + 1);
    }
    TerminalStripBuffer& s = Collected();
    ASSERT_EQ(s.header.count, c.slots) << c.labels[1];
    if (c.slots == 1) {
      TerminalSlot slot = At(s, 0);
      EXPECT_EQ(slot.LevelCount(), 3);
      for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(slot.Page(e, 0), e + 1);
        EXPECT_EQ(slot.LabelText(e), "4");
      }
    }
  }
}

TEST_F(TerminalCollection, ATwoCellTerminalKeepsItsPartnersBlocksAndReportsAThirdWire) {
  TwoCell(10, 10, false);
  // Three wires at the first cell, to the left, up and to the right.
  Across(5, 10, 10);
  ScrewPoint(5, 10);
  Down(10, 6, 10);
  ScrewPoint(10, 6);
  Across(10, 15, 10);
  ScrewPoint(15, 10);
  // One wire at the partner, to the right.
  Across(10, 15, 11);
  ScrewPoint(15, 11);
  CollectPage(1);
  TerminalSlot slot = At(Collected(), 0);
  int screw = 0;
  for (int k = 0; k < 4; ++k) screw += slot.SideBlock(0, k)[0] == 8;
  EXPECT_EQ(screw, 3) << "two of the first cell and the partner's";
  EXPECT_EQ(slot.SideBlock(0, 0)[0], 8);
  EXPECT_EQ(slot.SideBlock(0, 1)[0], 8);
  for (int k = 0; k < 4; ++k) EXPECT_NE(slot.SideBlock(0, k)[0], kSideBlockReserved) << "reservations released";
  const std::vector<std::string> report = Report();
  EXPECT_EQ(Messages(report, kMessageNoFreeTwoCellConnection), 1);
  EXPECT_EQ(Messages(report, kMessageNoFreeConnection), 0);
}

TEST_F(TerminalCollection, UnnumberedTerminalsOnABusWireShareASlotUpToTheConnectionLimit) {
  settings.merge_level_kind2 = 2;
  for (int page = 1; page <= 3; ++page) {
    NewPage();
    // Bus wire 7 along row 10, the terminal on it with one wire down to a screw point.
    for (int c = 0; c < 30; ++c) Kieg(c, 10) |= (1u << 4) | (8u << 8) | (c < 29 ? 2u : 0u);
    Cell(10, 10);
    Down(10, 10, 14);
    ScrewPoint(10, 14);
    CollectPage(page);
  }
  TerminalStripBuffer& s = Collected();
  ASSERT_EQ(s.header.count, 2);
  TerminalSlot shared = At(s, 0);
  EXPECT_EQ(shared.BusWire(0), 7);
  EXPECT_EQ(shared.Page(0, 0), 1);
  EXPECT_EQ(shared.Page(0, 1), 2);
  EXPECT_EQ(shared.Page(0, 2), -1);
  EXPECT_EQ(At(s, 1).Page(0, 0), 3) << "the third drawing would pass the limit";
}

TEST_F(TerminalCollection, PositionsBelowOneAndAbove1021AreClamped) {
  Cell(10, 5, "A", 0);
  Cell(20, 5, "B", 1023);
  CollectPage(1);
  TerminalStripBuffer& s = Collected();
  ASSERT_EQ(s.header.count, kMaxStripSlots);
  EXPECT_EQ(At(s, 0).LabelText(0), "A");
  EXPECT_TRUE(At(s, 0).Fixed());
  EXPECT_EQ(At(s, kMaxStripSlots - 1).LabelText(0), "B");
  EXPECT_FALSE(At(s, 1).Present()) << "the slots between are empty";
}

TEST_F(TerminalCollection, AFixedTerminalMovesTheTerminalInItsSlotToTheFirstEmptyOne) {
  Cell(10, 5, "U");  // unnumbered: slot 1
  Cell(20, 5, "F", 1);
  CollectPage(1);
  TerminalStripBuffer& s = Collected();
  ASSERT_EQ(s.header.count, 2);
  EXPECT_EQ(At(s, 0).LabelText(0), "F");
  EXPECT_EQ(At(s, 1).LabelText(0), "U");
}

}  // namespace
}  // namespace analyratest
