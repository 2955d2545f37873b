// The device modify dialog over a placed part: OK writes only what changed (nothing at all on an
// unchanged dialog), the part's options go to its own table, the panel position follows the
// terminal-type switch, the take-off leaves a free symbol or an untyped box in the cells, and the
// move button is there only until the first change.
#include <string.h>

#include <standin/ui_script.h>
#include <tabulon_testing.h>

#include "common/devices/device_model.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/terminal_list_window.h"
#include "device_store_fixture.h"
#include "frame/feature_steps.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Runs the modify dialog on device 5 by script and checks what it leaves in the store and in the
// sheet cells. SetUp stores the device, marks the two cells of symbol part 1 and then starts an
// empty call log. A test lines up the dialog's actions, calls ModifyDeviceAtCell with the cell,
// the device and the part, and looks at the segments written or at the record read again. Tests on
// boxes first add box part 2 through WithBoxPart, which empties the log once more. The return
// value is 1 after OK or a take-off and 0 after Cancel.
class ModifyDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    // Questions are off by default, so a take-off runs without an answer; the test that checks the
    // question switches them on.
    system.confirm_questions = 0;
    StoreDevice(5, "K", "K1", 2);
    // The cells of symbol part 1 on the sheet: (10, 5) and (11, 5), its origin at (10, 5).
    MarkSymbolCell(5, 1, 1, 0, 0, 0, 10, 5);
    MarkSymbolCell(5, 1, 0, 0, 0, 0, 11, 5);
    // Logging starts after the device is stored and its cells are marked, so those writes are not
    // taken for writes of the dialog.
    tabulon::testing::SetCallLogging(true);
    tabulon::testing::ClearCallLog();
  }
  void TearDown() override {
    tabulon::testing::SetCallLogging(false);
    // This memory outlives a dialog, so a reopen switch left set would open list windows in the
    // next test's dialog.
    ModifyMemory() = ModifyDialogMemory();
    DeviceStoreFixture::TearDown();
  }
  // Gives the device segments in the order of writing, repeats included, so a segment written
  // twice is visible.
  std::vector<int> WrittenSegments() {
    std::vector<int> out;
    for (const auto& c : tabulon::testing::CallLog())
      if (c.call == "DataBaseSegmensWrite" && c.level == DEVICE_LEVEL) out.push_back(c.segment);
    return out;
  }
  // Device 5 with box part 2 placed on page 1 at (30, 10) and two terminal points on it.
  void WithBoxPart() {
    // Loads the stored record into the working tables first, so that writing it back keeps the
    // symbol parts next to the new box part.
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    DeviceBoxTable& b = common::CurrentBoxes();
    b.boxes[1].state = 2;
    b.boxes[1].pageNumber = 1;
    b.boxes[1].column = 30;
    b.boxes[1].row = 10;
    b.boxes[1].placeNumber = 1;
    b.boxes[1].panelNumber = 2;
    // Owners are numbered from 1 with 0 for none, so 2 names the box at index 1.
    b.points[0].ownerBox = 2;
    b.points[1].ownerBox = 2;
    common::CurrentDevice().terminalPointCount = 2;
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    // Differs from the symbol cells in SetUp by the 1 that marks a box; the third argument is 1 at
    // the origin cell and 0 at the next one.
    MarkSymbolCell(5, 2, 1, 0, 1, 0, 30, 10);
    MarkSymbolCell(5, 2, 0, 0, 1, 0, 31, 10);
    // Forgets the helper's own write, so WrittenSegments covers the dialog alone.
    tabulon::testing::ClearCallLog();
  }
};

// OK counts as done even with nothing to store, so the result 1 says nothing about a write; the
// log does.
TEST_F(ModifyDialog, OkOnAnUnchangedDialogWritesNothing) {
  AnswerNextDialog("KeszulekModositBox", IDOK);
  EXPECT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 1), 1);
  EXPECT_TRUE(WrittenSegments().empty());
}

