// The settings of the documentation's lists in "User.ini": sections [ProjectList] and
// [DbaseTxtKonvert] as the list dialogs load them. Whatever the file holds, every number lies in
// its key's range (a tab stop the file does not name keeps its default), every name ends inside its
// 21 bytes, and what is written and read again comes back as it was.
#include <stdint.h>
#include <string.h>

#include <string>

#include <testsupport/scratch.h>

#include "fuzz_support.h"
#include "libs/dbase/code_page_conversion.h"
#include "lists/project_list_settings.h"

namespace {
constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";

void CheckConversion(const dbase::DbaseTxtKonvert& c) {
  if (c.KonvertIs < 0 || c.KonvertIs > 1) __builtin_trap();
  if (!memchr(c.FileName, 0, sizeof c.FileName)) __builtin_trap();
}
void Range(int32_t v, int32_t min, int32_t max) {
  if (v < min || v > max) __builtin_trap();
}

void CheckLists(const docuvane::ProjectListSettings& s) {
  Range(s.ValueDelta, 1, 10);
  for (int32_t stop : s.TabStops) Range(stop, 5, 610);
  for (int32_t flag : {s.Space, s.Font, s.FieldList, s.PlaceList, s.HeadLine, s.FieldWiewd, s.FieldEmblema,
                       s.PlaceElrePlan, s.ProjectListDBASE, s.FieldListDBASE})
    Range(flag, 0, 1);
  for (const char* name : {s.ProjectListTxtName, s.ProjectListDBASEName, s.FieldListDBASEName})
    if (!memchr(name, 0, 21)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  if (!fuzz::WriteFile(kUserIni, data, size)) return 0;
  dbase::ForgetDbaseTxtKonvert();
  dbase::LoadDbaseTxtKonvert();
  const dbase::DbaseTxtKonvert read = dbase::DbaseConversion();
  CheckConversion(read);
  dbase::DbaseConversion().KonvertIs = 1 - read.KonvertIs;
  dbase::SaveDbaseTxtKonvert();
  dbase::ForgetDbaseTxtKonvert();
  dbase::LoadDbaseTxtKonvert();
  CheckConversion(dbase::DbaseConversion());
  if (dbase::DbaseConversion().KonvertIs != 1 - read.KonvertIs) __builtin_trap();

  docuvane::LoadProjectListSettings(true);
  const docuvane::ProjectListSettings lists = docuvane::ProjectLists().live;
  CheckLists(lists);
  docuvane::ProjectLists().live.Space = 1 - lists.Space;
  docuvane::SaveProjectListSettings();
  docuvane::LoadProjectListSettings(true);
  CheckLists(docuvane::ProjectLists().live);
  if (docuvane::ProjectLists().live.Space != 1 - lists.Space ||
      memcmp(docuvane::ProjectLists().live.TabStops, lists.TabStops, sizeof lists.TabStops) != 0)
    __builtin_trap();
  return 0;
}

// The section as its writer leaves it: the defaults switched off, and an own table.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  for (int own = 0; own <= 1; ++own) {
    fuzz::RemoveFile(kUserIni);
    dbase::ForgetDbaseTxtKonvert();
    dbase::LoadDbaseTxtKonvert();
    dbase::DbaseConversion().KonvertIs = own;
    if (own) strcpy(dbase::DbaseConversion().FileName, "Own_table.klp");
    dbase::SaveDbaseTxtKonvert();
    docuvane::ForgetProjectListSettings();
    docuvane::LoadProjectListSettings(true);
    if (own) {
      docuvane::ProjectLists().live.Space = 0;
      docuvane::ProjectLists().live.TabStops[5] = 500;
      strcpy(docuvane::ProjectLists().live.ProjectListTxtName, "Lista");
    }
    docuvane::SaveProjectListSettings();
    seeds.push_back({own ? "own_table.ini" : "switched_off.ini", fuzz::ReadFile(kUserIni)});
  }
}
