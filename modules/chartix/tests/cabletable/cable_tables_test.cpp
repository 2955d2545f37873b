// The cable tables on a written field: the rows per table of the sheet formats, a cable row's
// number, designation, core lines with the page and zone of a connected core, the continuation row
// after 48 cores, the type column by the table settings, the construction-state filter with its
// report line, and the report of an end without a target.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/testing.h>
#include <drawcore/texts.h>
#include <standin/codepage.h>
#include <testsupport/kept_pictures.h>
#include <testsupport/scratch.h>

#include "cabletable/cable_tables.h"
#include "chart_fixture.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "cabletable/gost_cable_list.h"
#include "gost/gost_layout.h"
#include "libs/chartsettings/table_settings.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using CableSheetRecord = recordgroups::PageRecord;

using TestCable = testsupport::ChartCable;


class CableTablesTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1), 2, 3);
    EnterForCommands();
    ReportsOn();
    snprintf(settings.device_report_name, sizeof settings.device_report_name, "Tables");
    settings.cable_state_marking = 0;
  }
  void TearDown() override {
    if (host->stamp_area_block == formatBlock) host->stamp_area_block = nullptr;
    ChartFixture::TearDown();
  }

  // Kabelok.1 with these cables, entries 0, 1, ...; core 0 connected on page 3, column 23, row 10.
  void WriteCables(const std::vector<TestCable>& cables) {
    common::CableFile().current = 0;
    common::CableFile().tableLoaded = false;
    ASSERT_TRUE(testsupport::WriteChartCables("C:\\Projects\\Proj.All\\MEZO_1\\Kabelok.1", cables));
  }
  void CustomFormat(double titleBlock) {
    memset(formatBlock, 0, sizeof formatBlock);
    formatBlock[6] = 1;
    const double strip = 20;
    memcpy(formatBlock + 26, &strip, sizeof strip);
    memcpy(formatBlock + 34, &titleBlock, sizeof titleBlock);
    host->stamp_area_block = formatBlock;
  }
  void Run() {
    chartix::ChartRun().mode = chartix::kCableRun;
    ChartRunWorker(nullptr);
  }
  std::vector<CableSheetRecord> Sheet(int page) {
    LoadPlanPage(page);
    return recordgroups::ReadPageRecords();
  }
  static const CableSheetRecord* TextAt(const std::vector<CableSheetRecord>& sheet, double x, double y) {
    for (const CableSheetRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - x) < 1e-6 && std::fabs(r.points[0].y - y) < 1e-6) return &r;
    return nullptr;
  }
  static std::string TextOf(const std::vector<CableSheetRecord>& sheet, double x, double y) {
    const CableSheetRecord* r = TextAt(sheet, x, y);
    return r ? r->text : "<none>";
  }
  static bool LineAt(const std::vector<CableSheetRecord>& sheet, double x1, double y, double x2) {
    for (const CableSheetRecord& r : sheet)
      if (r.type != 5 && r.points.size() >= 2 && std::fabs(r.points[0].x - x1) < 1e-6 &&
          std::fabs(r.points[0].y - y) < 1e-6 && std::fabs(r.points[1].x - x2) < 1e-6 &&
          std::fabs(r.points[1].y - y) < 1e-6)
        return true;
    return false;
  }
  uint8_t formatBlock[64] = {};
};

TEST_F(CableTablesTest, TheFollowingSheetsTitleBlockTakesRowsOffATable) {
  struct Case {
    double titleBlock;  // 0: the standard format
    int rows;
  };
  for (const Case& c : {Case{0, 20}, Case{48, 18}, Case{49, 17}, Case{24, 20}}) {
    if (c.titleBlock > 0) CustomFormat(c.titleBlock);
    else host->stamp_area_block = nullptr;
    EXPECT_EQ(chartix::CableRowsPerTable(), c.rows) << c.titleBlock;
  }
}

