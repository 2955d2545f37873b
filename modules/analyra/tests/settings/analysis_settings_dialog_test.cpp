// The analysis settings dialogs opened from the main analysis dialog on the module's templates:
// 1823 opens "SetElemzesBox" and its Cancel puts the record back byte for byte, also what was
// changed in "CableSignWriteModBox" meanwhile; its OK keeps the change and the main dialog shows
// the record again; 2002 opens "CableSignWriteModBox", whose 2048 disables the dependent controls
// and whose defaults keep the circuit module's bits; the preview paints the designation only while
// bit 1 is set.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/base/user_ini.h"
#include "dialog/analysis_dialog_fixture.h"
#include "libs/analysissettings/gland_selection.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "records/project_settings_record.h"
#include "shell/analysis_module.h"

namespace analyra {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class AnalysisSettingsDialogTest : public AnalysisDialogFixture {
 protected:
  void SetUp() override {
    AnalysisDialogFixture::SetUp();
    settings.merge_level_kind2 = 2;
    settings.cable_sign_mode = 0x1000 | 0x1;
    dialog = CreateDialogParamA(resources, "ApplDialogBox", mainWindow, AnalysisDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    if (dialog) DestroyWindow(dialog);
    AnalysisDialogFixture::TearDown();
  }
  void Press(int control) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }
  static bool Enabled(HWND d, int control) { return IsWindowEnabled(GetDlgItem(d, control)) != FALSE; }
  // The texts of the preview item's last painting (each starts with the device sign "+S1"; what
  // the item drew through its dialog's drawing context adds to the painting before it).
  static std::vector<std::string> PreviewTexts(HWND d) {
    std::vector<std::string> out;
    for (const auto& op : standin::gdi::WindowPainting(GetDlgItem(d, 32101)).ops) {
      if (op.call != standin::gdi::Call::TextOut) continue;
      if (op.text == "+S1") out.clear();
      out.push_back(op.text);
    }
    return out;
  }
  static bool Has(const std::vector<std::string>& texts, const char* text) {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }

  HWND dialog = nullptr;
};

TEST_F(AnalysisSettingsDialogTest, CancelAfterChangesPutsTheRecordBackByteForByte) {
  const ProjectSettingsRecord before = settings;
  standin::ui::AnswerNextDialog("SetElemzesBox", IDCANCEL,
                                {PickRow(6001, 1), ClickOn(6005), ClickOn(32101), ClickOn(32105)});
  standin::ui::AnswerNextDialog("CableSignWriteModBox", IDOK, {ClickOn(32116)});
  Press(1823);
  EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0) << "the merge level, switch, option and cable sign word";
}

TEST_F(AnalysisSettingsDialogTest, OkKeepsTheChangesAndMarksTheRecord) {
  standin::ui::AnswerNextDialog("SetElemzesBox", IDOK, {PickRow(6001, 1), ClickOn(32105)});
  standin::ui::AnswerNextDialog("CableSignWriteModBox", IDOK, {ClickOn(32116)});
  Press(1823);
  EXPECT_EQ(settings.merge_level_kind2, 1);
  EXPECT_EQ(settings.cable_sign_mode, 0x1000 | 0x800) << "2048 set, 1 cleared, 0x1000 kept";
  EXPECT_EQ(settings.change_marker, 1);
}

TEST_F(AnalysisSettingsDialogTest, TickingNoTextsDisablesTheDependentControlsAndTheDefaultsKeepForeignBits) {
  settings.cable_sign_mode = 0x2000 | 0x1000 | 0x1 | 0x4 | 0x10;
  std::vector<std::string> withDesignation, withoutDesignation;
  bool disabled = false, okEnabled = false;
  standin::ui::AnswerNextDialog(
      "CableSignWriteModBox", IDOK,
      {RunCode([&](HWND d) {
         UpdateWindow(GetDlgItem(d, 32101));
         withDesignation = PreviewTexts(d);
       }),
       ClickOn(32116), RunCode([&](HWND d) {
         disabled = !Enabled(d, 32103) && !Enabled(d, 32105) && !Enabled(d, 32107) && !Enabled(d, 32109) &&
                    !Enabled(d, 32114) && !Enabled(d, 32117);
         UpdateWindow(GetDlgItem(d, 32101));
         withoutDesignation = PreviewTexts(d);
       }),
       ClickOn(1120), RunCode([&](HWND d) { okEnabled = Enabled(d, IDOK); })});
  Press(2002);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(Has(withDesignation, "E120V028"));
  EXPECT_TRUE(Has(withDesignation, "SZAMKAtVM"));
  EXPECT_FALSE(Has(withoutDesignation, "E120V028")) << "only while 1 is set";
  EXPECT_TRUE(okEnabled) << "the defaults differ from the record";
  EXPECT_EQ(settings.cable_sign_mode, 0x2000 | 0x1000 | 0x1) << "the defaults set 1 and keep 0x1000 and 0x2000";
}

