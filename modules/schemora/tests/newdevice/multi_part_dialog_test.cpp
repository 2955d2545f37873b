// The multi-part placing box of the new-device dialog: a device without sub-devices offered as
// the main device's parts, the gap and offsets typed and stepped within their ranges, the reset
// keeping the three mode settings, a placed part refused, and OK in row mode starting the group
// placement from the new-device dialog.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>

#include "new_device_fixture.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/logical_page.h"
#include "newdevice/multi_part_dialog.h"
#include "newdevice/multi_part_rows.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"
#include "newdevice/new_device_dialog.h"
#include "newdevice/symbol_part_grid.h"
#include "placement/circuit_symbol_pick.h"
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

// The buffer starts zeroed and GetDlgItemTextA cuts longer text to fit, so the result is always
// terminated, and a control that cannot be read gives an empty string.
std::string MultiPartDialogText(HWND dialog, int id) {
  char text[128] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// The second argument is the value in force before typing, returned when the text holds no number.
// A number may be followed by other text, so "7 raster" gives 7. Numbers outside the range go to
// the nearest end: 25 becomes 20 and 0 becomes 1 for the gap, -31.5 becomes -20 for an offset.
TEST(MultiPartEdits, TypedValuesAreClampedAndTextWithoutANumberKeepsTheValue) {
  EXPECT_EQ(ReadRasterText("25", 3), 20);
  EXPECT_EQ(ReadRasterText("0", 3), 1);
  EXPECT_EQ(ReadRasterText("7 raster", 3), 7);
  EXPECT_EQ(ReadRasterText("raster", 3), 3);
  EXPECT_DOUBLE_EQ(ReadOffsetText("-31.5mm", 2), -20.0);
  EXPECT_DOUBLE_EQ(ReadOffsetText("1.5mm", 2), 1.5);
  EXPECT_DOUBLE_EQ(ReadOffsetText("", 2), 2.0);
}

// Opens the box the way a user does, through the new-device dialog, and lets the tests look at the
// global settings while the box is still open.
class MultiPartBox : public NewDeviceFixture {
 protected:
  void SetUp() override {
    NewDeviceFixture::SetUp();
    // A fatal failure inside the helper returns from the helper alone. The wrapper stops SetUp as
    // well, so no test goes on without the stored three-part device.
    ASSERT_NO_FATAL_FAILURE(StoreFreeM1(3, 3));
    KeepMultiPartSettings();
    // The live settings and the stored copy, which the reset button reads, are both global. Both
    // go back to their defaults here, so that a test starts from known values and sets just the
    // ones it is about.
    MultiPartSetup() = MultiPartSettings();
    MultiPartSetupStored() = MultiPartSettings();
  }
  void TearDown() override {
    // The simulated key state is global. Releasing the button here covers a test that ends between
    // pressing and releasing it, which would otherwise leave it held for the next test.
    standin::user::SetKeyDown(VK_LBUTTON, false);
    NewDeviceFixture::TearDown();
  }
  // The new-device dialog on M1 with its parts clicked in the grid (the first plainly, the others
  // with Control), then the box opened with 2102 and the actions played in it.
  void OpenBox(const std::vector<int>& parts, INT_PTR button, const std::vector<standin::ui::ControlAction>& actions,
               INT_PTR newDeviceButton = IDCANCEL) {
    // Both dialogs run inside NewDeviceCommand, so their answers have to be queued before it is
    // called. The click on 2102 is the last step in the new-device dialog and opens the inner box,
    // whose own actions then run before the outer dialog gets its closing button.
    std::vector<standin::ui::ControlAction> steps = ChooseM1Parts(parts);
    steps.push_back(ClickOn(2102));
    AnswerNextDialog("NewKeszulekMegadBox", newDeviceButton, steps);
    AnswerNextDialog("MultiDevicePartPlacingBox", button, actions);
    NewDeviceCommand();
  }
};

TEST_F(MultiPartBox, ADeviceWithoutSubDevicesOffersItsOwnPartsAndTheGapIsClamped) {
  // Each result starts at a value the checks below reject, so a script that never ran fails the
  // test instead of passing unnoticed.
  BOOL all = TRUE, sub = TRUE, upAfter = TRUE;
  int partSet = -1, lines = -1, rasterAfter = -1;
  std::string shown;
  // Part set 0 offers every part of a device together with its sub-devices. M1 has no sub-devices,
  // so the box must change it to 1 when it opens and disable both buttons that would choose
  // otherwise.
  MultiPartSetup().partSet = 0;
  MultiPartSetup().placeMode = 1;
  OpenBox({0}, IDCANCEL, {RunCode([&](HWND box) {
            all = IsWindowEnabled(GetDlgItem(box, 32131));
            sub = IsWindowEnabled(GetDlgItem(box, 32133));
            partSet = MultiPartSetup().partSet;
            lines = static_cast<int>(SendDlgItemMessageA(box, 1828, LVM_GETITEMCOUNT, 0, 0));
          }),
          TypeText(32203, "25"), RunCode([&](HWND box) {
            rasterAfter = MultiPartSetup().raster;
            shown = MultiPartDialogText(box, 32302);
            upAfter = IsWindowEnabled(GetDlgItem(box, 32303));
          })});
  EXPECT_FALSE(all);
  EXPECT_FALSE(sub);
  EXPECT_EQ(partSet, 1);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(rasterAfter, 20);
  // The text is the clamped gap in millimetres, 20 cells of 5 mm each, not the typed 25. With the
  // gap at its upper limit the button that raises it is disabled.
  EXPECT_EQ(shown, "[100 mm]");
  EXPECT_FALSE(upAfter);
}

TEST_F(MultiPartBox, OffsetsStepByHalfMillimetresWithinTheirRangeAndTheResetKeepsTheModes) {
  MultiPartSetup().placeMode = 1;
  MultiPartSetup().set = 1;
  MultiPartSetup().upSide = 19.0;
  // The reset takes its values from this stored copy, so upSide returns to 19.0 and not to the
  // default.
  MultiPartSetupStored() = MultiPartSetup();
  std::vector<double> steps;
  std::string shown;
  int placeModeAfterReset = -1, multiAfterReset = -1;
  double upAfterReset = 0, rasterAfterReset = -1;
  OpenBox({0, 1}, IDCANCEL, {RunCode([&](HWND box) {
            for (int i = 0; i < 3; ++i) {
              // SendMessage returns after the box has handled the click, so the setting can be
              // read straight away. Starting from 19.0, the clicks give 19.5 and 20.0, and the
              // third stays at the limit of 20.0.
              SendMessageA(box, WM_COMMAND, MAKEWPARAM(32307, BN_CLICKED), 0);
              steps.push_back(MultiPartSetup().upSide);
            }
            shown = MultiPartDialogText(box, 32207);
            // Both values are changed after the copy was stored. The reset must leave multiMode at
            // 1, because it is a mode, but put raster back from 9 to the stored 0.
            MultiPartSetup().multiMode = 1;
            MultiPartSetup().raster = 9;
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(1120, BN_CLICKED), 0);
            placeModeAfterReset = MultiPartSetup().placeMode;
            multiAfterReset = MultiPartSetup().multiMode;
            upAfterReset = MultiPartSetup().upSide;
            rasterAfterReset = MultiPartSetup().raster;
          })});
  EXPECT_EQ(steps, (std::vector<double>{19.5, 20.0, 20.0}));
  EXPECT_EQ(shown, "20.0mm");
  EXPECT_EQ(placeModeAfterReset, 1);
  EXPECT_EQ(multiAfterReset, 1);
  EXPECT_DOUBLE_EQ(upAfterReset, 19.0);
  // The default gap is 0, which means the parts touch. It comes from the stored settings and not
  // from typed text, where a 0 would be raised to 1.
  EXPECT_EQ(rasterAfterReset, 0);
}

