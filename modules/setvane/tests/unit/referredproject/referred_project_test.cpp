// The referred project choice: which folders of the projects folder make a row (a store that
// cannot be read or is no project store is left out with a log line), what the row under the
// cursor shows, the older version's colours and note, the open project refused with message 5012
// while the dialog stays, a field row beyond 255 beeping, the empty folder's placeholder, and the
// open project's state put back after OK and Cancel alike.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <hubrix/plan_nature.h>
#include <tabulon.h>

#include "common/project/project_list.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/settings_project.h"
#include "plannature/breakdown_block.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "referredproject/referred_project.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;

// The fixture tests open the project choice through Choose, which queues the dialog's answer and
// passes the edited block's compare_project as the place for the chosen name. SetUp lays out the
// projects folder first: besides the fixture's own Proj there is a valid older store made by
// AddProject, a damaged store and a folder with no store in it. The settings database is started
// last and stopped in TearDown. Rows and RowOf read the list from inside the running dialog, so
// they are called from its actions. The colour test at the end needs none of this.
class ReferredProjectTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithProject();
    ond->project_version_code = 39;
    // The block being edited names no project yet.
    setvane::BreakDownDialog() = setvane::BreakDownDialogState();
    AddProject("Older", "ProjectData for Brinvexo STROVAN V9.1L", "Old station");
    CreateDirectoryA("C:\\Projects\\Broken.All", nullptr);
    root->WriteFile("Projects/Broken.All/Broken.Let", std::string(300, 'x'));
    CreateDirectoryA("C:\\Projects\\.Hidden.All", nullptr);
    // Drops the calls recorded during the set-up so far, so that the later search of the log does
    // not see them. The host record is handed over again after the reset.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    ASSERT_TRUE(setvane::StartSettingsDatabase(mainWindow));
  }
  void TearDown() override {
    // The database started in SetUp is stopped before the base class takes its own part down.
    DataBaseStop();
    SetvaneFixture::TearDown();
  }
  // A project store with its header and field 1 described.
  void AddProject(const char* name, const char* signature, const char* title) {
    const std::string folder = std::string("C:\\Projects\\") + name + ".All";
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 0};
    // ASSERT_EQ leaves only this function, but googletest still skips the test body after a fatal
    // failure during SetUp.
    ASSERT_EQ(DataBaseUnitNewOpen(7, (folder + "\\" + name + ".Let").c_str(), levels), 0);
    DataBaseNameWrite(7, 0, 1, signature);
    ProjectHeaderRecord header;
    memset(&header, 0, sizeof header);
    strcpy(header.version, "V7.00");
    strcpy(header.name, title);
    strcpy(header.second_name, "Second");
    DataBaseSegmensWrite(7, 1, 1, 1, &header, sizeof header);
    DataBaseUnitClose(7);
  }
  INT_PTR Choose(INT_PTR button, const std::vector<ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetBreakDownProjectBox", button, actions);
    // The result is 1 for an accepted choice and 0 after Cancel; on Cancel compare_project stays
    // as it was.
    return setvane::ChooseBreakDownProject(mainWindow, Block().compare_project);
  }
  static std::vector<std::string> Rows(HWND d) {
    std::vector<std::string> out;
    HWND list = GetDlgItem(d, 2006);
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
      char text[64] = {0};
      ListView_GetItemText(list, i, 0, text, sizeof text);
      out.push_back(text);
    }
    return out;
  }
  // Finds the row by name, so that the tests do not depend on the list's order; -1 when no row has
  // that name.
  static int RowOf(HWND d, const char* name) {
    const std::vector<std::string> rows = Rows(d);
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == name) return static_cast<int>(i);
    return -1;
  }
  PlanNatureMethod& Block() { return setvane::BreakDownDialog().block; }
};

