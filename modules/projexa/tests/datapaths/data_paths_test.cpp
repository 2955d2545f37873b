// The data paths: what a changed projects folder ends, the "system" and "DataHandle" sections
// written only where something changed, the separator of a typed folder, the single-line
// edition's own central folder, the scope that always stays on, and the folder chooser.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "datapaths/data_paths.h"
#include "libs/datascope/folder_settings.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Plays the folder dialog with scripted input and checks what it leaves in the shared state and in
// the settings file. Each test sets the state, queues the answer and actions, and runs the dialog
// through one helper whose result is 0 for OK and 1 for Cancel. The settings file is then read
// back key by key, which shows both what was written and what was left alone. The last test calls
// the separator function directly, without a dialog.
class DataPathsTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Host.ini");
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Central\\");
    Enter();
    // Comes after Enter, so that the calls made while entering do not count among those a test
    // checks.
    hubrix_double::Reset();
  }
  std::string Ini(const char* section, const char* key) {
    char value[128] = {0};
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, host->settings_ini_path);
    return value;
  }
  int Paths(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    // Has to be queued first: the call below runs the dialog to its end before it returns.
    standin::ui::AnswerNextDialog("SetPathBox", button, actions);
    return projexa::EditDataPaths(nullptr);
  }
};

TEST_F(DataPathsTest, AChangedProjectsFolderEndsTheFacilityAndIsWrittenWithItsSeparator) {
  strcpy(system.project_name, "Abc");
  // These start away from 0, so the zeros expected below prove a reset and not just an untouched
  // field.
  settings.current_field = 3;
  ond->project_version_code = 39;
  ond->project_settings_loaded = 1;
  EXPECT_EQ(Paths(IDOK, {TypeText(15101, "D:\\Projects")}), 0);
  EXPECT_STREQ(system.projects_folder, "D:\\Projects\\");
  EXPECT_STREQ(system.project_name, "................");
  EXPECT_EQ(system.change_marker, 1);
  EXPECT_EQ(ond->project_version_code, 0);
  EXPECT_EQ(ond->project_settings_loaded, 0);
  EXPECT_EQ(settings.current_field, 0);
  EXPECT_EQ(Ini("system", "Project"), "D:\\Projects\\");
  // The other two folders were not edited, yet one changed folder writes all three keys of the
  // section.
  EXPECT_EQ(Ini("system", "Data"), "C:\\ZarvoWin32\\Data\\");
  EXPECT_EQ(Ini("system", "Center"), "C:\\ZarvoWin32\\Central\\");
  // Checks the order as well as the calls: the tree pages are cleared before the tool bar and menu
  // are brought up to date.
  EXPECT_EQ(CallOrder({"ClearProjectTreePagesState", "ChangeSTROVANToolBar", "CheckSTROVANMenu", "CheckSTROVANToolBar"}),
            (std::vector<std::string>{"ClearProjectTreePagesState -1", "ChangeSTROVANToolBar 0", "CheckSTROVANMenu 0",
                                      "CheckSTROVANToolBar 32101"}));
}

TEST_F(DataPathsTest, UnchangedFoldersAndValuesWriteNothingAndCancelChangesNothing) {
  strcpy(system.project_name, "Abc");
  EXPECT_EQ(Paths(IDOK, {}), 0);
  EXPECT_EQ(Ini("system", "Project"), "<none>");
  EXPECT_EQ(Ini("DataHandle", "Project"), "<none>");
  EXPECT_STREQ(system.project_name, "Abc");
  // Cancel comes after a typed folder and a clicked box, so the checks below show that both edits
  // are dropped.
  EXPECT_EQ(Paths(IDCANCEL, {TypeText(15101, "D:\\Other\\"), ClickOn(16801)}), 1);
  EXPECT_STREQ(system.projects_folder, "C:\\Projects\\");
  EXPECT_EQ(Ini("DataHandle", "Project"), "<none>");
}

TEST_F(DataPathsTest, AChangedWorkspaceFolderWritesAllThreeKeysAndAChangedValueOnlyItself) {
  // One folder and one box change together, to show the two sections follow different rules: the
  // folder brings its whole section along, the box writes just its own key.
  EXPECT_EQ(Paths(IDOK, {TypeText(15102, "E:\\Work\\"), ClickOn(16802)}), 0);
  EXPECT_STREQ(system.data_folder, "E:\\Work\\");
  EXPECT_EQ(Ini("system", "Data"), "E:\\Work\\");
  EXPECT_EQ(Ini("system", "Project"), "C:\\Projects\\");
  EXPECT_EQ(Ini("system", "Center"), "C:\\ZarvoWin32\\Central\\");
  EXPECT_EQ(Ini("DataHandle", "Work"), "0");
  EXPECT_EQ(Ini("DataHandle", "Project"), "<none>");
  EXPECT_EQ(Ini("DataHandle", "IsWork"), "<none>");
}

