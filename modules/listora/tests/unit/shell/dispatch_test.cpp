// The window procedure of the database lists module: the module switch, ids that go through the
// table by their low word, commands the host keeps, the About box, the lists' dialogs and
// the refusal of every command while a print run is under way.
#include <string>
#include <utility>
#include <vector>

#include <drawcore/testing.h>
#include <listora/testing.h>

#include <standin/ui_script.h>

#include "listora_fixture.h"

namespace listoratest {
namespace {

// Sends commands to the loaded module and tells three outcomes apart: 0 when the module handled or
// refused the command, 77 with a log entry when it was passed on to the host, and an unloaded
// module after a close.
class Dispatch : public ListoraFixture {
 protected:
  void Ready() {
    WriteScopeChoice(0);
    Enter();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(Loaded());
    hubrix_double::Reset();
    // Repeated after each Reset, which also comes after Enter so that the calls made while loading
    // are not counted.
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
  }
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }
};

// The module's own id is swallowed without any call, while the id of another module closes it and
// gives the window procedure back to the host.
TEST_F(Dispatch, OwnModuleIdDoesNothingAnotherClosesTheModule) {
  Ready();
  EXPECT_EQ(Command(32115), 0);
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(hubrix_double::Calls().empty());
  EXPECT_FALSE(Logged("host command"));
  EXPECT_EQ(Command(32110), 0);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(host->window_proc_slot, HostMainProc);
  EXPECT_EQ(hubrix_double::CountOf("SaveDataState"), 1) << "the scope choice is written back";
}

TEST_F(Dispatch, AModuleIdWithAHighWordGoesByItsLowWord) {
  Ready();
  // 0x7D64 is 32100, so the high word 1 is dropped; the command goes to the host and the module
  // stays loaded.
  EXPECT_EQ(Command(0x00017D64), 77);
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(Logged("host command 32100"));
}

TEST_F(Dispatch, CommandsWithoutARowReachTheHostUnchanged) {
  Ready();
  // 13750 lies just below the first dialog id, 13751, and must still pass through.
  for (WPARAM id : {659, 1000, 1002, 1004, 1008, 13006, 13011, 13750}) {
    standin::ClearCallLog();
    EXPECT_EQ(Command(id), 77) << id;
    EXPECT_TRUE(Logged("host command " + std::to_string(id))) << id;
  }
  EXPECT_TRUE(Loaded());
}

TEST_F(Dispatch, AboutBoxShowsTheVersion) {
  Ready();
  EXPECT_EQ(Command(32121), 0);
  std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts[0], "V10.1.231121");
}

TEST_F(Dispatch, ListDialogsOpenTheirTemplates) {
  Ready();
  const std::pair<WPARAM, const char*> dialogs[] = {{13751, "DataListsGeneral"},
                                                    {13752, "DataListsGrafSet"},
                                                    {13753, "ListaNyomtatSet"},
                                                    {13754, "DataListsTextWiew"}};
  for (const auto& row : dialogs) {
    standin::ui::ClearEvents();
    EXPECT_EQ(Command(row.first), 0);
    const std::vector<standin::ui::Event> events = standin::ui::Events();
    ASSERT_FALSE(events.empty()) << row.first;
    // The first event after the clear must name the template, so no other dialog may come before
    // it.
    EXPECT_EQ(events.front().name, row.second);
  }
  EXPECT_FALSE(Logged("host command"));
}

TEST_F(Dispatch, EveryCommandIsRefusedWhileAPrintRunIsOn) {
  Ready();
  ListoraSetPrintRun(1);
  // Covers different routes: closing, a dialog, the module switch, the About box and a command
  // that would normally reach the host. Refusal must come before all of them.
  for (WPARAM id : {21002, 1001, 13753, 32110, 32121, 659}) {
    // Done for each id, so that exactly one box can be expected every time.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
    EXPECT_EQ(Command(id), 0) << id;
    std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(boxes.size(), 1u) << id;
    EXPECT_EQ(boxes[0].numbers[2], 2) << id;
    EXPECT_EQ(boxes[0].numbers[3], 16) << id;
    EXPECT_EQ(hubrix_double::CountOf("BoxAbout"), 0) << id;
    EXPECT_FALSE(Logged("host command")) << id;
    EXPECT_TRUE(Loaded()) << id;
  }
  ListoraSetPrintRun(0);
  // The same command that was refused first now closes the module, so the refusal ends with the
  // run.
  EXPECT_EQ(Command(21002), 0);
  EXPECT_FALSE(Loaded());
}

}  // namespace
}  // namespace listoratest
