#include "typechange/type_change_mapping.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {
namespace {

constexpr int kHeaderFieldBytes = 260;
const char kFileName[] = "DeviceTypeChange.Csv";
const char* const kHeader[14] = {"FromManufacturer", "FromType", "FromNominal1", "FromNominal2", "FromNominal3",
                                 "FromTypeId",       "FromNominalId", "ToManufacturer", "ToType", "ToNominal1",
                                 "ToNominal2",       "ToNominal3", "ToTypeId", "ToNominalId"};
constexpr int kMakerSlot = 24, kTypeSlot = 37, kNominalSlot = 21, kNumberSlot = 9;  // 8 characters
constexpr int kHighestType = 8192, kHighestNominal = 16000;

std::string Slot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

int AppendSide(csv::CsvFile& csv, const TypeChangeMappingSide& side) {
  char number[16];
  if (csv::AppendCsvField(csv, Slot(side.maker.name, sizeof side.maker.name).c_str()) ||
      csv::AppendCsvField(csv, Slot(side.typeName, sizeof side.typeName).c_str()))
    return 1;
  for (const auto& value : side.nominalValues)
    if (csv::AppendCsvField(csv, Slot(value, sizeof value).c_str())) return 1;
  snprintf(number, sizeof number, "%i", side.typeNumber);
  if (csv::AppendCsvField(csv, number)) return 1;
  snprintf(number, sizeof number, "%i", side.nominalNumber);
  return csv::AppendCsvField(csv, number);
}

// One field, cut to its slot (the rest of a longer field is passed over); false when the end
// came before it (`last` allows the end right after it).
bool Field(csv::CsvFile& csv, char* buffer, int size, bool last) {
  int end = csv::ReadCsvField(csv, buffer, size);
  char rest[kHeaderFieldBytes];
  while (end == 0 && csv.fieldCut) end = csv::ReadCsvField(csv, rest, sizeof rest);
  return end == 0 || (last && end == 1 && buffer[0]);
}

bool Number(const char* text, int low, int high, int16_t* out) {
  if (!text[0]) return false;
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  if (*end || value < low || value > high) return false;
  *out = static_cast<int16_t>(value);
  return true;
}

bool ReadSide(csv::CsvFile& csv, TypeChangeMappingSide* side, bool last) {
  char number[kNumberSlot];
  if (!Field(csv, side->maker.name, kMakerSlot, false) || !Field(csv, side->typeName, kTypeSlot, false)) return false;
  for (auto& value : side->nominalValues)
    if (!Field(csv, value, kNominalSlot, false)) return false;
  if (!Field(csv, number, sizeof number, false) || !Number(number, 1, kHighestType, &side->typeNumber)) return false;
  return Field(csv, number, sizeof number, last) && Number(number, 0, kHighestNominal, &side->nominalNumber);
}

// The lines of the bytes, each without its CR LF (a lone LF ends a line too); nothing after a
// last line end.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

bool ReadWhole(const std::string& path, std::string* bytes) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  char buffer[csv::kCsvBufferBytes];
  DWORD got = 0;
  bool ok = true;
  for (;;) {
    if (!ReadFile(f, buffer, sizeof buffer, &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes->append(buffer, got);
  }
  CloseHandle(f);
  return ok;
}

void CopyText(char* out, size_t size, const char* text, size_t width) {
  memset(out, 0, size);
  memcpy(out, text, strnlen(text, width < size - 1 ? width : size - 1));
}

}  // namespace

std::string TypeChangeMappingPath() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock* system = ond->system_state;
  return Slot(system->projects_folder, sizeof system->projects_folder) +
         Slot(system->project_name, sizeof system->project_name) + ".All\\" + kFileName;
}

int WriteTypeChangeMappingHeader(csv::CsvFile& csv) {
  csv::ClearCsvLineBuffer(csv);
  for (const char* field : kHeader)
    if (csv::AppendCsvField(csv, field)) return 1;
  return csv::WriteCsvLine(csv);
}

int WriteTypeChangePair(csv::CsvFile& csv, const TypeChangeMappingSide& from, const TypeChangeMappingSide& to) {
  csv::ClearCsvLineBuffer(csv);
  if (AppendSide(csv, from) || AppendSide(csv, to)) return 1;
  return csv::WriteCsvLine(csv);
}

int ReadTypeChangeMappingHeader(csv::CsvFile& csv) {
  char field[kHeaderFieldBytes];
  for (int i = 0; i < 14; ++i)
    if (!Field(csv, field, sizeof field, i == 13)) return 1;
  return 0;
}

