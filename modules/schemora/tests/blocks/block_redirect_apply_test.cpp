// Placing a block's tables into the plan: the targets of its places, bus wires with their groups,
// terminal strips and wire types, the new entries made in the plan's tables, the rewritten cells and
// wire lines, the refusal of a block the plan has no room for, and the layers of placed records.
#include <string.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "block_fixture.h"
#include "blocks/block_placement.h"
#include "blocks/block_redirect_apply.h"
#include "libs/buswires/bus_wire_selection.h"
#include "blocks/block_tables.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"
#include "wires/plan_wire_table.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using schemora::BlockRedirects;
using schemora::BlockRedirectWork;

enum { kBlockRedirectApplyHalo = 0, kBlockRedirectApplyLeir = 1, kBlockRedirectApplyWire = 2, kBlockRedirectApplyKieg = 3, kBlockRedirectApplyTerm = 4 };

class BlockRedirectApply : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
    schemora::ClearBlockPlanes();
    schemora::ClearBlockRedirectState();
    hubrix_double::Reset();
    wireTable.assign(schemora::kPlanWireTableBytes, 0);
    schemora::WireTypes().buffer = wireTable.data();
    common::PlanData().busWires = BusWireTable{};
    common::PlanData().strips = TerminalStripList{};
    schemora::Blocks().lastColumn = 9;
    schemora::Blocks().lastRow = 4;
  }
  void TearDown() override {
    schemora::ClearBlockRedirectState();
    schemora::WireTypes().buffer = nullptr;
    common::PlanData().busWires = BusWireTable{};
    common::PlanData().strips = TerminalStripList{};
    BlockFixture::TearDown();
  }
  static uint32_t& Cell(int plane, int c, int r) {
    return schemora::Blocks().blockPlanes.plane[plane][sheet::CellIndex(c, r)];
  }

  // The block's strips: strip number (its source plan's), function, type and part numbers, maker.
  struct Strip {
    int number, function, type, part;
    const char* maker;
  };
  static void BlockStrips(std::initializer_list<Strip> strips) {
    schemora::BlockRedirectState& st = BlockRedirects();
    ASSERT_TRUE(schemora::TakeBlockTable(&st.stripMemory, &st.strips));
    for (const Strip& s : strips) {
      const int k = st.stripCount++;
      st.strips->order[k] = static_cast<int8_t>(s.number);
      st.strips->function[k] = static_cast<uint8_t>(s.function);
      st.strips->type_numbers[k] = s.type;
      st.strips->part_numbers[k] = s.part;
      strcpy(st.strips->maker_references[k].name, s.maker);
      snprintf(st.strips->names[k], sizeof st.strips->names[k], "Type %i", s.number);
    }
  }
  static void PlanStrip(int entry, int order, int function, int type, int part, const char* maker) {
    TerminalStripList& t = common::PlanData().strips;
    t.order[entry] = static_cast<int8_t>(order);
    t.function[entry] = static_cast<uint8_t>(function);
    t.type_numbers[entry] = type;
    t.part_numbers[entry] = part;
    strcpy(t.maker_references[entry].name, maker);
  }
  static void Terminal(int c, int r, int type) {
    Cell(kBlockRedirectApplyHalo, c, r) = 1u << 16;
    Cell(kBlockRedirectApplyLeir, c, r) = static_cast<uint32_t>(type) << 3;
  }
  static int TerminalType(int c, int r) { return static_cast<int>((Cell(kBlockRedirectApplyLeir, c, r) >> 3) & 0x1F); }

  // The block's wire types: number in the source plan and name.
  static void BlockWires(std::initializer_list<std::pair<int, const char*>> types) {
    schemora::BlockRedirectState& st = BlockRedirects();
    ASSERT_TRUE(schemora::TakeBlockTable(&st.wireMemory, &st.wires, schemora::kBlockWireTableBytes));
    for (const auto& t : types) {
      auto* w = reinterpret_cast<schemora::WireTypeRecord*>(st.wires + 7 + st.wireCount * 177);
      w->number = static_cast<uint8_t>(t.first);
      strcpy(w->name, t.second);
      w->line_style = LineStyleData{0, 9, 0};
      ++st.wireCount;
    }
  }
  // The plan's wire types at their record positions.
  static void PlanWires(int count, std::initializer_list<int> freePositions) {
    schemora::ResetPlanWireTable();
    for (int p = 0; p < count; ++p) {
      schemora::InitWireTypeRecord(p);
      schemora::WireTypeAt(p)->number = static_cast<uint8_t>(p + 1);
      snprintf(schemora::WireTypeAt(p)->name, 33, "Plan %i", p + 1);
    }
    for (int p : freePositions) schemora::WireTypeAt(p)->number = 0;
    schemora::SetWireTableCount(count);
    schemora::IndexPlanWireTypes();
  }
  // A line record of the block's drawing and the graphic types of the block's line records.
  static void BlockLine(int graphicType) {
    schemora::InstallBlockStore(&schemora::Blocks().blockArea, 1);
    DrawingDataAdress(1);
    const DrawPoint points[2] = {{0, 0}, {10, 0}};
    SetLine(nullptr, 2, points);
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
    schemora::InstallBlockStore(nullptr, 1);
  }
  static std::vector<int> BlockLineTypes() {
    schemora::InstallBlockStore(&schemora::Blocks().blockArea, 1);
    DrawingDataAdress(1);
    std::vector<int> out;
    rewind_record();
    for (int t = next_record(DC_REC_LINE, 1); t; t = next_record(DC_REC_LINE, 1))
      if (t == DC_REC_LINE) out.push_back(GetGrafikType());
    schemora::InstallBlockStore(nullptr, 1);
    return out;
  }

  // The block's bus wires: number in the source plan, home group, name; groups: number, name.
  static void BlockBus(std::initializer_list<std::tuple<int, int, const char*>> wires,
                       std::initializer_list<std::pair<int, const char*>> groups) {
    schemora::BlockRedirectState& st = BlockRedirects();
    ASSERT_TRUE(schemora::TakeBlockTable(&st.busWireMemory, &st.busWires));
    for (const auto& w : wires) {
      const int k = st.busWireCount++;
      st.busWires->wire_order[k] = static_cast<uint8_t>(std::get<0>(w));
      st.busWires->wire_group[k] = st.busWireGroup[k] = static_cast<uint8_t>(std::get<1>(w));
      strcpy(st.busWires->wire_names[k], std::get<2>(w));
    }
    for (const auto& g : groups) {
      const int j = st.groupCount++;
      st.busWires->group_order[j] = static_cast<uint8_t>(g.first);
      strcpy(st.busWires->group_names[j], g.second);
    }
  }
  static void BusCell(int c, int r, int number) { Cell(kBlockRedirectApplyKieg, c, r) = 2u | 16u | (static_cast<uint32_t>(number) << 8); }
  static int BusNumber(int c, int r) { return static_cast<int>((Cell(kBlockRedirectApplyKieg, c, r) >> 8) & 0xFF); }

  std::vector<uint8_t> wireTable;
};

