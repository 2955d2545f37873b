// The plan append's redirection lists: the automatic targets of the four kinds in the open plan,
// the listed source items in their order (the bus wires by groups, the unused ones dropped from the
// working copy), and the user's redirections with their undo.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>

#include "../pageconnect/page_connect_fixture.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "planappend/append_redirect_boxes.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "planappend/redirect_rows.h"
#include "wires/plan_wire_table.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Sets up an append from source field 2 into open field 1, so the proposals have two different
// fields to match. The plan data, the stores and the append state are global. The tables emptied
// or replaced here are therefore kept and put back, and one test's wires or strips can't turn up
// as targets in the next.
class AppendRedirectListsTest : public PageConnectTest {
 protected:
  // Places are kept as pointer and count, while bus wires, strips and descriptions are kept as
  // full copies. The copies have to be taken before the plan's tables are emptied below, because
  // TearDown writes them back.
  void SetUp() override {
    PageConnectTest::SetUp();
    PlanAppend() = PlanAppendState();
    settings.current_field = 1;
    PlanAppend().sourceField = 2;
    common::PlanDataState& plan = common::PlanData();
    keptPlaces = plan.places;
    keptPlaceCount = plan.placeCount;
    keptWires = plan.busWires;
    keptStrips = plan.strips;
    keptDescriptions = common::Stores().descriptions;
    plan.busWires = BusWireTable{};
    plan.strips = TerminalStripList{};
    // The plan's wire-type table lives in this vector for the length of a test. The global buffer
    // pointer is set before ResetPlanWireTable, so the reset and the later WireTypeAt calls find
    // memory of the full table size.
    table.assign(kPlanWireTableBytes, 0);
    WireTypes().buffer = table.data();
    ResetPlanWireTable();
  }
  void TearDown() override {
    common::PlanDataState& plan = common::PlanData();
    // A test may point the plan's places at a local vector, which is gone once the test body ends.
    // The kept pointer and count must come back together before anything walks the places again.
    plan.places = keptPlaces;
    plan.placeCount = keptPlaceCount;
    plan.busWires = keptWires;
    plan.strips = keptStrips;
    common::Stores().descriptions = keptDescriptions;
    // The vector dies with the fixture, so the global pointer into it is cleared here.
    WireTypes().buffer = nullptr;
    // The source tables are reached through pointers in PlanAppend(), so they are freed before the
    // state is replaced. Resetting the state first would lose those pointers.
    FreeSourceTables();
    FreeFacilityTables();
    PlanAppend() = PlanAppendState();
    PageConnectTest::TearDown();
  }
  // The source's bus-wire table as read and its working copy.
  BusWireTable& SourceWires() {
    // Allocating the blocks also makes the working copy reachable as PlanAppend().sourceBusWires.
    // The returned reference is the table as read. Tests that propose before building a list copy
    // it into the working table by hand; BuildBusWireRedirectList takes the wires over itself.
    auto* read = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresAsReadBlock, sizeof(BusWireTable)));
    auto* work = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresBlock, sizeof(BusWireTable)));
    EXPECT_TRUE(read && work);
    return *read;
  }
  // The index i counts from 0, but a wire names its group from 1: group 1 is the entry Group()
  // writes at index 0, and group 0 means no group. Order 0 marks a wire that isn't defined,
  // whatever its name.
  static void Wire(BusWireTable& t, int i, const char* name, int group, int order, const char* text = "") {
    snprintf(t.wire_names[i], sizeof t.wire_names[i], "%s", name);
    snprintf(t.wire_descriptions[i], sizeof t.wire_descriptions[i], "%s", text);
    t.wire_group[i] = static_cast<uint8_t>(group);
    t.wire_order[i] = static_cast<uint8_t>(order);
  }
  // The order decides where the group's wires stand in the list, independent of the index g that
  // the wires refer to (as g + 1).
  static void Group(BusWireTable& t, int g, const char* name, int order) {
    snprintf(t.group_names[g], sizeof t.group_names[g], "%s", name);
    t.group_order[g] = static_cast<uint8_t>(order);
  }
  // Defines entry k, since its order k + 1 is not 0. Type and maker number -1 make the strip
  // typeless. The maker's name is set apart from its number, so a strip can carry maker number 3
  // and still count as one without maker.
  static void Strip(TerminalStripList& t, int k, int kind, int type, int maker, const char* makerName) {
    t.order[k] = static_cast<int8_t>(k + 1);
    t.function[k] = static_cast<uint8_t>(kind);
    t.type_numbers[k] = type;
    t.part_numbers[k] = maker;
    snprintf(t.maker_references[k].name, sizeof t.maker_references[k].name, "%s", makerName);
  }
  std::vector<int> Listed(const int32_t* positions, int count) { return std::vector<int>(positions, positions + count); }

  MountingPlaceRecord* keptPlaces = nullptr;
  int keptPlaceCount = 0;
  BusWireTable keptWires;
  TerminalStripList keptStrips;
  ProjectFieldDescriptions keptDescriptions;
  std::vector<uint8_t> table;
};

