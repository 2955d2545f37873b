// The mounting drawing settings with the dialogs reached from them: the text groups' sizes and
// their step buttons, the choosers with the host's slots kept, Cancel putting the whole record
// back and OK leaving the record's other bytes alone, the user default and the "SymbolSize"
// switch, the wire label sliders and their sample, the terminal drawing styles and the
// device-function text.
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/host_blocks.h>
#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/masterdata/project_folder.h"
#include "common/project/project_settings.h"
#include "mounting/mounting_draw_settings.h"
#include "mounting/wire_label_distances.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Plays the mounting drawing settings dialog, and the dialogs opened from it, by script and checks
// the settings record, the host's style slots, the ini files and the beeps. Mounting() arms the
// script and runs the dialog; the actions work on the live window in the order given, and Nested()
// arms a second script before it presses the button that opens the inner dialog. Control texts and
// states are copied out by RunCode lambdas, because the windows are gone once Mounting() returns.
// SetUp gives the tests a common start: text group 1 on at 17.0 and the symbol size flag at 1.
class MountingDrawSettingsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithDefaultSettings();
    // The user default is saved as a file in this folder, and creating a file does not create its
    // folder.
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    ond->project_writable = 1;
    settings.cable_sign_mode |= 0x2000;  // text group 1 on
    settings.text_group_1_size = 17.0;
    // This flag lives outside the settings record and one test leaves it at 0, so it is set anew
    // for each test.
    setvane::FittingSymbolSizeFlag() = 1;
  }
  // Undoes what a test may have left behind: the read-only attribute on the project file and the
  // chooser's prepared answer and styles. It runs before the base TearDown.
  void TearDown() override {
    SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_NORMAL);
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserLineStyle(nullptr);
    DrawcoreSetChooserTextStyle(nullptr);
    SetvaneFixture::TearDown();
  }
  // The script must be armed before the call, as the dialog runs inside RunMountingDrawSettings
  // and is ended there with the given button. The result is 1 after IDOK and 0 after IDCANCEL.
  int Mounting(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetSzerGrafBox", button, actions);
    return setvane::RunMountingDrawSettings(mainWindow);
  }
  // A dialog opened from the mounting dialog's button, played with the actions.
  static standin::ui::ControlAction Nested(const char* name, int button, INT_PTR answer,
                                           std::vector<standin::ui::ControlAction> actions) {
    // Captures by value, since the action runs after Nested() has returned and its parameters are
    // gone. SendMessageA comes back when the inner dialog has closed, so the next outer action
    // already sees its result.
    return RunCode([=](HWND d) {
      standin::ui::AnswerNextDialog(name, answer, actions);
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    });
  }
  // Sends the notification an edit gives on losing the focus, without moving the focus itself.
  static standin::ui::ControlAction Leave(int edit) {
    return RunCode([edit](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(edit, EN_KILLFOCUS), 0); });
  }
  // The message goes straight to the dialog, so it arrives even when the button is greyed, which a
  // mouse click would not. Some tests rely on this to see that the dialog itself refuses the
  // command.
  static standin::ui::ControlAction Press(int button) {
    return RunCode([button](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); });
  }
  static bool Enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != FALSE; }
  static std::string IniValue(const std::string& file, const char* section, const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file.c_str());
    return text;
  }
};

TEST_F(MountingDrawSettingsTest, AGroupSizeOutOfRangeIsResetAndATypedSizeIsHeldToItsBounds) {
  // 4.0 lies under the lower bound of 5.0. A stored size out of range goes back to 17.0 at the
  // opening, while a typed one is held to the nearer bound, so 250 becomes 100.0.
  settings.text_group_1_size = 4.0;
  std::string opened, left;
  int markAtOpening = 0;
  const int beeps = Beeps();
  EXPECT_EQ(Mounting(IDOK, {RunCode([&](HWND d) {
                              opened = Item(d, 32107);
                              markAtOpening = settings.change_marker;
                            }),
                            Press(32104), TypeText(32107, "250"), Leave(32107), RunCode([&](HWND d) { left = Item(d, 32107); })}),
            1);
  EXPECT_EQ(opened, " 17.0 [mm]");
  EXPECT_EQ(markAtOpening, 1) << "the reset group marks the record changed";
  EXPECT_EQ(left, "100.0 [mm]");
  // Beeps() is a running count, so the count from before the dialog is subtracted: the one beep
  // belongs to the typed 250.
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(settings.text_group_1_size, 100.0);
}

