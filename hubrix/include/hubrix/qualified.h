// Certified (qualified) databases.
#pragma once

#include <windows.h>

#pragma pack(push, 1)
// A maker reference, passed by value between libraries (33 bytes).
struct ManufacturerRef {
  char name[24];
  int32_t version;  // negative: no version recorded
  int32_t reserved_28;
  uint8_t reserved_32;
};
#pragma pack(pop)
static_assert(sizeof(ManufacturerRef) == 33, "ManufacturerRef is 33 bytes");

WIN32_BEGIN_DECLS

// Kind of single-line project of the open project (0 none).
WIN32_API int GetSingleLineProjectIndent(void);
// Opens, or finds open, the certified symbol database of the kind (0..2); its unit, 17..127.
WIN32_API int OpenQualifiedDataBase_Symbol(HWND owner, int kind);
// The default unit for symbol numbers up to 2048, else the open certified database's unit.
WIN32_API int UnitNumber_From_SymbolNumber(int defaultUnit, int symbolNumber, int kind);
// Opens, or finds open, a certified manufacturer database of kind 3..8; its unit, or -1.
WIN32_API int OpenQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name, int report);
// The version number of an opened certified manufacturer database.
WIN32_API int GetOpenedQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name);
// Display text of a maker reference.
WIN32_API void GetManufacturerNameText(ManufacturerRef maker, char* buffer, int size);

WIN32_END_DECLS
