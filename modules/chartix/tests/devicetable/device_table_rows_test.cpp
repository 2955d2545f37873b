// The device-table rows of a field: what the collection reports (802 a designation met twice at a
// place, 803 a device whose record cannot be read, 810 a manufacturer past the 48th, 811 the
// devices a full table leaves out), which devices it lists (places in use with an order number,
// placed parts unless the unplaced ones are asked for), the type numbers per manufacturer in
// numeric order of their names, and the rows of one structure gathered.
#include <string.h>

#include <string>
#include <vector>

#include "chart_fixture.h"
#include "common/masterdata/element_lists.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "devicetable/device_table_rows.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using testsupport::ChartDevice;

ChartDevice Breaker(const char* designation, const char* maker = "") {
  ChartDevice d;
  d.designation = designation;
  d.type = 4;
  d.nominal = 3;
  d.maker = maker;
  return d;
}

struct Collected {
  std::vector<chartix::DeviceTableRow> rows;
  int leftOut = 0;
  std::string report;
};

class DeviceTableRows : public ChartFixture {
 protected:
  // The field written, the module entered, the rows collected and sorted into a table of the run's
  // size (nothing may be written past it) with the report open around it.
  Collected Collect(const std::vector<ChartDevice>& devices, chartix::RowSwitches switches = {}) {
    WriteField(devices);
    Enter();
    ReportsOn();
    Collected out;
    EXPECT_EQ(OpenErrorReport(nullptr, 1, "Tables", "Tables"), 0);
    std::vector<chartix::DeviceTableRow> block(chartix::kDeviceTableRowRoom);
    chartix::DeviceTableRows table;
    table.rows = block.data();
    table.room = static_cast<int>(block.size());
    chartix::CollectDeviceTableRows(table, switches);
    chartix::SortDeviceTableRows(table, switches);
    CloseErrorReport();
    out.rows.assign(block.begin(), block.begin() + table.count);
    out.leftOut = table.leftOut;
    out.report = Report();
    Close();
    return out;
  }
  static std::vector<std::string> Designations(const Collected& c) {
    std::vector<std::string> out;
    for (const chartix::DeviceTableRow& r : c.rows) out.push_back(r.designation);
    return out;
  }
};

