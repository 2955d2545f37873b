// The data archives of a data scope: the packer's command line with its safe form (quoted folders,
// refused names and folders, the length limit), the packer list of the settings file, the project
// scope and the load into a scope that may not be edited.
#include <gtest/gtest.h>

#include <stdint.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "hubrix_double.h"
#include "libs/archives/data_archives.h"
#include "libs/datascope/data_scope.h"

namespace archivestest {
namespace {

// Checks the archive functions inside an installation set up below a test root. SetUp makes the
// settings folder, empties the call recorders and installs the resource library that TearDown
// takes out again. Choice and ScopeOf supply working inputs, so a case has to name only what it
// varies. Refusals are read back from the recorded message boxes, dialog events and started
// processes, while the last test starts the packer with built command lines and compares the files
// before and after.
class DataArchivesTest : public testsupport::ModuleFixture {
 protected:
  // The base SetUp comes first because root, used from here on, belongs to the base fixture.
  void SetUp() override {
    ModuleFixture::SetUp();
    // CreateDirectoryA makes a single level, so the parent has to exist before UserSettings can be
    // made.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    root->CopyInstallation();
    hubrix_double::Reset();
    standin::ClearCallLog();
    // The carrier's resource library with the archive templates and messages.
    std::ifstream in(testsupport::SourceDir() + "/libs/archives/res/DataArchives.rc", std::ios::binary);
    // The text of the resource script itself is stored under the library's name; this is enough
    // for the test's LoadLibraryA, though the file is no real DLL.
    std::ostringstream script;
    script << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/ArchivesHunRc.dll", script.str());
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\ArchivesHunRc.dll");
    // This is shared module state that outlives the fixture, hence the reset in TearDown.
    common::Module().resources = resources;
  }
  // The module's pointer is cleared before the library is freed, so the module is not left with a
  // dead handle, and the base fixture goes last, after everything that was built on it.
  void TearDown() override {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    ModuleFixture::TearDown();
  }
  HMODULE resources = nullptr;
  // The result points at this fixture's packer and changed bytes, so it must not be used after the
  // test ends.
  archives::DataArchiveScope ScopeOf(int scope, bool editable) {
    archives::DataArchiveScope s;
    s.scope = scope;
    s.editable = editable;
    s.packerIndex = &packer;
    s.changed = &changed;
    s.scopeFolder = "C:\\ZarvoWin32\\Data\\";
    return s;
  }
  uint8_t packer = 0;
  // 255 is neither 0 nor 1, so a write of either value would show.
  uint8_t changed = 255;
};

// The call log's entries that name a text (the stand-in records every process it starts).
std::vector<std::string> ArchiveCallsNaming(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& entry : standin::CallLog())
    if (entry.find(text) != std::string::npos) found.push_back(entry);
  return found;
}

archives::DataArchiveChoice Choice(const std::string& folder, const std::string& name,
                                 const std::string& scope = "C:\\ZarvoWin32\\Data\\") {
  archives::DataArchiveChoice c;
  c.installRoot = "C:\\";
  c.packerEntry = "Arj>\\ZarvoWin32\\pack a";
  c.archiveFolder = folder;
  c.scopeFolder = scope;
  c.archiveName = name;
  // The drive differs from the C: of the default scope folder: "E:" in a line proves that the
  // scope folder had no drive of its own.
  c.currentDrive = 'E';
  return c;
}

TEST_F(DataArchivesTest, TheCommandLineHasTheLayoutAndTheSafeForm) {
  struct Case {
    archives::DataArchiveChoice choice;
    const char* line;  // null: refused
    const char* why;
  };
  // In the first case "C:\" loses its backslash and takes "\ZarvoWin32\pack a" from behind the
  // ">", "D:\A\" becomes "D:\A", the scope folder is split into path and "C:", and "Strovan.x" is
  // cut to "Strovan". In the last case 20 characters of command, a blank and a folder of 243
  // already make 264, which is over 255. The doubled backslash keeps the closing quote from being
  // read as an escaped one.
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
    // Both strings are new for each case, so a refusal left by an earlier case cannot satisfy a
    // later one.
    std::string line, refusal;
    const bool built = archives::BuildDataArchiveCommand(c.choice, &line, &refusal);
    EXPECT_EQ(built, c.line != nullptr) << c.why;
    if (c.line) { EXPECT_EQ(line, c.line) << c.why; }
    if (!c.line) { EXPECT_FALSE(refusal.empty()) << c.why; }
  }
  archives::DataArchiveChoice noArrow = Choice("D:\\A\\", "S");
  noArrow.packerEntry = "pack a";
  std::string line, refusal;
  EXPECT_FALSE(archives::BuildDataArchiveCommand(noArrow, &line, &refusal));
}

TEST_F(DataArchivesTest, ThePackerListEndsAtTheFirstMissingKey) {
  const std::string ini = root->Host("ZarvoWin32/UserSettings/SaveModLog.Ini");
  // The save section has only Modul1, and since the count starts at Modul0 the list is empty. The
  // load section gives Modul0 and ends at the "*" of Modul1.
  root->WriteFile("ZarvoWin32/UserSettings/SaveModLog.Ini",
                  "[DataSaveMod]\r\nModul1=Zip>\\pack a\r\n[DataLoadMod]\r\nModul0=Zip>\\pack x\r\nModul1=*\r\n");
  EXPECT_TRUE(archives::ReadPackerEntries("DataSaveMod").empty()) << "no Modul0: no packer";
  EXPECT_EQ(archives::ReadPackerEntries("DataLoadMod"), std::vector<std::string>{"Zip>\\pack x"});
}

