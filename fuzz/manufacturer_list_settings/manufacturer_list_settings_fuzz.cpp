// User.ini [ManufacturerList] as the manufacturer choice of the data lists reads it at the lists
// module's start: any bytes are taken; the kind stays within 0..6, the name within its 24 bytes,
// and a kind is kept only with a named maker whose database of that kind opened. Writing it back
// and reading it again gives the same choice.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "fuzz_support.h"
#include "hubrix_double.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"

namespace {

const char kIni[] = "ZarvoWin32/UserSettings/User.ini";

void Bind() {
  static std::vector<char> ond(sizeof(Ond), 0);
  memset(ond.data(), 0, ond.size());
  common::Module().ond = reinterpret_cast<Ond*>(ond.data());
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  SetUserIniFile("C:\\ZarvoWin32\\UserSettings\\User.ini");
  datascope::Scope().scope = datascope::kScopeQualified;
  hubrix_double::Reset();
  // Only the maker "Maker9" has databases.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9", 20);
}

void Check() {
  const listmakers::DataListMakerState& s = listmakers::DataListMakers();
  if (s.kindIndex < 0 || s.kindIndex > listmakers::kMakerKinds) abort();
  if (strnlen(s.maker.name, sizeof s.maker.name) > sizeof s.maker.name) abort();
  if (s.kindIndex > 0 && (strncmp(s.maker.name, "Maker9", sizeof s.maker.name) != 0 || s.units[s.kindIndex] < 17)) abort();
  if (s.kindIndex == 0 && (s.maker.name[0] || s.units[0] != 1)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  fuzz::WriteFile(kIni, data, size);
  LoadDataListManufacturer();
  Check();
  const listmakers::DataListMakerState first = listmakers::DataListMakers();
  // The choice written as it stands and read again.
  listmakers::DataListMakers().savedKind = -1;
  listmakers::DataListMakers().savedName[0] = '\x01';
  SaveDataListManufacturer();
  LoadDataListManufacturer();
  Check();
  const listmakers::DataListMakerState& again = listmakers::DataListMakers();
  if (again.kindIndex != first.kindIndex || memcmp(again.maker.name, first.maker.name, sizeof first.maker.name) != 0)
    abort();
  return 0;
}

// Settings as the lists leave them: a maker of the device kind, and no maker.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  fuzz::RemoveFile(kIni);
  LoadDataListManufacturer();
  strcpy(listmakers::DataListMakers().maker.name, "Maker9");
  listmakers::DataListMakers().kindIndex = 3;
  SaveDataListManufacturer();
  seeds.push_back({"maker9_devices.ini", fuzz::ReadFile(kIni)});
  listmakers::DataListMakers().maker.name[0] = 0;
  listmakers::DataListMakers().kindIndex = 0;
  SaveDataListManufacturer();
  seeds.push_back({"no_maker.ini", fuzz::ReadFile(kIni)});
}
