// The designation signs of the open project: an emptied sign keeps its sign, the grid mode and
// the cross-reference format, the offset distance's limits and spin steps, the suffix switched off
// with both suffix signs empty, the line chooser with the host's slot put back, the user default,
// a read-only project, and an accepted dialog saved to the project while a cancelled one is not.
#include <gtest/gtest.h>

#include <string.h>

#include <hubrix/state_files.h>
#include <drawcore/testing.h>

#include "common/project/project_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"
#include "signs/designation_signs.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Scripts the designation signs dialog and checks what it leaves in the settings record, in the
// project's copy on disk and in the count of beeps. Signs() queues the closing button with a list
// of control actions and then opens the dialog, so a test reads the results as soon as it returns.
// Values that exist only while the dialog is open are read by a RunCode action inside the list.
// The tests share the fixture's settings record, and those that need a fresh start within one test
// set the defaults again between two openings.
class DesignationSignsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithDefaultSettings();
  }
  void TearDown() override {
    // The chooser's answer and line style are set outside the fixture's own records, and the style
    // is given as a pointer to a local of the test. Both go back to 0 and null so that the next
    // test does not meet them.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserLineStyle(nullptr);
    SetvaneFixture::TearDown();
  }
  // The answer has to be queued before the opening call, because the dialog runs inside that call.
  void Signs(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetAlfaBox", button, actions);
    setvane::OpenDesignationSignsSettings(mainWindow);
  }
  // Sends the notification an edit gives when it loses the focus, so that the distance check runs
  // at this place in the action list, before the next action reads the edit.
  static standin::ui::ControlAction LeaveDistance() {
    return RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(32108, EN_KILLFOCUS), 0); });
  }
  // Tests only that the file exists, not what it holds.
  bool ProjectCopyWritten() { return GetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Sta") != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(DesignationSignsTest, AnEmptiedSignEditKeepsItsSignAndANewCharacterReplacesIt) {
  // Two edits are emptied with different results: 6001 is a required sign and keeps '=', while
  // 32110 is optional and becomes 0.
  Signs(IDOK, {TypeText(6001, ""), TypeText(6003, "#"), TypeText(32110, "")});
  EXPECT_EQ(settings.field_sign, '=');
  EXPECT_EQ(settings.device_sign, '#');
  EXPECT_EQ(settings.sub_device_terminal_separator, 0) << "an optional sign may be emptied";
  EXPECT_TRUE(ProjectCopyWritten()) << "the accepted dialog's record is saved to the project";
}

TEST_F(DesignationSignsTest, ModeTwoLimitsTheCrossReferenceFormat) {
  struct Case {
    int format, expected;
  };
  // With mode 2 a format above 1 becomes 1, so 2 and 5 both end as 1, while 1 and 0 stay.
  for (const Case& c : {Case{2, 1}, Case{5, 1}, Case{1, 1}, Case{0, 0}}) {
    // The case before has left mode 2 in the record, so the defaults are set again before the
    // format is put in.
    SetDesignationSignDefaults();
    settings.cross_reference_format = c.format;
    Signs(IDOK, {ClickOn(32102)});
    EXPECT_EQ(settings.cross_reference_mode, 2) << c.format;
    EXPECT_EQ(settings.cross_reference_format, c.expected) << c.format;
  }
  // A mode stored as "-" is mode 1.
  settings.cross_reference_mode = '-';
  // No control is touched, so the change from '-' to 1 comes from opening and accepting alone.
  Signs(IDOK, {});
  EXPECT_EQ(settings.cross_reference_mode, 1);
}

TEST_F(DesignationSignsTest, TheDistanceIsLimitedWithABeepAndTheSpinsStopAtTheLimits) {
  std::string shown;
  const int beeps = Beeps();
  // The shown text is read after the focus has left the edit and before OK, so it proves that the
  // edit itself is corrected to 1.00, not just the stored number.
  Signs(IDOK, {TypeText(32108, "1.5"), LeaveDistance(), RunCode([&](HWND d) { shown = Item(d, 32108); })});
  EXPECT_EQ(shown, "1.00");
  EXPECT_EQ(settings.offset_line_distance, 1.0);
  EXPECT_EQ(Beeps(), beeps + 1);

  // 0.95 up reaches 1 exactly: no beep, the up button goes grey; down from 0.05 reaches 0.
  struct Case {
    double from;
    int button;
    double to;
    int beep;
    int greyed;
  };
  // One press moves the distance by 0.05. From 0.95 and 0.05 it lands on a limit and the pressed
  // button goes grey. From 0.5 it gives 0.55, and the 0 in the last column means that no grey
  // button is expected.
  const Case kCases[] = {{0.95, 32208, 1.0, 0, 32208}, {0.05, 32308, 0.0, 0, 32308}, {0.5, 32208, 0.55, 0, 0}};
  for (const Case& c : kCases) {
    settings.offset_line_distance = c.from;
    bool grey = false;
    const int before = Beeps();
    // One press of the spin button (held, it repeats on its timer).
    Signs(IDOK, {RunCode([&](HWND d) {
                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
                   grey = c.greyed && !IsWindowEnabled(GetDlgItem(d, c.greyed));
                 })});
    // Steps of 0.05 have no exact binary form, so the result is compared with a tolerance.
    EXPECT_NEAR(settings.offset_line_distance, c.to, 1e-9) << c.from;
    EXPECT_EQ(Beeps(), before + c.beep) << c.from;
    EXPECT_EQ(grey, c.greyed != 0) << c.from;
  }
}

