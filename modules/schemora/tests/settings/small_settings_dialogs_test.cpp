// The small settings dialogs played through the UI script in the entered module: the type change
// options' keys in User.ini, the two symbol-or-box scopes and the tooltip record.
#include <string>

#include <hubrix/tooltips.h>
#include <standin/ui_script.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "devices/type_change_matching.h"
#include "frame/frame_fixture.h"
#include "libs/circuitsettings/small_settings_dialogs.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace circuitsettings;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The tests queue a script for a dialog, open it through its own Show function and compare three
// things: the value returned, the state kept in memory, and what went out, either as keys in the
// ini files or as calls recorded by the hubrix double. The state in memory outlives a dialog, so
// the fixture resets it before each test. Keys are read with an empty default, so an empty text
// stands for a key that was not written; several tests rely on this to prove that unchanged values
// stay out of the file.
std::string IniText(const char* file, const char* section, const char* key) {
  char text[64] = {};
  GetPrivateProfileStringA(section, key, "", text, sizeof text, file);
  return text;
}

class SmallSettingsDialogs : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    // Dropped both here and in TearDown, so that flags one test has loaded or changed don't reach
    // the next.
    ForgetDeviceTypeChangeSettings();
    SymbolOrBoxSettings() = SymbolOrBoxScopes();  // as a freshly loaded module has them
  }
  void TearDown() override {
    ForgetDeviceTypeChangeSettings();
    FrameFixture::TearDown();
  }
  std::string TypeChangeKey(const char* key) { return IniText(common::UserIniPath(), "DeviceTypeChange", key); }
  // The enabled state of the four option boxes, as "1101".
  static std::string Enabled(HWND dialog) {
    std::string out;
    // The position in the string is the id less 32101: "1100" means that 32103 and 32104 are
    // disabled.
    for (int id = 32101; id <= 32104; ++id) out += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
    return out;
  }
  // In these records numbers[1] is the text colour and numbers[2] the delay in milliseconds.
  std::vector<hubrix_double::Call> ToolTipRecords() { return hubrix_double::CallsOf("SetToolTipMod"); }
};

TEST_F(SmallSettingsDialogs, TypeChangeOptionsFollowTheirEnablingChain) {
  // Read before the dialog opens, while no key exists yet; 15 is all four flag bits set.
  EXPECT_EQ(LoadDeviceTypeChangeMode(), 15) << "a missing section sets all four flags";
  std::string seen[3];
  // 32103 clears FrameSame, then 32102 clears FrameID and disables both boxes after it. Clicking
  // 32102 again enables 32103, but 32104 stays disabled because it also depends on FrameSame,
  // which is still clear.
  AnswerNextDialog("SetDeviceTypeChangeModeBox", IDOK,
                   {RunCode([&](HWND d) { seen[0] = Enabled(d); }), ClickOn(32103), ClickOn(32102),
                    RunCode([&](HWND d) { seen[1] = Enabled(d); }), ClickOn(32102),
                    RunCode([&](HWND d) { seen[2] = Enabled(d); })});
  EXPECT_EQ(circuitsettings::ShowDeviceTypeChangeModeBox(MainWindow()), 1);
  EXPECT_EQ(seen[0], "1111");
  EXPECT_EQ(seen[1], "1100") << "without FrameID neither FrameSame nor FrameReference";
  EXPECT_EQ(seen[2], "1110") << "FrameID back enables FrameSame only (it is clear)";
  // A cleared flag is stored as "-".
  EXPECT_EQ(TypeChangeKey("FrameSame"), "-");
  EXPECT_EQ(TypeChangeKey("Connects"), "") << "an unchanged flag is not written";
  // Only FrameSame is gone from the 15. FrameReference keeps its flag although its box ended up
  // disabled: disabling a box doesn't clear its value.
  EXPECT_EQ(LoadDeviceTypeChangeMode(), 15 & ~kMatchFrameSame) << "the type change reads the new flags";
}

