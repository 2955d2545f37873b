// The material picker's property box "ProperiesSetBox": the property record of one material shown
// right of the control that opened it, the values of its kind filled and the other groups hidden.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

namespace pickora {

#pragma pack(push, 1)
// A material's property record (270 bytes, segment 4 of its element on level 3).
struct MaterialPropertyRecord {
  char version[6];              // "V10.0"
  int32_t kind;                 // 0 none, 1 to 4
  uint8_t reserved_10[4];
  union {
    double lengthA;             // kind 3: length 1, mm
    int32_t coreCounts[2];      // kinds 1 and 2: the first and the second core count
    uint8_t jackCode[12];       // kind 4: the optical connector code (14 to 25)
  };
  uint8_t reserved_26[4];       // kind 3: the rest of value B begins at 22
  double lengthC;               // kind 3: length 3, mm (offset 30)
  double lengthD;               // kind 3: length 4, mm (offset 38)
  int32_t ipCode;               // kind 3: the IP protection code
  uint8_t reserved_50[220];
};
#pragma pack(pop)
static_assert(sizeof(MaterialPropertyRecord) == 270, "material property record");
static_assert(offsetof(MaterialPropertyRecord, kind) == 6 && offsetof(MaterialPropertyRecord, lengthA) == 14 &&
                  offsetof(MaterialPropertyRecord, lengthC) == 30 && offsetof(MaterialPropertyRecord, lengthD) == 38 &&
                  offsetof(MaterialPropertyRecord, ipCode) == 46,
              "material property record fields");
// Value B (kind 3: length 2, mm) at offset 22, inside the union's bytes and the gap behind it.
double MaterialLengthB(const MaterialPropertyRecord& record);

// Reads the material's record from the unit; shows the box only when the read succeeds.
void ShowMaterialPropertySetBox(HWND owner, int unit, int material, int anchorId);
// The controls of the box for a record (its kind's radio checked, its values filled, the other
// groups hidden).
void FillPropertySetBox(HWND dialog, const MaterialPropertyRecord& record);
INT_PTR CALLBACK PropertySetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace pickora
