// The CSV field readers: the input is the file. Lines are read as the formats read them (a first
// field, then text fields up to the line end); a field longer than its buffer, a read that does
// not end, or a field that its line writer would quote differently and reads back otherwise is a
// fault.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <windows.h>

#include "fuzz_support.h"
#include "libs/csv/csv_lines.h"

namespace {

const char kPath[] = "C:\\Fuzz.Csv";
const char kRelative[] = "Fuzz.Csv";
const char kBack[] = "C:\\Back.Csv";
const char kBackRelative[] = "Back.Csv";

HANDLE OpenRead(const char* path) {
  return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A field the writer writes and the field reader gives back as it was: no quote, no line end or
// control byte, nothing the reader skips in front.
bool RoundTrips(const std::string& field) {
  if (field.empty() || static_cast<unsigned char>(field[0]) <= ' ') return false;
  for (char c : field)
    if (c == '"' || static_cast<unsigned char>(c) < ' ') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  HANDLE f = OpenRead(kPath);
  if (f == INVALID_HANDLE_VALUE) return 0;
  csv::CsvFile in(f);
  std::vector<std::string> kept;
  char field[37];
  // Every read takes at least one byte or reports the end.
  for (size_t reads = 0;; ++reads) {
    if (reads > size + 1) abort();
    const bool first = reads % 3 == 0;
    const int end = first ? csv::ReadCsvField(in, field, sizeof field) : csv::ReadCsvTextField(in, field, sizeof field);
    if (strnlen(field, sizeof field) > sizeof field - 1) abort();
    if (end != 0 && end != 1) abort();
    if (first && RoundTrips(field) && kept.size() < 64) kept.push_back(field);
    if (end == 1) break;
  }
  CloseHandle(f);

  // The plain fields written as one line read back as they were.
  HANDLE out = CreateFileA(kBack, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 0;
  csv::CsvFile writer(out);
  csv::ClearCsvLineBuffer(writer);
  size_t written = 0;
  while (written < kept.size() && csv::AppendCsvField(writer, kept[written].c_str()) == 0) ++written;
  const int wrote = csv::WriteCsvLine(writer);
  CloseHandle(out);
  if (wrote != 0) abort();
  HANDLE back = OpenRead(kBack);
  csv::CsvFile again(back);
  for (size_t i = 0; i < written; ++i) {
    csv::ReadCsvField(again, field, sizeof field);
    if (kept[i] != field) abort();
  }
  CloseHandle(back);
  fuzz::RemoveFile(kBackRelative);
  return 0;
}

// Lines as the writer builds them: plain and quoted fields, numbers, an empty field, accented text.
void WriteSeeds(fuzz::Seeds& seeds) {
  struct Sample {
    const char* file;
    std::vector<std::vector<std::string>> lines;
  };
  const Sample kSamples[] = {
      {"mapping.csv",
       {{"FromManufacturer", "FromType", "FromNominal1", "ToType", "ToTypeId"}, {"Gy\xe1rt\xf3", "T;5", "1", "", "6"}}},
      {"template.csv", {{"Kapocspont", "Magyar\xe1zat"}, {"Tartalom", "a\"b"}, {"X1", "Bet\xe1p"}}},
      {"empty_line.csv", {{""}, {"1", "2", "3"}}},
  };
  fuzz::RemoveFile(kRelative);  // the root made before the first file
  for (const Sample& s : kSamples) {
    HANDLE f = CreateFileA(kPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) continue;
    csv::CsvFile out(f);
    bool ok = true;
    for (const auto& fields : s.lines) {
      csv::ClearCsvLineBuffer(out);
      for (const std::string& field : fields) ok = ok && csv::AppendCsvField(out, field.c_str()) == 0;
      ok = ok && csv::WriteCsvLine(out) == 0;
    }
    CloseHandle(f);
    if (ok) seeds.push_back({s.file, fuzz::ReadFile(kRelative)});
  }
}
