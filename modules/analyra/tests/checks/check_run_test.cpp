// The check run: what a selection loads, saves and names at the head of the report, the progress
// total, the repair layers' validity, the order repairs of terminal strips and bus wires, and a
// stop in the page pass.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <drawcore/host_blocks.h>

#include "../search/search_fixture.h"
#include "checks/check_run.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "host/page_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "run/analysis_run.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// Runs the whole check run with page callbacks that only log their calls, so a test can read from
// the log which pages were loaded and saved, how and in what order. A test sets the check mask,
// calls RunChecks and compares its result (0 when it ran through, 1 when stopped), the log and the
// report; the mask, layer and progress rules are also tested directly through their own functions.
// The log, the run states and the plan data are global, so SetUp resets them and TearDown gives
// the host's page functions back.
std::vector<std::string>& CheckLoads() {
  static std::vector<std::string> loads;
  return loads;
}
// The comma operator logs the call and then returns 1, so the run carries on with the page; page 2
// gives "F2".
int CheckLoadFull(int page) { return CheckLoads().push_back("F" + std::to_string(page)), 1; }
int CheckLoadGrid(int page) { return CheckLoads().push_back("G" + std::to_string(page)), 1; }
int CheckSaveFull(int page) { return CheckLoads().push_back("SF" + std::to_string(page)), 1; }
// The grid save of the last page also stands for a stop pressed while it is saved, when asked.
bool& StopAtLastSave() {
  static bool stop = false;
  return stop;
}
int CheckSaveGrid(int page) {
  CheckLoads().push_back("SG" + std::to_string(page));
  // The save is logged before the stop is set, so the log still holds the whole page pass and the
  // test sees only what is skipped after it.
  if (StopAtLastSave() && page == analyra::AnalysisRun().pageCount) common::Module().ond->OperationRunFlag = 0;
  return 1;
}

// Matches the text anywhere in a line, so callers need not know the report's indentation or
// numbering.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

class CheckRunTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    // The order is positional: full load, grid load, full save, grid save.
    analyra::Pages() = {CheckLoadFull, CheckLoadGrid, CheckSaveFull, CheckSaveGrid};
    CheckLoads().clear();
    StopAtLastSave() = false;
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    analyra::AnalysisRun().pageCount = 2;
    analyra::CheckRun() = analyra::CheckRunState();
    sizes = std::make_unique<DrawingSizeBlock>();
    // Zeroed names mean that no layer is named until a test calls NameLayer.
    memset(sizes.get(), 0, sizeof *sizes);
    host->drawing_size = sizes.get();
    Places({1});
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    // A strip list in order: nothing for the order check to repair.
    TerminalStripList& strips = common::PlanData().strips;
    memset(strips.order, 0, sizeof strips.order);
    // The bus wire orders are cleared as well, because RunChecks repairs both orders even with an
    // empty mask and leftovers would add lines to the report.
    BusWireTable& wires = common::PlanData().busWires;
    memset(wires.wire_order, 0, sizeof wires.wire_order);
    memset(wires.group_order, 0, sizeof wires.group_order);
    memset(wires.wire_group, 0, sizeof wires.wire_group);
  }
  void TearDown() override {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    // The block belongs to this fixture, so the host must let go of it before the fixture is
    // destroyed.
    host->drawing_size = nullptr;
    // Without this, later tests in the same process would still load their pages through the
    // logging callbacks.
    analyra::Pages() = analyra::HostPages();
    analyra::CheckRun() = analyra::CheckRunState();
    common::SetPageRunBusy(false);
    SearchFixture::TearDown();
  }
  // Layers count from 1 and the table from 0, so layer 18 is stored at index 17.
  void NameLayer(int layer, const char* name) { strcpy(sizes->layerNames[layer - 1], name); }
  std::string Loads() {
    std::string out;
    for (const std::string& s : CheckLoads()) out += (out.empty() ? "" : " ") + s;
    return out;
  }
  std::unique_ptr<DrawingSizeBlock> sizes;
  HMODULE resources = nullptr;
};

