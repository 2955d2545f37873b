// The plan data segments of a field: the per-field records kept on level 0 of the field store
// ("Mezo.Dat" of the field folder) besides the logical pages. Each starts with a 6-byte version
// text; texts are NUL-terminated Windows-1250 strings in fixed slots; integers little-endian.
//
//   record                     element, segment   stored size
//   mounting-place header      2, 1               10 bytes
//   mounting places            2, 2               count x 4722 bytes
//   BusWireTable               3, 1               13240 bytes
//   TerminalStripList          3, 2               5466 bytes
//   DeviceNumberRegister       11, 1              518 bytes
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <hubrix/qualified.h>

#include "records/style_records.h"

#pragma pack(push, 1)

// Element 2, segment 1: how many places follow and in which layout.
struct MountingPlaceHeader {
  int32_t count;
  char version[6];  // "V10.0" when written; older stores hold "V9.00", "V8.41", "V8.40", "V8.00"
};

constexpr int kMountingPlaceRails = 62;

// One mounting place, layout "V10.0" (4722 bytes); the places follow each other in element 2,
// segment 2.
struct MountingPlaceRecord {
  // element that holds the place's data in the analysis list units (1..127; -1 unset)
  int32_t list_element;
  // field the place belongs to (1..255); also the extension number of its cable file
  // ("Kabelok" + ".%i")
  uint8_t field_number;
  int32_t planned_flag;     // non-zero: the place is planned (0: only displayed)
  int32_t place_number;     // 1-based; a place numbered below 1 is not in use
  uint8_t panel_kind;       // 0 none, 2 panelled, 4 small-panelled
  char designation[17];     // default "?????"
  char name[33];            // default: the module's default place name
  // panel name of rail slot k; default "./A" .. "./Z", "./AA" .. "./AZ", "./BA" .. "./BJ"
  char panel_names[kMountingPlaceRails][17];
  char rail_signs[kMountingPlaceRails][17];  // the rail's shown name; default "X%2i" of k + 1
  int16_t strip_number_offsets[kMountingPlaceRails];  // strip k's terminal number offset: shown number = offset + position
  uint8_t kept_2296;                         // kept from older layouts
  uint8_t kept_2297;                         // kept from older layouts
  int32_t protection_class;                  // shown only while the place is planned
  char rail_descriptions[kMountingPlaceRails][38];  // up to 32 characters in the first 33 bytes
  uint8_t carried_v900[64];                         // block carried over from the "V9.00" layout
};

constexpr int kBusWires = 255;
constexpr int kBusWireGroups = 32;

// Element 3, segment 1 (13240 bytes, "V10.0"): 255 bus wires and 32 bus-wire groups.
struct BusWireTable {
  char version[6];
  uint8_t wire_group[kBusWires];            // group of each wire: 0 none, 1..32
  char group_names[kBusWireGroups][33];
  uint8_t group_order[kBusWireGroups];      // order number of each group (0 unordered)
  uint8_t group_flags[kBusWireGroups];      // bit 0 own line style, bit 1 text shown
  LineStyleData group_line_styles[kBusWireGroups];
  uint8_t wire_order[kBusWires];            // order of each wire within its group (0 unordered)
  char wire_names[kBusWires][11];           // 10 characters; default "? -%i." of the wire number
  char wire_descriptions[kBusWires][33];
};

constexpr int kTerminalStrips = 30;

// The strip's text style block, exchanged whole with the host's drawing settings.
struct TerminalStripTextBlock {
  uint8_t bytes[36];
};

