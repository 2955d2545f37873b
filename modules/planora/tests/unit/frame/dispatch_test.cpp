// The plan registry module's window procedure over its table: what reaches the host, the module
// switch and the close commands, the refusal while a page run works, the menu popup, the help,
// the page switch of the page tree and the About box.
#include <drawcore/testing.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/pages/page_runs.h"
#include "frame_fixture.h"
#include "common/titleblock/stamp_data.h"
#include "libs/plannumbering/plan_numbering.h"
#include "testsupport/printel_double/printel_call.h"
#include "records/plan_state_record.h"

namespace planoratest {
namespace {

class Dispatch : public FrameFixture {
 protected:
  // The title block loads of the registry pages since the last reset: each load of a registry
  // page's title block without its own file falls back on the single-line one and takes the
  // central text 241 for its sheet title.
  int TitleBlockLoads() {
    int n = 0;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("VrSysString"))
      if (!c.numbers.empty() && c.numbers[0] == 241) ++n;
    return n;
  }
};

TEST_F(Dispatch, CommandsByTheirRows) {
  EnterForCommands();
  ExpectRouted(CommonRoutedCommands(32104));
  EXPECT_EQ(planora::State().started, 0) << "closed once";
  EXPECT_FALSE(common::Stores().fieldOpen);
  EXPECT_EQ(hubrix_double::CountOf("SetMainGrafikFunkction"), 1) << "one shutdown";
}

TEST_F(Dispatch, DuringAPageRunEveryCommandShowsMessage2AndIsDropped) {
  EnterForCommands();
  common::SetPageRunBusy(true);
  for (WPARAM id : {1003, 13006, 32106, 21002}) {
    hubrix_double::Reset();
    standin::ClearCallLog();
    EXPECT_EQ(Command(id), 0) << id;
    ASSERT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1) << id;
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 2) << id;
    EXPECT_FALSE(Logged("host command")) << id;
    EXPECT_EQ(hubrix_double::CountOf("LastCommand"), 0) << id;
    EXPECT_TRUE(Loaded()) << id;
  }
  common::SetPageRunBusy(false);
}

TEST_F(Dispatch, TheMenuPopupIsNeverPassedOn) {
  EnterForCommands();
  for (int checked : {0, 1}) {
    hubrix_double::Reset();
    hubrix_double::SetResult("CheckMenuItems", checked);
    standin::ClearCallLog();
    EXPECT_EQ(host->window_proc_slot(mainWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(planora::State().menu),
                                     1),
              0)
        << checked;
    EXPECT_EQ(hubrix_double::CountOf("CheckRootModulMenu"), checked) << "the module menu updated only when asked";
    EXPECT_EQ(hubrix_double::CountOf("CheckMarkeredModulMenu"), checked);
  }
}

TEST_F(Dispatch, F1And103OpenTheSameHelp) {
  EnterForCommands();
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, VK_F1, 0), 0);
  EXPECT_EQ(Command(103), 0);
  std::vector<std::string> help;
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp", 0) == 0) help.push_back(e);
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0], help[1]);
  EXPECT_NE(help[0].find("Register"), std::string::npos) << help[0];
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, 'A', 0), 77) << "other keys are the host's";
}

TEST_F(Dispatch, TheWindowsCloseClosesTheModuleAndKeepsTheHostWindow) {
  EnterForCommands();
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_FALSE(Loaded());
  EXPECT_TRUE(IsWindow(mainWindow));
  EXPECT_EQ(planora::State().started, 0);
}

TEST_F(Dispatch, ThePageSwitchReloadsTheTitleBlockOnlyAcrossPage1) {
  EnterForCommands();
  struct Case {
    int from, to;
    int loads;
    const char* why;
  };
  const Case kCases[] = {
      {1, 3, 1, "page 1 left: the other pages' title block"},
      {2, 3, 0, "between two other pages"},
      {3, 1, 1, "page 1 entered"},
  };
  for (const Case& c : kCases) {
    plan.current_page = static_cast<int16_t>(c.from);
    plan.change_marker = 255;
    hubrix_double::Reset();
    EXPECT_EQ(Command(8805, MAKELPARAM(0, c.to)), 0) << c.why;
    EXPECT_EQ(TitleBlockLoads(), c.loads) << c.why;
    EXPECT_EQ(plan.current_page, c.to) << c.why;
    EXPECT_EQ(plan.change_marker, 1) << c.why;
  }
}

TEST_F(Dispatch, TheAboutBoxShowsTheModulesVersion) {
  EnterForCommands();
  EXPECT_EQ(Command(32121), 0);
  ASSERT_EQ(hubrix_double::CountOf("BoxAbout"), 1);
  const hubrix_double::Call about = hubrix_double::CallsOf("BoxAbout")[0];
  ASSERT_FALSE(about.texts.empty());
  EXPECT_EQ(about.texts.back(), "V10.1.230822");
  EXPECT_EQ(Command(102), 77) << "102 is not the module's";
}

