// The new-device dialog: the code and number entry with the status line, a listed device and its
// first free part, the placement's guards (a symbol leaving the sheet, the back step, a second
// device of the same designation, the rubber callback's mode check), the dialog's saved point,
// and the page manager's hooks for the parts of a deleted or moved page.
#include <string.h>

#include <iterator>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon_testing.h>

#include "../devices/device_grid_checks.h"
#include "../devices/device_type_store_fixture.h"
#include "new_device_fixture.h"
#include "common/base/user_ini.h"
#include "common/lists/example_window.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/base/module_state.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "newdevice/new_device_dialog.h"
#include "newdevice/part_placement.h"
#include "newdevice/symbol_placement.h"
#include "placement/circuit_symbol_pick.h"
#include "records/project_settings_record.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::PickRowText;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The buffer is zeroed first, so a control without text, or one that does not exist, reads as an
// empty string.
std::string NewDeviceDialogText(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Starts each test with the device M1 in the store, its two parts free and carrying the symbols 3
// and 4. The placement tests further down build on the same set-up.
class NewDevice : public NewDeviceFixture {
 protected:
  void SetUp() override {
    NewDeviceFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(StoreFreeM1(2));
  }
};

TEST_F(NewDevice, ANewCodeShowsItsProposedNumberAndTheNewDeviceStatus) {
  std::string code, number, status;
  int again = -1, empty = -1;
  // The answer for the outer dialog is queued first because it opens first. The three
  // TervjelMegadBox answers are then used up one by one, each by a call of
  // EnterDeviceDesignationCode inside the script.
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     ASSERT_EQ(EnterDeviceDesignationCode(dialog, 1511), 1);
                     code = NewDeviceDialogText(dialog, 1511);
                     number = NewDeviceDialogText(dialog, 10404);
                     status = NewDeviceDialogText(dialog, 1106);
                     // The status line is emptied so that a refresh would be visible: if the
                     // repeated or the empty code updated the dialog, the text would come back.
                     SetDlgItemTextA(dialog, 1106, "");
                     again = EnterDeviceDesignationCode(dialog, 1511);
                     empty = EnterDeviceDesignationCode(dialog, 1511);
                     EXPECT_EQ(NewDeviceDialogText(dialog, 1106), "") << "an unchanged code refreshes nothing";
                   })});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "K")});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "K")});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "")});
  NewDeviceCommand();
  // The typed "K" is shown with the designation sign in front. No device is filed under K yet, so
  // the proposed number is 1.
  EXPECT_EQ(code, "-K");
  EXPECT_EQ(number, "1");
  EXPECT_EQ(status, "-K1  :  \xdaj k\xe9sz\xfcl\xe9k.......");
  EXPECT_EQ(again, 0) << "the same code";
  EXPECT_EQ(empty, 0) << "an empty code";
  // Cancel leaves the dialog state marked as a device being entered; the store is what has to stay
  // untouched, and the next check looks at that.
  EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered);
  EXPECT_EQ(GroupDevices("K"), std::vector<int>{}) << "nothing is stored by a cancelled dialog";
}

TEST_F(NewDevice, CodesDifferInLetterCase) {
  int upper = -1, lower = -1;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     upper = EnterDeviceDesignationCode(dialog, 1511);
                     lower = EnterDeviceDesignationCode(dialog, 1511);
                   })});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "K")});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "k")});
  NewDeviceCommand();
  EXPECT_EQ(upper, 1);
  // The second entry also returns 1. "k" after "K" counts as a changed code, whereas a repeated
  // "K" in the test above returns 0.
  EXPECT_EQ(lower, 1);
  EXPECT_STREQ(DeviceDialog().designationCode, "k");
}

TEST_F(NewDevice, AListedDeviceSelectsItsFirstFreePartWithASymbol) {
  // The start value is -2 because -1 is a real result, meaning that no part is chosen.
  int part = -2, symbol = -2;
  BOOL ok = FALSE;
  std::string status;
  // The code in 10402 has to be picked before the row in 10408, because the device list shows the
  // devices of the chosen code. Nobody clicks a part; choosing the device alone sets partIndex.
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {PickRowText(10402, "M"), PickRow(10408, 0), RunCode([&](HWND dialog) {
                                                       part = DeviceDialog().partIndex;
                                                       symbol = DeviceDialog().symbol;
                                                       ok = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                                                       status = NewDeviceDialogText(dialog, 1106);
                                                     })});
  NewDeviceCommand();
  EXPECT_EQ(part, 0);
  EXPECT_EQ(symbol, 3);
  EXPECT_TRUE(ok);
  EXPECT_EQ(status, "-M1  :  Megl\xe9v\xf5 k\xe9sz\xfcl\xe9k.........");
  // Cancel leaves the part table as read.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0);
}