// ---- Terminal strips ----

TEST_F(BlockRedirectApply, StripsGoToTheirMatchedChosenOrNewPlanStripsAndTheirTerminalsFollow) {
  PlanStrip(0, 1, 2, 17, 300, "Acme");
  PlanStrip(1, 2, 2, -1, -1, "");
  PlanStrip(3, 5, 3, 8, 9, "Acme");  // the highest order of the plan
  // Block strips 4 (as plan strip 1), 6 (the same type numbers, another maker), 7 (other type
  // numbers) and 9 (chosen by the user: plan strip 2).
  BlockStrips({{4, 2, 17, 300, "Acme"}, {6, 2, 17, 300, "Other"}, {7, 2, 17, 301, "Acme"}, {9, 2, 5, 5, "X"}});
  schemora::MatchBlockTerminalStrips();
  BlockRedirects().stripOverride[3] = 2;
  EXPECT_EQ(BlockRedirects().stripDefault[0], 1);
  EXPECT_EQ(BlockRedirects().stripDefault[1], 0) << "the maker differs";
  EXPECT_EQ(BlockRedirects().stripDefault[2], 0) << "the part number differs";

  Terminal(1, 1, 5);  // block strip 4
  Terminal(2, 1, 7);  // block strip 6
  Terminal(3, 1, 8);  // block strip 7
  Terminal(4, 1, 10);  // block strip 9
  Terminal(5, 1, 0);   // a junction point
  Terminal(6, 1, 1);   // a screw point
  Terminal(7, 1, 12);  // strip 11: not in the block
  Cell(kBlockRedirectApplyHalo, 8, 1) = 1u | (1u << 16);  // an element cell
  Cell(kBlockRedirectApplyLeir, 8, 1) = 5u << 3;

  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  const TerminalStripList& plan = common::PlanData().strips;
  // The new strips take the first free entries (2 and 4), with orders above the highest.
  EXPECT_EQ(plan.order[2], 6);
  EXPECT_EQ(plan.order[4], 7);
  EXPECT_STREQ(plan.maker_references[2].name, "Other");
  EXPECT_EQ(plan.part_numbers[4], 301);
  EXPECT_STREQ(plan.names[4], "Type 7");
  EXPECT_EQ(plan.order[5], 0) << "nothing more is made";
  const std::vector<int> types = {TerminalType(1, 1), TerminalType(2, 1), TerminalType(3, 1), TerminalType(4, 1),
                                  TerminalType(5, 1), TerminalType(6, 1), TerminalType(7, 1), TerminalType(8, 1)};
  EXPECT_EQ(types, (std::vector<int>{2, 4, 6, 3, 0, 1, 12, 5}));
  EXPECT_EQ(BlockRedirects().stripDefault[1], 3) << "the new strip is the automatic target now";
  EXPECT_EQ(BlockRedirects().stripDefault[2], 5);

  // Placed again: no further strip, the cells stay on the same strips.
  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  EXPECT_EQ(plan.order[5], 0);
  const std::vector<int> again = {TerminalType(1, 1), TerminalType(2, 1), TerminalType(3, 1), TerminalType(4, 1)};
  EXPECT_EQ(again, (std::vector<int>{2, 4, 6, 3}));
}

