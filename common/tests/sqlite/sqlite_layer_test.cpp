// The SQLite layer: opening and creating a database, the schema-script runner with its
// transaction, the version check, the result texts and the failure reports, paths and texts in
// UTF-8, and values bound without loss.
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/report/error_report.h"
#include "common/sqlite/sqlite_layer.h"

namespace {

// The tests drive the SQLite layer against real database files under a scratch root. A test writes
// a schema script, has OpenSqliteDatabase create a database from it in slot 0, and calls the layer
// function under test. It then checks the result through fresh queries, the slot's fields, and the
// recorded message boxes and log calls. Boxes appear when an owner window is passed; with a null
// owner the same failures become lines of the error report, which a test must open first. Slots
// are shared global state, so they are emptied after each test.
const char kRoot[] = "C:\\";
// SetUp makes the folder but not the file, so a test starts without a database. The same file is
// seen from the host side as Db/project.sqlite under the scratch root.
const char kSqliteLayerDatabase[] = "C:\\Db\\project.sqlite";
// What follows the name of a database that failed its version check.
const char kDamagedAdvice[] =
    " is damaged or is no database of this system. Put the file back from a backup of the project; without it, the "
    "project's next opening for writing makes a new, empty one.";

// Each test gets an empty C:\Db, and the helpers work on slot 0. A test that touches another slot,
// as the one for result texts does with slot 2, relies on TearDown to reset it.
class SqliteLayerTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Opening a database does not make its folder: the test that opens a file in C:\NoFolder
    // expects a failure.
    CreateDirectoryA("C:\\Db", nullptr);
  }
  void TearDown() override {
    // Every slot is closed and reset, not just slot 0, so that no path or version reaches the next
    // test. Closing a null handle is a harmless no-op in SQLite, so unused slots need no check.
    // Statements must be finalized by then, because sqlite3_close refuses a connection that still
    // has some; those local to a test body already are.
    for (int slot = 0; slot < common::kSqlSlots; ++slot) {
      sqlite3_close(common::SqlSlot(slot).handle);
      common::SqlSlot(slot) = common::SqlDatabaseSlot();
    }
    ModuleFixture::TearDown();
  }

  // The layer is given the bare name and finds the file itself: "broken" is stored as
  // broken-sqlite.sql in the installation's config/sql folder.
  void Script(const std::string& name, const std::string& text) {
    root->WriteFile("ZarvoWin32/Strovan/config/sql/" + name + "-sqlite.sql", text);
  }
  sqlite3* Db() { return common::SqlSlot(0).handle; }
  // The first column of the first row of a query, as text ("" without a row).
  std::string Query(const char* sql) {
    common::SqliteStatement s(0, sql);
    // A failed prepare, a missing row and an SQL NULL all come back as "", so the tests compare
    // with texts that are not empty, such as "0" for a count.
    if (!s.ok() || s.Step() != SQLITE_ROW) return "";
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    // SQLite owns the text and frees it with the statement. The returned string is a copy made
    // before s goes out of scope.
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  bool HasTable(const char* name) {
    common::SqliteStatement s(0, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?");
    s.BindText(1, name);
    // COUNT(*) gives one row even when nothing matches, so a missing table shows as the value 0
    // and not as a missing row.
    return s.Step() == SQLITE_ROW && sqlite3_column_int(s.get(), 0) == 1;
  }
  // Collecting the texts also checks the caption of each box, so a test that compares texts covers
  // the title too.
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const standin::ui::Event& e : Boxes()) {
      EXPECT_EQ(e.caption, "SQL Error:");
      texts.push_back(e.name);
    }
    return texts;
  }
  std::vector<std::string> LogMessages() {
    std::vector<std::string> out;
    // Only the first text of each log call is taken. The second, which tells the place or the
    // file, is read from the call itself where a test needs it.
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap")) out.push_back(c.texts[0]);
    return out;
  }
  void CreateWith(const std::string& script) {
    Script("base", script);
    // The last argument allows creation and the one before it is the slot. ASSERT_EQ needs a
    // function returning void, and its failure leaves this helper, not the test that called it.
    ASSERT_EQ(OpenSqliteDatabase(mainWindow, kSqliteLayerDatabase, kRoot, "base", 0, 1), 1);
  }
};

