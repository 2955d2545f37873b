// Positioning and placing a block: the target cell rule with the reserved cell (0, 0), the
// rotations of the position box, the occupied target, the wire-number renumbering, new device
// numbers, the whole-sheet duplicate and the box terminal points of a turned and moved block.
#include <stdio.h>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "block_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"

namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;

class BlockPlace : public schemoratest::BlockFixture {
 protected:
  // Duplicates the area: the area is marked by the duplicate command, then each target is given
  // with the position box confirmed.
  void Duplicate(int c1, int r1, int c2, int r2) {
    DuplicateBlockCommand();
    DrawcoreQueueClick(X(c1), Y(r1));
    DrawcoreQueueClick(X(c2), Y(r2));
    DrawcoreRunScript();
  }
  void PlaceAt(int c, int r, std::vector<standin::ui::ControlAction> actions = {}) {
    AnswerNextDialog("BlocksPositionBox", IDOK, actions);
    Click(c, r);
  }
};

TEST_F(BlockPlace, TheTargetStaysOffTheReservedCell) {
  BlockState& b = Blocks();
  b.placedLastColumn = 5;
  b.placedLastRow = 3;
  int c, r;
  bool moved = false;
  PlacementTargetCell(X(0), Y(3), &c, &r, &moved);
  EXPECT_EQ((std::vector<int>{c, r}), (std::vector<int>{1, 3})) << "one column right";
  EXPECT_TRUE(moved);
  drawcore::ClearDisplayList();
  DrawBlockTargetFrame(X(0), Y(3));
  const auto lines = Lines();
  auto has = [&](std::vector<double> l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has({-2.5, 247.5, 2.5, 242.5}));
  EXPECT_TRUE(has({-2.5, 242.5, 2.5, 247.5}));
  b.placedLastColumn = 79;
  PlacementTargetCell(X(0), Y(3), &c, &r);
  EXPECT_EQ((std::vector<int>{c, r}), (std::vector<int>{0, 4})) << "an 80-column block goes one row down";
  b.placedLastColumn = 5;
  PlacementTargetCell(X(78), Y(1), &c, &r);
  EXPECT_EQ((std::vector<int>{c, r}), (std::vector<int>{74, 3})) << "kept inside the sheet";
}

TEST_F(BlockPlace, AQuarterTurnNeedsALastColumnOfAtMost49) {
  struct Case {
    int lastColumn;
    int rotation;
    const char* why;
  };
  const Case kCases[] = {{50, 0, "the box beeps and keeps the rotation"}, {49, 1, "the turn is taken"}};
  for (const Case& k : kCases) {
    ResetBlocks();
    ProcessClear();
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    standin::ClearCallLog();
    Duplicate(0, 2, k.lastColumn, 3);
    ASSERT_EQ(Selection().lastColumn, k.lastColumn);
    PlaceAt(5, 40, {ClickOn(20011)});
    EXPECT_EQ(Blocks().settings.rotate, k.rotation) << k.why;
    EXPECT_EQ(Beeps() > 0, k.rotation == 0) << k.why;
    EXPECT_EQ(Blocks().placedLastRow, k.rotation ? k.lastColumn : 1) << k.why;
  }
}

TEST_F(BlockPlace, PlacingADuplicateTwiceOnTheSameSpotAsks426TheSecondTime) {
  Part(5, 1, 12, 12, 14, 13);
  Duplicate(10, 10, 16, 14);
  PlaceAt(40, 30);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Halo(42, 28) & 1u, 1u) << "the copy of the symbol";
  // The copy's cells are the source's; its place is written out as the key reads it (place 0
  // reads as place 1 on a sheet without places).
  std::vector<uint32_t> source = CellWords(12, 12);
  source[0] |= 1u << 2;
  EXPECT_EQ(CellWords(42, 28), source) << "the copy's cells are the source's";
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  Click(40, 30);
  EXPECT_EQ(Messages(), std::vector<int>{426});
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "Cancel ends the command";
}

TEST_F(BlockPlace, WireNumbersTakeTheSheetsFreeNumbers) {
  for (int n = 1; n <= 6; ++n)
    if (n != 5) SheetLine(30000 + n, 50, 40 + n, 52, 40 + n);
  SheetLine(30005, 12, 12, 14, 12);  // inside the block
  NumberedPoint(12, 12, 5, 0);
  NumberedPoint(14, 12, 5, 0);
  Duplicate(10, 10, 16, 14);
  PlaceAt(40, 30);
  const std::vector<int> types = SheetLineTypes();
  EXPECT_NE(std::find(types.begin(), types.end(), 30007), types.end()) << "the copy's line record";
  EXPECT_EQ(Wire(42, 28) & 0x7F, 7u);
  EXPECT_EQ(Wire(44, 28) & 0x7F, 7u);
  EXPECT_EQ(Wire(12, 12) & 0x7F, 5u) << "the source keeps its number";
}

