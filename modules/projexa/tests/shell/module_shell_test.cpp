// The module in the host window: its start with and without its resource library, the commands
// the hooked window procedure keeps from the host while the main dialog runs, and the exit after
// the dialog closed; loading a page's stamp data without binding title-block texts.
#include <gtest/gtest.h>

#include <string.h>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/titleblock/stamp_data.h"
#include "common/titleblock/title_block_texts.h"
#include "libs/dialogmodule/dialog_module.h"
#include "projexa_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;

class ShellTest : public ProjexaFixture {};

// Without its resource library the module still hooks the host, reports the load error and posts
// its own exit command. The host gets its procedure back only once that command is handled.
TEST_F(ShellTest, MissingResourceLibraryClosesWithoutTheDialog) {
  std::remove(root->Host("ZarvoWin32/Strovan/ProjexaHunRc.dll").c_str());
  // What an earlier life of a library that stayed loaded left in the shell: the start begins anew.
  dialogmodule::Shell().opened = 1;
  dialogmodule::Shell().passThrough = 1;
  // Has to be read before Enter, which replaces the procedure in this slot.
  const WNDPROC hostProc = host->window_proc_slot;
  Enter();
  EXPECT_EQ(dialogmodule::Shell().passThrough, 0);
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\ProjexaHunRc.dll");
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Command(21004);
  EXPECT_EQ(host->window_proc_slot, hostProc) << "the host's procedure is back";
  // The toolbar stays untouched and no dialog opens, so the failed start leaves nothing else to
  // undo.
  EXPECT_EQ(hubrix_double::CountOf("CheckSTROVANToolBar"), 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.kind, standin::ui::StepKind::Dialog);
}

TEST_F(ShellTest, StartLocksTheModuleAndPostsTheMainDialog) {
  // All four permissions are set to 1 first, so the zeros below are the work of the start.
  ond->project_writable = ond->field_store_writable = ond->edit_permission = 1;
  host->plan_writable = 1;
  Enter();
  EXPECT_EQ(ond->project_writable, 0);
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(ond->edit_permission, 0);
  EXPECT_EQ(host->plan_writable, 0);
  EXPECT_EQ(CallOrder({"CheckSTROVANToolBar", "SetProjectPagesProhibid"}),
            (std::vector<std::string>{"CheckSTROVANToolBar 32100", "SetProjectPagesProhibid 1"}));
  // The second number tells start from exit: 0 here, 1 when the module closes.
  EXPECT_EQ(hubrix_double::CallsOf("CheckSTROVANToolBar")[0].numbers, (std::vector<long long>{32100, 0}));
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21001});
}

TEST_F(ShellTest, WhileTheDialogRunsTheLockedCommandsStayAwayFromTheHost) {
  Enter();
  // Takes out the command that Enter posted, so later checks see only newer ones.
  PostedCommands();
  // Both flags start with the wrong answer, so the test fails if the code inside the dialog does
  // not run.
  bool reached300 = true, reached104 = false;
  RunMainDialog({RunCode([&](HWND) {
    standin::ClearCallLog();
    for (int id : {300, 301, 302, 306, 311, 312, 397, 621, 1011, 32135}) Command(id);
    reached300 = !standin::CallLog().empty();
    // 104 is not among the locked commands and must still get through to the host.
    Command(104);
    reached104 = HostGot(104);
    standin::ClearCallLog();
    Command(32100);  // the module's own id
    Command(21002);
    EXPECT_TRUE(standin::CallLog().empty());
    // The answer is queued beforehand because SendMessageA returns only after the about box has
    // closed.
    standin::ui::AnswerNextDialog("AboutBox", IDOK);
    SendMessageA(projexa::State().dialog, WM_COMMAND, 21006, 0);
  })});
  EXPECT_FALSE(reached300);
  EXPECT_TRUE(reached104);
  std::vector<long long> locked;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar")) {
    EXPECT_EQ(c.numbers[1], 1);
    locked.push_back(c.numbers[0]);
  }
  // These are the ten ids sent above, in the order in which the module disables them. A change to
  // the locked set has to be made in both lists.
  EXPECT_EQ(locked, (std::vector<long long>{301, 302, 621, 312, 306, 300, 311, 1011, 32135, 397}));
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts, std::vector<std::string>{"V10.1.230316"});
}

