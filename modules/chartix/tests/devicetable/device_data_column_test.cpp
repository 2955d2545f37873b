// The data column of the device-table entries over a written device master (unit 2): the type
// texts with their values, the nominal's extended values, the justified description with its
// paragraphs and cut words, the manufacturer line, a device without type, and the entry height
// the column asks for.
#include <string.h>

#include <cmath>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>
#include <tabulon.h>

#include "chart_fixture.h"
#include "common/devices/device_model.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_writers.h"
#include "devicetable/device_data_column.h"
#include "devicetable/device_table_sheets.h"
#include "libs/recordgroups/page_records.h"

namespace chartixtest {
namespace {

constexpr int kMasterUnit = 2;
constexpr int kBreakerName = 1;
constexpr int kBreakerType = 4;
constexpr int kBreakerNominal = 3;

class DeviceDataColumnTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1));
    EnterForCommands();
    // Every table text 2 mm a character, so that widths are counts of characters.
    for (TextStyleData& style : settings.device_table_text_styles) {
      style.TextHeigth = 2.5;
      style.TextWidht = 2.0;
    }
    ASSERT_GE(DataBaseUnitOpen(kMasterUnit, kDeviceMaster, 1), 0);
    DataBaseNameWrite(kMasterUnit, 2, kBreakerName, "Breaker");
    AttributeTexts& attributes = common::ElementRecords().attributes;
    strcpy(attributes.texts[0], "In");
    strcpy(attributes.texts[1], "Un");
    strcpy(attributes.texts[2], "Icu");
    ASSERT_GE(WriteAttributeTexts(kMasterUnit, kBreakerName), 0);
    DataBaseNameWrite(kMasterUnit, 3, kBreakerType, "C16");
    DataBaseSetSegmens(kMasterUnit, 3, kBreakerType, 8);
    const int16_t parent = kBreakerName;
    ASSERT_GE(DataBaseSegmensWrite(kMasterUnit, 3, kBreakerType, 2, &parent, sizeof parent), 0);
    Nominal("16A\t230V\t6kA");
    chartix::ResetDeviceDataColumn();
  }
  void TearDown() override {
    DataBaseUnitClose(kMasterUnit);
    ChartFixture::TearDown();
  }
  void Nominal(const char* values) { DataBaseNameWrite(kMasterUnit, 4, kBreakerNominal, values); }
  void CostData(const std::string& description, const char* maker) {
    CostDataRecord& cost = common::ElementRecords().cost;
    memset(&cost, 0, sizeof cost);
    memcpy(cost.tag, "CostData_V10.0", 15);
    memcpy(cost.text, description.data(), description.size());
    strcpy(cost.text798, maker);
    cost.flag = description.empty() ? 1 : 0;
    ASSERT_GE(WriteCostData(kMasterUnit, 4, kBreakerNominal, 3), 0);
  }
  // The texts written since the sheet was cleared.
  std::vector<recordgroups::PageRecord> Texts() {
    std::vector<recordgroups::PageRecord> out;
    for (const recordgroups::PageRecord& r : recordgroups::ReadPageRecords())
      if (r.type == 5 && r.layer == 3) out.push_back(r);
    return out;
  }
  static const recordgroups::PageRecord* At(const std::vector<recordgroups::PageRecord>& texts, double x, double y) {
    for (const recordgroups::PageRecord& r : texts)
      if (std::fabs(r.points[0].x - x) < 1e-6 && std::fabs(r.points[0].y - y) < 1e-6) return &r;
    return nullptr;
  }
  static std::string TextAt(const std::vector<recordgroups::PageRecord>& texts, double x, double y) {
    const recordgroups::PageRecord* r = At(texts, x, y);
    return r ? r->text : std::string("<none>");
  }
  void ClearSheet() { LoadPlanPage(1); }
};

struct PlacedText { double x, y; std::string text; };