// Targets are positions counted from 1, and 0 means no target. Source "L1" gets 1 for the open
// plan's entry 0, and source "N" gets 4 because entry 2 has order 0 and entry 3 is the first
// defined wire of that name.
TEST_F(AppendRedirectListsTest, BusWiresAndGroupsAreProposedByExactNameOnlyWhileTheSourceDiffers) {
  BusWireTable& open = common::PlanData().busWires;
  Wire(open, 0, "L1", 1, 1);
  Wire(open, 1, "l2", 1, 2);
  Wire(open, 2, "N", 0, 0);  // not defined: never a target
  Wire(open, 3, "N", 0, 1);
  Group(open, 0, "Supply", 1);
  BusWireTable& read = SourceWires();
  Wire(read, 0, "L1", 1, 1);
  Wire(read, 1, "L2", 1, 2);
  Wire(read, 2, "N", 0, 1);
  Wire(read, 3, "L1", 0, 0);  // not defined in the source
  Group(read, 0, "Supply", 1);
  Group(read, 1, "supply", 2);
  *PlanAppend().sourceBusWires = read;
  ProposeBusWireRedirections(1, 1);
  const PlanAppendState& s = PlanAppend();
  EXPECT_EQ(s.busWireAutoTarget[0], 1);
  EXPECT_EQ(s.busWireAutoTarget[1], 0) << "case counts";
  EXPECT_EQ(s.busWireAutoTarget[2], 4) << "the first defined wire of the name";
  EXPECT_EQ(s.busWireAutoTarget[3], 0);
  EXPECT_EQ(s.busWireGroupAutoTarget[0], 1);
  EXPECT_EQ(s.busWireGroupAutoTarget[1], 0);

  // With the source field equal to the open field there is nothing to map. The targets 1, 4 and 1
  // from the first proposal must be cleared as well, not just left unset, so both arrays are
  // checked over their full length.
  PlanAppend().sourceField = 1;  // the open field into itself
  ProposeBusWireRedirections(0, 1);
  for (int16_t t : s.busWireAutoTarget) ASSERT_EQ(t, 0);
  for (int16_t t : s.busWireGroupAutoTarget) ASSERT_EQ(t, 0);
}

