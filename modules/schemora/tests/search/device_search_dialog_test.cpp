// The device search dialog: the code remembered only by OK, the data panel of a listed device with
// where it is placed, and a box terminal point chosen in the docked window and handed to the
// search.
#include <string.h>

#include <string>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "libs/devicedialogs/device_work_state.h"
#include "search/device_element_display.h"
#include "search/device_search_dialog.h"
#include "search/device_search_windows.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::PickRowText;
using standin::ui::RunCode;

// Works for the search dialog and for its docked windows alike. The buffer starts zeroed, so a
// missing control gives an empty string.
std::string DeviceSearchDialogText(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}
// LB_GETCURSEL answers -1 when nothing is selected; the text is then not asked for and the result
// is empty.
std::string SelectedCode(HWND dialog) {
  const int i = static_cast<int>(SendDlgItemMessageA(dialog, 10402, LB_GETCURSEL, 0, 0));
  char text[16] = {};
  if (i >= 0) SendDlgItemMessageA(dialog, 10402, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
  return text;
}

// Stores M1 and K1 for every test. The search state is one shared object that outlives a dialog,
// so it is reset before and after each test; otherwise a remembered code or a wanted window would
// carry over into the next one.
class DeviceSearchDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    DeviceSearch() = DeviceSearchState();
    StoreDevice(1, "M", "M1", 2);
    StoreDevice(2, "K", "K1", 0);
  }
  void TearDown() override {
    DeviceSearch() = DeviceSearchState();
    DeviceStoreFixture::TearDown();
  }
  // Device 2's terminal points: 0 free, 1 on box part 1 (page 1, cell (30, 10)), 2 free.
  void GiveTerminalPoints(bool assigned) {
    // The stored record is read into the shared work records, changed there and written back. A
    // failed ASSERT leaves just this helper, so the calling test would still go on.
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 2, 1, 1), 0);
    common::CurrentDevice().terminalPointCount = 3;
    DeviceBoxTable& t = common::CurrentBoxes();
    for (int i = 0; i < 3; ++i) snprintf(t.points[i].name, sizeof t.points[i].name, "X%i", i + 1);
    // `ownerBox` counts from 1 and 0 means no box: 1 points to boxes[0], which is filled in below.
    t.points[1].ownerBox = assigned ? 1 : 0;
    t.points[1].side = -1;
    t.boxes[0].state = 2;
    t.boxes[0].pageNumber = 1;
    t.boxes[0].column = 30;
    t.boxes[0].row = 10;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 2, 1, 1, 1), 0);
  }
};

TEST_F(DeviceSearchDialog, OnlyOkRemembersTheCodeAndNothingIsShownWithoutAChoice) {
  std::string sign, placement, second, third;
  // The three answers are queued before any dialog opens, and each DeviceSearchCommand uses up the
  // next one. Steps within an answer run in order, so the texts are read after the rows are
  // picked. The lambdas run during the command and write into this test's locals.
  AnswerNextDialog("KeszulekKeresesBox", IDOK, {PickRowText(10402, "K"), PickRow(10408, 0), RunCode([&](HWND d) {
                     sign = DeviceSearchDialogText(d, 1511);
                     placement = DeviceSearchDialogText(d, 1103);
                   })});
  // The selection is read before M is picked, so `second` shows what the dialog preselected and
  // not this script's own choice.
  AnswerNextDialog("KeszulekKeresesBox", IDCANCEL,
                   {RunCode([&](HWND d) { second = SelectedCode(d); }), PickRowText(10402, "M")});
  AnswerNextDialog("KeszulekKeresesBox", IDCANCEL, {RunCode([&](HWND d) { third = SelectedCode(d); })});
  DeviceSearchCommand();
  EXPECT_EQ(DeviceSearch().hitKind, -1) << "OK without an element shows nothing";
  EXPECT_NE(sign.find("K1"), std::string::npos) << sign;
  // K1 was stored with no symbol parts and has no box here, so the panel reports it as not placed.
  EXPECT_EQ(placement, "Nincs elhelyezve!...");
  DeviceSearchCommand();
  DeviceSearchCommand();
  EXPECT_EQ(second, "K") << "the code of the last OK is preselected";
  EXPECT_EQ(third, "K") << "a cancelled choice is not remembered";
  EXPECT_STREQ(DeviceSearch().rememberedCode, "K");
}

