// The device symbol grid's scroll steps in rows of 4 with a beep at either end, and the hover
// caption of control 31101.
#include <string.h>

#include <windows.h>

#include <gtest/gtest.h>

#include "devices/device_symbol_grid.h"
#include "newdevice/device_grid_scroll.h"

namespace schemoratest {
namespace {

using namespace schemora;

TEST(DeviceGridScroll, TheRequestsMoveByRowsAndBeepAtTheEnds) {
  struct Case {
    int request, thumb, top, count, expected;
    bool beep;
    const char* why;
  };
  const Case cases[] = {
      {SB_LINEDOWN, 0, 0, 17, 4, false, "17 entries: one row down"},
      {SB_LINEDOWN, 0, 4, 17, -1, true, "the last row is in: a beep"},
      {SB_LINEUP, 0, 0, 17, -1, true, "at the top: a beep"},
      {SB_LINEUP, 0, 8, 40, 4, false, "one row up"},
      {SB_PAGEUP, 0, 20, 40, 4, false, "four rows up"},
      {SB_PAGEUP, 0, 8, 40, 0, false, "up to the top, not past it"},
      {SB_PAGEDOWN, 0, 0, 100, 16, false, "four rows down"},
      {SB_PAGEDOWN, 0, 0, 26, 12, false, "down until the last entry is in"},
      {SB_PAGEDOWN, 0, 12, 26, -1, true, "the last entry is in: a beep"},
      {SB_THUMBPOSITION, 7, 0, 40, 4, false, "the thumb at 7 shows the rows from entry 4"},
      {SB_THUMBTRACK, 6, 4, 40, -1, false, "a move of less than a row does nothing"},
      {SB_THUMBTRACK, 13, 4, 40, 12, false, "the thumb rounded down to a row"},
      {SB_ENDSCROLL, 0, 4, 40, -1, false, "any other request does nothing"},
  };
  for (const Case& c : cases) {
    bool beep = !c.beep;
    EXPECT_EQ(DeviceGridTopAfterScroll(c.request, c.thumb, c.top, c.count, &beep), c.expected) << c.why;
    EXPECT_EQ(beep, c.beep) << c.why;
  }
}

// A dialog with the caption control: a filled cell shows its entry's caption once, an empty cell
// clears it.
TEST(DeviceGridScroll, TheHoverCaptionFollowsFilledCellsOnly) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  HWND caption = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 20, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(31101)), nullptr, nullptr);
  ASSERT_NE(caption, nullptr);
  ResetDeviceSymbolGrids();
  ShownGridCaptionCell() = -1;
  DeviceGridEntryList& list = DeviceGridEntries();
  list.count = 6;
  snprintf(list.entries[5].name, sizeof list.entries[5].name, "-K1 :");
  DeviceGridState& g = DevicePartGrid();
  g.first = 4;
  g.cells[1].item = 7;
  g.cells[2].item = 0;
  char text[40] = {};
  ShowSymbolGridHoverCaption(31001, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "-K1 :") << "entry first + 1";
  SetWindowTextA(caption, "kept");
  ShowSymbolGridHoverCaption(31001, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "kept") << "the same cell again writes nothing";
  ShowSymbolGridHoverCaption(31002, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "") << "an empty cell clears the caption";
  EXPECT_EQ(ShownGridCaptionCell(), -1);
  ResetDeviceSymbolGrids();
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace schemoratest