// The groups are stored as A, B but ordered B, A. The expected list is therefore B1 (position 3),
// then A1 and A3 (0 and 2), then the ungrouped X (4).
TEST_F(AppendRedirectListsTest, TheBusWireListGoesGroupByGroupAndDropsTheUnusedWiresFromTheWorkingCopy) {
  BusWireTable& read = SourceWires();
  Group(read, 0, "A", 2);
  Group(read, 1, "B", 1);
  Wire(read, 0, "A1", 1, 1);
  Wire(read, 1, "A2", 1, 2);  // not used
  Wire(read, 2, "A3", 1, 3);
  Wire(read, 3, "B1", 2, 1);
  Wire(read, 4, "X", 0, 1);
  Wire(read, 5, "Y", 0, 2);  // not used
  PlanAppendState& s = PlanAppend();
  for (int i : {0, 2, 3, 4}) s.busWireUsed[i] = 1;
  // Position 1 is A2, which isn't used and so drops out of the list. For bus wires the current
  // item is a position counted from 0, not a row number.
  s.busWireList.current = 1;  // no longer listed
  BuildBusWireRedirectList();
  EXPECT_EQ(Listed(s.busWireList.positions, s.busWireList.count), (std::vector<int>{3, 0, 2, 4}));
  // One entry of -1 closes the list behind its four positions.
  EXPECT_EQ(s.busWireList.positions[4], -1);
  EXPECT_EQ(s.busWireList.current, 3) << "the first listed wire";
  const BusWireTable& work = *s.sourceBusWires;
  // A dropped wire becomes "?" with group and order 0, which makes it undefined. Its position
  // stays, so the other positions and the used marks still fit the table. A3 closes the gap in the
  // order numbers, from 3 to 2.
  EXPECT_STREQ(work.wire_names[1], "?");
  EXPECT_EQ(work.wire_group[1], 0);
  EXPECT_EQ(work.wire_order[1], 0);
  EXPECT_EQ(work.wire_order[2], 2) << "moved up behind the dropped wire";
  EXPECT_STREQ(work.wire_names[5], "?");
  EXPECT_STREQ(read.wire_names[1], "A2") << "the table as read stays";

  // Without groups the used wires go by their order numbers, none dropped.
  read = BusWireTable{};
  // P, Q and R have the orders 3, 1 and 2, so the list is Q, R, P, or positions 1, 2, 0. The mark
  // for position 4 is still set from the first half, but that entry is undefined in the emptied
  // table and isn't listed.
  Wire(read, 0, "P", 0, 3);
  Wire(read, 1, "Q", 0, 1);
  Wire(read, 2, "R", 0, 2);
  s.busWireUsed[1] = 1;
  s.busWireUsed[3] = 0;
  s.busWireList.current = 2;
  BuildBusWireRedirectList();
  EXPECT_EQ(Listed(s.busWireList.positions, s.busWireList.count), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(s.busWireList.current, 2) << "still listed";

  // Nothing used: an empty list without a current item, and nothing to redirect.
  memset(s.busWireUsed, 0, sizeof s.busWireUsed);
  // With no mark set the former current wire has nothing to fall back on, so it becomes -1.
  // StoreAppendRedirect then has no item to store for: it returns 0 and beeps.
  BuildBusWireRedirectList();
  EXPECT_EQ(s.busWireList.count, 0);
  EXPECT_EQ(s.busWireList.current, -1);
  // The log keeps counting through the test, so the beeps are checked against the count taken just
  // before the call.
  const int beeps = CountLogged("MessageBeep");
  EXPECT_EQ(StoreAppendRedirect(RedirectKind::BusWire, 1), 0);
  EXPECT_EQ(CountLogged("MessageBeep"), beeps + 1);
}

// Store works on the current item of the list, here position 0, so the list has to be built first.
// An automatic target stays in its own array and is never overwritten by the user's redirection.
TEST_F(AppendRedirectListsTest, ATargetEqualToTheAutomaticOneOrToItselfStoresNoRedirection) {
  BusWireTable& open = common::PlanData().busWires;
  Wire(open, 0, "L1", 0, 1);
  Wire(open, 1, "L2", 0, 2);
  BusWireTable& read = SourceWires();
  Wire(read, 0, "L1", 0, 1);
  Wire(read, 1, "L3", 0, 2);
  PlanAppendState& s = PlanAppend();
  s.busWireUsed[0] = s.busWireUsed[1] = 1;
  BuildBusWireRedirectList();
  ProposeBusWireRedirections(0, 1);
  // The cases below read and write entry 0 and rely on its automatic target being 1, so the test
  // stops here if either doesn't hold.
  ASSERT_EQ(s.busWireList.current, 0);
  ASSERT_EQ(s.busWireAutoTarget[0], 1);

  // Each row gives the source field, the chosen target counted from 1, and the redirection
  // expected for position 0. For field 1, target 1 is the wire itself (0 + 1), so it stores 0,
  // while target 2 is another wire and is stored as 2.
  struct Case {
    int sourceField, target, redirect;
  } kCases[] = {
      {2, 1, 0},  // the automatic target: none stored
      {2, 2, 2},  // another wire
      {1, 1, 0},  // the open field: the wire itself clears
      {1, 2, 2},
  };
  for (const Case& c : kCases) {
    s.sourceField = static_cast<uint8_t>(c.sourceField);
    // The 7 is a leftover that no case expects. A call that returned 1 without writing would leave
    // it and fail, so the 0 rows prove that an older redirection is cleared.
    s.busWireRedirect[0] = 7;
    EXPECT_EQ(StoreAppendRedirect(RedirectKind::BusWire, c.target), 1);
    EXPECT_EQ(s.busWireRedirect[0], c.redirect) << "source field " << c.sourceField << " target " << c.target;
    EXPECT_EQ(s.busWireAutoTarget[0], 1);
  }
  const int beeps = CountLogged("MessageBeep");
  // The call is refused and leaves the redirection as it was, the 2 from the last case. It beeps
  // too, which is the first of the two beeps counted below.
  EXPECT_EQ(StoreAppendRedirect(RedirectKind::BusWire, 256), 0) << "outside the table";
  EXPECT_EQ(s.busWireRedirect[0], 2);

  // Undo of one, a beep without one, undo of all listed.
  EXPECT_TRUE(AppendAnyRedirect(RedirectKind::BusWire));
  EXPECT_EQ(UndoAppendRedirect(RedirectKind::BusWire), 1);
  EXPECT_EQ(s.busWireRedirect[0], 0);
  // The redirection is already 0, so there is nothing to take back and the call beeps. Together
  // with the refused target 256 that makes beeps + 2.
  EXPECT_EQ(UndoAppendRedirect(RedirectKind::BusWire), 0);
  EXPECT_EQ(CountLogged("MessageBeep"), beeps + 2);
  EXPECT_FALSE(AppendAnyRedirect(RedirectKind::BusWire));
  // Position 1 is in the list and position 9 isn't. Undoing all goes through the list, so the
  // entry at 9 keeps its value.
  s.busWireRedirect[1] = 1;
  s.busWireRedirect[9] = 1;  // not listed
  UndoAllAppendRedirects(RedirectKind::BusWire);
  EXPECT_EQ(s.busWireRedirect[1], 0);
  EXPECT_EQ(s.busWireRedirect[9], 1);
}

// The same source strips are proposed twice, as another facility's and as the open facility's own.
// The difference shows in the typed strip without a maker name: its type can't be taken over from
// a foreign facility, so it goes to the typeless strip of kind 2.
TEST_F(AppendRedirectListsTest, ATypedStripOfAnotherFacilityWithoutMakerGoesOntoATypelessStripOfItsKind) {
  TerminalStripList& open = common::PlanData().strips;
  Strip(open, 0, 2, 7, 3, "Maker");  // the same type and maker
  Strip(open, 1, 3, -1, -1, "");     // typeless, another kind
  Strip(open, 2, 2, -1, -1, "");     // typeless of the kind
  auto* source = static_cast<TerminalStripList*>(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)));
  ASSERT_NE(source, nullptr);
  Strip(*source, 0, 2, 7, 3, "");       // typed, no maker
  Strip(*source, 1, 2, 7, 3, "Maker");  // typed with maker
  Strip(*source, 2, 4, -1, -1, "");     // a kind the plan lacks
  source->order[3] = 0;
  source->function[3] = 2;  // not defined
  PlanAppendState& s = PlanAppend();
  // One expected target per source entry. With other = 1, entry 0 goes to open strip 3 (typeless,
  // kind 2); with other = 0 it goes to strip 1, which has the same type 7 and maker number 3,
  // although its maker name is empty. Entry 1 has its maker and goes to strip 1 both times. Entry
  // 2 finds no strip of kind 4, and entry 3 is undefined.
  struct Case {
    int other;
    uint8_t targets[4];
  } kCases[] = {{1, {3, 1, 0, 0}}, {0, {1, 1, 0, 0}}};
  for (const Case& c : kCases) {
    s.otherFacility = c.other;
    ProposeTerminalRedirections(0, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.stripAutoTarget[k], c.targets[k]) << "other " << c.other << " entry " << k;
  }
  // Source and open field are now the same field of the same facility, so the target 1 from the
  // last round must be cleared.
  s.otherFacility = 0;
  s.sourceField = 1;
  ProposeTerminalRedirections(0, 1);
  EXPECT_EQ(s.stripAutoTarget[0], 0);
}

