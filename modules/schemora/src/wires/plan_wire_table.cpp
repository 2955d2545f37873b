// The plan wire table of the current field (see plan_wire_table.h).
#include "plan_wire_table.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "host/drawing_host.h"
#include "host/record_database.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "wires/page_wire_check.h"

namespace schemora {
namespace {

constexpr char kTableTag[5] = "V100";

}  // namespace

}  // namespace schemora

// The circuit module's table lives in its module block.
uint8_t* sheet::PlanWireTableModuleBuffer() {
  return static_cast<uint8_t*>(schemora::ModuleBlockData(schemora::kBlockPlanWireTable));
}

namespace schemora {



namespace {

void ReportSaveFailure(const char* step, int result) {
  char code[48];
  snprintf(code, sizeof code, "%s %i", step, result);
  SystemLogMap("PlanWireTable write error", code);
}

}  // namespace








// Three record-database calls, each its own transaction: the segment query, the count change and
// the write. The segment is written whole or not at all, so an interrupted save leaves the old
// table or the new one; the count change alone (three segments where there were fewer) adds only
// empty segments, which read as missing. The table stays marked changed until the write
// succeeded, so the next save writes it again; the store is flushed by the field store's own
// flush, never here.
int SavePlanWireTable() {
  PlanWireTypes& t = WireTypes();
  PlanWireTableHead* head = PlanWireTable();
  if (!t.changed || !head) return 0;
  int count = WireTableCount();
  if (count < 0) {
    count = 0;
    SetWireTableCount(0);
  }
  const int length = count > 0 ? count * kWireTypeRecordBytes + static_cast<int>(sizeof(PlanWireTableHead)) : 0;
  const int unit = common::Stores().fieldUnit;
  int segments = 0;
  int sizes[512] = {0};
  int result = GetStoreSegments(unit, kPlanWireTableLevel, kPlanWireTableElement, &segments, sizes, 512);
  // A field whose plan data element was never written has no segments yet: it gets them below.
  if (result == -TABULON_ERROR_NO_ELEMENT) result = segments = 0;
  if (result < 0) {
    ReportSaveFailure("DataBaseGetSegmens", result);
    return -1;
  }
  if (segments < kPlanWireTableSegment) {
    result = SetStoreSegmentCount(unit, kPlanWireTableLevel, kPlanWireTableElement, kPlanWireTableSegment);
    if (result < 0) {
      ReportSaveFailure("DataBaseSetSegmens", result);
      return -1;
    }
  }
  memcpy(head->tag, kTableTag, sizeof kTableTag);
  result = WriteStoreSegment(unit, kPlanWireTableLevel, kPlanWireTableElement, kPlanWireTableSegment, head, length);
  if (result < 0) {
    // Kept changed, the plan not marked: the edits are written by the next save.
    ReportSaveFailure("DataBaseSegmensWrite", result);
    return -1;
  }
  t.changed = 0;
  if (Ond* ond = common::Module().ond) ond->plan_changed = 1;
  return 1;
}


int AllocWireTypeUsage() {
  PlanWireTypes& t = WireTypes();
  if (t.usage) return 0;
  t.usage = static_cast<WireTypeUsageEntry*>(calloc(kMaxWireTypes, sizeof(WireTypeUsageEntry)));
  return t.usage ? 0 : 1;
}

void FreeWireTypeUsage() {
  PlanWireTypes& t = WireTypes();
  free(t.usage);
  t.usage = nullptr;
}

void CollectWireTypeUsage() {
  PlanWireTypes& t = WireTypes();
  if (!t.usage) return;
  const int count = WireTableCount();
  for (int p = 1; p < count && p < kMaxWireTypes; ++p) {
    const WireTypeRecord* r = WireTypeAt(p);
    if (!r || r->number == 0) continue;
    t.usage[p].state = 1;
    memcpy(&t.usage[p].line_style, &r->line_style, sizeof(LineStyleData));
  }
  t.pendingCheck = 1;
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 1;
  MarkPageWireTypeUsage();
}

void MarkPageWireTypeUsage() {
  PlanWireTypes& t = WireTypes();
  const Ond* ond = common::Module().ond;
  if (!t.usage || !ond) return;
  RewindRecords();
  for (int type = NextRecord(); type != kRecordEnd && ond->OperationRunFlag; type = NextRecord()) {
    if (type != kRecordLine) continue;
    const int g = GetGrafikType();
    if (g >= kWireLineGraphicType && g < kWireLineGraphicType + kMaxWireTypes) t.usage[g - kWireLineGraphicType].state = 2;
  }
}

// With the check asked for, a type known only as defined while the pages have not all been
// examined yet first has the page wire check run over every page.
int GetWireTypeUsage(int position, int check) {
  PlanWireTypes& t = WireTypes();
  if (!t.usage || position < 0 || position >= kMaxWireTypes) return 0;
  if (check && t.pendingCheck && t.usage[position].state == 1) RunPageWireCheck();
  return t.usage[position].state;
}

int TakeBaseWireLineStyle() {
  const ProjectSettingsRecord* s = Settings();
  const int count = WireTableCount();
  if (!s) return count;
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    WireTypeRecord* r = WireTypeAt(p);
    if (r && r->base_flag == 1) memcpy(&r->line_style, &s->wire_line_style, sizeof r->line_style);
  }
  return count;
}

void StoreBaseWireLineStyle() {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const int count = WireTableCount();
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    const WireTypeRecord* r = WireTypeAt(p);
    if (!r || r->base_flag != 1) continue;
    if (!BlocksDiffer(&r->line_style, &s->wire_line_style, sizeof(LineStyleData))) return;
    memcpy(&s->wire_line_style, &r->line_style, sizeof(LineStyleData));
    s->change_marker = 1;
  }
}

}  // namespace schemora