TEST_F(CableTablesTest, ARowShowsTheCableAndItsConnectedCoresPageAndZone) {
  WriteCables({{"W1", 3, 0, false}});
  Run();
  const std::vector<CableSheetRecord> sheet = Sheet(1);
  // The sheet as a picture under <build>/test-results/ for a developer to look at.
  testsupport::KeepPicture("CableTable1.svg", drawcore::SvgText(DC_SVG_SHEET));
  EXPECT_EQ(TextOf(sheet, 5.7, 233), "W1");
  EXPECT_EQ(TextOf(sheet, -6.3, 233), "1") << "the number of entry 0 with the default offset 1";
  EXPECT_TRUE(LineAt(sheet, 60.5, 233, 66.5)) << "the first core line";
  EXPECT_TRUE(LineAt(sheet, 72.5, 233, 78.5)) << "the last core line, free";
  EXPECT_EQ(TextOf(sheet, 63.5, 236), std::to_string(3 + common::Pages().counts[0]));
  EXPECT_EQ(TextOf(sheet, 63.5, 230), "5") << "column 23 in zones of 5";
  EXPECT_EQ(TextAt(sheet, 69.5, 236), nullptr) << "a free core has no page";
  EXPECT_TRUE(LineAt(sheet, -7.3, 227, 402.3)) << "the row's bottom line";
  EXPECT_EQ(TextOf(sheet, 349.7, 230), "NYY");
  EXPECT_EQ(TextOf(sheet, 349.7 + 34, 230), "3x1.5") << "Set 0: Size mm to the right";
}

TEST_F(CableTablesTest, FortyNineCoresTakeAContinuationRow) {
  WriteCables({{"W2", 49, 0, false}, {"W3", 2, 0, false}});
  Run();
  const std::vector<CableSheetRecord> sheet = Sheet(1);
  EXPECT_EQ(TextOf(sheet, 5.7, 233), "W2");
  EXPECT_TRUE(LineAt(sheet, 57.5 + 48 * 6 - 3, 233, 57.5 + 48 * 6 + 3)) << "48 cores on the first row";
  EXPECT_EQ(TextOf(sheet, 56.5, 221 + 3 - 1.5), "(+48)");
  EXPECT_TRUE(LineAt(sheet, 60.5, 221, 66.5)) << "core 49 on the second row";
  EXPECT_EQ(TextOf(sheet, 5.7, 209), "W3") << "the next cable below the continuation";
}

// On the table's last row the continuation goes to the next sheet; the type stays with the cable.
TEST_F(CableTablesTest, AContinuationPastTheLastRowGoesOnOnTheNextSheet) {
  std::vector<TestCable> cables(19, TestCable{"W", 1, 0, false});
  cables.push_back({"W20", 49, 0, false});
  WriteCables(cables);
  Run();
  const std::vector<CableSheetRecord> first = Sheet(1);
  EXPECT_EQ(TextOf(first, 5.7, 5), "W20") << "row 19";
  EXPECT_EQ(TextOf(first, 349.7, 2), "NYY") << "the type on the cable's own row";
  const std::vector<CableSheetRecord> second = Sheet(2);
  EXPECT_EQ(TextOf(second, 56.5, 234.5), "(+48)");
  EXPECT_TRUE(LineAt(second, 60.5, 233, 66.5)) << "core 49 on the next sheet's first row";
  EXPECT_EQ(TextAt(second, 349.7, 230), nullptr);
}

