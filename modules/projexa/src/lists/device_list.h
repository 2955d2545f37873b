// The device, terminal and other-material lists: per mounting place in the materials list store
// "Materials.Lis" of the current field (unit 15), and as list files of the module's data folder.
// Both are read into one buffer of current-layout records; a list of version 6.00 is converted in
// memory, its terminal entries translated to the central library's current maker numbering.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace projexa {

#pragma pack(push, 1)

struct DeviceListHeader {
  char signature[43];  // "Brinvexo STROVAN V10.0 Devices Lists file!"
  int32_t count;
  uint8_t reserved_47[128];
};

struct DeviceListRecord {
  int16_t kind;      // 2: an accessory
  char group[17];    // "!Egyéb.." an other material, ":Sorkapocs.." a terminal
  char maker[33];    // filled for terminals by the conversion; the pruning passes over filled ones
  char type[21];
  uint8_t reserved_73[16];
  char text_89[13];  // devices only
  uint8_t reserved_102[8];
  char article[21];  // 13 for devices
  char text_131[13];  // devices only
  uint8_t reserved_144[8];
  char text_152[11];
  uint8_t byte_163;
  double value_164;
  int16_t first_number;   // terminals: the first number of the terminal code
  int16_t second_number;  // the number the pruning marks (nominal, terminal type or material)
};

#pragma pack(pop)

static_assert(sizeof(DeviceListHeader) == 175);
static_assert(offsetof(DeviceListHeader, count) == 43);
static_assert(sizeof(DeviceListRecord) == 176);
static_assert(offsetof(DeviceListRecord, group) == 2);
static_assert(offsetof(DeviceListRecord, maker) == 19);
static_assert(offsetof(DeviceListRecord, type) == 52);
static_assert(offsetof(DeviceListRecord, text_89) == 89);
static_assert(offsetof(DeviceListRecord, article) == 110);
static_assert(offsetof(DeviceListRecord, text_131) == 131);
static_assert(offsetof(DeviceListRecord, text_152) == 152);
static_assert(offsetof(DeviceListRecord, byte_163) == 163);
static_assert(offsetof(DeviceListRecord, value_164) == 164);
static_assert(offsetof(DeviceListRecord, first_number) == 172);
static_assert(offsetof(DeviceListRecord, second_number) == 174);

constexpr char kDeviceListSignature[] = "Brinvexo STROVAN V10.0 Devices Lists file!";
constexpr char kOldDeviceListSignature[] = "Brinvexo STROVAN V6.00 Keszuleklista file!";
constexpr char kMaterialsListSignature[] = "Materials lists for Brinvexo STROVAN V8.4";
constexpr char kOldMaterialsListSignature[] = "Materials lists for Brinvexo STROVAN V6.0";
constexpr int kMaterialsListUnit = 15;
constexpr int kDeviceListRecords = 512;

// The list read last: its header (count records) and the records.
struct DeviceList {
  DeviceListHeader header;
  DeviceListRecord records[kDeviceListRecords + 1];
};
DeviceList& DeviceLists();

// 0 when the store is open as unit 15, 1 when it is not (unit 15 closed).
int OpenMaterialsListStore(int create);
// 1 when a list was read, 0 otherwise (a missing file; a foreign signature: message 702 with the
// name). The file is the module's data folder + name (without its extension) + extension.
int LoadDeviceListFile(const char* name, const char* extension);
// The current mounting place's device list (part 0) or terminal list (part 1 or more).
void LoadDeviceListFromStore(int part);
// The header's count records of version 6.00 (103 bytes each) into the record buffer.
void ConvertDeviceListV600(const uint8_t* oldRecords);

}  // namespace projexa