TEST_F(SmallSettingsDialogs, CancelledTypeChangeOptionsAreNotWrittenByALaterOk) {
  // Two flags are toggled and thrown away. If they stayed in the working copy, the OK below, given
  // without a click, would find a difference and write both keys.
  AnswerNextDialog("SetDeviceTypeChangeModeBox", IDCANCEL, {ClickOn(32101), ClickOn(32102)});
  EXPECT_EQ(circuitsettings::ShowDeviceTypeChangeModeBox(MainWindow()), 0);
  EXPECT_EQ(DeviceTypeChangeWorkingFlags(), 15) << "Cancel resets the working copy";
  bool shown = false;
  AnswerNextDialog("SetDeviceTypeChangeModeBox", IDOK,
                   {RunCode([&](HWND d) { shown = IsDlgButtonChecked(d, 32101) == BST_CHECKED; })});
  EXPECT_EQ(circuitsettings::ShowDeviceTypeChangeModeBox(MainWindow()), 1);
  EXPECT_TRUE(shown) << "the dialog opens on the committed flags";
  // Empty keys together with a mode still at 15 show that the second OK had nothing to write.
  EXPECT_EQ(TypeChangeKey("Connects"), "");
  EXPECT_EQ(TypeChangeKey("FrameID"), "");
  EXPECT_EQ(LoadDeviceTypeChangeMode(), 15);
}

TEST_F(SmallSettingsDialogs, SymbolOrBoxWritesOnlyTheChangedScopeAndEndsWithSix) {
  ond->project_version_code = 38;
  // The user's scope starts at 0x2 and is expected to end at 0x5, so an unchanged file can't pass
  // for a written one.
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x2);
  bool projectOff = false;
  AnswerNextDialog("SetSymbolBoxPartUsedBox", IDOK,
                   {RunCode([&](HWND d) {
                      // The project's group is sampled before any click: 32104 is off, and 32105
                      // is checked but disabled.
                      projectOff = IsDlgButtonChecked(d, 32104) == BST_UNCHECKED &&
                                   IsDlgButtonChecked(d, 32105) == BST_CHECKED && !IsWindowEnabled(GetDlgItem(d, 32105));
                    }),
                    ClickOn(32104), ClickOn(32106), ClickOn(32107), ClickOn(32109)});
  EXPECT_EQ(ShowSymbolBoxPartUsedBox(MainWindow()), 6);
  EXPECT_TRUE(projectOff) << "outside version code 39 the project's group starts at 2 (off, symbols)";
  const SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  // Index 0 is the project's scope and index 1 the user's. The project's value has changed in
  // memory, yet the check below finds no key in the project's file.
  EXPECT_EQ(s.current[0], 0x1 | 0x4);
  char projectFile[MAX_PATH];
  BuildUserSettingsIniPath(projectFile, sizeof projectFile, 0);
  EXPECT_EQ(IniText(projectFile, "SymbolOrBox", "Switch"), "") << "nothing written for the project's scope";
  EXPECT_EQ(ReadSymbolOrBoxSetting(common::UserIniPath()), 0x1 | 0x4) << "the user's scope written";
  EXPECT_EQ(s.stored[1], 0x1 | 0x4);

  // The click changes the user's scope again, but Cancel has to bring current[1] back from the
  // stored value and leave the file at 5.
  AnswerNextDialog("SetSymbolBoxPartUsedBox", IDCANCEL, {ClickOn(32107)});
  EXPECT_EQ(ShowSymbolBoxPartUsedBox(MainWindow()), IDCANCEL);
  EXPECT_EQ(SymbolOrBoxSettings().current[1], 0x1 | 0x4) << "Cancel puts the stored value back";
  EXPECT_EQ(ReadSymbolOrBoxSetting(common::UserIniPath()), 0x1 | 0x4);
}

