// The symbol part functions dialog: a connection's function set on the same connection of every
// selected part that has it, the row height from the largest part, OK marking only placed parts
// and Cancel leaving the parts as stored.
#include <string.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "device_store_fixture.h"
#include "editor_steps.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/symbol_functions_dialog.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Four parts with 4, 2, 3 and 5 connections; part 0 placed on the current page, part 1 placed
// elsewhere, parts 2 and 3 not placed.
class SymbolFunctions : public DeviceStoreFixture {
 protected:
  // The parts differ in count, page and state so that a test can tell skipped for lack of a
  // connection, skipped for not being placed and skipped for not being selected apart.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceDialogState();
    // The row state lives outside the fixture, so it is cleared here and again in TearDown; a
    // selected connection left by one test would otherwise be the starting point of the next.
    SymbolPartRows() = SymbolPartRowState();
    common::CurrentDevice().symbolPartCount = 4;
    common::CurrentDevice().typeReference = 3;
    const int connections[4] = {4, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = 5;
      p.terminalCount = static_cast<int16_t>(connections[i]);
      // State 2 stands for a placed part here and 0 for one not placed. Part 1 gets state 2 and
      // the current page plus one, so it is placed but not on the page being edited.
      p.state = i < 2 ? 2 : 0;
      p.pageNumber = static_cast<int16_t>(common::CurrentPlanPage() + (i == 1 ? 1 : 0));
    }
  }
  void TearDown() override {
    SymbolPartRows() = SymbolPartRowState();
    DeviceStoreFixture::TearDown();
  }
  // Stands in for mouse clicks in the part list. Index -1 addresses all rows, so the old selection
  // is dropped before the wanted rows are set. The current row and the selected rows are given
  // separately, because the shown connection comes from the current row while a typed text goes to
  // the selection.
  static void Select(HWND dialog, int current, std::initializer_list<int> rows, int line) {
    HWND list = GetDlgItem(dialog, 1663);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    for (int r : rows) ListView_SetItemState(list, r, LVIS_SELECTED, LVIS_SELECTED);
    SymbolFunctionsListDesc().current_item = current;
    ShowSelectedConnection(dialog, current, line);
  }
  // Reads the device's own part table, not the working list, so a text typed in the dialog shows
  // up here only once OK has stored it.
  static std::string Function(int part, int k) { return common::CurrentParts().parts[part].descriptions[k].text; }
};

TEST_F(SymbolFunctions, ATextGoesToTheSameConnectionOfTheSelectedPartsThatHaveIt) {
  // The script is queued before the dialog is opened and runs inside the Show call. The selection
  // has to come before the typing, since the text goes to the rows selected at that moment.
  AnswerNextDialog("SetSymbolDeviceFunctionsBox", IDOK,
                   {RunCode([](HWND dialog) { Select(dialog, 0, {0, 1, 2}, 2); }), TypeText(32105, "Open")});
  EXPECT_EQ(ShowSetSymbolDeviceFunctionsBox(nullptr, 0), 1);
  EXPECT_EQ(Function(0, 2), "Open");
  EXPECT_EQ(Function(2, 2), "Open");
  EXPECT_EQ(Function(1, 2), "") << "two connections only";
  EXPECT_EQ(Function(3, 2), "") << "not selected";
  const DeviceDialogState& d = DeviceDialog();
  EXPECT_EQ(d.partMarks[0], kPartStoreAndRedraw);
  EXPECT_EQ(d.partMarks[1], kPartUntouched);
  EXPECT_EQ(d.partMarks[2], kPartUntouched) << "not placed: stored, not marked";
  EXPECT_EQ(d.symbolPartsChanged, 1);
}

