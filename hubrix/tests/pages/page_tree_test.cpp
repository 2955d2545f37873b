// The project page tree: the gate's first step, the refill requests, the settings of User.ini,
// the reopen after a module closed, and the window's rules (split, listed pages, opened page).
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <commctrl.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <tabulon.h>
#include <standin/resources.h>
#include <standin/ui_script.h>

#include "hubrix_fixture.h"
#include "pages/page_tree_fixture.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace hubrixtest {
namespace {

// The filling is only claimed by setting its flag, with no thread behind it, so the gate can be
// tested by its return values alone: 1 means the gate kept the command, 0 lets it go on to its
// handler. Two commands are held in turn, 32106 and then 101. There is one slot for a held
// command, so the second takes the place of the first.
TEST_F(PageTreeTest, CommandsWhileTheFillerRunsAreHeldBackAndOnlyTheLatestSurvives) {
  StartAndSettle();
  // Set to 1 beforehand, because the check below would otherwise pass on a flag that had been 0
  // from the start.
  ond().OperationRunFlag = 1;
  HubrixPageTreeSetFilling(1, 0, 0);
  EXPECT_EQ(SubsSystemOk(32106, 0), 1) << "consumed by the gate";
  EXPECT_EQ(SubsSystemOk(101, 0), 1) << "held back before the fixed answers";
  HubrixPageTreeProbe p = Probe();
  EXPECT_EQ(p.heldCommand, 101);
  EXPECT_EQ(p.stopRequest, 1);
  EXPECT_EQ(ond().OperationRunFlag, 0) << "the running walk is asked to stop";
  // The high word is set here on purpose. The command is recognised by its low word, so 0x10000 |
  // 8803 is still 8803 and must leave the held 101 where it is.
  EXPECT_EQ(HideProjectTreePages(0x10000 | 8803), 0) << "page-tree commands are never held";
  EXPECT_EQ(HideProjectTreePages(8804), 0);
  EXPECT_EQ(Probe().heldCommand, 101);

  // With the filling flag down again, the same two commands get 0 from the same two entry points,
  // which shows that the running filling, and not the command number, decides the holding.
  HubrixPageTreeSetFilling(0, 0, 0);
  EXPECT_EQ(HideProjectTreePages(32106), 0) << "without a filling the command goes on";
  EXPECT_EQ(SubsSystemOk(101, 0), 0);
}

// Field numbers are 1-based and branch flags 0-based, so field 5 clears flag 4 and field 255
// clears flag 254. Numbers outside 1..255, here 0, 256 and -3, name no branch and make the whole
// tree stale instead.
TEST_F(PageTreeTest, ClearingOneFieldMakesOnlyItsBranchStaleOtherNumbersTheWholeTree) {
  struct Case {
    int field;
    int staleIndex;  // -1: every branch and the tree
  };
  const Case cases[] = {{5, 4}, {1, 0}, {255, 254}, {0, -1}, {256, -1}, {-3, -1}};
  for (const Case& c : cases) {
    // Marks the tree and all branches as filled again. Each case leaves stale flags behind, and
    // without this step the next count would start from them.
    HubrixPageTreeSetFilling(0, 1, 1);
    ClearProjectTreePagesState(c.field);
    HubrixPageTreeProbe p = Probe();
    int filled = 0;
    // The flags are 0 or 1, so their sum is the number of filled branches: 255 when nothing is
    // stale, 254 when one field was cleared, 0 when the whole tree was.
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

// The return value is the close flag after the command. It stays 0 on 21004, becomes 1 on 21002
// and is still 1 on the next 21004, so it remembers an earlier close and does not describe the
// latest command.
TEST_F(PageTreeTest, OnlyACloseWith21002SetsTheCloseFlagAndALoadClearsIt) {
  EXPECT_EQ(SetPlansWiewCommand(21004), 0);
  EXPECT_EQ(SetPlansWiewCommand(21002), 1);
  EXPECT_EQ(SetPlansWiewCommand(21004), 1) << "other commands leave it";
  StartAndSettle();
  // The module has to be installed before 32106 chooses it, since it is the loading of a module
  // that drops the reopen request.
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  EXPECT_EQ(Probe().closeCommand, 0) << "a module choice clears the reopen request";
}

// Runs the same steps as the next test with the other StartLoad value. The count is the number of
// requests for the tree, and the close flag must end at 0 either way, or a later module change
// would act on an old close.
TEST_F(PageTreeTest, AModuleClosedWith21002ShowsTheTreeAgainWhenStartLoadIsOn) {
  EXPECT_EQ(TreeRequestsAfterAClose("+"), 1);
  EXPECT_EQ(Probe().closeCommand, 0) << "always cleared";
}

TEST_F(PageTreeTest, WithoutStartLoadAClosedModuleLeavesTheTreeClosed) {
  EXPECT_EQ(TreeRequestsAfterAClose("-"), 0);
  EXPECT_EQ(Probe().closeCommand, 0);
}

// The entries must be in User.ini before StartAndSettle, because they are read during the start.
// Size 5000 lies below the least split and is raised to 10000, and Size.X 40 is raised to a width
// of 100.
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
  // GetWindowRect gives screen coordinates, so the stored x is a screen position too and not one
  // relative to the main window.
  RECT r;
  GetWindowRect(HubrixPageTreeWindow(), &r);
  EXPECT_EQ(p.x, r.left);
}

// Size 30000 lies within the range, so it comes back as it was given. Point.X was not in the file
// before the start, and reading it back empty proves that the shut-down did not add it.
TEST_F(PageTreeTest, WithoutStartLoadNothingIsAskedAndTheShutDownWritesOnlyWhatChanged) {
  UserIni("StartLoad", "-");
  UserIni("Size", "30000");
  StartAndSettle();
  EXPECT_EQ(CommandsSeen(8803), 0);
  EXPECT_EQ(Probe().startLoad, 0);
  // The settings are written during this call, so the values may be read from the file only after
  // it.
  SubSystemClose();
  EXPECT_EQ(UserIniValue("StartLoad"), "-");
  EXPECT_EQ(UserIniValue("Size"), "30000");
  EXPECT_EQ(UserIniValue("Point.X"), "") << "an unchanged default is not written";
}

// The start is left unsettled here, with the splash still queued, so the settings have not been
// read. The gate still consumes 8802 by returning 1, but no window opens, since its place and
// split are not known yet.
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

// The split is the cursor's share of the common width in units of 1/100000, held within
// 10000..90000. The widths are 200 + 795 = 995, so cursor 500 gives 500 * 100000 / 995 = 50251.
// Cursor 95 gives 9547 and is raised to 10000 while the drag goes on, but cursor 50 is far enough
// out to end it as well. The right side mirrors this with 900 and 950.
TEST_F(PageTreeTest, TheSplitSnapsBeyondItsMarginsAndEndsTheDrag) {
  const RECT tree{0, 0, 200, 100}, list{205, 0, 1000, 100};  // 995 pixels shared
  struct Case {
    int cursor, split, dragging;
  };
  const Case cases[] = {{50, 10000, 0}, {95, 10000, 1}, {500, 50251, 1}, {900, 90000, 1}, {950, 90000, 0}};
  for (const Case& c : cases) {
    // The flag goes in and comes back through the pointer, so it is set anew for each case.
    // Otherwise the drag ended by cursor 50 would carry over to the next one.
    int dragging = 1;
    EXPECT_EQ(HubrixPageTreeSplit(&tree, &list, c.cursor, &dragging), c.split) << c.cursor;
    EXPECT_EQ(dragging, c.dragging) << c.cursor;
  }
  // Both rectangles have left equal to right, so the common width is 0 and a share of it cannot be
  // computed. The answer is then the least split, and the drag ends.
  const RECT none{10, 0, 10, 100};
  int dragging = 1;
  EXPECT_EQ(HubrixPageTreeSplit(&none, &none, 10, &dragging), 10000) << "no width: no division";
  EXPECT_EQ(dragging, 0);
}

// A page entry with its code and sub is tested against a branch of the tree. Code 0 passes in
// branch 1, code 2 in branch 3 and code 8 in branch 9, that is code + 1, while branches 12 to 15
// gather codes by group: 12 takes 1 and 4 but refuses 0 and 7. The sub-branch number is 1-based,
// so sub 2 passes under subIndex 3 and not under 2.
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

// The low word tells the module which part to open: for codes 5 and 6 it is sub + 1 (sub 2 gives
// 3), for code 8 it is sub itself, for codes 3 and 4 the code, and for code 2 it is 0. Page 7 of
// code 2 thus gives 7 << 16 = 458752. The answer -1 means that the running kind cannot show the
// page, as for code 2 under kind 1.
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
  // Reads a 16-bit number with its low byte first from any byte offset. The fields sit at odd
  // offsets such as 19 and 23, so they are put together from bytes and not read through a short
  // pointer. The array is captured by reference, so each call sees what the last PlanState call
  // wrote.
  auto at16 = [&s](int offset) { return static_cast<int>(s[offset] | s[offset + 1] << 8); };
  HubrixPageTreePlanState(3, 0, 9, s);
  EXPECT_EQ(at16(23), 9);
  EXPECT_EQ(s[27], 3);
  HubrixPageTreePlanState(5, 1, 4, s);
  EXPECT_EQ(at16(19), 4);
  EXPECT_EQ(at16(8), 2) << "the place number is 1-based";
  // Code 8 stores its sub as it is, 6 at offset 28, whereas code 5 above stores sub + 1. This is
  // the same difference that the open parameter has for these two codes.
  HubrixPageTreePlanState(8, 6, 12, s);
  EXPECT_EQ(at16(30), 12);
  EXPECT_EQ(at16(28), 6);
  HubrixPageTreePlanState(0, 0, 5, s);
  EXPECT_EQ(at16(32), 5);
}

// Entries are addressed by field and 0-based position, so position 1 of field 3 is the second page
// appended, 12. A position past the end and a negative one both return 0, so a caller has to look
// at the return value before using the page.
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
  // The variable still held 99 from the read before, so 0 shows that a miss overwrites the page
  // and does not leave the old number standing.
  EXPECT_EQ(page, 0);
  EXPECT_EQ(HubrixPageTreeEntry(3, -1, &page, title, sizeof title), 0);
}


