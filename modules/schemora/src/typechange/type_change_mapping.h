// The project's memory of device type changes, "DeviceTypeChange.Csv" in the project folder: a
// header of 14 fields and one line per pair (source and target type: maker, type name, the three
// nominal values, type number, nominal number). The key of a pair is the source type and nominal
// number. Lines that do not read as a pair are passed over and kept as they are when the file is
// written again; the file is replaced whole (a new file beside it, put in its place at the end).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <hubrix/qualified.h>

#include "libs/csv/csv_lines.h"
#include "typechange/type_change_data.h"

namespace schemora {

// One side of a pair as the file holds it.
struct TypeChangeMappingSide {
  ManufacturerRef maker;  // the name only
  char typeName[37];
  char nominalValues[3][21];
  int16_t typeNumber;     // 1..8192
  int16_t nominalNumber;  // 0..16000 (0: a type without nominal)
};

struct TypeChangeMappingLine {
  bool pair = false;           // read as a pair; else `raw` is written back unchanged
  std::string raw;             // the line as read, without its line end
  TypeChangeMappingSide from{};
  TypeChangeMappingSide to{};
};

// Projects folder + project name + ".All\DeviceTypeChange.Csv".
std::string TypeChangeMappingPath();

// The line formats on an open CsvFile: 0 done, 1 failed (the line does not fit, a short write, or
// for the readers the end of the file inside the header or pair, or a number out of its range).
int WriteTypeChangeMappingHeader(csv::CsvFile& csv);
int WriteTypeChangePair(csv::CsvFile& csv, const TypeChangeMappingSide& from, const TypeChangeMappingSide& to);
int ReadTypeChangeMappingHeader(csv::CsvFile& csv);
// Both sides cleared first, and again on failure.
int ReadTypeChangePair(csv::CsvFile& csv, TypeChangeMappingSide* from, TypeChangeMappingSide* to);

// The file's lines after its header; false (and no lines) when it does not exist or its header
// does not read.
bool ReadTypeChangeMapping(const std::string& path, std::vector<TypeChangeMappingLine>* lines);
// The header and the lines, replacing the file whole; false leaves the old file as it was.
bool WriteTypeChangeMapping(const std::string& path, const std::vector<TypeChangeMappingLine>& lines);

TypeChangeMappingSide MappingSideOf(const DeviceTypeImage& image);

// The session's target image cleared and, when the file holds a pair for the source image's type
// and nominal number, given the first such pair's target (its names and numbers; the rest is read
// from the target's database by the dialog). True when a pair was found.
bool LoadRememberedTypeChangeTarget(TypeChangeSession& s);
// Records source -> target: the first pair of the source key takes the new target, or the pair is
// appended; the file is then written again. False when the file's header does not read (nothing
// written) or the file could not be written.
bool SaveTypeChangePair(const DeviceTypeImage& source, const DeviceTypeImage& target);

}  // namespace schemora
