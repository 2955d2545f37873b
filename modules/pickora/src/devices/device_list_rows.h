// The list face's rows: one row per device type of a database (or one that ends at a main group,
// group or device name without children), kept per database slot and built once per call; the
// text, sign and symbol filters that decide which rows the list shows.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "libs/masterdialogs/device_records.h"

namespace pickora {

constexpr int kDeviceScopeSlots = 51;
constexpr int kFilterTextBytes = 37;

#pragma pack(push, 1)
struct DeviceListRow {  // 1166 bytes
  int16_t elements[5];  // main group .. nominal, -1 where the row ends above the level
  char mainGroupName[37];
  char groupName[37];
  char deviceName[37];
  char signCode[4];
  char typeName[37];
  int32_t symbolCount;
  int32_t symbols[248];
  int32_t boxCount;
  int32_t lifeFlags;
};
#pragma pack(pop)
static_assert(sizeof(DeviceListRow) == 1166, "device list row");
static_assert(offsetof(DeviceListRow, signCode) == 121 && offsetof(DeviceListRow, symbolCount) == 162 &&
                  offsetof(DeviceListRow, boxCount) == 1158,
              "device list row fields");

struct DeviceScopeSlot {
  std::vector<DeviceListRow> rows;
  bool loaded = false;
  int unit = -1;
  int conversionLevel = 0;
  bool startMark = false, rememberedMark = false;
  char label[24] = {0};
  std::string folder;
  std::string stateFile;  // the slot's position file
  bool qualified = false;  // a maker's database: its label is the database's name
  datora::DeviceSelectionRecord stored = {}, selection = {};
};
DeviceScopeSlot* Slots();  // kDeviceScopeSlots of them
void ClearSlots();

// The text filters of "Qualified.Ini" (kind 5) with the texts as loaded.
struct DeviceListFilters {
  int deviceOn = 0, typeOn = 0;
  char device[kFilterTextBytes] = {0}, type[kFilterTextBytes] = {0};
  char loadedDevice[kFilterTextBytes] = {0}, loadedType[kFilterTextBytes] = {0};
  int loadedDeviceOn = 0, loadedTypeOn = 0;
};
DeviceListFilters& ListFilters();

// Whether the row passes the text filters, the sign filter and the symbol filter.
bool RowPassesFilters(const DeviceListRow& row);
// The rows of the store on the unit built into the slot; false when the walk was stopped (the
// list-building flag cleared), the slot then not marked loaded.
bool BuildScopeDeviceRows(int unit, int slot, int conversionLevel, std::vector<void*> lists);

}  // namespace pickora
