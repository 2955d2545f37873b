// A device type of the system's device store "Keszulek.Msf" in a scratch data folder, for the
// type change tests: its name and its symbol connection point list.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"

namespace schemoratest {

#pragma pack(push, 1)
struct StoredSymbolPoint {
  char name[36];
  uint8_t points[176];
  int16_t pointCount;
  int16_t symbol;
  uint8_t rest[130];
};
#pragma pack(pop)
static_assert(sizeof(StoredSymbolPoint) == 346, "symbol connection point");

constexpr int kSystemDeviceUnit = 12;

// Writes "Keszulek.Msf" of the data folder set by the caller with one type and its symbols; the
// points are named N1, N2 ...
inline void WriteSystemDeviceType(const std::string& folder, int type, const char* name,
                                  const std::vector<int16_t>& symbols) {
  const std::string path = folder + "Keszulek.Msf";
  const short levels[] = {129, 512, 2048, 8192, 16000, 0};
  if (DataBaseUnitNewOpen(kSystemDeviceUnit, path.c_str(), levels) < 0) return;
  DataBaseNameWrite(kSystemDeviceUnit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3");
  DataBaseSetSegmens(kSystemDeviceUnit, 3, type, 12);
  DataBaseNameWrite(kSystemDeviceUnit, 3, type, name);
  std::vector<char> bytes(10 + symbols.size() * sizeof(StoredSymbolPoint), 0);
  const int16_t count = static_cast<int16_t>(symbols.size());
  memcpy(bytes.data(), &count, sizeof count);
  memcpy(bytes.data() + 4, "V9.00", 6);
  for (size_t i = 0; i < symbols.size(); ++i) {
    StoredSymbolPoint point = {};
    snprintf(point.name, sizeof point.name, "N%i", static_cast<int>(i + 1));
    point.symbol = symbols[i];
    memcpy(bytes.data() + 10 + i * sizeof point, &point, sizeof point);
  }
  DataBaseSegmensWrite(kSystemDeviceUnit, 3, type, 4, bytes.data(), static_cast<int>(bytes.size()));
  DataBaseUnitClose(kSystemDeviceUnit);
}

}  // namespace schemoratest
