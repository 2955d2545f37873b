// The project database's schema ladder: which scripts run for which project, language and stored
// version, the host flags it sets, the failures it reports; and the installed schema scripts, whose
// tables must be those the potential model and the version check rely on.
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"

namespace {

// Fields of packed records are compared by value (+field): gtest binds its arguments by reference.

const char kDatabase[] = "C:\\Projects\\Proj.All\\Proj.sqlite";
// The same database as seen from the scratch root. Helpers that go through root use this form,
// while the code under test works with the drive path.
const char kHostDatabase[] = "Projects/Proj.All/Proj.sqlite";

// Prepares a project folder without a database and offers helpers that put scripts or an old
// database in place. Afterwards they ask the opened database what happened to it. The queries go
// through slot 0, the one OpenProjectSqliteDatabase fills.
class SchemaTest : public testsupport::ModuleFixture {
 protected:
  // The starting point is a writable project in Hungarian with a version code that is entitled to
  // a database. Tests change single values of it before they open the database.
  void SetUp() override {
    ModuleFixture::SetUp();
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    ond->project_version_code = 39;
    ond->project_writable = 1;
    strcpy(host->language_code, "Hun");
    host->system_flags = 0;
  }
  // The database is closed while the slot still holds its handle. Resetting the slot first would
  // lose the handle and leave the file open. The reset then removes the version and kind for the
  // next test.
  void TearDown() override {
    CloseSqliteDatabase();
    common::SqlSlot(0) = common::SqlDatabaseSlot();
    ModuleFixture::TearDown();
  }

