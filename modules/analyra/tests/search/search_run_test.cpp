// The search run: which searches a kind chooses, the pages it loads, its progress total, and the
// selection dialog "ListaDialogBox" (its switches, and its buttons that close it and start a run;
// OK and Cancel start nothing).
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>

#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "host/page_host.h"
#include "records/ond.h"
#include "run/analysis_run.h"
#include "search/search_run.h"
#include "search/search_work.h"
#include "search_fixture.h"
#include "shell/analysis_module.h"

namespace analyratest {
namespace {

// The page functions below are free functions without access to the fixture, so they log into this
// one shared list, which SetUp empties before each test.
std::vector<std::string>& SearchLoads() {
  static std::vector<std::string> loads;
  return loads;
}
// The comma expression logs the call first and then returns 1. A grid load of page 2 appears as
// "G2", a full load as "F2" and a save as "S2".
int SearchLoadGrid(int page) { return SearchLoads().push_back("G" + std::to_string(page)), 1; }
int SearchLoadFull(int page) { return SearchLoads().push_back("F" + std::to_string(page)), 1; }
int SearchSave(int page) { return SearchLoads().push_back("S" + std::to_string(page)), 1; }

int SearchBeeps() {
  int n = 0;
  // Searching backwards from position 0 can match only at the start of the entry, so this is a
  // prefix test.
  for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
  return n;
}

class SearchRunTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    analyra::Pages() = {SearchLoadFull, SearchLoadGrid, SearchSave, SearchSave};
    SearchLoads().clear();
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    // The page count is set after the state is replaced, since the assignment would wipe it.
    analyra::AnalysisRun().pageCount = 3;
    Places({1});
    MarkAllDrawn();
  }
  void TearDown() override {
    // The host's page functions return here, so that no later test loads pages through the logging
    // ones.
    analyra::Pages() = analyra::HostPages();
    common::SetPageRunBusy(false);
    SearchFixture::TearDown();
  }
  // The place is drawn on the sheet, so that the place search keeps it.
  void MarkAllDrawn() { Halo(0, 0) = 0; }
  // A numbered bus wire that no page draws.
  void UndrawnBusWire() {
    BusWireTable& t = common::PlanData().busWires;
    // An order above 0 makes the wire numbered. With order 0 the removal would pass it over.
    t.wire_order[0] = 1;
    strcpy(t.wire_names[0], "L1");
  }
  std::string Loads() {
    std::string out;
    for (const std::string& s : SearchLoads()) out += (out.empty() ? "" : " ") + s;
    return out;
  }
};

TEST_F(SearchRunTest, AKindChoosesItsOwnSearchWhateverItsSwitchAndMinusOneTheSwitchedOnes) {
  settings.search_bus_wires = 0;
  settings.search_mounting_places = 1;
  settings.search_terminals = 0;
  // A kind given by number ignores the switches, and also excludes the other searches: kind 3 does
  // not choose 5 although that switch is on.
  EXPECT_TRUE(analyra::SearchChosen(settings, 3, 3)) << "kind 3 with its switch off";
  EXPECT_FALSE(analyra::SearchChosen(settings, 3, 5));
  EXPECT_TRUE(analyra::SearchChosen(settings, -1, 5));
  EXPECT_FALSE(analyra::SearchChosen(settings, -1, 3));
  // The total is one step for each page and five for each chosen search. With one switch on, 4
  // pages give 9, and with all three on they give 19.
  EXPECT_EQ(analyra::SearchProgressTotal(settings, -1, 4), 4 + 5);
  EXPECT_EQ(analyra::SearchProgressTotal(settings, 8, 4), 4 + 5);
  settings.search_bus_wires = settings.search_terminals = 1;
  EXPECT_EQ(analyra::SearchProgressTotal(settings, -1, 4), 4 + 3 * 5);
}

TEST_F(SearchRunTest, KindThreeWithTheSwitchOffStillRemovesAnUndrawnBusWire) {
  settings.search_bus_wires = 0;
  UndrawnBusWire();
  EXPECT_EQ(analyra::RunSearches(3), 0);
  // The log has grid loads only: the run neither loads a full page nor saves one.
  EXPECT_EQ(Loads(), "G1 G2 G3");
  EXPECT_STREQ(common::PlanData().busWires.wire_names[0], "??????????");
}

TEST_F(SearchRunTest, AllSearchesWithEverySwitchOffWalkThePagesAndChangeNothing) {
  UndrawnBusWire();
  EXPECT_EQ(analyra::RunSearches(-1), 0);
  EXPECT_EQ(Loads(), "G1 G2 G3");
  EXPECT_STREQ(common::PlanData().busWires.wire_names[0], "L1");
  EXPECT_EQ(ond->error_count, 0);
}

TEST_F(SearchRunTest, AStopBeforeAPageEndsTheRunBeforeAnythingIsRemoved) {
  UndrawnBusWire();
  ond->OperationRunFlag = 0;
  // The result is 1 for a stopped run and 0 for a finished one. Removal has to be skipped after a
  // stop, because wires on pages not yet visited would count as unused.
  EXPECT_EQ(analyra::RunSearches(3), 1);
  EXPECT_EQ(Loads(), "");
  EXPECT_STREQ(common::PlanData().busWires.wire_names[0], "L1");
}

class SearchDialogTest : public SearchRunTest {
 protected:
  void SetUp() override {
    SearchRunTest::SetUp();
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    // A run that is busy: a start beeps and runs nothing, so the test sees each start.
    common::SetPageRunBusy(true);
  }
  void TearDown() override {
    // The dialog goes before the library that holds its template is freed. IsWindow covers a
    // dialog that is already closed.
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    SearchRunTest::TearDown();
  }
  void Open() {
    // The dialog is modeless, so the call returns at once and the test can send it commands
    // itself.
    dialog = CreateDialogParamA(resources, "ListaDialogBox", mainWindow, ListaDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
  }
  // The high word of 0 is the code of a button click. SendMessage returns only after the dialog
  // has handled it, so the result can be checked on the next line.
  LRESULT Press(int control) { return SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }
  bool Ticked(int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
  HMODULE resources = nullptr;
  HWND dialog = nullptr;
};

TEST_F(SearchDialogTest, TheSwitchesShowAndFlipTheirOptions) {
  settings.search_mounting_places = 1;
  // Starting from 255 shows that the press itself writes the marker as 1.
  settings.change_marker = 255;
  Open();
  EXPECT_TRUE(Ticked(1715));
  EXPECT_FALSE(Ticked(1713));
  Press(1713);
  EXPECT_EQ(settings.search_bus_wires, 1);
  EXPECT_TRUE(Ticked(1713));
  EXPECT_EQ(settings.change_marker, 1);
  Press(1715);
  EXPECT_EQ(settings.search_mounting_places, 0);
  Press(1721);
  EXPECT_EQ(settings.search_terminals, 1);
}

TEST_F(SearchDialogTest, EachSearchButtonStartsItsRunAndOkAndCancelStartNothing) {
  const struct {
    int button;
    int starts;
  } cases[] = {{IDOK, 0}, {IDCANCEL, 0}, {1712, 1}, {1714, 1}, {1720, 1}, {1818, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Open();
    // The call log keeps growing over the cases, so only the difference counts. As the run is
    // busy, each start shows as one beep.
    const int before = SearchBeeps();
    Press(c.button);
    EXPECT_EQ(SearchBeeps() - before, c.starts);
    DestroyWindow(dialog);
    // The handle is cleared so that TearDown does not work on a window that is gone.
    dialog = nullptr;
  }
}

}  // namespace
}  // namespace analyratest
