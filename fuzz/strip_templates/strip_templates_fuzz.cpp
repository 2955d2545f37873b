// The strip function template file ("TerminalBlockFunction.Sta") as a user or another program left
// it: read into the template table, the count must lie in 0..26 and every text stay terminated
// within its 33 characters; the codes of a few places are then assigned against what was read.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "libs/places/place_template_file.h"
#include "libs/places/strip_function_templates.h"

namespace {

const char kRelative[] = "TerminalBlockFunction.Sta";
const char kPath[] = "C:\\TerminalBlockFunction.Sta";

using fuzz::Expect;

schemora::StripFunctionTemplates& Table() {
  static schemora::StripFunctionTemplates table;
  return table;
}

}  // namespace

using namespace schemora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  StripFunctionTemplates& table = Table();
  memset(&table, 0xA5, sizeof table);
  ReadStripFunctionTemplateFile(kPath, table);
  Expect(table.count >= 0 && table.count <= kStripTemplates);
  for (int t = 0; t < kStripTemplates; ++t)
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      Expect(memchr(table.texts[t][k], 0, 33) != nullptr);
      if (t >= table.count) Expect(table.texts[t][k][0] == 0);
    }
  std::vector<MountingPlaceRecord> places(3);
  for (int i = 0; i < 3; ++i) FillNewPlace(places[i], 1, i + 1, "Nincs elnevezve...");
  if (table.count > 0) ApplyStripTemplate(table, table.count - 1, places[0]);
  strcpy(places[1].rail_descriptions[3], "Egyedi");
  int codes[3] = {};
  AssignStripTemplateCodes(places.data(), 3, nullptr, 0, table, codes);
  Expect(codes[0] >= 1 && codes[1] >= 1 && codes[2] >= 1);
  return 0;
}

// Files as the template writer leaves them: two templates with a few texts, and 26 full ones.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::Host(kRelative);  // the drive root exists before the writer's first call
  StripFunctionTemplates& table = Table();
  memset(&table, 0, sizeof table);
  table.count = 2;
  strcpy(table.texts[0][0], "T\xE1pell\xE1t\xE1s");
  strcpy(table.texts[1][61], "Motor = v\xE9" "delem");
  if (WriteStripFunctionTemplateFile(kPath, table)) seeds.push_back({"two.Sta", fuzz::ReadFile(kRelative)});
  table.count = kStripTemplates;
  for (int t = 0; t < kStripTemplates; ++t)
    for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(table.texts[t][k], 33, "%c: strip %i function text", 'A' + t, k + 1);
  if (WriteStripFunctionTemplateFile(kPath, table)) seeds.push_back({"full.Sta", fuzz::ReadFile(kRelative)});
}
