// The chart dialog "AramTablaBox": each option box flips its switch of the project settings and
// marks the record changed, the sub-device details show only under their master switch, the
// settings buttons beep while their switch is off, and the report name edit takes at most 20
// characters and refuses a path with a beep.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "chart_fixture.h"
#include "run/chart_dialog.h"

namespace chartixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Copies the four bytes out with memcpy because the offsets used here, such as 3905 and 262, are
// not multiples of four, so a read through an int32_t pointer could be misaligned. Nothing checks
// the range: `at` must leave four bytes inside the record.
int32_t WordAt(const ProjectSettingsRecord& s, size_t at) {
  int32_t v = 0;
  memcpy(&v, reinterpret_cast<const char*>(&s) + at, 4);
  return v;
}

class ChartDialog : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    EnterForCommands();
  }
  // The length stops at 21, so a field without a terminator is not read past that many characters.
  std::string ReportName() { return std::string(settings.device_report_name, strnlen(settings.device_report_name, 21)); }
};

TEST_F(ChartDialog, EachOptionBoxFlipsItsSwitchAndMarksTheRecord) {
  struct Case {
    int control;
    size_t byte;
    int32_t before, after;
  };
  // Both directions are covered: 10504 goes from 1 to 0, the others switch on. For 32109 the word
  // 6 (binary 110) becomes 7 (binary 111).
  const Case cases[] = {
      {1103, 3905, 0, 1}, {10504, 4064, 1, 0}, {1514, 262, 0, 1}, {1817, 124, 0, 1},
      {32109, 15235, 6, 7},  // bit 0 only; the word's other bits stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    memcpy(reinterpret_cast<char*>(&settings) + c.byte, &c.before, 4);
    // A start value other than 1, so the 1 expected below can only come from the toggle.
    settings.change_marker = 255;
    EXPECT_TRUE(chartix::ToggleChartOption(settings, c.control));
    EXPECT_EQ(WordAt(settings, c.byte), c.after);
    EXPECT_EQ(settings.change_marker, 1);
  }
  // The loop left the marker at 1; set back to 255, it shows that a refused control leaves it
  // alone.
  settings.change_marker = 255;
  EXPECT_FALSE(chartix::ToggleChartOption(settings, 1815)) << "the report name is no option box";
  EXPECT_EQ(settings.change_marker, 255);
}

TEST_F(ChartDialog, TheSubDeviceDetailsShowOnlyUnderTheirMasterSwitch) {
  settings.ListSubDevices = 0;
  // The detail's own switch is on, so only the master switch can hide it.
  settings.SubDeviceCostDataDescription = 1;
  EXPECT_FALSE(chartix::ChartOptionShown(settings, 12003));
  EXPECT_FALSE(chartix::ChartControlEnabled(settings, 12003));
  settings.ListSubDevices = 1;
  EXPECT_TRUE(chartix::ChartOptionShown(settings, 12003));
  // Enabling needs just the master switch, while showing needs the control's own switch too: 12004
  // is enabled here and still not shown.
  EXPECT_TRUE(chartix::ChartControlEnabled(settings, 12004));
  EXPECT_FALSE(chartix::ChartOptionShown(settings, 12004)) << "its own switch is off";
}

TEST_F(ChartDialog, TheDialogKeepsItsChangesAndTheSettingsButtonsBeepWhileTheirSwitchIsOff) {
  settings.device_state_marking = 0;
  settings.ListUnplacedDevices = 0;
  // Starts true, so the false expected at the end proves that the queued action ran.
  bool detailShown = true;
  // The answer is queued first and played while Command(13501) runs, so the switches set in
  // between are already in force when the dialog opens.
  standin::ui::AnswerNextDialog("AramTablaBox", IDCANCEL,
                                {ClickOn(1103), RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 32107, 0); }),
                                 RunCode([&detailShown](HWND d) { detailShown = IsDlgButtonChecked(d, 12003) != 0; })});
  settings.ListSubDevices = 0;
  settings.SubDeviceCostDataDescription = 1;
  EXPECT_EQ(Command(13501), 0);
  EXPECT_EQ(settings.ListUnplacedDevices, 1) << "Cancel keeps the changes";
  EXPECT_TRUE(Logged("MessageBeep MB_OK")) << "32107 with its switch off";
  EXPECT_FALSE(detailShown) << "12003 shown off while 12002 is off";
}

TEST_F(ChartDialog, TheReportNameEditTakesAPlainNameOfAtMostTwentyCharacters) {
  snprintf(settings.device_report_name, sizeof settings.device_report_name, "Tables");
  struct Case {
    const char* typed;
    const char* kept;
    bool beep;
  };
  // Too long a name is cut without a beep: of 26 letters the first 20, a to t, stay. A path is
  // refused whole and the earlier name remains.
  const Case cases[] = {
      {"Charts", "Charts", false},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst", false},
      {"..\\x", "Tables", true},
      {"C:x", "Tables", true},
      {"a/b", "Tables", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts from "Tables" again, otherwise a refused path would be compared with the
    // name kept by the case before.
    snprintf(settings.device_report_name, sizeof settings.device_report_name, "Tables");
    // Without this, the beep of one refused path would also satisfy the next case.
    standin::ClearCallLog();
    standin::ui::AnswerNextDialog("AramTablaBox", IDOK, {TypeText(1815, c.typed)});
    EXPECT_EQ(Command(13501), 0);
    EXPECT_EQ(ReportName(), c.kept);
    EXPECT_EQ(Logged("MessageBeep"), c.beep);
  }
}

}  // namespace
}  // namespace chartixtest