TEST_F(SqliteLayerTest, AMissingFileWithoutTheCreateFlagGivesZeroAndNoBox) {
  EXPECT_EQ(OpenSqliteDatabase(mainWindow, kSqliteLayerDatabase, kRoot, "base", 0, 0), 0);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(LogMessages().empty());
  EXPECT_FALSE(root->Exists("Db/project.sqlite"));
  // The slot takes the path even though nothing was opened. The kind and version fields hold their
  // defaults, the same ones that show up in log entries as "Vx.xx [2000.00.00] 0".
  EXPECT_EQ(common::SqlSlot(0).path, kSqliteLayerDatabase);
  EXPECT_EQ(common::SqlSlot(0).kind, "No Type");
  EXPECT_EQ(common::SqlSlot(0).versionName, "Vx.xx");
  EXPECT_EQ(common::SqlSlot(0).versionDate, "2000.00.00");
}

TEST_F(SqliteLayerTest, TheLastStatementRunsWithoutItsSemicolon) {
  // The script mixes CR LF, blank lines, a tab and a last statement ended by a newline alone. A
  // count of 2 shows that both inserts ran.
  CreateWith("CREATE TABLE A (X);\r\n  INSERT INTO A VALUES (1);\n\n\tINSERT INTO A VALUES (2)\n");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM A"), "2");
}

TEST_F(SqliteLayerTest, PathsReachSqliteInUtf8) {
  const char path[] = "C:\\Db\\Tervez\xf5.sqlite";  // "ő" in Windows-1250
  Script("base", "CREATE TABLE A (X);");
  ASSERT_EQ(OpenSqliteDatabase(mainWindow, path, kRoot, "base", 0, 1), 1);
  // This is the name SQLite itself holds for the open file. The byte F5 is U+0151, which UTF-8
  // writes as C5 91.
  const std::string opened = sqlite3_db_filename(Db(), "main");
  EXPECT_NE(opened.find("Tervez\xc5\x91.sqlite"), std::string::npos) << opened;
  EXPECT_TRUE(root->Exists("Db/Tervez\xc5\x91.sqlite"));
  // The slot keeps the caller's bytes unconverted; the UTF-8 form is for SQLite.
  EXPECT_EQ(common::SqlSlot(0).path, path);
}

TEST_F(SqliteLayerTest, AFailingScriptLeavesTheDatabaseAsItWas) {
  struct Case {
    const char* script;
    const char* box;
  };
  // In the first script T exists already, so its third statement cannot be prepared, after U was
  // made and the value 2 inserted. In the second the value 1 breaks the UNIQUE rule. Both must
  // undo the work done before the failure.
  const Case cases[] = {
      {"CREATE TABLE U (Y);\nINSERT INTO T VALUES (2);\nCREATE TABLE T (Z);\nINSERT INTO T VALUES (3);",
       "Error: SQL Error creating tables: [002]SQL error or missing database"},
      // Prepares well and fails when run: a failure too.
      {"CREATE TABLE U (Y);\nINSERT INTO T VALUES (2);\nINSERT INTO T VALUES (1);",
       "Error: SQL Error creating tables: [002]Abort due to constraint violation"},
  };
  // The table is made once, before the loop, so the second case also depends on the first having
  // been rolled back completely.
  CreateWith("CREATE TABLE T (X UNIQUE);\nINSERT INTO T VALUES (1);");
  for (const Case& c : cases) {
    // Boxes and log calls pile up between passes, so both records are cleared for the exact
    // comparisons below.
    standin::ui::ClearEvents();
    hubrix_double::Reset();
    Script("broken", c.script);
    EXPECT_EQ(RunSqlScriptFile(mainWindow, kRoot, 0, "broken"), 0);
    EXPECT_FALSE(HasTable("U")) << c.script;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM T"), "1");
    // SQLite reports autocommit as 1 when no transaction is open. One left over would make the
    // next pass fail at its BEGIN, as SQLite does not nest them.
    EXPECT_EQ(sqlite3_get_autocommit(Db()), 1) << "no transaction left open";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    std::vector<std::string> log = LogMessages();
    // One failure writes two entries: a short one whose second text is the script's path, then one
    // with the database path, the slot's version fields and the whole text of the box.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "SQL Script file execute error: [002]");
    EXPECT_EQ(hubrix_double::CallsOf("SystemLogMap")[0].texts[1],
              "C:\\ZarvoWin32\\Strovan\\config\\sql\\broken-sqlite.sql");
    EXPECT_EQ(log[1], std::string(kSqliteLayerDatabase) + "; Vx.xx [2000.00.00] 0: " + c.box) << "the detailed entry";
  }
}

