// The redirections of a copied page applied to its cells: the terminals' marks and strip entries
// (an entry made in the open field when the source has one the target lacks) and the page
// connections renumbered by the selected pages or cut.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "../pageconnect/page_connect_fixture.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "wires/plan_wire_table.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks how the cells of a copied page are moved from the source's places, strips, bus wires,
// wire types and pages to those of the open field. A test fills a source block and the plan's own
// table, sets redirections in PlanAppend(), writes cells or line records and runs one Apply
// function or RenumberPageConnections over the page. Redirections and automatic targets are stored
// as target number or index plus 1, with 0 for none. An entry without either is made in the plan
// and remembered as automatic target, so later cells reuse it. OperationRunFlag must be 1 for the
// passes to act, and some failures clear it.
class AppendRedirectTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    PlanAppend() = PlanAppendState();
    AppendSettings() = PlanAppendSettingsState();
    settings.current_field = 1;
    TheOnd()->OperationRunFlag = 1;
    // Page connections draw new numbers from this register, so it is emptied to make the numbers
    // start at 1 in every test.
    common::PlanData().numbers = DeviceNumberRegister{};
  }
  void TearDown() override {
    FreeSourceTables();
    PlanAppend() = PlanAppendState();
    AppendSettings() = PlanAppendSettingsState();
    PageConnectTest::TearDown();
  }
  // A terminal of strip entry `entry` (0-based) with its number and marks.
  void Terminal(int c, int r, int entry, int number, uint32_t marks) {
    Halo(c, r) = 1u << 16;
    // The strip entry is stored plus 2 in five bits above the marks, the number from bit 8. Entry
    // 4, number 2 and marks 3 give 3 + 48 + 512 = 563.
    Leir(c, r) = marks | (static_cast<uint32_t>(entry + 2) << 3) | (static_cast<uint32_t>(number) << 8);
  }
  // Takes the stored offset of 2 off again: 563 >> 3 is 70, its low five bits are 6, and the entry
  // is 4. Stored values 0 and 1 come out negative and name no entry.
  static int StripEntryOf(uint32_t leir) { return static_cast<int>((leir >> 3) & 0x1F) - 2; }
  static int NumberOf(uint32_t leir) { return static_cast<int>((leir >> 8) & 0x3FF); }
  // A source in field 2 of another facility, with a strip list of its own.
  TerminalStripList& SourceStrips(int other) {
    PlanAppend().otherFacility = other;
    PlanAppend().sourceField = 2;
    // The block belongs to the plan-append source tables. A test only fills it, and
    // FreeSourceTables in TearDown gives it back.
    auto* list = static_cast<TerminalStripList*>(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)));
    EXPECT_NE(list, nullptr);
    return *list;
  }
  // A page connection element linked to field, page, column and row.
  void Link(int c, int r, int field, int page, int column = 4, int row = 5) {
    Element(c, r, 0);
    // Field in bits 0 to 6, page from bit 7, column from bit 16, row from bit 24. Field 2, page 7,
    // column 4 and row 5 make 0x05040382.
    Wire(c, r) = static_cast<uint32_t>(field) | (static_cast<uint32_t>(page) << 7) |
                 (static_cast<uint32_t>(column) << 16) | (static_cast<uint32_t>(row) << 24);
  }
  static int LinkPage(uint32_t wire) { return static_cast<int>((wire >> 7) & 0x1FF); }
};

TEST_F(AppendRedirectTest, TheTerminalsMarksAreClearedAsTheOptionsSay) {
  struct Row {
    int priority, fixing;
    uint32_t leftMarks;
    int number;
  } kRows[] = {{1, 0, 2, 17}, {1, 1, 0, 0}, {0, 0, 3, 17}, {0, 1, 1, 17}};
  PlanAppend().sourceField = 1;  // the open field into itself: only the marks change
  for (const Row& row : kRows) {
    AppendSettings().values.clearPriority = row.priority;
    AppendSettings().values.clearFixing = row.fixing;
    // The pass changes the cell in place, so each row of the table needs the terminal written
    // anew. Clearing the priority takes bit 0 and clearing the fixing takes bit 1, so marks 3
    // become 2 or 1.
    Terminal(3, 4, 0, 17, 3);
    ApplyTerminalStripRedirects(nullptr);
    EXPECT_EQ(Leir(3, 4) & 3, row.leftMarks) << row.priority << row.fixing;
    EXPECT_EQ(NumberOf(Leir(3, 4)), row.number) << "the number goes when neither mark is left";
    EXPECT_EQ(StripEntryOf(Leir(3, 4)), 0);
  }
  // Here the marks are 0 before the pass begins, so the number goes without any mark having been
  // removed by it.
  Terminal(3, 4, 0, 17, 0);
  AppendSettings().values.clearPriority = 0;
  ApplyTerminalStripRedirects(nullptr);
  EXPECT_EQ(NumberOf(Leir(3, 4)), 0) << "a terminal without marks is renumbered on the new page";
}