// F1 and command 103 open the help, and 101 and the scroll messages end in the module with 0. Any
// other key has to pass on to the host, whose answer is 77.
TEST_F(ShellTest, HelpScrollAndTheSwallowedCommandStayWithTheModule) {
  Enter();
  PostedCommands();
  standin::ClearCallLog();
  EXPECT_EQ(Send(WM_KEYDOWN, VK_F1), 0);
  EXPECT_EQ(Command(103), 0);
  EXPECT_EQ(Command(101), 0);
  EXPECT_FALSE(HostGot(101));
  for (UINT scroll : {WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL}) EXPECT_EQ(Send(scroll, 0), 0) << scroll;
  EXPECT_EQ(Send(WM_KEYDOWN, 'A'), 77) << "other keys reach the host";
  RunMainDialog({RunCode([](HWND dialog) {
    SendMessageA(dialog, WM_COMMAND, 21005, 0);
    SendMessageA(dialog, WM_HELP, 0, 0);
  })});
  int help = 0;
  // rfind with position 0 matches only at the start of the entry, so it works as a prefix test.
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp ", 0) == 0) {
      ++help;
      EXPECT_NE(e.find("Project"), std::string::npos) << e;
      EXPECT_NE(e.find("HH_DISPLAY_TOPIC"), std::string::npos) << e;
    }
  EXPECT_EQ(help, 4) << "F1, 103, 21005 and WM_HELP open the module's help";
  PostedCommands();
  // Ends the module, so the host's procedure does not stay hooked after the test.
  Command(21004);
}

TEST_F(ShellTest, ButtonsWithoutACommandDoNothing) {
  Enter();
  PostedCommands();
  std::vector<std::string> silent;
  RunMainDialog({RunCode([&](HWND dialog) {
    // The length of the log is taken before the clicks, so messages from opening the dialog do not
    // count.
    const size_t lines = drawcore::MessageLog().size();
    for (int id : {2007, 2009, 2010, 2028, 2029, 2030, 2031, 32105}) SendMessageA(dialog, WM_COMMAND, id, 0);
    for (size_t i = lines; i < drawcore::MessageLog().size(); ++i) silent.push_back(drawcore::MessageLog()[i].text);
  })});
  // The text after the arrows is evaluated only when the check fails, and then the list has a
  // first entry.
  EXPECT_TRUE(silent.empty()) << silent.front();
  for (const standin::ui::Event& e : standin::ui::Events())
    EXPECT_TRUE(e.kind == standin::ui::StepKind::Dialog && e.name == "ApplDialogBox") << e.name;
  PostedCommands();
  Command(21004);
}

TEST_F(ShellTest, ClosingWithOkSavesThenClosesTheModuleInOrder) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  strcpy(system.project_name, "Abc");
  Enter();
  PostedCommands();
  // Without any steps the dialog is simply closed with OK. The module does not end there: it posts
  // 21004 and goes through its exit when that command arrives.
  RunMainDialog({});
  EXPECT_EQ(CallOrder({"LoadProjectGrafikSymbolTable", "SetPlansWiewCommand"}),
            (std::vector<std::string>{"LoadProjectGrafikSymbolTable", "SetPlansWiewCommand 21002"}));
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  // Clears the calls made so far, so the order below is that of the exit alone.
  hubrix_double::Reset();
  drawcore::ClearDisplayList();
  const WNDPROC module = host->window_proc_slot;
  Command(21004);
  EXPECT_NE(host->window_proc_slot, module) << "the module gave the host its procedure back";
  // ClearProjectTreePagesState is asked for but missing from the expected list: the facility is
  // the same as before, so the page tree must not be read again. For the same reason no redraw may
  // show up.
  EXPECT_EQ(CallOrder({"CloseAllQualifiedDataBase", "CheckSTROVANToolBar", "ChangeSTROVANToolBar",
                       "CheckSTROVANMenu", "SetProjectPagesProhibid", "ClearProjectTreePagesState"}),
            (std::vector<std::string>{"CloseAllQualifiedDataBase", "CheckSTROVANToolBar 32100",
                                      "ChangeSTROVANToolBar 0", "CheckSTROVANMenu 0", "SetProjectPagesProhibid 0"}));
  EXPECT_EQ(hubrix_double::CallsOf("CheckSTROVANToolBar")[0].numbers, (std::vector<long long>{32100, 1}));
  EXPECT_EQ(hubrix_double::CallsOf("CheckSTROVANMenu")[0].numbers, (std::vector<long long>{0, 1, -1}));
  for (const drawcore::DisplayItem& i : drawcore::DisplayList()) EXPECT_NE(i.text, "redraw");
  char title[256] = {0};
  GetWindowTextA(mainWindow, title, sizeof title);
  EXPECT_NE(std::string(title).find("Abc"), std::string::npos) << title;
}

