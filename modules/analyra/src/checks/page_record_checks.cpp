// The drawing-record checks of the check run's page pass: wire lines of wire types the plan no
// longer defines, and records on a layer that does not fit their graphic type, on layer 3 or on a
// layer without a name. Each finding is reported at the record's reference point with the
// record's description; the repairs move a record to its layer.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "checks/check_run.h"
#include "checks/element_descriptions.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "libs/sheet/plan_wire_table.h"
#include "records/appl_dll_vez_mu.h"
#include "run/analysis_run.h"
#include "search/search_work.h"

namespace analyra {

namespace {

constexpr int kUndefinedWireType = 754;
constexpr int kRecordOnLayerThree = 755;
constexpr int kRecordOnUnnamedLayer = 756;
constexpr int kNoRepairLayer = 757;
constexpr int kMovedRecordText = 524;

const DrawingSizeBlock* RecordCheckSizes() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

bool RecordLayerNamed(int layer) {
  const DrawingSizeBlock* sizes = RecordCheckSizes();
  return sizes && layer >= 1 && layer <= DC_LAYER_COUNT && sizes->layerNames[layer - 1][0] != 0;
}

// Named and in state 0.
bool RecordLayerNamedHidden(int layer) {
  const DrawingSizeBlock* sizes = RecordCheckSizes();
  return RecordLayerNamed(layer) && layer <= 254 && sizes->layerStates[layer - 1] == 0;
}

bool RecordTypeInRange(int32_t g, int32_t from, int32_t to) { return g >= from && g <= to; }
bool IsWireLineType(int32_t g) { return RecordTypeInRange(g, sheet::kWireLineGraphicType, sheet::kWireLineGraphicType + 127); }

// The record's reference point, from the element buffer of its kind.
DrawPoint RecordReferencePoint(int kind) {
  const ApplDllVezMu* host = common::Module().host;
  const DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s) return {0, 0};
  switch (kind) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      return s->elementPointCount > 0 ? s->elementPoints[0] : DrawPoint{0, 0};
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      return {(s->elementArc[0].x + s->elementArc[1].x) / 2, (s->elementArc[0].y + s->elementArc[1].y) / 2};
    case DC_REC_TEXT:
      return s->elementTextPoint;
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      return s->elementSymbolPoint;
    case DC_REC_BITMAP:
      return s->elementBitmapCorner;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      return s->elementEllipseCentre;
    case DC_REC_GROUP_HEAD:
      return s->groupHead ? reinterpret_cast<const GroupHeadRecord*>(s->groupHead)->insertion : DrawPoint{0, 0};
    default:
      return {0, 0};
  }
}

// One record of the walk as the checks see it.
struct CheckedRecord {
  int kind = 0;
  int layer = 0;
  int32_t graphicType = 0;
  char* address = nullptr;
  bool read = false;

  void Read() {
    if (read) return;
    record_data_read(kind);
    read = true;
  }
  // The message at the record's reference point and the record's description.
  void Report(int message, int32_t describedType) {
    Read();
    const DrawPoint at = RecordReferencePoint(kind);
    int column = 0, row = 0;
    PointToPageGridCell(at.x, at.y, &column, &row);
    WriteErrorReportMessage(message, common::CurrentPlanPage(), column, row);
    WriteCheckElementDescription(kind, layer, describedType);
  }
  void Display() const {
    if (!AnalysisRun().displayActive) return;
    ScreenON();
    set_draw_maszk(1);
    record_wiew(kind);
    ScreenOFF();
  }
  // The record appended on the layer with its graphic type, its old place marked deleted, and
  // the walk back at it.
  void MoveTo(int target) {
    Read();
    SetWriteLayer_KeepGType(target);
    set_record_sign(0, address);
    record_write(kind);
    set_record_adress(address);
    WriteErrorReportLine(REPORT_CONTINUATION, (" --- " + SearchModuleText(kMovedRecordText, "")).c_str());
  }
};

enum class LayerFit { kFine, kWrong, kReport };

LayerFit ReportOnly(int* message, int id) {
  *message = id;
  return LayerFit::kReport;
}