// Field numbers of two facilities don't correspond, so the field name links them. Their field 1
// "Control" is our field 2, and place 0 moves from field 1 to 2 before its "B2" finds our second
// place.
TEST_F(AppendRedirectListsTest, APlaceOfAnotherFacilityMovesToTheFieldOfItsNameBeforeItsDesignationIsMatched) {
  std::vector<MountingPlaceRecord> own(2);
  snprintf(own[0].designation, sizeof own[0].designation, "A1");
  snprintf(own[1].designation, sizeof own[1].designation, "B2");
  own[0].field_number = 1;
  own[1].field_number = 2;
  strcpy(own[1].name, "Desk");
  common::PlanData().places = own.data();
  common::PlanData().placeCount = 2;
  ProjectFieldDescriptions& here = common::Stores().descriptions;
  memset(&here, 0, sizeof here);
  strcpy(here.names[0], "Power");
  strcpy(here.names[1], "Control");
  PlanAppendState& s = PlanAppend();
  s.otherFacility = 1;
  auto* theirs = static_cast<ProjectFieldDescriptions*>(AllocAppendBlock(kSourceFieldTexts, kAppendFieldTextBytes));
  ASSERT_NE(theirs, nullptr);
  strcpy(theirs->names[0], "Control");  // their field 1 is our field 2
  strcpy(theirs->names[2], "Lighting");  // no counterpart
  auto* places = static_cast<MountingPlaceRecord*>(AllocAppendBlock(kSourcePlacesBlock, 3 * sizeof(MountingPlaceRecord)));
  ASSERT_NE(places, nullptr);
  s.sourcePlaceCount = 3;
  const struct {
    int field;
    const char* designation;
  } kPlaces[] = {{1, "B2"}, {3, "A1"}, {0, "C3"}};
  // The place numbers run 3, 2, 1 against the positions, so a list in place-number order can be
  // told from one in position order.
  for (int i = 0; i < 3; ++i) {
    places[i].field_number = static_cast<uint8_t>(kPlaces[i].field);
    places[i].place_number = 3 - i;
    snprintf(places[i].designation, sizeof places[i].designation, "%s", kPlaces[i].designation);
  }
  // The proposal changes the source places themselves. After the first round place 0 lies in field
  // 2 with former field 1 noted; the second round must leave both values alone. Place 1 keeps
  // field 3, since no field of ours is called "Lighting", and has no former field. Its "A1" still
  // finds our place in field 1.
  for (int round = 0; round < 2; ++round) {  // proposed again, nothing moves twice
    ProposePlaceRedirections(0, 1);
    EXPECT_EQ(places[0].field_number, 2);
    EXPECT_EQ(places[0].carried_v900[kAppendPlaceFormerField], 1);
    EXPECT_EQ(places[1].field_number, 3);
    EXPECT_EQ(places[1].carried_v900[kAppendPlaceFormerField], 0);
    EXPECT_EQ(s.placeAutoTarget[0], 2);
    EXPECT_EQ(s.placeAutoTarget[1], 1);
    EXPECT_EQ(s.placeAutoTarget[2], 0);
  }

  // The redirect column: the moved place's target lies in its new field (no field part), the other
  // one's in another field; a place without target is new.
  EXPECT_EQ(PlaceRedirectText(1), "!!! [+B2 (Desk)]");
  EXPECT_EQ(PlaceRedirectText(2), "!!! [=Power+A1]");
  EXPECT_EQ(PlaceRedirectText(3), NewEntryText(RedirectKind::Place));

  // Listed by their place numbers; the current place kept while listed.
  s.placeUsed[0] = s.placeUsed[2] = 1;
  // For places the current item counts from 1, unlike bus wires. The 2 means position 1, which
  // isn't used, so the build falls back to the first listed position 2 and stores it as 3.
  s.placeList.current = 2;
  BuildPlaceRedirectList();
  EXPECT_EQ(Listed(s.placeList.positions, s.placeList.count), (std::vector<int>{2, 0}));
  EXPECT_EQ(s.placeList.current, 3);
  // A place chosen as its automatic target stores nothing; another place is stored by position.
  s.placeList.current = 1;
  // Current place 1 is position 0, whose automatic target is our place 2. Choosing 2 leaves the
  // redirection at 0; choosing 1 stores 1, and the text changes from "!!!" to "--->".
  EXPECT_EQ(StoreAppendRedirect(RedirectKind::Place, 2), 1);
  EXPECT_EQ(s.placeRedirect[0], 0);
  EXPECT_EQ(StoreAppendRedirect(RedirectKind::Place, 1), 1);
  EXPECT_EQ(s.placeRedirect[0], 1);
  EXPECT_EQ(PlaceRedirectText(1), "---> +A1");
  EXPECT_EQ(StoreAppendRedirect(RedirectKind::Place, 3), 0) << "the open plan has two places";
}