// 4103 shows the properties of the device type's maker database and 4104 draws its logo; a device
// without a type has no maker database to show.
TEST_F(NewDevice, TheMakerButtonsShowTheTypesMakerDatabase) {
  size_t typeless = 99, typed = 99;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     // A reference to the live record the dialog works with, so changing the type
                     // here has the same effect as the user having chosen one.
                     DeviceWorkRecord& w = common::CurrentDevice();
                     w.typeReference = 0;
                     // The double keeps adding to its list of calls, so each result is the
                     // difference from this count. After the second click the difference is 1,
                     // which also covers the first click's 0.
                     const size_t before = hubrix_double::CallsOf("GetQualifiedDataBase_Property").size();
                     SendMessageA(dialog, WM_COMMAND, 4103, 0);
                     typeless = hubrix_double::CallsOf("GetQualifiedDataBase_Property").size() - before;
                     w.typeReference = 7;
                     memset(w.typeSource, 0, sizeof w.typeSource);
                     strcpy(w.typeSource, "Gyarto");
                     SendMessageA(dialog, WM_COMMAND, 4103, 0);
                     typed = hubrix_double::CallsOf("GetQualifiedDataBase_Property").size() - before;
                     // The button is drawn by the dialog, so the paint request is sent by hand
                     // with just the control type, number and window filled in; the other fields
                     // stay zero.
                     DRAWITEMSTRUCT item{};
                     item.CtlType = ODT_BUTTON;
                     item.CtlID = 4104;
                     item.hwndItem = GetDlgItem(dialog, 4104);
                     SendMessageA(dialog, WM_DRAWITEM, 4104, reinterpret_cast<LPARAM>(&item));
                   })});
  NewDeviceCommand();
  EXPECT_EQ(typeless, 0u);
  ASSERT_EQ(typed, 1u);
  const auto shown = hubrix_double::CallsOf("GetQualifiedDataBase_Property").back();
  EXPECT_EQ(shown.numbers[0], 5) << "the device kind";
  EXPECT_EQ(shown.texts[0], "Gyarto");
  const auto logos = hubrix_double::CallsOf("DrawManufacturerLogoButton");
  ASSERT_FALSE(logos.empty());
  // The numbers are the button 4104, the device kind 5 and the type reference 7 set in the script.
  EXPECT_EQ(logos.back().numbers, (std::vector<long long>{4104, 5, 7}));
  EXPECT_EQ(logos.back().texts[0], "Gyarto");
}

// The listed device's two free parts fill the first two grid cells and the part list; a click on
// the second cell makes it the part to place with its symbol, an empty cell changes nothing.
TEST_F(NewDevice, TheGridAndThePartListShowTheDevicesPartsAndACellChoosesOne) {
  std::vector<std::string> lines;
  int cells = 0, items[3] = {}, afterCell = -2, afterEmpty = -2, symbol = -2, listed = -2;
  int hoverFilled = -2, hoverEmpty = -2;
  bool scrollBar = false;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {PickRowText(10402, "M"), PickRow(10408, 0), RunCode([&](HWND dialog) {
                     // The sixteen cells have the consecutive control numbers 31000 to 31015, and
                     // they all exist even though the device has only two parts.
                     for (int k = 0; k < 16; ++k) cells += GetDlgItem(dialog, 31000 + k) != nullptr;
                     scrollBar = DevicePartGrid().scrollBar != nullptr;
                     for (int k = 0; k < 3; ++k) items[k] = DevicePartGrid().cells[k].item;
                     const int n = static_cast<int>(SendDlgItemMessageA(dialog, 31102, CB_GETCOUNT, 0, 0));
                     for (int i = 0; i < n; ++i) {
                       char text[64] = {};
                       SendDlgItemMessageA(dialog, 31102, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                       lines.push_back(text);
                     }
                     // Control 31001 is the second cell and stands for part index 1; control 31005
                     // is the sixth, beyond the two parts, and is therefore empty.
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31001, BN_CLICKED), 0);
                     afterCell = DeviceDialog().partIndex;
                     symbol = DeviceDialog().symbol;
                     listed = static_cast<int>(SendDlgItemMessageA(dialog, 31102, CB_GETCURSEL, 0, 0));
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31005, BN_CLICKED), 0);
                     afterEmpty = DeviceDialog().partIndex;
                     // Imitates the pointer resting on a cell: the message carries the control's
                     // window in the first parameter, and the hit area with the mouse message in
                     // the second.
                     SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 31001)),
                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                     hoverFilled = GetExampleHoverTarget(nullptr, nullptr);
                     SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 31005)),
                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                     hoverEmpty = GetExampleHoverTarget(nullptr, nullptr);
                   })});
  NewDeviceCommand();
  EXPECT_EQ(cells, 16);
  EXPECT_TRUE(scrollBar);
  // A filled cell holds the part index plus 2, so part 0 gives 2 and part 1 gives 3; an empty cell
  // holds 0 or less. The hover target below uses the same numbering.
  EXPECT_EQ(items[0], 2);
  EXPECT_EQ(items[1], 3);
  EXPECT_LE(items[2], 0) << "no third part";
  EXPECT_EQ(lines, (std::vector<std::string>{"part 1-V\xe1laszthat\xf3.....", "part 2-V\xe1laszthat\xf3....."}));
  EXPECT_EQ(afterCell, 1);
  EXPECT_EQ(symbol, 4) << "the second part's symbol";
  EXPECT_EQ(listed, 1) << "the list follows the cell";
  EXPECT_EQ(afterEmpty, 1) << "an empty cell chooses nothing";
  EXPECT_EQ(hoverFilled, 3) << "the example popup armed for the second part";
  EXPECT_EQ(hoverEmpty, 0) << "an empty cell stops it";
}

