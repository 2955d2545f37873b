// Place keys in the cells and the area outlines.
#include <vector>

#include <gtest/gtest.h>

#include "places/place_areas.h"

namespace {

using namespace schemora;

constexpr uint32_t kOutline = 1u << 1;

class PlaceAreas : public ::testing::Test {
 protected:
  PlaceAreas() : halo(kAreaColumns * kAreaRows) {
    for (uint32_t& h : halo) SetHaloPlace(h, 100, 1, 0, 0);  // the page default: place 1, no panel
  }
  uint32_t& Cell(int c, int r) { return halo[r * kAreaColumns + c]; }
  // A rectangle of place 2, panel 3 with the outline on its border cells.
  void Area(int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) SetHaloPlace(Cell(c, r), 100, 2, 3, (r == r0 || r == r1 || c == c0 || c == c1) ? 1 : 0);
  }
  int Key(int c, int r) { return HaloKey(Cell(c, r), 5); }
  std::vector<uint32_t> halo;
};

TEST_F(PlaceAreas, TheCellWordKeepsItsOtherBits) {
  uint32_t h = 1u | 1u << 16 | 1u << 17 | 1u << 18;
  SetHaloPlace(h, 100, 2, 62, 1);
  EXPECT_EQ(HaloPlace(h, 5), 2);
  EXPECT_EQ(HaloPanel(h), 62);
  EXPECT_EQ(h & (1u | 1u << 16 | 1u << 17 | 1u << 18), 1u | 1u << 16 | 1u << 17 | 1u << 18);
  EXPECT_TRUE(h & kOutline);
  SetHaloPlace(h, 262, 2, 62, 1);
  EXPECT_FALSE(h & kOutline) << "the default area gets no outline";
  SetHaloPlace(h, 100, 4, 1, -1);
  EXPECT_EQ(HaloPlace(h, 5), 2) << "mode below 0 leaves the cell";
  EXPECT_EQ(HaloPlace(0, 5), 1) << "no place reads as 1";
  EXPECT_EQ(HaloPlace(9u << 2, 5), 1) << "a place past the table reads as 1";
}

TEST_F(PlaceAreas, SliversOfOneOrTwoCellsGoBackToTheDefault) {
  Area(10, 10, 10, 20);  // one column wide
  Area(20, 10, 21, 20);  // two columns
  Area(30, 10, 32, 20);  // three: stays
  Area(40, 30, 50, 31);  // two rows
  RefreshPlaceBordersInPlane(halo.data(), 5, true);
  for (int r = 11; r <= 19; ++r) {
    EXPECT_EQ(Key(10, r), 100) << r;
    EXPECT_EQ(Key(20, r), 100) << r;
    EXPECT_EQ(Key(21, r), 100) << r;
    EXPECT_EQ(Key(31, r), 203) << r;
    EXPECT_FALSE(Cell(10, r) & kOutline) << r;
  }
  EXPECT_EQ(Key(45, 30), 100);
  EXPECT_EQ(Key(45, 31), 100);
}

TEST_F(PlaceAreas, OnlyTheBorderOfAnAreaKeepsItsOutlineAndTheSheetEdgesGetOne) {
  // Every cell of the area flagged: the interior ones lose it.
  for (int r = 10; r <= 20; ++r)
    for (int c = 10; c <= 20; ++c) SetHaloPlace(Cell(c, r), 100, 2, 3, 1);
  // An area that reaches the sheet's right edge without outline there.
  for (int r = 0; r <= 5; ++r)
    for (int c = 70; c <= 79; ++c) SetHaloPlace(Cell(c, r), 100, 3, 0, 0);
  RefreshPlaceBordersInPlane(halo.data(), 5, false);
  EXPECT_TRUE(Cell(10, 10) & kOutline);
  EXPECT_TRUE(Cell(15, 20) & kOutline);
  EXPECT_FALSE(Cell(15, 15) & kOutline);
  EXPECT_FALSE(Cell(79, 3) & kOutline) << "edges only with the flag";

  RefreshPlaceBordersInPlane(halo.data(), 5, true);
  EXPECT_TRUE(Cell(79, 3) & kOutline);
  EXPECT_TRUE(Cell(75, 0) & kOutline);
  EXPECT_FALSE(Cell(75, 3) & kOutline);
  EXPECT_FALSE(Cell(0, 30) & kOutline) << "the default area has no outline";
  EXPECT_FALSE(Cell(79, 30) & kOutline);
}

}  // namespace
