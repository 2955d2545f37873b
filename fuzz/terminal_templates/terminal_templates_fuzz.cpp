// The terminal template reader: the input is a template file as a user or a spreadsheet left it,
// read as a box terminal template and as a function description template. Whatever the file says,
// every row keeps its name within 8 characters and its text within 72, and the content text stays
// within 10 lines and under 719 characters.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "devices/templates/terminal_templates.h"
#include "fuzz_support.h"

namespace {

const char kRelative[] = "Tpl.Csv";
const char kPath[] = "C:\\Tpl.Csv";

using fuzz::Expect;

void Check(const schemora::TerminalTemplateSet& set) {
  Expect(set.content.size() <= static_cast<size_t>(schemora::kTemplateContentChars));
  size_t lines = set.content.empty() ? 0 : 1;
  for (size_t i = 0; i + 1 < set.content.size(); ++i)
    if (set.content[i] == '\r' && set.content[i + 1] == '\n') ++lines;
  Expect(lines <= static_cast<size_t>(schemora::kTemplateContentLines));
  for (const schemora::TerminalTemplateRow& row : set.rows) {
    Expect(strnlen(row.name, sizeof row.name) <= static_cast<size_t>(schemora::kTemplateNameChars));
    Expect(strnlen(row.text, sizeof row.text) <= static_cast<size_t>(schemora::kTemplateTextChars));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  for (schemora::TemplateKind kind : {schemora::TemplateKind::kBox, schemora::TemplateKind::kFunctions}) {
    schemora::TerminalTemplateSet set;
    const int result = schemora::ReadTemplateFile(kind, kPath, set);
    Expect(result >= 0 && result <= 2);
    if (result != 0) Expect(set.rows.empty() && set.content.empty());
    Check(set);
  }
  return 0;
}

// Templates as the writer leaves them: a box template with content lines and a quoted
// explanation, and a function template.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::Host(kRelative);
  schemora::TerminalTemplateSet box;
  box.content = "Motor terminals\r\n\r\nRev. 2";
  const char* const rows[3][2] = {{"X1", "Supply; L1"}, {"X2", ""}, {"-K1:A1", "Coil"}};
  for (const auto& r : rows) {
    schemora::TerminalTemplateRow row;
    snprintf(row.name, sizeof row.name, "%s", r[0]);
    snprintf(row.text, sizeof row.text, "%s", r[1]);
    box.rows.push_back(row);
  }
  if (schemora::WriteTemplateFile(schemora::TemplateKind::kBox, kPath, box))
    seeds.push_back({"box.Csv", fuzz::ReadFile(kRelative)});
  box.content.clear();
  if (schemora::WriteTemplateFile(schemora::TemplateKind::kFunctions, kPath, box))
    seeds.push_back({"functions.Csv", fuzz::ReadFile(kRelative)});
}
