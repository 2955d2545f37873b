// Tabulon against plain SQLite doing the same work in the same process, each pair read as a
// ratio, with the store files on a memory folder (argument 0: /dev/shm) and on disk (argument 1:
// TABULON_BENCH_DISK, else /var/tmp):
//   SmallWrites    10,000 writes of 100 bytes (100 elements of 100 segments), then the flush;
//                  plain: the same rows in one transaction, with the same log settings.
//   LargeElements  1,000 elements of five 16,000-byte segments, then the flush; plain: likewise.
//   SmallReads     10,000 reads of 100-byte segments from a unit opened read-only; plain: the
//                  same rows of the same file read inside one read transaction.
//   Open           a read-write open and close without a write; against a read-only one.
//
// CTest's smoke run (ZARVO_BENCHMARK_SMOKE=1) uses small sizes (a few hundred KB written); run by
// hand, the executable takes the full sizes above:
//   tabulon_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/path_map.h"
#include "tabulon.h"
#include "tabulon_testing.h"
#include "testsupport/benchmark.h"

namespace {

struct Sizes {
  int smallElements, smallSegments;  // small records: elements x segments of 100 bytes
  int largeElements;                 // elements of five 16,000-byte segments
};

const Sizes& Size() {
  static const Sizes full{100, 100, 1000};
  static const Sizes smoke{10, 10, 4};
  return testsupport::BenchmarkSmokeRun() ? smoke : full;
}

constexpr int kSmallBytes = 100;
constexpr int kLargeSegments = 5;
constexpr int kLargeBytes = 16000;
constexpr int kLevel = 1;

std::vector<char> Payload(int bytes, int seed) {
  std::vector<char> data(static_cast<size_t>(bytes));
  for (int i = 0; i < bytes; ++i) data[size_t(i)] = char(i * 13 + seed);
  return data;
}

int64_t SegmentId(int element, int segment) { return (int64_t(kLevel << 16 | element) << 16) | segment; }

// A drive root of its own on the medium, with a "C:\Data" folder; the Tabulon state is fresh.
class BenchRoot {
 public:
  explicit BenchRoot(int medium) {
    std::string base;
    if (medium == 0) {
      base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    } else {
      const char* disk = getenv("TABULON_BENCH_DISK");
      base = disk && *disk ? disk : "/var/tmp";
    }
    std::string folder = base + "/tabulon-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder under " + base);
    path_ = folder;
    previous_ = ZarvoGetDriveRoot();
    ZarvoSetDriveRoot(path_.c_str());
    std::filesystem::create_directories(path_ + "/Data");
    tabulon::testing::Reset();
  }
  ~BenchRoot() {
    tabulon::testing::Reset();
    ZarvoSetDriveRoot(previous_.c_str());
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Host(const std::string& name) const { return path_ + "/Data/" + name; }

 private:
  std::string path_;
  std::string previous_;
};

const char* const kStore = "C:\\Data\\Bench.Dat";

// Writes every segment of the elements once through Tabulon as unit 1 and flushes.
bool TabulonWrite(int elements, int segments, int bytes, int seed) {
  std::vector<char> data = Payload(bytes, seed);
  for (int e = 1; e <= elements; ++e)
    for (int s = 1; s <= segments; ++s)
      if (DataBaseSegmensWrite(1, kLevel, e, s, data.data(), bytes) != 0) return false;
  return DataBaseUnitCloseOpen(1) == 0;
}

bool CreateTabulonStore(int elements, int segments, int bytes) {
  short levels[] = {256, 2048, 0};
  if (DataBaseUnitNewOpen(1, kStore, levels) != 0) return false;
  for (int e = 1; e <= elements; ++e)
    if (DataBaseSetSegmens(1, kLevel, e, segments) != 0) return false;
  return TabulonWrite(elements, segments, bytes, 0);
}

// The plain SQLite side: one table of segment rows, the same log settings as a writing unit.
class PlainStore {
 public:
  PlainStore(const std::string& hostPath, bool readOnly) {
    sqlite3_open_v2(hostPath.c_str(), &db_,
                    (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    if (!readOnly)
      sqlite3_exec(db_,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                   "CREATE TABLE IF NOT EXISTS segments(id INTEGER PRIMARY KEY, data BLOB NOT NULL)",
                   nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO segments(id, data) VALUES(?1, ?2)", -1, &write_, nullptr);
    sqlite3_prepare_v2(db_, "SELECT data FROM segments WHERE id = ?1", -1, &read_, nullptr);
  }
  ~PlainStore() {
    sqlite3_finalize(write_);
    sqlite3_finalize(read_);
    sqlite3_close(db_);
  }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // One transaction that writes every segment of the elements.
  bool Write(int elements, int segments, int bytes, int seed) {
    std::vector<char> data = Payload(bytes, seed);
    bool ok = Exec("BEGIN");
    for (int e = 1; e <= elements; ++e)
      for (int s = 1; s <= segments; ++s) {
        sqlite3_bind_int64(write_, 1, SegmentId(e, s));
        sqlite3_bind_blob(write_, 2, data.data(), bytes, SQLITE_STATIC);
        ok = sqlite3_step(write_) == SQLITE_DONE && ok;
        sqlite3_reset(write_);
      }
    return Exec("COMMIT") && ok;
  }
  int Read(int64_t id, std::vector<char>& buffer) {
    sqlite3_bind_int64(read_, 1, id);
    int length = -1;
    if (sqlite3_step(read_) == SQLITE_ROW) {
      length = std::min(sqlite3_column_bytes(read_, 0), int(buffer.size()));
      memcpy(buffer.data(), sqlite3_column_blob(read_, 0), size_t(length));
    }
    sqlite3_reset(read_);
    return length;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
};

void Count(benchmark::State& state, int64_t items, int64_t bytes) {
  state.SetItemsProcessed(state.iterations() * items);
  state.SetBytesProcessed(state.iterations() * bytes);
}

// ---- Writes between two flushes ----

void Writes(benchmark::State& state, int elements, int segments, int bytes, bool tabulon) {
  BenchRoot root(int(state.range(0)));
  PlainStore* plain = nullptr;
  if (tabulon) {
    if (!CreateTabulonStore(elements, segments, bytes)) state.SkipWithError("the store cannot be made");
  } else {
    plain = new PlainStore(root.Host("plain.db"), false);
    plain->Write(elements, segments, bytes, 0);
  }
  int seed = 1;
  for (auto _ : state) {
    bool ok = tabulon ? TabulonWrite(elements, segments, bytes, seed) : plain->Write(elements, segments, bytes, seed);
    if (!ok) state.SkipWithError("a write failed");
    ++seed;
  }
  delete plain;
  Count(state, int64_t(elements) * segments, int64_t(elements) * segments * bytes);
}

void BM_SmallWrites_Tabulon(benchmark::State& state) {
  Writes(state, Size().smallElements, Size().smallSegments, kSmallBytes, true);
}
void BM_SmallWrites_Plain(benchmark::State& state) {
  Writes(state, Size().smallElements, Size().smallSegments, kSmallBytes, false);
}
void BM_LargeElements_Tabulon(benchmark::State& state) {
  Writes(state, Size().largeElements, kLargeSegments, kLargeBytes, true);
}
void BM_LargeElements_Plain(benchmark::State& state) {
  Writes(state, Size().largeElements, kLargeSegments, kLargeBytes, false);
}

// ---- Small reads ----

void Reads(benchmark::State& state, bool tabulon) {
  BenchRoot root(int(state.range(0)));
  const int elements = Size().smallElements, segments = Size().smallSegments;
  if (!CreateTabulonStore(elements, segments, kSmallBytes) || DataBaseUnitClose(1) != 0)
    state.SkipWithError("the store cannot be made");
  std::vector<char> buffer(1000);
  if (tabulon) {
    if (DataBaseUnitOpen(2, kStore, 0) != 0) state.SkipWithError("the store cannot be opened");
    for (auto _ : state)
      for (int e = 1; e <= elements; ++e)
        for (int s = 1; s <= segments; ++s) {
          int length = 0;
          if (DataBaseSegmensRead(2, kLevel, e, s, buffer.data(), int(buffer.size()), &length) != 0 ||
              length != kSmallBytes)
            state.SkipWithError("a read failed");
        }
  } else {
    PlainStore plain(root.Host("Bench.Dat"), true);
    for (auto _ : state) {
      plain.Exec("BEGIN");
      for (int e = 1; e <= elements; ++e)
        for (int s = 1; s <= segments; ++s)
          if (plain.Read(SegmentId(e, s), buffer) != kSmallBytes) state.SkipWithError("a read failed");
      plain.Exec("COMMIT");
    }
  }
  Count(state, int64_t(elements) * segments, int64_t(elements) * segments * kSmallBytes);
}

void BM_SmallReads_Tabulon(benchmark::State& state) { Reads(state, true); }
void BM_SmallReads_Plain(benchmark::State& state) { Reads(state, false); }

// ---- Opening and closing a unit ----

void OpenClose(benchmark::State& state, int mode) {
  BenchRoot root(int(state.range(0)));
  if (!CreateTabulonStore(Size().smallElements, Size().smallSegments, kSmallBytes) || DataBaseUnitClose(1) != 0)
    state.SkipWithError("the store cannot be made");
  for (auto _ : state) {
    if (DataBaseUnitOpen(3, kStore, mode) != 0 || DataBaseUnitClose(3) != 0) state.SkipWithError("open failed");
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Open_ReadWrite(benchmark::State& state) { OpenClose(state, 1); }
void BM_Open_ReadOnly(benchmark::State& state) { OpenClose(state, 0); }

#define TABULON_BENCH(name) BENCHMARK(name)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
TABULON_BENCH(BM_SmallWrites_Tabulon);
TABULON_BENCH(BM_SmallWrites_Plain);
TABULON_BENCH(BM_LargeElements_Tabulon);
TABULON_BENCH(BM_LargeElements_Plain);
TABULON_BENCH(BM_SmallReads_Tabulon);
TABULON_BENCH(BM_SmallReads_Plain);
TABULON_BENCH(BM_Open_ReadWrite);
TABULON_BENCH(BM_Open_ReadOnly);

}  // namespace
