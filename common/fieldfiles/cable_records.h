// The cable file of a field ("Kabelok" + "." + n in the field folder): a 41-byte header text, a
// table of 25-byte entries that say where each cable's record lies and which mounting places it
// joins, and the cable records with their cores, appended behind the table.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <hubrix/qualified.h>

#pragma pack(push, 1)

// One cable of the table (25 bytes). A cable whose start or end place is 0 or less does not exist.
struct CableTableEntry {
  int32_t record_offset;  // file offset of the cable record, 0 = not yet written
  int16_t start_place;    // mounting place index at the start (1-based)
  int16_t start_position;
  int16_t end_place;
  int16_t end_position;
  // Carried with the cable when it moves to another entry.
  uint8_t byte_12;
  uint8_t byte_13;
  uint8_t reserved_14[4];
  int16_t manual_sequence;  // sequence set by hand, 0 = automatic
  int16_t sequence;         // 1..62 among the cables between the same two places (63 shown "-")
  int16_t value_22;
  uint8_t r_mark;           // set for every entry a cable move writes
};

constexpr int kCableEntries = 1022;       // entries a file carries
constexpr int kOldCableEntries = 510;     // entries of a file with the old header
constexpr int kCableHeaderSize = 41;

// The table in memory (25616 bytes): the header and one entry more than a file's 1022, which a
// written file carries as well.
struct PlaceCableTable {
  char header[kCableHeaderSize];  // "Brinvexo_STROVAN Windows XP V8.00 Kabel:"
  CableTableEntry entries[kCableEntries + 1];
};

constexpr int kCableCores = 126;

// A core of a cable (100 bytes, behind the cable record).
struct CableCoreRecord {
  uint8_t used;           // as int8: 0 or less unused, 1 used, 2 placed by a cable mark
  int8_t placed;          // below 1 not placed
  int16_t mark_page;      // the cable mark's page and cell, and the two wire ends reached from it
  int16_t end_a_page;
  int16_t end_b_page;
  uint8_t mark_column;
  uint8_t end_a_column;
  uint8_t end_b_column;
  uint8_t mark_row;
  uint8_t end_a_row;
  uint8_t end_b_row;
  // What each end of the core connects to, as the analysis' cable references record it: the kind
  // (-1 nothing or the same core in a further mark, -3 a device connection, -4 a screw point, -5
  // a field link, -6 a page or field exit, -7 a junction point, -64 a wire error or another core;
  // 0 or more a terminal's number) and its values, name and text.
  int16_t start_mark;  // -3: the core goes to the cable's common start target
  int16_t end_mark;    // -3: the core goes to the common end target
  uint8_t start_panel;      // terminal: panel, text kind and level
  uint8_t start_text_kind;
  uint8_t start_level;
  uint8_t end_panel;
  uint8_t end_text_kind;
  uint8_t end_level;
  int16_t start_target_number;  // device number; a field link's target page
  int16_t start_value_2;        // link value; a field link's target column
  int16_t end_target_number;
  int16_t end_value_2;
  char name[16];
  char start_target[17];  // device designation, or a field link's target field (int16)
  char end_target[17];
  char start_text[9];     // connection name or terminal text
  char end_text[9];
};

// The cable type data handed to the optical test (54 bytes): three 16-byte groups, an int32 and
// an int16. The first group begins with the fibre code (an int32 of two int16 index halves) and
// the wave index (int16) behind it.
struct CableTypeData {
  uint8_t groups[3][16];
  int32_t value_48;
  int16_t value_52;
};

// The connector of one fibre at one end of an optical cable (125 bytes).
struct AccessoryEntry {
  char MaterialCode[15];          // 14 characters
  char MaterialText[41];          // 40 characters
  int32_t MaterialNumber;         // in the material master data, 0 none
  ManufacturerRef MaterialMaker;  // first byte 0: the project's own material data
  char PatchLabel[32];            // 31 characters
};

// One end of an optical cable (274 bytes): its jack and the connectors of its two fibres.
struct CableEndAccessories {
  uint8_t JackCode[12];  // int32 code (low 16 bits jack type index, high 16 bits nature index) and 8 bytes
  uint8_t reserved_12[12];
  AccessoryEntry fibres[2];
};