// Both dialogs lay their part grid right of their fields, its corner at 339/372 of the client width
// and 2/194 of its height for the 372 x 300 template; nothing else lies under the grid, its
// caption 31101 or its list 31102, and every shown control lies inside the grown dialog.
TEST_F(NewDevice, BothDialogsLayTheirGridRightOfTheirFields) {
  const struct Case {
    const char* dialog;
    std::vector<int> beside;  // the part buttons laid beside the grid
  } cases[] = {{"NewKeszulekMegadBox", {1625, 20118, 2102, 32103}}, {"KeszulekMegadBox", {1625, 20118}}};
  for (const Case& c : cases) {
    // The text is replaced as soon as the script runs, so a dialog that never opens fails with
    // this message instead of passing with no faults.
    std::string faults = "not opened";
    AnswerNextDialog(c.dialog, IDCANCEL, {RunCode([&](HWND d) {
                       faults = GridLayoutFaults(d, 372, 300, kDeviceGridLayoutNewDevice);
                       RECT client{};
                       GetClientRect(d, &client);
                       const RECT lines[] = {ClientRectOf(d, GetDlgItem(d, 31101)), ClientRectOf(d, GetDlgItem(d, 31102))};
                       // The first cell stands for the grid's corner: its left edge is the line
                       // that the buttons listed in beside may not cross.
                       const RECT grid = ClientRectOf(d, GetDlgItem(d, 31000));
                       for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                         const int id = GetDlgCtrlID(child);
                         // Hidden controls may lie anywhere. The style bit is the control's own
                         // setting and does not depend on whether the dialog itself is showing.
                         if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
                         const RECT r = ClientRectOf(d, child);
                         RECT both{};
                         if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom)
                           faults += "control " + std::to_string(id) + " outside the dialog\n";
                         // IntersectRect reports true only for a real overlap, so controls that
                         // merely touch an edge of the caption or the list are accepted.
                         for (const RECT& line : lines)
                           if (id != 31101 && id != 31102 && IntersectRect(&both, &r, &line))
                             faults += "control " + std::to_string(id) + " lies under the grid's caption or list\n";
                       }
                       for (int id : c.beside) {
                         HWND button = GetDlgItem(d, id);
                         if (!button || !(GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE) ||
                             ClientRectOf(d, button).right > grid.left)
                           faults += "button " + std::to_string(id) + " not shown left of the grid\n";
                       }
                     })});
    // The two dialogs are reached by different routes. The new-device dialog opens from its
    // command; the entry dialog needs the symbol being placed in the dialog state first, and
    // returns 0 when cancelled.
    if (c.dialog == std::string("NewKeszulekMegadBox")) {
      NewDeviceCommand();
    } else {
      DeviceDialog().symbol = 4;
      EXPECT_EQ(EnterDeviceForSymbol(20, 9), 0);
    }
    EXPECT_EQ(faults, "") << c.dialog;
  }
}

