// The box terminal-point template reader: the input is the template file. A row count outside 0
// to 510, a name or explanation without its terminator inside its field, or a description longer
// than 718 characters is a fault; a read file is written back and read again to the same rows.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "devices/box_templates.h"
#include "fuzz_support.h"

namespace {

const char kPath[] = "C:\\Box.Csv";
const char kRelative[] = "Box.Csv";

void Check(const datora::BoxTemplate& rows, const char* description) {
  if (rows.count < 0 || rows.count > datora::kTemplateRows) abort();
  for (int i = 0; i < rows.count; ++i) {
    if (strnlen(rows.rows[i].name, sizeof rows.rows[i].name) > 8) abort();
    if (strnlen(rows.rows[i].text, sizeof rows.rows[i].text) > 72) abort();
  }
  if (strnlen(description, datora::kTemplateDescriptionBytes) > 718) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile(kRelative, data, size);
  static datora::BoxTemplate rows, again;
  char description[datora::kTemplateDescriptionBytes];
  char descriptionAgain[datora::kTemplateDescriptionBytes];
  if (datora::ReadBoxTemplateFile(kPath, rows, description) != datora::TemplateRead::kRead) return 0;
  Check(rows, description);
  // What was read stores and reads back unchanged (names and explanations; the description
  // where it has no blank line at its end, which the writer does not keep).
  if (!datora::WriteBoxTemplateFile(kPath, rows, description)) return 0;
  if (datora::ReadBoxTemplateFile(kPath, again, descriptionAgain) != datora::TemplateRead::kRead) abort();
  if (again.count != rows.count) abort();
  for (int i = 0; i < rows.count; ++i)
    if (strcmp(again.rows[i].name, rows.rows[i].name) != 0 || strcmp(again.rows[i].text, rows.rows[i].text) != 0)
      abort();
  return 0;
}

// Templates as the store dialog writes them: points with and without explanations, texts that
// need quotes, a description of several lines.
void WriteSeeds(fuzz::Seeds& seeds) {
  struct Point { const char* name; const char* text; };
  struct Sample { const char* file; const char* description; Point points[4]; };
  const Sample kSamples[] = {
      {"plain.csv", "", {{"X1", "Bet\xe1p"}, {"X2", "Kimenet"}}},
      {"described.csv", "Motorv\xe9" "d\xf5\r\nk\xe9t sor", {{"L1", "F\xe1zis"}, {"N", ""}, {"PE", "V\xe9" "d\xf5"}}},
      {"quoted.csv", "a;\"b\"", {{"A1", "a;b"}, {"A2", "\"q\""}, {"A3", " lead"}, {"A4", "5\" jack"}}},
  };
  fuzz::RemoveFile(kRelative);  // the root made before the first store
  for (const Sample& s : kSamples) {
    static datora::BoxTemplate rows;
    memset(&rows, 0, sizeof rows);
    for (const Point& p : s.points) {
      if (!p.name) break;
      strcpy(rows.rows[rows.count].name, p.name);
      strcpy(rows.rows[rows.count].text, p.text);
      ++rows.count;
    }
    if (datora::WriteBoxTemplateFile(kPath, rows, s.description)) seeds.push_back({s.file, fuzz::ReadFile(kRelative)});
  }
}
