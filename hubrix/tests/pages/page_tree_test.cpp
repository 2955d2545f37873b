// The project page tree: the gate's first step, the refill requests, the settings of User.ini,
// the reopen after a module closed, and the window's rules (split, listed pages, opened page).
#include <string.h>

#include <algorithm>
#include <string>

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
  EXPECT_EQ(p.x, -16384) << "a starred value keeps the unset default";
  EXPECT_EQ(p.startLoad, 1);
  EXPECT_EQ(CommandsSeen(8803), 1) << "the start-up thread asks for the tree";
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

}  // namespace
}  // namespace hubrixtest
