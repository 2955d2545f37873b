// Segment writes and reads through Tabulon against the same through the SQLite C API directly:
// 10,000 segments of 16,000 bytes (100 elements of 100 segments), one write per call committed
// on its own, in a file with the same settings (write-ahead log, synchronous NORMAL). Each
// iteration writes or reads all 10,000 segments.
//
// Run by hand: build-*/platform/tabulon/tabulon_bench

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tabulon.h"
#include "tabulon_testing.h"
#include "testsupport/scratch.h"

namespace {

constexpr int kElements = 100;
constexpr int kSegments = 100;
constexpr int kBytes = 16000;

std::vector<char> Payload() {
  std::vector<char> bytes(kBytes);
  for (int i = 0; i < kBytes; ++i) bytes[size_t(i)] = char(i * 13);
  return bytes;
}

// A Tabulon store with every segment written once, as unit 1.
struct TabulonStore {
  testsupport::ScratchRoot root;
  bool filled = false;
  TabulonStore() {
    tabulon::testing::Reset();
    std::filesystem::create_directories(root.Host("Data"));
    short levels[] = {256, 255, 0};
    DataBaseUnitNewOpen(1, "C:\\Data\\Bench.Dat", levels);
    for (int e = 1; e <= kElements; ++e) DataBaseSetSegmens(1, 1, e, kSegments);
  }
  ~TabulonStore() { tabulon::testing::Reset(); }
};

// The same data in a plain SQLite table, one row per segment.
struct RawStore {
  testsupport::ScratchRoot root;
  bool filled = false;
  sqlite3* db = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* read = nullptr;
  RawStore() {
    sqlite3_open_v2(root.Host("raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE segments(id INTEGER PRIMARY KEY, data BLOB NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO segments(id, data) VALUES(?1, ?2)", -1, &write, nullptr);
    sqlite3_prepare_v2(db, "SELECT data FROM segments WHERE id = ?1", -1, &read, nullptr);
  }
  ~RawStore() {
    sqlite3_finalize(write);
    sqlite3_finalize(read);
    sqlite3_close(db);
  }
  bool Write(int64_t id, const std::vector<char>& bytes) {
    sqlite3_bind_int64(write, 1, id);
    sqlite3_bind_blob(write, 2, bytes.data(), int(bytes.size()), SQLITE_STATIC);
    bool ok = sqlite3_step(write) == SQLITE_DONE;
    sqlite3_reset(write);
    return ok;
  }
  int Read(int64_t id, std::vector<char>& buffer) {
    sqlite3_bind_int64(read, 1, id);
    int length = -1;
    if (sqlite3_step(read) == SQLITE_ROW) {
      length = std::min(sqlite3_column_bytes(read, 0), int(buffer.size()));
      memcpy(buffer.data(), sqlite3_column_blob(read, 0), size_t(length));
    }
    sqlite3_reset(read);
    return length;
  }
};

// Each iteration passes over all segments; the write benchmarks leave the stores filled for
// the read benchmarks that follow.
void EachSegment(benchmark::State& state, const std::function<bool(int, int)>& step) {
  for (auto _ : state) {
    for (int e = 1; e <= kElements; ++e)
      for (int s = 1; s <= kSegments; ++s)
        if (!step(e, s)) state.SkipWithError("segment call failed");
  }
  state.SetItemsProcessed(state.iterations() * kElements * kSegments);
  state.SetBytesProcessed(state.iterations() * kElements * kSegments * int64_t(kBytes));
}

TabulonStore& Tabulon() {
  static TabulonStore store;
  return store;
}

RawStore& Raw() {
  static RawStore store;
  return store;
}

bool TabulonWrite(int e, int s) {
  static const std::vector<char> bytes = Payload();
  return DataBaseSegmensWrite(1, 1, e, s, bytes.data(), kBytes) == 0;
}

bool RawWrite(int e, int s) {
  static const std::vector<char> bytes = Payload();
  return Raw().Write(int64_t(e) * 65536 + s, bytes);
}

// A read benchmark run alone fills its store first.
void FillOnce(bool& filled, bool (*write)(int, int)) {
  if (filled) return;
  for (int e = 1; e <= kElements; ++e)
    for (int s = 1; s <= kSegments; ++s) write(e, s);
  filled = true;
}

void BM_TabulonSegmentWrite(benchmark::State& state) {
  Tabulon().filled = true;
  EachSegment(state, TabulonWrite);
}

void BM_RawSqliteSegmentWrite(benchmark::State& state) {
  Raw().filled = true;
  EachSegment(state, RawWrite);
}

void BM_TabulonSegmentRead(benchmark::State& state) {
  FillOnce(Tabulon().filled, TabulonWrite);
  std::vector<char> buffer(128000);
  EachSegment(state, [&](int e, int s) {
    int length = 0;
    return DataBaseSegmensRead(1, 1, e, s, buffer.data(), int(buffer.size()), &length) == 0 && length == kBytes;
  });
}

void BM_RawSqliteSegmentRead(benchmark::State& state) {
  FillOnce(Raw().filled, RawWrite);
  std::vector<char> buffer(128000);
  EachSegment(state, [&](int e, int s) { return Raw().Read(int64_t(e) * 65536 + s, buffer) == kBytes; });
}

BENCHMARK(BM_TabulonSegmentWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSegmentWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabulonSegmentRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSegmentRead)->Unit(benchmark::kMillisecond);

}  // namespace

