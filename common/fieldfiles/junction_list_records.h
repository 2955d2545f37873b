// The stored records of the junction list unit ("JunctionList.Inf", unit 12) per mounting place:
// the junction list (level 0) that the analysis' junction step writes, and the three search lists
// of connection chains and connection points (levels 1 to 4) that older releases wrote and the
// junction step deletes. The junction list's fields are named as the analysis fills them; the
// searches read the same bytes through their own views; the common code keeps the positions and
// converts superseded layouts.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)

// One connection slot of a junction point (40 bytes), as the analysis' junction step fills it
// from the wire end it resolved. Older layouts keep the same fields in 36 bytes, without the
// link value and with a 5-byte text, the three int16 at 30, 32 and 34.
struct JunctionEnd {
  uint8_t kind;        // 255 empty, else the wire end's result code (1, 2, 3, 4, 7, 8, 64)
  uint8_t value_c;     // the resolution's value C (place number or cable field)
  uint8_t link_value;  // the page link's value
  uint8_t extra;       // 0 for the eight wire directions, else the drawn wire line's value
  int16_t value_a;     // for another junction point (kind 4) its page
  int16_t value_b;
  char name[17];       // for another junction point its column and row in bytes 0 and 1
  char text[9];
  int16_t device;      // kind 2: device number, part index and connection index; else -1
  int16_t part;
  int16_t connection;
};

// A junction end as the junction point search reads it: the same 40 bytes as a JunctionEnd (read
// with memcpy), named by what the fields mean to it.
struct JunctionEndFields {
  uint8_t kind;        // 1 cable core, 2 device terminal, 3 terminal, 5 or 8 bus wire, 4 or 255 none
  uint8_t place;       // a cable's place letter, else the mounting place
  uint8_t reserved_2[4];
  int16_t number;      // cable, device, terminal or bus-wire number
  char text[17];       // device designation; for a terminal its strip (+10) and level (+12)
  char point_name[15]; // a device's connection name; a cable keeps its core at +26 (point_name[1])
};
inline int JunctionEndCore(const JunctionEndFields& end) { return static_cast<uint8_t>(end.point_name[1]); }

// A junction point, layout "V8.10" (169 bytes).
struct JunctionRecord {
  uint8_t group;     // 1-based group number the optimisation gives (255 for groups beyond 255)
  uint8_t state;     // ordering state: 255 not yet placed, 2 placed
  int16_t bus_wire;  // bus wire of the group, 0-based, -1 none; a signed byte in the oldest layout,
                     // whose sign bit picks the potential text's colour
  uint8_t role;      // chain role, the point's picture: 0 alone, 1 first, 2 inside, 3 last
  int16_t page;      // 1..512
  uint8_t column;    // 0..79
  uint8_t row;       // 0..49
  JunctionEnd ends[4];  // the connection slots in the order the wires were followed
};

constexpr int kJunctionRecords = 2048;

// Level 0, element = place identifier + 1, segment 1.
struct JunctionListHeader {
  int16_t count;
  char version[6];  // "V8.10"
};
struct JunctionList {
  JunctionListHeader header;
  JunctionRecord records[kJunctionRecords];
};

// The header of the three search lists: a 5-byte tag, then the count.
struct JunctionSearchHeader {
  char version[5];  // "V8.0" (connection points "V8.1")
  int16_t count;
};

// A connection chain, layout "V8.0" (136 bytes): two junction ends at 43 and 83.
struct JunctionChainRecord {
  uint8_t head[43];
  JunctionEnd ends[2];
  uint8_t tail[13];
};

constexpr int kJunctionChains = 2049;
struct JunctionChainList {
  JunctionSearchHeader header;
  JunctionChainRecord records[kJunctionChains];
};

// A point of a connection chain, layout "V8.0" (77 bytes): the leading fields of one junction
// end from 44, as far as the record reaches.
struct JunctionChainPointRecord {
  uint8_t head[44];
  uint8_t end[33];
};

// A link of a potential's chaining as the searches read it: the same 136 bytes as a
// JunctionChainRecord (read with memcpy), named by what the fields mean to them.
struct JunctionChainLink {
  int8_t status;          // -1: the link cannot be shown
  char end_a_name[17];    // end A designation (device or cable)
  char end_a_point[9];    // end A connection name
  char end_b_name[17];    // end B designation; empty: no end B
  char end_b_point[9];    // end B connection name
  uint8_t picture;        // the link kind's picture: 1, 2, 3, 10, 30, 40
  uint8_t reserved_54;
  uint8_t end_b_status;   // index of end B in the end-status list
  uint8_t end_a_kind;     // 1 cable core, 2 device element, 3 terminal
  uint8_t end_a_place;    // for a cable the place letter 1..254
  uint8_t reserved_58[4];
  int16_t end_a_number;   // cable or terminal number, 1-based
  uint8_t reserved_64[2];
  uint8_t end_a_strip;
  uint8_t reserved_67[2];
  uint8_t end_a_level;    // 0: the first level
  uint8_t reserved_70[12];
  uint8_t end_a_core;     // 1-based, 0 taken as 1
  uint8_t reserved_83[7];
  int16_t end_a_device;
  int16_t end_a_symbol;   // -1 none
  int16_t end_a_element;  // -1 none
  uint8_t end_b_kind;     // 2 device element, 3 terminal
  uint8_t end_b_place;
  uint8_t reserved_98[4];
  int16_t end_b_number;
  uint8_t reserved_104[2];
  uint8_t end_b_strip;
  uint8_t reserved_107[2];
  uint8_t end_b_level;
  uint8_t reserved_110[20];
  int16_t end_b_device;
  int16_t end_b_symbol;
  int16_t end_b_element;
};