  // Writing the same name again replaces the script, which is how a test puts a failing step into
  // an otherwise working ladder.
  void Script(const std::string& name, const std::string& text) {
    root->WriteFile("ZarvoWin32/Strovan/config/sql/" + name + "-sqlite.sql", text);
  }
  // Scripts that only record their own name and set their version.
  void RecordingScripts() {
    // The first script creates the PROJECT table that holds the version and the LADDER table in
    // which each script leaves its name. The steps below only insert and update, so they work only
    // on a database that already has both tables.
    Script("iec61850",
           "CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);\n"
           "INSERT INTO PROJECT VALUES ('DATABASE', 'PROJECT'), ('VERSIONNAME', 'V1'), ('VERSIONDATE', 'd'),"
           " ('VERSIONNUMBER', 1);\n"
           "CREATE TABLE LADDER (ID INTEGER PRIMARY KEY, NAME TEXT);\n"
           "INSERT INTO LADDER (NAME) VALUES ('iec61850');\n");
    // The number is the version a script leaves behind. Two scripts lead to 4, one for a database
    // built up from 2 and one for a database left at 3.
    const std::pair<const char*, int> steps[] = {{"Potential", 2},   {"Potential-Eng", 2},         {"Potential-Rus", 2},
                                                 {"iec61850-V3", 4}, {"iec61850-UpDate-V2-V3", 4}, {"links-V5", 5}};
    for (const auto& [name, version] : steps)
      Script(name, std::string("INSERT INTO LADDER (NAME) VALUES ('") + name +
                       "');\nUPDATE PROJECT SET VALUE = " + std::to_string(version) + " WHERE NAME = 'VERSIONNUMBER';\n");
  }
  // An existing database at a version, of a kind.
  void ExistingDatabase(int version, const char* kind = "PROJECT") {
    // Uses SQLite directly, so the old database does not depend on the code under test. LADDER is
    // created empty, and whatever Ran() finds there was added by the open that follows.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(root->Host(kHostDatabase).c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);") +
                            "INSERT INTO PROJECT VALUES ('DATABASE', '" + kind + "'), ('VERSIONNAME', 'V'),"
                            " ('VERSIONDATE', 'd'), ('VERSIONNUMBER', " + std::to_string(version) + ");" +
                            "CREATE TABLE LADDER (ID INTEGER PRIMARY KEY, NAME TEXT);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed again so that the open under test finds a finished file that nobody else holds.
    sqlite3_close(db);
  }
  // The scripts that ran, in order, as the database recorded them.
  std::vector<std::string> Ran() {
    std::vector<std::string> out;
    // The ids rise with each insert, so ordering by them gives the order in which the scripts ran.
    // Without an open database the statement is not ok and the list stays empty.
    common::SqliteStatement s(0, "SELECT NAME FROM LADDER ORDER BY ID");
    while (s.ok() && s.Step() == SQLITE_ROW) out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    return out;
  }
  std::vector<std::string> Columns(const char* table) {
    std::vector<std::string> out;
    common::SqliteStatement s(0, (std::string("PRAGMA table_info(") + table + ")").c_str());
    while (s.ok() && s.Step() == SQLITE_ROW) out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)));
    return out;
  }
  // Returns the first column of the first row as text. A failed statement, no row and NULL come
  // back as an empty string alike, so a test that expects "" could not tell them apart.
  std::string Query(const char* sql) {
    common::SqliteStatement s(0, sql);
    if (!s.ok() || s.Step() != SQLITE_ROW) return "";
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  // The installed scripts of the build's installation tree, copied into the scratch root.
  void InstalledScripts() {
    const std::filesystem::path from = std::filesystem::path(testsupport::InstallationDir()) / "ZarvoWin32/Strovan/config/sql";
    ASSERT_TRUE(std::filesystem::exists(from)) << from;
    const std::filesystem::path to = root->Host("ZarvoWin32/Strovan/config/sql");
    std::filesystem::create_directories(to);
    // Copies with subfolders and overwrites, so scripts already in the scratch root give way to
    // the installed ones.
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
};

// A new database climbs through versions 1, 2, 4 and 5. Language picks the second script, and flag
// 0x10000 picks the Russian one even for English. A database at 3 gets the update and then the
// links, one opened read-only stays as it is, and a current one runs nothing.
TEST_F(SchemaTest, TheLadder) {
  struct Case {
    const char* why;
    int code, writable;
    const char* language;
    int flags;
    int existing;  // stored version, -1 for no database
    std::vector<std::string> ran;
    int result;
    bool inUse;  // 0x40000 set
  };
  const Case cases[] = {
      {"a project older than the database", 24, 1, "Hun", 0, -1, {}, 0, false},
      {"new, Hungarian", 39, 1, "Hun", 0, -1, {"iec61850", "Potential", "iec61850-V3", "links-V5"}, 0, true},
      {"new, English", 39, 1, "Eng", 0, -1, {"iec61850", "Potential-Eng", "iec61850-V3", "links-V5"}, 0, true},
      {"new, Russian", 39, 1, "Rus", 0, -1, {"iec61850", "Potential-Rus", "iec61850-V3", "links-V5"}, 0, true},
      {"GOST", 39, 1, "Eng", 0x10000, -1, {"iec61850", "Potential-Rus", "iec61850-V3", "links-V5"}, 0, true},
      {"left at 3 by an older program", 39, 1, "Hun", 0, 3, {"iec61850-UpDate-V2-V3", "links-V5"}, 0, true},
      {"at 3, opened read-only", 27, 0, "Hun", 0, 3, {}, 0, false},
      {"at 1, opened read-only", 31, 0, "Hun", 0, 1, {}, 0, false},
      {"current", 39, 1, "Hun", 0, 5, {}, 0, true},
  };
  RecordingScripts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share one file. It has to be closed before it is deleted, and then each case
    // starts from its own stored version or from none.
    CloseSqliteDatabase();
    DeleteFileA(kDatabase);
    if (c.existing >= 0) ExistingDatabase(c.existing);
    ond->project_version_code = c.code;
    ond->project_writable = c.writable;
    strcpy(host->language_code, c.language);
    // The flag is set before the open, so a case that expects it off shows that it was really
    // cleared and not merely left alone.
    host->system_flags = c.flags | 0x40000;
    EXPECT_EQ(OpenProjectSqliteDatabase(), c.result);
    EXPECT_EQ(Ran(), c.ran);
    EXPECT_EQ((host->system_flags & 0x40000) != 0, c.inUse);
    // The file may exist only if the case put one there, or if the project is both newer than code
    // 24 and writable.
    EXPECT_EQ(root->Exists(kHostDatabase), c.existing >= 0 || (c.code > 24 && c.writable));
    EXPECT_TRUE(Boxes().empty());
  }
}

