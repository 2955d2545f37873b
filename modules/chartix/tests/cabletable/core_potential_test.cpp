// The potential of a cable core: the placed potential at the core's first point, the net of the
// wire point at its second point or third cell, the failures with their report messages, a failing
// database layer, and the composed display names.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/potential_fixture.h>

#include "cabletable/core_potential.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"

namespace {

class CorePotential : public testsupport::PotentialFixture {
 protected:
  void SetUp() override {
    PotentialFixture::SetUp();
    strcpy(common::Stores().fieldTable.field_ids[2], "F3");
    // Core 0 of the loaded cable: its mark on page 3 at column 23, row 10 (115, 195), its wire
    // ends at column 24, row 10 of page 3 (120, 195) and column 25, row 10 of page 4 (125, 195).
    common::CableFile().record = CableRecordBuffer();
    common::CableFile().record.record.core_count = 3;
    CableCoreRecord& c = common::CableFile().record.cores[0];
    c.used = 1;
    c.mark_page = 3;
    c.mark_column = 23;
    c.mark_row = 10;
    c.end_a_page = 3;
    c.end_a_column = 24;
    c.end_a_row = 10;
    c.end_b_page = 4;
    c.end_b_column = 25;
    c.end_b_row = 10;
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Cores.txt", "Cores"), 0);
  }
  void TearDown() override {
    CloseErrorReport();
    PotentialFixture::TearDown();
  }
  static void Placed(const std::string& name, int page, double x, double y, int net = -1) {
    Exec("INSERT INTO POT_POTENTIAL (NAME, PLANTYPE, POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID) VALUES ('" +
         name + "', 'LOGICAL', 3, " + std::to_string(page) + ", " + std::to_string(x) + ", " + std::to_string(y) +
         ", " + std::to_string(net) + ")");
  }
  static void WireAt(int page, double x, double y, int net) {
    Exec("INSERT INTO POT_WIRE_POINT (PLANTYPE, POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID) VALUES ('LOGICAL', 3, " +
         std::to_string(page) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(net) + ")");
  }
  std::string ClosedReport() {
    CloseErrorReport();
    std::ifstream in(root->Host("Cores.txt"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  static std::string Tag(int code) {
    char tag[16];
    snprintf(tag, sizeof tag, ":[%4i]: ", code);
    return tag;
  }
};

TEST_F(CorePotential, EachFindingGivesItsNameOrItsFailureWithOneReportMessage) {
  struct Case {
    const char* what;
    void (*rows)();
    int result;
    const char* text;
    int message;  // the one report message, 0 none
  };
  const Case cases[] = {
      {"a net of one name", [] { WireAt(3, 120, 195, 17); AddPotencial("L1", 17); AddPotencial("L1", 17); }, 1, "L1", 0},
      {"no wire point", [] {}, 0, "Not Found", 901},
      {"a wire point on no net", [] { WireAt(3, 120, 195, 0); }, 0, "No Eq!", 904},
      {"a net without potential", [] { WireAt(3, 120, 195, 17); }, 0, "Eq=17", 903},
      {"the third cell on its own page", [] { WireAt(4, 125, 195, 17); AddPotencial("L3", 17); }, 1, "L3", 0},
      {"a wire point of another field", [] {
         Exec("INSERT INTO POT_WIRE_POINT (PLANTYPE, POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID) "
              "VALUES ('LOGICAL', 2, 3, 120, 195, 17)");
         AddPotencial("L1", 17);
       }, 0, "Not Found", 901},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Exec("DELETE FROM POT_POTENTIAL; DELETE FROM POT_WIRE_POINT;");
    c.rows();
    ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Cores.txt", "Cores"), 0);
    std::string text;
    EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, true), c.result);
    EXPECT_EQ(text, c.text);
    const std::string report = ClosedReport();
    for (int code : {901, 902, 903, 904})
      EXPECT_EQ(Count(report, Tag(code)), code == c.message ? 1 : 0) << code << "\n" << report;
    // The message locates the core's first point: page 3, column 23, row 10.
    if (c.message) {
      EXPECT_NE(report.find(";3;115.00;195.00"), std::string::npos) << report;
    }
  }
}

TEST_F(CorePotential, APotentialPlacedAtTheFirstPointComesBackWithoutAWirePointQuery) {
  Placed("L1", 3, 115, 195);
  WireAt(3, 120, 195, 17);
  AddPotencial("L9", 17);
  StartStatementLog();
  std::string text;
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, true), 1);
  StopStatementLog();
  EXPECT_EQ(text, "L1");
  ASSERT_EQ(statementLog.size(), 1u);
  EXPECT_NE(statementLog[0].find("POS_X=115.0"), std::string::npos) << statementLog[0];
  EXPECT_NE(statementLog[0].find("POS_Y=195.0"), std::string::npos) << statementLog[0];
  for (const std::string& s : statementLog) EXPECT_EQ(s.find("POT_WIRE_POINT"), std::string::npos) << s;
}