// The device list: twelve columns titled from the module's strings, a listed device's texts, the
// current device's record kept while the rows read theirs, and the system menu's reset putting
// the first column widths back.
TEST_F(NewDevice, TheDeviceListShowsTwelveColumnsAndItsResetRestoresTheWidths) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  DeviceWorkRecord& stored = common::CurrentDevice();
  snprintf(stored.typeName, sizeof stored.typeName, "%s", "Relay");
  // This flag is what column 10 shows as the cable text. The flag for column 11 is left alone, so
  // that column has to stay empty.
  stored.flags[0] = 1;
  stored.typeReference = 5;
  stored.nominalReference = 2;
  // The three parts are separated by tabs and go to columns 6, 7 and 8: "10A", "230V" and, for the
  // question mark, an empty cell.
  snprintf(stored.nominalText, sizeof stored.nominalText, "%s", "10A\t230V\t?");
  snprintf(stored.deviceName, sizeof stored.deviceName, "%s", "Motor relay");
  memset(stored.typeSource, 0, sizeof stored.typeSource);
  strcpy(stored.typeSource, "Gyarto");
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  std::string title11, designation, type, cable, terminal, keptName, description, codeParts[3];
  int widthAfterReset = -1, firstWidth = -1, columns = 0, keptParts = -1;
  // Only the code is picked, no row of the list. The list is filled with M1 while the current
  // record remains that of the device being entered.
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {PickRowText(10402, "M"), RunCode([&](HWND dialog) {
                     HWND list = GetDlgItem(dialog, 10408);
                     char text[128] = {};
                     LVCOLUMNA column{};
                     // Column titles are read into the shared text buffer. The loop below asks for
                     // one column after another until the list refuses, so columns ends as their
                     // count.
                     column.mask = LVCF_TEXT;
                     column.pszText = text;
                     column.cchTextMax = sizeof text;
                     while (SendMessageA(list, LVM_GETCOLUMNA, columns, reinterpret_cast<LPARAM>(&column))) ++columns;
                     SendMessageA(list, LVM_GETCOLUMNA, 11, reinterpret_cast<LPARAM>(&column));
                     title11 = text;
                     // Reads one column of the first row, which is M1, the only device stored
                     // under this code.
                     const auto cell = [&](int sub) {
                       char t[128] = {};
                       LVITEMA item{};
                       item.iSubItem = sub;
                       item.pszText = t;
                       item.cchTextMax = sizeof t;
                       SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
                       return std::string(t);
                     };
                     designation = cell(2), type = cell(4), cable = cell(10), terminal = cell(11);
                     description = cell(5);
                     for (int k = 0; k < 3; ++k) codeParts[k] = cell(6 + k);
                     // A new device's record is the current one while the list reads M1's.
                     snprintf(common::CurrentDevice().deviceName, 31, "%s", "kept");
                     common::CurrentDevice().symbolPartCount = 7;
                     FillDeviceListView(dialog);
                     keptName = common::CurrentDevice().deviceName;
                     keptParts = common::CurrentDevice().symbolPartCount;
                     // The width is measured before it is changed, so the reset is compared with
                     // what the dialog really opened with and not with a fixed number.
                     firstWidth = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
                     SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, 300);
                     SendMessageA(dialog, WM_SYSCOMMAND, 1006, 0);
                     widthAfterReset = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
                   })});
  NewDeviceCommand();
  EXPECT_EQ(columns, 12);
  EXPECT_EQ(title11, "Sorkapocs t\xedpus\xfa....");
  EXPECT_EQ(designation, "-M1");
  EXPECT_EQ(type, "Relay");
  // The literal is cut in two after the escape, because the letters b and e that follow are
  // hexadecimal digits and would otherwise be read as part of the character code.
  EXPECT_EQ(cable, "K\xe1" "belezhet\xf5....") << "the cable-able flag";
  EXPECT_EQ(terminal, "") << "no terminal-type flag";
  EXPECT_EQ(description, "Motor relay");
  EXPECT_EQ(codeParts[0], "10A");
  EXPECT_EQ(codeParts[1], "230V");
  EXPECT_EQ(codeParts[2], "") << "an unknown part is shown empty";
  // All the recorded calls are searched, as the list may ask for a maker more than once and the
  // position of the right call does not matter.
  bool makerAsked = false;
  for (const auto& call : hubrix_double::CallsOf("GetManufacturerNameText"))
    makerAsked |= !call.numbers.empty() && call.numbers[0] == 5 && !call.texts.empty() && call.texts[0] == "Gyarto";
  EXPECT_TRUE(makerAsked) << "column 3 names the maker of the type's database";
  EXPECT_EQ(keptName, "kept");
  EXPECT_EQ(keptParts, 7);
  // Shows that 300 really differs from the opening width; were they equal, the next check would
  // pass without any reset.
  EXPECT_NE(firstWidth, 300);
  EXPECT_EQ(widthAfterReset, firstWidth);
}

// 1690 of a device being entered: the type chosen in the selection library fills the grid with
// its parts and the first becomes the part to place; no choice leaves the dialog as it was.
class NewDeviceType : public DeviceTypeStoreFixture {
 protected:
  void SetUp() override {
    DeviceTypeStoreFixture::SetUp();
    // Clears the symbol picked by an earlier test, since that state is global and outlives a
    // single dialog.
    CurrentCircuitSymbol() = PickedCircuitSymbol();
  }
};

TEST_F(NewDeviceType, TheTypeButtonFillsTheGridFromTheChosenType) {
  // Stores type number 2 with three parts whose symbols are 3, 4 and 12. Pick(2) below refers to
  // this number, and Pick(0) stands for leaving the library without a choice.
  Store({{2, "TYPE-H", {3, 4, 12}, 0, false}});
  struct Seen {
    int device = 0, entries = -1, part = -2, symbol = -2, items[4] = {};
    bool ok = false;
    std::string type;
  } none, chosen;
  // Takes the same snapshot after both button presses. The values have to be copied while the
  // dialog is open, because its grid and its OK button are gone once the command returns.
  const auto look = [](HWND dialog, Seen& s) {
    const DeviceDialogState& d = DeviceDialog();
    s.device = d.device, s.entries = d.gridEntries, s.part = d.partIndex, s.symbol = d.symbol;
    for (int k = 0; k < 4; ++k) s.items[k] = DevicePartGrid().cells[k].item;
    s.ok = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
    s.type = common::CurrentDevice().typeName;
  };
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     DeviceDialog().entry.typeButtonMode = 1;
                     // The press without a choice comes first, while no type has been taken yet.
                     // After the other press "TYPE-H" would already be in the record and the check
                     // for it would say nothing.
                     Pick(0);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1690, BN_CLICKED), 0);
                     look(dialog, none);
                     Pick(2);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1690, BN_CLICKED), 0);
                     look(dialog, chosen);
                   })});
  NewDeviceCommand();
  EXPECT_EQ(none.device, kDeviceBeingEntered);
  EXPECT_NE(none.type, "TYPE-H") << "no type chosen: nothing taken";
  EXPECT_EQ(chosen.device, kDeviceBeingEntered);
  EXPECT_EQ(chosen.type, "TYPE-H");
  EXPECT_EQ(chosen.entries, 3);
  EXPECT_EQ(chosen.part, 0) << "the first part with a symbol";
  // Part 0 of the type carries symbol 3. The cells again hold the part index plus 2, so the third
  // part shows as 4 and the fourth cell stays empty.
  EXPECT_EQ(chosen.symbol, 3);
  EXPECT_EQ(chosen.items[0], 2);
  EXPECT_EQ(chosen.items[2], 4);
  EXPECT_LE(chosen.items[3], 0);
  EXPECT_TRUE(chosen.ok);
}

