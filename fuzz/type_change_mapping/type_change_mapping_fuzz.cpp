// The device type change memory "DeviceTypeChange.Csv": the input is the file. A pair with a
// number out of its range or a text without its terminator is a fault; a file that reads is written
// back and read again with as many lines, and what that gives is written and read again unchanged
// (a text the format cannot hold, such as one with a leading blank, may change once).
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "typechange/type_change_mapping.h"

namespace {

const char kPath[] = "C:\\DeviceTypeChange.Csv";
const char kRelative[] = "DeviceTypeChange.Csv";

void Check(const schemora::TypeChangeMappingSide& side) {
  if (side.typeNumber < 1 || side.typeNumber > 8192 || side.nominalNumber < 0 || side.nominalNumber > 16000) abort();
  if (strnlen(side.maker.name, sizeof side.maker.name) == sizeof side.maker.name) abort();
  if (strnlen(side.typeName, sizeof side.typeName) == sizeof side.typeName) abort();
  for (const auto& value : side.nominalValues)
    if (strnlen(value, sizeof value) == sizeof value) abort();
}

bool SameSide(const schemora::TypeChangeMappingSide& a, const schemora::TypeChangeMappingSide& b) {
  return a.typeNumber == b.typeNumber && a.nominalNumber == b.nominalNumber && strcmp(a.typeName, b.typeName) == 0 &&
         strcmp(a.maker.name, b.maker.name) == 0 && memcmp(a.nominalValues, b.nominalValues, sizeof a.nominalValues) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  std::vector<schemora::TypeChangeMappingLine> lines, again;
  if (!schemora::ReadTypeChangeMapping(kPath, &lines)) return 0;
  for (const auto& line : lines)
    if (line.pair) {
      Check(line.from);
      Check(line.to);
    }
  if (!schemora::WriteTypeChangeMapping(kPath, lines)) return 0;
  if (!schemora::ReadTypeChangeMapping(kPath, &again) || again.size() != lines.size()) abort();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].pair && !again[i].pair) abort();
  std::vector<schemora::TypeChangeMappingLine> third;
  if (!schemora::WriteTypeChangeMapping(kPath, again)) return 0;
  if (!schemora::ReadTypeChangeMapping(kPath, &third) || third.size() != again.size()) abort();
  for (size_t i = 0; i < again.size(); ++i) {
    if (third[i].pair != again[i].pair) abort();
    if (again[i].pair && (!SameSide(again[i].from, third[i].from) || !SameSide(again[i].to, third[i].to))) abort();
  }
  return 0;
}

// Files as a change run leaves them: one pair, pairs with quoted names and a type without nominal.
void WriteSeeds(fuzz::Seeds& seeds) {
  struct Pair {
    int fromType, fromNominal, toType, toNominal;
    const char* maker;
    const char* name;
  };
  const std::vector<std::pair<const char*, std::vector<Pair>>> samples = {
      {"one_pair.csv", {{5, 1, 6, 1, "", "T6"}}},
      {"quoted.csv", {{5, 1, 6, 1, "Gy\xe1rt\xf3", "a;b"}, {7, 0, 8, 2, "", "\xe9kezet"}, {9, 3, 9, 4, "M", "x\"y"}}},
  };
  fuzz::RemoveFile(kRelative);  // the root made before the first file
  for (const auto& sample : samples) {
    std::vector<schemora::TypeChangeMappingLine> lines;
    for (const Pair& p : sample.second) {
      schemora::TypeChangeMappingLine line;
      line.pair = true;
      line.from.typeNumber = static_cast<int16_t>(p.fromType);
      line.from.nominalNumber = static_cast<int16_t>(p.fromNominal);
      strcpy(line.from.typeName, "source");
      strcpy(line.from.nominalValues[0], "10A");
      line.to.typeNumber = static_cast<int16_t>(p.toType);
      line.to.nominalNumber = static_cast<int16_t>(p.toNominal);
      strcpy(line.to.maker.name, p.maker);
      strcpy(line.to.typeName, p.name);
      lines.push_back(line);
    }
    if (schemora::WriteTypeChangeMapping(kPath, lines)) seeds.push_back({sample.first, fuzz::ReadFile(kRelative)});
  }
}
