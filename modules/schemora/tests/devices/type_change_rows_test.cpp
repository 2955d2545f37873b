// The colours of a type-change comparison row by its state, the arrow colours by match kind and
// the block arrow's corners.
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "devices/type_change_rows.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Feeds hand-built row states to TypeChangeRowColoursFor, kinds and flags to the two arrow colour
// functions, and one rectangle to MatchArrowPolygon, comparing results with literal values. No
// window or device store is involved. The state cases run through one table, where a single state
// variable is changed step by step, so a case can depend on flags left by the case before it.
// kWindow is an uncommon near-white, so a side that must show the caller's background can be told
// from a hard-coded white.
constexpr COLORREF kWindow = RGB(250, 251, 252);

TypeChangeRowState Placed(bool target) {
  TypeChangeRowState s;
  s.oldHasSymbol = s.oldPlaced = true;
  s.oldHasTarget = target;
  s.newHasSymbol = true;
  return s;
}

TEST(TypeChangeRowColours, FollowTheRowsState) {
  struct Case {
    const char* what;
    TypeChangeRowState state;
    COLORREF left, text, right;
  };
  std::vector<Case> cases;
  cases.push_back({"placed, dropped", Placed(false), RGB(255, 86, 86), RGB(0, 0, 0), kWindow});
  cases.push_back({"placed, paired", Placed(true), kWindow, RGB(0, 0, 0), kWindow});
  // From here s is reused: the "unplaced, paired" case below still has oldPlaced cleared by this
  // step, so reordering the cases changes what they test.
  TypeChangeRowState s = Placed(false);
  s.oldPlaced = false;
  cases.push_back({"unplaced, dropped", s, RGB(252, 228, 228), RGB(0, 0, 0), kWindow});
  s.oldHasTarget = true;
  cases.push_back({"unplaced, paired", s, RGB(228, 252, 228), RGB(0, 0, 0), kWindow});
  s = Placed(false);
  s.currentPart = true;
  cases.push_back({"current part, dropped", s, RGB(252, 176, 176), RGB(0, 0, 0), kWindow});
  s = TypeChangeRowState();
  cases.push_back({"no symbols on either side", s, RGB(228, 228, 228), RGB(0, 0, 0), RGB(228, 228, 228)});
  // Selection keeps the two sides apart: the dropped old side turns dark red while the new side
  // turns dark blue, both under white text.
  s = Placed(false);
  s.selected = true;
  cases.push_back({"selected, dropped", s, RGB(127, 0, 0), RGB(255, 255, 255), RGB(0, 0, 127)});
  s.selected = false;
  s.focused = true;
  cases.push_back({"focused", s, RGB(167, 167, 167), RGB(0, 0, 0), RGB(167, 167, 167)});
  s = Placed(true);
  s.redirect = true;
  s.selected = true;
  cases.push_back({"redirect, other row, new part not compatible", s, RGB(224, 224, 224), RGB(127, 127, 127),
                   RGB(132, 132, 255)});
  s.selected = false;
  // redirect stays set from the case before, and clearing selected lets the new side's own colour
  // show instead of the selection blue.
  s.newCompatible = s.newHasOld = s.newOldIsRedirectRow = true;
  cases.push_back({"redirect, new part holds the redirected part", s, RGB(224, 224, 224), RGB(127, 127, 127),
                   RGB(173, 255, 91)});
  s.newOldIsRedirectRow = false;
  // newCompatible and newHasOld are still true here, so the new part counts as taken by a row
  // other than the redirected one.
  s.redirectRow = true;
  cases.push_back({"redirect row, new part holds another", s, RGB(0, 0, 127), RGB(255, 255, 255), RGB(230, 255, 204)});
  s.newHasOld = false;
  cases.push_back({"redirect row, new part free", s, RGB(0, 0, 127), RGB(255, 255, 255), kWindow});
  s = TypeChangeRowState();
  s.placeholder = true;
  cases.push_back({"placeholder", s, RGB(192, 192, 192), RGB(255, 0, 0), RGB(192, 192, 192)});
  for (const Case& c : cases) {
    const TypeChangeRowColours colours = TypeChangeRowColoursFor(c.state, kWindow);
    EXPECT_EQ(colours.left, c.left) << c.what;
    EXPECT_EQ(colours.text, c.text) << c.what;
    EXPECT_EQ(colours.right, c.right) << c.what;
  }
  // The earlier incompatible redirect case without the selection: the right side falls back to
  // grey, and its text, which the table does not compare, is greyed too.
  s = Placed(true);
  s.redirect = true;
  EXPECT_EQ(TypeChangeRowColoursFor(s, kWindow).right, RGB(228, 228, 228)) << "not compatible";
  EXPECT_EQ(TypeChangeRowColoursFor(s, kWindow).rightText, RGB(127, 127, 127));
}

TEST(TypeChangeRowColours, ArrowsTakeTheColourOfTheirMatchKind) {
  EXPECT_EQ(MatchLineColour(0, false), RGB(0, 164, 0));
  EXPECT_EQ(MatchLineColour(1, false), RGB(164, 164, 0));
  EXPECT_EQ(MatchLineColour(2, false), RGB(180, 110, 48));
  // Differs from kind 2 in the blue component alone, 68 against 48.
  EXPECT_EQ(MatchLineColour(0x40, false), RGB(180, 110, 68));
  EXPECT_EQ(MatchLineColour(2, true), RGB(224, 180, 140));
  EXPECT_EQ(MatchLineColour(0, true), RGB(160, 255, 160));
  EXPECT_EQ(BackMatchColour(0, false), RGB(0, 164, 0));
  EXPECT_EQ(BackMatchColour(5, false), RGB(180, 110, 68)) << "any other kind";
  EXPECT_EQ(BackMatchColour(1, true), RGB(224, 224, 0));
  EXPECT_EQ(BackMatchColour(0, true), RGB(0, 200, 0));
}

TEST(TypeChangeRowColours, TheBlockArrowPointsRightInsideItsRectangle) {
  POINT p[9];
  // h = 40 - 2 = 38, d = 19, q = 9, cy = 10 + 19 - 2 = 27.
  MatchArrowPolygon(100, 10, 160, 50, p);
  // The outline starts and ends at the middle of the left edge. The head begins at x = 160 - 19 =
  // 141, and the shaft's edges lie at 27 + 9 = 36 and 27 - 9 = 18.
  const POINT expected[9] = {{100, 27}, {100, 36}, {141, 36}, {141, 46}, {160, 27},
                             {141, 8},  {141, 18}, {100, 18}, {100, 27}};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(p[k].x, expected[k].x) << k;
    EXPECT_EQ(p[k].y, expected[k].y) << k;
  }
}

}  // namespace
}  // namespace schemoratest