// The device entry dialog of a symbol being placed: 1690 takes the type the same way and loads its
// parts with the symbol's part chosen.
TEST_F(NewDeviceType, TheEntryDialogsTypeButtonLoadsTheTypesParts) {
  Store({{2, "TYPE-H", {3, 4, 12}, 0, false}});
  Pick(2);
  int entries = -1, part = -2;
  std::string type;
  AnswerNextDialog("KeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     DeviceDialog().entry.typeButtonMode = 1;
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1690, BN_CLICKED), 0);
                     entries = DeviceDialog().gridEntries;
                     part = DeviceDialog().partIndex;
                     type = common::CurrentDevice().typeName;
                   })});
  // The symbol decides which part is chosen. In the type's list 3, 4, 12 the symbol 4 belongs to
  // index 1, whereas the new-device dialog would take the first part, index 0.
  DeviceDialog().symbol = 4;
  EXPECT_EQ(EnterDeviceForSymbol(20, 9), 0) << "cancelled";
  EXPECT_EQ(type, "TYPE-H");
  EXPECT_EQ(entries, 3);
  EXPECT_EQ(part, 1) << "the part of the symbol being placed";
}

TEST_F(NewDevice, ADeviceWithEveryPartPlacedLeavesNoPartAndOkDisabled) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  // State 2 marks a placed part. With both parts placed and written back, the dialog finds the
  // device but nothing in it that could still be placed.
  for (int i = 0; i < 2; ++i) common::CurrentParts().parts[i].state = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  int part = -2;
  // Starts as TRUE, so the check passes only if the script has run and found the button disabled.
  BOOL ok = TRUE;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {PickRowText(10402, "M"), PickRow(10408, 0), RunCode([&](HWND dialog) {
                                                       part = DeviceDialog().partIndex;
                                                       ok = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                                                     })});
  NewDeviceCommand();
  EXPECT_EQ(part, -1);
  EXPECT_FALSE(ok);
}

TEST_F(NewDevice, TheConstructionStatesAreListedInTheirOrder) {
  std::vector<std::string> states;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     const int n = static_cast<int>(SendDlgItemMessageA(dialog, 10410, CB_GETCOUNT, 0, 0));
                     for (int i = 0; i < n; ++i) {
                       char text[64] = {};
                       SendDlgItemMessageA(dialog, 10410, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                       states.push_back(text);
                     }
                   })});
  NewDeviceCommand();
  // The whole list is compared, so a missing, additional or moved entry fails as well as a changed
  // text.
  const std::vector<std::string> expected = {"\xdaj berendez\xe9s...", "Megl\xe9v\xf5 berendez\xe9s...",
                                             "Felhaszn\xe1lt berendez\xe9s...", "Bontand\xf3 berendez\xe9s...",
                                             "Cser\xe9lend\xf5 berendez\xe9s..."};
  EXPECT_EQ(states, expected);
}

TEST_F(NewDevice, TheDialogKeepsThePointItWasMovedTo) {
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL,
                   {RunCode([&](HWND dialog) { SetWindowPos(dialog, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); })});
  NewDeviceCommand();
  // The point is saved even though the dialog was closed with Cancel. The defaults are 0, so a
  // missing key cannot be taken for 300 or 200.
  int32_t x = 0, y = 0, dx = 0, dy = 0;
  ReadUserIniInt("Dialog-Positions", "DataDevice.Point.X", &x, &dx, -100000, 100000);
  ReadUserIniInt("Dialog-Positions", "DataDevice.Point.Y", &y, &dy, -100000, 100000);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  RECT r{};
  // The second opening shows that the saved point is also used and not just written.
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND dialog) { GetWindowRect(dialog, &r); })});
  NewDeviceCommand();
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 200);
}

TEST_F(NewDevice, TheRubberCallbackReportsAModeItDoesNotHandle) {
  // Mode 0 is not one the callback handles, so it has to leave an entry in the error list. The
  // list is checked for being empty first, because back() on an empty list is undefined.
  DevicePartRubber(0);
  ASSERT_FALSE(drawcore::RubberErrors().empty());
  EXPECT_EQ(drawcore::RubberErrors().back(), "030.037");
}

