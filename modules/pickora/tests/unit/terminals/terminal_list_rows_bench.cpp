// The terminal list face's rows of a store of 64 groups with 16 types of 8 codes, each type with
// its record and each code with its data and article code: building them reads every list,
// record and code of the store once (BM_BuildTerminalRows); refiltering them with a type text
// filter and the breakable filter only walks the kept rows (BM_RefilterTerminalRows). Part of the
// refilter's time here is the central library's test double, which records every text comparison.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include <benchmark/benchmark.h>

#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/terminal_records.h"
#include "records/ond.h"
#include "terminals/terminal_list_rows.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace terminal_list_rows_bench {

namespace {

const int kGroups = testsupport::BenchmarkSize(64, 4);
constexpr int kTypes = 16;
constexpr int kCodes = 8;
constexpr int kUnit = 12;

datora::TerminalListItem Item(int element, const char* format, int number) {
  datora::TerminalListItem item = {};
  item.element = static_cast<int16_t>(element);
  snprintf(item.name, sizeof item.name, format, number);
  return item;
}

void WriteNames(int level, int owner, const std::vector<datora::TerminalListItem>& items) {
  datora::TerminalNameList list;
  memset(&list, 0, sizeof list);
  if (!items.empty()) memcpy(list.items, items.data(), items.size() * sizeof items[0]);
  DataNameListKI(kUnit, level, sizeof(datora::TerminalListItem), &list, owner, static_cast<int>(items.size()));
}

void WriteCodes(int type, const std::vector<datora::TerminalListItem>& items) {
  datora::TerminalCodeList list;
  memset(&list, 0, sizeof list);
  memcpy(list.tag, datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag);
  memcpy(list.items, items.data(), items.size() * sizeof items[0]);
  DataNameListKI_Version(kUnit, 2, sizeof(datora::TerminalListItem), &list, type, static_cast<int>(items.size()),
                         datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag);
}

struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  BenchStore() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->OperationRunFlag = 1;
    common::Module().ond = ond;
    const short levels[] = {1, 256, 4096, 32767, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Sorkapoc.Msf", levels);
    DataBaseSetSegmens(kUnit, 0, 1, 3);
    std::vector<datora::TerminalListItem> groups;
    int type = 0, code = 0;
    for (int g = 1; g <= kGroups; ++g) {
      groups.push_back(Item(g, "Group %i", g));
      DataBaseSetSegmens(kUnit, 1, g, 3);
      std::vector<datora::TerminalListItem> types;
      for (int t = 0; t < kTypes; ++t) {
        ++type;
        types.push_back(Item(type, t % 2 ? "ST-B %i" : "ST-A %i", type));
        DataBaseSetSegmens(kUnit, 2, type, 3);
        uint8_t record[TERMINAL_TYPE_DATA_BYTES] = {0};
        record[datora::kTypeProperties] = t % 4 ? 0 : 0x02;
        record[datora::kTypeRail] = 2;
        DataBaseSegmensWrite(kUnit, 2, type, 3, record, sizeof record);
        std::vector<datora::TerminalListItem> codes;
        for (int c = 0; c < kCodes; ++c) {
          ++code;
          codes.push_back(Item(code, "K-%i", code));
          DataBaseSetSegmens(kUnit, 3, code, 4);
          char article[16];
          snprintf(article, sizeof article, "A-%i", code);
          AnyagSzamKI(kUnit, 3, code, article);
          uint8_t data[pickora::kTerminalCodeDataBytes] = {0};
          DataBaseSegmensWrite(kUnit, 3, code, 4, data, sizeof data);
        }
        WriteCodes(type, codes);
      }
      WriteNames(1, g, types);
    }
    WriteNames(0, 1, groups);
    DataBaseUnitCloseOpen(kUnit);
  }
  ~BenchStore() {
    DataBaseUnitClose(kUnit);
    pickora::ClearTerminalSources();
    common::Module() = common::ModuleState();
  }
  bool Build() { return pickora::BuildTerminalRows(kUnit, 0, 0, pickora::TerminalListFilters(), 0, nullptr); }
};

void BM_BuildTerminalRows(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Build());
  state.SetItemsProcessed(state.iterations() * kGroups * kTypes * kCodes);
}

void BM_RefilterTerminalRows(benchmark::State& state) {
  BenchStore store;
  store.Build();
  pickora::TerminalListFilters f;
  f.typeOn = 1;
  strcpy(f.type, "st-a");
  f.breakable = 1;
  hubrix_double::SetResult("IsTextInText", 0);  // every row reaches the breakable test
  for (auto _ : state) {
    benchmark::DoNotOptimize(pickora::InsertCachedTerminalRows(0, f, 0, nullptr));
    state.PauseTiming();
    hubrix_double::Reset();  // the double records every text comparison
    hubrix_double::SetResult("IsTextInText", 0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kGroups * kTypes * kCodes);
}

BENCHMARK(BM_BuildTerminalRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RefilterTerminalRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace terminal_list_rows_bench