// A project that may not be written: the settings dialog's OK, defaults and load buttons are off.
TEST_F(AnalysisSettingsDialogTest, AReadOnlyProjectDisablesTheButtonsThatChangeTheRecord) {
  ond->project_writable = 0;
  std::vector<bool> enabled;
  standin::ui::AnswerNextDialog("SetElemzesBox", IDCANCEL, {RunCode([&](HWND d) {
                                  for (int c : {IDOK, 1120, 1122, 1121}) enabled.push_back(Enabled(d, c));
                                })});
  Press(1823);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true})) << "saving the user's defaults stays";
}

// The text style chooser works on the working copy: the chosen style goes into the record on OK,
// and the host's current text attribute is given back.
TEST_F(AnalysisSettingsDialogTest, TheChosenTextStyleGoesIntoTheRecordAndTheHostsAttributeIsGivenBack) {
  settings.cable_sign_mode = 0x10;
  DrawingSettingsBlock* host = common::Module().host->drawing_settings;
  ASSERT_NE(host, nullptr);
  host->currentTextStyle.TextColor = 9;
  TextStyleData chosen = settings.cable_sign_text_style;
  chosen.TextColor = 4;
  DrawcoreSetChooserTextStyle(&chosen);
  DrawcoreSetChooserAnswer(1);
  standin::ui::AnswerNextDialog("CableSignWriteModBox", IDOK, {ClickOn(32107)});
  Press(2002);
  DrawcoreSetChooserTextStyle(nullptr);
  EXPECT_EQ(settings.cable_sign_text_style.TextColor, 4);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(host->currentTextStyle.TextColor, 9) << "the host's attribute put back";
}

}  // namespace
}  // namespace analyra

namespace analyra {
namespace {

// The gland settings (1733) on the project of the fixture: OK writes the selection into the
// project's "UserSettings.ini" only (the protection code into the user's INI), 4006 every key into
// the user's INI, and a project that may not be written gets no settings file.
class GlandSettingsDialogTest : public AnalysisSettingsDialogTest {
 protected:
  void SetUp() override {
    AnalysisSettingsDialogTest::SetUp();
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    user = common::UserIniPath();
  }
  void TearDown() override {
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    AnalysisSettingsDialogTest::TearDown();
  }
  static std::string Value(const std::string& file, const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("PlaceCables", key, "<none>", text, sizeof text, file.c_str());
    return text;
  }
  std::string user;
  const std::string project = "C:\\Projects\\Proj.All\\UserSettings.ini";
};

TEST_F(GlandSettingsDialogTest, OkWritesTheSelectionIntoTheProjectsFileOnly) {
  WritePrivateProfileStringA("PlaceCables", "Select.GroupId", "4", user.c_str());
  standin::ui::AnswerNextDialog("SetTomszelenceModBox", IDOK, {ClickOn(32110)});
  Press(1733);
  EXPECT_EQ(Value(project, "Select.ProjectDataSet"), "1");
  EXPECT_EQ(Value(project, "Select.GroupId"), "4") << "the user's value, written whole into the project's file";
  EXPECT_EQ(Value(user, "Select.ProjectDataSet"), "<none>") << "OK writes no selection key to the user's INI";
  EXPECT_EQ(Value(user, "Ip.Solid"), "<none>") << "the protection code unchanged: not written";
}

TEST_F(GlandSettingsDialogTest, TheUsersDefaultsButtonWritesEveryKeyIntoTheUsersIni) {
  standin::ui::AnswerNextDialog("SetTomszelenceModBox", IDCANCEL, {ClickOn(32110), ClickOn(4006)});
  Press(1733);
  EXPECT_EQ(Value(user, "Select.ProjectDataSet"), "1");
  EXPECT_EQ(Value(user, "Select.MaterialId"), "0");
  EXPECT_EQ(Value(user, "Select.SubGroupName"), "");
  EXPECT_EQ(Value(project, "Select.ProjectDataSet"), "<none>");
}

TEST_F(GlandSettingsDialogTest, AReadOnlyProjectGetsNoSettingsFileButTheUsersCodeIsWritten) {
  ond->project_writable = 0;
  hubrix_double::SetResult("IPSet", 1);
  hubrix_double::SetResult("IPSetCode", 6 | 5 << 8 | 0x41 << 24);
  standin::ui::AnswerNextDialog("SetTomszelenceModBox", IDOK, {ClickOn(32110), ClickOn(32124)});
  Press(1733);
  EXPECT_EQ(GetFileAttributesA(project.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Value(user, "Ip.Solid"), "6");
  EXPECT_EQ(Value(user, "Ip.Liquid"), "5");
}

}  // namespace
}  // namespace analyra
