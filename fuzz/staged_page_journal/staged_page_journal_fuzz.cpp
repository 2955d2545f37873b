// The journal a copy of pages leaves beside the page drawings it staged ("PageFiles.jrn"): the page
// counts before and after the copy, then each staged page with 1 (drawn) or 0 (deleted). Whatever
// the file holds, the reader takes only pages and counts within the page limits, and what it took
// written again reads back the same.
#include <stdint.h>

#include <map>
#include <string>

#include "common/pages/page_manager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int before = 0, after = 0;
  std::map<int, bool> pages;
  if (!common::ParseStagedPageJournal(text, &before, &after, &pages)) return 0;
  if (before < 0 || after < 0 || before > common::kLargestPlanPageLimit || after > common::kLargestPlanPageLimit)
    __builtin_trap();
  for (const auto& entry : pages)
    if (entry.first < 1 || entry.first > common::kLargestPlanPageLimit + 1) __builtin_trap();
  int before2 = 0, after2 = 0;
  std::map<int, bool> pages2;
  if (!common::ParseStagedPageJournal(common::StagedPageJournalText(before, after, pages), &before2, &after2, &pages2) ||
      before2 != before || after2 != after || pages2 != pages)
    __builtin_trap();
  return 0;
}

void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"insert.jrn", common::StagedPageJournalText(10, 13, {{4, true}, {5, true}, {13, true}})});
  seeds.push_back({"stopped.jrn", common::StagedPageJournalText(10, 12, {{11, true}, {12, true}, {7, false}})});
}
