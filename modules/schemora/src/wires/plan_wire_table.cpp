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

int WireTableCount() {
  PlanWireTableHead* head = PlanWireTable();
  if (!head) return 0;
  int16_t count = 0;
  memcpy(&count, &head->count, sizeof count);
  return count;
}

void SetWireTableCount(int count) {
  PlanWireTableHead* head = PlanWireTable();
  if (!head) return;
  const int16_t value = static_cast<int16_t>(count);
  memcpy(&head->count, &value, sizeof value);
}

namespace {

void ReportSaveFailure(const char* step, int result) {
  char code[48];
  snprintf(code, sizeof code, "%s %i", step, result);
  SystemLogMap("PlanWireTable write error", code);
}

}  // namespace

PlanWireTypes& WireTypes() {
  static PlanWireTypes types;
  return types;
}

uint8_t* PlanWireTableBuffer() {
  PlanWireTypes& t = WireTypes();
  return t.buffer ? t.buffer : static_cast<uint8_t*>(ModuleBlockData(kBlockPlanWireTable));
}

PlanWireTableHead* PlanWireTable() { return reinterpret_cast<PlanWireTableHead*>(PlanWireTableBuffer()); }

WireTypeRecord* WireTypeAt(int position) {
  uint8_t* buffer = PlanWireTableBuffer();
  if (!buffer || position < 0 || position > kMaxWireTypes) return nullptr;
  return reinterpret_cast<WireTypeRecord*>(buffer + sizeof(PlanWireTableHead) + kWireTypeRecordBytes * position);
}

void InitWireTypeRecord(int position) {
  WireTypeRecord* r = WireTypeAt(position);
  if (!r) return;
  memset(r, 0, sizeof *r);
  r->number = static_cast<uint8_t>(position + 1);
  strcpy(r->name, "Cu 1.5mm2");
  strcpy(r->short_name, "1.5");
  if (const ProjectSettingsRecord* s = Settings()) memcpy(&r->line_style, &s->wire_line_style, sizeof r->line_style);
  SymbolStyleData symbol = {};
  symbol.symbol_set = 0;
  symbol.symbol_number = 7;
  symbol.width = 3.5;
  symbol.height = 3.5;
  memcpy(&r->mark_symbol_style, &symbol, sizeof symbol);
  TextStyleData text = {};
  text.TextColor = 7;
  text.TextPosition = 4;
  text.TextMeret = 1;
  text.Atfordul = 1;
  text.TextWidht = 1.5;
  text.TextHeigth = 5.0;
  memcpy(&r->mark_text_style, &text, sizeof text);
}

void ResetPlanWireTable() {
  PlanWireTableHead* head = PlanWireTable();
  if (!head) return;
  InitWireTypeRecord(0);
  WireTypeAt(0)->base_flag = 1;
  SetWireTableCount(1);
  WireTypes().current = 0;
  memcpy(head->tag, kTableTag, sizeof kTableTag);
}

// The stored table is taken as it is, within the buffer: a count the buffer has no room for is
// cut to 128, a negative one read as 0; a table of an older tag holds at most 24 types.
void LoadPlanWireTable() {
  uint8_t* buffer = PlanWireTableBuffer();
  if (!buffer) return;
  memset(buffer, 0, kPlanWireTableBytes);
  const int read = ReadStoreSegment(common::Stores().fieldUnit, kPlanWireTableLevel, kPlanWireTableElement,
                                    kPlanWireTableSegment, buffer, kPlanWireTableBytes);
  if (read < 1) ResetPlanWireTable();
  int count = WireTableCount();
  if (memcmp(PlanWireTable()->tag, kTableTag, sizeof kTableTag) != 0 && count > kOldTableMaxWireTypes)
    count = kOldTableMaxWireTypes;
  if (count > kMaxWireTypes) count = kMaxWireTypes;
  if (count < 0) count = 0;
  SetWireTableCount(count);
  WireTypes().changed = 0;
}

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

int IndexPlanWireTypes() {
  PlanWireTypes& t = WireTypes();
  for (int n = 1; n <= kMaxWireTypes; ++n) t.index[n] = -1;
  const int count = WireTableCount();
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    const WireTypeRecord* r = WireTypeAt(p);
    const int n = r ? r->number : 0;
    if (n != 0 && n <= count) t.index[n] = p;
  }
  t.count = 0;
  for (int n = 1; n <= count && n <= kMaxWireTypes; ++n) t.count += t.index[n] != -1;
  for (int k = 0; k < t.count; ++k)
    if (t.index[k + 1] == t.current) return k;
  t.current = 0;
  return t.count;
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
