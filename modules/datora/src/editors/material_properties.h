// The technical property of a material (segment 4 of its element): a core-count range in two
// forms, diameters with an IP protection code, or an optical jack; and its dialog
// "ProperiesSetBox".
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

namespace datora {

#pragma pack(push, 1)
// 270 bytes; only the fields of the record's own kind are stored, all other bytes zero.
struct MaterialPropertiesRecord {
  char tag[6];            // "V10.0"
  int32_t kind;           // 0 none, 1 and 2 core-count ranges, 3 diameters and IP code, 4 optical jack
  uint8_t zero_10[4];
  uint8_t values[36];     // by kind: two int32 counts; four doubles and the IP code; the jack code and 8 bytes
  uint8_t zero_50[220];
};
#pragma pack(pop)
static_assert(sizeof(MaterialPropertiesRecord) == 270, "material properties");
static_assert(offsetof(MaterialPropertiesRecord, kind) == 6, "property kind");
static_assert(offsetof(MaterialPropertiesRecord, values) == 14, "property values");
static_assert(offsetof(MaterialPropertiesRecord, zero_50) == 50, "property tail");

enum PropertyKind { kNoProperty = 0, kCoreCountRange = 1, kCoreCountRange2 = 2, kDiameters = 3, kOpticalJack = 4 };

// The working values of the dialog.
struct PropertyValues {
  int kind = kNoProperty;
  int counts[4] = {0, 0, 0, 0};          // kind 1 lowest, highest; kind 2 lowest, highest
  double diameters[4] = {0, 0, 0, 0};    // smallest and largest clamping, hole, outer (mm)
  int32_t ipCode = 0;
  int32_t jackCode = 0;                  // type number low 16 bits, nature number high 16 bits
  uint8_t jackData[8] = {0};
};

// The values of the record's kind into working values (the others stay cleared).
PropertyValues ValuesOfRecord(const MaterialPropertiesRecord& record);
// The record rebuilt from the kind and that kind's values.
MaterialPropertiesRecord RecordOfValues(const PropertyValues& values);
// The OK check: "" when the values hold together, else "Érték megadási hiba!\n" and the lines
// that failed.
std::string CheckPropertyValues(const PropertyValues& values);
// A count or diameter put into its range: the nearer bound, with a beep, for a value outside.
int ClampCount(int value, bool beep = true);
double ClampDiameter(double value, bool beep = true);

// Reads a material's property record: a material without segment 4 has none (all zero). False for
// a failed read.
bool ReadMaterialPropertyRecord(int unit, int material, void* record270);

// The dialog for the material, placed below the anchor control: 1 when a record was written.
int OpenMaterialProperties(HWND editor, int unit, int material, int anchorControl);

}  // namespace datora
