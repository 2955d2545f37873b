// The analysis settings from hub button 15004 on the open project: the dialog runs on this
// module's templates; its defaults with OK reach the project's stored record, a Cancel leaves the
// project's record unwritten; the cable sign defaults keep the circuit settings' bits; a read-only
// project gets no project-level gland selection while the user's INI still gets its key.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <hubrix/state_files.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "hosted/hosted_settings.h"
#include "libs/analysissettings/gland_selection.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class HostedAnalysisSettingsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithDefaultSettings();
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  }
  void TearDown() override {
    SetFileAttributesA(kProjectStore, FILE_ATTRIBUTE_NORMAL);
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    SetvaneFixture::TearDown();
  }
  // The record the project's ".Sta" holds; false while none was written.
  static bool StoredRecord(ProjectSettingsRecord* out) {
    memset(out, 0, sizeof *out);
    return LoadDataState("C:\\Projects\\Proj.All\\Proj.Sta", out, sizeof *out) > 0;
  }
  static std::string PlaceCablesValue(const std::string& file, const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("PlaceCables", key, "<none>", text, sizeof text, file.c_str());
    return text;
  }
  static constexpr const char* kProjectStore = "C:\\Projects\\Proj.All\\Proj.Let";
};

TEST_F(HostedAnalysisSettingsTest, TheDefaultsWithOkReachTheProjectAndCancelWritesNothing) {
  settings.merge_level_kind2 = 4;
  settings.merge_level_kind3 = settings.merge_level_kind4 = settings.merge_level_kind5 = 3;
  settings.terminal_analysis_switch_1 = settings.terminal_analysis_switch_2 = settings.terminal_analysis_switch_3 = 0;
  const ProjectSettingsRecord before = settings;

  standin::ui::AnswerNextDialog("SetElemzesBox", IDCANCEL, {ClickOn(1120), PickRow(6002, 1)});
  EXPECT_EQ(setvane::OpenAnalysisSettings(mainWindow), 0);
  ProjectSettingsRecord stored;
  EXPECT_FALSE(StoredRecord(&stored)) << "a cancelled dialog saves nothing";
  EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0) << "and the host's record is put back";

  standin::ui::AnswerNextDialog("SetElemzesBox", IDOK, {ClickOn(1120)});
  EXPECT_EQ(setvane::OpenAnalysisSettings(mainWindow), 1);
  ASSERT_TRUE(StoredRecord(&stored));
  EXPECT_EQ(stored.merge_level_kind2, 2);
  EXPECT_EQ(stored.merge_level_kind3 + stored.merge_level_kind4 + stored.merge_level_kind5, 0);
  EXPECT_EQ(stored.terminal_analysis_switch_1, 1);
  EXPECT_EQ(stored.terminal_analysis_switch_2, 1);
  EXPECT_EQ(stored.terminal_analysis_switch_3, 1);
}

TEST_F(HostedAnalysisSettingsTest, TheHubButtonRunsTheDialogOnThisModulesTemplates) {
  ond->project_version_code = 39;  // a current project: the hub's project buttons are enabled
  bool shown = false;
  char mergeText[32] = {0};
  RunHub({RunCode([&](HWND) {
             standin::ui::AnswerNextDialog("SetElemzesBox", IDCANCEL, {RunCode([&](HWND d) {
                                             shown = true;
                                             GetDlgItemTextA(d, 6001, mergeText, sizeof mergeText);
                                           })});
           }),
          ClickOn(15004)});
  EXPECT_TRUE(shown);
  EXPECT_STREQ(mergeText, "2. bek\xf6t\xe9sig \xf6sszevonva") << "merge level 2, in the module's own text";
  EXPECT_TRUE(Messages().empty()) << "no refusal and no \"not built yet\"";
}

TEST_F(HostedAnalysisSettingsTest, TheCableSignDefaultsKeepTheCircuitSettingsBits) {
  settings.cable_sign_mode = 0x2000 | 0x1000 | 0x10 | 0x4;
  standin::ui::AnswerNextDialog("SetElemzesBox", IDOK, {ClickOn(32105)});
  standin::ui::AnswerNextDialog("CableSignWriteModBox", IDOK, {ClickOn(1120)});
  setvane::OpenAnalysisSettings(mainWindow);
  ProjectSettingsRecord stored;
  ASSERT_TRUE(StoredRecord(&stored));
  EXPECT_EQ(stored.cable_sign_mode, 0x2000 | 0x1000 | 0x1);
}

TEST_F(HostedAnalysisSettingsTest, AReadOnlyProjectGetsNoProjectLevelGlandSelection) {
  SetFileAttributesA(kProjectStore, FILE_ATTRIBUTE_READONLY);
  const std::string user = common::UserIniPath();
  const std::string project = "C:\\Projects\\Proj.All\\UserSettings.ini";
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("SetElemzesBox", IDCANCEL, {RunCode([&](HWND d) {
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
                                }),
                                ClickOn(32106)});
  standin::ui::AnswerNextDialog("SetTomszelenceModBox", IDOK, {ClickOn(32110), ClickOn(4006)});
  setvane::OpenAnalysisSettings(mainWindow);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(PlaceCablesValue(user, "Select.ProjectDataSet"), "1") << "the user's defaults are written";
  EXPECT_EQ(GetFileAttributesA(project.c_str()), INVALID_FILE_ATTRIBUTES) << "the project's file is not";
}

}  // namespace
}  // namespace setvanetest
