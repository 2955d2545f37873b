// The module in the host window: its start with and without its resource library, the view it
// prepares and puts back, the hub's buttons by the open project, the ready flag around a running
// dialog, the About box, the later buttons, and the closing through OK.
#include <gtest/gtest.h>

#include <string.h>

#include <drawcore/testing.h>

#include "hub/settings_hub.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::RunCode;

// Takes the module through its life in the host window and checks the recorded host calls, the
// commands posted to the host and the shared setvane::State(). Enter() starts the module, RunHub()
// opens the hub and plays scripted actions in it, and Command(21004) hands the module its closing
// command. PostedCommands() takes out what it returns, so a later read shows just the newer
// commands. Host values that the exit must put back are seeded before Enter() and compared after
// 21004 has been handled.
class HubTest : public SetvaneFixture {};

TEST_F(HubTest, AMissingResourceLibraryShowsTheErrorAndClosesWithoutPreparingTheView) {
  // The file has to go before Enter(), because the start is what looks for it.
  std::remove(root->Host("ZarvoWin32/Strovan/SetvaneHunRc.dll").c_str());
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\SetvaneHunRc.dll");
  // A failed start posts the closing command 21004 in place of the 21001 that a good start posts.
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Command(21004);
  EXPECT_EQ(hubrix_double::CountOf("CheckSTROVANToolBar"), 0) << "no view was prepared, none is put back";
  EXPECT_EQ(setvane::State().viewPrepared, 0);
}

TEST_F(HubTest, TheStartPreparesTheViewAndTheExitPutsItBack) {
  const double view[4] = {-10, -20, 300, 400};
  memcpy(host->drawing_settings->viewValues, view, sizeof view);
  host->view_rect = {1, 2, 640, 480};
  host->drawing_size->drawingScale = 0.2;
  // The flags begin at 1 so that the zero sum after Enter() shows the start cleared them; in the
  // same way the scale of 0.2 has to become 1.0.
  ond->project_writable = ond->field_store_writable = ond->edit_permission = 1;
  Enter();
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21001});
  EXPECT_EQ(ond->project_writable + ond->field_store_writable + ond->edit_permission, 0);
  EXPECT_EQ(setvane::State().viewPrepared, 1);
  EXPECT_EQ(host->drawing_size->drawingScale, 1.0);
  // CallOrder gives the named calls in the order they came, so this holds the sequence as well as
  // the numbers.
  EXPECT_EQ(CallOrder({"CheckSTROVANToolBar", "SetProjectPagesProhibid", "Sort_grafik_layers_clear"}),
            (std::vector<std::string>{"CheckSTROVANToolBar 32101", "SetProjectPagesProhibid 1", "Sort_grafik_layers_clear"}));
  std::vector<long long> strings;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("VrSysString")) strings.push_back(c.numbers[0]);
  EXPECT_EQ(strings, (std::vector<long long>{121, 122, 109, 180, 181, 182, 183}));
  // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
  // and the c would become part of it.
  EXPECT_STREQ(setvane::State().texts.strip, "l\xe9" "c..") << "a string the library lacks keeps its text";
  // The hub's OK ends the module: 21004 to the host, the page view back to nothing.
  memset(host->drawing_settings->viewValues, 0, sizeof view);
  // Both view fields are wiped first; otherwise the comparisons after 21004 could pass on values
  // that had never left the host's block.
  memset(host->drawing_settings->viewRect, 0, sizeof host->drawing_settings->viewRect);
  RunHub({});
  EXPECT_EQ(CallOrder({"SetPlansWiewCommand"}), std::vector<std::string>{"SetPlansWiewCommand 21002"});
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Command(21004);  // as the host hands the posted command to the module's procedure
  EXPECT_EQ(memcmp(host->drawing_settings->viewValues, view, sizeof view), 0);
  EXPECT_EQ(host->drawing_settings->viewRect[2], 640);
  EXPECT_EQ(host->drawing_settings->viewRect[3], 480);
  // The start logged a call with the same 32101, so back() is needed to pick the one made at the
  // exit.
  EXPECT_EQ(hubrix_double::CallsOf("CheckSTROVANToolBar").back().numbers, (std::vector<long long>{32101, 1}));
  EXPECT_EQ(hubrix_double::CallsOf("SetProjectPagesProhibid").back().numbers, std::vector<long long>{0});
  EXPECT_EQ(setvane::State().viewPrepared, 0);
}