// The page manager's hooks: a page's parts leave their device before the page goes; a moved page
// gives its parts the new page number.
TEST_F(NewDevice, APageDeletedOrMovedTakesItsPartsAlong) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  DevicePartRecord& p = common::CurrentParts().parts[0];
  p.state = 2;
  p.pageNumber = 2;
  p.column = 20;
  p.row = 24;
  common::CurrentParts().parts[1].state = 2;  // the other part lies on another page
  common::CurrentParts().parts[1].pageNumber = 4;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  // Marks the cell as the origin of M1's first part. The hooks go from the sheet's cells to the
  // device, so without the mark the stored position alone would not lead them to the part.
  MarkSymbolCell(1, 1, 1, 0, 0, 0, 20, 24);

  // Moves the part from page 2 to page 3. The last argument is 0, so the column and row in the
  // record are kept.
  SetCellPartPage(20, 24, 3, 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].pageNumber, 3);
  EXPECT_EQ(common::CurrentParts().parts[0].column, 20) << "without the flag the position stays";
  // The neighbouring cell carries no mark, so neither page 5 nor the flag for the position may
  // reach the device.
  SetCellPartPage(21, 24, 5, 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].pageNumber, 3) << "a cell that is no origin changes nothing";

  // Only the part marked on this sheet is released. The second part has state 2 too but no cell
  // here, and must keep it.
  UnplaceSheetDeviceParts();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  EXPECT_LE(common::CurrentParts().parts[0].state, 0) << "the part is unplaced in its record";
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2) << "the part of the other page stays";
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// The placement of M1's first part from the dialog, on the host's chain.
class PartPlacement : public NewDevice {
 protected:
  // OK closes the dialog with the first free part chosen and leaves the command waiting for a
  // point, so a test goes on with a click or a queued key.
  void ChooseM1() {
    AnswerNextDialog("NewKeszulekMegadBox", IDOK, {PickRowText(10402, "M"), PickRow(10408, 0)});
    NewDeviceCommand();
  }
  // The message number is the third number recorded for a question. The size is checked first, so
  // a call recorded with fewer numbers is passed over.
  bool Asked(int message) {
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers.size() > 2 && c.numbers[2] == message) return true;
    return false;
  }
  // Looks at the stored record without disturbing the placement in progress: the working model is
  // saved, overwritten by the read and put back. -99 means that the read failed.
  int StoredState() {
    common::DeviceModelState keep = common::Devices();
    const int state = ReadDeviceWorkRecord(Unit(), 1, 1, 0) >= 0 ? common::CurrentParts().parts[0].state : -99;
    common::Devices() = keep;
    return state;
  }
};

// The rubber image of a device still without its page-reference number carries "??" between the
// reference's affix texts at the turned reference point; a numbered device, a part without the
// label or the project switch off carry no placeholder.
TEST_F(PartPlacement, TheRubberImageShowsThePlaceholderOnlyWhereTheNumberIsStillMissing) {
  struct Case {
    int projectSwitch, reference, noLabel;
    bool placeholder;
  } cases[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 3, 0, false}, {1, 0, 1, false}};
  // The module may have no settings record in this fixture. In that case a zeroed local one takes
  // its place, and the pointer has to be put back at the end because the local record dies with
  // the test.
  ProjectSettingsRecord own = {};
  ProjectSettingsRecord* kept = common::Module().settings;
  ProjectSettingsRecord& settings = kept ? *kept : own;
  common::Module().settings = &settings;
  const int keptSwitch = settings.draw_page_references;
  DataSystemStateRecord& state = common::DataSystemState();
  const DataSystemStateRecord keptState = state;
  strcpy(state.pageReferencePrefix, "/");
  strcpy(state.pageReferenceSuffix, ".");
  for (const Case& c : cases) {
    // Read anew in each round, so the changes made to the part and the device for the previous row
    // are gone.
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    DevicePartRecord& part = common::CurrentParts().parts[0];
    // Rotation 1 is a turn of 90 degrees that takes a point (x, y) to (y, -x). The reference point
    // (4, 0) therefore lands at (0, -4), and the label's angle of 90 becomes 90 - 90 = 0.
    part.rotation = 1;
    part.referenceX = 4;
    part.referenceY = 0;
    part.referenceAngle = 90;
    part.referenceJustification = 5;
    part.optionB = static_cast<uint8_t>(c.noLabel);
    common::CurrentDevice().pageReferenceNumber = static_cast<int16_t>(c.reference);
    settings.draw_page_references = c.projectSwitch;
    DeviceDialog().partIndex = 0;
    DeviceDialog().symbol = part.symbolNumber;
    PreparePartRubberImage();

    int found = 0, layer = -1;
    DrawPoint at{};
    double angle = -1;
    int justification = -1;
    // The image is built in store 0, so that store is selected for the walk. Store 1, the sheet,
    // has to be selected again afterwards, as later drawing calls go to the selected store.
    DrawingDataAdress(0);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || !record_data_read(type)) continue;
      const DrawingSettingsBlock* e = host->drawing_settings;
      // The text is taken with its recorded length, so the string does not depend on a closing
      // zero byte.
      const std::string text(e->elementText, static_cast<size_t>(e->elementTextLength));
      if (text.find("??") == std::string::npos) continue;
      // The matches are counted instead of stopping at the first, so a placeholder drawn twice
      // fails too.
      ++found;
      EXPECT_EQ(text, "/??.");
      layer = get_record_layer();
      at = e->elementTextPoint;
      angle = e->elementTextStyle.TextDirection;
      justification = e->elementTextStyle.TextPosition;
    }
    DrawingDataAdress(1);
    // Adds the row's three inputs to any failure message below, because the checks themselves do
    // not show which row they belong to.
    SCOPED_TRACE(testing::Message() << "switch " << c.projectSwitch << " number " << c.reference << " no label "
                                    << c.noLabel);
    EXPECT_EQ(found, c.placeholder ? 1 : 0);
    if (c.placeholder) {
      EXPECT_EQ(layer, 7);
      EXPECT_NEAR(at.x, 0, 1e-6);
      EXPECT_NEAR(at.y, -4, 1e-6) << "the reference point turned with the part";
      EXPECT_NEAR(angle, 0, 1e-6) << "the label's angle less the part's rotation";
      EXPECT_EQ(justification, 5);
    }
    // The image may be drawn turned, but the rotation in the working record has to remain the 1
    // set above.
    EXPECT_EQ(common::CurrentParts().parts[0].rotation, 1) << "the part's record stays as read";
  }
  state = keptState;
  settings.draw_page_references = keptSwitch;
  common::Module().settings = kept;
}

// A symbol picked for the sheet follows the pointer with its device sign, the page-reference
// placeholder, its third text, the connection numbers and dots, each at the frame's position for
// the rotation turned with the symbol.
TEST_F(PartPlacement, APickedSymbolsRubberImageCarriesItsTextsAndDots) {
  CreateDirectoryA("C:\\Md", nullptr);
  const short levels[] = {256, 2048, 255, 255, 255, 0};
  DataBaseUnitClose(common::kCircuitSymbolUnit);  // the module's read-only symbol store gives way to one written here
  ASSERT_EQ(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Md\\Picked.Msf", levels), 0);
  DrawingDataAdress(0);
  // The paste store is emptied first, so that the symbol written from it consists of this single
  // line and nothing left by an earlier test.
  grafik_layers_clear();
  const DrawPoint line[2] = {{0, -5}, {0, 5}};
  LineStyleData style{};
  SetLine(&style, 2, line);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  const char* data = GetPasteDataAdress();
  // The store's header tells how much was drawn. It is copied out instead of read through a cast,
  // as the address is a plain character pointer, and the segment written is that length plus
  // DC_STORE_PREFIX_BYTES.
  int32_t used = 0;
  memcpy(&used, data + offsetof(DrawStoreHeader, usedLength), sizeof used);
  ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 1, 40, 1, data, used + DC_STORE_PREFIX_BYTES), 0);
  DrawingDataAdress(1);
  SymbolFrameRecord f;
  // The frame starts as zeros and only the entries with index 1 are filled, since the symbol is
  // drawn with turn 1. Another turn would read the zeroed entries.
  memset(&f, 0, sizeof f);
  f.connectPointCount = 2;
  f.deviceSign[1] = {2, 0, 90, 0};
  f.pageReference[1] = {0, 3, 90, 0};
  f.freeText[1] = {-4, 0, 0, 0};
  f.connectPoints[0].position[1][0] = 5;
  f.connectPoints[1].position[1][0] = -5;
  f.connectPoints[0].name[1] = {5, 1, 90, 0};
  f.connectPoints[1].name[1] = {-5, 1, 90, 0};
  ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 41, 1, &f, sizeof f), 0);
  // Ties the drawing stored as number 40 to the frame stored as number 41. The dialog is given
  // only the symbol number 40, so this is how the frame is found.
  const int16_t frameNumber = 41;
  DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, 40, &frameNumber, 1);

  ProjectSettingsRecord own = {};
  ProjectSettingsRecord* kept = common::Module().settings;
  ProjectSettingsRecord& settings = kept ? *kept : own;
  common::Module().settings = &settings;
  // The radius and the sample texts are shared state. They are remembered here and set to values
  // the expected texts and dots can be told by.
  const double keptRadius = settings.connection_mark_radius;
  settings.connection_mark_radius = 0.5;
  DataSystemStateRecord& state = common::DataSystemState();
  const DataSystemStateRecord keptState = state;
  strcpy(state.deviceSignSample, "-");
  strcpy(state.pageReferencePrefix, "/");
  strcpy(state.pageReferenceSuffix, ".");
  strcpy(state.freeTextSample, "Third");
  strcpy(state.terminalSuffix, "V");
  DeviceDialog().symbol = 40;
  DeviceDialog().turn = 1;
  BuildPickedSymbolRubberImage();

  struct Seen {
    std::string text;
    double x, y, angle;
    int layer;
  };
  std::vector<Seen> texts;
  int lines = 0, filledArcs = 0, circles = 0;
  std::vector<DrawPoint> circleCentres;
  DrawingDataAdress(0);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    // Reading the record fills the host's settings block, from which the text fields are taken;
    // the block holds one record at a time, so the values are copied out at once.
    if (!record_data_read(type)) continue;
    const DrawingSettingsBlock* e = host->drawing_settings;
    if (type == DC_REC_TEXT)
      texts.push_back({std::string(e->elementText, static_cast<size_t>(e->elementTextLength)), e->elementTextPoint.x,
                       e->elementTextPoint.y, e->elementTextStyle.TextDirection, get_record_layer()});
    lines += type == DC_REC_LINE;
    filledArcs += type == DC_REC_FILLED_ARC;
    // The outline of a dot may be stored as an arc or as an ellipse, and both count. Two
    // connection points give two outlines and two filled dots.
    circles += type == DC_REC_ARC || type == DC_REC_ELLIPSE;
  }
  DrawingDataAdress(1);
  // The store, the sample texts, the radius and the settings pointer are all put back before the
  // checks, because a failing ASSERT leaves the test without running the lines after it.
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  state = keptState;
  settings.connection_mark_radius = keptRadius;
  common::Module().settings = kept;

  EXPECT_EQ(lines, 1) << "the symbol's drawing";
  EXPECT_EQ(filledArcs, 2) << "a dot at each connection point";
  EXPECT_EQ(circles, 2);
  struct Want {
    const char* text;
    double x, y, angle;
    int layer;
  };
  // The frame's reader places the page reference and the third text from the frame's extents;
  // turned by 90 degrees a point (x, y) goes to (y, -x).
  const SymbolFrameRecord& loaded = common::FrameWorkRecord();
  const TextPlacement reference = loaded.pageReference[1], third = loaded.freeText[1];
  // The device sign stored at (2, 0) with angle 90 is expected at (0, -2) with angle 0. In the
  // same way the connection names at (5, 1) and (-5, 1) go to (1, -5) and (1, 5). The names belong
  // on layer 6, the other texts on layer 7.
  const Want wants[] = {{"-", 0, -2, 0, 7},
                        {"/24.", reference.y, -reference.x, reference.angle - 90.0, 7},
                        {"Third", third.y, -third.x, third.angle - 90.0, 7},
                        {":1V", 1, -5, 0, 6},
                        {":2V", 1, 5, 0, 6}};
  // The equal count rules out additional texts, so the loop needs only to find each expected one
  // by its wording, which differs for all five.
  ASSERT_EQ(texts.size(), std::size(wants));
  for (const Want& w : wants) {
    const Seen* found = nullptr;
    for (const Seen& t : texts)
      if (t.text == w.text) found = &t;
    ASSERT_NE(found, nullptr) << w.text;
    EXPECT_NEAR(found->x, w.x, 1e-4) << w.text;
    EXPECT_NEAR(found->y, w.y, 1e-4) << w.text;
    EXPECT_NEAR(found->angle, w.angle, 1e-4) << w.text;
    EXPECT_EQ(found->layer, w.layer) << w.text;
  }
}

