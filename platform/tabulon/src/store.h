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
// At rest the file is an ordinary rollback-journal database that stands alone; while a unit has
// it open for writing it runs in write-ahead-log mode (the -wal and -shm files beside it).
#pragma once

#include <sqlite3.h>
#include <stdint.h>

#include <memory>
#include <string>

#include "call.h"
#include "win32/base_types.h"

namespace tabulon {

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

  // Makes committed calls durable (checkpoint with fsync); Close also leaves the file standing
  // alone, without its write-ahead log. A store destroyed without Close closes the same way.
  int Flush(Call& call);
  int Close(Call& call);

  const std::string& path() const { return path_; }
  bool writable() const { return writable_; }
  void RefuseWrites();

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

  // The prepared statements, by what they do.
  enum StatementId {
    kBegin,
    kCommit,
    kRollback,
    kInfoGet,
    kInfoSet,
    kLevelGet,
    kLevelSet,
    kLastElement,
    kElementIds,
    kElementGet,
    kElementRaiseCount,
    kElementSetCount,
    kElementSetName,
    kElementSetAttributes,
    kElementDeleteRange,
    kSegmentRead,
    kSegmentWrite,
    kSegmentDeleteRange,
    kSegmentSizes,
    kFreelistCount,
    kPageCount,
    kPageSize,
    kStatementCount
  };

 private:
  Store(const std::string& path, const std::string& hostPath);

  int Connect(Call& call, int flags);
  // Closes the connection as Close does; the first SQLite failure, or SQLITE_OK.
  int Shutdown();
  int Prepare(Call& call);
  int SqlFail(Call& call, const char* doing);
  sqlite3_stmt* statement(StatementId id) const { return statements_[id]; }

  // Runs body as one transaction that also stamps the store's change time; any failure rolls
  // it all back. Refused on a unit that takes no writes.
  template <class Body>
  int Change(Call& call, Body&& body);

  // For reads: a level number out of range fails loudly; an element number out of range is an
  // element that does not exist.
  int CheckLevel(Call& call, int level);
  // For reads: steps a statement whose first parameter is the element's id; 0 when it gave the
  // element's row, else the element does not exist (not reported) or the level is wrong.
  template <class Row>
  int FindElement(Call& call, Row& row, int level, int element);
  // For writes: the level's capacity (-1: none, elements up to TABULON_MAX_ELEMENT).
  int Capacity(Call& call, int level, int* capacity);
  int CheckWritableElement(Call& call, int level, int element);
  int SetInfo(Call& call, const char* key, int64_t value);
  int GetInfo(Call& call, const char* key, int64_t* value);

  std::string path_;      // the Windows path, for messages
  std::string hostPath_;  // the mapped file
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
  bool writable_ = false;
  bool ready_ = false;  // connected and prepared: a store of ours

  friend class Transaction;
};

}  // namespace tabulon
