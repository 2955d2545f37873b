// The new facility's copies through the one 32000-byte buffer against copying the same files with
// one plain read and one write each; and opening a facility whose 254 fields are all registered
// with their stores (the register walk opens each store quietly, then properly) against opening
// the same 255 stores directly.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"

#include "facility_bench_fixture.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace new_facility_bench {

namespace {

const int kFiles = 44;
const int kFileBytes = testsupport::BenchmarkSize(200000, 40000);
const int kFields = testsupport::BenchmarkSize(254, 4);

struct Bench : projexabench::BenchModule {
  Bench() : BenchModule("Walk") {}

  static std::string Source(int i) { return "C:\\Data\\File" + std::to_string(i) + ".Msf"; }
  static std::string Target(int i) { return "C:\\Copy\\File" + std::to_string(i) + ".Msf"; }

  void MakeSources() {
    CreateDirectoryA("C:\\Data", nullptr);
    CreateDirectoryA("C:\\Copy", nullptr);
    std::string bytes(static_cast<size_t>(kFileBytes), 'x');
    for (int i = 0; i < kFiles; ++i) {
      HANDLE f = CreateFileA(Source(i).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      DWORD written = 0;
      WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
      CloseHandle(f);
    }
  }

  // "Walk" with fields 1..kFields registered, each with its folder and store.
  void MakeFacility() {
    projexabench::WriteFacilityRegister("Walk", kFields);
    for (int n = 1; n <= kFields; ++n) {
      projexabench::OpenNewFieldStore("Walk", n);
      DataBaseUnitClose(9);
    }
  }
  static std::string FieldFolder(int n) { return projexabench::FieldFolder("Walk", n); }
};

void BM_CopyThroughTheBuffer(benchmark::State& state) {
  Bench bench;
  bench.MakeSources();
  for (auto _ : state)
    for (int i = 0; i < kFiles; ++i)
      benchmark::DoNotOptimize(CopyFileWithBuffer(nullptr, Bench::Source(i).c_str(), Bench::Target(i).c_str(), 0));
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_CopyThroughTheBuffer)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// Each file read whole and written whole.
void BM_CopyWithOneReadAndWrite(benchmark::State& state) {
  Bench bench;
  bench.MakeSources();
  std::vector<char> buffer(static_cast<size_t>(kFileBytes));
  for (auto _ : state) {
    for (int i = 0; i < kFiles; ++i) {
      HANDLE in = CreateFileA(Bench::Source(i).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
      DWORD got = 0, written = 0;
      ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
      CloseHandle(in);
      HANDLE out = CreateFileA(Bench::Target(i).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      WriteFile(out, buffer.data(), got, &written, nullptr);
      CloseHandle(out);
      benchmark::DoNotOptimize(written);
    }
  }
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_CopyWithOneReadAndWrite)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

void BM_OpenWithTheRegisterWalk(benchmark::State& state) {
  Bench bench;
  bench.MakeFacility();
  for (auto _ : state) {
    projexa::OpenCurrentProject(nullptr, 1);
    benchmark::DoNotOptimize(common::Stores().descriptions.field_state[0]);
    projexa::CloseCurrentProject(nullptr, 0);
  }
  state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_OpenWithTheRegisterWalk)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same 255 field stores opened read-only directly (the missing ones fail), their signature
// and header read, and closed.
void BM_OpenTheFieldStoresDirectly(benchmark::State& state) {
  Bench bench;
  bench.MakeFacility();
  FieldHeaderRecord h;
  for (auto _ : state) {
    for (int n = 1; n <= 255; ++n) {
      DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
      if (DataBaseUnitOpen(20, (Bench::FieldFolder(n) + "\\Mezo.Dat").c_str(), 0) < 0) continue;
      char signature[64];
      DataBaseNameRead(20, 0, 1, signature, sizeof signature);
      int length = 0;
      DataBaseSegmensRead(20, 0, 1, 1, &h, sizeof h, &length);
      DataBaseUnitClose(20);
      benchmark::DoNotOptimize(length);
    }
  }
  state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_OpenTheFieldStoresDirectly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace new_facility_bench