// The resource library the windows of the page services come from reads whole: a block left open
// swallows every template and picture after it.
TEST_F(PageTreeTest, TheResourceLibraryReadsWholeWithTheWindowsOfThePageServices) {
  HMODULE resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll");
  ASSERT_NE(resources, nullptr);
  const standin::res::ResourceSet* set = standin::res::ResourcesOf(resources);
  ASSERT_NE(set, nullptr);
  std::string errors;
  // The messages are joined into one string so that a failure shows all the reading errors at
  // once. They are checked before the single names, because a block that was not closed would also
  // make later names fail.
  for (const std::string& e : set->errors) errors += e + "\n";
  EXPECT_TRUE(set->errors.empty()) << errors;
  for (const char* name : {"TreePagesBox", "Markered_SetBox", "Markered_NameBox", "Markered_Set_Radius",
                           "Markered_TextBox", "Markered_TextBoxTranslate", "TestingNAVIGATORBox"})
    EXPECT_EQ(set->dialogs.count(standin::res::ResourceKey(name)), 1u) << name;
  for (const char* picture : {"TreeProject", "TreeNoGroupOpen", "Select"})
    EXPECT_NE(LoadImageA(resources, picture, IMAGE_BITMAP, 0, 0, 0), nullptr) << picture;
  FreeLibrary(resources);
}

