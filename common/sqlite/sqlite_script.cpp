// The schema-script runner: a script is read in blocks of 4096 bytes and cut into statements, each
// the text from its first character above the blank up to the next ";" (or the end of the text,
// which a NUL byte also marks). A ";" ends a statement wherever it stands, also inside quotes and
// comments, so scripts keep it out of both. The statements run inside one transaction: a
// statement that fails to prepare or to run rolls the whole script back, so that a half-applied
// schema change never reaches the version check.
#include <string.h>

#include <stdexcept>
#include <string>

#include "common/sqlite/sqlite_internal.h"
#include "common/sqlite/sqlite_layer.h"

namespace common {
namespace {

constexpr DWORD kBlock = 4096;

class ScriptFile {
 public:
  explicit ScriptFile(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~ScriptFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }

  // The next statement with its ";", or false at the end of the text.
  bool NextStatement(std::string& statement) {
    statement.clear();
    int c;
    do {
      c = NextByte();
      if (c < 0) return false;
    } while (c <= ' ');
    while (c >= 0 && c != ';') {
      statement += static_cast<char>(c);
      c = NextByte();
    }
    statement += ';';
    return true;
  }

 private:
  // The next byte (0..255), or -1 at the end of the file or at a NUL byte.
  int NextByte() {
    if (ended_) return -1;
    if (at_ == filled_) {
      if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("Invalid file handle");
      DWORD read = 0;
      if (!ReadFile(handle_, buffer_, kBlock, &read, nullptr)) throw std::runtime_error("Script file read error");
      at_ = 0;
      filled_ = read;
      if (read == 0) {
        ended_ = true;
        return -1;
      }
    }
    const unsigned char byte = buffer_[at_++];
    if (byte == 0) {
      ended_ = true;
      return -1;
    }
    return byte;
  }

  HANDLE handle_;
  unsigned char buffer_[kBlock];
  DWORD at_ = 0;
  DWORD filled_ = 0;
  bool ended_ = false;
};

// Prepares and steps one statement (finalized before it returns): SQLITE_OK when it ran, else the
// failing code. A statement that is only a comment prepares to nothing and counts as run.
int RunStatement(int slot, const std::string& statement) {
  SqliteStatement prepared(slot, statement.c_str());
  if (prepared.prepareResult() != SQLITE_OK) return prepared.prepareResult();
  if (!prepared.get()) return SQLITE_OK;
  const int rc = prepared.Step();
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

void ReportExecuteFailure(HWND owner, int slot, const std::string& path, int code, const std::string& statement) {
  sqlite::SqlFailure f;
  f.logText = "SQL Script file execute error: [002]";
  f.logData = path;
  f.code = code;
  f.ownerMessage = "Error: SQL Error creating tables: [002]";
  f.reportMessage = f.ownerMessage;
  f.detailData = statement;
  const char* reason = SqlSlot(slot).handle ? sqlite3_errmsg(SqlSlot(slot).handle) : nullptr;
  if (reason) f.detailData += std::string(" -- ") + reason;
  sqlite::ReportSqlFailure(owner, slot, f);
}

}  // namespace
}  // namespace common

int RunSqlScriptFile(HWND owner, const char* installRoot, int slot, const char* schemaName) {
  const std::string path = std::string(installRoot ? installRoot : "") + "ZarvoWin32\\Strovan\\config\\sql\\" +
                           (schemaName ? schemaName : "") + "-sqlite.sql";
  common::ScriptFile file(path);
  if (!file.opened()) {
    common::sqlite::SqlFailure f;
    f.logText = "SQL Script file not found: [001]";
    f.logData = path;
    f.code = SQLITE_NO_SET_ERROR;
    f.boxText = "Error: SQL Script file not found: [001]";
    f.reportMessage = "Error: SQL Script file not found: [001]";
    f.detailData = path;
    common::sqlite::ReportSqlFailure(owner, slot, f);
    return 0;
  }
  bool inTransaction = false;
  std::string statement;
  try {
    int rc = BeginSqliteTransaction(slot);
    if (rc != SQLITE_OK) {
      common::ReportExecuteFailure(owner, slot, path, rc, "BEGIN");
      return 0;
    }
    inTransaction = true;
    while (file.NextStatement(statement)) {
      rc = common::RunStatement(slot, statement);
      if (rc != SQLITE_OK) {
        common::ReportExecuteFailure(owner, slot, path, rc, statement);
        RollbackSqliteTransaction(slot);
        return 0;
      }
    }
    rc = CommitSqliteTransaction(slot);
    if (rc != SQLITE_OK) {
      common::ReportExecuteFailure(owner, slot, path, rc, "COMMIT");
      RollbackSqliteTransaction(slot);
      return 0;
    }
    return 1;
  } catch (const std::exception& e) {
    if (inTransaction) RollbackSqliteTransaction(slot);
    common::sqlite::SqlFailure f;
    f.logText = "SQL Script file execute error: [003]";
    f.logData = path;
    f.code = SQLITE_NO_SET_ERROR;
    f.ownerMessage = "Error: SQL Script file execute error: [003]";
    f.boxText = "Error: SQL Script file execute error: [003]";
    f.reportMessage = f.ownerMessage;
    f.detailData = e.what();
    common::sqlite::ReportSqlFailure(owner, slot, f);
    return 0;
  }
}
