// The circuit module's window procedure: the module switch and the close commands, the guard of an
// open system message box, the commands that wait for the module init, the running-command
// options and the menu twins of the side-bar buttons.
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "common/project/project_store.h"
#include "frame/command_table.h"
#include "libs/drawmodule/common_rows.h"
#include "frame/dispatch.h"
#include "frame_fixture.h"

namespace schemoratest {
namespace {

class Dispatch : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    host->module_command_id = 32106;
  }
  void Ready() {
    Enter();
    ASSERT_EQ(schemora::Circuit().moduleReady, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
  }
  bool Loaded() { return schemora::Frame().sideBarInstalled == 1 && host->window_proc_slot != HostMainProc; }
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }
};

TEST_F(Dispatch, OwnModuleIdDoesNothing) {
  Ready();
  drawcore::MessageLog();
  const size_t messages = drawcore::MessageLog().size();
  EXPECT_EQ(Command(32106), 0);
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(hubrix_double::Calls().empty());
  EXPECT_FALSE(Logged("host command"));
  EXPECT_EQ(drawcore::MessageLog().size(), messages);
}

TEST_F(Dispatch, AnotherModuleIdClosesTheModule) {
  Ready();
  EXPECT_EQ(Command(32100), 0);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(schemora::Circuit().moduleReady, 0);
  EXPECT_EQ(host->window_proc_slot, HostMainProc) << "the host has its procedure back";
  EXPECT_EQ(hubrix_double::CountOf("SetPlansWiewCommand"), 0) << "loading the other module is not ours";
}

TEST_F(Dispatch, UnloadClosesTheModuleBeforeItsLibraryIsFreed) {
  Ready();
  EXPECT_EQ(Command(31999), 0);
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(common::Stores().fieldOpen) << "the stores are closed";
  EXPECT_FALSE(Logged("host command 31999")) << "the central library's launcher does the unload";
}

TEST_F(Dispatch, ModuleIdWithAHighWordGoesToTheHost) {
  Ready();
  EXPECT_EQ(Command(MAKEWPARAM(32100, 1)), 77);
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(Logged("host command 32100"));
}

TEST_F(Dispatch, CloseWhileASystemBoxIsOpenOnlyBeeps) {
  Ready();
  *schemora::HostMessageBoxCount(host) = 1;
  for (WPARAM id : {21002, 101, 32100}) {
    standin::ClearCallLog();
    EXPECT_EQ(Command(id), 0) << id;
    EXPECT_TRUE(Loaded()) << id;
    EXPECT_EQ(CountLogged("MessageBeep"), 1) << id;
    EXPECT_FALSE(Logged("host command")) << id;
  }
  standin::ClearCallLog();
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(CountLogged("MessageBeep"), 1);
  *schemora::HostMessageBoxCount(host) = 0;
  EXPECT_EQ(Command(21002), 0);
  EXPECT_FALSE(Loaded());
}

TEST_F(Dispatch, NavigatorAndLogViewerWaitForTheInit) {
  MakeSymbolStore("LogikalSymbolData for Brinvexo STROVAN V8.5");
  Enter();
  ASSERT_EQ(schemora::Circuit().moduleReady, 0);
  hubrix_double::Reset();
  standin::ClearCallLog();
  const size_t messages = drawcore::MessageLog().size();
  for (WPARAM id : {2048, 2049, 2051}) {
    EXPECT_EQ(Command(id, 0), 1) << id;
  }
  EXPECT_TRUE(hubrix_double::Calls().empty()) << hubrix_double::Calls()[0].name;
  EXPECT_EQ(drawcore::MessageLog().size(), messages);
  EXPECT_FALSE(Logged("host command"));
}

TEST_F(Dispatch, DialogRowsRunTheirPreStepsAndMenuTwinsTheirButtonsRow) {
  Ready();
  standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL, {standin::ui::ClickOn(IDCANCEL)});
  EXPECT_EQ(Command(13762), 0);
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown |= e.name == "PlanPartsAppendBox";
  EXPECT_TRUE(shown) << "the row opens the plan-parts append dialog";
  ASSERT_EQ(hubrix_double::CountOf("LastCommand"), 1) << "pre-steps C begin the command";
  EXPECT_EQ(hubrix_double::CallsOf("LastCommand")[0].numbers[0], 13762);
  // A menu twin runs the row of its side-bar button: the block save without a selection asks for
  // the area's first corner, the block open shows its file dialog (cancelled here).
  EXPECT_EQ(Command(29231), 0);
  EXPECT_EQ(MessageLine(), "Blokk: els\xf5 sarokpont / c\xe9lpont megad\xe1sa");
  EXPECT_EQ(schemora::Circuit().currentModuleCommand, 25004);
  standin::ui::AnswerNextCommonDialog(FALSE);
  EXPECT_EQ(Command(29232), 0);
  EXPECT_EQ(schemora::Circuit().currentModuleCommand, 25003);
}

