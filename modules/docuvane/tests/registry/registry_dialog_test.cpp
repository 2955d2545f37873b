// The dialog "RajzjegyzekBox" opened from the main dialog (29001) on the fixture's facility: the
// stored options shown, OK keeping what changed and Cancel nothing, and the HTML registry of the
// current field written behind "HTMLRegistryGenBox" and read back by a browser.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/ui_script.h>
#include <testsupport/html_reader.h>

#include "records/project_settings_record.h"
#include "libs/planregistry/registry_dialog.h"
#include "registry_fixture.h"

namespace docuvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Plays scripted input into the registry dialog and checks the project settings it leaves behind.
// A test sets the stored record through prepare, OpenRegistry runs the steps in order and ends
// with the given button, and after holds the record as it then stands. Values are seeded so that a
// save must change them, such as change marker 255, which tells OK from Cancel. Steps write into
// locals captured by reference, which are checked once OpenRegistry has returned.
class RegistryDialogTest : public RegistryDialogFixture {};

TEST_F(RegistryDialogTest, TheStoredOptionsAreShownAndOkKeepsWhatChanged) {
  MakeFacility();
  prepare = [](ProjectSettingsRecord& s) {
    s.registry_output_kind = 0;
    s.registry_flags = 0;
    s.registry_file_in_field_folder = 0;
    strcpy(s.registry_file_name, "Reg1");
    s.change_marker = 255;
  };
  // Both flags start at the value the checks reject, so a step that did not run makes the test
  // fail.
  bool textKindShown = false, choosePagesEnabledBefore = true;
  std::string shownName;
  // The reading step stands before the click on 32102, because it has to see the dialog as it was
  // loaded.
  OpenRegistry({RunCode([&](HWND dialog) {
                  textKindShown = IsDlgButtonChecked(dialog, 32104) == BST_CHECKED;
                  choosePagesEnabledBefore = IsWindowEnabled(GetDlgItem(dialog, 32103)) != 0;
                  char text[MAX_PATH] = {0};
                  GetDlgItemTextA(dialog, 32107, text, sizeof text);
                  shownName = text;
                }),
                ClickOn(32102)},
               IDOK);
  EXPECT_TRUE(textKindShown) << "a stored output kind 0 is shown as text";
  EXPECT_FALSE(choosePagesEnabledBefore) << "the page choice needs selected pages only";
  // The record holds the bare name; the dialog shows it with the folder and the extension of the
  // text kind.
  EXPECT_EQ(shownName, "C:\\Projects\\Doc.All\\Reg1.Txt");
  EXPECT_EQ(after.registry_flags & 1, 1) << "the page radios alone changed the options";
  EXPECT_EQ(after.registry_output_kind, 1);
  EXPECT_NE(after.change_marker, 255);
}

TEST_F(RegistryDialogTest, CancelKeepsTheStoredOptions) {
  MakeFacility();
  prepare = [](ProjectSettingsRecord& s) {
    s.registry_output_kind = 2;
    s.change_marker = 255;
  };
  // The click on 32106 chooses kind 3, as the HTML test below shows, so the stored 2 would not
  // survive a save.
  OpenRegistry({ClickOn(32106), TypeText(29012, "Other"), ClickOn(1853)}, IDCANCEL);
  EXPECT_EQ(after.registry_output_kind, 2);
  EXPECT_EQ(after.change_marker, 255);
}

TEST_F(RegistryDialogTest, TheLinesPerPageStayWithinTheirRange) {
  MakeFacility();
  prepare = [](ProjectSettingsRecord& s) {
    s.registry_lines_per_page = 255;
    s.registry_output_kind = 1;
  };
  bool upEnabledAtTop = true;
  // The first click goes from 255 to 256, the top of the range, and the second changes nothing.
  // The button is looked at after both.
  OpenRegistry({ClickOn(1853), ClickOn(1853), RunCode([&upEnabledAtTop](HWND dialog) {
                  upEnabledAtTop = IsWindowEnabled(GetDlgItem(dialog, 1853)) != 0;
                })},
               IDOK);
  EXPECT_EQ(after.registry_lines_per_page, 256);
  EXPECT_FALSE(upEnabledAtTop);
}

TEST_F(RegistryDialogTest, TheHtmlRegistryOfTheFieldIsWrittenAndReadByABrowser) {
  MakeFacility();
  prepare = [](ProjectSettingsRecord& s) {
    // Kind 1 and the field's folder are the opposite of what the script chooses, so the 3 and 0
    // found afterwards come from its clicks.
    s.registry_output_kind = 1;
    s.registry_file_in_field_folder = 1;
  };
  bool openEnabledAfter = false;
  // Kind and name are entered before the registry is written, since they decide the file read
  // below, Reg1.Html in Doc.All.
  OpenRegistry({ClickOn(32106), TypeText(29012, "Reg1"), ClickOn(29015), ClickOn(1651),
                RunCode([&openEnabledAfter](HWND dialog) {
                  openEnabledAfter = IsWindowEnabled(GetDlgItem(dialog, 29019)) != 0;
                })},
               IDOK, HtmlRuns(1));
  EXPECT_TRUE(openEnabledAfter) << "the open button follows the written file";
  EXPECT_FALSE(planregistry::RegistryRun().failed);
  EXPECT_FALSE(planregistry::RegistryRun().stopped);
  EXPECT_EQ(after.registry_output_kind, 3);
  EXPECT_EQ(after.registry_file_in_field_folder, 0);
  const std::string html = ReadAll(root->Host("Projects/Doc.All/Reg1.Html"));
  ASSERT_FALSE(html.empty());
  EXPECT_NE(html.find("Brinvexo STROVAN 'Plan Registry list'"), std::string::npos);
  EXPECT_NE(html.find("Brinvexo STROVAN V10.1"), std::string::npos) << "the footer";
  // The closing tag shows that the writing got to the end of the page.
  EXPECT_NE(html.find("</html>"), std::string::npos);
  std::string out;
  const int rc = testsupport::CheckPageInBrowser(root->Host("Projects/Doc.All/Reg1.Html"), {"AE.01", "Main field", "Brinvexo STROVAN V10.1"}, &out);
  // A result of 2 skips the test instead of failing it; by then the checks on the file's text have
  // run without a browser.
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

}  // namespace
}  // namespace docuvanetest