TEST_F(DeviceSearchDialog, APlacementOnACoverPageReferenceIsToldInRed) {
  struct Case {
    uint8_t flags;
    int slot, page;
    const char* text;
    int red;
  };
  // The literal is split after \xe9 because a hex escape swallows every hex digit that follows,
  // and the d and e of "delmi" are hex digits. The 7 in the text is the referenced page from the
  // `page` column.
  const Case cases[] = {
      {0x20, 3, 7, " -Fed\xf5lap- ....:7.lap.. [V\xe9" "delmi/ir\xe1ny\xedt\xe1stechnikai]", 1},
      {0x20, 0, 0, "Nincs elhelyezve!...", 0},  // the flag without a referenced page
      {0x00, 3, 7, "Nincs elhelyezve!...", 0},  // references without the flag
  };
  for (const Case& c : cases) {
    // Starting from empty records on each pass keeps symbol parts and boxes out of it, so flag and
    // reference alone decide the text.
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    w.value_13776 = c.flags;
    memset(w.block_13831, 0, sizeof w.block_13831);
    const int32_t page = c.page;
    // References lie 28 bytes apart with the page number first, so slot 3 starts at byte 84. The
    // block is raw bytes, so the four bytes are copied in and not assigned.
    memcpy(w.block_13831 + 28 * c.slot, &page, sizeof page);
    char text[128] = {};
    // Neither expected value is -1, so the call must really set the colour flag, to 0 as well as
    // to 1.
    int red = -1;
    DevicePlacementText(text, sizeof text, &red);
    EXPECT_STREQ(text, c.text) << int(c.flags) << " " << c.page;
    EXPECT_EQ(red, c.red) << int(c.flags) << " " << c.page;
  }
}

TEST_F(DeviceSearchDialog, TheBoxWindowListsTheTerminalsAndItsOkHandsTheFirstAssignedOneToTheSearch) {
  // The points are stored before the dialog opens, because choosing the device in it loads them
  // from the store.
  GiveTerminalPoints(true);
  // The start values are ones no correct run gives. `chosen` starts at -2 because -1 is a real
  // answer, no terminal chosen.
  int rows = -1, chosen = -2;
  BOOL ok = FALSE;
  std::string owner;
  AnswerNextDialog("KeszulekKeresesBox", IDOK, {PickRowText(10402, "K"), PickRow(10408, 0), ClickOn(10412),
                                                RunCode([&](HWND) {
                                                  HWND box = BoxTerminalSearchWindow();
                                                  // A failed ASSERT here leaves the lambda and not the
                                                  // test; the start values then make the expectations
                                                  // below fail too.
                                                  ASSERT_NE(box, nullptr);
                                                  // The id 10412 is used twice: in the search dialog
                                                  // it is the button that opens this window, in this
                                                  // window it is the list.
                                                  HWND list = GetDlgItem(box, 10412);
                                                  rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                                  // Read before the script touches a row, so this is
                                                  // the window's own default choice: point 0 is free,
                                                  // which makes it 1.
                                                  chosen = DeviceSearch().chosenTerminal;
                                                  ok = IsWindowEnabled(GetDlgItem(box, IDOK));
                                                  char text[32] = {};
                                                  // LVM_GETITEMTEXTA takes the row from wParam, so
                                                  // just the column and the buffer have to be set. Row
                                                  // 1 is X2, the point on the box.
                                                  LVITEMA sub{};
                                                  sub.iSubItem = 3;
                                                  sub.pszText = text;
                                                  sub.cchTextMax = sizeof text;
                                                  SendMessageA(list, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&sub));
                                                  owner = text;
                                                  // SendMessage returns after the window has handled
                                                  // OK, so the choice is already handed over when this
                                                  // step ends.
                                                  SendMessageA(box, WM_COMMAND, IDOK, 0);
                                                })});
  DeviceSearchCommand();
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(chosen, 1) << "the first terminal with a box part";
  EXPECT_TRUE(ok);
  // The box number is shown counting from 1; nothing follows the colon, as the fixture gives the
  // box no name.
  EXPECT_EQ(owner, "( 1): ");
  EXPECT_EQ(DeviceSearch().hitKind, kShowBoxTerminal);
  EXPECT_EQ(DeviceSearch().chosenTerminal, 1);
  EXPECT_EQ(DeviceSearch().boxWindowWanted, 1) << "open when the search closed";
  EXPECT_FALSE(IsBoxTerminalSearchWindowOpen());
}