TEST_F(Dispatch, RunningCommandOptions) {
  Ready();
  host->menu_state_bits = 0x80;
  host->plan_writable = 1;
  struct Case {
    int running;
    WPARAM id;
    LRESULT result;
    bool toHost;
    bool ran;
    const char* why;
  };
  const Case kCases[] = {
      {25005, 8217, 77, true, false, "8217 outside its commands goes to the host"},
      {25008, 8217, 0, false, true, "25008 takes the assistant option"},
      {25008, 31718, 0, false, false, "25008 does not take the identified option: swallowed"},
      {25007, 31718, 0, false, true, "25007 takes the identified option"},
      {10030, 31720, 77, true, false, "the bus-wire group option outside 13023 goes to the host"},
      {10030, 31722, 0, false, false, "and its other pair is swallowed"},
      {13023, 31722, 0, false, true, "13023 takes the bus-wire group option"},
  };
  for (const Case& c : kCases) {
    host->running_command_id = c.running;
    host->menu_state_bits = 0x80;
    standin::ClearCallLog();
    const size_t messages = drawcore::MessageLog().size();
    EXPECT_EQ(Command(c.id), c.result) << c.why;
    EXPECT_EQ(Logged("host command"), c.toHost) << c.why;
    // A handler that ran shows its option (the block options 0x1000 and 0x2000, the bus-wire
    // directions 0x4000 and 0x8000) in the menu bits.
    const bool ran = drawcore::MessageLog().size() > messages || (host->menu_state_bits & 0xF000) != 0;
    EXPECT_EQ(ran, c.ran) << c.why;
  }
  host->menu_state_bits = 0;
  host->running_command_id = 25008;
  EXPECT_EQ(Command(8217), 77) << "without the running-command bit";
}

TEST_F(Dispatch, PotentialCommandsNeedThePotentialModel) {
  Ready();
  const size_t messages = drawcore::MessageLog().size();
  EXPECT_EQ(Command(14655), 0);
  EXPECT_EQ(Command(14658), 0);
  EXPECT_EQ(drawcore::MessageLog().size(), messages) << "ignored silently";
  EXPECT_EQ(hubrix_double::CountOf("LastCommand"), 0);
}

TEST_F(Dispatch, UnknownIdsAndOtherMessagesGoToTheHost) {
  Ready();
  EXPECT_EQ(Command(21001), 77);
  EXPECT_TRUE(Logged("host command 21001"));
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, 'A', 0), 77);
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, VK_F1, 0), 0);
}

TEST_F(Dispatch, ToolBarStateFollowsTheCommandState) {
  Ready();
  for (int state : {0, 1}) {
    host->plan_writable = state;
    hubrix_double::Reset();
    schemora::UpdateModuleToolBarState();
    std::vector<long long> buttons, disabled;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar")) {
      buttons.push_back(c.numbers[0]);
      disabled.push_back(c.numbers[1]);
    }
    const std::vector<long long> kOrder = {13017, 13018, 13019, 13027, 13020, 13021, 13022, 13023, 13024, 13025, 13026,
                                           13030, 13031, 13032, 13043, 13033, 13034, 13035, 13036, 13042,
                                           1001,  13004, 13005,  // the page buttons of the page manager
                                           14655, 14656, 14657, 14658};
    EXPECT_EQ(buttons, kOrder);
    for (size_t i = 0; i < 20 && i < disabled.size(); ++i) EXPECT_EQ(disabled[i], state ? 0 : 1) << buttons[i];
    for (size_t i = 23; i < disabled.size(); ++i) EXPECT_EQ(disabled[i], 1) << "no potential model";
    ASSERT_EQ(hubrix_double::CountOf("CheckModulRootBars"), 1);
    EXPECT_EQ(hubrix_double::CallsOf("CheckModulRootBars")[0].numbers[0], state ? 0 : 1);
    EXPECT_EQ(hubrix_double::CountOf("MarkeredDisabledSTROVANToolBar"), 1);
  }
}

// The close, help and page-service rows are the drawing modules' shared ones; the module's own rows
// of printing and the DXF export (their own texts) win over the shared ones.
TEST_F(Dispatch, TheSharedRowsServeWhereTheTableHasNoneOfItsOwn) {
  for (int id : {101, 21002, 21004, 103, 655, 657, 658, 1001, 1003, 8801, 8805, 13003, 13005, 13007, 13010}) {
    int canonical = 0;
    const schemora::CommandEntry* row = schemora::FindCommand(id, &canonical);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row, drawmodule::FindRow(drawmodule::PageServiceRows(), id, &canonical)) << id;
    EXPECT_EQ(canonical, id);
  }
  for (int id : {1010, 13801}) {
    int canonical = 0;
    const schemora::CommandEntry* own = schemora::FindCommand(id, &canonical);
    ASSERT_NE(own, nullptr) << id;
    EXPECT_NE(own, drawmodule::FindRow(drawmodule::PageServiceRows(), id, &canonical)) << id;
  }
}

TEST_F(Dispatch, EveryTableRowIsReachable) {
  int count = 0;
  const schemora::CommandEntry* rows = schemora::CommandTable(&count);
  for (int i = 0; i < count; ++i)
    for (int id = rows[i].first; id <= rows[i].last; ++id) {
      int canonical = 0;
      EXPECT_EQ(schemora::FindCommand(id, &canonical), &rows[i]) << id << " is claimed by an earlier row";
    }
}

}  // namespace
}  // namespace schemoratest