TEST_F(ModifyDialog, TheNameAndStateAreWrittenWithTheRecordOnly) {
  AnswerNextDialog("KeszulekModositBox", IDOK, {TypeText(10409, "Main contactor"), PickRow(10410, 1)});
  EXPECT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 1), 1);
  // One write of segment 1, the record, covers both changes; the part tables stay out of it.
  EXPECT_EQ(WrittenSegments(), std::vector<int>{1});
  // Read again from the store, so the expectations do not rest on what the dialog left in the
  // working record.
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().deviceName, "Main contactor");
  EXPECT_EQ(common::CurrentDevice().flags[3], 1);
}

TEST_F(ModifyDialog, CancelLeavesEverythingAsItWas) {
  AnswerNextDialog("KeszulekModositBox", IDCANCEL, {TypeText(10409, "Other"), PickRow(10410, 3)});
  EXPECT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 1), 0);
  EXPECT_TRUE(WrittenSegments().empty());
}

TEST_F(ModifyDialog, ABoxPartsNameOptionsGoToTheBoxTableAlone) {
  WithBoxPart();
  AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(10405)});
  EXPECT_EQ(ModifyDeviceAtCell(30, 10, 5, 2, 1, 0), 1);
  // Counted segment by segment instead of compared as a whole, so the order and further segments
  // are left open.
  const std::vector<int> segments = WrittenSegments();
  EXPECT_EQ(std::count(segments.begin(), segments.end(), 3), 1) << "the box table without the record and the part table";
  EXPECT_EQ(std::count(segments.begin(), segments.end(), 252 + 1), 1) << "the box part's drawing";
  EXPECT_EQ(std::count(segments.begin(), segments.end(), 1), 0);
  EXPECT_EQ(std::count(segments.begin(), segments.end(), 2), 0);
  // The marks are indexed by part number minus one: box part 2 is marked for storing and
  // redrawing, while symbol part 1 stays untouched.
  EXPECT_EQ(DeviceDialog().boxMarks[1], kPartStoreAndRedraw);
  EXPECT_EQ(DeviceDialog().partMarks[0], kPartUntouched);
}

// The switch is stored as set so that the one click on 1108 clears it. Position 3 then becomes -1,
// meaning none, and the panel byte 7 falls back to 2.
TEST_F(ModifyDialog, ClearingTheTerminalTypeForgetsThePanelPosition) {
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  common::CurrentDevice().flags[1] = 1;
  common::CurrentDevice().panelPosition = 3;
  common::CurrentDevice().panelByte = 7;
  // This write is in the log as well, which is why the test checks the record read again and not
  // the written segments.
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 0, 0), 0);
  AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(1108)});
  EXPECT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 1), 1);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_EQ(common::CurrentDevice().flags[1], 0);
  EXPECT_EQ(common::CurrentDevice().panelPosition, -1);
  EXPECT_EQ(common::CurrentDevice().panelByte, 2) << "the device's own panel";
}

// The question is answered with yes. The cells then hold device 3 with part 0, the marking of a
// symbol that belongs to no device.
TEST_F(ModifyDialog, ASymbolPartTakenOffLeavesAFreeSymbol) {
  system.confirm_questions = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  // No closing button is named: the click on 10411 is the last action, and the call still returns
  // 1 as after OK.
  AnswerNextDialog("KeszulekModositBox", 0, {ClickOn(10411)});
  EXPECT_EQ(ModifyDeviceAtCell(10, 5, 5, 1, 0, 1), 1);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").back().numbers[2], 205);
  // Both cells are checked, since changing the origin alone would leave the second one pointing at
  // the removed part.
  for (int c : {10, 11}) {
    EXPECT_EQ(CellDevice(c, 5), 3) << "the part's symbol as a free symbol";
    EXPECT_EQ(CellPart(c, 5), 0);
  }
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0);
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2) << "the device keeps its other part";
}

