// The stored records of a field's list units that the terminal-strip and device placement code
// reads and edits: the terminal records of a strip ("Conection.Inf", unit 13), the connection-wire
// items of a strip ("ConectPoint.Inf", unit 10), the placed devices of a mounting place
// ("PlaceAparat.Inf", unit 15), the device references ("Aparat.Inf", unit 14), and the terminal
// strip settings of a place. The fields named here are the ones the common code uses; the rest
// are carried unchanged for the analysis and the terminal-strip code.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)

// One connection of a terminal (287 bytes). Entry k of a terminal pairs with sub-item k of the
// terminal's wire item.
struct TerminalConnection {
  int16_t bus_wire;      // 0 and above: connected to that bus wire of the field; negative: none
  int8_t start_code;     // start code of the neighbour rule (above 0: set)
  int8_t end_code;       // end code of the neighbour rule
  uint8_t reserved_4[2];
  int8_t kind;           // connection kind; 1 and 2 take part in the links
  int8_t start_side;     // start side code (1 or 10: a level is derived)
  int8_t end_side;       // end side code
  int16_t wire_number;   // above 0 together with a set wire state: the wire is drawn
  uint8_t reserved_11[32];
  uint8_t wire_state;    // non-zero: the wire exists; bit 0x08 chooses the level
  uint8_t reserved_44[5];
  char target_text[73];  // free target text, up to 73 characters
  // Entry 0 only (record offsets 136 to 148): the two link words, the copied wire style bytes,
  // the conflict byte and the two numbers the neighbour rule compares.
  int16_t link_words[2];
  uint8_t wire_style[4];
  uint8_t conflict;
  int16_t start_group;
  int16_t end_group;
  uint8_t reserved_135[152];
};

constexpr int kTerminalConnections = 4;

// A terminal of a strip, layout "V10.0" (1162 bytes).
struct TerminalConnectRecord {
  int8_t kind;          // above 0 for a used terminal
  uint8_t head[8];      // terminal head data
  uint8_t connections;  // entries in use, at most 4
  int32_t reserved_10;
  TerminalConnection entries[kTerminalConnections];
};

constexpr int kStripTerminals = 1023;

// Unit 13, level 1, element = place, segment = strip.
struct TerminalStripHeader {
  int16_t count;
  char version[6];  // "V10.0"
};
struct TerminalStripBuffer {
  TerminalStripHeader header;
  TerminalConnectRecord terminals[kStripTerminals];
};

// One connection-wire sub-item (9 bytes), one per connection entry of the terminal.
struct TerminalWireSubItem {
  uint8_t style;   // low nibble: level of the start side 0..15, high nibble: of the end side
  uint8_t flags;   // 0x10 linked, 0x20 and 0x40 link directions; unlinked: only 0x8f remain
  uint8_t levels;  // low nibble: start level, high nibble: end level
  uint8_t byte_3;
  uint8_t links;   // 0x1f group bits, 0x20, 0x40
  uint8_t order[4];  // order of the four entries, 0, 1, 2, 3 by default
};

// The wire item of a terminal (36 bytes).
struct TerminalWireItem {
  TerminalWireSubItem sub[kTerminalConnections];
};

constexpr int kStripWireItems = 1022;

// Unit 10, level 1, element = place, segment = strip.
struct TerminalWireHeader {
  int16_t count;
  char version[6];  // "V9.00"
};
struct TerminalWireBuffer {
  TerminalWireHeader header;
  TerminalWireItem items[kStripWireItems];
};

// A placed device of a mounting place (388 bytes); item 0 describes the place itself.
struct PlacedDeviceItem {
  uint8_t head[11];
  char designation[17];  // item 0: the place's designation, rebuilt at every load
  uint8_t reserved_28[360];
};

constexpr int kPlacedDeviceItems = 2049;
constexpr int kPlacedDeviceItemsAt = 2147;

// Unit 15, level 1, element = place, segment chosen by the caller.
struct PlacedDeviceBuffer {
  int16_t count;
  char version[6];  // "V9.00"
  uint8_t header[kPlacedDeviceItemsAt - 8];
  PlacedDeviceItem items[kPlacedDeviceItems];
};

// A device reference (72 bytes); bytes 6 and 7 are preset to 255 before a read.
struct DeviceReferenceItem {
  uint8_t data[72];
};

constexpr int kDeviceReferenceGroups = 248;
constexpr int kDeviceReferenceGroupItems = 16;
constexpr int kDeviceReferenceItems = 510;

