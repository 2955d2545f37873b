// The block's own copies of the plan tables its cells and drawing refer to: mounting places,
// bus-wire groups and bus wires, terminal strips and wire types, as the block file's XML text
// carries them ("Places", "BusGroups", "BusWires", "Terminals", "Wires"). The reader fills the
// redirection state of the block being inserted and gives every item its default target in the
// current plan (the first one with the same identifier; 0 = a new one); the writers take the items
// the block's cells and line records use from the plan's tables.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/project/plan_data_records.h"
#include "records/style_records.h"

namespace schemora {

constexpr int kBlockPlaces = 127;
constexpr int kBlockPlaceRoom = 255;
constexpr int kBlockBusWires = 128;
constexpr int kBlockBusGroups = 32;
constexpr int kBlockStrips = 30;
constexpr int kBlockWireTypes = 128;
constexpr int kBlockWireTableBytes = 22840;

#pragma pack(push, 1)
// The block being inserted: its tables and, per row of each redirection list, the target in the
// plan chosen by the user (override, 0 none) and the one found by matching (default, 0 new). All
// targets are 1-based entry numbers of the plan's table. One contiguous record, so that a control
// box can copy it whole and put it back on a cancel.
struct BlockRedirectState {
  int32_t placeCount;
  MountingPlaceRecord* places;
  HGLOBAL placeMemory;
  int32_t placeRow;
  int32_t placeRows[255];
  uint8_t placeOverride[255];
  uint8_t placeDefault[255];
  int16_t busWireCount;
  BusWireTable* busWires;
  HGLOBAL busWireMemory;
  int16_t busWireRow;
  int16_t busWireOverride[255];
  int16_t busWireDefault[255];
  uint8_t busWireGroup[255];
  int16_t groupCount;
  int16_t groupTarget[32];
  int16_t groupWork[32];
  int32_t stripCount;
  TerminalStripList* strips;
  HGLOBAL stripMemory;
  int32_t stripRow;
  int8_t stripOverride[30];
  int8_t stripDefault[30];
  int32_t wireCount;
  uint8_t* wires;  // the wire type table layout: the 7-byte head, then 177-byte records
  HGLOBAL wireMemory;
  int32_t wireRow;
  uint8_t wireOverride[128];
  uint8_t wireDefault[128];
};
#pragma pack(pop)
#if defined(__i386__)
static_assert(sizeof(BlockRedirectState) == 3311, "BlockRedirectState");
#endif

BlockRedirectState& BlockRedirects();
// Frees the four tables and clears the record (rows -1).
void ClearBlockRedirectState();

// The section readers, called behind their start tag: 0 (also at the end of the text), 1 when the
// table's memory cannot be taken.
int ReadBlockPlaces();
int ReadBlockBusGroups();
int ReadBlockBusWires();
int ReadBlockTerminals();
int ReadBlockWires();
// The default targets of the block's terminal strips: the first plan strip in use of the same
// function, maker and type numbers (the name is not compared), whose type name and part code the
// block strip then takes.
void MatchBlockTerminalStrips();
// The type data of the block strips left without a target that name a terminal type, read again
// from the terminal master data ("Sorkapoc" of the data folder, unit 9) or the strip maker's
// certified database: type name and part code, and -1 for a type or part number that is no longer
// there (a maker whose database cannot be opened is cleared with both). 0, or the open's error.
int LoadBlockTerminalTypes();
// The style records of an element's attributes (cleared first; values out of their range are not
// kept, the text style's sizes and direction are clamped).
void ReadBlockLineStyle(const char* attributes, LineStyleData* style);
void ReadBlockSymbolStyle(const char* attributes, SymbolStyleData* style);
void ReadBlockTextStyle(const char* attributes, TextStyleData* style);

// The section writers over the block planes (the current ones, the block's extent) and, for
// "Wires", the line records of the current drawing: nothing when the block uses nothing of the
// table; 1 on a write failure.
int WriteBlockPlaces(int lastColumn, int lastRow);
int WriteBlockBusSections(int lastColumn, int lastRow);
int WriteBlockTerminals(int lastColumn, int lastRow);
int WriteBlockWires();

}  // namespace schemora
