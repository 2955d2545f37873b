// What a master-database walker shares with the per-record operation it calls: the unit and kind
// being walked, the record count, the current parent, record and third element, and the line input
// of the text list writers (the level names and element numbers, the name-pending flags: a level's
// flag is set when the walk enters a new item of it, so that the writers print each name once, on
// the first line below it; the per-record data read before the call).
#pragma once

#include <stdint.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"

namespace listora {

constexpr int kLineLevels = 5;

// The walker's hand-over for one line: the open master-data unit, the level names and element
// numbers (-1: none at that level), the levels that changed since the previous line and the
// article code read before the call.
struct ListLineInput {
  int unit = -1;
  char names[kLineLevels][64] = {{0}};
  int numbers[kLineLevels] = {-1, -1, -1, -1, -1};
  bool isNew[kLineLevels] = {false, false, false, false, false};
  char articleCode[16] = {0};
  // Devices: the device's plan designation code and attribute texts, and what the entry writer
  // read of the device type.
  char designationCode[5] = {0};
  char attributes[3][21] = {{0}};
  int circuitSymbol = 0, boxSymbol = 0, singleLineSymbol = 0;
  int typeArrangement = 0;
  // Cables: the construction's cable type record; terminals: the terminal type record.
  CableTypeRecord cable = {};
  uint8_t terminalType[TERMINAL_TYPE_DATA_BYTES] = {0};
};
ListLineInput& LineInput();

struct ListWalkState {
  int unit = -1;
  int kind = 0;            // the master-data kind being walked
  int recordCount = 0;     // records with an element number above 0, and empty branches
  int16_t parent = -1;     // the element above the records (material subgroup, cable type, device)
  int16_t record = -1;     // the record being handed over
  int16_t third = -1;      // the terminal type of the terminal walk
  bool ownsUnit = false;   // the walk opened the unit and closes it
};
ListWalkState& WalkState();

// False once the run's continue flag (Ond) was cleared.
bool ListRunGoesOn();

}  // namespace listora
