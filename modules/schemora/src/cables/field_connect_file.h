// The field connect cables: the cables of other fields whose cores arrive, through page
// connections, at the sheets of the current field. The rebuild gathers them into the three-level
// FieldConnectTable; the writer stores the table in the current field's file "Kabelok.000"; the
// reader fills the FieldConnectList, which the cable search dialog shows, from that file (also
// from its two older versions, which it brings to the current record layout in memory).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <windows.h>

namespace schemora {

#pragma pack(push, 1)
// One end of a field connect cable as the file keeps it.
struct FieldConnectEnd {
  char Place[17];      // the end's mounting place with panel 0 (MakePlacePanelName)
  char Panel[17];      // the end's panel name in that place; empty for panel 0
  uint8_t PlaceField;  // field number of the end's mounting place
  char TargetText[17];
  uint8_t TargetOn;
  uint8_t TargetState;
};
static_assert(sizeof(FieldConnectEnd) == 54, "FieldConnectEnd is 54 bytes");

// Core k + 1 of a field connect cable.
struct FieldConnectCore {
  uint8_t Used;   // 1 when the core was in use (state and placement above 0) when gathered
  int16_t Page;   // page of the current field where the core arrives; 0 nowhere
  uint8_t Column;  // 0..79
  uint8_t Row;     // 0..49
  char CoreName[16];
};
static_assert(sizeof(FieldConnectCore) == 21, "FieldConnectCore is 21 bytes");

// The 879 bytes of a cable's data (file record bytes 8..886).
struct FieldConnectData {
  FieldConnectEnd StartEnd;  // end A
  FieldConnectEnd EndEnd;    // end B
  uint8_t RMark;
  uint8_t Sequence;
  uint8_t ManualSequence;
  int16_t CableType;
  char TypeManufacturer[33];
  char TypeName[25];
  char ConstructionName[28];
  uint8_t CoreCount;
  uint8_t SpareCoreCount;
  uint8_t DeviceState;
  char MarkChar;
  uint8_t Length[8];  // double, metres
  char CableName[31];
  char Designation[17];
  uint8_t LengthFlags;
  uint8_t ComputedLength[8];  // double, metres
  uint8_t AfterComputedLength[8];
  uint8_t Optical[603];  // the cable record's bytes from its optical flags on
};
static_assert(sizeof(FieldConnectData) == 879, "FieldConnectData is 879 bytes");

// A record of the file; its core block (CoreCount entries) lies at CoreBlockOffset.
struct FieldConnectRecord {
  int32_t CoreBlockOffset;
  uint8_t SourceField;      // field number - 1 of the cable's field
  uint8_t CableFieldIndex;  // cable field number - 1 (the cable file holding the cable)
  int16_t CableNumber;      // cable index + 1 in that file (1..1022)
  FieldConnectData Data;
};
static_assert(sizeof(FieldConnectRecord) == 887, "FieldConnectRecord is 887 bytes");
static_assert(offsetof(FieldConnectRecord, Data.RMark) == 116, "layout");
static_assert(offsetof(FieldConnectRecord, Data.CableType) == 119, "layout");
static_assert(offsetof(FieldConnectRecord, Data.TypeName) == 154, "layout");
static_assert(offsetof(FieldConnectRecord, Data.CoreCount) == 207, "layout");
static_assert(offsetof(FieldConnectRecord, Data.Length) == 211, "layout");
static_assert(offsetof(FieldConnectRecord, Data.Designation) == 250, "layout");
static_assert(offsetof(FieldConnectRecord, Data.ComputedLength) == 268, "layout");
static_assert(offsetof(FieldConnectRecord, Data.Optical) == 284, "layout");
#pragma pack(pop)

constexpr int kFieldConnectCores = 126;
constexpr int kFieldConnectCables = 1022;
constexpr int kFieldConnectHeaderSize = 43;
constexpr int kFieldConnectRecordsAt = 47;
extern const char kFieldConnectHeader[];  // the current version's header text
// The two older versions' header texts and the widths of their index records.
extern const char kFieldConnectHeaderV900[];
extern const char kFieldConnectHeaderV840[];
constexpr int kFieldConnectRecordV900 = 616;
constexpr int kFieldConnectRecordV840 = 225;

enum FieldConnectKind : uint8_t { kFieldConnectTableRecord = 0, kFieldConnectCableEntry = 1, kFieldConnectFieldHeader = 2 };

// One cable in memory, in the table and in the list alike.
struct FieldConnectCable {
  uint8_t Kind = 0;
  uint8_t CableFieldIndex = 0;
  uint8_t SourceField = 0;
  int16_t CableNumber = 0;
  // 1-based mounting places of the current plan matching end A and end B; -1 (read from the
  // file) or 0 (rebuilt) when none matched.
  int32_t StartPlaceNo = 0, EndPlaceNo = 0;
  FieldConnectData CableData{};
  FieldConnectCore Cores[kFieldConnectCores]{};
};

// Source field (1..255) -> cable field (1..255) -> cable number (1..1022), each level made when
// first needed.
struct FieldConnectCableBlock {
  FieldConnectCable cables[kFieldConnectCables];
  bool registered[kFieldConnectCables] = {};
};
struct FieldConnectFieldBlock {
  FieldConnectCableBlock* cableFields[255] = {};
};
struct FieldConnectTable {
  FieldConnectFieldBlock* sourceFields[255] = {};
};
FieldConnectTable& FieldConnectTableState();

struct FieldConnectList {
  std::vector<FieldConnectCable> entries;  // grows by kFieldConnectListStep entries
  int count = 0;
};
constexpr int kFieldConnectListStep = 1024;
FieldConnectList& FieldConnectListState();
// The field chosen for the list (0 none yet).
int& FieldConnectFieldFilter();

// 0 when registered with its position; 1 when an index, the page (1..512), the column (0..79) or
// the row (0..49) is out of range or memory ran out. The table levels and the cable's record are
// made (and the cable marked registered) before the position is checked.
int RegisterFieldConnectCore(int sourceField, int cableField, int cableNumber, int core, int page, int column,
                             int row);
// Mode -1: the number of registered cables; 0: that number plus one per change of source field;
// 1: appends the cables to the list with a field header at each change of source field (the first
// field + 1 into *firstField when it is not above 0); 2: fills records (at least the count of
// mode -1) without their core block offsets. ESC (polled before every cable field block) clears
// the run flag and the walk returns 0.
int WalkFieldConnectTable(HWND owner, int mode, int* firstField, FieldConnectRecord* records = nullptr);
void FreeFieldConnectTable();
void FreeFieldConnectList();

// Fills the list from the current field's file: 0 with the list allocated (possibly empty), 1
// without memory. A missing file asks whether to build it (Yes posts 32112 to the owner).
int LoadFieldConnectCables(HWND owner);
// The field the list shows, in control 10202 of the search dialog: the filter's field when it has
// cables in the list, else the first field (0 none), else the current field.
void ChooseFieldConnectField(HWND owner, int firstField);
// Writes the file from the table (nothing when the run flag is clear). The new file takes the old
// one's place only when written whole; ESC or a failure keeps the old one.
void SaveFieldConnectCables(HWND owner);
// The start and end places of every cable entry from the current plan's mounting places.
void ResolveFieldConnectPlaces(HWND owner);
// The cable field marks 1..254 set to 0xFF, then to 2 for the source field + 1 of every listed
// cable (the field connect tab) or for the cable field of every place cable (the other tab).
void MarkListedCableFields(bool fieldConnectTab);

// Pure reading of a file image into entries (the loader's core; no messages). Returns the result
// of the reading: 0 all records read, 1 stopped by a short core block or by ESC, 2 an empty or
// foreign file. *firstField is the first source field + 1 seen (V10.0 only), 0 without one.
int ReadFieldConnectImage(HWND owner, const uint8_t* data, size_t size, std::vector<FieldConnectCable>* out,
                          int* firstField);

}  // namespace schemora