TEST_F(AppendRedirectTest, AStripOfTheSourceIsRedirectedOrMadeOnceInTheOpenField) {
  TerminalStripList& source = SourceStrips(0);
  source.order[4] = 1;
  strcpy(source.names[4], "X-typ");
  source.type_numbers[4] = 77;
  TerminalStripList& plan = common::PlanData().strips;
  // The plan's list is shared state, so it is emptied first. With orders 1 and 2 in entries 0 and
  // 1, entry 2 is the first free one.
  plan = TerminalStripList{};
  plan.order[0] = 1;
  plan.order[1] = 2;
  PlanAppend().stripRedirect[2] = 1;  // source entry 2 goes to the plan's entry 0
  Terminal(3, 4, 2, 1, 3);
  Terminal(5, 4, 4, 2, 3);
  Terminal(7, 4, 4, 3, 3);
  // The first terminal follows its redirection to entry 0. The second has none, so source entry 4
  // is copied to plan entry 2 with order 3, and stripAutoTarget[4] becomes 3. The third reads that
  // target and makes nothing new.
  ApplyTerminalStripRedirects(nullptr);
  EXPECT_EQ(StripEntryOf(Leir(3, 4)), 0);
  EXPECT_EQ(StripEntryOf(Leir(5, 4)), 2) << "the first free entry of the plan";
  EXPECT_EQ(StripEntryOf(Leir(7, 4)), 2) << "made once, then the automatic target";
  EXPECT_EQ(PlanAppend().stripAutoTarget[4], 3);
  EXPECT_STREQ(plan.names[2], "X-typ");
  EXPECT_EQ(plan.order[2], 3);
  EXPECT_EQ(plan.type_numbers[2], 77) << "a strip of the open facility keeps its type";
}

TEST_F(AppendRedirectTest, ATypedStripOfAnotherFacilityWithoutMakerArrivesTypeless) {
  struct Row {
    const char* maker;
    int32_t type;
    int32_t expected;
  } kRows[] = {{"", 77, -1}, {"Maker", 77, 77}, {"", 0, 0}};
  // A type number goes along only if the maker is named. Type 77 without maker becomes -1, while a
  // strip that had no type keeps its 0.
  for (const Row& row : kRows) {
    FreeSourceTables();
    TerminalStripList& source = SourceStrips(1);
    strcpy(source.maker_references[0].name, row.maker);
    source.type_numbers[0] = row.type;
    source.part_numbers[0] = row.type;
    // With an emptied list the strip always lands in entry 0, which is why the call returns 1, the
    // entry plus 1.
    common::PlanData().strips = TerminalStripList{};
    EXPECT_EQ(CreateAppendTerminalStrip(nullptr, 0), 1);
    EXPECT_EQ(common::PlanData().strips.type_numbers[0], row.expected) << "maker '" << row.maker << "'";
    EXPECT_EQ(common::PlanData().strips.part_numbers[0], row.expected);
  }
}

TEST_F(AppendRedirectTest, AFullStripListStopsTheRunWithItsMessage) {
  SourceStrips(0);
  TerminalStripList& plan = common::PlanData().strips;
  // An entry counts as taken when its order is not 0, so this leaves no free one for source entry
  // 4.
  for (int s = 0; s < kTerminalStrips; ++s) plan.order[s] = static_cast<int8_t>(s + 1);
  Terminal(3, 4, 4, 1, 3);
  Terminal(5, 4, 4, 1, 3);
  ApplyTerminalStripRedirects(nullptr);
  EXPECT_EQ(TheOnd()->OperationRunFlag, 0);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  // Two terminals need the missing strip but one message is given, because the run flag is cleared
  // at the first.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers.at(2), 63);
  EXPECT_EQ(StripEntryOf(Leir(5, 4)), 4) << "the walk ended at the first terminal";
  PlanAppend().sourceField = 1;
  PlanAppend().otherFacility = 0;
  EXPECT_EQ(CreateAppendTerminalStrip(nullptr, 4), -1) << "the open field into itself makes nothing";
}

