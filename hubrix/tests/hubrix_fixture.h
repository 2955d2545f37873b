// The setting the central library's tests start from: a scratch drive root laid out as an
// installation (the central library itself, its resource libraries, the toolbar layout, the
// updater), the graphics stand-in's host record aimed at it, a host main window whose procedure
// passes every command through the gate as the host does, and the library loaded the way the host
// loads it (so that its library entry runs). Start() runs the host's start-up calls.
#pragma once

#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix/hubrix.h>
#include <hubrix/testing.h>
#include <standin/call_log.h>
#include <standin/clock.h>
#include <standin/fault.h>
#include <standin/ui_script.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace hubrixtest {

namespace fs = std::filesystem;

// Where the build put the central library and the launcher's test module libraries. They are
// defined in test_paths.cpp, the one file compiled with the build folder's paths, so that the
// other test files compile the same in every clone of the tree.
const char* HubrixLibraryFile();
const char* HubrixTestModuleDir();

// What the host main window saw: every WM_COMMAND with the gate's answer, and whether it came
// while SubSystemDestroy was running.
struct HostWindowLog {
  struct Command {
    int id;
    int gate;
    bool duringInstallation;
  };
  std::vector<Command> commands;
  bool installing = false;
};

inline HostWindowLog& WindowLog() {
  static HostWindowLog log;
  return log;
}

inline LRESULT CALLBACK HostWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND) {
    int id = LOWORD(wp);
    int gate = SubsSystemOk(id, lp);
    WindowLog().commands.push_back({id, gate, WindowLog().installing});
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

class HubrixFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_unique<testsupport::ScratchRoot>();
    LayOutInstallation();
    // A clock that moves only when moved: the splash's 2 seconds pass as soon as it waits for them.
    SYSTEMTIME t0{2024, 3, 2, 5, 10, 0, 0, 0};
    ZarvoClockSet(&t0);
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    standin::ClearCallLog();
    WindowLog() = HostWindowLog();

    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    strcpy(host->install_root, "C:\\");
    strcpy(host->language_code, "Hun");
    strcpy(host->second_language_code, "Hun");
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Host.ini");
    strcpy(host->installation_code, "ZRV001-TEST-7");
    static unsigned char stampArea[64];
    memset(stampArea, 0, sizeof stampArea);
    host->stamp_area_block = stampArea;
    stamp = stampArea;

    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = HostWindowProc;
    wc.lpszClassName = "HubrixTestHost";
    RegisterClassA(&wc);
    mainWindow = CreateWindowExA(0, "HubrixTestHost", "Host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr,
                                 nullptr, nullptr, nullptr);
    host->main_window = mainWindow;
    host->window_proc_slot = HostWindowProc;
    commandWindow = mainWindow;
    host->command_window = &commandWindow;

    library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
    ASSERT_NE(library, nullptr);
  }

  void TearDown() override {
    HubrixWaitStartupThread(60000);
    if (library) FreeLibrary(library);
    if (mainWindow) DestroyWindow(mainWindow);
    ZarvoClockRun();
    root.reset();
  }

  void LayOutInstallation() {
    std::string install = testsupport::InstallationDir() + "/ZarvoWin32/Strovan";
    std::string strovan = root->Host("ZarvoWin32/Strovan");
    fs::create_directories(strovan + "/Config");
    fs::create_directories(root->Host("ZarvoWin32/UserSettings"));
    // The page tree does not open at the start unless a test turns it on ("StartLoad"): its filling
    // holds back every command that comes meanwhile, which the tests of other parts do not expect.
    std::ofstream(root->Host("ZarvoWin32/UserSettings/User.ini")) << "[ProjectPlanList]\r\nStartLoad=-\r\n";
    fs::create_symlink(HubrixLibraryFile(), strovan + "/Hubrix.Dll");
    for (const char* file :
         {"HubrixHunRc.dll", "OrdavixHunRc.dll", "Knobset.Tbl", "KnobsetHunRc.dll", "Updaxe.exe"})
      if (fs::exists(install + "/" + file)) fs::copy_file(install + "/" + file, strovan + "/" + file);
  }

  // A module library of the tests laid out under the name the launcher loads.
  void InstallModule(const char* testModule, const char* asName) {
    fs::copy_file(std::string(HubrixTestModuleDir()) + "/" + testModule + ".Dll",
                  root->Host(std::string("ZarvoWin32/Strovan/") + asName + ".Dll"));
  }

  void HostIni(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, host->settings_ini_path);
  }
  std::string HostIniValue(const char* section, const char* key) {
    char value[256] = {0};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, host->settings_ini_path);
    return value;
  }

  // The splash stays until it closes itself.
  void QueueSplash() { standin::ui::AnswerNextDialog("SubSystemDialogBox", 0); }

  // The host's start-up calls; the sign-in dialog is answered as queued by the test (or not shown
  // when the host settings say "Password"="No").
  void Start(bool queueSplash = true) {
    if (queueSplash) QueueSplash();
    ASSERT_EQ(SubSystemMain(host), 1);
    WindowLog().installing = true;
    SubSystemDestroy();
    WindowLog().installing = false;
    SubSystemStartLoad();
  }
  // Start-up with the sign-in dialog answered: the actions are played, then OK is pressed.
  void StartSigningIn(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    QueueSplash();
    standin::ui::AnswerNextDialog("UserProtect", button, actions);
    Start(false);
  }
  void StartWithoutDialog() {
    HostIni("User", "Password", "No");
    Start();
  }

  Ond& ond() { return *HubrixApplicationRecord(); }

  std::vector<std::string> CallsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : standin::CallLog())
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
  }
  int Beeps() { return static_cast<int>(CallsStartingWith("MessageBeep").size()); }

  // Message boxes shown so far whose text contains the part.
  int BoxesWith(const std::string& part) {
    int n = 0;
    for (const auto& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box && e.name.find(part) != std::string::npos) ++n;
    return n;
  }
  int DialogsNamed(const std::string& name) {
    int n = 0;
    for (const auto& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog && e.name == name) ++n;
    return n;
  }

  std::unique_ptr<testsupport::ScratchRoot> root;
  ApplDllVezMu* host = nullptr;
  HWND mainWindow = nullptr;
  HWND commandWindow = nullptr;
  HMODULE library = nullptr;
  unsigned char* stamp = nullptr;
};

}  // namespace hubrixtest

namespace hubrixtest {

// A "StrovanBox" answered with the button; its text is captured into *text.
inline void AnswerStrovanBox(INT_PTR button, std::string* text) {
  standin::ui::AnswerNextDialog("StrovanBox", button, {standin::ui::RunCode([text](HWND dialog) {
                                  char buffer[1100] = {0};
                                  GetDlgItemTextA(dialog, 1656, buffer, sizeof buffer);
                                  if (text) *text = buffer;
                                })});
}

}  // namespace hubrixtest
