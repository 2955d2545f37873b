// The master-database walkers of the lists: each walks one database of the data scope from its root
// list down to its records and hands every record to a per-record operation (its index in its list,
// or -1 for a branch whose list is empty), with the level names, element numbers and name-pending
// flags in LineInput() and the record count in WalkState(). A null operation makes the walk a count
// pass that reads no names or records. The run's continue flag is tested before every item.
#pragma once

#include <string>
#include <vector>

namespace listora {

using RecordOperation = void (*)(int index);

// A master database of the lists: its base name, the unit a walk opens it as in scopes 0 to 2, its
// master-data kind and signature, and the availability group whose maker unit it is in scope 3.
struct ListDatabase {
  const char* baseName;
  int unit;
  int kind;
  const char* signature;
  int group;
};
extern const ListDatabase kMaterialDatabase;
extern const ListDatabase kCableDatabase;
extern const ListDatabase kDeviceDatabase;
extern const ListDatabase kTerminalDatabase;
extern const ListDatabase kFrameDatabase;
extern const ListDatabase kCircuitSymbolDatabase;
extern const ListDatabase kSingleLineDatabase;
extern const ListDatabase kArrangementDatabase;
extern const ListDatabase kCabinetDatabase;

// A name list kind: its tag (none: an untagged list), item size, largest count and buffer size.
struct NameListKind {
  const char* tag;
  int itemSize;
  int largestCount;
  int bufferSize;
};
extern const NameListKind kDeviceNameList;     // main groups, groups, devices
extern const NameListKind kDeviceTypeList;     // the types of a device
extern const NameListKind kNominalList;        // the nominal records of a type
extern const NameListKind kTerminalGroups;     // terminal and accessory groups and types (untagged)
extern const NameListKind kTerminalCodes;      // the terminals or articles of a type
// One item of a name list: its position in the list, the element it names (0 or below: none) and
// the text after the number.
struct NameListItem {
  int index;
  int element;
  std::string text;
};
// The items an element lists in its segment 1, in list order, at most the kind's largest count.
std::vector<NameListItem> NameListItems(int unit, int level, int owner, const NameListKind& kind);

// The unit of a database of the scope: scopes 0 to 2 open it read-only from the scope's folder (the
// walk closes it); scope 3 takes the chosen maker's unit of the database's group, which must be above
// 16 (never closed). -1 when there is none.
int OpenListDatabase(const ListDatabase& database);
// Closes what OpenListDatabase opened itself.
void CloseListDatabase(int unit);

// The walks on an open unit (the test entry's and the list builders').
// Main groups (0), groups (1), devices (2) with their code and attribute texts, device types (3); an
// empty main group or group is passed over, a device without types handed over once with -1.
void WalkDevices(int unit, RecordOperation entry);
// Groups (1), subgroups (2) and materials (3), each material with its article code.
void WalkMaterials(int unit, RecordOperation entry);
// Cable types (1) and cables (2) with the cable's type record.
void WalkCables(int unit, RecordOperation entry);
// Terminal groups (1), terminal types (2) with their type record, terminals (3) with their codes.
void WalkTerminals(int unit, RecordOperation entry);
// The cabinet symbols (1) of the cabinet symbol store's symbol list, in list order.
void WalkCabinets(int unit, RecordOperation entry);

}  // namespace listora

// The walks of the scope's databases.
void WalkMaterialDataBase(listora::RecordOperation entry);
void WalkCableDataBase(listora::RecordOperation entry);
// With an operation the circuit, single-line and arrangement symbol stores are open as units 4, 5
// and 6 for it (outside scope 3) and the certified symbol databases opened; a failure ends the walk.
void WalkDeviceDataBase(listora::RecordOperation entry);
// A terminal maker's database in scope 3 is walked in its manufacturer sections, the walk the
// module's start sets (WalkTerminalMakerSections of makers/; plainly while none is set); any other
// terminal database plainly.
using TerminalMakerWalk = void (*)(int unit, listora::RecordOperation entry);
TerminalMakerWalk& TerminalMakerSectionWalk();
void WalkTerminalDataBase(listora::RecordOperation entry);
// The same on a terminal database open as the unit.
void WalkTerminalDatabaseUnit(int unit, listora::RecordOperation entry);
void WalkTerminalGroups(listora::RecordOperation entry);
// The symbol list of a symbol database (kinds 1 frames ... 5 cabinets), each index in list order;
// null: the list loaded and counted only.
void WalkSymbolDataBase(int kind, const char* baseName, const char* signature, int unit, int recordLevel,
                        listora::RecordOperation entry);

// The count passes: the progress message (module strings 183 devices, 184 cables, 185 terminals), the
// walk without an operation; the database's record count.
int CountFrameRecords(void);
int CountCircuitSymbolRecords(void);
int CountSingleLineSymbolRecords(void);
int CountArrangementSymbolRecords(void);
int CountCabinetRecords(void);
int CountDeviceRecords(void);
int CountCableRecords(void);
int CountTerminalRecords(void);
int CountMaterialRecords(void);
