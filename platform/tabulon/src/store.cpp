#include "store.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "registry.h"
#include "standin/clock.h"
#include "standin/path_map.h"

namespace tabulon {
namespace {

constexpr const char* kFormat = "Tabulon record store";
constexpr int64_t kVersion = 1;
constexpr int kBusyTimeoutMs = 5000;
constexpr int kMaxCreationLevels = 6;
constexpr int kKeyBits = 16;
constexpr int64_t kKeyMask = (1 << kKeyBits) - 1;
// A batch is committed early after this many calls or segment bytes, so that the work a crash
// can take back and the log that the next flush copies stay bounded.
constexpr int kBatchCalls = TABULON_BATCH_CALLS;
constexpr int64_t kBatchBytes = TABULON_BATCH_BYTES;

// Element and segment keys: an element's id packs level and number, a segment's id packs the
// element's id and the segment number, so that an element's segments are one range of ids.
int64_t ElementKey(int level, int element) { return (int64_t(level) << kKeyBits) | element; }
int64_t SegmentKey(int level, int element, int segment) {
  return (ElementKey(level, element) << kKeyBits) | segment;
}
int64_t FirstSegmentKey(int level, int element) { return SegmentKey(level, element, 0); }
int64_t LastSegmentKey(int level, int element) { return SegmentKey(level, element, kKeyMask); }

const char* const kSchema =
    "CREATE TABLE store(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "CREATE TABLE levels(level INTEGER PRIMARY KEY, capacity INTEGER NOT NULL);"
    "CREATE TABLE elements(id INTEGER PRIMARY KEY, name BLOB NOT NULL DEFAULT x'',"
    " attributes BLOB NOT NULL DEFAULT x'', segment_count INTEGER NOT NULL DEFAULT 0,"
    " created INTEGER NOT NULL, modified INTEGER NOT NULL);"
    "CREATE TABLE segments(id INTEGER PRIMARY KEY, data BLOB NOT NULL);";

const char* const kSql[Store::kStatementCount] = {
    "BEGIN",
    // kBeginWrite: the write lock at once, so that two units on one file never deadlock on upgrade.
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT call",
    "RELEASE call",
    "ROLLBACK TO call",
    "SELECT value FROM store WHERE key = ?1",
    "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)",
    "SELECT capacity FROM levels WHERE level = ?1",
    "INSERT INTO levels(level, capacity) VALUES(?1, ?2)"
    " ON CONFLICT(level) DO UPDATE SET capacity = excluded.capacity",
    "SELECT max(id) FROM elements WHERE id BETWEEN ?1 AND ?2",
    "SELECT id FROM elements WHERE id BETWEEN ?1 AND ?2 ORDER BY id",
    "SELECT segment_count, name, attributes, created, modified FROM elements WHERE id = ?1",
    "SELECT segment_count FROM elements WHERE id = ?1",
    // kElementRaiseCount: creates the element or raises its count to at least ?2.
    "INSERT INTO elements(id, segment_count, created, modified) VALUES(?1, ?2, ?3, ?3)"
    " ON CONFLICT(id) DO UPDATE SET segment_count = max(segment_count, excluded.segment_count),"
    " modified = excluded.modified",
    "INSERT INTO elements(id, segment_count, created, modified) VALUES(?1, ?2, ?3, ?3)"
    " ON CONFLICT(id) DO UPDATE SET segment_count = excluded.segment_count,"
    " modified = excluded.modified",
    "INSERT INTO elements(id, name, created, modified) VALUES(?1, ?2, ?3, ?3)"
    " ON CONFLICT(id) DO UPDATE SET name = excluded.name, modified = excluded.modified",
    "INSERT INTO elements(id, attributes, created, modified) VALUES(?1, ?2, ?3, ?3)"
    " ON CONFLICT(id) DO UPDATE SET attributes = excluded.attributes,"
    " modified = excluded.modified",
    "UPDATE elements SET modified = ?2 WHERE id = ?1",
    "DELETE FROM elements WHERE id BETWEEN ?1 AND ?2",
    "SELECT e.segment_count, s.data FROM elements e LEFT JOIN segments s ON s.id = ?2"
    " WHERE e.id = ?1",
    "SELECT data FROM segments WHERE id = ?1",
    "INSERT OR REPLACE INTO segments(id, data) VALUES(?1, ?2)",
    "DELETE FROM segments WHERE id BETWEEN ?1 AND ?2",
    "SELECT id, length(data) FROM segments WHERE id BETWEEN ?1 AND ?2",
    "PRAGMA freelist_count",
    "PRAGMA page_count",
    "PRAGMA page_size",
};

// One use of a prepared statement: bindings, steps and columns; reset when the use ends. A
// statement that could not be prepared (null) steps to SQLITE_ERROR and binds nothing.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : s_(statement) {}
  ~Use() {
    if (!s_) return;
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  Use& Int(int index, int64_t value) {
    if (s_) sqlite3_bind_int64(s_, index, value);
    return *this;
  }
  Use& Text(int index, const char* text) {
    if (s_) sqlite3_bind_text(s_, index, text, -1, SQLITE_STATIC);
    return *this;
  }
  // An empty blob is bound as a blob of no bytes, never as NULL.
  Use& Blob(int index, const void* data, int length) {
    if (!s_) return *this;
    if (length == 0)
      sqlite3_bind_zeroblob(s_, index, 0);
    else
      sqlite3_bind_blob(s_, index, data, length, SQLITE_STATIC);
    return *this;
  }
  int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
  // A statement run for its effect: true when it ran to its end.
  bool Run() { return Step() == SQLITE_DONE; }
  int64_t ColumnInt(int column) { return sqlite3_column_int64(s_, column); }
  bool ColumnIsNull(int column) { return sqlite3_column_type(s_, column) == SQLITE_NULL; }
  // The blob's bytes (valid until the next step or the end of the use) and its length.
  const void* ColumnBlob(int column, int* length) {
    const void* data = sqlite3_column_blob(s_, column);
    *length = sqlite3_column_bytes(s_, column);
    return data;
  }

 private:
  sqlite3_stmt* s_;
};

int64_t Now() { return int64_t(standin::NowMs()); }

SYSTEMTIME LocalTimeOf(int64_t utcMs) {
  return standin::SystemTimeOf(uint64_t(utcMs + int64_t(standin::LocalOffsetMinutes()) * 60000));
}

std::string FolderOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return hostPath.substr(0, slash);
}

// Whether a store file takes writes: it has a write permission bit and the process may write
// it (the bits count also for a process that could override them, as the read-only attribute
// does on Windows), and its folder takes the write-ahead log beside it.
bool TakesWrites(const std::string& hostPath, const struct stat& file) {
  if ((file.st_mode & 0222) == 0 || access(hostPath.c_str(), W_OK) != 0) return false;
  std::string folder = FolderOf(hostPath);
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) != 0 && access(folder.c_str(), W_OK) == 0;
}

