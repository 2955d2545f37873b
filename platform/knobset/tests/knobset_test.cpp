#include "knobset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "knobset_testing.h"
#include "standin/debug_output.h"
#include "records/appl_dll_vez_mu.h"
#include "testsupport/scratch.h"
#include "win32/user.h"

namespace {

using knobset::testing::Snapshot;
using knobset::testing::State;
using knobset::testing::ToolbarState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kLayoutPath = "ZarvoWin32/Strovan/Knobset.Tbl";

// A small layout: a main toolbar with three module buttons, both root modes, a module page
// toolbar and two module toolbars in groups of their own.
constexpr const char* kLayout =
    "; test layout\n"
    "[Main]\n"
    "Button=32100,100\n"
    "Button=32106,106\n"
    "Button=32117,117\n"
    "[Root 0]\n"
    "Button=1003,3\n"
    "Button=13003,7\n"
    "Button=13004,8\n"
    "[Root 1]\n"
    "Button=1003,3\n"
    "[Toolbar 1]\n"
    "Button=1003,3\n"
    "Button=31724,201\n"
    "Button=31725,202\n"
    "[Toolbar 96]\n"
    "Group=17\n"
    "Button=32135,400\n"
    "[Toolbar 12]\n"
    "Group=12\n"
    "Button=13766,301\n";

class Knobset : public ::testing::Test {
 protected:
  void SetUp() override { knobset::testing::Reset(); }
  void TearDown() override { knobset::testing::Reset(); }

  void Load(const char* layout = kLayout) {
    root_.WriteFile(kLayoutPath, layout);
    LoadAllToolBars();
  }

