// Symbol stores written for the single-line tests: a store with its signature and the given symbol
// drawings (segment 1 of a level-1 element each), as the symbol editor keeps them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <tabulon.h>
#include <windows.h>

namespace linovatest {

// The project's folder of the frame fixture, where the local symbol stores lie.
constexpr char kProjectFolder[] = "C:\\Projects\\Proj.All\\";

inline void WriteSymbolStore(int unit, const std::string& path, const char* signature,
                             const std::vector<std::pair<int, std::string>>& symbols, bool keepOpen = false) {
  const short levels[] = {256, 2100, 255, 0};
  DeleteFileA(path.c_str());
  ASSERT_GE(DataBaseUnitNewOpen(unit, path.c_str(), levels), 0);
  DataBaseNameWrite(unit, 0, 1, signature);
  for (const auto& s : symbols) {
    DataBaseSetSegmens(unit, 1, s.first, 2);
    ASSERT_GE(DataBaseSegmensWrite(unit, 1, s.first, 1, s.second.data(), static_cast<int>(s.second.size())), 0);
  }
  if (!keepOpen) DataBaseUnitClose(unit);
}

// The local single-line store "Egyvonal.Msf" (unit 5).
inline void WriteSingleLineSymbolStore(const std::vector<std::pair<int, std::string>>& symbols,
                                       const char* signature = "SingleSymbolData for Brinvexo STROVAN V8.4") {
  WriteSymbolStore(5, std::string(kProjectFolder) + "Egyvonal.Msf", signature, symbols);
}

}  // namespace linovatest
