// The potential search's settings in the user's "User.ini" (section "PotencialSearch": the
// dialog's place and size, the pane, the AC and DC choices, the two names and the All flags): the
// input is the whole file, read as the first search of a module run reads it, written back as the
// dialog's close writes it, and read once more. Whatever the file holds, the values the dialog and
// its panes work with stay in their ranges and the names stay terminated in their fields.
#include <string.h>

#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "potentials/potential_search_dialog.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

void Check() {
  const schemora::PotencialSearchState& s = schemora::PotencialSearch();
  const schemora::PotencialSignRecord& f = s.filter;
  for (int32_t v : {s.pointX, s.pointY, s.sizeX, s.sizeY})
    if (v != -16384 && v < 0) __builtin_trap();
  if (f.mainGroup < 1 || f.mainGroup > 4) __builtin_trap();
  for (int32_t v : {f.acGroup, f.dcGroup, f.acSeries})
    if (v < 0 || v > 100) __builtin_trap();
  for (int32_t v : {f.acSubGroup, f.dcSubGroup, f.acNumber, f.dcNumber})
    if (v < 0 || v > 1000) __builtin_trap();
  if (memchr(f.busWireName, 0, sizeof f.busWireName) == nullptr) __builtin_trap();
  if (memchr(f.uniqueName, 0, sizeof f.uniqueName) == nullptr) __builtin_trap();
  if (s.flags & ~0x5FF) __builtin_trap();
}

void Fresh() {
  schemora::PotencialSearch() = schemora::PotencialSearchState();
  schemora::PotencialSearch().filter.mainGroup = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  Fresh();
  schemora::ReadPotencialSearchSettings();
  Check();
  schemora::WritePotencialSearchSettings();
  Fresh();
  schemora::ReadPotencialSearchSettings();
  Check();
  return 0;
}

// Files as a close of the dialog leaves them: the unique pane with a name and its All flag, and
// the AC pane with its choice beside another section.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kRelative);
  Fresh();
  schemora::ReadPotencialSearchSettings();
  schemora::PotencialSearchState& s = schemora::PotencialSearch();
  s.pointX = 120;
  s.pointY = 80;
  s.sizeX = 640;
  s.sizeY = 480;
  s.filter.mainGroup = 4;
  strcpy(s.filter.uniqueName, "N7");
  s.flags |= 256;
  schemora::WritePotencialSearchSettings();
  seeds.push_back({"unique_pane.ini", fuzz::ReadFile(kRelative)});
  fuzz::RemoveFile(kRelative);
  WritePrivateProfileStringA("ProjectPlanList", "Size", "25000", kIni);
  Fresh();
  schemora::ReadPotencialSearchSettings();
  s.filter.acGroup = 5;
  s.filter.acSubGroup = 12;
  s.filter.acNumber = 3;
  s.flags = 1 | 8 | 64 | 1024;
  schemora::WritePotencialSearchSettings();
  seeds.push_back({"ac_pane.ini", fuzz::ReadFile(kRelative)});
}