TEST_F(CorePotential, TwoNamesOfOneNetGiveTheFirstAndOneMessageWithALinePerOtherName) {
  WireAt(3, 120, 195, 17);
  AddPotencial("L1", 17);
  AddPotencial("L2", 17);
  AddPotencial("L1", 17);
  AddPotencial("L3", 17);
  std::string text;
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, true), 1);
  EXPECT_EQ(text, "L1");
  const std::string report = ClosedReport();
  EXPECT_EQ(Count(report, Tag(902)), 1) << report;
  EXPECT_EQ(Count(report, "   L1   <--->   L2"), 1) << report;
  EXPECT_EQ(Count(report, "   L1   <--->   L3"), 1) << report;
  EXPECT_EQ(Count(report, "<--->"), 2) << "an equal name gives no line: " << report;
}

TEST_F(CorePotential, WithoutTheReportFlagNothingIsReported) {
  WireAt(3, 120, 195, 17);
  AddPotencial("L1", 17);
  AddPotencial("L2", 17);
  std::string text;
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, false), 1);
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 1, &text, false), 0) << "core 1 has no points";
  const std::string report = ClosedReport();
  for (int code : {901, 902, 903, 904}) EXPECT_EQ(Count(report, Tag(code)), 0) << report;
  EXPECT_EQ(report.find("<--->"), std::string::npos) << report;
}

TEST_F(CorePotential, AFailingDatabaseBecomesAReportLineAndNeverLeavesTheLookup) {
  Exec("DROP TABLE POT_WIRE_POINT");
  std::string text;
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, true), 0);
  EXPECT_EQ(text, "Not Found");
  Exec("ALTER TABLE POT_POTENTIAL RENAME TO POT_GONE");
  EXPECT_EQ(chartix::GetCableCorePotential(3, -1, -1, 0, &text, true), 0);
  const std::string report = ClosedReport();
  EXPECT_EQ(Count(report, "Get Cable Core Potencial: "), 2) << report;
  EXPECT_EQ(Count(report, "Get Cable Core Potencial by Definition point: "), 1) << report;
  EXPECT_EQ(Count(report, Tag(901)), 0) << "the failure is not a missing point: " << report;
}

TEST_F(CorePotential, AnotherCableIsLoadedFromItsFileAndItsCoresCountFromOne) {
  std::string text = "x";
  // No cable file of place 7 in field 5: nothing is loaded, nothing looked up.
  StartStatementLog();
  EXPECT_EQ(chartix::GetCableCorePotential(5, 7, 1, 1, &text, true), 0);
  StopStatementLog();
  EXPECT_EQ(text, "Not Found");
  EXPECT_TRUE(statementLog.empty());
  EXPECT_EQ(settings.current_field, 3) << "the field number is put back";
}

TEST(ComposePotentialName, TheFlagsPutTheFieldOrThePrefixBeforeOrAfterTheName) {
  struct Case {
    int flags;
    const char* prefix;
    int field;
    const char* name;
  };
  strcpy(common::Stores().fieldTable.field_ids[0], "F1");
  const Case cases[] = {
      {0x1, "", 1, "F1-L1"},    {0x2, "", 1, "L1-F1"},     {0x0, "PX", 1, "L1"},
      {0x9, "PX", 1, "PX-L1"},  {0xA, "PX", 1, "L1-PX"},   {0x0, "", 1, "L1"},
  };
  for (const Case& c : cases) {
    potentials::Potencial p;
    p.id = 5;
    p.name = "L1";
    p.prefixCode = c.flags;
    p.prefix = c.prefix;
    p.prefixField = c.field;
    EXPECT_EQ(chartix::ComposePotentialName(p), c.name) << c.flags << " " << c.prefix;
  }
  common::Stores().fieldTable.field_ids[0][0] = 0;
}

}  // namespace
