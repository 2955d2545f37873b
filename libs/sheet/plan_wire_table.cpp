// The plan wire table of the current field (see plan_wire_table.h).
#include "plan_wire_table.h"

#include <string.h>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "records/project_settings_record.h"

namespace sheet {
namespace {

constexpr char kTableTag[5] = "V100";

}  // namespace

// The count sits at odd offset 5 of the packed head, so it is copied bytewise instead of read
// through an int16_t pointer.
int WireTableCount() {
  PlanWireTableHead* head = PlanWireTable();
  if (!head) return 0;
  int16_t count = 0;
  memcpy(&count, &head->count, sizeof count);
  return count;
}

// Narrows to int16_t without a range check; the caller keeps the count within 0..128.
void SetWireTableCount(int count) {
  PlanWireTableHead* head = PlanWireTable();
  if (!head) return;
  const int16_t value = static_cast<int16_t>(count);
  memcpy(&head->count, &value, sizeof value);
}

PlanWireTypes& WireTypes() {
  static PlanWireTypes types;
  return types;
}

uint8_t* PlanWireTableBuffer() {
  PlanWireTypes& t = WireTypes();
  return t.buffer ? t.buffer : PlanWireTableModuleBuffer();
}

// Records start right behind the 7-byte head, so position 2 is at byte 7 + 2 * 177 = 361. Position
// 128 is accepted because the buffer has 129 slots: 7 + 129 * 177 = 22840.
WireTypeRecord* WireTypeAt(int position) {
  uint8_t* buffer = PlanWireTableBuffer();
  if (!buffer || position < 0 || position > kMaxWireTypes) return nullptr;
  return reinterpret_cast<WireTypeRecord*>(buffer + sizeof(PlanWireTableHead) + kWireTypeRecordBytes * position);
}

void InitWireTypeRecord(int position) {
  WireTypeRecord* r = WireTypeAt(position);
  if (!r) return;
  // The fields not set below rely on this zeroing, as does the line style when no project settings
  // are loaded.
  memset(r, 0, sizeof *r);
  r->number = static_cast<uint8_t>(position + 1);
  strcpy(r->name, "Cu 1.5mm2");
  strcpy(r->short_name, "1.5");
  if (const ProjectSettingsRecord* s = common::Module().settings) memcpy(&r->line_style, &s->wire_line_style, sizeof r->line_style);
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
  // Cleared before the read, so that slots a short table does not fill have number 0 and count as
  // free.
  memset(buffer, 0, kPlanWireTableBytes);
  int read = 0;
  if (DataBaseSegmensRead(common::Stores().fieldUnit, kPlanWireTableLevel, kPlanWireTableElement,
                          kPlanWireTableSegment, buffer, kPlanWireTableBytes, &read) < 0)
    read = 0;
  // A failed read and an empty segment both arrive as 0 and give the default table, whose current
  // tag keeps it out of the old-table cut below.
  if (read < 1) ResetPlanWireTable();
  int count = WireTableCount();
  if (memcmp(PlanWireTable()->tag, kTableTag, sizeof kTableTag) != 0 && count > kOldTableMaxWireTypes)
    count = kOldTableMaxWireTypes;
  if (count > kMaxWireTypes) count = kMaxWireTypes;
  if (count < 0) count = 0;
  SetWireTableCount(count);
  WireTypes().changed = 0;
}

// With numbers 2, 1 at positions 0, 1, index[2] becomes 0 and index[1] becomes 1; a current of 0
// is then found at k = 1, which is returned. Numbers of 0 or above the count are left out, and of
// two records with the same number the later position wins.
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

PlanWireTableHead* PlanWireTable() { return reinterpret_cast<PlanWireTableHead*>(PlanWireTableBuffer()); }

// All 33 bytes are cleared before the tests and at most 32 copied, so the name ends in a NUL and
// is empty after a failed call.
bool PlanWireTypeName(int type, char* name) {
  memset(name, 0, 33);
  const WireTypeRecord* r = type >= 0 && type < WireTableCount() ? WireTypeAt(type) : nullptr;
  if (!r || r->number == 0) return false;
  memcpy(name, r->name, 32);
  return name[0] != 0;
}

}  // namespace sheet