// A spin button held down repeats its step on the spin timer, and stops once the button is let go.
TEST_F(MultiPartBox, AHeldSpinButtonRepeatsItsStepUntilReleased) {
  MultiPartSetup().placeMode = 1;
  MultiPartSetup().set = 1;
  MultiPartSetup().downSide = 0.0;
  std::vector<double> steps;
  OpenBox({0, 1}, IDCANCEL, {RunCode([&](HWND box) {
            HWND down = GetDlgItem(box, 32409);
            // Imitates the message an owner-drawn button sends while it is pressed; ODS_SELECTED
            // is the state that marks it as held.
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_BUTTON;
            item.CtlID = 32409;
            item.hwndItem = down;
            item.itemState = ODS_SELECTED;
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(32409, BN_CLICKED), reinterpret_cast<LPARAM>(down));
            SendMessageA(box, WM_DRAWITEM, 32409, reinterpret_cast<LPARAM>(&item));
            // Recorded after both the click and the draw message: the click has made one step, to
            // -0.5, and drawing the pressed button has added none.
            steps.push_back(MultiPartSetup().downSide);
            standin::user::SetKeyDown(VK_LBUTTON, true);
            for (int i = 0; i < 2; ++i) {
              // The timer message is sent by hand, so the test does not depend on real time. With
              // the button held, each tick makes one more step: -1.0, then -1.5.
              SendMessageA(box, WM_TIMER, 32000, 0);
              steps.push_back(MultiPartSetup().downSide);
            }
            standin::user::SetKeyDown(VK_LBUTTON, false);
            // Two ticks follow the release, so neither the tick that notices it nor a later one
            // may move the value from -1.5.
            SendMessageA(box, WM_TIMER, 32000, 0);
            SendMessageA(box, WM_TIMER, 32000, 0);
            steps.push_back(MultiPartSetup().downSide);
          })});
  EXPECT_EQ(steps, (std::vector<double>{-0.5, -1.0, -1.5, -1.5}));
}

