// The matching after a click in the type change list, over 200 and over 400 listed devices of 48
// placed parts with every pass on and no part matching before the last pass (the worst case): the
// frame comparisons are worked out once per run, so 400 devices should cost no more than about
// twice 200 (within 2.2 times), and the run reads nothing from the record database.
#include <string.h>

#include <benchmark/benchmark.h>
#include <tabulon_testing.h>

#include <testsupport/benchmark.h>

#include "common/masterdata/symbol_frames.h"
#include "typechange/type_change_data.h"

namespace {

using namespace schemora;

constexpr int kParts = 48;

void Prepare(TypeChangeSession& s, int devices) {
  memset(&s.source, 0, sizeof s.source);
  memset(&s.target, 0, sizeof s.target);
  s.source.typeNumber = 5;
  s.target.typeNumber = 6;
  s.source.symbolPartCount = s.target.symbolPartCount = kParts;
  for (int p = 0; p < kParts; ++p) {
    s.source.symbols[p] = static_cast<int16_t>(1 + p);
    s.target.symbols[p] = static_cast<int16_t>(101 + p);
    s.source.frameNumbers[p] = static_cast<int16_t>(1 + p);
    s.target.frameNumbers[p] = static_cast<int16_t>(101 + p);
    for (DeviceTypeImage* image : {&s.source, &s.target}) {
      common::FillDefaultSymbolFrame(&image->frames[p]);
      image->frames[p].connectPointCount = 16;
    }
    // Layouts that never agree, shifted or not.
    for (int c = 0; c < 16; ++c)
      for (int v = 0; v < 4; ++v) {
        s.source.frames[p].connectPoints[c].position[v][0] = static_cast<float>(5 * c);
        s.target.frames[p].connectPoints[c].position[v][0] = static_cast<float>(500 + 5 * c);
      }
  }
  s.symbolSequence = 1;
  s.partNumber = 1;
  s.mode = 15;
  s.scope = kScopeAll;
  s.list.assign(static_cast<size_t>(devices), TypeChangeListEntry());
  for (TypeChangeListEntry& e : s.list) {
    memset(&e, 0, sizeof e);
    e.marked = 1;
    e.subDevice = -1;
    for (int p = 0; p < kParts; ++p) {
      e.placedParts[p] = 1;
      e.sourceSymbol[p] = s.source.symbols[p];
    }
  }
  RecountUsedParts(s);
}

void BM_MatchTypeChangeEntries(benchmark::State& state) {
  static TypeChangeSession* session = new TypeChangeSession();
  TypeChangeSession& s = *session;
  const int devices = testsupport::BenchmarkSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 50);
  Prepare(s, devices);
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  for (auto _ : state) {
    MatchTypeChangeEntries(s, false);
    benchmark::DoNotOptimize(s.outcome);
  }
  state.counters["devices"] = devices;
  state.counters["database calls"] = static_cast<double>(tabulon::testing::CallLog().size());
  tabulon::testing::SetCallLogging(false);
}

BENCHMARK(BM_MatchTypeChangeEntries)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
