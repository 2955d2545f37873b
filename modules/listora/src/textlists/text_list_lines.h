// The lines of the master-data text lists: what a walker hands over for each line, and the line
// writers that place its fields at the columns of their list.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "walkers/list_walk_state.h"

namespace listora {


// The creation and modification fields of an element in the format given (" (%s)" or "(%s)"):
// the mark (the text lists' "         -") for a modification equal to the creation to the minute,
// "?" twice when the times cannot be read.
void ElementDatePair(int unit, int level, int element, const char* format, char* created, char* modified, int size,
                     const char* sameMark = "         -");

// The nominal values listed by a device type, in list order.
std::vector<int> NominalElements(int unit, int type);
// What the device entries read of the device type of the current line (its symbol numbers and
// arrangement reference; zeros for index -1 or no type).
void ReadDeviceTypeSymbols(int index);
// "%5.1f" of a terminal type record's size X (0), Y (1) or Z (2).
std::string TerminalSizeText(const uint8_t* terminalType, int axis);

}  // namespace listora

// The per-record operations of the walkers (index -1: an upper level without children).
void WriteMaterialListLine(int index);
void WriteCableListLine(int index);
void WriteTerminalListLine(int index);
void WriteDeviceListEntry(int index);
// One line of the device list with a nominal value (null: none) and its element number.
void WriteDeviceListLine(const char* nominal, int nominalElement);
