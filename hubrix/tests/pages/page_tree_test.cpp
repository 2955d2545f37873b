// The project page tree: the gate's first step, the refill requests, the settings of User.ini,
// the reopen after a module closed, and the window's rules (split, listed pages, opened page).
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <commctrl.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <tabulon.h>
#include <standin/resources.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

constexpr const char* kUserIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

class PageTreeTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    HubrixResetPageTree();
  }
  void TearDown() override {
    HubrixResetPageTree();
    HubrixFixture::TearDown();
  }
  HubrixPageTreeProbe Probe() {
    HubrixPageTreeProbe p;
    HubrixPageTreeProbeState(&p);
    return p;
  }
  void UserIni(const char* key, const char* value) {
    WritePrivateProfileStringA("ProjectPlanList", key, value, kUserIni);
  }
  std::string UserIniValue(const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA("ProjectPlanList", key, "", value, sizeof value, kUserIni);
    return value;
  }
  int CommandsSeen(int id) {
    const auto& c = WindowLog().commands;
    return static_cast<int>(std::count_if(c.begin(), c.end(), [id](const HostWindowLog::Command& x) {
      return x.id == id;
    }));
  }
  // Starts, runs a module that closes with 21002 and unloads it: the 8802 requests that caused.
  int TreeRequestsAfterAClose(const char* startLoad) {
    UserIni("StartLoad", startLoad);
    StartAndSettle();
    InstallModule("HubrixTestModul", "Schemora");
    SubSystemFukction(32106);
    int before = CommandsSeen(8802);
    SetPlansWiewCommand(21002);
    SubSystemFukction(31999);
    return CommandsSeen(8802) - before;
  }
  void StartAndSettle() {
    StartWithoutDialog();
    ASSERT_EQ(HubrixWaitStartupThread(60000), 1);
  }
};

TEST_F(PageTreeTest, CommandsWhileTheFillerRunsAreHeldBackAndOnlyTheLatestSurvives) {
  StartAndSettle();
  ond().OperationRunFlag = 1;
  HubrixPageTreeSetFilling(1, 0, 0);
  EXPECT_EQ(SubsSystemOk(32106, 0), 1) << "consumed by the gate";
  EXPECT_EQ(SubsSystemOk(101, 0), 1) << "held back before the fixed answers";
  HubrixPageTreeProbe p = Probe();
  EXPECT_EQ(p.heldCommand, 101);
  EXPECT_EQ(p.stopRequest, 1);
  EXPECT_EQ(ond().OperationRunFlag, 0) << "the running walk is asked to stop";
  EXPECT_EQ(HideProjectTreePages(0x10000 | 8803), 0) << "page-tree commands are never held";
  EXPECT_EQ(SubsSystemOk(8804, 0), 1);
  EXPECT_EQ(Probe().heldCommand, 101);

  HubrixPageTreeSetFilling(0, 0, 0);
  EXPECT_EQ(HideProjectTreePages(32106), 0) << "without a filling the command goes on";
  EXPECT_EQ(SubsSystemOk(101, 0), 0);
}

TEST_F(PageTreeTest, ClearingOneFieldMakesOnlyItsBranchStaleOtherNumbersTheWholeTree) {
  struct Case {
    int field;
    int staleIndex;  // -1: every branch and the tree
  };
  const Case cases[] = {{5, 4}, {1, 0}, {255, 254}, {0, -1}, {256, -1}, {-3, -1}};
  for (const Case& c : cases) {
    HubrixPageTreeSetFilling(0, 1, 1);
    ClearProjectTreePagesState(c.field);
    HubrixPageTreeProbe p = Probe();
    int filled = 0;
    for (int i = 0; i < 255; ++i) filled += p.branchFilled[i];
    if (c.staleIndex < 0) {
      EXPECT_EQ(filled, 0) << c.field;
      EXPECT_EQ(p.treeFilled, 0) << c.field;
    } else {
      EXPECT_EQ(filled, 254) << c.field;
      EXPECT_EQ(p.branchFilled[c.staleIndex], 0) << c.field;
      EXPECT_EQ(p.treeFilled, 1) << c.field;
    }
  }
}

