// The name record of the circuit symbol database "Radadevo.Msf" as a batch run checks it before its
// output: the input is the name (up to its first zero, at most 255 bytes); empty input stands for a
// missing database. The run may go on only with one of the names of this program, and then with
// the database open read-only; any other name leaves the unit closed.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "batch/batch_walk.h"
#include "common/project/project_paths.h"
#include "fuzz_support.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace {

const char kRelative[] = "ZarvoWin32/Data/Radadevo.Msf";
const char kPath[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";

void Ready() {
  static bool ready = [] {
    fuzz::MakeFolder("ZarvoWin32/Data");
    common::SetDataFolder("C:\\ZarvoWin32\\Data\\");
    return true;
  }();
  (void)ready;
}

bool Known(const std::string& name) {
  for (const char* v : {"V8.4", "V8.0", "V6.0"})
    if (name == std::string("LogikalSymbolData for Brinvexo STROVAN ") + v) return true;
  return false;
}

// The database with that name, written by the record database's own calls.
bool MakeDatabase(const std::string& name) {
  fuzz::RemoveFile(kRelative);
  const short levels[] = {4, 0};
  if (DataBaseUnitNewOpen(9, kPath, levels) < 0) return false;
  DataBaseNameWrite(9, 0, 1, name.c_str());
  return DataBaseUnitClose(9) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready();
  std::string name(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  if (name.size() > 255) name.resize(255);
  if (size == 0) fuzz::RemoveFile(kRelative);
  else if (!MakeDatabase(name)) return 0;
  hubrix_double::Reset();
  const int result = docuvane::OpenRunSymbolDatabase(nullptr);
  // The name is read into 64 characters: a longer name is never one of the known ones.
  if (result != (size > 0 && Known(name) ? 1 : 0)) abort();
  const bool open = DataBaseUnitClose(docuvane::kRunSymbolUnit) == 0;
  if (open != (result == 1)) abort();
  return 0;
}

// Names as the symbol database's writers leave them: this program's, an older one, a foreign one.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (const char* v : {"V8.4", "V6.0", "V7.0"})
    seeds.push_back({std::string("name_") + v + ".txt", std::string("LogikalSymbolData for Brinvexo STROVAN ") + v});
  seeds.push_back({"sixty_four.txt", std::string(64, 'L')});
}
