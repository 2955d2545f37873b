// A full analysis run with potential numbering on, in the stand-in host: the run walks the analysis
// facility's pages, merges and names the nets and saves them into the project database, which the
// sqlite3 program then reads: whole, the nets with ids 1..n, the wire points and wires from 1, the
// facility's potential named by its net; a second identical run leaves every potential row as it was.
#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <string>

#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

std::string SqliteProgram(const std::string& file, const std::string& sql) {
  const std::string command = "sqlite3 '" + file + "' \"" + sql + "\" 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

std::string ProjectDatabaseFile(const testsupport::ScratchRoot& root) {
  for (const auto& e : std::filesystem::recursive_directory_iterator(root.Host("ZarvoWin32/Projects")))
    if (e.path().extension() == ".sqlite") return e.path().string();
  return std::string();
}

const char* const kNumberingRun =
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraSetPotentialModel 1 = 1\n"
    "command 31999\n"
    "dialog ApplDialogBox check 1705 1 check 1706 1 text 1707 Demo check 32120 0 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n"
    "stop\n";

TEST(AnalyraPotentialsInTheHost, AFullRunNumbersThePotentialsIntoTheProjectDatabase) {
  const std::string missing =
      testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script", analyratest::FacilityMade("SchemoraMakeAnalysisFacility") +
                                    kNumberingRun);
  ASSERT_TRUE(testsupport::RunHostScript(root));
  const std::string db = ProjectDatabaseFile(root);
  ASSERT_FALSE(db.empty());
  EXPECT_EQ(SqliteProgram(db, "PRAGMA integrity_check;"), "ok\n");
  // The facility's 14 nets, 37 wire points and 24 wires, each table numbered from 1.
  EXPECT_EQ(SqliteProgram(db, "SELECT COUNT(*), MIN(ID), MAX(ID) FROM POT_EQUAL;"), "14|1|14\n");
  EXPECT_EQ(SqliteProgram(db, "SELECT COUNT(*), MIN(ID), MAX(ID) FROM POT_WIRE_POINT;"), "37|1|37\n");
  EXPECT_EQ(SqliteProgram(db, "SELECT COUNT(*), MIN(ID), MAX(ID) FROM POT_WIRE;"), "24|1|24\n");
  // The bus-wire nets keep their names (kind 3); the unnamed ones were numbered "0<n>" and then
  // named after their signs where they have one.
  EXPECT_EQ(SqliteProgram(db, "SELECT NAME, MAIN_GROUP_ID FROM POT_EQUAL WHERE ID IN (1, 2, 4, 12);"),
            "L1|3\nN|3\n02|0\n010|0\n");
  // Each potential names its net: "L1" the bus wire's, "K100" the net it gave its name to.
  EXPECT_EQ(SqliteProgram(db, "SELECT P.NAME, E.NAME FROM POT_POTENTIAL P JOIN POT_EQUAL E ON "
                              "E.ID = P.POT_EQUAL_ID WHERE P.ID IN (9001, 9005) ORDER BY P.ID;"),
            "K100|K100\nL1|L1\n");
  // Every wire joins two stored points.
  EXPECT_EQ(SqliteProgram(db, "SELECT COUNT(*) FROM POT_WIRE W WHERE NOT EXISTS (SELECT 1 FROM POT_WIRE_POINT P "
                              "WHERE P.ID = W.FIRST_POINT_ID) OR NOT EXISTS (SELECT 1 FROM POT_WIRE_POINT P WHERE "
                              "P.ID = W.END_POINT_ID);"),
            "0\n");
  const std::string rows = SqliteProgram(db, "SELECT * FROM POT_EQUAL; SELECT * FROM POT_WIRE_POINT; SELECT * FROM POT_WIRE; "
                                      "SELECT * FROM POT_POTENTIAL;");
  root.WriteFile("test.script", std::string("clock 2024-02-12 10:00:00\nstrict on\n") + kNumberingRun);
  ASSERT_TRUE(testsupport::RunHostScript(root));
  EXPECT_EQ(SqliteProgram(db, "SELECT * FROM POT_EQUAL; SELECT * FROM POT_WIRE_POINT; SELECT * FROM POT_WIRE; "
                       "SELECT * FROM POT_POTENTIAL;"),
            rows);
}

}  // namespace
