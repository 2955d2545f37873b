// The accessory settings of a facility's terminal database in the maker numbering of version 9.10,
// translated into the central library's current numbering when the facility is upgraded, and kept
// per maker in a terminal data state store "<maker>-Terminal.Term" beside the facility. The
// facility's own terminal database is only read.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace projexa {

#pragma pack(push, 1)

// One accessory code: maker, type and item; it takes part only when all three are above 0.
struct AccessoryCode {
  int16_t maker;
  int16_t type;
  int16_t item;
};

// One converted code, 39 bytes; all zero when the code did not convert.
struct ConvertedAccessory {
  AccessoryCode code;  // in the new numbering
  char makerName[24];
  int32_t value;
  uint8_t reserved_34[5];
};

// The maker settings record of the terminal database (level 0, segment 2), 9 bytes.
struct MakerSettingsRecord {
  int32_t value;
  int16_t firstType;   // level-2 element
  int16_t secondType;  // level-2 element
  uint8_t flag;
};

#pragma pack(pop)

static_assert(sizeof(AccessoryCode) == 6);
static_assert(sizeof(ConvertedAccessory) == 39);
static_assert(offsetof(ConvertedAccessory, makerName) == 6);
static_assert(offsetof(ConvertedAccessory, value) == 30);
static_assert(sizeof(MakerSettingsRecord) == 9);
static_assert(offsetof(MakerSettingsRecord, firstType) == 4);
static_assert(offsetof(MakerSettingsRecord, secondType) == 6);

constexpr char kTerminalDataStateSignature[] = "TerminalDataState for Brinvexo STROVAN V9.3";
constexpr int kTerminalDatabaseUnit = 12;
constexpr int kItemAccessories = 12;
constexpr int kTypeAccessories = 2;

// 0 converted (or nothing to convert: no terminal database, a single-line project); 1 the
// terminal database exists but does not open (logged and shown): the upgrade ends there.
int ConvertProjectTerminalAccessories();
int ConvertMakerTerminalAccessories(const char* maker, int makerNumber);
// The unit of the maker's store, or -1.
int OpenTerminalDataStateStore(const char* maker, int create);
int MakerSettingsElement(int makerNumber);
int ReadTerminalAccessorySegment(int unit, int element, int level, void* out, int size);
void WriteTerminalAccessorySegment(int unit, int element, int level, const void* data, int size);

}  // namespace projexa