// All 30 plan strips in use: the placement is refused with the stop box naming the table, and no
// table and no cell changes.
TEST_F(BlockRedirectApply, ANewStripWhileAllThirtyAreInUseRefusesThePlacement) {
  for (int s = 0; s < kTerminalStrips; ++s) PlanStrip(s, s + 1, 2, 1, 1, "Acme");
  BlockStrips({{3, 2, 2, 2, "Acme"}});
  BlockWires({{1, "Blue"}});
  PlanWires(3, {1});
  BlockLine(800000);
  Terminal(1, 1, 4);
  const TerminalStripList before = common::PlanData().strips;
  const std::vector<uint8_t> wiresBefore = wireTable;
  const std::vector<uint32_t> leirBefore(schemora::Blocks().blockPlanes.plane[kBlockRedirectApplyLeir], schemora::Blocks().blockPlanes.plane[kBlockRedirectApplyLeir] + kGridCells);

  EXPECT_EQ(schemora::ApplyBlockRedirections(1), schemora::kRedirectStripsFull);
  EXPECT_EQ(memcmp(&before, &common::PlanData().strips, sizeof before), 0);
  EXPECT_EQ(wireTable, wiresBefore) << "the wire type the block would add is not made either";
  EXPECT_EQ(std::vector<uint32_t>(schemora::Blocks().blockPlanes.plane[kBlockRedirectApplyLeir], schemora::Blocks().blockPlanes.plane[kBlockRedirectApplyLeir] + kGridCells),
            leirBefore);
  EXPECT_EQ(BlockLineTypes(), std::vector<int>{800000});
  const auto boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 21121);
  ASSERT_FALSE(boxes[0].texts.empty());
  EXPECT_NE(boxes[0].texts[0].find("sorkapocs"), std::string::npos) << boxes[0].texts[0];

  // The preview's application reports the same and shows nothing.
  hubrix_double::Reset();
  EXPECT_EQ(schemora::ApplyBlockRedirections(0), schemora::kRedirectStripsFull);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
}

// ---- Wire types ----

