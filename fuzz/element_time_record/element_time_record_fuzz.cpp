// The element records of the master-database module: the input is an element of a master store as
// the record database hands it over (fuzz::ElementInput), written to level 1 of a fresh unit; the
// time record of every segment is read and written back, and the symbol value pair written, as
// the editors do when they save an element.
#include <string.h>

#include "fuzz_support.h"
#include "shell/element_records.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 21;
const short kLevelSizes[] = {2, 16, 16, 16, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Fuzz.Msf");
  if (DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Fuzz.Msf", kLevelSizes) != 0) return 0;
  fuzz::WriteStoreElement(kUnit, 1, 1, input);
  for (int segment = 1; segment <= static_cast<int>(input.segments.size()) + 1; ++segment) {
    datora::ElementTimeRecord record;
    ReadElementTimeStamp(kUnit, 1, 1, segment, &record);
    WriteElementTimeStamp(kUnit, 1, 1, segment, record);
  }
  WriteSymbolValuePair(kUnit, 1, 1, 7, 3);
  DataBaseUnitClose(kUnit);
  return 0;
}

// Elements as the editors leave them: a time record in segment 5 of an element with three
// segments, and a symbol value pair beside it.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  DataBaseNameWrite(kUnit, 1, 1, "Kontaktor");
  DataBaseSetSegmens(kUnit, 1, 1, 3);
  datora::ElementTimeRecord record;
  memset(&record, 0, sizeof record);
  record.lifecycleFlags = 0x21;
  WriteElementTimeStamp(kUnit, 1, 1, 5, record);
  seeds.push_back({"time_record.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, 1, 1))});
  WriteSymbolValuePair(kUnit, 1, 1, 2050, 1);
  seeds.push_back({"time_record_and_value_pair.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, 1, 1))});
  DataBaseUnitClose(kUnit);
}