// Adds a place table of two target places and four source places to the redirect tests. The plan's
// pointer, count and field unit are swapped for the test's own and put back in TearDown, before
// the vector they point into is destroyed.
class AppendPlaceTableTest : public AppendRedirectTest {
 protected:
  void SetUp() override {
    AppendRedirectTest::SetUp();
    const short levels[] = {16, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, "C:\\Append.Dat", levels), 0);
    DataBaseSetSegmens(kUnit, 1, 1, 3);  // element 1 is the target's place
    keptUnit = common::Stores().fieldUnit;
    // Elements made for added places are written to this unit, so a test can read them back from
    // kUnit without touching the field's store.
    common::Stores().fieldUnit = kUnit;
    common::PlanDataState& plan = common::PlanData();
    keptPlaces = plan.places;
    keptCount = plan.placeCount;
    target.assign(3, MountingPlaceRecord{});
    target[0].place_number = 1;
    target[0].list_element = 1;
    target[1].place_number = 2;
    target[1].list_element = 1;
    plan.places = target.data();
    plan.placeCount = 2;
    PlanAppendState& s = PlanAppend();
    s.sourceField = 2;
    source = static_cast<MountingPlaceRecord*>(AllocAppendBlock(kSourcePlacesBlock, 4 * sizeof(MountingPlaceRecord)));
    ASSERT_NE(source, nullptr);
    for (int i = 0; i < 4; ++i) {
      source[i].place_number = i + 1;
      source[i].field_number = 2;
      snprintf(source[i].designation, sizeof source[i].designation, "+P%i", i + 1);
      s.placeList.positions[i] = i;
    }
    s.sourcePlaceCount = 4;
    s.placeList.count = 4;
    // Redirections hold place numbers and are indexed by source position. With these two set, +P1
    // and +P3 are the places left without a target.
    s.placeRedirect[1] = 2;    // +P2 goes to the target's place 2
    s.placeAutoTarget[3] = 1;  // +P4 was proposed as place 1
  }
  void TearDown() override {
    common::PlanData().places = keptPlaces;
    common::PlanData().placeCount = keptCount;
    common::Stores().fieldUnit = keptUnit;
    DataBaseUnitClose(kUnit);
    AppendRedirectTest::TearDown();
  }
  static constexpr int kUnit = 40;
  int keptUnit = 0, keptCount = 0;
  MountingPlaceRecord* keptPlaces = nullptr;
  std::vector<MountingPlaceRecord> target;
  MountingPlaceRecord* source = nullptr;
};

TEST_F(AppendPlaceTableTest, APlaceWithoutTargetIsAddedWithTheAppendMarkAndInCopyModeItsElement) {
  // The second argument 1 asks for the check: the merged table is built, but added places get list
  // element -1 and no automatic target is stored.
  ASSERT_EQ(BuildAppendPlaceTable(nullptr, 1), 0);
  const PlanAppendState& s = PlanAppend();
  ASSERT_EQ(s.mergedPlaceCount, 4) << "the target's two places, +P1 and +P3";
  EXPECT_EQ(s.placeAutoTarget[0], 0) << "the check makes no target";
  EXPECT_EQ(s.mergedPlaces[2].list_element, -1);

  ASSERT_EQ(BuildAppendPlaceTable(nullptr, 0), 0);
  // +P1 took record 2 with place number 3, so +P3 follows in record 3 with number 4.
  const MountingPlaceRecord& added = s.mergedPlaces[3];
  EXPECT_STREQ(added.designation, "+P3");
  EXPECT_EQ(added.place_number, 4);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&added);
  EXPECT_EQ(bytes[4658], 2);
  int32_t position = 0;
  // The position starts at an odd offset in the record, so it is copied out byte by byte instead
  // of being read through an int pointer.
  memcpy(&position, bytes + 4659, sizeof position);
  EXPECT_EQ(position, 3) << "the source position + 1";
  EXPECT_EQ(added.field_number, 1) << "the source field becomes the open field";
  int segments = 0;
  DataBaseGetSegmens(kUnit, 1, added.list_element, &segments, nullptr, 0);
  // Element 1 already belongs to the target's places, so a place that is added must have received
  // a higher one.
  EXPECT_GT(added.list_element, 1);
  EXPECT_EQ(segments, 16);
  EXPECT_EQ(s.placeAutoTarget[0], 3);
  EXPECT_EQ(s.placeAutoTarget[2], 4);
  EXPECT_EQ(s.mergedPlaceIndex[3], 3);
  EXPECT_EQ(s.mergedNumberedCount, 4);
}

