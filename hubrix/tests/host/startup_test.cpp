// The host entry points at start-up: the host record check, the language and standard flags, the
// system log entry, the splash's 2-second rule, the page-tree command sent during the installation,
// the updater start and the version texts.
#include <algorithm>
#include <regex>

#include <standin/debug_output.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::RunCode;

class StartupTest : public HubrixFixture {};

TEST_F(StartupTest, HostRecordOfAnotherVersionIsRefused) {
  strcpy(host->version, "V9.10");
  EXPECT_EQ(SubSystemMain(host), 0);
  EXPECT_GE(BoxesWith("SubSystemMain"), 1) << "message 142 names the entry";
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, mainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(m.wParam), 104) << "the host is told to stop";
  EXPECT_EQ(host->record_accepted, 0);

  strcpy(host->version, "V9.11");
  EXPECT_EQ(SubSystemMain(host), 1);
  EXPECT_EQ(host->record_accepted, 1);
  EXPECT_EQ(host->system_flags & 0xB, 0xB);
}

TEST_F(StartupTest, StandardAndLanguageCodesSetTheForeignFlags) {
  struct Case {
    const char* standard;
    const char* first;
    const char* second;
    int32_t expected;
    const char* why;
  };
  const Case cases[] = {
      {"GOST", "Hun", "Hun", 0x10000 | 0x80000 | 0x100000, "GOST sets both language flags"},
      {"*", "Hun", "Eng", 0x100000, "only the second code is foreign"},
      {"*", "Rus", "Hun", 0x80000, "only the first code is foreign"},
      {"*", "eng", "rus", 0, "the comparison is case-sensitive"},
  };
  for (const Case& c : cases) {
    HostIni("system", "Standard", c.standard);
    strcpy(host->language_code, c.first);
    strcpy(host->second_language_code, c.second);
    ASSERT_EQ(SubSystemMain(host), 1);
    EXPECT_EQ(host->system_flags & (0x10000 | 0x80000 | 0x100000), c.expected) << c.why;
    ASSERT_TRUE(HubrixWaitStartupThread(60000));
  }
}

// The library's own resource library, missing, binary garbage or a text of something else: the
// library refuses to load (its start would show no sign-in and empty boxes), the file is left as
// it was, and the system log and the debug output name it.
TEST_F(StartupTest, AMissingOrForeignResourceLibraryIsNamedAndTheLibraryRefusesToLoad) {
  ASSERT_TRUE(FreeLibrary(library));
  library = nullptr;
  const char* resources = "ZarvoWin32/Strovan/HubrixHunRc.dll";
  const std::string original = root->ReadFile(resources);
  struct Case {
    bool present;
    std::string bytes;
    const char* problem;
  };
  const Case kCases[] = {
      {false, "", "missing"},
      {true, std::string("\x01\x02garbage\0\xff\xfe", 13), "not a resource library"},
      {true, "Lorem ipsum dolor sit amet,\r\nconsectetur adipiscing elit\r\n",
       "no sign-in dialog, message box or menu of this system"},
  };
  for (const Case& c : kCases) {
    if (c.present) root->WriteFile(resources, c.bytes);
    else fs::remove(root->Host(resources));
    standin::TakeDebugOutput();
    EXPECT_EQ(LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll"), nullptr) << c.problem;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    const std::string line =
        std::string("File refused: C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll (") + c.problem + "); the system cannot start";
    const std::string log = root->ReadFile("ZarvoWin32/Strovan/Config/System.Map");
    EXPECT_NE(log.find(line), std::string::npos) << log;
    const std::vector<std::string> notes = standin::TakeDebugOutput();
    EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end()) << c.problem;
    if (c.present) { EXPECT_EQ(root->ReadFile(resources), c.bytes) << "the file is left as it was"; }
  }
  root->WriteFile(resources, original);
  library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  EXPECT_NE(library, nullptr) << "the library's own resource library is taken again";
}

// A second language code that is no plain name of letters never goes into a library name: the
// plan-text library is loaded under the default code, and the system log says so.
TEST_F(StartupTest, ALanguageCodeThatIsNoNameOfLettersGivesTheDefault) {
  strcpy(host->second_language_code, "../../../../x/y");
  StartWithoutDialog();
  EXPECT_EQ(BoxesWith("Ordavix"), 0) << "no \"LoadLibrary ERROR\": the plan texts come from OrdavixHunRc.dll";
  const std::string log = root->ReadFile("ZarvoWin32/Strovan/Config/System.Map");
  EXPECT_NE(log.find("Language code refused: \"../../../../x/y\" (not a plain name of letters); \"Hun\" is used"),
            std::string::npos)
      << log;
}

// Without the toolbar library's layout file the toolbars show no buttons, and the system log and
// the debug output name the file.
TEST_F(StartupTest, AMissingToolbarLayoutIsNamed) {
  fs::remove(root->Host("ZarvoWin32/Strovan/Knobset.Tbl"));
  standin::TakeDebugOutput();
  StartWithoutDialog();
  const std::string line =
      "File refused: \\ZarvoWin32\\Strovan\\Knobset.Tbl (missing or unreadable); the toolbars show no buttons";
  const std::string log = root->ReadFile("ZarvoWin32/Strovan/Config/System.Map");
  EXPECT_NE(log.find(line), std::string::npos) << log;
  const std::vector<std::string> notes = standin::TakeDebugOutput();
  EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end());
}

