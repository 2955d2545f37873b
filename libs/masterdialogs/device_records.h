// The device store's records as every reader of the tree sees them: the children lists of an
// element (segment 1: "NameList_V10.0", "TypeList_V10.0", "NominalList_V10.0") in their working
// buffers of 128 entries and a scratch slot, the levels and segments of the tree, and the 222-byte
// selection record of "Keszulek.Sta" that the device editor and the selection library both keep.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace datora {

constexpr int kDeviceListEntries = 128;
constexpr int kDeviceNameBytes = 37;
constexpr int kDeviceNominalTextBytes = 63;
constexpr int kDeviceValueBytes = 21;
constexpr int kDeviceLabelBytes = 21;
constexpr char kNothingText[] = "Nincs...  ";
constexpr char kNoTypeText[] = "Nincs elnevezve...";
constexpr char kNameListTag[] = "NameList_V10.0";
constexpr char kTypeListTag[] = "TypeList_V10.0";
constexpr char kNominalListTag[] = "NominalList_V10.0";
constexpr int kDeviceConversionLevel = 5;

// The levels of the tree, also the index of their working list.
enum DeviceLevel { kMainGroups = 0, kDeviceGroups = 1, kDeviceNames = 2, kDeviceTypes = 3, kNominals = 4 };

// Segments of the elements.
constexpr int kParentSegment = 2;
constexpr int kLabelsSegment = 3;
constexpr int kTypeGraphicSegment = 7;
constexpr int kTypeStampSegment = 11;
constexpr int kNominalStampSegment = 9;
constexpr int kSegmentsAtCreation[5] = {1, 2, 4, 12, 3};

// Life flags of a type or nominal datum (the int32 at offset 6 of its stamp record).
enum DeviceLifeFlag { kLifeFlag1 = 1, kLifeFlag2 = 2, kLifeFlag4 = 4 };

#pragma pack(push, 1)
struct DeviceNameEntry {   // 39 bytes: main groups, groups, device names
  int16_t element;
  char name[kDeviceNameBytes];
};
struct DeviceTypeEntry {   // 43 bytes
  int16_t element;
  char name[kDeviceNameBytes];
  int32_t lifeFlags;       // copy of the type's stamp record flags
};
struct NominalEntry {      // 69 bytes
  int16_t element;
  char text[kDeviceNominalTextBytes];
  int32_t lifeFlags;       // copy of the nominal datum's stamp record flags
};
// Working buffers: the tag and 129 entries, the last the scratch slot of a move.
struct DeviceNameList {
  char tag[15];
  DeviceNameEntry entries[kDeviceListEntries + 1];
};
struct DeviceTypeList {
  char tag[15];
  DeviceTypeEntry entries[kDeviceListEntries + 1];
};
struct NominalList {
  char tag[18];
  NominalEntry entries[kDeviceListEntries + 1];
};
// The choice of the editor and of the selection library; the content of "Keszulek.Sta".
struct DeviceSelectionRecord {
  uint8_t state;           // 255 unchanged since load or reset, 1 changed
  int16_t mainGroup;       // element numbers, -1 none
  int16_t group;
  int16_t deviceName;
  int16_t deviceType;
  int16_t nominal;
  char mainGroupName[kDeviceNameBytes];
  char groupName[kDeviceNameBytes];
  char deviceNameText[kDeviceNameBytes];
  char typeName[kDeviceNameBytes];
  char values[3][kDeviceValueBytes];
};
#pragma pack(pop)
static_assert(sizeof(DeviceNameEntry) == 39, "name list entry");
static_assert(sizeof(DeviceTypeEntry) == 43 && offsetof(DeviceTypeEntry, lifeFlags) == 39, "type list entry");
static_assert(sizeof(NominalEntry) == 69 && offsetof(NominalEntry, lifeFlags) == 65, "nominal list entry");
static_assert(sizeof(DeviceNameList) == 5046, "name list buffer");
static_assert(sizeof(DeviceTypeList) == 5562, "type list buffer");
static_assert(sizeof(NominalList) == 8919, "nominal list buffer");
static_assert(sizeof(DeviceSelectionRecord) == 222, "device selection record");
static_assert(offsetof(DeviceSelectionRecord, mainGroup) == 1 && offsetof(DeviceSelectionRecord, nominal) == 9 &&
                  offsetof(DeviceSelectionRecord, mainGroupName) == 11 &&
                  offsetof(DeviceSelectionRecord, typeName) == 122 && offsetof(DeviceSelectionRecord, values) == 159,
              "device selection fields");

}  // namespace datora