TEST_F(AppendPlaceTableTest, AFreeRecordIsTakenFirstAndAt127RecordsNoPlaceIsAdded) {
  // A place number of 0 marks the record as free. The highest number left is 1, so +P1 takes this
  // record and becomes place 2, and the table need not grow for it.
  target[1].place_number = 0;  // a free record of the target
  ASSERT_EQ(BuildAppendPlaceTable(nullptr, 0), 0);
  EXPECT_STREQ(PlanAppend().mergedPlaces[1].designation, "+P1");
  EXPECT_EQ(PlanAppend().mergedPlaces[1].place_number, 2) << "after the highest place number";

  std::vector<MountingPlaceRecord> full(127, MountingPlaceRecord{});
  for (int i = 0; i < 127; ++i) full[i].place_number = i + 1;
  common::PlanData().places = full.data();
  common::PlanData().placeCount = 127;
  // The copy run above stored targets for +P1 and +P3. Left in place, they would keep both from
  // being tried against the full table.
  PlanAppend().placeAutoTarget[0] = PlanAppend().placeAutoTarget[2] = 0;
  hubrix_double::Reset();
  ASSERT_EQ(BuildAppendPlaceTable(nullptr, 1), 0);
  EXPECT_EQ(PlanAppend().mergedPlaceCount, 127);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].texts.at(0).find("127.\n"), std::string::npos) << asked[0].texts[0];
  EXPECT_NE(asked[0].texts.at(0).find("0.\n"), std::string::npos) << "none added";
  hubrix_double::Reset();
  ASSERT_EQ(BuildAppendPlaceTable(nullptr, 0), 0);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty()) << "only the check tells";
  EXPECT_EQ(PlanAppend().placeAutoTarget[0], 0);
}

// Row r of the page all in one place and panel (a lone cell would go back to the page's default
// when the borders are recomputed).
void PlaceRow(std::vector<uint32_t>& halo, int r, int place, int panel) {
  for (int c = 0; c < kGridColumns; ++c)
    halo[sheet::CellIndex(c, r)] = (static_cast<uint32_t>(place) << 2) | (static_cast<uint32_t>(panel) << 10);
}
int PlaceOf(uint32_t halo) { return static_cast<int>((halo >> 2) & 0xFF); }
int PanelOf(uint32_t halo) { return static_cast<int>((halo >> 10) & 0x3F); }