TEST_F(BlockPlace, RenumberedCellNumbers) {
  int newA[65] = {}, newB[65] = {};
  newA[5] = 7;
  newB[3] = 9;
  struct Case {
    uint32_t wire, expected;
    const char* why;
  };
  const Case kCases[] = {
      {5, 7, "slot A by the 30000 series"},
      {3u << 7, 9u << 7, "slot B by the 28000 series"},
      {5u << 14 | 3u << 21, 7u << 14 | 9u << 21, "slots C and D likewise"},
      {4, 0, "a number no record carried becomes 0"},
      {70, 0, "a number above 64 lies in neither series and becomes 0"},
      {0x80000000u | 5, 0x80000000u | 7, "the bits above the slots stay"},
  };
  for (const Case& k : kCases) EXPECT_EQ(RenumberCellWireNumbers(k.wire, newA, newB), k.expected) << k.why;
  bool used[65] = {};
  for (int n = 1; n <= 64; ++n) used[n] = true;
  EXPECT_EQ(LowestFreeWireNumber(used), 0);
  used[9] = false;
  EXPECT_EQ(LowestFreeWireNumber(used), 9);
}

TEST_F(BlockPlace, ConnectionCellsOfAPlacedBlockGetNewDeviceNumbers) {
  Element(20, 20, 253, 0);
  Element(22, 20, 253, 0);
  Element(24, 20, 252, 0);
  AssignNewDeviceNumbers(18, 22, 26, 18);
  const int a = CellDevice(20, 20), b = CellDevice(22, 20);
  EXPECT_GE(a, 1);
  EXPECT_GE(b, 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(CellDevice(24, 20), 0) << "a cable mark keeps none";
}

TEST_F(BlockPlace, AWholeSheetDuplicateIsPlacedAtOnceOnAnotherPage) {
  Part(5, 1, 12, 12, 14, 13);
  LayRun(2, 30, 2, 40);
  SelectWholeSheet();
  const auto source = planes;
  // Page 2, empty.
  plan.current_page = 2;
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  DuplicateBlockCommand();
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "no positioning";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(planes[i], source[i]) << "plane " << i;
}

// A box device cell of a block moved with a half turn: the box part takes the current page, its
// cell and size, and its terminal point turns, in the device's record in the field store.
TEST_F(BlockPlace, AMovedHalfTurnedBoxDeviceTurnsItsTerminalPoints) {
  MakeProject(nullptr);
  settings.current_field = 1;
  ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(0, 0, 1);
  common::CurrentDevice().terminalPointCount = 2;
  DeviceBoxTable& boxes = common::CurrentBoxes();
  boxes.boxes[0].width = 20;
  boxes.boxes[0].height = 10;
  boxes.points[0].ownerBox = 1;
  boxes.points[0].side = kBoxSideLeft;
  boxes.points[0].position = 3;
  boxes.points[1].ownerBox = 2;  // another box part's point stays
  boxes.points[1].side = kBoxSideLeft;
  boxes.points[1].position = 3;
  ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, 3, 1, 0, 1), 0);
  Halo(10, 20) = kHaloElement | kHaloOrigin;
  Leir(10, 20) = (3u << 9) | (1u << 1) | kLeirBox;
  plan.current_page = 4;
  Blocks().placementRotation = 2;
  std::vector<uint8_t> done(kGridCells, 0);
  RotateBoxTerminalPoints(10, 20, done.data());
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, 3, 0, 1), 0);
  const DeviceBoxPart& box = common::CurrentBoxes().boxes[0];
  EXPECT_EQ((std::vector<int>{box.pageNumber, box.column, box.row}), (std::vector<int>{4, 10, 20}));
  const DeviceTerminalPoint* p = common::CurrentBoxes().points;
  EXPECT_EQ((std::vector<int>{p[0].side, p[0].position}), (std::vector<int>{kBoxSideRight, 7}));
  EXPECT_EQ((std::vector<int>{p[1].side, p[1].position}), (std::vector<int>{kBoxSideLeft, 3}));
  DataBaseUnitClose(common::Stores().fieldUnit);
  common::Stores().fieldOpen = false;
}

