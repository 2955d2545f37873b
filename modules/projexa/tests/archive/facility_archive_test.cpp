// The archive commands: the test archiver started with the pieces of the command line each as one
// argument, the cases that start nothing, a load into the open facility, a typed name refused,
// and the quoting of an argument.
#include <gtest/gtest.h>

#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include "archive/facility_archive.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

constexpr char kIni[] = "C:\\ZarvoWin32\\UserSettings\\SaveModLog.Ini";

class ArchiveTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Alpha1", "Alpha1", kCurrentSignature);
    CreateDirectoryA("C:\\Save Folder", nullptr);
    WritePrivateProfileStringA("ProjectSaveMod", "Modul0", "ZIP >\\Tools\\zip -r", kIni);
    WritePrivateProfileStringA("ProjectLoadMod", "Modul0", "ZIP >\\Tools\\zip -x", kIni);
    DeleteFileA("C:\\ZarvoWin32\\Tmp\\TestArchiver.txt");
    Enter();
  }
  // The main dialog with "Alpha1" chosen (or none), the command pressed and the file dialog
  // played with its actions (answer TRUE: OK).
  void Run(int command, const std::vector<standin::ui::ControlAction>& actions, bool choose = true,
           const std::vector<standin::ui::ControlAction>& after = {}) {
    std::vector<standin::ui::ControlAction> main;
    if (choose) main.push_back(PickRowText(2006, "Alpha1"));
    main.push_back(ClickOn(command));
    for (const auto& a : after) main.push_back(a);
    standin::ui::AnswerNextDialog("ApplDialogBox", IDOK, main);
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::CommonDialog;
    step.answer = TRUE;
    step.actions = actions;
    standin::ui::Queue(step);
    Command(21001);
  }
  std::vector<std::string> Recorded() {
    std::vector<std::string> lines;
    std::istringstream in(root->ReadFile("ZarvoWin32/Tmp/TestArchiver.txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static standin::ui::ControlAction Folder(const char* folder) {
    return RunCode([folder](HWND d) { SetDlgItemTextA(d, 1088, folder); });
  }
  int Boxes(int id) {
    int n = 0;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == id) ++n;
    return n;
  }
};

TEST_F(ArchiveTest, ASaveStartsTheArchiverWithEachPieceAsOneArgument) {
  Run(2016, {Folder("C:\\Save Folder\\"), ClickOn(12003)});
  const std::vector<std::string> got = Recorded();
  ASSERT_EQ(got.size(), 10u) << root->ReadFile("ZarvoWin32/Tmp/TestArchiver.txt");
  EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()),
            (std::vector<std::string>{"-r", "YES", "Alpha1", "PROJECT", "Alpha1", "C:\\Save Folder", "\\Projects", "C:",
                                      "C:\\"}));
  char saved[64] = {0};
  GetPrivateProfileStringA("ProjectSaveMod", "ProjectSave", "", saved, sizeof saved, kIni);
  EXPECT_STREQ(saved, "C:\\Save Folder\\");
  bool started = false;
  for (const std::string& e : standin::CallLog()) started |= e.rfind("CreateProcess C:\\Tools\\zip -r YES", 0) == 0;
  EXPECT_TRUE(started);
}

TEST_F(ArchiveTest, CasesThatStartNothing) {
  // No facility open: a save only beeps (no file dialog is shown).
  standin::ui::AnswerNextDialog("ApplDialogBox", IDOK, {ClickOn(2016)});
  Command(21001);
  EXPECT_TRUE(Recorded().empty());
  // An entry without ">".
  WritePrivateProfileStringA("ProjectSaveMod", "Modul0", "ZIP Tools-zip", kIni);
  Run(2016, {Folder("C:\\Save Folder\\")});
  EXPECT_TRUE(Recorded().empty());
  // A program that cannot be started.
  WritePrivateProfileStringA("ProjectSaveMod", "Modul0", "ZIP >\\Tools\\missing", kIni);
  Run(2016, {Folder("C:\\Save Folder\\")});
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(Boxes(11), 1);
  // A folder that leaves the command line no room for the pieces behind it.
  WritePrivateProfileStringA("ProjectSaveMod", "Modul0", "ZIP >\\Tools\\zip", kIni);
  static const std::string longFolder = "C:\\" + std::string(200, 'f');
  Run(2016, {RunCode([](HWND d) { SetDlgItemTextA(d, 1088, longFolder.c_str()); })});
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(Boxes(91), 1);
}

