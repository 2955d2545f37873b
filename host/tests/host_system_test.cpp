// The host with the real central library on a copy of the installation tree: sign-in without the
// dialog ([User] Password=No), the system log's first entry, a module library loaded from the
// subsystem menu and unloaded again without a call into the freed library, and the field step's
// refusal before a project is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host_program.h"
#include "runner.h"
#include "standin/call_log.h"
#include "testsupport/scratch.h"

namespace {

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

TEST(HostSystem, SignsInWithoutDialogAndLoadsAndUnloadsAModule) {
#ifndef HOST_HUBRIX_TEST_MODULE
  GTEST_SKIP() << "the launcher's test module library is not built";
#else
  const std::string hubrix = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Hubrix.Dll";
  if (ReadHostFile(hubrix).empty()) GTEST_SKIP() << "Hubrix.Dll is not built";
  if (ReadHostFile(HOST_HUBRIX_TEST_MODULE).empty()) GTEST_SKIP() << "the launcher's test module is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  // The test module stands in for the project manager (32100).
  root.WriteFile("ZarvoWin32/Strovan/Projexa.Dll", ReadHostFile(HOST_HUBRIX_TEST_MODULE));
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"  // a sign-in dialog would be unexpected
                 "start\n"
                 "command 32100\n"
                 "command 31999\n"
                 "command 21002\n");  // reaches the slot: the host's own procedure again
  standin::ClearCallLog();
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  ASSERT_EQ(host::RunHost(options, out, err), host::kExitOk) << err.str() << out.str();

  const std::vector<std::string> log = standin::CallLog();
  const size_t started = IndexOf(log, "TestModule: start module=32100 index=0 hooked=1");
  const size_t sawUnload = IndexOf(log, "TestModule: ApplWndProc 31999");
  const size_t unloaded = IndexOf(log, "TestModule: unloaded");
  std::string all;
  for (const std::string& e : log) all += "  " + e + "\n";
  ASSERT_LT(started, log.size()) << all;
  ASSERT_LT(sawUnload, log.size()) << all;
  ASSERT_LT(unloaded, log.size()) << all;
  EXPECT_LT(started, sawUnload) << all;
  EXPECT_LT(sawUnload, unloaded) << "the module sees its unload before its library is freed\n" << all;
  EXPECT_EQ(IndexOf(log, "TestModule: ApplWndProc 21002"), log.size()) << "no call after the unload\n" << all;

  const std::string map = root.ReadFile("ZarvoWin32/Strovan/Config/System.Map");
  EXPECT_EQ(map.rfind("ZRV911: ", 0), 0u) << map;
  const size_t firstLine = map.find('\n');
  EXPECT_NE(map.substr(0, firstLine).find(" [0]: System start"), std::string::npos) << map;
#endif
}

// Another field is chosen as the page tree chooses it, which needs the project settings a module's
// open has loaded: before any module has opened the project the step fails and says so.
TEST(HostSystem, AFieldIsChosenOnlyOnceAModuleHasOpenedTheProject) {
  const std::string hubrix = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Hubrix.Dll";
  if (ReadHostFile(hubrix).empty()) GTEST_SKIP() << "Hubrix.Dll is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  root.WriteFile("test.script", "clock 2024-02-12 10:00:00\nstart\nfield 255\n");
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  EXPECT_EQ(host::RunHost(options, out, err), host::kExitScriptFailed) << out.str();
  EXPECT_NE(err.str().find("line 3: field: no project is open yet"), std::string::npos) << err.str() << out.str();
}

// The front door: the central library's own resource library missing, cut short, or a text of
// something else. The start fails, and the host's output and its failure name that file (not the
// library that refused it) and what the user can do.
TEST(HostSystem, AResourceLibraryTheSystemCannotTakeIsNamedOnTheHostsOutput) {
  const std::string hubrix = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Hubrix.Dll";
  if (ReadHostFile(hubrix).empty()) GTEST_SKIP() << "Hubrix.Dll is not built";
  struct Case {
    bool present;
    const char* bytes;
    const char* problem;
  };
  const std::string script = ReadHostFile(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/HubrixHunRc.dll");
  const size_t menu = script.find("\nZarvoWin MENU");
  ASSERT_NE(menu, std::string::npos);
  const std::string cut = script.substr(0, menu + 8);  // cut short in the middle of the system menu's line
  const Case kCases[] = {
      {false, "", "missing"},
      {true, "garbage garbage\r\n", "no sign-in dialog, message box or menu of this system"},
      {true, cut.c_str(), "no sign-in dialog, message box or menu of this system"},
  };
  for (const Case& c : kCases) {
    testsupport::ScratchRoot root;
    root.CopyInstallation();
    root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
    if (c.present) root.WriteFile("ZarvoWin32/Strovan/HubrixHunRc.dll", c.bytes);
    else std::remove(root.Host("ZarvoWin32/Strovan/HubrixHunRc.dll").c_str());
    root.WriteFile("test.script", "start\n");
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    std::ostringstream out, err;
    EXPECT_EQ(host::RunHost(options, out, err), host::kExitStartFailed) << c.problem;
    const std::string line = std::string("note: File refused: C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll (") + c.problem +
                             "); the system cannot start";
    EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
    const std::string failure = std::string("error: line 1: the system cannot start: C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll (") +
                                c.problem + "); put the file back from an intact installation of the same version, or "
                                "install the system again (cannot load C:\\ZarvoWin32\\Strovan\\Hubrix.Dll (error 1114))";
    EXPECT_NE(err.str().find(failure), std::string::npos) << err.str();
  }
}

}  // namespace
