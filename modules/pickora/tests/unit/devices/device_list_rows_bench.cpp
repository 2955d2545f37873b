// The list face's rows of a store of 2048 device names with four types each: building them reads
// every list of the store once (BM_BuildScopeDeviceRows); refiltering them with a type text filter
// only walks the kept rows (BM_RefilterScopeRows), which should be at least 20 times faster.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "devices/device_list_rows.h"
#include "devices/device_picker_state.h"
#include "libs/masterdialogs/device_records.h"
#include "records/ond.h"

namespace {

// Fills store unit 12 with generated groups, names and types, then times two passes over them.
// BenchStore writes every children list in its constructor, and each benchmark makes its own store
// ahead of its timed loop, so filling the store is never measured. The refilter depends on Build
// having run first, because it walks the rows that are left in Slots()[0]. Slots, filters and
// module state are global, so whatever a benchmark sets there is put back at its end.
const int kNames = testsupport::BenchmarkSize(2048, 64);
constexpr int kTypesPerName = 4;
constexpr int kNamesPerGroup = 128;
constexpr int kUnit = 12;

// A children list written straight as its count and its tagged segment 1.
template <class Entry>
void WriteList(int level, int owner, const std::vector<Entry>& entries, const char* tag, int tagBytes) {
  // The buffer starts zeroed, so the bytes between the tag's text and tagBytes stay 0, and the
  // entries begin at exactly tagBytes (15 for the lists here).
  std::vector<char> bytes(static_cast<size_t>(tagBytes) + entries.size() * sizeof(Entry), 0);
  memcpy(bytes.data(), tag, strlen(tag));
  // An empty vector may give a null data(), which memcpy must not receive even for 0 bytes.
  if (!entries.empty()) memcpy(bytes.data() + tagBytes, entries.data(), entries.size() * sizeof(Entry));
  const int16_t count = static_cast<int16_t>(entries.size());
  DataBaseJellemzoWrite(kUnit, level, owner, &count, 1);
  DataBaseSegmensWrite(kUnit, level, owner, 1, bytes.data(), static_cast<int>(bytes.size()));
}

struct BenchStore {
  // Members are initialised in the order they are declared, so the memory temp is chosen before
  // ScratchRoot is constructed.
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  // Allocated once per store, so the timed builds reuse the same buffers.
  std::vector<std::vector<char>> lists = {std::vector<char>(5046), std::vector<char>(5046), std::vector<char>(5046),
                                          std::vector<char>(5562)};
  BenchStore() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->OperationRunFlag = 1;
    // The module now points into ondBytes. The pointer holds only while this store lives, and the
    // destructor clears it before the members are freed.
    common::Module().ond = ond;
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Keszulek.Msf", levels);
    DataBaseSetSegmens(kUnit, 0, 1, 5);
    DataBaseSetSegmens(kUnit, 0, 2, 2);
    DataBaseNameWrite(kUnit, 0, 2, "Main");
    WriteList<datora::DeviceNameEntry>(0, 1, {{2, "Main"}}, datora::kNameListTag, 15);
    std::vector<datora::DeviceNameEntry> groups;
    // Rounds up so that a part-filled last group still counts: 2048 names give 16 groups, 64 names
    // give 1.
    const int groupCount = (kNames + kNamesPerGroup - 1) / kNamesPerGroup;
    // Runs on across all names, so no type number repeats: name 1 has types 1 to 4, name 3 has
    // types 9 to 12.
    int type = 0;
    for (int g = 1; g <= groupCount; ++g) {
      datora::DeviceNameEntry ge = {};
      ge.element = static_cast<int16_t>(g);
      snprintf(ge.name, sizeof ge.name, "Group %i", g);
      groups.push_back(ge);
      DataBaseSetSegmens(kUnit, 1, g, 2);
      std::vector<datora::DeviceNameEntry> names;
      // Group 2 holds names 129 to 256. The second condition ends the last group early when kNames
      // is no multiple of 128.
      for (int n = (g - 1) * kNamesPerGroup + 1; n <= g * kNamesPerGroup && n <= kNames; ++n) {
        datora::DeviceNameEntry ne = {};
        ne.element = static_cast<int16_t>(n);
        snprintf(ne.name, sizeof ne.name, "Device %i", n);
        names.push_back(ne);
        DataBaseSetSegmens(kUnit, 2, n, 5);
        std::vector<datora::DeviceTypeEntry> types;
        for (int t = 0; t < kTypesPerName; ++t) {
          datora::DeviceTypeEntry te = {};
          te.element = static_cast<int16_t>(++type);
          snprintf(te.name, sizeof te.name, "%s-%i", t % 2 ? "TYPE-B" : "TYPE-A", type);
          types.push_back(te);
        }
        WriteList(2, n, types, datora::kTypeListTag, 15);
      }
      WriteList(1, g, names, datora::kNameListTag, 15);
    }
    WriteList(0, 2, groups, datora::kNameListTag, 15);
    DataBaseUnitCloseOpen(kUnit);
    pickora::ResetDevicePicker();
  }
  ~BenchStore() {
    DataBaseUnitClose(kUnit);
    // The slots outlive this object, so their rows are dropped before the next benchmark makes its
    // store.
    pickora::ClearSlots();
    common::Module() = common::ModuleState();
  }
  bool Build() {
    return pickora::BuildScopeDeviceRows(kUnit, 0, 0, {lists[0].data(), lists[1].data(), lists[2].data(), lists[3].data()});
  }
};

void BM_BuildScopeDeviceRows(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Build());
  // Both benchmarks count types as items, 8192 for 2048 names, so their rates compare directly.
  state.SetItemsProcessed(state.iterations() * kNames * kTypesPerName);
}

void BM_RefilterScopeRows(benchmark::State& state) {
  BenchStore store;
  store.Build();
  pickora::DeviceListFilters& f = pickora::ListFilters();
  f.typeOn = 1;
  strcpy(f.type, "type-a");
  for (auto _ : state) {
    int kept = 0;
    for (const pickora::DeviceListRow& row : pickora::Slots()[0].rows) kept += pickora::RowPassesFilters(row) ? 1 : 0;
    benchmark::DoNotOptimize(kept);
    state.PauseTiming();
    // Runs with the clock stopped. Without it the record would grow with every pass and weigh on
    // the later ones.
    hubrix_double::Reset();  // the double records every text comparison
    state.ResumeTiming();
  }
  f = pickora::DeviceListFilters();
  state.SetItemsProcessed(state.iterations() * kNames * kTypesPerName);
}

BENCHMARK(BM_BuildScopeDeviceRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RefilterScopeRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