TEST_F(PageTreeTest, OnlyACloseWith21002SetsTheCloseFlagAndALoadClearsIt) {
  EXPECT_EQ(SetPlansWiewCommand(21004), 0);
  EXPECT_EQ(SetPlansWiewCommand(21002), 1);
  EXPECT_EQ(SetPlansWiewCommand(21004), 1) << "other commands leave it";
  StartAndSettle();
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  EXPECT_EQ(Probe().closeCommand, 0) << "a module choice clears the reopen request";
}

TEST_F(PageTreeTest, AModuleClosedWith21002ShowsTheTreeAgainWhenStartLoadIsOn) {
  EXPECT_EQ(TreeRequestsAfterAClose("+"), 1);
  EXPECT_EQ(Probe().closeCommand, 0) << "always cleared";
}

TEST_F(PageTreeTest, WithoutStartLoadAClosedModuleLeavesTheTreeClosed) {
  EXPECT_EQ(TreeRequestsAfterAClose("-"), 0);
  EXPECT_EQ(Probe().closeCommand, 0);
}

TEST_F(PageTreeTest, SettingsAreReadClampedAtStartAndTheStartFlagSends8803) {
  UserIni("Size", "5000");
  UserIni("Size.X", "40");
  UserIni("Point.X", "*");
  UserIni("StartLoad", "+");
  StartAndSettle();
  HubrixPageTreeProbe p = Probe();
  EXPECT_EQ(p.settingsLoaded, 1);
  EXPECT_EQ(p.split, 10000);
  EXPECT_EQ(p.width, 100);
  EXPECT_EQ(p.startLoad, 1);
  EXPECT_EQ(CommandsSeen(8803), 1) << "the start-up thread asks for the tree";
  // A starred place keeps the unset default: the window opens where it was made, and its place
  // becomes the live one.
  ASSERT_NE(HubrixPageTreeWindow(), nullptr);
  RECT r;
  GetWindowRect(HubrixPageTreeWindow(), &r);
  EXPECT_EQ(p.x, r.left);
}

TEST_F(PageTreeTest, WithoutStartLoadNothingIsAskedAndTheShutDownWritesOnlyWhatChanged) {
  UserIni("StartLoad", "-");
  UserIni("Size", "30000");
  StartAndSettle();
  EXPECT_EQ(CommandsSeen(8803), 0);
  EXPECT_EQ(Probe().startLoad, 0);
  SubSystemClose();
  EXPECT_EQ(UserIniValue("StartLoad"), "-");
  EXPECT_EQ(UserIniValue("Size"), "30000");
  EXPECT_EQ(UserIniValue("Point.X"), "") << "an unchanged default is not written";
}

TEST_F(PageTreeTest, BeforeItsSettingsAreLoadedAPageTreeCommandOpensNothing) {
  QueueSplash();
  ASSERT_EQ(SubSystemMain(host), 1);
  EXPECT_EQ(SubsSystemOk(8802, 0), 1);
  HubrixPageTreeProbe p = Probe();
  EXPECT_EQ(p.settingsLoaded, 0);
  EXPECT_EQ(p.open, 0);
  HostIni("User", "Password", "No");
  SubSystemDestroy();  // lets the splash close
}

TEST_F(PageTreeTest, TheSplitSnapsBeyondItsMarginsAndEndsTheDrag) {
  const RECT tree{0, 0, 200, 100}, list{205, 0, 1000, 100};  // 995 pixels shared
  struct Case {
    int cursor, split, dragging;
  };
  const Case cases[] = {{50, 10000, 0}, {95, 10000, 1}, {500, 50251, 1}, {900, 90000, 1}, {950, 90000, 0}};
  for (const Case& c : cases) {
    int dragging = 1;
    EXPECT_EQ(HubrixPageTreeSplit(&tree, &list, c.cursor, &dragging), c.split) << c.cursor;
    EXPECT_EQ(dragging, c.dragging) << c.cursor;
  }
  const RECT none{10, 0, 10, 100};
  int dragging = 1;
  EXPECT_EQ(HubrixPageTreeSplit(&none, &none, 10, &dragging), 10000) << "no width: no division";
  EXPECT_EQ(dragging, 0);
}

