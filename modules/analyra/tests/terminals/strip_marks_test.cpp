// The side-3/4 bridge codes of an arranged strip, bridged neighbours of different kinds and the
// trim of empty slots at the strip's end.
#include <vector>

#include "strip_fixture.h"
#include "terminals/strip_marks.h"

namespace analyratest {
namespace {

using namespace analyra;

// Checks the passes over an arranged strip one at a time, on strips written by hand. Each test
// adds slots with bridges, kinds or bus wires, calls a single pass directly, then reads back the
// side codes, link blocks, slot count or number of messages. Test indexes are 0-based, while the
// slot numbers stored in links are 1-based.
class StripMarks : public StripFixture {};

TEST_F(StripMarks, ASideBridgeAcrossSlotsGetsItsStartInnerCrossedAndEndCodes) {
  struct Case {
    const char* what;
    int side;
    std::vector<int> numbers;  // per slot, -1 none
    std::vector<int> drawnCodes;
    // Without drawn marks the start gets 1, the end 2, an inner slot with the same number 3 and a
    // crossed slot without a bridge 4. With drawn code 5 the start becomes 10 and the end 20.
    std::vector<int> codes;
  } cases[] = {
      {"slot 2 to 6", 3, {-1, 9, -1, -1, -1, 9}, {0, 0, 0, 0, 0, 0}, {0, 1, 4, 4, 4, 2}},
      {"with the same number between", 3, {-1, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 0, 0}, {0, 1, 3, 3, 3, 2}},
      {"drawn without end marks", 4, {9, -1, 9}, {5, 0, 5}, {10, 4, 20}},
  };
  for (const Case& c : cases) {
    // Empties the strip and opens a new report, so slots and messages of one case don't count in
    // the next.
    NewStrip();
    for (size_t i = 0; i < c.numbers.size(); ++i) {
      TerminalSlot slot = Add("", 1, 10 + static_cast<int>(i), 5);
      if (c.numbers[i] >= 0) Bridge(slot, c.side, c.numbers[i], 1);
      slot.SetSideCode(0, c.side, c.drawnCodes[i]);
    }
    MarkSideBridges(*strip, c.side);
    const std::vector<std::string> lines = Report();
    for (size_t i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(Slot(static_cast<int>(i)).SideCode(0, c.side), c.codes[i]) << c.what << " slot " << i;
    }
    EXPECT_EQ(Messages(lines, kMessageBridgeWithoutPartner), 0) << c.what;
  }
}

// The slots carry bridges 4, 6, 4 and 8. Bridge 6 lies between the two ends of bridge 4 and counts
// as crossing, the second end of 4 has kind 3 instead of 2, and 8 occurs once.
TEST_F(StripMarks, ABridgeWithoutPartnerACrossingBridgeAndAMemberOfAnotherKindAreReported) {
  Bridge(Add("", 1, 10, 5), 3, 4, 1);
  TerminalSlot crossing = Add("", 1, 11, 5);
  Bridge(crossing, 3, 6, 1);
  TerminalSlot other = Add("", 1, 12, 5);
  Bridge(other, 3, 4, 1);
  other.Bytes()[1] = 3;  // another kind
  Bridge(Add("", 1, 13, 5), 3, 8, 1);
  MarkSideBridges(*strip, 3);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageCrossingBridge), 1);
  EXPECT_EQ(Messages(lines, kMessageBridgeMemberOfOtherKind), 1);
  EXPECT_EQ(Messages(lines, kMessageBridgeWithoutPartner), 1) << "bridge 8 has no partner";
}

TEST_F(StripMarks, BridgedNeighboursOfDifferentKindsAreReportedOncePerPair) {
  for (int i = 0; i < 3; ++i) {
    TerminalSlot slot = Add("", 2, 10 + i, 5);
    Bridge(slot, 1, 5, 2);
    // The kinds come out as 2, 3, 2 on one bridge number, and a single message is expected for the
    // three slots.
    slot.Bytes()[1] = static_cast<uint8_t>(2 + i % 2);
  }
  ReportMixedBridgeKinds(*strip);
  EXPECT_EQ(Messages(Report(), kMessageBridgedKindsDiffer), 1);
}

TEST_F(StripMarks, TwoRunsOfABusWireAreLinkedFromTheLastOfTheFirstToTheFirstOfTheSecond) {
  // Bus 3 has two runs, slots 0-1 and 4-5, split by a slot without a bus wire (-1) and one on bus
  // 4. The link joins slot 1 to slot 4, stored as numbers 5 and 2; bus 4 has one run and gets no
  // link.
  const int buses[] = {3, 3, -1, 4, 3, 3};
  for (int i = 0; i < 6; ++i) {
    TerminalSlot slot = Add(i == 4 ? "K7" : "", 1, 10 + i, 5);
    slot.SetBusWire(0, buses[i]);
    for (int k = 0; k < 4; ++k) slot.SideBlock(0, k)[0] = 255;
  }
  // Larger than a byte, so the check on b[13] sees the low byte, 300 & 0xff = 44.
  at.start = 300;
  LinkSplitBusWireRuns(*strip, at);
  TerminalLinkBlock forward(Slot(1).SideBlock(0, 0));
  ASSERT_TRUE(forward.IsTerminal());
  EXPECT_EQ(forward.Slot(), 5);
  EXPECT_EQ(forward.Strip(), at.strip);
  EXPECT_EQ(forward.Place(), at.place);
  EXPECT_EQ(forward.Column(), 14);
  EXPECT_EQ(forward.b[13], 300 & 0xff);
  EXPECT_STREQ(reinterpret_cast<const char*>(forward.b + 27), "K7");
  TerminalLinkBlock back(Slot(4).SideBlock(0, 0));
  ASSERT_TRUE(back.IsTerminal());
  EXPECT_EQ(back.Slot(), 2);
  for (int i : {0, 2, 3, 5}) EXPECT_FALSE(TerminalLinkBlock(Slot(i).SideBlock(0, 0)).IsTerminal()) << i;
  // A repeated pass must recognise the existing link; otherwise it would fill side block 1 as
  // well.
  LinkSplitBusWireRuns(*strip, at);
  EXPECT_FALSE(TerminalLinkBlock(Slot(1).SideBlock(0, 1)).IsTerminal()) << "linked once";
  EXPECT_EQ(Messages(Report(), kMessageNoFreeSideBlock), 0);
}

TEST_F(StripMarks, ASlotWithoutAFreeSideBlockIsReported) {
  Add("").SetBusWire(0, 3);
  Add("");
  Add("").SetBusWire(0, 3);
  // With no free block in slot 0 the forward link can't be stored, but slot 2 still gets its link
  // back.
  for (int k = 0; k < 4; ++k) Slot(0).SideBlock(0, k)[0] = 2;  // slot 0's blocks are taken
  LinkSplitBusWireRuns(*strip, at);
  EXPECT_EQ(Messages(Report(), kMessageNoFreeSideBlock), 1);
  EXPECT_TRUE(TerminalLinkBlock(Slot(2).SideBlock(0, 0)).IsTerminal());
}

// The last present slot is index 2, so five slots become three; the gap at index 1 stays.
TEST_F(StripMarks, TheTrimCutsOnlyTheEmptySlotsAtTheEnd) {
  Add("");
  Add("").Bytes()[0] = kSlotEmpty;
  Add("");
  Add("").Bytes()[0] = kSlotEmpty;
  Add("").Bytes()[0] = kSlotEmpty;
  TrimTerminalStrip(*strip);
  EXPECT_EQ(strip->header.count, 3);
}

}  // namespace
}  // namespace analyratest
