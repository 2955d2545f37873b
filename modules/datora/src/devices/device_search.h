// The device type search window "AparatSearchDlg": every device type of the open store in one
// flat list ("DataTypeList"), filtered by parts of the device name and of the type name, in place
// of the editor's four list boxes while it is open. Behind it one table of 8192 entries of 126
// bytes, built from the stored lists on the window's first draw and after each tree change, so
// that filtering is a pass in memory.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "devices/device_tree.h"

namespace datora {

constexpr int kDeviceTypeTableEntries = 8192;
constexpr int kSearchList = 32120;

#pragma pack(push, 1)
struct DeviceTypeTableEntry {  // 126 bytes
  int16_t rowLink;             // while the list is filled: the table index shown in row r
  int16_t mainGroup;
  uint8_t mainGroupPosition;   // in the main-group list
  int16_t group;               // -1 when the main group has none
  char groupName[kDeviceNameBytes];
  int16_t deviceName;
  char deviceNameText[kDeviceNameBytes];
  int16_t deviceType;
  char typeName[kDeviceNameBytes];
  int32_t lifeFlags;
};
#pragma pack(pop)
static_assert(sizeof(DeviceTypeTableEntry) == 126, "device type table entry");
static_assert(offsetof(DeviceTypeTableEntry, groupName) == 7 && offsetof(DeviceTypeTableEntry, deviceNameText) == 46 &&
                  offsetof(DeviceTypeTableEntry, typeName) == 85 && offsetof(DeviceTypeTableEntry, lifeFlags) == 122,
              "device type table fields");

struct DeviceSearchState {
  HWND window = nullptr;                    // the modeless window while open
  HWND list = nullptr;
  DeviceTypeTableEntry* table = nullptr;    // ZarvoMemLock block, allocated on first use
  int count = 0;                            // 0: to be built
  int rows = 0;                             // rows of the filled list
  bool switchedOn = false;                  // "DataAllList"
  bool nameFilter = false;                  // "DataDeviceFilter", its text "DataDevice"
  bool typeFilter = false;                  // "DataTypeFilter", its text "DataType"
  char nameText[kDeviceNameBytes] = {0};
  char typeText[kDeviceNameBytes] = {0};
  bool built = false;                       // the first draw has built the table
};
DeviceSearchState& DeviceSearch();

int EnsureDeviceTypeTable();
void BuildDeviceTypeTable();
void FreeDeviceTypeTable();
// The table indexes that pass the filters, in table order (the row links of the list).
std::vector<int> FilterDeviceTypeTable(const DeviceTypeTableEntry* table, int count, bool nameFilter,
                                       const char* nameText, bool typeFilter, const char* typeText);
void FillDeviceSearchList(HWND list, HWND dialog);
void SelectDeviceSearchRow(HWND dialog, int row);
int RefreshDeviceSearchWindow();
void OpenDeviceSearchWindow(HWND editor);
void CloseDeviceSearchWindow();
void ShowEditorTreeLists(HWND editor, bool hide);
void DrawDeviceSearchRow(const DRAWITEMSTRUCT* item);
// The four column texts of a list row.
std::string DeviceSearchCellText(int row, int column);

}  // namespace datora