// Unlike a symbol, the box leaves device 0 in its cells and keeps its box bit. The terminal point
// loses its owner as well, or it would refer to a box that no longer exists.
TEST_F(ModifyDialog, ABoxPartTakenOffLeavesAnUntypedBox) {
  WithBoxPart();
  AnswerNextDialog("KeszulekModositBox", 0, {ClickOn(10411)});
  EXPECT_EQ(ModifyDeviceAtCell(30, 10, 5, 2, 1, 0), 1);
  for (int c : {30, 31}) {
    EXPECT_EQ(CellDevice(c, 10), 0);
    EXPECT_EQ(CellPart(c, 10), 0);
    EXPECT_NE(LeirOf(c, 10) & kLeirBox, 0u) << "still a box";
  }
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_EQ(common::CurrentBoxes().boxes[1].state, 0);
  EXPECT_EQ(common::CurrentBoxes().points[0].ownerBox, 0);
}

// The script runs in order inside the open dialog, so the first probe sees button 1627 before the
// row is picked and the second one after it.
TEST_F(ModifyDialog, TheMoveButtonIsThereUntilTheFirstChange) {
  bool before = false, after = false;
  AnswerNextDialog("KeszulekModositBox", IDCANCEL,
                   {RunCode([&](HWND d) { before = IsWindowEnabled(GetDlgItem(d, 1627)); }), PickRow(10410, 2),
                    RunCode([&](HWND d) { after = IsWindowEnabled(GetDlgItem(d, 1627)); })});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 1);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
}

TEST_F(ModifyDialog, TheListWindowsReopenOnlyWhenTheyWereOpenAtTheLastClose) {
  // Both switches set: the windows open with the dialog; closed again by their buttons before the
  // close, a device with symbol parts and terminal points forgets both switches.
  InstallSymbolListWindow();
  ModifyMemory().reopenSymbolList = 1;
  ModifyMemory().reopenBoxList = 1;
  WithBoxPart();
  bool openedWithTheDialog = false;
  // The two clicks close the windows that opened with the dialog. In the second run both switches
  // are 0, so the same clicks open them.
  AnswerNextDialog("KeszulekModositBox", IDCANCEL,
                   {RunCode([&](HWND) {
                      openedWithTheDialog = TerminalListWindow() != nullptr && SymbolListServices().window() &&
                                            DeviceDialog().terminalListOpen && DeviceDialog().symbolListOpen;
                    }),
                    ClickOn(10412), ClickOn(31102)});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_TRUE(openedWithTheDialog);
  EXPECT_EQ(ModifyMemory().reopenSymbolList, 0);
  EXPECT_EQ(ModifyMemory().reopenBoxList, 0);
  // Open at the close: remembered, and the windows are closed with the dialog.
  AnswerNextDialog("KeszulekModositBox", IDCANCEL, {ClickOn(10412), ClickOn(31102)});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_EQ(ModifyMemory().reopenSymbolList, 1);
  EXPECT_EQ(ModifyMemory().reopenBoxList, 1);
  EXPECT_EQ(TerminalListWindow(), nullptr);
  EXPECT_EQ(SymbolListServices().window(), nullptr);
  EXPECT_EQ(DeviceDialog().terminalListOpen, 0);
  // The installed services are shared state and are not reset by TearDown.
  SymbolListServices() = SymbolListWindowServices();
}

// Both inner dialogs open from within the modify dialog, one per click, so their answers are lined
// up before the outer one starts.
TEST_F(ModifyDialog, TheLabelPlateAndAppendDialogsCancelledWriteNothing) {
  // 10505 opens the label plate dialog, 10305 the append dialog; both cancelled.
  AnswerNextDialog("KeszulekModositBox", IDCANCEL, {ClickOn(10505), ClickOn(10305)});
  AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL);
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL);
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  bool plate = false;
  bool append = false;
  // A click that opened nothing would also write nothing, so the event list has to show that both
  // dialogs really came up.
  for (const standin::ui::Event& e : standin::ui::Events()) {
    plate = plate || e.name == "Felirati_Tabla_Box";
    append = append || e.name == "KeszulekHozzafuzBox";
  }
  EXPECT_TRUE(plate);
  EXPECT_TRUE(append);
  for (const auto& line : drawcore::MessageLog())
    EXPECT_EQ(line.text.find("appending parts"), std::string::npos) << "the append dialog itself is there";
  EXPECT_TRUE(WrittenSegments().empty());
}

}  // namespace
}  // namespace schemoratest