// The counterpart to closing with the same facility: after the change from Abc to Def the exit
// clears the page tree state once, with -1, and redraws.
TEST_F(ShellTest, AnotherFacilityChosenRedrawsAndRereadsThePageTree) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  MakeFacility("Def", "Def", kCurrentSignature);
  strcpy(system.project_name, "Abc");
  Enter();
  PostedCommands();
  RunMainDialog({PickRowText(2006, "Def")});
  EXPECT_STREQ(system.project_name, "Def");
  PostedCommands();
  hubrix_double::Reset();
  drawcore::ClearDisplayList();
  Command(21004);
  const std::vector<hubrix_double::Call> cleared = hubrix_double::CallsOf("ClearProjectTreePagesState");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0].numbers[0], -1);
  bool redrawn = false;
  for (const drawcore::DisplayItem& i : drawcore::DisplayList()) redrawn = redrawn || i.text == "redraw";
  EXPECT_TRUE(redrawn);
}

// Both ways out are tried without running the main dialog, and each has to give the host its
// procedure back at once.
TEST_F(ShellTest, ModuleSwitchAndWindowCloseEndTheModule) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way ? "SC_CLOSE" : "another module");
    const WNDPROC hostProc = host->window_proc_slot;
    Enter();
    PostedCommands();
    if (way) Send(WM_SYSCOMMAND, SC_CLOSE); else Command(32106);
    EXPECT_EQ(host->window_proc_slot, hostProc);
    // One call comes from the start and one from the exit, so fewer than two means that the exit
    // step was skipped. The reset below lets the second pass count from zero.
    EXPECT_GE(hubrix_double::CountOf("SetProjectPagesProhibid"), 2) << "the exit step ran";
    hubrix_double::Reset();
  }
}

// The module has no title-block output: the stamp record is read (an old one upgraded) and the
// title-block table keeps what it pointed at.
TEST_F(ShellTest, LoadingThePlanStampDataReadsTheRecordAndBindsNoTitleBlockTexts) {
  Enter();
  EXPECT_FALSE(common::StampLoadBindsTexts());
  CreateDirectoryA("C:\\Stamp", nullptr);
  const short levels[] = {16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, "C:\\Stamp\\Stamp.Msf", levels), 0);
  DataBaseSetSegmens(9, 0, 5, 1);
  PlanStampData record;
  memset(&record, 0, sizeof record);
  // Six bytes are the five characters and the terminating zero.
  memcpy(record.version, "V8.10", 6);
  record.record_size = sizeof record;
  strcpy(record.drawing_number, "D-7");
  record.change_count = 40;
  DataBaseSegmensWrite(9, 0, 5, 1, &record, sizeof record);
  // The location is shared by the whole program, so it is kept here and put back at the end, as is
  // the table entry below.
  const common::StampLocation kept = common::PlanStampLocation();
  common::StampLocation at;
  at.unit = 9;
  common::SetPlanStampLocation(at);
  static const char kSentinel[] = "untouched";
  // A reference to the table's own pointer: assigning to it changes the table, and reading it
  // later shows whether the load did.
  const char*& slot = common::TitleBlockSlots().field[common::StampFieldCode(common::kSfDrawingNumber)];
  const char* before = slot;
  slot = kSentinel;
  LoadPlanStampData();
  EXPECT_STREQ(common::PlanStamp().drawing_number, "D-7");
  EXPECT_EQ(common::PlanStamp().change_count, 32) << "the count cut as in the common load";
  // Compares addresses, not texts, so even a rebinding to an equal string would be noticed.
  EXPECT_EQ(slot, kSentinel);
  // An untagged record of 1065 bytes is upgraded, still without binding.
  DataBaseSegmensWrite(9, 0, 5, 1, &record, 1065);
  LoadPlanStampData();
  EXPECT_STREQ(common::PlanStamp().version, "V8.10");
  EXPECT_EQ(slot, kSentinel);
  // The table and the location are restored before unit 9 is closed, so neither is left referring
  // to this test's data.
  slot = before;
  common::SetPlanStampLocation(kept);
  DataBaseUnitClose(9);
  PostedCommands();
}

}  // namespace
}  // namespace projexatest