// 13755 runs the registry engine's dialog from the module's resource library: a text registry of
// the field is written behind its progress window, 32103 opens the page differences of the
// dialog's field, 29401 numbers the field's plans with the field opened by the numbering itself
// (the circuit plan takes the common part typed and its own part), and the registry page is shown
// again afterwards.
TEST_F(Dispatch, ThePlanRegistryDialogWritesTheRegistryAndPutsTheRegistryPageBack) {
  // Field 1's circuit plan (the second of the circuit series) has two pages: the numbering gives
  // it a number.
  ASSERT_GE(DataBaseUnitOpen(9, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
  DataBaseSetSegmens(9, 0, 5, 2);
  const int16_t circuitPages[5] = {1, 2, 0, 0, 0};
  ASSERT_EQ(DataBaseSegmensWrite(9, 0, 5, 2, circuitPages, sizeof circuitPages), 0);
  DataBaseUnitClose(9);
  EnterForCommands();
  plan.current_page = 1;
  std::string shownName;
  int numberingOpenField = -1;
  standin::ui::AnswerNextDialog(
      "RajzjegyzekBox", IDCANCEL,
      {standin::ui::ClickOn(32104), standin::ui::TypeText(29012, "Reg1"), standin::ui::ClickOn(29015),
       standin::ui::ClickOn(1651), standin::ui::RunCode([&shownName](HWND dialog) {
         char text[MAX_PATH] = {0};
         GetDlgItemTextA(dialog, 32107, text, sizeof text);
         shownName = text;
       }),
       standin::ui::ClickOn(32102), standin::ui::ClickOn(32103), standin::ui::RunCode([&numberingOpenField](HWND) {
         standin::ui::AnswerNextDialog("PlanNumberBox", IDOK,
                                       {standin::ui::TypeText(12001, "REG "), standin::ui::RunCode([&](HWND) {
                                          numberingOpenField = plannumbering::Numbering().PlanNumberingOpenField;
                                        })});
         standin::ui::AnswerNextDialog("PlanNumberGenBox", 0, {});
       }),
       standin::ui::ClickOn(29401)});
  standin::ui::AnswerNextDialog("RajzjegyzekGenBox", 0, {});
  int differencesScope = -1;
  standin::ui::AnswerNextDialog("MezoTervBox", IDCANCEL, {standin::ui::RunCode([this, &differencesScope](HWND) {
                                  differencesScope = settings.DocumentPageScope;
                                })});
  settings.DocumentPageScope = 0;
  EXPECT_EQ(Command(13755), 0);
  EXPECT_EQ(differencesScope, 1) << "the dialog's field, its own page scope while the editor runs";
  EXPECT_EQ(settings.DocumentPageScope, 0) << "the page scope put back";
  ASSERT_EQ(shownName.rfind("C:\\", 0), 0u) << shownName;
  std::string relative = shownName.substr(3);
  for (char& c : relative)
    if (c == '\\') c = '/';
  EXPECT_EQ(relative.substr(relative.size() - 8), "Reg1.Txt");
  ASSERT_TRUE(root->Exists(relative)) << shownName;
  EXPECT_NE(root->ReadFile(relative).find("Main field"), std::string::npos) << "the field's heading";
  EXPECT_EQ(numberingOpenField, 1) << "the numbering opens the dialog's field itself";
  EXPECT_GE(plannumbering::Numbering().numberedPlans.load(), 1);
  EXPECT_EQ(plannumbering::Numbering().RegistryWorkerBusy.load(), 0);
  PlanStampData stamp;
  memset(&stamp, 0, sizeof stamp);
  int length = 0;
  ASSERT_GE(DataBaseUnitOpen(9, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 0), 0);
  DataBaseSegmensRead(9, 0, 5, 1, &stamp, sizeof stamp, &length);
  DataBaseUnitClose(9);
  EXPECT_STREQ(stamp.drawing_number, "REG L 102") << "the circuit plan's number: the common part typed, its own part";
  EXPECT_TRUE(common::Stores().fieldOpen) << "the field store opened again";
  EXPECT_EQ(plan.plan_kind, 16);
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_EQ(FirstNumbers("DesignationWindowClear").size(), 0u) << "Drawcore's, not the central library's";
}

TEST_F(Dispatch, PrintAndDxfExportGoThroughThePagePrintingLibrary) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPrintelDouble.so", std::ios::binary);
  std::stringstream printel;
  printel << in.rdbuf();
  ASSERT_FALSE(printel.str().empty());
  root->WriteFile("ZarvoWin32/Strovan/Printel.dll", printel.str());
  EnterForCommands();
  for (int mode : {1, 0}) {
    DeleteFileA("C:\\PrintelCall.bin");
    EXPECT_EQ(Command(mode ? 1010 : 13801), 0) << mode;
    ASSERT_TRUE(root->Exists("PrintelCall.bin")) << mode;
    const std::string bytes = root->ReadFile("PrintelCall.bin");
    ASSERT_EQ(bytes.size(), sizeof(PrintelCall));
    PrintelCall call;
    memcpy(&call, bytes.data(), sizeof call);
    EXPECT_EQ(call.mode, mode);
  }
  EXPECT_EQ(FirstNumbers("LastCommand"), (std::vector<long long>{1010, 13801}));
}

}  // namespace
}  // namespace planoratest