TEST_F(SmallSettingsDialogs, TheSymbolOrBoxQuestionsSettingsButtonFixesTheChoice) {
  ond->project_version_code = 38;
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x2);
  // In the question the user opens the settings, fixes boxes for himself, and answers symbols.
  AnswerNextDialog("OnlySymbolBoxPartUsedBox", IDOK, {ClickOn(32135), ClickOn(32101)});
  // This dialog opens in the middle of the question's script, from the click on 32135, so its
  // answer is queued second. Once it closes, the question's script goes on with 32101.
  AnswerNextDialog("SetSymbolBoxPartUsedBox", IDOK, {ClickOn(32107), ClickOn(32109)});
  // The question itself is answered with symbols, but the setting fixed to boxes a moment earlier
  // takes precedence, hence 7.
  EXPECT_EQ(AskSymbolOrBoxParts(MainWindow()), 7) << "the setting fixed meanwhile decides: boxes";
  EXPECT_EQ(standin::ui::Pending(), 0u);
  // The nested dialog's OK writes the user's scope to the file, from 0x2 to 0x5.
  EXPECT_EQ(ReadSymbolOrBoxSetting(common::UserIniPath()), 0x1 | 0x4);
}

TEST_F(SmallSettingsDialogs, ToolTipDelayIsKeptInItsRangeWithABeep) {
  struct Case {
    const char* typed;
    int applied;
    // Both bounds belong to the range: 10 passes without a beep, while 5 is raised to 10 and 20000
    // is lowered to 10000 with one beep each.
    int beeps;
  } const kCases[] = {{"5", 10, 1}, {"20000", 10000, 1}, {"300", 300, 0}, {"10", 10, 0}};
  for (const Case& c : kCases) {
    // Drops the calls recorded for the previous case, so the last record below belongs to this
    // one.
    hubrix_double::Reset();
    const int beeps = CountLogged("MessageBeep");
    std::string shown;
    AnswerNextDialog("SetToolTipMode", IDOK,
                     {TypeText(32101, c.typed), FocusOn(32102), RunCode([&](HWND d) {
                        char t[32] = {};
                        GetDlgItemTextA(d, 32101, t, sizeof t);
                        shown = t;
                      })});
    EXPECT_EQ(ShowToolTipModeBox(MainWindow()), 1) << c.typed;
    // Fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(ToolTipRecords().empty()) << c.typed;
    EXPECT_EQ(ToolTipRecords().back().numbers[2], c.applied) << c.typed;
    EXPECT_EQ(shown, std::to_string(c.applied) + " [msec]") << c.typed;
    EXPECT_EQ(CountLogged("MessageBeep") - beeps, c.beeps) << c.typed;
  }
}

TEST_F(SmallSettingsDialogs, ToolTipSpinsStopAtTheBoundsAndCancelRestoresTheLook) {
  // The trace of delays: leaving the edit applies 750, 32103 goes to 10000, 32201 tries to go
  // above and stays there with a beep, 32102 goes to 10, and 32301 tries to go below and stays
  // with the second beep.
  AnswerNextDialog("SetToolTipMode", IDOK, {ClickOn(32103), ClickOn(32201), ClickOn(32102), ClickOn(32301)});
  const int beeps = CountLogged("MessageBeep");
  ShowToolTipModeBox(MainWindow());
  std::vector<long long> delays;
  for (const hubrix_double::Call& c : ToolTipRecords()) delays.push_back(c.numbers[2]);
  EXPECT_EQ(delays, (std::vector<long long>{750, 10000, 10000, 10, 10}))
      << "leaving the edit applies its delay; each click applies once";
  EXPECT_EQ(CountLogged("MessageBeep") - beeps, 2) << "a spin past either bound beeps";

  hubrix_double::Reset();
  // Prepares the double's colour choice, which the click on 32107 asks for: the result 0 comes
  // with the colour 0x00123456.
  hubrix_double::SetResult("SetColor", 0);
  hubrix_double::SetResult("SetColor.colour", 0x00123456);
  AnswerNextDialog("SetToolTipMode", IDCANCEL, {ClickOn(32107)});
  EXPECT_EQ(ShowToolTipModeBox(MainWindow()), 0);
  const std::vector<hubrix_double::Call> applied = ToolTipRecords();
  // The check below reads the last record but one, so at least two are needed: the new colour as
  // applied, then the old record put back by Cancel.
  ASSERT_GE(applied.size(), 2u);
  EXPECT_EQ(applied[applied.size() - 2].numbers[1], 0x00123456) << "the new text colour applied at once";
  EXPECT_EQ(applied.back().numbers, (std::vector<long long>{0xE8FCF8, 0xA6, 750})) << "Cancel applies the old record";
}

}  // namespace
}  // namespace schemoratest
