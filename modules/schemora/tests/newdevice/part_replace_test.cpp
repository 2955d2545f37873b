// A placed symbol handed to another part of its device: the cells and placements swapped with an
// unplaced part, with a part on the same page and with one on another page; the dialog's chosen
// part text and OK, and the question for a part whose symbol differs.
#include <string.h>

#include <map>
#include <string>

#include <standin/ui_script.h>
#include <tabulon.h>

#include "../devices/device_store_fixture.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "newdevice/part_replace.h"
#include "newdevice/symbol_part_grid.h"
#include "records/plan_state_record.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Places part 3 of a five-part device on page 1, hands its place to another part through
// SwapDeviceSymbolParts or the replacement dialog, and checks both the cells of the loaded page
// and the stored work record. The two are separate: Place changes the planes and the part in
// memory, so a test that places one more part writes the work record again before it swaps. The
// parts array and the arguments of SwapDeviceSymbolParts count from 0, while the cells and
// placedIndex count from 1, so index 2 is part 3.
class PartReplace : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(1, "M", "M1", 5);
    DevicePartRecord* parts = common::CurrentParts().parts;
    for (int i = 0; i < 5; ++i) {
      parts[i].symbolNumber = 3;
      parts[i].state = 0;
      parts[i].pageNumber = parts[i].column = parts[i].row = 0;
      parts[i].placedIndex = 0;
    }
    PlanState()->current_page = 1;
    Place(2, 1, 20, 10);  // part 3 at cell A
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
    DeviceDialog().device = 1;
    DeviceDialog().symbol = 3;
  }
  void TearDown() override {
    // PartListMarks() keeps its values after a test ends, and one test here writes compatibility
    // values into it, so it goes back to its defaults.
    PartListMarks() = SymbolPartListMarks();
    DeviceStoreFixture::TearDown();
  }
  // Part i placed on the loaded page (numbered `page`) at the cell, its cells marked.
  void Place(int i, int page, int column, int row) {
    DevicePartRecord& p = common::CurrentParts().parts[i];
    p.state = 2;
    p.pageNumber = static_cast<int16_t>(page);
    p.column = static_cast<int16_t>(column);
    p.row = static_cast<int16_t>(row);
    p.placedIndex = static_cast<uint8_t>(i + 1);
    // The frame of symbol 3 is loaded first because the marking call below is given no symbol
    // number.
    LoadSymbolFrame(common::kCircuitSymbolUnit, 3);
    MarkSymbolCells(1, i + 1, 0, column, row, 1);
  }
  // How many cells of the loaded page carry each part of device 1.
  static std::map<int, int> CellsByPart() {
    std::map<int, int> out;
    for (int row = 0; row < kGridRows; ++row)
      for (int column = 0; column < kGridColumns; ++column) {
        // A Leir word holds the part number in bits 1 to 8 and the device number in the 12 bits
        // from bit 9. Device 1 with part 3 gives 512 + 6 = 518: 518 >> 9 is 1 and (518 >> 1) &
        // 0xFF is 3.
        const uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
        if (((leir >> 9) & 0xFFF) == 1) ++out[static_cast<int>((leir >> 1) & 0xFF)];
      }
    return out;
  }
  static int PartAt(int column, int row) { return static_cast<int>((sheet::CellWord(sheet::Plane::Leir, column, row) >> 1) & 0xFF); }
  DevicePartRecord Stored(int i) {
    // Reading the work record overwrites the device model in memory, so the model is copied first
    // and put back after the wanted part has been taken out by value.
    common::DeviceModelState keep = common::Devices();
    ReadDeviceWorkRecord(Unit(), 1, 1, 0);
    const DevicePartRecord p = common::CurrentParts().parts[i];
    common::Devices() = keep;
    return p;
  }
};

TEST_F(PartReplace, AnUnplacedPartTakesTheCellsAndTheReplacedOneIsUnplaced) {
  // A part without cells would give 0 here, and the comparison of counts after the swap would then
  // prove nothing; hence the check that follows.
  const int cells = CellsByPart()[3];
  ASSERT_GT(cells, 0);
  ASSERT_EQ(SwapDeviceSymbolParts(2, 4), 1);
  EXPECT_EQ(PartAt(20, 10), 5);
  // Comparing the whole map also shows that no cell of part 3 is left, since a leftover would add
  // a key 3.
  EXPECT_EQ(CellsByPart(), (std::map<int, int>{{5, cells}}));
  const DevicePartRecord r = Stored(2), c = Stored(4);
  EXPECT_EQ(c.state, 2);
  EXPECT_EQ(c.column, 20);
  EXPECT_EQ(c.row, 10);
  EXPECT_EQ(c.pageNumber, 1);
  EXPECT_EQ(r.state, 0);
  EXPECT_EQ(r.placedIndex, 0);
}

TEST_F(PartReplace, TwoPartsOfOnePageSwapTheirCellsAndNoCellCarriesAPartTwice) {
  Place(4, 1, 40, 10);  // part 5 at cell B
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  // Both parts carry symbol 3, so each count should be the same before and after. The counts alone
  // would not show that a swap took place; the two PartAt checks do that.
  const std::map<int, int> before = CellsByPart();
  ASSERT_EQ(SwapDeviceSymbolParts(2, 4), 1);
  EXPECT_EQ(PartAt(20, 10), 5);
  EXPECT_EQ(PartAt(40, 10), 3);
  EXPECT_EQ(CellsByPart(), before) << "as many cells each, none left with the swap number";
  EXPECT_EQ(CellsByPart().count(kSwapPartNumber), 0u);
  EXPECT_EQ(Stored(2).column, 40);
  EXPECT_EQ(Stored(4).column, 20);
}