  testsupport::ScratchRoot root_;
};

const knobset::testing::ButtonState& ButtonOf(const ToolbarState& t, int command) {
  static const knobset::testing::ButtonState none{};
  const auto* b = t.Button(command);
  EXPECT_NE(b, nullptr) << "toolbar " << t.id << " has no button " << command;
  return b ? *b : none;
}

std::vector<int> Commands(const ToolbarState& t) {
  std::vector<int> c;
  for (const auto& b : t.buttons) c.push_back(b.command);
  return c;
}

// The calls as the central library makes them, one after the other, each with the state it
// leaves behind.
TEST_F(Knobset, CallsLeaveTheirState) {
  Load();
  struct Step {
    const char* why;
    std::function<void()> call;
    std::function<void(const State&)> check;
  };
  const Step steps[] = {
      {"installation shows the main toolbar and the root toolbar of a current field",
       [] {
         CreateStrovanMainToolbar();
         SetStrovanROOT_Toolbar(0);
         CreateStrovanROOT_Toolbar();
       },
       [](const State& s) {
         EXPECT_TRUE(s.main.shown);
         EXPECT_THAT(Commands(s.main), ElementsAre(32100, 32106, 32117));
         EXPECT_TRUE(s.root.shown);
         EXPECT_EQ(s.rootMode, 0);
         EXPECT_THAT(Commands(s.root), ElementsAre(1003, 13003, 13004));
         EXPECT_THAT(s.ShownModules(), IsEmpty());
       }},
      {"no project: the project-bound module button is greyed, 32100 and 32117 never are",
       [] { SetStrovanMainBar(KNOBSET_MAIN_BAR_GREYED); },
       [](const State& s) {
         EXPECT_EQ(s.mainBarMode, 16);
         EXPECT_FALSE(ButtonOf(s.main, 32106).enabled);
         EXPECT_TRUE(ButtonOf(s.main, 32100).enabled);
         EXPECT_TRUE(ButtonOf(s.main, 32117).enabled);
       }},
      {"a project: the module button is enabled again", [] { SetStrovanMainBar(KNOBSET_MAIN_BAR_ENABLED); },
       [](const State& s) { EXPECT_TRUE(ButtonOf(s.main, 32106).enabled); }},
      {"a module page opens: its toolbar replaces the root toolbar, two more are added",
       [] {
         SetBaseGrafikTools(2);
         LayerSubWindow(0);
         ClearStrovanToolbar();
         CreateStrovanToolbar(1);
         AddSTROVANToolBar(96);
         AddSTROVANToolBar(12);
       },
       [](const State& s) {
         EXPECT_EQ(s.graphicTools, 2);
         EXPECT_EQ(s.layerSubWindow, 0);
         EXPECT_FALSE(s.root.shown);
         EXPECT_TRUE(s.main.shown);
         EXPECT_THAT(s.ShownModules(), ElementsAre(1, 12, 96));
         EXPECT_EQ(s.Module(96)->group, 17);
         EXPECT_TRUE(ButtonOf(*s.Module(1), 31724).enabled);
       }},
      {"the module locks its own button on the main toolbar", [] { CheckSTROVANToolBar(32117, 1); },
       [](const State& s) {
         EXPECT_TRUE(ButtonOf(s.main, 32117).checked);
         EXPECT_FALSE(ButtonOf(s.main, 32100).checked);
       }},
      {"the root buttons of the page follow the page: 1003 greyed on the module toolbar",
       [] { DisabledEXTERN_STROVANToolBar(1003, 1); },
       [](const State& s) { EXPECT_FALSE(ButtonOf(*s.Module(1), 1003).enabled); }},
      {"a command runs: its button is pressed", [] { PressedSTROVANToolBar(31724); },
       [](const State& s) { EXPECT_TRUE(ButtonOf(*s.Module(1), 31724).pressed); }},
      {"the next command's button takes over the pressed state", [] { PressedSTROVANToolBar(31725); },
       [](const State& s) {
         EXPECT_FALSE(ButtonOf(*s.Module(1), 31724).pressed);
         EXPECT_TRUE(ButtonOf(*s.Module(1), 31725).pressed);
       }},
      {"the module's non-function tools are greyed, the main toolbar is not", [] { DisabledAllModulToolBar(); },
       [](const State& s) {
         for (int id : {1, 12, 96})
           for (const auto& b : s.Module(id)->buttons) EXPECT_FALSE(b.enabled) << id << "/" << b.command;
         for (const auto& b : s.main.buttons) EXPECT_TRUE(b.enabled) << b.command;
       }},
      {"one button enabled again, and released", [] { EnabledSTROVANToolBar(31725); },
       [](const State& s) {
         EXPECT_TRUE(ButtonOf(*s.Module(1), 31725).enabled);
         EXPECT_FALSE(ButtonOf(*s.Module(1), 31725).pressed);
         EXPECT_FALSE(ButtonOf(*s.Module(1), 31724).enabled);
       }},
      {"closing group 12 closes that group only", [] { CloseAllToolBarsGroup(12); },
       [](const State& s) { EXPECT_THAT(s.ShownModules(), ElementsAre(1, 96)); }},
      {"the next module page: its toolbar comes up with every button enabled again",
       [] {
         ClearStrovanToolbar();
         CreateStrovanToolbar(1);
       },
       [](const State& s) {
         EXPECT_THAT(s.ShownModules(), ElementsAre(1));
         for (const auto& b : s.Module(1)->buttons) {
           EXPECT_TRUE(b.enabled) << b.command;
           EXPECT_FALSE(b.pressed) << b.command;
         }
       }},
      {"the module closes without a current field: the root toolbar in mode 1",
       [] {
         CheckSTROVANToolBar(32117, 0);
         LayerSubWindow(0);
         ClearStrovanToolbar();
         SetStrovanROOT_Toolbar(1);
         CreateStrovanROOT_Toolbar();
       },
       [](const State& s) {
         EXPECT_FALSE(ButtonOf(s.main, 32117).checked);
         EXPECT_THAT(s.ShownModules(), IsEmpty());
         EXPECT_TRUE(s.root.shown);
         EXPECT_EQ(s.rootMode, 1);
         EXPECT_THAT(Commands(s.root), ElementsAre(1003));
       }},
      {"a field becomes current while the root toolbar is shown: built again in mode 0",
       [] {
         SetStrovanROOT_Toolbar(0);
         CreateStrovanROOT_Toolbar();
       },
       [](const State& s) { EXPECT_THAT(Commands(s.root), ElementsAre(1003, 13003, 13004)); }},
      {"shut-down clears the main toolbar and closes every toolbar",
       [] {
         ClearStrovanMainToolbar();
         CloseAllToolBars();
       },
       [](const State& s) {
         EXPECT_FALSE(s.main.shown);
         EXPECT_FALSE(s.root.shown);
         EXPECT_THAT(s.ShownModules(), IsEmpty());
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    step.call();
    step.check(Snapshot());
  }
}

TEST_F(Knobset, ClosingAGroupLeavesOtherGroupsAndHiddenToolbars) {
  Load();
  CreateStrovanToolbar(1);
  AddSTROVANToolBar(96);
  AddSTROVANToolBar(12);
  EXPECT_EQ(CloseAllToolBarsGroup(17), 1);
  EXPECT_THAT(Snapshot().ShownModules(), ElementsAre(1, 12));
  EXPECT_EQ(CloseAllToolBarsGroup(17), 0) << "nothing of group 17 is shown any more";
  EXPECT_EQ(CloseAllToolBarsGroup(5), 0);
  EXPECT_THAT(Snapshot().ShownModules(), ElementsAre(1, 12));
}

TEST_F(Knobset, ToolbarsShownBeforeAModeIsSetTakeIt) {
  Load();
  SetStrovanMainBar(KNOBSET_MAIN_BAR_GREYED);  // the mode comes before the toolbar is shown
  CreateStrovanMainToolbar();
  State s = Snapshot();
  EXPECT_FALSE(ButtonOf(s.main, 32106).enabled);
  EXPECT_TRUE(ButtonOf(s.main, 32100).enabled);
}

TEST_F(Knobset, ButtonBitmapsForTheMenus) {
  root_.WriteFile("ZarvoWin32/Strovan/KnobsetHunRc.dll", "STRINGTABLE\nBEGIN\n  1, \"Knobset\"\nEND\n");
  ToolBarsMain(nullptr, "\\ZarvoWin32\\Strovan\\StrovanToolTipLog.Ini", "C:\\ZarvoWin32\\Strovan\\KnobsetHunRc.dll");
  State started = Snapshot();
  ASSERT_NE(started.resourceInstance, nullptr);
  EXPECT_EQ(started.toolTipLogIni, "\\ZarvoWin32\\Strovan\\StrovanToolTipLog.Ini");

  HINSTANCE instance = reinterpret_cast<HINSTANCE>(1);
  EXPECT_EQ(IsBaseToolBarMenu(32106, &instance), 0) << "before the layouts are read";
  EXPECT_EQ(instance, nullptr);

  Load();
  struct Case {
    int command;
    int bitmap;
    const char* why;
  };
  const Case cases[] = {
      {32106, 106, "a main toolbar button"},
      {13004, 8, "a button of the root toolbar, not shown"},
      {31725, 202, "a button of a module toolbar only"},
      {13766, 301, "a module toolbar of a group"},
      {8001, 0, "a menu command without a button"},
      {0, 0, "no command"},
      {-1, 0, "a separator's command"},
  };
  for (const Case& c : cases) {
    instance = reinterpret_cast<HINSTANCE>(1);
    EXPECT_EQ(IsBaseToolBarMenu(c.command, &instance), c.bitmap) << c.why;
    EXPECT_EQ(instance, c.bitmap > 0 ? started.resourceInstance : nullptr) << c.why;
  }
  EXPECT_EQ(IsBaseToolBarMenu(32106, nullptr), 106) << "the instance is optional";
}

TEST_F(Knobset, WithoutItsResourceLibraryBitmapsComeWithoutInstance) {
  ToolBarsMain(nullptr, "\\ZarvoWin32\\Strovan\\StrovanToolTipLog.Ini", "C:\\ZarvoWin32\\Strovan\\KnobsetHunRc.dll");
  Load();
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(1);
  EXPECT_EQ(IsBaseToolBarMenu(32100, &instance), 100);
  EXPECT_EQ(instance, nullptr);
}

TEST_F(Knobset, MissingLayoutFileGivesEmptyToolbars) {
  EXPECT_EQ(LoadAllToolBars(), 0);
  CreateStrovanMainToolbar();
  CreateStrovanROOT_Toolbar();
  CreateStrovanToolbar(1);
  AddSTROVANToolBar(96);
  EXPECT_EQ(PressedSTROVANToolBar(1003), 0);
  EXPECT_EQ(DisabledEXTERN_STROVANToolBar(1003, 1), 0);
  DisabledAllModulToolBar();
  SetStrovanMainBar(KNOBSET_MAIN_BAR_GREYED);
  HINSTANCE instance = nullptr;
  EXPECT_EQ(IsBaseToolBarMenu(32106, &instance), 0);

  State s = Snapshot();
  EXPECT_FALSE(s.layoutRead);
  EXPECT_TRUE(s.main.shown);
  EXPECT_THAT(s.main.buttons, IsEmpty());
  EXPECT_TRUE(s.root.shown);
  EXPECT_THAT(s.root.buttons, IsEmpty());
  EXPECT_THAT(s.ShownModules(), ElementsAre(1, 96));
  EXPECT_THAT(s.Module(96)->buttons, IsEmpty());
  CloseAllToolBars();
}

TEST_F(Knobset, ToolbarTheLayoutDoesNotDescribeComesUpEmpty) {
  Load();
  EXPECT_EQ(AddSTROVANToolBar(75), 1);
  State s = Snapshot();
  ASSERT_NE(s.Module(75), nullptr);
  EXPECT_TRUE(s.Module(75)->shown);
  EXPECT_EQ(s.Module(75)->group, 0);
  EXPECT_THAT(s.Module(75)->buttons, IsEmpty());
}

TEST_F(Knobset, RefusedLayoutLinesAreListedAndTheRestCounts) {
  Load(
      "Button=1,1\n"           // before any section
      "[Main]\n"
      "Button=32100,100\n"
      "Button=32101\n"         // no bitmap
      "Button=abc,1\n"         // not a number
      "Button=0,5\n"           // no command
      "Button=32102,-1\n"      // negative bitmap
      "Group=3\n"              // the main toolbar has no group
      "Colour=red\n"           // unknown key
      "button = 32103 , 103\n"  // any case, blanks around
      "[Toolbar x]\n"          // refused section: its lines go with it
      "Button=5,5\n"
      "[Toolbar 7\n"           // unclosed
      "[toolbar 7]\n"
      "Group=9\n"
      "Button=31724,201\n"
      "[Toolbar 7]\n"          // named twice: continues
      "Button=31725,202\n");
  State s = Snapshot();
  EXPECT_TRUE(s.layoutRead);
  EXPECT_THAT(s.layoutErrors,
              ElementsAre("line 1: Button=1,1", "line 4: Button=32101", "line 5: Button=abc,1", "line 6: Button=0,5",
                          "line 7: Button=32102,-1", "line 8: Group=3", "line 9: Colour=red", "line 11: [Toolbar x]",
                          "line 13: [Toolbar 7"));
  // The user is told which file it was, once, with the first refused line.
  EXPECT_THAT(standin::TakeDebugOutput(),
              ::testing::Contains(std::string("File refused: \\ZarvoWin32\\Strovan\\Knobset.Tbl (9 lines that describe no "
                                   "toolbar, the first line 1: Button=1,1); the toolbars take the rest of the file")));
  CreateStrovanMainToolbar();
  AddSTROVANToolBar(7);
  s = Snapshot();
  EXPECT_THAT(Commands(s.main), ElementsAre(32100, 32103));
  EXPECT_EQ(s.Module(7)->group, 9);
  EXPECT_THAT(Commands(*s.Module(7)), ElementsAre(31724, 31725));
}

// The installed layout holds the buttons the central library greys and checks.
TEST_F(Knobset, InstalledLayoutHoldsTheCentralLibrarysButtons) {
  root_.CopyInstallation();
  EXPECT_GT(LoadAllToolBars(), 3);
  CreateStrovanMainToolbar();
  SetStrovanROOT_Toolbar(0);
  CreateStrovanROOT_Toolbar();
  State s = Snapshot();
  EXPECT_THAT(s.layoutErrors, IsEmpty());
  for (int c = 32100; c <= 32120; ++c) EXPECT_NE(s.main.Button(c), nullptr) << c;
  for (int c : {1001, 1002, 1003, 1004, 1005, 1006, 13003, 13004, 13005, 13008, 13009, 13010})
    EXPECT_NE(s.root.Button(c), nullptr) << c;
  for (const auto* t : {&s.main, &s.root})
    for (const auto& b : t->buttons) EXPECT_GT(b.bitmap, 0) << b.command;
  CloseAllToolBars();
}

// The single-line module's drawing toolbar holds every button the module greys while no drawing
// is open, each with its bitmap, and the greying reaches each of them.
TEST_F(Knobset, InstalledLayoutHoldsTheSingleLineDrawingToolbar) {
  root_.CopyInstallation();
  LoadAllToolBars();
  CreateStrovanToolbar(90);
  const int commands[] = {13601, 13602, 13603, 13612, 13613, 13606, 10108, 13605, 13614, 13607,
                          13608, 13609, 13610, 13611, 10554, 10014, 10034, 22029, 13014};
  for (int c : commands) DisabledEXTERN_STROVANToolBar(c, 1);
  State s = Snapshot();
  EXPECT_THAT(s.layoutErrors, IsEmpty());
  ASSERT_NE(s.Module(90), nullptr);
  EXPECT_TRUE(s.Module(90)->shown);
  ASSERT_EQ(s.Module(90)->buttons.size(), sizeof commands / sizeof commands[0]);
  for (int c : commands) {
    const knobset::testing::ButtonState* b = s.Module(90)->Button(c);
    ASSERT_NE(b, nullptr) << c;
    EXPECT_GT(b->bitmap, 0) << c;
    EXPECT_FALSE(b->enabled) << c;
  }
  EnabledSTROVANToolBar(13605);
  EXPECT_TRUE(Snapshot().Module(90)->Button(13605)->enabled);
  CloseAllToolBars();
}

LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(Knobset, ShownToolbarsHaveChildWindowsOfTheHostMainWindow) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = HostProc;
  wc.lpszClassName = "KnobsetTestHost";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND host = CreateWindowExA(0, "KnobsetTestHost", "Host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(host, nullptr);
  ShowWindow(host, SW_SHOW);
  auto record = std::make_unique<ApplDllVezMu>();
  record->main_window = host;

  ToolBarsMain(record.get(), "\\ZarvoWin32\\Strovan\\StrovanToolTipLog.Ini", "");
  Load();
  CreateStrovanMainToolbar();
  CreateStrovanToolbar(1);
  State s = Snapshot();
  EXPECT_EQ(s.hostMainWindow, host);
  for (const ToolbarState* t : {static_cast<const ToolbarState*>(&s.main), s.Module(1)}) {
    ASSERT_NE(t->window, nullptr) << t->id;
    EXPECT_EQ(GetParent(t->window), host);
    EXPECT_TRUE(IsWindowVisible(t->window)) << t->id;
  }
  HWND moduleWindow = s.Module(1)->window;
  ClearStrovanToolbar();
  EXPECT_FALSE(IsWindow(moduleWindow));
  EXPECT_EQ(Snapshot().Module(1)->window, nullptr);

  // The host may destroy its window, and the toolbar windows with it, before shut-down.
  DestroyWindow(host);
  EXPECT_EQ(CloseAllToolBars(), 1);
  EXPECT_EQ(Snapshot().main.window, nullptr);
}

TEST_F(Knobset, WithoutAHostRecordToolbarsHaveNoWindow) {
  Load();
  CreateStrovanMainToolbar();
  State s = Snapshot();
  EXPECT_TRUE(s.main.shown);
  EXPECT_EQ(s.main.window, nullptr);
  EXPECT_FALSE(s.started);
}

}  // namespace
