// The start, opening and close of the stamp editor: the two state files made at the first close,
// the scope and page-kind corrections, the settling of a stored editor state, the missing
// resource library, and the exit step run once however many close commands arrive.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "base/stampel_module.h"
#include "libs/datascope/data_scope.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Runs the editor from Enter to its close command and compares the running state with the two
// files kept between runs. WriteScopeChoice and WriteEditorState prepare those files, the opening
// corrects what it reads from them, and FileBytes and IntAt examine what the close wrote. A
// prepared file therefore has to be in place before Enter, and the result is read only after
// command 21002. The settling of a stored state is also tested by a direct call, with a window of
// 800 by 600.
class EditorOpen : public StampelFixture {};

TEST_F(EditorOpen, AFirstStartOpensTheListEmblemOfTheQualifiedScopeAndWritesBothFilesAtClose) {
  Enter();
  ASSERT_TRUE(Loaded());
  // A failed opening posts the close command 21002, so an empty list shows that the opening went
  // through.
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_EQ(stampel::Editor().choice.scope, datascope::kScopeQualified);
  // The member reserved_2 carries the page kind, whatever its name says.
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 13);
  EXPECT_STREQ(stampel::Editor().dataFolder, "C:\\ZarvoWin32\\Gyarto\\Symbols\\");
  Command(21002);
  ASSERT_FALSE(Loaded());
  const std::string choice = FileBytes(kChoiceFile);
  ASSERT_EQ(choice.size(), 14u);
  // 255 is the mark of an unchanged state and 1 that of a changed one, so the file holds the mark
  // already put back. The scope and the page kind follow in the next two bytes.
  EXPECT_EQ(static_cast<uint8_t>(choice[0]), 255);
  EXPECT_EQ(choice[1], 3);
  EXPECT_EQ(choice[2], 13);
  const std::string state = FileBytes(kStateFile);
  // One mark byte and five 4-byte integers without padding: 1 + 5 * 4 = 21. The integers therefore
  // begin at 1, 5, 9, 13 and 17.
  ASSERT_EQ(state.size(), 21u);
  EXPECT_EQ(IntAt(state, 1), 0) << "dialog closed";
  EXPECT_EQ(IntAt(state, 5), 0) << "hiding off";
  EXPECT_EQ(IntAt(state, 9), 0) << "field 0";
  EXPECT_EQ(IntAt(state, 13), 76);
  EXPECT_EQ(IntAt(state, 17), 82);
}

