// Command 10123 in the entered module: the four dimensions with their range and spins, the drawing
// mode and its option byte, the style choosers on the host's slots, Cancel, and the user's default
// copy "Project.Sta" saved and loaded (a short or newer copy refused), the dialog centred.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "libs/circuitsettings/plan_graphics_settings.h"
#include "settings_fixture.h"
#include "whole_files.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Drives the plan graphics dialog through scripted typing and clicks and compares the project
// settings record, the host's current styles and the user's saved copy before and after. OK takes
// the edited values over and marks the record as changed only if something differs, while Cancel
// must bring back every byte. The style choosers work on the host's own style slots, so those have
// to be restored on either way out. Cases set the change marker to 255 first and look for 1
// afterwards.
constexpr int kDimension1 = 15323, kDimension1Up = 15324, kDimension1Down = 15325, kDimension4 = 15332;

class PlanGraphicsSettings : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // All four dimensions start at 1.0, well inside the range from 0.1 to 3.0, so a case sees a
    // beep or a change only through what it types.
    settings.connection_mark_radius = 1.0;
    settings.junction_radius = 1.0;
    settings.screw_radius = 1.0;
    settings.second_size = 1.0;
    settings.cross_reference_mode = 0;
    settings.cross_reference_format = 0;
  }
  void TearDown() override {
    // The chooser's answer and style are global to the drawing library's test support. The style
    // pointer refers to a local variable of a test, so it must be cleared before a later case
    // opens a chooser.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    SettingsFixture::TearDown();
  }
  void Run(const std::vector<ControlAction>& actions, INT_PTR button) {
    RunCommand(10123, "SetTervGrafBox", actions, button);
  }
  // Asks the program for the path, so the tests read and damage the very file that the dialog's
  // buttons save and load.
  std::string UserCopy() {
    char path[MAX_PATH];
    common::UserSettingsFilePath("Project.Sta", path, sizeof path);
    return path;
  }
};

TEST_F(PlanGraphicsSettings, TypedDimensionsAreClampedIntoTheirRangeOnOk) {
  // A value outside the range is replaced by the nearest bound with a beep.
  struct Case {
    const char* typed;
    double stored;
    int beeps;
    // The bounds are accepted without a beep, and comma and point both work as the decimal sign.
    // Text that is no number gets the lower bound, like a value that is too small.
    const char* why;
  } const kCases[] = {{"5", 3.0, 1, "above the range"},
                      {"0.05", 0.1, 1, "below it"},
                      {"0.01", 0.1, 1, "further below it"},
                      {"3", 3.0, 0, "the upper bound itself"},
                      {"0,1", 0.1, 0, "the lower bound itself"},
                      {"1,25", 1.25, 0, "a decimal comma"},
                      {"abc", 0.1, 1, "no number: the lower bound"}};
  for (const Case& c : kCases) {
    settings.connection_mark_radius = 1.0;
    settings.change_marker = 255;
    // The log keeps growing over the cases, so the beeps of one run are the difference between two
    // counts.
    const int beeps = CountLogged("MessageBeep");
    Run({TypeText(kDimension1, c.typed)}, IDOK);
    EXPECT_EQ(CountLogged("MessageBeep") - beeps, c.beeps) << c.why;
    EXPECT_DOUBLE_EQ(settings.connection_mark_radius, c.stored) << c.why;
    EXPECT_EQ(settings.change_marker, c.stored == 1.0 ? 255 : 1) << c.why;
    EXPECT_DOUBLE_EQ(settings.second_size, 1.0) << "an untouched dimension stays";
  }
  // Every case above changes the dimension, so the unchanged marker is tested here with an OK on
  // an untouched dialog.
  settings.change_marker = 255;
  Run({}, IDOK);
  EXPECT_EQ(settings.change_marker, 255) << "nothing changed, nothing marked";
}

TEST_F(PlanGraphicsSettings, SpinsStepByFiveThousandthsAndStopAtTheBounds) {
  struct Case {
    const char* from;
    int button;
    const char* shown;
  } const kCases[] = {{"2.996", kDimension1Up, "2.996"},    {"2.995", kDimension1Up, "3.000000"},
                      {"1", kDimension1Up, "1.005000"},      {"0.104", kDimension1Down, "0.104"},
                      {"0.105", kDimension1Down, "0.100000"}, {"7", kDimension1Up, "7"}};
  for (const Case& c : kCases) {
    // The text is read by the script after the click, while the dialog is still open, and Cancel
    // keeps the record at 1.0 for the next case.
    std::string shown;
    Run({TypeText(kDimension1, c.from), ClickOn(c.button), RunCode([&](HWND d) { shown = Text(d, kDimension1); })},
        IDCANCEL);
    EXPECT_EQ(shown, c.shown) << c.from;
  }
}

TEST_F(PlanGraphicsSettings, TheOptionByteLimitsTheDrawingMode) {
  // With option byte 2 the last two mode buttons are disabled, so a stored mode 3 can't stand. The
  // dialog opens with mode 1 checked, and OK stores that 1 even without a click.
  settings.cross_reference_mode = 2;
  settings.cross_reference_format = 3;
  bool disabled = false, modeOne = false;
  Run({RunCode([&](HWND d) {
         disabled = !IsWindowEnabled(GetDlgItem(d, 32103)) && !IsWindowEnabled(GetDlgItem(d, 32104));
         modeOne = IsDlgButtonChecked(d, 32102) == BST_CHECKED;
       })},
      IDOK);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(modeOne) << "a stored mode 3 opens as mode 1";
  EXPECT_EQ(settings.cross_reference_format, 1);

  // The character is a stored value of its own that is read as 1 and written back as 1. The
  // buttons count from 32101 for mode 0, so the click makes the format 0.
  settings.cross_reference_mode = '-';
  settings.cross_reference_format = 3;
  settings.change_marker = 255;
  Run({ClickOn(32101)}, IDOK);
  EXPECT_EQ(settings.cross_reference_mode, 1) << "the old '-' reads as 1";
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(settings.cross_reference_format, 0);
}

