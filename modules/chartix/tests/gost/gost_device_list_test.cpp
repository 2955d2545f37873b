// The GOST element list on a written field: the Cyrillic heads centred in their columns, the rows
// of a place grouped by panel (panel 0 first, under the place's heading), a run's designations
// shortened with its quantity and type texts, the break to the right table column and to the next
// sheet, and the head frame of the title block that sets the columns.
#include <string.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/testing.h>
#include <drawcore/texts.h>
#include <testsupport/kept_pictures.h>
#include <testsupport/scratch.h>
#include <standin/codepage.h>
#include <tabulon.h>

#include "chart_fixture.h"
#include "common/base/drawing_records.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/emblem_pages.h"
#include "devicetable/device_table_sheets.h"
#include "gost/gost_device_list.h"
#include "gost/gost_layout.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using GostSheetRecord = recordgroups::PageRecord;

class GostDeviceListTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    host->system_flags |= 0x10000;
    // The device master's Breaker: name 1 with the attributes In, Un, Icu, type 4 "C16", nominal 3.
    ASSERT_GE(DataBaseUnitOpen(9, kDeviceMaster, 1), 0);
    DataBaseNameWrite(9, 2, 1, "Breaker");
    AttributeTexts& attributes = common::ElementRecords().attributes;
    strcpy(attributes.texts[0], "In");
    strcpy(attributes.texts[1], "Un");
    strcpy(attributes.texts[2], "Icu");
    ASSERT_GE(WriteAttributeTexts(9, 1), 0);
    DataBaseNameWrite(9, 3, 4, "C16");
    DataBaseSetSegmens(9, 3, 4, 8);
    const int16_t parent = 1;
    ASSERT_GE(DataBaseSegmensWrite(9, 3, 4, 2, &parent, sizeof parent), 0);
    DataBaseNameWrite(9, 4, 3, "16A\t230V\t6kA");
    DataBaseUnitClose(9);
  }
  void TearDown() override {
    host->system_flags &= ~0x10000;
    ChartFixture::TearDown();
  }
  // The field with these devices, the module entered on it, a device run.
  void Run(const std::vector<testsupport::ChartDevice>& devices, int pages = 3, bool subDevices = false) {
    WriteField(devices, pages);
    EnterForCommands();
    settings.ListSubDevices = subDevices ? 1 : 0;
    settings.run_write_report = 0;
    ond->OperationRunFlag = 1;
    chartix::ChartRun().mode = chartix::kDeviceRun;
    ChartRunWorker(nullptr);
  }
  std::vector<GostSheetRecord> Sheet(int page) {
    LoadPlanPage(page);
    return recordgroups::ReadPageRecords();
  }
  static const GostSheetRecord* TextAt(const std::vector<GostSheetRecord>& sheet, double x, double y) {
    for (const GostSheetRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - x) < 1e-6 && std::fabs(r.points[0].y - y) < 1e-6) return &r;
    return nullptr;
  }
  // The texts under the head whose x is that one, top to bottom.
  static std::vector<std::string> ColumnTexts(const std::vector<GostSheetRecord>& sheet, double x) {
    std::vector<const GostSheetRecord*> found;
    for (const GostSheetRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - x) < 1e-6 && r.points[0].y < 240) found.push_back(&r);
    std::stable_sort(found.begin(), found.end(),
                     [](const GostSheetRecord* a, const GostSheetRecord* b) { return a->points[0].y > b->points[0].y; });
    std::vector<std::string> out;
    for (const GostSheetRecord* r : found) out.push_back(r->text);
    return out;
  }
  static testsupport::ChartDevice Typed(const std::string& designation, int panel = 0) {
    testsupport::ChartDevice d;
    d.designation = designation;
    d.type = 4;
    d.nominal = 3;
    d.panel = panel;
    return d;
  }
  static testsupport::ChartDevice Typeless(const std::string& designation, int panel = 0) {
    testsupport::ChartDevice d;
    d.designation = designation;
    d.panel = panel;
    return d;
  }
};

// The standard sheet: usable from x -8 to 402 and up to y 255; the head 15 mm under the top.
constexpr double kLeft = -8, kHeadMiddle = 255 - 7.5, kFirstLine = 240 - 4;