TEST_F(AppendPlaceTableTest, CellsGoToTheirTargetPlacesWithTheirPanelsCarriedOverByThePanelKinds) {
  // +P1 (panels, panel 3 "B") onto the target's place 1 (panels, panel 3 unnamed); +P2 (panels)
  // onto place 2 (none); +P4 (none) onto place 1 (panel 1 unnamed).
  source[0].panel_kind = 2;
  strcpy(source[0].panel_names[2], "B");
  source[1].panel_kind = 2;
  target[0].panel_kind = 2;
  // A panel named "." counts as unnamed and may take a name from the copy.
  strcpy(target[0].panel_names[2], ".");
  strcpy(target[0].panel_names[0], ".");
  PlanAppend().placeRedirect[0] = 1;
  for (int r = 0; r < kGridRows; ++r) PlaceRow(planes[0], r, 1, 3);
  // The bands overwrite parts of the first fill: rows 10 to 19 belong to +P2, rows 30 to 39 to
  // +P4, and the other rows stay with +P1.
  for (int r = 10; r < 20; ++r) PlaceRow(planes[0], r, 2, 5);
  for (int r = 30; r < 40; ++r) PlaceRow(planes[0], r, 4, 0);
  Element(4, 12, 0);
  // 502 is 251 << 1, so the cell carries code 251 in bits 1 to 8 and number 9 from bit 9.
  Leir(4, 12) = (9u << 9) | 502u;  // a cable mark on a cell of +P2
  Wire(4, 12) = 0x1234;
  Halo(4, 12) |= (2u << 2) | (5u << 10);
  ApplyPlaceRedirects(nullptr);
  EXPECT_EQ(PlaceOf(Halo(5, 5)), 1);
  EXPECT_EQ(PanelOf(Halo(5, 5)), 3);
  EXPECT_STREQ(target[0].panel_names[2], "B") << "the unnamed panel takes the source's name";
  EXPECT_EQ(PlaceOf(Halo(5, 15)), 2);
  EXPECT_EQ(PanelOf(Halo(5, 15)), 0) << "a target without panels: panel 0";
  EXPECT_EQ(PlaceOf(Halo(5, 35)), 1);
  // The source cells had panel 0, but a target with panels needs one, so they go to panel 1, whose
  // "." is replaced by "A".
  EXPECT_EQ(PanelOf(Halo(5, 35)), 1);
  EXPECT_STREQ(target[0].panel_names[0], "A");
  EXPECT_EQ(Leir(4, 12), 0u) << "the cable mark is removed";
  EXPECT_EQ(Wire(4, 12), 0u);
  EXPECT_EQ(Halo(4, 12) & 1u, 0u);
  // Only the mark is taken off the cell; its place is redirected like that of its neighbours.
  EXPECT_EQ(PlaceOf(Halo(4, 12)), 2);
}

TEST_F(AppendPlaceTableTest, APlaceWithoutTargetStopsTheCopyWithAMessageNamingIt) {
  plan.current_page = 6;
  for (int r = 0; r < kGridRows; ++r) PlaceRow(planes[0], r, 2, 0);
  for (int r = 10; r < 20; ++r) PlaceRow(planes[0], r, 3, 0);  // +P3 has no target
  hubrix_double::Reset();
  ApplyPlaceRedirects(nullptr);
  EXPECT_EQ(TheOnd()->OperationRunFlag, 0);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].texts.at(0).find("+P3"), std::string::npos) << asked[0].texts[0];
  EXPECT_NE(asked[0].texts.at(0).find("6."), std::string::npos) << "and the page";
  EXPECT_EQ(PlaceOf(Halo(5, 5)), 2) << "the cells before were redirected (+P2 to place 2)";
  // The walk goes row by row, so the first cell of +P3 it meets is column 0 of row 10, and it ends
  // there unchanged.
  EXPECT_EQ(PlaceOf(Halo(0, 10)), 3) << "the walk stopped there";
  // The open field into itself: a cell without redirection stays as it is.
  TheOnd()->OperationRunFlag = 1;
  // The flag had to be raised again first, since the stop above cleared it and the pass would
  // otherwise do nothing. Place 3 still has no target, but with field 1 as source that is no
  // error.
  PlanAppend().sourceField = 1;
  hubrix_double::Reset();
  ApplyPlaceRedirects(nullptr);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  EXPECT_EQ(PlaceOf(Halo(5, 15)), 3);
}

// A bus-wire cell of source bus wire `index` (0-based).
void BusWireCell(uint32_t& kieg, int index) { kieg = 2u | (1u << 4) | (static_cast<uint32_t>(index + 1) << 8); }
// Cells hold the index plus 1: index 0 is written as 0x112 and read here as 1.
int BusWireOf(uint32_t kieg) { return static_cast<int>((kieg >> 8) & 0xFF); }

