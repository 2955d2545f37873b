// "SetTablaGrafBox" from the chart dialog's button 2000: Cancel puts the settings record back byte
// for byte after the defaults changed it, a size typed below 10 is pulled to 10.0 with a beep when
// the edit is left, the Set choice enables the size or the separator, OK writes the [CableTable]
// options to the project's "UserSettings.ini", and without the save permission OK and the default
// buttons are disabled. "DeviceFunctionTableSet" from the chart dialog's button 32110: a width typed
// above 80 is 80 at once, the controls follow the table's switch, and OK without a change leaves the
// record's change mark.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "chart_fixture.h"
#include "libs/chartsettings/table_graphic_settings.h"
#include "libs/chartsettings/table_settings.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr char kProjectIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

class TableGraphicsDialog : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    EnterForCommands();
    ond->project_writable = 1;
    chartsettings::ResetCableTableSettingsLoaded(0);
  }
  // The dialog opened from the chart dialog, the actions played, the dialog ended with the button.
  void Run(std::vector<standin::ui::ControlAction> actions, INT_PTR button) {
    standin::ui::AnswerNextDialog("AramTablaBox", IDCANCEL,
                                  {RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 2000, 0); })});
    standin::ui::AnswerNextDialog("SetTablaGrafBox", button, std::move(actions));
    Command(13501);
  }
  static std::string Ini(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("CableTable", key, "<none>", text, sizeof text, kProjectIni);
    return text;
  }
};

TEST_F(TableGraphicsDialog, CancelAfterTheDefaultsLeavesTheRecordAsItWas) {
  settings.device_table_text_styles[2].TextHeigth = 7.5;  // not the default
  settings.change_marker = 255;
  const ProjectSettingsRecord before = settings;
  bool markedInside = false;
  Run({ClickOn(1120), RunCode([&](HWND) { markedInside = settings.change_marker == 1; })}, IDCANCEL);
  EXPECT_TRUE(markedInside) << "1120 marks the record changed";
  EXPECT_EQ(memcmp(&settings, &before, sizeof settings), 0) << "the whole record back";
  EXPECT_EQ(chartsettings::EditedCableTableSettings().size_all, 34.0);
}

TEST_F(TableGraphicsDialog, ASizeBelowTenBecomesTenWithABeepWhenTheEditIsLeft) {
  std::string shown;
  Run({TypeText(32310, "5"),
       RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(32310, EN_KILLFOCUS), 0); }),
       RunCode([&](HWND d) {
         char text[16] = {0};
         GetDlgItemTextA(d, 32310, text, sizeof text);
         shown = text;
       })},
      IDOK);
  EXPECT_EQ(shown, "10.0");
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_EQ(Ini("Size-All"), "10.000000") << "OK writes the size for all fields";
  EXPECT_EQ(Ini("Valid"), "1");
}

TEST_F(TableGraphicsDialog, TheSetChoiceEnablesTheSizeOrTheSeparator) {
  struct Case { int button; bool size, separator, up; };
  const Case kCases[] = {{32110, true, false, true}, {32111, false, false, false}, {32112, false, true, false}};
  for (const Case& c : kCases) {
    bool size = false, separator = false, up = false;
    Run({ClickOn(c.button), RunCode([&](HWND d) {
           size = IsWindowEnabled(GetDlgItem(d, 32310)) != 0;
           separator = IsWindowEnabled(GetDlgItem(d, 32313)) != 0;
           up = IsWindowEnabled(GetDlgItem(d, 32212)) != 0;
         })},
        IDCANCEL);
    EXPECT_EQ(size, c.size) << c.button;
    EXPECT_EQ(separator, c.separator) << c.button;
    EXPECT_EQ(up, c.up) << c.button << ": the spins follow the size";
  }
}

// The current field's own triple: OK writes "Valid-1" = 1 with the field's keys.
TEST_F(TableGraphicsDialog, OkWritesTheFieldsOwnOptions) {
  Run({ClickOn(32113), ClickOn(32112), TypeText(32313, " - ")}, IDOK);
  EXPECT_EQ(Ini("Valid"), "0");
  EXPECT_EQ(Ini("Valid-1"), "1");
  EXPECT_EQ(Ini("Set-1"), "2");
  EXPECT_EQ(Ini("Separator-1"), " - ") << "read back with the blanks at its ends";
}

TEST_F(TableGraphicsDialog, WithoutTheSavePermissionOkAndTheDefaultsAreDisabled) {
  ond->project_writable = 0;
  std::vector<int> enabled;
  Run({RunCode([&](HWND d) {
        for (int id : {IDOK, 1120, 1121, 1122}) enabled.push_back(IsWindowEnabled(GetDlgItem(d, id)) != 0);
      })},
      IDCANCEL);
  EXPECT_EQ(enabled, (std::vector<int>{0, 0, 1, 0})) << "saving the user defaults stays";
}

class FunctionTableDialog : public TableGraphicsDialog {
 protected:
  void Run(std::vector<standin::ui::ControlAction> actions, INT_PTR button) {
    standin::ui::AnswerNextDialog("AramTablaBox", IDCANCEL,
                                  {RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 32110, 0); })});
    standin::ui::AnswerNextDialog("DeviceFunctionTableSet", button, std::move(actions));
    Command(13501);
  }
};

TEST_F(FunctionTableDialog, AWidthAboveEightyIsEightyAtOnce) {
  settings.device_function_table_flags = 0x3;  // on, fixed width
  settings.device_function_table_width = 40;
  bool up = true;
  std::string shown;
  Run({TypeText(32106, "100"), RunCode([&](HWND d) { up = IsWindowEnabled(GetDlgItem(d, 32206)) != 0; }),
       RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(32106, EN_KILLFOCUS), 0); }),
       RunCode([&](HWND d) {
         char text[16] = {0};
         GetDlgItemTextA(d, 32106, text, sizeof text);
         shown = text;
       })},
      IDOK);
  EXPECT_FALSE(up) << "the up button at 80";
  EXPECT_EQ(shown, "80 [mm]");
  EXPECT_EQ(settings.device_function_table_width, 80);
  EXPECT_EQ(settings.change_marker, 1);
}

TEST_F(FunctionTableDialog, TheControlsFollowTheTablesSwitch) {
  struct Case { int32_t flags; bool enabled; int32_t after; const char* why; };
  const Case kCases[] = {
      {0x1, true, 0x3, "on: the fixed width is chosen"},
      {0x0, false, 0x0, "off: the radio buttons do nothing"},
  };
  for (const Case& c : kCases) {
    settings.device_function_table_flags = c.flags | 0x100;  // a bit of the record beside the dialog's
    bool radios = false, width = false;
    Run({RunCode([&](HWND d) {
           radios = IsWindowEnabled(GetDlgItem(d, 32105)) != 0;
           width = IsWindowEnabled(GetDlgItem(d, 32106)) != 0;
         }),
         RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(32105, BN_CLICKED), 0); })},
        IDOK);
    EXPECT_EQ(radios, c.enabled) << c.why;
    EXPECT_FALSE(width) << c.why << ": no fixed width yet";
    EXPECT_EQ(settings.device_function_table_flags, c.after | 0x100) << c.why;
  }
}

TEST_F(FunctionTableDialog, OkWithoutChangesLeavesTheChangeMark) {
  settings.device_function_table_flags = 0x1;
  settings.change_marker = 255;
  Run({}, IDOK);
  EXPECT_EQ(settings.change_marker, 255);
}

}  // namespace
}  // namespace chartixtest