// The sub-places of a placed block's cells: none in a place with sub-places becomes 1, a
// sub-place in a place without them goes, and a sub-place whose text still begins with "." is
// named by its designation.
TEST_F(BlockPlace, SubPlacesFollowTheirPlaces) {
  const std::pair<int, const char*> kNames[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {63, "BK"}};
  for (const auto& k : kNames) {
    char text[3] = "";
    SubPlaceDesignation(k.first, text);
    EXPECT_STREQ(text, k.second) << k.first;
  }
  placeBlock[0].panel_kind = 2;
  snprintf(placeBlock[0].panel_names[0], 17, "./A");
  snprintf(placeBlock[0].panel_names[27], 17, "./AB");
  snprintf(placeBlock[0].panel_names[2], 17, "Top");
  bool changed = false;
  EXPECT_EQ(BlockCellSubPlace(2, 3, &changed), 0) << "place 2 has no sub-places";
  EXPECT_FALSE(changed);
  EXPECT_EQ(BlockCellSubPlace(1, 3, &changed), 3);
  EXPECT_FALSE(changed) << "a named sub-place keeps its text";
  EXPECT_EQ(BlockCellSubPlace(1, 0, &changed), 1);
  EXPECT_STREQ(placeBlock[0].panel_names[0], "A");
  EXPECT_TRUE(changed);
  EXPECT_EQ(BlockCellSubPlace(1, 28, &changed), 28);
  EXPECT_STREQ(placeBlock[0].panel_names[27], "AB");
}

// The box terminal points of a part 20 wide and 10 high, one on each kind of edge, turned by the
// table of 4.116; a half turn twice and a quarter turn back bring each point home.
TEST(BoxTerminalPoints, TurnWithTheBlock) {
  struct Case {
    int turn;
    std::vector<int> from, to;
  };
  const int W = 20, H = 10;
  const Case kCases[] = {
      {1, {-1, 3}, {7, 0}},     {1, {32000, 3}, {7, 20}},  {1, {4, 10}, {-1, 4}},     {1, {4, 0}, {32000, 4}},
      {2, {-1, 3}, {32000, 7}}, {2, {32000, 3}, {-1, 7}},  {2, {4, 10}, {16, 0}},     {2, {4, 0}, {16, 10}},
      {3, {-1, 3}, {3, 20}},    {3, {32000, 3}, {3, 0}},   {3, {4, 10}, {32000, 16}}, {3, {4, 0}, {-1, 16}},
  };
  for (const Case& k : kCases) {
    int16_t x = static_cast<int16_t>(k.from[0]), y = static_cast<int16_t>(k.from[1]);
    TurnBoxTerminalPoint(k.turn, W, H, &x, &y);
    EXPECT_EQ((std::vector<int>{x, y}), k.to) << "turn " << k.turn << " of " << k.from[0] << ", " << k.from[1];
    if (k.turn == 2) TurnBoxTerminalPoint(2, W, H, &x, &y);
    else TurnBoxTerminalPoint(4 - k.turn, H, W, &x, &y);  // the turned part is H wide, W high
    EXPECT_EQ((std::vector<int>{x, y}), k.from) << "back from turn " << k.turn;
  }
}

// A block's symbol and text records placed one by one land in the sheet store moved by the
// placing offset, with the transform reset behind them.
TEST_F(BlockPlace, RecordsPlacedOneByOneMoveByTheOffset) {
  DrawingDataAdress(1);
  const int before = [] {
    int n = 0;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) n += type == DC_REC_TEXT || type == DC_REC_SYMBOL;
    return n;
  }();
  TextStyleData text{};
  text.TextHeigth = text.TextWidht = 2.5;
  const DrawPoint at{12, 30};
  SetText(&text, 3, &at, "K12");
  PlaceBlockTextRecord(100, 50);
  SymbolStyleData symbol{};
  const DrawPoint sat{4, 8};
  SetSymbol(&symbol, &sat, 1.0);
  PlaceBlockSymbolRecord(-2, 6);
  // A record after them is not moved.
  SetText(&text, 3, &at, "K13");
  DrawingDataAdress(1);
  record_write(DC_REC_TEXT);

  std::vector<std::vector<double>> points;
  DrawingDataAdress(1);
  rewind_record();
  int seen = 0;
  while (int type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT && type != DC_REC_SYMBOL) continue;
    if (seen++ < before || !record_data_read(type)) continue;
    const DrawingSettingsBlock* e = host->drawing_settings;
    const DrawPoint p = type == DC_REC_TEXT ? e->elementTextPoint : e->elementSymbolPoint;
    points.push_back({static_cast<double>(type), p.x, p.y});
  }
  EXPECT_EQ(points, (std::vector<std::vector<double>>{{DC_REC_TEXT, 112, 80}, {DC_REC_SYMBOL, 2, 14}, {DC_REC_TEXT, 12, 30}}));
}

}  // namespace