TEST_F(MountingDrawSettingsTest, TheStepButtonsStopAtTheBoundsWithABeepAndGoGrey) {
  struct Case {
    double from;
    int button;
    const char* shown;
    int beeps;
    // The step is 1.0: 99.5 would go to 100.5 and stops at 100.0, 5.5 would go to 4.5 and stops at
    // 5.0, and both beep and grey their button. 50.0 goes to 51.0 with neither.
    int greyed;  // 0: none
  } cases[] = {
      {99.5, 32207, "100.0 [mm]", 1, 32207},
      {5.5, 32307, "  5.0 [mm]", 1, 32307},
      {50.0, 32207, " 51.0 [mm]", 0, 0},
  };
  for (const Case& c : cases) {
    settings.text_group_1_size = c.from;
    std::string shown;
    bool grey = false;
    const int before = Beeps();
    Mounting(IDCANCEL, {Press(c.button), RunCode([&](HWND d) {
                          shown = Item(d, 32107);
                          // The test before && keeps the 0 that means "none" from being looked up
                          // as a control id.
                          grey = c.greyed && !Enabled(d, c.greyed);
                        })});
    EXPECT_EQ(shown, c.shown) << c.from;
    EXPECT_EQ(Beeps(), before + c.beeps) << c.from;
    EXPECT_EQ(grey, c.greyed != 0) << c.from;
  }
  // Group 2 needs its allowing bit: without it the check box is grey and a click changes nothing.
  settings.mode_word = 0;
  bool checkGrey = false;
  // Press reaches the dialog although the check box is grey, so the unchanged mode_word shows that
  // the handler checks the allowing bit too.
  Mounting(IDOK, {Press(32113), RunCode([&](HWND d) { checkGrey = !Enabled(d, 32113); })});
  EXPECT_TRUE(checkGrey);
  EXPECT_EQ(settings.mode_word, 0);
}

TEST_F(MountingDrawSettingsTest, AReadOnlyProjectAllowsNoOkAndNoGroupEdits) {
  ond->project_version_code = 39;
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_READONLY);
  std::vector<bool> enabled;
  // Armed by hand because this test goes through OpenMountingDrawSettings, whereas Mounting()
  // calls RunMountingDrawSettings.
  standin::ui::AnswerNextDialog("SetSzerGrafBox", IDCANCEL, {RunCode([&](HWND d) {
                                  for (int c : {IDOK, 1120, 1122, 32104, 32105, 32107, 1121, IDCANCEL})
                                    enabled.push_back(Enabled(d, c));
                                })});
  EXPECT_EQ(setvane::OpenMountingDrawSettings(mainWindow), 0);
  // Same order as the ids in the loop: the first six are grey, and 1121 and IDCANCEL stay usable.
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, false, true, true}));
}

TEST_F(MountingDrawSettingsTest, ChoosersKeepTheHostsSlotsAndCancelPutsTheWholeRecordBack) {
  DrawingSettingsBlock& hostStyles = *host->drawing_settings;
  // The slot and the chooser's style differ in every number, so a mix-up between them shows in the
  // comparisons.
  hostStyles.currentLineStyle = LineStyleData{2, 3, 4};
  const LineStyleData hostLine = hostStyles.currentLineStyle;
  const ProjectSettingsRecord before = settings;
  const LineStyleData picked{5, 6, 7};
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserLineStyle(&picked);
  LineStyleData inRecord{}, inSlot{};
  // Record and slot are copied while the dialog is still open, since Cancel undoes the record
  // afterwards. The press and the typed 33 are further edits that Cancel has to take back.
  EXPECT_EQ(Mounting(IDCANCEL, {ClickOn(1001), RunCode([&](HWND) {
                                  inRecord = settings.mounting_line_styles[0];
                                  inSlot = hostStyles.currentLineStyle;
                                }),
                                Press(32118), TypeText(32107, "33")}),
            0);
  EXPECT_EQ(memcmp(&inRecord, &picked, sizeof picked), 0) << "the accepted choice reached the record";
  EXPECT_EQ(memcmp(&inSlot, &hostLine, sizeof hostLine), 0) << "and the host's slot got its own value back";
  EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0) << "Cancel put all 15423 bytes back";

  // A cancelled chooser leaves the record and the host's slot alone.
  DrawcoreSetChooserAnswer(0);
  // Ended with OK on purpose: a Cancel would put the record back and hide a style wrongly stored.
  Mounting(IDOK, {ClickOn(1002)});
  EXPECT_EQ(memcmp(&settings.mounting_line_styles[1], &before.mounting_line_styles[1], sizeof(LineStyleData)), 0);
  EXPECT_EQ(memcmp(&hostStyles.currentLineStyle, &hostLine, sizeof hostLine), 0);
}

