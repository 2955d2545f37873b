// The plan append's state: everything one append of pages from a source field into the open field
// decides (the source, the chosen pages, the source's tables with their used, redirect and
// automatic-target marks, the cable lists and the merged place table). It lives as long as the
// module: a working copy that all of plan append reads and writes and a saved copy that the
// command restores at its start, so that a cancelled run leaves the state of the last OK.
//
// Both copies refer to the same memory blocks. A block is freed only through the functions here,
// which clear every reference to it in both copies. A block the state did not allocate (the open
// field's own tables while the open field is the source) is only referred to: the owned bits say
// which blocks are the state's, and a shared one is let go without being freed.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/project/plan_data_records.h"

namespace schemora {

constexpr int kAppendPages = 512;
constexpr int kAppendPlaces = 255;
constexpr int kAppendBusWires = 255;
constexpr int kAppendBusWireGroups = 32;
constexpr int kAppendStripEntries = 30;
constexpr int kAppendWireTypes = 128;
constexpr int kAppendFacilityName = 33;
constexpr int kAppendFacilityLine = 37;
// The project's field table, field descriptions and per-field page-number offsets, as blocks.
constexpr int kAppendFieldTableBytes = 12337;
constexpr int kAppendFieldTextBytes = 27036;
constexpr int kAppendPageOffsetBytes = 255 * 2;
constexpr int kAppendWireTypeTableBytes = 22840;
// A cable record and its 126 core records.
constexpr int kAppendCableRecordBytes = 1003 + 126 * 100;
// The cable copy list is allocated and grows by this many entries.
constexpr int kCableCopyListStep = 1024;
// The record-database unit of an opened source field store.
constexpr int kSourceFieldUnit = 11;

// Kinds of an AppendCableEntry.
enum : uint8_t { kAppendCableNone = 0, kAppendCable = 1, kAppendCableFieldHeader = 2 };
// Flags of an AppendCableEntry.
enum : int16_t {
  kCableNumberInTarget = 1,      // the target holds a cable of the same field and number
  kCableCopied = 2,
  kCableNumberAbove1022 = 4,
  kCableNameRenumbered = 8,
  kCableBreakRemoved = 0x10,
  kCableNumberUserFixed = 32,
  kCableFieldUserChosen = 64,
  kCableBreakKept = 128,
  kCableBreakLetterChanged = 0x100,
  kCableNumberNotAsAsked = 0x200,
};

#pragma pack(push, 1)
// One entry of the three cable lists.
struct AppendCableEntry {
  uint8_t kind;
  uint8_t field;          // the cable's field number - 1
  int16_t number;         // 1..1022 within the field
  uint8_t endsSwapped;    // the ends were swapped so that the start has the lower place order
  int32_t startPlace;
  int32_t startPanel;
  int32_t endPlace;
  int32_t endPanel;
  uint8_t fixedMark;
  uint8_t breakLetter;    // 1..62, 63 = none free
  uint8_t breakMark;
  int16_t flags;
  int32_t copyIndex;      // set list: the position of the cable in the copy list
  // Copy list: the user's choices (field + 1 with 0 = keep, number with 0 = automatic, break
  // letter with 0 = keep). Set list: what the cable had before the copy.
  uint8_t newField;
  int16_t newNumber;
  uint8_t newBreakLetter;
  uint8_t newBreakMark;
  // The choices as they were when the cable set dialog opened.
  uint8_t savedField;
  int16_t savedNumber;
  uint8_t savedBreakLetter;
  uint8_t cableRecord[kAppendCableRecordBytes];
};
#pragma pack(pop)
static_assert(offsetof(AppendCableEntry, flags) == 24);
static_assert(offsetof(AppendCableEntry, cableRecord) == 39);
static_assert(sizeof(AppendCableEntry) == 39 + 13603);

struct AppendCableList {
  AppendCableEntry* entries = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;
};

// A cable met on a selected source page whose table or record could not be read: it is not
// copied, and the copy's report names it.
struct AppendUnreadableCable {
  uint8_t field = 0;   // 1-based
  int16_t number = 0;  // 1..1022
};
constexpr int kAppendUnreadableCables = 256;

// A list of the dialog: the current position, the count and the positions into the table.
template <int N>
struct AppendItemList {
  int32_t current = 0;
  int32_t count = 0;
  int32_t positions[N] = {};
};

// The blocks of the state, one bit each in `owned`.
enum AppendBlock : uint32_t {
  kOpenFieldTable = 1u << 0,
  kOpenFieldTexts = 1u << 1,
  kOpenPageOffsets = 1u << 2,
  kSourceFieldTable = 1u << 3,
  kSourceFieldTexts = 1u << 4,
  kSourcePageOffsets = 1u << 5,
  kSourcePlacesBlock = 1u << 6,
  kSourceBusWiresBlock = 1u << 7,
  kSourceBusWiresAsReadBlock = 1u << 8,
  kSourceStripsBlock = 1u << 9,
  kSourceWireTypesBlock = 1u << 10,
  kMergedPlacesBlock = 1u << 11,
};

struct PlanAppendState {
  int32_t otherFacility = 0;  // 1: the source is a facility other than the open one
  char sourceFacilityName[kAppendFacilityName] = {};
  char sourceFacilityLines[2][kAppendFacilityLine] = {};
  // The open facility's and the source facility's field tables.
  uint8_t* openFieldTable = nullptr;
  uint8_t* openFieldTexts = nullptr;
  int16_t* openPageOffsets = nullptr;
  uint8_t* sourceFieldTable = nullptr;
  uint8_t* sourceFieldTexts = nullptr;
  int16_t* sourcePageOffsets = nullptr;
  uint8_t sourceField = 0;  // 1-based; 0 = no source chosen yet
  int32_t sourceFieldUnit = 0;
  int32_t currentPageOnly = 0;
  int16_t pageSelected[kAppendPages] = {};
  int32_t sourcePageCount = 0;
  uint8_t tablesLoaded = 0;

