// The plan device model: the module's current device (work record, symbol-part table, box table)
// read from and written to the field store with every older stored layout upgraded in memory,
// their defaults, the terminal-name operations built on them, and the plan's designation code
// table with one code group at a time. "unit" is the field store unit.
//
// Results of reads and writes are Tabulon results (below 0 a failure); -1 also stands for a device
// or group number below 1 and for an empty count.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

WIN32_BEGIN_DECLS

// Segment 1 into the work record (upgraded), then the part table and the box table when asked.
int ReadDeviceWorkRecord(int unit, int device, int withParts, int withBoxes);
int ReadDevicePartTable(int unit, int device);
int ReadDeviceBoxTable(int unit, int device);
// Writes "V10.0" records: segment 1 with the record flag, segments 2 and 3 with the other flags;
// then the unit is flushed and the plan marked changed. The result of segment 1, or 0 when it was
// not written or the device number is below 1.
int WriteDeviceWorkRecord(int unit, int device, int withRecord, int withParts, int withBoxes);
int WriteDevicePartTable(int unit, int device);
int WriteDeviceBoxTable(int unit, int device);
// The defaults of a new device.
void ResetDeviceWorkRecords(int record, int parts, int boxes);
// Clears of the current work record what belongs to one placed device (its placement, state and
// reference data), so that the record can be stored as a new device: a copy in another plan or a
// device a block carries.
void ResetDeviceRecordForCopy(void);

// The terminal-name prefix of the sub-device owning a symbol part (kind 0) or terminal point
// (kind 1): 1 with the prefix copied into out (7 bytes), 0 when none or empty.
int GetSubDevicePrefix(int index, int kind, char* out);
// Prefix + the project's terminal separator + name, at most 8 characters, into out (9 bytes); the
// name itself is cut to 8 characters in place. 1 when characters of the name were left over.
int ComposeTerminalName(char* out, const char* prefix, char* name);
// The type name (37 bytes), the three nominal values (21 bytes each) and the device name (31 bytes)
// of the current device.
void GetDeviceTypeTexts(char* typeName, int typed, char* nominal1, char* nominal2, char* nominal3, char* deviceName);

// The designation code table and the code groups.
int ReadGroupIndexTable(int unit);
int WriteGroupIndexTable(int unit);
int ReadDeviceGroupItems(int unit, int groupElement);
int WriteDeviceGroupItems(int unit, int groupElement);

// Part drawings stored as segment 4 + part (symbol parts) and 252 + part (box parts).
void StoreSymbolPartGraphic(int device, int part);
void StoreBoxPartGraphic(int device, int part);

WIN32_END_DECLS

namespace common {

// The unit the module keeps its circuit symbols open on; symbol parts name symbols of it.
constexpr int kCircuitSymbolUnit = 4;
// The unit StoreSymbolPartGraphic reads a part's symbol drawing from: kCircuitSymbolUnit, unless a
// module opened the circuit symbol store on another unit for one run and set it here (it puts it
// back after).
int& PartGraphicsSymbolUnit();

// The module's current device and designation codes.
struct DeviceModelState {
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
  int codeCount = 0;
  DesignationCodeEntry codes[DESIGNATION_CODES];
  int groupCount = 0;
  DesignationGroupItem group[DESIGNATION_GROUP_ROOM];
  char pointWord[11] = "Kapocspont";  // "Kapocspont" until the central text 138 is loaded
  bool pointWordLoaded = false;
};
// Zero-filled on first use, kept for the module's life.
DeviceModelState& Devices();
inline DeviceWorkRecord& CurrentDevice() { return Devices().work; }
inline DevicePartTable& CurrentParts() { return Devices().parts; }
inline DeviceBoxTable& CurrentBoxes() { return Devices().boxes; }

// While one lives, a read of the part or box table clears only the bytes that the read before it
// in the scope may have left written (its length, and the parts or points within its count, which
// a pass may still change: a box's height, a part's terminal count), not the whole table (631 and
// 150 KB): for a pass that reads many devices and writes nothing into the two tables beyond the
// counts. A write of the current device and a reset to the defaults make the next read clear the
// whole tables again, as does a read outside every scope. A segment of a device read again in the
// scope comes from what the read before gave, until a device is written through these writers
// (the pass writes the store's devices no other way). A scope made with false changes nothing.
class DeviceTableReadScope {
 public:
  explicit DeviceTableReadScope(bool narrowed = true);
  ~DeviceTableReadScope();
  DeviceTableReadScope(const DeviceTableReadScope&) = delete;
  DeviceTableReadScope& operator=(const DeviceTableReadScope&) = delete;

 private:
  bool counted_;
};

// While one lives, the segments kept by the reads in DeviceTableReadScopes outlive those scopes:
// a run of many passes that each read every device in a scope of their own (the analysis run)
// reads each device from the store once. They are forgotten as before at a write of a device
// through these writers, and when the last memo ends; beyond 64 MB of kept bytes (a segment's
// stretches of zeros not counted) a further segment is read from the store each time. For a run
// that changes the store's devices no other way. A memo made with false changes nothing.
class DeviceSegmentMemo {
 public:
  explicit DeviceSegmentMemo(bool kept = true);
  ~DeviceSegmentMemo();
  DeviceSegmentMemo(const DeviceSegmentMemo&) = delete;
  DeviceSegmentMemo& operator=(const DeviceSegmentMemo&) = delete;

 private:
  bool counted_;
};

// Writes a segment of the device element, giving the element its 499 segments first.
int WriteDeviceSegment(int unit, int device, int segment, const void* data, int size);

// The stored lengths of the tables for the current counts.
int PartTableStoredBytes(int partCount);
int BoxTableStoredBytes(int pointCount);

// Upgrades of the older layouts into the current records (the targets are cleared first). The
// sources are the old bytes as read; a length shorter than the layout reads as zero beyond it.
void UpgradeWorkRecord(const uint8_t* old, int length, bool tagged, bool withPrefixBytes, DeviceWorkRecord* out);
void UpgradePartTable(const uint8_t* old, int length, int layout, int partCount, DevicePartTable* out);
void UpgradeBoxTable(const uint8_t* old, int length, int layout, int pointCount, DeviceBoxTable* out);
enum TableLayout { kLayoutUntagged = 0, kLayoutV800 = 1, kLayoutV900 = 2 };

// The terminal separator of the project (0: names are not composed).
char TerminalSeparator();
// A terminal's name as shown and compared: its stored name, composed with the sub-device prefix
// when the part (kind 0) or point (kind 1) belongs to one. Sets *cut when characters were lost.
void ShownTerminalName(int index, int kind, const char* stored, char* out9, bool* cut);

}  // namespace common