TEST_F(MultiPartBox, TheFrameStyleIsChosenOnlyInRowModeWithTheFrameOn) {
  MultiPartSetup().placeMode = 0;
  MultiPartSetup().set = 1;
  LineStyleData before{}, after{};
  OpenBox({0}, IDCANCEL, {RunCode([&](HWND box) {
            // Gives the host's current line style values that differ from the frame's own, so a
            // chooser that started from the host's style would show up in the result.
            common::Module().host->drawing_settings->currentLineStyle = LineStyleData{4, 5, 6};
            DrawcoreSetChooserAnswer(1);
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(32304, BN_CLICKED), 0);  // one after another: refused
            before = MultiPartSetup().frameStyle;
            // Switches the box to row mode. The frame bit was already set, so this is the one
            // condition that was lacking, and the same click on 32304 now reaches the chooser.
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(32102, BN_CLICKED), 0);
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(32304, BN_CLICKED), 0);
            after = MultiPartSetup().frameStyle;
            // The chooser answer is global and stays in force until it is changed, so it is
            // cleared before the box closes.
            DrawcoreSetChooserAnswer(0);
          })});
  EXPECT_EQ(before.LineWidht, 3) << "unchanged";
  EXPECT_EQ(after.LineStyle, 0);
  EXPECT_EQ(after.LineColor, 1) << "the chooser starts from the frame's own style";
}

