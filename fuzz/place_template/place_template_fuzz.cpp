// The mounting-place template reader: the input is a ".Pls" file as a user or another program left
// it, read into a table that already holds two places (one of them free). Whatever the file says,
// the table keeps its bounds, no place is numbered below 1 unless it was free, and every text slot
// stays terminated.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "libs/places/place_template_file.h"

namespace {

const char kRelative[] = "Two.Pls";
const char kPath[] = "C:\\Two.Pls";
constexpr int kCapacity = 256;

using fuzz::Expect;

std::string FieldId(int field) { return field == 7 ? "ME07" : field == 1 ? "ME01" : ""; }

schemora::PlaceTemplateProject Project() {
  schemora::PlaceTemplateProject project;
  project.currentField = 1;
  project.fieldId = FieldId;
  return project;
}

template <size_t N>
bool Terminated(const char (&slot)[N]) {
  return memchr(slot, 0, N) != nullptr;
}

void Check(const std::vector<MountingPlaceRecord>& table, int count) {
  Expect(count >= 2 && count <= 127);
  for (int i = 0; i < count; ++i) {
    const MountingPlaceRecord& p = table[i];
    Expect(Terminated(p.designation) && Terminated(p.name));
    Expect(p.field_number >= 1);
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      Expect(Terminated(p.panel_names[k]) && Terminated(p.rail_signs[k]));
      Expect(memchr(p.rail_descriptions[k], 0, 33) != nullptr);
      Expect(p.strip_number_offsets[k] >= 0 && p.strip_number_offsets[k] <= 8975);
    }
    if (i != 1) Expect(p.place_number >= 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  std::vector<MountingPlaceRecord> table(kCapacity);
  schemora::FillNewPlace(table[0], 1, 1, "Nincs elnevezve...");
  strcpy(table[0].designation, "A1");
  schemora::FillNewPlace(table[1], 1, 0, "Nincs elnevezve...");  // a free record
  int count = 2;
  schemora::ReadPlaceTemplateFile(kPath, table.data(), &count, kCapacity, Project());
  Check(table, count);
  return 0;
}

// Files as the place template writer leaves them: a plain place, and a paneled place of another
// field with every rail key written.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::Host(kRelative);  // the drive root exists before the writer's first call
  std::vector<MountingPlaceRecord> table(3);
  schemora::FillNewPlace(table[0], 1, 1, "Nincs elnevezve...");
  strcpy(table[0].designation, "A1");
  table[0].protection_class = 6 | 5 << 8;
  schemora::FillNewPlace(table[1], 7, 2, "Nincs elnevezve...");
  strcpy(table[1].designation, "B2");
  strcpy(table[1].name, "Szekr\xE9ny");
  table[1].panel_kind = 4;
  table[1].planned_flag = 0;
  for (int k = 0; k < kMountingPlaceRails; ++k) {
    if (k % 5) snprintf(table[1].panel_names[k], 17, "P%i", k); else table[1].panel_names[k][0] = 0;
    if (k % 3) snprintf(table[1].rail_signs[k], 17, "-X%i", k); else table[1].rail_signs[k][0] = 0;
    table[1].strip_number_offsets[k] = static_cast<int16_t>(k * 100);
    snprintf(table[1].rail_descriptions[k], 33, "Funkci\xF3 %i", k);
  }
  schemora::FillNewPlace(table[2], 1, 3, "Nincs elnevezve...");
  strcpy(table[2].designation, "C3");
  table[2].panel_kind = 2;
  const int one[] = {0};
  const int all[] = {0, 1, 2};
  if (schemora::WritePlaceTemplateFile(kPath, table.data(), 3, one, 1, Project()))
    seeds.push_back({"one.Pls", fuzz::ReadFile(kRelative)});
  if (schemora::WritePlaceTemplateFile(kPath, table.data(), 3, all, 3, Project()))
    seeds.push_back({"three.Pls", fuzz::ReadFile(kRelative)});
}
