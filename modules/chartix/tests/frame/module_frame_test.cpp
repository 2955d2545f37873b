// The chart module's start, opening step, series switch and exit: the resource library "Chartix",
// the toolbars 96, 88 and 93, the module menu at position 1 of the host's menu bar without 13502,
// the circuit symbol store's signature, the module texts, the series of the plan state with their
// remembered pages, and the state block "ElemzesSys.Sta" written back with the analysis's bytes as
// they were read.
#include <string.h>

#include <tabulon.h>

#include "chart_fixture.h"
#include "common/base/whole_file.h"
#include "common/fieldfiles/cable_file.h"
#include "common/entry/analysis_state_block.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "testsupport/default_cable.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace chartixtest {
namespace {

// An empty derivation: googletest builds a new fixture object for each test, and the class name
// serves to group and filter these tests.
class ChartFrame : public ChartFixture {};

TEST_F(ChartFrame, TheStartShowsTheRememberedSeriesWithTheModulesToolbarsAndMenu) {
  // The arguments are the plan kind and the remembered pages of kinds 3 and 4. Kind 4 has 0
  // remembered here, so the page 1 expected below comes from the fallback and not from the 1,
  // which belongs to kind 3.
  WriteFieldPlanState(4, 1, 0);
  // Set before the start, since the check that the flag is cleared would otherwise pass without
  // the module touching it.
  host->host_flags = 0x100;
  Enter();
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_NE(common::Module().resources, nullptr) << "the resource library \"Chartix\"";
  EXPECT_NE(std::string(chartix::State().helpPath).find("CircuitTable"), std::string::npos);
  EXPECT_EQ(host->host_flags & 0x100, 0) << "the module-released flag cleared";
  // Compared as a whole sequence, so the order of the toolbars and the absence of a fourth one
  // count too.
  EXPECT_EQ(FirstNumbers("AddSTROVANToolBar"), (std::vector<long long>{96, 88, 93}));
  EXPECT_EQ(FirstNumbers("GetSTROVAModulGrid"), (std::vector<long long>{3}));
  EXPECT_EQ(plan.plan_kind, 4) << "the cable-table sheets";
  EXPECT_EQ(plan.current_page, 1) << "a remembered page 0 opens page 1";
  EXPECT_EQ(common::Pages().slot, 3) << "the cable tables' page count";
  EXPECT_EQ(chartix::State().symbolUnit, 4);
  HMENU bar = GetMenu(mainWindow);
  // The host's bar has two entries of its own. The module's is inserted between them at index 1,
  // which makes three, and after Close two must be left.
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  HMENU menu = GetSubMenu(bar, 1);
  ASSERT_EQ(menu, chartix::State().menu);
  // GetMenuState returns -1 as an unsigned value for a command the menu does not contain.
  EXPECT_EQ(GetMenuState(menu, 13502, MF_BYCOMMAND), static_cast<UINT>(-1)) << "13502 is the toolbar's only";
  EXPECT_NE(GetMenuState(menu, 13501, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_NE(GetMenuState(menu, 13503, MF_BYCOMMAND), static_cast<UINT>(-1));
  // The central library's double finds none of the strings: the defaults stay.
  EXPECT_STREQ(chartix::ModuleText(121), "Nincs...  ");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
  // and e of "bel" would be read as part of the character code.
  EXPECT_STREQ(chartix::ModuleText(161), "K\xe1" "bel..");
  EXPECT_STREQ(chartix::ModuleText(124), "mez\xf5..");
  EXPECT_STREQ(chartix::ModuleText(106), "Mez\xf5:..");

  Close();
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(common::Stores().fieldOpen);
  EXPECT_EQ(chartix::State().menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(GetMenu(mainWindow)), 2) << "the host menu bar as it was";
  EXPECT_EQ(chartix::State().blocks.symbolParts, nullptr);
  EXPECT_FALSE(common::DeviceRoutines().duplicateCheckByAnswer) << "the variants end with the module";
  EXPECT_EQ(FirstNumbers("SetMainGrafikFunkction").back(), 0) << "last called with 0";
}

// The cable pass fills each cable record from the project's default cable type: a maker's
// database that cannot be opened is reported and changes nothing of that type.
TEST_F(ChartFrame, TheDefaultCableTypeSurvivesAMakersDatabaseThatCannotBeOpened) {
  Enter();
  testsupport::ChooseMakersDefaultCable(settings);
  settings.cable_core_count = 4;
  // The nonzero result makes the database open fail. It has to be in place before the record is
  // filled, because the check runs during that call.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  common::FillCableRecordFromDefaults();
  ASSERT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").size(), 1u) << "the check ran";
  testsupport::ExpectMakersDefaultCableKept(settings);
  EXPECT_EQ(settings.cable_core_count, 4);
  EXPECT_EQ(common::CableFile().record.record.type_index, 4) << "the record is filled with the kept default";
}

TEST_F(ChartFrame, TheCircuitSymbolStoreMustCarryAKnownSignature) {
  struct Case {
    const char* signature;
    bool opens;
  };
  // The accepted versions are a list and not a minimum: V7.0 is refused although V6.0 and V8.0
  // open. The last case has another leading text as well.
  for (const Case& c : {Case{"LogikalSymbolData for Brinvexo STROVAN V8.4", true},
                        Case{"LogikalSymbolData for Brinvexo STROVAN V8.0", true},
                        Case{"LogikalSymbolData for Brinvexo STROVAN V6.0", true},
                        Case{"LogikalSymbolData for Brinvexo STROVAN V7.0", false},
                        Case{"FieldSymbolData for Brinvexo STROVAN V9.3", false}}) {
    SCOPED_TRACE(c.signature);
    MakeStore(kSymbolStore, c.signature);
    // Each round is a start of its own. The reset keeps the boxes of an earlier round out of the
    // count below, after which the host record and the open result have to be given to the double
    // again.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    // The host's procedure and a fresh module state are put back as well, so that nothing the
    // previous round left in either reaches this start.
    host->window_proc_slot = testsupport::RecordingHostProc;
    chartix::State() = chartix::ModuleState();
    Enter();
    // Both lists are taken before Close, so they hold what the start alone caused.
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    const std::vector<WPARAM> posted = PostedCommands();
    if (c.opens) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_TRUE(posted.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].numbers[2], 70);
      ASSERT_FALSE(boxes[0].texts.empty());
      EXPECT_NE(boxes[0].texts[0].find("ZarvoWin32\\Data\\Radadevo.Msf"), std::string::npos) << boxes[0].texts[0];
      EXPECT_EQ(posted, std::vector<WPARAM>{21002});
    }
    Close();
    EXPECT_FALSE(Loaded());
  }
}

TEST_F(ChartFrame, TheAboutBoxNamesTheModulesVersion) {
  EnterForCommands();
  EXPECT_EQ(Command(32121), 0);
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].numbers[2], 1);
  EXPECT_EQ(about[0].texts, std::vector<std::string>{"V10.1.231121"});
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_INITMENUPOPUP, 0, 0), 0) << "never passed on";
}