TEST_F(PageTreeTest, ATreeItemListsThePagesOfItsBranch) {
  struct Case {
    int code, sub, branch, subIndex, passes;
  };
  const Case cases[] = {
      {7, 0, 0, 0, 1},  {0, 0, 1, 0, 1},  {2, 0, 3, 0, 1},  {2, 0, 4, 0, 0},  {1, 0, 12, 0, 1},
      {4, 0, 12, 0, 1}, {0, 0, 12, 0, 0}, {7, 0, 12, 0, 0}, {5, 0, 13, 0, 1}, {6, 0, 14, 0, 1},
      {6, 0, 13, 0, 1}, {8, 0, 15, 0, 1}, {6, 2, 14, 3, 1}, {6, 2, 14, 2, 0}, {8, 0, 9, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HubrixPageTreeEntryPasses(c.code, c.sub, c.branch, c.subIndex), c.passes)
        << c.code << "/" << c.sub << " in " << c.branch << "/" << c.subIndex;
}

TEST_F(PageTreeTest, OpeningInTheRunningModuleCarriesThePageInTheHighWord) {
  struct Case {
    int code, sub, page, currentKind, param;
  };
  const Case cases[] = {
      {2, 0, 7, 2, 7 << 16},        {4, 0, 3, 3, (3 << 16) + 4}, {3, 0, 3, 4, (3 << 16) + 3},
      {5, 2, 1, 10, (1 << 16) + 3}, {6, 0, 9, 8, (9 << 16) + 1}, {8, 4, 2, 12, (2 << 16) + 4},
      {2, 0, 7, 1, -1},             {7, 0, 1, 2, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HubrixPageTreeOpenParam(c.code, c.sub, c.page, c.currentKind), c.param) << c.code;
}

TEST_F(PageTreeTest, AnOpenedPageGoesToTheCurrentPageOfItsKind) {
  unsigned char s[55];
  auto at16 = [&s](int offset) { return static_cast<int>(s[offset] | s[offset + 1] << 8); };
  HubrixPageTreePlanState(3, 0, 9, s);
  EXPECT_EQ(at16(23), 9);
  EXPECT_EQ(s[27], 3);
  HubrixPageTreePlanState(5, 1, 4, s);
  EXPECT_EQ(at16(19), 4);
  EXPECT_EQ(at16(8), 2) << "the place number is 1-based";
  HubrixPageTreePlanState(8, 6, 12, s);
  EXPECT_EQ(at16(30), 12);
  EXPECT_EQ(at16(28), 6);
  HubrixPageTreePlanState(0, 0, 5, s);
  EXPECT_EQ(at16(32), 5);
}

TEST_F(PageTreeTest, PageListsReadBackInOrderAndAMissReportsTheErrorTitle) {
  HubrixPageTreeAppend(3, 2, 0, 11);
  HubrixPageTreeAppend(3, 2, 0, 12);
  HubrixPageTreeAppend(300, 1, 0, 99);  // outside 0..254: field 0's list
  int page = 0;
  char title[64];
  EXPECT_EQ(HubrixPageTreeEntry(3, 1, &page, title, sizeof title), 1);
  EXPECT_EQ(page, 12);
  EXPECT_EQ(HubrixPageTreeEntry(0, 0, &page, title, sizeof title), 1);
  EXPECT_EQ(page, 99);
  EXPECT_EQ(HubrixPageTreeEntry(3, 2, &page, title, sizeof title), 0);
  EXPECT_STREQ(title, "VAV Vektor Error!");
  EXPECT_EQ(page, 0);
  EXPECT_EQ(HubrixPageTreeEntry(3, -1, &page, title, sizeof title), 0);
}

// The filler on its own thread, through the window: what the tree shows for a missing, an unsafe
// and an unreadable project, and the close that waits for a running filler.
class PageTreeFillTest : public PageTreeTest {
 protected:
  void SetUp() override {
    PageTreeTest::SetUp();
    UserIni("StartLoad", "-");
    StartAndSettle();
  }
  void Project(const char* name) {
    char* slot = ond().system_state->project_name;
    memset(slot, 0, sizeof ond().system_state->project_name);
    strncpy(slot, name, sizeof ond().system_state->project_name - 1);
  }
  // Pumps this thread until the filler has run and ended (it sends to the window's controls).
  bool PumpUntilFilled(int rounds = 3000) {
    for (int i = 0; i < rounds; ++i) {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      if (Root() && !Probe().fillerRunning && HubrixPageTreeWaitFiller(5) == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no filling: window " << HubrixPageTreeWindow() << ", filler running " << Probe().fillerRunning;
    return false;
  }
  // Asks for a whole new filling of the open tree (or opens it).
  bool Fill() {
    ClearProjectTreePagesState(0);
    SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
    return PumpUntilFilled();
  }
  HWND Tree() { return HubrixPageTreeWindow() ? GetDlgItem(HubrixPageTreeWindow(), 8001) : nullptr; }
  HTREEITEM Root() {
    return Tree() ? reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_ROOT, 0)) : nullptr;
  }
  HTREEITEM Next(HTREEITEM item, int how) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
  }
  std::string ItemText(HTREEITEM item) {
    char text[300] = {0};
    TVITEMA tv;
    memset(&tv, 0, sizeof tv);
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return text;
  }
  // A project store with the signature and the facility name, as an older program left it.
  void MakeProjectStore(const char* name, const char* signature, const char* facility) {
    const std::string folder = std::string("C:\\ZarvoWin32\\Projects\\") + name + ".All\\";
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (folder + name + ".Let").c_str(), levels), 0);
    ASSERT_GE(DataBaseNameWrite(9, 0, 1, signature), 0);
    char header[300] = {0};
    memcpy(header, "V7.00", 6);
    strcpy(header + 6, facility);
    DataBaseSetSegmens(9, 1, 1, 4);
    ASSERT_GE(DataBaseSegmensWrite(9, 1, 1, 1, header, sizeof header), 0);
    DataBaseUnitClose(9);
  }
};

