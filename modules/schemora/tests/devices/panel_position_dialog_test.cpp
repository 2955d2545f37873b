// The panel position dialogs of the circuit module: a typed position out of range, and what goes into
// the project settings (only a changed choice marks them changed; a double click stores as OK).
#include <standin/ui_script.h>

#include "devices/panel_position_dialog.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The project settings are shared by all tests, so the fixture keeps a full copy, sets known
// defaults of position 5 and strip 2, and puts the copy back at the end. The change marker starts
// at 255; a dialog that stores a changed choice sets it to 1, which is how the tests tell the two
// cases apart.
class PanelPositionDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ProjectSettingsRecord* s = Settings();
    ASSERT_NE(s, nullptr);
    kept = *s;
    s->default_terminal_position = 5;
    s->default_terminal_strip = 2;
    s->change_marker = 255;
  }
  void TearDown() override {
    *Settings() = kept;
    DeviceStoreFixture::TearDown();
  }
  static std::string Text(HWND dialog, int id) {
    char text[32] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  ProjectSettingsRecord kept{};
};

TEST_F(PanelPositionDialog, OkWithoutAChangeLeavesTheSettingsUnmarked) {
  std::string shown;
  // The text is read while the dialog is open, since its controls are gone once the call returns.
  // The offset of 100 is added for display only: 100 + 5 shows 105, and 5 stays stored.
  AnswerNextDialog("NewSzerelesSorkapocsKeszBox", IDOK, {RunCode([&](HWND d) { shown = Text(d, 503); })});
  EXPECT_EQ(ShowNewSzerelesSorkapocsKeszBox(MainWindow(), 100), 1);
  EXPECT_EQ(shown, "105") << "the position with the offset";
  EXPECT_EQ(Settings()->change_marker, 255);
  EXPECT_EQ(Settings()->default_terminal_position, 5);

  // Button 504 raises the position by one per click, 5 to 6 to 7. In this dialog the list row is
  // stored as the strip number itself, so row 7 gives strip 7.
  AnswerNextDialog("NewSzerelesSorkapocsKeszBox", IDOK, {ClickOn(504), ClickOn(504), PickRow(10207, 7)});
  EXPECT_EQ(ShowNewSzerelesSorkapocsKeszBox(MainWindow(), 0), 1);
  EXPECT_EQ(Settings()->default_terminal_position, 7);
  EXPECT_EQ(Settings()->default_terminal_strip, 7);
  EXPECT_EQ(Settings()->change_marker, 1);
}

TEST_F(PanelPositionDialog, ATypedNumberOutOfRangeGivesTheEndAfterTheMessage) {
  std::string shown;
  bool endChecked = false;
  // The range is checked when the number field loses the focus, so the focus moves to the list
  // before the result is read.
  AnswerNextDialog("NewSzerelesSorkapocsKeszBox", IDOK,
                   {ClickOn(502), TypeText(503, "1500"), FocusOn(10207), RunCode([&](HWND d) {
                      shown = Text(d, 503);
                      endChecked = IsDlgButtonChecked(d, 501) == BST_CHECKED;
                    })});
  EXPECT_EQ(ShowNewSzerelesSorkapocsKeszBox(MainWindow(), 0), 1);
  bool message = false;
  // Other questions may have been recorded as well, so the calls are searched for number 4671. Its
  // text holds the lowest position, the typed one and the highest.
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 4671) message = c.texts[0] == "1 -1500- 1022";
  EXPECT_TRUE(message) << "message 4671 with the range";
  EXPECT_TRUE(endChecked);
  EXPECT_EQ(shown, "v\xe9ge........");
  EXPECT_EQ(Settings()->default_terminal_position, kPanelEnd);

  // Choice 500 differs from the stored end, so a Cancel that stored it would be noticed.
  AnswerNextDialog("NewSzerelesSorkapocsKeszBox", IDCANCEL, {ClickOn(500)});
  EXPECT_EQ(ShowNewSzerelesSorkapocsKeszBox(MainWindow(), 0), 0);
  EXPECT_EQ(Settings()->default_terminal_position, kPanelEnd) << "Cancel stores nothing";
}

TEST_F(PanelPositionDialog, ADoubleClickInThePanelListStoresTheChoice) {
  // The result 0 presses no button for the test: the double click itself has to close the dialog
  // and return 1. The command message carries the control id in the low word and the notification
  // in the high word.
  AnswerNextDialog("NewSzerelesSorkapocsKeszBox", 0, {PickRow(10207, 9), RunCode([](HWND d) {
                                                         SendMessageA(d, WM_COMMAND, MAKEWPARAM(10207, CBN_DBLCLK),
                                                                      reinterpret_cast<LPARAM>(GetDlgItem(d, 10207)));
                                                       })});
  EXPECT_EQ(ShowNewSzerelesSorkapocsKeszBox(MainWindow(), 0), 1);
  EXPECT_EQ(Settings()->default_terminal_strip, 9);
  EXPECT_EQ(Settings()->change_marker, 1);
}


