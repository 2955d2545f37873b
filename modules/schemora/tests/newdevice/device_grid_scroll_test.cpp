// The device symbol grid's scroll steps in rows of 4 with a beep at either end, the hover
// caption of control 31101 and the example popup's painters.
#include <string.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../devices/device_store_fixture.h"
#include "common/base/module_state.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "newdevice/device_grid_scroll.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Tests the grid from its arithmetic up to its drawing: the new top entry for a scroll request,
// the caption for a hovered cell, the symbol for an item of the example popup, and the popup's
// painting as seen in the display list. DeviceGridTopAfterScroll gets all its input as arguments
// and answers -1 when the top stays. The other functions read shared grid and dialog state, so
// their tests reset the grids before and after.
TEST(DeviceGridScroll, TheRequestsMoveByRowsAndBeepAtTheEnds) {
  struct Case {
    int request, thumb, top, count, expected;
    bool beep;
    const char* why;
  };
  // The expected values fit a window of 16 entries in rows of 4. With 26 entries, a top of 8 would
  // show entries up to 23 only, so a page down from 0 stops at 12, the first row start that brings
  // in entry 25. A thumb at 13 rounds down to 12; at 6 it rounds to 4, which is already the top,
  // hence -1.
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
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
    // fails.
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
  // For a child window the menu argument carries the control ID, by which the caption is found in
  // the dialog.
  HWND caption = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 20, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(31101)), nullptr, nullptr);
  ASSERT_NE(caption, nullptr);
  ResetDeviceSymbolGrids();
  // Forgets the cell whose caption was shown last; a cell remembered from before could pass for a
  // repeat and keep the first caption from being written.
  ShownGridCaptionCell() = -1;
  DeviceGridEntryList& list = DeviceGridEntries();
  list.count = 6;
  snprintf(list.entries[5].name, sizeof list.entries[5].name, "-K1 :");
  DeviceGridState& g = DevicePartGrid();
  // Control 31001 is cell 1, so with the first shown entry at 4 its caption comes from entry 4 + 1
  // = 5. The list count of 6 just includes that entry.
  g.first = 4;
  g.cells[1].item = 7;
  // An item of 0 marks the cell as empty.
  g.cells[2].item = 0;
  char text[40] = {};
  ShowSymbolGridHoverCaption(31001, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "-K1 :") << "entry first + 1";
  // A foreign text makes a second write visible: if the caption were set again, "kept" would be
  // gone.
  SetWindowTextA(caption, "kept");
  ShowSymbolGridHoverCaption(31001, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "kept") << "the same cell again writes nothing";
  ShowSymbolGridHoverCaption(31002, dialog);
  GetWindowTextA(caption, text, sizeof text);
  EXPECT_STREQ(text, "") << "an empty cell clears the caption";
  // The remembered cell is cleared along with the text, so going back to cell 1 is not taken for a
  // repeat.
  EXPECT_EQ(ShownGridCaptionCell(), -1);
  ResetDeviceSymbolGrids();
  DestroyWindow(dialog);
}

// Items of the example popup: 1 the chosen symbol, 2.. the parts; a part without a valid symbol
// and an item past the parts show the chosen symbol.
TEST(DeviceGridExample, AnItemShowsItsPartsSymbolOrTheChosenOne) {
  ResetDeviceSymbolGrids();
  ResetDeviceDialogState();
  DeviceDialog().symbol = 12;
  DevicePartGrid().shownParts = 3;
  // Item n stands for parts[n - 2]: item 2 is parts[0] and item 4 is parts[2]. Item 5 would be
  // parts[3], past both shownParts and this array, so it must fall back without reading there.
  DevicePartRecord parts[3] = {};
  parts[0].symbolNumber = 30;
  parts[1].symbolNumber = 0;
  parts[2].symbolNumber = 4097;
  struct Case {
    int item, symbol;
    const char* why;
  } const kCases[] = {
      {0, 0, "below 1: nothing"},
      {1, 12, "item 1: the chosen symbol"},
      {2, 30, "part 0's symbol"},
      {3, 12, "a part without a symbol"},
      {4, 12, "a symbol beyond 4096"},
      {5, 12, "past the parts the grid shows"},
  };
  for (const Case& c : kCases) EXPECT_EQ(DevicePartExampleSymbol(c.item, parts), c.symbol) << c.why;
  EXPECT_EQ(DevicePartExampleSymbol(2, nullptr), 12) << "no parts";
  ResetDeviceSymbolGrids();
  ResetDeviceDialogState();
}

// The painters draw the frame with the frame flag and the part's texts without it, then the
// layer; the host's colour setting at 12088 is back afterwards.
class DeviceGridExamplePaint : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceSymbolGrids();
    DevicePartGrid().shownParts = 1;
    DeviceDialog().symbol = 5;
    DeviceDialog().device = 4;
    DevicePartRecord& p = common::CurrentParts().parts[0];
    // Without a symbol of its own the part is shown with the dialog's chosen symbol, 5.
    p.symbolNumber = 0;
    p.state = 2;
    p.optionA = 1;
    strcpy(common::CurrentDevice().designation, "K2");
    // The sign is put before the designation when it is drawn, so "K2" appears as "-K2".
    common::Module().settings->device_sign = '-';
    // A recognisable value, so that a painter which changes the colour and does not put it back is
    // noticed.
    host->drawing_settings->displayColours[2] = 0x123456;
  }
  void TearDown() override {
    ResetDeviceSymbolGrids();
    DeviceStoreFixture::TearDown();
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == drawcore::DisplayOp::Text) texts.push_back(d.text);
    return texts;
  }
  static int Count(drawcore::DisplayOp op) {
    int n = 0;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) n += d.op == op;
    return n;
  }
};

TEST_F(DeviceGridExamplePaint, TheFrameOrTheTextsAreDrawnAndTheColourSettingIsBack) {
  // The painters draw what store 0 holds. It is emptied and given exactly one line, so the line
  // counts below can tell the store's content from the frame.
  DrawingDataAdress(0);
  grafik_layers_clear();
  const DrawPoint line[2] = {{0, 0}, {5, 5}};
  SetLine(&common::DataSystemState().arcStyle, 2, line);
  record_write(DC_REC_LINE);
  // Leaves only the painter's own output in the list for the counts that follow.
  drawcore::ClearDisplayList();
  PaintDevicePartExample(2, 1, 0);
  // The store gives one line, so any count above 1 means that the outline was drawn too.
  EXPECT_GT(Count(drawcore::DisplayOp::Line), 1) << "the frame's outline and the store's line";
  for (const std::string& t : Texts()) EXPECT_NE(t, "-K2") << "the frame flag draws the frame, not the part's texts";
  EXPECT_EQ(host->drawing_settings->displayColours[2], 0x123456);

  drawcore::ClearDisplayList();
  PaintDevicePartExample(2, 0, 0);
  const std::vector<std::string> texts = Texts();
  // Stops the test here when nothing was drawn, because the next check reads the first element.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "-K2") << "the part's designation";
  // Exactly the store's one line: without the frame flag no outline is added.
  EXPECT_EQ(Count(drawcore::DisplayOp::Line), 1) << "the store's line drawn after the texts";
  EXPECT_EQ(host->drawing_settings->displayColours[2], 0x123456);

  drawcore::ClearDisplayList();
  PaintDevicePartExample(0, 1, 0);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "item 0 draws nothing";
  // Selects store 1 again, so that what runs later does not go on working in the example's store.
  DrawingDataAdress(1);
}

}  // namespace
}  // namespace schemoratest
