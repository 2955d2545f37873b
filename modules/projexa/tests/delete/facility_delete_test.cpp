// The facility delete: the folder walk with the recycle bin on and off, the questions of a file
// or folder that stays, Cancel before OK, a symbolic link inside the folder, a name that is not
// the facility's own folder, and the recycle-bin switch of a new module start.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <standin/path_map.h>

#include "delete/facility_delete.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;

// Drives the facility delete through the module's own dialogs on the folders that SetUp makes for
// each test. A dialog test first queues the answers, then lets command 21001 play them, and
// afterwards checks the files on disk, the shared system record and the question boxes recorded by
// the library double. The test of the folder name needs no dialog: it changes the system record
// and calls FacilityFolderToDelete directly.
constexpr char kFolder[] = "C:\\Projects\\Abc.All";

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Replaces a file that is already there and writes the text without its closing zero. A failed
// ASSERT returns from this helper only, so the calling test goes on after it.
void PutFile(const std::string& path, const char* text) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(f, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
  CloseHandle(f);
}

class FacilityDeleteTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature);
    MakeFacility("Other", "Other", kCurrentSignature);
    // CreateFileA makes no folders, so this must come after MakeFacility, which has to leave
    // MEZO_1 behind.
    PutFile(std::string(kFolder) + "\\MEZO_1\\Aram_1.Grf", "page");
  }
  void TearDown() override {
    // A read-only file resists deletion, so the attribute goes before the base class tears down.
    // In tests without Locked.Dat the call fails and its result is ignored.
    SetFileAttributesA((std::string(kFolder) + "\\Locked.Dat").c_str(), FILE_ATTRIBUTE_NORMAL);
    ProjexaFixture::TearDown();
  }

  // The main dialog with "Abc" chosen and 2019 pressed; the delete dialog answered with button
  // after the actions. The rows of the list afterwards.
  // The boxes (text match, answer) are answered in order during the delete.
  std::vector<std::string> DeleteAbc(INT_PTR button, std::vector<standin::ui::ControlAction> actions = {},
                                     const std::vector<std::string>& boxes = {}) {
    std::vector<std::string> rows;
    // The steps run in order: choose the row, press 2019, which brings up the delete dialog, then
    // read the list. The rows are therefore those after the delete or the Cancel.
    standin::ui::AnswerNextDialog("ApplDialogBox", IDOK,
                                  {PickRowText(2006, "Abc"), ClickOn(2019), RunCode([&](HWND dialog) {
                                     HWND list = GetDlgItem(dialog, 2006);
                                     for (int row = 0; row < ListView_GetItemCount(list); ++row)
                                       rows.push_back(Cell(dialog, row, 0));
                                   })});
    standin::ui::AnswerNextDialog("ProjectDeleteBox", button, actions);
    for (const std::string& box : boxes) standin::ui::AnswerNextBox(IDOK, box);
    // Everything above only queues answers. The dialogs run inside this call, so the lambda fills
    // rows before it is returned.
    Command(21001);
    return rows;
  }

  // Gives the questions in the order they were asked, each as number, space and text: number 86
  // with a path becomes "86 C:\Projects\Abc.All\Locked.Dat". The "#" belongs only to the match
  // texts given to DeleteAbc.
  std::vector<std::string> BoxesShown() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::Calls())
      if (c.name == "StrovanBoxQuestion") out.push_back(std::to_string(c.numbers[2]) + " " + c.texts[0]);
    return out;
  }
};

TEST_F(FacilityDeleteTest, WithoutTheRecycleBinAskedFilesAreLeftAndTheFacilityIsNoLongerCurrent) {
  PutFile(std::string(kFolder) + "\\.keep", "kept");
  PutFile(std::string(kFolder) + "\\Locked.Dat", "locked");
  // The attribute makes this the file that cannot be deleted, which in turn keeps its folder from
  // being empty.
  SetFileAttributesA((std::string(kFolder) + "\\Locked.Dat").c_str(), FILE_ATTRIBUTE_READONLY);
  Enter();
  const std::string locked = std::string(kFolder) + "\\Locked.Dat";
  const std::vector<std::string> rows =
      DeleteAbc(IDOK, {ClickOn(32101)}, {"#86 " + locked, std::string("#89 ") + kFolder});
  // Comparing the whole list also fixes order and number: the file's question comes first, the
  // folder's last, and .keep stays without any question.
  EXPECT_EQ(BoxesShown(), (std::vector<std::string>{"86 " + locked, std::string("89 ") + kFolder}));
  EXPECT_TRUE(Exists(locked));
  EXPECT_TRUE(Exists(std::string(kFolder) + "\\.keep"));
  EXPECT_FALSE(Exists(std::string(kFolder) + "\\Abc.Let"));
  EXPECT_FALSE(Exists(std::string(kFolder) + "\\MEZO_1"));
  // The row of dots is the name held while no facility is current.
  EXPECT_EQ(std::string(system.project_name), "................");
  EXPECT_EQ(system.change_marker, 1);
  // The list was filled again: the folder that is left is still listed, the other facility too.
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Other"), rows.end());
}