// Element 3, segment 2 (5466 bytes, "V10.0"): 30 terminal strip entries.
struct TerminalStripList {
  char version[6];
  int8_t order[kTerminalStrips];       // order number of each entry (0 or less: a free entry)
  uint8_t function[kTerminalStrips];   // the chosen item of the terminal function list + 2
  char names[kTerminalStrips][21];     // terminal type names, 20 characters
  char part_codes[kTerminalStrips][21];
  int32_t type_numbers[kTerminalStrips];  // the entry's terminal type number; -1 none
  int32_t part_numbers[kTerminalStrips];  // the entry's part number; -1 none
  TerminalStripTextBlock first_styles[kTerminalStrips];
  TerminalStripTextBlock second_styles[kTerminalStrips];
  uint8_t optical_jack_codes[kTerminalStrips][12];  // the optical jack code: 8 bytes and an int32
  uint8_t level_data[kTerminalStrips][9];  // the level count byte and 8 bytes
  ManufacturerRef maker_references[kTerminalStrips];  // the maker of the terminal type
  int32_t cleared_5346[kTerminalStrips];           // cleared on every upgrade
};

constexpr int kDeviceNumbers = 4096;

// Element 11, segment 1 (518 bytes, "V8.00"): device number n (1..4096) is taken while bit
// (n - 1) % 8 of byte (n - 1) / 8 is set.
struct DeviceNumberRegister {
  char version[6];
  uint8_t taken[kDeviceNumbers / 8];
};

#pragma pack(pop)

static_assert(sizeof(MountingPlaceHeader) == 10);
static_assert(sizeof(MountingPlaceRecord) == 4722);
static_assert(offsetof(MountingPlaceRecord, field_number) == 4);
static_assert(offsetof(MountingPlaceRecord, planned_flag) == 5);
static_assert(offsetof(MountingPlaceRecord, place_number) == 9);
static_assert(offsetof(MountingPlaceRecord, panel_kind) == 13);
static_assert(offsetof(MountingPlaceRecord, designation) == 14);
static_assert(offsetof(MountingPlaceRecord, name) == 31);
static_assert(offsetof(MountingPlaceRecord, panel_names) == 64);
static_assert(offsetof(MountingPlaceRecord, rail_signs) == 1118);
static_assert(offsetof(MountingPlaceRecord, strip_number_offsets) == 2172);
static_assert(offsetof(MountingPlaceRecord, kept_2296) == 2296);
static_assert(offsetof(MountingPlaceRecord, kept_2297) == 2297);
static_assert(offsetof(MountingPlaceRecord, protection_class) == 2298);
static_assert(offsetof(MountingPlaceRecord, rail_descriptions) == 2302);
static_assert(offsetof(MountingPlaceRecord, carried_v900) == 4658);

static_assert(sizeof(BusWireTable) == 13240);
static_assert(offsetof(BusWireTable, wire_group) == 6);
static_assert(offsetof(BusWireTable, group_names) == 261);
static_assert(offsetof(BusWireTable, group_order) == 1317);
static_assert(offsetof(BusWireTable, group_flags) == 1349);
static_assert(offsetof(BusWireTable, group_line_styles) == 1381);
static_assert(offsetof(BusWireTable, wire_order) == 1765);
static_assert(offsetof(BusWireTable, wire_names) == 2020);
static_assert(offsetof(BusWireTable, wire_descriptions) == 4825);

static_assert(sizeof(TerminalStripList) == 5466);
static_assert(offsetof(TerminalStripList, order) == 6);
static_assert(offsetof(TerminalStripList, function) == 36);
static_assert(offsetof(TerminalStripList, names) == 66);
static_assert(offsetof(TerminalStripList, part_codes) == 696);
static_assert(offsetof(TerminalStripList, type_numbers) == 1326);
static_assert(offsetof(TerminalStripList, part_numbers) == 1446);
static_assert(offsetof(TerminalStripList, first_styles) == 1566);
static_assert(offsetof(TerminalStripList, second_styles) == 2646);
static_assert(offsetof(TerminalStripList, optical_jack_codes) == 3726);
static_assert(offsetof(TerminalStripList, level_data) == 4086);
static_assert(offsetof(TerminalStripList, maker_references) == 4356);
static_assert(offsetof(TerminalStripList, cleared_5346) == 5346);

static_assert(sizeof(DeviceNumberRegister) == 518);