TEST_F(SqliteLayerTest, WithoutAnOwnerFailuresGoToTheReport) {
  CreateDirectoryA("C:\\Reports", nullptr);
  // The report's settings are filled in before it is opened.
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Reports\\sql.txt", "SQL"), 0);
  CreateWith("CREATE TABLE T (X);");
  // The two results run opposite ways: the script runner gives 0 for a failure, the version check
  // gives 1.
  EXPECT_EQ(RunSqlScriptFile(nullptr, kRoot, 0, "missing"), 0);
  EXPECT_EQ(CheckSqliteDatabaseVersion(nullptr, "PROJECT", nullptr, 0, "NOTABLE"), 1);
  CloseErrorReport();
  EXPECT_TRUE(Boxes().empty());
  const std::string report = root->ReadFile("Reports/sql.txt");
  // "No set error" is the text for the code -1, used here because a missing script file has no
  // SQLite result to describe.
  EXPECT_NE(report.find(":[ 301]: Error: SQL Script file not found: [001]No set error"), std::string::npos);
  // The report's line is cut at its width: the file is named at its start.
  EXPECT_NE(report.find(std::string(":[ 301]: SQL: Database version check error: [001] The database ") + kSqliteLayerDatabase +
                        " is damaged or is no database of this system."),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(":[ 301]: Error: SQL: Database version check error: [001]SQL error or missing database"),
            std::string::npos);
}

TEST_F(SqliteLayerTest, AMissingScriptIsShownInABox) {
  // The script is looked for after the open has begun, so the layer has to remove the file it
  // started; the check below holds it to that.
  EXPECT_EQ(OpenSqliteDatabase(mainWindow, kSqliteLayerDatabase, kRoot, "nowhere", 0, 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error: SQL Script file not found: [001]"});
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"SQL Script file not found: [001]"});
  EXPECT_FALSE(root->Exists("Db/project.sqlite")) << "a database whose creation failed is not left behind";
  Script("nowhere", "CREATE TABLE A (X);");
  // No close is called between the two opens: a failed creation must leave the slot ready for
  // another try.
  EXPECT_EQ(OpenSqliteDatabase(mainWindow, kSqliteLayerDatabase, kRoot, "nowhere", 0, 1), 1) << "and is created next time";
}

