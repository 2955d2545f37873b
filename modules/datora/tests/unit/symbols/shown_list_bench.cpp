// The rebuild of the selection dialog's shown list over a store of 2048 symbols: group and name
// search mode against list mode, which only copies the full list; each filter should stay a small
// factor of that copy so that every change of the groups or the search text stays interactive.
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "libs/masterdialogs/symbol_select.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace shown_list_bench {

namespace {

const int kSymbols = testsupport::BenchmarkSize(2048, 16);

struct BenchList {
  std::vector<SymbolListItem> full;
  std::vector<uint64_t> links;
  BenchList() {
    for (int i = 0; i < kSymbols; ++i) {
      SymbolListItem item = {};
      item.number = static_cast<int16_t>(i + 1);
      snprintf(item.name, sizeof item.name, "Szimbolum-%04i-%s", i + 1, i % 3 ? "kontaktus" : "tekercs");
      full.push_back(item);
      links.push_back(i % 5 ? uint64_t{1} << (i % 64) : 0);
    }
  }
};

// Case-insensitive containment, as the central library's search does it.
bool Finds(const char* name, const char* text, int) {
  for (const char* p = name; *p; ++p) {
    size_t k = 0;
    while (text[k] && p[k] && tolower(static_cast<unsigned char>(p[k])) == tolower(static_cast<unsigned char>(text[k]))) ++k;
    if (!text[k]) return true;
  }
  return !text[0];
}

void Run(benchmark::State& state, int32_t mode, uint64_t groups, const char* search) {
  BenchList list;
  for (auto _ : state)
    benchmark::DoNotOptimize(datora::BuildShownList(list.full, list.links, true, mode, groups, -1, search, 0, Finds));
  state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_ShownListAll(benchmark::State& state) { Run(state, datora::kModeList, 0, ""); }
void BM_ShownListGroups(benchmark::State& state) {
  Run(state, datora::kModeGroups | datora::kModeUngroupedShown, 0x00ff00ff00ff00ffull, "");
}
void BM_ShownListSearch(benchmark::State& state) { Run(state, datora::kModeSearch, 0, "KONTAKT"); }
BENCHMARK(BM_ShownListAll)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ShownListGroups)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ShownListSearch)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace shown_list_bench
