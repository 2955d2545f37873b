// Filtering the device type table while the user types: the filter over a full table of 8192
// entries against a plain substring scan of the same 8192 name pairs (the filter's own cost
// beside the least a search can do).
#include <benchmark/benchmark.h>

#include <string.h>

#include <string>
#include <vector>

#include <testsupport/benchmark.h>

#include "devices/device_search.h"

namespace {

std::vector<datora::DeviceTypeTableEntry>& Table() {
  static std::vector<datora::DeviceTypeTableEntry> table = [] {
    std::vector<datora::DeviceTypeTableEntry> t(datora::kDeviceTypeTableEntries);
    for (size_t i = 0; i < t.size(); ++i) {
      snprintf(t[i].deviceNameText, sizeof t[i].deviceNameText, "Kismegszakito %zu", i % 300);
      snprintf(t[i].typeName, sizeof t[i].typeName, "B%zu-%zu", i % 63, i);
    }
    return t;
  }();
  return table;
}

void BM_FilterDeviceTypeTable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<int> rows = datora::FilterDeviceTypeTable(Table().data(), count, true, "szak", true, "B1");
    benchmark::DoNotOptimize(rows.data());
  }
}

void BM_PlainSubstringScan(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < count; ++i) pairs.emplace_back(Table()[i].deviceNameText, Table()[i].typeName);
  for (auto _ : state) {
    int hits = 0;
    for (const auto& p : pairs) hits += p.first.find("szak") != std::string::npos && p.second.find("B1") != std::string::npos;
    benchmark::DoNotOptimize(hits);
  }
}

BENCHMARK(BM_FilterDeviceTypeTable)->Arg(testsupport::BenchmarkSize(8192, 64))->Apply(testsupport::SmokeRun);
BENCHMARK(BM_PlainSubstringScan)->Arg(testsupport::BenchmarkSize(8192, 64))->Apply(testsupport::SmokeRun);

}  // namespace
