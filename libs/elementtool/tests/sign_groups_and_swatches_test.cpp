// The colour button drawn raised or pressed: a grey face, its edge, and the colour filling the
// inside (the inside one pixel further down and right while pressed).
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/display_list.h>
#include <windows.h>

#include "libs/elementtool/sign_groups_and_swatches.h"

namespace {

// Paints the button into a 40 by 20 memory bitmap, once raised and once pressed, and checks the
// recorded drawing calls instead of pixels. The recorded operations are sorted into fills and
// edges, then compared by colour, edge style and rectangle. The pressed inside is the raised one
// moved by one pixel with its size kept, 34 by 14.
TEST(ColourSwatch, TheColourFillsTheFrameRaisedOrPressed) {
  struct Case {
    bool pressed;
    UINT edge;
    RECT inside;
    const char* why;
  };
  const Case cases[] = {
      {false, EDGE_RAISED, {3, 3, 37, 17}, "raised"},
      {true, EDGE_SUNKEN, {4, 4, 38, 18}, "pressed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 20);
    HGDIOBJ kept = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.hDC = dc;
    item.rcItem = {0, 0, 40, 20};
    elementtool::DrawColorSwatchItem(&item, nullptr, RGB(255, 220, 166), c.pressed);
    const standin::gdi::DisplayList painted = standin::gdi::BitmapPainting(bitmap);
    // The pointers refer into the display list above, which must outlive them.
    std::vector<const standin::gdi::DrawOp*> fills, edges;
    for (const standin::gdi::DrawOp& op : painted.ops) {
      if (op.call == standin::gdi::Call::FillRect) fills.push_back(&op);
      if (op.call == standin::gdi::Call::DrawEdge) edges.push_back(&op);
    }
    // The counts come first because the checks below index by position: fill 0 is the face, fill 1
    // the colour.
    ASSERT_EQ(fills.size(), 2u);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(fills[0]->brush.color, GetSysColor(COLOR_BTNFACE)) << "the grey face";
    EXPECT_EQ(edges[0]->value, c.edge);
    EXPECT_EQ(fills[1]->brush.color, RGB(255, 220, 166)) << "the colour inside";
    EXPECT_EQ(memcmp(&fills[1]->rect, &c.inside, sizeof c.inside), 0)
        << fills[1]->rect.left << "," << fills[1]->rect.top << " " << fills[1]->rect.right << "," << fills[1]->rect.bottom;
    // A bitmap cannot be deleted properly while selected, so the earlier one goes back first.
    SelectObject(dc, kept);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
}

}  // namespace
