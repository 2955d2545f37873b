// The matching of single-line symbols, every own symbol against every certified one (200 x 200
// drawings of 40 lines each), against only loading the same 40000 pairs into the two stores: the
// compare works from memory with screen drawing off, so it should stay within ten times the copies.
#include <string.h>

#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "common/base/module_state.h"
#include "qualification/drawing_compare.h"
#include "qualification/qualification_state.h"
#include "qualification/symbol_matching.h"
#include "records/appl_dll_vez_mu.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace matching_bench {

namespace {

const int kSymbols = testsupport::BenchmarkSize(200, 4);
constexpr int kRecords = 40;

// A drawing of 40 two-point lines; the seed moves one of them so that drawings differ.
std::vector<uint8_t> Drawing(int seed) {
  std::vector<char> data(64000, 0);
  DrawStoreHeader state = {};
  DrawingStoreDescriptor d = {};
  d.data = data.data();
  d.header = &state;
  d.bufferSize = d.fillLimit = static_cast<int32_t>(data.size());
  DrawingDataAdress(1);
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&d, 1);
  LineStyleData style = {};
  for (int i = 0; i < kRecords; ++i) {
    const DrawPoint p[2] = {{static_cast<double>(i), 0}, {static_cast<double>(i), 10.0 + (i == seed % kRecords ? seed : 0)}};
    SetLine(&style, 2, p);
    record_write(DC_REC_LINE);
  }
  DrawingDataAdressExt(previous, 1);
  return std::vector<uint8_t>(data.begin(), data.begin() + DC_STORE_PREFIX_BYTES + state.usedLength);
}

struct Lists {
  Lists() {
    common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    datora::QualificationState& q = datora::Qualification();
    q.kind = datora::kQualifySingleLineSymbols;
    for (int i = 0; i < kSymbols; ++i) {
      datora::MasterSymbolEntry m;
      m.number = static_cast<int16_t>(i + 1);
      m.drawing = Drawing(i);
      m.drawingLength = static_cast<int32_t>(m.drawing.size());
      q.masterSymbols.push_back(m);
      datora::CertifiedSymbolEntry c;
      c.number = static_cast<int16_t>(i + 1);
      c.drawing = Drawing(i + 7);
      c.drawingLength = static_cast<int32_t>(c.drawing.size());
      q.certifiedSymbols.push_back(c);
    }
  }
};
Lists& L() {
  static Lists lists;
  return lists;
}

void BM_LoadComparePairsOnly(benchmark::State& state) {
  L();
  const datora::QualificationState& q = datora::Qualification();
  for (auto _ : state) {
    datora::CompareRun run;
    for (const datora::MasterSymbolEntry& m : q.masterSymbols)
      for (const datora::CertifiedSymbolEntry& c : q.certifiedSymbols) datora::LoadComparePair(m, c);
  }
  state.SetItemsProcessed(state.iterations() * kSymbols * kSymbols);
}

void BM_MatchSingleLineSymbols(benchmark::State& state) {
  L();
  datora::QualificationState& q = datora::Qualification();
  for (auto _ : state) {
    for (datora::MasterSymbolEntry& m : q.masterSymbols) {
      m.candidates.clear();
      m.selected = datora::SymbolMatch{};
    }
    benchmark::DoNotOptimize(datora::MatchSymbols());
  }
  state.SetItemsProcessed(state.iterations() * kSymbols * kSymbols);
}

BENCHMARK(BM_LoadComparePairsOnly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_MatchSingleLineSymbols)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace matching_bench