TEST_F(BlockRedirectApply, ANewWireTypeTakesTheNumberOfItsRecordAndItsLinesFollow) {
  PlanWires(8, {5});
  // Block type 3 is new, type 4 matched to plan type 2, type 7 chosen as plan type 8.
  BlockWires({{3, "Blue"}, {4, "Plan 2"}, {7, "Green"}});
  BlockRedirects().wireDefault[1] = 2;
  BlockRedirects().wireOverride[2] = 8;
  schemora::WireTypeAt(7)->line_style = LineStyleData{0, 12, 0};
  BlockLine(800002);  // type 3
  BlockLine(800003);  // type 4
  BlockLine(800006);  // type 7
  BlockLine(800050);  // no type of the block
  ASSERT_EQ(schemora::HasWireRedirectWork(), 1);

  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  const schemora::WireTypeRecord* made = schemora::WireTypeAt(5);
  EXPECT_EQ(made->number, 6) << "the free record at index 5";
  EXPECT_STREQ(made->name, "Blue");
  EXPECT_EQ(schemora::WireTableCount(), 8);
  EXPECT_EQ(BlockRedirects().wireDefault[0], 6);
  std::vector<int> lines = BlockLineTypes();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<int>{800001, 800005, 800007, 800050}));

  // Placed again: nothing new, the lines keep their types.
  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  EXPECT_EQ(schemora::WireTableCount(), 8);
  lines = BlockLineTypes();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<int>{800001, 800005, 800007, 800050}));
}

TEST_F(BlockRedirectApply, WireTypesGrowTheTableUntil128AndWithoutEitherTableThereIsNoWork) {
  PlanWires(4, {});
  BlockWires({{1, "Blue"}});
  {
    BlockRedirectWork w;
    ASSERT_EQ(schemora::ApplyWireRedirects(w), 0);
    EXPECT_EQ(w.wireTarget[0], 5) << "appended with the new count";
  }
  PlanWires(schemora::kMaxWireTypes, {});
  {
    BlockRedirectWork w;
    EXPECT_EQ(schemora::ApplyWireRedirects(w), schemora::kRedirectWireTypesFull);
  }
  schemora::WireTypes().buffer = nullptr;
  EXPECT_EQ(schemora::HasWireRedirectWork(), 0) << "no plan table";
}

// ---- Places ----

TEST_F(BlockRedirectApply, APlaceTakesItsTargetAndTheCellsItsSubPlaces) {
  MountingPlaceRecord& target = placeBlock[1];  // plan place 2, field 12
  strcpy(target.designation, "+M1");
  target.panel_kind = 2;
  strcpy(target.panel_names[0], ".");
  strcpy(target.panel_names[2], ".");
  strcpy(target.panel_names[3], "Named");
  MountingPlaceRecord& plain = placeBlock[0];
  strcpy(plain.designation, "+P1");
  plain.panel_kind = 0;
  schemora::BlockRedirectState& st = BlockRedirects();
  ASSERT_TRUE(schemora::TakeBlockTable(&st.placeMemory, &st.places, sizeof(MountingPlaceRecord) * 255));
  st.placeCount = 3;
  // Block place 5 with sub-places goes to plan place 2, block place 6 without to plan place 2,
  // block place 7 with sub-places to plan place 1, which has none.
  for (int k = 0; k < 3; ++k) st.places[k].list_element = 5 + k;
  st.places[0].panel_kind = 2;
  strcpy(st.places[0].panel_names[2], "_Pump");
  strcpy(st.places[0].panel_names[3], "_Other");
  st.places[2].panel_kind = 2;
  st.placeDefault[0] = 2;
  st.placeDefault[1] = 2;
  st.placeOverride[2] = 1;
  auto place = [](int number, int sub) { return (static_cast<uint32_t>(number) << 2) | (static_cast<uint32_t>(sub) << 10); };
  // Areas of three by three cells from column 1 on (a narrower one would be a sliver that the
  // border refresh gives back to the page default); their top rows are read.
  const uint32_t areas[] = {place(5, 3), place(5, 4) | 2u, place(6, 0), place(7, 2), place(9, 2)};
  schemora::Blocks().lastColumn = 16;
  for (int a = 0; a < 5; ++a)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1 + 3 * a; c <= 3 + 3 * a; ++c) Cell(kBlockRedirectApplyHalo, c, r) = areas[a];

  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  EXPECT_EQ(Cell(kBlockRedirectApplyHalo, 2, 1), place(2, 3));
  EXPECT_EQ(Cell(kBlockRedirectApplyHalo, 5, 1), place(2, 4) | 2u) << "the frame flag stays";
  EXPECT_EQ(Cell(kBlockRedirectApplyHalo, 8, 1), place(2, 1)) << "only the target has sub-places: sub-place 1";
  EXPECT_EQ(Cell(kBlockRedirectApplyHalo, 11, 1) & ~2u, place(1, 0)) << "a target without sub-places: none";
  EXPECT_EQ(Cell(kBlockRedirectApplyHalo, 14, 1) & ~2u, place(9, 2)) << "no block place of that number";
  const MountingPlaceRecord& after = common::PlanData().places[1];
  EXPECT_STREQ(after.panel_names[2], "CPump") << "the block's text with the letter of sub-place 3";
  EXPECT_STREQ(after.panel_names[3], "Named") << "a named sub-place stays";
  EXPECT_STREQ(after.panel_names[0], "A");
  EXPECT_EQ(common::PlanData().placeCount, 2) << "no place is new";
}