TEST_F(AppendRedirectTest, SourceBusWiresGoToTheirTargetsOrAreMadeInTheirGroupsOnce) {
  PlanAppendState& s = PlanAppend();
  s.sourceField = 2;
  auto* source = static_cast<BusWireTable*>(AllocAppendBlock(kSourceBusWiresBlock, sizeof(BusWireTable)));
  ASSERT_NE(source, nullptr);
  // Source: L1 and L2 in group slot 0 "400V", L3 in group slot 1 "24V"; the target has "24V".
  const char* names[] = {"L1", "L2", "L3"};
  for (int i = 0; i < 3; ++i) {
    strcpy(source->wire_names[i], names[i]);
    // wire_order counts within a group and wire_group is the group's slot plus 1, so 0 there means
    // no group.
    source->wire_order[i] = static_cast<uint8_t>(i + 1);
    source->wire_group[i] = i < 2 ? 1 : 2;
  }
  strcpy(source->group_names[0], "400V");
  strcpy(source->group_names[1], "24V");
  source->group_order[0] = 1;
  source->group_order[1] = 2;
  s.sourceBusWireGroupCount = 2;
  for (int32_t& g : s.busWireGroupCreated) g = -1;
  s.busWireGroupAutoTarget[1] = 1;  // "24V" is the target's group slot 0
  BusWireTable& plan = common::PlanData().busWires;
  plan = BusWireTable{};
  strcpy(plan.group_names[0], "24V");
  plan.group_order[0] = 1;
  // Slots 0 and 1 of the plan are taken by these two, which makes slot 2 the first free one.
  plan.wire_order[0] = 1;
  plan.wire_group[0] = 1;
  plan.wire_order[1] = 1;  // N, without group
  s.busWireRedirect[2] = 0;
  BusWireCell(Kieg(1, 1), 0);
  BusWireCell(Kieg(2, 1), 1);
  BusWireCell(Kieg(3, 1), 2);
  BusWireCell(Kieg(4, 1), 0);
  // L1, L2 and L3 take slots 2, 3 and 4, so their cells read 3, 4 and 5. The fourth cell is L1
  // again and finds the target stored by the first.
  ApplyBusWireRedirects(nullptr);
  EXPECT_EQ(BusWireOf(Kieg(1, 1)), 3) << "L1 in the first free slot";
  EXPECT_EQ(BusWireOf(Kieg(2, 1)), 4);
  EXPECT_EQ(BusWireOf(Kieg(4, 1)), 3) << "made once, then its automatic target";
  EXPECT_EQ(plan.wire_group[2], 2) << "the new group \"400V\" in group slot 1";
  EXPECT_EQ(plan.wire_group[3], 2) << "the second bus wire of the group finds it made";
  EXPECT_STREQ(plan.group_names[1], "400V");
  EXPECT_EQ(plan.group_order[1], 2);
  EXPECT_EQ(plan.group_order[2], 0) << "one group made";
  EXPECT_EQ(plan.wire_order[2], 1);
  EXPECT_EQ(plan.wire_order[3], 2);
  EXPECT_EQ(BusWireOf(Kieg(3, 1)), 5);
  EXPECT_EQ(plan.wire_group[4], 1) << "L3 joins the target's own \"24V\"";
  EXPECT_EQ(plan.wire_order[4], 2) << "after the group's bus wire";
  EXPECT_STREQ(plan.wire_names[4], "L3");
}

TEST_F(AppendRedirectTest, ARedirectedBusWireTakesItsTargetAndAFullTableStopsTheRun) {
  PlanAppendState& s = PlanAppend();
  s.sourceField = 2;
  ASSERT_NE(AllocAppendBlock(kSourceBusWiresBlock, sizeof(BusWireTable)), nullptr);
  BusWireTable& plan = common::PlanData().busWires;
  plan = BusWireTable{};
  for (int i = 0; i < 128; ++i) plan.wire_order[i] = static_cast<uint8_t>(i + 1);  // 128..254 free
  // A redirection needs no free slot, so this cell is served even though the table is full.
  s.busWireRedirect[0] = 9;
  BusWireCell(Kieg(1, 1), 0);
  BusWireCell(Kieg(2, 1), 1);
  BusWireCell(Kieg(3, 1), 1);
  ApplyBusWireRedirects(nullptr);
  EXPECT_EQ(BusWireOf(Kieg(1, 1)), 9);
  EXPECT_EQ(BusWireOf(Kieg(2, 1)), 2) << "left as it was";
  EXPECT_EQ(TheOnd()->OperationRunFlag, 0);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  // The third cell has the same bus wire as the second, yet there is one message, since the run
  // ended at the second.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers.at(2), 61);
  EXPECT_EQ(plan.wire_order[128], 0) << "no slot past the first 128 is taken";
}

