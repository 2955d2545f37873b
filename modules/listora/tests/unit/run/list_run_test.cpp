// The list run: which kinds a run code builds in the scope, the worker's normal end (report, end
// sound, the window left open) and its stop (message 142, the window closed, no sound), the host's
// drawing scales put back on both, the lists written into the scope's list folder, and a second
// start while a run goes on.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/host_blocks.h>
#include <gtest/gtest.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "common/pages/page_runs.h"
#include "libs/listmakers/data_list_makers.h"
#include "master_data_stores.h"
#include "records/ond.h"
#include "run/list_run.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "textlists/text_list_pages.h"
#include "walkers/list_walkers.h"

namespace listoratest {
namespace {

constexpr const char* kRunReport = "C:\\ZarvoWin32\\Data\\List\\DataListError.txt";

// Fixture for the list run. The worker is called directly on the test's thread, so the report, the
// sounds and the posted commands are complete when Run returns.
class ListRunTest : public MasterDataStores {
 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    // All kinds are switched off first, so a run with code 1 builds just the kinds that a test
    // switches on.
    for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind)
      listora::SetDataListKindSwitch(listora::State(), kind, 0);
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    // The flag starts at 1 for a run that may go on; a test that wants a stop sets it to 0 before
    // the worker starts.
    ond->OperationRunFlag = 1;
    common::PageRun().progress = mainWindow;
    // The two scales differ from each other and from 1, so a scale that is reset or swapped, not
    // restored, shows up in the checks.
    host->drawing_settings->scaleX = 2.5;
    host->drawing_settings->scaleY = 0.5;
    // The installation's end sounds.
    root->WriteFile("ZarvoWin32/Strovan/ElemzesKesz.Wav", "RIFF");
    root->WriteFile("ZarvoWin32/Strovan/ElemzesHiba.Wav", "RIFF");
    standin::ClearCallLog();
  }
  void TearDown() override {
    common::PageRun().progress = nullptr;
    MasterDataStores::TearDown();
  }
  // The run code goes in through the shared run state, because the thread function gets no
  // argument of its own.
  void Run(int code) {
    listora::ListRun().kind = code;
    DataListThread(nullptr);
  }
  bool Played(const char* wave) {
    return Logged(std::string("PlaySound C:\\ZarvoWin32\\Strovan\\") + wave);
  }
  bool AnySound() { return Logged("PlaySound"); }
};

// Code 1 asks for the kinds that are switched on, while another code names one kind and needs no
// switch: in scope 0 kind 10 is off, so code 1 skips it and code 10 builds it. Scope 3 also looks
// at the units, so kinds 9 and 13 fall away under code 1 although both are switched on. Code 13
// still gets kind 13 there, whereas code 14 is refused.
TEST_F(ListRunTest, TheRunCodeAndTheScopeChooseTheKinds) {
  listora::SetDataListKindSwitch(listora::State(), 8, 1);
  listora::SetDataListKindSwitch(listora::State(), 9, 1);
  listora::SetDataListKindSwitch(listora::State(), 13, 1);
  listora::SetDataListKindSwitch(listora::State(), 14, 1);
  struct Case {
    int scope, code, kind;
    bool built;
  } cases[] = {
      {0, 1, 8, true},  {0, 1, 10, false}, {0, 10, 10, true}, {0, 14, 14, true},
      // The maker's device database is usable (unit 20), its cable and terminal ones are not.
      {3, 1, 8, true},  {3, 1, 9, false},  {3, 1, 13, false}, {3, 13, 13, true},
      {3, 14, 14, false}, {3, 1, 14, false}, {3, 1, 3, false},
  };
  listmakers::DataListMakers().units[listora::kGroupDevices] = 20;
  listmakers::DataListMakers().units[listora::kGroupCables] = 0;
  listmakers::DataListMakers().units[listora::kGroupTerminals] = 12;
  for (const Case& c : cases) {
    listora::Shell().choice.scope = static_cast<uint8_t>(c.scope);
    EXPECT_EQ(listora::ListKindRequested(c.code, c.kind), c.built)
        << "scope " << c.scope << ", code " << c.code << ", kind " << c.kind;
  }
  // The scope lives in shared state and is put back to 0 for the tests that follow.
  listora::Shell().choice.scope = 0;
}

// With every kind off, code 1 has nothing to build, yet the run still goes through its normal end:
// report written, sound played, busy flag cleared and scales restored. No close command is posted,
// unlike after a stop.
TEST_F(ListRunTest, ARunOfNothingEndsNormallyWithTheSoundOfNoErrors) {
  Run(1);
  const std::vector<std::string> lines = CrLfLines(FileBytes(kRunReport));
  ASSERT_FALSE(lines.empty()) << "the report is written";
  EXPECT_TRUE(Played("ElemzesKesz.Wav"));
  EXPECT_TRUE(PostedCommands().empty()) << "the window stays open until the user closes it";
  EXPECT_FALSE(listora::ListRun().busy);
  EXPECT_DOUBLE_EQ(host->drawing_settings->scaleX, 2.5);
  EXPECT_DOUBLE_EQ(host->drawing_settings->scaleY, 0.5);
  for (const std::string& line : lines) EXPECT_EQ(line.find("KeszulekElem"), std::string::npos) << line;

  standin::ClearCallLog();
  // Clearing `sounds` silences the end of the run, and the log was emptied first so that the
  // earlier sound is not found again.
  listora::ListRun().sounds = 0;
  Run(1);
  EXPECT_FALSE(AnySound());
}

