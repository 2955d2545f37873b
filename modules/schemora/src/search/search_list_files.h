// The list files that the plan analysis leaves in a field's folder and that the screw connection
// point, bus-wire and mounting-place searches read: "FitConnect.Inf" (the screw connection points
// with up to four connections each), "BusWire.Inf" (the bus-wire runs with their continuations)
// and "Place.Inf" (the pages each mounting place is drawn on). Each is read whole into the work
// buffer of its search; the rows of a search's result list are the entries that pass its filters,
// mapped back to the entries through the buffer's row index (no entry is copied).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kSearchListEntries = 4048;
constexpr int kSearchListTexts = 4;
constexpr int kSearchListTextBytes = 34;

#pragma pack(push, 1)

// ---- The files ----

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
  uint8_t column1, column2;  // 0..80
  uint8_t row1, row2;        // 0..49
  int8_t position_kind;      // -1 the record of a whole run, 0..3 a position
};
static_assert(sizeof(BusWireRunPart) == 12);
// Where the run goes on (9 bytes behind the run part).
struct BusWireContinuation {
  int16_t page;          // kind 1: 0..1022
  int16_t place_number;  // kinds 2 and 3: 0..place count
  uint8_t kind;          // 0 none, 1 cable, 2 wire, 3 field connection
  uint8_t column_zone;   // kind 1: 0..126
  uint8_t row_number;    // kind 1: 0..62
  uint8_t panel;         // kinds 2 and 3: 0..62
  int8_t field_index;    // kind 1: 0..127
};
static_assert(sizeof(BusWireContinuation) == 9);

// One page of a mounting place in "Place" (10 bytes behind a 51-byte header).
struct PlaceListRecord {
  int16_t page;         // 1..512
  int16_t place_index;  // 0-based, below the place count
  uint16_t panel;       // 0..62
  uint16_t count;       // 1..4000
  int16_t base_plate;   // positive: the place is a base plate
};
static_assert(sizeof(PlaceListRecord) == 10);

// ---- The work buffers ----

struct ScrewPointEntry {  // 146 bytes
  int16_t page;
  int16_t place;     // 1-based
  int16_t bus_wire;  // 1-based, 0 none
  uint8_t panel;
  uint8_t column;
  uint8_t reserved_8;
  uint8_t row;
  char texts[kSearchListTexts][kSearchListTextBytes];
};
static_assert(sizeof(ScrewPointEntry) == 146);

struct ScrewPointBuffer {
  ScrewPointEntry entries[kSearchListEntries];
  int16_t rows[kSearchListEntries];
};
struct BusWireBuffer {
  BusWireRunPart runs[kSearchListEntries];
  BusWireContinuation continuations[kSearchListEntries];
  int16_t rows[kSearchListEntries];
};
struct PlaceBuffer {
  PlaceListRecord records[kSearchListEntries];
  int16_t rows[kSearchListEntries];
};
static_assert(sizeof(ScrewPointBuffer) == 599104);
static_assert(sizeof(BusWireBuffer) == 93104);
static_assert(offsetof(BusWireBuffer, continuations) == 48576);
static_assert(sizeof(PlaceBuffer) == 48576);

#pragma pack(pop)

extern const char kFitConnectHeaderV8[];   // 43 bytes with the zero
extern const char kFitConnectHeaderV7[];
extern const char kBusWireHeaderV9[];      // 51 bytes with the zero
extern const char kBusWireHeaderV6[];
constexpr size_t kFitConnectHeaderBytes = 43;
constexpr size_t kBusWireHeaderBytes = 51;
constexpr size_t kPlaceHeaderBytes = 51;

enum class SearchListKind { ScrewPoints, BusWires, Places };

// The search of the three lists: which work buffer is in use, its entries and result rows, and
// the filters (a place and bus wire as 1-based numbers, the panel as the index into the place's
// panel list).
struct SearchListState {
  ScrewPointBuffer* screws = nullptr;
  BusWireBuffer* busWires = nullptr;
  PlaceBuffer* places = nullptr;
  int entryCount = 0;
  int rowCount = 0;
  int selectedRow = -1;
  int searchPlace = 1;
  int panelIndex = 0;
  int searchBusWire = 1;
  int currentGroup = 0;  // 0 all groups, 1..32 a group, 33 the ungrouped wires
  int allPlaces = 1, allPanels = 1, allBusWires = 1;
};
SearchListState& SearchLists();

// The work buffer of the kind (any other buffer freed first); false without memory.
bool AllocateSearchBuffer(SearchListKind kind);
void FreeSearchBuffers();

// Read the field's list file into the work buffer (allocated first): 1 when the file cannot be
// opened (after message 819, 815 or 813), else 0, also for an unknown header or an empty file.
int ReadFitConnectList();
int ReadBusWireList();
int ReadPlaceList();

// The panel a row must have: the panel index + 1 for a search place of panel kind 2 or 4.
int SearchPanelToMatch();
// Rebuild the result rows (the row index) from the entries and the filters; the number of rows.
int BuildScrewPointRows();
int BuildBusWireRows();
int BuildPlaceRows();

// The text of a result row's column (out holds at least 128 bytes); "" outside the rows.
void ScrewPointRowText(int row, int column, char* out, size_t size);
void BusWireRowText(int row, int column, char* out, size_t size);
void PlaceRowText(int row, int column, char* out, size_t size);
// The continuation text of a bus-wire entry (column 5 of its row).
void BusWireContinuationText(const BusWireContinuation& c, char* out, size_t size);

// The list window's rows from BuildXRows: the first row selected and focused, OK (1) and 10414
// enabled only with a row, the placeholder row with string 818, 816 or 814 when none passes.
void FillScrewPointSearchList(HWND dialog, HWND list, ListControlDesc* desc);
void FillBusWireSearchList(HWND dialog, HWND list, ListControlDesc* desc);
void FillPlaceSearchList(HWND dialog, HWND list, ListControlDesc* desc);
// The display text of a row's column for the list's text request (the placeholder row included).
void SearchListCellText(SearchListKind kind, LPARAM item, int column, char* out, size_t size);

// The words of the entry texts, loaded once from the module's strings.
const char* SearchWord(int id);

}  // namespace schemora