// A project name becomes part of a path, so it is checked before any store is opened. A name that
// fails the check is treated like no project at all: same root text, same red colour, no children,
// and the tree does not count as filled.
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
    // The first case, the empty name, supplies the text that the others are compared with, so it
    // has to stay at the head of the table.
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

// The store can be opened and its title read, since "Old plant" stands in the root text, but its
// version line says V8.0 and nothing below the root is read. The tree is not marked as filled,
// just as when no project is open.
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
  // After a filling the field stores are read through unit 2 and the technical store through unit
  // 15. These numbers keep clear of units 0 and 1, which a running module uses for its own stores.
  HubrixPageTreeUnits(&fieldUnit, &technicalUnit);
  EXPECT_EQ(fieldUnit, 2);
  EXPECT_EQ(technicalUnit, 15);
  // Filled and nothing stale: 8802 only shows the window again.
  ShowWindow(HubrixPageTreeWindow(), SW_HIDE);
  // SendMessageA returns after the command has been handled, so the window's visibility can be
  // checked at once without pumping messages.
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  EXPECT_TRUE(IsWindowVisible(HubrixPageTreeWindow()));
  EXPECT_EQ(Probe().fillerRunning, 0) << "no new filling";
}

TEST_F(PageTreeFillTest, FieldBranchesShowTheirPagesAndOnlyAStaleFieldIsReadAgain) {
  MakeFacility({1, 2, 3, 255});
  // The second argument is the number of circuit pages and the third the number of plan register
  // pages. Field 255 gets both, 4 and 2, so that the missing circuit branch below is a choice of
  // the tree and not a lack of pages.
  FieldPages(1, 3, 0);
  FieldPages(3, 1, 0);
  FieldPages(255, 4, 2);
  Project("Plant");
  ASSERT_TRUE(Fill());
  HTREEITEM one = Find(Root(), "ME001 Field 1");
  HTREEITEM two = Find(Root(), "ME002 Field 2");
  HTREEITEM three = Find(Root(), "ME003 Field 3");
  HTREEITEM common = Find(Root(), "ME000 Field 255");
  ASSERT_TRUE(one && two && three && common) << ItemText(Root());
  EXPECT_EQ(Children(one), (std::vector<std::string>{"\xc1ram\xfatterv lapok"}));
  EXPECT_TRUE(Children(two).empty()) << "a field without pages has no branches";
  EXPECT_EQ(ItemImage(two), 18);
  EXPECT_EQ(Children(common), (std::vector<std::string>{"Tervjegyz\xe9k"}))
      << "the common plans list their plan register, never the circuit group";
  HTREEITEM circuitOne = Find(Next(one, TVGN_CHILD), "\xc1ram\xfatterv lapok");
  HTREEITEM circuitThree = Find(Next(three, TVGN_CHILD), "\xc1ram\xfatterv lapok");
  ASSERT_TRUE(circuitOne && circuitThree);
  EXPECT_EQ(RowsOf(circuitOne), 3);
  EXPECT_EQ(RowsOf(circuitThree), 1);

  // Both stores change; only field 3 is said to be stale.
  FieldPages(1, 5, 0);
  FieldPages(3, 2, 0);
  ClearProjectTreePagesState(3);
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  ASSERT_TRUE(PumpUntilFilled());
  // The items are looked up again after the filling, from the root down, because a refilled tree
  // need not keep the handles found before.
  circuitOne = Find(Next(Find(Root(), "ME001 Field 1"), TVGN_CHILD), "\xc1ram\xfatterv lapok");
  circuitThree = Find(Next(Find(Root(), "ME003 Field 3"), TVGN_CHILD), "\xc1ram\xfatterv lapok");
  ASSERT_TRUE(circuitOne && circuitThree);
  EXPECT_EQ(RowsOf(circuitThree), 2) << "the stale field is read again";
  EXPECT_EQ(RowsOf(circuitOne), 3) << "the other fields are not";
  // 256 (like 0) makes the whole tree stale.
  ClearProjectTreePagesState(256);
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  ASSERT_TRUE(PumpUntilFilled());
  circuitOne = Find(Next(Find(Root(), "ME001 Field 1"), TVGN_CHILD), "\xc1ram\xfatterv lapok");
  ASSERT_NE(circuitOne, nullptr);
  EXPECT_EQ(RowsOf(circuitOne), 5);
}