TEST_F(MultiPartBox, APlacedPartIsRefusedAndShiftChoosesTheFreeOnesBetween) {
  // The placed part has to be written to the stored device, because the dialog reads the device
  // again when it opens. State 2 marks a part as placed, here on page 1.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  common::CurrentParts().parts[1].state = 2;
  common::CurrentParts().parts[1].pageNumber = 1;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  int refused = -1, changed = -1;
  std::vector<int> chosen;
  std::string line;
  OpenBox({0}, IDCANCEL, {RunCode([&](HWND box) {
            // The last two arguments are the Shift and Control keys. A plain click would normally
            // replace the choice, but part 1 is placed, so the call returns 0 and part 0 stays the
            // only one chosen.
            refused = PlacingPartClicked(box, 1, false, false);
            changed = GetSelectedPartCount();
            // With Shift the range from part 0 to part 2 is taken, and the placed part 1 between
            // them is passed over. Part 2 therefore gets order 2, not 3.
            PlacingPartClicked(box, 2, true, false);
            // Selection orders count from 1, while the parts they give back count from 0.
            for (int order = 1; order <= GetSelectedPartCount(); ++order) chosen.push_back(FindPartBySelectionOrder(order));
            for (const std::string& l : PlacingPartPlacementLines(2)) line += l + "|";
          })});
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(changed, 1) << "the choice stays";
  EXPECT_EQ(chosen, (std::vector<int>{0, 2}));
  EXPECT_NE(line.find("(-2.-)"), std::string::npos) << line;
}

// The part rows' colours by the part's state, and the placement column's lines.
TEST_F(MultiPartBox, PartRowsShowTheirStateInColourAndTheirChoiceAndPlacementInText) {
  DevicePartRecord* p = common::CurrentParts().parts;
  // No dialog is opened here: the test changes the work record in memory and calls the row
  // functions directly, so one device can show all five kinds of row.
  common::CurrentDevice().symbolPartCount = 5;
  p[0].state = 2, p[0].symbolNumber = 3, p[0].pageNumber = 1, p[0].column = 20, p[0].row = 9;  // placed
  p[1].state = 0, p[1].symbolNumber = 3;                                                         // the part to place
  p[2].state = 0, p[2].symbolNumber = 3;                                                         // chosen second
  p[3].state = 0, p[3].symbolNumber = 3;                                                         // free
  p[4].state = 0, p[4].symbolNumber = 0;                                                         // without symbol
  DeviceDialog().partIndex = 1;
  // The choice is shared state, so it is emptied first. Part 1 then gets order 1 and part 2, added
  // with Control, order 2, which the colours and the numbers in the text depend on.
  ClearPartSelection();
  SelectPartsWithKeys(false, false, 1);
  SelectPartsWithKeys(false, true, 2);
  // A free row uses the system's window colour, so it is asked for here and not written as a fixed
  // value.
  const COLORREF window = GetSysColor(COLOR_WINDOW), white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  // A row that is not selected takes its colour from its part: placed, first chosen, chosen later,
  // free or without symbol. When selected, a free part turns dark blue, and a placed part or one
  // without symbol dark grey. The picture then gets its own background, which also depends on the
  // low-colour flag.
  struct Case {
    int part;
    bool selected, focused, lowColour;
    COLORREF back, text, picture;
  } cases[] = {
      {0, false, false, false, RGB(192, 192, 192), black, RGB(192, 192, 192)},
      {1, false, false, false, RGB(0, 0, 127), white, RGB(0, 0, 127)},
      {2, false, false, false, RGB(30, 151, 255), white, RGB(30, 151, 255)},
      {3, false, false, false, window, black, window},
      {4, false, false, false, RGB(167, 167, 167), black, RGB(167, 167, 167)},
      {3, false, true, false, RGB(167, 167, 167), black, RGB(167, 167, 167)},
      {3, true, false, false, RGB(0, 0, 127), white, RGB(255, 255, 216)},
      {3, true, false, true, RGB(0, 0, 127), white, RGB(0, 0, 40)},
      {0, true, false, false, RGB(102, 102, 102), white, RGB(255, 255, 216)},
      {4, true, false, false, RGB(102, 102, 102), white, RGB(255, 255, 216)},
  };
  for (const Case& c : cases) {
    const PlacingPartRowColours got = PlacingPartRowColoursOf(c.part, c.selected, c.focused, c.lowColour);
    EXPECT_EQ(got.back, c.back) << "part " << c.part << " selected " << c.selected << " focused " << c.focused;
    EXPECT_EQ(got.text, c.text) << "part " << c.part;
    EXPECT_EQ(got.pictureBack, c.picture) << "part " << c.part;
  }
  // Joins the lines with a bar, so one comparison checks their number, order and text together.
  const auto lines = [](int part) {
    std::string joined;
    for (const std::string& l : PlacingPartPlacementLines(part)) joined += l + "|";
    return joined;
  };
  // The texts are Hungarian: "chosen", the order number, "not placed". The escape \xf6 is the
  // single-byte letter ö and ends before the l, which is no hex digit.
  EXPECT_EQ(lines(1), "Kijel\xf6lt!|(-1.-)|Nincs|elhelyezve|");
  EXPECT_EQ(lines(2), "Kijel\xf6lt!|(-2.-)|Nincs|elhelyezve|");
  EXPECT_EQ(lines(3), "Nincs|elhelyezve|");
  const std::string placed = lines(0);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // lines after the page number are left unchecked.
  EXPECT_EQ(placed.rfind("Elhelyezve:|1. lap|", 0), 0u) << placed;
  EXPECT_EQ(placed.find("Kijel"), std::string::npos) << "a placed part is never marked";
  ClearPartSelection();
}