TEST_F(DataPathsTest, OneScopeAlwaysStaysInUse) {
  // Read: no workspace and no central scope count as the central one in use.
  WritePrivateProfileStringA("DataHandle", "IsWork", "0", host->settings_ini_path);
  WritePrivateProfileStringA("DataHandle", "IsCenter", "0", host->settings_ini_path);
  // Reads the two zeros written above into the settings; the central scope comes out as 1, and the
  // dialog below starts from that state.
  ReadPathDataHandle();
  EXPECT_EQ(datascope::FolderSettings().edit.isCenter, 1);
  // Switching the central scope off while the workspace is off switches the workspace back on.
  bool work = false, center = true;
  // The boxes are read inside the dialog, right after the click, because the windows are gone once
  // the call returns.
  EXPECT_EQ(Paths(IDOK, {ClickOn(1622), RunCode([&](HWND d) {
                           work = IsDlgButtonChecked(d, 1617) == BST_CHECKED;
                           center = IsDlgButtonChecked(d, 1622) == BST_CHECKED;
                         })}),
            0);
  EXPECT_TRUE(work);
  EXPECT_FALSE(center);
  // The workspace was switched on by the dialog, not by a click, and still counts as a changed
  // value: the key goes from 0 to 1.
  EXPECT_EQ(Ini("DataHandle", "IsWork"), "1");
}

TEST_F(DataPathsTest, AnEditionWithoutItsOwnCentralFolderTakesTheCentreFolderAsItsOwn) {
  ond->single_line_project_kind = 1;
  // An empty own folder is the condition under test; the dialog then has to show the general
  // central folder in 15103.
  memset(ond->single_line_centre_folder, 0, sizeof ond->single_line_centre_folder);
  std::string shown;
  EXPECT_EQ(Paths(IDOK, {RunCode([&](HWND d) { shown = Item(d, 15103); })}), 0);
  EXPECT_EQ(shown, "C:\\ZarvoWin32\\Central\\");
  EXPECT_STREQ(ond->single_line_centre_folder, "C:\\ZarvoWin32\\Central\\");
  // The folder goes under the edition's own key, and the general key stays unwritten.
  EXPECT_EQ(Ini("system", "Corvel-Center"), "C:\\ZarvoWin32\\Central\\");
  EXPECT_EQ(Ini("system", "Center"), "<none>");
  ond->single_line_project_kind = 0;
}

TEST_F(DataPathsTest, TheChooserTakesTheFolderWithASeparatorOrTheDefault) {
  CreateDirectoryA("C:\\Chosen", nullptr);
  standin::ui::Step step;
  step.kind = standin::ui::StepKind::CommonDialog;
  step.answer = TRUE;
  // The folder the user went to, as the dialog shows it in 1088.
  step.actions = {RunCode([](HWND d) { SetDlgItemTextA(d, 1088, "C:\\Chosen"); })};
  std::string title;
  // The chooser's step is queued from within the running folder dialog, just before the click on
  // 15111 that opens the chooser, so it follows the step of the outer dialog.
  EXPECT_EQ(Paths(IDOK, {RunCode([&](HWND) { standin::ui::Queue(step); }), ClickOn(15111)}), 0);
  EXPECT_STREQ(system.projects_folder, "C:\\Chosen\\");
  // The same step is used again with a click on 15006, which takes the default: the Data folder
  // below the install root. This time 15112 sets the data folder.
  step.actions = {ClickOn(15006)};
  EXPECT_EQ(Paths(IDOK, {RunCode([&](HWND) { standin::ui::Queue(step); }), ClickOn(15112)}), 0);
  EXPECT_EQ(std::string(system.data_folder), std::string(host->install_root) + "ZarvoWin32\\Data\\");
}

TEST_F(DataPathsTest, EndWithSeparatorKeepsTheFolderInItsSlot) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // A missing separator is added, an existing one is not doubled, and an empty folder stays empty
  // instead of turning into a lone separator.
  const Case kCases[] = {{"C:\\Projects", "C:\\Projects\\"}, {"C:\\Projects\\", "C:\\Projects\\"}, {"", ""}};
  for (const Case& c : kCases) {
    char slot[64] = {0};
    strcpy(slot, c.typed);
    datascope::EndWithSeparator(slot, sizeof slot);
    EXPECT_STREQ(slot, c.stored) << c.typed;
  }
  char full[64];
  // 63 characters and the zero fill the 64-byte slot, leaving no room to append. The separator
  // then replaces the last character, at index 62, and the length stays 63.
  memset(full, 'a', 63);
  full[63] = 0;
  datascope::EndWithSeparator(full, sizeof full);
  EXPECT_EQ(strlen(full), 63u);
  EXPECT_EQ(full[62], '\\');
}

}  // namespace
}  // namespace projexatest
