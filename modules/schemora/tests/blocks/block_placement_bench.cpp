// Duplicating a half-sheet block (the left 40 columns of a fully used sheet, every row wired
// across, four terminals a row, one numbered line record a row) onto the empty right half,
// against one full redraw of the same sheet. A placement touches only the block's cells and walks
// the sheet's line records once per step, so it should cost less than the one redraw (measured
// on the RelWithDebInfo build through the i386 emulator: about 4 to 6 ms of CPU against 11 to 15).
#include <string.h>

#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "blocks/block_commands.h"
#include "blocks/block_placement.h"
#include "blocks/block_rotation.h"
#include "blocks/block_state.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/cell_bits.h"
#include "grid/sheet_redraw.h"
#include "hubrix_double.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

constexpr int kHalf = kGridColumns / 2;

double X(int c) { return c * 5.0; }
double Y(int r) { return (49 - r) * 5.0; }

struct BenchSheet {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  std::unique_ptr<ProjectSettingsRecord> settings = std::make_unique<ProjectSettingsRecord>();
  PlanStateRecord plan{};
  SystemStateBlock system{};
  std::vector<uint32_t> planes[5];
  std::vector<uint32_t> source[5];
  ApplDllVezMu* host = nullptr;

  BenchSheet() {
    hubrix_double::Reset();
    standin::ui::ClearQueue();
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    hubrix_double::SetHostRecord(host);
    host->main_window = nullptr;
    host->logical_page_state = -1;
    host->drawing_settings->viewWindowMin = {0, 0};
    host->drawing_settings->viewWindowMax = {420, 297};
    memset(settings.get(), 0, sizeof *settings);
    settings->connection_mark_radius = 1.5;
    settings->terminal_sign = ':';
    settings->current_field = 7;
    plan.plan_kind = 2;
    plan.current_page = 1;
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->project_settings = settings.get();
    ond->plan_state = &plan;
    ond->system_state = &system;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = settings.get();
    m.planState = &plan;
    common::PlanData().strips.order[0] = 1;
    common::PlanData().strips.function[0] = 2;
    for (auto& p : planes) p.assign(kGridCells, 0);
    // The left half: every row wired from the first column to the half's last, four terminals
    // breaking each run, each run's first terminal numbered by its row's wire number (one line record each).
    DrawingDataAdress(1);
    for (int r = 1; r < kGridRows - 1; ++r) {
      for (int c = 0; c < kHalf - 1; ++c) planes[3][sheet::CellIndex(c, r)] = sheet::kWireRight;
      for (int i = 0; i < 4; ++i) {
        const int c = 4 + i * 9;
        planes[0][sheet::CellIndex(c, r)] = 1u << 16;
        planes[1][sheet::CellIndex(c, r)] = (2u << 3) | (static_cast<uint32_t>(r * 4 + i + 1) << 8);
      }
      const int number = 1 + r % 16;  // 16 numbers in use: the copy finds 16 free ones
      planes[2][sheet::CellIndex(4, r)] = static_cast<uint32_t>(number);
      const DrawPoint points[2] = {{X(4), Y(r)}, {X(kHalf - 1), Y(r)}};
      SetLine(nullptr, 2, points);
      SetWriteGrafikType(30000 + number);
      record_write(DC_REC_LINE);
    }
    SetWriteGrafikType(0);
    for (int i = 0; i < 5; ++i) source[i] = planes[i];
    UsePlanes();
    schemora::Blocks() = schemora::BlockState();
  }
  ~BenchSheet() {
    schemora::FreeBlockWorkBuffers();
    schemora::FreePlacementBuffers();
    schemora::FreeRotatedPlanes();
    schemora::ReleaseLogicalBlockBuffers();
    schemora::Blocks() = schemora::BlockState();
    ProcessClear();
    sheet::Planes() = LogicalGridPlanes();
    common::Module() = common::ModuleState();
  }
  void UsePlanes() {
    sheet::Planes() = LogicalGridPlanes{planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data(),
                                        planes[4].data()};
  }
  // The right half empty again, and its line records gone.
  void ClearRightHalf() {
    for (int i = 0; i < 5; ++i) planes[i] = source[i];
    UsePlanes();
    schemora::DeleteSheetRecordsInRect(X(kHalf) - 2.5, Y(kGridRows - 1) - 2.5, X(kGridColumns - 1) + 2.5, Y(0) + 2.5);
  }
};

// Each iteration: the untimed preparation, an empty display list, the timed step; the items the
// last step drew are counted.
void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& step) {
  size_t items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    drawcore::ClearDisplayList();
    state.ResumeTiming();
    step();
    items = drawcore::DisplayList().size();
  }
  state.counters["items"] = static_cast<double>(items);
}

void BM_DuplicateHalfSheetBlock(benchmark::State& state) {
  BenchSheet sheet;
  // The duplicate command with the half marked: the block waits for its target.
  schemora::DuplicateBlockCommand();
  DrawcoreQueueClick(X(0), Y(0));
  DrawcoreQueueClick(X(kHalf - 1), Y(kGridRows - 1));
  DrawcoreRunScript();
  if (schemora::Blocks().selection.lastColumn != kHalf - 1) {
    state.SkipWithError("the half sheet was not selected");
    return;
  }
  Measure(state, [&] { sheet.ClearRightHalf(); }, [] { schemora::PlaceBlock(kHalf, kGridRows - 1); });
  if ((sheet.planes[3][sheet::CellIndex(kHalf, 1)] & sheet::kWireRight) == 0)
    state.SkipWithError("the block was not placed");
  if (!hubrix_double::CallsOf("StrovanBoxQuestion").empty()) state.SkipWithError("a message was shown");
}

void BM_RedrawSheetWithTheBlock(benchmark::State& state) {
  BenchSheet sheet;
  for (int i = 0; i < 5; ++i)
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kHalf; ++c)
        sheet.planes[i][sheet::CellIndex(c + kHalf, r)] = sheet.planes[i][sheet::CellIndex(c, r)];
  Measure(state, [] {}, [] { schemora::RedrawLogicalSheet(nullptr); });
}

BENCHMARK(BM_DuplicateHalfSheetBlock)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RedrawSheetWithTheBlock)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace
