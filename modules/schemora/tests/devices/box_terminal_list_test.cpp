// The box terminal lists: every point of the device listed, the CTRL mode's marks toggled by
// clicking rows, OK enabled only for a chosen unplaced point, the row colours, the right-click
// menu; and "DobozKapocsBox" marking the chosen points for the placing sequence.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_list.h"
#include "devices/box_terminal_sequence.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

constexpr int kList = kBoxTerminalListControl;

// Device 5 with four points X1..X4; X2 on box part 1 (page 1, column 10, row 13, 30 wide) at the
// right side 10 up.
class BoxTerminalList : public DeviceStoreFixture {
 protected:
  // The command state and the CTRL switch are globals that outlast a dialog, so both are reset
  // here and again in TearDown. A test that left CTRL mode on would otherwise make the next dialog
  // open with clicks toggling marks instead of selecting rows.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    BoxCommand() = BoxCommandState();
    BoxConnectCtrlMode() = 0;
    common::CurrentDevice().terminalPointCount = 4;
    DeviceBoxTable& t = common::CurrentBoxes();
    const char* names[4] = {"X1", "X2", "X3", "X4"};
    for (int i = 0; i < 4; ++i) snprintf(t.points[i].name, sizeof t.points[i].name, "%s", names[i]);
    snprintf(t.points[2].secondText, sizeof t.points[2].secondText, "Start");
    t.boxes[0].state = 2;
    t.boxes[0].width = 30;
    t.boxes[0].pageNumber = 1;
    t.boxes[0].column = 10;
    t.boxes[0].row = 13;
    // ownerBox holds the one-based number of the box part, so 1 means boxes[0], and 0 means the
    // point is not placed. X1, X3 and X4 keep the 0 and can be chosen for placing, while X2
    // cannot.
    t.points[1].ownerBox = 1;
    t.points[1].side = 32000;
    t.points[1].position = 10;
    BoxTerminalListDevice() = 5;
  }
  void TearDown() override {
    BoxConnectCtrlMode() = 0;
    BoxCommand() = BoxCommandState();
    DeviceStoreFixture::TearDown();
  }
  static int Owner(int i) { return common::CurrentBoxes().points[i].ownerBox; }
  // The state change goes through the list control itself, so the dialog reacts to it as to a
  // click, and its effect on OK or on the marks can be read right after the call. The mask limits
  // the change to the selection bit, leaving the row's focus as it was.
  static void Select(HWND dialog, int row, bool on) {
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = on ? LVIS_SELECTED : 0;
    SendDlgItemMessageA(dialog, kList, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  }
  static bool Selected(HWND dialog, int row) {
    return SendDlgItemMessageA(dialog, kList, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED;
  }
  static bool OkEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }
  static std::string Cell(HWND dialog, int row, int column) {
    char text[64] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendDlgItemMessageA(dialog, kList, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
  }
  // SendMessage returns after the dialog has handled the command, so the next line of a script
  // already sees the new mode or the cleared marks.
  static void Command(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, id, 0); }
};

TEST_F(BoxTerminalList, EveryPointIsListedAndOkNeedsAnUnplacedSelection) {
  // X4 is the point of sub-device 0, prefixed "S1".
  OneSubDevicePoint(3, "S1");
  // The expected text is composed by ComposeTerminalName, so the check is that the list shows the
  // same composed name, whatever form the prefix takes. The arrays of 9 hold a name of 8
  // characters and its terminator.
  char x4[9] = "", bare[9] = "X4";
  ComposeTerminalName(x4, "S1", bare);
  std::vector<std::string> names, placed;
  std::string function;
  bool okFirst = false, okPlacedOnly = true, okBoth = false, firstSelected = false;
  AnswerNextDialog("DobozKapocsBox", IDOK, {RunCode([&](HWND dialog) {
                     for (int row = 0; row < 4; ++row) names.push_back(Cell(dialog, row, 0));
                     placed = {Cell(dialog, 1, 3), Cell(dialog, 0, 3)};
                     function = Cell(dialog, 2, 2);
                     firstSelected = Selected(dialog, 0);
                     okFirst = OkEnabled(dialog);
                     // Row 0 comes preselected, so it has to be deselected before row 1 can show
                     // the effect of a placed row alone. Adding row 3 then gives a mixed
                     // selection, one placed and one unplaced row, and a single unplaced row is
                     // enough to enable OK.
                     Select(dialog, 0, false);
                     Select(dialog, 1, true);
                     okPlacedOnly = OkEnabled(dialog);
                     Select(dialog, 3, true);
                     okBoth = OkEnabled(dialog);
                   })});
  EXPECT_EQ(ShowBoxTerminalListDialog(), IDOK);
  EXPECT_EQ(names, (std::vector<std::string>{"X1", "X2", "X3", x4})) << "a sub-device's point with its prefix";
  EXPECT_EQ(placed, (std::vector<std::string>{"( 1): ", ""}));
  EXPECT_EQ(function, "Start");
  EXPECT_TRUE(firstSelected) << "the first unplaced point is preselected";
  EXPECT_TRUE(okFirst);
  EXPECT_FALSE(okPlacedOnly) << "only a placed row is selected";
  EXPECT_TRUE(okBoth);
  // At OK rows 1 and 3 are selected. The unplaced X4 gets kMarkedForPlacing in its ownerBox, the
  // field that otherwise names its part. X2 was selected too but must keep part 1, since
  // overwriting it would lose its place on the box.
  EXPECT_EQ(Owner(3), kMarkedForPlacing);
  EXPECT_EQ(Owner(1), 1) << "a placed point keeps its part";
  EXPECT_EQ(Owner(0), 0);
  EXPECT_EQ(BoxCommand().outcome, kBoxOutcomeConfirmed);
}