TEST_F(SqliteLayerTest, AnOpenThatFailsIsReported) {
  // SQLite creates a missing file but not a missing folder. No script named base exists here
  // either, yet the box tells of the open, so that step fails first.
  EXPECT_EQ(OpenSqliteDatabase(mainWindow, "C:\\NoFolder\\p.sqlite", kRoot, "base", 0, 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error: SQL Database open error: [001]Unable to open the database file"});
  ASSERT_FALSE(LogMessages().empty());
  EXPECT_EQ(LogMessages()[0], "SQL Database open error: [001]");
}

TEST_F(SqliteLayerTest, LongScriptsAndTheirEnd) {
  std::string script = "CREATE TABLE A (X);\n";
  // Each pass adds a comment line and an insert, 35 to 39 characters. With the CREATE line the
  // script comes to 15400 characters, more than the 12288 asked for below.
  for (int i = 0; i < 400; ++i)
    script += "-- row " + std::to_string(i) + "\nINSERT INTO A VALUES (" + std::to_string(i) + ");\n";
  ASSERT_GT(script.size(), 3 * 4096u) << "statements cross the reader's blocks";
  // The NUL is added as a one-character string, because a literal starting with it would be
  // appended as empty. Had the DROP run, the count below would give "".
  script += std::string(1, '\0') + "DROP TABLE A;";
  CreateWith(script);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM A"), "400") << "a NUL byte ends the text";
  // With the count of 400, a highest value of 399 shows that the last insert arrived too.
  EXPECT_EQ(Query("SELECT MAX(X) FROM A"), "399");
}

TEST_F(SqliteLayerTest, TheVersionCheck) {
  struct Case {
    const char* rows;
    int result, number;
    const char* name;
    const char* kind;
  };
  // The first row has all four keys and the expected kind, and passes. Without the DATABASE key
  // the result is 1 and the number 0, although the table says 2. With another kind the result is 1
  // as well, but the number read, 1, is handed out.
  const Case cases[] = {
      {"('VERSIONNAME','V3.10'),('VERSIONNUMBER',4),('VERSIONDATE','2017.09.18'),('DATABASE','PROJECT')", 0, 4,
       "V3.10", "PROJECT"},
      {"('VERSIONNAME','V2.00'),('VERSIONNUMBER',2),('VERSIONDATE','2014.06.02')", 1, 0, "V2.00", "No Type"},
      {"('VERSIONNAME','V1.00'),('VERSIONNUMBER',1),('VERSIONDATE','x'),('DATABASE','OTHER')", 1, 1, "V1.00", "OTHER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    // Each pass needs a new file for its script to run. On the first pass there is nothing to
    // delete, and that failure is ignored.
    DeleteFileA(kSqliteLayerDatabase);
    CreateWith(std::string("CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);\nINSERT INTO PROJECT VALUES ") +
               c.rows + ";");
    // No case expects -1, so the 0 of the second case proves that the check wrote the number.
    int number = -1;
    EXPECT_EQ(CheckSqliteDatabaseVersion(mainWindow, "PROJECT", &number, 0, "PROJECT"), c.result);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(common::SqlSlot(0).versionName, c.name) << "the values read stay in the slot";
    EXPECT_EQ(common::SqlSlot(0).kind, c.kind);
    EXPECT_TRUE(Boxes().empty());
    // The close leaves slot 0 without a handle, so that the next pass can delete the file and
    // create it again.
    EXPECT_EQ(CloseSqliteDatabase(), SQLITE_OK);
    EXPECT_EQ(Db(), nullptr);
  }
}

TEST_F(SqliteLayerTest, AVersionTableThatCannotBeReadIsReported) {
  CreateWith("CREATE TABLE T (X);");
  // The version number may be null when the caller does not want it. The last argument names the
  // table; no table of that odd name exists, so the query fails and the check gives 1.
  EXPECT_EQ(CheckSqliteDatabaseVersion(mainWindow, "PROJECT", nullptr, 0, "PROJECT\" WHERE 1=1 --"), 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string("SQL: Database version check error: [001]\nThe database ") +
                                                  kSqliteLayerDatabase + kDamagedAdvice})
      << "the file named, and what the user can do";
  ASSERT_FALSE(LogMessages().empty());
  EXPECT_EQ(LogMessages()[0], "SQL Database version check error: [001]");
  // The log's second text is the kind passed as second argument, not the table name.
  EXPECT_EQ(hubrix_double::CallsOf("SystemLogMap")[0].texts[1], "PROJECT");
}

// One value of a version table by its key: a submodule's own row read, a key without a row told
// as none without a box, and a query that cannot be made (or read) reported with its place.
TEST_F(SqliteLayerTest, TheVersionValueOfOneKey) {
  CreateWith("CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);\n"
             "INSERT INTO PROJECT VALUES ('VERSIONNUMBER',4),('POTENTIALS','V1.20');");
  struct Case { const char* key; int result; const char* value; };
  const Case cases[] = {{"POTENTIALS", 0, "V1.20"}, {"VERSIONNUMBER", 0, "4"}, {"MISSING", 1, ""}};
  for (const Case& c : cases) {
    // The starting text shows that a key without a row clears the value instead of leaving it as
    // it was.
    std::string value = "before";
    // The result 1 stands for a missing key as well as for a failed query. What tells them apart
    // is the box, which a missing key does not raise.
    EXPECT_EQ(QuerySqliteVersionValue(mainWindow, "Cables", &value, 0, "PROJECT", c.key), c.result) << c.key;
    EXPECT_EQ(value, c.value) << c.key;
  }
  EXPECT_TRUE(Boxes().empty());

  std::string value;
  EXPECT_EQ(QuerySqliteVersionValue(mainWindow, "Cables", &value, 0, "NOTABLE", "POTENTIALS"), 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"SQL: Database submodul version query error: [001]"});
  ASSERT_FALSE(LogMessages().empty());
  EXPECT_EQ(LogMessages()[0], "SQL Database submodul version query error: [001]");
  EXPECT_EQ(hubrix_double::CallsOf("SystemLogMap")[0].texts[1], "Cables") << "the caller's place";
}

// One statement of the caller's text runs to its end; one that cannot be prepared is [001], one
// that fails while it runs (a constraint) is [002], and neither leaves a change behind.
TEST_F(SqliteLayerTest, OneStatementRunsOrIsReported) {
  // The primary key makes a second insert of 1 fail while running, which gives the [002] case
  // below.
  CreateWith("CREATE TABLE T (X INTEGER PRIMARY KEY);");
  EXPECT_EQ(ExecuteSqliteStatement(mainWindow, "Update", 0, "INSERT INTO T VALUES (1)"), 0);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM T"), "1");
  EXPECT_EQ(ExecuteSqliteStatement(mainWindow, "Update", 0, "SELECT X FROM T"), 0) << "its rows passed over";
  EXPECT_TRUE(Boxes().empty());

  EXPECT_EQ(ExecuteSqliteStatement(mainWindow, "Update", 0, "INSERT INTO NOTABLE VALUES (1)"), 1);
  EXPECT_EQ(ExecuteSqliteStatement(mainWindow, "Update", 0, "INSERT INTO T VALUES (1)"), 1);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"SQL: Execute One Query Line error: [001]",
                                                  "SQL: Execute One Query Line error: [002]"}));
  // Each: the short entry with the place, then the detailed one with the database and the code's text.
  const std::vector<std::string> log = LogMessages();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "SQL Execute One Query Line error: [001]");
  EXPECT_EQ(log[2], "SQL Execute One Query Line error: [002]");
  EXPECT_NE(log[3].find("Error: SQL: Execute One Query Line error: [002]Abort due to constraint violation"),
            std::string::npos)
      << log[3];
  EXPECT_EQ(Query("SELECT COUNT(*) FROM T"), "1");

  // Without an owner the failure is a report line with the code's text.
  CreateDirectoryA("C:\\Reports", nullptr);
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Reports\\one.txt", "SQL"), 0);
  EXPECT_EQ(ExecuteSqliteStatement(nullptr, "Update", 0, "INSERT INTO T VALUES (1)"), 1);
  CloseErrorReport();
  const std::string report = root->ReadFile("Reports/one.txt");
  EXPECT_NE(report.find(":[ 301]: SQL: Execute One Query Line error: [002]"), std::string::npos) << report;
  EXPECT_NE(report.find(":[ 301]: Error: SQL: Execute One Query Line error: [002]Abort due to constraint violation"),
            std::string::npos)
      << report;
}

