// The plan's wire types: the table of wire types every field keeps in its field store (level 0,
// element 3, segment 3: the tag "V100", an int16 count and 177-byte records), held in one
// 22840-byte buffer for the module's lifetime, with the index by type number and the current wire
// type. A drawn wire line of graphic type 800000 + t is of the type whose record is at position t.
// The circuit module edits and saves the table; the plan analysis reads the names of its types.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

namespace sheet {

#pragma pack(push, 1)
struct WireTypeRecord {          // 177 bytes
  uint8_t number;                // the wire type number 1..128; 0 marks a free slot
  uint8_t base_flag;             // 1 on the plan's base wire type
  char name[33];
  char short_name[9];
  uint8_t mark_kind;             // 0 none, 1 symbol, 2 short name
  LineStyleData line_style;
  SymbolStyleData mark_symbol_style;
  TextStyleData mark_text_style;
  uint8_t reserved_145[32];      // zero in new records, kept as read
};

struct PlanWireTableHead {       // 7 bytes, followed by the records
  char tag[5];                   // "V100"
  int16_t count;                 // record slots in use, 0..128
};
#pragma pack(pop)
static_assert(sizeof(WireTypeRecord) == 177);
static_assert(offsetof(WireTypeRecord, base_flag) == 1);
static_assert(offsetof(WireTypeRecord, name) == 2);
static_assert(offsetof(WireTypeRecord, short_name) == 35);
static_assert(offsetof(WireTypeRecord, mark_kind) == 44);
static_assert(offsetof(WireTypeRecord, line_style) == 45);
static_assert(offsetof(WireTypeRecord, mark_symbol_style) == 57);
static_assert(offsetof(WireTypeRecord, mark_text_style) == 93);
static_assert(offsetof(WireTypeRecord, reserved_145) == 145);
static_assert(sizeof(PlanWireTableHead) == 7);
static_assert(offsetof(PlanWireTableHead, count) == 5);

constexpr int kPlanWireTableBytes = 22840;  // 129 slots
constexpr int kMaxWireTypes = 128;
constexpr int kOldTableMaxWireTypes = 24;   // tables with another tag hold at most 24 types
constexpr int kWireTypeRecordBytes = 177;
constexpr int kPlanWireTableLevel = 0, kPlanWireTableElement = 3, kPlanWireTableSegment = 3;
constexpr int kWireLineGraphicType = 800000;  // + the record position of the line's wire type

// One entry of the usage array: 0 free slot, 1 defined, 2 used by a drawn wire line on the page;
// the record's line style as the dialog found it.
#pragma pack(push, 1)
struct WireTypeUsageEntry {
  uint8_t state;
  LineStyleData line_style;
};
#pragma pack(pop)
static_assert(sizeof(WireTypeUsageEntry) == 13);

// What is kept beside the table.
struct PlanWireTypes {
  uint8_t* buffer = nullptr;        // the table's buffer (null: the module's block)
  int index[kMaxWireTypes + 1] = {0};  // WireTypeIndex: entry n (1..128) the position of number n, or -1
  int count = 0;                    // WireTypeCount
  int current = 0;                  // CurrentWireType: a record position
  int changed = 0;                  // WireTableChanged
  int pendingCheck = 0;             // the page wire check is still to run
  int rewriteRequest = 0;           // the page wire check rewrites the changed lines of every page
  WireTypeUsageEntry* usage = nullptr;  // WireTypeUsage, while a wire dialog is open
};
PlanWireTypes& WireTypes();

// The table's buffer of the carrying module (kPlanWireTableBytes), where no buffer of its own was
// set in WireTypes(): the carrying module defines it (null while it holds none).
uint8_t* PlanWireTableModuleBuffer();

// The table's buffer (null while the module holds none), its head and the record at a position.
// The count of record slots in use (0 without a buffer) and its change.
int WireTableCount();
void SetWireTableCount(int count);
uint8_t* PlanWireTableBuffer();
PlanWireTableHead* PlanWireTable();
WireTypeRecord* WireTypeAt(int position);

// Reads the field's table into the buffer; a field without one gets the default table (the base
// wire type "Cu 1.5mm2" alone).
void LoadPlanWireTable();
void ResetPlanWireTable();
void InitWireTypeRecord(int position);
// The index by type number; the position of the current type among the indexed ones.
int IndexPlanWireTypes();
// The name of the wire type at record position `type` (33 bytes) when its record is defined, else
// empty; false then.
bool PlanWireTypeName(int type, char* name);

}  // namespace sheet
