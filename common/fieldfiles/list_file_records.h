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

// A placed device of a mounting place (388 bytes); item 0 describes the place itself (its
// cabinet). The analysis fills the device fields; the cabinet values and a chosen arrangement
// symbol are other modules', kept while the device stays in the place.
struct PlacedDeviceItem {
  int16_t device;
  int16_t deviceType;           // 2: element of the device database, level 3
  int16_t nominal;              // 4: element of the device database, level 4
  uint8_t state;                // 6: 2 while a run has met the device, else (and stored) 255
  uint8_t flag7;                // 7: 0
  int16_t terminalPosition;     // 8: a terminal-type device's position (0, 1..1022, 9999), else -1
  uint8_t stripOrPanel;         // 10: the panel; of a terminal-type device its strip 1..62
  char designation[17];         // 11: item 0: the place's designation, rebuilt at every load
  char maker[33];               // 28: the maker of the type's device database (empty: the project's)
  char typeName[37];            // 61
  char dataText[63];            // 98: also read as the article code of a cabinet
  int16_t cabinetValue;         // 161
  double cabinetValues[3];      // 163, 171, 179
  int16_t arrangement;          // 187: 5000 the type's graphic, 10000 the nominal's, 5001..7048 a
                                // symbol of the maker's database, 1..2048 a symbol chosen from the
                                // database named at 234; 0 none
  uint8_t reserved_189[2];
  uint8_t dimensionsFromGraphic;  // 191: 1 when width, height, depth and IP class are the graphic's
  double depth;                 // 192: mm
  uint8_t mark;                 // 200: bit 0 a mark
  char text[31];                // 201: the device's 31-character text
  uint8_t cablable;             // 232
  uint8_t constructionState;    // 233: 1 existing, 2 used, 3 to be demolished, 4 to be replaced
  char arrangementMaker[33];    // 234: the database of a chosen symbol (empty: the common one)
  char symbolName[36];          // 267
  uint8_t referenceFromType;    // 303: 1 when the reference at 187 is the type's or nominal's
  double width;                 // 304: mm
  double height;                // 312: mm
  int32_t ipClass;              // 320
  uint8_t reserved_324[64];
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
static_assert(offsetof(PlacedDeviceItem, terminalPosition) == 8 && offsetof(PlacedDeviceItem, stripOrPanel) == 10);
static_assert(offsetof(PlacedDeviceItem, maker) == 28 && offsetof(PlacedDeviceItem, typeName) == 61 &&
              offsetof(PlacedDeviceItem, dataText) == 98 && offsetof(PlacedDeviceItem, cabinetValue) == 161 &&
              offsetof(PlacedDeviceItem, cabinetValues) == 163 && offsetof(PlacedDeviceItem, arrangement) == 187 &&
              offsetof(PlacedDeviceItem, dimensionsFromGraphic) == 191 && offsetof(PlacedDeviceItem, depth) == 192 &&
              offsetof(PlacedDeviceItem, mark) == 200 && offsetof(PlacedDeviceItem, text) == 201 &&
              offsetof(PlacedDeviceItem, cablable) == 232 && offsetof(PlacedDeviceItem, constructionState) == 233 &&
              offsetof(PlacedDeviceItem, arrangementMaker) == 234 && offsetof(PlacedDeviceItem, symbolName) == 267 &&
              offsetof(PlacedDeviceItem, referenceFromType) == 303 && offsetof(PlacedDeviceItem, width) == 304 &&
              offsetof(PlacedDeviceItem, height) == 312 && offsetof(PlacedDeviceItem, ipClass) == 320 &&
              offsetof(PlacedDeviceItem, reserved_324) == 324);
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