TEST_F(SqliteLayerTest, ResultTexts) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes without a text of their own, here 27 and even 0 for success, fall back to "Default
  // error". The code -1 is not one of SQLite's results and stands for none having been set.
  const Case cases[] = {{1, "SQL error or missing database"},       {19, "Abort due to constraint violation"},
                        {26, "File opened that is not a database file"}, {27, "Default error"},
                        {101, "sqlite3_step() has finished executing"},  {-1, "No set error"},
                        {0, "Default error"}};
  // Slot 2 has no open database: the log entry is built from these fields alone, and from the slot
  // passed in, not from slot 0.
  common::SqlSlot(2).path = "C:\\Db\\other.sqlite";
  common::SqlSlot(2).versionName = "V2.00";
  common::SqlSlot(2).versionDate = "2014.06.02";
  common::SqlSlot(2).versionNumber = 2;
  for (const Case& c : cases) {
    hubrix_double::Reset();
    EXPECT_EQ(SqliteResultText(c.code, "Prefix: ", 2, "statement"), std::string("Prefix: ") + c.text);
    std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].texts[0], std::string("C:\\Db\\other.sqlite; V2.00 [2014.06.02] 2: Prefix: ") + c.text);
    EXPECT_EQ(log[0].texts[1], "statement");
  }
}

