// The where-used check's gathering over a device store of 2000 device types with ten-entry circuit
// structures (one main group, four groups of five device names of 100 types each) against only
// reading the same lists and structures: building the rows and matching them should stay a small
// factor of the reads, and the whole search well under a second.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_usage.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace where_used_bench {

namespace {

const int kGroups = 4, kNames = 5;
// With 100 types per name the store holds 4 x 5 x 100 = 2000 types; with 2 it holds 40.
const int kTypesPerName = testsupport::BenchmarkSize(100, 2);
const char kFolder[] = "C:\\Data\\";
constexpr int kUnit = 2;

// Writes one list: the tag's bytes, then items that each start with a 16-bit number followed by
// text. The buffer has room for 129 items and is zeroed, so unused ones read as number 0. The
// count must not exceed 129.
void WriteList(int level, int element, const char* tag, int tagLength, int itemSize, int first, int count) {
  std::vector<uint8_t> b(static_cast<size_t>(tagLength + itemSize * 129), 0);
  for (int i = 0; i < count; ++i) {
    uint8_t* at = b.data() + tagLength + static_cast<size_t>(i) * static_cast<size_t>(itemSize);
    const int16_t n = static_cast<int16_t>(first + i);
    // Items start at odd addresses for some indexes, so the number is copied bytewise, not stored
    // through a pointer.
    memcpy(at, &n, 2);
    snprintf(reinterpret_cast<char*>(at + 2), 30, "Item %i", first + i);
  }
  DataNameListKI_Version(kUnit, level, itemSize, b.data(), element, count, tag, tagLength);
}

struct BenchStore {
  // Members are initialised in declaration order, so the temp setting is in place before the
  // scratch root is made.
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  int types = 0;
  BenchStore() {
    CreateDirectoryA("C:\\Data", nullptr);
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    CreateMasterDataFile(kUnit, kFolder, "Keszulek", levels, common::kDeviceSignature);
    // The item numbers link the levels: the single main group has number 2, and element 2 of the
    // same level lists the groups 1 to 4.
    WriteList(0, 1, "NameList_V10.0", 15, 39, 2, 1);
    WriteList(0, 2, "NameList_V10.0", 15, 39, 1, kGroups);
    for (int g = 0; g < kGroups; ++g) {
      WriteList(1, g + 1, "NameList_V10.0", 15, 39, g * kNames + 1, kNames);
      for (int n = 0; n < kNames; ++n) {
        // Names are numbered through all groups: g = 2, n = 3 gives 14, whose types at full size
        // are 1301 to 1400.
        const int name = g * kNames + n + 1;
        // The list has to be written before the loop below raises types, as it takes its first
        // number from it.
        WriteList(2, name, "TypeList_V10.0", 15, 43, types + 1, kTypesPerName);
        for (int t = 0; t < kTypesPerName; ++t) {
          const int type = ++types;
          DataBaseSetSegmens(kUnit, 3, type, 12);
          DeviceConnectPointList& points = common::DeviceConnectPoints();
          // The structure is shared by all types, so it is cleared before each is filled.
          memset(&points, 0, sizeof points);
          points.count = 10;
          // Numbers run from 1 to 2000 and repeat every 200 types. Type 1 gets 11 to 20 and type
          // 200 gets 1 to 10, so at full size each number occurs in ten types.
          for (int i = 0; i < 10; ++i) points.items[i].symbol_number = static_cast<int16_t>(1 + (type * 10 + i) % 2000);
          WriteDeviceSymbolConnectPoints(kUnit, type, 0);
        }
      }
    }
    DataBaseUnitClose(kUnit);
    // GatherTypeUserRows takes no arguments, so the editor state has to point to this store before
    // it is called.
    datora::SymbolEditorState& e = datora::Editor();
    e.kind = 2;
    e.scope = 0;
    e.folder = kFolder;
  }
};

BenchStore& Store() {
  // Built on the first call and shared by both benchmarks, which call it before their timed loops
  // to keep the building out of the measurement.
  static BenchStore store;
  return store;
}

// The same lists and structures read without rows or matching.
int ReadOnly() {
  // The sizes are tag plus 129 items: 15 + 39 x 129 = 5046 and 15 + 43 x 129 = 5562.
  std::vector<char> names(5046), types(5562), nominals(8919);
  int read = 0;
  OpenMasterDataFile(kUnit, kFolder, MASTERDATA_DEVICES, "Keszulek", common::kDeviceSignature, 0);
  // Returns the numbers as a copy, because the three outer levels reuse one buffer and a nested
  // read overwrites it. A failed read gives an empty list, so that branch is skipped.
  auto children = [&](int level, int element, std::vector<char>& buffer, int itemBytes, const char* tag, int tagBytes) {
    int count = 0;
    std::vector<int> out;
    if (DataNameListBE_Version(kUnit, level, static_cast<int>(buffer.size()), itemBytes, 128, buffer.data(), element, &count, tag,
                               tagBytes) < 0)
      return out;
    for (int i = 0; i < count; ++i) {
      int16_t n = 0;
      memcpy(&n, buffer.data() + tagBytes + i * itemBytes, 2);
      out.push_back(n);
    }
    return out;
  };
  // Main group, group, name, type: the first two levels both lie in level 0, under elements 1 and
  // 2.
  for (int g : children(0, 1, names, 39, "NameList_V10.0", 15))
    for (int s : children(0, g, names, 39, "NameList_V10.0", 15))
      for (int n : children(1, s, names, 39, "NameList_V10.0", 15))
        for (int t : children(2, n, types, 43, "TypeList_V10.0", 15)) {
          ReadDeviceSymbolConnectPoints(kUnit, t);
          read += common::DeviceConnectPoints().count;
        }
  CloseDataBaseUnitQuiet(kUnit);
  return read;
}

void BM_WhereUsedReadOnly(benchmark::State& state) {
  Store();
  int entries = 0;
  for (auto _ : state) benchmark::DoNotOptimize(entries = ReadOnly());
  // The counter holds the last pass, not a sum: 2000 types of ten entries give 20000.
  state.counters["entries"] = entries;
  state.SetItemsProcessed(state.iterations() * Store().types);
}

void BM_WhereUsedGatherAndMatch(benchmark::State& state) {
  Store();
  for (auto _ : state) {
    // Gathering is repeated in every pass, so the time covers reading, building rows and matching.
    const datora::UsageRows rows = datora::GatherTypeUserRows();
    int users = 0;
    for (const datora::TypeUserRow& row : rows.rows) users += datora::RowUsesSymbol(row, 2, 7, {}, false) ? 1 : 0;
    benchmark::DoNotOptimize(users);
    state.counters["rows"] = static_cast<double>(rows.rows.size());
    state.counters["users"] = users;
  }
  // Both benchmarks count types as items, so their rates compare directly.
  state.SetItemsProcessed(state.iterations() * Store().types);
}

BENCHMARK(BM_WhereUsedReadOnly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_WhereUsedGatherAndMatch)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace where_used_bench