  int32_t sourcePlaceCount = 0;
  MountingPlaceRecord* sourcePlaces = nullptr;
  AppendItemList<kAppendPlaces> placeList;
  uint8_t placeUsed[kAppendPlaces] = {};
  uint8_t placeRedirect[kAppendPlaces] = {};    // by source place number - 1: target number, 0 none
  uint8_t placeAutoTarget[kAppendPlaces] = {};

  BusWireTable* sourceBusWires = nullptr;  // the working copy
  AppendItemList<kAppendBusWires> busWireList;
  int16_t busWireUsed[kAppendBusWires] = {};
  int16_t busWireRedirect[kAppendBusWires] = {};  // 1-based target bus wire, 0 none
  int16_t busWireAutoTarget[kAppendBusWires] = {};
  BusWireTable* sourceBusWiresAsRead = nullptr;
  int32_t busWireGroupCreated[kAppendBusWireGroups] = {};
  int16_t sourceBusWireGroupCount = 0;
  int16_t busWireGroupAutoTarget[kAppendBusWireGroups] = {};

  TerminalStripList* sourceStrips = nullptr;
  AppendItemList<kAppendStripEntries> stripList;
  uint8_t stripUsed[kAppendStripEntries] = {};
  uint8_t stripRedirect[kAppendStripEntries] = {};  // target entry + 1, 0 none
  uint8_t stripAutoTarget[kAppendStripEntries] = {};

  uint8_t* sourceWireTypes = nullptr;  // the wire-type table (kAppendWireTypeTableBytes)
  AppendItemList<kAppendWireTypes> wireTypeList;
  uint8_t wireTypeUsed[kAppendWireTypes] = {};
  uint8_t wireTypeRedirect[kAppendWireTypes] = {};  // target index + 1, 0 none
  uint8_t wireTypeAutoTarget[kAppendWireTypes] = {};

  AppendCableList cableSets;
  AppendCableList targetCables;
  AppendCableList cableCopies;
  // The cables the page scan could not read (the count goes on past the list's room).
  int32_t unreadableCableCount = 0;
  AppendUnreadableCable unreadableCables[kAppendUnreadableCables];

  int32_t mergedPlaceCount = 0;
  MountingPlaceRecord* mergedPlaces = nullptr;
  int32_t mergedNumberedCount = 0;
  int32_t mergedPlaceIndex[kAppendPlaces] = {};  // position of each place number, -1 free

  uint32_t owned = 0;  // AppendBlock bits of the blocks this state allocated
};

// The working copy and the saved copy.
PlanAppendState& PlanAppend();
PlanAppendState& SavedPlanAppend();

// Takes a zero-filled block of `bytes` for the block `bit` of the working copy and marks it
// owned; a block held before is let go first. Null after the allocation message when it fails.
void* AllocAppendBlock(AppendBlock bit, uint32_t bytes);
// Points the working copy's block `bit` at a block of someone else (shared, never freed here).
void ShareAppendBlock(AppendBlock bit, void* shared);
// Lets the block go in both copies: freed when owned, every reference to it cleared.
void FreeAppendBlock(AppendBlock bit);

// Frees the source places, the two bus-wire tables, the strip list, the wire-type table and the
// merged place table, clears the tables-loaded flag, then frees the three cable lists.
void FreeSourceTables();
// Frees the six field-table blocks of both facilities.
void FreeFacilityTables();
void FreeCableCopyList();
void FreeCableSetList();
void FreeTargetCableList();
// A new empty copy list of kCableCopyListStep entries (the unreadable cables forgotten); false
// after the allocation message.
bool AllocCableCopyList();
// Moves the working copy's list into a block of `capacity` entries (at least its count; a list
// without block gets one); every header of the old block follows. False (the list kept) when the
// block cannot be had.
bool ResizeAppendCableList(AppendCableList PlanAppendState::*list, int32_t capacity);
// The next free entry of the copy list (zeroed), the list grown by kCableCopyListStep when full;
// null when the list cannot grow (the list is kept).
AppendCableEntry* AddCableCopyEntry();
// Moves the copy list into a block of exactly its count (freed when empty).
void TrimCableCopyList();
// 1 while the source is the open field of the open facility, exactly one page is selected and it
// is the current page.
void UpdateCurrentPageOnly();

// The lifetimes. A start of the command restores the saved copy (the tables-loaded flag cleared)
// and frees the cable set and target lists, which are rebuilt when needed; OK, Save and a
// completed copy save the working copy; Cancel gives the saved copy the working copy's cable set
// and target lists (so no block is lost) and frees the source tables loaded during the run.
void RestorePlanAppendState();
void SavePlanAppendState();
void CancelPlanAppendState();

}  // namespace schemora