TEST_F(PlanGraphicsSettings, CancelPutsBackTheRecordAndTheHostsStyles) {
  DrawingSettingsBlock& host_styles = *host->drawing_settings;
  // Values set on purpose, so that a slot which was cleared instead of restored would differ from
  // the copies taken below.
  host_styles.currentTextStyle.TextColor = 3;
  host_styles.currentLineStyle.LineColor = 4;
  const LineStyleData line = host_styles.currentLineStyle;
  const TextStyleData text = host_styles.currentTextStyle;
  const FillStyleData fill = host_styles.currentFillStyle;
  // The whole record is copied, so the comparison after Cancel also catches a change to a setting
  // the dialog does not show.
  const ProjectSettingsRecord before = settings;
  TextStyleData picked{};
  picked.TextColor = 12;
  picked.TextHeigth = 4.5;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  // Picks a text style and types a dimension before Cancel, so there are two different kinds of
  // edit to undo.
  Run({ClickOn(15302), TypeText(kDimension4, "2")}, IDCANCEL);
  EXPECT_EQ(memcmp(&settings, &before, sizeof settings), 0) << "the record as before the dialog";
  EXPECT_EQ(memcmp(&host_styles.currentTextStyle, &text, sizeof text), 0);
  EXPECT_EQ(memcmp(&host_styles.currentLineStyle, &line, sizeof line), 0);
  EXPECT_EQ(memcmp(&host_styles.currentFillStyle, &fill, sizeof fill), 0);

  // The chooser's answer and style are still set from above, so the same style is picked again,
  // this time to be kept.
  Run({ClickOn(15302)}, IDOK);
  EXPECT_EQ(settings.place_sign_text_style.TextColor, 12) << "OK keeps the chosen style";
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(memcmp(&host_styles.currentTextStyle, &text, sizeof text), 0) << "the host's slot is its own again";
}

// The circuit module's build centres the dialog over the host's window (the settings module's
// leaves it where its template puts it).
TEST_F(PlanGraphicsSettings, TheDialogOpensCentredOverTheHostsWindow) {
  RECT shown = {}, main = {};
  // The rectangle has to be taken while the dialog is open. The tolerance of 1.0 allows for a
  // centre that falls between two pixels.
  Run({RunCode([&](HWND d) { GetWindowRect(d, &shown); })}, IDCANCEL);
  ASSERT_TRUE(GetWindowRect(host->main_window, &main));
  EXPECT_NEAR((shown.left + shown.right) / 2.0, (main.left + main.right) / 2.0, 1.0);
  EXPECT_NEAR((shown.top + shown.bottom) / 2.0, (main.top + main.bottom) / 2.0, 1.0);
}

TEST_F(PlanGraphicsSettings, TheUsersDefaultCopyIsSavedAndLoadedAndABadCopyIsRefused) {
  settings.current_field = 3;
  settings.second_size = 2.5;
  // The button writes the file at once, so Cancel does not take the saved copy back.
  Run({ClickOn(1121)}, IDCANCEL);
  EXPECT_EQ(settings.change_marker, 255) << "the mark put back after the write";
  ASSERT_NE(GetFileAttributesA(UserCopy().c_str()), INVALID_FILE_ATTRIBUTES);

  // Both values now differ from the saved ones, 2.5 and 0, so finding those again proves that they
  // came from the file.
  settings.second_size = 1.0;
  settings.cable_type_check_state = 1;
  Run({ClickOn(1122)}, IDOK);
  EXPECT_DOUBLE_EQ(settings.second_size, 2.5);
  EXPECT_EQ(settings.current_field, 3) << "the current field kept";
  EXPECT_EQ(settings.cable_type_check_state, 0);
  EXPECT_EQ(settings.change_marker, 1);

  // A copy cut short, and one of a newer version: refused, the record unchanged.
  const std::string whole = ReadWholeFile(UserCopy().c_str());
  // The copy is exactly as long as the record in memory, which is what lets the load notice a file
  // cut short.
  ASSERT_EQ(whole.size(), sizeof settings);
  std::string newer = whole;
  // Overwrites the version text, which starts at the second byte; the six bytes are its five
  // characters and the terminator.
  memcpy(&newer[1], "V99.0", 6);
  for (const std::string& bad : {whole.substr(0, 9000), newer}) {
    ASSERT_TRUE(WriteWholeFile(UserCopy().c_str(), bad));
    // 1.5 differs from the 2.5 in both bad files, so a load that copied even part of the record
    // before refusing would show up in the comparison.
    settings.second_size = 1.5;
    const ProjectSettingsRecord before = settings;
    EXPECT_EQ(LoadUserProjectSettingsCopy(), -1);
    EXPECT_EQ(memcmp(&settings, &before, sizeof settings), 0);
  }
}

}  // namespace
}  // namespace schemoratest