// The resource library the windows of the page services come from reads whole: a block left open
// swallows every template and picture after it.
TEST_F(PageTreeTest, TheResourceLibraryReadsWholeWithTheWindowsOfThePageServices) {
  HMODULE resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll");
  ASSERT_NE(resources, nullptr);
  const standin::res::ResourceSet* set = standin::res::ResourcesOf(resources);
  ASSERT_NE(set, nullptr);
  std::string errors;
  for (const std::string& e : set->errors) errors += e + "\n";
  EXPECT_TRUE(set->errors.empty()) << errors;
  for (const char* name : {"TreePagesBox", "Markered_SetBox", "Markered_NameBox", "Markered_Set_Radius",
                           "Markered_TextBox", "Markered_TextBoxTranslate", "TestingNAVIGATORBox"})
    EXPECT_EQ(set->dialogs.count(standin::res::ResourceKey(name)), 1u) << name;
  for (const char* picture : {"TreeProject", "TreeNoGroupOpen", "Select"})
    EXPECT_NE(LoadImageA(resources, picture, IMAGE_BITMAP, 0, 0, 0), nullptr) << picture;
  FreeLibrary(resources);
}

TEST_F(PageTreeFillTest, WithoutAProjectOrWithANameThatIsNoPlainNameOnlyTheRedRootOfText285) {
  std::string noProject;
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"", "no project"},
      {"..", "a name that climbs out of the projects folder"},
      {"..\\Other", "a name with a folder"},
      {"a/b", "a name with a folder"},
      {".hidden", "a name starting with a dot"},
  };
  for (const Case& c : cases) {
    Project(c.name);
    ASSERT_TRUE(Fill()) << c.why;
    HTREEITEM root = Root();
    ASSERT_NE(root, nullptr) << c.why;
    if (noProject.empty()) noProject = ItemText(root);
    EXPECT_EQ(ItemText(root), noProject) << c.why;
    EXPECT_EQ(Next(root, TVGN_NEXT), nullptr) << "one root item only: " << c.why;
    EXPECT_EQ(Next(root, TVGN_CHILD), nullptr) << c.why;
    EXPECT_EQ(SendMessageA(Tree(), TVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(RGB(255, 0, 0))) << c.why;
    EXPECT_EQ(Probe().treeFilled, 0) << c.why;
  }
  EXPECT_NE(noProject.find("Nincs megnyitott l\xe9tes\xedtm\xe9ny!!!"), std::string::npos) << noProject;
  EXPECT_EQ(HubrixPageTreeUsableProjectName("Demo 2"), 1);
  EXPECT_EQ(HubrixPageTreeUsableProjectName("x..y"), 0) << "no \"..\" anywhere in the name";
}

