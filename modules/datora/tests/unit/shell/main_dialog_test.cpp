// The module in the host window and its main dialog: the start and close around "Tabulon.Sta",
// the scope the dialog starts in, the change of scope with its button rules, and the editor
// buttons whose parts are not built yet.
#include <gtest/gtest.h>

#include <drawcore/testing.h>

#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;

class MainDialogTest : public DatoraFixture {};

TEST_F(MainDialogTest, StartAndCloseWithoutAChangeWriteNoStateFile) {
  RunMainDialog({RunCode([&](HWND dialog) {
    EXPECT_EQ(ListRows(dialog, 1111), (std::vector<std::string>{"WorkSpace...", "Central...", "Qualified/Manufacturer..."}));
    EXPECT_EQ(SendDlgItemMessageA(dialog, 1111, LB_GETCURSEL, 0, 0), 0) << "the default scope is the workspace";
    EXPECT_EQ(IsDlgButtonChecked(dialog, 10002), BST_CHECKED);
  })});
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Command(21004);
  EXPECT_TRUE(StateFile().empty()) << "nothing changed: nothing written";
  std::vector<long long> toolbar;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("CheckSTROVANToolBar")) toolbar.push_back(c.numbers[1]);
  EXPECT_EQ(toolbar, (std::vector<long long>{0, 1}));
  ASSERT_EQ(hubrix_double::CountOf("SetPlansWiewCommand"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("SetPlansWiewCommand")[0].numbers[0], 21002);
  EXPECT_EQ(hubrix_double::CountOf("CloseAllQualifiedDataBase"), 1);
}

// The scope the dialog starts in, from the stored scope and the host's [DataHandle] settings.
struct StartCase {
  std::vector<uint8_t> stored;
  const char* isWork;
  const char* isCenter;
  int scope;
  const char* why;
};

class StartScopeTest : public DatoraFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartScopeTest, StartsInTheScopeThatIsAvailable) {
  const StartCase& c = GetParam();
  WriteStateFile(c.stored);
  HostIni("DataHandle", "IsWork", c.isWork);
  HostIni("DataHandle", "IsCenter", c.isCenter);
  int selected = -2;
  RunMainDialog({RunCode([&](HWND dialog) {
    char text[64] = {0};
    const LRESULT row = SendDlgItemMessageA(dialog, 1111, LB_GETCURSEL, 0, 0);
    SendDlgItemMessageA(dialog, 1111, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    selected = datora::Scope();
    const char* names[] = {"WorkSpace...", "Central...", "Project...", "Qualified/Manufacturer..."};
    EXPECT_STREQ(text, names[c.scope]) << c.why;
  })});
  EXPECT_EQ(selected, c.scope) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, StartScopeTest,
    ::testing::Values(StartCase{{255, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0", "1", 1, "no workspace: central"},
                      StartCase{{255, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1", "0", 0, "no central: workspace"},
                      StartCase{{255, 3, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1", "1", 3, "qualified kept"},
                      StartCase{{255, 9, 1, 0}, "1", "1", 0, "a scope out of range counts as the workspace"},
                      StartCase{{255, 2, 1, 0}, "1", "1", 0, "project scope without a project"}));

TEST_F(MainDialogTest, AProjectWhoseStoreDoesNotOpenIsLeft) {
  WriteStateFile({255, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  strcpy(system.project_name, "Gone");
  CreateDirectoryA("C:\\Projects\\Gone.All", nullptr);
  RunMainDialog({RunCode([&](HWND dialog) {
    EXPECT_EQ(datora::Scope(), 0);
    EXPECT_EQ(ListRows(dialog, 1111), (std::vector<std::string>{"WorkSpace...", "Central...", "Qualified/Manufacturer..."}));
  })});
  EXPECT_STREQ(system.project_name, ".");
}

TEST_F(MainDialogTest, TheScopeChangeSetsTheButtonsAndIsWrittenAtClose) {
  HostIni("DataHandle", "Center", "0");
  struct Seen {
    bool optical, refresh, boxDevices, archiveSave, archiveLoad, symbols;
  };
  Seen qualified{}, workspace{}, central{};
  auto look = [&](Seen& s) {
    return RunCode([&](HWND dialog) {
      s = {Enabled(dialog, 2101), Enabled(dialog, 1110), Enabled(dialog, 1112),
           Enabled(dialog, 1113), Enabled(dialog, 1114), Enabled(dialog, 31102)};
    });
  };
  RunMainDialog({PickRowText(1111, "Qualified/Manufacturer..."), look(qualified), PickRowText(1111, "Central..."),
                 look(central), PickRowText(1111, "WorkSpace..."), look(workspace),
                 PickRowText(1111, "Qualified/Manufacturer...")});
  EXPECT_TRUE(qualified.optical);
  EXPECT_FALSE(qualified.refresh || qualified.boxDevices || qualified.archiveSave || qualified.symbols);
  EXPECT_FALSE(qualified.archiveLoad) << "the qualified scope is not writable before a database is chosen";
  EXPECT_FALSE(central.optical || central.refresh);
  EXPECT_FALSE(central.archiveLoad) << "Center=0: read-only";
  EXPECT_TRUE(workspace.refresh && workspace.archiveLoad && workspace.boxDevices && workspace.symbols);
  EXPECT_FALSE(workspace.optical);
  Command(21004);
  const std::string file = StateFile();
  ASSERT_EQ(file.size(), 14u);
  EXPECT_EQ(static_cast<uint8_t>(file[0]), 255);
  EXPECT_EQ(file[1], 3);
  EXPECT_EQ(file[2], 1) << "the stamp editor's byte as it was";
  const std::vector<hubrix_double::Call> states = hubrix_double::CallsOf("LoadDataBaseState");
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().texts[0], "C:\\ZarvoWin32\\Gyarto\\Zarvo-Standard-");
}

TEST_F(MainDialogTest, TheRefreshButtonOpensTheRefreshChoice) {
  RunMainDialog({RunCode([](HWND) { standin::ui::AnswerNextDialog("FreshDataBox", IDCANCEL); }), ClickOn(1110)});
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown = shown || e.name == "FreshDataBox";
  EXPECT_TRUE(shown);
}

TEST_F(MainDialogTest, WhileAnEditorRunsTheDialogKeepsStill) {
  int ended = 0;
  RunMainDialog({RunCode([&](HWND dialog) {
                   datora::State().openKind = datora::kSymbolEditorKind;
                   SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                   SendMessageA(dialog, WM_COMMAND, 1107, 0);
                   ended = IsWindow(dialog) ? 0 : 1;
                   datora::State().openKind = datora::kNoEditor;
                 })});
  EXPECT_EQ(ended, 0);
  int beeps = 0;
  for (const std::string& c : standin::CallLog())
    if (c.compare(0, 11, "MessageBeep") == 0) ++beeps;
  EXPECT_EQ(beeps, 1) << "OK beeps, the editor button is ignored";
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
}

TEST_F(MainDialogTest, WithoutTheResourceLibraryTheModuleCloses) {
  std::remove(root->Host("ZarvoWin32/Strovan/DatoraHunRc.dll").c_str());
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\DatoraHunRc.dll");
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  Command(21004);
  EXPECT_EQ(hubrix_double::CountOf("CheckSTROVANToolBar"), 0);
}

}  // namespace
}  // namespace datoratest