// Unit 14, level 3, element = device number: segment 1 groups of 16 items ("V8.50"), segment 2
// single items ("V8.00").
struct DeviceReferenceGroups {
  char version[6];
  DeviceReferenceItem items[kDeviceReferenceGroups][kDeviceReferenceGroupItems];
};
struct DeviceReferenceList {
  char version[6];
  DeviceReferenceItem items[kDeviceReferenceItems];
};

constexpr int kStripSettingsStrips = 62;

// The terminal strip settings of a place (3358 bytes): the wire style and drawing values of each
// of the 62 strips. Stored per project or per field as two parts (the first 2984 bytes and the
// last 374), per place whole.
struct TerminalStripSettings {
  uint8_t loaded;  // 255 when loaded
  char version[6];  // "V10.0"
  uint8_t byte_7;
  uint8_t wire_style[4][kStripSettingsStrips];  // wire style bytes 0..3 of strip i
  int32_t value_256[kStripSettingsStrips];
  int16_t value_504[kStripSettingsStrips];
  int16_t value_628[kStripSettingsStrips];
  int16_t value_752[kStripSettingsStrips];
  uint8_t value_876[kStripSettingsStrips];
  uint8_t strip_data[2046];  // per-strip data, carried unchanged
  uint8_t source;  // 0 project, 1 field, 2 place
  uint8_t byte_2985;
  uint8_t columns[6][kStripSettingsStrips];
};

constexpr int kStripSettingsFirstPart = 2984;
constexpr int kStripSettingsSecondPart = 374;

#pragma pack(pop)

static_assert(sizeof(TerminalConnection) == 287);
static_assert(offsetof(TerminalConnection, start_code) == 2);
static_assert(offsetof(TerminalConnection, kind) == 6);
static_assert(offsetof(TerminalConnection, start_side) == 7);
static_assert(offsetof(TerminalConnection, end_side) == 8);
static_assert(offsetof(TerminalConnection, wire_number) == 9);
static_assert(offsetof(TerminalConnection, wire_state) == 43);
static_assert(offsetof(TerminalConnection, target_text) == 49);
static_assert(offsetof(TerminalConnection, link_words) == 122);
static_assert(offsetof(TerminalConnection, wire_style) == 126);
static_assert(offsetof(TerminalConnection, conflict) == 130);
static_assert(offsetof(TerminalConnection, start_group) == 131);
static_assert(offsetof(TerminalConnection, end_group) == 133);
static_assert(sizeof(TerminalConnectRecord) == 1162);
static_assert(offsetof(TerminalConnectRecord, connections) == 9);
static_assert(offsetof(TerminalConnectRecord, entries) == 14);
static_assert(offsetof(TerminalConnectRecord, entries) + offsetof(TerminalConnection, link_words) == 136);
static_assert(offsetof(TerminalConnectRecord, entries) + offsetof(TerminalConnection, wire_style) == 140);
static_assert(offsetof(TerminalConnectRecord, entries) + offsetof(TerminalConnection, conflict) == 144);
static_assert(offsetof(TerminalConnectRecord, entries) + offsetof(TerminalConnection, start_group) == 145);
static_assert(offsetof(TerminalConnectRecord, entries) + offsetof(TerminalConnection, end_group) == 147);
static_assert(sizeof(TerminalStripBuffer) == 1188734);
static_assert(sizeof(TerminalWireSubItem) == 9);
static_assert(offsetof(TerminalWireSubItem, links) == 4);
static_assert(sizeof(TerminalWireItem) == 36);
static_assert(sizeof(TerminalWireBuffer) == 36800);
static_assert(sizeof(PlacedDeviceItem) == 388);
static_assert(offsetof(PlacedDeviceItem, designation) == 11);
static_assert(offsetof(PlacedDeviceBuffer, items) == 2147);
static_assert(sizeof(PlacedDeviceBuffer) == 797159);
static_assert(sizeof(DeviceReferenceGroups) == 285702);
static_assert(sizeof(DeviceReferenceList) == 36726);
static_assert(sizeof(TerminalStripSettings) == 3358);
static_assert(offsetof(TerminalStripSettings, wire_style) == 8);
static_assert(offsetof(TerminalStripSettings, value_256) == 256);
static_assert(offsetof(TerminalStripSettings, value_504) == 504);
static_assert(offsetof(TerminalStripSettings, value_628) == 628);
static_assert(offsetof(TerminalStripSettings, value_752) == 752);
static_assert(offsetof(TerminalStripSettings, value_876) == 876);
static_assert(offsetof(TerminalStripSettings, strip_data) == 938);
static_assert(offsetof(TerminalStripSettings, source) == 2984);
static_assert(offsetof(TerminalStripSettings, columns) == 2986);
