// The sub-device structure of the current device as a whole: prefix uniqueness, the free slot and
// the hard limits for an append, clearing the structure, a moved part set appended as a
// sub-device, and the terminal placements carried over when a terminal list is replaced.
//
// Limits of the stored format: 48 slots, 248 symbol parts, 510 terminal points, 248 box parts, a
// prefix of 6 characters.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "common/devices/device_records.h"

namespace schemora {

// A type's box connection point list as read into its 62861-byte buffer.
#pragma pack(push, 1)
struct BoxConnectPointItem {
  char name[9];
  char connectionName[73];
  uint8_t reserved_82[2];
  uint8_t taken;        // 84: used while terminals are matched
  uint8_t typeData[38]; // 85: carried into the terminal point's optical blocks and values
};
struct DeviceBoxConnectPointList {
  int16_t count;  // at most 510
  uint8_t reserved_2[6];
  BoxConnectPointItem items[DEVICE_TERMINAL_POINTS + 1];
};
// A type's symbol connection point list (items of 346 bytes).
struct DeviceConnectPointItem {
  char partName[36];
  char connectionNames[DEVICE_PART_TERMINALS][11];  // 36
  int16_t connectionCount;   // 212
  int16_t symbolNumber;      // 214
  char connectionNumbers[32];  // 216
  int16_t values[49];        // 248
};
struct DeviceConnectPointList {
  int16_t count;  // at most 248
  uint8_t reserved_2[10];
  DeviceConnectPointItem items[DEVICE_SYMBOL_PARTS];
};
#pragma pack(pop)
static_assert(sizeof(BoxConnectPointItem) == 123 && sizeof(DeviceBoxConnectPointList) == 62861, "box list");
static_assert(sizeof(DeviceConnectPointItem) == 346 && offsetof(DeviceConnectPointItem, symbolNumber) == 214,
              "symbol list");

// The device a part set is moved from: its records and how much of it moves.
struct MoveSource {
  DeviceWorkRecord record;
  DevicePartTable parts;
  DeviceBoxTable boxes;
  int mode = 0;        // below 2 the whole device, 2 one sub-device
  int subDevice = -1;  // -2 the base device, -1 not settled, 0..47 that sub-device
  char prefix[7] = {};  // the prefix chosen for the new sub-device
};
// Null while no part move is under way.
MoveSource* CurrentMoveSource();
void SetMoveSource(MoveSource* source);

// The terminal point's taken mark (the last byte of its description) of matches and moves.
inline uint8_t& TakenMark(DeviceTerminalPoint& point) { return reinterpret_cast<uint8_t&>(point.description[75]); }

// 1 when a non-empty prefix equals (exactly) that of another of the first `listed` slots in use.
int IsSubDevicePrefixUsedByOther(const char* prefix, int self, int listed);
// 1 when a non-empty prefix equals that of any slot in use.
int IsSubDevicePrefixUsed(const char* prefix);
void ClearSubDeviceStructure(DeviceWorkRecord* record);
// 1 when the move source's part set cannot be appended to the current device; *slot the first free
// slot (47 when all are used).
int CheckSubDeviceAppendLimits(HWND owner, int* slot);
// 0 when the move source's part set became sub-device `slot` of the current device (its parts in
// the backups' image of the slot, its box parts in free box parts), 1 refused (a message shown).
int AppendSourceAsSubDevice(HWND owner, int slot);
// The current device made of the move source's part set alone (the parts going to a new device),
// 0 done, 1 refused (message 107: no box part free).
int BuildMovedDeviceRecord(HWND owner);
// The terminal records of the table image from the list (n = its count) with the placements of
// the `oldCount` old points carried over by name, then to free points. 1 when the copy of the old
// table could not be made: nothing changed; else 0.
int MatchBoxTerminalsByName(int oldCount, DeviceBoxTable* table, DeviceBoxConnectPointList* list);

}  // namespace schemora