// The device's strip position: a place with strips whose first terminal numbers are 100 (strip
// 3) and 0 (strip 1); the device on place 1, strip 3.
class DeviceStripPosition : public PanelPositionDialog {
 protected:
  // Strip numbers count from 1 and the arrays from 0, so index 2 describes strip 3. Its offset of
  // 100 makes position 5 appear as 105, while strip 1 keeps the offset 0.
  void SetUp() override {
    PanelPositionDialog::SetUp();
    places.assign(2, MountingPlaceRecord{});
    places[0].place_number = 1;
    snprintf(places[0].rail_signs[2], sizeof places[0].rail_signs[2], "X3");
    snprintf(places[0].rail_descriptions[2], sizeof places[0].rail_descriptions[2], "Supply");
    places[0].strip_number_offsets[2] = 100;
    // The plan data is pointed at the fixture's own vector. The old pointer and count are kept,
    // because that vector ends with the test.
    keptPlaces = common::PlanData().places;
    keptCount = common::PlanData().placeCount;
    common::PlanData().places = places.data();
    common::PlanData().placeCount = 1;
    common::CurrentDevice().placeNumber = 1;
    common::CurrentDevice().panelNumber = 3;
    DeviceDialog().cellPlace = 1;
    DeviceDialog().cellPanel = 3;
    DeviceDialog().panelPosition = 0;
    DeviceDialog().panelNumber = 3;
  }
  void TearDown() override {
    // The plan gets its own places back before the base class takes down the rest, so nothing
    // keeps pointing into the vector.
    common::PlanData().places = keptPlaces;
    common::PlanData().placeCount = keptCount;
    PanelPositionDialog::TearDown();
  }
  std::vector<MountingPlaceRecord> places;
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptCount = 0;
};

TEST_F(DeviceStripPosition, ATypedNumberCountsFromTheStripsFirstTerminalNumber) {
  std::string row, first;
  // The typed number includes the strip's offset: 105 - 100 = 5 is stored. The first terminal
  // shown is 100 + 1 = 101.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {ClickOn(502), TypeText(503, "105"), RunCode([&](HWND d) {
                                                       row = Text(d, 10207);
                                                       first = Text(d, 506);
                                                     })});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 1);
  EXPECT_EQ(DeviceDialog().panelPosition, 5);
  EXPECT_EQ(DeviceDialog().panelNumber, 3);
  // The literal is split after \xe9 because the following c is a hex digit and would otherwise be
  // read as part of the escape.
  EXPECT_EQ(row, "3 .l\xe9""c.......:  X3 -Supply");
  EXPECT_EQ(first, "101.");
  EXPECT_EQ(Settings()->change_marker, 255) << "the project's defaults stay";

  // Another strip, numbered from 0: the number shown is the position itself; Cancel keeps all.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDCANCEL, {PickRow(10207, 0), ClickOn(504)});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 0);
  EXPECT_EQ(DeviceDialog().panelPosition, 5);
  // The cancelled run left position 5 and strip 3, so this one starts from there again. Row 0 is
  // strip 1 here, unlike the project dialog, and one click takes 5 to 6.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {PickRow(10207, 0), ClickOn(504)});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 1);
  EXPECT_EQ(DeviceDialog().panelPosition, 6);
  EXPECT_EQ(DeviceDialog().panelNumber, 1);
}

TEST_F(DeviceStripPosition, LeavingTheFieldOutsideTheStripNamesItsRangeAndTakesTheEnd) {
  // 1200 lies 1100 above the strip's offset, beyond the highest position 1022. The message shows
  // the ends with the offset, 1 + 100 and 1022 + 100, but the middle number without it.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {ClickOn(502), TypeText(503, "1200"), FocusOn(10207)});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 1);
  std::string message;
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 4671) message = c.texts[0];
  EXPECT_EQ(message, "101 -1100- 1122");
  EXPECT_EQ(DeviceDialog().panelPosition, kPanelEnd);

}

TEST_F(DeviceStripPosition, APanelledPlaceKeepsTheCurrentPanelAndARowOutsideTheListBeeps) {
  // With this kind the strip cannot be chosen: the list is disabled and stands on row 2, which is
  // the cell's panel 3. OK then replaces the device's 7 with 3.
  places[0].panel_kind = 2;
  DeviceDialog().panelNumber = 7;  // the device's own strip: the place keeps it on the current panel
  bool enabled = true;
  int shown = -1;
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {RunCode([&](HWND d) {
                     enabled = IsWindowEnabled(GetDlgItem(d, 10207)) != FALSE;
                     shown = static_cast<int>(SendDlgItemMessageA(d, 10207, CB_GETCURSEL, 0, 0));
                   })});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 1);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(DeviceDialog().panelNumber, 3);

  // The count is compared with its value before the dialog, so beeps from earlier steps do not
  // matter.
  const int before = Beeps();
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDCANCEL, {RunCode([](HWND d) {
                     // Selecting -1 clears the list's choice. Setting it by message sends no
                     // change notification, so the test sends that itself.
                     SendDlgItemMessageA(d, 10207, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(10207, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(d, 10207)));
                   })});
  EXPECT_EQ(ShowSzerelesSorkapocsKeszBox(MainWindow()), 0);
  EXPECT_EQ(Beeps(), before + 1);
}

}  // namespace
}  // namespace schemoratest