TEST_F(SqliteLayerTest, TextsAndNumbers) {
  EXPECT_EQ(ConvertTextToUtf8("Tervez\xf5 \xe1"), "Tervez\xc5\x91 \xc3\xa1");
  EXPECT_EQ(ConvertTextToUtf8(""), "");
  EXPECT_EQ(IntToStdString(-42), "-42");
  // These values expose a format with too few digits: six would turn 1234567 into 1.23457e+06, and
  // 195.00000000000003, the next double above 195, needs 17. The comparison is therefore exact,
  // without a tolerance.
  for (double d : {1234567.0, 0.1, -2.0, 12.5, 1e-300, 195.00000000000003}) {
    const std::string text = DoubleToStdString(d);
    EXPECT_EQ(strtod(text.c_str(), nullptr), d) << text << " reads back as the same value";
  }
}

TEST_F(SqliteLayerTest, BoundValuesKeepTheirPrecisionAndTheirText) {
  CreateWith("CREATE TABLE V (R REAL, I INTEGER, T TEXT);");
  const double reals[] = {1234567.0, 0.1, 1.0 / 3.0, -1e-300};
  for (double r : reals) {
    common::SqliteStatement insert(0, "INSERT INTO V (R, I, T) VALUES (?, ?, ?)");
    ASSERT_TRUE(insert.ok());
    insert.BindDouble(1, r);
    insert.BindInt(2, -7);
    // As a bound value the quote and the SQL after it are plain data. The table is still there for
    // the read below, which gets the same text back.
    insert.BindText(3, "O'Brien'); DROP TABLE V; --");
    ASSERT_EQ(insert.Step(), SQLITE_DONE);
  }
  // Ordering by rowid returns the rows as they were inserted, so they line up with the array.
  // Bound parameters count from 1, result columns from 0.
  common::SqliteStatement read(0, "SELECT R, I, T FROM V ORDER BY rowid");
  for (double r : reals) {
    ASSERT_EQ(read.Step(), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_double(read.get(), 0), r);
    EXPECT_EQ(sqlite3_column_int(read.get(), 1), -7);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 2)), "O'Brien'); DROP TABLE V; --");
  }
}

TEST_F(SqliteLayerTest, Transactions) {
  CreateWith("CREATE TABLE A (X);");
  EXPECT_EQ(BeginSqliteTransaction(0), SQLITE_OK);
  // The unnamed statement is finalized at the end of this line, so it is no longer pending when
  // the transaction ends.
  common::SqliteStatement(0, "INSERT INTO A VALUES (1)").Step();
  EXPECT_EQ(RollbackSqliteTransaction(0), SQLITE_OK);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM A"), "0");
  EXPECT_EQ(BeginSqliteTransaction(0), SQLITE_OK);
  common::SqliteStatement(0, "INSERT INTO A VALUES (1)").Step();
  EXPECT_EQ(CommitSqliteTransaction(0), SQLITE_OK);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM A"), "1");
  EXPECT_EQ(CommitSqliteTransaction(0), SQLITE_ERROR) << "no transaction is open";
}

