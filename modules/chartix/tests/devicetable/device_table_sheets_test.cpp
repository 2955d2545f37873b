// The device-table sheets on a written field: the place heading and the quantity of a field's
// first entry, the title block's field texts, the cursor's fit rule, a new sheet per field and per
// entry that no longer fits, the entry heights, the drawing scales put back after a run and after
// a stop, the sheets and page count a killed run leaves, and the run that meets a sheet it cannot
// store.
#include <string.h>

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/types.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/kill_rounds.h>
#include <windows.h>

#include "chart_fixture.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "devicetable/device_table_sheets.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"
#include "run/sheet_passes.h"

namespace chartixtest {
namespace {

using ChartSheetRecord = recordgroups::PageRecord;

class DeviceTableSheetsTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1));
    EnterForCommands();
    settings.run_write_report = 0;
    ond->OperationRunFlag = 1;
  }

  // The records of a stored sheet of the series, as the page manager loads it.
  std::vector<ChartSheetRecord> Sheet(int page) {
    LoadPlanPage(page);
    return CurrentSheet();
  }
  // The records of the sheet in hand.
  std::vector<ChartSheetRecord> CurrentSheet() { return recordgroups::ReadPageRecords(); }
  static const ChartSheetRecord* TextAt(const std::vector<ChartSheetRecord>& sheet, double x, double y) {
    for (const ChartSheetRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - x) < 1e-6 && std::fabs(r.points[0].y - y) < 1e-6) return &r;
    return nullptr;
  }
  static std::vector<std::string> Quantities(const std::vector<ChartSheetRecord>& sheet) {
    std::vector<std::string> out;
    for (const ChartSheetRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - chartix::kQuantityX) < 1e-6) out.push_back(r.text);
    return out;
  }

  // Rows of typed devices (device element 1 of the field, a Breaker with one symbol part: 50 mm).
  chartix::DeviceTableRows Rows(const std::vector<std::pair<int, int>>& fieldAndType) {
    rowStore.assign(fieldAndType.size() + 1, chartix::DeviceTableRow());
    for (size_t i = 0; i < fieldAndType.size(); ++i) {
      chartix::DeviceTableRow& r = rowStore[i];
      memset(&r, 0, sizeof r);
      r.field = static_cast<int16_t>(fieldAndType[i].first);
      r.place = 1;
      r.device = 1;
      r.type = static_cast<int16_t>(fieldAndType[i].second);
      r.nominal = 3;
    }
    chartix::DeviceTableRows table;
    table.rows = rowStore.data();
    table.count = static_cast<int>(fieldAndType.size());
    table.room = static_cast<int>(rowStore.size());
    return table;
  }
  std::vector<chartix::DeviceTableRow> rowStore;

  // The device pass's sheet part over `entries` entries of eight rows: the sheets written, then
  // the pages after the last one cut.
  bool RunSheets(int entries) {
    std::vector<chartix::DeviceTableRow> rows = EntriesOfEightRows(entries);
    if (chartix::WriteDeviceTableSheets(TableOfRows(rows)) <= 0) return false;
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
      const std::vector<ChartSheetRecord> sheet = Sheet(page);
      EXPECT_NE(LastPlanPageGraphicsLoad(), 0) << "sheet " << page << " of " << count << " does not load";
      const ChartSheetRecord* heading = TextAt(sheet, -6.5, 242.5);
      EXPECT_TRUE(heading && heading->text.find("TA1") != std::string::npos)
          << "sheet " << page << " of " << count << " has lost its heading";
    }
  }
};

// Entries of eight breakers (130 mm each) of the long and the short table of the kill test.
constexpr int kLongEntries = 16;
constexpr int kShortEntries = 5;

TEST_F(DeviceTableSheetsTest, TheFirstEntryOfAFieldHasItsHeadingAndQuantityAtTheTop) {
  chartix::ChartRun().mode = chartix::kDeviceRun;
  ChartRunWorker(nullptr);
  EXPECT_EQ(common::Pages().pageCount, 1) << "one sheet written, the second of the series cut";
  const std::vector<ChartSheetRecord> sheet = Sheet(1);
  const ChartSheetRecord* heading = TextAt(sheet, -6.5, 242.5);
  ASSERT_NE(heading, nullptr) << "the place heading";
  EXPECT_EQ(heading->layer, 3);
  // The rows: the typeless X1 first (type number -1), then F1, F2 and the second F1 of one type.
  // Each entry: the quantity at its top, a 50-mm header, a 10-mm line per device.
  struct Case { double x, y; std::string text; int graphicType; const char* why; };
  const std::string sign = settings.device_sign > ' ' ? std::string(1, settings.device_sign) : std::string();
  const Case kCases[] = {
      {175, 242.5, "1", 0, "X1 is an entry of its own"},
      {146.5, 190, sign + "X1", 2100003, "its line under the header"},
      {175, 182.5, "3", 0, "the breakers' entry after X1's line"},
      {146.5, 130, sign + "F1", 2100001, "the first breaker's line"},
      {146.5, 120, sign + "F2", 2100002, "the second"},
      {146.5, 110, sign + "F1", 2100004, "the second F1 (device 4)"},
  };
  for (const Case& c : kCases) {
    const ChartSheetRecord* r = TextAt(sheet, c.x, c.y);
    ASSERT_NE(r, nullptr) << c.why;
    EXPECT_EQ(r->text, c.text) << c.why;
    EXPECT_EQ(r->graphicType, c.graphicType) << c.why;
    EXPECT_EQ(r->layer, 3) << c.why;
  }
  EXPECT_EQ(host->drawing_settings->writeGraphicType, 0) << "the write graphic type is put back";
  bool rule = false;
  for (const ChartSheetRecord& r : sheet)
    if (r.type == 2 && r.points.size() == 2 && r.points[0].x == 20 && r.points[0].y == 185 && r.points[1].x == 402)
      rule = true;
  EXPECT_TRUE(rule) << "the rule between the two entries at y 185 from x 20 to 402";
}

// The title block's placeholder texts get the field's sign and id and its group's sign and name,
// at the placeholder's place, on layer 3 with graphic type 0; a missing placeholder gets nothing.
TEST_F(DeviceTableSheetsTest, TheTitleBlockPlaceholdersGetTheFieldAndItsGroup) {
  struct Placeholder { int graphicType; double x; };
  const Placeholder kPlaceholders[] = {{660004, 300}, {660103, 340}};
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true)) << "the module holds the title-block memory";
    for (const Placeholder& p : kPlaceholders) {
      SetWriteGrafikType(p.graphicType);
      ASSERT_EQ(WriteTextRecord(settings.device_table_text_styles[0], p.x, 20, 0, 0, "placeholder"), 1);
    }
    SetWriteGrafikType(0);
  }
  settings.field_sign = '=';
  ProjectFieldTable& fields = common::Stores().fieldTable;
  strcpy(fields.field_ids[0], "ME001");
  fields.group_count = 1;
  fields.entries[0].group = 2;
  strcpy(reinterpret_cast<char*>(fields.groups[1] + 2), "G2");
  strcpy(reinterpret_cast<char*>(fields.groups[1] + 19), "Second group");
  chartix::DeviceSheets() = chartix::DeviceSheetCursor();
  chartix::DeviceSheets().fieldIndex = 0;
  const size_t before = CurrentSheet().size();
  chartix::WriteSheetFieldTexts();
  const std::vector<ChartSheetRecord> sheet = CurrentSheet();
  EXPECT_EQ(sheet.size(), before + 2) << "no text for the group sign: the title block has no placeholder";
  const ChartSheetRecord* field = TextAt(sheet, 300, 20);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text, "=ME001");
  EXPECT_EQ(field->graphicType, 0);
  EXPECT_EQ(field->layer, 3);
  const ChartSheetRecord* group = TextAt(sheet, 340, 20);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->text, "Second group");

  // Without a field sign the field's text is written empty.
  settings.field_sign = 0;
  const size_t again = CurrentSheet().size();
  chartix::WriteSheetFieldTexts();
  const std::vector<ChartSheetRecord> unsigned_ = CurrentSheet();
  ASSERT_EQ(unsigned_.size(), again + 2);
  bool empty = false;
  for (size_t i = again; i < unsigned_.size(); ++i)
    empty = empty || (unsigned_[i].type == 5 && unsigned_[i].text.empty() && unsigned_[i].layer == 3);
  EXPECT_TRUE(empty) << "an empty field text on layer 3";
}

