// The symbol structure's list rules: default point names by item and point count, the display
// name, append/insert/replace/delete/move, the single-line items, and the grid's paging.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/symbol_structure.h"

namespace {

using datora::DeviceGridFirstItem;

// The list is zeroed as a whole, so its count is 0 and each name is an empty string. Names() needs
// this: it reads all 16 point slots of an item, the unused ones too.
std::unique_ptr<DeviceConnectPointList> EmptyList() {
  auto list = std::make_unique<DeviceConnectPointList>();
  memset(list.get(), 0, sizeof *list);
  return list;
}

// Symbol n has n % 100 points (symbol 4: 4 points, 112: 12 points).
int PointsOfSymbol(int symbol) { return symbol % 100; }

// Only the empty names at the end are dropped. An empty name between two filled ones stays in the
// result, so a gap in the naming makes a comparison fail.
std::vector<std::string> Names(const DeviceConnectPoint& item) {
  std::vector<std::string> out;
  for (int j = 0; j < 16; ++j) out.push_back(item.points[j].name);
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

TEST(SymbolStructureTest, DefaultNamesFollowTheItemAndThePointCount) {
  auto list = EmptyList();
  datora::AppendDeviceSymbols(*list, {2, 2, 4}, PointsOfSymbol);
  // The name is the item's index times 10 plus the point's number from 1: index 2 gives 2 x 10 + 1
  // = 21 up to 24.
  EXPECT_EQ(Names(list->items[2]), (std::vector<std::string>{"21", "22", "23", "24"})) << "third item, 4 points";
  auto big = EmptyList();
  EXPECT_EQ(datora::AppendDeviceSymbols(*big, {112, 112}, PointsOfSymbol), 1) << "current is the last new item";
  EXPECT_EQ(Names(big->items[0]).front(), "1");
  EXPECT_EQ(Names(big->items[0]).back(), "12");
  // Symbol 112 has 12 points. With a factor of 10 item 1 would run from 11 to 22 and meet the 21
  // of item 2; with 100 it runs from 101 to 112.
  EXPECT_EQ(Names(big->items[1]).front(), "101") << "more than 10 points: item x 100";
  EXPECT_EQ(Names(big->items[1]).back(), "112");
  EXPECT_EQ(big->items[1].pointCount, 12);
  // The item has no text, so no colon comes first. Twelve names and eleven commas make 26
  // characters, which still fit the display name.
  EXPECT_STREQ(big->items[0].name, "1,2,3,4,5,6,7,8,9,10,11,12");
  // Inserting before item 1 names the new items by their own places; the old ones keep theirs.
  datora::AppendDeviceSymbols(*list, {2}, PointsOfSymbol);
  // The list holds four items here, and the two new ones go in at index 1. The value returned is
  // the index of the first new item, while appending returns that of the last.
  EXPECT_EQ(datora::InsertDeviceSymbols(*list, 1, {4, 2}, PointsOfSymbol), 1);
  ASSERT_EQ(list->count, 6);
  EXPECT_EQ(Names(list->items[1]), (std::vector<std::string>{"11", "12", "13", "14"}));
  EXPECT_EQ(Names(list->items[2]), (std::vector<std::string>{"21", "22"}));
  // Names are not unique over the list after an insert: the new item 1 and the moved item 3 both
  // hold 11 and 12.
  EXPECT_EQ(Names(list->items[3]), (std::vector<std::string>{"11", "12"})) << "the old item 1 moved on";
  EXPECT_EQ(Names(list->items[4]), (std::vector<std::string>{"21", "22", "23", "24"}));
  EXPECT_EQ(datora::InsertDeviceSymbols(*list, -1, {2}, PointsOfSymbol), -1) << "no current item";
}

// Names are added whole or not at all. Four names of 8 characters with three commas make exactly
// 35, the longest text allowed; the fifth would need 44, so it is left out and no trailing comma
// remains.
TEST(SymbolStructureTest, TheDisplayNameJoinsTheTextAndThePointNames) {
  struct Case { const char* text; std::vector<const char*> names; const char* expected; };
  const Case cases[] = {
      {"K1", {"13", "14"}, "K1:13,14"},
      {"", {"13", "14"}, "13,14"},
      {"K1", {}, "K1:"},
      {"", {"12345678", "12345678", "12345678", "12345678", "12345678"}, "12345678,12345678,12345678,12345678"},
  };
  for (const Case& c : cases) {
    auto list = EmptyList();
    strcpy(list->items[0].text, c.text);
    for (size_t j = 0; j < c.names.size(); ++j) strcpy(list->items[0].points[j].name, c.names[j]);
    // Filled with 'x' and no terminator, so the checks below pass only if the function ends the
    // text itself.
    memset(list->items[0].name, 'x', sizeof list->items[0].name);
    // The point count comes from the caller; the item's own pointCount is still 0 here.
    datora::BuildDeviceItemName(*list, static_cast<int>(c.names.size()), 0);
    EXPECT_STREQ(list->items[0].name, c.expected) << c.text;
    EXPECT_LE(strlen(list->items[0].name), 35u);
  }
}

TEST(SymbolStructureTest, ReplacingKeepsTheNamesTextAndOpticsOfTheKeptPoints) {
  auto list = EmptyList();
  datora::AppendDeviceSymbols(*list, {2, 4}, PointsOfSymbol);
  // The reference stays good through the replacements, because the item is changed in its place in
  // the array.
  DeviceConnectPoint& item = list->items[1];
  strcpy(item.points[0].name, "A1");
  strcpy(item.text, "K1");
  item.optical.fibre[0] = 7;
  item.optical.marks[0] = 1;
  ASSERT_TRUE(datora::ReplaceDeviceSymbol(*list, 1, 2, PointsOfSymbol));
  EXPECT_EQ(item.symbol_number, 2);
  EXPECT_EQ(item.pointCount, 2);
  EXPECT_EQ(Names(item), (std::vector<std::string>{"A1", "12"}));
  const DeviceConnectPointEntry zero = {};
  // The whole entry is compared, not just its name, so other data of a dropped point may not stay
  // behind either.
  EXPECT_EQ(memcmp(&item.points[2], &zero, sizeof zero), 0);
  EXPECT_EQ(memcmp(&item.points[3], &zero, sizeof zero), 0);
  EXPECT_STREQ(item.text, "K1");
  EXPECT_EQ(item.optical.fibre[0], 7);
  EXPECT_EQ(item.optical.marks[0], 1);
  EXPECT_STREQ(item.name, "K1:A1,12");
  // Growing again gives the new points default names.
  ASSERT_TRUE(datora::ReplaceDeviceSymbol(*list, 1, 4, PointsOfSymbol));
  // Only slots 2 and 3 are named anew, as 1 x 10 + 3 and 1 x 10 + 4. The typed "A1" and the kept
  // "12" are not touched.
  EXPECT_EQ(Names(item), (std::vector<std::string>{"A1", "12", "13", "14"}));
  EXPECT_FALSE(datora::ReplaceDeviceSymbol(*list, 2, 4, PointsOfSymbol)) << "no such item";
  EXPECT_FALSE(datora::ReplaceDeviceSymbol(*list, 1, 0, PointsOfSymbol)) << "no symbol picked";
}

TEST(SymbolStructureTest, AFullListTakesNoMoreAndDeleteAndMoveKeepTheRest) {
  auto list = EmptyList();
  std::vector<int> many(250, 2);
  // 248 of the 250 picks fit, so the last new index is 247.
  EXPECT_EQ(datora::AppendDeviceSymbols(*list, many, PointsOfSymbol), 247);
  EXPECT_EQ(list->count, 248) << "picks beyond the room are dropped";
  // A full list gives back the index it was handed and changes nothing.
  EXPECT_EQ(datora::InsertDeviceSymbols(*list, 0, {4}, PointsOfSymbol), 0);
  EXPECT_EQ(list->count, 248);
  auto small = EmptyList();
  datora::AppendDeviceSymbols(*small, {2, 3, 4}, PointsOfSymbol);
  // The items between the two places close up: symbols 2, 3, 4 become 3, 4, 2. The target 3
  // further down equals the count and is refused.
  ASSERT_TRUE(datora::MoveDeviceItem(*small, 0, 2));
  EXPECT_EQ(small->items[0].symbol_number, 3);
  EXPECT_EQ(small->items[2].symbol_number, 2);
  EXPECT_FALSE(datora::MoveDeviceItem(*small, 0, 3));
  // Removing symbol 4 from 3, 4, 2 leaves 3, 2, so index 1 is still valid and now means symbol 2.
  EXPECT_EQ(datora::DeleteDeviceItem(*small, 1), 1) << "the index stays inside the list";
  EXPECT_EQ(small->items[1].symbol_number, 2);
  EXPECT_EQ(datora::DeleteDeviceItem(*small, 1), 0) << "the last one gone: the new last";
  EXPECT_EQ(datora::DeleteDeviceItem(*small, 0), -1) << "the only one gone";
  EXPECT_EQ(small->count, 0);
}

TEST(SymbolStructureTest, SingleLineItemsAreNamedAfterTheirSymbolAndPlace) {
  auto list = EmptyList();
  auto nameOf = [](int symbol) { return symbol > 2048 ? std::string("Q-") + std::to_string(symbol - 2048) : "L"; };
  EXPECT_EQ(datora::AppendSingleLineSymbols(*list, {5, 2048 + 7}, nameOf), 1);
  // The place in brackets counts from 1 and is padded to two characters.
  EXPECT_STREQ(list->items[0].name, "L - ( 1)");
  EXPECT_STREQ(list->items[1].name, "Q-7 - ( 2)");
  EXPECT_EQ(list->items[1].symbol_number, 2055);
  EXPECT_EQ(list->items[1].pointCount, 0) << "no point names";
  // Unlike ReplaceDeviceSymbol, the single-line replacement keeps neither point names nor optical
  // marks; both are set here to show that they go.
  strcpy(list->items[0].points[0].name, "X");
  list->items[0].optical.marks[0] = 2;
  ASSERT_TRUE(datora::ReplaceSingleLineSymbol(*list, 0, 9, nameOf));
  EXPECT_STREQ(list->items[0].points[0].name, "");
  EXPECT_EQ(list->items[0].optical.marks[0], 0);
  std::vector<int> many(300, 1);
  datora::AppendSingleLineSymbols(*list, many, nameOf);
  EXPECT_EQ(list->count, 248);
}

TEST(SymbolStructureTest, TheGridPagesOnTheCurrentItem) {
  auto list = EmptyList();
  datora::AppendDeviceSymbols(*list, std::vector<int>(17, 2), PointsOfSymbol);
  datora::DeviceGridState grid;
  grid.list = list.get();
  datora::SetDeviceItemColours(grid, 0x123456);
  list->items[5].symbol_number = 2050;
  // Run again after item 5 has got its new symbol number, so that the colours checked below belong
  // to that number.
  datora::SetDeviceItemColours(grid, 0x123456);
  datora::InitDeviceGridState(grid, 16);
  // The page has four rows of four cells. Item 16 is in row 4, so rows 1 to 4 are shown and the
  // first item is 4. Cell n then shows item 4 + n: cell 1 is item 5, cell 12 is item 16.
  EXPECT_EQ(grid.first, 4) << "17 items, current 16";
  EXPECT_EQ(grid.pageEnd, 17);
  EXPECT_EQ(grid.cellSymbol[12], 2);
  EXPECT_EQ(grid.cellSymbol[13], -1) << "items 17..19 are empty cells";
  EXPECT_EQ(grid.cellColour[15], 2u);
  EXPECT_EQ(grid.cellColour[1], 0xC2FFE0u) << "a certified symbol";
  EXPECT_EQ(grid.cellColour[0], 0x123456u);
  // The maximum covers full rows: 17 items take five rows, whose last index is 19.
  EXPECT_EQ(datora::DeviceGridScrollMax(17), 19);
  struct Case { int count, current, first; };
  // The current item's row becomes the bottom row once it lies below the first page: item 20 is in
  // row 5, so the page starts at row 2, item 8.
  for (const Case& c : {Case{0, -1, 0}, Case{16, 15, 0}, Case{17, 15, 0}, Case{40, 39, 24}, Case{40, 20, 8}})
    EXPECT_EQ(DeviceGridFirstItem(c.count, c.current), c.first) << c.count << " " << c.current;
}

TEST(SymbolStructureTest, ScrollCodesMoveByRowsAndBeepWhenTheyCannot) {
  struct Case { int code, first, count, thumb, next; bool beep; const char* why; };
  const Case cases[] = {
      {1, 0, 16, 0, 0, true, "line down with 16 items"},
      {1, 0, 17, 0, 4, false, "line down"},
      {0, 0, 40, 0, 0, true, "line up on the first page"},
      {2, 0, 40, 0, 0, true, "page up on the first page"},
      {2, 8, 40, 0, 0, false, "page up, not below 0"},
      {3, 0, 40, 0, 16, false, "page down: four rows"},
      {3, 16, 40, 0, 24, false, "page down stops where the page reaches the end"},
      {4, 0, 40, 9, 8, false, "thumb rounded down to a row"},
      {5, 8, 40, 10, 8, false, "thumb within a row of the page: unchanged"},
      {7, 8, 40, 0, 8, false, "other codes ignored"},
  };
  for (const Case& c : cases) {
    bool beep = false;
    // With 40 items the last page starts at 24, so page down from 16 gives 24, not 32. A thumb at
    // 10 is less than a row from the first item 8 and moves nothing.
    EXPECT_EQ(datora::DeviceGridScrollTarget(c.code, c.first, c.count, c.thumb, &beep), c.next) << c.why;
    EXPECT_EQ(beep, c.beep) << c.why;
  }
  EXPECT_EQ(datora::DeviceGridScrollPos(0, 40), 0);
  // 28 + 16 goes past the 40 items, so the position is the last index, 39, and not the first item
  // shown.
  EXPECT_EQ(datora::DeviceGridScrollPos(28, 40), 39) << "the last page shows the bottom";
  EXPECT_EQ(datora::DeviceGridScrollPos(8, 40), 8);
}

}  // namespace