TEST_F(DeviceTableRows, ADesignationTwiceAtOnePlaceIsReportedOnceAndBothAreListed) {
  const Collected c = Collect(testsupport::ChartFacilityDevices(0, 1));
  EXPECT_EQ(Designations(c), (std::vector<std::string>{"X1", "F1", "F2", "F1"})) << "the typeless row first";
  EXPECT_EQ(ReportCount(c.report, 802), 1) << c.report;
  const size_t at = c.report.find(":[ 802]: ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(c.report.find("Azonos jel\xf6l\xe9s: F1", at), std::string::npos) << "string 158 and the designation";
  EXPECT_EQ(c.rows[0].typeNumber, -1);
  EXPECT_EQ(c.rows[1].typeNumber, c.rows[2].typeNumber) << "one type and nominal, one number";
  EXPECT_EQ(c.rows[1].field, 1);
  EXPECT_EQ(c.rows[1].place, 1);
}

TEST_F(DeviceTableRows, WhichDevicesAreListed) {
  ChartDevice atPanel1 = Breaker("F1"), atPanel2 = Breaker("F1");
  atPanel1.panel = 1;
  atPanel2.panel = 2;
  ChartDevice atTa2 = Breaker("F7");
  atTa2.place = 2;
  ChartDevice unplaced = Breaker("F8");
  unplaced.placed = false;
  struct Case {
    const char* why;
    std::vector<ChartDevice> devices;
    chartix::RowSwitches switches;
    size_t rows;
    int duplicates;
  };
  chartix::RowSwitches gost, all, unplacedToo;
  gost.gost = true;
  all.listAllPlaces = true;
  unplacedToo.listUnplaced = true;
  const Case cases[] = {
      {"equal designations at two panels", {atPanel1, atPanel2}, {}, 2, 1},
      {"under GOST the panels must be equal too", {atPanel1, atPanel2}, gost, 2, 0},
      {"a place with order number 0", {atTa2}, all, 0, 0},
      {"a device none of whose parts is placed", {unplaced}, {}, 0, 0},
      {"... listed when the unplaced ones are asked for", {unplaced}, unplacedToo, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    chartix::State() = chartix::ModuleState();
    host->window_proc_slot = testsupport::RecordingHostProc;
    const Collected got = Collect(c.devices, c.switches);
    EXPECT_EQ(got.rows.size(), c.rows);
    EXPECT_EQ(ReportCount(got.report, 802), c.duplicates) << got.report;
  }
}

// A device whose record is gone, or whose record read fails (Tabulon's injected read fault on the
// field store, the first that hits F2's record): 803, and F2 gives no row.
TEST_F(DeviceTableRows, AnUnreadableRecordIsReportedAndGivesNoRow) {
  WriteField({Breaker("F1"), Breaker("F2")});
  Enter();
  ReportsOn();
  std::vector<chartix::DeviceTableRow> block(chartix::kDeviceTableRowRoom);
  auto collect = [&]() {
    chartix::DeviceTableRows table;
    table.rows = block.data();
    table.room = static_cast<int>(block.size());
    EXPECT_EQ(OpenErrorReport(nullptr, 1, "Tables", "Tables"), 0);
    chartix::CollectDeviceTableRows(table, {});
    CloseErrorReport();
    std::vector<std::string> listed;
    for (int i = 0; i < table.count; ++i) listed.push_back(table.rows[i].designation);
    return listed;
  };
  ASSERT_EQ(collect(), (std::vector<std::string>{"F1", "F2"}));
  bool hit = false;
  for (int k = 1; k <= 64 && !hit; ++k) {
    tabulon::testing::FailRead(common::Stores().fieldUnit, k);
    const std::vector<std::string> listed = collect();
    tabulon::testing::FailRead(common::Stores().fieldUnit, 0);
    if (listed != std::vector<std::string>{"F1"}) continue;
    hit = true;
    EXPECT_EQ(ReportCount(Report(), 803), 1) << Report();
  }
  EXPECT_TRUE(hit) << "a read fault that hits F2's record";

  ASSERT_GE(DataBaseDeleteElem(common::Stores().fieldUnit, 3, 2), 0);
  EXPECT_EQ(collect(), std::vector<std::string>{"F1"}) << "the record gone, its register item kept";
  EXPECT_EQ(ReportCount(Report(), 803), 1) << Report();
}

TEST_F(DeviceTableRows, ManufacturersNumberInTheNumericOrderOfTheirNames) {
  const Collected c = Collect({Breaker("F1", "M10"), Breaker("F2", "M2"), Breaker("F3", "M10")});
  ASSERT_EQ(c.rows.size(), 3u);
  // Within the place the rows stand by their type numbers: M2's first.
  EXPECT_EQ(Designations(c), (std::vector<std::string>{"F2", "F1", "F3"}));
  EXPECT_LT(c.rows[0].typeNumber, c.rows[1].typeNumber);
  EXPECT_EQ(c.rows[1].typeNumber, c.rows[2].typeNumber);
}

TEST_F(DeviceTableRows, AManufacturerPastTheFortyEighthIsReportedForEachOfItsRows) {
  std::vector<ChartDevice> devices;
  for (int m = 1; m <= 48; ++m) devices.push_back(Breaker(("F" + std::to_string(m)).c_str(), ("M" + std::to_string(m)).c_str()));
  devices.push_back(Breaker("Q1", "M49"));
  devices.push_back(Breaker("Q2", "M49"));
  const Collected c = Collect(devices);
  ASSERT_EQ(c.rows.size(), 50u);
  EXPECT_EQ(ReportCount(c.report, 810), 2) << c.report;
  for (const chartix::DeviceTableRow& r : c.rows) {
    if (strcmp(r.manufacturer, "M49") == 0)
      EXPECT_EQ(r.typeNumber, -1) << r.designation;
    else
      EXPECT_GT(r.typeNumber, 0) << r.designation;
  }
}

// A field holds more devices than the run's row table: the table takes what it has room for and
// says how many were left out, and nothing is written past it (the sanitizer build runs this).
TEST_F(DeviceTableRows, AFullTableStopsAtItsLastRowAndCountsTheDevicesLeftOut) {
  const Collected c = Collect(testsupport::ChartFacilityDevices(3296, 8));
  EXPECT_EQ(c.rows.size(), static_cast<size_t>(chartix::kDeviceTableRowsUsed));
  EXPECT_EQ(c.leftOut, 3300 - chartix::kDeviceTableRowsUsed);
  EXPECT_EQ(ReportCount(c.report, 811), 1) << c.report.substr(0, 2000);
  EXPECT_NE(c.report.find(std::to_string(3300 - chartix::kDeviceTableRowsUsed)), std::string::npos);
}

// Rows of one place, type and nominal: the structure met first stands together, then the others;
// typeless rows never merge.
TEST(DeviceTableGathering, TheStructureMetFirstStandsTogether) {
  std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
  Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
  common::Module().ond = ond;
  ond->OperationRunFlag = 1;
  auto row = [](const char* designation, int type, int sub) {
    chartix::DeviceTableRow r;
    memset(&r, 0, sizeof r);
    r.field = 1;
    r.place = 1;
    r.type = static_cast<int16_t>(type);
    r.nominal = 3;
    snprintf(r.designation, sizeof r.designation, "%s", designation);
    r.subFirst[0] = static_cast<int16_t>(sub);
    r.subSecond[0] = 1;
    return r;
  };
  std::vector<chartix::DeviceTableRow> block = {row("A", 4, 7), row("B", 4, 8), row("C", 4, 7), row("D", 4, 8),
                                                row("E", 4, 7), row("T1", -1, 7), row("T2", -1, 8), row("T3", -1, 7)};
  block.resize(block.size() + 1);  // the scratch row of the moves
  chartix::DeviceTableRows table;
  table.rows = block.data();
  table.count = static_cast<int>(block.size()) - 1;
  table.room = static_cast<int>(block.size());
  chartix::GatherEqualStructureRows(table, {});
  std::string order;
  for (int i = 0; i < table.count; ++i) order += std::string(table.rows[i].designation) + " ";
  EXPECT_EQ(order, "A C E B D T1 T2 T3 ");

  // Under GOST a row whose sub-devices are the group's in another order joins the group and takes
  // its order; one with other sub-devices does not.
  auto two = [&row](const char* designation, int first, int second) {
    chartix::DeviceTableRow r = row(designation, 4, first);
    r.subFirst[1] = static_cast<int16_t>(second);
    r.subSecond[1] = 1;
    return r;
  };
  block = {two("A", 7, 8), two("X", 7, 9), two("P", 8, 7), two("Y", 7, 9)};
  block.resize(block.size() + 1);
  table.rows = block.data();
  table.count = 4;
  table.room = 5;
  chartix::RowSwitches gost;
  gost.gost = true;
  chartix::GatherEqualStructureRows(table, gost);
  order.clear();
  for (int i = 0; i < table.count; ++i) order += std::string(table.rows[i].designation) + " ";
  EXPECT_EQ(order, "A P X Y ");
  EXPECT_EQ(table.rows[1].subFirst[0], 7) << "the joined row in the group's order";
  EXPECT_EQ(table.rows[1].subFirst[1], 8);
  common::Module().ond = nullptr;
}

}  // namespace
}  // namespace chartixtest

