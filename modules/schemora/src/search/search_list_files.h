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
#include "libs/fieldlists/flat_list_records.h"

namespace schemora {

constexpr int kSearchListEntries = 4048;
constexpr int kSearchListTexts = 4;
constexpr int kSearchListTextBytes = 34;

#pragma pack(push, 1)

// ---- The files ----

// The records of the three files (libs/fieldlists, which the analysis writes them with).
using fieldlists::BusWireContinuation;
using fieldlists::BusWireRunPart;
using fieldlists::FitConnectBlock;
using fieldlists::FitConnectRecord;
using fieldlists::PlaceListRecord;
using fieldlists::kFitBlockColumn;
using fieldlists::kFitBlockFlags;
using fieldlists::kFitBlockLetter;
using fieldlists::kFitBlockName;
using fieldlists::kFitBlockPanel;
using fieldlists::kFitBlockText;
using fieldlists::kFitBlockTextEnd;
using fieldlists::kFitConnectHead;
using fieldlists::kFitConnectOldBlock;
using fieldlists::kFitConnectOldRecord;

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

using fieldlists::kBusWireHeaderBytes;
using fieldlists::kBusWireHeaderV6;
using fieldlists::kBusWireHeaderV9;
using fieldlists::kFitConnectHeaderBytes;
using fieldlists::kFitConnectHeaderV7;
using fieldlists::kFitConnectHeaderV8;
using fieldlists::kPlaceHeaderBytes;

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