// The tree reads its stores with the same engine and the same shared buffers that the module works
// on. The test fills these with known contents, runs a filling and compares byte by byte, so
// anything the filler borrows has to be put back before it ends.
TEST_F(PageTreeFillTest, AFillBesideARunningModuleLeavesItsUnitAndItsBuffersAsTheyWere) {
  MakeFacility({1, 2});
  FieldPages(1, 3, 0);
  FieldPages(2, 2, 0);
  Project("Plant");
  // The module: its project store on unit 0, field 1's store on unit 1, its page titles and plan
  // state record as it works on them.
  ASSERT_GE(DataBaseUnitOpen(0, "C:\\ZarvoWin32\\Projects\\Plant.All\\Plant.Let", 1), 0);
  ASSERT_GE(DataBaseUnitOpen(1, FieldStore(1).c_str(), 1), 0);
  ond().project_settings->current_field = 1;
  const std::string titles = "Kapcsolasi rajz\nVezerles\nFoaramkor\n";
  // The whole buffer is set to 0x5A before the titles go in, so a write behind the end of the text
  // is noticed as well.
  memset(ond().page_titles, 0x5A, sizeof ond().page_titles);
  memcpy(ond().page_titles, titles.data(), titles.size());
  ond().page_title_length = static_cast<int>(titles.size());
  // These starts do not match the lines of the text, which does no harm here: they are compared
  // with their own copy and not used to find a title.
  for (int i = 0; i < 512; ++i) ond().page_title_line_starts[i] = i < 3 ? i * 9 : -1;
  unsigned char* plan = reinterpret_cast<unsigned char*>(ond().plan_state);
  // Gives all 55 bytes different values, for example 1, 8, 15 at the front and 260 - 256 = 4 at
  // byte 37, so shifted or swapped fields are noticed along with changed ones.
  for (int i = 0; i < 55; ++i) plan[i] = static_cast<unsigned char>(i * 7 + 1);
  std::vector<char> titlesBefore(ond().page_titles, ond().page_titles + sizeof ond().page_titles);
  std::vector<int32_t> startsBefore(ond().page_title_line_starts, ond().page_title_line_starts + 512);
  const int lengthBefore = ond().page_title_length;
  std::vector<unsigned char> planBefore(plan, plan + 55);

  SendMessageA(mainWindow, WM_COMMAND, 8804, 0);
  ASSERT_TRUE(PumpUntilFilled());
  ASSERT_NE(Find(Root(), "ME002 Field 2"), nullptr) << "the tree was filled from the module's project store";
  EXPECT_TRUE(std::vector<char>(ond().page_titles, ond().page_titles + sizeof ond().page_titles) == titlesBefore);
  EXPECT_TRUE(std::vector<int32_t>(ond().page_title_line_starts, ond().page_title_line_starts + 512) ==
              startsBefore);
  EXPECT_EQ(ond().page_title_length, lengthBefore);
  EXPECT_TRUE(std::vector<unsigned char>(plan, plan + 55) == planBefore) << "the plan state record is put back";
  EXPECT_EQ(ond().project_settings->current_field, 1);
  // The module's units are still its own and open.
  int16_t counts[5] = {0, 0, 0, 0, 0};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(1, 0, 5, 2, counts, sizeof counts, &length), 0) << "unit 1 still open";
  // Field 1 was made with 3 circuit pages and field 2 with 2, so the count tells which store is
  // behind unit 1.
  EXPECT_EQ(counts[1], 3) << "and still field 1's store";
  EXPECT_GT(IsDataBaseWrite(1), 0) << "opened as the module opened it";
  // The test opened both units in the module's place, so it also closes them.
  DataBaseUnitClose(1);
  DataBaseUnitClose(0);
}