namespace chartixtest {
namespace {

#pragma pack(push, 1)
struct CatalogueName {
  int16_t element;
  char name[37];
};
struct CatalogueType {
  int16_t element;
  char name[37];
  int32_t flags;
};
struct CatalogueNominal {
  int16_t element;
  char text[63];
  int32_t flags;
};
#pragma pack(pop)

// The project's device master (unit 2) lists, in catalogue order, the type B10 (element 5) without
// nominals and C16 (element 4) with the nominals 3 and 7: the index and the numbers follow it.
TEST_F(DeviceTableRows, ByCatalogueTheTypesNumberInTheCatalogueOrder) {
  ASSERT_GE(DataBaseUnitOpen(2, kDeviceMaster, 1), 0);
  ASSERT_TRUE(common::WriteElementList<CatalogueName>(2, 0, 1, {{2, "Rel\xe9k"}}, "NameList_V10.0", 15));
  ASSERT_TRUE(common::WriteElementList<CatalogueName>(2, 0, 2, {{1, "Kapcsol\xf3k"}}, "NameList_V10.0", 15));
  ASSERT_TRUE(common::WriteElementList<CatalogueName>(2, 1, 1, {{2, "Breaker"}}, "NameList_V10.0", 15));
  ASSERT_TRUE(common::WriteElementList<CatalogueType>(2, 2, 2, {{5, "B10", 0}, {4, "C16", 0}}, "TypeList_V10.0", 15));
  ASSERT_TRUE(common::WriteElementList<CatalogueNominal>(2, 3, 5, {}, "NominalList_V10.0", 18));
  ASSERT_TRUE(common::WriteElementList<CatalogueNominal>(2, 3, 4, {{3, "16A", 0}, {7, "20A", 0}}, "NominalList_V10.0", 18));
  ond->OperationRunFlag = 1;
  const std::vector<chartix::TypeIndexPair> index = chartix::BuildMasterTypeIndex("<L\xe9tes\xedtm\xe9ny>", 2, false);
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].type, 5);
  EXPECT_EQ(index[0].nominal, -1);
  EXPECT_EQ(index[1].nominal, 3);
  EXPECT_EQ(index[2].nominal, 7);

  std::vector<chartix::DeviceTableRow> block(4);
  memset(block.data(), 0, block.size() * sizeof block[0]);
  const int16_t nominals[3] = {7, 3, 9};
  for (int i = 0; i < 3; ++i) {
    block[i].field = block[i].place = 1;
    block[i].type = 4;
    block[i].nominal = nominals[i];
  }
  chartix::DeviceTableRows table;
  table.rows = block.data();
  table.count = 3;
  table.room = 4;
  chartix::RowSwitches byCatalogue;
  byCatalogue.byCatalogue = true;
  chartix::NumberDeviceTypes(table, byCatalogue);
  DataBaseUnitClose(2);
  EXPECT_EQ(table.rows[0].typeNumber, -1) << "a pair not in the catalogue stays in front";
  EXPECT_EQ(table.rows[1].typeNumber, 2);
  EXPECT_EQ(table.rows[2].typeNumber, 3);
}

}  // namespace
}  // namespace chartixtest