TEST_F(BoxTerminalList, TheCtrlModeTogglesMarksByClicking) {
  std::vector<int> entering, unmarked, leaving;
  bool rowZeroSelected = true, okAfterClear = true, row3Selected = false;
  AnswerNextDialog("DobozKapocsBox", IDCANCEL,
                   {RunCode([&](HWND dialog) {
                      // Entering CTRL mode turns the selection into marks. With rows 0 and 1
                      // selected, X1 becomes marked and X2 keeps its owner 1, because a placed
                      // point takes no mark.
                      Select(dialog, 1, true);  // rows 0 (free, preselected) and 1 (placed)
                      Command(dialog, 32101);   // into CTRL mode
                      entering = {Owner(0), Owner(1), Owner(2), Owner(3)};
                      // The rows are deselected first because a mark is toggled by a row becoming
                      // selected. Selecting a row that already is selected changes no state, so
                      // the click on row 0 below would not count.
                      Select(dialog, 1, false);
                      Select(dialog, 0, false);
                      Select(dialog, 0, true);  // a marked row clicked again
                      rowZeroSelected = Selected(dialog, 0);
                      Select(dialog, 3, true);
                      unmarked = {Owner(0), Owner(1), Owner(2), Owner(3)};
                      Select(dialog, 3, false);
                      Command(dialog, 32101);  // out of CTRL mode: the marked rows are selected
                      row3Selected = Selected(dialog, 3);
                      leaving = {Owner(0), Owner(3)};
                      // The dialog goes back into CTRL mode, where X4 is still marked, so that
                      // 32110 has a mark to clear. With none left and no unplaced row chosen, OK
                      // is disabled.
                      Command(dialog, 32101);
                      Command(dialog, 32110);  // every mark cleared
                      okAfterClear = OkEnabled(dialog);
                    })});
  // Cancel comes back as 0, not as IDCANCEL, while OK comes back as IDOK.
  EXPECT_EQ(ShowBoxTerminalListDialog(), 0);
  EXPECT_EQ(entering, (std::vector<int>{kMarkedForPlacing, 1, 0, 0})) << "only the unplaced selected row";
  EXPECT_EQ(unmarked, (std::vector<int>{0, 1, 0, kMarkedForPlacing}));
  EXPECT_FALSE(rowZeroSelected) << "the unmarked row is deselected";
  EXPECT_TRUE(row3Selected);
  EXPECT_EQ(leaving, (std::vector<int>{0, kMarkedForPlacing})) << "leaving CTRL mode keeps the marks";
  EXPECT_FALSE(okAfterClear);
  // X4 is free again because 32110 cleared its mark before the dialog was cancelled. This check
  // therefore does not show that Cancel itself takes marks back.
  EXPECT_EQ(Owner(3), 0);
  EXPECT_EQ(BoxConnectCtrlMode(), 1) << "Cancel keeps the switch for this session";
  // Both values start at -1, which is neither state of the switch, so a -1 after the read means
  // that nothing was stored. The test of OK below reads the same key and expects 1.
  int32_t stored = -1, fallback = -1;
  ReadUserIniInt("BoxConnectCTRL", "CTRLMode", &stored, &fallback, 0, 1);
  EXPECT_EQ(stored, -1) << "only OK writes the switch";
}

TEST_F(BoxTerminalList, OkInCtrlModeStoresTheSwitchAndARowBeyondThePointsBeeps) {
  int beeps = 0;
  AnswerNextDialog("DobozKapocsBox", IDOK, {RunCode([&](HWND dialog) {
                     Command(dialog, 32101);
                     Select(dialog, 2, true);
                     const int before = Beeps();
                     // The four points are rows 0 to 3, so 4 is the first index past them. The
                     // list has no such row to select, which is why the handler is called
                     // directly. The beeps are counted as a difference, so earlier ones do not
                     // matter.
                     BoxTerminalListItemChanged(dialog, 4);
                     beeps = Beeps() - before;
                   })});
  EXPECT_EQ(ShowBoxTerminalListDialog(), IDOK);
  EXPECT_EQ(beeps, 1);
  // Row 0 was marked on entering CTRL mode, through its preselection, and row 2 by the click. OK
  // keeps both marks, and the beep for row 4 disturbs neither.
  EXPECT_EQ(Owner(0), kMarkedForPlacing);
  EXPECT_EQ(Owner(2), kMarkedForPlacing);
  int32_t stored = -1, fallback = -1;
  ReadUserIniInt("BoxConnectCTRL", "CTRLMode", &stored, &fallback, 0, 1);
  EXPECT_EQ(stored, 1);
}

