// The layout passes of a type change on 248 old and 248 new parts of 16 connections each: the
// turned pass compares every old frame in four turns with every new frame, so it should cost no
// more than about four plain passes (within 5 times).
#include <string.h>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_frames.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_matching.h"

namespace {

using namespace schemora;

void Prepare(int parts) {
  TypeChangeTables& t = TypeChangeWork();
  t.oldCount = t.newCount = parts;
  for (int k = 0; k < parts; ++k) {
    for (auto* side : {&t.oldParts[k], &t.newParts[k]}) {
      memset(side, 0, sizeof *side);
      side->symbolNumber = static_cast<int16_t>(k + 1);
      side->terminalCount = 16;
    }
    for (auto* f : {&t.oldFrames[k], &t.newFrames[k]}) {
      memset(f, 0, sizeof *f);
      common::FillDefaultSymbolFrame(&f->frame);
      f->frame.connectPointCount = 16;
      for (int c = 0; c < 16; ++c)
        for (int v = 0; v < 4; ++v) f->frame.connectPoints[c].position[v][0] = static_cast<float>(5 * c + k % 3);
    }
  }
}

void ResetMaps(int parts) {
  PartMatchMaps& m = PartMatches();
  for (int i = 0; i < parts; ++i)
    m.open[i] = 2, m.symbolKey[i] = m.oldToNew[i] = m.newToOld[i] = m.taken[i] = -1, m.matchKind[i] = 0;
}

template <void (*Pass)()>
void RunLayoutPass(benchmark::State& state) {
  const int parts = testsupport::BenchmarkSize(DEVICE_SYMBOL_PARTS, 8);
  if (!AllocateTypeChangeTables()) {
    state.SkipWithError("no tables");
    return;
  }
  Prepare(parts);
  for (auto _ : state) {
    ResetMaps(parts);
    Pass();
    benchmark::DoNotOptimize(PartMatches().oldToNew[0]);
  }
  state.counters["parts"] = parts;
  FreeTypeChangeTables();
}

void BM_MatchPartsByLayout(benchmark::State& state) { RunLayoutPass<MatchPartsByLayout>(state); }
void BM_MatchPartsByRotatedLayout(benchmark::State& state) { RunLayoutPass<MatchPartsByRotatedLayout>(state); }

BENCHMARK(BM_MatchPartsByLayout)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_MatchPartsByRotatedLayout)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
