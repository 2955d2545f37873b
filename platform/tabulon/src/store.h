// One store file: a SQLite database with a table per concept (the store's own facts, levels,
// elements, segments) and the prepared statements that serve the calls on it.
//
// File layout:
//   store(key, value)         "format" = "Tabulon record store", "version" = 1, and the times
//                             "created", "modified", "compacted" (ms since 1601-01-01 UTC)
//   levels(level, capacity)   a row per level that has a capacity
//   elements(id, name, attributes, segment_count, created, modified)
//                             id = level * 65536 + element; name and attributes are BLOBs
//   segments(id, data)        id = element id * 65536 + segment; only segments with bytes have
//                             a row, an empty segment within the count has none
//
// At rest the file is an ordinary rollback-journal database that stands alone. A unit switches it
// to write-ahead-log mode (the -wal and -shm files beside it) at its first write and back when it
// closes.
//
// Transactions. The changing calls of a unit share one write transaction, the batch: the first
// change begins it, and it is committed by Flush and Close, after a bound of calls or bytes, and
// before another unit on the same file reads, writes, compresses or opens it. A call that makes
// more than one change runs them in a savepoint of its own, so a failing call takes back its own
// changes only (a single statement that fails takes itself back). The
// reads of a unit between its writes share one read transaction, the snapshot: ended when a unit
// on the same file begins a batch, commits or checkpoints, so that it never holds back a writer
// or a checkpoint of this process, and begun again at the next read. What a transaction has read
// of the file's structure (level capacities, element segment counts) is kept for as long as it
// is open (a batch keeps it up to date with its own changes, and nothing else changes it
// meanwhile): a segment read in a snapshot is then one row.
#pragma once

#include <sqlite3.h>
#include <stdint.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "call.h"
#include "win32/base_types.h"

namespace tabulon {

class Store;

// What the units open on one file share: the file is known by its device and inode, so two
// spellings of one path are one file.
struct SharedFile {
  std::mutex mutex;             // held for every use of a connection to the file
  std::vector<Store*> stores;   // the stores open on it
  bool wal = false;             // the file is in write-ahead-log mode
};

class Store {
 public:
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Opens the store at a Windows path: 0 as asked, 1 when write was asked and the file can only
  // be read (it is then opened read-only).
  static int Open(Call& call, const std::string& path, bool write, std::unique_ptr<Store>& out);
  // Creates a store at a Windows path with the level capacities (16-bit, ended by 0, at most
  // six) and opens it for writing.
  static int Create(Call& call, const std::string& path, const short* levelSizes,
                    std::unique_ptr<Store>& out);

  // The calls below run with the file's mutex held (HoldUnit takes it), except Close, which
  // takes it itself.

  // Commits the batch and makes every commit durable; Close also leaves the file standing
  // alone, without its write-ahead log. A store destroyed without Close closes the same way.
  int Flush(Call& call);
  int Close(Call& call);
  // While held, Flush and the batch's bounds commit nothing: the unit's writes stay one
  // transaction until the last hold is released, which flushes them.
  int Hold(Call& call, bool hold);

  const std::string& path() const { return path_; }
  bool writable() const { return writable_; }
  void RefuseWrites();
  SharedFile& file() const { return *file_; }
  // Write transactions committed since the store was opened.
  int commits() const { return commits_; }
  // Ends the read snapshot, if one is open, so that the unit holds no lock while it only waits.
  void EndReads() { EndSnapshot(); }
  // Commits the batch and ends the snapshot: the unit holds no transaction and no lock. A
  // failing commit is reported by the next Flush, as at any other commit.
  void Settle() {
    CommitBatch(nullptr);
    EndSnapshot();
  }

  // Before a read: the batches of other units on the file are committed, and this unit's
  // snapshot is current.
  int BeginRead(Call& call);

  // The catalogue's operations; see tabulon.h.
  int SetLevel(Call& call, int level, int capacity);
  int GetLevel(Call& call, int level, int* capacity);
  int ReduceLevel(Call& call, int level, int maximum);
  int FirstEmpty(Call& call, int level, int first, int* element);
  int Check(Call& call, int level, int element);
  int ReadName(Call& call, int level, int element, char* buffer, int size);
  int WriteName(Call& call, int level, int element, const char* name);
  int DeleteElement(Call& call, int level, int element);
  int ElementTimes(Call& call, int level, int element, SYSTEMTIME* created, SYSTEMTIME* modified);
  int StoreTimes(Call& call, SYSTEMTIME* created, SYSTEMTIME* modified, SYSTEMTIME* compacted);
  int LostSpace(Call& call, long* lostBytes, long* fileSize);
  int GetSegments(Call& call, int level, int element, int* count, int* sizes, int room);
  int SetSegments(Call& call, int level, int element, int count);
  int ReadSegment(Call& call, int level, int element, int segment, void* buffer, int size,
                  int* length);
  int WriteSegment(Call& call, int level, int element, int segment, const void* data, int length);
  int ReadAttributes(Call& call, int level, int element, void* buffer, int words);
  int WriteAttributes(Call& call, int level, int element, const void* data, int words);
  int CompactCopy(Call& call, const std::string& targetPath);

