// Place keys in the cells and the area outlines.
#include <vector>

#include <gtest/gtest.h>

#include "places/place_areas.h"

namespace {

using namespace schemora;

// Checks the place and panel bits in the cell words, the outlines of areas and the identifier mark
// of a place. The fixture fills a whole plane with place 1 and no panel, so a key of 100 means a
// cell that was left alone or given back. Tests write single cells through SetHaloPlace or
// rectangles through WritePlaceRectangle, run RefreshPlaceBordersInPlane where borders are under
// test, and read back through Key and kOutline. The 5 handed to the calls is the table size that
// place numbers are held against. The mark test works on two loose words and needs no plane.
constexpr uint32_t kOutline = 1u << 1;

class PlaceAreas : public ::testing::Test {
 protected:
  PlaceAreas() : halo(kAreaColumns * kAreaRows) {
    for (uint32_t& h : halo) SetHaloPlace(h, 100, 1, 0, 0);  // the page default: place 1, no panel
  }
  uint32_t& Cell(int c, int r) { return halo[r * kAreaColumns + c]; }
  // A rectangle of place 2, panel 3 with the outline on its border cells.
  void Area(int c0, int r0, int c1, int r1) {
    // The last argument is worked out per cell: 1 on the rim, 0 inside. In an area one or two
    // cells wide every cell is on the rim.
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) SetHaloPlace(Cell(c, r), 100, 2, 3, (r == r0 || r == r1 || c == c0 || c == c1) ? 1 : 0);
  }
  // A key is the place times 100 plus the panel, so place 2 with panel 3 reads as 203 and place 1
  // without a panel as 100.
  int Key(int c, int r) { return HaloKey(Cell(c, r), 5); }
  std::vector<uint32_t> halo;
};

TEST_F(PlaceAreas, TheCellWordKeepsItsOtherBits) {
  // These bits lie outside the outline, place and panel fields. Panel 62 shifted by 10 reaches up
  // to bit 15, so bit 16 would show a panel value spilling over.
  uint32_t h = 1u | 1u << 16 | 1u << 17 | 1u << 18;
  SetHaloPlace(h, 100, 2, 62, 1);
  EXPECT_EQ(HaloPlace(h, 5), 2);
  EXPECT_EQ(HaloPanel(h), 62);
  EXPECT_EQ(h & (1u | 1u << 16 | 1u << 17 | 1u << 18), 1u | 1u << 16 | 1u << 17 | 1u << 18);
  EXPECT_TRUE(h & kOutline);
  // 262 is the key of place 2, panel 62, the very area being written, so mode 1 clears the outline
  // set above.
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
  // Two cells are too few in either direction: columns 20 to 21 and rows 30 to 31 go, while
  // columns 30 to 32 stay.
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

  // Runs on the plane the first call left, so the outline that now appears at column 79 and row 0
  // comes from the flag alone.
  RefreshPlaceBordersInPlane(halo.data(), 5, true);
  EXPECT_TRUE(Cell(79, 3) & kOutline);
  EXPECT_TRUE(Cell(75, 0) & kOutline);
  EXPECT_FALSE(Cell(75, 3) & kOutline);
  EXPECT_FALSE(Cell(0, 30) & kOutline) << "the default area has no outline";
  EXPECT_FALSE(Cell(79, 30) & kOutline);
}

TEST_F(PlaceAreas, CornersAreOrderedAndCellZeroKeepsTheDefault) {
  const PlaceRectangle a = OrderPlaceRectangle(14, 20, 4, 10);
  EXPECT_EQ(a.c, 4);
  EXPECT_EQ(a.n, 14);
  EXPECT_EQ(a.d, 10);
  EXPECT_EQ(a.e, 20);
  const PlaceRectangle z = OrderPlaceRectangle(8, 6, 0, 0);
  EXPECT_EQ(z.c, 1);
  EXPECT_EQ(z.d, 0);
  // The corners 8,6 and 0,0 gave a rectangle starting in column 1, so cell 0,0 keeps 100 while its
  // neighbour 1,0 gets 200.
  WritePlaceRectangle(halo.data(), 5, 2, 0, 1, z);
  EXPECT_EQ(Key(0, 0), 100);
  EXPECT_EQ(Key(1, 0), 200);
  EXPECT_EQ(Key(8, 6), 200);
  EXPECT_EQ(Key(9, 6), 100);
}