TEST_F(GostDeviceListTest, TheHeadsStandCentredInTheirColumnsAsWindows1251Texts) {
  Run({Typed("F1"), Typed("F2"), Typed("F3"), Typeless("X1", 1), Typed("K1", 2), Typed("K2", 2)});
  const std::vector<GostSheetRecord> sheet = Sheet(1);
  // The sheet as a picture under <build>/test-results/ for a developer to look at.
  testsupport::KeepPicture("GostList1.svg", drawcore::SvgText(DC_SVG_SHEET));
  struct Case { double x, y; const char* utf8; };
  const Case kCases[] = {
      {kLeft + 10, kHeadMiddle + 2.5, "Поз."},
      {kLeft + 10, kHeadMiddle - 2.5, "обознач."},
      {kLeft + 20 + 55, kHeadMiddle, "Наименование"},
      {kLeft + 135, kHeadMiddle, "шт."},
      {kLeft + 185 - 22.5, kHeadMiddle, "Примечание"},
  };
  for (const Case& c : kCases) {
    const GostSheetRecord* r = TextAt(sheet, c.x, c.y);
    ASSERT_NE(r, nullptr) << c.utf8;
    EXPECT_EQ(r->text, standin::FromUtf8(c.utf8, CP_1251)) << "the stored bytes of " << c.utf8;
    EXPECT_EQ(r->layer, 3);
  }
}

TEST_F(GostDeviceListTest, ARunShowsItsShortenedDesignationsQuantityAndTypeTexts) {
  Run({Typed("K1"), Typed("K2"), Typed("K3"), Typed("K4"), Typed("K6")});
  const std::vector<GostSheetRecord> sheet = Sheet(1);
  // The place row first (4 units), then the run's row.
  const double y = kFirstLine - 8;
  const GostSheetRecord* designations = TextAt(sheet, kLeft + 10, y);
  ASSERT_NE(designations, nullptr);
  EXPECT_EQ(designations->text, "K1...K4,") << "a run of four shortened; K6 no longer fits the 20-mm column";
  const GostSheetRecord* next = TextAt(sheet, kLeft + 10, y - 8);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->text, "K6");
  const GostSheetRecord* quantity = TextAt(sheet, kLeft + 135, y);
  ASSERT_NE(quantity, nullptr);
  EXPECT_EQ(quantity->text, "5");
  const GostSheetRecord* name = TextAt(sheet, kLeft + 21, y);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text.rfind("Breaker C16", 0), 0u) << name->text;
  EXPECT_NE(name->text.find("In=16A"), std::string::npos) << name->text;
}

// With the sub-devices listed, the run's equal sub-devices form one name block under the device's,
// their quantity the run's length times their number.
TEST_F(GostDeviceListTest, EqualSubDevicesFormOneNameBlockWithTheirQuantity) {
  testsupport::ChartDevice k1 = Typed("K1"), k2 = Typed("K2");
  k1.parts = k2.parts = 3;
  k1.subDeviceParts = k2.subDeviceParts = {1, 1};
  Run({k1, k2}, 3, true);
  const std::vector<GostSheetRecord> sheet = Sheet(1);
  EXPECT_EQ(ColumnTexts(sheet, kLeft + 135), (std::vector<std::string>{"2", "4"}))
      << "the two devices, then their four sub-devices of one type";
  const std::vector<std::string> names = ColumnTexts(sheet, kLeft + 21);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], names[1]) << "the sub-devices are breakers too";
}

TEST_F(GostDeviceListTest, ThePanelsOfAPlaceFollowInOrderAfterTheRowsWithoutPanel) {
  Run({Typeless("A3", 3), Typeless("A1", 1), Typeless("A2", 2), Typeless("A0", 0)});
  const std::vector<GostSheetRecord> sheet = Sheet(1);
  EXPECT_EQ(ColumnTexts(sheet, kLeft + 10), (std::vector<std::string>{"A0", "A1", "A2", "A3"}))
      << "panel 0 is kept, before panel 1";
  // The note column: the place's row, then one heading row per panel.
  const std::vector<std::string> notes = ColumnTexts(sheet, kLeft + 185 - 22.5);
  EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const std::string& t) { return t.find("TA1") != std::string::npos; }),
            4)
      << "the place and its three panels";
}

TEST_F(GostDeviceListTest, ARowThatNoLongerFitsGoesToTheRightColumnThenToTheNextSheet) {
  std::vector<testsupport::ChartDevice> devices;
  for (int n = 1; n <= 80; ++n) devices.push_back(Typeless("X" + std::to_string(n)));
  Run(devices);
  const double right = 402 - 185;
  const std::vector<GostSheetRecord> first = Sheet(1);
  const std::vector<std::string> left = ColumnTexts(first, kLeft + 10), second = ColumnTexts(first, right + 10);
  ASSERT_FALSE(left.empty());
  ASSERT_FALSE(second.empty()) << "the right table column";
  EXPECT_EQ(left.front(), "X1");
  EXPECT_EQ(second.front(), "X" + std::to_string(left.size() + 1)) << "the right column goes on where the left ended";
  EXPECT_NE(TextAt(first, right + 10, kHeadMiddle + 2.5), nullptr) << "the right column has its head";
  // 133 units under the head: a place row and 32 rows in the left column, 33 in the right.
  EXPECT_EQ(left.size(), 32u);
  EXPECT_EQ(second.size(), 33u);
  const std::vector<GostSheetRecord> next = Sheet(2);
  EXPECT_EQ(ColumnTexts(next, kLeft + 10).front(), "X66");
  EXPECT_EQ(common::Pages().pageCount, 2);
}