TEST_F(PageTreeFillTest, AProjectOfAVersionTheTreeCannotReadShowsOnlyItsRedRoot) {
  MakeProjectStore("Old", "ProjectData for Brinvexo STROVAN V8.0", "Old plant");
  Project("Old");
  ASSERT_TRUE(Fill());
  HTREEITEM root = Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ItemText(root), "Old plant - A l\xe9tes\xedtm\xe9ny v\xe1ltozata nem olvashat\xf3!!!");
  EXPECT_EQ(Next(root, TVGN_NEXT), nullptr);
  EXPECT_EQ(Next(root, TVGN_CHILD), nullptr);
  EXPECT_EQ(SendMessageA(Tree(), TVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(RGB(255, 0, 0)));
  EXPECT_EQ(Probe().treeFilled, 0);
}

TEST_F(PageTreeFillTest, AReadableProjectFillsItsRootAndTheFieldStoresGoToTheMovedUnits) {
  MakeProjectStore("Plant", "ProjectData for Brinvexo STROVAN V100L", "New plant");
  Project("Plant");
  ASSERT_TRUE(Fill());
  ASSERT_NE(Root(), nullptr);
  EXPECT_EQ(ItemText(Root()), "New plant");
  EXPECT_EQ(SendMessageA(Tree(), TVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(RGB(0, 0, 0)));
  EXPECT_EQ(Probe().treeFilled, 1);
  int fieldUnit = 0, technicalUnit = 0;
  HubrixPageTreeUnits(&fieldUnit, &technicalUnit);
  EXPECT_EQ(fieldUnit, 2);
  EXPECT_EQ(technicalUnit, 15);
  // Filled and nothing stale: 8802 only shows the window again.
  ShowWindow(HubrixPageTreeWindow(), SW_HIDE);
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  EXPECT_TRUE(IsWindowVisible(HubrixPageTreeWindow()));
  EXPECT_EQ(Probe().fillerRunning, 0) << "no new filling";
}

TEST_F(PageTreeFillTest, ClosingWhileTheFillerRunsWaitsForItAndFreesNothingUnderIt) {
  MakeProjectStore("Plant", "ProjectData for Brinvexo STROVAN V100L", "New plant");
  Project("Plant");
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  // The window's first drawing starts the filler; the close comes at once.
  bool started = false;
  for (int i = 0; i < 3000 && !started; ++i) {
    MSG m;
    while (!started && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageA(&m);
      started = Probe().fillerRunning != 0;
    }
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(started);
  CloseProjectTreePages();
  EXPECT_EQ(HubrixPageTreeWaitFiller(0), 1) << "the filler has ended before the close returned";
  EXPECT_EQ(HubrixPageTreeWindow(), nullptr);
  EXPECT_EQ(Probe().open, 0);
  EXPECT_EQ(Probe().fillerRunning, 0);
}

}  // namespace
}  // namespace hubrixtest