TEST_F(PlaceAreas, ANewAreaIsOutlinedOnlyOnItsBorder) {
  WritePlaceRectangle(halo.data(), 5, 2, 3, 1, OrderPlaceRectangle(10, 10, 20, 18));
  for (int r = 10; r <= 18; ++r)
    for (int c = 10; c <= 20; ++c) {
      EXPECT_EQ(Key(c, r), 203) << c << "," << r;
      const bool border = r == 10 || r == 18 || c == 10 || c == 20;
      EXPECT_EQ((Cell(c, r) & kOutline) != 0, border) << c << "," << r;
    }
  EXPECT_EQ(Key(9, 10), 100);
  EXPECT_EQ(Key(21, 18), 100);

  // An area of the default place: no outline anywhere.
  for (uint32_t& h : halo) SetHaloPlace(h, 100, 1, 0, 0);
  // Place 1 without a panel has the key 100 of the default area, which is why mode 1 draws nothing
  // here.
  WritePlaceRectangle(halo.data(), 5, 1, 0, 1, OrderPlaceRectangle(30, 30, 40, 40));
  for (uint32_t h : halo) ASSERT_FALSE(h & kOutline);
}

TEST_F(PlaceAreas, ModeTwoLeavesOtherPlacesAndModeOneTakesThemOver) {
  WritePlaceRectangle(halo.data(), 5, 3, 0, 1, OrderPlaceRectangle(20, 10, 30, 20));  // place 3
  // Copied before the mode 2 write, so both modes meet the same overlap in columns 20 to 25.
  std::vector<uint32_t> other = halo;
  WritePlaceRectangle(halo.data(), 5, 2, 0, 2, OrderPlaceRectangle(10, 12, 25, 18));
  EXPECT_EQ(Key(15, 15), 200);
  EXPECT_EQ(Key(24, 15), 300) << "mode 2 keeps the other place";
  EXPECT_EQ(Key(25, 15), 300);
  EXPECT_EQ(Key(19, 15), 200);

  halo = other;
  WritePlaceRectangle(halo.data(), 5, 2, 0, 1, OrderPlaceRectangle(10, 12, 25, 18));
  EXPECT_EQ(Key(24, 15), 200) << "mode 1 takes it over";
  EXPECT_EQ(Key(25, 15), 200);
  EXPECT_TRUE(Cell(25, 15) & kOutline);
  EXPECT_EQ(Key(26, 15), 300) << "the other place goes on right of the rectangle";
  EXPECT_TRUE(Cell(26, 15) & kOutline) << "and is outlined along it";
  EXPECT_EQ(Key(30, 20), 300);
}

TEST(PlaceIdentifierMark, SetRemovedAndTurnedKeepingTheOtherBits) {
  // Rotation sits in bits 18 and 19. It starts at 2 here so that the clearing below can be seen.
  uint32_t halo = 2u << 2 | 3u << 10 | 1u << 1 | 1u << 19;  // place 2, panel 3, outline, turned
  uint32_t leir = 1u << 0 | 0x5u << 9;                       // device number bits stay
  EXPECT_FALSE(IsPlaceIdentifierMark(leir));
  SetPlaceIdentifierMarkBits(halo, leir);
  // Mask 0x1FE is bits 1 to 8 of the word. The mark is code 254 there, and 254 shifted by one is
  // 0x1FC.
  EXPECT_EQ(leir & 0x1FEu, 0x1FCu);
  EXPECT_TRUE(IsPlaceIdentifierMark(leir));
  EXPECT_EQ(halo & 1u, 1u);
  EXPECT_EQ(halo >> 18 & 3u, 0u) << "rotation cleared";
  EXPECT_EQ(HaloKey(halo, 5), 203);
  EXPECT_EQ(halo & 2u, 2u);
  EXPECT_EQ(leir & ~0x1FEu, 1u | 0x5u << 9);

  // Turning switches between rotation 0 and 1; it does not step through all four values of the
  // field.
  TurnPlaceIdentifierMark(halo);
  EXPECT_EQ(halo >> 18 & 3u, 1u);
  TurnPlaceIdentifierMark(halo);
  EXPECT_EQ(halo >> 18 & 3u, 0u) << "turned twice: rotation 0 again";

  ClearPlaceIdentifierMarkBits(halo, leir);
  EXPECT_FALSE(IsPlaceIdentifierMark(leir));
  EXPECT_EQ(halo & 1u, 0u);
  EXPECT_EQ(leir, 1u | 0x5u << 9);
  EXPECT_EQ(HaloKey(halo, 5), 203);
  // A symbol part code is no mark.
  EXPECT_FALSE(IsPlaceIdentifierMark(0x1FEu));
  // The whole code has to match. The 255 tested above contains every bit of 254, so a test for set
  // bits alone would take it for a mark.
  EXPECT_FALSE(IsPlaceIdentifierMark(12u << 1));
}

}  // namespace