TEST_F(GostDeviceListTest, AHeadFrameInTheTitleBlockSetsTheColumnsAndOneTableColumnASheet) {
  WriteField(testsupport::ChartFacilityDevices(0, 1));
  EnterForCommands();
  // An L-shaped head line 210 mm wide at the left edge, 20 mm high, and its column lines.
  auto write = [this](const std::vector<DrawPoint>& points) {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    AddPolylinePoint(&settings.device_table_grid_line_style, points[0].x, points[0].y);
    for (size_t k = 1; k < points.size(); ++k) AddPolylinePoint(nullptr, points[k].x, points[k].y);
    WritePolylineRecordAt(0, 0);
  };
  write({{kLeft, 255}, {kLeft, 235}, {kLeft + 210, 235}});
  write({{kLeft + 150, 255}, {kLeft + 150, 235}});
  write({{kLeft + 30, 255}, {kLeft + 30, 235}});
  // A column line missing: no frame, the built-in widths.
  chartix::PrepareGostColumns(chartix::kGostElementKind);
  EXPECT_FALSE(chartix::Gost().frame);
  EXPECT_DOUBLE_EQ(chartix::Gost().tableWidth, 185);
  EXPECT_DOUBLE_EQ(chartix::Gost().headHeight, 15);
  EXPECT_EQ(std::vector<double>(chartix::Gost().widths, chartix::Gost().widths + 4), (std::vector<double>{20, 110, 10, 45}));

  write({{kLeft + 170, 255}, {kLeft + 170, 235}});
  chartix::PrepareGostColumns(chartix::kGostElementKind);
  const chartix::GostLayout& g = chartix::Gost();
  EXPECT_TRUE(g.frame);
  EXPECT_DOUBLE_EQ(g.tableWidth, 210);
  EXPECT_DOUBLE_EQ(g.headHeight, 20);
  EXPECT_TRUE(g.singleColumn) << "210 mm is more than half of the usable 410 mm less 1";
  EXPECT_EQ(std::vector<double>(g.widths, g.widths + 4), (std::vector<double>{30, 120, 20, 40}));
  EXPECT_EQ(chartix::GostUnitLimit(), static_cast<int>((297 - 10 - 6 - 20) / 2)) << "the frame's head height";
}

// A field change starts a sheet of its own (the title block names the field), also when the right
// table column is still free; rows of two fields never share a sheet.
TEST_F(GostDeviceListTest, AFieldChangeStartsASheetOfItsOwn) {
  WriteField(testsupport::ChartFacilityDevices(0, 1));
  EnterForCommands();
  ond->OperationRunFlag = 1;
  std::vector<chartix::DeviceTableRow> rows(3);
  const char* const kDesignations[] = {"A1", "B1", "B2"};
  for (int i = 0; i < 3; ++i) {
    memset(&rows[i], 0, sizeof rows[i]);
    rows[i].field = static_cast<int16_t>(i == 0 ? 1 : 2);
    rows[i].place = 1;
    rows[i].device = 3;  // the typeless X1
    strcpy(rows[i].designation, kDesignations[i]);
  }
  chartix::DeviceTableRows table;
  table.rows = rows.data();
  table.count = 3;
  table.room = 3;
  EXPECT_EQ(chartix::WriteDeviceTableSheets(table, chartix::WriteGostElementList), 2);
  EXPECT_EQ(ColumnTexts(Sheet(1), kLeft + 10), (std::vector<std::string>{"A1"}));
  EXPECT_EQ(ColumnTexts(Sheet(2), kLeft + 10), (std::vector<std::string>{"B1", "B2"}));
  EXPECT_NE(TextAt(Sheet(2), kLeft + 10, kHeadMiddle + 2.5), nullptr) << "the new sheet's head";
}

TEST_F(GostDeviceListTest, WrappedTextsBreakAtTheirLastBreakCharacterAndCutLongWords) {
  TextStyleData style = settings.device_table_text_styles[2];
  const double width = TxtBefHosszUserKiszamol("abcdefghij", &style);
  const std::vector<std::string> lines = chartix::WrapGostText(style, width, "abc def ghijklmnopqrstuvwxyz\r\n\r\nend");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "abc def");
  EXPECT_EQ(lines[1].back(), '-') << "a word without a break character is cut";
  EXPECT_EQ(lines[lines.size() - 2], "") << "CR LF CR LF leaves one empty line";
  EXPECT_EQ(lines.back(), "end");
  for (const std::string& l : lines) EXPECT_LE(TxtBefHosszUserKiszamol(l.c_str(), &style), width + 1e-9) << l;
}

}  // namespace
}  // namespace chartixtest
