// The settings of the documentation's lists in "User.ini": section [DbaseTxtKonvert] as the list
// dialogs load it. Whatever the file holds, the switch is 0 or 1, the table name ends inside its
// 21 bytes, and what is written and read again comes back as it was.
#include <string.h>

#include <string>

#include <testsupport/scratch.h>

#include "fuzz_support.h"
#include "libs/dbase/code_page_conversion.h"

namespace {
constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";

void CheckConversion(const dbase::DbaseTxtKonvert& c) {
  if (c.KonvertIs < 0 || c.KonvertIs > 1) __builtin_trap();
  if (!memchr(c.FileName, 0, sizeof c.FileName)) __builtin_trap();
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
    seeds.push_back({own ? "own_table.ini" : "switched_off.ini", fuzz::ReadFile(kUserIni)});
  }
}
