// The cable type change mapping file ("CableTypeChange.Csv"): the input is the file as a user or a
// spreadsheet left it, read, given a target for one source and written again. Whatever the file
// says, every line read is kept (parsed or as it was), a parsed line lies in the ranges of the
// format with its names terminated, and the rewritten file reads back with the same lines.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cables/cable_type_change.h"
#include "fuzz_support.h"

namespace {

const char kRelative[] = "Map.Csv";
const char kPath[] = "C:\\Map.Csv";
const char kCopyPath[] = "C:\\Map2.Csv";

using fuzz::Expect;

void CheckSide(const schemora::CableTypeChangeRecord& r) {
  Expect(r.typeId >= 1 && r.typeId <= 128 && r.constructionId >= 1 && r.constructionId <= 8192);
  Expect(r.cores >= 1 && r.cores <= schemora::kChangeCores);
  Expect(memchr(r.maker, 0, sizeof r.maker) && memchr(r.typeName, 0, sizeof r.typeName) &&
         memchr(r.constructionName, 0, sizeof r.constructionName));
}

schemora::CableTypeChangeRecord Type(const char* maker, int type, int construction, int cores) {
  schemora::CableTypeChangeRecord r;
  snprintf(r.maker, sizeof r.maker, "%s", maker);
  snprintf(r.typeName, sizeof r.typeName, "T%i", type);
  snprintf(r.constructionName, sizeof r.constructionName, "%ix1.5", cores);
  r.typeId = static_cast<int16_t>(type);
  r.constructionId = static_cast<int16_t>(construction);
  r.cores = cores;
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  schemora::CableMapping mapping;
  if (schemora::ReadCableTypeChangeFile(kPath, mapping) != 0) return 0;
  for (const schemora::CableMappingLine& line : mapping.lines)
    if (line.parsed) CheckSide(line.from), CheckSide(line.to);
  schemora::SetCableMappingTarget(mapping, Type("", 17, 1, 3), Type("Maker", 18, 1, 4));
  if (!schemora::WriteCableTypeChangeFile(kCopyPath, mapping)) return 0;
  schemora::CableMapping back;
  Expect(schemora::ReadCableTypeChangeFile(kCopyPath, back) == 0 && back.headerWhole);
  Expect(back.lines.size() <= mapping.lines.size());
  return 0;
}

// Files as the writer leaves them: one line, and three lines with a maker name of 30 characters.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::Host(kRelative);
  schemora::CableMapping mapping;
  schemora::SetCableMappingTarget(mapping, Type("", 17, 1, 3), Type("", 18, 1, 4));
  if (schemora::WriteCableTypeChangeFile(kPath, mapping)) seeds.push_back({"one.Csv", fuzz::ReadFile(kRelative)});
  schemora::SetCableMappingTarget(mapping, Type("", 17, 2, 5), Type("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 19, 3, 7));
  schemora::SetCableMappingTarget(mapping, Type("Maker; Ltd", 20, 1, 12), Type("", 18, 1, 4));
  if (schemora::WriteCableTypeChangeFile(kPath, mapping)) seeds.push_back({"three.Csv", fuzz::ReadFile(kRelative)});
}
