// The save of a run's result into the project database: the rebuilt tables and their ids, the
// compared potential rows (unchanged, changed, flagged by the sign pass, gone from the analysed
// field, kept for another field), damaged rows, a failure that rolls everything back, the
// entities' statements and a save killed in the middle.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <testsupport/kill_rounds.h>

#include "common/lists/field_groups.h"
#include "potentials/potential_merge.h"
#include "potentials/potential_save.h"
#include "potentials/wire_entity.h"
#include "sign_records.h"

namespace analyra {
namespace {

// Runs SavePotentialData against a real project database and compares the tables, the report and
// the sent statements with what was laid out. A test puts old rows in with Row or Exec, fills the
// shared run lists through Net, Point, LayResult or SignOfRow, and then saves. The lists count
// nets and points from 0 while the tables count their ids from 1, so list index 0 becomes row 1.
// Stored rows that no sign in the lists claims are the ones the save deletes or marks.
class SaveTest : public SignRunTest {
 protected:
  void SetUp() override {
    SignRunTest::SetUp();
    for (int f = 0; f < 5; ++f) common::Stores().descriptions.field_state[f] = 2;
  }
  void TearDown() override {
    // The descriptions are a store shared by all tests, so the states set above must not outlive
    // this one.
    for (int f = 0; f < 5; ++f) common::Stores().descriptions.field_state[f] = 0;
    SignRunTest::TearDown();
  }
  // The kind goes into nameState and comes out of the save as MAIN_GROUP_ID: Net("L1", 3) is
  // stored as 1:L1:3:0.
  static void Net(const char* name, int kind) {
    EqualNetRecord net;
    memset(&net, 0, sizeof net);
    strcpy(net.name, name);
    net.nameState = kind;
    RunLists().nets.Append(net);
  }
  // Takes the 0-based index of the net in the list, unlike a sign's equalId, which is 1-based
  // here.
  static void Point(int net, double x) {
    PotentialPoint p;
    memset(&p, 0, sizeof p);
    p.net = net;
    p.field = 3;
    p.page = 2;
    p.x = x;
    p.y = 100;
    RunLists().points.Append(p);
  }
  // Two nets, three points, two wires.
  static void LayResult() {
    Net("L1", 3);
    Net("01", 0);
    Point(0, 10);
    Point(0, 20);
    Point(1, 30);
    // The connections name points by list index: 0 to 1 is stored as the point ids 1 and 2.
    AddPotentialConnection(kConnectionWire, 0, 1);
    AddPotentialConnection(kConnectionCore, 1, 2);
  }
  // A sign of the stored row, equal to it in every compared value.
  potentials::PotencialSignRecord SignOfRow(int id) {
    potentials::PotencialSignRecord r;
    // The main group is not read from the row; the zero set here agrees with the MAIN_GROUP_ID 0
    // that Row writes.
    memset(&r, 0, sizeof r);
    strcpy(r.name, Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)).c_str());
    r.state = static_cast<int32_t>(Int("SELECT STATE FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)));
    r.equalId = static_cast<int32_t>(Int("SELECT POT_EQUAL_ID FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)));
    r.number = static_cast<int16_t>(Int("SELECT NUMBER FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)));
    r.positionField = static_cast<int32_t>(Int("SELECT POS_FIELD FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)));
    r.positionPage = static_cast<int32_t>(Int("SELECT POS_PAGE FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)));
    r.positionX = Real("SELECT POS_X FROM POT_POTENTIAL WHERE ID=" + std::to_string(id));
    r.positionY = Real("SELECT POS_Y FROM POT_POTENTIAL WHERE ID=" + std::to_string(id));
    r.id = id;
    return r;
  }
  // Writes a row at page 2, position 50, 200, with main group and number 0. The defaults give it
  // state 1 and net 1, so a single Net call is enough for its net to exist.
  void Row(int id, const char* name, int field, int state = 1, int net = 1) {
    Exec("INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, POT_EQUAL_ID, MAIN_GROUP_ID, NUMBER, POS_FIELD, "
         "POS_PAGE, POS_X, POS_Y) VALUES (" + std::to_string(id) + ", '" + name + "', " + std::to_string(state) +
         ", 'LOGICAL', " + std::to_string(net) + ", 0, 0, " + std::to_string(field) + ", 2, 50, 200)");
  }
  // Every row of the potential tables, as text.
  std::string Tables() {
    std::string out;
    for (const char* t : {"POT_EQUAL", "POT_WIRE_POINT", "POT_WIRE", "POT_POTENTIAL"}) {
      // Sorting by ID makes two snapshots comparable even when rows were deleted and written again
      // in between.
      common::SqliteStatement s(0, (std::string("SELECT * FROM ") + t + " ORDER BY ID").c_str());
      out += std::string(t) + ":";
      while (s.ok() && s.Step() == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s.get()); ++c) {
          const unsigned char* v = sqlite3_column_text(s.get(), c);
          // A NULL gets its own text, so that it differs from an empty string in the comparison.
          out += v ? reinterpret_cast<const char*>(v) : "<null>";
          out += "|";
        }
        out += ";";
      }
      out += "\n";
    }
    return out;
  }
};

TEST_F(SaveTest, TheTablesAreRebuiltWithIdsFromOneWhateverTheyHeld) {
  // The old ids lie far above 1, so numbering that went on from them would show up as 51, 71 or
  // 91.
  Exec("INSERT INTO POT_EQUAL (ID, NAME, STATE, MAIN_GROUP_ID) VALUES (50, 'OLD', 0, 0)");
  Exec("INSERT INTO POT_WIRE_POINT (ID, STATE, POT_EQUAL_ID) VALUES (70, 0, 50)");
  Exec("INSERT INTO POT_WIRE (ID, NAME, STATE, FIRST_POINT_ID, END_POINT_ID) VALUES (90, 'WIRE', 0, 70, 70)");
  LayResult();
  ASSERT_EQ(SavePotentialData(), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_EQUAL"), 2);
  EXPECT_EQ(Text("SELECT GROUP_CONCAT(ID || ':' || NAME || ':' || MAIN_GROUP_ID || ':' || STATE, ' ') FROM POT_EQUAL"),
            "1:L1:3:0 2:01:0:0");
  // The first entry reads as point id 1, net id 1, field 3, page 2, x 10. The third point was laid
  // on net index 1 and therefore names net id 2.
  EXPECT_EQ(Text("SELECT GROUP_CONCAT(ID || ':' || POT_EQUAL_ID || ':' || POS_FIELD || ':' || POS_PAGE || ':' || "
                 "POS_X, ' ') FROM POT_WIRE_POINT"),
            "1:1:3:2:10.0 2:1:3:2:20.0 3:2:3:2:30.0");
  EXPECT_EQ(Text("SELECT GROUP_CONCAT(ID || ':' || NAME || ':' || FIRST_POINT_ID || ':' || END_POINT_ID, ' ') "
                 "FROM POT_WIRE"),
            "1:WIRE:1:2 2:CORE:2:3");
  // A run without wires leaves the point and wire tables empty.
  ClearListsAtRunEnd();
  Net("L1", 3);
  ASSERT_EQ(SavePotentialData(), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_WIRE_POINT") + Int("SELECT COUNT(*) FROM POT_WIRE"), 0);
  // The save before used the ids 1 and 2, and the numbering still starts again at 1.
  EXPECT_EQ(Int("SELECT ID FROM POT_EQUAL"), 1);
}

TEST_F(SaveTest, UnchangedRowsSendNoUpdateAndSignPassFlagsAreStoredAsConflicts) {
  Row(7, "L1", 3);
  Row(8, "L2", 3);
  // Stored with state 4 already, so only the flag added by the sign pass makes this row differ.
  Row(9, "L3", 3, 4);
  Net("L1", 3);
  RunLists().signs.Append(SignOfRow(7));
  potentials::PotencialSignRecord renamed = SignOfRow(8);
  strcpy(renamed.name, "L2new");
  RunLists().signs.Append(renamed);
  potentials::PotencialSignRecord flagged = SignOfRow(9);
  // Flag 16 is how the sign pass marks its finding; the save turns it into 8 and keeps the other
  // bits, so 20 becomes 12.
  flagged.state = 16 | 4;
  RunLists().signs.Append(flagged);
  StartStatementLog();
  ASSERT_EQ(SavePotentialData(), 0);
  StopStatementLog();
  int updates = 0;
  // The search from position 0 accepts only statements that begin with the UPDATE, not those that
  // contain it further on.
  for (const std::string& s : statementLog)
    if (s.rfind("UPDATE POT_POTENTIAL", 0) == 0) {
      ++updates;
      EXPECT_EQ(s.find("WHERE ID=7"), std::string::npos) << s;
    }
  // One update for the new name of row 8 and one for the changed state of row 9.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=8"), "L2new");
  EXPECT_EQ(Int("SELECT STATE FROM POT_POTENTIAL WHERE ID=9"), 8 | 4);
  // The record in the list is converted too, so list and table agree after the save.
  EXPECT_EQ(RunLists().signs[2].state, 8 | 4);
}

TEST_F(SaveTest, AnUnfoundRowIsDeletedInTheAnalysedFieldAndKeptForAnotherExistingField) {
  Row(7, "L1", 3);   // the analysed field
  Row(8, "K1", 4);   // another field that exists
  Row(9, "K2", 4);
  Row(10, "Z1", 9);  // a field that no longer exists
  Net("L1", 3);
  // Arbitrary contents for both forms of the field selection; the save has to hand them back
  // unchanged.
  const uint8_t before[32] = {1, 2, 3};
  memcpy(settings.registry_field_selection, before, sizeof before);
  common::fieldgroups::Selection().selected = 4;
  // No sign was laid, so all four rows count as not found and only their field decides what
  // happens to them.
  ASSERT_EQ(SavePotentialData(), 0);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_POTENTIAL WHERE ID IN (7, 10)"), 0);
  // Kept rows lose their state and their net: state 0 and net id -2, where the deleted ones are
  // reported with -1.
  EXPECT_EQ(Text("SELECT GROUP_CONCAT(STATE || ':' || POT_EQUAL_ID, ' ') FROM POT_POTENTIAL WHERE ID IN (8, 9)"),
            "0:-2 0:-2");
  EXPECT_EQ(CountLines(lines, ":[ 412]:"), 2);
  EXPECT_TRUE(HasLine(lines, "Deleted Potential: [ID=7] [Name=L1] [EqualId=-1]"));
  EXPECT_TRUE(HasLine(lines, "Deleted Potential: [ID=10] [Name=Z1] [EqualId=-1]"));
  // K1 and K2 lie in the same field, and one message with one locator covers both.
  EXPECT_EQ(CountLines(lines, ":[2059]:"), 1);
  EXPECT_EQ(CountLines(lines, "=ME004 [4.]"), 1);
  // The field list's selection is the user's as before.
  EXPECT_EQ(memcmp(settings.registry_field_selection, before, sizeof before), 0);
  EXPECT_EQ(common::fieldgroups::Selection().selected, 4);
  // The selection is a shared object, so it goes back to its default for the tests that follow.
  common::fieldgroups::Selection() = common::fieldgroups::FieldSelection();
}

TEST_F(SaveTest, DamagedRowsGiveOneLineEachWithTheirTextsCut) {
  const std::string longName(100, 'N');
  // A table of another program's making: no NOT NULL, no types kept.
  Exec("CREATE TABLE LOOSE AS SELECT * FROM POT_POTENTIAL WHERE 0");
  // CREATE TABLE AS copies the columns but no constraints or keys, so the copy takes the NULLs and
  // repeated values the real table would refuse.
  Exec("DROP TABLE POT_POTENTIAL");
  Exec("ALTER TABLE LOOSE RENAME TO POT_POTENTIAL");
  // Each row is damaged in its own way: all NULL, a name of 100 characters, no field, a field far
  // out of range, and a state and net id that do not fit into 32 bits.
  Exec("INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, POT_EQUAL_ID, POS_FIELD) VALUES "
       "(20, NULL, NULL, NULL, NULL, 3), (21, '" + longName + "', 1, 'LOGICAL', 1, 3), "
       "(22, 'F', 1, 'LOGICAL', 1, NULL), (23, 'G', 1, 'LOGICAL', 1, 99999), (24, 'H', 99999999999, 'L', "
       "-99999999999, -5), (25, 'P', 1, 'LOGICAL', 1, 3)");
  // SQLite stores the text in a numeric column as it is, and 1e300 is beyond any integer, so
  // reading either must not stop the save.
  Exec("UPDATE POT_POTENTIAL SET POS_X = 'text', POS_PAGE = 1e300 WHERE ID = 25");
  Net("L1", 3);
  ASSERT_EQ(SavePotentialData(), 0);
  const std::vector<std::string> lines = Lines();
  // No sign claims any row, so each of the six is deleted with exactly one line, whatever its
  // values.
  EXPECT_EQ(CountLines(lines, "Deleted Potential: "), 6);
  // The name is cut to 31 characters; the next check makes sure that not even a 32nd gets into the
  // report.
  EXPECT_TRUE(HasLine(lines, "Deleted Potential: [ID=21] [Name=" + longName.substr(0, 31) + "] [EqualId=-1]"));
  EXPECT_FALSE(HasLine(lines, longName.substr(0, 32)));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_POTENTIAL"), 0);
}

TEST_F(SaveTest, AFailedInsertRollsEverythingBackAndCountsAnError) {
  Exec("INSERT INTO POT_EQUAL (ID, NAME, STATE, MAIN_GROUP_ID) VALUES (50, 'OLD', 0, 0)");
  Row(7, "L1", 3);
  LayResult();
  // Taken after all rows are in, so the comparison at the end covers the old net as well as the
  // potential row.
  const std::string before = Tables();
  // Every INSERT into POT_EQUAL is refused at its preparation.
  sqlite3_set_authorizer(
      common::SqlSlot(0).handle,
      [](void*, int action, const char* table, const char*, const char*, const char*) {
        // SQLite passes a null name for some actions, hence the test of the pointer before the
        // comparison.
        return action == SQLITE_INSERT && table && strcmp(table, "POT_EQUAL") == 0 ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  EXPECT_EQ(SavePotentialData(), 1);
  // Removed before the checks, so that later statements on this connection are prepared normally.
  sqlite3_set_authorizer(common::SqlSlot(0).handle, nullptr, nullptr);
  // SQLite is in autocommit mode only while no explicit transaction is open.
  EXPECT_EQ(sqlite3_get_autocommit(common::SqlSlot(0).handle), 1) << "no transaction left open";
  CloseErrorReport();
  const std::vector<std::string> lines = CloseTestReport(*root);
  EXPECT_TRUE(HasLine(lines, "Save Potential data. [002]"));
  EXPECT_EQ(CountLines(lines, ":[2071]:"), 1);
  EXPECT_EQ(Tables(), before);
  // The sqlite3 program reads the same tables from the file.
  const std::string file = sqlite3_db_filename(common::SqlSlot(0).handle, "main");
  CloseSqliteDatabase();
  char command[600];
  // Error output is joined to the normal output, so a complaint of the program would break the
  // comparison below.
  snprintf(command, sizeof command, "sqlite3 '%s' 'PRAGMA integrity_check; SELECT COUNT(*) FROM POT_EQUAL; SELECT NAME FROM POT_EQUAL;' 2>&1",
           file.c_str());
  std::string out;
  if (FILE* p = popen(command, "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  EXPECT_EQ(out, "ok\n1\nOLD\n");
  // Opens the connection again, so that the test ends with the database open as it began.
  ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
}

TEST_F(SaveTest, TheConnectionKeepsItsOwnJournalAndCacheSettingsAfterASaveAndAFailedOne) {
  sqlite3* db = common::SqlSlot(0).handle;
  // Values different from the second half's, so that a setting left over from here cannot pass
  // there.
  Exec("PRAGMA temp_store=FILE");
  Exec("PRAGMA cache_size=-3000");
  LayResult();
  ASSERT_EQ(SavePotentialData(), 0);
  // SQLite answers 1 for FILE, 2 for MEMORY and 0 for DEFAULT.
  EXPECT_EQ(Int("PRAGMA temp_store"), 1);
  // A negative cache size counts KiB and a positive one pages; the sign has to survive as well.
  EXPECT_EQ(Int("PRAGMA cache_size"), -3000);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_WIRE"), 2);
  // A save that fails in its inserts gives them back too.
  Exec("PRAGMA temp_store=DEFAULT");
  Exec("PRAGMA cache_size=500");
  sqlite3_set_authorizer(
      db,
      [](void*, int action, const char* table, const char*, const char*, const char*) {
        // Only the wire insert is refused; the inserts of nets and points are let through.
        return action == SQLITE_INSERT && table && strcmp(table, "POT_WIRE") == 0 ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  EXPECT_EQ(SavePotentialData(), 1);
  sqlite3_set_authorizer(db, nullptr, nullptr);
  EXPECT_EQ(Int("PRAGMA temp_store"), 0);
  EXPECT_EQ(Int("PRAGMA cache_size"), 500);
}

class EntityStatementsTest : public SaveTest {};

TEST_F(EntityStatementsTest, StatementsOfTheAnalysisEntities) {
  analyra::Wire wire;
  wire.name = "W1";
  wire.state = 1;
  wire.firstPointId = 5;
  wire.endPointId = 6;
  StartStatementLog();
  wire.InsertEntityRow(true);
  StopStatementLog();
  ASSERT_FALSE(statementLog.empty());
  // A NULL id lets SQLite choose the key; the insert then puts the chosen one into the object's
  // id, which the next query relies on.
  EXPECT_EQ(statementLog[0], "INSERT INTO POT_WIRE(ID,NAME,STATE,FIRST_POINT_ID,END_POINT_ID) VALUES (NULL,'W1',1,5,6)");
  analyra::Wire zero;
  zero.InsertEntityRow(true);
  // A wire whose point ids were never set stores zeros and not NULL; a NULL would turn the joined
  // text into NULL.
  EXPECT_EQ(Text("SELECT FIRST_POINT_ID || ',' || END_POINT_ID FROM POT_WIRE WHERE ID=" + std::to_string(zero.id)),
            "0,0");
  // Emptied and renumbered: the next wire is row 1.
  wire.DeleteAllRows();
  wire.ResetTableSequence();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_WIRE"), 0);
  wire.InsertEntityRow(true);
  EXPECT_EQ(wire.id, 1);
  // A group condition without a match leaves a reset object; several matches: the first.
  Exec("INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (600, 'G3', 'Three', 3), "
       "(601, 'G3b', 'Later', 3)");
  potentials::Potencial_Group group;
  group.LoadPotencialGroupByCondition(potentials::SqlCondition::Where(potentials::SqlColumn::MainGroupId, 3));
  // Both 600 and 601 match main group 3, and the row with the lower id is taken.
  EXPECT_EQ(group.id, 600);
  EXPECT_EQ(group.mainGroupId, 3);
  group.LoadPotencialGroupByCondition(potentials::SqlCondition::Where(potentials::SqlColumn::MainGroupId, 9));
  // The object still held group 600, so -1 and 0 show that a lookup without a match clears it.
  EXPECT_EQ(group.id, -1);
  EXPECT_EQ(group.mainGroupId, 0);
  // Version 1: nothing is sent, the lookup leaves a reset object.
  group.LoadPotencialGroupByCondition(potentials::SqlCondition::Where(potentials::SqlColumn::MainGroupId, 3));
  // The group was loaded once more just above, so the reset checked below cannot be left over from
  // the lookup for 9.
  const int version = common::SqlSlot(0).versionNumber;
  common::SqlSlot(0).versionNumber = 1;
  StartStatementLog();
  wire.DeleteAllRows();
  wire.ResetTableSequence();
  wire.InsertEntityRow(true);
  group.LoadPotencialGroupByCondition(potentials::SqlCondition::Where(potentials::SqlColumn::MainGroupId, 3));
  StopStatementLog();
  // The slot is shared, and the count at the end needs its real version again.
  common::SqlSlot(0).versionNumber = version;
  EXPECT_TRUE(statementLog.empty());
  EXPECT_EQ(group.id, -1);
  EXPECT_EQ(group.mainGroupId, 0);
  // The one wire inserted before is still there: neither the delete nor the second insert reached
  // the table.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM POT_WIRE"), 1);
}

// Runs the sqlite3 command-line program on the file and returns all it prints, errors included.
// The SQL stands in double quotes, so it may contain single-quoted texts. When the program cannot
// be started the result is empty.
std::string RunSqliteProgram(const std::string& file, const std::string& sql) {
  const std::string command = "sqlite3 '" + file + "' \"" + sql + "\" 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

TEST_F(SaveTest, ASaveKilledDuringItsInsertsLeavesTheTablesOfBefore) {
  Exec("INSERT INTO POT_EQUAL (ID, NAME, STATE, MAIN_GROUP_ID) VALUES (50, 'OLD', 0, 0)");
  Exec("INSERT INTO POT_WIRE_POINT (ID, STATE, POT_EQUAL_ID) VALUES (70, 0, 50)");
  Row(7, "L1", 3);
  const std::string file = sqlite3_db_filename(common::SqlSlot(0).handle, "main");
  // The parent gives up its connection first; the child opens its own, and the file is then read
  // from outside.
  CloseSqliteDatabase();
  const char* counts = "PRAGMA integrity_check; SELECT COUNT(*) FROM POT_EQUAL; SELECT COUNT(*) FROM POT_WIRE_POINT; "
                       "SELECT GROUP_CONCAT(ID) FROM POT_POTENTIAL;";
  const std::string before = RunSqliteProgram(file, counts);
  // Checks the starting state itself, since two equal error texts would also pass the comparison
  // after the kill.
  ASSERT_EQ(before, "ok\n1\n1\n7\n");
  // The child's first round opens the database and lays a result of many points; its second saves
  // it, and the kill falls among its inserts, before the commit.
  const int rounds = testsupport::KillWhileWriting(
      [](int round) {
        // The second round does nothing but save, so whatever it reports is the outcome of the
        // save.
        if (round == 2) return SavePotentialData() == 0;
        if (OpenProjectSqliteDatabase() != 0) return false;
        ClearListsAtRunEnd();
        EqualNetRecord net;
        memset(&net, 0, sizeof net);
        strcpy(net.name, "NEW");
        RunLists().nets.Append(net);
        PotentialPoint p;
        memset(&p, 0, sizeof p);
        p.field = 3;
        p.page = 1;
        // So many points make the inserts last long enough for the kill to fall among them. All of
        // them belong to net 0 through the memset.
        for (int i = 0; i < 400000; ++i) {
          p.x = i;
          RunLists().points.Append(p);
        }
        return true;
      },
      1, 200000, 1, testsupport::RoundReport::Finished);
  // The save never finished: only the laying of the result was reported.
  EXPECT_EQ(rounds, 1);
  // SQLite discards the unfinished transaction when the file is next opened, which leaves the old
  // rows and a sound file.
  EXPECT_EQ(RunSqliteProgram(file, counts), before);
  ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
}

}  // namespace
}  // namespace analyra