TEST_F(ReferredProjectTest, TheListShowsTheReadableProjectsAndAcceptingTakesTheChosenName) {
  std::vector<std::string> rows;
  std::string note, title, number;
  // A copy of the whole record, so that the memcmp after the dialog notices a change in any byte.
  const ProjectSettingsRecord before = settings;
  const INT_PTR result = Choose(IDOK, {RunCode([&](HWND d) {
                                         rows = Rows(d);
                                         SendMessageA(d, WM_NULL, 0, 0);
                                       }),
                                       RunCode([&](HWND d) {
                                         HWND list = GetDlgItem(d, 2006);
                                         const int row = RowOf(d, "Older");
                                         // Selecting the row from code makes the list notify the
                                         // dialog, which then shows the note and title of Older in
                                         // the fields read next.
                                         ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED,
                                                               LVIS_SELECTED | LVIS_FOCUSED);
                                         note = Item(d, 2007);
                                         title = Item(d, 2003);
                                       })});
  std::sort(rows.begin(), rows.end());
  // Broken.All with its 300 bytes of x and .Hidden.All without a store give no row. The names were
  // sorted first, so the list's own order is not tested.
  EXPECT_EQ(rows, (std::vector<std::string>{"Older", "Proj"}));
  EXPECT_EQ(note, "-->V10.1");
  EXPECT_EQ(title, "Old station");
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(Block().compare_project, "Older");
  // The open project's state is back.
  EXPECT_STREQ(system.project_name, "Proj");
  EXPECT_EQ(ond->project_version_code, 39);
  EXPECT_EQ(common::Stores().projectUnit, 0);
  EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0);
  // The damaged store is left out with a log line.
  bool logged = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap"))
    if (c.texts.size() > 1 && c.texts[1].find("Broken.Let") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(ReferredProjectTest, TheOpenProjectIsRefusedAndTheDialogStays) {
  bool stillOpen = false;
  const INT_PTR result = Choose(IDCANCEL, {RunCode([&](HWND d) {
                                             // IDOK is sent from inside the dialog so that its
                                             // window can be looked at afterwards; the queued
                                             // Cancel then ends it. No row is picked here, so the
                                             // refused one is the row selected at opening.
                                             SendMessageA(d, WM_COMMAND, IDOK, 0);
                                             stillOpen = IsWindow(d) && IsWindowVisible(d);
                                           })});
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Block().compare_project[0], 0);
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "5012 Proj");
  EXPECT_STREQ(system.project_name, "Proj");
}

TEST_F(ReferredProjectTest, AFieldRowBeyondTheCommonFieldBeepsAndAnEmptyFolderShowsThePlaceholder) {
  int beeps = 0, before = -1, after = -2;
  Choose(IDCANCEL, {RunCode([&](HWND d) {
    before = settings.current_field;
    beeps = Beeps();
    // Called directly with row 255: one beep, and current_field keeps its value. The beep count is
    // taken just before, so beeps while the dialog opens do not matter.
    setvane::SelectChosenFieldRow(d, 255);
    after = settings.current_field;
  })});
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(after, before);

  strcpy(system.projects_folder, "C:\\Nothing\\");
  CreateDirectoryA("C:\\Nothing", nullptr);
  std::string placeholder;
  bool enabled = true;
  Choose(IDCANCEL, {RunCode([&](HWND d) {
    char text[80] = {0};
    ListView_GetItemText(GetDlgItem(d, 2006), 0, 0, text, sizeof text);
    placeholder = text;
    enabled = IsWindowEnabled(GetDlgItem(d, 2006)) != 0;
  })});
  EXPECT_EQ(placeholder.find("Nincs l"), 0u) << placeholder;
  EXPECT_FALSE(enabled);
}

TEST(ProjectListColours, AnOlderRegularVersionIsDarkGreenOnLightGreen) {
  struct Case {
    int code;
    const char* note;
    COLORREF fore, back;
  };
  // Code 31 gives dark green on light green and the note "-->V10.1"; code 39 gives black on the
  // window colour and plain "V10.1". The window colour is asked from the system, as it is not a
  // fixed value.
  const Case kCases[] = {
      {31, "-->V10.1", RGB(0, 64, 0), RGB(230, 255, 230)},
      {1, "-->V10.1", RGB(255, 0, 0), RGB(230, 255, 230)},
      {0, "!", RGB(255, 0, 0), RGB(255, 230, 230)},
      {39, "V10.1", RGB(0, 0, 0), GetSysColor(COLOR_WINDOW)},
      {13, "-", RGB(255, 0, 0), GetSysColor(COLOR_WINDOW)},
  };
  for (const Case& c : kCases) {
    // All four flags are off, so the version class alone decides the colours.
    const common::RowLook look = {common::VersionClassOfLabel(common::VersionLabel(c.code)), false, false, false, false};
    COLORREF back = 0, fore = 0;
    // RowColours fills the background first and the text colour second, the reverse of the order
    // in Case.
    common::RowColours(look, back, fore);
    EXPECT_EQ(fore, c.fore) << c.code;
    EXPECT_EQ(back, c.back) << c.code;
    EXPECT_STREQ(common::VersionUpgradeNote(c.code), c.note) << c.code;
  }
}

}  // namespace
}  // namespace setvanetest