// The device database exists and carries its signature, so the run has a source to count and ends
// because of the flag, not for want of data. The flag is already 0 at the start, so the stop is
// met before any list is written.
TEST_F(ListRunTest, AStopDuringTheCountingPassClosesTheWindowWithoutASound) {
  unit = listora::kDeviceDatabase.unit;
  NewStore("Keszulek");
  ASSERT_GE(DataBaseNameWrite(unit, 0, 1, listora::kDeviceDatabase.signature), 0);
  // The store is closed here so that the run opens it by itself.
  DataBaseUnitClose(unit);
  ond->OperationRunFlag = 0;
  Run(8);
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_FALSE(AnySound());
  EXPECT_FALSE(listora::ListRun().busy);
  EXPECT_DOUBLE_EQ(host->drawing_settings->scaleX, 2.5);
  EXPECT_FALSE(Exists("C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt")) << "nothing built";
  EXPECT_NE(FileBytes(kRunReport).find("[ 142]"), std::string::npos) << FileBytes(kRunReport);
}

// Kinds 9 and 13 are both made from the cable database. It holds one type, which is counted once
// per list, so the total is 1 x 2 = 2.
TEST_F(ListRunTest, TheListsOfTheRunLieInTheScopesListFolder) {
  unit = listora::kCableDatabase.unit;
  NewStore("Kabelek");
  ASSERT_GE(DataBaseNameWrite(unit, 0, 1, listora::kCableDatabase.signature), 0);
  List(0, 1, "CableType_V10.0", 31, {{2, "NYY"}});
  DataBaseUnitClose(unit);
  listora::SetDataListKindSwitch(listora::State(), 9, 1);
  listora::SetDataListKindSwitch(listora::State(), 13, 1);
  Run(1);
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"));
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Data\\List\\KabelKoltseg.Txt"));
  EXPECT_FALSE(Exists("C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt")) << "a switched-off kind";
  EXPECT_EQ(common::PageRun().total, 2) << "the one cable type counted for each of the two lists";
  EXPECT_TRUE(Played("ElemzesKesz.Wav"));
}

// No run is really going on; the busy flag is set by hand. Code 5 differs from the 8 that is asked
// for, so an overwritten code would be noticed.
TEST_F(ListRunTest, ASecondStartWhileARunGoesOnOnlyBeeps) {
  listora::ListRun().busy = true;
  listora::ListRun().kind = 5;
  StartListRun(nullptr, 8);
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_EQ(listora::ListRun().kind, 5) << "the running run's code is kept";
  EXPECT_EQ(ond->OperationRunFlag, 1) << "the running run is not stopped";
  // The flag must be cleared by hand, as no worker ends here to do it, and it would otherwise
  // still be set for the next test.
  listora::ListRun().busy = false;
}

// A list reaches its place by a rename, so a rename that fails leaves the earlier file whole. The
// report then names both the list and the path it did not reach, and the run ends with the error
// sound.
TEST_F(ListRunTest, AListThatIsNotPutInPlaceKeepsItsEarlierFileAndIsNamed) {
  unit = listora::kCableDatabase.unit;
  NewStore("Kabelek");
  ASSERT_GE(DataBaseNameWrite(unit, 0, 1, listora::kCableDatabase.signature), 0);
  List(0, 1, "CableType_V10.0", 31, {{2, "NYY"}});
  DataBaseUnitClose(unit);
  root->WriteFile("ZarvoWin32/Data/List/KabelElem.Txt", "the earlier list");
  // The company sign is there already: the list's rename is the run's first.
  root->WriteFile("ZarvoWin32/Data/Cegjel.dat", std::string(63, '\0'));
  standin::ResetFileFaults();
  standin::FailNthFileCall(standin::FileCall::Move, 1);
  Run(9);
  standin::ResetFileFaults();
  EXPECT_EQ(FileBytes("C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"), "the earlier list");
  const std::string report = FileBytes(kRunReport);
  EXPECT_NE(report.find("Kabelek (9)"), std::string::npos) << report;
  EXPECT_NE(report.find("--- > C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"), std::string::npos) << report;
  EXPECT_TRUE(Played("ElemzesHiba.Wav")) << "the failure counts as an error";

  // A list stopped while it is written is not put in place either.
  ond->OperationRunFlag = 0;
  // The file faults are reset by now, so the stop flag alone makes the writer return false and
  // keep the earlier file.
  unit = listora::kCableDatabase.unit;
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\Kabelek.Msf", 0), 0);
  EXPECT_FALSE(listora::WriteMasterDataTextList(unit, "Kabelek"));
  DataBaseUnitClose(unit);
  EXPECT_EQ(FileBytes("C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"), "the earlier list");
}

// Building a graphic list uses the drawing itself, so the run has to bring back set 4 and page 3
// afterwards. The plan kind starts at 1 and ends as the list kind, which shows that the page was
// really shown again.
TEST_F(ListRunTest, ARunWithAGraphicListShowsThePageOfBeforeAgain) {
  listora::State().listKind = 4;
  plan.current_page = 3;
  plan.plan_kind = 1;
  Run(2);
  EXPECT_EQ(plan.plan_kind, listora::kListPlanKind);
  EXPECT_EQ(plan.technical_plan_number, 4);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_NE(FileBytes(kRunReport).find("       Keret lista"), std::string::npos) << "the frame list was built";
  EXPECT_EQ(listora::State().listKind, 4) << "the set shown before";
  Run(6);
  // The byte 0xE9 is the accented letter in the report's single-byte text. The escape ends there
  // because the following n is not a hexadecimal digit.
  EXPECT_NE(FileBytes(kRunReport).find("       Szekr\xe9ny lista"), std::string::npos) << "the cabinet list";

  // A run of text lists only leaves the drawing alone.
  plan.plan_kind = 1;
  Run(8);
  // The value set just before the run is still there: with no graphic list in the run, no page is
  // shown again.
  EXPECT_EQ(plan.plan_kind, 1);
}

}  // namespace
}  // namespace listoratest