void SyncFolderOf(const std::string& hostPath) {
  int fd = open(FolderOf(hostPath).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void RemoveDatabaseFiles(const std::string& hostPath) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) unlink((hostPath + suffix).c_str());
}

std::string Errno() { return strerror(errno); }

// Up to size bytes from the start of a file; false when it cannot be read.
bool ReadHead(const std::string& hostPath, unsigned char* bytes, size_t size, size_t* got) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = pread(fd, bytes, size, 0);
  close(fd);
  if (n < 0) return false;
  *got = size_t(n);
  return true;
}

// SQLite's file header: 100 bytes, its mark first; byte 18 is 2 for a file in write-ahead-log mode.
constexpr size_t kHeaderBytes = 100;
constexpr char kSqliteMark[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr size_t kJournalModeByte = 18;

// A rollback journal left beside the file by a writer that did not finish: SQLite plays it back
// into the file at the first read of a connection that may write.
bool JournalBeside(const std::string& hostPath) {
  unsigned char first = 0;
  size_t got = 0;
  return ReadHead(hostPath + "-journal", &first, 1, &got) && got == 1 && first != 0;
}

// What a connection finds in the store table: SQLITE_OK with the format mark and version (empty
// and 0 where the file has none), or the failure that kept it from reading (then the error is the
// connection's).
int ReadFormat(sqlite3* db, std::string* format, int64_t* version) {
  format->clear();
  *version = 0;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM store WHERE key IN ('format', 'version')", -1, &check,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(check) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      if (key && strcmp(key, "format") == 0) {
        const unsigned char* value = sqlite3_column_text(check, 1);
        *format = value ? reinterpret_cast<const char*>(value) : "";
      } else {
        *version = sqlite3_column_int64(check, 1);
      }
    }
  }
  int code = sqlite3_extended_errcode(db);
  sqlite3_finalize(check);
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

// Opens a connection that never writes the file at its close (a checkpoint of a file that turns
// out to be no store would change it): a checkpoint is always Tabulon's own, explicit one. Its page
// cache holds a large store whole (SQLite's default of 2 MB does not hold a field's store or a
// list unit of many places): a batch of writes would otherwise spill its pages into the log and
// read them back, and the reads of one element's segments would go to the file again and again.
// The cache grows only as far as the file is read or written.
int OpenConnection(const std::string& hostPath, int flags, sqlite3** db) {
  int rc = sqlite3_open_v2(hostPath.c_str(), db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (*db) sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (*db && rc == SQLITE_OK) sqlite3_exec(*db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);  // 64 MB
  return rc;
}

bool CopyFileBytes(const std::string& from, const std::string& to) {
  std::error_code ec;
  return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
}

// Whether a file with a journal beside it is a store, found out without writing either: both are
// copied into a folder of their own, the journal is played back into the copy, and the copy is
// read. 1: a store; 0: no store; below 0: the failure of the call.
int IsStoreWithJournal(Call& call, const std::string& path, const std::string& hostPath) {
  std::error_code ec;
  std::string folder = (std::filesystem::temp_directory_path(ec) / "tabulon-check-XXXXXX").string();
  if (ec || !mkdtemp(folder.data()))
    return call.Fail(TABULON_ERROR_IO, "no room to check the store file and its journal: " + path);
  std::string copy = folder + "/store";
  int result = 0;
  if (!CopyFileBytes(hostPath, copy) || !CopyFileBytes(hostPath + "-journal", copy + "-journal")) {
    result = call.Fail(TABULON_ERROR_IO, "the store file and its journal cannot be checked: " + path);
  } else {
    sqlite3* db = nullptr;
    std::string format;
    int64_t version = 0;
    if (OpenConnection(copy, SQLITE_OPEN_READWRITE, &db) == SQLITE_OK && ReadFormat(db, &format, &version) == SQLITE_OK)
      result = format == kFormat ? 1 : 0;
    sqlite3_close_v2(db);
  }
  std::filesystem::remove_all(folder, ec);
  return result;
}

}  // namespace

Store::Store(const std::string& path, const std::string& hostPath) : path_(path), hostPath_(hostPath) {}

Store::~Store() {
  if (!db_) return;
  if (!file_) {
    Shutdown();
    return;
  }
  std::lock_guard<std::mutex> lock(file_->mutex);
  Shutdown();
}

sqlite3_stmt* Store::statement(StatementId id) {
  sqlite3_stmt*& s = statements_[id];
  if (!s) sqlite3_prepare_v3(db_, kSql[id], -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  return s;
}

std::string Store::Shutdown() {
  if (!db_) return std::string();
  std::string why;
  if (phase_ == Phase::kWriting) CommitBatch(nullptr);
  if (!lost_.empty()) why = "the writes since the last flush are lost: " + lost_;
  EndSnapshot();
  // Only a store that was opened whole is touched: a foreign file is left as found.
  if (ready_ && file_ && file_->wal && sqlite3_db_readonly(db_, "main") == 0) {
    SettleOthers(true);
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && why.empty()) why = sqlite3_errmsg(db_);
    // Back to a rollback journal, so that the file stands alone at rest; while another unit has
    // the file open, the last one to close switches.
    if (file_->stores.size() <= 1 &&
        sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK)
      file_->wal = false;
  }
  if (file_) {
    auto& stores = file_->stores;
    stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
  }
  for (sqlite3_stmt*& s : statements_) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  int rc = sqlite3_close_v2(db_);
  if (rc != SQLITE_OK && why.empty()) why = sqlite3_errstr(rc);
  db_ = nullptr;
  return why;
}

int Store::SqlFail(Call& call, const char* doing) {
  int code = db_ ? sqlite3_errcode(db_) : SQLITE_ERROR;
  std::string text = std::string(doing) + ": " + (db_ ? sqlite3_errmsg(db_) : "no connection") + ": " + path_;
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
    return call.Fail(TABULON_ERROR_NOT_A_STORE, "the file is no record store or is damaged: " + text);
  return call.Fail(TABULON_ERROR_IO, text);
}

