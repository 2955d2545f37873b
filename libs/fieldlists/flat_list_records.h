// The flat list files that the plan analysis leaves in a field's folder and the circuit module's
// searches read: "FitConnect.Inf" (the screw connection points with up to four connections each),
// "BusWire.Inf" (the bus-wire runs, each with what hangs on it) and "Place.Inf" (the pages each
// mounting place is drawn on). Each is a fixed header text with its zero, then little-endian
// records packed without gaps.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace fieldlists {

#pragma pack(push, 1)

// One connection of a screw connection point as "FitConnect" V8.00 stores it (32 bytes); V7.20
// stores the first 28 bytes of it. What the bytes behind +6 mean depends on the kind.
struct FitConnectBlock {
  uint8_t kind;            // 0 none, 1 cable, 2 device point, 3 terminal, 4/8 bus wire, 5 nothing,
                           // 6 named field connection, 7 page connection, 9 field connection
  uint8_t field_or_place;  // kind 1 the field index, kind 3 the place number
  int16_t bus_wire;        // kinds 4 and 8: the bus-wire index 0..254
  int16_t page_or_number;  // kind 1 the page, kind 3 the terminal number
  uint8_t tail[26];        // from +6, see the offsets below
};
static_assert(sizeof(FitConnectBlock) == 32);
// Offsets inside a block: the 16-character name (kind 2 the device designation, kind 6 the
// connection name); kind 3 the panel, the text flags and the letter index; the zero-terminated
// text (kind 2 the point name, kind 3 the terminal text, read up to +28); kind 1 the column.
constexpr size_t kFitBlockName = 6, kFitBlockPanel = 8, kFitBlockFlags = 10, kFitBlockLetter = 11;
constexpr size_t kFitBlockText = 23, kFitBlockColumn = 24, kFitBlockTextEnd = 28;

struct FitConnectRecord {  // V8.00, 135 bytes
  uint8_t place;           // 1-based, at most the place count
  uint8_t panel;           // 0..62
  uint8_t bus_wire;        // 1-based, 0 none
  int16_t page;            // 1..512
  uint8_t column;          // 0..80
  uint8_t row;             // 0..49
  FitConnectBlock blocks[4];
};
static_assert(sizeof(FitConnectRecord) == 135);
constexpr size_t kFitConnectHead = 7;
constexpr size_t kFitConnectOldBlock = 28;
constexpr size_t kFitConnectOldRecord = kFitConnectHead + 4 * kFitConnectOldBlock;  // 119

// A run of "BusWire" V9.04 (12 bytes); V6.00 stores it without the second row (11 bytes).
struct BusWireRunPart {
  int16_t page;         // 1..512
  int16_t place_index;  // 0-based, below the place count
  int16_t bus_wire;     // 0..254
  uint8_t panel;        // 0..62
  uint8_t column1, column2;  // 0..80: the first column and the one where the run ends
  uint8_t row1, row2;        // 0..49
  int8_t position_kind;      // -1 the first record of a run, 2 each further one
};
static_assert(sizeof(BusWireRunPart) == 12);
// What hangs on the run (9 bytes behind the run part).
struct BusWireContinuation {
  int16_t page;          // kind 1: the cable number
  int16_t place_number;  // kinds 1 and 2: the place of the connection
  uint8_t kind;          // 0 none, 1 cable mark, 2 terminal of another place or panel, 3 field connection
  uint8_t column_zone;   // kind 1: the core
  uint8_t row_number;    // kind 1: the sequence
  uint8_t panel;         // kinds 1 and 2
  int8_t field_index;    // kind 1: the cable field
};
static_assert(sizeof(BusWireContinuation) == 9);

// One page of a mounting place in "Place" (10 bytes behind a 51-byte header).
struct PlaceListRecord {
  int16_t page;         // 1..512
  int16_t place_index;  // 0-based, below the place count
  uint16_t panel;       // 0..62
  uint16_t count;       // 1..4000: the page's cells in the place and panel
  int16_t base_plate;   // positive: the place is a base plate (the page's own place)
};
static_assert(sizeof(PlaceListRecord) == 10);

#pragma pack(pop)

extern const char kFitConnectHeaderV8[];   // 43 bytes with the zero
extern const char kFitConnectHeaderV7[];
extern const char kBusWireHeaderV9[];      // 51 bytes with the zero
extern const char kBusWireHeaderV6[];
extern const char kPlaceHeader[];          // 51 bytes with the zero
constexpr size_t kFitConnectHeaderBytes = 43;
constexpr size_t kBusWireHeaderBytes = 51;
constexpr size_t kPlaceHeaderBytes = 51;

}  // namespace fieldlists