// A cable record, layout "##V9.3$$" (1003 bytes).
struct CableRecord {
  char marker[9];  // "##V9.3$$"
  uint8_t reserved_9[29];  // superseded layouts kept the type and construction names here
  int16_t type_index;          // element of level 1 in the cable master data
  int16_t construction_index;  // element of level 2
  char start_target[17];       // common start target text
  char end_target[17];         // common end target text
  uint8_t core_count;          // at most 126
  uint8_t core_setting;        // spare cores (the last ones), from the project's default cable
  uint8_t zero_78;             // construction state: 0 new, 1 existing, 2 reused, 3 dismantled, 4 replaced
  char mark;                   // blank, or "*" when the field id has "*" at its sixth place
  double length;               // metres, 0..100000
  char cable_name[31];
  uint8_t reserved_119[12];
  char field_id[17];           // the cable's designation, made from the id of the cable's field
  int16_t start_target_number;
  int16_t end_target_number;
  uint8_t start_common;        // the start side has a common target
  uint8_t end_common;
  uint8_t start_state;         // 0 none, 1 one common target, 2 differing targets
  uint8_t end_state;
  char core_tag[6];            // "V8.00"
  uint8_t reserved_162[2];
  uint8_t length_flags;        // bit 0: the computed length is valid
  double computed_length;      // metres
  uint8_t reserved_173[8];
  uint8_t flags;               // bit 0 optical, bit 1 both ends in one place, bits 2 and 3
  CableTypeData type_data;
  uint8_t end_points[548];     // CableEndAccessories of the start end and of the far end
  int32_t value_784;
  uint8_t byte_788;
  ManufacturerRef manufacturer;  // certified manufacturer database of the type
  char type_name[25];
  char construction_name[25];
  uint8_t reserved_872[131];
};

// The record with its cores in memory (13603 bytes).
struct CableRecordBuffer {
  CableRecord record;
  CableCoreRecord cores[kCableCores];
};

#pragma pack(pop)

static_assert(sizeof(CableTableEntry) == 25);
static_assert(offsetof(CableTableEntry, manual_sequence) == 18);
static_assert(offsetof(CableTableEntry, sequence) == 20);
static_assert(offsetof(CableTableEntry, r_mark) == 24);
static_assert(offsetof(CableCoreRecord, mark_page) == 2);
static_assert(offsetof(CableCoreRecord, mark_column) == 8);
static_assert(offsetof(CableCoreRecord, mark_row) == 11);
static_assert(offsetof(CableCoreRecord, end_b_row) == 13);
static_assert(offsetof(CableRecord, length) == 80);
static_assert(offsetof(CableRecord, cable_name) == 88);
static_assert(offsetof(CableRecord, length_flags) == 164);
static_assert(offsetof(CableRecord, computed_length) == 165);
static_assert(sizeof(PlaceCableTable) == 25616);
static_assert(offsetof(PlaceCableTable, entries) == 41);
static_assert(sizeof(CableCoreRecord) == 100);
static_assert(offsetof(CableCoreRecord, start_mark) == 14);
static_assert(offsetof(CableCoreRecord, end_mark) == 16);
static_assert(offsetof(CableCoreRecord, start_target_number) == 24);
static_assert(offsetof(CableCoreRecord, end_target_number) == 28);
static_assert(offsetof(CableCoreRecord, name) == 32);
static_assert(offsetof(CableCoreRecord, start_target) == 48);
static_assert(offsetof(CableCoreRecord, end_target) == 65);
static_assert(sizeof(CableTypeData) == 54);
static_assert(sizeof(CableRecord) == 1003);
static_assert(offsetof(CableRecord, type_index) == 38);
static_assert(offsetof(CableRecord, construction_index) == 40);
static_assert(offsetof(CableRecord, start_target) == 42);
static_assert(offsetof(CableRecord, end_target) == 59);
static_assert(offsetof(CableRecord, core_count) == 76);
static_assert(offsetof(CableRecord, core_setting) == 77);
static_assert(offsetof(CableRecord, mark) == 79);
static_assert(offsetof(CableRecord, field_id) == 131);
static_assert(offsetof(CableRecord, start_target_number) == 148);
static_assert(offsetof(CableRecord, end_target_number) == 150);
static_assert(offsetof(CableRecord, start_common) == 152);
static_assert(offsetof(CableRecord, start_state) == 154);
static_assert(offsetof(CableRecord, core_tag) == 156);
static_assert(offsetof(CableRecord, flags) == 181);
static_assert(offsetof(CableRecord, type_data) == 182);
static_assert(offsetof(CableRecord, end_points) == 236);
static_assert(offsetof(CableRecord, value_784) == 784);
static_assert(offsetof(CableRecord, byte_788) == 788);
static_assert(offsetof(CableRecord, manufacturer) == 789);
static_assert(offsetof(CableRecord, type_name) == 822);
static_assert(offsetof(CableRecord, construction_name) == 847);
static_assert(sizeof(CableRecordBuffer) == 13603);
static_assert(sizeof(AccessoryEntry) == 125);
static_assert(offsetof(AccessoryEntry, MaterialNumber) == 56);
static_assert(offsetof(AccessoryEntry, MaterialMaker) == 60);
static_assert(offsetof(AccessoryEntry, PatchLabel) == 93);
static_assert(sizeof(CableEndAccessories) == 274);
static_assert(offsetof(CableEndAccessories, fibres) == 24);

// The two ends of a record's optical accessories (group 0 the start end, group 1 the far end).
inline CableEndAccessories* CableAccessories(CableRecord& record) {
  return reinterpret_cast<CableEndAccessories*>(record.end_points);
}