int Store::Open(Call& call, const std::string& path, bool write, std::unique_ptr<Store>& out) {
  std::string host = standin::MapPath(path.c_str());
  if (host.empty()) return call.Fail(TABULON_ERROR_PATH, "the path cannot be used: \"" + path + "\"");
  struct stat st;
  if (stat(host.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return call.Fail(TABULON_ERROR_MISSING_FILE, "the store file does not exist: " + path);
    return call.Fail(TABULON_ERROR_IO, "the store file cannot be reached: " + path + ": " + Errno());
  }
  if (!S_ISREG(st.st_mode)) return call.Fail(TABULON_ERROR_NOT_A_STORE, "not a store file: " + path);
  bool canWrite = write && TakesWrites(host, st);
  // The store is declared before the lock: a failed open lets go of the file before the store
  // closes its connection (which takes the lock again).
  std::unique_ptr<Store> store(new Store(path, host));
  store->file_ = SharedFileOf(st.st_dev, st.st_ino);
  std::unique_lock<std::mutex> lock(store->file_->mutex);

  // The file is identified before anything may write to it. Anything that is no SQLite file is
  // refused unread by SQLite, which would otherwise play a journal lying beside it into it.
  unsigned char header[kHeaderBytes];
  size_t got = 0;
  if (!ReadHead(host, header, sizeof header, &got))
    return call.Fail(TABULON_ERROR_IO, "the store file cannot be read: " + path + ": " + Errno());
  if (got < sizeof header || memcmp(header, kSqliteMark, sizeof kSqliteMark) != 0)
    return call.Fail(TABULON_ERROR_NOT_A_STORE, "the file is no record store: " + path);
  if (JournalBeside(host)) {
    // Left by a writer that was killed: played back only into a store, and then at once, so
    // that a read-only unit reads the store as it was before that write.
    int identified = IsStoreWithJournal(call, path, host);
    if (identified < 0) return identified;
    if (identified == 0)
      return call.Fail(TABULON_ERROR_NOT_A_STORE, "the file is no record store (it has a journal beside it, "
                                                  "which is left as it is): " + path);
    if (TakesWrites(host, st)) {
      sqlite3* db = nullptr;
      std::string format;
      int64_t version = 0;
      int rc = OpenConnection(host, SQLITE_OPEN_READWRITE, &db);
      if (rc == SQLITE_OK) rc = ReadFormat(db, &format, &version);
      std::string why = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close_v2(db);
      if (rc != SQLITE_OK)
        return call.Fail(TABULON_ERROR_IO, "the interrupted write cannot be taken back: " + path + ": " + why);
      ReadHead(host, header, sizeof header, &got);
    }
  }
  // The file's mode as the header has it, unless a unit of this process has it open already.
  if (store->file_->stores.empty()) store->file_->wal = header[kJournalModeByte] == 2;

  // Another unit's batch on the file is committed first, so that this one reads it.
  store->SettleOthers(false);
  int result = store->Connect(call, canWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
  if (result < 0) return result;
  store->writable_ = canWrite;
  store->file_->stores.push_back(store.get());
  out = std::move(store);
  return write && !canWrite ? 1 : 0;
}

int Store::Connect(Call& call, int flags) {
  // The unit's mutex serialises every use of the connection, so SQLite's own is not needed.
  if (OpenConnection(hostPath_, flags, &db_) != SQLITE_OK) return SqlFail(call, "opening the store file");
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // The format mark: any other SQLite file, or none at all, is no store.
  std::string format;
  int64_t version = 0;
  int code = ReadFormat(db_, &format, &version);
  if (code == SQLITE_READONLY_ROLLBACK)
    return call.Fail(TABULON_ERROR_NOT_A_STORE,
                     "an interrupted write left a journal beside the store file, and the file cannot be "
                     "written to take it back: " + path_);
  code &= 0xFF;
  if (code == SQLITE_BUSY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN)
    return SqlFail(call, "reading the store file");
  if (format != kFormat) return call.Fail(TABULON_ERROR_NOT_A_STORE, "the file is no record store: " + path_);
  if (version > kVersion)
    return call.Fail(TABULON_ERROR_NOT_A_STORE,
                     "the store was made by a newer record database (format " +
                         std::to_string(version) + "): " + path_);
  // Commits go to the write-ahead log without waiting for the disk; Flush makes them durable.
  if ((flags & SQLITE_OPEN_READWRITE) &&
      sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return SqlFail(call, "preparing the store file for writing");
  ready_ = true;
  return 0;
}

int Store::Create(Call& call, const std::string& path, const short* levelSizes,
                  std::unique_ptr<Store>& out) {
  std::string host = standin::MapPath(path.c_str());
  if (host.empty()) return call.Fail(TABULON_ERROR_PATH, "the path cannot be used: \"" + path + "\"");
  std::vector<int> capacities;
  for (int i = 0; levelSizes && i < kMaxCreationLevels && levelSizes[i] != 0; ++i) {
    if (levelSizes[i] < 0)
      return call.Fail(TABULON_ERROR_ARGUMENT, "level " + std::to_string(i) + " has a capacity of " +
                                                   std::to_string(levelSizes[i]));
    capacities.push_back(levelSizes[i]);
  }
  // Never over a store: only a missing or an empty file (left by a failed create) is replaced.
  struct stat st;
  if (lstat(host.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0))
    return call.Fail(TABULON_ERROR_EXISTS, "a file of that name exists: " + path);

  // The new store is made whole under a name of its own beside the target and then renamed into
  // place, so a crash never leaves a half-made store under the caller's name.
  std::string building = host + ".tabulon-new";
  RemoveDatabaseFiles(building);
  sqlite3* db = nullptr;
  auto fail = [&](const std::string& why) {
    std::string text = "the store file cannot be created: " + path + ": " + why;
    if (db) sqlite3_close_v2(db);
    RemoveDatabaseFiles(building);
    return call.Fail(TABULON_ERROR_CREATE, text);
  };
  if (sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK)
    return fail(db ? sqlite3_errmsg(db) : "out of memory");
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO store(key, value) VALUES(?1, ?2)", -1, &insert, nullptr) !=
      SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  int64_t now = Now();
  bool ok = true;
  auto put = [&](const char* key, const char* text, int64_t number) {
    sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
    if (text)
      sqlite3_bind_text(insert, 2, text, -1, SQLITE_STATIC);
    else
      sqlite3_bind_int64(insert, 2, number);
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  };
  put("format", kFormat, 0);
  put("version", nullptr, kVersion);
  put("created", nullptr, now);
  put("modified", nullptr, now);
  put("compacted", nullptr, now);
  sqlite3_finalize(insert);
  if (!ok) return fail(sqlite3_errmsg(db));
  if (sqlite3_prepare_v2(db, "INSERT INTO levels(level, capacity) VALUES(?1, ?2)", -1, &insert,
                         nullptr) != SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  for (size_t level = 0; level < capacities.size(); ++level) {
    sqlite3_bind_int(insert, 1, int(level));
    sqlite3_bind_int(insert, 2, capacities[level]);
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  if (!ok || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  if (sqlite3_close(db) != SQLITE_OK) return fail(sqlite3_errmsg(db));
  db = nullptr;
  // A journal or write-ahead log lying beside a missing (or empty) target belongs to no store: a
  // writer of a file of that name that was killed left it, and it would be played into this one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) unlink((host + suffix).c_str());
  if (rename(building.c_str(), host.c_str()) != 0) return fail(Errno());
  SyncFolderOf(host);
  standin::ForgetFolderListing(FolderOf(host));
  return Open(call, path, true, out);
}

// ---- Transactions ----

void Store::ForgetTransaction() {
  std::fill(std::begin(capacities_), std::end(capacities_), -2);
  counts_.clear();
}

void Store::EndSnapshot() {
  if (phase_ != Phase::kReading) return;
  Use(statement(kCommit)).Run();
  if (!sqlite3_get_autocommit(db_)) Use(statement(kRollback)).Run();
  phase_ = Phase::kIdle;
  ForgetTransaction();
}

int Store::CommitBatch(std::string* why) {
  if (phase_ != Phase::kWriting) return SQLITE_OK;
  // The change times collected by the batch, then the commit.
  bool ok = true;
  if (modified_ >= 0) {
    Use use(statement(kInfoSet));
    ok = use.Text(1, "modified").Int(2, modified_).Run();
  }
  for (const auto& [key, time] : touched_) {
    if (!ok) break;
    Use use(statement(kElementSetModified));
    ok = use.Int(1, key).Int(2, time).Run();
  }
  if (ok) ok = Use(statement(kCommit)).Run();
  int rc = ok ? SQLITE_OK : sqlite3_errcode(db_);
  if (!ok) {
    if (why) *why = sqlite3_errmsg(db_);
    lost_ = sqlite3_errmsg(db_);
    if (rc == SQLITE_OK) rc = SQLITE_ERROR;
    if (!sqlite3_get_autocommit(db_)) Use(statement(kRollback)).Run();
  } else {
    ++commits_;
  }
  phase_ = Phase::kIdle;
  modified_ = -1;
  touched_.clear();
  batchCalls_ = 0;
  batchBytes_ = 0;
  ForgetTransaction();
  return rc;
}

void Store::SettleOthers(bool endSnapshots) {
  for (Store* other : file_->stores) {
    if (other == this) continue;
    other->CommitBatch(nullptr);
    if (endSnapshots) other->EndSnapshot();
  }
}

int Store::BeginRead(Call& call) {
  if (phase_ == Phase::kWriting) return 0;
  SettleOthers(false);
  if (phase_ == Phase::kReading) return 0;
  // The snapshot is taken at the first read; no other unit of this process commits to the file
  // while it is open (they end it first).
  if (!Use(statement(kBeginRead)).Run()) return SqlFail(call, "starting a read");
  phase_ = Phase::kReading;
  return 0;
}

int Store::BeginWrite(Call& call) {
  if (phase_ == Phase::kWriting) return 0;
  EndSnapshot();
  SettleOthers(true);
  if (!file_->wal) {
    // The first write of the unit: from now on commits go to the log.
    std::string mode;
    int rc = sqlite3_exec(
        db_, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
          return 0;
        },
        &mode, nullptr);
    if (rc != SQLITE_OK || mode != "wal") return SqlFail(call, "preparing the store file for writing");
    file_->wal = true;
  }
  if (!Use(statement(kBeginWrite)).Run()) return SqlFail(call, "starting a write");
  phase_ = Phase::kWriting;
  return 0;
}

int Store::LostWrites(Call& call, const std::string& why) {
  return call.Fail(TABULON_ERROR_IO, "the writes since the last flush are lost: " + why + ": " + path_);
}

int Store::Flush(Call& call) {
  if (call.doomed()) return call.FailInjected();
  if (holds_ > 0) return 0;
  std::string why;
  if (CommitBatch(&why) != SQLITE_OK || !lost_.empty()) {
    why = lost_;
    lost_.clear();
    return LostWrites(call, why);
  }
  if (!file_->wal || sqlite3_db_readonly(db_, "main") != 0) return 0;
  // Nothing of this process may hold the checkpoint back: other units commit their batches and
  // end their snapshots, and so does this one.
  SettleOthers(true);
  EndSnapshot();
  int logFrames = 0, copiedFrames = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) return SqlFail(call, "writing the store file");
  if (rc == SQLITE_OK && copiedFrames >= logFrames) return 0;
  // A reader of another process kept part of the log from being copied: the log itself is made
  // durable, and the copying is left to a later checkpoint.
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods ||
      log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK)
    return call.Fail(TABULON_ERROR_IO, "the store's log cannot be made durable: " + path_);
  return 0;
}

int Store::Hold(Call& call, bool hold) {
  if (hold) {
    ++holds_;
    return 0;
  }
  if (holds_ == 0 || --holds_ > 0) return 0;
  return Flush(call);
}

int Store::Close(Call& call) {
  std::string path = path_;
  std::string why;
  {
    std::lock_guard<std::mutex> lock(file_->mutex);
    why = Shutdown();
  }
  if (why.empty()) return 0;
  return call.Fail(TABULON_ERROR_IO, "closing the store file: " + why + ": " + path);
}

void Store::RefuseWrites() { writable_ = false; }

template <class Body>
int Store::Change(Call& call, Body&& body) {
  if (!writable_) return call.Fail(TABULON_ERROR_READ_ONLY, "the unit takes no writes: " + path_);
  int result = BeginWrite(call);
  if (result < 0) return result;
  callTouched_.clear();
  savepoint_ = false;
  now_ = Now();
  if (call.doomed()) {
    result = Several(call);
    if (result < 0) return result;
  }
  result = body();
  // An armed test fault fires where the call would be done: the failed call changed nothing.
  if (result >= 0 && call.doomed()) result = call.FailInjected();
  if (result < 0) {
    if (savepoint_) {
      Use(statement(kRollbackToSavepoint)).Run();
      Use(statement(kRelease)).Run();
    }
    ForgetTransaction();
    // A failure that took the whole batch with it (SQLite rolls back on a full disk or an I/O
    // error) loses the calls before it too: the next flush says so.
    if (sqlite3_get_autocommit(db_)) {
      lost_ = sqlite3_errmsg(db_);
      phase_ = Phase::kIdle;
      modified_ = -1;
      touched_.clear();
    }
    return result;
  }
  if (savepoint_ && !Use(statement(kRelease)).Run()) return SqlFail(call, "writing");
  modified_ = now_;
  for (const auto& [key, count] : callTouched_) {
    touched_[key] = now_;
    if (count >= 0)
      counts_[key] = count;
    else
      counts_.erase(key);
  }
  ++batchCalls_;
  if (holds_ == 0 && (batchCalls_ >= kBatchCalls || batchBytes_ >= kBatchBytes)) {
    std::string why;
    if (CommitBatch(&why) != SQLITE_OK) return LostWrites(call, why);
  }
  return result;
}

int Store::Several(Call& call) {
  if (savepoint_) return 0;
  if (!Use(statement(kSavepoint)).Run()) return SqlFail(call, "starting a write");
  savepoint_ = true;
  return 0;
}

void Store::Touch(int64_t elementKey, int segmentCount) { callTouched_.emplace_back(elementKey, segmentCount); }

int Store::BatchCount(Call& call, int64_t elementKey, int* count) {
  auto known = counts_.find(elementKey);
  if (known != counts_.end()) {
    *count = known->second;
    return 0;
  }
  Use get(statement(kElementCount));
  get.Int(1, elementKey);
  int rc = get.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqlFail(call, "reading the element");
  *count = rc == SQLITE_ROW ? int(std::clamp<int64_t>(get.ColumnInt(0), -1, TABULON_MAX_SEGMENT)) : -1;
  // Kept for the batch: only this unit writes the file while the batch is open.
  counts_[elementKey] = *count;
  return 0;
}

int Store::SnapshotCount(Call& call, int64_t elementKey, int* count) {
  auto known = counts_.find(elementKey);
  if (known != counts_.end()) {
    *count = known->second;
    return 0;
  }
  Use get(statement(kElementCount));
  get.Int(1, elementKey);
  int rc = get.Step();
  if (rc == SQLITE_DONE) {
    *count = -1;
  } else if (rc != SQLITE_ROW) {
    return SqlFail(call, "reading the element");
  } else {
    int result = StoredCount(call, get.ColumnInt(0), count);
    if (result < 0) return result;
  }
  // Kept for the snapshot: nothing changes what it shows, and it ends before this process writes.
  counts_[elementKey] = *count;
  return 0;
}

int Store::CheckLevel(Call& call, int level) {
  if (level < 0 || level >= TABULON_LEVELS)
    return call.Fail(TABULON_ERROR_LEVEL, "there is no level " + std::to_string(level));
  return 0;
}

template <class Row>
int Store::FindElement(Call& call, Row& row, int level, int element) {
  int result = CheckLevel(call, level);
  if (result < 0) return result;
  if (element < 1 || element > TABULON_MAX_ELEMENT) return Call::Quiet(TABULON_ERROR_NO_ELEMENT);
  row.Int(1, ElementKey(level, element));
  int rc = row.Step();
  if (rc == SQLITE_DONE) return Call::Quiet(TABULON_ERROR_NO_ELEMENT);
  return rc == SQLITE_ROW ? 0 : SqlFail(call, "reading the element");
}

int Store::Damaged(Call& call, const std::string& what) {
  return call.Fail(TABULON_ERROR_NOT_A_STORE, "the store file is damaged (" + what + "): " + path_);
}

int Store::StoredCount(Call& call, int64_t stored, int* count) {
  if (stored < 0 || stored > TABULON_MAX_SEGMENT) return Damaged(call, "a segment count of " + std::to_string(stored));
  *count = int(stored);
  return 0;
}

int Store::Capacity(Call& call, int level, int* capacity) {
  // Known from earlier in the same transaction: no other connection changes it meanwhile.
  if (capacities_[level] >= -1) {
    *capacity = capacities_[level];
    return 0;
  }
  *capacity = -1;
  Use use(statement(kLevelGet));
  use.Int(1, level);
  int rc = use.Step();
  if (rc == SQLITE_ROW)
    *capacity = int(use.ColumnInt(0));
  else if (rc != SQLITE_DONE)
    return SqlFail(call, "reading the level");
  if (phase_ != Phase::kIdle) capacities_[level] = *capacity;
  return 0;
}

int Store::CheckWritableElement(Call& call, int level, int element) {
  int result = CheckLevel(call, level);
  if (result < 0) return result;
  int capacity;
  result = Capacity(call, level, &capacity);
  if (result < 0) return result;
  int limit = capacity < 0 ? TABULON_MAX_ELEMENT : capacity;
  if (element < 1 || element > limit)
    return call.Fail(TABULON_ERROR_ELEMENT_RANGE, "element " + std::to_string(element) +
                                                      " lies outside level " + std::to_string(level) +
                                                      " (1.." + std::to_string(limit) + ")");
  return 0;
}

int Store::GetInfo(Call& call, const char* key, int64_t* value) {
  Use use(statement(kInfoGet));
  use.Text(1, key);
  int rc = use.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqlFail(call, "reading the store's facts");
  *value = rc == SQLITE_ROW ? use.ColumnInt(0) : 0;
  return 0;
}

// ---- Levels ----

int Store::SetLevel(Call& call, int level, int capacity) {
  if (capacity < 1 || capacity > TABULON_MAX_ELEMENT)
    return call.Fail(TABULON_ERROR_ARGUMENT, "a capacity of " + std::to_string(capacity));
  return Change(call, [&] {
    int result = CheckLevel(call, level);
    if (result < 0) return result;
    Use last(statement(kLastElement));
    last.Int(1, ElementKey(level, 1)).Int(2, ElementKey(level, int(kKeyMask)));
    if (last.Step() != SQLITE_ROW) return SqlFail(call, "reading the level");
    if (!last.ColumnIsNull(0)) {
      int highest = int(last.ColumnInt(0) & kKeyMask);
      if (highest > capacity)
        return call.Fail(TABULON_ERROR_CAPACITY, "level " + std::to_string(level) + " holds element " +
                                                     std::to_string(highest) + ", above a capacity of " +
                                                     std::to_string(capacity));
    }
    Use set(statement(kLevelSet));
    set.Int(1, level).Int(2, capacity);
    capacities_[level] = -2;
    return set.Run() ? 0 : SqlFail(call, "writing the level");
  });
}

int Store::GetLevel(Call& call, int level, int* capacity) {
  if (!capacity) return call.Fail(TABULON_ERROR_ARGUMENT, "no place for the capacity");
  *capacity = 0;
  int result = CheckLevel(call, level);
  if (result < 0) return result;
  int found;
  result = Capacity(call, level, &found);
  if (result < 0) return result;
  if (found < 0) return Call::Quiet(TABULON_ERROR_NO_LEVEL);
  *capacity = found;
  return 0;
}

int Store::ReduceLevel(Call& call, int level, int maximum) {
  if (maximum < 0 || maximum > TABULON_MAX_ELEMENT)
    return call.Fail(TABULON_ERROR_ARGUMENT, "a maximum of " + std::to_string(maximum));
  return Change(call, [&] {
    int result = CheckLevel(call, level);
    if (result < 0) return result;
    int capacity;
    result = Capacity(call, level, &capacity);
    if (result < 0) return result;
    if (capacity >= 0 && capacity <= maximum) return 0;
    result = Several(call);
    if (result < 0) return result;
    counts_.clear();
    Use elements(statement(kElementDeleteRange));
    elements.Int(1, ElementKey(level, maximum + 1)).Int(2, ElementKey(level, int(kKeyMask)));
    if (elements.Step() != SQLITE_DONE) return SqlFail(call, "deleting elements");
    Use segments(statement(kSegmentDeleteRange));
    segments.Int(1, FirstSegmentKey(level, maximum + 1)).Int(2, LastSegmentKey(level, int(kKeyMask)));
    if (segments.Step() != SQLITE_DONE) return SqlFail(call, "deleting segments");
    Use set(statement(kLevelSet));
    set.Int(1, level).Int(2, maximum);
    capacities_[level] = -2;
    return set.Run() ? 0 : SqlFail(call, "writing the level");
  });
}

int Store::FirstEmpty(Call& call, int level, int first, int* element) {
  if (!element) return call.Fail(TABULON_ERROR_ARGUMENT, "no place for the element number");
  *element = -1;
  int result = CheckLevel(call, level);
  if (result < 0) return result;
  int capacity;
  result = Capacity(call, level, &capacity);
  if (result < 0) return result;
  int limit = capacity < 0 ? TABULON_MAX_ELEMENT : capacity;
  int candidate = std::max(first, 1);
  if (candidate > limit) return Call::Quiet(TABULON_ERROR_NO_FREE_ELEMENT);
  // Walk the elements in use from the first candidate on: the first gap is the answer.
  Use use(statement(kElementIds));
  use.Int(1, ElementKey(level, candidate)).Int(2, ElementKey(level, limit));
  int rc;
  while ((rc = use.Step()) == SQLITE_ROW) {
    if (int(use.ColumnInt(0) & kKeyMask) != candidate) break;
    ++candidate;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqlFail(call, "reading the level");
  if (candidate > limit) return Call::Quiet(TABULON_ERROR_NO_FREE_ELEMENT);
  *element = candidate;
  return 0;
}

// ---- Elements ----

int Store::Check(Call& call, int level, int element) {
  Use row(statement(kElementGet));
  return FindElement(call, row, level, element);
}

int Store::ReadName(Call& call, int level, int element, char* buffer, int size) {
  if (!buffer || size < 1) return call.Fail(TABULON_ERROR_ARGUMENT, "no room for the name");
  Use row(statement(kElementGet));
  int result = FindElement(call, row, level, element);
  if (result < 0) return result;
  int length;
  const void* name = row.ColumnBlob(1, &length);
  int copied = std::min(length, size - 1);
  if (copied > 0) memcpy(buffer, name, size_t(copied));
  buffer[copied] = 0;
  return 0;
}

int Store::WriteName(Call& call, int level, int element, const char* name) {
  if (!name) return call.Fail(TABULON_ERROR_ARGUMENT, "no name");
  size_t length = strnlen(name, TABULON_MAX_NAME + 1);
  if (length > TABULON_MAX_NAME)
    return call.Fail(TABULON_ERROR_ARGUMENT, "the name is longer than " + std::to_string(TABULON_MAX_NAME) + " bytes");
  return Change(call, [&] {
    int result = CheckWritableElement(call, level, element);
    if (result < 0) return result;
    int64_t key = ElementKey(level, element);
    Use use(statement(kElementSetName));
    use.Int(1, key).Blob(2, name, int(length)).Int(3, now_);
    Touch(key);
    return use.Run() ? 0 : SqlFail(call, "writing the name");
  });
}

int Store::DeleteElement(Call& call, int level, int element) {
  if (element < 1 || element > TABULON_MAX_ELEMENT)
    return call.Fail(TABULON_ERROR_ARGUMENT, "there is no element " + std::to_string(element));
  return Change(call, [&] {
    int result = CheckLevel(call, level);
    if (result < 0) return result;
    result = Several(call);
    if (result < 0) return result;
    int64_t key = ElementKey(level, element);
    Touch(key);
    Use elements(statement(kElementDeleteRange));
    elements.Int(1, key).Int(2, key);
    if (elements.Step() != SQLITE_DONE) return SqlFail(call, "deleting the element");
    Use segments(statement(kSegmentDeleteRange));
    segments.Int(1, FirstSegmentKey(level, element)).Int(2, LastSegmentKey(level, element));
    return segments.Step() == SQLITE_DONE ? 0 : SqlFail(call, "deleting the element's segments");
  });
}

int Store::ElementTimes(Call& call, int level, int element, SYSTEMTIME* created, SYSTEMTIME* modified) {
  Use row(statement(kElementGet));
  int result = FindElement(call, row, level, element);
  if (result < 0) return result;
  if (created) *created = LocalTimeOf(row.ColumnInt(3));
  // A change of the open batch has its time here until the commit writes it.
  auto touched = touched_.find(ElementKey(level, element));
  if (modified) *modified = LocalTimeOf(touched != touched_.end() ? touched->second : row.ColumnInt(4));
  return 0;
}

int Store::StoreTimes(Call& call, SYSTEMTIME* created, SYSTEMTIME* modified, SYSTEMTIME* compacted) {
  int64_t times[3];
  const char* keys[3] = {"created", "modified", "compacted"};
  SYSTEMTIME* out[3] = {created, modified, compacted};
  for (int i = 0; i < 3; ++i) {
    int result = GetInfo(call, keys[i], &times[i]);
    if (result < 0) return result;
  }
  if (modified_ >= 0) times[1] = modified_;
  for (int i = 0; i < 3; ++i)
    if (out[i]) *out[i] = LocalTimeOf(times[i]);
  return 0;
}

int Store::LostSpace(Call& call, long* lostBytes, long* fileSize) {
  int64_t figures[3];
  const StatementId ids[3] = {kFreelistCount, kPageCount, kPageSize};
  for (int i = 0; i < 3; ++i) {
    Use use(statement(ids[i]));
    if (use.Step() != SQLITE_ROW) return SqlFail(call, "reading the store's size");
    figures[i] = use.ColumnInt(0);
  }
  auto clamp = [](int64_t bytes) { return long(std::min<int64_t>(bytes, LONG_MAX)); };
  if (lostBytes) *lostBytes = clamp(figures[0] * figures[2]);
  if (fileSize) *fileSize = clamp(figures[1] * figures[2]);
  return 0;
}

// ---- Segments ----

int Store::GetSegments(Call& call, int level, int element, int* count, int* sizes, int room) {
  if (!count) return call.Fail(TABULON_ERROR_ARGUMENT, "no place for the segment count");
  *count = 0;
  int segments;
  {
    Use row(statement(kElementCount));
    int result = FindElement(call, row, level, element);
    if (result < 0) return result;
    result = StoredCount(call, row.ColumnInt(0), &segments);
    if (result < 0) return result;
  }
  int listed = sizes ? std::min(segments, room) : 0;
  if (listed <= 0) {
    *count = segments;
    return 0;
  }
  // The sizes are gathered first and copied when all rows were in range: a damaged file whose
  // rows come out of order must not pick places in the caller's array.
  std::vector<int> found(size_t(listed), 0);
  int64_t first = SegmentKey(level, element, 1), last = SegmentKey(level, element, listed);
  Use use(statement(kSegmentSizes));
  use.Int(1, first).Int(2, last);
  int rc;
  while ((rc = use.Step()) == SQLITE_ROW) {
    int64_t id = use.ColumnInt(0);
    if (id < first || id > last) return Damaged(call, "segment rows out of order");
    found[size_t(id - first)] = int(use.ColumnInt(1));
  }
  if (rc != SQLITE_DONE) return SqlFail(call, "reading the segment sizes");
  std::copy(found.begin(), found.end(), sizes);
  *count = segments;
  return 0;
}

int Store::SetSegments(Call& call, int level, int element, int count) {
  if (count < 0 || count > TABULON_MAX_SEGMENT)
    return call.Fail(TABULON_ERROR_ARGUMENT, "a segment count of " + std::to_string(count));
  return Change(call, [&] {
    int result = CheckWritableElement(call, level, element);
    if (result < 0) return result;
    result = Several(call);
    if (result < 0) return result;
    int64_t key = ElementKey(level, element);
    Use set(statement(kElementSetCount));
    set.Int(1, key).Int(2, count).Int(3, now_);
    Touch(key, count);
    if (!set.Run()) return SqlFail(call, "writing the element");
    Use cut(statement(kSegmentDeleteRange));
    cut.Int(1, SegmentKey(level, element, count + 1)).Int(2, LastSegmentKey(level, element));
    return cut.Step() == SQLITE_DONE ? 0 : SqlFail(call, "deleting segments");
  });
}

int Store::ReadSegment(Call& call, int level, int element, int segment, void* buffer, int size,
                       int* length) {
  if (length) *length = 0;
  if (size < 0 || (size > 0 && !buffer))
    return call.Fail(TABULON_ERROR_ARGUMENT, "no room of " + std::to_string(size) + " bytes");
  if (segment < 1) return call.Fail(TABULON_ERROR_ARGUMENT, "there is no segment " + std::to_string(segment));
  auto copy = [&](const void* data, int stored) {
    int copied = data ? std::min(stored, size) : 0;
    if (copied > 0) memcpy(buffer, data, size_t(copied));
    if (length) *length = copied;
    return 0;
  };
  if (phase_ == Phase::kReading) {
    // In a snapshot the element's count is read once, and each segment is one row.
    int result = CheckLevel(call, level);
    if (result < 0) return result;
    if (element < 1 || element > TABULON_MAX_ELEMENT) return Call::Quiet(TABULON_ERROR_NO_ELEMENT);
    int segments;
    result = SnapshotCount(call, ElementKey(level, element), &segments);
    if (result < 0) return result;
    if (segments < 0) return Call::Quiet(TABULON_ERROR_NO_ELEMENT);
    if (segment > segments) return Call::Quiet(TABULON_ERROR_NO_SEGMENT);
    Use row(statement(kSegmentData));
    row.Int(1, SegmentKey(level, element, segment));
    int rc = row.Step();
    if (rc == SQLITE_DONE) return copy(nullptr, 0);  // an empty segment has no row
    if (rc != SQLITE_ROW) return SqlFail(call, "reading the segment");
    int stored;
    const void* data = row.ColumnBlob(0, &stored);
    return copy(data, stored);
  }
  // The element's row with the segment's bytes beside it (none for an empty segment).
  Use row(statement(kSegmentRead));
  row.Int(2, SegmentKey(level, element, std::min(segment, TABULON_MAX_SEGMENT)));
  int result = FindElement(call, row, level, element);
  if (result < 0) return result;
  int segments;
  result = StoredCount(call, row.ColumnInt(0), &segments);
  if (result < 0) return result;
  if (segment > segments) return Call::Quiet(TABULON_ERROR_NO_SEGMENT);
  int stored;
  const void* data = row.ColumnBlob(1, &stored);
  return copy(data, stored);
}

int Store::WriteSegment(Call& call, int level, int element, int segment, const void* data, int length) {
  if (length < 0 || (length > 0 && !data))
    return call.Fail(TABULON_ERROR_ARGUMENT, "no data of " + std::to_string(length) + " bytes");
  if (segment < 1 || segment > TABULON_MAX_SEGMENT)
    return call.Fail(TABULON_ERROR_ARGUMENT, "there is no segment " + std::to_string(segment));
  return Change(call, [&] {
    int result = CheckWritableElement(call, level, element);
    if (result < 0) return result;
    int64_t elementKey = ElementKey(level, element);
    // The element's row changes only when the write creates it or raises its count; its change
    // time is written at the commit.
    int count;
    result = BatchCount(call, elementKey, &count);
    if (result < 0) return result;
    if (count < segment) {
      result = Several(call);
      if (result < 0) return result;
      Use raise(statement(kElementRaiseCount));
      raise.Int(1, elementKey).Int(2, segment).Int(3, now_);
      if (!raise.Run()) return SqlFail(call, "writing the element");
      count = segment;
    }
    Touch(elementKey, count);
    batchBytes_ += length;
    int64_t key = SegmentKey(level, element, segment);
    if (length == 0) {
      Use empty(statement(kSegmentDeleteRange));
      empty.Int(1, key).Int(2, key);
      return empty.Step() == SQLITE_DONE ? 0 : SqlFail(call, "emptying the segment");
    }
    Use write(statement(kSegmentWrite));
    write.Int(1, key).Blob(2, data, length);
    return write.Step() == SQLITE_DONE ? 0 : SqlFail(call, "writing the segment");
  });
}

// ---- Attribute records ----

int Store::ReadAttributes(Call& call, int level, int element, void* buffer, int words) {
  if (!buffer || words < 1 || words > TABULON_MAX_ATTRIBUTE_WORDS)
    return call.Fail(TABULON_ERROR_ARGUMENT, "no room for " + std::to_string(words) + " attribute words");
  Use row(statement(kElementGet));
  int result = FindElement(call, row, level, element);
  if (result < 0) return result;
  int stored;
  const void* record = row.ColumnBlob(2, &stored);
  int wanted = 2 * words;
  int copied = std::min(stored, wanted);
  if (copied > 0) memcpy(buffer, record, size_t(copied));
  memset(static_cast<char*>(buffer) + copied, 0, size_t(wanted - copied));
  return 0;
}

int Store::WriteAttributes(Call& call, int level, int element, const void* data, int words) {
  if (!data || words < 1 || words > TABULON_MAX_ATTRIBUTE_WORDS)
    return call.Fail(TABULON_ERROR_ARGUMENT, "no data of " + std::to_string(words) + " attribute words");
  return Change(call, [&] {
    int result = CheckWritableElement(call, level, element);
    if (result < 0) return result;
    // The words written replace the record's first words; the others stay.
    std::vector<char> record;
    {
      Use get(statement(kElementGet));
      get.Int(1, ElementKey(level, element));
      int rc = get.Step();
      if (rc == SQLITE_ROW) {
        int stored;
        const char* old = static_cast<const char*>(get.ColumnBlob(2, &stored));
        if (stored > 0) record.assign(old, old + stored);
      } else if (rc != SQLITE_DONE) {
        return SqlFail(call, "reading the element");
      }
    }
    size_t wanted = size_t(2 * words);
    if (record.size() < wanted) record.resize(wanted, 0);
    memcpy(record.data(), data, wanted);
    int64_t key = ElementKey(level, element);
    Use set(statement(kElementSetAttributes));
    set.Int(1, key).Blob(2, record.data(), int(record.size())).Int(3, now_);
    Touch(key);
    return set.Run() ? 0 : SqlFail(call, "writing the attribute record");
  });
}

// ---- Compression ----

int Store::CompactCopy(Call& call, const std::string& targetPath) {
  std::string host = standin::MapPath(targetPath.c_str());
  if (host.empty()) return call.Fail(TABULON_ERROR_PATH, "the path cannot be used: \"" + targetPath + "\"");
  struct stat st;
  if (lstat(host.c_str(), &st) == 0)
    return call.Fail(TABULON_ERROR_TARGET, "the target file exists: " + targetPath);
  // The copy is made under a name of its own and renamed to the target only when complete.
  // The copy holds every write made so far, of this unit and of others on the file; VACUUM INTO
  // reads outside a transaction of its own connection.
  std::string lost;
  if (CommitBatch(&lost) != SQLITE_OK) return LostWrites(call, lost);
  SettleOthers(false);
  EndSnapshot();
  std::string part = host + ".tabulon-part";
  RemoveDatabaseFiles(part);
  auto fail = [&](int code, const std::string& why) {
    RemoveDatabaseFiles(part);
    return call.Fail(code, "the compact copy cannot be written: " + targetPath + ": " + why);
  };

  sqlite3_stmt* vacuum = nullptr;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &vacuum, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(vacuum, 1, part.c_str(), -1, SQLITE_STATIC);
    rc = sqlite3_step(vacuum);
  }
  std::string why = sqlite3_errmsg(db_);
  sqlite3_finalize(vacuum);
  if (rc != SQLITE_DONE) return fail(TABULON_ERROR_TARGET, why);

  // The copy stands alone (rollback journal) and carries the time it was made; its commit is
  // synced, which also syncs what VACUUM INTO wrote.
  sqlite3* copy = nullptr;
  bool stamped = sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_exec(copy, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                              nullptr) == SQLITE_OK;
  if (stamped) {
    sqlite3_stmt* set = nullptr;
    stamped = sqlite3_prepare_v2(copy, "INSERT OR REPLACE INTO store(key, value) VALUES('compacted', ?1)", -1,
                                 &set, nullptr) == SQLITE_OK;
    if (stamped) {
      sqlite3_bind_int64(set, 1, Now());
      stamped = sqlite3_step(set) == SQLITE_DONE;
    }
    sqlite3_finalize(set);
  }
  if (!stamped) why = copy ? sqlite3_errmsg(copy) : "out of memory";
  if (copy && sqlite3_close(copy) != SQLITE_OK) {
    stamped = false;
    why = "closing the copy";
    sqlite3_close_v2(copy);
  }
  if (!stamped) return fail(TABULON_ERROR_TARGET, why);
  if (call.doomed()) {
    RemoveDatabaseFiles(part);
    return call.FailInjected();
  }
  if (rename(part.c_str(), host.c_str()) != 0) return fail(TABULON_ERROR_TARGET, Errno());
  SyncFolderOf(host);
  standin::ForgetFolderListing(FolderOf(host));
  return 0;
}

}  // namespace tabulon