TEST_F(EditorOpen, TheScopeFollowsTheProjectAndTheCustomersSingleLineProject) {
  struct Case {
    const char* what;
    uint8_t scope, kind;
    int singleLineKind;
    bool projectOpen;
    uint8_t running, runningKind;
    const char* folder;
  };
  // Scope 2 falls back to 0 when no project is open, and scope 0 becomes 1 for the customer's
  // single-line project. Scope 3 keeps list kind 14 but turns kind 5 into 13.
  const Case cases[] = {
      {"project scope without a project", 2, 5, 0, false, 0, 5, "C:\\ZarvoWin32\\Data\\"},
      {"project scope with a project", 2, 5, 0, true, 2, 5, "C:\\Projects\\Demo.All\\"},
      {"customer single-line project", 0, 6, 1, false, 1, 6, "C:\\ZarvoWin32\\Center\\"},
      {"qualified scope on a list kind", 3, 14, 0, false, 3, 14, "C:\\ZarvoWin32\\Gyarto\\Symbols\\"},
      {"qualified scope on another kind", 3, 5, 0, false, 3, 13, "C:\\ZarvoWin32\\Gyarto\\Symbols\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ond->single_line_project_kind = c.singleLineKind;
    // A row of dots in the name means that no project is open.
    strcpy(system.project_name, c.projectOpen ? "Demo" : "................");
    WriteScopeChoice(c.scope, c.kind);
    Enter();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(stampel::Editor().choice.scope, c.running);
    EXPECT_EQ(stampel::Editor().choice.reserved_2, c.runningKind);
    EXPECT_STREQ(stampel::Editor().dataFolder, c.folder);
    Command(21002);
    ASSERT_FALSE(Loaded());
  }
}

TEST_F(EditorOpen, AStoredStateIsSettledBeforeUse) {
  struct Case {
    const char* what;
    stampel::EmblemEditorState stored;
    int32_t dialogOpen, hide, field, x, y;
    bool changed;
  };
  // The stored values are the change mark, dialogOpen, hideWhilePlacing, the field index and the
  // dialog's x and y. A bad field index goes to 0, not to the last field as it does when placing.
  // One bad coordinate replaces both: -20, 10 becomes 76, 82, and an x of 800 already lies outside
  // a window 800 wide.
  const Case cases[] = {
      {"in order", {255, 0, 1, 104, 300, 200}, 0, 1, 104, 300, 200, false},
      {"field past the table", {255, 0, 0, 105, 10, 10}, 0, 0, 0, 10, 10, true},
      {"negative field", {255, 0, 0, -1, 10, 10}, 0, 0, 0, 10, 10, true},
      {"flags other than 0 and 1", {255, 7, -3, 5, 10, 10}, 1, 1, 5, 10, 10, true},
      {"left of the window", {255, 0, 0, 5, -20, 10}, 0, 0, 5, 76, 82, true},
      {"right of the window", {255, 0, 0, 5, 800, 10}, 0, 0, 5, 76, 82, true},
      {"below the window", {255, 0, 0, 5, 10, 600}, 0, 0, 5, 76, 82, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stampel::EmblemEditorState s = c.stored;
    EXPECT_EQ(stampel::SettleEmblemEditorState(s, 800, 600), c.changed);
    EXPECT_EQ(s.dialogOpen, c.dialogOpen);
    EXPECT_EQ(s.hideWhilePlacing, c.hide);
    EXPECT_EQ(s.fieldIndex, c.field);
    EXPECT_EQ(s.dialogX, c.x);
    EXPECT_EQ(s.dialogY, c.y);
    EXPECT_EQ(s.changed, c.changed ? 1 : 255);
  }
}

TEST_F(EditorOpen, AStateFileWithAFieldPastTheTableOpensOnTheFirstFieldAndIsWrittenBack) {
  // Only the field index 300 is out of range, so the hide flag and the position 10, 20 have to
  // survive the settling.
  WriteEditorState({255, 0, 1, 300, 10, 20});
  Enter();
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(stampel::Editor().state.fieldIndex, 0);
  EXPECT_EQ(stampel::Editor().state.hideWhilePlacing, 1);
  Command(21002);
  const std::string state = FileBytes(kStateFile);
  ASSERT_EQ(state.size(), 21u);
  EXPECT_EQ(IntAt(state, 9), 0);
  EXPECT_EQ(IntAt(state, 13), 10);
  EXPECT_EQ(IntAt(state, 17), 20);
}

TEST_F(EditorOpen, AnUnchangedStartWritesNeitherFile) {
  WriteScopeChoice(0, 1);
  // Every value is in range, so the settling has no cause to mark the state as changed.
  WriteEditorState({255, 0, 0, 3, 76, 82});
  Enter();
  ASSERT_TRUE(Loaded());
  // Drops the calls made during the opening, so that only those of the close are examined.
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  Command(21002);
  std::vector<hubrix_double::Call> saves = hubrix_double::CallsOf("SaveDataState");
  ASSERT_EQ(saves.size(), 2u);
  // The close calls the save for both states regardless; the wrote flag tells whether a file was
  // really written.
  for (const hubrix_double::Call& call : saves) EXPECT_FALSE(call.wrote) << call.texts[0];
}

TEST_F(EditorOpen, AMissingResourceLibraryIsReportedAndTheModuleCloses) {
  // Removed before Enter, since the opening is what loads the library.
  std::remove(root->Host("ZarvoWin32/Strovan/EmblemaHunRc.dll").c_str());
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\EmblemaHunRc.dll");
  // The module only posts its close command; it stays loaded until the command is delivered, which
  // the test does itself below.
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_EQ(hubrix_double::CountOf("CheckSTROVANMenu"), 0) << "nothing of the opening ran";
  Command(21002);
  EXPECT_FALSE(Loaded());
}

TEST_F(EditorOpen, TwoCloseCommandsRunTheExitStepOnce) {
  Enter();
  ASSERT_TRUE(Loaded());
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  // The second close arrives in the module's procedure before the host took it back.
  WNDPROC proc = host->window_proc_slot;
  // The kept pointer is called directly, because after the first close the host's slot no longer
  // leads to the module.
  EXPECT_EQ(proc(mainWindow, WM_COMMAND, 21002, 0), 0);
  EXPECT_EQ(proc(mainWindow, WM_COMMAND, 21002, 0), 0);
  EXPECT_EQ(hubrix_double::CountOf("CloseAllQualifiedDataBase"), 1);
  EXPECT_EQ(hubrix_double::CountOf("ChangeSTROVANToolBar"), 1);
  EXPECT_FALSE(Loaded());
}

}  // namespace
}  // namespace stampeltest