TEST_F(HubTest, TheProjectButtonsFollowTheOpenProjectsStoreVersion) {
  const int always[] = {15001, 15002, 15008};
  struct Case {
    int version;
    bool projectButtons;
    const char* why;
  };
  const Case kCases[] = {
      {0, false, "no project"},
      {13, false, "a project of an older store"},
      {39, true, "a project of the current store"},
  };
  for (const Case& c : kCases) {
    Enter();
    PostedCommands();
    // Set after the start and before the hub opens, so the button states must come from the
    // version found at that opening.
    ond->project_version_code = c.version;
    std::vector<int> enabled, disabled;
    RunHub({RunCode([&](HWND hub) {
      for (int id : setvane::kProjectButtons) (IsWindowEnabled(GetDlgItem(hub, id)) ? enabled : disabled).push_back(id);
      for (int id : always) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hub, id))) << id << " " << c.why;
    })});
    // Version 39 must put 8 ids into enabled, while 0 and 13 must put 8 into disabled; one button
    // in the wrong state leaves 7 and fails the case.
    EXPECT_EQ(c.projectButtons ? enabled.size() : disabled.size(), 8u) << c.why;
    PostedCommands();
    Command(21004);
  }
}

TEST_F(HubTest, TheHubLocksTheHostCommandsAndShowsTheAboutBoxWithTheModulesVersion) {
  Enter();
  PostedCommands();
  RunHub({RunCode([&](HWND hub) {
    // The answer is armed first, because SendMessageA does not return until the box has closed.
    standin::ui::AnswerNextDialog("AboutBox", IDOK);
    SendMessageA(hub, WM_COMMAND, 21006, 0);
  })});
  std::vector<long long> locked;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar")) locked.push_back(c.numbers[0]);
  EXPECT_EQ(locked, (std::vector<long long>{301, 302, 621, 312, 306, 300, 311, 1011, 32135, 397}));
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  // An ASSERT, since about[0] is read next and must exist.
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].numbers[2], 1) << "title string 1";
  EXPECT_EQ(about[0].texts, std::vector<std::string>{"V10.1.220410"});
  PostedCommands();
  Command(21004);
}

TEST_F(HubTest, ASecondClickWhileADialogRunsLeavesTheButtonPressedAndOpensNothing) {
  Enter();
  PostedCommands();
  // Each start value is the opposite of what is expected, so an action that never ran fails the
  // test.
  LRESULT pressedDuring = 0, pressedAfter = 1;
  int readyDuring = 1;
  int graphicsBoxes = 0;
  RunHub({RunCode([&](HWND hub) {
    standin::ui::AnswerNextDialog("SetDataGrafBox", IDCANCEL, {RunCode([&](HWND) {
                                    readyDuring = setvane::State().hubReady;
                                    // Sent from inside the running dialog, while the first click's
                                    // SendMessageA has not yet returned.
                                    SendMessageA(hub, WM_COMMAND, 15002, 0);
                                    pressedDuring = SendDlgItemMessageA(hub, 15002, BM_GETSTATE, 0, 0) & BST_PUSHED;
                                  })});
    SendMessageA(hub, WM_COMMAND, 15002, 0);
    // Reached once the first dialog has ended, so this sees the button released again.
    pressedAfter = SendDlgItemMessageA(hub, 15002, BM_GETSTATE, 0, 0) & BST_PUSHED;
  })});
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Dialog && e.name == "SetDataGrafBox") ++graphicsBoxes;
  EXPECT_EQ(readyDuring, 0);
  EXPECT_NE(pressedDuring, 0);
  EXPECT_EQ(pressedAfter, 0);
  EXPECT_EQ(graphicsBoxes, 1);
  EXPECT_EQ(setvane::State().hubReady, 1);
  PostedCommands();
  Command(21004);
}

TEST_F(HubTest, HelpAndCommand21005OpenTheModuleHelp) {
  Enter();
  PostedCommands();
  standin::ClearCallLog();
  RunHub({RunCode([](HWND hub) {
    SendMessageA(hub, WM_COMMAND, 21005, 0);
    SendMessageA(hub, WM_HELP, 0, 0);
  })});
  int help = 0;
  // rfind with position 0 matches just at the start of the entry, so it works as a prefix test.
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp ", 0) == 0) {
      ++help;
      EXPECT_NE(e.find("Settings"), std::string::npos) << e;
    }
  EXPECT_EQ(help, 2);
  PostedCommands();
  Command(21004);
}

}  // namespace
}  // namespace setvanetest
