// The module's small master-data services for the device editor and its neighbours: an article
// code looked up in the material store of the current scope, and the two append-only record
// lists through which one dialog hands its results to another (the usage results of the use
// check, the symbol-page records).
#pragma once

#include <stdint.h>

#include <windows.h>

namespace datora {

// 0: the code is the given material's (the element kept) or found in the store's code index (the
// element set); also 0 with the element kept in a certified or manufacturer scope. 1: unknown
// (the element 0), or the material store of the scope does not open.
int FindMaterialByArticleCode(const char* code, int* material);

#pragma pack(push, 1)
struct UsageResult {          // 89 bytes
  int32_t field;              // field number, slot + 1
  char designation[18];
  int32_t nominal;            // nominal datum element
  char text[63];              // nominal text
};
struct SymbolPageRecord {     // 1183 bytes, of the symbol-page code
  uint8_t data[1180];
  int16_t value;
  uint8_t flag;
};
#pragma pack(pop)
static_assert(sizeof(UsageResult) == 89, "usage result");
static_assert(sizeof(SymbolPageRecord) == 1183, "symbol page record");

// The usage result list: records appended, read back from a rewind; a read past the count fixed
// at the rewind gives 0 with the outputs cleared (field -1, empty texts).
void AddUsageResult(int field, const char* designation, int nominal, const char* text);
void ClearUsageResults();
void RewindUsageResults();
int NextUsageResult(int* field, char* designation18, int* nominal, char* text63);

void AddSymbolPageRecord(SymbolPageRecord record);
void ClearSymbolPageRecords();
void RewindSymbolPageRecords();
int NextSymbolPageRecord(SymbolPageRecord* out);

}  // namespace datora