// The construction-state fill of a cable covers all of its rows: one for up to 48 cores, two for 49.
TEST_F(CableTablesTest, TheStateFillCoversEveryRowOfTheCable) {
  WriteCables({{"W1", 3, 0, false}, {"W2", 49, 0, false}});
  settings.cable_state_marking = 1;
  settings.cable_state_mark_flags = 0x2;  // state 0 filled
  Run();
  // The top and bottom of each filled rectangle of sheet 1, read from its records' points.
  LoadPlanPage(1);
  std::vector<std::pair<double, double>> fills;
  DrawingSettingsBlock* d = host->drawing_settings;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_FILLED || record_data_read(type) == 0 || d->elementPointCount < 1) continue;
    double top = d->elementPoints[0].y, bottom = top;
    for (int k = 0; k < d->elementPointCount; ++k) {
      top = std::max(top, d->elementPoints[k].y);
      bottom = std::min(bottom, d->elementPoints[k].y);
    }
    fills.push_back({top, bottom});
  }
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_NEAR(fills[0].first, 239.05, 1e-6);
  EXPECT_NEAR(fills[0].second, 239.05 - 12.12, 1e-6) << "one row";
  EXPECT_NEAR(fills[1].first, 227.05, 1e-6);
  EXPECT_NEAR(fills[1].second, 227.05 - 24.12, 1e-6) << "both rows of W2";
}

TEST_F(CableTablesTest, TheTypeColumnFollowsTheTableSettings) {
  WriteCables({{"W1", 3, 0, false}});
  chartsettings::CableTableSettings& t = chartsettings::EditedCableTableSettings();
  chartsettings::ResetCableTableSettingsLoaded(1);  // the run keeps these settings
  t.valid = 1;
  t.set_all = 2;
  strcpy(t.separator_all, " / ");
  // The run reloads the settings of the project's file: write them there first.
  chartsettings::SaveCableTableSettings(1);
  Run();
  const std::vector<CableSheetRecord> sheet = Sheet(1);
  EXPECT_EQ(TextOf(sheet, 349.7, 230), "NYY / 3x1.5");
  EXPECT_EQ(TextAt(sheet, 349.7 + 34, 230), nullptr);
}

TEST_F(CableTablesTest, TheStateSwitchesLeaveCablesOutAndTheReportSaysWhich) {
  WriteCables({{"W1", 3, 2, false}, {"W4", 3, 0, false}});
  settings.cable_state_marking = 1;
  settings.cable_state_mark_flags = 0x70C3 & ~0x400;
  Run();
  const std::vector<CableSheetRecord> sheet = Sheet(1);
  EXPECT_EQ(TextOf(sheet, 5.7, 233), "W4") << "the state-0 cable always stays";
  for (const CableSheetRecord& r : sheet) EXPECT_NE(r.text, "W1");
  const std::string report = Report();
  EXPECT_EQ(ReportCount(report, chartix::kCableLeftOutMessage), 1) << report;
  EXPECT_NE(report.find("W1 (2)"), std::string::npos) << report;
}

TEST_F(CableTablesTest, AnEndWithMixedTargetsIsReportedAndTheRowStillWritten) {
  WriteCables({{"W5", 3, 0, true}});
  Run();
  EXPECT_EQ(TextOf(Sheet(1), 5.7, 233), "W5");
  const std::string report = Report();
  EXPECT_EQ(ReportCount(report, 805), 1) << report;
  EXPECT_NE(report.find("Elt\xe9r\xf5" " c\xe9lok: "), std::string::npos) << "the line of 807: " << report;
}