// The cursor at 200: the name line at 197.5, the attributes at 194, 191 and 188.
TEST_F(DeviceDataColumnTest, TheTypeTextsShowTheNominalsValuesOrWhatIsMissing) {
  struct Case {
    const char* why;
    const char* nominalText;
    int nominal;
    std::vector<PlacedText> texts;
  };
  const Case kCases[] = {
      {"a value, \"?\" and an empty one", "10A\t?\t", kBreakerNominal,
       {{21.5, 197.5, "Breaker"}, {71.5, 197.5, "C16"}, {71.5, 194, "In"}, {109.5, 194, "= 10A"},
        {71.5, 191, "Un"}, {109.5, 191, "= -"}, {71.5, 188, "Icu"}, {109.5, 188, "= -"}}},
      {"a type without nominal", "16A\t230V\t6kA", 0,
       {{21.5, 197.5, "Breaker"}, {71.5, 197.5, "C16"}, {71.5, 194, "In"}, {109.5, 194, "= ?"}, {71.5, 191, "Un"},
        {109.5, 191, "= ?"}, {71.5, 188, "Icu"}, {109.5, 188, "= ?"}}},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    Nominal(c.nominalText);
    chartix::DeviceDataCursor() = 200;
    chartix::WriteTypeDataTexts(kBreakerType, c.nominal, false, true, kMasterUnit);
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(texts.size(), c.texts.size()) << c.why;
    for (const PlacedText& t : c.texts) EXPECT_EQ(TextAt(texts, t.x, t.y), t.text) << c.why << " at " << t.x << "," << t.y;
    EXPECT_DOUBLE_EQ(chartix::DeviceDataCursor(), 188) << c.why << ": the cursor on the last line";
  }
  // Measuring writes nothing and leaves the cursor where writing does.
  ClearSheet();
  chartix::DeviceDataCursor() = 200;
  chartix::WriteTypeDataTexts(kBreakerType, kBreakerNominal, false, false, kMasterUnit);
  EXPECT_TRUE(Texts().empty());
  EXPECT_DOUBLE_EQ(chartix::DeviceDataCursor(), 188);
}

TEST_F(DeviceDataColumnTest, ADeviceWithoutTypeShowsItsOwnTexts) {
  struct Case { const char* why; const char* type; const char* attribute; std::vector<PlacedText> texts; };
  const Case kCases[] = {
      {"the type text still the default: only the no-type text", "T\xedpus n\xe9lk\xfcl", "", {{21.5, 197.5, "Nincs tipusa"}}},
      {"an own type text", "Relay 24V", "", {{21.5, 197.5, "Nincs tipusa"}, {71.5, 197.5, "Relay 24V"}}},
      {"an own attribute with the own nominal", "T\xedpus n\xe9lk\xfcl", "Ie",
       {{21.5, 197.5, "Nincs tipusa"}, {71.5, 197.5, "T\xedpus n\xe9lk\xfcl"}, {71.5, 194, "Ie"}, {109.5, 194, "= 4A"}}},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    DeviceWorkRecord& w = common::CurrentDevice();
    memset(w.typeName, 0, sizeof w.typeName);
    strcpy(w.typeName, c.type);
    memset(w.attributeTexts, 0, sizeof w.attributeTexts);
    strcpy(w.attributeTexts[0], c.attribute);
    strcpy(w.nominalText, "4A");
    chartix::DeviceDataCursor() = 200;
    chartix::WriteTypeDataTexts(-1, 0, false, true, kMasterUnit);
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(texts.size(), c.texts.size()) << c.why;
    for (const PlacedText& t : c.texts) EXPECT_EQ(TextAt(texts, t.x, t.y), t.text) << c.why;
  }
}

// The extended values stand under the last attribute line (185); a value wider than 34 mm moves
// the value column left, the name column keeps 1 mm from it, and neither goes left of 21.5.
TEST_F(DeviceDataColumnTest, ExtendedValuesMoveTheirColumnsLeftButNeverPastTheNameColumn) {
  static char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  memset(names, 0, sizeof names);
  strcpy(names[0], "Rated");
  char tagged[4096];
  const int length = BuildTaggedRows(tagged, sizeof tagged, "Attributs", "Attrib", &names[0][0], DEVICE_DATA_ROWS,
                                     DEVICE_DATA_NAME_BYTES);
  ASSERT_GT(length, 0);
  DataBaseSetSegmens(kMasterUnit, 2, kBreakerName, 8);
  ASSERT_GE(DataBaseSegmensWrite(kMasterUnit, 2, kBreakerName, 5, tagged, length), 0);
  struct Case { size_t valueLength; double nameX, valueX; const char* why; };
  const Case kCases[] = {
      {4, 71.5, 109.5, "a short value: the columns stay"},
      {30, 70.5, 81.5, "62 mm with its \"=\": the value 28 mm left, the name 1 mm before it"},
      {60, 21.5, 32.5, "122 mm: the name would be left of 21.5, both shift right"},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    static char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
    memset(values, 0, sizeof values);
    memset(values[0], 'v', c.valueLength);
    ASSERT_GE(WriteExtendedNominalData(kMasterUnit, kBreakerNominal, values), 0);
    chartix::DeviceDataCursor() = 200;
    chartix::WriteTypeDataTexts(kBreakerType, kBreakerNominal, false, true, kMasterUnit);
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(TextAt(texts, c.nameX, 185), "Rated") << c.why;
    EXPECT_EQ(TextAt(texts, c.valueX, 185), "=" + std::string(c.valueLength, 'v')) << c.why;
    EXPECT_DOUBLE_EQ(chartix::DeviceDataCursor(), 185) << c.why;
  }
}

