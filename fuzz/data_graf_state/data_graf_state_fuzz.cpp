// The graphic settings of a master-data scope ("Tabulon.Ini", 955 bytes): the input is the
// workspace's file, read over the defaults as the settings and master-database modules read it;
// then the record is written back as they write it and read again.
#include <string.h>

#include <string>

#include <hubrix/state_files.h>

#include "fuzz_support.h"
#include "hubrix_host.h"

namespace {

constexpr int kRecordSize = 955;
const char kFolder[] = "C:\\ZarvoWin32\\Data\\";
const char kFile[] = "C:\\ZarvoWin32\\Data\\Tabulon.Ini";
const char kRelative[] = "ZarvoWin32/Data/Tabulon.Ini";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::HubrixHost();
  fuzz::MakeFolder("ZarvoWin32/Data");
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  unsigned char record[kRecordSize];
  LoadDataBaseState(kFolder, record);
  record[0] = 1;
  SaveDataState(kFile, record, kRecordSize);
  LoadDataBaseState(kFolder, record);
  return 0;
}

// The defaults as the modules write them, a file cut short, one too long, and one whose first
// number offset lies outside -10..10.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::HubrixHost();
  fuzz::MakeFolder("ZarvoWin32/Data");
  unsigned char record[kRecordSize];
  LoadDataGrafState(record);
  record[0] = 1;
  SaveDataState(kFile, record, kRecordSize);
  const std::string whole = fuzz::ReadFile(kRelative);
  seeds.push_back({"defaults.ini", whole});
  seeds.push_back({"short.ini", whole.substr(0, 400)});
  seeds.push_back({"long.ini", whole + std::string(100, 'A')});
  std::string outside = whole;
  const double offset = 25.0;
  if (outside.size() >= 390) memcpy(&outside[382], &offset, sizeof offset);
  seeds.push_back({"offset_outside.ini", outside});
}