// A double click on a connection line: in the function column the line's text is edited in place,
// in the button columns picked from the history; other parts and lines keep theirs.
TEST_F(SymbolFunctions, ADoubleClickEditsTheFunctionOfTheLineUnderTheCursor) {
  char path[MAX_PATH] = "";
  // The history is read from this file; the entry has to be there before the history list opens.
  // It is the only one written here, and the script later picks index 0.
  common::InstallRootPath("ZarvoWin32\\UserSettings\\DeviceAttributes.Ini", path, sizeof path);
  WritePrivateProfileStringA("Functions", "Modul0", "Pump", path);
  EditorSteps steps;
  std::string okBefore, okAfter;
  int drop = 0;
  AnswerNextDialog("SetSymbolDeviceFunctionsBox", IDOK,
                   {RunCode([&](HWND dialog) {
                     HWND list = GetDlgItem(dialog, 1663);
                     okBefore = IsWindowEnabled(GetDlgItem(dialog, IDOK)) ? "on" : "off";
                     // The step is registered before the double click, so that it is already
                     // waiting when the editor window appears.
                     steps.Later(kTextEditorClass, [](HWND edit) {
                       SetWindowTextA(edit, "Coil");
                       EditorSteps::Press(edit, VK_RETURN);
                     });
                     SymbolFunctionsListDesc().current_item = 2;
                     CursorOnListCell(list, 2, 4, 14 + 3);
                     SymbolFunctionsListDoubleClick(dialog);
                     steps.Later(kComboEditorClass, [&drop](HWND box) {
                       drop = DropBelowCell(box);
                       // CB_SETCURSEL sends no selection notification to the parent, so the choice
                       // takes effect only with the Return key that follows.
                       SendMessageA(box, CB_SETCURSEL, 0, 0);
                       EditorSteps::Press(box, VK_RETURN);
                     });
                     SymbolFunctionsListDesc().current_item = 3;
                     CursorOnListCell(list, 3, 5, 3);
                     SymbolFunctionsListDoubleClick(dialog);
                     okAfter = IsWindowEnabled(GetDlgItem(dialog, IDOK)) ? "on" : "off";
                   })});
  EXPECT_EQ(ShowSetSymbolDeviceFunctionsBox(nullptr, 0), 1);
  EXPECT_EQ(Function(2, 1), "Coil") << "line 1 of part 2";
  EXPECT_EQ(Function(2, 0), "");
  EXPECT_EQ(Function(3, 0), "Pump") << "picked from the history for line 0 of part 3";
  EXPECT_EQ(okBefore + "/" + okAfter, "off/on");
  EXPECT_EQ(drop, 350) << "the open list reaches 350 pixels below the line";
}

// Parts 1 and 3 both have a connection 1, so the text would reach both on OK. That OK is enabled
// before the cancel shows that the edit was really taken up and then dropped.
TEST_F(SymbolFunctions, CancelLeavesThePartsAsStored) {
  bool okAfter = false;
  AnswerNextDialog("SetSymbolDeviceFunctionsBox", IDCANCEL,
                   {RunCode([](HWND dialog) { Select(dialog, 1, {1, 3}, 9); }), TypeText(32105, "Close"),
                    RunCode([&](HWND dialog) { okAfter = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; })});
  EXPECT_EQ(ShowSetSymbolDeviceFunctionsBox(nullptr, 0), 0);
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(SymbolPartRows().selectedConnection, 1) << "below the last line: the last connection";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Function(i, 1), "") << i;
  EXPECT_EQ(DeviceDialog().symbolPartsChanged, 0);
}

// The heights follow 14 pixels per line plus 2: twelve connections give 12 * 14 + 2 = 170, eight
// give 114, and three are raised to eight and give 114 too.
TEST_F(SymbolFunctions, RowsAreAsHighAsTheLargestPartNeedsAndAtLeastEightLines) {
  struct Case {
    int largest;
    int height;
  };
  for (const Case& c : {Case{12, 170}, Case{8, 114}, Case{3, 114}}) {
    // The height is taken from the working list, so no dialog is needed. The other parts get one
    // connection, which leaves part 3 to decide the result.
    for (int i = 0; i < 4; ++i) WorkPartList()[i].terminalCount = 1;
    WorkPartList()[3].terminalCount = static_cast<int16_t>(c.largest);
    EXPECT_EQ(SymbolFunctionRowHeight(), c.height) << c.largest;
  }
}

TEST_F(SymbolFunctions, APartWithoutConnectionsDisablesTheFunctionControls) {
  common::CurrentParts().parts[1].terminalCount = 0;
  // Both flags start opposite to what is expected, so the test fails if the script does not run.
  bool enabledWithout = true, enabledWith = false;
  AnswerNextDialog("SetSymbolDeviceFunctionsBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     ShowSelectedConnection(dialog, 1, 0);
                     enabledWithout = IsWindowEnabled(GetDlgItem(dialog, 32105)) != 0;
                     ShowSelectedConnection(dialog, 0, 0);
                     enabledWith = IsWindowEnabled(GetDlgItem(dialog, 32105)) != 0;
                   })});
  ShowSetSymbolDeviceFunctionsBox(nullptr, 0);
  EXPECT_FALSE(enabledWithout);
  EXPECT_TRUE(enabledWith);
}

// Type reference -1 marks the typeless device. Parts 1 to 3 form an unbroken run without a symbol
// at the end of the list, so the one row left is part 0 with its symbol 5.
TEST_F(SymbolFunctions, ATypelessDeviceLeavesOutItsTrailingPartsWithoutSymbol) {
  common::CurrentDevice().typeReference = -1;
  common::CurrentParts().parts[3].symbolNumber = 0;
  common::CurrentParts().parts[2].symbolNumber = 0;
  common::CurrentParts().parts[1].symbolNumber = 0;
  int rows = -1;
  AnswerNextDialog("SetSymbolDeviceFunctionsBox", IDCANCEL,
                   {RunCode([&](HWND dialog) { rows = ListView_GetItemCount(GetDlgItem(dialog, 1663)); })});
  ShowSetSymbolDeviceFunctionsBox(nullptr, 0);
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace schemoratest