// Targets are positions in the plan's table counted from 1, found by exact name: "NYM" is the
// third record and gets 3, "H07V" the second and gets 2, and "nym" gets none.
TEST_F(AppendRedirectListsTest, WireTypesAreProposedByNameAndListedByTheirOrder) {
  for (int p = 0; p < 3; ++p) {
    InitWireTypeRecord(p);
    WireTypeAt(p)->number = static_cast<uint8_t>(p + 1);
  }
  strcpy(WireTypeAt(1)->name, "H07V");
  strcpy(WireTypeAt(2)->name, "NYM");
  SetWireTableCount(3);
  auto* source = static_cast<uint8_t*>(AllocAppendBlock(kSourceWireTypesBlock, kAppendWireTypeTableBytes));
  ASSERT_NE(source, nullptr);
  auto* head = reinterpret_cast<PlanWireTableHead*>(source);
  head->count = 4;
  // The source block is one head followed directly by the records, so record i starts at the
  // head's size plus i record sizes.
  auto record = [&](int i) {
    return reinterpret_cast<WireTypeRecord*>(source + sizeof(PlanWireTableHead) + i * sizeof(WireTypeRecord));
  };
  const struct {
    int number;
    const char* name;
  } kTypes[] = {{3, "NYM"}, {1, "H07V"}, {0, "NYM"}, {2, "nym"}};
  for (int i = 0; i < 4; ++i) {
    record(i)->number = static_cast<uint8_t>(kTypes[i].number);
    strcpy(record(i)->name, kTypes[i].name);
  }
  PlanAppendState& s = PlanAppend();
  ProposeWireRedirections(1, 1);
  EXPECT_EQ(s.wireTypeAutoTarget[0], 3);
  EXPECT_EQ(s.wireTypeAutoTarget[1], 2);
  EXPECT_EQ(s.wireTypeAutoTarget[2], 0) << "a free record";
  EXPECT_EQ(s.wireTypeAutoTarget[3], 0);
  // All four records are marked used, yet the one with number 0 is free and stays out. The rest go
  // by their numbers 1, 2, 3, which are positions 1, 3, 0.
  for (int i = 0; i < 4; ++i) s.wireTypeUsed[i] = 1;
  BuildWireRedirectList();
  EXPECT_EQ(Listed(s.wireTypeList.positions, s.wireTypeList.count), (std::vector<int>{1, 3, 0}));
  // Walking 30000 records would read far past the allocated block. The list keeps its three
  // entries, since no record after the first four is marked used.
  head->count = 30000;  // a count above the table is clamped
  BuildWireRedirectList();
  EXPECT_EQ(s.wireTypeList.count, 3);
}

// The buffer starts empty, so a control without text gives an empty string. Texts longer than 255
// characters are cut.
std::string AppendRedirectDialogText(HWND box, int id) {
  char text[256] = "";
  GetDlgItemTextA(box, id, text, sizeof text);
  return text;
}

// Columns 0 and 4 show the group a wire will end up in, column 7 its target. A wire with a target
// takes the target's group, and one without takes the group its own group is mapped to.
TEST_F(AppendRedirectListsTest, TheBusWireDialogShowsGroupsAndTargetsAndItsCancelPutsTheStateBack) {
  BusWireTable& open = common::PlanData().busWires;
  Wire(open, 0, "L1", 1, 1, "Phase 1");
  Group(open, 0, "Supply", 1);
  BusWireTable& read = SourceWires();
  Wire(read, 0, "L1", 1, 1, "Phase one");
  Wire(read, 1, "L2", 2, 1);
  Wire(read, 2, "L3", 0, 1, "Phase 1");
  Group(read, 0, "Power", 1);
  Group(read, 1, "Supply", 2);
  *PlanAppend().sourceBusWires = read;
  PlanAppendState& s = PlanAppend();
  for (int i = 0; i < 3; ++i) s.busWireUsed[i] = 1;
  ProposeBusWireRedirections(0, 1);
  s.busWireRedirect[2] = 1;
  BuildBusWireRedirectList();
  // Rows: L1 (its automatic target's group), L2 (its group mapped by name), L3 (redirected).
  EXPECT_EQ(BusWireRedirectColumns(0)[0], "Supply");
  // The wire comes from "Power", which the plan lacks, but its target L1 belongs to "Supply". The
  // description in column 7 is the target's "Phase 1", not the source's "Phase one".
  EXPECT_EQ(BusWireRedirectColumns(0)[4], "[Power] ---> Supply");
  EXPECT_EQ(BusWireRedirectColumns(0)[7], "!!! (Phase 1)");
  EXPECT_EQ(BusWireRedirectColumns(1)[0], "Supply");
  EXPECT_EQ(BusWireRedirectColumns(1)[7], NewEntryText(RedirectKind::BusWire));
  // L3 has no group of its own and takes "Supply" from the L1 it is redirected to. The accented
  // letters are written as hex escapes; such an escape runs on through following hex digits, so
  // the next character must not be one.
  EXPECT_EQ(BusWireRedirectColumns(2)[4], "(Csoport n\xe9lk\xfcl) ---> Supply");
  EXPECT_EQ(BusWireRedirectColumns(2)[7], "---> L1  (Phase 1)");
  s.busWireGroupAutoTarget[1] = 0;
  EXPECT_EQ(BusWireRedirectColumns(1)[4], "\xdaj k\xf6rvezet\xe9k csoport!") << "a source group not mapped";
  // Proposes again to bring back the group target cleared above, before the state is saved for the
  // comparison.
  ProposeBusWireRedirections(0, 1);

  // The state is saved and compared byte by byte, pointers, lists and current items included.
  // Cancel must therefore bring back everything the dialog touched, not just the redirections.
  std::vector<uint8_t> before(sizeof(PlanAppendState));
  memcpy(before.data(), &s, sizeof s);
  std::string name, target;
  bool undo = false;
  // The script is set up before the box is shown, because ShowAppendBusWireRedirectBox returns
  // only when the dialog has closed. Its steps are played in order while the box is open. A
  // failing ASSERT in the lambda leaves the lambda only, not the test.
  standin::ui::AnswerNextDialog(
      "KorvezetekAtiranyitBox", IDCANCEL,
      {standin::ui::PickRow(kAppendBusWireList, 1), standin::ui::RunCode([&](HWND box) {
         name = AppendRedirectDialogText(box, 10033);
         target = AppendRedirectDialogText(box, 1516);
         // Row 1 is L2, which has no automatic target, so target 1 is stored. The call changes
         // only the state; the refresh brings the box up to date, after which undo (1615) is
         // enabled.
         ASSERT_EQ(StoreAppendRedirect(RedirectKind::BusWire, 1), 1);
         RefreshBusWireRedirectList(box);
         undo = IsWindowEnabled(GetDlgItem(box, 1615)) != 0;
       }),
       standin::ui::ClickOn(1513)});
  EXPECT_EQ(ShowAppendBusWireRedirectBox(nullptr), IDCANCEL);
  EXPECT_EQ(name, "L2");
  EXPECT_EQ(target, NewEntryText(RedirectKind::BusWire));
  EXPECT_TRUE(undo);
  EXPECT_EQ(memcmp(before.data(), &s, sizeof s), 0) << "the whole state as it was";

  // Nothing used: only the placeholder, and OK cannot be pressed.
  memset(s.busWireUsed, 0, sizeof s.busWireUsed);
  bool ok = true;
  int rows = -1;
  standin::ui::AnswerNextDialog("KorvezetekAtiranyitBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  ok = IsWindowEnabled(GetDlgItem(box, IDOK)) != 0;
                                  rows = static_cast<int>(
                                      SendDlgItemMessageA(box, kAppendBusWireList, LVM_GETITEMCOUNT, 0, 0));
                                })});
  EXPECT_EQ(ShowAppendBusWireRedirectBox(nullptr), IDCANCEL);
  EXPECT_FALSE(ok);
  EXPECT_EQ(rows, 1);
}

