// The analysis state block "ElemzesSys.Sta", which the analysis and the chart module share: the
// input is read as the analysis opening reads it, the progress window moved, the block written back
// as the closing writes it and read again. The file written is 17 bytes starting with 255, it holds
// the moved position, and the two values the analysis does not use come through unchanged; the
// chart module's save after it moves its own window and keeps the analysis's bytes 1-8.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/entry/analysis_state_block.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kRelative[] = "ZarvoWin32/Strovan/ElemzesSys.Sta";

void Attach() {
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  fuzz::MakeFolder("ZarvoWin32/Strovan");
}

int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t v = 0;
  memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  common::AnalysisStateBlock block;
  common::LoadAnalysisStateBlock(block);
  if (block.change_marker != 255) abort();
  const int32_t chartX = block.chart_x, chartY = block.chart_y;
  block.progress_x = static_cast<int32_t>(static_cast<uint32_t>(block.progress_x) + 1u);
  block.progress_y = static_cast<int32_t>(static_cast<uint32_t>(block.progress_y) - 1u);
  block.change_marker = common::kStateBlockChanged;
  if (common::SaveAnalysisStateBlock(block) != 1) abort();
  const std::string written = fuzz::ReadFile(kRelative);
  if (written.size() != sizeof(common::AnalysisStateBlock) || static_cast<uint8_t>(written[0]) != 255) abort();
  common::AnalysisStateBlock again;
  common::LoadAnalysisStateBlock(again);
  if (again.progress_x != block.progress_x || again.progress_y != block.progress_y) abort();
  if (again.chart_x != chartX || again.chart_y != chartY || IntAt(written, 9) != chartX) abort();
  // The chart module's save: its progress window moved, the analysis's bytes 1-8 as read.
  again.chart_x = static_cast<int32_t>(static_cast<uint32_t>(again.chart_x) + 7u);
  again.change_marker = common::kStateBlockChanged;
  if (common::SaveAnalysisStateBlock(again) != 1) abort();
  const std::string chartWritten = fuzz::ReadFile(kRelative);
  if (chartWritten.size() != sizeof(common::AnalysisStateBlock) || chartWritten.compare(1, 8, written, 1, 8) != 0) abort();
  return 0;
}

// The block as the closing writes it: the defaults moved, a moved block with the chart module's
// values, and a file of 5 bytes (an x alone).
void WriteSeeds(fuzz::Seeds& seeds) {
  Attach();
  common::AnalysisStateBlock block;
  block.change_marker = common::kStateBlockChanged;
  fuzz::RemoveFile(kRelative);
  common::SaveAnalysisStateBlock(block);
  seeds.push_back({"default.sta", fuzz::ReadFile(kRelative)});
  block.progress_x = 300;
  block.progress_y = 200;
  block.chart_x = 7;
  block.chart_y = 8;
  block.change_marker = common::kStateBlockChanged;
  common::SaveAnalysisStateBlock(block);
  const std::string moved = fuzz::ReadFile(kRelative);
  seeds.push_back({"moved.sta", moved});
  seeds.push_back({"five_bytes.sta", moved.substr(0, 5)});
  // The block as the chart module's exit writes it after a run whose progress window was moved:
  // the analysis's bytes as read, the chart window's place; and its first nine bytes alone.
  block.chart_x = 120;
  block.chart_y = 90;
  block.change_marker = common::kStateBlockChanged;
  common::SaveAnalysisStateBlock(block);
  const std::string chart = fuzz::ReadFile(kRelative);
  seeds.push_back({"chart_moved.sta", chart});
  seeds.push_back({"nine_bytes.sta", chart.substr(0, 9)});
}