TEST_F(CheckRunTest, TheSelectionDecidesTheLoadsTheSavesAndTheHeadOfTheReport) {
  struct Case {
    int32_t mask;
    bool records, repair, loop;
    const char* loads;
    std::vector<int> head;  // module texts; a negative one indented
    const char* why;
  };
  // Each repair bit is its check's bit shifted left by ten: 0x2000 becomes 0x800000, so 0x802000
  // is that check with its repair. The repair turns the grid saves into full ones, "SG" into "SF".
  // 0x2008001 joins 0x1, 0x8000 and the repair of 0x8000.
  const Case kCases[] = {
      {0, false, false, false, "", {}, "nothing chosen: no page is loaded, no check named"},
      {0x2000, true, false, true, "F1 SG1 F2 SG2", {520}, "a record check loads the drawings, saves the grid"},
      {0x800000, false, false, false, "", {}, "a repair without its check does nothing"},
      {0x802000, true, true, true, "F1 SF1 F2 SF2", {520, -523}, "check and repair"},
      {0x100, false, false, false, "", {518}, "a whole-plan check alone"},
      {0x4, false, false, true, "G1 SG1 G2 SG2", {512}, "a grid check loads the grid only"},
      {0x2008001, true, true, true, "F1 SF1 F2 SF2", {510, 522, -523}, "in the table's order"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(analyra::WantsRecordChecks(c.mask), c.records);
    EXPECT_EQ(analyra::WantsLayerRepair(c.mask), c.repair);
    EXPECT_EQ(analyra::WantsPageLoop(c.mask), c.loop);
    CheckLoads().clear();
    CloseErrorReport();
    analyra::OpenTestReport(settings);
    analyra::CheckMask() = c.mask;
    EXPECT_EQ(analyra::RunChecks(), 0);
    EXPECT_EQ(Loads(), c.loads);
    std::vector<std::string> head;
    // A head line is one whose first character other than a blank is the dash. Cutting 15
    // characters leaves "   -" before a check and "      -" before a repair, the same prefixes the
    // expected lines get below.
    for (const std::string& l : Report())
      if (l.find("   -") != std::string::npos && l.find_first_not_of(' ') == l.find('-')) head.push_back(l.substr(15));
    std::vector<std::string> expected;
    for (int id : c.head) {
      const std::string text = analyra::SearchModuleText(id < 0 ? -id : id, "");
      ASSERT_FALSE(text.empty()) << id;
      expected.push_back((id < 0 ? "      -" : "   -") + text);
    }
    EXPECT_EQ(head, expected);
  }
}

TEST_F(CheckRunTest, TheProgressTotalFollowsTheChosenChecks) {
  struct Case {
    int32_t mask;
    int pages, groups, total;
    const char* why;
  };
  // Pages and groups differ (5 and 7) so that a mix-up of the two changes the sum. 0x3C0 holds
  // four bits at 10 each, and 0x40 among them adds the groups: 7 + 40 = 47.
  const Case kCases[] = {
      {0x100, 5, 7, 10, "one whole-plan check: 10"},
      {0x40, 5, 7, 7 + 10, "the device database: the groups and 10"},
      {0x3C0, 5, 7, 7 + 40, "four database checks"},
      {0x1, 5, 7, 5 + 7 + 5 + 5, "device parts: the page pass twice, the groups and the pages"},
      {0x2000, 5, 7, 5 + 5 + 5, "a record check: its pages and the page pass twice"},
      {0, 5, 7, 0, "nothing"},
  };
  for (const Case& c : kCases) EXPECT_EQ(analyra::CheckProgressTotal(c.mask, c.pages, c.groups), c.total) << c.why;
}

TEST_F(CheckRunTest, OnlyTheDeviceDatabaseCheckEndsWithTheBarAtItsTotal) {
  analyra::CheckMask() = 0x40;
  EXPECT_EQ(analyra::RunChecks(), 0);
  const common::PageRunState& run = common::PageRun();
  // The run leaves its group count in CheckRun(), so the expected total holds for whatever number
  // of groups it found.
  EXPECT_EQ(run.total, analyra::CheckRun().groupCount + 10);
  EXPECT_EQ(run.counter, run.total);
}

TEST_F(CheckRunTest, ARepairLayerMustBeNamedAboveThreeAndNotBeyondTheHighestNamedLayer) {
  for (int layer : {1, 2, 3, 4, 12, 20}) NameLayer(layer, "x");
  struct Case {
    int layer, valid;
    const char* why;
  };
  // The result is the layer number itself when valid and 0 otherwise. Layer 3 is named here and
  // still gives 0, so a name alone is not enough.
  const Case kCases[] = {
      {3, 0, "layers 1 to 3 are never valid"},
      {12, 12, "named, within the named layers"},
      {13, 0, "unnamed"},
      {20, 20, "the highest named layer"},
      {21, 0, "above the highest named layer"},
      {0, 0, "no layer"},
      {256, 0, "beyond the table"},
  };
  for (const Case& c : kCases) EXPECT_EQ(analyra::ValidLayerNumber(c.layer, sizes.get()), c.valid) << c.why;
  EXPECT_EQ(analyra::ValidLayerNumber(12, nullptr), 0) << "no layer table";
}

TEST_F(CheckRunTest, TheRepairTargetsAreTheValidRepairLayersOfTheChosenRepairs) {
  NameLayer(18, "javitott");
  analyra::CheckRunState& c = analyra::CheckRun();
  c.repairLayer1 = 18;
  c.repairLayer2 = 18;
  // 0x1004000 is the check 0x4000 with its repair 0x1000000. Both repair layers are set to the
  // valid 18, so the 0 in the second target can only come from the mask.
  analyra::CheckMask() = 0x1004000;
  analyra::PrepareCheckRun(1);
  EXPECT_EQ(c.repairTargets[0], 18);
  EXPECT_EQ(c.repairTargets[1], 0) << "the repair of 0x8000 is not chosen";
  c.repairLayer1 = 19;
  // The second call must work the targets out afresh: the 18 of the first one may not survive once
  // the layer is invalid.
  analyra::PrepareCheckRun(1);
  EXPECT_EQ(c.repairTargets[0], 0) << "an unnamed layer";
}

TEST_F(CheckRunTest, StripOrdersOneOneThreeBecomeOneTwoThreeListedBeforeAndAfter) {
  TerminalStripList& t = common::PlanData().strips;
  const int8_t orders[3] = {1, 1, 3};
  for (int i = 0; i < 3; ++i) {
    t.order[i] = orders[i];
    // Type number -1 stands for no type, so a listed strip ends with central text 109, which the
    // length check at the end relies on.
    t.type_numbers[i] = -1;
    t.function[i] = 0;
  }
  // No check is chosen, which shows that the order repair does not depend on the selection.
  analyra::CheckMask() = 0;
  EXPECT_EQ(analyra::RunChecks(), 0);
  EXPECT_EQ(t.order[0], 1);
  EXPECT_EQ(t.order[1], 2);
  EXPECT_EQ(t.order[2], 3);
  EXPECT_EQ(IsTerminalStripOrderInconsistent(), 0);
  const std::vector<std::string> lines = Report();
  // Entries 0 to 2 are the strips before the repair and 3 to 5 the same strips after it, so strip
  // 2 is at index 1 with order 1 and at index 4 with order 2.
  std::vector<std::string> listed;
  for (const std::string& l : lines)
    if (l.find("] ---> (") != std::string::npos) listed.push_back(l.substr(l.find("  [")));
  ASSERT_EQ(listed.size(), 6u) << "three strips before and three after";
  EXPECT_EQ(listed[1].substr(0, 21), "  [ 2.] ---> ( 1.) : ");
  EXPECT_EQ(listed[2].substr(0, 21), "  [ 3.] ---> ( 3.) : ");
  EXPECT_EQ(listed[4].substr(0, 21), "  [ 2.] ---> ( 2.) : ");
  EXPECT_EQ(listed[5].substr(0, 21), "  [ 3.] ---> ( 3.) : ");
  EXPECT_EQ(listed[5].size(), 21u + 14 + analyra::SearchCentralText(109, "Nincs t\xedpus").size()) << "the kind field is 14 wide";
}

TEST_F(CheckRunTest, ABusWireOrderWithAGapInItsGroupIsListedAndClosed) {
  BusWireTable& t = common::PlanData().busWires;
  t.group_order[0] = 1;  // group 1 is ordered
  const int wires[3] = {0, 1, 2};
  const uint8_t orders[3] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    t.wire_group[wires[i]] = 1;
    t.wire_order[wires[i]] = orders[i];
    snprintf(t.wire_names[wires[i]], sizeof t.wire_names[wires[i]], "L%i", i + 1);
  }
  // Confirms that 1, 3, 4 counts as inconsistent before the run; otherwise the test could pass
  // with nothing repaired.
  ASSERT_EQ(IsBusWireOrderInconsistent(), 1);
  analyra::CheckMask() = 0;
  EXPECT_EQ(analyra::RunChecks(), 0);
  EXPECT_EQ(t.wire_order[0], 1);
  EXPECT_EQ(t.wire_order[1], 2);
  EXPECT_EQ(t.wire_order[2], 3);
  EXPECT_EQ(IsBusWireOrderInconsistent(), 0);
  const std::vector<std::string> lines = Report();
  // The wire named L2 had order 3 and closes up to 2, while its position and group stay the same
  // in both lines.
  EXPECT_TRUE(HasLine(lines, "  [  2.] ---> (  3.) ---> {  1.} :L2")) << "before";
  EXPECT_TRUE(HasLine(lines, "  [  2.] ---> (  2.) ---> {  1.} :L2")) << "after";
}

TEST_F(CheckRunTest, AStopInThePagePassSkipsThePlaceElementsAndTheWholePlanChecks) {
  StopAtLastSave() = true;
  // 0x3C4 is the grid check 0x4 with the four database checks of 0x3C0, so there is work left
  // after the page pass for the stop to skip.
  analyra::CheckMask() = 0x3C4;
  EXPECT_EQ(analyra::RunChecks(), 1);
  EXPECT_EQ(Loads(), "G1 SG1 G2 SG2");
  EXPECT_FALSE(HasLine(Report(), "against the cable database"));
}

TEST_F(CheckRunTest, PageChecksThatAreNotBuiltYetAreNamedOnceInARunUncounted) {
  analyra::CheckMask() = 0x2005;
  EXPECT_EQ(analyra::RunChecks(), 0);
  int lines = 0;
  // Each matching line adds 1, so a note written once per page would give 2 here.
  for (const std::string& l : Report()) lines += l.find("not built yet: the drawing-record checks") != std::string::npos;
  EXPECT_EQ(lines, 1) << "two pages, a drawing-record check still to come";
}

TEST_F(CheckRunTest, ADeviceListThatCannotBeOpenedIsReportedAndTheRunGoesOn) {
  // 0x201 joins 0x200 and 0x1. The check that needs the list is reported as not carried out, and
  // the run flag still at 1 shows that this does not count as a stop.
  analyra::CheckMask() = 0x201;
  analyra::RunSelectedChecks();
  EXPECT_EQ(ond->OperationRunFlag, 1);
  const std::vector<std::string> lines = Report();
  EXPECT_TRUE(HasLine(lines, "Nincs elv\xe9gezve a k\xe9sz\xfcl\xe9kek csatlakoz\xe1si pontjainak az ellen\xf5rz\xe9se!"));
  EXPECT_FALSE(HasLine(lines, "not built yet: cabinet")) << "the cabinet symbol check is built";
}

TEST_F(CheckRunTest, TheDevicePartChecksAreBuiltBesideThePageChecks) {
  // 0x1 is chosen alone, so the drawing-record note that 0x2005 brings above must be absent here.
  analyra::CheckMask() = 0x1;
  EXPECT_EQ(analyra::RunChecks(), 0);
  const std::vector<std::string> lines = Report();
  EXPECT_FALSE(HasLine(lines, "not built yet: device placement check"));
  EXPECT_FALSE(HasLine(lines, "not built yet: the drawing-record")) << "no drawing-record check chosen";
}

}  // namespace
}  // namespace analyratest
