// The project's "UserSettings.ini" as the registry's volume layout reads it: the input is that file,
// its [RegistryVolume] breaks and its [PlansLists] texts. Whatever it holds, every break read lies
// in its ranges (field 1..255, kind -1 or 0..147, sequence -1 or 0..254, a sequence only with a
// kind), the breaks saved and read again come back as they were (sorted by field), and a volume
// title made of the texts ends inside its buffer.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_volumes.h"
#include "settings_project.h"

namespace {

constexpr const char* kProjectIni = "Projects/Proj.All/UserSettings.ini";
constexpr const char* kProjectIniPath = "C:\\Projects\\Proj.All\\UserSettings.ini";

void CheckVolumeBreaks(const std::vector<planregistry::VolumeBreak>& breaks) {
  for (const planregistry::VolumeBreak& b : breaks) {
    if (b.field < 1 || b.field > 255) abort();
    if (b.planType < -1 || b.planType > planregistry::kLastRegistryKind) abort();
    if (b.sequence < -1 || b.sequence > planregistry::kMaxBreakSequence) abort();
    if (b.planType < 0 && b.sequence >= 0) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SettingsProject();
  fuzz::RemoveFile("ZarvoWin32/UserSettings/User.ini");
  if (!fuzz::WriteFile(kProjectIni, data, size)) return 0;
  planregistry::LoadVolumeBreaks(kProjectIniPath);
  std::vector<planregistry::VolumeBreak> read = planregistry::VolumeBreaks();
  CheckVolumeBreaks(read);
  planregistry::ForgetPlansListsSettings();
  planregistry::LoadPlansListsForProject(true);
  char title[96];
  for (int n : {1, 2, 99999}) {
    memset(title, 'x', sizeof title);
    planregistry::MakeVolumeTitle(n, 3, title, sizeof title);
    if (!memchr(title, 0, sizeof title)) abort();
  }
  if (!planregistry::SaveVolumeBreaks(kProjectIniPath)) return 0;
  planregistry::LoadVolumeBreaks(kProjectIniPath);
  std::stable_sort(read.begin(), read.end(),
                   [](const planregistry::VolumeBreak& a, const planregistry::VolumeBreak& b) { return a.field < b.field; });
  const std::vector<planregistry::VolumeBreak>& again = planregistry::VolumeBreaks();
  if (again.size() != read.size()) abort();
  for (size_t i = 0; i < read.size(); ++i)
    if (again[i].field != read[i].field || again[i].planType != read[i].planType ||
        again[i].sequence != read[i].sequence)
      abort();
  return 0;
}

// The section as the save writes it (breaks of two fields, of a kind, of a plan and of a document
// group), and one of an older file with a document group kind of before.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::SettingsProject();
  fuzz::RemoveFile(kProjectIni);
  planregistry::VolumeBreaks() = {{3, -1, -1}, {1, 2, 4}, {1, 21, -1}, {1, -1, -1}};
  planregistry::SaveVolumeBreaks(kProjectIniPath);
  seeds.push_back({"saved_breaks.ini", fuzz::ReadFile(kProjectIni)});
  seeds.push_back({"older_kinds.ini",
                   "[PlansLists]\r\nBreakPreText=K\xf6tet \r\nBreakSeparator=/\r\n[RegistryVolume]\r\nField0=1\r\n"
                   "PlanType0=13\r\nField1=2\r\nPlanType1=11\r\nSequence1=3\r\n"});
}