// The statement cache of a run of alike statements: a text prepared before is taken again with no
// binding of the row before, one of the same text made while the first is in use is a statement of
// its own, another thread prepares its own, and a statement that outlives its cache is finalized
// as without one (the database closes afterwards: nothing is left unfinalized).
TEST_F(SqliteLayerTest, TheStatementCacheGivesBackAPreparedStatementWithoutTheRowBefore) {
  CreateWith("CREATE TABLE C (X);");
  const char kInsert[] = "INSERT INTO C (X) VALUES (?)";
  sqlite3_stmt* first = nullptr;
  // Declared outside the cache's block so that the statement can live longer than the cache.
  std::unique_ptr<common::SqliteStatement> outliving;
  {
    common::SqliteStatementCache cache(0);
    {
      common::SqliteStatement insert(0, kInsert);
      insert.BindInt(1, 7);
      ASSERT_EQ(insert.Step(), SQLITE_DONE);
      // The pointer is kept for comparison alone. The statement stays in the cache after its
      // wrapper is gone, so its address cannot be given to another one meanwhile.
      first = insert.get();
    }
    {
      common::SqliteStatement again(0, kInsert);
      EXPECT_EQ(again.get(), first) << "taken from the cache";
      EXPECT_EQ(again.Step(), SQLITE_DONE) << "its binding cleared: the row gets NULL";
      common::SqliteStatement nested(0, kInsert);
      EXPECT_NE(nested.get(), first) << "the cached one is in use";
      nested.BindInt(1, 9);
      EXPECT_EQ(nested.Step(), SQLITE_DONE);
    }
    sqlite3_stmt* other = nullptr;
    // The thread is joined at once, so the connection is not used from two threads at the same
    // time. It prepares the insert without running it and adds no row.
    std::thread([&] {
      common::SqliteStatement elsewhere(0, kInsert);
      other = elsewhere.get();
    }).join();
    EXPECT_NE(other, first) << "another thread does not take this thread's statements";
    outliving = std::make_unique<common::SqliteStatement>(0, "SELECT COUNT(*) FROM C");
  }
  ASSERT_EQ(outliving->Step(), SQLITE_ROW);
  // The three rows are 7, NULL and 9, from the first insert, the reused one and the nested one.
  EXPECT_EQ(sqlite3_column_int(outliving->get(), 0), 3);
  // It has to go before the last check, which would otherwise find it still prepared on the
  // connection.
  outliving.reset();
  // group_concat leaves out NULLs, so IFNULL makes the row without a binding visible.
  EXPECT_EQ(Query("SELECT group_concat(IFNULL(X, 'null'), ',') FROM C"), "7,null,9");
  EXPECT_EQ(sqlite3_next_stmt(Db(), nullptr), nullptr) << "every statement finalized";
}

// A text bound in place is stored as it stands, and its statement, back in the cache, keeps no
// pointer to it: the text is gone when the statement is taken again.
TEST_F(SqliteLayerTest, ATextBoundInPlaceIsStoredAndNotKeptPastItsStatement) {
  CreateWith("CREATE TABLE K (T TEXT);");
  const char kInsert[] = "INSERT INTO K (T) VALUES (?)";
  common::SqliteStatementCache cache(0);
  {
    // Locals are destroyed in reverse order, so the statement goes back to the cache before the
    // text is freed. With the two declarations swapped, the binding would for a moment point at
    // freed memory.
    auto text = std::make_unique<std::string>("O'Brien'); DROP TABLE K; --");
    common::SqliteStatement insert(0, kInsert);
    ASSERT_EQ(insert.BindKeptText(1, text->c_str()), SQLITE_OK);
    ASSERT_EQ(insert.Step(), SQLITE_DONE);
  }
  {
    common::SqliteStatement again(0, kInsert);
    EXPECT_EQ(again.Step(), SQLITE_DONE) << "its binding cleared: the row gets NULL";
  }
  {
    common::SqliteStatement none(0, kInsert);
    // A null pointer is accepted and stored as NULL, the third row in the result below.
    EXPECT_EQ(none.BindKeptText(1, nullptr), SQLITE_OK);
    EXPECT_EQ(none.Step(), SQLITE_DONE);
  }
  EXPECT_EQ(Query("SELECT group_concat(IFNULL(T, 'null'), '|') FROM K"), "O'Brien'); DROP TABLE K; --|null|null");
}

}  // namespace
