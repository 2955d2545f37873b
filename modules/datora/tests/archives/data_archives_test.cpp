// The master-data archives: the packer's command line with its safe form (quoted folders, refused
// names and folders, the length limit), the packer list of the settings file and the project scope.
#include <gtest/gtest.h>

#include <string>

#include "archives/data_archives.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"

namespace datoratest {
namespace {

class DataArchivesTest : public DatoraFixture {};

datora::DataArchiveChoice Choice(const std::string& folder, const std::string& name,
                                 const std::string& scope = "C:\\ZarvoWin32\\Data\\") {
  datora::DataArchiveChoice c;
  c.installRoot = "C:\\";
  c.packerEntry = "Arj>\\ZarvoWin32\\pack a";
  c.archiveFolder = folder;
  c.scopeFolder = scope;
  c.archiveName = name;
  c.currentDrive = 'E';
  return c;
}

TEST_F(DataArchivesTest, TheCommandLineHasTheLayoutAndTheSafeForm) {
  struct Case {
    datora::DataArchiveChoice choice;
    const char* line;  // null: refused
    const char* why;
  };
  const Case cases[] = {
      {Choice("D:\\A\\", "Strovan.x"), "C:\\ZarvoWin32\\pack a D:\\A \\ZarvoWin32\\Data\\ C: Strovan", "the plain layout"},
      {Choice("D:\\My A\\", "Strovan"), "C:\\ZarvoWin32\\pack a \"D:\\My A\" \\ZarvoWin32\\Data\\ C: Strovan",
       "a folder with a blank is one argument"},
      {Choice("D:\\A\\", "S", "C:\\My Data\\"), "C:\\ZarvoWin32\\pack a D:\\A \"\\My Data\\\\\" C: S",
       "a trailing backslash inside the quotes is doubled"},
      {Choice("D:\\A\\", "S", "\\Data\\"), "C:\\ZarvoWin32\\pack a D:\\A \\Data\\ E: S", "no drive: the current one"},
      {Choice("D:\\A\\", "x -y"), nullptr, "a name with a blank"},
      {Choice("D:\\A\\", "-x"), nullptr, "a name that reads as an option"},
      {Choice("D:\\A\\", "a\"b"), nullptr, "a name with a quote"},
      {Choice("D:\\A\"\\", "S"), nullptr, "a folder with a quote"},
      {Choice("D:\\" + std::string(240, 'f') + "\\", "S"), nullptr, "longer than 255 characters"},
  };
  for (const Case& c : cases) {
    std::string line, refusal;
    const bool built = datora::BuildDataArchiveCommand(c.choice, &line, &refusal);
    EXPECT_EQ(built, c.line != nullptr) << c.why;
    if (c.line) EXPECT_EQ(line, c.line) << c.why;
    if (!c.line) EXPECT_FALSE(refusal.empty()) << c.why;
  }
  datora::DataArchiveChoice noArrow = Choice("D:\\A\\", "S");
  noArrow.packerEntry = "pack a";
  std::string line, refusal;
  EXPECT_FALSE(datora::BuildDataArchiveCommand(noArrow, &line, &refusal));
}

TEST_F(DataArchivesTest, ThePackerListEndsAtTheFirstMissingKey) {
  const std::string ini = root->Host("ZarvoWin32/UserSettings/SaveModLog.Ini");
  root->WriteFile("ZarvoWin32/UserSettings/SaveModLog.Ini",
                  "[DataSaveMod]\r\nModul1=Zip>\\pack a\r\n[DataLoadMod]\r\nModul0=Zip>\\pack x\r\nModul1=*\r\n");
  EXPECT_TRUE(datora::ReadPackerEntries("DataSaveMod").empty()) << "no Modul0: no packer";
  EXPECT_EQ(datora::ReadPackerEntries("DataLoadMod"), std::vector<std::string>{"Zip>\\pack x"});
}

TEST_F(DataArchivesTest, TheProjectScopeHasNoArchives) {
  Enter();
  datora::SetScope(datascope::kScopeProject, false);
  datora::RunDataArchive(mainWindow, datora::kArchiveSaveTemplate, "DataSaveMod");
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 211);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The stand-in packer started with the built command lines: a save and a load round-trip the
// workspace folder's files.
TEST_F(DataArchivesTest, ASaveAndALoadThroughThePackerRoundTrip) {
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  CreateDirectoryA("C:\\Archives", nullptr);
  root->WriteFile("ZarvoWin32/Data/Kabelek.Msf", std::string("store\0bytes", 11));
  root->WriteFile("ZarvoWin32/Data/Kabelek.Sta", "state");
  auto run = [&](const char* options) {
    datora::DataArchiveChoice c = Choice("C:\\Archives\\", "StrovanData");
    c.packerEntry = std::string("Test>\\ZarvoWin32\\Packer ") + options;
    std::string line, refusal;
    ASSERT_TRUE(datora::BuildDataArchiveCommand(c, &line, &refusal)) << refusal;
    EXPECT_EQ(line, std::string("C:\\ZarvoWin32\\Packer ") + options + " C:\\Archives \\ZarvoWin32\\Data\\ C: StrovanData");
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process = {};
    std::vector<char> command(line.begin(), line.end());
    command.push_back(0);
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    EXPECT_EQ(code, 0u);
  };
  run("a");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Packer.txt"), "a\nC:\\Archives\n\\ZarvoWin32\\Data\\\nC:\nStrovanData\n");
  EXPECT_FALSE(root->ReadFile("Archives/StrovanData.zpk").empty());
  root->WriteFile("ZarvoWin32/Data/Kabelek.Msf", "changed");
  std::remove(root->Host("ZarvoWin32/Data/Kabelek.Sta").c_str());
  run("x");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), std::string("store\0bytes", 11));
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Sta"), "state");
}

}  // namespace
}  // namespace datoratest