TEST_F(ChartFrame, TheSwitchShowsTheOtherSeriesRememberedPageAndComesBack) {
  // The two series get different page counts, 3 device pages and 5 cable pages, so pageCount tells
  // below which series is loaded.
  WriteField({}, 3, 5);
  WriteFieldPlanState(3, 2, 0);
  EnterForCommands();
  ASSERT_EQ(plan.current_page, 2);
  EXPECT_EQ(Command(13502), 0);
  EXPECT_EQ(plan.plan_kind, 4);
  EXPECT_EQ(plan.chart_kind, 4);
  EXPECT_EQ(plan.current_page, 1) << "no cable page remembered: page 1";
  EXPECT_EQ(plan.page_of_kind_3, 2) << "the device page left is remembered";
  EXPECT_EQ(common::Pages().pageCount, 5) << "the cable series' page count";
  // Preset to a value other than the expected 1, so that the 1 read after the switch must have
  // been written by it.
  plan.change_marker = 255;
  EXPECT_EQ(Command(13502), 0);
  EXPECT_EQ(plan.plan_kind, 3);
  EXPECT_EQ(plan.current_page, 2) << "back on the device page that was left";
  EXPECT_EQ(plan.page_of_kind_4, 1);
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_EQ(plan.change_marker, 1);
}

