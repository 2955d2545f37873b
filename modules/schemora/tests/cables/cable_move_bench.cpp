// The conflict passes of the cable move table: eight scans of the 1022 cable indices, each step
// with an inner scan, on a field of 1022 cables, against one plain scan of the table. The passes
// run after every user action of the move dialog, so they must stay a small multiple of a full
// scan's inner loops (about 8 x 1022 scans).
#include <string.h>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "cables/cable_move_table.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"

namespace {

using namespace schemora;

// 1022 cables of field 1, parallel in groups of eight; cable 1 moved onto cable 500's place.
void FullField() {
  common::CableFileState& s = common::CableFile();
  memset(&s.table, 0, sizeof s.table);
  for (int i = 0; i < kCableEntries; ++i) {
    CableTableEntry& e = s.table.entries[i];
    e.record_offset = 25616 + i * 1000;
    e.start_place = 1;
    e.end_place = static_cast<int16_t>(2 + i / 8);
    e.sequence = static_cast<int16_t>(i % 8 + 1);
  }
  CableWork().CableField = 1;
  CableWork().CurrentCable = 1;
  InitCableMoveTable();
  SetCableMovePosition(1, 500);
  MoveTable().MoveSequence[2] = 1;
}

void BM_ResolveCableMoveConflicts(benchmark::State& state) {
  FullField();
  for (auto _ : state) {
    ResolveCableMoveConflicts();
    benchmark::DoNotOptimize(MoveTable().MovePosition[1]);
  }
}

void BM_OneTableScan(benchmark::State& state) {
  FullField();
  for (auto _ : state) {
    UpdateHighestCablePosition();
    benchmark::DoNotOptimize(MoveTable().HighestPosition);
  }
}

}  // namespace

BENCHMARK(BM_ResolveCableMoveConflicts)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_OneTableScan)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