TEST_F(MountingDrawSettingsTest, OkChangesOnlyWhatWasEditedAndTheUprightTextsLoseTheirTurn) {
  settings.mounting_text_styles[1].TextDirection = 45;
  // Fills bytes the dialog has no business with, so a write into them breaks the comparison at the
  // end.
  memset(settings.reserved_4897, 0x5A, sizeof settings.reserved_4897);
  // Copied after the seeding; the expected edits are then applied to this copy by hand, and every
  // other byte must match.
  ProjectSettingsRecord expected = settings;
  TextStyleData picked = settings.mounting_text_styles[1];
  picked.TextColor = 9;
  picked.TextDirection = 30;
  picked.TextPosition = 7;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  ASSERT_EQ(Mounting(IDOK, {ClickOn(1005), Press(32118), Press(32117), TypeText(32107, "25")}), 1);
  // The choice came with direction 30 and position 7, but the record must hold 0 and 3. The colour
  // 9 is kept as chosen.
  picked.TextDirection = 0;
  picked.TextPosition = 3;
  expected.mounting_text_styles[1] = picked;
  expected.reserved_212 = 1;
  // An exclusive or, because the press flips the bit from whatever the defaults held.
  expected.text_group_2_flags ^= 0x2000;
  expected.text_group_1_size = 25.0;
  expected.change_marker = 1;
  EXPECT_EQ(memcmp(&settings, &expected, sizeof expected), 0);
}

TEST_F(MountingDrawSettingsTest, TheUserDefaultIsWrittenWhateverTheMarkAndTheSymbolSizeSwitchGoesToItsFile) {
  Mounting(IDCANCEL, {Press(1121)});
  // Written although the record is unchanged (the state writer skips a block marked 255), and the
  // record in memory keeps its mark.
  EXPECT_EQ(root->ReadFile("ZarvoWin32/UserSettings/Project.Sta").size(), sizeof(ProjectSettingsRecord));
  // 255 is the mark of an unchanged record; writing the user default must not turn it into a
  // changed one.
  EXPECT_EQ(settings.change_marker, 255);
  EXPECT_EQ(IniValue(common::UserIniPath(), "FittingDeviceTable", "SymbolSize"), "1");

  // OK with the switch turned off writes it into the project's file only.
  WritePrivateProfileStringA("FittingDeviceTable", nullptr, nullptr, common::UserIniPath());
  ASSERT_EQ(Mounting(IDOK, {Press(32108)}), 1);
  EXPECT_EQ(IniValue(common::GetProjectUserSettingsIni(), "FittingDeviceTable", "SymbolSize"), "0");
  EXPECT_EQ(IniValue(common::UserIniPath(), "FittingDeviceTable", "SymbolSize"), "<none>");
  // Cancel after turning it on again puts the value back.
  Mounting(IDCANCEL, {Press(32108)});
  // The second press turned the flag from 0 to 1, and Cancel brought back the 0 that the earlier
  // OK had left.
  EXPECT_EQ(setvane::FittingSymbolSizeFlag(), 0);
}

// Needs no fixture, as both functions work on their arguments alone. Kinds 0 and 1 count down from
// the range: 33.5 mm is 67 halves, and 80 - 67 gives 13. Kind 2 counts up, so 65.0 gives 130.
// Results are held to the range: 70.0 would be 140 and gives 130, and -1.0 gives 0.
TEST(WireTrackbar, PositionsAreHalfMillimetresRunningBackwardsForDeviceAndTerminalWires) {
  struct Case {
    int range, kind;
    double value;
    int position;
  } cases[] = {
      {70, 0, 35.0, 0}, {70, 0, 0.0, 70}, {70, 0, 12.3, 45}, {130, 2, 65.0, 130},
      {130, 2, 70.0, 130}, {130, 2, -1.0, 0}, {80, 1, 33.5, 13},
  };
  for (const Case& c : cases)
    EXPECT_EQ(setvane::WireTrackbarPosition(c.range, c.value, c.kind), c.position) << c.value << " kind " << c.kind;
  EXPECT_EQ(setvane::WireTrackbarValue(80, 13, 1), 33.5);
  // Position 131 lies past the range and is held to 130, which is 65.0 mm.
  EXPECT_EQ(setvane::WireTrackbarValue(130, 131, 2), 65.0);
}

