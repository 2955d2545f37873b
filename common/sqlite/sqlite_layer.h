// The SQLite layer every library carries: four database slots, opening (and creating) a database
// from a schema script, running schema scripts, reading the version rows of a database,
// transactions, bound statements, the texts of SQLite's result codes and the reporting of every
// failure (system log, then a message box for an owner window or report lines without one).
//
// Slot 0 holds the facility's project database. Windows paths are mapped onto the installation's
// drive root before SQLite opens them, so SQLite sees UTF-8 host paths. Values never go into SQL
// text: statements take them as bound parameters (SqliteStatement).
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>
#include <windows.h>

namespace common {

constexpr int kSqlSlots = 4;

// One open database. The version fields are filled by CheckSqliteDatabaseVersion from the rows
// "DATABASE", "VERSIONNAME", "VERSIONDATE" and "VERSIONNUMBER" of its version table.
struct SqlDatabaseSlot {
  sqlite3* handle = nullptr;
  std::string path;                   // the Windows path given to the open
  std::string kind = "No Type";
  std::string versionName = "Vx.xx";
  std::string versionDate = "2000.00.00";
  int32_t versionNumber = 0;
};

// The slot of index 0..3 (indexes outside are clamped into the range).
SqlDatabaseSlot& SqlSlot(int slot);

class SqliteStatementCache;

// A prepared statement of a slot's database that takes its values as bound parameters and is
// finalized when it goes out of scope (or handed back to the slot's statement cache, when one is
// kept on this thread). Parameters count from 1; texts are bound as given (the caller's bytes).
class SqliteStatement {
 public:
  SqliteStatement(int slot, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when prepared; the result code of the prepare otherwise.
  int prepareResult() const { return prepareResult_; }
  bool ok() const { return statement_ != nullptr && prepareResult_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return statement_; }

  int BindInt(int index, int value);
  int BindDouble(int index, double value);
  // A null text binds SQL NULL.
  int BindText(int index, const char* text);
  // The same without a copy: the text must stay as it is until this object ends (its bindings are
  // cleared when it goes back to the cache or is finalized), as a list of values bound and stepped
  // in one scope does.
  int BindKeptText(int index, const char* text);
  // SQLITE_ROW, SQLITE_DONE or the failure code.
  int Step();
  int Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareResult_ = SQLITE_MISUSE;
  int slot_ = 0;
  SqliteStatementCache* cache_ = nullptr;  // the cache the statement goes back to
};

// While it lives, the statements of a slot's database made on the thread that made the cache keep
// their prepared form: a statement of a text prepared before is taken from the cache (reset, its
// bindings cleared) instead of being prepared anew, and goes back to it at its end. For a run of
// many statements alike, such as the rows of a save; the cache finalizes what it keeps at its end,
// so it lives no longer than the run (the database stays open meanwhile). Caches do not nest: a
// second one for a slot that has one keeps nothing.
class SqliteStatementCache {
 public:
  explicit SqliteStatementCache(int slot);
  ~SqliteStatementCache();
  SqliteStatementCache(const SqliteStatementCache&) = delete;
  SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

 private:
  friend class SqliteStatement;
  sqlite3_stmt* Take(sqlite3* db, const char* sql);
  // False when the cache does not keep it (another of its text is kept already).
  bool Give(sqlite3_stmt* statement);

  int slot_ = 0;
  bool active_ = false;
  sqlite3* db_ = nullptr;
  std::vector<std::pair<std::string, sqlite3_stmt*>> kept_;
};

}  // namespace common

// The result code of SQLite's calls besides those of sqlite3.h: the layer's "no code" value.
#define SQLITE_NO_SET_ERROR (-1)

// 1 opened, 0 not. A missing file is created only with the create flag, and then built by the
// creation script (whose result becomes the result; a file whose creation failed is removed, so
// that the next open builds it anew); a missing file without it gives 0 and shows nothing. owner:
// a window for message boxes, or null for report lines.
int OpenSqliteDatabase(HWND owner, const char* databasePath, const char* installRoot, const char* creationScript,
                       int slot, int createFlag);
// Runs "<installRoot>ZarvoWin32\Strovan\config\sql\<schema>-sqlite.sql" statement by statement inside
// one transaction: 1 when every statement ran; 0 (and the database as before the script) when the
// file is missing or a statement failed.
int RunSqlScriptFile(HWND owner, const char* installRoot, int slot, const char* schemaName);
// Reads the version rows of the table into the slot: 0 when the database's kind equals the
// expected one, 1 otherwise or on any error. *versionNumber gets the version read (0 when none).
int CheckSqliteDatabaseVersion(HWND owner, const char* expectedKind, int* versionNumber, int slot,
                               const char* versionTable);
// One value of the version table: the row of the key ("VERSIONNUMBER", a submodule's own key ...)
// into *value. 0 when the row was read; 1 when there is none (nothing told) or the query failed:
// "SQL Database submodul version query error: [001]" (the query cannot be made) or "[002]" (it
// cannot be read), with the caller's place in the system log.
int QuerySqliteVersionValue(HWND owner, const char* place, std::string* value, int slot, const char* versionTable,
                            const char* key);
// Runs one statement of the caller's own text (its rows, if any, are passed over): 0 when it ran to
// its end; 1 after "SQL Execute One Query Line error: [001]" (it cannot be prepared) or "[002]" (it
// failed while it ran). Values from outside belong in bound parameters (SqliteStatement), never in
// the text.
int ExecuteSqliteStatement(HWND owner, const char* place, int slot, const char* sql);
int BeginSqliteTransaction(int slot);
int CommitSqliteTransaction(int slot);
int RollbackSqliteTransaction(int slot);
// Closes slot 0's database; SQLite's result.
int CloseSqliteDatabase(void);

// The message with the text of the code appended; also writes the detailed system log entry
// (path, version, message) with the second text.
std::string SqliteResultText(int code, const char* message, int slot, const char* secondText);
// The text of a result code alone ("Default error" for codes without one).
const char* SqliteCodeText(int code);
// A zero-terminated UTF-8 copy of a text in the system's ANSI code page.
std::string ConvertTextToUtf8(const char* text);
// Decimal text of an int; a double with 17 significant digits ("%.17g"), so that it reads back as
// the same value, for the places where a number must be text.
std::string IntToStdString(int value);
std::string DoubleToStdString(double value);

namespace common {
// How many failures the layer has reported so far (a caller can tell whether a failed call
// already told the user).
int SqlFailuresReported();
}  // namespace common
