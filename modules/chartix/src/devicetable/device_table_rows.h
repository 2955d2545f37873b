// The model of the device tables: one row per listed device of the current field, collected from
// the field store's designation register and the devices' work records (what is found on the way
// goes into the run report), sorted by field and place, given type numbers per manufacturer and
// arranged so that rows of one type and one inner structure stand together. The sheet writers
// read the rows in their final order.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

namespace chartix {

constexpr int kRowSubDevices = 48;
constexpr int kMaxManufacturers = 48;
constexpr int kMaxTypeIndexPairs = 16000;

#pragma pack(push, 1)
struct DeviceTableRow {
  int16_t field;        // the field of the device's place (0 none): the first sort key
  int16_t place;        // the place's 1-based position in the field's place table
  int16_t device;       // the device's element in the field store
  int16_t type;         // the type's element in its device database; below 1: no type
  int16_t nominal;      // the nominal's element; below 1: none
  int16_t typeNumber;   // the ordering number of (manufacturer, type, nominal); -1 not set
  char manufacturer[24];  // the certified database of the type; empty: the project's own
  uint8_t deviceFlags;
  char designation[17];
  int16_t subFirst[kRowSubDevices];   // per sub-device its type (the list ends at the first below 1)
  int16_t subSecond[kRowSubDevices];  // its nominal
  char subNames[kRowSubDevices][24];  // its manufacturer
  char subPrefixes[kRowSubDevices][7];  // its terminal-name prefix
  uint8_t subFlags[kRowSubDevices];
  uint8_t panel;        // the device's panel within its place (0..62)
};
#pragma pack(pop)
static_assert(sizeof(DeviceTableRow) == 1783, "row layout");
static_assert(offsetof(DeviceTableRow, manufacturer) == 12 && offsetof(DeviceTableRow, designation) == 37 &&
                  offsetof(DeviceTableRow, subNames) == 246 && offsetof(DeviceTableRow, panel) == 1782,
              "row fields");

// The run's row table in the block the run allocates: room for 3207 rows, the last one the scratch
// of the moves, so at most 3206 are listed. A field may hold more devices than that: the collection
// stops at the last free row and counts the devices it had to leave out.
constexpr int kDeviceTableRowRoom = 3207;
constexpr int kDeviceTableRowsUsed = kDeviceTableRowRoom - 1;
struct DeviceTableRows {
  DeviceTableRow* rows = nullptr;
  int count = 0;
  int room = 0;     // rows the block holds
  int leftOut = 0;  // devices the full table could not take
};

// The switches of the project settings the model reads, taken at the start of a collection.
struct RowSwitches {
  bool listAllPlaces = false;     // ListAllPlacesInDeviceTables
  bool listUnplaced = false;      // ListUnplacedDevices
  bool byCatalogue = false;       // NumberTypesByCatalogue
  bool gost = false;              // the host's GOST standard
  bool progressTexts = false;     // the run's progress-text switch
};
RowSwitches CurrentRowSwitches();

// Fills the table from the current field's store (Stores().fieldUnit): every group of the
// designation register in index order, every item with a device. Findings: 802 a designation met
// twice at one place (under GOST at one panel), 803 a work record that cannot be read (no row),
// 808 terminal names cut by their sub-device prefix, 809 two terminals of one name, 804 a part
// placed elsewhere than its device, 811 the devices left out of a full table. Stops early when the
// run flag is cleared.
void CollectDeviceTableRows(DeviceTableRows& table, const RowSwitches& switches);
// Sorts by field, then by the place's order number within a field (both stable), numbers the types
// and gathers the rows of equal structure, each step only while the run flag is still set.
void SortDeviceTableRows(DeviceTableRows& table, const RowSwitches& switches);
// The type numbers per manufacturer (manufacturers in numeric-text order, at most 48, the others
// reported with 810 and left at -1), then the rows of each place by their type number.
void NumberDeviceTypes(DeviceTableRows& table, const RowSwitches& switches);
// The type index of a device database in catalogue order: (type, nominal) pairs, nominal -1 for
// a type without nominals, at most 16000.
struct TypeIndexPair {
  int16_t type;
  int16_t nominal;
};
std::vector<TypeIndexPair> BuildMasterTypeIndex(const char* databaseName, int unit, bool progressTexts);
// Rows of one place with the same type and nominal: the structure met first stands together, then
// the others (under GOST a row whose sub-devices are a permutation of the group's joins it).
void GatherEqualStructureRows(DeviceTableRows& table, const RowSwitches& switches);
// 1 when the two rows' sub-device structures differ in any of the 48 entries.
int RowStructureDiffers(const DeviceTableRow& row, const DeviceTableRow& group);
// The 1-based move of the row table (the rows between shift by one), through the scratch row.
void MoveTableRow(DeviceTableRows& table, int from, int to);

// The spinner of the sorting steps: "Rendezés.." and "-", "\", "|", "/" in turn on each call.
void ShowSortProgress(const char* text1, const char* text2, bool progressTexts);

}  // namespace chartix