TEST_F(DesignationSignsTest, BothSuffixSignsEmptySwitchTheSuffixOffOnOk) {
  Signs(IDOK, {TypeText(32104, ""), TypeText(32105, "")});
  EXPECT_EQ(settings.level_suffix_switch, 0);
  // The first dialog has stored two empty signs and the switch at 0. Without the defaults the
  // second one would start with the suffix already off.
  SetDesignationSignDefaults();
  Signs(IDOK, {TypeText(32104, "")});
  EXPECT_EQ(settings.level_suffix_switch, 1) << "one suffix sign left keeps the suffix";
}

TEST_F(DesignationSignsTest, TheLineChooserPutsTheHostsSlotBackAcceptedOrNot) {
  // The two styles differ in each number, so a style left in the wrong place shows up in the
  // comparisons.
  const LineStyleData hostOwn = {7, 8, 9};
  const LineStyleData chosen = {4, 5, 6};
  host->drawing_settings->currentLineStyle = hostOwn;
  DrawcoreSetChooserLineStyle(&chosen);
  DrawcoreSetChooserAnswer(1);
  Signs(IDOK, {ClickOn(32107)});
  EXPECT_EQ(memcmp(&settings.offset_line_style, &chosen, sizeof chosen), 0);
  EXPECT_EQ(memcmp(&host->drawing_settings->currentLineStyle, &hostOwn, sizeof hostOwn), 0);
  // Answer 0 stands for a cancelled chooser: the stored style must stay, and the host's slot must
  // again hold 7, 8, 9.
  DrawcoreSetChooserAnswer(0);
  const LineStyleData kept = settings.offset_line_style;
  Signs(IDOK, {ClickOn(32107)});
  EXPECT_EQ(memcmp(&settings.offset_line_style, &kept, sizeof kept), 0);
  EXPECT_EQ(memcmp(&host->drawing_settings->currentLineStyle, &hostOwn, sizeof hostOwn), 0);
}

TEST_F(DesignationSignsTest, CancelKeepsTheStoredRecordAndSavesNothing) {
  // Both a typed sign and a clicked control are changed before Cancel, and neither may reach the
  // record.
  Signs(IDCANCEL, {TypeText(6002, "*"), ClickOn(32103)});
  EXPECT_FALSE(ProjectCopyWritten());
  EXPECT_EQ(settings.place_sign, '+');
  EXPECT_EQ(settings.level_suffix_switch, 1);
  // The next opening starts from the record as stored.
  std::string place;
  // A second opening shows whether the cancelled "*" was kept somewhere between the two dialogs.
  Signs(IDCANCEL, {RunCode([&](HWND d) { place = Item(d, 6002); })});
  EXPECT_EQ(place, "+");
}

TEST_F(DesignationSignsTest, TheUserDefaultIsWrittenEvenUnchangedAndReadBackKeepingTheField) {
  settings.field_sign = '%';
  settings.change_marker = 255;
  // Button 1121 writes the file at once, so the user default exists although the dialog is then
  // cancelled.
  Signs(IDCANCEL, {ClickOn(1121)});
  EXPECT_TRUE(root->Exists("ZarvoWin32/UserSettings/Project.Sta"));
  EXPECT_EQ(settings.change_marker, 255) << "the marker is put back after the forced write";
  // The sign in memory goes back to '=', so a '%' seen later can only have come from the file.
  settings.field_sign = '=';
  settings.change_marker = 255;
  char shown[4] = {0};
  int field = 0;
  // The order of the actions matters: field 7 is set just before button 1122 reads the file over
  // the record, and the last action notes the field before putting it back to 1 for the closing.
  Signs(IDOK, {RunCode([&](HWND) { settings.current_field = 7; }), ClickOn(1122), RunCode([&](HWND d) {
                 GetDlgItemTextA(d, 6001, shown, sizeof shown);
                 field = settings.current_field;
                 settings.current_field = 1;
               })});
  EXPECT_STREQ(shown, "%");
  EXPECT_EQ(field, 7) << "the current field survives the read";
  EXPECT_EQ(settings.field_sign, '%');
}

TEST_F(DesignationSignsTest, AReadOnlyProjectShowsTheSignsButAllowsNoChange) {
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_READONLY);
  // Both start as true, so the test also fails if the action in the dialog never runs.
  bool ok = true, edit = true;
  Signs(IDCANCEL, {RunCode([&](HWND d) {
    ok = IsWindowEnabled(GetDlgItem(d, IDOK));
    edit = IsWindowEnabled(GetDlgItem(d, 6001));
  })});
  // Windows refuses to delete or overwrite a read-only file, so the attribute is taken off before
  // the fixture is torn down.
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(edit);
}

}  // namespace
}  // namespace setvanetest
