// The usage marks of one pruning run: a 16-bit flag per master-data item (non-zero = used, index =
// item number - 1) and the material codes met, turned into material marks before the material
// database is pruned.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace projexa {

struct MarkTable {
  std::vector<uint16_t> flags;
  explicit MarkTable(int entries) : flags(static_cast<size_t>(entries), 0) {}
  int Size() const { return static_cast<int>(flags.size()); }
  // A number outside 1..Size() is ignored.
  void Mark(int number) {
    if (number >= 1 && number <= Size()) flags[static_cast<size_t>(number - 1)] = 1;
  }
  bool Marked(int number) const { return number >= 1 && number <= Size() && flags[static_cast<size_t>(number - 1)] != 0; }
};

constexpr int kMaterialCodeLength = 15;
constexpr int kMostMaterialCodes = 8191;

struct UsageMarks {
  MarkTable deviceTypes{8192};
  MarkTable deviceNominals{16000};
  MarkTable cableTypes{8192};
  MarkTable terminalGroups{4096};
  MarkTable terminalTypes{8192};
  MarkTable materials{8192};
  MarkTable circuitSymbols{2048};
  MarkTable circuitFrames{1024};
  MarkTable singleLineSymbols{2048};
  MarkTable placeSymbols{2048};
  MarkTable cabinetSymbols{1024};
  // Distinct codes, each the 15 characters as stored.
  std::vector<std::vector<char>> materialCodes;
};

// The code (15 characters) is added when it is new and fewer than 8191 are held.
void AddUsedMaterialCode(UsageMarks& marks, const char* code);
// Every collected code that the material code index knows marks its material number.
void MarkUsedMaterialCodes(UsageMarks& marks);

}  // namespace projexa
