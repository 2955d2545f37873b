// The links between strips completed after the arrangement: both ways they name each other's
// slot numbers, one way the stored number stays, and places that are not planned are not visited.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "strip_fixture.h"
#include "terminals/terminal_links.h"
#include "terminals/terminal_lists.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kConectionUnit;

class TerminalLinks : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();
    ResetTerminalConnectionList(2);
  }
  // Side block k of the slot's level 0: a link to the terminal of (place, strip) at (page, column,
  // row) with the slot number the collection stored.
  static void Link(TerminalSlot slot, int k, int place, int strip, int page, int column, int row, int stored) {
    uint8_t* b = slot.SideBlock(0, k);
    memset(b, 0, 36);
    b[0] = kSideBlockTerminal;
    b[1] = static_cast<uint8_t>(place);
    TerminalLinkBlock link(b);
    const int16_t p = static_cast<int16_t>(page);
    memcpy(b + 4, &p, 2);
    link.SetSlot(stored);
    b[10] = static_cast<uint8_t>(column);
    b[11] = static_cast<uint8_t>(row);
    b[12] = static_cast<uint8_t>(strip);
  }
  // The fixture's strip stored as (place, strip), the fixture's strip emptied for the next.
  void Store(int place, int strip) {
    memcpy(&common::StripBuffer(), this->strip.get(), sizeof(TerminalStripBuffer));
    SaveTerminalStrip(place, strip, 1);
    memset(this->strip.get(), 0, sizeof(TerminalStripBuffer));
  }
  int StoredLink(int place, int strip, int slot, int k) {
    LoadTerminalStrip(kConectionUnit, place, strip);
    return TerminalLinkBlock(TerminalSlot(common::StripBuffer().terminals[slot]).SideBlock(0, k)).Slot();
  }
};

TEST_F(TerminalLinks, LinksBothWaysNameEachOthersSlotAndAOneWayLinkKeepsItsNumber) {
  // Strip 2 of place 1: A at slot 1 links to B; C at slot 2 links to D, which does not link back.
  Add("", 1, 40, 9);
  Link(Add("A", 1, 10, 5), 0, 1, 3, 1, 20, 5, 0);
  Link(Add("C", 1, 12, 5), 1, 1, 3, 1, 22, 5, 77);
  Store(1, 2);
  // Strip 3 of place 1: D at slot 0, B at slot 2 links back to A.
  Add("D", 1, 22, 5);
  Add("", 1, 24, 5);
  Link(Add("B", 1, 20, 5), 2, 1, 2, 1, 10, 5, 0);
  Store(1, 3);

  FinishTerminalLinks();
  EXPECT_EQ(StoredLink(1, 2, 1, 0), 3) << "A names B's slot";
  EXPECT_EQ(StoredLink(1, 3, 2, 2), 2) << "B names A's slot";
  EXPECT_EQ(StoredLink(1, 2, 2, 1), 77) << "no link back: the stored number stays";
  EXPECT_EQ(LoadedTerminalStrip().place, -1);
}

TEST_F(TerminalLinks, APlaceThatIsNotPlannedIsNotVisited) {
  Link(Add("A", 1, 10, 5), 0, 1, 1, 1, 20, 5, 0);
  Store(2, 1);
  Link(Add("B", 1, 20, 5), 0, 2, 1, 1, 10, 5, 0);
  Store(1, 1);
  places[1].planned_flag = 0;
  FinishTerminalLinks();
  EXPECT_EQ(StoredLink(1, 1, 0, 0), 1) << "the planned place's link is completed";
  EXPECT_EQ(StoredLink(2, 1, 0, 0), 0) << "the other place's is not";
}

TEST_F(TerminalLinks, AStoppedRunLeavesTheLinksAsStored) {
  Link(Add("A", 1, 10, 5), 0, 1, 2, 1, 20, 5, 9);
  Store(1, 1);
  Link(Add("B", 1, 20, 5), 0, 1, 1, 1, 10, 5, 9);
  Store(1, 2);
  ond->OperationRunFlag = 0;
  FinishTerminalLinks();
  ond->OperationRunFlag = 1;
  EXPECT_EQ(StoredLink(1, 1, 0, 0), 9);
}