TEST_F(ChartFrame, TheKindBoxChangesNothingForTheCurrentKindOrACancel) {
  WriteField({}, 3, 5);
  EnterForCommands();
  struct Case {
    std::vector<standin::ui::ControlAction> actions;
    INT_PTR button;
    int kind;
  };
  // The order matters, as the cases share one plan: the first two must leave kind 3 standing, and
  // only the last, choosing 22002 and confirming, moves it to 4.
  const Case cases[] = {
      {{}, IDOK, 3},
      {{standin::ui::ClickOn(22002)}, IDCANCEL, 3},
      {{standin::ui::ClickOn(22002)}, IDOK, 4},
  };
  for (const Case& c : cases) {
    // The answer is queued first because the box opens and closes within the command. The command
    // returns 0 in all three cases, so only chart_kind shows the outcome.
    standin::ui::AnswerNextDialog("AramTablaKijelolBox", c.button, c.actions);
    EXPECT_EQ(Command(13503), 0);
    EXPECT_EQ(plan.chart_kind, c.kind);
  }
}

TEST_F(ChartFrame, APageOfTheOtherSeriesFromThePageTreeLoadsThatSeries) {
  WriteField({}, 3, 5);
  WriteFieldPlanState(3, 2, 0);
  EnterForCommands();
  // The low word is the series and the high word the page: (4, 2) opens page 2 of kind 4. A low
  // word of 0, as in (0, 3) below, stays in the current series and changes only the page.
  EXPECT_EQ(Command(8805, MAKELONG(4, 2)), 0);
  EXPECT_EQ(plan.plan_kind, 4);
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(plan.page_of_kind_3, 2);
  EXPECT_EQ(common::Pages().slot, 3) << "the cable series' page counts and stamp data";
  EXPECT_EQ(common::Pages().pageCount, 5);
  EXPECT_EQ(Command(8805, MAKELONG(0, 3)), 0) << "within the series";
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(plan.plan_kind, 4);
}

TEST_F(ChartFrame, TheExitWritesTheStateBlockOnlyWhenChangedWithTheAnalysisBytesAsRead) {
  common::AnalysisStateBlock stored;
  stored.change_marker = 255;
  stored.progress_x = 7;
  stored.progress_y = 8;
  stored.chart_x = 300;
  stored.chart_y = 200;
  ASSERT_TRUE(common::WriteFileWhole(kStateFile, &stored, sizeof stored));
  const std::string before = FileText(kStateFile);
  // One marker byte and four 4-byte numbers, 1 + 16 = 17, so the block is stored without padding.
  // The offsets 1 and 9 used below rest on this.
  ASSERT_EQ(before.size(), 17u);
  Enter();
  Close();
  EXPECT_EQ(FileText(kStateFile), before);
  // Equal file bytes would not reveal a rewrite with the same content, so the recorded save calls
  // for this file must also report that nothing was written.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveDataState"))
    if (!c.texts.empty() && c.texts[0].find("ElemzesSys.Sta") != std::string::npos) { EXPECT_FALSE(c.wrote) << "unchanged"; }

  // The second start begins with a fresh state, so the analysis's numbers can come only from the
  // file.
  chartix::State() = chartix::ModuleState();
  host->window_proc_slot = testsupport::RecordingHostProc;
  Enter();
  chartix::State().stateBlock.chart_x = 40;
  // The exit goes by this marker: the first round, without it, left the file alone.
  chartix::State().stateBlock.change_marker = common::kStateBlockChanged;
  Close();
  const std::string after = FileText(kStateFile);
  ASSERT_EQ(after.size(), 17u);
  // The cast is needed where char is signed, as the byte would otherwise compare as -1.
  EXPECT_EQ(static_cast<uint8_t>(after[0]), 255);
  EXPECT_EQ(after.substr(1, 8), before.substr(1, 8)) << "the analysis's bytes as read";
  int32_t x = 0;
  // chart_x follows the marker and the two progress numbers, 1 + 4 + 4 = 9. It is copied out
  // because that offset is not aligned for a 4-byte read.
  memcpy(&x, after.data() + 9, 4);
  EXPECT_EQ(x, 40);
}

}  // namespace
}  // namespace chartixtest