// The placed block's place frames: its edges framed against its base place's target and
// sub-place, and no frame flag on the grid's outer cells beyond the block.
TEST_F(BlockRedirectApply, TheBlocksEdgesAreFramedAgainstItsBasePlace) {
  placeBlock[1].panel_kind = 2;
  schemora::BlockRedirectState& st = BlockRedirects();
  ASSERT_TRUE(schemora::TakeBlockTable(&st.placeMemory, &st.places, sizeof(MountingPlaceRecord) * 255));
  st.placeCount = 2;
  for (int k = 0; k < 2; ++k) {
    st.places[k].list_element = 5 + k;
    st.places[k].panel_kind = 2;
    st.placeDefault[k] = 2;
  }
  schemora::BlockSelection& s = schemora::Blocks().selection;
  s.basePlaceFlag = 1;
  s.basePlace = 5;
  s.baseSubPlace = 3;
  auto place = [](int number, int sub) { return (static_cast<uint32_t>(number) << 2) | (static_cast<uint32_t>(sub) << 10); };
  Cell(kBlockRedirectApplyHalo, 0, 0) = place(5, 3) | 2u;  // the base place's edge: no frame
  Cell(kBlockRedirectApplyHalo, 9, 0) = place(6, 4);       // another sub-place's edge: framed
  Cell(kBlockRedirectApplyHalo, 0, 4) = place(5, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 2; c <= 4; ++c) Cell(kBlockRedirectApplyHalo, c, r) = place(6, 4);  // an area; (3, 2) not an edge
  for (auto cell : {std::pair<int, int>{0, 10}, {79, 3}, {20, 0}, {40, 49}}) Cell(kBlockRedirectApplyHalo, cell.first, cell.second) = 2u;
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
    EXPECT_EQ((std::vector<uint32_t>{Cell(kBlockRedirectApplyHalo, 0, 0), Cell(kBlockRedirectApplyHalo, 9, 0), Cell(kBlockRedirectApplyHalo, 0, 4), Cell(kBlockRedirectApplyHalo, 3, 2)}),
              (std::vector<uint32_t>{place(2, 3), place(2, 4) | 2u, place(2, 3), place(2, 4)}))
        << "placed again, the base place is still the one the block names: " << run;
  }
  EXPECT_EQ((std::vector<uint32_t>{Cell(kBlockRedirectApplyHalo, 0, 10), Cell(kBlockRedirectApplyHalo, 79, 3), Cell(kBlockRedirectApplyHalo, 20, 0), Cell(kBlockRedirectApplyHalo, 40, 49)}),
            (std::vector<uint32_t>{0, 0, 0, 0}));
}

