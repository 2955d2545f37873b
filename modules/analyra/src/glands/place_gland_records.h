// The records that step 22 keeps with each mounting place in the field database (level 1, the
// place's element): the gland list (segment 14) and the material list (segment 15), and the gland
// materials the glands are chosen from.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace analyra {

constexpr char kPlaceListTag[] = "V10.0";
constexpr int kPlaceSelectSegment = 13;
constexpr int kPlaceGlandSegment = 14;
constexpr int kPlaceMaterialSegment = 15;
constexpr int kPlaceGlandRoom = 256;
constexpr int kPlaceMaterialRoom = 1024;

// Gland entry flags.
constexpr int32_t kGlandReadDiameter = 0x1;
constexpr int32_t kGlandDiameterKnown = 0x2;
constexpr int32_t kGlandChooseAgain = 0x4;
constexpr int32_t kGlandNewCable = 0x8;
constexpr int32_t kGlandFoundRaised = 0x10;
constexpr int32_t kGlandLeftAlone = 0x40 | 0x80;
constexpr int32_t kGlandStateKept = 0x100;
constexpr int32_t kGlandNotCounted = 0x400;
constexpr int32_t kGlandFoundAtClass = 0x8000;

#pragma pack(push, 1)
// One cable end at the place (445 bytes).
struct PlaceGlandEntry {
  int32_t flags;
  int32_t sideField;          // 4: the field whose cable table holds the cable from this side
  int32_t cableTable;         // 8
  int32_t cableIndex;         // 12: cable number - 1
  char cableMaker[33];        // 16
  int16_t cableDataBaseRef;   // 49
  int16_t cableType;          // 51
  char text822[25];           // 53
  char text847[25];           // 78
  char otherEndName[34];      // 103
  int16_t otherEndField;      // 137
  int16_t otherEndPlace;      // 139
  int16_t otherEndPanel;      // 141
  uint8_t sequence;           // 143
  uint8_t fixed;              // 144
  uint8_t requestedSequence;  // 145
  uint8_t coreBytes[3];       // 146: core count, reserved, construction state
  double length;              // 149
  char name[31];              // 157
  char text131[17];           // 188
  char otherEndTarget[17];    // 205
  uint8_t targetFlag;         // 222
  uint8_t targetByte;         // 223
  double outerDiameter;       // 224
  double clampMin;            // 232: the chosen gland from here on
  double clampMax;            // 240
  double sizeValue;           // 248
  double sizeValue2;          // 256
  int32_t ipClass;            // 264
  int32_t subGroup;           // 268
  int32_t material;           // 272
  char glandMaker[24];        // 276
  uint8_t reserved_300[9];
  char subGroupName[41];      // 309
  char materialName[41];      // 350
  char articleCode[15];       // 391
  double quantity;            // 406
  uint8_t glandState;         // 414
  uint8_t reserved_415[30];
};

struct PlaceListHeader {
  char tag[6];
  uint16_t count;
};

// One row of a place's material list (238 bytes).
struct PlaceMaterialRow {
  int32_t cabinetValue;       // 0
  double cabinetValue1;       // 4
  double cabinetValue2;       // 12
  uint8_t reserved_20[8];
  uint8_t source;             // 28: 1 cabinet, 5 gland
  uint8_t kind;               // 29: 1, 2 the cabinets of the two device lists, 4 a gland, else kept
  double quantity;            // 30
  char unit[11];              // 38
  char articleCode[15];       // 49
  char name[41];              // 64: cabinet name or gland sub-group name
  char materialName[41];      // 105
  uint8_t reserved_146[18];
  uint8_t state;              // 164: construction state
  int32_t subGroup;           // 165
  int32_t material;           // 169
  char maker[24];             // 173
  uint8_t reserved_197[41];
};

// A gland material of a source (139 bytes).
struct GlandMaterialItem {
  int16_t group;
  int16_t subGroup;
  int16_t material;
  char subGroupName[41];
  char materialName[41];
  char articleCode[15];
  double clampMin;
  double clampMax;
  double sizeValue;
  double sizeValue2;
  int32_t ipClass;
};
#pragma pack(pop)
static_assert(sizeof(PlaceGlandEntry) == 445, "gland entry");
static_assert(offsetof(PlaceGlandEntry, otherEndName) == 103, "other end");
static_assert(offsetof(PlaceGlandEntry, length) == 149, "length");
static_assert(offsetof(PlaceGlandEntry, outerDiameter) == 224, "diameter");
static_assert(offsetof(PlaceGlandEntry, glandMaker) == 276, "gland maker");
static_assert(offsetof(PlaceGlandEntry, articleCode) == 391, "article code");
static_assert(offsetof(PlaceGlandEntry, glandState) == 414, "gland state");
static_assert(sizeof(PlaceMaterialRow) == 238, "material row");
static_assert(offsetof(PlaceMaterialRow, quantity) == 30, "quantity");
static_assert(offsetof(PlaceMaterialRow, state) == 164, "state");
static_assert(offsetof(PlaceMaterialRow, maker) == 173, "maker");
static_assert(sizeof(GlandMaterialItem) == 139, "gland material");
static_assert(offsetof(GlandMaterialItem, clampMin) == 103, "clamping range");
static_assert(offsetof(GlandMaterialItem, ipClass) == 135, "class");

// A place's gland list and material list as step 22 works on them; `changed` decides the write.
struct PlaceGlandList {
  std::vector<PlaceGlandEntry> entries;
  bool changed = false;
};
struct PlaceMaterialList {
  std::vector<PlaceMaterialRow> rows;
  bool changed = false;
};

// The gland materials of one material database (the master's has no maker name).
struct GlandMaterialSource {
  std::vector<GlandMaterialItem> items;
  char maker[24] = {};
  bool loaded = false;
};

}  // namespace analyra