TEST_F(ArchiveTest, ALoadIntoTheOpenFacilityClosesItFirst) {
  std::string name;
  Run(2017, {Folder("C:\\Save Folder\\"), TypeText(1152, "Alpha1.zip")}, true,
      {RunCode([&](HWND) { name = system.project_name; })});
  EXPECT_EQ(name, ".");
  EXPECT_EQ(settings.current_field, 0);
  const std::vector<std::string> got = Recorded();
  ASSERT_GE(got.size(), 7u);
  EXPECT_EQ(got[1], "-x");
  EXPECT_EQ(got[3], "Alpha1");
  EXPECT_EQ(got[4], "PROJECT") << "a load takes the whole facility";
  EXPECT_EQ(got[5], "Alpha1");
}

TEST_F(ArchiveTest, ALoadAsNewWithAWrongNameKeepsTheDialogOpen) {
  bool open = false;
  Run(2018, {Folder("C:\\Save Folder\\"), TypeText(1152, "Beta.zip"), TypeText(2002, "A/b"),
             RunCode([](HWND) { standin::ui::AnswerNextBox(IDOK, "#72"); }), ClickOn(IDOK),
             RunCode([&](HWND d) { open = IsWindow(d) && IsWindowVisible(d); }), TypeText(2002, "Beta2")},
      false);
  EXPECT_EQ(Boxes(72), 1);
  EXPECT_TRUE(open);
  const std::vector<std::string> got = Recorded();
  ASSERT_GE(got.size(), 7u);
  EXPECT_EQ(got[2], "REN");
  EXPECT_EQ(got[3], "Beta");
  EXPECT_EQ(got[5], "Beta2");
}

TEST(ArchiveQuoting, EachTextIsOneArgumentByTheWindowsRules) {
  struct Case {
    const char* text;
    const char* quoted;
  };
  const Case kCases[] = {
      {"Alpha1", "Alpha1"},
      {"C:\\Save Folder", "\"C:\\Save Folder\""},
      {"", "\"\""},
      {"a\"b", "\"a\\\"b\""},
      {"C:\\x y\\", "\"C:\\x y\\\\\""},
  };
  for (const Case& c : kCases) EXPECT_EQ(projexa::QuoteArgument(c.text), c.quoted) << c.text;
}

// The settings as the dialog takes them: the filter entries joined with every "@" a zero, and at
// most eight archivers, the list ending at the first missing entry.
TEST_F(ArchiveTest, TheSettingsGiveTheDialogItsFilterAndAtMostEightArchivers) {
  WritePrivateProfileStringA("Filter", "Modul0", "Zip archives@*.zip@", kIni);
  WritePrivateProfileStringA("Filter", "Modul1", "All files@*.*@", kIni);
  projexa::LoadArchiveFilters();
  const std::string filter(projexa::Archive().filter, sizeof projexa::Archive().filter);
  static const char kJoined[] = "Zip archives\0*.zip\0All files\0*.*";
  EXPECT_EQ(filter.substr(0, sizeof kJoined), std::string(kJoined, sizeof kJoined));
  for (char c : filter.substr(sizeof kJoined)) ASSERT_EQ(c, 0) << "zeros behind the last pattern";

  for (int i = 1; i < 10; ++i)
    WritePrivateProfileStringA("ProjectSaveMod", ("Modul" + std::to_string(i)).c_str(), "ZIP >\\Tools\\zip", kIni);
  projexa::LoadArchiverList("ProjectSaveMod");
  EXPECT_EQ(projexa::Archive().archivers.size(), 8u);
  WritePrivateProfileStringA("ProjectSaveMod", "Modul3", "*", kIni);
  projexa::LoadArchiverList("ProjectSaveMod");
  EXPECT_EQ(projexa::Archive().archivers.size(), 3u) << "an entry starting with * ends the list";
}

}  // namespace
}  // namespace projexatest