// Marks, backgrounds and line samples have no text to read back, so the test counts the recorded
// drawing calls of one painting of the list.
TEST_F(AppendRedirectListsTest, TheBusWireRowsShowTheirGroupsOptionMarksAndTheAutomaticTargetsGreen) {
  BusWireTable& open = common::PlanData().busWires;
  Wire(open, 0, "L1", 1, 1);
  Group(open, 0, "Supply", 1);
  BusWireTable& read = SourceWires();
  Wire(read, 0, "N", 1, 1);
  Wire(read, 1, "L1", 1, 2);
  Wire(read, 2, "L2", 1, 3);
  Group(read, 0, "Power", 1);
  // The flag value sets both option marks for "Power". The open plan's "Supply" keeps 0, so a row
  // that takes that group shows none.
  read.group_flags[0] = 3;  // its own line, texts shown
  *PlanAppend().sourceBusWires = read;
  PlanAppendState& s = PlanAppend();
  for (int i = 0; i < 3; ++i) s.busWireUsed[i] = 1;
  ProposeBusWireRedirections(0, 1);
  ASSERT_EQ(s.busWireAutoTarget[1], 1) << "L1 onto the open plan's L1";
  ASSERT_EQ(s.busWireAutoTarget[2], 0);
  BuildBusWireRedirectList();
  std::vector<standin::gdi::DrawOp> ops;
  standin::ui::AnswerNextDialog("KorvezetekAtiranyitBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  HWND list = GetDlgItem(box, kAppendBusWireList);
                                  // Earlier drawing is cleared so that the counts cover one
                                  // painting. UpdateWindow paints at once, and the operations are
                                  // copied out while the list still exists.
                                  standin::gdi::ClearPaintings();
                                  InvalidateRect(list, nullptr, TRUE);
                                  UpdateWindow(list);
                                  ops = standin::gdi::WindowPainting(list).ops;
                                })});
  EXPECT_EQ(ShowAppendBusWireRedirectBox(nullptr), IDCANCEL);
  // "N" and "L2" keep the source group "Power" with both option marks; "L1" takes "Supply",
  // which has none, on its automatic target's light green.
  // The line samples are pictures of their own, laid into column 3, right of the marks.
  int marks = 0, green = 0, lines = 0, rightOfMarks = 0;
  for (const standin::gdi::DrawOp& op : ops)
    if (op.call == standin::gdi::Call::BitBlt) {
      ++marks;
      rightOfMarks = std::max<int>(rightOfMarks, op.rect.right);
    }
  for (const standin::gdi::DrawOp& op : ops) {
    if (op.call != standin::gdi::Call::FillRect) continue;
    if (op.brush.color == RGB(230, 255, 230)) ++green;
    // A fill counts as a line sample if it starts right of the marks and is narrower than 300,
    // which keeps out the wide row backgrounds.
    if (op.rect.left >= rightOfMarks && op.rect.right - op.rect.left < 300) ++lines;
  }
  EXPECT_EQ(marks, 4);
  EXPECT_EQ(green, 1);
  EXPECT_GE(lines, 3) << "a line sample in every row";
}

