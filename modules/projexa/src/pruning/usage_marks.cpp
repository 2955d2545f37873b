// The usage marks of one pruning run (see usage_marks.h).
#include "pruning/usage_marks.h"

#include <string.h>

#include "common/masterdata/masterdata_files.h"

namespace projexa {

void AddUsedMaterialCode(UsageMarks& marks, const char* code) {
  if (!code) return;
  // The sixteenth byte stays zero and ends the code for the index lookup. strncpy fills a shorter
  // code up with zeros, so comparing all 15 bytes is exact; a longer code is cut to 15 before it
  // is compared.
  std::vector<char> c(kMaterialCodeLength + 1, 0);
  strncpy(c.data(), code, kMaterialCodeLength);
  for (const std::vector<char>& held : marks.materialCodes)
    if (memcmp(held.data(), c.data(), kMaterialCodeLength) == 0) return;
  if (static_cast<int>(marks.materialCodes.size()) >= kMostMaterialCodes) return;
  marks.materialCodes.push_back(c);
}

void MarkUsedMaterialCodes(UsageMarks& marks) {
  for (const std::vector<char>& code : marks.materialCodes) {
    int number = 0;
    if (FindMaterialIndexByName(code.data(), &number) == 1) marks.materials.Mark(number);
  }
}

}  // namespace projexa
