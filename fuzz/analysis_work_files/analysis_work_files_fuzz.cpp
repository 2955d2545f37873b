// The analysis' per-page work files: the input is a page's work file "Lap1.Tmp" as a step left it
// (or as anything else left it), applied to the grid of a loaded page by the line reader. The
// reader never writes outside the five planes of 80 x 50 cells, whatever the values: the planes
// sit between guard words that must stay untouched.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "workfiles/page_work_files.h"

namespace {

constexpr uint32_t kGuard = 0xA5A5A5A5u;
constexpr size_t kGuardWords = 64;

// Five planes, each with guard words before and after it.
std::vector<uint32_t>& Block() {
  static std::vector<uint32_t> block;
  return block;
}

void Grid() {
  static bool ready = [] {
    fuzz::MakeFolder("Work");
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    strcpy(host->work_folder, "C:\\Work\\");
    common::Module().host = host;
    return true;
  }();
  (void)ready;
  const size_t stride = kGridCells + 2 * kGuardWords;
  Block().assign(5 * stride, kGuard);
  uint32_t* planes[5];
  for (size_t p = 0; p < 5; ++p) {
    planes[p] = Block().data() + p * stride + kGuardWords;
    for (size_t i = 0; i < kGridCells; ++i) planes[p][i] = static_cast<uint32_t>(i * 2654435761u);
  }
  LogicalGridPlanes& g = sheet::Planes();
  g.halo = planes[0];
  g.leir = planes[1];
  g.wire = planes[2];
  g.kieg = planes[3];
  g.term = planes[4];
}

void CheckGuards() {
  const size_t stride = kGridCells + 2 * kGuardWords;
  for (size_t p = 0; p < 5; ++p)
    for (size_t i = 0; i < kGuardWords; ++i)
      if (Block()[p * stride + i] != kGuard || Block()[p * stride + kGuardWords + kGridCells + i] != kGuard)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  Grid();
  if (!fuzz::WriteFile("Work/Lap1.Tmp", data, size)) return 0;
  analyra::PageWrittenTable().assign(2, analyra::kPageWritten);
  analyra::ApplyPageWorkFile(1);
  CheckGuards();
  return 0;
}

// One file of each kind as the writers make them, and one with the three kinds together.
void WriteSeeds(fuzz::Seeds& seeds) {
  Grid();
  using namespace analyra;
  const std::string lines[] = {CableWorkLine(200, 1000, 3, 70, 12, 30), SerialWorkLine(17, 4, 4, 16, 7),
                               ConnectWorkLine(4095, 79, 49, 12, 130, 511, 40, 41)};
  const char* names[] = {"cable_line.tmp", "serial_line.tmp", "connect_line.tmp"};
  for (int k = 0; k < 3; ++k) {
    ResetPageWorkFiles(1);
    AppendPageWorkLines(1, lines[k]);
    seeds.push_back({names[k], fuzz::ReadFile("Work/Lap1.Tmp")});
  }
  ResetPageWorkFiles(1);
  AppendPageWorkLines(1, lines[0] + lines[1] + lines[2]);
  seeds.push_back({"three_kinds.tmp", fuzz::ReadFile("Work/Lap1.Tmp")});
}