TEST_F(DeviceTableSheetsTest, TheCursorStartsASheetOnlyWhenTheEntryNoLongerFits) {
  struct Case { int y, pending, page, h, extra, result, y2, pending2, page2; bool full; const char* why; };
  const int last = common::PlanPageLimit();
  const Case kCases[] = {
      {-1, 0, 0, 50, 10, 2, 0, 50, 1, false, "no sheet yet: the first one"},
      {100, 50, 1, 50, 10, -1, 150, 50, 1, false, "150 + 50 + 10 fits"},
      {150, 50, 1, 40, 10, -1, 200, 40, 1, false, "exactly 250 still fits"},
      {150, 50, 1, 41, 10, 2, 0, 41, 2, false, "251 starts the next sheet"},
      {150, 50, last, 41, 10, -1, 150, 50, last, true, "never past the page limit (the scratch page)"},
      {150, 50, last, 40, 10, -1, 200, 40, last, false, "the last sheet still takes what fits"},
  };
  for (const Case& c : kCases) {
    chartix::DeviceSheetCursor& cursor = chartix::DeviceSheets();
    cursor = chartix::DeviceSheetCursor();
    cursor.y = c.y;
    cursor.pending = c.pending;
    cursor.page = c.page;
    EXPECT_EQ(chartix::AdvanceDeviceTableCursor(c.h, c.extra), c.result) << c.why;
    EXPECT_EQ(cursor.y, c.y2) << c.why;
    EXPECT_EQ(cursor.pending, c.pending2) << c.why;
    EXPECT_EQ(cursor.page, c.page2) << c.why;
    EXPECT_EQ(cursor.full, c.full) << c.why;
  }
}

TEST_F(DeviceTableSheetsTest, AFieldChangeAndAnEntryThatNoLongerFitsStartTheNextSheet) {
  struct Case { std::vector<std::pair<int, int>> rows; std::vector<std::vector<std::string>> sheets; const char* why; };
  const Case kCases[] = {
      {{{1, 4}, {2, 4}}, {{"1"}, {"1"}}, "a nearly empty sheet still ends at the field change"},
      {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {{"1", "1", "1", "1"}, {"1"}}, "four entries of 50 mm a sheet"},
      {{{1, 4}, {1, 4}, {1, 4}}, {{"3"}}, "one entry of three"},
  };
  for (const Case& c : kCases) {
    const chartix::DeviceTableRows table = Rows(c.rows);
    EXPECT_EQ(chartix::WriteDeviceTableSheets(table), static_cast<int>(c.sheets.size())) << c.why;
    for (size_t s = 0; s < c.sheets.size(); ++s) {
      const std::vector<ChartSheetRecord> sheet = Sheet(static_cast<int>(s) + 1);
      EXPECT_EQ(Quantities(sheet), c.sheets[s]) << c.why << ", sheet " << s + 1;
      EXPECT_NE(TextAt(sheet, 175, 242.5), nullptr) << c.why << ": each sheet starts at its top";
    }
  }
}

TEST_F(DeviceTableSheetsTest, AnEntryWithoutPartsAndPointsTakes15MillimetresAnyOtherAtLeast50) {
  // points: held points, in use (negative: held but not in use).
  struct Case { int type; int parts; int symbol; int points; int height; const char* why; };
  const Case kCases[] = {
      {4, 0, 0, 0, 15, "neither parts nor points"},
      {4, 1, 0, 0, 50, "a typed device counts every part"},
      {-1, 1, 0, 0, 15, "a typeless device counts only parts with a symbol"},
      {-1, 1, 7, 0, 50, "... such as this one"},
      {-1, 0, 0, 3, 50, "terminal points in use"},
      {-1, 0, 0, -3, 15, "... and three that are not"},
  };
  for (const Case& c : kCases) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = static_cast<int16_t>(c.type);
    w.symbolPartCount = static_cast<int16_t>(c.parts);
    w.terminalPointCount = static_cast<int16_t>(c.points < 0 ? -c.points : c.points);
    for (int k = 0; k < 3; ++k) common::CurrentBoxes().points[k].ownerBox = c.points > 0 ? 1 : 0;
    common::CurrentParts().parts[0].symbolNumber = static_cast<int16_t>(c.symbol);
    chartix::DeviceTableRow row = {};
    row.type = static_cast<int16_t>(c.type);
    EXPECT_EQ(chartix::MeasureDeviceDataHeight(row, 0), c.height) << c.why;
  }
}