TEST_F(MountingDrawSettingsTest, ASliderMoveRedrawsTheSampleAndOkStoresTheDistances) {
  settings.device_wire_distances[0] = 10.0;
  settings.device_wire_symbol_switch = 0;
  std::string edit, capped;
  // -1 is no expected position, so a sample without the "-KM1" text fails instead of passing by
  // chance.
  double textY = -1;
  int cappedPosition = -1;
  const int beeps = Beeps();
  ASSERT_EQ(Mounting(IDOK, {Nested("SetSzerAparatWire", 32110, IDOK,
                                   {PickRow(32102, 20), RunCode([&](HWND d) {
                                      edit = Item(d, 32105);
                                      // The sample's drawing is read from the display list, where
                                      // the text is found by its control and its wording.
                                      for (const drawcore::DisplayItem& i : drawcore::DisplayList())
                                        if (i.control == 32101 && i.text == "-KM1" && !i.points.empty()) textY = i.points[0].y;
                                    }),
                                    TypeText(32106, "50"), Leave(32106), RunCode([&](HWND d) {
                                      // The typed 50 is over the 35.0 that a range of 70 half
                                      // millimetres allows. The edit is held to 35.00 and the
                                      // slider follows to 70 - 70 = 0.
                                      capped = Item(d, 32106);
                                      cappedPosition = static_cast<int>(SendDlgItemMessageA(d, 32103, TBM_GETPOS, 0, 0));
                                    }),
                                    Press(32317)})}),
            1);
  EXPECT_EQ(edit, "25.00") << "position 20 of 70 is 25 mm";
  EXPECT_EQ(textY, 25.0) << "the sample's designation stands at the new distance";
  EXPECT_EQ(capped, "35.00");
  EXPECT_EQ(cappedPosition, 0);
  EXPECT_EQ(Beeps(), beeps + 1) << "the symbol button beeps while the symbols are off";
  EXPECT_EQ(settings.device_wire_distances[0], 25.0);
  EXPECT_EQ(settings.device_wire_distances[1], 35.0);
}

TEST_F(MountingDrawSettingsTest, TheTerminalStyleFollowsItsModeAndHoldsItsExtents) {
  TerminalDrawStyle& style = settings.terminal_draw_styles[0];
  style.mode = 3;
  std::vector<int> enabledAfter;
  // Pressing 32110 takes the style from mode 3 to mode 0, in which the other listed controls are
  // grey.
  Mounting(IDOK, {Nested("SetTerminalDrawBox", 32121, IDOK, {Press(32110), RunCode([&](HWND d) {
                                                               for (int id : {32110, 32101, 32201, 32202, 32104, 32203, 32106, 32307})
                                                                 if (Enabled(d, id)) enabledAfter.push_back(id);
                                                             })})});
  EXPECT_EQ(enabledAfter, std::vector<int>{32110});
  EXPECT_EQ(style.mode, 0);

  style.mode = 2;
  // With 1.0 below, a typed -2 above is held to -1.0, where the two extents add up to 0.
  style.outline_extent_below = 1.0;
  std::string shown;
  const double otherAbove = settings.terminal_draw_styles[1].outline_extent_above;
  const int beeps = Beeps();
  Mounting(IDOK, {Nested("SetTerminalDrawBox", 32121, IDOK,
                         {TypeText(32104, "-2"), RunCode([&](HWND d) { shown = Item(d, 32104); })})});
  EXPECT_EQ(shown, "-1.00");
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(style.outline_extent_above, -1.0);
  EXPECT_EQ(settings.terminal_draw_styles[1].outline_extent_above, otherAbove) << "another style is not touched";

  // OK without a change leaves the record's mark as it was.
  settings.change_marker = 255;
  Mounting(IDOK, {Nested("SetTerminalDrawBox", 32123, IDOK, {})});
  EXPECT_EQ(settings.change_marker, 255);
}

TEST_F(MountingDrawSettingsTest, TheDeviceFunctionWidthIsHeldTo125AndNeedsTheColumnPlacement) {
  // Just bit 0x01 is set at first, and the width controls are grey. The click on 32106 adds bit
  // 0x02, after which the typed 300 is taken and held to 125.
  settings.device_function_text_flags = 0x01;
  settings.device_function_text_width = 40;
  std::vector<bool> widthControls;
  // The states are read before the click on 32106, as the actions run in the order they are
  // listed.
  Mounting(IDOK, {Nested("DeviceFunctionFittingSet", 32120, IDOK, {RunCode([&](HWND d) {
                                                                     for (int id : {32107, 32207, 32307})
                                                                       widthControls.push_back(Enabled(d, id));
                                                                   }),
                                                                   ClickOn(32106), TypeText(32107, "300")})});
  EXPECT_EQ(widthControls, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(settings.device_function_text_flags, 0x03);
  EXPECT_EQ(settings.device_function_text_width, 125);
}

}  // namespace
}  // namespace setvanetest