TEST_F(AppendRedirectTest, UndoingAllBusWireRedirectionsClearsOnlyTheListedOnes) {
  PlanAppendState& s = PlanAppend();
  // Positions 3 and 9 are listed below, and 5 is set without being listed to show that the list
  // decides what is cleared.
  s.busWireRedirect[3] = 7;
  s.busWireRedirect[5] = 8;
  s.busWireRedirect[9] = 2;
  s.busWireAutoTarget[3] = 4;
  s.busWireList.count = 2;
  s.busWireList.positions[0] = 3;
  s.busWireList.positions[1] = 9;
  ClearListBusWireRedirects(nullptr);
  EXPECT_EQ(s.busWireRedirect[3], 0);
  EXPECT_EQ(s.busWireRedirect[9], 0);
  EXPECT_EQ(s.busWireRedirect[5], 8) << "not in the list";
  EXPECT_EQ(s.busWireAutoTarget[3], 4) << "the proposed target stays";
}

// The page's wire lines: one record of each graphic type, and the types found.
void WireLines(std::initializer_list<int> types) {
  const DrawPoint points[2] = {{0, 0}, {10, 0}};
  for (int t : types) {
    SetLine(nullptr, 2, points);
    SetWriteGrafikType(t);
    record_write(DC_REC_LINE);
  }
  // The graphic type stays in force for later records, so it is set back to 0 once the lines are
  // written.
  SetWriteGrafikType(0);
}
std::vector<int> WireLineTypes() {
  std::vector<int> out;
  rewind_record();
  for (int t = next_record(DC_REC_LINE, 1); t; t = next_record(DC_REC_LINE, 1))
    if (t == DC_REC_LINE) out.push_back(GetGrafikType());
  // Sorting frees the expected lists from the order in which the pass leaves the records.
  std::sort(out.begin(), out.end());
  return out;
}

// Adds a wire-type table for the plan and a source block to the redirect tests. The plan's table
// lives in a vector of the fixture, so WireTypes().buffer is set before ResetPlanWireTable works
// on it and goes back to null in TearDown, before the vector is gone.
class AppendWireTypeTest : public AppendRedirectTest {
 protected:
  void SetUp() override {
    AppendRedirectTest::SetUp();
    table.assign(kPlanWireTableBytes, 0);
    WireTypes().buffer = table.data();
    ResetPlanWireTable();
    PlanAppend().sourceField = 2;
    source = static_cast<uint8_t*>(AllocAppendBlock(kSourceWireTypesBlock, kAppendWireTypeTableBytes));
    ASSERT_NE(source, nullptr);
  }
  void TearDown() override {
    WireTypes().buffer = nullptr;
    AppendRedirectTest::TearDown();
  }
  // The plan's table with `count` records numbered in order.
  void PlanTypes(int count) {
    for (int p = 0; p < count; ++p) {
      InitWireTypeRecord(p);
      WireTypeAt(p)->number = static_cast<uint8_t>(p + 1);
    }
    // The count is set after the records are filled and before the index is built, so that the
    // index covers all of them.
    SetWireTableCount(count);
    IndexPlanWireTypes();
  }
  WireTypeRecord* Source(int i) {
    // The source block is laid out like the plan's table, a head followed by the records, and i
    // counts from 0.
    return reinterpret_cast<WireTypeRecord*>(source + sizeof(PlanWireTableHead) + i * sizeof(WireTypeRecord));
  }
  std::vector<uint8_t> table;
  uint8_t* source = nullptr;
};

TEST_F(AppendWireTypeTest, LinesGoToTheirChosenTypeOrToACopyOfTheSourceType) {
  PlanTypes(6);
  strcpy(Source(3)->name, "H07V");
  Source(3)->number = 4;
  Source(3)->line_style = LineStyleData{2, 5, 3};
  PlanAppend().wireTypeRedirect[3] = 6;  // source type 3 goes to the plan's type 5
  // A line's graphic type is 800000 plus the record index. Type 3 goes to record 5 through its
  // redirection 6, both lines of type 2 go to the new record 6, and type 0 stays.
  WireLines({800003, 800002, 800002, 800000});
  PlanAppend().wireTypeAutoTarget[0] = 1;  // the base wire onto itself
  ApplyWireTypeRedirects(nullptr);
  EXPECT_EQ(WireLineTypes(), (std::vector<int>{800000, 800005, 800006, 800006}));
  EXPECT_EQ(PlanAppend().wireTypeAutoTarget[2], 7) << "source type 2 was made once, in record 6";
  EXPECT_EQ(WireTableCount(), 7);
  EXPECT_EQ(WireTypeAt(6)->number, 7) << "numbered after the highest";
  EXPECT_EQ(TheOnd()->OperationRunFlag, 1);
}