// Terminal A (place 1, strip 1) on bus wire `a` and B (place 1, strip 2) on bus wire `b`, linked
// both ways with their slot numbers; the run with the options given.
class BusWireLinks : public TerminalLinks {
 protected:
  void TwoLinked(int a, int b) {
    TerminalSlot first = Add("A", 1, 10, 5);
    first.SetBusWire(0, a);
    Link(first, 0, 1, 2, 1, 20, 5, 1);
    Store(1, 1);
    TerminalSlot second = Add("B", 1, 20, 5);
    second.SetBusWire(0, b);
    Link(second, 0, 1, 1, 1, 10, 5, 1);
    Target(second, "to the pump");
    Store(1, 2);
    strcpy(common::PlanData().busWires.wire_names[5], "L+");
    strcpy(common::PlanData().busWires.wire_names[6], "M-");
  }
  TerminalSlot Stored(int place, int strip, int slot) {
    LoadTerminalStrip(kConectionUnit, place, strip);
    return TerminalSlot(common::StripBuffer().terminals[slot]);
  }
};

TEST_F(BusWireLinks, ABusWireBelow128IsCarriedIntoALinkedTerminalWithoutOne) {
  struct Case {
    int bus;
    int carried;
  } cases[] = {{5, 5}, {200, -1}};
  for (const Case& c : cases) {
    DataBaseUnitClose(kConectionUnit);
    ResetTerminalConnectionList(2);
    TwoLinked(c.bus, -1);
    settings.terminal_analysis_switch_3 = 1;
    FinishTerminalLinks();
    TerminalSlot b = Stored(1, 2, 0);
    EXPECT_EQ(b.BusWire(0), c.carried) << c.bus;
    EXPECT_EQ(b.PassMark(), c.carried < 0 ? 255 : 3) << c.bus;
  }
}

TEST_F(BusWireLinks, NothingIsCarriedWithoutTheOption) {
  TwoLinked(5, -1);
  settings.terminal_analysis_switch_2 = 1;
  FinishTerminalLinks();
  EXPECT_EQ(Stored(1, 2, 0).BusWire(0), -1);
  EXPECT_EQ(Messages(Report(), kMessageLinkedBusWiresDiffer), 0);
}

TEST_F(BusWireLinks, LinkedTerminalsOnDifferentBusWiresGiveOne672NamingBoth) {
  TwoLinked(5, 6);
  settings.terminal_analysis_switch_2 = 1;
  FinishTerminalLinks();
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageLinkedBusWiresDiffer), 1);
  EXPECT_EQ(Containing(lines, "L+ - M-"), 1);
  EXPECT_EQ(Containing(lines, "sorkapocshely........: +"), 2);
}

TEST_F(BusWireLinks, ACarriedBusWireMeetingATargetTextIsReportedWithTheOption) {
  TwoLinked(5, -1);
  settings.terminal_analysis_switch_3 = 1;
  settings.terminal_strip_analysis_options = 1;
  FinishTerminalLinks();
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageCarriedBusWireMeetsText), 1);
  EXPECT_EQ(Containing(lines, " L+"), 1);
  EXPECT_EQ(Containing(lines, " to the pump"), 1);
}

TEST_F(BusWireLinks, ABridgeChainCarriesTheBusWireToItsMembers) {
  TerminalSlot first = Add("", 1, 10, 5);
  first.SetBusWire(0, 4);
  first.Bytes()[14 + 6] = 1;
  Add("", 1, 11, 5).Bytes()[14 + 6] = 2;
  Add("", 1, 12, 5).Bytes()[14 + 6] = 3;
  Add("", 1, 13, 5);
  Store(1, 1);
  settings.terminal_analysis_switch_3 = 1;
  FinishTerminalLinks();
  for (int i = 1; i < 3; ++i) EXPECT_EQ(Stored(1, 1, i).BusWire(0), 4) << i;
  EXPECT_EQ(Stored(1, 1, 3).BusWire(0), -1) << "not a chain member";
}

}  // namespace
}  // namespace analyratest
