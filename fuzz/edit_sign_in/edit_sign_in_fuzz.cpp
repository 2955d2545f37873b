// The edit sign-in record's reader: the input is written as segment 5 of the header element of a
// fresh device store and loaded as the sign-in loads it. A record taken as valid must be 423
// bytes with the tag and size of this version, its names terminated; a password check on each of
// its entries must end without a fault; and a loaded record saved and loaded again must give the
// same entries.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "signin/edit_sign_in.h"

namespace {

constexpr int kUnit = 20;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
const short kLevelSizes[] = {2, 16, 16, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return DataBaseUnitNewOpen(kUnit, kStore, kLevelSizes) >= 0 && DataBaseSetSegmens(kUnit, 0, 1, 5) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!NewStore()) return 0;
  if (size > 0 && size < 8192) DataBaseSegmensWrite(kUnit, 0, 1, 5, data, static_cast<int>(size));
  datora::EditSignInRecord record;
  const int loaded = datora::LoadSignInRecord(kUnit, &record);
  if (loaded == datora::kSignInRecordLoaded) {
    if (size != sizeof record || record.size != 423 || strcmp(record.tag, "V8.40") != 0) abort();
    for (const datora::SignInEntry& e : record.entries) {
      if (strnlen(e.name, sizeof e.name) >= sizeof e.name) abort();
      datora::EntryPasswordMatches(e, "abcd");
    }
    if (datora::SaveSignInRecord(kUnit, record) != 1) abort();
    datora::EditSignInRecord again;
    if (datora::LoadSignInRecord(kUnit, &again) != datora::kSignInRecordLoaded) abort();
    if (memcmp(again.entries, record.entries, sizeof record.entries) != 0) abort();
  }
  DataBaseUnitClose(kUnit);
  return 0;
}

// Records as the sign-in saves them: the first user with a hashed password, and an entry of the
// older form beside it.
void WriteSeeds(fuzz::Seeds& seeds) {
  datora::EditSignInRecord r;
  memset(&r, 0, sizeof r);
  r.size = 423;
  strcpy(r.tag, "V8.40");
  strcpy(r.entries[0].name, "Kovacs");
  datora::SetEntryPassword(&r.entries[0], "titok");
  seeds.push_back({"first_user.bin", std::string(reinterpret_cast<const char*>(&r), sizeof r)});
  strcpy(r.entries[1].name, "Szabo");
  strcpy(r.entries[1].oldPassword, "regi1");
  seeds.push_back({"older_entry.bin", std::string(reinterpret_cast<const char*>(&r), sizeof r)});
}
