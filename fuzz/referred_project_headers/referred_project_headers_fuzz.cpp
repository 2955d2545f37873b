// A project store of the projects folder as the settings module's referred project choice reads it:
// the input holds the store's signature, its header, field table and field descriptions, each
// behind a 16-bit length. They are written into a fresh project "Fuzz", whose row is read as the
// choice list reads it, which is then read as the chosen project (read-only), and every field is
// described as the dialog shows it.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/project/project_list.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "referredproject/referred_project.h"

namespace {

using namespace fuzzfacility;

constexpr int kParts = 4;
constexpr int kReferredUnit = 12;
const char kFolder[] = "ZarvoWin32/Projects/Fuzz.All";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> p = Begin(data, size, kParts);
  if (!OpenProjectStore(kFolder, p)) return 0;
  DataBaseUnitClose(kUnit);

  int code = 0;
  ProjectHeaderRecord row;
  if (common::ReadFacilityRow("Fuzz", kReferredUnit, code, row)) {
    common::VersionClassOfLabel(common::VersionLabel(code));
    common::VersionUpgradeNote(code);
  }
  setvane::OpenChosenProject();
  for (int n = 0; n <= 256; ++n) setvane::DescribeChosenField(n);
  return 0;
}

void WriteSeeds(fuzz::Seeds& seeds) {
  ProjectHeaderRecord header;
  memset(&header, 0, sizeof header);
  memcpy(header.version, "V7.00", 6);
  strcpy(header.name, "Al\xe1llom\xe1s 7");
  strcpy(header.text_84, "Kiss Anna");
  ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  strcpy(table.field_ids[0], "ME001");
  strcpy(table.field_ids[254], "ME000");
  ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = 2;
  strcpy(descriptions.names[0], "Main");
  strcpy(descriptions.texts[0], "Planned field");
  descriptions.field_state[254] = 1;
  const std::string current = "ProjectData for Brinvexo STROVAN V100L";
  seeds.push_back({"current_project.bin", Pack({current, Bytes(header), Bytes(table), Bytes(descriptions)})});
  seeds.push_back({"older_project_short_records.bin",
                   Pack({"ProjectData for Brinvexo STROVAN V9.1L", Bytes(header).substr(0, 120),
                         Bytes(table).substr(0, 300), Bytes(descriptions).substr(0, 1000)})});
  seeds.push_back({"not_a_project_store.bin", Pack({"Something else", Bytes(header), "", ""})});
}