TEST_F(PageTreeFillTest, OpeningAPageRowWithoutAModulePutsItIntoThePlanStateAndAsksForItsModule) {
  MakeFacility({1, 2});
  FieldPages(1, 3, 0);
  Project("Plant");
  ASSERT_TRUE(Fill());
  // A field without pages lists the placeholder row only: there is nothing to open.
  RowsOf(Find(Root(), "ME002 Field 2"));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(HubrixPageTreeWindow(), 7)));

  HTREEITEM circuit = Find(Next(Find(Root(), "ME001 Field 1"), TVGN_CHILD), "\xc1ram\xfatterv lapok");
  ASSERT_NE(circuit, nullptr);
  ASSERT_EQ(RowsOf(circuit), 3);
  const int before = CommandsSeen(32106);
  // Rows count from 0, so row 1 is the second circuit page, and 2 is the number expected in the
  // plan state below.
  ASSERT_TRUE(standin::ui::Play(HubrixPageTreeWindow(), {standin::ui::PickRow(1651, 1), standin::ui::ClickOn(7)}));
  // The request for the module is posted and not sent, so the queue has to be emptied before the
  // commands are counted.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_EQ(CommandsSeen(32106), before + 1) << "the circuit module is asked for";
  EXPECT_EQ(ond().plan_state->page_of_kind_2, 2) << "page 2 is the circuit page to open";
  EXPECT_EQ(ond().project_settings->current_field, 1);
  EXPECT_FALSE(IsWindowVisible(HubrixPageTreeWindow())) << "the tree steps aside";
}