TEST_F(BoxTerminalList, RowColoursAndTexts) {
  // The row states below are filled by position, in the order selected, focus frame, placeholder,
  // replaced, marked, unplaced. A trailing flag that is left out is false, so {true} alone is a
  // selected row whose point is placed. A new field put in the middle would shift the meaning of
  // each case.
  struct Case { BoxTerminalRowState row; int ctrl; COLORREF text, background; const char* tail; const char* why; };
  const COLORREF window = GetSysColor(COLOR_WINDOW), marked = RGB(0, 0, 127);
  // The cases also fix which state wins. A selected placeholder gets the selection colours, but a
  // selected replaced row keeps its own. A marked row is dark blue in CTRL mode and plain in
  // normal mode, while its tail text is the same in both.
  const Case kCases[] = {
      {{false, true}, 0, RGB(0, 0, 0), RGB(127, 127, 127), nullptr, "focus frame"},
      {{false, false, true}, 0, RGB(255, 0, 0), RGB(192, 192, 192), nullptr, "placeholder"},
      {{false, false, false, false, true, true}, 1, RGB(255, 255, 255), marked, "- Kijel\xf6lt........ -", "marked, CTRL"},
      {{false, false, false, false, true, true}, 0, RGB(0, 0, 0), window, "- Kijel\xf6lt........ -", "marked, normal"},
      {{true, false, true}, 0, RGB(255, 255, 255), marked, nullptr, "selected placeholder"},
      {{true, false, false, true}, 0, RGB(255, 0, 0), RGB(127, 127, 222), "<- Cser\xe9re kijel\xf6lt!!! ->", "replaced"},
      {{true, false, false, false, false, true}, 0, RGB(255, 255, 255), marked, nullptr, "selected unplaced"},
      {{true}, 0, RGB(255, 0, 0), RGB(128, 128, 128), nullptr, "selected placed"},
  };
  for (const Case& c : kCases) {
    // The colour function is given the row state alone and takes the mode from this global, so it
    // must be set before each call.
    BoxConnectCtrlMode() = c.ctrl;
    const BoxTerminalRowColours got = BoxTerminalRowColour(c.row);
    EXPECT_EQ(got.text, c.text) << c.why;
    EXPECT_EQ(got.background, c.background) << c.why;
    const char* tail = BoxTerminalRowTail(c.row);
    // A row without a tail gives a null pointer, from which no std::string may be built. Null is
    // replaced by "-" on both sides, so a missing tail matches only an expected missing tail or a
    // literal "-".
    EXPECT_EQ(tail ? std::string(tail) : std::string("-"), c.tail ? std::string(c.tail) : std::string("-")) << c.why;
  }
}

TEST_F(BoxTerminalList, TheMenuGreysWhatThereIsNothingFor) {
  struct Menu { int count; UINT firstId; bool lastGreyed; };
  Menu normal{}, ctrlEmpty{}, ctrlMarked{};
  // The builder hands over a new menu that the caller must destroy, so what the checks need is
  // copied out first. The last item is addressed by position because its id differs between the
  // two modes.
  auto read = [](HMENU m) {
    Menu r{GetMenuItemCount(m), GetMenuItemID(m, 0), (GetMenuState(m, GetMenuItemCount(m) - 1, MF_BYPOSITION) & MF_GRAYED) != 0};
    DestroyMenu(m);
    return r;
  };
  AnswerNextDialog("DobozKapocsBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     normal = read(BuildBoxTerminalListMenu(dialog));  // row 0 preselected
                     Command(dialog, 32101);
                     Command(dialog, 32110);
                     ctrlEmpty = read(BuildBoxTerminalListMenu(dialog));
                     // In CTRL mode selecting row 2 marks X3, and that single mark is enough to
                     // make the last item available again.
                     Select(dialog, 2, true);
                     ctrlMarked = read(BuildBoxTerminalListMenu(dialog));
                   })});
  ShowBoxTerminalListDialog();
  EXPECT_EQ(normal.count, 1);
  EXPECT_EQ(normal.firstId, 32110u);
  EXPECT_FALSE(normal.lastGreyed);
  EXPECT_EQ(ctrlEmpty.count, 2);
  EXPECT_EQ(ctrlEmpty.firstId, 32111u);
  EXPECT_TRUE(ctrlEmpty.lastGreyed) << "nothing marked";
  EXPECT_FALSE(ctrlMarked.lastGreyed);
}

}  // namespace
}  // namespace schemoratest