// Each refusal is one message and nothing else: no file dialog, no packer started.
TEST_F(DataArchivesTest, TheProjectScopeAndALoadIntoAReadOnlyScopeAreRefused) {
  root->WriteFile("ZarvoWin32/UserSettings/SaveModLog.Ini",
                  "[DataSaveMod]\r\nModul0=Test>\\ZarvoWin32\\Packer a\r\n"
                  "[DataLoadMod]\r\nModul0=Test>\\ZarvoWin32\\Packer x\r\n");
  struct Case {
    int scope;
    bool editable;
    int templateId;
    int message;  // 0: not refused
    const char* why;
  };
  // The project rows are editable, so message 211 can only come from the scope itself; the two
  // central rows differ in the template alone, which shows that the edit right matters for the
  // load and not for the save.
  const Case cases[] = {
      {datascope::kScopeProject, true, archives::kArchiveSaveTemplate, 211, "the project scope has no archive save"},
      {datascope::kScopeProject, true, archives::kArchiveLoadTemplate, 211, "nor a load"},
      {datascope::kScopeCentral, false, archives::kArchiveLoadTemplate, 212, "a load needs the scope's edit right"},
      {datascope::kScopeCentral, false, archives::kArchiveSaveTemplate, 0, "a save only reads the scope"},
  };
  for (const Case& c : cases) {
    // All three recorders are emptied for each case, otherwise the box or dialog of the case
    // before would be counted again.
    hubrix_double::Reset();
    standin::ClearCallLog();
    standin::ui::ClearEvents();
    const char* section = c.templateId == archives::kArchiveSaveTemplate ? "DataSaveMod" : "DataLoadMod";
    archives::RunDataArchive(mainWindow, c.templateId, section, ScopeOf(c.scope, c.editable));
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    bool dialogShown = false;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::CommonDialog) dialogShown = true;
    if (c.message) {
      // An ASSERT, because the next line reads boxes[0] and must not run on an empty list.
      ASSERT_EQ(boxes.size(), 1u) << c.why;
      EXPECT_EQ(boxes[0].numbers[2], c.message) << c.why;
      EXPECT_FALSE(dialogShown) << c.why;
    } else {
      EXPECT_TRUE(boxes.empty()) << c.why;
      EXPECT_TRUE(dialogShown) << c.why;
    }
    // This holds for the accepted save too: its dialog appears, yet no packer is started.
    EXPECT_TRUE(ArchiveCallsNaming("Packer").empty()) << c.why;
  }
}

}  // namespace
}  // namespace archivestest

namespace archivestest {
namespace {

// The stand-in packer started with the built command lines: a save and a load round-trip the
// workspace folder's files.
TEST_F(DataArchivesTest, ASaveAndALoadThroughThePackerRoundTrip) {
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  CreateDirectoryA("C:\\Archives", nullptr);
  // The explicit length of 11 (5 + 1 + 5) keeps the zero byte and what follows it, so a copy that
  // stops at the first zero would fail the comparison below.
  root->WriteFile("ZarvoWin32/Data/Kabelek.Msf", std::string("store\0bytes", 11));
  root->WriteFile("ZarvoWin32/Data/Kabelek.Sta", "state");
  // A failed ASSERT in here leaves only this lambda; the test goes on behind the call.
  auto run = [&](const char* options) {
    archives::DataArchiveChoice c = Choice("C:\\Archives\\", "StrovanData");
    c.packerEntry = std::string("Test>\\ZarvoWin32\\Packer ") + options;
    std::string line, refusal;
    ASSERT_TRUE(archives::BuildDataArchiveCommand(c, &line, &refusal)) << refusal;
    EXPECT_EQ(line, std::string("C:\\ZarvoWin32\\Packer ") + options + " C:\\Archives \\ZarvoWin32\\Data\\ C: StrovanData");
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process = {};
    // CreateProcessA takes the command line through a non-const pointer, so the string is copied
    // into a buffer of its own with a closing zero.
    std::vector<char> command(line.begin(), line.end());
    command.push_back(0);
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starting from 1 lets a failed GetExitCodeProcess show as an error. The wait before it is
    // needed, as a process still running has no final exit code.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    EXPECT_EQ(code, 0u);
  };
  run("a");
  // The packer notes its arguments one to a line, which proves that the line was split into
  // exactly these five.
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Packer.txt"), "a\nC:\\Archives\n\\ZarvoWin32\\Data\\\nC:\nStrovanData\n");
  EXPECT_FALSE(root->ReadFile("Archives/StrovanData.zpk").empty());
  // One file is altered and the other removed, so the load has to overwrite as well as create.
  root->WriteFile("ZarvoWin32/Data/Kabelek.Msf", "changed");
  std::remove(root->Host("ZarvoWin32/Data/Kabelek.Sta").c_str());
  run("x");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), std::string("store\0bytes", 11));
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Sta"), "state");
}

}  // namespace
}  // namespace archivestest
