// The circuit module's plan graphics settings from hub button 15003 on the open project: the
// dialog stays where its template puts it (the circuit module centres it over the host), an old
// "-" drawing mode is read as 1 and reaches the project with OK, a cancelled style choice leaves
// the project's record unwritten and the host's style slot its own, and a read-only project
// allows no OK.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <standin/ui_script.h>

#include "common/project/project_settings.h"
#include "hosted/hosted_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

class HostedPlanGraphicsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithDefaultSettings();
  }
  void TearDown() override {
    SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_NORMAL);
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    SetvaneFixture::TearDown();
  }
  static bool StoredPlanRecord(ProjectSettingsRecord* out) {
    memset(out, 0, sizeof *out);
    return LoadDataState("C:\\Projects\\Proj.All\\Proj.Sta", out, sizeof *out) > 0;
  }
};

TEST_F(HostedPlanGraphicsTest, TheHubButtonRunsTheDialogUncentredAndOkStoresTheNormalisedMode) {
  ond->project_version_code = 39;  // a current project: the hub's project buttons are enabled
  settings.cross_reference_mode = '-';
  RECT shown = {}, host = {};
  bool opened = false;
  RunHub({RunCode([&](HWND) {
            standin::ui::AnswerNextDialog("SetTervGrafBox", IDOK, {RunCode([&](HWND d) {
                                            opened = true;
                                            GetWindowRect(d, &shown);
                                          })});
          }),
          ClickOn(15003)});
  ASSERT_TRUE(opened);
  GetWindowRect(mainWindow, &host);
  const LONG centredLeft = host.left + ((host.right - host.left) - (shown.right - shown.left)) / 2;
  const LONG centredTop = host.top + ((host.bottom - host.top) - (shown.bottom - shown.top)) / 2;
  EXPECT_FALSE(shown.left == centredLeft && shown.top == centredTop) << "not centred over the host's window";
  ProjectSettingsRecord stored;
  ASSERT_TRUE(StoredPlanRecord(&stored)) << "the accepted record saved to the project";
  EXPECT_EQ(stored.cross_reference_mode, 1) << "the old '-' reads as 1";
}

TEST_F(HostedPlanGraphicsTest, ACancelledStyleChoiceWritesNothingAndGivesTheHostItsSlotBack) {
  DrawingSettingsBlock& hostStyles = *host->drawing_settings;
  hostStyles.currentTextStyle.TextColor = 3;
  const TextStyleData text = hostStyles.currentTextStyle;
  const ProjectSettingsRecord before = settings;
  TextStyleData picked{};
  picked.TextColor = 12;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  standin::ui::AnswerNextDialog("SetTervGrafBox", IDCANCEL, {ClickOn(15302)});
  EXPECT_EQ(setvane::OpenPlanGraphicsSettings(mainWindow), 0);
  EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0);
  EXPECT_EQ(memcmp(&hostStyles.currentTextStyle, &text, sizeof text), 0);
  ProjectSettingsRecord stored;
  EXPECT_FALSE(StoredPlanRecord(&stored));
}

TEST_F(HostedPlanGraphicsTest, AReadOnlyProjectAllowsOnlyCancelAndTheUserDefault) {
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_READONLY);
  std::vector<bool> enabled;
  standin::ui::AnswerNextDialog("SetTervGrafBox", IDCANCEL, {RunCode([&](HWND d) {
                                  for (int c : {IDOK, 1120, 1122, 1121, IDCANCEL})
                                    enabled.push_back(IsWindowEnabled(GetDlgItem(d, c)) != FALSE);
                                })});
  setvane::OpenPlanGraphicsSettings(mainWindow);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, true}));
}

// The module exports the dialog's procedure by name for the other modules.
TEST_F(HostedPlanGraphicsTest, TheDialogProcedureIsExportedByName) {
  HMODULE library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Setvane.Dll");
  ASSERT_NE(library, nullptr);
  EXPECT_NE(GetProcAddress(library, "SetTervGrafDlg"), nullptr);
  FreeLibrary(library);
}

}  // namespace
}  // namespace setvanetest