TEST_F(StartupTest, SystemLogEntriesStartOnNewLinesWithTheirPrefix) {
  StartWithoutDialog();
  std::string log = root->ReadFile("ZarvoWin32/Strovan/Config/System.Map");
  std::regex first(R"(ZRV001: \d{4}\.\d\d\.\d\d\. \d\d:\d\d:\d\d':\d{3}'' \[0\]: System start)");
  EXPECT_TRUE(std::regex_match(log, first)) << log;

  SystemLogMap("Second", "with data");
  log = root->ReadFile("ZarvoWin32/Strovan/Config/System.Map");
  size_t line = log.find("\r\n");
  ASSERT_NE(line, std::string::npos);
  std::string rest = log.substr(line + 2);
  size_t prefix = rest.find("Second");
  ASSERT_NE(prefix, std::string::npos);
  EXPECT_EQ(rest.substr(prefix), "Second\r\n" + std::string(prefix, ' ') + "with data")
      << "the data stands under the message";
}

TEST_F(StartupTest, SplashStaysUntilTheLaterOfTwoSecondsAndTheInstallation) {
  // The installation takes 5 s: the sign-in dialog moves the clock while the splash is shown.
  bool splashShownDuringSignIn = false;
  StartSigningIn({RunCode([&](HWND) {
    splashShownDuringSignIn = host->startup_dialog_shown == 1;
    ZarvoClockAdvance(5000);
  })});
  ASSERT_TRUE(HubrixWaitStartupThread(60000));
  HubrixStartupTrace trace = HubrixGetStartupTrace();
  EXPECT_TRUE(splashShownDuringSignIn);
  // Which side closes it depends on whether the splash's thread saw its timer before the
  // installation ended; either way it closes right after the installation, never before it.
  EXPECT_NE(trace.closedBy, 0);
  EXPECT_NE(trace.closedBy, HUBRIX_SPLASH_CANCELLED);
  EXPECT_GE(trace.splashClosedTick, trace.installationDoneTick);
  EXPECT_LT(trace.splashClosedTick - trace.installationDoneTick, 2000u);
  EXPECT_GE(trace.installationDoneTick - trace.splashShownTick, 5000u);
  EXPECT_EQ(host->startup_dialog_shown, 0);
}

TEST_F(StartupTest, QuickInstallationLeavesTheSplashItsTwoSeconds) {
  StartWithoutDialog();
  ASSERT_TRUE(HubrixWaitStartupThread(60000));
  HubrixStartupTrace trace = HubrixGetStartupTrace();
  ASSERT_NE(trace.closedBy, 0);
  EXPECT_NE(trace.closedBy, HUBRIX_SPLASH_CANCELLED);
  EXPECT_GE(trace.splashClosedTick - trace.splashShownTick, 2000u) << "never before its timer";
  EXPECT_GE(trace.splashClosedTick, trace.installationDoneTick) << "never before the installation";
}

TEST_F(StartupTest, PageTreeCommandIsSentWhileTheInstallationRuns) {
  StartWithoutDialog();
  ASSERT_FALSE(WindowLog().commands.empty());
  const HostWindowLog::Command& c = WindowLog().commands.front();
  EXPECT_EQ(c.id, 8802);
  EXPECT_TRUE(c.duringInstallation) << "sent, so handled before SubSystemDestroy returns";
  EXPECT_EQ(c.gate, 1) << "the gate consumes the page-tree command";
}

TEST_F(StartupTest, UpdaterStartsOnlyWhenTheSettingEnablesIt) {
  StartWithoutDialog();
  ASSERT_TRUE(HubrixWaitStartupThread(60000));
  EXPECT_TRUE(CallsStartingWith("CreateProcess").empty()) << "not started without asking";
}

TEST_F(StartupTest, EnabledUpdaterStartsByItsPathWithItsArgument) {
  HostIni("system", "StartUpdater", "Yes");
  StartWithoutDialog();
  ASSERT_TRUE(HubrixWaitStartupThread(60000));
  std::vector<std::string> starts = CallsStartingWith("CreateProcess");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].find("C:\\ZarvoWin32\\Strovan\\Updaxe.exe"), std::string::npos) << starts[0];
  EXPECT_NE(starts[0].find("StartDowload"), std::string::npos) << starts[0];
}

TEST_F(StartupTest, VersionTextAndAboutTitle) {
  char buffer[8];
  memset(buffer, '#', sizeof buffer);
  GetVersionTxt(buffer, 5);
  EXPECT_EQ(std::string(buffer, 6), "V10.1#") << "five characters, no terminator";

  StartWithoutDialog();
  std::string title, code;
  standin::ui::AnswerNextDialog("AboutBox", IDOK, {RunCode([&](HWND dialog) {
                                  char text[256] = {0};
                                  GetDlgItemTextA(dialog, 3204, text, sizeof text);
                                  title = text;
                                  GetDlgItemTextA(dialog, 3200, text, sizeof text);
                                  code = text;
                                })});
  SubSystemFukction(32121);
  EXPECT_NE(title.find("V10.1.240212 [L]"), std::string::npos) << title;
  EXPECT_EQ(code, "ZRV001-TEST-7");
}

TEST_F(StartupTest, StartOfWorkResetsTheModuleAndNamesTheHelp) {
  host->system_flags = 0;
  StartWithoutDialog();
  EXPECT_EQ(host->module_command_id, -1);
  EXPECT_EQ(ond().module_index, 21);
  EXPECT_STREQ(ond().installation_code, "ZRV001-TEST-7");
  EXPECT_EQ(host->page_state_flags, 0x10000);
  SubsSystemHelp();
  std::vector<std::string> help = CallsStartingWith("HtmlHelp");
  ASSERT_FALSE(help.empty());
  EXPECT_NE(help.back().find("UsersGuide"), std::string::npos) << help.back();
}

}  // namespace
}  // namespace hubrixtest