TEST_F(PartPlacement, ASymbolLeavingTheSheetIsRefusedAndThePointAskedAgain) {
  ChooseM1();
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  // Drops the calls recorded while the dialog was open, so Asked sees only what this click causes.
  // The beeps are counted from here for the same reason.
  hubrix_double::Reset();
  const int beeps = Beeps();
  // The point lies on the left edge of the sheet, in column 0, where part of the symbol would
  // reach outside.
  Click(0, 125);
  EXPECT_TRUE(Asked(kMsgOutsideSheet) || Beeps() > beeps) << "the message, or a beep while messages are off";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the point input starts again";
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Leir, 0, 24), 0u);
  EXPECT_EQ(StoredState(), 0);
}

TEST_F(PartPlacement, OkInThePositionBoxStoresAndMarksThePartAndOpensTheDialogAgain) {
  ChooseM1();
  // Both answers are used up within the one click: first the position box, then the dialog that
  // opens again once the part is stored.
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  Click(100, 125);
  // This word is compared whole, so any additional bit fails. The word of the Halo plane is
  // masked, and only its bits 0 and 17 are checked.
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Leir, 20, 24), (1u << 9) | (1u << 1));
  const uint32_t halo = sheet::CellWord(sheet::Plane::Halo, 20, 24);
  EXPECT_EQ(halo & ((1u << 0) | (1u << 17)), (1u << 0) | (1u << 17));
  EXPECT_EQ(StoredState(), 2);
  // The stored record must carry the cell of the click, column 20 and row 24, so that the sheet's
  // mark and the device agree.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].column, 20);
  EXPECT_EQ(common::CurrentParts().parts[0].row, 24);
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "Cancel in the dialog that opened again ends the command";
}

TEST_F(PartPlacement, TheBackStepStoresNothingAndOpensTheDialogAgain) {
  ChooseM1();
  // Queued before the key, because the dialog opens while DrawcoreRunScript plays it. The key 200
  // stands for the back step.
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  DrawcoreQueueKey(200);
  DrawcoreRunScript();
  EXPECT_EQ(StoredState(), 0);
  // The button 13027 must not remain disabled after the placement has been left.
  EXPECT_EQ(DrawcoreToolbarDisabled(13027), 0);
}

TEST_F(PartPlacement, ASecondDeviceOfTheSameDesignationInThePlaceIsAskedAboutAndCancelEnds) {
  // Another device filed as "M1" in the cell's place (1) without panel.
  FileDevice(7, "M", "M1", 1, 0);
  ChooseM1();
  // The reply is set before the click, as the question is asked while Click is running. Cancel has
  // to end the command with the part still free and the cell unmarked.
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  Click(100, 125);
  EXPECT_TRUE(Asked(141));
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(StoredState(), 0);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Leir, 20, 24), 0u);
}


TEST_F(PartPlacement, AStoredDeviceOfAnotherPanelIsAskedAboutAndCancelEnds) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  // The stored device is put on panel 2 before the dialog reads it, which sets it apart from the
  // place of the click and leads to question 454.
  common::CurrentDevice().panelNumber = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 0, 0), 0);
  ChooseM1();
  // Clears the recorded questions first, so that finding 454 afterwards proves it was asked for
  // this click; the Cancel reply is set after the reset.
  hubrix_double::Reset();
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  Click(100, 125);
  EXPECT_TRUE(Asked(454));
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(StoredState(), 0);
}

}  // namespace
}  // namespace schemoratest