  // The statements, prepared at their first use, by what they do.
  enum StatementId {
    kBeginRead,
    kBeginWrite,
    kCommit,
    kRollback,
    kSavepoint,
    kRelease,
    kRollbackToSavepoint,
    kInfoGet,
    kInfoSet,
    kLevelGet,
    kLevelSet,
    kLastElement,
    kElementIds,
    kElementGet,
    kElementCount,
    kElementRaiseCount,
    kElementSetCount,
    kElementSetName,
    kElementSetAttributes,
    kElementSetModified,
    kElementDeleteRange,
    kSegmentRead,
    kSegmentData,
    kSegmentWrite,
    kSegmentDeleteRange,
    kSegmentSizes,
    kFreelistCount,
    kPageCount,
    kPageSize,
    kStatementCount
  };

 private:
  enum class Phase { kIdle, kReading, kWriting };

  Store(const std::string& path, const std::string& hostPath);

  int Connect(Call& call, int flags);
  // Closes the connection as Close does, with the file's mutex held; the first failure's text,
  // empty when none.
  std::string Shutdown();
  int SqlFail(Call& call, const char* doing);
  // The statement, prepared now if it is not yet; null when it cannot be prepared (the
  // connection's error says why).
  sqlite3_stmt* statement(StatementId id);

  // Runs body as one call in the batch; what it changed is taken back when it fails. Refused on
  // a unit that takes no writes. The body opens the call's savepoint (Several) before the first
  // of two or more changes; a call that an armed test fault dooms has one from the start.
  template <class Body>
  int Change(Call& call, Body&& body);
  int Several(Call& call);
  // Opens the batch unless it is open: the other units on the file let go of it first, and the
  // file goes over to its write-ahead log.
  int BeginWrite(Call& call);
  // Commits the batch with the change times it collected; SQLITE_OK, or the failure, after
  // which the batch is rolled back and its loss is reported by the next Flush.
  int CommitBatch(std::string* why);
  void EndSnapshot();
  // The other stores on the file commit their batches and, when asked, end their snapshots.
  void SettleOthers(bool endSnapshots);
  // A failure of a commit or flush on this unit: the code and text the call reports.
  int LostWrites(Call& call, const std::string& why);
  // Forgets what the open transaction taught (level capacities).
  void ForgetTransaction();

  // For reads: a level number out of range fails loudly; an element number out of range is an
  // element that does not exist.
  int CheckLevel(Call& call, int level);
  // For reads: steps a statement whose first parameter is the element's id; 0 when it gave the
  // element's row, else the element does not exist (not reported) or the level is wrong.
  template <class Row>
  int FindElement(Call& call, Row& row, int level, int element);
  // A segment count read from the file: within 0..TABULON_MAX_SEGMENT, else the file is damaged.
  int StoredCount(Call& call, int64_t stored, int* count);
  int Damaged(Call& call, const std::string& what);
  // For writes: the level's capacity (-1: none, elements up to TABULON_MAX_ELEMENT).
  int Capacity(Call& call, int level, int* capacity);
  int CheckWritableElement(Call& call, int level, int element);
  int GetInfo(Call& call, const char* key, int64_t* value);
  // Notes that the call changed the element: its change time is written at the commit, and its
  // segment count is known for the rest of the batch (-1: unknown, the element may exist).
  void Touch(int64_t elementKey, int segmentCount = -1);
  // The element's segment count in the batch, read once: -1 when it does not exist.
  int BatchCount(Call& call, int64_t elementKey, int* count);
  // For reads in the snapshot: the element's segment count, read and checked once for the
  // snapshot; -1 when it does not exist.
  int SnapshotCount(Call& call, int64_t elementKey, int* count);

  std::string path_;      // the Windows path, for messages
  std::string hostPath_;  // the mapped file
  std::shared_ptr<SharedFile> file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
  bool writable_ = false;
  bool ready_ = false;  // connected and identified: a store of ours
  Phase phase_ = Phase::kIdle;
  int commits_ = 0;

  // The batch: its size, for the bounds, and the change times it commits.
  int batchCalls_ = 0;
  int holds_ = 0;
  int64_t batchBytes_ = 0;
  int64_t modified_ = -1;                         // the store's change time; -1: unchanged
  std::unordered_map<int64_t, int64_t> touched_;  // element id -> change time
  std::unordered_map<int64_t, int> counts_;       // element id -> segment count, -1: none;
                                                  // known in the open batch or snapshot
  std::vector<std::pair<int64_t, int>> callTouched_;  // of the call in progress, with counts
  int64_t now_ = 0;        // the time of the call in progress
  bool savepoint_ = false;  // the call in progress has its savepoint
  std::string lost_;  // why the last batch was lost, until a flush reports it

  // Learnt in the open transaction: capacities (-1: none), known when >= -1.
  int capacities_[TABULON_LEVELS] = {-2, -2, -2, -2, -2, -2, -2, -2};
};

}  // namespace tabulon
