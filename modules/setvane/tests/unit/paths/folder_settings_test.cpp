// The folder settings from the hub: a new projects folder drops the project and greys the hub's
// project buttons, the single-line edition's own centre folder, the histories written at once,
// and the scope that always stays in use.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "core/setvane_state.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The tests prepare records or ini keys, then drive the folder dialog through RunFolders: the hub
// gets command 15001, the scripted actions work the dialog and the given button ends it. Results
// are read back from the live records and, through Ini and History, from two ini files, since a
// change may have to reach both. The data and centre folders are filled in before Enter. Checks on
// the hub's own controls belong in the after callback, which runs while the hub window still
// exists.
class FolderSettingsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Central\\");
    Enter();
    PostedCommands();
  }
  void TearDown() override {
    PostedCommands();
    Command(21004);
    SetvaneFixture::TearDown();
  }
  std::string Ini(const char* section, const char* key, const char* file = nullptr) {
    char value[128] = {0};
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, file ? file : host->settings_ini_path);
    return value;
  }
  std::string History(const char* key) { return Ini("ProjectPaths", key, kHistory); }
  static constexpr const char* kHistory = "C:\\ZarvoWin32\\UserSettings\\UserSettings.ini";

  // The hub with the folder dialog run from 15001 with these actions and that button.
  void RunFolders(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions,
                  const std::function<void(HWND hub)>& after = nullptr) {
    RunHub({RunCode([&](HWND hub) {
      // The answer has to be queued before the command: SendMessageA returns only when the hub has
      // handled it, dialog included, so after sees the finished state.
      standin::ui::AnswerNextDialog("SetPathBox", button, actions);
      SendMessageA(hub, WM_COMMAND, 15001, 0);
      if (after) after(hub);
    })});
  }
};

TEST_F(FolderSettingsTest, ANewProjectsFolderDropsTheProjectAndGreysTheHubsProjectButtons) {
  strcpy(system.project_name, "Abc");
  settings.current_field = 3;
  ond->project_version_code = 39;
  ond->project_settings_loaded = 1;
  std::vector<int> stillEnabled;
  RunFolders(IDOK, {TypeText(15101, "D:\\Projects\\")}, [&](HWND hub) {
    for (int id : setvane::kProjectButtons)
      if (IsWindowEnabled(GetDlgItem(hub, id))) stillEnabled.push_back(id);
  });
  EXPECT_TRUE(stillEnabled.empty());
  EXPECT_STREQ(system.projects_folder, "D:\\Projects\\");
  // Sixteen dots stand for no project. The 17th byte is their terminator, compared too so that a
  // longer name fails.
  EXPECT_EQ(memcmp(system.project_name, "................\0", 17), 0);
  EXPECT_EQ(system.change_marker, 1);
  EXPECT_EQ(settings.current_field, 0);
  EXPECT_EQ(ond->project_version_code, 0);
  EXPECT_EQ(ond->project_settings_loaded, 0);
  EXPECT_EQ(Ini("system", "Project"), "D:\\Projects\\");
}

TEST_F(FolderSettingsTest, AnUnchangedProjectsFolderKeepsTheProjectAndTheButtons) {
  strcpy(system.project_name, "Abc");
  ond->project_version_code = 39;
  int enabled = 0;
  RunFolders(IDOK, {}, [&](HWND hub) {
    // A missing button would count as not enabled, so the full count below also proves that the
    // buttons exist, which the empty list in the test before cannot.
    for (int id : setvane::kProjectButtons) enabled += IsWindowEnabled(GetDlgItem(hub, id)) ? 1 : 0;
  });
  EXPECT_EQ(enabled, 8);
  EXPECT_STREQ(system.project_name, "Abc");
  EXPECT_EQ(Ini("system", "Project"), "<none>");
}

TEST_F(FolderSettingsTest, TheQuarnEditionEditsItsOwnCentreFolder) {
  ond->single_line_project_kind = 2;
  strcpy(ond->single_line_centre_folder, "C:\\Quarn\\");
  std::string shown, label;
  // The edit and its label are read before TypeText replaces the folder.
  RunFolders(IDOK, {RunCode([&](HWND d) {
                      shown = Item(d, 15103);
                      label = Item(d, 1621);
                    }),
                    TypeText(15103, "C:\\Quarn2\\")});
  EXPECT_EQ(shown, "C:\\Quarn\\");
  EXPECT_EQ(label, "Quarn-Brasko Egyvonalas");
  EXPECT_STREQ(ond->single_line_centre_folder, "C:\\Quarn2\\");
  EXPECT_STREQ(system.centre_folder, "C:\\ZarvoWin32\\Central\\");
  EXPECT_EQ(Ini("system", "Quarn-Center"), "C:\\Quarn2\\");
  EXPECT_EQ(Ini("system", "Center"), "<none>");
}

TEST_F(FolderSettingsTest, TheHistoryIsWrittenAtOnceAndRemovingAnEntryMovesTheLaterOnesUp) {
  // WritePrivateProfileStringA creates the file but not its folder.
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  WritePrivateProfileStringA("ProjectPaths", "Modul0", "C:\\A\\", kHistory);
  WritePrivateProfileStringA("ProjectPaths", "Modul1", "C:\\B\\", kHistory);
  RunFolders(IDCANCEL, {TypeText(15101, "C:\\C\\"), ClickOn(32301)});
  EXPECT_EQ(History("Modul2"), "C:\\C\\") << "the add is written at once; Cancel keeps it";
  // The typed text names the entry to remove: with A, B and C at 0 to 2, taking out Modul0 moves B
  // to 0 and C to 1, and the key Modul2 goes.
  RunFolders(IDCANCEL, {TypeText(15101, "C:\\A\\"), ClickOn(32201)});
  EXPECT_EQ(History("Modul0"), "C:\\B\\");
  EXPECT_EQ(History("Modul1"), "C:\\C\\");
  EXPECT_EQ(History("Modul2"), "<none>");
}

TEST_F(FolderSettingsTest, SwitchingTheWorkspaceOffWhileTheCentreIsOffSwitchesTheCentreOn) {
  WritePrivateProfileStringA("DataHandle", "IsCenter", "0", host->settings_ini_path);
  // Both start opposite to what is expected, so an action that never ran fails the test.
  bool work = true, center = false;
  std::string centreText;
  RunFolders(IDOK, {RunCode([&](HWND d) { centreText = Item(d, 15103); }), ClickOn(1617), RunCode([&](HWND d) {
                      work = IsDlgButtonChecked(d, 1617) == BST_CHECKED;
                      center = IsDlgButtonChecked(d, 1622) == BST_CHECKED;
                    })});
  // Searching backwards from position 0 can match only at the beginning, so this is a prefix test.
  EXPECT_EQ(centreText.rfind(" - ", 0), 0u) << centreText;
  EXPECT_FALSE(work);
  EXPECT_TRUE(center);
  EXPECT_EQ(Ini("DataHandle", "IsWork"), "0");
  EXPECT_EQ(Ini("DataHandle", "IsCenter"), "1");
}

}  // namespace
}  // namespace setvanetest