// A missing database is no error when it may not be created: the open returns 0, and the slot
// stays without a handle and at version 0.
TEST_F(SchemaTest, AReadOnlyProjectWithoutADatabaseWorksWithoutOne) {
  RecordingScripts();
  ond->project_version_code = 31;
  ond->project_writable = 0;
  EXPECT_EQ(OpenProjectSqliteDatabase(), 0);
  EXPECT_FALSE(root->Exists(kHostDatabase));
  EXPECT_EQ(common::SqlSlot(0).handle, nullptr);
  EXPECT_EQ(common::SqlSlot(0).versionNumber, 0);
}

// The version number 1 would be acceptable, but the kind stored in PROJECT is not. The open has to
// stop before any script changes a foreign file.
TEST_F(SchemaTest, ADatabaseOfAnotherKindFailsTheOpenAndIsReported) {
  RecordingScripts();
  ExistingDatabase(1, "OTHER");
  EXPECT_EQ(OpenProjectSqliteDatabase(), 1);
  EXPECT_TRUE(Ran().empty()) << "no script runs";
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with position 0 can match only at the start, so this compares the beginning of the
  // message and leaves the rest of it open.
  EXPECT_EQ(boxes[0].name.rfind(std::string("SQL: Database version check error: [001]\nThe database ") + kDatabase +
                                    " is damaged or is no database of this system.",
                                0),
            0u)
      << boxes[0].name;
  EXPECT_EQ(boxes[0].caption, "SQL Error:");
}

// The projects folder does not exist, so the file cannot be created. Unlike the read-only case
// this returns 1 and shows one box.
TEST_F(SchemaTest, AnOpenThatFailsFailsTheModuleOpen) {
  RecordingScripts();
  strcpy(system.projects_folder, "C:\\Nowhere\\");
  EXPECT_EQ(OpenProjectSqliteDatabase(), 1);
  EXPECT_EQ(Boxes().size(), 1u);
}

// The last step fails, but the open still returns 0 and leaves the database at version 4, with a
// single box for the error.
TEST_F(SchemaTest, TheLadderStopsAtAFailingScript) {
  RecordingScripts();
  // The first statement works and the second names a table that does not exist. The missing
  // links-V5 row below shows that the work of a failed script is undone as a whole.
  Script("links-V5", "INSERT INTO LADDER (NAME) VALUES ('links-V5');\nINSERT INTO NOTABLE VALUES (1);\n");
  host->system_flags = 0x400;
  EXPECT_EQ(OpenProjectSqliteDatabase(), 0) << "the database stays usable at the version it reached";
  EXPECT_EQ(Ran(), (std::vector<std::string>{"iec61850", "Potential", "iec61850-V3"}));
  EXPECT_EQ(common::SqlSlot(0).versionNumber, 4);
  EXPECT_EQ(+host->system_flags, 0x400) << "0x400 stays from version 4, 0x40000 needs 5";
  EXPECT_EQ(Boxes().size(), 1u);
}

// A read-only database at version 1 cannot climb, so functions that need more are switched off:
// 0x400 is cleared below version 4, and bit 0x2 is added to the mode word below version 2.
TEST_F(SchemaTest, FlagsBelowTheirVersions) {
  RecordingScripts();
  ExistingDatabase(1);
  ond->project_version_code = 27;
  ond->project_writable = 0;
  host->system_flags = 0x400;
  settings.mode_word = 0x1;
  EXPECT_EQ(OpenProjectSqliteDatabase(), 0);
  EXPECT_EQ(+host->system_flags, 0) << "no IEC 61850 functions below version 4";
  EXPECT_EQ(settings.mode_word, 0x3) << "no potential model below version 2";
}