// The part list is a list view of tall rows (14 pixels a line of the most terminals, at least
// eight lines), a row picked with Control adds its part to the choice, and 1006 puts the first
// column widths back; the sub-device list names each sub-device with its maker and values, and a
// row the user picks is taken at once.
TEST_F(MultiPartBox, TheListsTakeTheirRowsFromTheDeviceAndTheUsersPicks) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  w.symbolPartCount = 3;
  // Part 0 belongs to the main device, and the sub-devices follow from part 1 with one part each,
  // which makes up the three parts of symbolPartCount.
  w.subFirstPart = 1;
  w.subTypeReferences[0] = 7, w.subPartCounts[0] = 1;
  w.subTypeReferences[1] = 8, w.subPartCounts[1] = 1;
  snprintf(w.subPrefixes[1], sizeof w.subPrefixes[1], "%s", "K");
  snprintf(w.subTypeNames[1], sizeof w.subTypeNames[1], "%s", "Timer");
  // The nominal values are separated by tabs and fill the last three columns. The question mark
  // stands for an unknown value and is shown as an empty cell.
  snprintf(w.subNominalTexts[1], sizeof w.subNominalTexts[1], "%s", "24V\t?\t5A");
  memset(w.subTypeSources[1], 0, sizeof w.subTypeSources[1]);
  strcpy(w.subTypeSources[1], "Gyarto");
  // Ten terminals are more than the minimum of eight lines, so the row height has to follow the
  // part: 14 * 10 + 2 = 142, where the minimum would give 114.
  common::CurrentParts().parts[0].terminalCount = 10;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  MultiPartSetup().partSet = 0;
  int columns = 0, subColumns = 0, rows = -1, height = -1, partSet = -1, chosen = -1;
  int firstWidth = -1, widthAfterReset = -1;
  std::vector<std::string> second;
  OpenBox({0}, IDCANCEL, {RunCode([&](HWND box) {
            HWND parts = GetDlgItem(box, 1828), subs = GetDlgItem(box, 1651);
            char text[64] = {};
            LVCOLUMNA column{};
            // LVM_GETCOLUMN fails for an index past the last column, so the two loops below count
            // the columns by asking until the list refuses. Asking for the text needs a real
            // buffer.
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = sizeof text;
            while (SendMessageA(parts, LVM_GETCOLUMNA, columns, reinterpret_cast<LPARAM>(&column))) ++columns;
            while (SendMessageA(subs, LVM_GETCOLUMNA, subColumns, reinterpret_cast<LPARAM>(&column))) ++subColumns;
            rows = static_cast<int>(SendMessageA(parts, LVM_GETITEMCOUNT, 0, 0));
            // Windows asks for the row height of an owner-drawn list while the list is being
            // created, before this script runs, so the question is put to the box again by hand.
            MEASUREITEMSTRUCT measure{};
            measure.CtlType = ODT_LISTVIEW;
            measure.CtlID = 1828;
            SendMessageA(box, WM_MEASUREITEM, 1828, reinterpret_cast<LPARAM>(&measure));
            height = static_cast<int>(measure.itemHeight);
            for (int c = 0; c < 6; ++c) {
              char cell[64] = {};
              LVITEMA item{};
              item.iSubItem = c;
              item.pszText = cell;
              item.cchTextMax = sizeof cell;
              SendMessageA(subs, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
              second.push_back(cell);
            }
            firstWidth = static_cast<int>(SendMessageA(parts, LVM_GETCOLUMNWIDTH, 0, 0));
            // Sets a width that the box would not choose itself, so the system-menu command 1006
            // has something to undo.
            SendMessageA(parts, LVM_SETCOLUMNWIDTH, 0, 300);
            SendMessageA(box, WM_SYSCOMMAND, 1006, 0);
            widthAfterReset = static_cast<int>(SendMessageA(parts, LVM_GETCOLUMNWIDTH, 0, 0));
            // The key has to be down before the pick, which is an action of its own, and is
            // released in the action after it. The later pick in the sub-device list is then made
            // without Control.
            standin::user::SetKeyDown(VK_CONTROL, true);
          }),
          PickRow(1828, 2), RunCode([&](HWND) {
            standin::user::SetKeyDown(VK_CONTROL, false);
            chosen = GetSelectedPartCount();
          }),
          PickRow(1651, 1), RunCode([&](HWND) {
            partSet = MultiPartSetup().partSet;
          })});
  EXPECT_EQ(columns, 4);
  EXPECT_EQ(subColumns, 6);
  EXPECT_EQ(rows, 3) << "every part of the device";
  EXPECT_EQ(height, 14 * 10 + 2);
  EXPECT_EQ(second, (std::vector<std::string>{"K", "", "Timer", "24V", "", "5A"}));
  // The maker's cell is empty here, so the lookup is checked through the recorded calls: one must
  // carry type reference 8 and the source text of the second sub-device.
  bool makerAsked = false;
  for (const auto& call : hubrix_double::CallsOf("GetManufacturerNameText"))
    makerAsked |= !call.numbers.empty() && call.numbers[0] == 8 && !call.texts.empty() && call.texts[0] == "Gyarto";
  EXPECT_TRUE(makerAsked) << "the maker of the sub-device's type";
  EXPECT_NE(firstWidth, 300);
  EXPECT_EQ(widthAfterReset, firstWidth);
  EXPECT_EQ(chosen, 2) << "the first part and the row picked with Control";
  EXPECT_EQ(partSet, 2) << "the sub-device's parts offered";
}

TEST_F(MultiPartBox, OkInRowModeClosesTheNewDeviceDialogAndStartsTheGroupPlacement) {
  MultiPartSetup().set = 0;  // the frame switched on in the box
  // The clicks switch on row mode and the frame and then press OK in the box. Both closing buttons
  // are 0 because the script cancels neither dialog: OK must close the box and the new-device
  // dialog behind it.
  OpenBox({0, 1, 2}, 0, {ClickOn(32102), ClickOn(32104), ClickOn(IDOK)}, 0);
  EXPECT_EQ(MultiPartSetup().placeMode, 1);
  EXPECT_EQ(MultiPartSetup().set & 1, 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the group follows the pointer";
  // Placing the group asks for the symbol position and afterwards opens the new-device dialog
  // again. Both answers must be queued before the script runs the clicks.
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  DrawcoreQueueClick(100, 125);
  DrawcoreQueueClick(100, 125);
  DrawcoreRunScript();
  // Reads the device back from storage, so the checks see what was written and not what the dialog
  // left in memory. The click at x 100 falls in column 100 / 5 = 20.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(common::CurrentParts().parts[i].state, 2) << i;
  EXPECT_EQ(common::CurrentParts().parts[0].column, 20);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

}  // namespace
}  // namespace schemoratest