TEST_F(PageTreeFillTest, CommandsDuringAFillAreHeldAndOnlyTheLastIsPostedWhenItEnds) {
  MakeFacility({1, 2, 3, 4, 5, 6});
  for (int field = 1; field <= 6; ++field) FieldPages(field, field, 0);
  Project("Plant");
  SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
  bool started = false;
  // Waits for the filler for up to 3000 rounds of at least 1 ms. The inner loop stops right after
  // the message that started it, so that no later message, such as the one that ends the filling,
  // is handled before the test has sent its commands.
  for (int i = 0; i < 3000 && !started; ++i) {
    MSG m;
    while (!started && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageA(&m);
      started = Probe().fillerRunning != 0;
    }
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(started);
  // Both counts are taken before the commands are sent, because the checks at the end look at the
  // increase and not at the totals.
  const int seen13027 = CommandsSeen(13027), seen13003 = CommandsSeen(13003);
  EXPECT_EQ(SubsSystemOk(13027, 0), 1) << "held back while the tree fills";
  EXPECT_EQ(SubsSystemOk(13003, 0), 1);
  EXPECT_EQ(Probe().heldCommand, 13003) << "only the latest is kept";
  EXPECT_EQ(Probe().stopRequest, 1) << "and the filling is asked to stop";
  ASSERT_TRUE(PumpUntilFilled());
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_EQ(CommandsSeen(13003), seen13003 + 1) << "posted to the host frame when the filling ended";
  EXPECT_EQ(CommandsSeen(13027), seen13027) << "the earlier one is dropped";
  EXPECT_EQ(Probe().heldCommand, 0);
  EXPECT_FALSE(IsWindowVisible(HubrixPageTreeWindow())) << "the stop request closed the window";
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
  // A wait of 0 ms only asks whether the filler has ended. CloseProjectTreePages therefore did the
  // waiting itself, before it destroyed the window that the filler writes to.
  EXPECT_EQ(HubrixPageTreeWaitFiller(0), 1) << "the filler has ended before the close returned";
  EXPECT_EQ(HubrixPageTreeWindow(), nullptr);
  EXPECT_EQ(Probe().open, 0);
  EXPECT_EQ(Probe().fillerRunning, 0);
}

}  // namespace
}  // namespace hubrixtest