int ReadTypeChangePair(csv::CsvFile& csv, TypeChangeMappingSide* from, TypeChangeMappingSide* to) {
  memset(from, 0, sizeof *from);
  memset(to, 0, sizeof *to);
  if (ReadSide(csv, from, false) && ReadSide(csv, to, true)) return 0;
  memset(from, 0, sizeof *from);
  memset(to, 0, sizeof *to);
  return 1;
}

bool ReadTypeChangeMapping(const std::string& path, std::vector<TypeChangeMappingLine>* lines) {
  lines->clear();
  std::string bytes;
  if (path.empty() || !ReadWhole(path, &bytes)) return false;
  const std::vector<std::string> text = SplitLines(bytes);
  csv::CsvFile csv;
  if (text.empty()) return false;
  csv.AttachBytes(text[0].data(), text[0].size());
  if (ReadTypeChangeMappingHeader(csv) != 0) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    TypeChangeMappingLine line;
    line.raw = text[i];
    csv.AttachBytes(text[i].data(), text[i].size());
    line.pair = ReadTypeChangePair(csv, &line.from, &line.to) == 0;
    lines->push_back(line);
  }
  return true;
}

bool WriteTypeChangeMapping(const std::string& path, const std::vector<TypeChangeMappingLine>& lines) {
  if (path.empty()) return false;
  common::AtomicFile file(path);
  if (!file.Create()) return false;
  csv::CsvFile csv(file.handle());
  if (WriteTypeChangeMappingHeader(csv) != 0) return false;
  for (const TypeChangeMappingLine& line : lines) {
    if (line.pair) {
      if (WriteTypeChangePair(csv, line.from, line.to) != 0) return false;
    } else if (!file.Write(line.raw.data(), line.raw.size()) || !file.Write("\r\n", 2)) {
      return false;
    }
  }
  return file.Commit();
}

TypeChangeMappingSide MappingSideOf(const DeviceTypeImage& image) {
  TypeChangeMappingSide side;
  memset(&side, 0, sizeof side);
  CopyText(side.maker.name, sizeof side.maker.name, image.maker.name, sizeof image.maker.name);
  CopyText(side.typeName, sizeof side.typeName, image.typeName, sizeof image.typeName);
  for (int i = 0; i < 3; ++i)
    CopyText(side.nominalValues[i], sizeof side.nominalValues[i], image.nominalValues[i], sizeof image.nominalValues[i]);
  side.typeNumber = image.typeNumber;
  side.nominalNumber = image.nominalNumber;
  return side;
}

bool LoadRememberedTypeChangeTarget(TypeChangeSession& s) {
  memset(&s.target, 0, sizeof s.target);
  std::vector<TypeChangeMappingLine> lines;
  if (!ReadTypeChangeMapping(TypeChangeMappingPath(), &lines)) return false;
  for (const TypeChangeMappingLine& line : lines) {
    if (!line.pair || line.from.typeNumber != s.source.typeNumber || line.from.nominalNumber != s.source.nominalNumber)
      continue;
    DeviceTypeImage& t = s.target;
    memcpy(t.maker.name, line.to.maker.name, sizeof t.maker.name);
    memcpy(t.typeName, line.to.typeName, sizeof t.typeName);
    memcpy(t.nominalValues, line.to.nominalValues, sizeof t.nominalValues);
    t.typeNumber = line.to.typeNumber;
    t.nominalNumber = line.to.nominalNumber;
    return true;
  }
  return false;
}

bool SaveTypeChangePair(const DeviceTypeImage& source, const DeviceTypeImage& target) {
  const std::string path = TypeChangeMappingPath();
  std::vector<TypeChangeMappingLine> lines;
  if (!ReadTypeChangeMapping(path, &lines)) {
    // A file that is there but whose header does not read stays as it is.
    std::string bytes;
    if (ReadWhole(path, &bytes)) return false;
  }
  const TypeChangeMappingSide to = MappingSideOf(target);
  bool replaced = false;
  for (TypeChangeMappingLine& line : lines)
    if (line.pair && line.from.typeNumber == source.typeNumber && line.from.nominalNumber == source.nominalNumber) {
      line.to = to;
      replaced = true;
      break;
    }
  if (!replaced) {
    TypeChangeMappingLine line;
    line.pair = true;
    line.from = MappingSideOf(source);
    line.to = to;
    lines.push_back(line);
  }
  return WriteTypeChangeMapping(path, lines);
}

}  // namespace schemora
