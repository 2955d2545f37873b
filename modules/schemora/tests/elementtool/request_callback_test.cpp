// The module request callback: the classification of a sheet cell into a logical element, the
// difference-view guard, the highlight markers around a command, and the slots the start fills.
#include <gtest/gtest.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "elementtool/designation_menu.h"
#include "elementtool/request_callback.h"
#include "element_tool_fixture.h"
#include "grid/highlight_markers.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The tests lay marks, signs and wires into the fixture's planes and then ask in one of two ways.
// Classify() calls the cell classification directly, while Request() goes through
// ModuleRequestCallback as the host would, with the kind byte and the value passed by address.
// Requests also depend on host state, namely the current point, the page state flags and the
// drawing settings, so a test sets these before it calls.
class RequestCallback : public ElementToolFixture {
 protected:
  // A cell is 5 units wide and high, and y runs against the row number: row 49 lies at y 0, and
  // row 30 at (49 - 30) * 5 = 95.
  int Classify(int c, int r) { return GetLogicalElementAtCell(c, r, c * 5.0, (49 - r) * 5.0).kind; }
  int32_t Request(int request, uint8_t* kind, int32_t* value) {
    // The addresses travel as integers, so both variables have to outlive the call. The callback
    // may read them as well as write them, depending on the request.
    return ModuleRequestCallback(request, reinterpret_cast<intptr_t>(kind), reinterpret_cast<intptr_t>(value), 0);
  }
};