struct JunctionChainPointList {
  JunctionSearchHeader header;
  JunctionChainPointRecord records[kJunctionChains];
};

// A connection point, layout "V8.1" (49 bytes). Read from levels 3 and 4 the same records are
// the potentials of a place: the status in the low byte of short_0 (255, 1, 2 or other), the
// first and last junction point of the potential, its name and a second name.
struct JunctionPointRecord {
  int16_t short_0;  // a signed byte in the oldest layout
  uint8_t byte_2;
  int16_t first_point;
  int16_t last_point;
  char name[18];
  char second_name[24];
};

constexpr int kJunctionPoints = 512;
struct JunctionPointList {
  JunctionSearchHeader header;
  JunctionPointRecord records[kJunctionPoints];
};

#pragma pack(pop)

static_assert(sizeof(JunctionEnd) == 40);
static_assert(offsetof(JunctionEnd, value_a) == 4);
static_assert(offsetof(JunctionEnd, value_b) == 6);
static_assert(offsetof(JunctionEnd, name) == 8);
static_assert(offsetof(JunctionEnd, text) == 25);
static_assert(offsetof(JunctionEnd, device) == 34);
static_assert(offsetof(JunctionEnd, connection) == 38);
static_assert(offsetof(JunctionRecord, bus_wire) == 2);
static_assert(offsetof(JunctionRecord, role) == 4);
static_assert(sizeof(JunctionRecord) == 169);
static_assert(offsetof(JunctionRecord, page) == 5);
static_assert(offsetof(JunctionRecord, column) == 7);
static_assert(offsetof(JunctionRecord, row) == 8);
static_assert(offsetof(JunctionRecord, ends) == 9);
static_assert(sizeof(JunctionList) == 346120);
static_assert(offsetof(JunctionList, records) == 8);
static_assert(sizeof(JunctionSearchHeader) == 7);
static_assert(sizeof(JunctionChainRecord) == 136);
static_assert(offsetof(JunctionChainRecord, ends) == 43);
static_assert(sizeof(JunctionChainList) == 278671);
static_assert(sizeof(JunctionChainPointRecord) == 77);
static_assert(sizeof(JunctionChainPointList) == 157780);
static_assert(sizeof(JunctionEndFields) == sizeof(JunctionEnd));
static_assert(offsetof(JunctionEndFields, number) == 6);
static_assert(offsetof(JunctionEndFields, text) == 8);
static_assert(offsetof(JunctionEndFields, point_name) == 25);
static_assert(sizeof(JunctionChainLink) == sizeof(JunctionChainRecord));
static_assert(offsetof(JunctionChainLink, end_a_point) == 18);
static_assert(offsetof(JunctionChainLink, end_b_name) == 27);
static_assert(offsetof(JunctionChainLink, end_b_point) == 44);
static_assert(offsetof(JunctionChainLink, picture) == 53);
static_assert(offsetof(JunctionChainLink, end_b_status) == 55);
static_assert(offsetof(JunctionChainLink, end_a_kind) == 56);
static_assert(offsetof(JunctionChainLink, end_a_number) == 62);
static_assert(offsetof(JunctionChainLink, end_a_strip) == 66);
static_assert(offsetof(JunctionChainLink, end_a_level) == 69);
static_assert(offsetof(JunctionChainLink, end_a_core) == 82);
static_assert(offsetof(JunctionChainLink, end_a_device) == 90);
static_assert(offsetof(JunctionChainLink, end_a_element) == 94);
static_assert(offsetof(JunctionChainLink, end_b_kind) == 96);
static_assert(offsetof(JunctionChainLink, end_b_number) == 102);
static_assert(offsetof(JunctionChainLink, end_b_strip) == 106);
static_assert(offsetof(JunctionChainLink, end_b_level) == 109);
static_assert(offsetof(JunctionChainLink, end_b_device) == 130);
static_assert(offsetof(JunctionChainLink, end_b_element) == 134);
static_assert(offsetof(JunctionPointRecord, first_point) == 3);
static_assert(offsetof(JunctionPointRecord, name) == 7);
static_assert(offsetof(JunctionPointRecord, second_name) == 25);
static_assert(sizeof(JunctionPointRecord) == 49);
static_assert(sizeof(JunctionPointList) == 25095);
