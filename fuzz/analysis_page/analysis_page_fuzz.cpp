// The connection walk of the plan analysis over a stored page: the input is a logical page element
// of the field store (its tag and its five planes, as the page store keeps them) and a block of
// the sheet's line records; the page is loaded through the page store's reader, the records are
// written into the sheet's store, and the six passes walk them. Damaged cells (targets off the
// grid, bus-wire indexes above 254, wires that loop) must end the walk without a fault. The same
// page then goes through the optical step (its page pass, linking and tracing): device and part
// codes, terminal points, strip entries and cable marks of any value must read nothing past the
// part, box or cable tables.
//
// Input: a 32-bit length n, n bytes of an element in the layout of fuzz::ElementInput, then line
// records, each a 32-bit graphic type, a point count byte and that many (x, y) doubles.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/analysis_generator.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "circuit_sheet.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 1;
constexpr int kPage = 1;
constexpr size_t kMaxRecords = 64;

// The module's state with a field store open, the five planes allocated and the run flag set.
void Sheet() {
  static bool ready = [] {
    fuzz::CircuitSheetRecords& r = fuzz::CircuitSheet(kUnit);
    r.settings->connection_mark_radius = 1.5;
    r.host->logical_page_state = -1;
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
    return true;
  }();
  (void)ready;
  common::Module().ond->OperationRunFlag = 1;
  DrawingDataAdress(1);
  grafik_layers_clear();
}

using fuzz::Take;

// The line records of the input into the sheet's store.
void WriteRecords(const uint8_t* p, const uint8_t* end) {
  for (size_t r = 0; r < kMaxRecords; ++r) {
    int32_t graphicType = 0;
    uint8_t count = 0;
    if (!Take(p, end, &graphicType) || !Take(p, end, &count)) return;
    std::vector<DrawPoint> points;
    for (int i = 0; i < count; ++i) {
      DrawPoint q;
      if (!Take(p, end, &q.x) || !Take(p, end, &q.y)) return;
      points.push_back(q);
    }
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
  }
}

// The line records of the sheet's store in the input's layout.
std::string RecordBytes() {
  std::string out;
  const DrawingSettingsBlock* d = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord())->drawing_settings;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE || !record_data_read(DC_REC_LINE)) continue;
    const int32_t graphicType = GetGrafikType();
    const uint8_t count = static_cast<uint8_t>(d->elementPointCount > 255 ? 255 : d->elementPointCount);
    out.append(reinterpret_cast<const char*>(&graphicType), sizeof graphicType);
    out.push_back(static_cast<char>(count));
    for (int i = 0; i < count; ++i) out.append(reinterpret_cast<const char*>(&d->elementPoints[i]), 16);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sheet();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  uint32_t length = 0;
  if (!Take(p, end, &length)) return 0;
  const size_t elementBytes = length < static_cast<size_t>(end - p) ? length : static_cast<size_t>(end - p);
  fuzz::WriteStoreElement(kUnit, kLogicalPageLevel, kPage, fuzz::ParseElementInput(p, elementBytes));
  WriteRecords(p + elementBytes, end);
  analyra::ClearListsAtRunStart();
  const bool loaded = sheet::LoadLogicalPage(kPage) == sheet::kStoreDone;
  if (loaded) analyra::AnalyzePagePotentials();
  analyra::ClearListsAtRunEnd();
  if (loaded) {
    analyra::Optical().trace = true;
    analyra::BeginOpticalAnalysis();
    analyra::AnalyzeOpticalPage(kPage);
    analyra::LinkOpticalConnections();
    analyra::EndOpticalAnalysis();
  }
  sheet::ClearLogicalPlanes();
  grafik_layers_clear();
  standin::ui::ClearEvents();
  return 0;
}

// Generated analysis pages as the page store writes them, with their wire and rail lines.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int page : {1, 2}) {
    Sheet();
    testsupport::GenerateAnalysisPage(page, 2);
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(kPage);
    const std::string element = fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, kLogicalPageLevel, kPage));
    const uint32_t length = static_cast<uint32_t>(element.size());
    std::string bytes(reinterpret_cast<const char*>(&length), sizeof length);
    bytes += element + RecordBytes();
    seeds.push_back({"generated_page_" + std::to_string(page) + ".bin", bytes});
    sheet::ClearLogicalPlanes();
  }
}