TEST_F(RequestCallback, CellsAreClassifiedInTheirOrder) {
  GivePlaces(2);
  struct Case {
    const char* what;
    int priority;  // the host's potential-priority switch
    // The lambdas capture nothing and so convert to this plain function pointer; the fixture
    // reaches them as the argument.
    void (*lay)(RequestCallback&);
    int kind;
  } cases[] = {
      {"a plain cable mark that is also a potential sign, switch 0", 0,
       [](RequestCallback& f) { f.Mark(10, 10, 252), f.Sign(10, 10); }, kKindPotentialSign},
      {"the same with the switch set", 1, [](RequestCallback& f) { f.Mark(10, 10, 252), f.Sign(10, 10); },
       kKindCableMark},
      {"a plain cable mark", 0, [](RequestCallback& f) { f.Mark(10, 10, 252); }, kKindCableMark},
      {"a bus-wire name: symbol bit, code 510, device 0", 0,
       [](RequestCallback& f) { f.Mark(10, 10, 255), f.Bus(10, 10, 3); }, kKindBusWireName},
      {"the same cell with a device number", 0, [](RequestCallback& f) { f.Mark(10, 10, 255, 7), f.Bus(10, 10, 3); },
       kKindBusWireRun},
      {"a page connection's origin (506)", 0, [](RequestCallback& f) { f.Mark(10, 10, 253); }, kKindPageConnection},
      {"a place mark (508)", 0, [](RequestCallback& f) { f.Mark(10, 10, 254); }, kKindPlaceMark},
      {"a field cable mark (502)", 0, [](RequestCallback& f) { f.Mark(10, 10, 251); }, kKindFieldCableMark},
      {"a connection point", 0, [](RequestCallback& f) { f.Junction(10, 10); }, kKindConnectPoint},
      {"an empty cell of a place area", 0, [](RequestCallback& f) { f.PlaceArea(8, 8, 12, 12, 1); }, 0},
      {"a wire cell", 0, [](RequestCallback& f) { f.LayRun(5, 10, 2, 10); }, kKindWire},
      {"nothing", 0, [](RequestCallback&) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share cell (10, 10), so the planes are emptied for each one; a mark left from the
    // case before would change the kind found.
    for (auto& p : planes) p.assign(kGridCells, 0);
    Potentials(true);
    host->drawing_size->potentialPriority = static_cast<int16_t>(c.priority);
    c.lay(*this);
    EXPECT_EQ(Classify(10, 10), c.kind);
  }
}

TEST_F(RequestCallback, ASignIsNoElementWhilePotentialsAreOff) {
  Mark(10, 10, 252);
  Sign(10, 10);
  Potentials(false);
  // With potentials off the sign is passed over and the cable mark beneath it answers; at (20, 20)
  // nothing lies beneath, so the kind is 0.
  EXPECT_EQ(Classify(10, 10), kKindCableMark);
  Sign(20, 20);
  EXPECT_EQ(Classify(20, 20), 0);
}

TEST_F(RequestCallback, TheStubRightOfABusWireAnchorsAtTheRunsStart) {
  // A horizontal bus wire from column 10 to 14 in row 20; a wire stub leaves it to the right.
  for (int c = 10; c <= 14; ++c) Bus(c, 20, 2);
  LayRun(15, 20, -2, 1);
  const LogicalElement e = GetLogicalElementAtCell(15, 20, 15 * 5.0, 29 * 5.0);
  // Either wire kind is accepted, since the test is about the anchor: the query is at column 15,
  // the answer at column 10, where the bus run begins.
  ASSERT_TRUE(e.kind == kKindWire || e.kind == kKindBusWireRun) << e.kind;
  EXPECT_EQ(e.anchor, PackCellPosition(10, 20));
}

TEST_F(RequestCallback, RequestOneAnswersTheElementAtTheCurrentPoint) {
  Mark(12, 30, 254);
  SetCurrentPoint(12 * 5.0, (49 - 30) * 5.0);
  uint8_t kind = 0;
  int32_t value = 0;
  EXPECT_EQ(Request(1, &kind, &value), 1);
  EXPECT_EQ(kind, kKindPlaceMark);
  EXPECT_EQ(value, PackCellPosition(12, 30));
  // The column is in the low byte and the row in the next one: 12 + 30 * 256 = 7692.
  EXPECT_EQ(value, 12 | (30 << 8));
  // This point falls on column 0, row 49, which is empty.
  SetCurrentPoint(0, 0);
  EXPECT_EQ(Request(1, &kind, &value), 0);
  EXPECT_EQ(kind, 0) << "the kind byte is left 0 over nothing";
}

TEST_F(RequestCallback, TheDifferenceViewRefusesTheDesignationRequestsOnly) {
  // A device symbol (part 3 of device 40) at (20, 20).
  Mark(20, 20, 3, 40);
  SetCurrentPoint(20 * 5.0, 29 * 5.0);
  uint8_t kind = 0;
  int32_t value = 0;
  // The guard needs two things at once, this answer of the double and bit 0x20 in the page state.
  // The double keeps answering 1 to the end, so the later change in the result comes from the bit
  // alone.
  hubrix_double::SetResult("IsDiffrent", 1);
  host->page_state_flags |= 0x20;
  EXPECT_EQ(Request(1, &kind, &value), 0);
  EXPECT_EQ(Request(8, &kind, &value), 0);
  host->page_state_flags &= ~0x20;
  EXPECT_EQ(Request(1, &kind, &value), 1) << "without the context-menu bit the view is not guarded";
  EXPECT_EQ(kind, kKindDeviceSymbol);
  host->page_state_flags |= 0x20;
  // Request 10 gets the kind and the cell from the caller, so both are set before the call.
  kind = kKindPlaceMark;
  value = PackCellPosition(20, 20);
  EXPECT_EQ(Request(10, &kind, &value), 1) << "the element tool still opens";
  EXPECT_NE(host->element_tool_window, nullptr);
  // The window belongs to no fixture member, so the test destroys it itself.
  DestroyWindow(host->element_tool_window);
}

// The keeping commands are no closed range: 26010 and 26014 keep the markers, 26011 between them
// does not.
TEST_F(RequestCallback, ACommandKeepsTheHighlightMarkersOnlyWhenItIsOneOfTheSearchCommands) {
  struct Case {
    int command;
    bool keeps;
  } cases[] = {{26011, false}, {26010, true}, {26014, true}, {622, true}, {13004, true}, {13006, false},
               {22106, true},  {22107, false}, {27101, true}, {16001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(CommandKeepsHighlightMarkers(c.command), c.keeps);
  }
  for (int i = 0; i < 3; ++i) AddCellHighlightMarker(5, 10 + i, 10);
  int32_t command = 26010;
  // Request 32001 reads the command through the value pointer and gets no kind byte. The three
  // markers have to survive both keeping commands, so that the last one has something to clear.
  EXPECT_EQ(Request(32001, nullptr, &command), 0);
  EXPECT_EQ(CountHighlightMarkers(), 3);
  command = 26014;
  Request(32001, nullptr, &command);
  EXPECT_EQ(CountHighlightMarkers(), 3);
  command = 26011;
  Request(32001, nullptr, &command);
  EXPECT_EQ(CountHighlightMarkers(), 0);
}

TEST_F(RequestCallback, TheDrawingStateIsPutBackAfterARequest) {
  Mark(10, 10, 252);
  // These values are set just before the request, so finding them afterwards shows that the
  // request left or restored them.
  host->drawing_settings->elementSymbolAngle = 33.0;
  host->drawing_settings->elementSymbolPoint = DrawPoint{1, 2};
  uint8_t kind = kKindCableMark;
  int32_t value = PackCellPosition(10, 10);
  Request(4, &kind, &value);
  EXPECT_EQ(host->drawing_settings->elementSymbolAngle, 33.0);
  EXPECT_EQ(host->drawing_settings->elementSymbolPoint.x, 1.0);
}

TEST_F(RequestCallback, TheStartFillsBothSlots) {
  InstallElementToolCallbacks();
  // The two slots are in different records, the host's and the ond record, and one call fills
  // both.
  EXPECT_EQ(host->element_callback, &ModuleRequestCallback);
  EXPECT_EQ(ond->designation_menu_builder, &BuildDesignationFloatMenu);
}

}  // namespace
}  // namespace schemoratest