TEST_F(DeviceSearchDialog, ADeviceWithoutATypeAndWithoutAssignedTerminalsGivesAnEmptyBoxList) {
  GiveTerminalPoints(false);
  // The record is read again so that the change below goes on top of the stored terminal points
  // and not on whatever the work records hold.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 2, 1, 1), 0);
  common::CurrentDevice().typeReference = -1;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 2, 1, 0, 0), 0);
  int rows = -1;
  LPARAM data = 0;
  // Both start as TRUE, so the test passes only if the buttons are really seen disabled.
  BOOL ok = TRUE, show = TRUE;
  AnswerNextDialog("KeszulekKeresesBox", IDCANCEL, {PickRowText(10402, "K"), PickRow(10408, 0), ClickOn(10412),
                                                    RunCode([&](HWND) {
                                                      HWND box = BoxTerminalSearchWindow();
                                                      ASSERT_NE(box, nullptr);
                                                      rows = static_cast<int>(
                                                          SendMessageA(GetDlgItem(box, 10412), LVM_GETITEMCOUNT, 0, 0));
                                                      LVITEMA item{};
                                                      // The list view fills in just the fields named in
                                                      // the mask; without LVIF_PARAM the item data would
                                                      // stay 0.
                                                      item.mask = LVIF_PARAM;
                                                      SendMessageA(GetDlgItem(box, 10412), LVM_GETITEMA, 0,
                                                                   reinterpret_cast<LPARAM>(&item));
                                                      data = item.lParam;
                                                      ok = IsWindowEnabled(GetDlgItem(box, IDOK));
                                                      show = IsWindowEnabled(GetDlgItem(box, 10414));
                                                    })});
  DeviceSearchCommand();
  EXPECT_EQ(rows, 1) << "the placeholder row alone";
  // The item data tells the placeholder from a real terminal row, so the row count of 1 does not
  // mean one terminal. The three stored points have neither a box nor a type to list them by.
  EXPECT_EQ(data, kListPlaceholderItem);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(show);
  EXPECT_EQ(DeviceSearch().chosenTerminal, -1);
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// M1's symbol parts: 0 on page 1, 1 unplaced, 2 on page 1.
class DeviceSearchSymbols : public DeviceSearchDialog {
 protected:
  void SetUp() override {
    DeviceSearchDialog::SetUp();
    StoreDevice(3, "Q", "Q1", 3);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 3, 1, 1), 0);
    // State 0 takes the middle part off its page while the record keeps all three, so the symbol
    // window has an unplaced cell between two placed ones.
    common::CurrentParts().parts[1].state = 0;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 3, 1, 1, 1), 0);
  }
  // Sends the command straight to the window, with no control handle, so it does not depend on the
  // button being enabled and works for IDOK and IDCANCEL too.
  static void Click(HWND window, int id) { SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

TEST_F(DeviceSearchSymbols, AnUnplacedCellBeepsAndKeepsTheChoiceAndOkHandsThePartToTheSearch) {
  int first = -2, afterUnplaced = -2, afterThird = -2, beeps = -1;
  std::string hover;
  AnswerNextDialog("KeszulekKeresesBox", IDOK, {PickRowText(10402, "Q"), PickRow(10408, 0), ClickOn(1106),
                                                RunCode([&](HWND) {
                                                  HWND grid = SymbolPartSearchWindow();
                                                  ASSERT_NE(grid, nullptr);
                                                  first = DeviceSearch().chosenPart;
                                                  // This message imitates the pointer resting on a
                                                  // cell: wParam names the cell's window, lParam the
                                                  // client area and a mouse move. The real cursor is
                                                  // not moved.
                                                  SendMessageA(grid, WM_SETCURSOR,
                                                               reinterpret_cast<WPARAM>(GetDlgItem(grid, 31002)),
                                                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                                  hover = DeviceSearchDialogText(grid, 31101);
                                                  // The beeps are counted as a difference, so those
                                                  // from opening the windows do not matter.
                                                  const int before = Beeps();
                                                  // Cell ids are 31000 plus the part index: 31001 is
                                                  // the unplaced part 1, 31002 the placed part 2.
                                                  Click(grid, 31001);
                                                  beeps = Beeps() - before;
                                                  afterUnplaced = DeviceSearch().chosenPart;
                                                  Click(grid, 31002);
                                                  afterThird = DeviceSearch().chosenPart;
                                                  Click(grid, IDOK);
                                                })});
  DeviceSearchCommand();
  EXPECT_EQ(first, 0) << "the first placed part";
  // rfind with position 0 tests the beginning of the text alone. Names count from 1, so the part
  // with index 2 appears as "part 3".
  EXPECT_EQ(hover.rfind("part 3 :", 0), 0u) << "the placed part's name with its position: " << hover;
  EXPECT_EQ(beeps, 1);
  // The refused click leaves the earlier choice, part 0, in place; it does not clear it.
  EXPECT_EQ(afterUnplaced, 0);
  EXPECT_EQ(afterThird, 2);
  EXPECT_EQ(DeviceSearch().hitKind, kShowSymbolPart);
  EXPECT_EQ(DeviceSearch().symbolWindowWanted, 1);
}

TEST_F(DeviceSearchSymbols, CancelInTheSymbolWindowLeavesNoPartChosenAndTheSearchShowsNothing) {
  AnswerNextDialog("KeszulekKeresesBox", IDOK, {PickRowText(10402, "Q"), PickRow(10408, 0), ClickOn(1106),
                                                RunCode([&](HWND) {
                                                  HWND grid = SymbolPartSearchWindow();
                                                  ASSERT_NE(grid, nullptr);
                                                  Click(grid, 10414);  // shown at once: the hit kind is set
                                                  // Cancel has to undo the hit kind set by the click
                                                  // before it. The outer dialog is still answered with
                                                  // OK, so a leftover value would make the search show
                                                  // a part the user gave up.
                                                  Click(grid, IDCANCEL);
                                                })});
  DeviceSearchCommand();
  EXPECT_EQ(DeviceSearch().chosenPart, -1);
  EXPECT_EQ(DeviceSearch().hitKind, -1);
  // Cancelling the docked window itself also drops the wish to reopen it; closing with OK keeps
  // that wish at 1.
  EXPECT_EQ(DeviceSearch().symbolWindowWanted, 0);
}

TEST_F(DeviceSearchSymbols, TheSymbolWindowNarrowsTheBoxWindowBesideIt) {
  int alone = -1, beside = -1, symbols = -1, dialog = -1;
  // The order matters: the box window is measured alone first, then the symbol window is opened
  // and the box window is measured again.
  AnswerNextDialog("KeszulekKeresesBox", IDCANCEL, {PickRowText(10402, "Q"), PickRow(10408, 0), ClickOn(10412),
                                                    RunCode([&](HWND d) {
                                                      RECT r{};
                                                      GetWindowRect(BoxTerminalSearchWindow(), &r);
                                                      alone = r.right - r.left;
                                                      GetWindowRect(d, &r);
                                                      dialog = r.right - r.left;
                                                    }),
                                                    ClickOn(1106), RunCode([&](HWND) {
                                                      RECT r{};
                                                      GetWindowRect(BoxTerminalSearchWindow(), &r);
                                                      beside = r.right - r.left;
                                                      GetWindowRect(SymbolPartSearchWindow(), &r);
                                                      symbols = r.right - r.left;
                                                    })});
  DeviceSearchCommand();
  // The rectangles start zeroed, so a window that failed to open would give width 0. These two
  // checks keep the equation below from holding by accident.
  EXPECT_GT(alone, 0);
  EXPECT_GT(symbols, 0);
  // The two windows share the dialog's width: with a dialog 600 wide and a symbol window of 200,
  // the box window gets 400.
  EXPECT_EQ(beside, dialog - symbols);
  // The search dialog was cancelled, yet both windows stay wanted: they were open when it closed,
  // and that alone counts.
  EXPECT_EQ(DeviceSearch().symbolWindowWanted, 1) << "reopened at the next opening";
  EXPECT_EQ(DeviceSearch().boxWindowWanted, 1);
}

}  // namespace
}  // namespace schemoratest