TEST_F(PartReplace, APartOnAnotherPageIsRenumberedThereAndTheCurrentPageComesBack) {
  // Page 1 has to be stored before the loop below empties the planes, or part 3's cells would be
  // lost and could not be loaded again.
  ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  // Without this, page 2 would be saved with the cells of part 3 as well, and the search for part
  // numbers on it would be misled.
  for (sheet::Plane plane : {sheet::Plane::Halo, sheet::Plane::Leir})
    for (int row = 0; row < kGridRows; ++row)
      for (int column = 0; column < kGridColumns; ++column) sheet::SetCellWord(plane, column, row, 0);
  Place(4, 2, 40, 10);
  ASSERT_EQ(sheet::SaveLogicalPage(2), sheet::kStoreDone);
  ASSERT_EQ(sheet::LoadLogicalPage(1), sheet::kStoreDone);
  // Place changed part 5 only in memory; this brings its position on page 2 into the stored
  // record.
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  ASSERT_EQ(SwapDeviceSymbolParts(2, 4), 1);
  EXPECT_EQ(PartAt(20, 10), 5) << "the current page is loaded again";
  EXPECT_EQ(Stored(2).pageNumber, 2);
  ASSERT_EQ(sheet::LoadLogicalPage(2), sheet::kStoreDone);
  EXPECT_EQ(PartAt(40, 10), 3) << "page 2 saved with the replaced part";
  EXPECT_EQ(CellsByPart().count(5), 0u);
}

TEST_F(PartReplace, TheDialogRefusesTheReplacedPartAndAsksForADifferentSymbol) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  common::CurrentParts().parts[3].symbolNumber = 4;  // part 4 carries another symbol
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  std::string replacedText, ownText;
  // Both flags start opposite to the expected values, and firstChoice starts at -2, so the checks
  // fail if the script in the dialog never runs.
  BOOL okOwn = TRUE, okFirst = FALSE;
  int firstChoice = -2;
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);  // "choose another part"
  // The values are collected while the dialog is open, because its controls are gone once the call
  // returns. SendMessageA returns only after the click has been handled, so each read sees its
  // effect. The button number is 31000 plus the part index: 31003 is index 3, part 4.
  AnswerNextDialog("SzimbolReszCsereBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     firstChoice = ReplacementChoice();
                     okFirst = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31002, BN_CLICKED), 0);  // the replaced part
                     char text[80] = {};
                     GetDlgItemTextA(dialog, 1656, text, sizeof text);
                     ownText = text;
                     okOwn = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31003, BN_CLICKED), 0);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);  // asks, stays open
                   })});
  // The 2 is IDCANCEL: the OK click led to the question and did not close the dialog, so the
  // script's final answer ended it.
  EXPECT_EQ(ReplaceDeviceSymbolPart(20, 10, 1, 3), 2);
  EXPECT_EQ(firstChoice, 0) << "the first free part with the same symbol";
  EXPECT_TRUE(okFirst);
  EXPECT_EQ(ownText.substr(ownText.size() - 6), " - !!!");
  EXPECT_FALSE(okOwn);
  bool asked = false;
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    for (const std::string& t : c.texts)
      if (t.find("NEM azonos") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
  EXPECT_EQ(PartAt(20, 10), 3) << "cancelled: nothing swapped";
}

TEST_F(PartReplace, ASymbolOfTheSameFrameIsAskedAboutAndNoChoosesAgain) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  common::CurrentParts().parts[3].symbolNumber = 4;
  PartListMarks().compatibility[3] = 2;
  PartListMarks().compatibility[4] = 4;
  struct Case {
    int part, answer, result;
    const char* text;
  };
  // Yes (6) and Cancel (2) come back unchanged, but No (7) comes back as 4. The expected text
  // follows the compatibility value: 2 for the part at index 3, 4 for the one at index 4.
  const Case cases[] = {
      {3, IDNO, 4, "De a szimb\xf3lumok keretei azonosak!"},
      {3, IDYES, IDYES, "Ezzel az elt\xe9r\xe9ssel is elv\xe9gzed a cser\xe9t? [Igen]"},
      {4, IDCANCEL, IDCANCEL, "De a keretek fel\xfclete, \xe9s a csatlakoz\xf3 pontjaik helye azonosak!"},
  };
  common::CurrentParts().parts[4].symbolNumber = 5;
  for (const Case& c : cases) {
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    // The double keeps the calls of earlier cases, so one question per case is shown by the count
    // growing by one; the new call is then the last.
    const size_t before = hubrix_double::CallsOf("StrovanBoxQuestion").size();
    EXPECT_EQ(ConfirmSymbolReplacement(nullptr, c.part), c.result) << c.text;
    const auto calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(calls.size(), before + 1) << c.text;
    bool found = false;
    for (const std::string& t : calls.back().texts) found |= t.find(c.text) != std::string::npos;
    EXPECT_TRUE(found) << c.text;
  }
  // Index 0 still has symbol 3. The answer set last is IDCANCEL, which gave 2 in the case before,
  // so a 0 does not come from that answer.
  EXPECT_EQ(ConfirmSymbolReplacement(nullptr, 0), 0) << "the same symbol: no question";
}

TEST_F(PartReplace, OkWithAFreePartSwapsThroughThePickedCell) {
  AnswerNextDialog("SzimbolReszCsereBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31004, BN_CLICKED), 0);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                   })});
  // IDOK instead of the script's IDCANCEL shows that the OK click itself closed the dialog: part 5
  // has symbol 3 like the replaced part.
  EXPECT_EQ(ReplaceDeviceSymbolPart(20, 10, 1, 3), IDOK);
  EXPECT_EQ(PartAt(20, 10), 5);
  EXPECT_EQ(Stored(2).state, 0);
}

}  // namespace
}  // namespace schemoratest