// Besides the columns this covers the red rows. A row is red when its strip has a type but no
// maker and comes from another facility.
TEST_F(AppendRedirectListsTest, TheStripDialogShowsTypesMakersAndTargetsAndItsCancelPutsTheStateBack) {
  common::PlanDataState& plan = common::PlanData();
  // A strip's kind 2 shows the first function name and kind 3 the second, so the names stand two
  // below the kind.
  snprintf(plan.functionNames[0], sizeof plan.functionNames[0], "%s", "Sorkapocs");
  snprintf(plan.functionNames[1], sizeof plan.functionNames[1], "%s", "Emelet");
  plan.functionNamesLoaded = true;
  TerminalStripList& open = plan.strips;
  Strip(open, 0, 2, 7, 3, "Maker");
  snprintf(open.names[0], sizeof open.names[0], "%s", "UK5");
  snprintf(open.part_codes[0], sizeof open.part_codes[0], "%s", "3004362");
  Strip(open, 1, 2, -1, -1, "");
  auto* source = static_cast<TerminalStripList*>(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)));
  ASSERT_NE(source, nullptr);
  Strip(*source, 0, 2, 7, 3, "");  // typed, no maker: onto the typeless strip
  snprintf(source->names[0], sizeof source->names[0], "%s", "UK5");
  snprintf(source->part_codes[0], sizeof source->part_codes[0], "%s", "3004362");
  Strip(*source, 1, 3, -1, -1, "");  // a kind the plan lacks: new
  PlanAppendState& s = PlanAppend();
  s.otherFacility = 1;
  s.stripUsed[0] = s.stripUsed[1] = 1;
  ProposeTerminalRedirections(0, 1);
  BuildTerminalRedirectList();

  const std::vector<std::string> typed = TerminalRedirectColumns(0);
  EXPECT_EQ(typed[0], "Sorkapocs");
  EXPECT_EQ(typed[2], "UK5");
  EXPECT_EQ(typed[3], "3004362");
  EXPECT_EQ(typed[4], "") << "an automatic target shows nothing";
  const std::vector<std::string> typeless = TerminalRedirectColumns(1);
  EXPECT_EQ(typeless[2], "Nincs tipusa");
  EXPECT_EQ(typeless[3], "Nincs...  ");
  EXPECT_EQ(typeless[4], NewEntryText(RedirectKind::Strip));
  EXPECT_TRUE(TerminalRedirectRowRed(0));
  EXPECT_FALSE(TerminalRedirectRowRed(1)) << "a typeless strip names no foreign type";
  s.otherFacility = 0;
  EXPECT_FALSE(TerminalRedirectRowRed(0)) << "another field of the open facility shares its types";
  s.otherFacility = 1;

  std::vector<uint8_t> before(sizeof(PlanAppendState));
  memcpy(before.data(), &s, sizeof s);
  std::string kind, type, paneTarget;
  // Each variable starts as the opposite of what is expected, so a step that wasn't played makes
  // the test fail.
  bool undoBefore = true, undoAfter = false, undoGone = true;
  standin::ui::AnswerNextDialog(
      "SorkapocsAtiranyitBox", IDCANCEL,
      {standin::ui::PickRow(kAppendStripList, 1), standin::ui::RunCode([&](HWND box) {
         kind = AppendRedirectDialogText(box, 10304);
         type = AppendRedirectDialogText(box, 1690);
         undoBefore = IsWindowEnabled(GetDlgItem(box, 1615)) != 0;
         // Storing directly doesn't touch the box, hence the change of rows that follows:
         // selecting the strip again fills the pane and enables undo from the new state.
         ASSERT_EQ(StoreAppendRedirect(RedirectKind::Strip, 1), 1);
         // Away and back: the pane shows the redirection.
         standin::ui::Play(box, {standin::ui::PickRow(kAppendStripList, 0), standin::ui::PickRow(kAppendStripList, 1)});
         paneTarget = AppendRedirectDialogText(box, 1516);
         undoAfter = IsWindowEnabled(GetDlgItem(box, 1615)) != 0;
         // Command 1615 takes the redirection back, after which there is nothing left to undo and
         // the button is disabled.
         SendMessageA(box, WM_COMMAND, MAKEWPARAM(1615, 0), 0);
         undoGone = IsWindowEnabled(GetDlgItem(box, 1615)) != 0;
         ASSERT_EQ(StoreAppendRedirect(RedirectKind::Strip, 1), 1);  // left for Cancel to undo
       })});
  EXPECT_EQ(ShowAppendTerminalRedirectBox(nullptr), IDCANCEL);
  EXPECT_EQ(kind, "Emelet");
  EXPECT_EQ(type, "Nincs tipusa");
  EXPECT_FALSE(undoBefore);
  // The target is the open plan's strip 1. Column 1 is taken from the source's first row, since
  // both strips have the same kind, type number and part code.
  EXPECT_EQ(paneTarget, "---> Sorkapocs  " + TerminalRedirectColumns(0)[1] + "  UK5   3004362");
  EXPECT_TRUE(undoAfter);
  EXPECT_FALSE(undoGone);
  EXPECT_EQ(memcmp(before.data(), &s, sizeof s), 0) << "the whole state as it was";

  // OK keeps a redirection.
  standin::ui::AnswerNextDialog("SorkapocsAtiranyitBox", IDOK, {standin::ui::PickRow(kAppendStripList, 1),
                                                                 standin::ui::RunCode([&](HWND) {
                                                                   StoreAppendRedirect(RedirectKind::Strip, 1);
                                                                 })});
  // The counterpart to Cancel: the redirection stored in the script is still there after the box
  // has closed with OK.
  EXPECT_EQ(ShowAppendTerminalRedirectBox(nullptr), IDOK);
  EXPECT_EQ(s.stripRedirect[1], 1);

  // The painted rows: the typed strip without maker has its type and article in red, the
  // typeless one none of its texts.
  std::vector<std::pair<std::string, COLORREF>> drawn;
  standin::ui::AnswerNextDialog("SorkapocsAtiranyitBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  HWND list = GetDlgItem(box, kAppendStripList);
                                  standin::gdi::ClearPaintings();
                                  InvalidateRect(list, nullptr, TRUE);
                                  UpdateWindow(list);
                                  for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops)
                                    if (!op.text.empty()) drawn.push_back({op.text, op.textColor});
                                })});
  EXPECT_EQ(ShowAppendTerminalRedirectBox(nullptr), IDCANCEL);
  // Gives the colour in which a text was last drawn, as the same text may be painted more than
  // once. CLR_INVALID means it was never drawn, so "Nincs tipusa" is first checked against that;
  // otherwise "not red" would hold for a text that isn't there.
  auto lastColour = [&](const std::string& text) {
    COLORREF colour = CLR_INVALID;
    for (const auto& d : drawn)
      if (d.first == text) colour = d.second;
    return colour;
  };
  EXPECT_EQ(lastColour("UK5"), RGB(255, 0, 0));
  EXPECT_EQ(lastColour("3004362"), RGB(255, 0, 0));
  EXPECT_NE(lastColour("Nincs tipusa"), CLR_INVALID);
  EXPECT_NE(lastColour("Nincs tipusa"), RGB(255, 0, 0));
}