TEST_F(BlockRedirectApply, NewPlacesReuseAFreeRecordOrAreAppendedAndAFullTableRefuses) {
  placeBlock[0].place_number = 0;  // free
  placeBlock[1].place_number = 7;
  schemora::BlockRedirectState& st = BlockRedirects();
  ASSERT_TRUE(schemora::TakeBlockTable(&st.placeMemory, &st.places, sizeof(MountingPlaceRecord) * 255));
  st.placeCount = 2;
  strcpy(st.places[0].designation, "+N1");
  strcpy(st.places[1].designation, "+N2");
  {
    BlockRedirectWork w;
    ASSERT_EQ(schemora::ApplyPlaceRedirections(w), 0);
    EXPECT_EQ((std::vector<int>{w.placeTarget[0], w.placeTarget[1]}), (std::vector<int>{1, 3}));
    EXPECT_EQ(w.placeCount, 3);
    EXPECT_EQ(w.places[0].place_number, 8) << "the free record: the highest number + 1";
    EXPECT_EQ(w.places[2].place_number, 3) << "appended: the new count";
    EXPECT_STREQ(w.places[2].designation, "+N2");
  }
  EXPECT_EQ(common::PlanData().placeCount, 2) << "the work changes no plan table";

  // Without a field store no element can be made for a new place: the placement is refused.
  EXPECT_EQ(schemora::ApplyBlockRedirections(1), schemora::kRedirectPlaceElement);
  EXPECT_EQ(Messages(), std::vector<int>{21127});
  EXPECT_EQ(common::PlanData().placeCount, 2);
  EXPECT_EQ(st.placeDefault[0], 0);

  std::vector<MountingPlaceRecord> full(128);
  for (int i = 0; i < 127; ++i) full[i].place_number = i + 1;
  common::PlanData().places = full.data();
  common::PlanData().placeCount = 127;
  BlockRedirectWork w;
  EXPECT_EQ(schemora::ApplyPlaceRedirections(w), schemora::kRedirectPlacesFull);
  common::PlanData().places = placeBlock.data();
  common::PlanData().placeCount = 2;
}

// ---- Bus wires and groups ----

TEST_F(BlockRedirectApply, NewBusWiresGetSlotsAndGroupsOnlyWhereTheyAreNeeded) {
  BusWireTable& plan = common::PlanData().busWires;
  for (int i = 0; i < 130; ++i) {
    plan.wire_order[i] = static_cast<uint8_t>(i + 1);
    plan.wire_group[i] = 1;
  }
  plan.wire_order[199] = 4;
  plan.wire_group[199] = 2;
  strcpy(plan.wire_names[199], "L1");
  plan.group_order[0] = 1;
  plan.group_order[1] = 3;
  strcpy(plan.group_names[1], "Power");
  // Block: 200 "L1" (matched to plan 200) and 201 "L2" (new) of group 3 "Power" (matched to plan
  // group 2); 140 "S1" (new) of group 5 "Signal" (new); 150 "T1" (chosen: plan 3) of group 6,
  // whose bus wires all have targets.
  BlockBus({{200, 3, "L1"}, {201, 3, "L2"}, {140, 5, "S1"}, {150, 6, "T1"}}, {{3, "Power"}, {5, "Signal"}, {6, "Spare"}});
  schemora::BlockRedirectState& st = BlockRedirects();
  st.busWireDefault[0] = 200;
  st.groupTarget[0] = 2;
  st.busWireOverride[3] = 3;
  BusCell(1, 1, 200);
  BusCell(2, 1, 201);
  BusCell(3, 1, 140);
  BusCell(4, 1, 150);
  BusCell(5, 1, 77);  // no bus wire of the block
  Cell(kBlockRedirectApplyKieg, 6, 1) = 16u | (201u << 8);  // no run on the cell
  // The bus-wire selection: group 2 remembers a bus wire still in it, group 3 one that left it.
  buswires::BusWireSelection() = buswires::BusWireSelectionState{};
  buswires::RememberedBusWireOf(2) = 199;
  buswires::RememberedBusWireOf(3) = 0;

  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  EXPECT_EQ((std::vector<int>{buswires::RememberedBusWireOf(2), buswires::RememberedBusWireOf(3)}),
            (std::vector<int>{199, 131})) << "the new bus wire of group 3 is remembered";
  buswires::BusWireSelection() = buswires::BusWireSelectionState{};
  // 201 goes to the first free slot (131) with the next order of group 2; 140 to slot 132 in the
  // new group, made in the first free group slot (3) with the next group order.
  EXPECT_EQ((std::vector<int>{BusNumber(1, 1), BusNumber(2, 1), BusNumber(3, 1), BusNumber(4, 1), BusNumber(5, 1),
                              BusNumber(6, 1)}),
            (std::vector<int>{200, 131, 132, 3, 77, 201}));
  EXPECT_EQ(plan.wire_group[130], 2);
  EXPECT_EQ(plan.wire_order[130], 5);
  EXPECT_STREQ(plan.wire_names[130], "L2");
  EXPECT_GT(plan.group_order[2], plan.group_order[1]) << "ordered behind the plan's groups";
  EXPECT_STREQ(plan.group_names[2], "Signal");
  EXPECT_EQ(plan.wire_group[131], 3);
  EXPECT_EQ(plan.wire_order[131], 1);
  EXPECT_EQ(plan.group_order[3], 0) << "the group whose bus wires all have targets is not made";
  EXPECT_EQ(plan.wire_order[132], 0);
  EXPECT_EQ(st.busWireDefault[1], 131);
  EXPECT_EQ(st.groupTarget[1], 3);

  ASSERT_EQ(schemora::ApplyBlockRedirections(1), 0);
  EXPECT_EQ(plan.wire_order[132], 0) << "placed again: nothing new";
  EXPECT_EQ(plan.group_order[3], 0);
  EXPECT_EQ((std::vector<int>{BusNumber(1, 1), BusNumber(2, 1), BusNumber(3, 1), BusNumber(4, 1)}),
            (std::vector<int>{200, 131, 132, 3}));

  // A plan whose 255 slots are taken refuses a new bus wire.
  for (int i = 0; i < kBusWires; ++i) plan.wire_order[i] = 1;
  st.busWireDefault[1] = 0;
  BlockRedirectWork w;
  EXPECT_EQ(schemora::ApplyBusWireRedirections(w), schemora::kRedirectBusWiresFull);
}