// Under GOST the cable list: the heads in Windows-1251 centred in 20/26/48/18/18/55, then a row of
// 8 mm per cable: designation, type, both targets, the second type text, the connected cores and
// their markings, "{1}" in colour 2 for a core whose potential is not found.
TEST_F(CableTablesTest, UnderGostTheCablesFormTheListWithTheirCoreMarkings) {
  WriteCables({{"W1", 3, 0, false}, {"W4", 2, 0, false}, {"W2", 49, 0, false}});
  host->system_flags |= 0x10000;
  Run();
  host->system_flags &= ~0x10000;
  const std::vector<CableSheetRecord> sheet = Sheet(1);
  testsupport::KeepPicture("GostCableList1.svg", drawcore::SvgText(DC_SVG_SHEET));
  const double left = -8, headMiddle = 255 - 7.5, row0 = 240 - 2;
  struct Head { double x, y; const char* utf8; };
  const Head kHeads[] = {
      {left + 10, headMiddle + 2.5, "Марка"},        {left + 20 + 13, headMiddle - 2.5, "кабеля"},
      {left + 46 + 24, headMiddle, "Откуда/куда"},   {left + 94 + 9, headMiddle + 5, "Кол-во и"},
      {left + 112 + 9, headMiddle - 5, "х"},         {left + 185 - 27.5, headMiddle, "Маркировка жилы"},
  };
  for (const Head& h : kHeads) EXPECT_EQ(TextOf(sheet, h.x, h.y), standin::FromUtf8(h.utf8, CP_1251)) << h.utf8;
  EXPECT_EQ(TextOf(sheet, left + 1, row0), "W1") << "left-aligned 1 mm into the first column";
  EXPECT_EQ(TextOf(sheet, left + 21, row0), "NYY");
  EXPECT_EQ(TextOf(sheet, left + 95, row0), "3x1.5");
  // The count in the letter style, aligned in its column by the style's position.
  const int position = settings.cable_table_core_text_style.TextPosition % 3;
  const double countX = position == 1 ? left + 121 : position == 2 ? left + 129 : left + 113;
  EXPECT_EQ(TextOf(sheet, countX, row0), "1") << "one connected core";
  const CableSheetRecord* mark = TextAt(sheet, left + 131, row0);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text, "{1}") << "no potential in the project database";
  EXPECT_EQ(TextOf(sheet, left + 1, row0 - 8), "W4") << "the next cable 8 mm lower";
  for (const CableSheetRecord& r : sheet) EXPECT_NE(r.text, "(+48)");
}

// The markings of the connected cores follow one another with "," before a connected next core,
// 1 mm apart, on as many lines as the column needs; a row of more than two lines grows by 2 units
// a line.
TEST_F(CableTablesTest, CoreMarkingsWrapInTheirColumnAndTheRowGrowsWithThem) {
  chartix::PrepareGostColumns(chartix::kGostCableKind);
  std::vector<chartix::GostCoreMark>& marks = chartix::GostCoreMarks();
  struct Case { int connected; bool gap; int lines; int units; const char* why; };
  const Case kCases[] = {
      {0, false, 1, 4, "no connected core"},
      {1, false, 1, 4, "one marking"},
      {3, true, 1, 4, "a free core between: no comma before it"},
      {40, false, 0, 0, "forty markings take several lines"},
  };
  for (const Case& c : kCases) {
    marks.assign(126, chartix::GostCoreMark());
    for (int j = 0; j < c.connected; ++j) {
      const int at = c.gap && j == 2 ? 3 : j;
      marks[at].connected = true;
      marks[at].text = "L" + std::to_string(j + 1);
    }
    marks[0].notFound = c.connected > 0;
    const std::vector<chartix::GostMarkItem> items = chartix::LayoutCoreMarks();
    ASSERT_EQ(items.size(), static_cast<size_t>(c.connected)) << c.why;
    if (c.connected >= 1) { EXPECT_EQ(items[0].text, c.connected > 1 ? "{1}," : "{1}") << c.why; }
    if (c.gap) { EXPECT_EQ(items[1].text, "L2") << c.why; }
    const int lines = items.empty() ? 1 : items.back().line + 1;
    if (c.lines > 0) EXPECT_EQ(lines, c.lines) << c.why;
    else EXPECT_GT(lines, 2) << c.why;
    EXPECT_EQ(chartix::CountCoreMarkLines(), 2 * lines) << c.why;
    EXPECT_EQ(chartix::GostCableRowUnits(), 4 + 2 * std::max(0, lines - 2)) << c.why;
    const TextStyleData style = settings.cable_table_small_number_text_style;
    for (const chartix::GostMarkItem& item : items)
      EXPECT_LE(item.x + TxtBefHosszUserKiszamol(item.text.c_str(), &style), 55 - 2 + 1e-9) << c.why << " " << item.text;
  }
}

}  // namespace
}  // namespace chartixtest
