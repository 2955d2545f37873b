// The stamp editor's window procedure: the module switch, the About box, the commands the host
// keeps, the drawing settings by page kind and the menu items greyed while the popup opens.
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "base/stampel_module.h"
#include "printel_double/printel_call.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Sends commands and menu messages to the open editor and checks which it handles and which it
// passes to the host. Ready opens the module on a chosen scope and page kind, then empties the
// call records, so that a test sees only what it caused itself. In these tests a handled message
// answers 0, while one passed on brings back 77 from the recording host procedure.
class EditorCommands : public StampelFixture {
 protected:
  void Ready(uint8_t scope = 0, uint8_t kind = 1) {
    WriteScopeChoice(scope, kind);
    Enter();
    ASSERT_TRUE(Loaded());
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
  }
};

TEST_F(EditorCommands, ItsOwnModuleIdDoesNothingAnotherClosesTheEditor) {
  Ready();
  EXPECT_EQ(Command(32116), 0);
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(hubrix_double::Calls().empty());
  EXPECT_FALSE(Logged("host command"));
  EXPECT_EQ(Command(32101), 0);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(host->window_proc_slot, testsupport::RecordingHostProc);
  // This counts save calls, not written files; the close makes both calls even when nothing
  // changed.
  EXPECT_EQ(hubrix_double::CountOf("SaveDataState"), 2) << "both state files at the close";
}

TEST_F(EditorCommands, AboutBoxShowsTheVersion) {
  Ready();
  EXPECT_EQ(Command(32121), 0);
  std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts[0], "V10.1.220410");
}

TEST_F(EditorCommands, CommandsWithoutARowReachTheHostUnchanged) {
  Ready();
  for (WPARAM id : {1001, 1004, 13004, 13007, 659}) {
    // Emptied for each id, so that the entry found below belongs to this command and not to an
    // earlier one.
    standin::ClearCallLog();
    EXPECT_EQ(Command(id), 77) << id;
    EXPECT_TRUE(Logged("host command " + std::to_string(id))) << id;
  }
  EXPECT_TRUE(Loaded());
}

TEST_F(EditorCommands, DrawingSettingsTakeTheSinglePageFormOnPageKindTwo) {
  struct Case {
    uint8_t kind;
    int drawing;
  };
  for (const Case& c : {Case{2, 6}, Case{1, 5}, Case{5, 5}}) {
    SCOPED_TRACE(c.kind);
    Ready(0, c.kind);
    // The function returns a running count of dialogs and gives the last one's number through its
    // pointer, so the test compares with the count from before.
    const int before = DrawcoreDrawingDialogs(nullptr);
    EXPECT_EQ(Command(1007), 0);
    int last = 0;
    EXPECT_EQ(DrawcoreDrawingDialogs(&last), before + 1);
    EXPECT_EQ(last, c.drawing);
    // The page kind is read at the opening, so the editor has to close before the next round can
    // bring another kind.
    Command(21002);
  }
}

TEST_F(EditorCommands, TheMenuGreysTheTextToolsAndTakesThePopupsUpdate) {
  Ready();
  HMENU popup = CreatePopupMenu();
  for (int id : {1007, 1008, 655, 656, 657}) AppendMenuA(popup, MF_STRING, static_cast<UINT_PTR>(id), "item");
  EXPECT_EQ(Message(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 1), 0);
  // GetMenuState gives -1 for an id that is not in the menu, and that has the grey bit set too.
  // The check means something only because the items were appended above.
  for (int id : {655, 656, 657}) EXPECT_TRUE(GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) << id;
  for (int id : {1007, 1008})
    EXPECT_FALSE(GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) << id << ": no dialog open";
  DestroyMenu(popup);
  EXPECT_EQ(Message(WM_INITMENU, 0, 0), 77) << "passed on to the host";
}

TEST_F(EditorCommands, PrintAndExportHandTheSheetToPrintelAsAPageOfPlanKindZero) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPrintelDouble.so", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // A library that cannot be read leaves the stream empty; the test stops here rather than install
  // an empty file.
  ASSERT_FALSE(bytes.str().empty());
  root->WriteFile("ZarvoWin32/Strovan/Printel.dll", bytes.str());
  Ready();
  // A value other than 0, so that a plan kind left at 0 after the call would show.
  plan.plan_kind = 7;
  for (WPARAM id : {1010, 13801}) {
    SCOPED_TRACE(id);
    // Removed in each round, so that the second command cannot pass on the record left by the
    // first.
    DeleteFileA("C:\\PrintelCall.bin");
    EXPECT_EQ(Command(id), 0);
    const std::string call = FileBytes("C:\\PrintelCall.bin");
    // The size has to match exactly before the bytes are copied over the structure.
    ASSERT_EQ(call.size(), sizeof(PrintelCall));
    PrintelCall recorded;
    memcpy(&recorded, call.data(), sizeof recorded);
    EXPECT_EQ(recorded.mode, id == 1010 ? 1 : 0);
    EXPECT_STREQ(recorded.emblem.name, "ema.tmp") << "the editor's empty emblem store";
    EXPECT_EQ(recorded.emblem.data, nullptr) << "no second title block over the sheet";
    EXPECT_EQ(plan.plan_kind, 7) << "the plan kind is put back";
  }
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace stampeltest