// Source "NYM" finds the plan's record of that name, while "NYY" has no counterpart and is new.
// The short names "n" and "N" differ on purpose, to show that column 2 is the source's own and
// that matching goes by the full name.
TEST_F(AppendRedirectListsTest, TheWireTypeDialogShowsTargetsOrNewAndWithoutItemsOnlyCancels) {
  for (int p = 0; p < 2; ++p) {
    InitWireTypeRecord(p);
    WireTypeAt(p)->number = static_cast<uint8_t>(p + 1);
  }
  strcpy(WireTypeAt(0)->name, "H07V");
  strcpy(WireTypeAt(0)->short_name, "H");
  strcpy(WireTypeAt(1)->name, "NYM");
  strcpy(WireTypeAt(1)->short_name, "N");
  SetWireTableCount(2);
  auto* source = static_cast<uint8_t*>(AllocAppendBlock(kSourceWireTypesBlock, kAppendWireTypeTableBytes));
  ASSERT_NE(source, nullptr);
  reinterpret_cast<PlanWireTableHead*>(source)->count = 2;
  auto record = [&](int i) {
    return reinterpret_cast<WireTypeRecord*>(source + sizeof(PlanWireTableHead) + i * sizeof(WireTypeRecord));
  };
  record(0)->number = 1;
  strcpy(record(0)->name, "NYM");
  strcpy(record(0)->short_name, "n");
  record(1)->number = 2;
  strcpy(record(1)->name, "NYY");
  PlanAppendState& s = PlanAppend();
  s.wireTypeUsed[0] = s.wireTypeUsed[1] = 1;
  ProposeWireRedirections(0, 1);

  EXPECT_EQ(WireRedirectColumns(0)[0], "NYM");
  EXPECT_EQ(WireRedirectColumns(0)[2], "n");
  EXPECT_EQ(WireRedirectColumns(0)[3], "") << "its automatic target";
  EXPECT_EQ(WireRedirectColumns(1)[3], NewEntryText(RedirectKind::Wire));
  EXPECT_EQ(WireRedirectColumns(5)[0], "") << "outside the source's count";

  std::vector<uint8_t> before(sizeof(PlanAppendState));
  memcpy(before.data(), &s, sizeof s);
  std::string name, target, targetShort, newText;
  standin::ui::AnswerNextDialog(
      "VezetekAtiranyitBox", IDCANCEL,
      {standin::ui::PickRow(kAppendWireTypeList, 1), standin::ui::RunCode([&](HWND box) {
         name = AppendRedirectDialogText(box, 32101);
         newText = AppendRedirectDialogText(box, 32104);
         ASSERT_EQ(StoreAppendRedirect(RedirectKind::Wire, 1), 1);
         SendMessageA(box, WM_COMMAND, MAKEWPARAM(1513, 0), 0);
         ASSERT_EQ(StoreAppendRedirect(RedirectKind::Wire, 1), 1);
         // A selection shows the wire-type pane again.
         NMLISTVIEW change{};
         // The notification is built by hand because row 1 is already selected, and a list view
         // reports only real changes of state. SendMessageA returns after the box has handled it,
         // so the texts read next are the new ones.
         change.hdr.hwndFrom = GetDlgItem(box, kAppendWireTypeList);
         change.hdr.idFrom = kAppendWireTypeList;
         change.hdr.code = LVN_ITEMCHANGED;
         change.iItem = 1;
         change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
         change.uChanged = LVIF_STATE;
         change.lParam = 1;
         SendMessageA(box, WM_NOTIFY, kAppendWireTypeList, reinterpret_cast<LPARAM>(&change));
         target = AppendRedirectDialogText(box, 32104);
         targetShort = AppendRedirectDialogText(box, 32106);
       })});
  EXPECT_EQ(ShowAppendWireRedirectBox(nullptr), IDCANCEL);
  EXPECT_EQ(name, "NYY");
  EXPECT_EQ(newText, NewEntryText(RedirectKind::Wire));
  // Target 1 is the plan's first record, so the pane shows its name "H07V" and its short name "H".
  EXPECT_EQ(target, "---> H07V");
  EXPECT_EQ(targetShort, "H");
  EXPECT_EQ(memcmp(before.data(), &s, sizeof s), 0) << "the whole state as it was";

  // Without used wire types the list holds one placeholder row, the name field shows "-" and OK is
  // disabled, so Cancel is the way out.
  memset(s.wireTypeUsed, 0, sizeof s.wireTypeUsed);
  bool ok = true;
  int rows = -1;
  std::string empty;
  standin::ui::AnswerNextDialog("VezetekAtiranyitBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  ok = IsWindowEnabled(GetDlgItem(box, IDOK)) != 0;
                                  rows = static_cast<int>(
                                      SendDlgItemMessageA(box, kAppendWireTypeList, LVM_GETITEMCOUNT, 0, 0));
                                  empty = AppendRedirectDialogText(box, 32101);
                                })});
  EXPECT_EQ(ShowAppendWireRedirectBox(nullptr), IDCANCEL);
  EXPECT_FALSE(ok);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(empty, "-");
}

}  // namespace
}  // namespace schemoratest