// ---- The installed scripts ----

TEST_F(SchemaTest, TheInstalledScriptsBuildTheWholeSchema) {
  InstalledScripts();
  ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
  EXPECT_TRUE(Boxes().empty());
  const common::SqlDatabaseSlot& s = common::SqlSlot(0);
  EXPECT_EQ(s.kind, "PROJECT");
  EXPECT_EQ(s.versionNumber, 5);
  EXPECT_EQ(s.versionName, "V5.00");
  EXPECT_TRUE(host->system_flags & 0x40000);

  // The tables of the potential model, column for column.
  const std::pair<const char*, std::vector<std::string>> tables[] = {
      {"POT_GROUPS", {"ID", "NAME", "DESCRIPTION", "SEQ", "STATE", "MAIN_GROUP_ID"}},
      {"POT_SUB_GROUP", {"ID", "NAME", "SEQ", "STATE", "GROUPS_ID", "IFIRST", "IDELTA"}},
      {"POT_ALPHABETIC", {"ID", "NAME", "SEQ", "STATE", "GROUPS_ID"}},
      {"POT_EQUAL", {"ID", "NAME", "STATE", "MAIN_GROUP_ID"}},
      {"POT_POTENTIAL",
       {"ID", "NAME", "STATE", "PLANTYPE", "PLANID", "POS_FIELD", "POS_PAGE", "POS_X", "POS_Y", "POS_DIR",
        "POT_EQUAL_ID", "MAIN_GROUP_ID", "SUB_GROUP_ID", "ALPHABETIC_ID", "NUMBER", "PREFIX", "PREFIX_CODE",
        "PREFIX_FIELD", "FIXID_CODE", "CONTROL_SWITCH", "PLACE_CODE", "DIRECTION_CODE"}},
      {"POT_WIRE_POINT",
       {"ID", "STATE", "PLANTYPE", "PLANID", "POS_FIELD", "POS_PAGE", "POS_X", "POS_Y", "POS_DIR", "POT_EQUAL_ID"}},
      {"POT_WIRE", {"ID", "NAME", "STATE", "FIRST_POINT_ID", "END_POINT_ID"}},
  };
  // Compares names and order, so a column that is renamed, added or moved fails here.
  for (const auto& [table, columns] : tables) EXPECT_EQ(Columns(table), columns) << table;
  // For these tables only their existence is checked, since Columns() gives an empty list for a
  // table that is not there.
  for (const char* table : {"IEC_SUBSTATION", "IEC_VOLTAGE_LEVEL", "IEC_BAY", "IEC_EQUIPMENT", "IEC_IED",
                            "IEC_LOGICAL_NODE", "LNK_LINK", "LNK_ATTRIBUTE"})
    EXPECT_FALSE(Columns(table).empty()) << table;
  EXPECT_EQ(Query("SELECT COUNT(*) FROM IEC_EQUIPMENT_TYPE"), "29");
  EXPECT_EQ(Query("SELECT CODE FROM IEC_EQUIPMENT_TYPE WHERE SEQ = 1"), "CBR");

  // A new row gets the next id when inserted with ID NULL, as the potential model inserts.
  common::SqliteStatement insert(0,
                                 "INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, PLANID, POS_FIELD, POS_PAGE,"
                                 " POS_X, POS_Y, POS_DIR, POT_EQUAL_ID) VALUES (NULL, ?, 1, 'LOGICAL', 0, 3, 12, ?, ?,"
                                 " 0, -1)");
  insert.BindText(1, "???");
  insert.BindDouble(2, 150);
  insert.BindDouble(3, 195);
  EXPECT_EQ(insert.Step(), SQLITE_DONE);
  // Id 1 also shows that the scripts themselves put no rows into this table.
  EXPECT_EQ(Query("SELECT MAX(ID) FROM POT_POTENTIAL"), "1");

  // A table the analysis empties and writes anew starts its ids at 1 again once its sequence row
  // is removed; without that the ids go on.
  sqlite3* db = common::SqlSlot(0).handle;
  // Each run inserts two rows and leaves the choice of ids to SQLite.
  const char kTwoWires[] = "INSERT INTO POT_WIRE (ID, NAME, STATE) VALUES (NULL, 'W', 0), (NULL, 'W', 0);";
  ASSERT_EQ(sqlite3_exec(db, kTwoWires, nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM POT_WIRE;", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, kTwoWires, nullptr, nullptr, nullptr), SQLITE_OK);
  // The first two rows had ids 1 and 2. SQLite keeps the highest id of an AUTOINCREMENT table in
  // its sequence table even after the rows are deleted, so the new rows get 3 and 4.
  EXPECT_EQ(Query("SELECT MIN(ID) FROM POT_WIRE"), "3");
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM POT_WIRE;", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM SQLITE_SEQUENCE WHERE NAME='POT_WIRE';", nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, kTwoWires, nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Query("SELECT MIN(ID) FROM POT_WIRE"), "1");
}

// Builds the database once for each language. The contents may differ, such as the name of the
// first phase, but the table definitions must match, because one program reads them all.
TEST_F(SchemaTest, TheLanguageVariantsShareTheirTables) {
  InstalledScripts();
  struct Variant {
    const char* language;
    const char* firstPhase;
  };
  const Variant variants[] = {{"Hun", "L1"}, {"Eng", "L1"}, {"Rus", "A"}};
  std::string schema;
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.language);
    CloseSqliteDatabase();
    DeleteFileA(kDatabase);
    strcpy(host->language_code, v.language);
    ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
    EXPECT_EQ(Query("SELECT NAME FROM POT_ALPHABETIC ORDER BY SEQ"), v.firstPhase);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM POT_GROUPS"), "5");
    std::string tables;
    // Ordering by name makes the comparison independent of the order in which a script creates its
    // tables.
    common::SqliteStatement s(0, "SELECT sql FROM sqlite_master WHERE name LIKE 'POT%' ORDER BY name");
    while (s.Step() == SQLITE_ROW) tables += reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    // The first language sets the pattern that the later ones are compared with.
    if (schema.empty()) schema = tables;
    EXPECT_EQ(tables, schema);
  }
  // The database of the last pass, the Russian one, is still open here. The text is compared byte
  // by byte, so a script saved in another encoding would fail.
  EXPECT_EQ(Query("SELECT DESCRIPTION FROM POT_GROUPS WHERE NAME = 'N'"),
            "\xcd\xf3\xeb\xe5\xe2\xee\xe9 \xef\xf0\xee\xe2\xee\xe4\xed\xe8\xea")
      << "Russian texts in Windows-1251";
}

// Builds the full database first and then takes it back to an incomplete version 3. The update has
// to create the missing node table while the other tables already exist, and the links step then
// adds its own.
TEST_F(SchemaTest, TheUpdateCompletesADatabaseLeftAtThree) {
  InstalledScripts();
  ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
  // What an older program left: the third layout without its logical nodes, no link tables.
  ASSERT_EQ(sqlite3_exec(common::SqlSlot(0).handle,
                         "DROP TABLE IEC_LOGICAL_NODE; DROP TABLE LNK_LINK; DROP TABLE LNK_ATTRIBUTE;"
                         "UPDATE PROJECT SET VALUE = 3 WHERE NAME = 'VERSIONNUMBER';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The version was changed behind the program's back. Closing and opening again makes it read the
  // stored 3 and climb from there.
  CloseSqliteDatabase();
  ASSERT_EQ(OpenProjectSqliteDatabase(), 0);
  EXPECT_EQ(common::SqlSlot(0).versionNumber, 5);
  EXPECT_FALSE(Columns("IEC_LOGICAL_NODE").empty());
  EXPECT_FALSE(Columns("LNK_LINK").empty());
}

}  // namespace