TEST_F(AppendWireTypeTest, AFullTableEndsThePagesWirePassButNotTheCopy) {
  PlanTypes(kMaxWireTypes);
  WireLines({800002, 800004});
  PlanAppend().wireTypeRedirect[4] = 2;
  const int kept = CountLogged("MessageBeep");
  ApplyWireTypeRedirects(nullptr);
  EXPECT_EQ(CountLogged("MessageBeep"), kept + 1);
  EXPECT_EQ(TheOnd()->OperationRunFlag, 1) << "the copy goes on";
  // Type 4 has a redirection to record 1 and would read 800001 if the pass had reached it, but the
  // line of type 2 before it found no room.
  EXPECT_EQ(WireLineTypes(), (std::vector<int>{800002, 800004})) << "the pass ended at the first line";
  PlanAppend().sourceField = 1;
  EXPECT_EQ(CreateAppendWireType(nullptr, 2), -1) << "the open field into itself makes nothing";
}

TEST_F(AppendRedirectTest, PageLinksFollowTheSelectedPagesOrAreCut) {
  PlanAppend().sourceField = 2;
  // The selected pages are numbered in rising order for the copy: 3 is the first, 7 the second and
  // 9 the third.
  for (int p : {3, 7, 9}) PlanAppend().pageSelected[p - 1] = 1;
  Link(1, 1, 2, 7);
  Link(2, 1, 2, 8);
  Link(3, 1, 5, 4);
  Link(4, 1, 2, 9, 11, 12);
  // The argument is the page after which the copies come, so the selected pages become 21, 22 and
  // 23.
  RenumberPageConnections(20);
  EXPECT_EQ(LinkPage(Wire(1, 1)), 22) << "page 7 is the second selected page: 20 + 2";
  EXPECT_EQ(Wire(1, 1) & 0x7F, 1u) << "the source field becomes the open field";
  EXPECT_EQ(Wire(2, 1), 0u) << "a page not copied: field, page, column and row cut";
  EXPECT_EQ(Wire(3, 1) & 0x7F, 5u) << "a link into a third field keeps its field";
  EXPECT_EQ(LinkPage(Wire(3, 1)), 0);
  EXPECT_TRUE(Kieg(3, 1) & (1u << 29)) << "and becomes a field connection";
  EXPECT_EQ(LinkPage(Wire(4, 1)), 23);
  EXPECT_EQ((Wire(4, 1) >> 16) & 0xFF, 11u);
  for (int c = 1; c <= 4; ++c)
    EXPECT_EQ((Leir(c, 1) >> 9) & 0xFFF, static_cast<uint32_t>(c)) << "a new number from the register, cut or not";
}

TEST_F(AppendRedirectTest, ANewPageNumberTheCellCannotHoldCutsTheLink) {
  PlanAppend().sourceField = 2;
  PlanAppend().pageSelected[6] = 1;
  Link(1, 1, 2, 7);
  // Page 7 is the first selected page, so it would become 512. The cell has nine bits for the
  // page, up to 511, and 512 would run into the column's bits.
  RenumberPageConnections(511);
  EXPECT_EQ(Wire(1, 1), 0u);
}

TEST_F(AppendRedirectTest, AClearedRunFlagLeavesTheCellsAlone) {
  PlanAppend().sourceField = 2;
  PlanAppend().pageSelected[6] = 1;
  Link(1, 1, 2, 7);
  // The word is kept before the call, because a running pass would turn the link into page 21 of
  // field 1.
  const uint32_t wire = Wire(1, 1);
  TheOnd()->OperationRunFlag = 0;
  RenumberPageConnections(20);
  // With the flag set this option would turn the marks from 3 into 2, so an unchanged 3 proves
  // that the pass did not act.
  AppendSettings().values.clearPriority = 1;
  Terminal(3, 4, 0, 17, 3);
  ApplyTerminalStripRedirects(nullptr);
  EXPECT_EQ(Wire(1, 1), wire);
  EXPECT_EQ(Leir(3, 4) & 3, 3u);
}

}  // namespace
}  // namespace schemoratest