TEST_F(DeviceDataColumnTest, BreakCharacters) {
  struct Case { const char* text; int position; int breaks; };
  const Case kCases[] = {
      {"a b", 1, 1}, {"a\tb", 1, 1}, {"a-b", 1, 1}, {"a/b", 1, 1}, {"a=b", 1, 1}, {"a.b", 1, 1},
      {"a:b", 1, 1}, {"a;b", 1, 1}, {"a?b", 1, 1}, {"a!b", 1, 1}, {"a,b", 1, 0}, {"a\xe9" "b", 1, 0},
      {"ab", 1, 0}, {"a", 1, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(chartix::IsTextBreakChar(c.text, c.position), c.breaks) << c.text;
}

// The description from the cursor at 200: lines at 197.5, 194.5, ...; 2 mm a character, so that a
// line of 121.7 mm holds 60 characters.
TEST_F(DeviceDataColumnTest, TheDescriptionIsJustifiedInItsColumnWithItsParagraphs) {
  settings.UseCostDataDescription = 1;
  struct Case {
    const char* why;
    std::string description;
    std::vector<PlacedText> texts;
    double cursor;
  };
  const std::string word(150, 'x');
  const std::string line1 = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll";  // 59 characters
  const Case kCases[] = {
      {"an empty line between two paragraphs", "a\r\n\r\nb", {{21.5, 197.5, "a"}, {21.5, 191.5, "b"}}, 191.5},
      {"one paragraph end, no empty line", "a\r\nb", {{21.5, 197.5, "a"}, {21.5, 194.5, "b"}}, 194.5},
      {"a word wider than the column, cut with \"-\"", word,
       {{21.5, 197.5, std::string(59, 'x') + "-"}, {21.5, 194.5, std::string(59, 'x') + "-"},
        {21.5, 191.5, std::string(32, 'x')}},
       191.5},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    CostData(c.description, "");
    chartix::DeviceDataCursor() = 200;
    chartix::WriteCostDataOrTypeTexts(kBreakerType, kBreakerNominal, false, true, kMasterUnit);
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(texts.size(), c.texts.size()) << c.why;
    for (const PlacedText& t : c.texts) EXPECT_EQ(TextAt(texts, t.x, t.y), t.text) << c.why << " at " << t.y;
    EXPECT_DOUBLE_EQ(chartix::DeviceDataCursor(), c.cursor) << c.why << ": the cursor on the last line";
  }
  // A line that reaches the width is cut at its last blank and spread: its words from 21.5, the last
  // one ending at 21.5 + 121.7; the paragraph's last line stays left-aligned as one text.
  ClearSheet();
  CostData(line1 + " mmmm nnnn", "");
  chartix::DeviceDataCursor() = 200;
  chartix::WriteCostDataOrTypeTexts(kBreakerType, kBreakerNominal, false, true, kMasterUnit);
  const std::vector<recordgroups::PageRecord> texts = Texts();
  ASSERT_EQ(texts.size(), 13u) << "twelve words on the first line, one text on the second";
  EXPECT_EQ(TextAt(texts, 21.5, 197.5), "aaaa");
  EXPECT_EQ(TextAt(texts, 21.5 + 121.7, 197.5), "llll") << "the last word ends at the column's edge";
  const double gap = (121.7 - 12 * 8) / 11;
  EXPECT_EQ(TextAt(texts, 21.5 + 8 + gap, 197.5), "bbbb") << "equal gaps";
  EXPECT_EQ(TextAt(texts, 21.5, 194.5), "mmmm nnnn");
  // The same description measured: nothing written, the same cursor.
  ClearSheet();
  chartix::DeviceDataCursor() = 200;
  chartix::WriteCostDataOrTypeTexts(kBreakerType, kBreakerNominal, false, false, kMasterUnit);
  EXPECT_TRUE(Texts().empty());
  EXPECT_DOUBLE_EQ(chartix::DeviceDataCursor(), 194.5);
}

TEST_F(DeviceDataColumnTest, TheManufacturerLineFollowsTheTypeTextsOrTheDescription) {
  struct Case { const char* why; const char* description; const char* planLabel; double y; const char* label; };
  const Case kCases[] = {
      {"under the type texts, the built-in label", "", nullptr, 185, "Gy\xe1rt\xf3/Forgalmaz\xf3:"},
      {"under the description, plan string 189", "One line.", "Maker:", 194.5, "Maker:"},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    chartix::ResetDeviceDataColumn();
    if (c.planLabel) hubrix_double::SetPlanString(189, c.planLabel);
    CostData(c.description, "Brava Kft");
    chartix::DeviceDataCursor() = 200;
    chartix::WriteCostDataOrTypeTexts(kBreakerType, kBreakerNominal, true, true, kMasterUnit);
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(TextAt(texts, 21.5, c.y), c.label) << c.why;
    EXPECT_EQ(TextAt(texts, 71.5, c.y), "Brava Kft") << c.why;
  }
}

// The entry's height: the lower bound of 50 mm, or what a longer description needs.
TEST_F(DeviceDataColumnTest, ATallDataColumnMakesTheEntryTaller) {
  settings.UseCostDataDescription = 1;
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = kBreakerType;
  w.symbolPartCount = 1;
  chartix::DeviceTableRow row = {};
  row.type = kBreakerType;
  row.nominal = kBreakerNominal;
  struct Case { int lines; int height; };
  // 20 lines from 242.5 to 185.5: 245 - (185.5 - 3 + 2.5) = 60.
  const Case kCases[] = {{3, 50}, {16, 50}, {20, 60}};
  for (const Case& c : kCases) {
    std::string text;
    for (int i = 0; i < c.lines; ++i) text += "line\r\n";
    CostData(text, "");
    chartix::DeviceSheets() = chartix::DeviceSheetCursor();
    chartix::DeviceSheets().y = 0;
    EXPECT_EQ(chartix::MeasureDeviceDataHeight(row, kMasterUnit), c.height) << c.lines;
  }
}

// Sub-devices 1 mm under the device's lines (which end at 188): the first from 187 (its name line
// at 184.5, its attributes to 175); the second, of a manufacturer whose database cannot be opened,
// is reported (810) and left out after its 1 mm and separators; the third from 173. The separators
// stand 0.75 mm under each start.
TEST_F(DeviceDataColumnTest, SubDevicesFollowTheDeviceAndOneWithoutDatabaseIsReported) {
  settings.ListSubDevices = 1;
  settings.SubDeviceSeparators = 1;
  ReportsOn();
  ASSERT_EQ(OpenErrorReport(nullptr, 1, "Tables", "Tables"), 0);
  chartix::DeviceTableRow row = {};
  row.type = kBreakerType;
  row.nominal = kBreakerNominal;
  strcpy(row.designation, "F1");
  for (int k : {0, 1, 2}) {
    row.subFirst[k] = kBreakerType;
    row.subSecond[k] = kBreakerNominal;
  }
  strcpy(row.subNames[1], "Other");  // its database: unit 5, not a manufacturer's
  hubrix_double::SetResult("UnitNumber_From_ManufacturerName", 5);
  chartix::DeviceSheets() = chartix::DeviceSheetCursor();
  chartix::DeviceSheets().y = 45;  // the entry's top at 200
  ClearSheet();
  EXPECT_DOUBLE_EQ(chartix::WriteEntryDataColumn(row, 200, true, kMasterUnit), 161);
  CloseErrorReport();
  const std::vector<recordgroups::PageRecord> texts = Texts();
  const PlacedText kTexts[] = {
      {21.5, 197.5, "Breaker"}, {109.5, 188, "= 6kA"},
      {21.5, 184.5, "Breaker"}, {109.5, 181, "= 16A"}, {109.5, 175, "= 6kA"},
      {21.5, 170.5, "Breaker"}, {109.5, 161, "= 6kA"},
  };
  for (const PlacedText& t : kTexts) EXPECT_EQ(TextAt(texts, t.x, t.y), t.text) << t.x << "," << t.y;
  EXPECT_EQ(texts.size(), 3 * 8u) << "the device and two sub-devices, eight texts each";
  int separators = 0;
  for (const recordgroups::PageRecord& r : recordgroups::ReadPageRecords())
    if (r.type == 2 && r.points.size() == 2 && r.points[1].x - r.points[0].x == 5) {
      EXPECT_TRUE(r.points[0].x == 20 || r.points[0].x == 140) << r.points[0].x;
      EXPECT_TRUE(r.points[0].y == 186.25 || r.points[0].y == 173.25 || r.points[0].y == 172.25) << r.points[0].y;
      ++separators;
    }
  EXPECT_EQ(separators, 6) << "two at each sub-device";
  const std::string report = Report();
  EXPECT_EQ(ReportCount(report, 810), 1) << report;
  EXPECT_NE(report.find(": [Other] -F1"), std::string::npos) << report;
}

// A sub-device near the sheet's foot (the entry's top at 20, the device's lines to 8, the
// sub-device from 7 needs 13 mm): the cursor advances by the sub-device's height; when that still
// fits the sub-device follows on the same sheet at its y, else it starts the next sheet at the top
// with the place heading.
TEST_F(DeviceDataColumnTest, ASubDeviceThatNoLongerFitsStartsTheNextSheet) {
  settings.ListSubDevices = 1;
  ond->OperationRunFlag = 1;
  chartix::DeviceTableRow row = {};
  row.place = 1;
  row.type = kBreakerType;
  row.nominal = kBreakerNominal;
  row.subFirst[0] = kBreakerType;
  row.subSecond[0] = kBreakerNominal;
  struct Case { int pending; int page; double nameY; bool heading; const char* why; };
  const Case kCases[] = {
      {0, 1, 4.5, false, "225 + 13 + 10 fits: on this sheet, under the device"},
      {20, 2, 242.5, true, "225 + 20 + 13 + 10 does not: the next sheet's top"},
  };
  for (const Case& c : kCases) {
    ClearSheet();
    chartix::DeviceSheetCursor& cursor = chartix::DeviceSheets();
    cursor = chartix::DeviceSheetCursor();
    cursor.fieldIndex = 0;
    cursor.page = 1;
    cursor.y = 225;
    cursor.pending = c.pending;
    chartix::WriteEntryDataColumn(row, 20, true, kMasterUnit);
    EXPECT_EQ(cursor.page, c.page) << c.why;
    const std::vector<recordgroups::PageRecord> texts = Texts();
    EXPECT_EQ(TextAt(texts, 21.5, c.nameY), "Breaker") << c.why;
    EXPECT_EQ(At(texts, -6.5, 242.5) != nullptr, c.heading) << c.why;
  }
}

// On the sheet: an entry whose data column ends below its 50-mm drawing moves the drawing down so
// that it ends level with the data (20 lines end at 185.5: the drawing from y 12, F1's line at 178
// in place of 180), and the quantity of the next entry stands under it.
TEST_F(DeviceDataColumnTest, ADataColumnTallerThanTheDrawingMovesTheDrawingDown) {
  settings.UseCostDataDescription = 1;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line\r\n";
  CostData(text, "");
  std::vector<chartix::DeviceTableRow> rows(3);
  for (chartix::DeviceTableRow& r : rows) {
    r = {};
    r.field = 1;
    r.place = 1;
    r.device = 1;
    r.type = kBreakerType;
    r.nominal = kBreakerNominal;
  }
  rows[1].type = 5;  // another type: an entry of its own
  chartix::DeviceTableRows table;
  table.rows = rows.data();
  table.count = 2;
  table.room = 3;
  ond->OperationRunFlag = 1;
  ASSERT_EQ(chartix::WriteDeviceTableSheets(table), 1);
  LoadPlanPage(1);
  const std::vector<recordgroups::PageRecord> texts = Texts();
  const std::string sign = settings.device_sign > ' ' ? std::string(1, settings.device_sign) : std::string();
  EXPECT_EQ(TextAt(texts, 21.5, 242.5 - 19 * 3), "line") << "the description's last line";
  EXPECT_EQ(TextAt(texts, 146.5, 178), sign + "F1") << "the device line under the moved drawing";
  EXPECT_EQ(TextAt(texts, 175, 245 - 72 - 2.5), "1") << "the next entry after the 10-mm line";
}

}  // namespace
}  // namespace chartixtest