TEST_F(FacilityDeleteTest, CancelBeforeOkDeletesNothing) {
  Enter();
  // No box answers are queued, as Cancel must end the delete before any question comes up.
  DeleteAbc(IDCANCEL);
  EXPECT_TRUE(Exists(std::string(kFolder) + "\\Abc.Let"));
  EXPECT_TRUE(Exists(std::string(kFolder) + "\\MEZO_1\\Aram_1.Grf"));
  EXPECT_EQ(std::string(system.project_name), "Abc");
}

TEST_F(FacilityDeleteTest, TheRecycleBinTakesTheFilesAndALinkGoesWithoutItsTarget) {
  // Both link targets lie outside the facility folder, so a walk that followed a link would
  // destroy something the checks below look for.
  PutFile("C:\\Outside.txt", "outside");
  CreateDirectoryA("C:\\OutsideFolder", nullptr);
  PutFile("C:\\OutsideFolder\\Inner.txt", "inner");
  const std::string folderHost = standin::MapPath(kFolder);
  // symlink takes host paths, hence MapPath and the forward slash. Without the links the later
  // checks would pass and prove nothing, so a failure here stops the test.
  ASSERT_EQ(symlink(standin::MapPath("C:\\OutsideFolder").c_str(), (folderHost + "/Linked").c_str()), 0);
  ASSERT_EQ(symlink(standin::MapPath("C:\\Outside.txt").c_str(), (folderHost + "/Linked.txt").c_str()), 0);
  Enter();
  // 32101 is not clicked here, so the recycle bin keeps its starting state, which is on.
  const std::vector<std::string> rows = DeleteAbc(IDOK);
  EXPECT_FALSE(Exists(kFolder));
  EXPECT_TRUE(Exists("C:\\Outside.txt"));
  EXPECT_TRUE(Exists("C:\\OutsideFolder\\Inner.txt"));
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\RecycleBin"));
  WIN32_FIND_DATAA found;
  // FindFirstFileA gives an invalid handle when nothing matches, so a valid one proves that at
  // least one file reached the bin.
  HANDLE find = FindFirstFileA("C:\\ZarvoWin32\\RecycleBin\\*.Original", &found);
  EXPECT_NE(find, INVALID_HANDLE_VALUE);
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "Abc"), rows.end());
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(FacilityDeleteTest, ANameThatIsNotAPlainFolderNameDeletesNothing) {
  struct Case {
    const char* name;
    const char* projects;
  };
  // The first two names would lead out of the projects folder. In the third the name is good, but
  // the projects folder lacks its closing backslash.
  const Case kCases[] = {{"..\\x", "C:\\Projects\\"}, {"..", "C:\\Projects\\"}, {"Abc", "C:\\Projects"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    strcpy(system.project_name, c.name);
    strcpy(system.projects_folder, c.projects);
    EXPECT_EQ(projexa::FacilityFolderToDelete(), "");
  }
  // The counterpart to the refusals: "Abc" with "C:\Projects\" gives "C:\Projects\Abc.All".
  strcpy(system.project_name, "Abc");
  strcpy(system.projects_folder, "C:\\Projects\\");
  EXPECT_EQ(projexa::FacilityFolderToDelete(), kFolder);
}

TEST_F(FacilityDeleteTest, TheRecycleBinIsOnAgainAtTheNextModuleStart) {
  Enter();
  // The switch is set directly, not through 32101, so only the second Enter can account for its
  // being on again.
  projexa::State().recycleBin = false;
  PostedCommands();
  Command(21004);
  Enter();
  EXPECT_TRUE(projexa::State().recycleBin);
}

}  // namespace
}  // namespace projexatest