// ---- Layers ----

TEST_F(BlockRedirectApply, PlacedRecordsGoToTheirLayers) {
  DrawingSizeBlock& size = *host->drawing_size;
  for (auto& name : size.layerNames) name[0] = 0;
  for (int n : {13, 16, 17, 9, 11}) snprintf(size.layerNames[n - 1], 32, "Layer %i", n);
  schemora::Blocks().layerNumbers[0] = 9;
  struct Case {
    int graphicType, layer, want;
  } cases[] = {
      {28010, 5, 16}, {30064, 16, 16}, {10000, 5, 13}, {10010, 3, 13}, {20002, 5, 17},
      {800005, 5, 9},  // the wire layer of the pairing
      {20004, 5, 5},   // no layer chosen for it
      {1, 3, 17},      // layer 3: the highest defined of 18 down to 4
      {1, 6, 6},
  };
  for (const Case& c : cases) {
    int layer = c.layer;
    schemora::MapBlockRecordLayer(c.graphicType, &layer);
    EXPECT_EQ(layer, c.want) << c.graphicType << " on " << c.layer;
  }
  size.layerNames[15][0] = 0;  // layer 16 undefined
  int layer = 3;
  schemora::MapBlockRecordLayer(28010, &layer);
  EXPECT_EQ(layer, 17) << "not moved to 16: the layer-3 rule";
  for (int n = 4; n <= 18; ++n) size.layerNames[n - 1][0] = 0;
  layer = 3;
  schemora::MapBlockRecordLayer(1, &layer);
  EXPECT_EQ(layer, 3) << "no layer of 4..18 defined";
}

// A block opened from a file is drawn into the sheet with its records' layers paired with the
// plan's; a block of the plan's own (duplicated) goes on the write layer as it always did.
TEST_F(BlockRedirectApply, AFileBlocksRecordsArePlacedOnThePairedLayers) {
  DrawingSizeBlock& size = *host->drawing_size;
  for (auto& name : size.layerNames) name[0] = 0;
  snprintf(size.layerNames[12], 32, "Layer 13");
  SetWriteLayer(5);
  BlockLine(10000);
  auto placedLayers = [] {
    std::vector<int> layers;
    DrawingDataAdress(1);
    rewind_record();
    for (int t = next_record(DC_REC_LINE, 1); t; t = next_record(DC_REC_LINE, 1))
      if (t == DC_REC_LINE && record_data_read(DC_REC_LINE) && GetGrafikType() == 10000)
        layers.push_back(get_record_layer());
    return layers;
  };
  schemora::Blocks().runningCommand = 25003;
  schemora::PlaceBlockDrawing(0, 0, 0);
  SetWriteLayer(2);
  schemora::Blocks().runningCommand = 25007;
  schemora::PlaceBlockDrawing(0, 0, 0);
  EXPECT_EQ(placedLayers(), (std::vector<int>{13, 2}));
}

}  // namespace
}  // namespace schemoratest
