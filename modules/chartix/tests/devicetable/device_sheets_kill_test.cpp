// The device-table sheet run killed (SIGKILL) while it writes: a child writes the sheets of a long
// table and of a short one in turn (the short one cuts the series after its last sheet, as the
// device pass does) and is killed at points spread over a run. The field read again as its next
// opening reads it has a device-table page count that names only stored sheets, and every sheet
// it names is whole: it loads and starts with its place heading.
#include <string.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <tabulon.h>
#include <testsupport/kill_rounds.h>
#include <windows.h>

#include "chart_fixture.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "devicetable/device_table_rows.h"
#include "devicetable/device_table_sheets.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

// Entries of eight breakers (130 mm each) of the long and the short table.
constexpr int kLongEntries = 16;
constexpr int kShortEntries = 5;

class DeviceSheetsKillTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1));
    EnterForCommands();
    settings.run_write_report = 0;
    ond->OperationRunFlag = 1;
  }

  // The device pass's sheet part over `entries` entries of eight rows: the sheets written, then
  // the pages after the last one cut.
  bool RunSheets(int entries) {
    std::vector<chartix::DeviceTableRow> rows(static_cast<size_t>(entries) * 8 + 1);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      chartix::DeviceTableRow& r = rows[i];
      memset(&r, 0, sizeof r);
      r.field = 1;
      r.place = 1;
      r.device = 1;
      r.type = static_cast<int16_t>(i / 8 + 1);
      r.nominal = 3;
    }
    chartix::DeviceTableRows table;
    table.rows = rows.data();
    table.count = static_cast<int>(rows.size()) - 1;
    table.room = static_cast<int>(rows.size());
    if (chartix::WriteDeviceTableSheets(table) <= 0) return false;
    DeleteSurplusPageFiles();
    return true;
  }

  // The field store read again as the next opening reads it; the series' page count.
  int ReopenedPageCount() {
    const int unit = common::Stores().fieldUnit;
    DataBaseUnitClose(unit);
    EXPECT_GE(DataBaseUnitOpen(unit, kFieldStore, 1), 0);
    LoadPlanPageCounts();
    return common::Pages().pageCount;
  }

  // Every sheet the count names loads whole and carries its place heading at the top.
  void ExpectCountNamesWholeSheets(int count) {
    for (int page = 1; page <= count; ++page) {
      char path[MAX_PATH];
      MakePlanPageFilePath(page, path);
      ASSERT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES) << "sheet " << page << " of " << count << " is missing";
      LoadPlanPage(page);
      EXPECT_NE(LastPlanPageGraphicsLoad(), 0) << "sheet " << page << " of " << count << " does not load";
      bool heading = false;
      for (const recordgroups::PageRecord& r : recordgroups::ReadPageRecords())
        heading = heading || (r.type == 5 && std::fabs(r.points[0].x + 6.5) < 1e-6 &&
                              std::fabs(r.points[0].y - 242.5) < 1e-6 && r.text.find("TA1") != std::string::npos);
      EXPECT_TRUE(heading) << "sheet " << page << " of " << count << " has lost its heading";
    }
  }
};

TEST_F(DeviceSheetsKillTest, AKilledRunLeavesACountThatNamesOnlyWholeStoredSheets) {
  // The long table's sheets as the start, and how long a run of the long table takes, to spread
  // the kills over one.
  ASSERT_TRUE(RunSheets(kShortEntries));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunSheets(kLongEntries));
  const long long runMicroseconds =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  const int longCount = ReopenedPageCount();
  ASSERT_GT(longCount, 4) << "the long table needs several sheets";
  ExpectCountNamesWholeSheets(longCount);
  const int shortCount = [this] {
    RunSheets(kShortEntries);
    return ReopenedPageCount();
  }();
  ASSERT_LT(shortCount, longCount);
  ASSERT_TRUE(RunSheets(kLongEntries));

  // Round n writes the long table when n is odd, the short one when even: after the first round
  // has ended the child is killed somewhere in the next one.
  constexpr int kKills = 24;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    const useconds_t pause = static_cast<useconds_t>(runMicroseconds * (k % 12) / 12);
    const int reported = testsupport::KillWhileWriting(
        [this](int n) { return RunSheets(n % 2 ? kLongEntries : kShortEntries); }, 2, pause, k + 1);
    ASSERT_GE(reported, 1) << "the child ended on its own";
    const int count = ReopenedPageCount();
    EXPECT_GE(count, shortCount);
    EXPECT_LE(count, longCount);
    ExpectCountNamesWholeSheets(count);
  }
}

}  // namespace
}  // namespace chartixtest
