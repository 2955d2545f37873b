// The device type picker's state for one call: the caller's given values, the symbol and sign
// filters, type-change mode with its filter record, the take-over marking, the chosen type's
// outdated flags and terminal property, and the selection record with its state file; the type
// filters and the sign-code collection the two faces share.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "libs/masterdialogs/device_records.h"
#include "records/type_change_request.h"

namespace pickora {

constexpr int kDeviceMakerKind = 5;  // the device kind of the certified-database table
constexpr char kDeviceBaseName[] = "Keszulek";
constexpr char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
constexpr int kDeviceTypeChangeEntries = 248;
constexpr int kSignCodeFullMessage = 815;

#pragma pack(push, 1)
// What a device being changed needs of a new type's connection structure (1254 bytes, by value).
struct DeviceTypeChangeFilter {
  int32_t matchByDesignation;     // 0 positional, else the entries' must-find flags
  int16_t comparison;             // 0 equal, 1 at least, other no count test
  int16_t symbolPoints;           // 0: symbol points not tested (tree face)
  int16_t boxPoints;              // 0: box points not tested (tree face)
  int16_t entryCount;
  int16_t leastBoxPoints;
  int16_t symbols[kDeviceTypeChangeEntries];
  int16_t alternatives[kDeviceTypeChangeEntries];
  uint8_t mustFind[kDeviceTypeChangeEntries];
};
#pragma pack(pop)
static_assert(sizeof(DeviceTypeChangeFilter) == sizeof(TypeChangeRequest), "type change filter");
static_assert(offsetof(DeviceTypeChangeFilter, symbols) == 14 && offsetof(DeviceTypeChangeFilter, alternatives) == 510 &&
                  offsetof(DeviceTypeChangeFilter, mustFind) == 1006,
              "type change filter fields");

struct DevicePickerState {
  int givenType = -1, givenNominal = -1, givenTerminal = -1;
  int symbolNumber = -1;   // -1: no symbol filter offered
  int symbolFilter = 0;    // "SymbolFilter"
  char signCode[4] = {0};  // empty: no sign filter offered
  int signFilter = 0;      // "SignFilter"
  bool typeChange = false;
  DeviceTypeChangeFilter filter = {};
  bool takeOver = false;   // KeszulekTipusKiv
  int32_t typeFlags = 0, nominalFlags = 0;
  int terminalProperty = 0;
  int extendedData = 0;    // kept beside the stored record, which has no room for it
  int unit = 12;
  void** buffers = nullptr;  // the seven work buffers while the picker runs
  datora::DeviceSelectionRecord selection = {};
  std::string stateFile;
};
DevicePickerState& DevicePicker();
void ResetDevicePicker();

// The record of the state file, repaired where it is damaged; the reset record without a file.
void LoadDeviceSelection(const std::string& path, datora::DeviceSelectionRecord& record);
void SaveDeviceSelection(const std::string& path, datora::DeviceSelectionRecord& record);

// The type tests on what a type has: the symbol number of each symbol connection point and the
// number of box connection points. zeroCounts: the list face also tests counts of 0.
struct TypePoints {
  int symbolCount = 0;
  const int32_t* symbols = nullptr;
  int boxCount = 0;
};
bool PointsFitFilters(const DevicePickerState& state, const TypePoints& points, bool zeroCounts);
// The same on a type's point lists (either may be null when the filter does not need it).
bool TypeFitsFilters(const DevicePickerState& state, const DeviceConnectPointList* symbols,
                     const BoxConnectPointList* boxes, bool zeroCounts);
// Which point lists the filters need.
bool FiltersNeedSymbolPoints(const DevicePickerState& state, bool zeroCounts);
bool FiltersNeedBoxPoints(const DevicePickerState& state, bool zeroCounts);
// The same test of a stored type, its lists read from the unit only where needed.
bool TypePassesFilters(int unit, int type, bool zeroCounts);
// The loaded type list with the failing types taken out (later entries move up): the new count.
int FilterTypeListBySymbols(int unit, datora::DeviceTypeList& list, int count);
// The end of either face: OK with a type chosen asks about an outdated choice (No keeps the face
// open, Cancel ends it without the choice); either way the run flag is cleared. Cancel (chosen
// false) only ends the face.
void EndDevicePickerFace(HWND dialog, bool chosen);
// Every device name carrying the code, in the name-code index's order, at most 128; message 815
// with the code at the 129th. The count.
int CollectDevicesBySignCode(HWND owner, int unit, const char* code, datora::DeviceNameList& list);

}  // namespace pickora
