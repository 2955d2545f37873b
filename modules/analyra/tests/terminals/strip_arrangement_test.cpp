// The arrangement of a collected strip: bridged terminals side by side in drawing order, bridge
// chains from their end drawn first, fixed terminals in their slots with their partners beside
// them, the kinds in the order of the strip list, free terminals in drawing order and split runs
// of a bus wire linked.
#include <string.h>

#include <string>
#include <vector>

#include "common/project/plan_data_segments.h"
#include "strip_fixture.h"
#include "terminals/strip_arrangement.h"
#include "terminals/strip_marks.h"
#include "terminals/terminal_slot.h"

namespace analyratest {
namespace {

using namespace analyra;

class StripArrangement : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();
    TerminalStripList& list = StripList();
    list.order[0] = 1;  // kind 2
  }
  // A terminal labelled by its name, drawn on page 2 in row 5 at the column.
  TerminalSlot T(const char* name, int column, int kind = 2) {
    TerminalSlot slot = Add(name, 2, column, 5);
    slot.SetKind(kind);
    return slot;
  }
  void Arrange() {
    SaveFixedFlags(*strip);
    ArrangeTerminalStrip(*strip, at);
  }
  // The labels of the strip in slot order ("." for an empty slot).
  std::string Order() {
    std::string out;
    for (int i = 0; i < strip->header.count; ++i) {
      if (!out.empty()) out += " ";
      out += Slot(i).Present() ? Slot(i).LabelText(0) : ".";
    }
    return out;
  }
};

TEST_F(StripArrangement, ThreeTerminalsOfOneBridgeEndSideBySideInDrawingOrder) {
  T("X", 5);
  Bridge(T("T3", 30), 1, 5, 2);
  T("Y", 40);
  Bridge(T("T1", 10), 1, 5, 2);
  Bridge(T("T2", 20), 1, 5, 2);
  Arrange();
  const std::string order = Order();
  EXPECT_NE(order.find("T1 T2 T3"), std::string::npos) << order;
  EXPECT_EQ(Messages(Report(), kMessageNoBridgePartner), 0);
}

TEST_F(StripArrangement, AChainOfSide1AndSide2BridgesIsPlacedFromItsEndDrawnFirst) {
  T("F", 50);
  TerminalSlot t3 = T("T3", 30);
  TerminalSlot t1 = T("T1", 10);
  TerminalSlot t2 = T("T2", 20);
  Bridge(t1, 1, 7, 2);
  Bridge(t2, 1, 7, 2);
  Bridge(t2, 2, 8, 2);
  Bridge(t3, 2, 8, 2);
  Arrange();
  EXPECT_NE(Order().find("T1 T2 T3"), std::string::npos) << Order();
}

TEST_F(StripArrangement, AFixedTerminalKeepsItsSlotAndItsPartnerComesBesideIt) {
  for (int i = 0; i < 6; ++i) T(std::to_string(i + 1).c_str(), 10 + i);
  TerminalSlot fixed = Slot(4);
  Fix(fixed);
  fixed.SetLabel(0, "F");
  Bridge(fixed, 1, 3, 2);
  Bridge(Slot(0), 1, 3, 2);  // its partner, drawn first
  Slot(0).SetLabel(0, "P");
  Arrange();
  ASSERT_GE(strip->header.count, 5);
  EXPECT_EQ(Slot(4).LabelText(0), "F") << Order();
  EXPECT_TRUE(Slot(3).LabelText(0) == "P" || Slot(5).LabelText(0) == "P") << Order();
  EXPECT_EQ(Messages(Report(), kMessageNoFreeNeighbour), 0);
}

TEST_F(StripArrangement, AFixedTerminalBetweenTwoFixedOnesLeavesItsPartnerWith631) {
  for (int i = 0; i < 6; ++i) T(std::to_string(i + 1).c_str(), 10 + i);
  Fix(Slot(3));
  Fix(Slot(4));
  Fix(Slot(5));
  Bridge(Slot(4), 1, 3, 2);
  Bridge(Slot(0), 1, 3, 2);
  Arrange();
  EXPECT_EQ(Slot(4).LabelText(0), "5");
  EXPECT_EQ(Messages(Report(), kMessageNoFreeNeighbour), 1);
}

TEST_F(StripArrangement, KindsFollowTheirOrderNumbersAndFreeTerminalsTheirDrawing) {
  TerminalStripList& list = common::PlanData().strips;
  list.order[0] = 2;  // kind 2 second
  list.order[1] = 1;  // kind 3 first
  T("a2", 30);
  T("b1", 20, 3);
  T("a1", 10);
  T("b2", 40, 3);
  Arrange();
  EXPECT_EQ(Order(), "b1 b2 a1 a2");
}

TEST_F(StripArrangement, TwoRunsOfOneBusWireAreLinkedEndToStart) {
  const char* names[] = {"B1", "X", "B2"};
  for (int i = 0; i < 3; ++i) {
    TerminalSlot slot = T(names[i], 10 + 10 * i);
    if (i != 1) slot.SetBusWire(0, 3);
  }
  Arrange();
  ASSERT_EQ(Order(), "B1 X B2");
  TerminalLinkBlock first(Slot(0).SideBlock(0, 0)), last(Slot(2).SideBlock(0, 0));
  EXPECT_TRUE(first.IsTerminal());
  EXPECT_EQ(first.Slot(), 3);
  EXPECT_TRUE(last.IsTerminal());
  EXPECT_EQ(last.Slot(), 1);
}

TEST_F(StripArrangement, ASecondArrangementOfAnArrangedStripChangesNothing) {
  T("C", 30);
  Bridge(T("B", 20), 1, 4, 2);
  T("A", 10);
  Bridge(T("D", 40), 1, 4, 2);
  Fix(T("E", 5));
  Arrange();
  const std::string once(reinterpret_cast<const char*>(strip.get()), sizeof(TerminalStripBuffer));
  Arrange();
  const std::string twice(reinterpret_cast<const char*>(strip.get()), sizeof(TerminalStripBuffer));
  EXPECT_EQ(once == twice, true) << Order();
}

}  // namespace
}  // namespace analyratest
