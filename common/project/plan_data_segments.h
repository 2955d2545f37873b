// The plan data segments of the current field in module memory: the mounting places, the bus-wire
// table, the terminal strip list and the device-number register. Loading sets defaults first,
// recognises every older stored layout (by its version text or its length), converts it in memory
// and keeps the data usable; saving always writes the current layout. All work on the field store
// unit, which the caller opened first (OpenFieldData).
#pragma once

#include <windows.h>

#include "common/project/plan_data_records.h"

WIN32_BEGIN_DECLS

// Mounting places (element 2). Load: 2 when loaded, -1 when the caller must stop (no memory, a
// layout of a newer program, an unknown layout, or 128 places or more, of which 127 are kept).
int LoadSzerhelyRecords(void);
// Writes the header and the places; mode 2 also frees the place block. The write's result.
int SaveSzerhelyRecords(int mode);
// Frees the place block (the module close).
void FreeSzerhelyRecords(void);

// Bus-wire table and terminal strip list (element 3): the read result, below 0 when the defaults
// are in use; the save functions give the write's result.
int LoadBusWireTable(void);
int SaveBusWireTable(void);
int LoadTerminalStripList(void);
int SaveTerminalStripList(void);
// The five terminal function names (codes 2..6; "" for another), as the strip list read them.
const char* TerminalFunctionName(int code);

// Device-number register (element 11). The save writes only while the register is changed.
int LoadDeviceNumberRegister(void);
int SaveDeviceNumberRegister(void);
// Takes the lowest free number: 1..4096, or 0 when all are taken (nothing changes then).
int TakeFreeDeviceNumber(void);
// Marks a number 1..4096 taken (non-zero) or free; other numbers change nothing.
void SetDeviceNumberTaken(int number, int taken);

// Order tables and checks.
void BuildSzerhelyIndex(void);
// The number of ordered bus wires in the group scope.
int BuildBusWireOrderTables(void);
int IsBusWireOrderInconsistent(void);
// The order index of the terminal strip list (order number 1..30 to entry, -1 where no entry has
// that order); the number of orders that have an entry, also kept in the state. The terminal-strip
// code of every module uses this one index.
int IndexTerminalStripOrder(void);
int IsTerminalStripOrderInconsistent(void);

WIN32_END_DECLS

namespace common {

// The library's copy of the current field's plan data and the tables built from it. A position is
// 1-based (the place at position p is places[p - 1]); the order indexes map an order number to the
// 0-based index of a group, wire or strip entry in its table. -1 is none.
struct PlanDataState {
  // Mounting places: one block with room for count + 4 records (at most 255).
  MountingPlaceRecord* places = nullptr;
  int placeCount = 0;
  int placeRoom = 0;
  int currentPlacePosition = 1;  // 1-based position of the current place
  int panelMode = 0;             // panel mode of the current place
  int placeIndex[256];           // place number 1..255 -> position
  int numberedPlaces = 0;
  int currentPlaceNumber = 0;          // the module's current place, set by the module
  int currentPlaceIndexPosition = -1;  // its position, found by BuildSzerhelyIndex
  // The module's default place name (at most 18 characters); the module start replaces it by
  // the central library's text 122.
  char defaultPlaceName[19] = "Nincs elnevezve...";

  BusWireTable busWires;
  int groupIndex[kBusWireGroups + 1];  // order 1..32 -> group 0..31
  int orderedGroups = 0;
  int wireIndex[kBusWires + 1];        // position 1..255 -> wire 0..254
  int orderedWires = 0;
  bool tableRenumbered = false;  // the order tables had to renumber the table's orders
  int groupScope = 0;            // 0 all groups, 1..32 one group, above 32 the ungrouped wires

  TerminalStripList strips;
  int stripIndex[kTerminalStrips + 1];  // order 1..30 -> entry 0..29
  int orderedStrips = 0;
  char functionNames[5][21];  // the five terminal function names (central texts, loaded once)
  bool functionNamesLoaded = false;

  DeviceNumberRegister numbers;
  bool numbersDirty = false;

  PlanDataState();
};

PlanDataState& PlanData();

// Sets the default place name (cut to 18 characters).
void SetDefaultPlaceName(const char* name);
// The record at a 1-based position, null outside 1..count.
MountingPlaceRecord* PlaceAt(int position);
// The record of place number 1..255 through the place index (BuildSzerhelyIndex), which holds
// 1-based positions; null for a number the index has no entry for.
MountingPlaceRecord* PlaceOfNumber(int number);
// A panel (1..kMountingPlaceRails) of a panel place (kind other than 0) still named by its
// placeholder (a name beginning with a full stop) gets its default letters (A..Z, AA..AZ, BA..BJ)
// and the places are saved. Nothing without places, for no place or panel 0. True when named.
bool SetDefaultPanelName(MountingPlaceRecord* place, int panel);

}  // namespace common