// The layer check of a record by its graphic type: fine, on a wrong layer (with the message and
// the repair target), or a finding that is only reported (the message).
LayerFit FitRecordLayer(const CheckedRecord& r, const CheckRunState& c, int* message, int* target) {
  const int32_t g = r.graphicType;
  const int l = r.layer;
  const int* expected = c.expectedLayers;
  *target = 0;
  const auto fixedLayer = [&](int layer, int wrongMessage) {
    if (l == layer) return LayerFit::kFine;
    *message = wrongMessage;
    *target = RecordLayerNamed(layer) ? layer : 0;
    return LayerFit::kWrong;
  };
  if (g == 20004) {
    if (expected[3] == 0) return ReportOnly(message, 762);
    if (l == expected[3]) return LayerFit::kFine;
    *message = 766;
    *target = expected[3];
    return LayerFit::kWrong;
  }
  if (g == 32001) {
    const bool hidden = RecordLayerNamedHidden(l);
    if (expected[1] == 0 && hidden) return ReportOnly(message, 764);
    if (expected[0] == 0) return ReportOnly(message, 763);
    if (l == expected[0] || l == expected[1]) return LayerFit::kFine;
    const bool second = hidden && expected[1] != 0;
    *message = second ? 768 : 767;
    *target = second ? expected[1] : expected[0];
    return LayerFit::kWrong;
  }
  if (IsWireLineType(g)) {
    if (expected[2] == 0) return ReportOnly(message, 765);
    if (l == expected[2]) return LayerFit::kFine;
    *message = 769;
    *target = expected[2];
    return LayerFit::kWrong;
  }
  if (RecordTypeInRange(g, 28000, 28064) || RecordTypeInRange(g, 30000, 30064)) {
    if (r.kind != DC_REC_LINE) return LayerFit::kFine;
    return fixedLayer(16, RecordTypeInRange(g, 28000, 28064) ? 758 : 759);
  }
  if (g == 10000 || g == 10010) return fixedLayer(13, 760);
  if (RecordTypeInRange(g, 20001, 20003)) return fixedLayer(17, 761);
  return LayerFit::kFine;
}

bool WireTypeRemoved(int32_t g) {
  const sheet::WireTypeRecord* type = sheet::WireTypeAt(g - sheet::kWireLineGraphicType);
  return !type || type->number == 0;
}

// The checks of one record; true when the record was moved (nothing else is done with it then).
bool CheckOneRecord(CheckedRecord& r, int32_t mask, const CheckRunState& c) {
  if ((mask & kCheckWireTypes) && r.kind == DC_REC_LINE && IsWireLineType(r.graphicType) &&
      WireTypeRemoved(r.graphicType)) {
    r.Report(kUndefinedWireType, r.graphicType - sheet::kWireLineGraphicType);
    r.Display();
  }
  if (mask & kCheckLayerFit) {
    int message = 0, target = 0;
    const LayerFit fit = FitRecordLayer(r, c, &message, &target);
    if (fit != LayerFit::kFine) {
      r.Report(message, r.graphicType);
      const bool repair = fit == LayerFit::kWrong && (mask & kRepairLayerFit);
      if (repair && target == 0) WriteErrorReportMessage(kNoRepairLayer, -1, 0, 0);
      r.Display();
      if (repair && target != 0) {
        r.MoveTo(target);
        return true;
      }
    }
  }
  const bool unnamed = !RecordLayerNamed(r.layer);
  const bool onThree = r.layer == 3 && (mask & kCheckLayerThree);
  const bool onUnnamed = unnamed && (mask & kCheckUnnamedLayer);
  if (!onThree && !onUnnamed) return false;
  r.Read();
  const ApplDllVezMu* host = common::Module().host;
  const bool hostSkips = host && host->record_flag && r.kind != DC_REC_GROUP_HEAD;
  int target = 0;
  if (!hostSkips && r.kind != DC_REC_GROUP_TAIL) {
    if (onUnnamed) {
      if (mask & kRepairUnnamedLayer) target = c.repairTargets[1];
      r.Report(kRecordOnUnnamedLayer, r.graphicType);
    } else {
      if (mask & kRepairLayerThree) target = c.repairTargets[0];
      r.Report(kRecordOnLayerThree, r.graphicType);
    }
    if ((mask & (kRepairLayerThree | kRepairUnnamedLayer)) && target == 0)
      WriteErrorReportMessage(kNoRepairLayer, -1, 0, 0);
  }
  r.Display();
  const bool repairs = (r.layer == 3 && (mask & kRepairLayerThree)) || (unnamed && (mask & kRepairUnnamedLayer));
  if (repairs && target != 0) {
    r.MoveTo(target);
    return true;
  }
  return false;
}

}  // namespace

void CheckPageRecords() {
  DrawingDataAdress(1);
  const CheckRunState& c = CheckRun();
  const int32_t mask = CheckMask();
  // Records written by a move lie behind this end and are not visited again.
  const char* end = get_record_adress(DC_ADDRESS_END);
  const int writeLayer = GetWriteLayer();
  const ApplDllVezMu* host = common::Module().host;
  const int32_t writeType = host && host->drawing_settings ? host->drawing_settings->writeGraphicType : 0;
  rewind_record();
  while (common::PageRunMayGoOn()) {
    CheckedRecord r;
    r.kind = next_record(DC_WALK_ALL, 1);
    if (r.kind == DC_REC_END) break;
    r.address = get_record_adress(DC_ADDRESS_CURRENT);
    if (!r.address || !end || r.address >= end) break;
    if (r.kind == DC_REC_ATTRIBUTE || r.kind == DC_REC_LAYER_ORDER) continue;
    r.layer = get_record_layer();
    r.graphicType = GetGrafikType();
    CheckOneRecord(r, mask, c);
  }
  SetWriteLayer(writeLayer);
  SetWriteGrafikType(writeType);
  for (int32_t bit : {kCheckWireTypes, kCheckLayerFit, kCheckLayerThree, kCheckUnnamedLayer})
    if (mask & bit) StepPageProgressBar(1);
}

}  // namespace analyra