// The host's custom sheet format (its sheet-format block: bit 0 of byte 6, the border strip at 26,
// the following sheets' title block at 34): a title block of 48 mm leaves a table of 226 mm, so
// that three entries of 60 mm fit a sheet in place of four; the place heading moves past the strip
// and, wider than the strip less 3 mm, turns down it, half of that further right.
TEST_F(DeviceTableSheetsTest, TheCustomSheetFormatShortensTheTableAndMovesTheHeading) {
  struct Case { double strip, titleBlock; std::vector<std::vector<std::string>> sheets; bool turned; const char* why; };
  const Case kCases[] = {
      {30, 48, {{"1", "1", "1"}, {"1", "1"}}, false, "226 mm"},
      {30, 24, {{"1", "1", "1", "1"}, {"1"}}, false, "a title block of 24 mm takes nothing"},
      {5, 24, {{"1", "1", "1", "1"}, {"1"}}, true, "a strip of 5 mm: the heading runs down it"},
  };
  for (const Case& c : kCases) {
    uint8_t format[64] = {0};
    const int32_t on = 1;
    memcpy(format + 6, &on, sizeof on);
    memcpy(format + 26, &c.strip, sizeof c.strip);
    memcpy(format + 34, &c.titleBlock, sizeof c.titleBlock);
    host->stamp_area_block = format;
    const chartix::DeviceTableRows table = Rows({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    EXPECT_EQ(chartix::WriteDeviceTableSheets(table), static_cast<int>(c.sheets.size())) << c.why;
    host->stamp_area_block = nullptr;
    for (size_t n = 0; n < c.sheets.size(); ++n) EXPECT_EQ(Quantities(Sheet(static_cast<int>(n) + 1)), c.sheets[n]) << c.why;
    const double edge = host->drawing_settings->frameMinX + 5 + c.strip;
    const double x = edge + 1.5 + (c.turned ? (c.strip - 3) / 2 : 0);
    const auto firstSheet = Sheet(1);
    const ChartSheetRecord* heading = TextAt(firstSheet, x, 242.5);
    ASSERT_NE(heading, nullptr) << c.why;
    EXPECT_EQ(heading->text.substr(heading->text.size() - 3), "TA1") << c.why;
  }
}

TEST_F(DeviceTableSheetsTest, TheDrawingScalesComeBackAfterARunAndAfterAStop) {
  for (int runFlag : {1, 0}) {
    host->drawing_settings->scaleX = 2.5;
    host->drawing_settings->scaleY = 0.5;
    ond->OperationRunFlag = runFlag;
    const chartix::DeviceTableRows table = Rows({{1, 4}, {1, 5}});
    chartix::WriteDeviceTableSheets(table);
    EXPECT_EQ(host->drawing_settings->scaleX, 2.5) << runFlag;
    EXPECT_EQ(host->drawing_settings->scaleY, 0.5) << runFlag;
  }
}

// The sheet run killed (SIGKILL) while it writes: a child writes the sheets of a long table and of
// a short one in turn (the short one cuts the series after its last sheet, as the device pass
// does) and is killed at points spread over a run. The field read again as its next opening reads
// it has a device-table page count that names only stored sheets, and every sheet it names is
// whole: it loads and starts with its place heading.
TEST_F(DeviceTableSheetsTest, AKilledRunLeavesACountThatNamesOnlyWholeStoredSheets) {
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

// A sheet whose file cannot be written (a folder where sheet 5's file goes): the run reports it
// (message 71 with the file), writes no sheet after it, and the series' stored count names only
// the sheets before it; no page is cut after it.
TEST_F(DeviceTableSheetsTest, ASheetThatCannotBeStoredEndsTheRunBeforeIt) {
  constexpr int kUnwritable = 5;
  char path[MAX_PATH], after[MAX_PATH];
  MakePlanPageFilePath(kUnwritable, path);
  MakePlanPageFilePath(kUnwritable + 1, after);
  ASSERT_TRUE(CreateDirectoryA(path, nullptr));
  hubrix_double::Reset();
  std::vector<chartix::DeviceTableRow> rows = EntriesOfEightRows(kLongEntries);
  chartix::WriteDeviceTableSheets(TableOfRows(rows));
  EXPECT_TRUE(chartix::DeviceSheets().saveFailed);
  EXPECT_EQ(common::Pages().pageCount, kUnwritable - 1);
  EXPECT_EQ(GetFileAttributesA(after), INVALID_FILE_ATTRIBUTES) << "a sheet was written past the one not stored";
  int reports = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 71) {
      ++reports;
      EXPECT_EQ(c.texts[0], path);
    }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ReopenedPageCount(), kUnwritable - 1);
  ExpectCountNamesWholeSheets(kUnwritable - 1);
  ASSERT_TRUE(RemoveDirectoryA(path));
  // With the file writable again the run writes the whole series.
  ASSERT_TRUE(RunSheets(kLongEntries));
  EXPECT_FALSE(chartix::DeviceSheets().saveFailed);
  EXPECT_GT(ReopenedPageCount(), kUnwritable);
}

}  // namespace
}  // namespace chartixtest
